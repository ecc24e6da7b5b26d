// The data link file parser on any bytes: it never crashes, and every input it
// refuses is refused with a DbError. What the connection is built from (back end,
// timeout, ODBC connection string, passwords) is taken from every link it accepts.
#include "db/data_link.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace zarira::db;

void useLink(const DataLink& link)
{
    try {
        const Backend backend = backendOf(link);
        connectTimeoutSeconds(link);
        if (backend != Backend::Sqlite)
            odbcConnectionString(link);
    } catch (const DbError&) {
    }
    passwordsOf(link);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        useLink(parseDataLink(bytes, "/fuzz"));
    } catch (const DbError&) {
    }
    // The same bytes as an init string of code page 950 text, as a connection string holds one.
    try {
        useLink(parseInitString(bytes, "/fuzz"));
    } catch (const DbError&) {
    }
    return 0;
}
