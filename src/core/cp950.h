#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Code page 950 (Big5 as Windows has it): the form of every text the program holds.
// A character the code page cannot hold becomes '?', as on Windows; a byte sequence
// that is not code page 950 decodes to '?' per bad byte.
namespace zarira::cp950 {

std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view text);

std::string fromUtf16(std::u16string_view utf16);
std::u16string toUtf16(std::string_view text);

// True for a byte that starts a two-byte character.
bool isLeadByte(unsigned char byte);

// Bytes taken by the character that starts at text[position]: 2 for a lead byte
// followed by a possible second byte, otherwise 1.
std::size_t characterWidth(std::string_view text, std::size_t position);

// The longest prefix of at most maxBytes bytes that ends on a character boundary:
// a two-byte character that does not fit whole is dropped.
std::string_view cutToBytes(std::string_view text, std::size_t maxBytes);

}  // namespace zarira::cp950
