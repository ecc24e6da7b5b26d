<%@ Page Language="C#" AutoEventWireup="true" CodeFile="PartForm.aspx.cs" Inherits="PartForm" %>

<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">

<html xmlns="http://www.w3.org/1999/xhtml" >
<head runat="server">
<title>PartForm</title>
</head>
<body bgcolor="#999900">
    <form id="form1" runat="server">
    <div>
        <br/>
        <div style="z-index: 101; left: 0px; width: 100%; position: absolute; top: 0px; height: 30px;background-color: #cccc66">
            <asp:Button ID="Button1"  runat="server" Text="|<"     OnClick="Button1_Click"/>
            <asp:Button ID="Button2"  runat="server" Text="<"      OnClick="Button2_Click"/>
            <asp:Button ID="Button3"  runat="server" Text=">"      OnClick="Button3_Click"/>
            <asp:Button ID="Button4"  runat="server" Text=">|"     OnClick="Button4_Click"/>
            <asp:Button ID="Button5"  runat="server" Text="Add"    OnClick="Button5_Click"/>
            <asp:Button ID="Button6"  runat="server" Text="Editt"  OnClick="Button6_Click"/>
            <asp:Button ID="Button7"  runat="server" Text="Delete" OnClick="Button7_Click"/>
            <asp:Button ID="Button8"  runat="server" Text="Save"   OnClick="Button8_Click"/>
            <asp:Button ID="Button9"  runat="server" Text="Cancel" OnClick="Button9_Click"/>
            <asp:Button ID="Button10" runat="server" Text="Query"  OnClick="Button10_Click"/>
            <asp:Button ID="Button11" runat="server" Text="Print"  OnClick="Button11_Click"/>
            <asp:Button ID="Button12" runat="server" Text="Quit"   OnClick="Button12_Click"/>
        </div>
        <div>
        <asp:Label ID="lbPART_NO1" runat="server" Text="PART_NO" Width="72px" ForeColor="Red"></asp:Label>
        <asp:TextBox ID="edPART_NO1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbPART_NAME1" runat="server" Text="PART_NAME" Width="72px"></asp:Label>
        <asp:TextBox ID="edPART_NAME1" runat="server" Width="240px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbDETAIL_TEXT1" runat="server" Text="DETAIL_TEXT" Width="72px"></asp:Label>
        <asp:TextBox ID="edDETAIL_TEXT1" runat="server" Width="320px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbOLD_NO1" runat="server" Text="OLD_NO" Width="72px"></asp:Label>
        <asp:TextBox ID="edOLD_NO1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbWEIGHT1" runat="server" Text="WEIGHT" Width="72px"></asp:Label>
        <asp:TextBox ID="edWEIGHT1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
    </div>
    </form>
</body>
</html>
