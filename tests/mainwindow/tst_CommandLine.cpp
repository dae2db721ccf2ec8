// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The command line: help, version and unknown options, and the rule that the
// rest of it names a history file. Parsed directly and through the program.
#include "TinquaVersion.h"
#include "mainwindow/CommandLine.h"

#include <QProcess>
#include <QTest>

using namespace tinqua;
using Action = CommandLineResult::Action;

// Lets the Action enum serve as a QTest data column read back by QFETCH.
Q_DECLARE_METATYPE(CommandLineResult::Action)

class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void pickOptions_data();
    void pickOptions();
    void formatTemplates_data();
    void formatTemplates();
    void helpNamesTheFormats();
    void toolkitOptionsLeftToQt_data();
    void toolkitOptionsLeftToQt();
    void displayOption_data();
    void displayOption();
    void servingCopyTakesOnlyAColor_data();
    void servingCopyTakesOnlyAColor();
    void program_data();
    void program();
};

// "text" is searched for in the output for help and version rows and in the error for Fail rows;
// an empty text skips that check.
void tst_CommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("historyFile");
    QTest::addColumn<QString>("text"); // found in the output or the error
    QTest::newRow("nothing") << QStringList{} << Action::Run << QString() << QString();
    QTest::newRow("one file") << QStringList{"/tmp/a.tqc"} << Action::Run << "/tmp/a.tqc"
                              << QString();
    // The shell split a name with blanks; the whole command line is the name again.
    QTest::newRow("name with blanks")
        << QStringList{"/tmp/my", "colors.tqc"} << Action::Run << "/tmp/my colors.tqc" << QString();
    // Quotes are removed from every argument and the pieces joined with a blank, so two quoted
    // names become one name holding a blank.
    QTest::newRow("quotes removed everywhere")
        << QStringList{"\"/tmp/a.tqc\"", "\"/tmp/b.tqc\""} << Action::Run << "/tmp/a.tqc /tmp/b.tqc"
        << QString();
    // After "--", an argument starting with a dash is part of the file name, not an option.
    QTest::newRow("dash name after --")
        << QStringList{"--", "-odd.tqc"} << Action::Run << "-odd.tqc" << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << QString()
                            << "Usage: tinqua [options] [file]";
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << QString() << "--version";
    QTest::newRow("help names --copy")
        << QStringList{"--help"} << Action::ShowHelp << QString() << "--copy";
    // Help is chosen even when a file name comes before it, and no history file is reported.
    QTest::newRow("help wins over a file")
        << QStringList{"a.tqc", "--help"} << Action::ShowHelp << QString() << "--help";
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << QString()
                               << "Tinqua " TINQUA_VERSION_TEXT "\n";
    QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << QString()
                        << "Tinqua " TINQUA_VERSION_TEXT "\n";
    QTest::newRow("unknown long option")
        << QStringList{"--pink"} << Action::Fail << QString() << "tinqua: Unknown option 'pink'.";
    // An unknown option fails even when a file name follows it.
    QTest::newRow("unknown short option")
        << QStringList{"-x", "a.tqc"} << Action::Fail << QString() << "Unknown option 'x'.";
    QTest::newRow("option with a value it does not take")
        << QStringList{"--version=2"} << Action::Fail << QString() << "tinqua --help";
}

// Exit code 2 goes with Fail and 0 with every other action; a failure writes nothing to output,
// and help or version writes nothing to the error.
void tst_CommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, historyFile);
    QFETCH(QString, text);
    const CommandLineResult result = parseCommandLine(arguments);
    QCOMPARE(result.action, action);
    QCOMPARE(result.historyFile, historyFile);
    QCOMPARE(result.exitCode(), action == Action::Fail ? 2 : 0);
    if (action == Action::Fail) {
        QVERIFY(result.output.isEmpty());
        QVERIFY2(result.error.contains(text), qPrintable(result.error));
    } else if (!text.isEmpty()) {
        QVERIFY(result.error.isEmpty());
        QVERIFY2(result.output.contains(text), qPrintable(result.output));
        // The option of the program's own clipboard copy is nobody else's business.
        QVERIFY2(!result.output.contains("serve-clipboard"), qPrintable(result.output));
    }
}

// The format is kept as an int column because only Action is declared as a metatype here; every
// refused row expects pick false, copy false and Format::Hex, so a failure reports those values
// whatever was typed.
void tst_CommandLine::pickOptions_data() {
    using ColorFormats::Format;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("error"); // empty: accepted
    QTest::newRow("--pick") << QStringList{"--pick"} << true << int(Format::Hex) << false
                            << QString();
    QTest::newRow("with a format") << QStringList{"--pick", "--format", "rgb"} << true
                                   << int(Format::Rgb) << false << QString();
    QTest::newRow("format first, with =") << QStringList{"--format=oklch", "--pick"} << true
                                          << int(Format::Oklch) << false << QString();
    // With several --format options, only the last one counts.
    QTest::newRow("the last format counts")
        << QStringList{"--pick", "--format", "decimal", "--format", "hsl"} << true
        << int(Format::Hsl) << false << QString();
    QTest::newRow("copy") << QStringList{"--copy", "--pick", "--format", "rgb"} << true
                          << int(Format::Rgb) << true << QString();
    QTest::newRow("no pick") << QStringList{"a.tqc"} << false << int(Format::Hex) << false
                             << QString();
    // The error for an unknown format lists every accepted name, ending with the template form.
    QTest::newRow("unknown format")
        << QStringList{"--pick", "--format", "cmy"} << false << int(Format::Hex) << false
        << "tinqua: Unknown format 'cmy'; the formats are hex, hex-plain, hex-upper, rgb, hsl, "
           "hwb, hsv, cmyk, lab, lch, oklab, oklch, xyz, rgb-int, decimal, or template:TEXT.";
    QTest::newRow("lab") << QStringList{"--pick", "--format", "lab"} << true << int(Format::Lab)
                         << false << QString();
    QTest::newRow("rgb-int") << QStringList{"--pick", "--format=rgb-int"} << true
                             << int(Format::RgbInt) << false << QString();
    QTest::newRow("copy with a named format") << QStringList{"--pick", "--copy", "--format", "xyz"}
                                              << true << int(Format::Xyz) << true << QString();
    // --copy accepts only a named format; a template with it is refused.
    QTest::newRow("copy with a template")
        << QStringList{"--pick", "--copy", "--format", "template:{r}"} << false << int(Format::Hex)
        << false << "--copy takes a named format, not a template.";
    QTest::newRow("format without pick")
        << QStringList{"--format", "hex"} << false << int(Format::Hex) << false
        << "--format is used with --pick";
    QTest::newRow("copy without pick") << QStringList{"--copy"} << false << int(Format::Hex)
                                       << false << "--copy is used with --pick";
    QTest::newRow("pick with a file") << QStringList{"--pick", "a.tqc"} << false << int(Format::Hex)
                                      << false << "--pick takes no file";
}

// "pattern" is the text after "template:", empty where no template should remain; "warning" must
// match exactly, newline included.
void tst_CommandLine::formatTemplates_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("warning"); // empty: none
    QTest::newRow("template") << QStringList{"--pick", "--format", "template:{r}, {g}, {b}"}
                              << "{r}, {g}, {b}" << QString();
    QTest::newRow("with =") << QStringList{"--pick", "--format=template:#{HEX}"} << "#{HEX}"
                            << QString();
    // Each unknown field is reported once, in first-seen order ({red} appears twice, listed once),
    // while the known {l:.1f} is left out of the warning.
    QTest::newRow("unknown fields")
        << QStringList{"--pick", "--format", "template:{red} {l:.1f} {foo:.2f} {red}"}
        << "{red} {l:.1f} {foo:.2f} {red}"
        << "tinqua: warning: unknown template fields, kept as written: {red}, {foo:.2f}\n";
    // A named format after a template discards the template.
    QTest::newRow("a later format wins")
        << QStringList{"--pick", "--format", "template:{r}", "--format", "hex"} << QString()
        << QString();
}

// Every row here is accepted with pick set; formatTemplate is an optional std::string, present
// only when the last format was a template.
void tst_CommandLine::formatTemplates() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, pattern);
    QFETCH(QString, warning);
    const CommandLineResult result = parseCommandLine(arguments);
    QCOMPARE(result.action, Action::Run);
    QVERIFY(result.pick);
    QCOMPARE(result.formatTemplate.has_value(), !pattern.isEmpty());
    if (result.formatTemplate)
        QCOMPARE(QString::fromStdString(*result.formatTemplate), pattern);
    QCOMPARE(result.warning, warning);
}

// simplified() folds the wrapped line breaks into single blanks. The numbers are worked examples
// for #123456: 86×65536 + 52×256 + 18 = 5649426, and 18×65536 + 52×256 + 86 = 1193046.
void tst_CommandLine::helpNamesTheFormats() {
    const CommandLineResult result = parseCommandLine({"--help"});
    // The parser wraps the help text: compare it as one line.
    const QString help = result.output.simplified();
    for (const char* text :
         {"lab, lch, oklab, oklch, xyz, rgb-int, decimal", "decimal is the Windows COLORREF value",
          "(5649426 for #123456)", "rgb-int is red x 65536 + green x 256 + blue (1193046)",
          "template:TEXT", "{l:.1f}", "lab_l"})
        QVERIFY2(help.contains(QLatin1String(text)), text);
}

// Accepted rows must neither fail nor set failsAlone; refused rows fail with exit code 2, set
// failsAlone and carry the given fragment in their error.
void tst_CommandLine::pickOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, pick);
    QFETCH(int, format);
    QFETCH(bool, copy);
    QFETCH(QString, error);
    const CommandLineResult result = parseCommandLine(arguments);
    QCOMPARE(result.pick, pick);
    QCOMPARE(int(result.format), format);
    QCOMPARE(result.copy, copy);
    if (error.isEmpty()) {
        QCOMPARE(result.action, Action::Run);
        QVERIFY(!result.failsAlone);
        return;
    }
    QCOMPARE(result.action, Action::Fail);
    QCOMPARE(result.exitCode(), 2);
    // No option of Qt's could make it right: refused before Qt starts.
    QVERIFY(result.failsAlone);
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
}

// "out" need only appear somewhere in standard output, while "err" must end standard error
// exactly, including the "Try 'tinqua --help'" line.
void tst_CommandLine::program_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: tinqua [options] [file]"
                            << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << "Tinqua " TINQUA_VERSION_TEXT "\n"
                               << QString();
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << 2 << QString()
        << "tinqua: Unknown option 'frobnicate'.\nTry 'tinqua --help' for more information.\n";
    QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << QString()
                             << "tinqua: Unknown option 'bogus'.\nTry 'tinqua --help' for more "
                                "information.\n";
    // The Qt options and the value of -platform are not reported as unknown: only --bogus is, and
    // still with no display present.
    QTest::newRow("Qt's options, then --bogus")
        << QStringList{"-platform", "xcb", "-reverse", "--bogus"} << 2 << QString()
        << "tinqua: Unknown option 'bogus'.\nTry 'tinqua --help' for more information.\n";
    QTest::newRow("format without pick")
        << QStringList{"--format", "rgb"} << 2 << QString()
        << "tinqua: --format is used with --pick only.\nTry 'tinqua --help' for more "
           "information.\n";
    // A --serve-clipboard text that is not a color is refused with exit code 2 before any window
    // system is needed.
    QTest::newRow("clipboard copy of words")
        << QStringList{"--serve-clipboard", "hello"} << 2 << QString()
        << "tinqua: --serve-clipboard takes only a color as --pick prints it.\nTry 'tinqua "
           "--help' for more information.\n";
}

// Qt options are removed together with their value, whether it is the next argument or follows
// "="; the program's own options and file names are kept in order.
void tst_CommandLine::toolkitOptionsLeftToQt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("none") << QStringList{"a.tqc"} << QStringList{"a.tqc"};
    QTest::newRow("platform and its name")
        << QStringList{"-platform", "offscreen", "--bogus"} << QStringList{"--bogus"};
    QTest::newRow("two dashes") << QStringList{"--style", "Fusion", "a.tqc"}
                                << QStringList{"a.tqc"};
    QTest::newRow("switches") << QStringList{"-reverse", "--pick", "-nograb"}
                              << QStringList{"--pick"};
    QTest::newRow("inline value") << QStringList{"-qmljsdebugger=port:1234", "-v"}
                                  << QStringList{"-v"};
    // Nothing after "--" is treated as an option, so the list comes back whole.
    QTest::newRow("after --, a file")
        << QStringList{"--", "-style", "x"} << QStringList{"--", "-style", "x"};
    // A value-taking Qt option with nothing after it is left in place.
    QTest::newRow("value missing") << QStringList{"-platform"} << QStringList{"-platform"};
    QTest::newRow("ours stay") << QStringList{"--format", "hex", "--pick"}
                               << QStringList{"--format", "hex", "--pick"};
}

void tst_CommandLine::toolkitOptionsLeftToQt() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, left);
    QCOMPARE(tinqua::withoutToolkitOptions(arguments), left);
}

// Either one or two dashes works and the last -display wins; a "-display" that is the value of an
// option taking one, such as -title, does not count, and neither does one with no value or one
// after "--".
void tst_CommandLine::displayOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::newRow("none") << QStringList{"--pick", "--copy"} << QString();
    QTest::newRow("-display") << QStringList{"-display", ":7", "--pick"} << ":7";
    QTest::newRow("--display") << QStringList{"--pick", "--display", "host:1.0"} << "host:1.0";
    QTest::newRow("the last counts")
        << QStringList{"-display", ":1", "-display", ":2", "--pick"} << ":2";
    QTest::newRow("another option's value")
        << QStringList{"-title", "-display", "--pick"} << QString();
    QTest::newRow("value missing") << QStringList{"--pick", "-display"} << QString();
    QTest::newRow("after --, a file") << QStringList{"--", "-display", ":1"} << QString();
}

void tst_CommandLine::displayOption() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QCOMPARE(tinqua::displayOption(arguments), display);
}

// Only a single color in a form the pick output uses is accepted: hex, oklch or decimal. Words, an
// empty text and two colors are refused.
void tst_CommandLine::servingCopyTakesOnlyAColor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("hex") << "#123456" << true;
    QTest::newRow("oklch") << "oklch(31.9% 0.0725 251.17)" << true;
    QTest::newRow("decimal") << "5649426" << true;
    QTest::newRow("words") << "hello" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("hex and more") << "#123456 #654321" << false;
}

// An accepted text is kept verbatim as clipboardText.
void tst_CommandLine::servingCopyTakesOnlyAColor() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    const CommandLineResult result = parseCommandLine({"--serve-clipboard", text});
    QCOMPARE(result.serveClipboard, accepted);
    if (accepted) {
        QCOMPARE(result.action, Action::Run);
        QCOMPARE(result.clipboardText, text);
        return;
    }
    // Refused before the window system starts: nothing reaches the clipboard.
    QCOMPARE(result.action, Action::Fail);
    QCOMPARE(result.exitCode(), 2);
    QVERIFY(result.failsAlone);
    QVERIFY2(result.error.contains("takes only a color"), qPrintable(result.error));
}

// Help, version and mistakes need no display: with none at all, a mistake
// exits 2 with its message rather than failing inside Qt.
void tst_CommandLine::program() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The built program is run as its own process, so its exit code and both output streams can be
    // checked as a user would see them.
    QProcess process;
    // Removing every display variable leaves the program without a window system, so these rows
    // must succeed or fail before Qt needs one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.start(qEnvironmentVariable("TINQUA_EXECUTABLE"), arguments);
    // Waits at most 20 seconds; a program that hangs fails here instead of blocking the run.
    QVERIFY(process.waitForFinished(20000));
    // A normal exit rules out a crash, which would carry no meaningful exit code.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString stdOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(process.readAllStandardError());
    // An empty expectation means the stream must stay completely empty.
    if (out.isEmpty())
        QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
    else
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    // endsWith lets earlier lines on standard error pass, as long as the message is the last thing
    // printed.
    if (err.isEmpty())
        QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
    else
        QVERIFY2(stdErr.endsWith(err), qPrintable(stdErr));
}

// A QCoreApplication suffices: parsing needs no widgets, and the program rows start a separate
// process.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
