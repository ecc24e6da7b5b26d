/*
 * Converts between code page 950 and UTF-8 or UTF-16 through two lookup tables built once, on
 * first use, from the platform's own conversion: the Windows API on Windows, iconv elsewhere.
 * Decoding walks the bytes and takes a lead byte with the byte after it as one two-byte code; a
 * code the table lacks becomes '?'. Encoding writes characters below 0x80 as they are and looks up
 * the others, writing '?' for those missing. The four public conversions all reach the tables
 * through tables(), so only the first call pays for probing every two-byte code. characterWidth
 * and cutToBytes split code page 950 text on character boundaries without converting it.
 */
#include "core/cp950.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace zarira::cp950 {
namespace {

// Lies above every Unicode code point, so no decoded character can equal it.
constexpr char32_t kNone = 0xFFFFFFFF;
constexpr char kReplacement = '?';

bool isTrailByte(unsigned char byte)
{
    // The ranges of Big5's second byte; 0x7F through 0xA0 never end a two-byte character.
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
}

// What the platform's code page 950 conversion makes of one code, or kNone.
char32_t platformDecode(unsigned char lead, unsigned char trail)
{
    const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
#ifdef _WIN32
    wchar_t out[2];
    // MB_ERR_INVALID_CHARS makes an unmapped code fail with n == 0 instead of turning into a
    // default character, so such codes stay kNone.
    int n = MultiByteToWideChar(950, MB_ERR_INVALID_CHARS, in, 2, out, 2);
    if (n == 1)
        return out[0];
    // A character outside the basic plane arrives as a surrogate pair and is joined: D840 DC00
    // gives 0x20000.
    if (n == 2 && IS_HIGH_SURROGATE(out[0]) && IS_LOW_SURROGATE(out[1]))
        return 0x10000 + ((out[0] - 0xD800) << 10) + (out[1] - 0xDC00);
    return kNone;
#else
    // Opened once and reused; the reset call below clears any state an earlier conversion left
    // behind.
    static iconv_t cd = iconv_open("UTF-32LE", "CP950");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return kNone;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = 2;
    unsigned char out[8];
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    // Exactly four output bytes means one character. A failure, leftover input or any other length
    // counts as no character.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
        sizeof out - outLeft != 4)
        return kNone;
    // UTF-32LE puts the lowest byte first, so the bytes 00 00 02 00 give 0x20000.
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<uint32_t>(out[3]) << 24);
#endif
}

// The two-byte code the platform's code page 950 conversion writes for one
// character, or 0 when it writes none.
uint16_t platformEncode(char32_t ch)
{
    unsigned char out[2];
#ifdef _WIN32
    if (ch > 0xFFFF)  // every two-byte code decodes to a character of the basic plane
        return 0;
    const wchar_t in = static_cast<wchar_t>(ch);
    BOOL usedDefault = FALSE;
    // WC_NO_BEST_FIT_CHARS and the usedDefault check refuse any substitute character, so only a
    // real code comes back.
    if (WideCharToMultiByte(950, WC_NO_BEST_FIT_CHARS, &in, 1, reinterpret_cast<char*>(out), 2, nullptr,
                            &usedDefault) != 2 ||
        usedDefault)
        return 0;
#else
    static iconv_t cd = iconv_open("CP950", "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return 0;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[4] = {static_cast<char>(ch & 0xFF), static_cast<char>(ch >> 8 & 0xFF), static_cast<char>(ch >> 16 & 0xFF),
                  static_cast<char>(ch >> 24)};
    char* inPtr = in;
    size_t inLeft = sizeof in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    // outLeft must reach 0: only a result of exactly two bytes is taken as a code.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 || outLeft != 0)
        return 0;
#endif
    // The first byte written is the high byte: A4 then 51 give 0xA451.
    return static_cast<uint16_t>(out[0] << 8 | out[1]);
}

// Both directions of the two-byte part of the code page, built once from the
// platform's conversion so that lookups cost nothing afterwards.
struct Tables {
    // Indexed by lead << 8 | trail. All 65536 slots start as kNone, so any two bytes index inside
    // the table.
    std::vector<char32_t> decode = std::vector<char32_t>(0x10000, kNone);
    std::unordered_map<char32_t, uint16_t> encode;

    Tables()
    {
        encode.reserve(20000);
        std::vector<char32_t> twoCodes;
        // Every lead byte from 0x81 to 0xFE is tried with every trail byte. Codes the platform
        // cannot decode stay out of both tables.
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                if (!isTrailByte(static_cast<unsigned char>(trail)))
                    continue;
                char32_t ch = platformDecode(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
                if (ch == kNone)
                    continue;
                uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
                decode[code] = ch;
                // emplace keeps the first code met, which is the lower one because codes are
                // probed in rising order. A character seen again is saved for the pass below.
                if (!encode.emplace(ch, code).second)
                    twoCodes.push_back(ch);
            }
        }
        // A few characters have two codes (十 is A451 and also A2CC): they encode to
        // the one the platform writes, which is not always the lower.
        for (char32_t ch : twoCodes)
            if (uint16_t code = platformEncode(ch))
                encode[ch] = code;
    }
};

const Tables& tables()
{
    // A function-local static: the language builds it once, on the first call, even when threads
    // race to it.
    static const Tables instance;
    return instance;
}

void appendCode(std::string& out, char32_t ch)
{
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
        return;
    }
    const auto& encode = tables().encode;
    auto found = encode.find(ch);
    // A character missing from the table becomes one '?' byte.
    if (found == encode.end()) {
        out.push_back(kReplacement);
        return;
    }
    // High byte first: 0xA451 is written as A4 then 51.
    out.push_back(static_cast<char>(found->second >> 8));
    out.push_back(static_cast<char>(found->second & 0xFF));
}

// Calls emit(codePoint) for each character of the code page 950 text.
template <typename Emit>
void decodeEach(std::string_view text, Emit emit)
{
    const auto& decode = tables().decode;
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            emit(static_cast<char32_t>(byte));
            continue;
        }
        // A lead byte at the very end, or a pair with no character, gives one '?' and consumes
        // only the lead byte. For example, A4 20 gives '?' and then a space.
        if (i + 1 < text.size() && isLeadByte(byte)) {
            auto trail = static_cast<unsigned char>(text[i + 1]);
            char32_t ch = decode[static_cast<size_t>(byte << 8 | trail)];
            if (ch != kNone) {
                emit(ch);
                ++i;
                continue;
            }
        }
        emit(static_cast<char32_t>(kReplacement));
    }
}

void appendUtf8(std::string& out, char32_t ch)
{
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | ch >> 6));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | ch >> 12));
        out.push_back(static_cast<char>(0x80 | (ch >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | ch >> 18));
        out.push_back(static_cast<char>(0x80 | (ch >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input gives kNone.
char32_t nextUtf8(std::string_view text, size_t& i)
{
    // A byte below 0x80 is returned as it is. A continuation byte, or 0xF8 and above, in the lead
    // position gives kNone.
    auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80)
        return byte;
    int extra;
    char32_t ch;
    char32_t minimum;
    if ((byte & 0xE0) == 0xC0) {
        extra = 1, ch = byte & 0x1F, minimum = 0x80;
    } else if ((byte & 0xF0) == 0xE0) {
        extra = 2, ch = byte & 0x0F, minimum = 0x800;
    } else if ((byte & 0xF8) == 0xF0) {
        extra = 3, ch = byte & 0x07, minimum = 0x10000;
    } else {
        return kNone;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return kNone;
        ch = ch << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below the minimum 0x80), values past 0x10FFFF
    // and surrogate code points.
    if (ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))
        return kNone;
    return ch;
}

}  // namespace

bool isLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

std::string fromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t ch = nextUtf8(utf8, i);
        // Each malformed sequence becomes one '?'.
        appendCode(out, ch == kNone ? static_cast<char32_t>(kReplacement) : ch);
    }
    return out;
}

std::string toUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 3 / 2);
    decodeEach(text, [&out](char32_t ch) { appendUtf8(out, ch); });
    return out;
}

std::string fromUtf16(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() * 2);
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t ch = utf16[i];
        // A high surrogate followed by a low one joins into one character; a lone surrogate of
        // either kind becomes '?'.
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            ch = 0x10000 + ((ch - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (ch >= 0xD800 && ch <= 0xDFFF) {
            ch = kReplacement;
        }
        appendCode(out, ch);
    }
    return out;
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    decodeEach(text, [&out](char32_t ch) {
        // Characters past the basic plane are split back into a surrogate pair, the reverse of the
        // join in fromUtf16.
        if (ch < 0x10000) {
            out.push_back(static_cast<char16_t>(ch));
        } else {
            ch -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (ch >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (ch & 0x3FF)));
        }
    });
    return out;
}

std::size_t characterWidth(std::string_view text, std::size_t position)
{
    // Unlike decodeEach, this needs only a possible trail byte, not a code that maps to a
    // character, so an unmapped pair still counts as 2.
    bool pair = position + 1 < text.size() && isLeadByte(static_cast<unsigned char>(text[position])) &&
                isTrailByte(static_cast<unsigned char>(text[position + 1]));
    return pair ? 2 : 1;
}

std::string_view cutToBytes(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // Walk characters from the start: a trail byte can look like a lead byte, so
    // only a forward walk knows where the characters begin.
    size_t end = 0;
    while (end < maxBytes) {
        size_t width = characterWidth(text, end);
        // A character that would end past maxBytes stops the walk. Cutting A4 40 41 to 1 byte
        // gives an empty prefix; cutting it to 2 gives A4 40.
        if (end + width > maxBytes)
            break;
        end += width;
    }
    return text.substr(0, end);
}

}  // namespace zarira::cp950
