#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarira::generator {

// The values of a template's «Name» placeholders, code page 950 bytes each. Names
// are the generator's own string literals; values are copied.
class Placeholders {
public:
    Placeholders() = default;
    Placeholders(std::initializer_list<std::pair<std::string_view, std::string_view>> values);
    void set(std::string_view name, std::string_view value);
    // A placeholder without a value is a fault of the generator itself.
    std::string_view get(std::string_view name) const;

private:
    std::vector<std::pair<std::string_view, std::string>> values_;
};

// One line of a generated file as written in the generator's sources (UTF-8), with
// «Name» placeholders. The fixed text is converted to code page 950 once, here;
// filling appends the fixed bytes and the values unchanged.
class TemplateLine {
public:
    explicit TemplateLine(std::string_view utf8);
    void fill(std::string& out, const Placeholders& values) const;

private:
    struct Piece {
        std::string text;  // code page 950 bytes, or the placeholder's name
        bool isPlaceholder;
    };
    std::vector<Piece> pieces_;
};

// Consecutive template lines written together.
using TemplateBlock = std::vector<TemplateLine>;
TemplateBlock compileBlock(std::initializer_list<std::string_view> utf8Lines);

}  // namespace zarira::generator
