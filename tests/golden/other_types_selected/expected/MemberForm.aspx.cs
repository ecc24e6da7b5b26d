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

public partial class MemberForm : System.Web.UI.Page
{
   //以下全為系統產生，請勿任意修改
   //以下這些指令在必要時可置換成Web Service或者AP Server取得資料
   //定義SQL參數
   private string spMEMBER_ID="@MEMBER_ID";
   private string spNAME="@NAME";
   private string spBIRTHDAY="@BIRTHDAY";
   private string spCREDIT="@CREDIT";

   //First Record SQL,第一筆SQL指令
   private string sFirstRecSQL="SELECT * FROM MEMBER WHERE MEMBER_ID=(SELECT MIN(MEMBER_ID) FROM MEMBER)";

   //Prev Record SQL,上一筆SQL指令
   private string sPrevRecSQL="SELECT * FROM MEMBER WHERE MEMBER_ID=(SELECT MAX(MEMBER_ID) FROM MEMBER WHERE MEMBER_ID<@MEMBER_ID)";

   //Next Record SQL,下一筆SQL指令
   private string sNextRecSQL="SELECT * FROM MEMBER WHERE MEMBER_ID=(SELECT MIN(MEMBER_ID) FROM MEMBER WHERE MEMBER_ID>@MEMBER_ID)";

   //Last Record SQL,最後一筆SQL指令
   private string sLastRecSQL="SELECT * FROM MEMBER WHERE MEMBER_ID=(SELECT MAX(MEMBER_ID) FROM MEMBER)";

   //Now Record SQL,目前單筆SQL指令
   private string sNowRecSQL="SELECT * FROM MEMBER WHERE MEMBER_ID=@MEMBER_ID";

   //Insert SQL,新增SQL指令
   private string sInsertSQL="INSERT MEMBER ("
                            +"MEMBER_ID"
                            +",NAME"
                            +",BIRTHDAY"
                            +",CREDIT"
                            +") VALUES ("
                            +"@MEMBER_ID"
                            +",@NAME"
                            +",@BIRTHDAY"
                            +",@CREDIT"
                            +")";

   //UpDate SQL,修改SQL指令
   private string sUpdateSQL="UPDATE MEMBER SET "
                            +"MEMBER_ID=@MEMBER_ID"
                            +",NAME=@NAME"
                            +",BIRTHDAY=@BIRTHDAY"
                            +",CREDIT=@CREDIT"
                            +" WHERE MEMBER_ID=@MEMBER_ID";


   //Delete SQL,刪除SQL指令
   private string sDeleteSQL="DELETE FROM MEMBER WHERE MEMBER_ID=@MEMBER_ID";

   //以上這些指令在必要時可置換成Web Service或者AP Server取得資料
   //儲存至Session的Table,Session命名為tbMaster+Web Form Name
   private DataTable tbMaster;
   //可以利用Web.Config取得SQL Connect String,目前使用預設的Connect String
   private string ctstr="Data Source=localhost;Initial Catalog=TESTDB;Integrated Security=True";

   //控制資料指標程序
   private void MOVE_DAT(int nS)
   {
      string csql;
      string sMEMBER_ID;
      DataRow row;
      //以下這些取得資料方式,可置換成Web Service或者AP Server取得資料
      SqlConnection ct=new SqlConnection(ctstr);
      SqlDataAdapter adapter = new SqlDataAdapter();
      DataSet RetDataSet = new DataSet();
      RetDataSet.Tables.Add("tbMaster");
      csql="";
      sMEMBER_ID="";
      //Session Name不存在，表示第一次進入程式，採用系統預定值
      if (Session["tbMasterMemberForm"] == null)
      {
          nS = 0;
          sMEMBER_ID="";
      }
      else
      {
          //取得使用Table
          tbMaster = (DataTable)Session["tbMasterMemberForm"];
          //如果沒有任何資料，採用系統預定值,如果有資料，抓取Primary Key的資料
          if (tbMaster.Rows.Count==0)
          {
            nS=0;
            sMEMBER_ID="";
          }
          else
          {
            row=tbMaster.Rows[0];
            sMEMBER_ID=row["MEMBER_ID"].ToString();
          }
      }
      SqlParameter parm = new SqlParameter(spMEMBER_ID,SqlDbType.Int);
      //依照0第一筆,-1上一筆,1下一筆,99最後一筆抓取系統預定SQL，並填SQL PARAMETER
      if (nS==0)  { csql=sFirstRecSQL; }
      if (nS==-1)
      {
        csql=sPrevRecSQL;
        parm.Value=edMEMBER_ID1.Text;
      }
      if (nS==1)
      {
        csql=sNextRecSQL;
        parm.Value=edMEMBER_ID1.Text;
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
      if (Session["tbMasterMemberForm"] == null)
      {
        Session.Add("tbMasterMemberForm",tbMaster);
        Session.Add("addMemberForm","F");
        Session.Add("edtMemberForm","F");
        Session.Add("qryMemberForm","F");
      }
      Session["tbMasterMemberForm"]=tbMaster;
      DODISPEDIT();
   }

   //控制EDIT元件顯示程序
   private void DODISPEDIT()
   {
     DataRow row;
     tbMaster = (DataTable)Session["tbMasterMemberForm"];
     if (Session["addMemberForm"].ToString()=="T")
     {
       edMEMBER_ID1.Text="";
       edNAME1.Text="";
       edBIRTHDAY1.Text="";
       edCREDIT1.Text="";
     }
     else
     {
       if (tbMaster.Rows.Count == 0)
       {
         edMEMBER_ID1.Text="";
         edNAME1.Text="";
         edBIRTHDAY1.Text="";
         edCREDIT1.Text="";
       }
       else
       {
         row = tbMaster.Rows[0];
         edMEMBER_ID1.Text=row["MEMBER_ID"].ToString();
         edNAME1.Text=row["NAME"].ToString();
         edBIRTHDAY1.Text=row["BIRTHDAY"].ToString();
         edCREDIT1.Text=row["CREDIT"].ToString();
       }
     }
   }

   //控制EDIT元件編輯程序
   private void DOCTRLEDIT(bool lDISP)
   {
     edMEMBER_ID1.Enabled=lDISP;
     edNAME1.Enabled=lDISP;
     edBIRTHDAY1.Enabled=lDISP;
     edCREDIT1.Enabled=lDISP;
     if (lDISP)
     {
     if (Session["addMemberForm"].ToString()=="T")
      {
          edMEMBER_ID1.Enabled=true;
      }
      else
      {
          edMEMBER_ID1.Enabled=false;
      }
     }
   }

   protected void Page_Load(object sender, EventArgs e)
   {
     //避免系統權限遭破壞，請在此檢查登錄權限
     //刪除時，引用的JSP
     Button7.Attributes.Add("onclick","return window.confirm('Delete Record Are you sure?');");
     if (Session["tbMasterMemberForm"] == null)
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
     if ((Session["edtMemberForm"].ToString()=="T") | (Session["qryMemberForm"].ToString()=="T"))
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
     if ((Session["edtMemberForm"].ToString()=="T") | (Session["qryMemberForm"].ToString()=="T"))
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
     if ((Session["edtMemberForm"].ToString()=="T") | (Session["qryMemberForm"].ToString()=="T"))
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
     if ((Session["edtMemberForm"].ToString()=="T") | (Session["qryMemberForm"].ToString()=="T"))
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
     if ((Session["edtMemberForm"].ToString()=="T") | (Session["qryMemberForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Session["addMemberForm"]="T";
        Session["edtMemberForm"]="T";
        DOCTRLEDIT(true);
        DODISPEDIT();
     }
   }

   //修改資料處理程序
   protected void Button6_Click(object sender, EventArgs e)
   {
     if ((Session["edtMemberForm"].ToString()=="T") | (Session["qryMemberForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Session["addMemberForm"]="F";
        Session["edtMemberForm"]="T";
        Session["qryMemberForm"]="T";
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
      SqlParameter parm = new SqlParameter(spMEMBER_ID,SqlDbType.Int);
      parm.Value=edMEMBER_ID1.Text;
      SqlParameter parm1 = new SqlParameter(spMEMBER_ID,SqlDbType.Int);
      parm1.Value=edMEMBER_ID1.Text;
      sPkey=edMEMBER_ID1.Text;
      if ((Session["edtMemberForm"].ToString()=="F") && (Session["qryMemberForm"].ToString()=="F"))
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
       Session["tbMasterMemberForm"]=tbMaster;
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
      SqlParameter parm01 = new SqlParameter(spMEMBER_ID,SqlDbType.Int);
      bool lCONT=false;
      string csql="";
      SqlConnection ct=new SqlConnection(ctstr);
      SqlDataAdapter adapter = new SqlDataAdapter();
     if (Session["edtMemberForm"].ToString()=="F")
     {
        //查詢中，自動組合SQL語法，可自行修改
        if (Session["qryMemberForm"].ToString()=="T")
        {
          csql="SELECT TOP 1 * FROM MEMBER WHERE 1=1";
          adapter.SelectCommand = new SqlCommand(csql,ct);
          if (edMEMBER_ID1.Text!="")
          {
            SqlParameter qparm1=new SqlParameter("@1",SqlDbType.NVarChar);
            qparm1.Value="%"+edMEMBER_ID1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND MEMBER_ID LIKE @1";
            adapter.SelectCommand.Parameters.Add(qparm1);
          }
          if (edNAME1.Text!="")
          {
            SqlParameter qparm2=new SqlParameter("@2",SqlDbType.NVarChar);
            qparm2.Value="%"+edNAME1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND NAME LIKE @2";
            adapter.SelectCommand.Parameters.Add(qparm2);
          }
          if (edBIRTHDAY1.Text!="")
          {
            SqlParameter qparm3=new SqlParameter("@3",SqlDbType.NVarChar);
            qparm3.Value="%"+edBIRTHDAY1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND BIRTHDAY LIKE @3";
            adapter.SelectCommand.Parameters.Add(qparm3);
          }
          if (edCREDIT1.Text!="")
          {
            SqlParameter qparm4=new SqlParameter("@4",SqlDbType.NVarChar);
            qparm4.Value="%"+edCREDIT1.Text+"%";
            adapter.SelectCommand.CommandText+=" AND CREDIT LIKE @4";
            adapter.SelectCommand.Parameters.Add(qparm4);
          }
          adapter.Fill(RetDataSet, "tbMaster");
          if (RetDataSet.Tables[0].Rows.Count==0)
          {
            Response.Write("<script language='javascript'>alert('Data Not Find')</script>");
            tbMaster = (DataTable)Session["tbMasterMemberForm"];
            if (tbMaster.Rows.Count==0)
            {
              Session["qryMemberForm"]="F";
              DOCTRLEDIT(false);
              DODISPEDIT();
              return;
            }
            row = tbMaster.Rows[0];
            edMEMBER_ID1.Text=row["MEMBER_ID"].ToString();
          }
          else
          {
            row = RetDataSet.Tables[0].Rows[0];
            edMEMBER_ID1.Text=row["MEMBER_ID"].ToString();
          }
          parm01.Value=edMEMBER_ID1.Text;
          lCONT = true;
        }
        else
        {
          Response.Write("<script language='javascript'>alert('Data Not Editing')</script>");
        }
     }
     else
     {
        if (Session["addMemberForm"].ToString()=="T")
        {
           csql=sInsertSQL;
        }
        else
        {
           csql=sUpdateSQL;
        }
        //在此做最後新增修改檢查，如果檢查不符合，請將lCONT設為false
        //Master Table Last Check
        SqlParameter parm1=new SqlParameter(spMEMBER_ID,SqlDbType.Int);
        parm1.Value=edMEMBER_ID1.Text;
        SqlParameter parm2=new SqlParameter(spNAME,SqlDbType.);
        parm2.Value=edNAME1.Text;
        SqlParameter parm3=new SqlParameter(spBIRTHDAY,SqlDbType.);
        parm3.Value=edBIRTHDAY1.Text;
        SqlParameter parm4=new SqlParameter(spCREDIT,SqlDbType.Decimal);
        parm4.Value=edCREDIT1.Text;
        parm01.Value=edMEMBER_ID1.Text;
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
       Session["addMemberForm"]="F";
       Session["edtMemberForm"]="F";
       Session["qryMemberForm"]="F";
       Session["tbMasterMemberForm"]=tbMaster;
       DOCTRLEDIT(false);
       DODISPEDIT();
     }
   }

   //放棄資料處理程序
   protected void Button9_Click(object sender, EventArgs e)
   {
     if ((Session["edtMemberForm"].ToString()=="F") && (Session["qryMemberForm"].ToString()=="F"))
     {
        Response.Write("<script language='javascript'>alert('Data Not Editing')</script>");
     }
     else
     {
        Session["addMemberForm"]="F";
        Session["edtMemberForm"]="F";
        Session["qryMemberForm"]="F";
        DOCTRLEDIT(false);
        DODISPEDIT();
     }
   }

   //查詢資料處理程序
   protected void Button10_Click(object sender, EventArgs e)
   {
     if ((Session["edtMemberForm"].ToString()=="T") | (Session["qryMemberForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
       edMEMBER_ID1.Enabled=true;
       edMEMBER_ID1.Text="";
       edNAME1.Enabled=true;
       edNAME1.Text="";
       edBIRTHDAY1.Enabled=true;
       edBIRTHDAY1.Text="";
       edCREDIT1.Enabled=true;
       edCREDIT1.Text="";
       Session["qryMemberForm"]="T";
     }
   }

   //列印資料處理程序
   protected void Button11_Click(object sender, EventArgs e)
   {
     if ((Session["edtMemberForm"].ToString()=="T") | (Session["qryMemberForm"].ToString()=="T"))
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
     if ((Session["edtMemberForm"].ToString()=="T") | (Session["qryMemberForm"].ToString()=="T"))
     {
        Response.Write("<script language='javascript'>alert('Data Editing')</script>");
     }
     else
     {
        Response.Write("<script language='javascript'>close()</script>");
        Session.Remove("tbMasterMemberForm");
        Session.Remove("addMemberForm");
        Session.Remove("edtMemberForm");
        MOVE_DAT(0);
     }
   }
}
