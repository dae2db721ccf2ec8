// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Replacing a file on Windows: the new contents whole, the old file's place
// taken, nothing temporary left, and a failure leaving the old contents.
#include "platform/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using tinqua::platform::FileReplacement;

namespace {
// Native separators, then a wide string, so non-ASCII names such as kName reach the Win32 and
// filesystem calls intact.
fs::path pathOf(const QString& path) {
    return fs::path(QDir::toNativeSeparators(path).toStdWString());
}

// A marker unlike any written content, so a missing file cannot pass for one that is empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failing QVERIFY or QCOMPARE here returns from this helper only; the failure is recorded, but
// the calling test goes on.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Includes hidden and system entries, so any temporary or kept file left behind shows up in the
// comparisons, whatever its attributes.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Passes the size explicitly, so an empty array and every byte of a large one reach
// FileReplacement whole.
bool replace(const QString& path, const QByteArray& bytes, FileReplacement::Options options = {}) {
    return FileReplacement::replace(pathOf(path), std::string_view(bytes.constData(), bytes.size()),
                                    options);
}

// A name with non-ASCII letters and a blank, to check that such paths pass through every step.
const QString kName = QString::fromUtf8("h\u00efstory \u8272.tqc");

// Runs this test program again as another program, told what to do by
// `job` (an environment variable) about path.
QProcess* startOtherProgram(const char* job, const QString& path) {
    // The caller owns the process; both callers hold it in a unique_ptr. No arguments are given,
    // because main reads the job from the environment.
    auto* other = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(job, path);
    other->setProcessEnvironment(environment);
    other->start(QCoreApplication::applicationFilePath(), {});
    return other;
}

// As another program, holds path open without sharing delete or write, as a
// virus scanner does, for `milliseconds`; says "held" once it holds it.
int holdAsOtherProgram(const QString& path, int milliseconds) {
    // Read access that shares only reading, so another open for writing or deleting fails while
    // the handle is held.
    const HANDLE held = CreateFileW(pathOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be opened ends the child with exit code 1, and it never says "held".
    if (held == INVALID_HANDLE_VALUE)
        return 1;
    std::fputs("held\n", stdout);
    // Flushed at once, so the parent's waitForReadyRead sees the line while the file is still
    // held.
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(milliseconds));
    CloseHandle(held);
    return 0;
}
} // namespace

class tst_WindowsFileReplacement : public QObject {
    Q_OBJECT
private slots:
    void replaces_data();
    void replaces();
    void keepsTheOldFileWhenItCannotBeReplaced();
    void keepsTheOldFileWhenTheWriteFails();
    void failsWhereNoFileCanBeMade();
    void keptCopyTakesTheFirstFreeName();
    void removesOnlyLeftoversNobodyHolds();
    void saveOutlastsAnotherProgramsCleanUp();
    void waitsForATargetHeldBriefly();
};

void tst_WindowsFileReplacement::replaces_data() {
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QByteArray>("bytes");
    // The rows cover a file that did not exist, one that did, one emptied to zero bytes, and one
    // far larger than a single write.
    QTest::newRow("new file") << false << QByteArray("R:255 G:128 B:0,33023\r\n");
    QTest::newRow("existing file") << true << QByteArray("R:1 G:2 B:3,197121\r\n");
    QTest::newRow("emptied") << true << QByteArray();
    // 3 << 20 is 3145728 bytes of 'x', 3 MiB.
    QTest::newRow("larger than one write") << true << QByteArray(3 << 20, 'x');
}

void tst_WindowsFileReplacement::replaces() {
    QFETCH(bool, existing);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString target = folder.filePath(kName);
    if (existing)
        write(target, "old contents that are longer than the new ones\r\n");
    QVERIFY(replace(target, bytes));
    QCOMPARE(contents(target), bytes);
    // Only the target remains: no temporary file is left behind.
    QCOMPARE(entries(folder.path()), QStringList(kName));
}

void tst_WindowsFileReplacement::keepsTheOldFileWhenItCannotBeReplaced() {
    QTemporaryDir folder;
    const QString target = folder.filePath("history.tqc");
    write(target, "old\r\n");
    // Another program has the file open without sharing delete or write:
    // no move can take its place.
    const HANDLE held = CreateFileW(pathOf(target).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    const bool replaced = replace(target, "new\r\n");
    // The handle is closed before the checks, so a failed check does not leave the file held.
    CloseHandle(held);
    QVERIFY(!replaced);
    QCOMPARE(contents(target), QByteArray("old\r\n"));
    QCOMPARE(entries(folder.path()), QStringList("history.tqc"));
}

void tst_WindowsFileReplacement::keepsTheOldFileWhenTheWriteFails() {
    QTemporaryDir folder;
    const QString target = folder.filePath("history.tqc");
    write(target, "old\r\n");
    FileReplacement::Options options;
    // half of the bytes written, then the disk is full
    options.writer = [](std::FILE* file, std::string_view bytes) {
        std::fwrite(bytes.data(), 1, bytes.size() / 2, file);
        return false;
    };
    QVERIFY(!replace(target, "new contents\r\n", options));
    QCOMPARE(contents(target), QByteArray("old\r\n"));
    QCOMPARE(entries(folder.path()), QStringList("history.tqc"));
}

void tst_WindowsFileReplacement::failsWhereNoFileCanBeMade() {
    QTemporaryDir folder;
    // The parent folder is missing, so nothing can be created: the call fails and the folder stays
    // empty.
    QVERIFY(!replace(folder.filePath("missing folder/history.tqc"), "new\r\n"));
    QCOMPARE(entries(folder.path()), QStringList());
}

void tst_WindowsFileReplacement::keptCopyTakesTheFirstFreeName() {
    QTemporaryDir folder;
    const QString target = folder.filePath(kName);
    write(target, "first\r\n");
    write(target + ".bak", "older\r\n");
    FileReplacement::Options options;
    // Keeping is asked for. Because .bak is taken, the replaced contents go to .bak.1, and .bak
    // keeps its own contents.
    options.keep = FileReplacement::KeepReplaced::Yes;
    QVERIFY(replace(target, "second\r\n", options));
    QCOMPARE(contents(target), QByteArray("second\r\n"));
    QCOMPARE(contents(target + ".bak"), QByteArray("older\r\n"));
    QCOMPARE(contents(target + ".bak.1"), QByteArray("first\r\n"));
    // the same contents again: nothing to keep
    QVERIFY(replace(target, "second\r\n", options));
    // Replacing with the same contents keeps no further copy: only the target, .bak and .bak.1
    // remain.
    QCOMPARE(entries(folder.path()).size(), 3);
}

void tst_WindowsFileReplacement::removesOnlyLeftoversNobodyHolds() {
    QTemporaryDir folder;
    // Four leftovers next to the target. One is held open, one is free, one belongs to colors.dat,
    // and one has an underscore in its middle part. Only the free one of history.tqc is expected
    // to be removed.
    const QString held = folder.filePath(".history.tqc.aaaaaaaa.tmp");
    const QString left = folder.filePath(".history.tqc.bbbbbbbb.tmp");
    const QString otherFiles = folder.filePath(".colors.dat.cccccccc.tmp");
    const QString notOurs = folder.filePath(".history.tqc.bbbb_bbb.tmp");
    const QString target = folder.filePath("history.tqc");
    for (const QString& name : {held, left, otherFiles, notOurs, target})
        write(name, "x");
    // a save in progress keeps its temporary file open, shared with nobody
    const HANDLE save = CreateFileW(pathOf(held).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // The open shares nothing, so removing the held file fails, just as it would during a save in
    // progress.
    QVERIFY(save != INVALID_HANDLE_VALUE);
    FileReplacement::removeLeftovers(pathOf(target));
    CloseHandle(save);
    // The list is in QDir's default name order, which is why the expected names are sorted.
    QCOMPARE(entries(folder.path()),
             QStringList({".colors.dat.cccccccc.tmp", ".history.tqc.aaaaaaaa.tmp",
                          ".history.tqc.bbbb_bbb.tmp", "history.tqc"}));
}

void tst_WindowsFileReplacement::saveOutlastsAnotherProgramsCleanUp() {
    QTemporaryDir folder;
    const QString target = folder.filePath(kName);
    write(target, "old\r\n");
    FileReplacement::Options options;
    options.keep = FileReplacement::KeepReplaced::Yes; // a copy is made before the rename
    int cleanUps = 0;
    // The hook receives a path and runs before the rename. While it runs, a child process clears
    // leftovers for the same target, and the save must still finish.
    options.beforeRename = [&](const fs::path&) {
        // a second Tinqua starts now and clears the leftovers of the folder
        std::unique_ptr<QProcess> other(
            startOtherProgram("TINQUA_CHILD_REMOVES_LEFTOVERS", target));
        // Waits up to 30 seconds; exit code 0 is what main's leftover branch returns.
        QVERIFY(other->waitForFinished(30000));
        QCOMPARE(other->exitCode(), 0);
        ++cleanUps;
    };
    QVERIFY(replace(target, "new\r\n", options));
    // The hook runs exactly once for one replace.
    QCOMPARE(cleanUps, 1);
    QCOMPARE(contents(target), QByteArray("new\r\n"));
    QCOMPARE(contents(target + ".bak"), QByteArray("old\r\n"));
    QCOMPARE(entries(folder.path()), (QStringList{kName, kName + ".bak"}));
}

void tst_WindowsFileReplacement::waitsForATargetHeldBriefly() {
    QTemporaryDir folder;
    const QString target = folder.filePath("history.tqc");
    write(target, "old\r\n");
    // another program holds the file a moment, as a virus scanner does after a write
    std::unique_ptr<QProcess> scanner(startOtherProgram("TINQUA_CHILD_HOLDS", target));
    // Waiting for "held" means replace surely starts while the file is held. The child releases it
    // after 300 ms, and replace is still expected to succeed.
    QVERIFY(scanner->waitForReadyRead(30000));
    QCOMPARE(scanner->readLine().trimmed(), QByteArray("held"));
    QVERIFY(replace(target, "new\r\n"));
    QVERIFY(scanner->waitForFinished(30000));
    QCOMPARE(contents(target), QByteArray("new\r\n"));
    QCOMPARE(entries(folder.path()), QStringList("history.tqc"));
}

// The child roles are checked before any QCoreApplication or test object exists, so a child does
// one job and exits. QTEST_MAIN is not used because of these branches.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("TINQUA_CHILD_REMOVES_LEFTOVERS")) {
        FileReplacement::removeLeftovers(
            pathOf(qEnvironmentVariable("TINQUA_CHILD_REMOVES_LEFTOVERS")));
        return 0;
    }
    if (qEnvironmentVariableIsSet("TINQUA_CHILD_HOLDS"))
        return holdAsOtherProgram(qEnvironmentVariable("TINQUA_CHILD_HOLDS"), 300);
    QCoreApplication app(argc, argv);
    tst_WindowsFileReplacement test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_WindowsFileReplacement.moc"
