// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Replacing a whole file: links, permissions and what an interrupted save leaves.
#include "platform/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using tinqua::platform::FileReplacement;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Masks st_mode with 07777 so only the permission, setuid, setgid and sticky bits remain, and the
// file-type bits don't spoil the comparison with the plain modes of the data table; if stat fails,
// info stays zeroed and 0 is returned.
mode_t modeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Runs this test program again as another program that starts up beside a
// save and clears the leftovers of `target`'s folder, as a second Tinqua does.
int removeLeftoversInAnotherProgram(const std::filesystem::path& target) {
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child finds the target through this variable; main checks for it before building
    // QCoreApplication, runs only removeLeftovers and exits with 0.
    environment.insert("TINQUA_CHILD_REMOVES_LEFTOVERS", QFile::decodeName(target.c_str()));
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(), {});
    // Waits at most 30 seconds; a child that fails to start or doesn't finish in time yields -1,
    // which the caller's comparison with 0 turns into a test failure.
    return other.waitForFinished(30000) ? other.exitCode() : -1;
}

} // namespace

class tst_FileReplacement : public QObject {
    Q_OBJECT
private slots:
    void linksStayAndPermissionsAreKept_data();
    void linksStayAndPermissionsAreKept();
    void linkLoopIsLeftAlone();
    void leftoversOfDeadSavesAreRemoved();
    void saveOutlastsAnotherProgramsCleanUp();
};

void tst_FileReplacement::linksStayAndPermissionsAreKept_data() {
    QTest::addColumn<QString>("link"); // what history.tqc points at, or empty for a plain file
    QTest::addColumn<int>("mode");
    QTest::newRow("plain file, group-readable") << "" << 0640;
    QTest::newRow("plain file, world-readable") << "" << 0644;
    QTest::newRow("relative link") << "data/history-real.tqc" << 0600;
    // "ABSOLUTE" is only a marker; it is replaced by the full path of the real file before the
    // link is made.
    QTest::newRow("absolute link") << "ABSOLUTE" << 0604;
}

void tst_FileReplacement::linksStayAndPermissionsAreKept() {
    QFETCH(QString, link);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("data"));
    const QString name = dir.filePath("history.tqc");
    // For a plain file the real file and the name are the same path; otherwise the content lives
    // in data/ and history.tqc becomes a link to it.
    const QString real = link.isEmpty() ? name : dir.filePath("data/history-real.tqc");
    writeBytes(real, "old\r\n");
    // The mode is set after writing so the umask can't alter it, and the final mode check then
    // shows that replace carried it over to the new content.
    QVERIFY(::chmod(QFile::encodeName(real).constData(), static_cast<mode_t>(mode)) == 0);
    const QString pointsAt = link == "ABSOLUTE" ? real : link;
    if (!link.isEmpty())
        QVERIFY(::symlink(QFile::encodeName(pointsAt).constData(),
                          QFile::encodeName(name).constData()) == 0);

    // replace gets the link's name, so it must write through to the real file while history.tqc
    // stays a link.
    QVERIFY(FileReplacement::replace(name.toStdString(), "new\r\n"));
    QCOMPARE(fileBytes(real), QByteArray("new\r\n"));
    QCOMPARE(QFileInfo(name).isSymLink(), !link.isEmpty());
    if (!link.isEmpty())
        QCOMPARE(QFileInfo(name).symLinkTarget(), QFileInfo(real).absoluteFilePath());
    QCOMPARE(modeOf(real), static_cast<mode_t>(mode));
    // nothing else appeared in either folder
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
    QCOMPARE(QDir(dir.filePath("data")).entryList(QDir::Files | QDir::Hidden).size(),
             link.isEmpty() ? 0 : 1);
}

// Two links pointing at each other can't be resolved; replace must return false and must neither
// turn history.tqc into a regular file nor leave a temporary beside it.
void tst_FileReplacement::linkLoopIsLeftAlone() {
    QTemporaryDir dir;
    const QByteArray a = QFile::encodeName(dir.filePath("history.tqc"));
    const QByteArray b = QFile::encodeName(dir.filePath("other.tqc"));
    QVERIFY(::symlink(b.constData(), a.constData()) == 0);
    QVERIFY(::symlink(a.constData(), b.constData()) == 0);
    QVERIFY(!FileReplacement::replace(dir.filePath("history.tqc").toStdString(), "new\r\n"));
    QVERIFY(QFileInfo(dir.filePath("history.tqc")).isSymLink());
    // AllEntries with NoDotAndDotDot counts just the two links, so any leftover would make it
    // three.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .size(),
             2);
}

void tst_FileReplacement::leftoversOfDeadSavesAreRemoved() {
    QTemporaryDir dir;
    const QString name = dir.filePath("history.tqc");
    writeBytes(name, "old\r\n");
    // what saves killed at once and an hour ago left behind
    const QStringList leftovers = {".history.tqc.ab12cd34.tmp", ".history.tqc.zzzzzzzz.tmp"};
    // a save still running in another program, and names that are not ours
    const QString running = ".history.tqc.fresh000.tmp";
    // A three-character tag, another base name and a name without the leading dot and .tmp suffix
    // must all survive, so only the exact pattern of this file's temporaries counts as a leftover.
    const QStringList kept = {running, ".history.tqc.abc.tmp", ".other.tqc.ab12cd34.tmp",
                              "history.tqc.bak"};
    for (const QString& file : leftovers + kept)
        writeBytes(dir.filePath(file), "partial");
    // Only the second leftover is backdated; the first keeps a fresh time yet must still be
    // removed, while the equally fresh running one survives only through its lock.
    const time_t hourAgo = ::time(nullptr) - 3600;
    const utimbuf old{hourAgo, hourAgo};
    QVERIFY(::utime(QFile::encodeName(dir.filePath(leftovers[1])).constData(), &old) == 0);
    // A read-only descriptor is enough for flock; the exclusive lock stands for another program's
    // save in progress, which replace must leave in place.
    const int runningSave =
        ::open(QFile::encodeName(dir.filePath(running)).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(runningSave >= 0);
    QCOMPARE(::flock(runningSave, LOCK_EX), 0);

    QVERIFY(FileReplacement::replace(name.toStdString(), "new\r\n"));
    ::close(runningSave);
    for (const QString& file : leftovers)
        QVERIFY2(!QFile::exists(dir.filePath(file)), qPrintable(file));
    for (const QString& file : kept)
        QVERIFY2(QFile::exists(dir.filePath(file)), qPrintable(file));
    QCOMPARE(fileBytes(name), QByteArray("new\r\n"));
}

void tst_FileReplacement::saveOutlastsAnotherProgramsCleanUp() {
    QTemporaryDir dir;
    const QString name = dir.filePath("history.tqc");
    writeBytes(name, "old\r\n");
    FileReplacement::Options options;
    options.keep = FileReplacement::KeepReplaced::Yes; // a copy is made before the rename
    int cleanUps = 0;
    // Runs between writing the temporary and renaming it over the target; the temporary must exist
    // then, and another process clears leftovers in the same folder at that very moment.
    options.beforeRename = [&](const std::filesystem::path& temporary) {
        QVERIFY(QFile::exists(QFile::decodeName(temporary.c_str())));
        QCOMPARE(removeLeftoversInAnotherProgram(name.toStdString()), 0);
        ++cleanUps;
    };
    QVERIFY(FileReplacement::replace(name.toStdString(), "new\r\n", options));
    QCOMPARE(cleanUps, 1);
    QCOMPARE(fileBytes(name), QByteArray("new\r\n"));
    // With KeepReplaced::Yes the previous content survives as history.tqc.bak.
    QCOMPARE(fileBytes(name + ".bak"), QByteArray("old\r\n"));
    // The temporary must have been renamed away and the other program's cleanup must not have left
    // or taken anything else: exactly the file and its copy remain.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"history.tqc", "history.tqc.bak"}));
}

int main(int argc, char** argv) {
    // Started this way, the program only clears leftovers of the given path and exits 0 without
    // creating QCoreApplication or running tests; the path is turned back into local bytes first.
    if (qEnvironmentVariableIsSet("TINQUA_CHILD_REMOVES_LEFTOVERS")) {
        FileReplacement::removeLeftovers(
            QFile::encodeName(qEnvironmentVariable("TINQUA_CHILD_REMOVES_LEFTOVERS"))
                .toStdString());
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_FileReplacement test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_FileReplacement.moc"
