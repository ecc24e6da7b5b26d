using System;
using System.CodeDom.Compiler;
using System.Data.SqlClient;
using System.IO;
using System.Text;
using System.Web;
using System.Web.Hosting;

namespace Zarira.AspNetCheck {

// Requests one page of an application folder through ASP.NET's own pipeline, in
// process (no server, no port), and tells how the request ended. A generated page
// that compiles reaches MOVE_DAT in Page_Load and fails there with a SqlException,
// as there is no database server to connect to.
//
// Usage: mono page_host.exe <application folder> <page file name>
// The folder's bin/ holds this assembly and its web.config registers ErrorRecorder.
// Exit code: the Outcome.
public class PageHost : MarshalByRefObject {
    public enum Outcome {
        RanIntoSqlExceptionInMoveDat = 0,
        CompilationError = 1,
        ParserError = 2,
        Other = 3,
    }

    static readonly TimeSpan RequestTimeLimit = TimeSpan.FromSeconds(90);

    static int Main(string[] args)
    {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: page_host.exe <application folder> <page file name>");
            return (int)Outcome.Other;
        }
        var host = (PageHost)ApplicationHost.CreateApplicationHost(typeof(PageHost), "/", Path.GetFullPath(args[0]));
        string report;
        var outcome = host.Request(args[1], out report);
        Console.WriteLine(report);
        return (int)outcome;
    }

    // Runs in the application's own domain, where ErrorRecorder sees the request.
    public Outcome Request(string page, out string report)
    {
        var response = new StringWriter();
        var request = new EndingWorkerRequest(page, response);
        HttpRuntime.ProcessRequest(request);
        if (!request.Ended.WaitOne(RequestTimeLimit)) {
            report = page + ": the request did not end within " + RequestTimeLimit.TotalSeconds + " seconds";
            return Outcome.Other;
        }
        if (ErrorRecorder.LastError == null) {
            report = page + ": answered without an error, though no database server can be reached\n" + response;
            return Outcome.Other;
        }
        return Describe(page, ErrorRecorder.LastError, out report);
    }

    static Outcome Describe(string page, Exception error, out string report)
    {
        for (var e = error; e != null; e = e.InnerException) {
            if (e is SqlException && e.StackTrace.Contains(".MOVE_DAT")) {
                report = page + ": compiled; Page_Load ran into the SqlException of MOVE_DAT: " + e.Message;
                return Outcome.RanIntoSqlExceptionInMoveDat;
            }
            var results = CompilerResultsOf(e);
            if (results != null) {
                report = page + ": compilation error\n" + CompilerMessages(results);
                return Outcome.CompilationError;
            }
            if (e is HttpParseException || e.GetType().FullName == "System.Web.Compilation.ParseException") {
                report = page + ": parser error\n" + e.Message;
                return Outcome.ParserError;
            }
        }
        report = page + ": ended with an unexpected error\n" + error;
        return Outcome.Other;
    }

    // HttpCompileException and Mono's own CompilationException (not public) both
    // carry the compiler's results in a public property Results.
    static CompilerResults CompilerResultsOf(Exception e)
    {
        var property = e.GetType().GetProperty("Results");
        return property == null ? null : property.GetValue(e, null) as CompilerResults;
    }

    static string CompilerMessages(CompilerResults results)
    {
        var messages = new StringBuilder();
        foreach (CompilerError error in results.Errors) {
            if (!error.IsWarning)
                messages.AppendLine(Path.GetFileName(error.FileName) + "(" + error.Line + "," + error.Column + "): error " +
                                    error.ErrorNumber + ": " + error.ErrorText);
        }
        return messages.ToString();
    }
}

}
