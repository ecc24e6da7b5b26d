// The ASP.NET page «FormName».aspx: a button bar, then a label and a text box for
// every descriptor of the set.
#include "generator/generated_text.h"
#include "generator/generation.h"
#include "generator/line_printer.h"

#include <algorithm>
#include <charconv>

namespace zarira::generator {
namespace {

// The page directive ties the page to «FormName».aspx.cs and the class «FormName». The twelve
// buttons' OnClick names, Button1_Click to Button12_Click, are the handlers the navigation and
// save writers emit.
const TemplateBlock& head()
{
    static const TemplateBlock block = compileBlock({
        R"~(<%@ Page Language="C#" AutoEventWireup="true" CodeFile="«FormName».aspx.cs" Inherits="«FormName»" %>)~",
        R"~()~",
        R"~(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">)~",
        R"~()~",
        R"~(<html xmlns="http://www.w3.org/1999/xhtml" >)~",
        R"~(<head runat="server">)~",
        R"~(<title>«FormName»</title>)~",
        R"~(</head>)~",
        R"~(<body bgcolor="#999900">)~",
        R"~(    <form id="form1" runat="server">)~",
        R"~(    <div>)~",
        R"~(        <br/>)~",
        R"~(        <div style="z-index: 101; left: 0px; width: 100%; position: absolute; top: 0px; height: 30px;background-color: #cccc66">)~",
        R"~(            <asp:Button ID="Button1"  runat="server" Text="|<"     OnClick="Button1_Click"/>)~",
        R"~(            <asp:Button ID="Button2"  runat="server" Text="<"      OnClick="Button2_Click"/>)~",
        R"~(            <asp:Button ID="Button3"  runat="server" Text=">"      OnClick="Button3_Click"/>)~",
        R"~(            <asp:Button ID="Button4"  runat="server" Text=">|"     OnClick="Button4_Click"/>)~",
        R"~(            <asp:Button ID="Button5"  runat="server" Text="Add"    OnClick="Button5_Click"/>)~",
        R"~(            <asp:Button ID="Button6"  runat="server" Text="Editt"  OnClick="Button6_Click"/>)~",
        R"~(            <asp:Button ID="Button7"  runat="server" Text="Delete" OnClick="Button7_Click"/>)~",
        R"~(            <asp:Button ID="Button8"  runat="server" Text="Save"   OnClick="Button8_Click"/>)~",
        R"~(            <asp:Button ID="Button9"  runat="server" Text="Cancel" OnClick="Button9_Click"/>)~",
        R"~(            <asp:Button ID="Button10" runat="server" Text="Query"  OnClick="Button10_Click"/>)~",
        R"~(            <asp:Button ID="Button11" runat="server" Text="Print"  OnClick="Button11_Click"/>)~",
        R"~(            <asp:Button ID="Button12" runat="server" Text="Quit"   OnClick="Button12_Click"/>)~",
        R"~(        </div>)~",
    });
    return block;
}

const TemplateLine& blockOpen()
{
    static const TemplateLine line(R"~(        <div>)~");
    return line;
}

const TemplateLine& blockClose()
{
    static const TemplateLine line(R"~(        </div>)~");
    return line;
}

// The key column's label is drawn in red; otherwise it matches label().
const TemplateLine& keyLabel()
{
    static const TemplateLine line(
        R"~(        <asp:Label ID="lb«Col»1" runat="server" Text="«Caption»" Width="«LabelWidth»px" ForeColor="Red"></asp:Label>)~");
    return line;
}

const TemplateLine& label()
{
    static const TemplateLine line(
        R"~(        <asp:Label ID="lb«Col»1" runat="server" Text="«Caption»" Width="«LabelWidth»px"></asp:Label>)~");
    return line;
}

const TemplateLine& sizedBox()
{
    static const TemplateLine line(R"~(        <asp:TextBox ID="ed«Col»1" runat="server" Width="«BoxWidth»px"></asp:TextBox>)~");
    return line;
}

// Types the generated code does not support get a plain box of a fixed width.
const TemplateLine& otherTypeBox()
{
    static const TemplateLine line(R"~(        <asp:TextBox ID="ed«Col»1" runat="server" Width="200px"></asp:TextBox>)~");
    return line;
}

const TemplateLine& numberBox()
{
    static const TemplateLine line(
        R"~(        <asp:TextBox ID="ed«Col»1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>)~");
    return line;
}

const TemplateBlock& tail()
{
    static const TemplateBlock block = compileBlock({
        R"~(    </div>)~",
        R"~(    </form>)~",
        R"~(</body>)~",
        R"~(</html>)~",
    });
    return block;
}

// The parse result is ignored. Empty or non-numeric text gives 0, parsing stops at the first
// non-digit ("50x" gives 50), and a value out of range leaves 0, since from_chars then writes
// nothing.
long long wholeNumber(const std::string& text)
{
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// 8 pixels per byte of the longest selected caption.
std::string labelWidth(const Generation& generation)
{
    // Only selected captions count, though the page labels every column; with none selected the
    // width is "0". size() counts bytes and the raw caption is measured, not its escaped form, so
    // a caption of three two-byte characters is 6 bytes, 48 pixels.
    std::size_t longest = 0;
    for (const auto* column : generation.selected)
        longest = std::max(longest, column->caption.size());
    return std::to_string(8 * longest);
}

// The width of a varchar column's text box, in pixels: 8 per byte. varchar(max)
// (a negative length) gets 400, since a negative width fails the page at run time.
std::string varcharBoxWidth(const GeneratedColumn& column)
{
    // A length of "50" gives "400", and an empty (null) length parses to 0 and gives "0".
    long long length = wholeNumber(column.length);
    if (length < 0)
        return "400";
    return std::to_string(8 * length);
}

}  // namespace

void writePage(LinePrinter& out, const Generation& generation)
{
    Placeholders values{{"FormName", generation.formName}};
    out.print(head(), values);

    // Computed once, so every label on the page has the same width.
    values.set("LabelWidth", labelWidth(generation));
    // Every column gets a label and a box here, selected or not; the code-behind routines fill and
    // enable only the selected ones.
    for (const auto& column : generation.columns) {
        values.set("Col", column.name);
        // The caption goes between the double quotes of the Text attribute, so it is escaped. The
        // name in the IDs is written as held.
        values.set("Caption", htmlAttribute(column.caption));
        out.print(blockOpen(), values);
        // Any column whose ISKEY is "Y" gets the red label, not only the first one, which became
        // keyColumn.
        out.print(column.isKey == "Y" ? keyLabel() : label(), values);
        // fromSet upper-cased the type, so "varchar" in the set also matches here.
        if (column.fieldType == "VARCHAR") {
            values.set("BoxWidth", varcharBoxWidth(column));
            out.print(sizedBox(), values);
        } else if (column.fieldType == "INT" || column.fieldType == "DECIMAL") {
            out.print(numberBox(), values);
        } else {
            out.print(otherTypeBox(), values);
        }
        out.print(blockClose(), values);
    }
    // The tail closes the div opened in the head, then the form, body and html.
    out.print(tail(), values);
}

}  // namespace zarira::generator
