using System;
using System.Web;

namespace Zarira.AspNetCheck {

// Keeps the first error of a request as the request ends, whatever stage raised it:
// the parser, the compiler or the page's own code. Taken at the end of the request
// rather than from the Error event, which Mono does not raise for every parser
// error. Registered as a module in the web.config of the application under test.
public class ErrorRecorder : IHttpModule {
    public static Exception LastError;

    public void Init(HttpApplication application)
    {
        application.EndRequest += (sender, e) => LastError = ((HttpApplication)sender).Context.Error;
    }

    public void Dispose()
    {
    }
}

}
