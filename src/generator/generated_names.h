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

// The query by example's own parameters. A column's parameter is "@" and its name;
// these live on a command of their own that holds no column parameter, and their
// names start with a digit-free prefix plus the box's position, so no two clash.
inline std::string queryParameterName(std::size_t position)
{
    return "@QBE" + std::to_string(position);
}

}  // namespace zarira::generator
