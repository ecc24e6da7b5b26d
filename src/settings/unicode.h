#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 and UTF-16 as the registry file holds them; code page 950 is elsewhere.
namespace zarira::settings::unicode {

// Offset of the first byte that is not well-formed UTF-8 (overlong forms and
// surrogates included), or npos when all of `text` is.
std::size_t firstInvalidUtf8(std::string_view text);

// Index of the first unpaired surrogate, or npos when `text` is well-formed UTF-16.
std::size_t firstInvalidUtf16(std::u16string_view text);

// Both expect well-formed input; anything else becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);
std::u16string utf8ToUtf16(std::string_view text);

}  // namespace zarira::settings::unicode
