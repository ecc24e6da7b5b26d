// zarira-gen: the wizard's jobs without windows, for scripts and CI.
#include "cli/console_messages.h"
#include "cli/dictionary_subcommands.h"
#include "cli/generate_command.h"
#include "core/cp950.h"
#include "settings/registry_store.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

// The text shown for any call the program cannot read. It goes to standard error, so standard
// output carries only results that scripts can read.
constexpr const char* kUsage =
    "usage: zarira-gen generate FORM TABLE [COLUMN ...] [--all]\n"
    "       zarira-gen install\n"
    "       zarira-gen tables\n"
    "       zarira-gen describe TABLE\n"
    "       zarira-gen clear TABLE\n"
    "       zarira-gen caption TABLE COLUMN TEXT\n"
    "Every command works on the database of ADOCONN.UDL in the current directory.\n"
    "  generate  Writes FORM.aspx and FORM.aspx.cs into the work path of the settings\n"
    "            key for TABLE, with the named columns (or all of them with --all)\n"
    "            chosen. Prints the two file paths.\n"
    "  install   Creates the data dictionary: the tables DBFM and DBFCOL and the\n"
    "            catalog objects GET_ALLTABLE and MANDD01R.\n"
    "  tables    Prints the tables that can be described, one a line.\n"
    "  describe  Adds TABLE's columns to the dictionary; refused while it has some.\n"
    "  clear     Deletes TABLE's columns from the dictionary; refused while it has none.\n"
    "  caption   Sets the caption of COLUMN of TABLE in the dictionary to TEXT.\n";

// Exit code 2 marks a malformed call. A command that ran and failed gives 1 (from main), and one
// that succeeded gives 0.
int usage()
{
    std::fputs(kUsage, stderr);
    return 2;
}

int generate(const QStringList& arguments)
{
    zarira::cli::GenerateRequest request;
    QStringList positional;
    // Options may stand anywhere among the arguments. --all is the only one known, and any other
    // word starting with "--" ends the run with the usage text. Every other word keeps its order.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--all"))
            request.allColumns = true;
        else if (argument.startsWith(QLatin1String("--")))
            return usage();
        else
            positional << argument;
    }
    // FORM and TABLE are required. With no columns and no --all, runGenerate still runs and gets
    // an empty column list.
    if (positional.size() < 2)
        return usage();
    // takeFirst removes FORM and then TABLE from the front, so the loop below sees only the column
    // names.
    request.formName = zarira::cli::argumentText(positional.takeFirst());
    request.tableName = zarira::cli::argumentText(positional.takeFirst());
    for (const QString& column : positional)
        request.columns.push_back(zarira::cli::argumentText(column));

    zarira::cli::ConsoleMessages messages;
    auto registry = zarira::settings::machineStore();
    auto files = zarira::cli::runGenerate(request, *registry, messages);
    // Prints the page's path and then the code-behind's, one a line, in the terminal's form.
    std::printf("%s\n%s\n", zarira::cli::terminalText(files.page).constData(),
                zarira::cli::terminalText(files.codeBehind).constData());
    return 0;
}

// Arguments are taken as they are, options or not: a caption may start with "--".
int dictionaryCommand(const QString& command, const QStringList& arguments)
{
    using zarira::cli::argumentText;
    // takes(n) holds only for exactly n arguments, so a command with too many or too few falls
    // through to the usage text instead of running.
    const auto takes = [&arguments](qsizetype count) { return arguments.size() == count; };
    if (command == QLatin1String("install") && takes(0)) {
        zarira::cli::runInstall();
        // The success text is written in UTF-8 source, turned into code page 950 like every text
        // the program holds, then into the terminal's form.
        std::printf("%s\n", zarira::cli::terminalText(zarira::cp950::fromUtf8("建檔完畢")).constData());
    } else if (command == QLatin1String("tables") && takes(0)) {
        for (const std::string& name : zarira::cli::runTables())
            std::printf("%s\n", zarira::cli::terminalText(name).constData());
    } else if (command == QLatin1String("describe") && takes(1)) {
        zarira::cli::runDescribe(argumentText(arguments[0]));
    } else if (command == QLatin1String("clear") && takes(1)) {
        zarira::cli::runClear(argumentText(arguments[0]));
    } else if (command == QLatin1String("caption") && takes(3)) {
        zarira::cli::runCaption(argumentText(arguments[0]), argumentText(arguments[1]), argumentText(arguments[2]));
    } else {
        return usage();
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // mid(1) drops the program's own path, so the first remaining word picks the command.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString command = arguments.takeFirst();
    try {
        if (command == QLatin1String("generate"))
            return generate(arguments);
        // Any word other than generate goes to dictionaryCommand, which answers an unknown one
        // with the usage text.
        return dictionaryCommand(command, arguments);
    } catch (const std::exception& error) {
        // Every failure thrown as std::exception ends here, printed after the program's name, and
        // gives exit code 1.
        std::fprintf(stderr, "zarira-gen: %s\n", zarira::cli::terminalText(error.what()).constData());
        return 1;
    }
}
