using System.IO;
using System.Threading;
using System.Web.Hosting;

namespace Zarira.AspNetCheck {

// A request for one page with no query string, writing the response to a text
// writer; it tells when the pipeline has finished with it.
public class EndingWorkerRequest : SimpleWorkerRequest {
    public readonly ManualResetEvent Ended = new ManualResetEvent(false);

    public EndingWorkerRequest(string page, TextWriter output) : base(page, "", output)
    {
    }

    public override void EndOfRequest()
    {
        Ended.Set();
    }
}

}
