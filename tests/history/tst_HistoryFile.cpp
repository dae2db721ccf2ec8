// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using tinqua::history::HistoryEntries;
using tinqua::history::HistoryEntry;
using tinqua::history::HistoryFile;
using tinqua::platform::FileReplacement;
using Outcome = HistoryFile::Outcome;

// Lets Outcome be the type of a QTest data column, so the import rows can carry it and QFETCH can
// read it back.
Q_DECLARE_METATYPE(HistoryFile::Outcome)

namespace {

// Asks the file replacement to keep a copy of the file it replaces; only the tests about kept
// copies pass it.
const FileReplacement::Options kKeepReplaced{.keep = FileReplacement::KeepReplaced::Yes};

// Entries as "text=color" lines, so that a mismatch shows what differs.
QStringList describe(const HistoryEntries& entries) {
    QStringList lines;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view text = entries.text(i);
        // The explicit length keeps embedded NUL bytes, so a text such as "\xe4\0\xff" is compared
        // whole rather than cut at its first NUL.
        lines << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) + u'=' +
                     QString::number(entries.color(i));
    }
    return lines;
}

// Count entries named "R:i G:0 B:0" with colour i; for example, 3 gives R:0, R:1 and R:2 with
// colours 0, 1 and 2.
std::vector<HistoryEntry> numberedEntries(int count) {
    std::vector<HistoryEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({"R:" + std::to_string(i) + " G:0 B:0", i});
    return entries;
}

// A file that cannot be opened reads as no bytes, so comparisons against it fail instead of
// stopping the test.
QByteArray readBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY or QCOMPARE here returns only from this helper; the failure is recorded, but
// the calling test goes on.
void writeBytes(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Goes through Qt's local file-name encoding, so std::filesystem sees the same bytes for the path
// that QFile uses.
std::filesystem::path fsPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

// The on-disk form: each entry is "text,colour" ending in CR LF, and one more CR LF closes the
// file. Red is in the low byte, so 255 is red and 255 * 65536 = 16711680 is blue.
const QByteArray kRedThenBlue = "R:255 G:0 B:0,255\r\nR:0 G:0 B:255,16711680\r\n\r\n";

} // namespace

class tst_HistoryFile : public QObject {
    Q_OBJECT

private slots:
    void writesExampleFileByteForByte();
    void writesEmptyHistoryAsOneLineEnd();
    void roundTripKeepsTextsColorsAndOrder();
    void replacesExistingFileCompletely();
    void import_data();
    void import();
    void unreadableFilesLeaveListAlone_data();
    void unreadableFilesLeaveListAlone();
    void failedExportKeepsPreviousFile_data();
    void failedExportKeepsPreviousFile();
    void keptCopyOfReplacedFile_data();
    void keptCopyOfReplacedFile();
    void onlyTheNewestCopiesStay_data();
    void onlyTheNewestCopiesStay();
    void namedPipeIsNeitherReadNorReplacedWhenKept();
    void entriesKeepTheirBytesThroughRemovals();
};

void tst_HistoryFile::writesExampleFileByteForByte() {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("history.tqc");
    // Two entries written must give exactly the bytes of kRedThenBlue, line ends included.
    QVERIFY(HistoryFile::write(fsPath(fileName),
                               {{"R:255 G:0 B:0", 255}, {"R:0 G:0 B:255", 16711680}}));
    QCOMPARE(readBytes(fileName), kRedThenBlue);
}

void tst_HistoryFile::writesEmptyHistoryAsOneLineEnd() {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("empty.tqc");
    QVERIFY(HistoryFile::write(fsPath(fileName), {}));
    // With no entries, only the closing CR LF is written; import_data reads this back as a
    // Complete result that clears the list.
    QCOMPARE(readBytes(fileName), QByteArray("\r\n"));
}

void tst_HistoryFile::roundTripKeepsTextsColorsAndOrder() {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("round.tqc");
    // 45 ordinary entries, then the extremes 16777215 and 0, a repeated entry and a hand-written
    // text with colour -1, all of which must come back in this order.
    std::vector<HistoryEntry> entries = numberedEntries(45);
    entries.push_back({"R:255 G:255 B:255", 16777215});
    entries.push_back({"R:0 G:0 B:0", 0});
    entries.push_back({"R:0 G:0 B:0", 0}); // duplicates stay
    entries.push_back({"edited by hand", -1});
    QVERIFY(HistoryFile::write(fsPath(fileName), entries));

    const HistoryFile::ReadResult result = HistoryFile::read(fsPath(fileName));
    QCOMPARE(result.outcome, Outcome::Complete);
    QCOMPARE(describe(result.entries), describe(entries));
}

void tst_HistoryFile::replacesExistingFileCompletely() {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("history.tqc");
    // 4096 bytes, far longer than the new contents, so any leftover tail from the old file would
    // show up in the byte comparison.
    writeBytes(fileName, QByteArray(4096, 'x'));
    QVERIFY(HistoryFile::write(fsPath(fileName),
                               {{"R:255 G:0 B:0", 255}, {"R:0 G:0 B:255", 16711680}}));
    QCOMPARE(readBytes(fileName), kRedThenBlue);
    // Hidden files are listed too, so a temporary or backup file left by the default options would
    // make this fail.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"history.tqc"});
}

// Each row gives the file bytes, the expected outcome and the entries as "text=colour". Unchanged
// leaves the list alone, Complete replaces it, and Partial keeps only the entries before the first
// bad line.
void tst_HistoryFile::import_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("example file") << kRedThenBlue << Outcome::Complete
                                  << QStringList{"R:255 G:0 B:0=255", "R:0 G:0 B:255=16711680"};
    QTest::newRow("empty history file clears the list")
        << QByteArray("\r\n") << Outcome::Complete << QStringList{};
    // Zero bytes leave the list alone, while a lone CR LF clears it.
    QTest::newRow("zero bytes") << QByteArray() << Outcome::Unchanged << QStringList{};
    QTest::newRow("last line without CR LF")
        << QByteArray("a,1\r\nb,2") << Outcome::Complete << QStringList{"a=1", "b=2"};
    // A file with no CR LF at all is Unchanged, but a missing CR LF on the last of several lines
    // is still Complete.
    QTest::newRow("single line without any CR LF")
        << QByteArray("R:255 G:0 B:0,255") << Outcome::Unchanged << QStringList{};
    QTest::newRow("LF line ends only")
        << QByteArray("a,1\nb,2\n") << Outcome::Unchanged << QStringList{};
    QTest::newRow("empty lines anywhere") << QByteArray("\r\n\r\na,1\r\n\r\n\r\nb,2\r\n\r\n")
                                          << Outcome::Complete << QStringList{"a=1", "b=2"};
    // Reading stops at the first bad line: "c,3" after it is dropped, even though it is valid.
    QTest::newRow("line without comma in the middle")
        << QByteArray("a,1\r\nno comma\r\nc,3\r\n\r\n") << Outcome::Partial << QStringList{"a=1"};
    QTest::newRow("color that is no number")
        << QByteArray("a,1\r\nb,red\r\nc,3\r\n") << Outcome::Partial << QStringList{"a=1"};
    // When the very first line is bad, the outcome is Partial with nothing kept.
    QTest::newRow("empty color field")
        << QByteArray("a,\r\nb,2\r\n") << Outcome::Partial << QStringList{};
    // 4294967296 is 2^32, one past the largest 32-bit value.
    QTest::newRow("color beyond 32 bits")
        << QByteArray("a,1\r\nb,4294967296\r\n") << Outcome::Partial << QStringList{"a=1"};
    QTest::newRow("fields after the second are ignored")
        << QByteArray("a,1,x,y\r\nb,2,\r\n") << Outcome::Complete << QStringList{"a=1", "b=2"};
    // Blanks around the number are allowed, "-1" is negative, "&HFF" is read as hexadecimal 255,
    // and "2.5" gives 2.
    QTest::newRow("number forms of a 32-bit conversion")
        << QByteArray("a, 7 \r\nb,-1\r\nc,&HFF\r\nd,2.5\r\n") << Outcome::Complete
        << QStringList{"a=7", "b=-1", "c=255", "d=2"};
    QTest::newRow("color ending with its decimal point")
        << QByteArray("A,1\r\nB,2.\r\nC,3\r\n") << Outcome::Complete
        << QStringList{"A=1", "B=2", "C=3"};
    // Only CR LF ends a line: "x\ry,5" is one entry whose text holds the CR. "a,1\nb,2" is one
    // line whose colour field "1\nb" is not a number, so the result is Partial.
    QTest::newRow("lone CR or LF does not split")
        << QByteArray("x\ry,5\r\na,1\nb,2\r\n") << Outcome::Partial << QStringList{"x\ry=5"};
    // An empty text before the comma is a valid entry.
    QTest::newRow("empty text") << QByteArray(",9\r\n") << Outcome::Complete << QStringList{"=9"};

    QByteArray many;
    QStringList manyEntries;
    // Forty entries with no closing empty line must all be kept, so reading puts no cap of 30 on
    // the list.
    for (int i = 0; i < 40; ++i) {
        many += "R:" + QByteArray::number(i) + " G:0 B:0," + QByteArray::number(i) + "\r\n";
        manyEntries << QStringLiteral("R:%1 G:0 B:0=%1").arg(i);
    }
    QTest::newRow("more than 30 entries") << many << Outcome::Complete << manyEntries;
}

void tst_HistoryFile::import() {
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, entries);

    // The same bytes are parsed in memory and then read from disk; both paths must give the same
    // outcome and entries.
    const HistoryFile::ReadResult parsed =
        HistoryFile::parse(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(parsed.outcome, outcome);
    QCOMPARE(describe(parsed.entries), entries);

    // The same through a file on disk.
    QTemporaryDir dir;
    const QString fileName = dir.filePath("import.tqc");
    writeBytes(fileName, bytes);
    const HistoryFile::ReadResult read = HistoryFile::read(fsPath(fileName));
    QCOMPARE(read.outcome, outcome);
    QCOMPARE(describe(read.entries), entries);
}

void tst_HistoryFile::unreadableFilesLeaveListAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("empty name") << "empty";
    QTest::newRow("folder") << "folder";
    QTest::newRow("larger than the limit") << "huge";
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe") << "fifo"; // must not wait for a writer
#endif
}

// Every kind here must read as Unchanged with no entries, whatever the reason the file cannot be
// read.
void tst_HistoryFile::unreadableFilesLeaveListAlone() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString fileName = dir.filePath("history.tqc");
    if (kind == "empty") {
        fileName.clear();
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("history.tqc"));
    } else if (kind == "huge") {
        writeBytes(fileName, "a,1\r\n");
        // Grows the file to one byte past kMaxFileSize (the added bytes are zeros), so it is
        // refused for its size alone.
        std::filesystem::resize_file(fsPath(fileName), HistoryFile::kMaxFileSize + 1);
#ifdef Q_OS_UNIX
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(fileName).constData(), 0600), 0);
#endif
    }
    const HistoryFile::ReadResult result = HistoryFile::read(fsPath(fileName));
    QCOMPARE(result.outcome, Outcome::Unchanged);
    QVERIFY(result.entries.empty());
}

void tst_HistoryFile::failedExportKeepsPreviousFile_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("writer fails midway") << "writer";
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("folder is a file") << "parentIsFile";
    QTest::newRow("folder missing") << "parentMissing";
    QTest::newRow("empty name") << "empty";
    QTest::newRow("folder without write permission") << "readOnly";
}

// Every failure must leave the previous file byte for byte, return false and leave no temporary
// file behind.
void tst_HistoryFile::failedExportKeepsPreviousFile() {
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QString previous = dir.filePath("history.tqc");
    writeBytes(previous, kRedThenBlue);
    const std::vector<HistoryEntry> entries = numberedEntries(3);

    QString target = previous;
    FileReplacement::Options options;
    if (failure == "writer") {
        // Writes half the bytes and then reports failure, as a write that breaks off midway would.
        options.writer = [](std::FILE* file, std::string_view bytes) {
            std::fwrite(bytes.data(), 1, bytes.size() / 2, file);
            return false;
        };
    } else if (failure == "folder") {
        target = dir.filePath("sub");
        QVERIFY(QDir(dir.path()).mkdir("sub"));
    } else if (failure == "parentIsFile") {
        // A path under a regular file, so its folder cannot exist.
        target = previous + "/history.tqc";
    } else if (failure == "parentMissing") {
        target = dir.filePath("nowhere/history.tqc");
    } else if (failure == "empty") {
        target.clear();
    } else if (failure == "readOnly") {
        // Removes write permission from the folder. The probe finds out whether this actually
        // stops the current user; if it does not, the permissions are restored before skipping, so
        // the temporary folder can still be removed.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(dir.filePath("probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permissions do not stop this user from writing");
        }
    }

    const bool written = HistoryFile::write(fsPath(target), entries, options);
    // The permissions are restored before any check, so a failing check cannot leave a folder that
    // cannot be deleted.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(readBytes(previous), kRedThenBlue);
    // No temporary file is left behind.
    QStringList expected{"history.tqc"};
    // In the folder row, the test itself made "sub", so it belongs in the listing.
    if (failure == "folder")
        expected << "sub";
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             expected);
}

void tst_HistoryFile::keptCopyOfReplacedFile_data() {
    QTest::addColumn<QByteArray>("previous"); // null: no file
    QTest::addColumn<QStringList>("copies");  // files there before, named .bak, .bak.1, ...
    QTest::addColumn<QString>("keptAs");      // empty: no copy made
    QTest::newRow("first copy") << QByteArray("a,1\r\n") << QStringList{} << "history.tqc.bak";
    QTest::newRow("older copies are never overwritten")
        << QByteArray("a,1\r\n") << QStringList{"old", "older"} << "history.tqc.bak.2";
    // When the old file already holds exactly what is written, no copy is made.
    QTest::newRow("same contents need no copy") << kRedThenBlue << QStringList{} << "";
    QTest::newRow("no previous file") << QByteArray() << QStringList{} << "";
}

void tst_HistoryFile::keptCopyOfReplacedFile() {
    QFETCH(QByteArray, previous);
    QFETCH(QStringList, copies);
    QFETCH(QString, keptAs);
    QTemporaryDir dir;
    const QString fileName = dir.filePath("history.tqc");
    if (!previous.isNull())
        writeBytes(fileName, previous);
    // Copy n is named by keptCopyName: 0 gives ".bak" and n gives ".bak.n", as the expected list
    // below spells out.
    for (int n = 0; n < copies.size(); ++n)
        writeBytes(
            QString::fromStdString(FileReplacement::keptCopyName(fsPath(fileName), n).string()),
            copies[n].toUtf8());
    // With .bak and .bak.1 taken, the new copy must take .bak.2, and the copies already there must
    // stay as they were.
    QVERIFY(HistoryFile::write(
        fsPath(fileName), {{"R:255 G:0 B:0", 255}, {"R:0 G:0 B:255", 16711680}}, kKeepReplaced));
    QCOMPARE(readBytes(fileName), kRedThenBlue);
    for (int n = 0; n < copies.size(); ++n)
        QCOMPARE(readBytes(QString::fromStdString(
                     FileReplacement::keptCopyName(fsPath(fileName), n).string())),
                 copies[n].toUtf8());
    QStringList expected{"history.tqc"};
    for (int n = 0; n < copies.size(); ++n)
        expected << (n == 0 ? QString("history.tqc.bak") : QString("history.tqc.bak.%1").arg(n));
    if (!keptAs.isEmpty()) {
        expected << keptAs;
        QCOMPARE(readBytes(dir.filePath(keptAs)), previous);
    }
    // Sorted to match the listing, which entryList returns sorted by name.
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void tst_HistoryFile::onlyTheNewestCopiesStay_data() {
    QTest::addColumn<int>("copies"); // .bak, .bak.1, ... there before
    QTest::addColumn<int>("oldest"); // the oldest copy left after the save
    // At most ten copies stay, the new one included. With 10 copies the new one is number 10, so 0
    // is removed and 1 to 10 stay. With 1000 copies the new one is number 1000, and 991 to 1000
    // stay.
    QTest::newRow("a few copies") << 3 << 0;
    QTest::newRow("one short of the limit") << 9 << 0;
    QTest::newRow("at the limit") << 10 << 1;
    QTest::newRow("a thousand copies of earlier versions") << 1000 << 991;
}

void tst_HistoryFile::onlyTheNewestCopiesStay() {
    QFETCH(int, copies);
    QFETCH(int, oldest);
    QTemporaryDir dir;
    const QString fileName = dir.filePath("history.tqc");
    writeBytes(fileName, "a,1\r\n");
    auto copyName = [&](int n) {
        return QString::fromStdString(FileReplacement::keptCopyName(fsPath(fileName), n).string());
    };
    for (int n = 0; n < copies; ++n)
        writeBytes(copyName(n), "copy");
    QVERIFY(HistoryFile::write(fsPath(fileName), {{"b", 2}}, kKeepReplaced));
    QCOMPARE(readBytes(fileName), QByteArray("b,2\r\n\r\n"));
    // The new copy takes the next free number, equal to copies, and holds the replaced contents.
    QCOMPARE(readBytes(copyName(copies)), QByteArray("a,1\r\n"));
    QStringList expected{"history.tqc"};
    for (int n = oldest; n <= copies; ++n)
        expected << QFileInfo(copyName(n)).fileName();
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void tst_HistoryFile::namedPipeIsNeitherReadNorReplacedWhenKept() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString fileName = dir.filePath("history.tqc");
    // With a kept copy asked for, the write must fail, the pipe must stay a pipe and no other
    // entry may appear.
    QCOMPARE(::mkfifo(QFile::encodeName(fileName).constData(), 0600), 0);
    // Reading it for a copy would wait for a writer that never comes.
    QVERIFY(!HistoryFile::write(fsPath(fileName), {{"b", 2}}, kKeepReplaced));
    QVERIFY(std::filesystem::is_fifo(fsPath(fileName)));
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"history.tqc"});
#else
    QSKIP("named pipes are a Unix matter");
#endif
}

void tst_HistoryFile::entriesKeepTheirBytesThroughRemovals() {
    // Removing entries one by one from the front, as adding to a long list
    // does, reclaims their bytes now and then; the rest must stay intact.
    std::vector<HistoryEntry> expected = numberedEntries(50);
    // A text holding a NUL and bytes that are not valid UTF-8, with colour -1; it must come
    // through every round byte for byte.
    expected.push_back({std::string("\xe4\0\xff", 3), -1});
    HistoryEntries entries(expected);
    // Each round removes the front entry and adds one at the end, so the list stays at 51 entries
    // throughout.
    for (int round = 0; round < 45; ++round) {
        entries.erase(0);
        expected.erase(expected.begin());
        entries.push_back("added", round);
        expected.push_back({"added", round});
        QCOMPARE(describe(entries), describe(expected));
    }
    // After 45 removals, the numbered entries left are R:45 to R:49 at indices 0 to 4, so the raw
    // text sits at index 5.
    QCOMPARE(entries[5].Text, std::string("\xe4\0\xff", 3));
    // An index equal to size is past the end, so erase does nothing and the size is unchanged.
    entries.erase(entries.size()); // outside: nothing
    QCOMPARE(entries.size(), expected.size());
    entries.clear();
    QVERIFY(entries.empty());
}

// The tests need only a core application, with no windows.
QTEST_GUILESS_MAIN(tst_HistoryFile)
#include "tst_HistoryFile.moc"
