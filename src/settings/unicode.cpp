/*
 * Checks text and converts it between UTF-8 and UTF-16 by hand. decodeUtf8 reads one code point
 * and reports its byte length; firstInvalidUtf8 and utf8ToUtf16 step through text by that length.
 * decodeUtf8 rejects bad lead bytes, missing continuation bytes, overlong forms, surrogates and
 * values above U+10FFFF. appendUtf8 encodes one code point. The converters turn malformed input
 * into U+FFFD: one for each rejected byte on the UTF-8 side and one for each unpaired surrogate on
 * the UTF-16 side.
 */
#include "settings/unicode.h"

namespace zarira::settings::unicode {

namespace {

constexpr char32_t replacement = 0xFFFD;
// Lies above every code point, so it can never be mistaken for a decoded value.
constexpr char32_t invalid = 0xFFFFFFFF;

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the UTF-8 sequence at `pos` and sets `length` to the bytes it takes;
// `invalid` (length 1) when the sequence is not well-formed.
char32_t decodeUtf8(std::string_view text, std::size_t pos, std::size_t& length)
{
    // Example: E5 95 86 takes the three-byte branch with c = 5; the loop gives (5 << 6) | 0x15 =
    // 0x155, then (0x155 << 6) | 0x06 = 0x5546.
    const auto lead = static_cast<unsigned char>(text[pos]);
    char32_t c;
    char32_t minimum;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        length = 1;
        return invalid;
    }
    // Callers keep pos below size, so the subtraction cannot wrap; a sequence cut off by the end,
    // such as a lone E5 as the last byte, is rejected.
    if (text.size() - pos < length) {
        length = 1;
        return invalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        // A failed sequence reports length 1, so the caller resumes at the next byte: E5 41
        // decodes as one invalid byte followed by 'A'.
        if (!isContinuation(byte)) {
            length = 1;
            return invalid;
        }
        c = (c << 6) | (byte & 0x3F);
    }
    // Overlong forms fall below minimum (C0 80 gives 0 < 0x80); ED A0 80 gives the surrogate
    // 0xD800; F4 90 80 80 gives 0x110000.
    if (c < minimum || c > 0x10FFFF || isHighSurrogate(c) || isLowSurrogate(c)) {
        length = 1;
        return invalid;
    }
    return c;
}

// Callers pass only code points up to U+10FFFF; U+5546 becomes E5, 0x80 | 0x15 = 95, 0x80 | 0x06 =
// 86.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::size_t firstInvalidUtf8(std::string_view text)
{
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += length) {
        if (static_cast<unsigned char>(text[pos]) < 0x80)
            length = 1;  // most of a registry file
        else if (decodeUtf8(text, pos, length) == invalid)
            return pos;
    }
    return std::string_view::npos;
}

std::size_t firstInvalidUtf16(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is a pair, and both are skipped. A high one at
        // the end, or a low one that does not follow a high one, is reported.
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            ++i;
        else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i]))
            return i;
    }
    return std::u16string_view::npos;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            c = replacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += length) {
        char32_t c = decodeUtf8(text, pos, length);
        if (c == invalid)
            c = replacement;
        // Example: 0x1F600 - 0x10000 = 0xF600; 0xF600 >> 10 = 0x3D gives D83D, and 0xF600 & 0x3FF
        // = 0x200 gives DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace zarira::settings::unicode
