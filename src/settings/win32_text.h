#pragma once

#include <string>
#include <string_view>

// Texts at the edge of the Win32 registry API (Windows only).
namespace zarira::settings {

// Code page 950 text as the wide text the W functions take.
std::wstring toWide(std::string_view text);

// The system's message for a Win32 error code, in code page 950, without its line end.
std::string win32ErrorText(long code);

}  // namespace zarira::settings
