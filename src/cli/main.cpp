// zarira-gen: the wizard's jobs without windows, for scripts and CI.
#include "cli/console_messages.h"
#include "cli/generate_command.h"
#include "settings/registry_store.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

constexpr const char* kUsage =
    "usage: zarira-gen generate FORM TABLE [COLUMN ...] [--all]\n"
    "  Writes FORM.aspx and FORM.aspx.cs into the work path for TABLE, with the named\n"
    "  columns (or all of them with --all) chosen, through ADOCONN.UDL in the current\n"
    "  directory and the settings key. Prints the two file paths.\n";

int usage()
{
    std::fputs(kUsage, stderr);
    return 2;
}

int generate(const QStringList& arguments)
{
    zarira::cli::GenerateRequest request;
    QStringList positional;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--all"))
            request.allColumns = true;
        else if (argument.startsWith(QLatin1String("--")))
            return usage();
        else
            positional << argument;
    }
    if (positional.size() < 2)
        return usage();
    request.formName = zarira::cli::argumentText(positional.takeFirst());
    request.tableName = zarira::cli::argumentText(positional.takeFirst());
    for (const QString& column : positional)
        request.columns.push_back(zarira::cli::argumentText(column));

    zarira::cli::ConsoleMessages messages;
    auto registry = zarira::settings::machineStore();
    auto files = zarira::cli::runGenerate(request, *registry, messages);
    std::printf("%s\n%s\n", zarira::cli::terminalText(files.page).constData(),
                zarira::cli::terminalText(files.codeBehind).constData());
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString command = arguments.takeFirst();
    try {
        if (command == QLatin1String("generate"))
            return generate(arguments);
        return usage();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarira-gen: %s\n", zarira::cli::terminalText(error.what()).constData());
        return 1;
    }
}
