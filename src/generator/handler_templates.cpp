/*
 * Compiles the shared browse-mode guard once, on first call. Each writer prints it after a
 * handler's head and then closes its else branch itself.
 */
#include "generator/handler_templates.h"

namespace zarira::generator {

const TemplateBlock& browseModeOnly()
{
    static const TemplateBlock block = compileBlock({
        R"~(     if ((Session["edt«FormName»"].ToString()=="T") | (Session["qry«FormName»"].ToString()=="T")))~",
        R"~(     {)~",
        R"~(        Response.Write("<script language='javascript'>alert('Data Editing')</script>");)~",
        R"~(     })~",
        R"~(     else)~",
        R"~(     {)~",
    });
    return block;
}

}  // namespace zarira::generator
