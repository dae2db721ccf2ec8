// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "color/ColorFields.h"
#include "color/ColorTemplate.h"

#include "modMain.h"
#include "platform/ProgramInfo.h"
#include "shell/ProgramTranslation.h"

#include <QCommandLineParser>

namespace tinqua {

namespace {

// The command line is read before the application object exists.
using ProgramTranslation::translate;

// Every option of the program is declared here; the parser does the rest.
struct Options {
    // -h and --help are one option; isSet is true for either spelling.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            translate("CommandLine", "Displays this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               translate("CommandLine", "Displays version information and exits.")};
    QCommandLineOption pick{
        QStringLiteral("pick"),
        translate("CommandLine",
                  "Picks one color from the screen without the main window and prints it: "
                  "click or press Return to take the color under the pointer, arrow keys "
                  "move the pointer by a pixel (Shift: ten), Escape or a right click "
                  "cancels. Exits 0 after a pick, 1 when cancelled, 3 when no pick is "
                  "possible.")};
    // The help text is three translated sentences joined by spaces. The lists of format and field
    // names come from ColorFormats and ColorFields, so the help follows what those accept.
    QCommandLineOption format{
        QStringLiteral("format"),
        translate("CommandLine", "The form --pick prints the color in: %1 (default hex).")
                .arg(QString::fromStdString(ColorFormats::formatNames())) +
            u' ' +
            translate("CommandLine",
                      "decimal is the Windows COLORREF value, blue x 65536 + green x 256 + red "
                      "(5649426 for #123456); rgb-int is red x 65536 + green x 256 + blue "
                      "(1193046).") +
            u' ' +
            translate("CommandLine",
                      "template:TEXT prints TEXT with each field in braces replaced, such as "
                      "'template:#{hex}' or 'template:{r}, {g}, {b}'; '{l:.1f}' gives one "
                      "decimal; {{ and }} are braces. The fields: %1.")
                .arg(QString::fromStdString(ColorFields::fieldNames())),
        QStringLiteral("format")};
    QCommandLineOption copy{
        QStringLiteral("copy"),
        translate("CommandLine",
                  "With --pick: also puts the color on the clipboard, where it stays after the "
                  "program ends, and names it in a desktop notification.")};
    // The detached copy of the program that keeps a picked colour on the clipboard.
    QCommandLineOption serveClipboard = hidden(
        QCommandLineOption{QStringLiteral("serve-clipboard"), QString(), QStringLiteral("text")});

    // The help lists the options in this order. serveClipboard is registered too, but hidden from
    // the help.
    void addTo(QCommandLineParser& parser) const {
        parser.addOptions({help, version, pick, format, copy, serveClipboard});
    }

private:
    // Takes the option by value and returns the flagged copy, so it can initialise a member in
    // place.
    static QCommandLineOption hidden(QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    }
};

// failsAlone is raised: no Qt option left on the command line can make these errors right, so they
// are answered before the window system starts. exitCode() then gives 2.
CommandLineResult usageError(const QString& programName, const QString& message) {
    CommandLineResult result;
    result.action = CommandLineResult::Action::Fail;
    result.failsAlone = true;
    result.error = translate("CommandLine", "%1: %2\nTry '%1 --help' for more information.\n")
                       .arg(programName, message);
    return result;
}

CommandLineResult pickCommand(const QCommandLineParser& parser, const Options& options,
                              const QString& programName) {
    // Reached when --format or --copy comes without --pick. When both are given, only --format is
    // named.
    if (!parser.isSet(options.pick)) {
        const QString alone =
            parser.isSet(options.format) ? QStringLiteral("--format") : QStringLiteral("--copy");
        return usageError(programName,
                          translate("CommandLine", "%1 is used with --pick only.").arg(alone));
    }
    // --pick refuses any positional argument, so no history file is imported alongside a pick.
    if (!parser.positionalArguments().isEmpty())
        return usageError(programName, translate("CommandLine", "--pick takes no file."));
    CommandLineResult result;
    result.pick = true;
    result.copy = parser.isSet(options.copy);
    // Without --format, result keeps its default Hex format.
    if (parser.isSet(options.format)) {
        const QString name = parser.value(options.format);
        const auto output = ColorFormats::outputFromName(name.toStdString());
        // An unknown name fails, and the message lists every named format from ColorFormats.
        if (!output) {
            return usageError(
                programName, translate("CommandLine",
                                       "Unknown format '%1'; the formats are %2, or template:TEXT.")
                                 .arg(name, QString::fromStdString(ColorFormats::formatNames())));
        }
        result.format = output->format;
        result.formatTemplate = output->pattern;
    }
    if (result.formatTemplate) {
        // The clipboard keeper takes only the texts of the named formats.
        if (result.copy)
            return usageError(
                programName,
                translate("CommandLine", "--copy takes a named format, not a template."));
        // Unknown template fields give a warning, not a failure: the pick still runs.
        QStringList unknown;
        for (const std::string& field : ColorTemplate::parse(*result.formatTemplate).unknown)
            unknown << QString::fromStdString(field);
        if (!unknown.isEmpty()) {
            result.warning =
                QStringLiteral("%1: %2\n")
                    .arg(programName,
                         translate("CommandLine",
                                   "warning: unknown template fields, kept as written: %1")
                             .arg(unknown.join(QLatin1String(", "))));
        }
    }
    return result;
}

// Qt's own options (QGuiApplication, QApplication and the X11 plugin), by
// whether a value follows.
const QStringList kToolkitOptionsWithValue{QStringLiteral("platform"),
                                           QStringLiteral("platformpluginpath"),
                                           QStringLiteral("platformtheme"),
                                           QStringLiteral("plugin"),
                                           QStringLiteral("qwindowgeometry"),
                                           QStringLiteral("geometry"),
                                           QStringLiteral("qwindowicon"),
                                           QStringLiteral("icon"),
                                           QStringLiteral("qwindowtitle"),
                                           QStringLiteral("title"),
                                           QStringLiteral("session"),
                                           QStringLiteral("display"),
                                           QStringLiteral("name"),
                                           QStringLiteral("visual"),
                                           QStringLiteral("style"),
                                           QStringLiteral("stylesheet")};
// Qt options that take no value: each is dropped on its own.
const QStringList kToolkitSwitches{QStringLiteral("reverse"),     QStringLiteral("nograb"),
                                   QStringLiteral("dograb"),      QStringLiteral("sync"),
                                   QStringLiteral("widgetcount"), QStringLiteral("testability")};

// An option's name without its one or two dashes; empty for anything else.
QString optionName(const QString& argument) {
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2);
    // A lone "-" gives empty text and so passes through as an ordinary argument.
    if (argument.startsWith('-'))
        return argument.mid(1);
    return {};
}

} // namespace

QStringList withoutToolkitOptions(const QStringList& arguments) {
    QStringList left;
    // Arguments keep their order; only recognised Qt options and their values are left out.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Everything from "--" on, the marker included, is kept unchanged, so a file name after it
        // that looks like a Qt option survives.
        if (argument == QLatin1String("--")) {
            left << arguments.mid(i);
            break;
        }
        const QString name = optionName(argument);
        if (name.isEmpty()) {
            left << argument;
            continue;
        }
        // A value option drops its value with it: -style fusion x leaves x. Given last, with no
        // value after it, the option itself is kept.
        if (kToolkitOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        // The name=value spellings of style and stylesheet, and qmljsdebugger=, are dropped as one
        // argument. Other options, the program's own among them, are kept.
        if (kToolkitSwitches.contains(name) || name.startsWith(QLatin1String("qmljsdebugger=")) ||
            name.startsWith(QLatin1String("style=")) ||
            name.startsWith(QLatin1String("stylesheet=")))
            continue;
        left << argument;
    }
    return left;
}

QString displayOption(const QStringList& arguments) {
    QString display;
    // The loop stops at "--" and never reads the last argument as a name, since a name there would
    // have no value after it.
    for (qsizetype i = 0; i + 1 < arguments.size() && arguments.at(i) != QLatin1String("--"); ++i) {
        const QString name = optionName(arguments.at(i));
        // Skipping each value along with its option keeps a value such as a window title given as
        // -display from being read as an option.
        if (!kToolkitOptionsWithValue.contains(name))
            continue;
        ++i;
        // The last -display wins: -display :0 -display :1 gives :1.
        if (name == QLatin1String("display"))
            display = arguments.at(i);
    }
    return display;
}

CommandLineResult parseCommandLine(const QStringList& arguments, const QString& programName) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        translate("CommandLine",
                  "Tinqua - Pixel Color Selector\n"
                  "Picks the exact color of any pixel on the screen and keeps a color history."));
    const Options options;
    options.addTo(parser);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        translate("CommandLine",
                  "A color history file (*.tqc) to import at start-up. The whole "
                  "command line, double quotes removed, is its name; put -- before a "
                  "name that begins with a dash."),
        translate("CommandLine", "[file]"));

    CommandLineResult result;
    // The parser expects the program name first. failsAlone stays lowered here, because an option
    // the parser rejects may be one that Qt takes for itself.
    if (!parser.parse(QStringList{programName} + arguments)) {
        result.action = CommandLineResult::Action::Fail;
        result.error = translate("CommandLine", "%1: %2\nTry '%1 --help' for more information.\n")
                           .arg(programName, parser.errorText());
        return result;
    }
    // Help, version and the hidden option are tested in this order, before any pick option, so
    // --help --pick only shows the help.
    if (parser.isSet(options.help)) {
        result.action = CommandLineResult::Action::ShowHelp;
        // The parser names the program only once an application object exists.
        QString text = parser.helpText();
        // The first line, the usage line, is replaced up to its newline with one that names
        // programName.
        text.replace(0, text.indexOf('\n'),
                     translate("CommandLine", "Usage: %1 [options] [file]").arg(programName));
        // The parser's own headings, which Qt translates only once the application exists.
        for (const char* heading : {QT_TRANSLATE_NOOP("CommandLine", "Options:"),
                                    QT_TRANSLATE_NOOP("CommandLine", "Arguments:")}) {
            // A heading is replaced only where it stands as a whole line. QT_TRANSLATE_NOOP only
            // marks the texts for translation tools and leaves them as written.
            const QString line = u'\n' + QLatin1String(heading) + u'\n';
            text.replace(line, u'\n' + translate("CommandLine", heading) + u'\n');
        }
        result.output = text;
        return result;
    }
    if (parser.isSet(options.version)) {
        result.action = CommandLineResult::Action::ShowVersion;
        result.output = QStringLiteral("Tinqua %1\n").arg(platform::versionText());
        return result;
    }
    if (parser.isSet(options.serveClipboard)) {
        // Only what a pick prints: the hidden option puts no other text on the clipboard.
        const QString text = parser.value(options.serveClipboard);
        // The check runs before serveClipboard is raised, so a refused text never starts the
        // clipboard keeper's work.
        if (!ColorFormats::formatOfText(text.toStdString())) {
            return usageError(
                programName,
                translate("CommandLine",
                          "--serve-clipboard takes only a color as --pick prints it."));
        }
        result.serveClipboard = true;
        result.clipboardText = text;
        return result;
    }
    // Any one of these three options routes to pickCommand, which then requires --pick.
    if (parser.isSet(options.format) || parser.isSet(options.pick) || parser.isSet(options.copy))
        return pickCommand(parser, options, programName);
    // With none of the program's options set, the positional arguments, possibly none, go to
    // modMain::commandLineFile.
    result.historyFile = modMain::commandLineFile(parser.positionalArguments());
    return result;
}

} // namespace tinqua
