// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The history file named on the command line: everything after the program
// name as Windows quotes it, every double quote removed.
#include "platform/windows/WindowsCommandLine.h"

#include <QTest>

using tinqua::platform::windows::commandLineFile;

// Checks commandLineFile on given command lines, and on the test's own command line.
class tst_WindowsCommandLine : public QObject {
    Q_OBJECT
private slots:
    void fileOf_data();
    void fileOf();
    void ownCommandLineIsRead();
};

// Each row gives a command line as Windows passes it and the file name expected after the program
// name.
void tst_WindowsCommandLine::fileOf_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("file");
    QTest::newRow("no arguments") << "tinqua.exe"
                                  << "";
    QTest::newRow("quoted program, no arguments") << "\"C:\\Program Files\\Tinqua\\tinqua.exe\""
                                                  << "";
    // Blanks and tabs after the program name alone give an empty name, so leading blanks of the
    // rest are dropped.
    QTest::newRow("blanks after the program only") << "\"C:\\a b\\tinqua.exe\"  \t "
                                                   << "";
    QTest::newRow("shell association")
        << "\"C:\\Program Files\\Tinqua\\tinqua.exe\" \"C:\\Users\\Ann\\My Colors\\sky.tqc\""
        << "C:\\Users\\Ann\\My Colors\\sky.tqc";
    QTest::newRow("unquoted program and file") << "tinqua.exe D:\\colors.tqc"
                                               << "D:\\colors.tqc";
    // Only the blanks that separate the program name are dropped; runs of blanks inside the rest
    // are kept as they are.
    QTest::newRow("blanks inside an unquoted name are kept") << "tinqua.exe  D:\\my  colors.tqc"
                                                             << "D:\\my  colors.tqc";
    QTest::newRow("quotes in the middle removed") << "tinqua.exe C:\\\"My Colors\"\\sky.tqc"
                                                  << "C:\\My Colors\\sky.tqc";
    // Quotes are removed, not used to split arguments, so two quoted names become one name with
    // the blank between them.
    QTest::newRow("two quoted names make one") << "tinqua.exe \"a.tqc\" \"b.tqc\""
                                               << "a.tqc b.tqc";
    // The program name runs on after its closing quote up to the next blank, so "rest" belongs to
    // it and only file.tqc remains.
    QTest::newRow("text glued to the quoted program name is part of it")
        << "\"C:\\x\\tinqua.exe\"rest file.tqc"
        << "file.tqc";
    // An unclosed quote makes the whole line the program name, leaving no file.
    QTest::newRow("unclosed quote in the program name") << "\"C:\\x\\tinqua.exe file.tqc"
                                                        << "";
    QTest::newRow("only quotes") << "tinqua.exe \"\""
                                 << "";
    // Letters outside the ANSI code page must survive, which the wide-string path carries through.
    QTest::newRow("beyond the code page")
        << QString::fromUtf8("tinqua.exe \"C:\\F\u00e4rben\\\u8272.tqc\"")
        << QString::fromUtf8("C:\\F\u00e4rben\\\u8272.tqc");
}

void tst_WindowsCommandLine::fileOf() {
    QFETCH(QString, commandLine);
    QFETCH(QString, file);
    // The command line goes in as a wide string, and the returned path is compared through its
    // wstring(); no file gives an empty string.
    QCOMPARE(QString::fromStdWString(commandLineFile(commandLine.toStdWString()).wstring()), file);
}

void tst_WindowsCommandLine::ownCommandLineIsRead() {
    // This test runs with no arguments, or with Qt Test's own options.
    const QString own = QString::fromStdWString(commandLineFile().wstring());
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // The expected value is rebuilt from Qt's view of the arguments: joined by blanks, with every
    // double quote removed.
    QCOMPARE(own, arguments.join(' ').remove('"'));
}

QTEST_GUILESS_MAIN(tst_WindowsCommandLine)
#include "tst_WindowsCommandLine.moc"
