//  歡迎使用Rurar Uri Zarira程式產生器
//  系統統需求Visual Studio 2005
//            Visual Studio 2008 增益集整合
//            Express 2005 C#
//            Express 2008 C# 獨立執行
//  程式產生後可立即掛載，無任何第三方控件及公用程式
//  本系統只支援SQL SERVER
//  SQL SERVER提供支援型態 VARCHAR、INT、DECIMAL
using System;
using System.Data;
using System.Configuration;
using System.Web;
using System.Web.Security;
using System.Web.UI;
using System.Web.UI.WebControls;
using System.Web.UI.WebControls.WebParts;
using System.Web.UI.HtmlControls;
using System.Collections.Generic;
using System.ComponentModel;
using System.Data.Sql;
using System.Data.SqlClient;

public partial class ProductForm : System.Web.UI.Page
{
   //以下全為系統產生，請勿任意修改
   //以下這些指令在必要時可置換成Web Service或者AP Server取得資料
   //定義SQL參數
   private string spPROD_ID="@PROD_ID";
   private string spPROD_NAME="@PROD_NAME";
   private string spMAKER="@MAKER";
   private string spPRICE="@PRICE";

   //First Record SQL,第一筆SQL指令
   private string sFirstRecSQL="SELECT * FROM PRODUCT WHERE PROD_ID=(SELECT MIN(PROD_ID) FROM PRODUCT)";

   //Prev Record SQL,上一筆SQL指令
   private string sPrevRecSQL="SELECT * FROM PRODUCT WHERE PROD_ID=(SELECT MAX(PROD_ID) FROM PRODUCT WHERE PROD_ID<@PROD_ID)";

   //Next Record SQL,下一筆SQL指令
   private string sNextRecSQL="SELECT * FROM PRODUCT WHERE PROD_ID=(SELECT MIN(PROD_ID) FROM PRODUCT WHERE PROD_ID>@PROD_ID)";

   //Last Record SQL,最後一筆SQL指令
   private string sLastRecSQL="SELECT * FROM PRODUCT WHERE PROD_ID=(SELECT MAX(PROD_ID) FROM PRODUCT)";

   //Now Record SQL,目前單筆SQL指令
   private string sNowRecSQL="SELECT * FROM PRODUCT WHERE PROD_ID=@PROD_ID";

   //Insert SQL,新增SQL指令
   private string sInsertSQL="INSERT PRODUCT ("
                            +"PROD_ID"
                            +",PROD_NAME"
                            +",MAKER"
                            +",PRICE"
                            +") VALUES ("
                            +"@PROD_ID"
                            +",@PROD_NAME"
                            +",@MAKER"
                            +",@PRICE"
                            +")";

   //UpDate SQL,修改SQL指令
   private string sUpdateSQL="UPDATE PRODUCT SET "
                            +"PROD_ID=@PROD_ID"
                            +",PROD_NAME=@PROD_NAME"
                            +",MAKER=@MAKER"
                            +",PRICE=@PRICE"
                            +" WHERE PROD_ID=@PROD_ID";


   //Delete SQL,刪除SQL指令
   private string sDeleteSQL="DELETE FROM PRODUCT WHERE PROD_ID=@PROD_ID";

   //以上這些指令在必要時可置換成Web Service或者AP Server取得資料
   //儲存至Session的Table,Session命名為tbMaster+Web Form Name
   private DataTable tbMaster;
   //可以利用Web.Config取得SQL Connect String,目前使用預設的Connect String
   private string ctstr="Data Source=localhost;Initial Catalog=TESTDB;Integrated Security=True";

   //控制資料指標程序
   private void MOVE_DAT(int nS)
   {
      string csql;
      string sPROD_ID;
      DataRow row;
      //以下這些取得資料方式,可置換成Web Service或者AP Server取得資料
      SqlConnection ct=new SqlConnection(ctstr);
      SqlDataAdapter adapter = new SqlDataAdapter();
      DataSet RetDataSet = new DataSet();
      RetDataSet.Tables.Add("tbMaster");
      csql="";
      sPROD_ID="";
      //Session Name不存在，表示第一次進入程式，採用系統預定值
      if (Session["tbMasterProductForm"] == null)
      {
          nS = 0;
          sPROD_ID="";
      }
      else
      {
          //取得使用Table
          tbMaster = (DataTable)Session["tbMasterProductForm"];
          //如果沒有任何資料，採用系統預定值,如果有資料，抓取Primary Key的資料
          if (tbMaster.Rows.Count==0)
          {
            nS=0;
            sPROD_ID="";
          }
          else
          {
            row=tbMaster.Rows[0];
            sPROD_ID=row["PROD_ID"].ToString();
          }
      }
      SqlParameter parm = new SqlParameter(spPROD_ID,SqlDbType.Int);
      //依照0第一筆,-1上一筆,1下一筆,99最後一筆抓取系統預定SQL，並填SQL PARAMETER
      if (nS==0)  { csql=sFirstRecSQL; }
      if (nS==-1)
      {
        csql=sPrevRecSQL;
        parm.Value=edPROD_ID1.Text;
      }
      if (nS==1)
      {
        csql=sNextRecSQL;
        parm.Value=edPROD_ID1.Text;
      }
      if (nS==99) { csql=sLastRecSQL; }
      adapter.SelectCommand = new SqlCommand(csql, ct);
      if ((nS==1) | (nS==-1))
      { adapter.SelectCommand.Parameters.Add(parm); }
      adapter.Fill(RetDataSet, "tbMaster");
      tbMaster = RetDataSet.Tables[0];
      if ((nS == -1) && (tbMaster.Rows.Count == 0))
      {
        Response.Write("<script language='javascript'>alert('First Record')</script>");
        csql=sFirstRecSQL;
        adapter.SelectCommand = new SqlCommand(csql, ct);
        adapter.Fill(RetDataSet, "tbMaster");
        tbMaster = RetDataSet.Tables[0];
      }
      if ((nS==1) && (tbMaster.Rows.Count==0))
      {
        Response.Write("<script language='javascript'>alert('Last Record')</script>");
        csql=sLastRecSQL;
        adapter.SelectCommand = new SqlCommand(csql, ct);
        adapter.Fill(RetDataSet, "tbMaster");
        tbMaster = RetDataSet.Tables[0];
      }
      if (Session["tbMasterProductForm"] == null)
      {
        Session.Add("tbMasterProductForm",tbMaster);
        Session.Add("addProductForm","F");
        Session.Add("edtProductForm","F");
        Session.Add("qryProductForm","F");
      }
      Session["tbMasterProductForm"]=tbMaster;
      DODISPEDIT();
   }

   //控制EDIT元件顯示程序
   private void DODISPEDIT()
   {
     DataRow row;
     tbMaster = (DataTable)Session["tbMasterProductForm"];
     if (Session["addProductForm"].ToString()=="T")
     {
       edPROD_ID1.Text="";
       edPROD_NAME1.Text="";
       edMAKER1.Text="";
       edPRICE1.Text="";
     }
     else
     {
       if (tbMaster.Rows.Count == 0)
       {
         edPROD_ID1.Text="";
         edPROD_NAME1.Text="";
         edMAKER1.Text="";
         edPRICE1.Text="";
       }
       else
       {
         row = tbMaster.Rows[0];
         edPROD_ID1.Text=row["PROD_ID"].ToString();
         edPROD_NAME1.Text=row["PROD_NAME"].ToString();
         edMAKER1.Text=row["MAKER"].ToString();
         edPRICE1.Text=row["PRICE"].ToString();
       }
     }
   }

   //控制EDIT元件編輯程序
   private void DOCTRLEDIT(bool lDISP)
   {
     edPROD_ID1.Enabled=lDISP;
     edPROD_NAME1.Enabled=lDISP;
     edMAKER1.Enabled=lDISP;
     edPRICE1.Enabled=lDISP;
     if (lDISP)
     {
     if (Session["addProductForm"].ToString()=="T")
      {
          edPROD_ID1.Enabled=true;
      }
      else
      {
          edPROD_ID1.Enabled=false;
      }
     }
   }

   protected void Page_Load(object sender, EventArgs e)
   {
     //避免系統權限遭破壞，請在此檢查登錄權限
     //刪除時，引用的JSP
     Button7.Attributes.Add("onclick","return window.confirm('Delete Record Are you sure?');");
     if (Session["tbMasterProductForm"] == null)
     {
        MOVE_DAT(0);
        DOCTRLEDIT(false);
     }
     if (!Page.IsPostBack)
     {
         DODISPEDIT();
     }
   }

   //第一筆資料處理程序
   protected void Button1_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="T") | (Session["qryProductForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        MOVE_DAT(0);
     }
   }

   //上一筆資料處理程序
   protected void Button2_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="T") | (Session["qryProductForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        MOVE_DAT(-1);
     }
   }

   //下一筆資料處理程序
   protected void Button3_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="T") | (Session["qryProductForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        MOVE_DAT(1);
     }
   }

   //最後一筆資料處理程序
   protected void Button4_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="T") | (Session["qryProductForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        MOVE_DAT(99);
     }
   }

   //新增一筆資料處理程序
   protected void Button5_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="T") | (Session["qryProductForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Session["addProductForm"]="T";
        Session["edtProductForm"]="T";
        DOCTRLEDIT(true);
        DODISPEDIT();
     }
   }

   //修改資料處理程序
   protected void Button6_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="T") | (Session["qryProductForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Session["addProductForm"]="F";
        Session["edtProductForm"]="T";
        Session["qryProductForm"]="T";
        DOCTRLEDIT(true);
        DODISPEDIT();
     }
   }

   //刪除資料處理程序
   protected void Button7_Click(object sender, EventArgs e)
   {
      DataSet RetDataSet = new DataSet();
      RetDataSet.Tables.Add("tbMaster");
      string sPkey;
      string csql=sDeleteSQL;
      SqlConnection ct=new SqlConnection(ctstr);
      SqlDataAdapter adapter = new SqlDataAdapter();
      SqlParameter parm = new SqlParameter(spPROD_ID,SqlDbType.Int);
      parm.Value=edPROD_ID1.Text;
      SqlParameter parm1 = new SqlParameter(spPROD_ID,SqlDbType.Int);
      parm1.Value=edPROD_ID1.Text;
      sPkey=edPROD_ID1.Text;
      if ((Session["edtProductForm"].ToString()=="F") && (Session["qryProductForm"].ToString()=="F"))
      {
       adapter.SelectCommand = new SqlCommand(csql,ct);
       adapter.SelectCommand.Parameters.Add(parm);
       adapter.Fill(RetDataSet, "tbMaster");
       csql=sNextRecSQL;
       SqlDataAdapter adapter1=new SqlDataAdapter();
       adapter1.SelectCommand=new SqlCommand(csql,ct);
       adapter1.SelectCommand.Parameters.Add(parm1);
       adapter1.Fill(RetDataSet,"tbMaster");
       tbMaster = RetDataSet.Tables[0];
       if (tbMaster.Rows.Count==0)
       {
         csql=sLastRecSQL;
         adapter.SelectCommand=new SqlCommand(csql,ct);
         adapter.Fill(RetDataSet,"tbMaster");
         tbMaster = RetDataSet.Tables[0];
       }
       Session["tbMasterProductForm"]=tbMaster;
       DODISPEDIT();
     }
     else
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
   }

   //儲存資料處理程序
   protected void Button8_Click(object sender, EventArgs e)
   {
      DataSet RetDataSet = new DataSet();
      RetDataSet.Tables.Add("tbMaster");
      DataRow row;
      SqlParameter parm01 = new SqlParameter(spPROD_ID,SqlDbType.Int);
      bool lCONT=false;
      string csql="";
      SqlConnection ct=new SqlConnection(ctstr);
      SqlDataAdapter adapter = new SqlDataAdapter();
     if (Session["edtProductForm"].ToString()=="F")
     {
        //查詢中，自動組合SQL語法，可自行修改
        if (Session["qryProductForm"].ToString()=="T")
        {
          csql="SELECT TOP 1 * FROM PRODUCT WHERE 1=1";
          adapter.SelectCommand = new SqlCommand(csql,ct);
          if (edPROD_ID1.Text!="")
          {
            SqlParameter qparm1=new SqlParameter("@1",SqlDbType.NVarChar);
            qparm1.Value="%"+edPROD_ID1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND PROD_ID LIKE @1";
            adapter.SelectCommand.Parameters.Add(qparm1);
          }
          if (edPROD_NAME1.Text!="")
          {
            SqlParameter qparm2=new SqlParameter("@2",SqlDbType.NVarChar);
            qparm2.Value="%"+edPROD_NAME1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND PROD_NAME LIKE @2";
            adapter.SelectCommand.Parameters.Add(qparm2);
          }
          if (edMAKER1.Text!="")
          {
            SqlParameter qparm3=new SqlParameter("@3",SqlDbType.NVarChar);
            qparm3.Value="%"+edMAKER1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND MAKER LIKE @3";
            adapter.SelectCommand.Parameters.Add(qparm3);
          }
          if (edPRICE1.Text!="")
          {
            SqlParameter qparm4=new SqlParameter("@4",SqlDbType.NVarChar);
            qparm4.Value="%"+edPRICE1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND PRICE LIKE @4";
            adapter.SelectCommand.Parameters.Add(qparm4);
          }
          adapter.Fill(RetDataSet, "tbMaster");
          if (RetDataSet.Tables[0].Rows.Count==0)
          {
            Response.Write("<script language='javascript'>alert('Data Not Find')</script>");
            tbMaster = (DataTable)Session["tbMasterProductForm"];
            if (tbMaster.Rows.Count==0)
            {
              Session["qryProductForm"]="F";
              DOCTRLEDIT(false);
              DODISPEDIT();
              return;
            }
            row = tbMaster.Rows[0];
            edPROD_ID1.Text=row["PROD_ID"].ToString();
          }
          else
          {
            row = RetDataSet.Tables[0].Rows[0];
            edPROD_ID1.Text=row["PROD_ID"].ToString();
          }
          parm01.Value=edPROD_ID1.Text;
          lCONT = true;
        }
        else
        {
          Response.Write("<script language='javascript'>alert('Data Not Editing')</script>");
        }
     }
     else
     {
        if (Session["addProductForm"].ToString()=="T")
        {
           csql=sInsertSQL;
        }
        else
        {
           csql=sUpdateSQL;
        }
        //在此做最後新增修改檢查，如果檢查不符合，請將lCONT設為false
        //Master Table Last Check
        SqlParameter parm1=new SqlParameter(spPROD_ID,SqlDbType.Int);
        parm1.Value=edPROD_ID1.Text;
        SqlParameter parm2=new SqlParameter(spPROD_NAME,SqlDbType.VarChar,40);
        parm2.Value=edPROD_NAME1.Text;
        SqlParameter parm3=new SqlParameter(spMAKER,SqlDbType.VarChar,30);
        parm3.Value=edMAKER1.Text;
        SqlParameter parm4=new SqlParameter(spPRICE,SqlDbType.Decimal);
        parm4.Value=edPRICE1.Text;
        parm01.Value=edPROD_ID1.Text;
        adapter.SelectCommand = new SqlCommand(csql,ct);
        adapter.SelectCommand.Parameters.Add(parm1);
        adapter.SelectCommand.Parameters.Add(parm2);
        adapter.SelectCommand.Parameters.Add(parm3);
        adapter.SelectCommand.Parameters.Add(parm4);
        try
        {
          adapter.Fill(RetDataSet, "tbMaster");
          lCONT=true;
        }
        catch
        {
          Response.Write("<script language='javascript'>alert('SQL Server Error')</script>");
        }
     }
     if (lCONT)
     {
       csql=sNowRecSQL;
       SqlDataAdapter adapter1=new SqlDataAdapter();
       adapter1.SelectCommand=new SqlCommand(csql,ct);
       adapter1.SelectCommand.Parameters.Add(parm01);
       adapter1.Fill(RetDataSet, "tbMaster");
       tbMaster = RetDataSet.Tables[0];
       Session["addProductForm"]="F";
       Session["edtProductForm"]="F";
       Session["qryProductForm"]="F";
       Session["tbMasterProductForm"]=tbMaster;
       DOCTRLEDIT(false);
       DODISPEDIT();
     }
   }

   //放棄資料處理程序
   protected void Button9_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="F") && (Session["qryProductForm"].ToString()=="F"))
     {
        Response.Write("<script language='javascript'>alert('Data Not Editing')</script>");
     }
     else
     {
        Session["addProductForm"]="F";
        Session["edtProductForm"]="F";
        Session["qryProductForm"]="F";
        DOCTRLEDIT(false);
        DODISPEDIT();
     }
   }

   //查詢資料處理程序
   protected void Button10_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="T") | (Session["qryProductForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
       edPROD_ID1.Enabled=true;
       edPROD_ID1.Text="";
       edPROD_NAME1.Enabled=true;
       edPROD_NAME1.Text="";
       edMAKER1.Enabled=true;
       edMAKER1.Text="";
       edPRICE1.Enabled=true;
       edPRICE1.Text="";
       Session["qryProductForm"]="T";
     }
   }

   //列印資料處理程序
   protected void Button11_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="T") | (Session["qryProductForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Response.Write("<script language='javascript'>alert('Print Not Support')</script>");
     }
   }

   //離開資料處理程序
   protected void Button12_Click(object sender, EventArgs e)
   {
     if ((Session["edtProductForm"].ToString()=="T") | (Session["qryProductForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Response.Write("<script language='javascript'>close()</script>");
        Session.Remove("tbMasterProductForm");
        Session.Remove("addProductForm");
        Session.Remove("edtProductForm");
        MOVE_DAT(0);
     }
   }
}
