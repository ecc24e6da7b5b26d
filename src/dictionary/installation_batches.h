#pragma once

#include <string_view>
#include <vector>

// The texts of the dictionary's database objects, one batch each, as lines
// without their line ends. The installation sends each line followed by CR LF.
namespace zarira::dictionary {

using BatchLines = std::vector<std::string_view>;

// Both back ends.
BatchLines dbfmTableLines();
BatchLines dbfcolTableLines();

// SQL Server.
BatchLines getAllTableProcedureLines();
BatchLines mandd01rProcedureLines();

// SQLite, which has no procedures: views of the same names, read with "EXEC <name>".
BatchLines getAllTableViewLines();
BatchLines mandd01rViewLines();

}  // namespace zarira::dictionary
