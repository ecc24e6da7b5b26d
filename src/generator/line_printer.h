#pragma once

#include "generator/template_line.h"

#include <string>

namespace zarira::generator {

class OutputFile;

// Writes template lines to one output file, each followed by CR LF. It never trims,
// indents or re-encodes: the filled template is the line.
class LinePrinter {
public:
    explicit LinePrinter(OutputFile& file) : file_(file) {}
    void print(const TemplateLine& line, const Placeholders& values);
    void print(const TemplateBlock& block, const Placeholders& values);

private:
    OutputFile& file_;
    std::string buffer_;
};

}  // namespace zarira::generator
