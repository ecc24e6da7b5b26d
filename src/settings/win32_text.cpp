/*
 * Converts texts where they cross the Win32 API: code page 950 text becomes the UTF-16 wide
 * strings the W functions take, and error codes become the system's message in code page 950.
 */
#include "settings/win32_text.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "core/cp950.h"

namespace zarira::settings {

std::wstring toWide(std::string_view text)
{
    const std::u16string utf16 = cp950::toUtf16(text);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string win32ErrorText(long code)
{
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // When the system has no message, the code itself is used, as in "Windows error 5".
    if (length == 0 || buffer == nullptr)
        return "Windows error " + std::to_string(code);
    std::u16string text(buffer, buffer + length);
    ::LocalFree(buffer);
    // System messages end in a line break; trimming it lets the text sit inside a longer sentence.
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' '))
        text.pop_back();
    return cp950::fromUtf16(text);
}

}  // namespace zarira::settings
