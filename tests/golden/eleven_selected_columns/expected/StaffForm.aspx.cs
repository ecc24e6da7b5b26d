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

public partial class StaffForm : System.Web.UI.Page
{
   //以下全為系統產生，請勿任意修改
   //以下這些指令在必要時可置換成Web Service或者AP Server取得資料
   //定義SQL參數
   private string spSTAFF_ID="@STAFF_ID";
   private string spNAME="@NAME";
   private string spDEPT="@DEPT";
   private string spTITLE="@TITLE";
   private string spPHONE="@PHONE";
   private string spSALARY="@SALARY";
   private string spBONUS="@BONUS";
   private string spAGE="@AGE";
   private string spADDR="@ADDR";
   private string spCITY="@CITY";
   private string spZIP="@ZIP";

   //First Record SQL,第一筆SQL指令
   private string sFirstRecSQL="SELECT * FROM STAFF WHERE STAFF_ID=(SELECT MIN(STAFF_ID) FROM STAFF)";

   //Prev Record SQL,上一筆SQL指令
   private string sPrevRecSQL="SELECT * FROM STAFF WHERE STAFF_ID=(SELECT MAX(STAFF_ID) FROM STAFF WHERE STAFF_ID<@STAFF_ID)";

   //Next Record SQL,下一筆SQL指令
   private string sNextRecSQL="SELECT * FROM STAFF WHERE STAFF_ID=(SELECT MIN(STAFF_ID) FROM STAFF WHERE STAFF_ID>@STAFF_ID)";

   //Last Record SQL,最後一筆SQL指令
   private string sLastRecSQL="SELECT * FROM STAFF WHERE STAFF_ID=(SELECT MAX(STAFF_ID) FROM STAFF)";

   //Now Record SQL,目前單筆SQL指令
   private string sNowRecSQL="SELECT * FROM STAFF WHERE STAFF_ID=@STAFF_ID";

   //Insert SQL,新增SQL指令
   private string sInsertSQL="INSERT STAFF ("
                            +"STAFF_ID"
                            +",NAME"
                            +",DEPT"
                            +",TITLE"
                            +",PHONE"
                            +",SALARY"
                            +",BONUS"
                            +",AGE"
                            +",ADDR"
                            +",CITY"
                            +",ZIP"
                            +") VALUES ("
                            +"@STAFF_ID"
                            +",@NAME"
                            +",@DEPT"
                            +",@TITLE"
                            +",@PHONE"
                            +",@SALARY"
                            +",@BONUS"
                            +",@AGE"
                            +",@ADDR"
                            +",@CITY"
                            +",@ZIP"
                            +")";

   //UpDate SQL,修改SQL指令
   private string sUpdateSQL="UPDATE STAFF SET "
                            +"STAFF_ID=@STAFF_ID"
                            +",NAME=@NAME"
                            +",DEPT=@DEPT"
                            +",TITLE=@TITLE"
                            +",PHONE=@PHONE"
                            +",SALARY=@SALARY"
                            +",BONUS=@BONUS"
                            +",AGE=@AGE"
                            +",ADDR=@ADDR"
                            +",CITY=@CITY"
                            +",ZIP=@ZIP"
                            +" WHERE STAFF_ID=@STAFF_ID";


   //Delete SQL,刪除SQL指令
   private string sDeleteSQL="DELETE FROM STAFF WHERE STAFF_ID=@STAFF_ID";

   //以上這些指令在必要時可置換成Web Service或者AP Server取得資料
   //儲存至Session的Table,Session命名為tbMaster+Web Form Name
   private DataTable tbMaster;
   //可以利用Web.Config取得SQL Connect String,目前使用預設的Connect String
   private string ctstr="Data Source=localhost;Initial Catalog=TESTDB;Integrated Security=True";

   //控制資料指標程序
   private void MOVE_DAT(int nS)
   {
      string csql;
      string sSTAFF_ID;
      DataRow row;
      //以下這些取得資料方式,可置換成Web Service或者AP Server取得資料
      SqlConnection ct=new SqlConnection(ctstr);
      SqlDataAdapter adapter = new SqlDataAdapter();
      DataSet RetDataSet = new DataSet();
      RetDataSet.Tables.Add("tbMaster");
      csql="";
      sSTAFF_ID="";
      //Session Name不存在，表示第一次進入程式，採用系統預定值
      if (Session["tbMasterStaffForm"] == null)
      {
          nS = 0;
          sSTAFF_ID="";
      }
      else
      {
          //取得使用Table
          tbMaster = (DataTable)Session["tbMasterStaffForm"];
          //如果沒有任何資料，採用系統預定值,如果有資料，抓取Primary Key的資料
          if (tbMaster.Rows.Count==0)
          {
            nS=0;
            sSTAFF_ID="";
          }
          else
          {
            row=tbMaster.Rows[0];
            sSTAFF_ID=row["STAFF_ID"].ToString();
          }
      }
      SqlParameter parm = new SqlParameter(spSTAFF_ID,SqlDbType.Int);
      //依照0第一筆,-1上一筆,1下一筆,99最後一筆抓取系統預定SQL，並填SQL PARAMETER
      if (nS==0)  { csql=sFirstRecSQL; }
      if (nS==-1)
      {
        csql=sPrevRecSQL;
        parm.Value=edSTAFF_ID1.Text;
      }
      if (nS==1)
      {
        csql=sNextRecSQL;
        parm.Value=edSTAFF_ID1.Text;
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
      if (Session["tbMasterStaffForm"] == null)
      {
        Session.Add("tbMasterStaffForm",tbMaster);
        Session.Add("addStaffForm","F");
        Session.Add("edtStaffForm","F");
        Session.Add("qryStaffForm","F");
      }
      Session["tbMasterStaffForm"]=tbMaster;
      DODISPEDIT();
   }

   //控制EDIT元件顯示程序
   private void DODISPEDIT()
   {
     DataRow row;
     tbMaster = (DataTable)Session["tbMasterStaffForm"];
     if (Session["addStaffForm"].ToString()=="T")
     {
       edSTAFF_ID1.Text="";
       edNAME1.Text="";
       edDEPT1.Text="";
       edTITLE1.Text="";
       edPHONE1.Text="";
       edSALARY1.Text="";
       edBONUS1.Text="";
       edAGE1.Text="";
       edADDR1.Text="";
       edCITY1.Text="";
       edZIP1.Text="";
     }
     else
     {
       if (tbMaster.Rows.Count == 0)
       {
         edSTAFF_ID1.Text="";
         edNAME1.Text="";
         edDEPT1.Text="";
         edTITLE1.Text="";
         edPHONE1.Text="";
         edSALARY1.Text="";
         edBONUS1.Text="";
         edAGE1.Text="";
         edADDR1.Text="";
         edCITY1.Text="";
         edZIP1.Text="";
       }
       else
       {
         row = tbMaster.Rows[0];
         edSTAFF_ID1.Text=row["STAFF_ID"].ToString();
         edNAME1.Text=row["NAME"].ToString();
         edDEPT1.Text=row["DEPT"].ToString();
         edTITLE1.Text=row["TITLE"].ToString();
         edPHONE1.Text=row["PHONE"].ToString();
         edSALARY1.Text=row["SALARY"].ToString();
         edBONUS1.Text=row["BONUS"].ToString();
         edAGE1.Text=row["AGE"].ToString();
         edADDR1.Text=row["ADDR"].ToString();
         edCITY1.Text=row["CITY"].ToString();
         edZIP1.Text=row["ZIP"].ToString();
       }
     }
   }

   //控制EDIT元件編輯程序
   private void DOCTRLEDIT(bool lDISP)
   {
     edSTAFF_ID1.Enabled=lDISP;
     edNAME1.Enabled=lDISP;
     edDEPT1.Enabled=lDISP;
     edTITLE1.Enabled=lDISP;
     edPHONE1.Enabled=lDISP;
     edSALARY1.Enabled=lDISP;
     edBONUS1.Enabled=lDISP;
     edAGE1.Enabled=lDISP;
     edADDR1.Enabled=lDISP;
     edCITY1.Enabled=lDISP;
     edZIP1.Enabled=lDISP;
     if (lDISP)
     {
     if (Session["addStaffForm"].ToString()=="T")
      {
          edSTAFF_ID1.Enabled=true;
      }
      else
      {
          edSTAFF_ID1.Enabled=false;
      }
     }
   }

   protected void Page_Load(object sender, EventArgs e)
   {
     //避免系統權限遭破壞，請在此檢查登錄權限
     //刪除時，引用的JSP
     Button7.Attributes.Add("onclick","return window.confirm('Delete Record Are you sure?');");
     if (Session["tbMasterStaffForm"] == null)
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
     if ((Session["edtStaffForm"].ToString()=="T") | (Session["qryStaffForm"].ToString()=="T"))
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
     if ((Session["edtStaffForm"].ToString()=="T") | (Session["qryStaffForm"].ToString()=="T"))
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
     if ((Session["edtStaffForm"].ToString()=="T") | (Session["qryStaffForm"].ToString()=="T"))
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
     if ((Session["edtStaffForm"].ToString()=="T") | (Session["qryStaffForm"].ToString()=="T"))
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
     if ((Session["edtStaffForm"].ToString()=="T") | (Session["qryStaffForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Session["addStaffForm"]="T";
        Session["edtStaffForm"]="T";
        DOCTRLEDIT(true);
        DODISPEDIT();
     }
   }

   //修改資料處理程序
   protected void Button6_Click(object sender, EventArgs e)
   {
     if ((Session["edtStaffForm"].ToString()=="T") | (Session["qryStaffForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Session["addStaffForm"]="F";
        Session["edtStaffForm"]="T";
        Session["qryStaffForm"]="T";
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
      SqlParameter parm = new SqlParameter(spSTAFF_ID,SqlDbType.Int);
      parm.Value=edSTAFF_ID1.Text;
      SqlParameter parm1 = new SqlParameter(spSTAFF_ID,SqlDbType.Int);
      parm1.Value=edSTAFF_ID1.Text;
      sPkey=edSTAFF_ID1.Text;
      if ((Session["edtStaffForm"].ToString()=="F") && (Session["qryStaffForm"].ToString()=="F"))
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
       Session["tbMasterStaffForm"]=tbMaster;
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
      SqlParameter parm01 = new SqlParameter(spSTAFF_ID,SqlDbType.Int);
      bool lCONT=false;
      string csql="";
      SqlConnection ct=new SqlConnection(ctstr);
      SqlDataAdapter adapter = new SqlDataAdapter();
     if (Session["edtStaffForm"].ToString()=="F")
     {
        //查詢中，自動組合SQL語法，可自行修改
        if (Session["qryStaffForm"].ToString()=="T")
        {
          csql="SELECT TOP 1 * FROM STAFF WHERE 1=1";
          adapter.SelectCommand = new SqlCommand(csql,ct);
          if (edSTAFF_ID1.Text!="")
          {
            SqlParameter qparm1=new SqlParameter("@1",SqlDbType.NVarChar);
            qparm1.Value="%"+edSTAFF_ID1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND STAFF_ID LIKE @1";
            adapter.SelectCommand.Parameters.Add(qparm1);
          }
          if (edNAME1.Text!="")
          {
            SqlParameter qparm2=new SqlParameter("@2",SqlDbType.NVarChar);
            qparm2.Value="%"+edNAME1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND NAME LIKE @2";
            adapter.SelectCommand.Parameters.Add(qparm2);
          }
          if (edDEPT1.Text!="")
          {
            SqlParameter qparm3=new SqlParameter("@3",SqlDbType.NVarChar);
            qparm3.Value="%"+edDEPT1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND DEPT LIKE @3";
            adapter.SelectCommand.Parameters.Add(qparm3);
          }
          if (edTITLE1.Text!="")
          {
            SqlParameter qparm4=new SqlParameter("@4",SqlDbType.NVarChar);
            qparm4.Value="%"+edTITLE1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND TITLE LIKE @4";
            adapter.SelectCommand.Parameters.Add(qparm4);
          }
          if (edPHONE1.Text!="")
          {
            SqlParameter qparm5=new SqlParameter("@5",SqlDbType.NVarChar);
            qparm5.Value="%"+edPHONE1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND PHONE LIKE @5";
            adapter.SelectCommand.Parameters.Add(qparm5);
          }
          if (edSALARY1.Text!="")
          {
            SqlParameter qparm6=new SqlParameter("@6",SqlDbType.NVarChar);
            qparm6.Value="%"+edSALARY1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND SALARY LIKE @6";
            adapter.SelectCommand.Parameters.Add(qparm6);
          }
          if (edBONUS1.Text!="")
          {
            SqlParameter qparm7=new SqlParameter("@7",SqlDbType.NVarChar);
            qparm7.Value="%"+edBONUS1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND BONUS LIKE @7";
            adapter.SelectCommand.Parameters.Add(qparm7);
          }
          if (edAGE1.Text!="")
          {
            SqlParameter qparm8=new SqlParameter("@8",SqlDbType.NVarChar);
            qparm8.Value="%"+edAGE1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND AGE LIKE @8";
            adapter.SelectCommand.Parameters.Add(qparm8);
          }
          if (edADDR1.Text!="")
          {
            SqlParameter qparm9=new SqlParameter("@9",SqlDbType.NVarChar);
            qparm9.Value="%"+edADDR1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND ADDR LIKE @9";
            adapter.SelectCommand.Parameters.Add(qparm9);
          }
          if (edCITY1.Text!="")
          {
            SqlParameter qparm10=new SqlParameter("@10",SqlDbType.NVarChar);
            qparm10.Value="%"+edCITY1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND CITY LIKE @10";
            adapter.SelectCommand.Parameters.Add(qparm10);
          }
          if (edZIP1.Text!="")
          {
            SqlParameter qparm11=new SqlParameter("@11",SqlDbType.NVarChar);
            qparm11.Value="%"+edZIP1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND ZIP LIKE @11";
            adapter.SelectCommand.Parameters.Add(qparm11);
          }
          adapter.Fill(RetDataSet, "tbMaster");
          if (RetDataSet.Tables[0].Rows.Count==0)
          {
            Response.Write("<script language='javascript'>alert('Data Not Find')</script>");
            tbMaster = (DataTable)Session["tbMasterStaffForm"];
            if (tbMaster.Rows.Count==0)
            {
              Session["qryStaffForm"]="F";
              DOCTRLEDIT(false);
              DODISPEDIT();
              return;
            }
            row = tbMaster.Rows[0];
            edSTAFF_ID1.Text=row["STAFF_ID"].ToString();
          }
          else
          {
            row = RetDataSet.Tables[0].Rows[0];
            edSTAFF_ID1.Text=row["STAFF_ID"].ToString();
          }
          parm01.Value=edSTAFF_ID1.Text;
          lCONT = true;
        }
        else
        {
          Response.Write("<script language='javascript'>alert('Data Not Editing')</script>");
        }
     }
     else
     {
        if (Session["addStaffForm"].ToString()=="T")
        {
           csql=sInsertSQL;
        }
        else
        {
           csql=sUpdateSQL;
        }
        //在此做最後新增修改檢查，如果檢查不符合，請將lCONT設為false
        //Master Table Last Check
        SqlParameter parm1=new SqlParameter(spSTAFF_ID,SqlDbType.Int);
        parm1.Value=edSTAFF_ID1.Text;
        SqlParameter parm2=new SqlParameter(spNAME,SqlDbType.VarChar,20);
        parm2.Value=edNAME1.Text;
        SqlParameter parm3=new SqlParameter(spDEPT,SqlDbType.VarChar,10);
        parm3.Value=edDEPT1.Text;
        SqlParameter parm4=new SqlParameter(spTITLE,SqlDbType.VarChar,20);
        parm4.Value=edTITLE1.Text;
        SqlParameter parm5=new SqlParameter(spPHONE,SqlDbType.VarChar,15);
        parm5.Value=edPHONE1.Text;
        SqlParameter parm6=new SqlParameter(spSALARY,SqlDbType.Decimal);
        parm6.Value=edSALARY1.Text;
        SqlParameter parm7=new SqlParameter(spBONUS,SqlDbType.Decimal);
        parm7.Value=edBONUS1.Text;
        SqlParameter parm8=new SqlParameter(spAGE,SqlDbType.Int);
        parm8.Value=edAGE1.Text;
        SqlParameter parm9=new SqlParameter(spADDR,SqlDbType.VarChar,80);
        parm9.Value=edADDR1.Text;
        SqlParameter parm10=new SqlParameter(spCITY,SqlDbType.VarChar,20);
        parm10.Value=edCITY1.Text;
        SqlParameter parm11=new SqlParameter(spZIP,SqlDbType.VarChar,5);
        parm11.Value=edZIP1.Text;
        parm01.Value=edSTAFF_ID1.Text;
        adapter.SelectCommand = new SqlCommand(csql,ct);
        adapter.SelectCommand.Parameters.Add(parm1);
        adapter.SelectCommand.Parameters.Add(parm2);
        adapter.SelectCommand.Parameters.Add(parm3);
        adapter.SelectCommand.Parameters.Add(parm4);
        adapter.SelectCommand.Parameters.Add(parm5);
        adapter.SelectCommand.Parameters.Add(parm6);
        adapter.SelectCommand.Parameters.Add(parm7);
        adapter.SelectCommand.Parameters.Add(parm8);
        adapter.SelectCommand.Parameters.Add(parm9);
        adapter.SelectCommand.Parameters.Add(parm10);
        adapter.SelectCommand.Parameters.Add(parm11);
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
       Session["addStaffForm"]="F";
       Session["edtStaffForm"]="F";
       Session["qryStaffForm"]="F";
       Session["tbMasterStaffForm"]=tbMaster;
       DOCTRLEDIT(false);
       DODISPEDIT();
     }
   }

   //放棄資料處理程序
   protected void Button9_Click(object sender, EventArgs e)
   {
     if ((Session["edtStaffForm"].ToString()=="F") && (Session["qryStaffForm"].ToString()=="F"))
     {
        Response.Write("<script language='javascript'>alert('Data Not Editing')</script>");
     }
     else
     {
        Session["addStaffForm"]="F";
        Session["edtStaffForm"]="F";
        Session["qryStaffForm"]="F";
        DOCTRLEDIT(false);
        DODISPEDIT();
     }
   }

   //查詢資料處理程序
   protected void Button10_Click(object sender, EventArgs e)
   {
     if ((Session["edtStaffForm"].ToString()=="T") | (Session["qryStaffForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
       edSTAFF_ID1.Enabled=true;
       edSTAFF_ID1.Text="";
       edNAME1.Enabled=true;
       edNAME1.Text="";
       edDEPT1.Enabled=true;
       edDEPT1.Text="";
       edTITLE1.Enabled=true;
       edTITLE1.Text="";
       edPHONE1.Enabled=true;
       edPHONE1.Text="";
       edSALARY1.Enabled=true;
       edSALARY1.Text="";
       edBONUS1.Enabled=true;
       edBONUS1.Text="";
       edAGE1.Enabled=true;
       edAGE1.Text="";
       edADDR1.Enabled=true;
       edADDR1.Text="";
       edCITY1.Enabled=true;
       edCITY1.Text="";
       edZIP1.Enabled=true;
       edZIP1.Text="";
       Session["qryStaffForm"]="T";
     }
   }

   //列印資料處理程序
   protected void Button11_Click(object sender, EventArgs e)
   {
     if ((Session["edtStaffForm"].ToString()=="T") | (Session["qryStaffForm"].ToString()=="T"))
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
     if ((Session["edtStaffForm"].ToString()=="T") | (Session["qryStaffForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Response.Write("<script language='javascript'>close()</script>");
        Session.Remove("tbMasterStaffForm");
        Session.Remove("addStaffForm");
        Session.Remove("edtStaffForm");
        MOVE_DAT(0);
     }
   }
}
