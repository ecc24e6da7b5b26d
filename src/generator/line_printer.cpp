/*
 * Fills each template line into one reused buffer, adds CR LF and writes it. A block is printed
 * line by line with the same values.
 */
#include "generator/line_printer.h"

#include "generator/output_files.h"

namespace zarira::generator {

void LinePrinter::print(const TemplateLine& line, const Placeholders& values)
{
    buffer_.clear();
    line.fill(buffer_, values);
    buffer_ += "\r\n";
    file_.write(buffer_);
}

void LinePrinter::print(const TemplateBlock& block, const Placeholders& values)
{
    for (const auto& line : block)
        print(line, values);
}

}  // namespace zarira::generator
