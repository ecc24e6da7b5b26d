#include "core/cp950.h"

#include <gtest/gtest.h>

namespace zarira::cp950 {
namespace {

TEST(Cp950Test, ConvertsChineseBothWays)
{
    // 許功蓋 carry 0x5C as their second byte, the classic trap of this code page.
    const std::string big5 = "\xB3\x5C\xA5\x5C\xBB\x5C";
    EXPECT_EQ(fromUtf8("許功蓋"), big5);
    EXPECT_EQ(toUtf8(big5), "許功蓋");
    EXPECT_EQ(fromUtf16(u"程式產生器"), fromUtf8("程式產生器"));
    EXPECT_EQ(toUtf16(fromUtf8("選擇資料表 ABC")), u"選擇資料表 ABC");
    // Full-width comma and ideographic comma both exist in the code page.
    EXPECT_EQ(toUtf8(fromUtf8("，、")), "，、");
}

// A few characters have two codes in the code page. Each decodes from both and
// encodes to the one Windows writes, so that text read in encodes back unchanged.
TEST(Cp950Test, CharactersWithTwoCodesEncodeAsWindowsWritesThem)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string written;
        std::string otherCode;
    };
    const Case cases[] = {
        {"ten", "十", "\xA4\x51", "\xA2\xCC"},
        {"thirty", "卅", "\xA4\xCA", "\xA2\xCE"},
        {"double horizontal", "═", "\xA2\xA4", "\xF9\xF9"},
        {"arc down and right", "╭", "\xA2\x7E", "\xF9\xFA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromUtf8(c.utf8), c.written);
        EXPECT_EQ(toUtf8(c.written), c.utf8);
        EXPECT_EQ(toUtf8(c.otherCode), c.utf8);
        EXPECT_EQ(fromUtf16(toUtf16(c.written)), c.written);
    }
    // A caption as typed: every character comes back as it was read.
    const std::string date = "\xA5\xC1\xB0\xEA\xA4\x51\xA4\x47\xA6\x7E";  // 民國十二年
    EXPECT_EQ(fromUtf8(toUtf8(date)), date);
}

TEST(Cp950Test, AsciiPassesUnchanged)
{
    const std::string ascii = "Data Source=.\\SQLEXPRESS;\"x\"\r\n";
    EXPECT_EQ(fromUtf8(ascii), ascii);
    EXPECT_EQ(toUtf8(ascii), ascii);
}

TEST(Cp950Test, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string expected;
    };
    const Case cases[] = {
        {"emoji", "a😀b", "a?b"},
        {"simplified only", "这", "?"},
        {"hangul", "한", "?"},
        {"broken utf8", "a\xC3", "a?"},
        {"overlong utf8", "\xC0\xAF", "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromUtf8(c.utf8), c.expected);
    }
    EXPECT_EQ(fromUtf16(u"\xD800x"), "?x");  // lone surrogate
}

TEST(Cp950Test, InvalidBytesDecodeToQuestionMarks)
{
    EXPECT_EQ(toUtf8("\xA4"), "?");          // lead byte without its trail at the end
    EXPECT_EQ(toUtf8("\xA4 x"), "? x");      // lead byte followed by a byte that cannot trail
    EXPECT_EQ(toUtf8("\x80" "a"), "?a");      // not a lead byte
}

TEST(Cp950Test, CutNeverLeavesHalfACharacter)
{
    const std::string text = fromUtf8("ab許功");  // 6 bytes: a b B3 5C A5 5C
    struct Case {
        size_t max;
        std::string expected;
    };
    const Case cases[] = {
        {0, ""}, {1, "a"}, {2, "ab"}, {3, "ab"}, {4, fromUtf8("ab許")}, {5, fromUtf8("ab許")}, {6, text}, {80, text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_EQ(cutToBytes(text, c.max), c.expected);
    }
    // A second byte in the ASCII range (0x5C) must not be taken for a character start.
    const std::string xu = fromUtf8("許許許");
    EXPECT_EQ(cutToBytes(xu, 5), fromUtf8("許許"));
}

}  // namespace
}  // namespace zarira::cp950
