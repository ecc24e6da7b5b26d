/*
 * Produces one web form. It reads the connect string and work path from the settings key and
 * removes any earlier page and code-behind of that name. It then builds a Generation from the
 * descriptor set and writes the page, followed by the four sections of the code-behind in a fixed
 * order through LinePrinters.
 */
#include "generator/generate_web_form.h"

#include "core/messages.h"
#include "generator/generated_names.h"
#include "generator/generation.h"
#include "generator/line_printer.h"
#include "generator/output_files.h"
#include "settings/settings_key.h"

#include <exception>

namespace zarira::generator {
namespace {

struct GenerationSettings {
    std::string connectString;
    std::string workPath;
};

// A value that cannot be read stays empty after its message is shown; when ConnectStr fails,
// WorkPath is not read either.
GenerationSettings readSettings(settings::RegistryStore& registry, Messages& messages)
{
    GenerationSettings read;
    settings::SettingsKey key(registry);
    if (!key.open()) {
        messages.show("Connect String Not Found Register Key Error");
    } else {
        try {
            read.connectString = key.readText("ConnectStr");
            try {
                read.workPath = key.readText("WorkPath");
            } catch (const std::exception&) {
                messages.show("Connect String Not Found ConnectStr Error");
            }
        } catch (const std::exception&) {
            messages.show("Connect String Not Found ConnectStr Error");
        }
    }
    // Closed on every path, including when open failed.
    key.close();
    return read;
}

}  // namespace

GeneratedFiles GenerateWebForm(FieldDescriptorSet& MasterDT, std::string_view tableName, std::string_view formName,
                               settings::RegistryStore& registry, Messages& messages, OutputFiles& files)
{
    const GenerationSettings settings = readSettings(registry, messages);

    // With an empty work path the name starts with the separator, as in \Form1.aspx on Windows.
    const std::string pageName = pageFileName(settings.workPath, files.separator(), formName);
    const std::string codeBehindName = codeBehindFileName(settings.workPath, files.separator(), formName);
    if (files.exists(pageName))
        files.remove(pageName);
    if (files.exists(codeBehindName))
        files.remove(codeBehindName);

    Generation generation = Generation::fromSet(MasterDT);
    generation.formName = formName;
    generation.tableName = tableName;
    generation.connectString = settings.connectString;

    auto page = files.create(pageName);
    // Both files exist before either is written, so a later failure leaves them partly written or
    // empty.
    auto codeBehind = files.create(codeBehindName);

    LinePrinter pagePrinter(*page);
    writePage(pagePrinter, generation);
    page->close();

    LinePrinter codePrinter(*codeBehind);
    writeDeclarations(codePrinter, generation);
    writeRecordRoutines(codePrinter, generation);
    writeNavigationHandlers(codePrinter, generation);
    writeSaveHandlers(codePrinter, generation);
    codeBehind->close();
    return {pageName, codeBehindName};
}

}  // namespace zarira::generator
