#include "cli/generate_command.h"

#include "db/connection.h"
#include "db/query.h"
#include "dictionary/dictionary_query.h"
#include "generator/generate_web_form.h"
#include "generator/output_files.h"
#include "model/chosen_columns.h"
#include "model/field_descriptor_set.h"

#include <algorithm>
#include <stdexcept>

namespace zarira::cli {
namespace {

// The wizard's left list: every descriptor of the table, as the dictionary query
// returns them, copied in front of each other (so the last column comes first).
void fillAvailableColumns(db::Connection& connection, const std::string& tableName, FieldDescriptorSet& WT1)
{
    db::Query WORKQ(connection);
    dictionary::setDictionaryQuery(WORKQ, tableName);
    WORKQ.open();
    WT1.define();
    for (WORKQ.first(); !WORKQ.atEnd(); WORKQ.next())
        CopyDescriptor(WORKQ, WT1);
    WORKQ.close();
}

std::vector<std::string> chosenNames(const GenerateRequest& request, FieldDescriptorSet& WT1)
{
    std::vector<std::string> names;
    for (WT1.first(); !WT1.atEnd(); WT1.next())
        names.push_back(WT1.text(Column::FLD_NAME));
    if (request.allColumns)
        return names;
    for (const auto& column : request.columns) {
        if (std::find(names.begin(), names.end(), column) == names.end())
            throw std::invalid_argument("Table " + request.tableName + " has no column " + column +
                                        " in the data dictionary");
    }
    return request.columns;
}

}  // namespace

generator::GeneratedFiles runGenerate(const GenerateRequest& request, settings::RegistryStore& registry,
                                      Messages& messages)
{
    db::Connection connection;
    connection.setConnectionString("FILE NAME=ADOCONN.UDL");
    connection.open();

    FieldDescriptorSet WT1;
    fillAvailableColumns(connection, request.tableName, WT1);
    markChosenColumns(WT1, chosenNames(request, WT1));

    // Copying the left list reverses it once more: MasterDT is in ascending SEC order.
    FieldDescriptorSet MasterDT;
    MasterDT.define();
    for (WT1.first(); !WT1.atEnd(); WT1.next())
        CopyDescriptor(WT1, MasterDT);

    auto files = generator::diskFiles();
    return generator::GenerateWebForm(MasterDT, request.tableName, request.formName, registry, messages, *files);
}

}  // namespace zarira::cli
