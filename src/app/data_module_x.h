#pragma once

#include "db/connection.h"

namespace zarira {

// Holds the connection that the main window and the wizard steps share; it lives
// from start to end of the program and is closed until start-up opens it.
class TDataModuleX {
public:
    db::Connection ADOConnect;
};

}  // namespace zarira
