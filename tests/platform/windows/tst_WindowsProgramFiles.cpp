// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Where a Windows copy keeps history.tqc: beside the program for a portable
// copy (portable.txt beside it) where the user may write there, else, and
// always for an installed copy, in the local application data.
#include "platform/ProgramFiles.h"
#include "platform/windows/WritableFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace tinqua::platform;

namespace {
// A folder no one may create files in: a read-only file system where one is
// at hand (Wine maps Z: to the root of the Unix side), else none.
QString unwritableFolder() {
    const QString proc = QStringLiteral("Z:/proc/self");
    return QFileInfo(proc).isDir() ? proc : QString();
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}
} // namespace

class tst_WindowsProgramFiles : public QObject {
    Q_OBJECT
private slots:
    void writableProgramFolder_data();
    void writableProgramFolder();
    void missingProgramFolderUsesUserFolder();
    void unwritableProgramFolderUsesUserFolder();
    void colorsBesideProgram();
    void userDataFolderIsLocalAppData();
};

void tst_WindowsProgramFiles::writableProgramFolder_data() {
    QTest::addColumn<bool>("portable");
    // An installed copy whose folder is writable (an elevated run, or Wine).
    QTest::newRow("installed") << false;
    QTest::newRow("portable") << true;
}

void tst_WindowsProgramFiles::writableProgramFolder() {
    QFETCH(bool, portable);
    QTemporaryDir program;
    QStringList entries;
    if (portable) {
        QFile mark(program.filePath("portable.txt"));
        QVERIFY(mark.open(QIODevice::WriteOnly));
        entries << "portable.txt";
    }
    QVERIFY(windows::acceptsNewFiles(QDir::toNativeSeparators(program.path()).toStdWString()));
    QCOMPARE(isInstalled(program.path()), !portable);
    QCOMPARE(automaticHistoryFolder(program.path(), "C:/user"),
             portable ? program.path() : QString("C:/user"));
    // the test file is gone again
    QCOMPARE(folderEntries(program.path()), entries);
}

void tst_WindowsProgramFiles::missingProgramFolderUsesUserFolder() {
    QTemporaryDir parent;
    const QString missing = parent.path() + "/gone";
    QCOMPARE(automaticHistoryFolder(missing, "C:/user"), QString("C:/user"));
    QCOMPARE(folderEntries(parent.path()), QStringList());
}

void tst_WindowsProgramFiles::unwritableProgramFolderUsesUserFolder() {
    const QString folder = unwritableFolder();
    if (folder.isEmpty())
        QSKIP("no folder at hand that refuses new files");
    QVERIFY(!windows::acceptsNewFiles(QDir::toNativeSeparators(folder).toStdWString()));
    QVERIFY(isInstalled(folder));
    QCOMPARE(automaticHistoryFolder(folder, "C:/user"), QString("C:/user"));
}

void tst_WindowsProgramFiles::colorsBesideProgram() {
    QTemporaryDir program;
    QCOMPARE(namedColorsFolder(program.path()), program.path());
    QCOMPARE(installedDataFolder(program.path()), program.path());
}

void tst_WindowsProgramFiles::userDataFolderIsLocalAppData() {
    const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    QVERIFY(!local.isEmpty());
    QCOMPARE(QDir::cleanPath(userDataFolder()).toLower(),
             QDir::cleanPath(local + "/Kelvo/Tinqua").toLower());
}

QTEST_GUILESS_MAIN(tst_WindowsProgramFiles)
#include "tst_WindowsProgramFiles.moc"
