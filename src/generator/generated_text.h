#pragma once

#include <string>
#include <string_view>

// How values are made safe for the place they are written into. Both work on
// characters: the second byte of a two-byte character (often 0x5C, '\') is part
// of its character and never escaped.
namespace zarira::generator {

// The value of an HTML attribute between double quotes: & " < > as entities.
std::string htmlAttribute(std::string_view text);

// The inside of a C# regular string literal: \ and " escaped.
std::string csharpString(std::string_view text);

}  // namespace zarira::generator
