// The code-behind's first section: banner, using lines, class header, the
// parameter-name fields, the eight SQL statements, the data table and the
// connection string.
#include "generator/generated_text.h"
#include "generator/generation.h"
#include "generator/line_printer.h"

namespace zarira::generator {
namespace {

// Each template getter builds its text on first call into a function-local static, so it is
// compiled once and shared by every later generation; the «» placeholders are filled from the
// Placeholders passed to print.
const TemplateBlock& bannerAndClassHeader()
{
    static const TemplateBlock block = compileBlock({
        R"~(//  歡迎使用Rurar Uri Zarira程式產生器)~",
        R"~(//  系統統需求Visual Studio 2005)~",
        R"~(//            Visual Studio 2008 增益集整合)~",
        R"~(//            Express 2005 C#)~",
        R"~(//            Express 2008 C# 獨立執行)~",
        R"~(//  程式產生後可立即掛載，無任何第三方控件及公用程式)~",
        R"~(//  本系統只支援SQL SERVER)~",
        R"~(//  SQL SERVER提供支援型態 VARCHAR、INT、DECIMAL)~",
        R"~(using System;)~",
        R"~(using System.Data;)~",
        R"~(using System.Configuration;)~",
        R"~(using System.Web;)~",
        R"~(using System.Web.Security;)~",
        R"~(using System.Web.UI;)~",
        R"~(using System.Web.UI.WebControls;)~",
        R"~(using System.Web.UI.WebControls.WebParts;)~",
        R"~(using System.Web.UI.HtmlControls;)~",
        R"~(using System.Collections.Generic;)~",
        R"~(using System.ComponentModel;)~",
        R"~(using System.Data.Sql;)~",
        R"~(using System.Data.SqlClient;)~",
        R"~()~",
        R"~(public partial class «FormName» : System.Web.UI.Page)~",
        R"~({)~",
        R"~(   //以下全為系統產生，請勿任意修改)~",
        R"~(   //以下這些指令在必要時可置換成Web Service或者AP Server取得資料)~",
        R"~(   //定義SQL參數)~",
    });
    return block;
}

// Printed once per column with "Col" set beforehand; for a column NAME it yields the field spNAME
// holding "@NAME", the parameter name that the statements below use.
const TemplateLine& parameterField()
{
    static const TemplateLine line(R"~(   private string sp«Col»="@«Col»";)~");
    return line;
}

const TemplateLine& emptyLine()
{
    static const TemplateLine line("");
    return line;
}

// The five navigation queries each pick one row by «Key": first and last by MIN and MAX, previous
// and next by the nearest key below or above @«Key». With Key ID and Table T, the previous one
// reads WHERE ID=(SELECT MAX(ID) FROM T WHERE ID<@ID).
const TemplateBlock& navigationStatements()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //First Record SQL,第一筆SQL指令)~",
        R"~(   private string sFirstRecSQL="SELECT * FROM «Table» WHERE «Key»=(SELECT MIN(«Key») FROM «Table»)";)~",
        R"~()~",
        R"~(   //Prev Record SQL,上一筆SQL指令)~",
        R"~(   private string sPrevRecSQL="SELECT * FROM «Table» WHERE «Key»=(SELECT MAX(«Key») FROM «Table» WHERE «Key»<@«Key»)";)~",
        R"~()~",
        R"~(   //Next Record SQL,下一筆SQL指令)~",
        R"~(   private string sNextRecSQL="SELECT * FROM «Table» WHERE «Key»=(SELECT MIN(«Key») FROM «Table» WHERE «Key»>@«Key»)";)~",
        R"~()~",
        R"~(   //Last Record SQL,最後一筆SQL指令)~",
        R"~(   private string sLastRecSQL="SELECT * FROM «Table» WHERE «Key»=(SELECT MAX(«Key») FROM «Table»)";)~",
        R"~()~",
        R"~(   //Now Record SQL,目前單筆SQL指令)~",
        R"~(   private string sNowRecSQL="SELECT * FROM «Table» WHERE «Key»=@«Key»";)~",
        R"~()~",
    });
    return block;
}

// The insert statement is built as a C# string concatenation: this line opens the literal, and
// each following line appends one quoted fragment with +.
const TemplateBlock& insertHead()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //Insert SQL,新增SQL指令)~",
        R"~(   private string sInsertSQL="INSERT «Table» (")~",
    });
    return block;
}

const TemplateLine& insertFirstColumn()
{
    static const TemplateLine line(R"~(                            +"«Col»")~");
    return line;
}

// Only the first column goes without a leading comma, so the list is comma-separated with no
// trailing comma.
const TemplateLine& insertNextColumn()
{
    static const TemplateLine line(R"~(                            +",«Col»")~");
    return line;
}

// Closes the column list and opens the values list, between the two passes over the selected
// columns.
const TemplateLine& insertValues()
{
    static const TemplateLine line(R"~(                            +") VALUES (")~");
    return line;
}

const TemplateLine& insertFirstParameter()
{
    static const TemplateLine line(R"~(                            +"@«Col»")~");
    return line;
}

const TemplateLine& insertNextParameter()
{
    static const TemplateLine line(R"~(                            +",@«Col»")~");
    return line;
}

// Closes the values list and ends the C# statement with a semicolon.
const TemplateBlock& insertTail()
{
    static const TemplateBlock block = compileBlock({
        R"~(                            +")";)~",
        R"~()~",
    });
    return block;
}

const TemplateBlock& updateHead()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //UpDate SQL,修改SQL指令)~",
        R"~(   private string sUpdateSQL="UPDATE «Table» SET ")~",
    });
    return block;
}

const TemplateLine& updateFirstColumn()
{
    static const TemplateLine line(R"~(                            +"«Col»=@«Col»")~");
    return line;
}

const TemplateLine& updateNextColumn()
{
    static const TemplateLine line(R"~(                            +",«Col»=@«Col»")~");
    return line;
}

// The update always targets the row by its key column, whether or not the key is among the
// selected columns.
const TemplateBlock& updateTail()
{
    static const TemplateBlock block = compileBlock({
        R"~(                            +" WHERE «Key»=@«Key»";)~",
        R"~()~",
        R"~()~",
    });
    return block;
}

// «ConnectStr» stands inside a C# string literal here, which is why writeDeclarations escapes the
// connect string before filling it in.
const TemplateBlock& deleteStatementAndFields()
{
    static const TemplateBlock block = compileBlock({
        R"~(   //Delete SQL,刪除SQL指令)~",
        R"~(   private string sDeleteSQL="DELETE FROM «Table» WHERE «Key»=@«Key»";)~",
        R"~()~",
        R"~(   //以上這些指令在必要時可置換成Web Service或者AP Server取得資料)~",
        R"~(   //儲存至Session的Table,Session命名為tbMaster+Web Form Name)~",
        R"~(   private DataTable tbMaster;)~",
        R"~(   //可以利用Web.Config取得SQL Connect String,目前使用預設的Connect String)~",
        R"~(   private string ctstr="«ConnectStr»";)~",
        R"~()~",
    });
    return block;
}

// Writes one line per selected column: the first with `first`, the rest with `next`.
void printColumnList(LinePrinter& out, const Generation& generation, Placeholders& values,
                     const TemplateLine& first, const TemplateLine& next)
{
    // Chooses the template without the leading separator for the first column only; with no
    // selected columns nothing is written.
    bool isFirst = true;
    for (const auto* column : generation.selected) {
        // Overwrites the shared "Col" value on each pass, so after the loop it holds the last
        // column's name.
        values.set("Col", column->name);
        out.print(isFirst ? first : next, values);
        isFirst = false;
    }
}

}  // namespace

void writeDeclarations(LinePrinter& out, const Generation& generation)
{
    // Escaped once for the ctstr literal, so a backslash as in srv\inst becomes srv\\inst in the
    // generated code.
    const std::string connectString = csharpString(generation.connectString);
    Placeholders values{
        {"FormName", generation.formName},
        {"Table", generation.tableName},
        {"Key", generation.keyColumn},
        {"ConnectStr", connectString},
    };
    out.print(bannerAndClassHeader(), values);

    // Every selected column has its parameter-name field; so has the key column,
    // selected or not, at its own place: the routines and handlers name it always.
    for (const auto& column : generation.columns) {
        // The key is recognised by address, as the element that keyDescriptor points at within
        // columns, not by its name; its field therefore appears at the key's own position in
        // columns.
        if (!column.selected && &column != generation.keyDescriptor)
            continue;
        values.set("Col", column.name);
        out.print(parameterField(), values);
    }
    out.print(emptyLine(), values);

    out.print(navigationStatements(), values);

    out.print(insertHead(), values);
    // Both passes walk generation.selected in the same order, so columns and parameters line up:
    // with Table T and selected A and B, the lines join to INSERT T (A,B) VALUES (@A,@B).
    printColumnList(out, generation, values, insertFirstColumn(), insertNextColumn());
    out.print(insertValues(), values);
    printColumnList(out, generation, values, insertFirstParameter(), insertNextParameter());
    out.print(insertTail(), values);

    out.print(updateHead(), values);
    // For the same columns this yields UPDATE T SET A=@A,B=@B, and updateTail then adds WHERE
    // «Key»=@«Key».
    printColumnList(out, generation, values, updateFirstColumn(), updateNextColumn());
    out.print(updateTail(), values);

    out.print(deleteStatementAndFields(), values);
}

}  // namespace zarira::generator
