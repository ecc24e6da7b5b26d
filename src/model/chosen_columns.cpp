/*
 * For each chosen name the walk restarts at the first row and stops at the first FLD_NAME match,
 * so later duplicates of a name are never marked.
 */
#include "model/chosen_columns.h"

#include "model/field_descriptor_set.h"

namespace zarira {

void markChosenColumns(FieldDescriptorSet& set, const std::vector<std::string>& chosenNames)
{
    for (const auto& name : chosenNames) {
        for (set.first(); !set.atEnd(); set.next()) {
            if (set.text(Column::FLD_NAME) == name) {
                set.editAndPost(Column::SELECTED, "Y");
                break;
            }
        }
    }
}

}  // namespace zarira
