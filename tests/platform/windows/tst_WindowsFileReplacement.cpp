// Replacing a file on Windows: the new contents whole, the old file's place
// taken, nothing temporary left, and a failure leaving the old contents.
#include "platform/FileReplacement.h"
#include "platform/windows/WindowsFileReplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace tinqua::platform;

namespace {
fs::path pathOf(const QString& path) {
    return fs::path(QDir::toNativeSeparators(path).toStdWString());
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}
} // namespace

class tst_WindowsFileReplacement : public QObject {
    Q_OBJECT
private slots:
    void replaces_data();
    void replaces();
    void keepsTheOldFileWhenItCannotBeReplaced();
    void failsWhereNoFileCanBeMade();
    void removesOnlyStaleTemporaries();
};

void tst_WindowsFileReplacement::replaces_data() {
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("new file") << false << QByteArray("R:255 G:128 B:0,33023\r\n");
    QTest::newRow("existing file") << true << QByteArray("R:1 G:2 B:3,197121\r\n");
    QTest::newRow("emptied") << true << QByteArray();
    QTest::newRow("larger than one write") << true << QByteArray(3 << 20, 'x');
}

void tst_WindowsFileReplacement::replaces() {
    QFETCH(bool, existing);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString target = folder.filePath(QString::fromUtf8("h\u00efstory.tqc"));
    if (existing)
        write(target, "old contents that are longer than the new ones\r\n");
    QVERIFY(windows::replaceFileContents(pathOf(target),
                                         std::string_view(bytes.constData(), bytes.size())));
    QCOMPARE(contents(target), bytes);
    QCOMPARE(entries(folder.path()), QStringList(QFileInfo(target).fileName()));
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
    const bool replaced = windows::replaceFileContents(pathOf(target), "new\r\n");
    CloseHandle(held);
    QVERIFY(!replaced);
    QCOMPARE(contents(target), QByteArray("old\r\n"));
    QCOMPARE(entries(folder.path()), QStringList("history.tqc"));
}

void tst_WindowsFileReplacement::failsWhereNoFileCanBeMade() {
    QTemporaryDir folder;
    const QString target = folder.filePath("missing folder/history.tqc");
    QVERIFY(!windows::replaceFileContents(pathOf(target), "new\r\n"));
    QCOMPARE(entries(folder.path()), QStringList());
}

void tst_WindowsFileReplacement::removesOnlyStaleTemporaries() {
    QTemporaryDir folder;
    const QString fresh = folder.filePath(".history.tqc.aaaaaaaa.tmp");
    const QString stale = folder.filePath(".history.tqc.bbbbbbbb.tmp");
    const QString other = folder.filePath("history.tqc");
    for (const QString& name : {fresh, stale, other})
        write(name, "x");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(pathOf(stale), old);
    auto isTemporary = [](std::string_view name) { return name.ends_with(".tmp"); };
    removeStaleTemporaries(pathOf(folder.path()), isTemporary, std::chrono::seconds(600));
    QCOMPARE(entries(folder.path()), QStringList({".history.tqc.aaaaaaaa.tmp", "history.tqc"}));
    removeStaleTemporaries(pathOf(folder.path()), isTemporary, std::chrono::seconds(0));
    QCOMPARE(entries(folder.path()), QStringList("history.tqc"));
}

QTEST_GUILESS_MAIN(tst_WindowsFileReplacement)
#include "tst_WindowsFileReplacement.moc"
