#pragma once

#include <string>
#include <string_view>

namespace zarira {

// Anything whose current row can be read column by column as text: a dictionary
// query or another descriptor set. The source of a descriptor copy.
class DescriptorSource {
public:
    virtual ~DescriptorSource() = default;
    virtual std::string columnText(std::string_view name) const = 0;
};

}  // namespace zarira
