#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Names that the generator makes up rather than takes from a template line.
namespace zarira::generator {

// «WorkPath»«separator»«FormName».aspx and .aspx.cs: the work path as stored, then
// always exactly one separator.
inline std::string pageFileName(std::string_view workPath, char separator, std::string_view formName)
{
    return std::string(workPath) + separator + std::string(formName) + ".aspx";
}

inline std::string codeBehindFileName(std::string_view workPath, char separator, std::string_view formName)
{
    return pageFileName(workPath, separator, formName) + ".cs";
}

// The query by example's own parameters: "@" and the box's position among the
// selected columns. A column's own parameter is "@" and its name, and a name that
// stands unquoted in the generated statements never begins with a digit, so the
// two never meet; the positions keep the query's parameters apart.
inline std::string queryParameterName(std::size_t position)
{
    return "@" + std::to_string(position);
}

}  // namespace zarira::generator
