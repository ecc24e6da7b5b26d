#include "app/startup_checks.h"

#include "core/messages.h"
#include "db/connection.h"
#include "settings/settings_key.h"

#include <cstdio>
#include <exception>

namespace zarira {

bool passStartupChecks(settings::RegistryStore& registry, Messages& messages, db::Connection& connection)
{
    bool failed = false;
    settings::SettingsKey key(registry);
    if (!key.open()) {
        messages.show("Connect String Not Found Register Key Error");
        failed = true;
    } else {
        try {
            // Only checked: the program's own connections do not use the connect string.
            key.readText("ConnectStr");
        } catch (const std::exception&) {
            messages.show("Connect String Not Found ConnectStr Error");
            failed = true;
        }
    }
    key.close();
    if (failed)
        return false;

    try {
        connection.setConnectionString("FILE NAME=ADOCONN.UDL");
        connection.open();
    } catch (const std::exception& error) {
        // The message keeps its fixed text; the reason goes to the log for whoever has to fix it.
        std::fprintf(stderr, "zarira: Connect Error: %s\n", error.what());
        messages.show("Connect Error");
        return false;
    }
    return true;
}

}  // namespace zarira
