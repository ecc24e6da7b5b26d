/*
 * Splits each UTF-8 template line once into fixed pieces, converted to code page 950, and
 * placeholder names, and fill() appends those pieces in order, looking each name up in a
 * Placeholders list. compileBlock builds the lines of a block in the order given. A name with no
 * value is found only when a line is filled, as the std::logic_error thrown by get().
 */
#include "generator/template_line.h"

#include "core/cp950.h"

#include <stdexcept>

namespace zarira::generator {
namespace {

// The guillemets take two bytes each in UTF-8, so the parser skips kOpen.size() and kClose.size()
// bytes rather than one.
constexpr std::string_view kOpen = "«";
constexpr std::string_view kClose = "»";

}  // namespace

Placeholders::Placeholders(std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    for (const auto& [name, value] : values)
        set(name, value);
}

// Linear search: setting a name twice keeps its first position and replaces only the value.
void Placeholders::set(std::string_view name, std::string_view value)
{
    for (auto& entry : values_) {
        if (entry.first == name) {
            entry.second.assign(value);
            return;
        }
    }
    values_.emplace_back(name, value);
}

std::string_view Placeholders::get(std::string_view name) const
{
    for (const auto& entry : values_)
        if (entry.first == name)
            return entry.second;
    throw std::logic_error("template placeholder without a value: " + std::string(name));
}

// Example: "x = «Name»;" becomes the fixed piece "x = ", the placeholder "Name" and the fixed
// piece ";". The name stays UTF-8, so lookups match the generator's literals.
TemplateLine::TemplateLine(std::string_view utf8)
{
    while (!utf8.empty()) {
        auto open = utf8.find(kOpen);
        if (open == std::string_view::npos) {
            pieces_.push_back({cp950::fromUtf8(utf8), false});
            break;
        }
        auto close = utf8.find(kClose, open);
        if (close == std::string_view::npos)
            throw std::logic_error("unclosed placeholder in template: " + std::string(utf8));
        if (open > 0)
            pieces_.push_back({cp950::fromUtf8(utf8.substr(0, open)), false});
        pieces_.push_back({std::string(utf8.substr(open + kOpen.size(), close - open - kOpen.size())), true});
        utf8.remove_prefix(close + kClose.size());
    }
}

void TemplateLine::fill(std::string& out, const Placeholders& values) const
{
    for (const auto& piece : pieces_)
        out += piece.isPlaceholder ? values.get(piece.text) : std::string_view(piece.text);
}

TemplateBlock compileBlock(std::initializer_list<std::string_view> utf8Lines)
{
    TemplateBlock block;
    block.reserve(utf8Lines.size());
    for (auto line : utf8Lines)
        block.emplace_back(line);
    return block;
}

}  // namespace zarira::generator
