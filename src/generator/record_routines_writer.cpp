// The code-behind's record routines: MOVE_DAT fetches the record to show,
// DODISPEDIT shows it in the text boxes, DOCTRLEDIT opens or closes the boxes.
#include "generator/generation.h"
#include "generator/line_printer.h"

namespace zarira::generator {
namespace {

// MOVE_DAT(nS) runs the first, previous, next or last record SQL into tbMaster, and previous and
// next pass the key box's text as the only parameter. Without a session table, nS is forced to 0.
// When previous or next find nothing, it alerts and loads the first or last record instead. The
// first call also creates the session table entry and the add, edit and query flags as "F"; every
// call stores the table and shows it.
const TemplateBlock& moveDat()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //控制資料指標程序)~",
        R"~(   private void MOVE_DAT(int nS))~",
        R"~(   {)~",
        R"~(      string csql;)~",
        R"~(      string s«Key»;)~",
        R"~(      DataRow row;)~",
        R"~(      //以下這些取得資料方式,可置換成Web Service或者AP Server取得資料)~",
        R"~(      SqlConnection ct=new SqlConnection(ctstr);)~",
        R"~(      SqlDataAdapter adapter = new SqlDataAdapter();)~",
        R"~(      DataSet RetDataSet = new DataSet();)~",
        R"~(      RetDataSet.Tables.Add("tbMaster");)~",
        R"~(      csql="";)~",
        R"~(      s«Key»="";)~",
        R"~(      //Session Name不存在，表示第一次進入程式，採用系統預定值)~",
        R"~(      if (Session["tbMaster«FormName»"] == null))~",
        R"~(      {)~",
        R"~(          nS = 0;)~",
        R"~(          s«Key»="";)~",
        R"~(      })~",
        R"~(      else)~",
        R"~(      {)~",
        R"~(          //取得使用Table)~",
        R"~(          tbMaster = (DataTable)Session["tbMaster«FormName»"];)~",
        R"~(          //如果沒有任何資料，採用系統預定值,如果有資料，抓取Primary Key的資料)~",
        R"~(          if (tbMaster.Rows.Count==0))~",
        R"~(          {)~",
        R"~(            nS=0;)~",
        R"~(            s«Key»="";)~",
        R"~(          })~",
        R"~(          else)~",
        R"~(          {)~",
        R"~(            row=tbMaster.Rows[0];)~",
        R"~(            s«Key»=row["«Key»"].ToString();)~",
        R"~(          })~",
        R"~(      })~",
        R"~(      SqlParameter parm = new SqlParameter(sp«Key»,SqlDbType.«KeyType»);)~",
        R"~(      //依照0第一筆,-1上一筆,1下一筆,99最後一筆抓取系統預定SQL，並填SQL PARAMETER)~",
        R"~(      if (nS==0)  { csql=sFirstRecSQL; })~",
        R"~(      if (nS==-1))~",
        R"~(      {)~",
        R"~(        csql=sPrevRecSQL;)~",
        R"~(        parm.Value=ed«Key»1.Text;)~",
        R"~(      })~",
        R"~(      if (nS==1))~",
        R"~(      {)~",
        R"~(        csql=sNextRecSQL;)~",
        R"~(        parm.Value=ed«Key»1.Text;)~",
        R"~(      })~",
        R"~(      if (nS==99) { csql=sLastRecSQL; })~",
        R"~(      adapter.SelectCommand = new SqlCommand(csql, ct);)~",
        R"~(      if ((nS==1) | (nS==-1)))~",
        R"~(      { adapter.SelectCommand.Parameters.Add(parm); })~",
        R"~(      adapter.Fill(RetDataSet, "tbMaster");)~",
        R"~(      tbMaster = RetDataSet.Tables[0];)~",
        R"~(      if ((nS == -1) && (tbMaster.Rows.Count == 0)))~",
        R"~(      {)~",
        R"~(        Response.Write("<script language='javascript'>alert('First Record')</script>");)~",
        R"~(        csql=sFirstRecSQL;)~",
        R"~(        adapter.SelectCommand = new SqlCommand(csql, ct);)~",
        R"~(        adapter.Fill(RetDataSet, "tbMaster");)~",
        R"~(        tbMaster = RetDataSet.Tables[0];)~",
        R"~(      })~",
        R"~(      if ((nS==1) && (tbMaster.Rows.Count==0)))~",
        R"~(      {)~",
        R"~(        Response.Write("<script language='javascript'>alert('Last Record')</script>");)~",
        R"~(        csql=sLastRecSQL;)~",
        R"~(        adapter.SelectCommand = new SqlCommand(csql, ct);)~",
        R"~(        adapter.Fill(RetDataSet, "tbMaster");)~",
        R"~(        tbMaster = RetDataSet.Tables[0];)~",
        R"~(      })~",
        R"~(      if (Session["tbMaster«FormName»"] == null))~",
        R"~(      {)~",
        R"~(        Session.Add("tbMaster«FormName»",tbMaster);)~",
        R"~(        Session.Add("add«FormName»","F");)~",
        R"~(        Session.Add("edt«FormName»","F");)~",
        R"~(        Session.Add("qry«FormName»","F");)~",
        R"~(      })~",
        R"~(      Session["tbMaster«FormName»"]=tbMaster;)~",
        R"~(      DODISPEDIT();)~",
        R"~(   })~",
        R"~()~",
    });
    return block;
}

// DODISPEDIT is written in pieces so the per-column lines can be printed between them. Add mode
// clears the boxes, an empty table clears them too, and otherwise the boxes show row 0.
const TemplateBlock& dispEditHead()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //控制EDIT元件顯示程序)~",
        R"~(   private void DODISPEDIT())~",
        R"~(   {)~",
        R"~(     DataRow row;)~",
        R"~(     tbMaster = (DataTable)Session["tbMaster«FormName»"];)~",
        R"~(     if (Session["add«FormName»"].ToString()=="T"))~",
        R"~(     {)~",
    });
    return block;
}

const TemplateLine& dispEditClearBox()
{
    static const TemplateLine line(R"~(       ed«Col»1.Text="";)~");
    return line;
}

const TemplateBlock& dispEditNoRows()
{
    static const TemplateBlock block = compileBlock({
        R"~(     })~",
        R"~(     else)~",
        R"~(     {)~",
        R"~(       if (tbMaster.Rows.Count == 0))~",
        R"~(       {)~",
    });
    return block;
}

// This line differs from dispEditClearBox only in indentation, matching the depth of the branch it
// is printed into.
const TemplateLine& dispEditClearBoxInner()
{
    static const TemplateLine line(R"~(         ed«Col»1.Text="";)~");
    return line;
}

const TemplateBlock& dispEditRow()
{
    static const TemplateBlock block = compileBlock({
        R"~(       })~",
        R"~(       else)~",
        R"~(       {)~",
        R"~(         row = tbMaster.Rows[0];)~",
    });
    return block;
}

// «Col» is both the box's ID stem and the DataTable column name, so each selected name has to be a
// column the record SQL returns for the row lookup to succeed.
const TemplateLine& dispEditShowBox()
{
    static const TemplateLine line(R"~(         ed«Col»1.Text=row["«Col»"].ToString();)~");
    return line;
}

const TemplateBlock& dispEditTail()
{
    static const TemplateBlock block = compileBlock({
        R"~(       })~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
    });
    return block;
}

// DOCTRLEDIT(lDISP) sets Enabled on each selected box to lDISP.
const TemplateBlock& ctrlEditHead()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //控制EDIT元件編輯程序)~",
        R"~(   private void DOCTRLEDIT(bool lDISP))~",
        R"~(   {)~",
    });
    return block;
}

const TemplateLine& ctrlEditEnableBox()
{
    static const TemplateLine line(R"~(     ed«Col»1.Enabled=lDISP;)~");
    return line;
}

// Printed after the per-box lines, so it overrides them for the key box: when the boxes open, the
// key box is editable only in add mode. When they close, nothing changes here.
const TemplateBlock& ctrlEditKey()
{
    static const TemplateBlock block = compileBlock({
        R"~(     if (lDISP))~",
        R"~(     {)~",
        R"~(     if (Session["add«FormName»"].ToString()=="T"))~",
        R"~(      {)~",
        R"~(          ed«Key»1.Enabled=true;)~",
        R"~(      })~",
        R"~(      else)~",
        R"~(      {)~",
        R"~(          ed«Key»1.Enabled=false;)~",
        R"~(      })~",
        R"~(     })~",
        R"~(   })~",
        R"~()~",
    });
    return block;
}

// Sets «Col» for each selected column in order and prints the line once per column; with none
// selected nothing is printed and the generated branch stays empty. «Col» keeps the last name
// afterwards, which the following blocks do not use.
void printForSelected(LinePrinter& out, const Generation& generation, Placeholders& values, const TemplateLine& line)
{
    for (const auto* column : generation.selected) {
        values.set("Col", column->name);
        out.print(line, values);
    }
}

}  // namespace

// Writes MOVE_DAT, DODISPEDIT and DOCTRLEDIT in that order. Each block's braces are closed by the
// block printed after its column lines, so the print order below must not change.
void writeRecordRoutines(LinePrinter& out, const Generation& generation)
{
    Placeholders values{
        {"FormName", generation.formName},
        {"Key", generation.keyColumn},
        {"KeyType", generation.keyType},
    };
    out.print(moveDat(), values);

    out.print(dispEditHead(), values);
    // The add-mode branch clears every selected box for a new record.
    printForSelected(out, generation, values, dispEditClearBox());
    out.print(dispEditNoRows(), values);
    // The empty-table branch clears the same boxes.
    printForSelected(out, generation, values, dispEditClearBoxInner());
    out.print(dispEditRow(), values);
    // Row 0 is the one record MOVE_DAT loaded; each selected box shows its column from it.
    printForSelected(out, generation, values, dispEditShowBox());
    out.print(dispEditTail(), values);

    out.print(ctrlEditHead(), values);
    printForSelected(out, generation, values, ctrlEditEnableBox());
    out.print(ctrlEditKey(), values);
}

}  // namespace zarira::generator
