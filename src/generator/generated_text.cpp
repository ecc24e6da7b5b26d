/*
 * Escapes text for an HTML attribute value or a C# string literal. It walks the text character by
 * character in CP950, so only single-byte characters are ever replaced.
 */
#include "generator/generated_text.h"

#include "core/cp950.h"

namespace zarira::generator {
namespace {

template <typename Replace>
std::string replaceSingleBytes(std::string_view text, Replace replace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // A two-byte character is copied whole, so its trail byte is never mistaken for a quote or
        // a backslash.
        auto width = cp950::characterWidth(text, i);
        if (width == 1) {
            std::string_view replacement = replace(text[i]);
            // An empty replacement means the character needs no escaping.
            if (replacement.empty())
                out += text[i];
            else
                out += replacement;
        } else {
            out.append(text, i, width);
        }
        i += width;
    }
    return out;
}

}  // namespace

std::string htmlAttribute(std::string_view text)
{
    return replaceSingleBytes(text, [](char c) -> std::string_view {
        switch (c) {
        case '&': return "&amp;";
        case '"': return "&quot;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return {};
        }
    });
}

std::string csharpString(std::string_view text)
{
    return replaceSingleBytes(text, [](char c) -> std::string_view {
        switch (c) {
        case '\\': return "\\\\";
        case '"': return "\\\"";
        default: return {};
        }
    });
}

}  // namespace zarira::generator
