#pragma once

namespace zarira {

class Messages;
namespace db {
class Connection;
}
namespace settings {
class RegistryStore;
}

// What the main window and the dictionary editor check when they are created: the
// settings key opens (created when missing) and its ConnectStr, if any, is text;
// then the connection opens through ADOCONN.UDL. A failure shows its one message
// and skips the checks after it; returns whether all passed.
bool passStartupChecks(settings::RegistryStore& registry, Messages& messages, db::Connection& connection);

}  // namespace zarira
