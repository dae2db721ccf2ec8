#include "CommandLine.h"

#include "modMain.h"
#include "platform/ProgramInfo.h"

#include <QCommandLineParser>

namespace tinqua {

namespace {

// Every option of the program is declared here; the parser does the rest.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information and exits.")};

    void addTo(QCommandLineParser& parser) const { parser.addOptions({help, version}); }
};

} // namespace

CommandLineResult parseCommandLine(const QStringList& arguments, const QString& programName) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tinqua - Pixel Color Selector\n"
        "Picks the exact colour of any pixel on the screen and keeps a colour history."));
    const Options options;
    options.addTo(parser);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A colour history file (*.tqc) to import at start-up. The whole "
                       "command line, double quotes removed, is its name; put -- before a "
                       "name that begins with a dash."),
        QStringLiteral("[file]"));

    CommandLineResult result;
    if (!parser.parse(QStringList{programName} + arguments)) {
        result.action = CommandLineResult::Action::Fail;
        result.error = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                           .arg(programName, parser.errorText());
        return result;
    }
    if (parser.isSet(options.help)) {
        result.action = CommandLineResult::Action::ShowHelp;
        // The parser names the program only once an application object exists.
        QString text = parser.helpText();
        text.replace(0, text.indexOf('\n'),
                     QStringLiteral("Usage: %1 [options] [file]").arg(programName));
        result.output = text;
        return result;
    }
    if (parser.isSet(options.version)) {
        result.action = CommandLineResult::Action::ShowVersion;
        result.output = QStringLiteral("Tinqua %1\n").arg(platform::versionText());
        return result;
    }
    result.historyFile = modMain::commandLineFile(parser.positionalArguments());
    return result;
}

} // namespace tinqua
