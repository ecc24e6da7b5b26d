// The code-behind's Page_Load and the handlers of the first seven buttons:
// first, previous, next, last, add, edit and delete.
#include "core/cp950.h"
#include "generator/generation.h"
#include "generator/handler_templates.h"
#include "generator/line_printer.h"

namespace zarira::generator {
namespace {

// Page_Load gives the delete button a confirm dialog. A session without this form's table loads
// the first record with MOVE_DAT(0) and closes the boxes, and a first, non-postback request shows
// the record. Session keys end in «FormName», so each generated form keeps its own entries.
const TemplateBlock& pageLoad()
{
    static const TemplateBlock block = compileBlock({
        R"~(   protected void Page_Load(object sender, EventArgs e))~",
        R"~(   {)~",
        R"~(     //避免系統權限遭破壞，請在此檢查登錄權限)~",
        R"~(     //刪除時，引用的JSP)~",
        R"~(     Button7.Attributes.Add("onclick","return window.confirm('Delete Record Are you sure?');");)~",
        R"~(     if (Session["tbMaster«FormName»"] == null))~",
        R"~(     {)~",
        R"~(        MOVE_DAT(0);)~",
        R"~(        DOCTRLEDIT(false);)~",
        R"~(     })~",
        R"~(     if (!Page.IsPostBack))~",
        R"~(     {)~",
        R"~(         DODISPEDIT();)~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
    });
    return block;
}

// Opens one navigation handler. browseModeOnly follows it, and navigationHandlerBody closes both
// the guard's else branch and the method, so the three must be printed in that order.
const TemplateBlock& navigationHandlerHead()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //«Comment»)~",
        R"~(   protected void «Button»_Click(object sender, EventArgs e))~",
        R"~(   {)~",
    });
    return block;
}

const TemplateBlock& navigationHandlerBody()
{
    static const TemplateBlock block = compileBlock({
        R"~(        MOVE_DAT(«Code»);)~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
    });
    return block;
}

const TemplateBlock& addHandlerHead()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //新增一筆資料處理程序)~",
        R"~(   protected void Button5_Click(object sender, EventArgs e))~",
        R"~(   {)~",
    });
    return block;
}

// Closes the add handler, which sets the add and edit flags and opens the boxes, and opens the
// edit handler in the same block, so the writer can put the guard between the head and body of
// each.
const TemplateBlock& addHandlerBodyAndEditHandlerHead()
{
    static const TemplateBlock block = compileBlock({
        R"~(        Session["add«FormName»"]="T";)~",
        R"~(        Session["edt«FormName»"]="T";)~",
        R"~(        DOCTRLEDIT(true);)~",
        R"~(        DODISPEDIT();)~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
        R"~(   //修改資料處理程序)~",
        R"~(   protected void Button6_Click(object sender, EventArgs e))~",
        R"~(   {)~",
    });
    return block;
}

// Edit mode sets qry as well as edt, so the browse-mode guard and the delete handler refuse to act
// while editing.
const TemplateBlock& editHandlerBody()
{
    static const TemplateBlock block = compileBlock({
        R"~(        Session["add«FormName»"]="F";)~",
        R"~(        Session["edt«FormName»"]="T";)~",
        R"~(        Session["qry«FormName»"]="T";)~",
        R"~(        DOCTRLEDIT(true);)~",
        R"~(        DODISPEDIT();)~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
    });
    return block;
}

// Delete carries its own mode check instead of browseModeOnly. It runs the delete text with the
// key box's value, then loads the next record; when none is found it loads the last one. A second
// parameter object is made for the next-record command because an ADO.NET SqlParameter can belong
// to only one parameter collection at a time.
const TemplateBlock& deleteHandler()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //刪除資料處理程序)~",
        R"~(   protected void Button7_Click(object sender, EventArgs e))~",
        R"~(   {)~",
        R"~(      DataSet RetDataSet = new DataSet();)~",
        R"~(      RetDataSet.Tables.Add("tbMaster");)~",
        R"~(      string sPkey;)~",
        R"~(      string csql=sDeleteSQL;)~",
        R"~(      SqlConnection ct=new SqlConnection(ctstr);)~",
        R"~(      SqlDataAdapter adapter = new SqlDataAdapter();)~",
        R"~(      SqlParameter parm = new SqlParameter(sp«Key»,SqlDbType.«KeyType»);)~",
        R"~(      parm.Value=ed«Key»1.Text;)~",
        R"~(      SqlParameter parm1 = new SqlParameter(sp«Key»,SqlDbType.«KeyType»);)~",
        R"~(      parm1.Value=ed«Key»1.Text;)~",
        R"~(      sPkey=ed«Key»1.Text;)~",
        R"~(      if ((Session["edt«FormName»"].ToString()=="F") && (Session["qry«FormName»"].ToString()=="F")))~",
        R"~(      {)~",
        R"~(       adapter.SelectCommand = new SqlCommand(csql,ct);)~",
        R"~(       adapter.SelectCommand.Parameters.Add(parm);)~",
        R"~(       adapter.Fill(RetDataSet, "tbMaster");)~",
        R"~(       csql=sNextRecSQL;)~",
        R"~(       SqlDataAdapter adapter1=new SqlDataAdapter();)~",
        R"~(       adapter1.SelectCommand=new SqlCommand(csql,ct);)~",
        R"~(       adapter1.SelectCommand.Parameters.Add(parm1);)~",
        R"~(       adapter1.Fill(RetDataSet,"tbMaster");)~",
        R"~(       tbMaster = RetDataSet.Tables[0];)~",
        R"~(       if (tbMaster.Rows.Count==0))~",
        R"~(       {)~",
        R"~(         csql=sLastRecSQL;)~",
        R"~(         adapter.SelectCommand=new SqlCommand(csql,ct);)~",
        R"~(         adapter.Fill(RetDataSet,"tbMaster");)~",
        R"~(         tbMaster = RetDataSet.Tables[0];)~",
        R"~(       })~",
        R"~(       Session["tbMaster«FormName»"]=tbMaster;)~",
        R"~(       DODISPEDIT();)~",
        R"~(     })~",
        R"~(     else)~",
        R"~(     {)~",
        R"~(        Response.Write("<script language='javascript'>alert('Data Editing')</script>");)~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
    });
    return block;
}

struct NavigationButton {
    const char* button;
    const char* commentUtf8;
    const char* code;
};

// The codes are the nS values MOVE_DAT understands: 0 first, -1 previous, 1 next, 99 last.
const NavigationButton kNavigationButtons[] = {
    {"Button1", "第一筆資料處理程序", "0"},
    {"Button2", "上一筆資料處理程序", "-1"},
    {"Button3", "下一筆資料處理程序", "1"},
    {"Button4", "最後一筆資料處理程序", "99"},
};

}  // namespace

void writeNavigationHandlers(LinePrinter& out, const Generation& generation)
{
    // FormName, Key and KeyType stay fixed. Comment, Button and Code are overwritten for each
    // button and keep Button4's values afterwards, which the later blocks do not use.
    Placeholders values{
        {"FormName", generation.formName},
        {"Key", generation.keyColumn},
        {"KeyType", generation.keyType},
    };
    out.print(pageLoad(), values);
    for (const auto& button : kNavigationButtons) {
        // LinePrinter writes bytes unchanged, so the comment is turned from UTF-8 into code page
        // 950 to match the other texts of the file.
        values.set("Comment", cp950::fromUtf8(button.commentUtf8));
        values.set("Button", button.button);
        values.set("Code", button.code);
        out.print(navigationHandlerHead(), values);
        out.print(browseModeOnly(), values);
        out.print(navigationHandlerBody(), values);
    }
    // Add, edit and delete follow the four navigation handlers, in the button order of the page.
    out.print(addHandlerHead(), values);
    out.print(browseModeOnly(), values);
    out.print(addHandlerBodyAndEditHandlerHead(), values);
    out.print(browseModeOnly(), values);
    out.print(editHandlerBody(), values);
    out.print(deleteHandler(), values);
}

}  // namespace zarira::generator
