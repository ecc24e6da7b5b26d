// The code page 950 codec on any bytes: it never crashes; text it can decode whole
// comes back unchanged when encoded again; and a cut never leaves half a character.
#include "core/cp950.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace zarira::cp950;
using zarira::fuzz::check;

// Every bad byte decodes to '?', so a text decodes whole when decoding adds no '?'.
bool decodesWhole(std::string_view text, std::string_view utf8)
{
    return std::count(utf8.begin(), utf8.end(), '?') == std::count(text.begin(), text.end(), '?');
}

// Ten characters have a second code, which decodes to them but which encoding never
// writes: 十 and 卅 (A2CC, A2CE for A451, A4CA) and eight box-drawing characters
// (F9E9 to F9FD for codes in A27E to A2A7).
bool holdsSecondCode(std::string_view text)
{
    static constexpr std::uint16_t secondCodes[] = {0xA2CC, 0xA2CE, 0xF9E9, 0xF9EA, 0xF9EB,
                                                    0xF9F9, 0xF9FA, 0xF9FB, 0xF9FC, 0xF9FD};
    for (std::size_t i = 0; i < text.size(); i += characterWidth(text, i)) {
        if (characterWidth(text, i) == 1)
            continue;
        const auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(text[i]) << 8 |
                                                     static_cast<unsigned char>(text[i + 1]));
        if (std::find(std::begin(secondCodes), std::end(secondCodes), code) != std::end(secondCodes))
            return true;
    }
    return false;
}

void checkCut(std::string_view text, std::size_t maxBytes, bool whole)
{
    const std::string_view cut = cutToBytes(text, maxBytes);
    check(cut.data() == text.data() && cut.size() <= std::min(text.size(), maxBytes), "a cut is a prefix that fits");
    std::size_t end = 0;
    while (end < cut.size())
        end += characterWidth(text, end);
    check(end == cut.size(), "a cut ends on a character boundary");
    check(cut.size() == text.size() || cut.size() + characterWidth(text, cut.size()) > maxBytes,
          "a cut keeps every character that fits");
    if (whole)
        check(toUtf8(text).starts_with(toUtf8(cut)), "a cut decodes to the start of the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The bytes as code page 950 text.
    const std::string utf8 = toUtf8(bytes);
    const std::u16string utf16 = toUtf16(bytes);
    const bool whole = decodesWhole(bytes, utf8);
    if (whole) {
        check(toUtf8(fromUtf8(utf8)) == utf8, "a code page 950 text keeps its characters through decoding and encoding");
        if (!holdsSecondCode(bytes)) {
            check(fromUtf8(utf8) == bytes, "UTF-8 of a code page 950 text encodes back to it");
            check(fromUtf16(utf16) == bytes, "UTF-16 of a code page 950 text encodes back to it");
        }
    }
    check(fromUtf16(utf16) == fromUtf8(utf8), "both decodings say the same");

    // The bytes as UTF-8 text: what encoding gives decodes and encodes back to itself.
    const std::string encoded = fromUtf8(bytes);
    check(fromUtf8(toUtf8(encoded)) == encoded, "an encoded text survives decoding and encoding");

    // The bytes as UTF-16LE text.
    std::u16string wide(size / 2, u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    const std::string fromWide = fromUtf16(wide);
    check(fromUtf16(toUtf16(fromWide)) == fromWide, "an encoded UTF-16 text survives decoding and encoding");

    const std::size_t firstByte = size == 0 ? 0 : data[0];
    const std::size_t sizes[] = {0, 1, firstByte, size / 2, size == 0 ? 0 : size - 1, size, size + 1};
    for (const std::size_t maxBytes : sizes)
        checkCut(bytes, maxBytes, whole);
    return 0;
}
