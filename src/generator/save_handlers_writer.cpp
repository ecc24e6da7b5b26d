// The code-behind's last handlers: save (with the query by example), cancel,
// query, print and quit, then the end of the class.
#include "generator/generated_names.h"
#include "generator/generation.h"
#include "generator/handler_templates.h"
#include "generator/line_printer.h"

namespace zarira::generator {
namespace {

// Button8 saves or runs a query by example. With the edit flag "F" it acts only in query mode, and
// with it "T" it inserts or updates. parm01 carries the key from which the saved or found record
// is read back at the end, and lCONT says whether that read-back happens.
const TemplateBlock& saveOpening()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //儲存資料處理程序)~",
        R"~(   protected void Button8_Click(object sender, EventArgs e))~",
        R"~(   {)~",
        R"~(      DataSet RetDataSet = new DataSet();)~",
        R"~(      RetDataSet.Tables.Add("tbMaster");)~",
        R"~(      DataRow row;)~",
        R"~(      SqlParameter parm01 = new SqlParameter(sp«Key»,SqlDbType.«KeyType»);)~",
        R"~(      bool lCONT=false;)~",
        R"~(      string csql="";)~",
        R"~(      SqlConnection ct=new SqlConnection(ctstr);)~",
        R"~(      SqlDataAdapter adapter = new SqlDataAdapter();)~",
        R"~(     if (Session["edt«FormName»"].ToString()=="F"))~",
        R"~(     {)~",
        R"~(        //查詢中，自動組合SQL語法，可自行修改)~",
        R"~(        if (Session["qry«FormName»"].ToString()=="T"))~",
        R"~(        {)~",
    });
    return block;
}

// The query by example: one LIKE term per filled box, every typed text a parameter.
const TemplateBlock& queryHead()
{
    // "WHERE 1=1" lets each term start with AND, whichever boxes are filled.
    static const TemplateBlock block = compileBlock({
        R"~(          csql="SELECT TOP 1 * FROM «Table» WHERE 1=1";)~",
        R"~(          adapter.SelectCommand = new SqlCommand(csql,ct);)~",
    });
    return block;
}

const TemplateBlock& queryTerm()
{
    // «n» keeps each qparm variable distinct. The same «QueryParameter» text names the
    // SqlParameter and appears in the LIKE clause, so the two match. The typed text is wrapped in
    // % for a substring match and goes in as a parameter value, not as SQL text.
    static const TemplateBlock block = compileBlock({
        R"~(          if (ed«Col»1.Text!=""))~",
        R"~(          {)~",
        R"~(            SqlParameter qparm«n»=new SqlParameter("«QueryParameter»",SqlDbType.NVarChar);)~",
        R"~(            qparm«n».Value="%"+ed«Col»1.Text+"%";)~",
        R"~(            adapter.SelectCommand.CommandText+=" AND «Col» LIKE «QueryParameter»";)~",
        R"~(            adapter.SelectCommand.Parameters.Add(qparm«n»);)~",
        R"~(          })~",
    });
    return block;
}

const TemplateBlock& queryResult()
{
    // With no match, the page alerts and falls back to the record already in the session; if that
    // table is empty too, query mode ends and the handler returns. Otherwise the first match's key
    // goes into the key box. Either way parm01 gets the key and lCONT is set, so the record is
    // read back below. Outside query mode the handler only alerts. In edit mode the add flag picks
    // the insert or update SQL, and the block ends inside that branch so the column parameters can
    // follow.
    static const TemplateBlock block = compileBlock({
        R"~(          adapter.Fill(RetDataSet, "tbMaster");)~",
        R"~(          if (RetDataSet.Tables[0].Rows.Count==0))~",
        R"~(          {)~",
        R"~(            Response.Write("<script language='javascript'>alert('Data Not Find')</script>");)~",
        R"~(            tbMaster = (DataTable)Session["tbMaster«FormName»"];)~",
        R"~(            if (tbMaster.Rows.Count==0))~",
        R"~(            {)~",
        R"~(              Session["qry«FormName»"]="F";)~",
        R"~(              DOCTRLEDIT(false);)~",
        R"~(              DODISPEDIT();)~",
        R"~(              return;)~",
        R"~(            })~",
        R"~(            row = tbMaster.Rows[0];)~",
        R"~(            ed«Key»1.Text=row["«Key»"].ToString();)~",
        R"~(          })~",
        R"~(          else)~",
        R"~(          {)~",
        R"~(            row = RetDataSet.Tables[0].Rows[0];)~",
        R"~(            ed«Key»1.Text=row["«Key»"].ToString();)~",
        R"~(          })~",
        R"~(          parm01.Value=ed«Key»1.Text;)~",
        R"~(          lCONT = true;)~",
        R"~(        })~",
        R"~(        else)~",
        R"~(        {)~",
        R"~(          Response.Write("<script language='javascript'>alert('Data Not Editing')</script>");)~",
        R"~(        })~",
        R"~(     })~",
        R"~(     else)~",
        R"~(     {)~",
        R"~(        if (Session["add«FormName»"].ToString()=="T"))~",
        R"~(        {)~",
        R"~(           csql=sInsertSQL;)~",
        R"~(        })~",
        R"~(        else)~",
        R"~(        {)~",
        R"~(           csql=sUpdateSQL;)~",
        R"~(        })~",
        R"~(        //在此做最後新增修改檢查，如果檢查不符合，請將lCONT設為false)~",
        R"~(        //Master Table Last Check)~",
    });
    return block;
}

const TemplateBlock& columnParameter()
{
    // One parameter per selected column, named by its position: n=1 gives parm1, distinct from
    // parm01, the key parameter.
    static const TemplateBlock block = compileBlock({
        R"~(        SqlParameter parm«n»=new SqlParameter(sp«Col»,SqlDbType.«ColType»);)~",
        R"~(        parm«n».Value=ed«Col»1.Text;)~",
    });
    return block;
}

const TemplateBlock& storeCommand()
{
    // The command is made here, after the parameter variables exist. The attach lines must follow,
    // since they add to this SelectCommand.
    static const TemplateBlock block = compileBlock({
        R"~(        parm01.Value=ed«Key»1.Text;)~",
        R"~(        adapter.SelectCommand = new SqlCommand(csql,ct);)~",
    });
    return block;
}

const TemplateLine& attachColumnParameter()
{
    static const TemplateLine line(R"~(        adapter.SelectCommand.Parameters.Add(parm«n»);)~");
    return line;
}

const TemplateBlock& saveClosing()
{
    // Fill runs the insert or update; an exception from it shows an alert and leaves lCONT false.
    // When lCONT is set, the record is read again with sNowRecSQL and parm01, the three flags go
    // back to "F", the boxes close and the record is shown.
    static const TemplateBlock block = compileBlock({
        R"~(        try)~",
        R"~(        {)~",
        R"~(          adapter.Fill(RetDataSet, "tbMaster");)~",
        R"~(          lCONT=true;)~",
        R"~(        })~",
        R"~(        catch)~",
        R"~(        {)~",
        R"~(          Response.Write("<script language='javascript'>alert('SQL Server Error')</script>");)~",
        R"~(        })~",
        R"~(     })~",
        R"~(     if (lCONT))~",
        R"~(     {)~",
        R"~(       csql=sNowRecSQL;)~",
        R"~(       SqlDataAdapter adapter1=new SqlDataAdapter();)~",
        R"~(       adapter1.SelectCommand=new SqlCommand(csql,ct);)~",
        R"~(       adapter1.SelectCommand.Parameters.Add(parm01);)~",
        R"~(       adapter1.Fill(RetDataSet, "tbMaster");)~",
        R"~(       tbMaster = RetDataSet.Tables[0];)~",
        R"~(       Session["add«FormName»"]="F";)~",
        R"~(       Session["edt«FormName»"]="F";)~",
        R"~(       Session["qry«FormName»"]="F";)~",
        R"~(       Session["tbMaster«FormName»"]=tbMaster;)~",
        R"~(       DOCTRLEDIT(false);)~",
        R"~(       DODISPEDIT();)~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
    });
    return block;
}

const TemplateBlock& cancelHandler()
{
    // Cancel acts only while editing or querying: it resets all three flags, closes the boxes and
    // shows the stored record again.
    static const TemplateBlock block = compileBlock({
        R"~(   //放棄資料處理程序)~",
        R"~(   protected void Button9_Click(object sender, EventArgs e))~",
        R"~(   {)~",
        R"~(     if ((Session["edt«FormName»"].ToString()=="F") && (Session["qry«FormName»"].ToString()=="F")))~",
        R"~(     {)~",
        R"~(        Response.Write("<script language='javascript'>alert('Data Not Editing')</script>");)~",
        R"~(     })~",
        R"~(     else)~",
        R"~(     {)~",
        R"~(        Session["add«FormName»"]="F";)~",
        R"~(        Session["edt«FormName»"]="F";)~",
        R"~(        Session["qry«FormName»"]="F";)~",
        R"~(        DOCTRLEDIT(false);)~",
        R"~(        DODISPEDIT();)~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
    });
    return block;
}

const TemplateBlock& queryHandlerHead()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //查詢資料處理程序)~",
        R"~(   protected void Button10_Click(object sender, EventArgs e))~",
        R"~(   {)~",
    });
    return block;
}

const TemplateBlock& queryHandlerBox()
{
    // Query mode opens each selected box empty for the search text.
    static const TemplateBlock block = compileBlock({
        R"~(       ed«Col»1.Enabled=true;)~",
        R"~(       ed«Col»1.Text="";)~",
    });
    return block;
}

const TemplateBlock& queryHandlerTailAndPrintHandlerHead()
{
    // Ends the query handler's else branch and opens the print handler, whose guard is printed
    // next.
    static const TemplateBlock block = compileBlock({
        R"~(       Session["qry«FormName»"]="T";)~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
        R"~(   //列印資料處理程序)~",
        R"~(   protected void Button11_Click(object sender, EventArgs e))~",
        R"~(   {)~",
    });
    return block;
}

const TemplateBlock& printHandlerBodyAndQuitHandlerHead()
{
    static const TemplateBlock block = compileBlock({
        R"~(        Response.Write("<script language='javascript'>alert('Print Not Support')</script>");)~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
        R"~(   //離開資料處理程序)~",
        R"~(   protected void Button12_Click(object sender, EventArgs e))~",
        R"~(   {)~",
    });
    return block;
}

const TemplateBlock& quitHandlerBodyAndClassEnd()
{
    // Quit writes a script that closes the window and drops this form's table, add and edit
    // entries. MOVE_DAT(0) then finds the table entry missing and loads the first record afresh.
    // The last brace ends the code-behind class.
    static const TemplateBlock block = compileBlock({
        R"~(        Response.Write("<script language='javascript'>close()</script>");)~",
        R"~(        Session.Remove("tbMaster«FormName»");)~",
        R"~(        Session.Remove("add«FormName»");)~",
        R"~(        Session.Remove("edt«FormName»");)~",
        R"~(        MOVE_DAT(0);)~",
        R"~(     })~",
        R"~(   })~",
        R"~(})~",
    });
    return block;
}

}  // namespace

void writeSaveHandlers(LinePrinter& out, const Generation& generation)
{
    // Table is needed only here, for the query-by-example SELECT.
    Placeholders values{
        {"FormName", generation.formName},
        {"Table", generation.tableName},
        {"Key", generation.keyColumn},
        {"KeyType", generation.keyType},
    };
    out.print(saveOpening(), values);

    out.print(queryHead(), values);
    // All three loops number the selected columns from 1 in the same order, so the parm«n»
    // declared for a column is the one attached for it. For example, the second selected column
    // gives qparm2 and parm2.
    for (std::size_t n = 1; n <= generation.selected.size(); ++n) {
        values.set("n", std::to_string(n));
        values.set("Col", generation.selected[n - 1]->name);
        // The text put in both the SqlParameter and the LIKE clause of the n-th term.
        values.set("QueryParameter", queryParameterName(n));
        out.print(queryTerm(), values);
    }

    out.print(queryResult(), values);
    for (std::size_t n = 1; n <= generation.selected.size(); ++n) {
        values.set("n", std::to_string(n));
        values.set("Col", generation.selected[n - 1]->name);
        // The column's type text from fromSet, empty when its name had none.
        values.set("ColType", generation.selected[n - 1]->typeText);
        out.print(columnParameter(), values);
    }
    out.print(storeCommand(), values);
    // Only «n» is needed: the attach line names nothing but the variable.
    for (std::size_t n = 1; n <= generation.selected.size(); ++n) {
        values.set("n", std::to_string(n));
        out.print(attachColumnParameter(), values);
    }
    out.print(saveClosing(), values);

    out.print(cancelHandler(), values);
    out.print(queryHandlerHead(), values);
    // The query, print and quit handlers each open with the browse-mode guard, and the block
    // printed after each closes its else branch.
    out.print(browseModeOnly(), values);
    for (const auto* column : generation.selected) {
        values.set("Col", column->name);
        out.print(queryHandlerBox(), values);
    }
    out.print(queryHandlerTailAndPrintHandlerHead(), values);
    out.print(browseModeOnly(), values);
    out.print(printHandlerBodyAndQuitHandlerHead(), values);
    out.print(browseModeOnly(), values);
    out.print(quitHandlerBodyAndClassEnd(), values);
}

}  // namespace zarira::generator
