<%@ Page Language="C#" AutoEventWireup="true" CodeFile="StaffForm.aspx.cs" Inherits="StaffForm" %>

<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">

<html xmlns="http://www.w3.org/1999/xhtml" >
<head runat="server">
<title>StaffForm</title>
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
        <asp:Label ID="lbSTAFF_ID1" runat="server" Text="STAFF_ID" Width="64px" ForeColor="Red"></asp:Label>
        <asp:TextBox ID="edSTAFF_ID1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbNAME1" runat="server" Text="NAME" Width="64px"></asp:Label>
        <asp:TextBox ID="edNAME1" runat="server" Width="160px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbDEPT1" runat="server" Text="DEPT" Width="64px"></asp:Label>
        <asp:TextBox ID="edDEPT1" runat="server" Width="80px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbTITLE1" runat="server" Text="TITLE" Width="64px"></asp:Label>
        <asp:TextBox ID="edTITLE1" runat="server" Width="160px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbPHONE1" runat="server" Text="PHONE" Width="64px"></asp:Label>
        <asp:TextBox ID="edPHONE1" runat="server" Width="120px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbEMAIL1" runat="server" Text="EMAIL" Width="64px"></asp:Label>
        <asp:TextBox ID="edEMAIL1" runat="server" Width="480px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbSALARY1" runat="server" Text="SALARY" Width="64px"></asp:Label>
        <asp:TextBox ID="edSALARY1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbBONUS1" runat="server" Text="BONUS" Width="64px"></asp:Label>
        <asp:TextBox ID="edBONUS1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbAGE1" runat="server" Text="AGE" Width="64px"></asp:Label>
        <asp:TextBox ID="edAGE1" runat="server" Width="100px" style="text-align:right"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbADDR1" runat="server" Text="ADDR" Width="64px"></asp:Label>
        <asp:TextBox ID="edADDR1" runat="server" Width="640px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbCITY1" runat="server" Text="CITY" Width="64px"></asp:Label>
        <asp:TextBox ID="edCITY1" runat="server" Width="160px"></asp:TextBox>
        </div>
        <div>
        <asp:Label ID="lbZIP1" runat="server" Text="ZIP" Width="64px"></asp:Label>
        <asp:TextBox ID="edZIP1" runat="server" Width="40px"></asp:TextBox>
        </div>
    </div>
    </form>
</body>
</html>
