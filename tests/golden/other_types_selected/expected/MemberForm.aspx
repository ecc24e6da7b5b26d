<%@ Page Language="C#" AutoEventWireup="true" CodeFile="MemberForm.aspx.cs" Inherits="MemberForm" %>

<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">

<html xmlns="http://www.w3.org/1999/xhtml" >
<head runat="server">
<title>MemberForm</title>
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
        <asp:Label ID="lbMEMBER_ID1" runat="server" Text="MEMBER_ID" Width="72px" ForeColor="Red"></asp:Label>
        <asp:TextBox ID="edMEMBER_ID1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbNAME1" runat="server" Text="NAME" Width="72px"></asp:Label>
        <asp:TextBox ID="edNAME1" runat="server" Width="200px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbBIRTHDAY1" runat="server" Text="BIRTHDAY" Width="72px"></asp:Label>
        <asp:TextBox ID="edBIRTHDAY1" runat="server" Width="200px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbREMARK1" runat="server" Text="REMARK" Width="72px"></asp:Label>
        <asp:TextBox ID="edREMARK1" runat="server" Width="200px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbJOINED1" runat="server" Text="JOINED" Width="72px"></asp:Label>
        <asp:TextBox ID="edJOINED1" runat="server" Width="200px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbCREDIT1" runat="server" Text="CREDIT" Width="72px"></asp:Label>
        <asp:TextBox ID="edCREDIT1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
    </div>
    </form>
</body>
</html>
