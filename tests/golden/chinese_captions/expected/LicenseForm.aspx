<%@ Page Language="C#" AutoEventWireup="true" CodeFile="LicenseForm.aspx.cs" Inherits="LicenseForm" %>

<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">

<html xmlns="http://www.w3.org/1999/xhtml" >
<head runat="server">
<title>LicenseForm</title>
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
        <asp:Label ID="lbLIC_NO1" runat="server" Text="許可證號" Width="64px" ForeColor="Red"></asp:Label>
        <asp:TextBox ID="edLIC_NO1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbAPPLICANT1" runat="server" Text="申請人" Width="64px"></asp:Label>
        <asp:TextBox ID="edAPPLICANT1" runat="server" Width="160px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbRESULT1" runat="server" Text="審核成功" Width="64px"></asp:Label>
        <asp:TextBox ID="edRESULT1" runat="server" Width="80px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbSTAMP1" runat="server" Text="已蓋章" Width="64px"></asp:Label>
        <asp:TextBox ID="edSTAMP1" runat="server" Width="8px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbFEE1" runat="server" Text="規費" Width="64px"></asp:Label>
        <asp:TextBox ID="edFEE1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
    </div>
    </form>
</body>
</html>
