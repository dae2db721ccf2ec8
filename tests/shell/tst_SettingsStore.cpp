// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The per-user settings store: the registry file underneath, cRegistry and
// the two routines the program calls.
#include "platform/linux/RegistryFile.h"
#include "shell/cRegistry.h"
#include "shell/modRegistry.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace tinqua;
using modRegistry::GetRegValue;
using modRegistry::kProgramSection;
using modRegistry::SetRegValue;

namespace {
// Byte for byte what sandbox.seed writes for the single value last_color = 123456, so a test can
// check that a file was left exactly as seeded.
const QByteArray kSeeded = "Windows Registry Editor Version 5.00\n\n"
                           "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n"
                           "\"last_color\"=\"123456\"\n";

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// equal.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses one settings file object for its lifetime instead of the per-user one.
class OwnStore {
public:
    // While this object lives, GetRegValue and SetRegValue go through file instead of the default
    // store; the destructor body clears the registration before the member file is destroyed, so
    // no call ever reaches a destroyed store.
    explicit OwnStore(const QString& path) : file(path.toStdString()) {
        platform::RegistryStore::setInstance(&file);
    }
    ~OwnStore() { platform::RegistryStore::setInstance(nullptr); }
    platform::RegistryFile file;
};

// Started as a child process: rewrites a value before "constant" with texts
// of changing length, so every version of the file has another size.
int resizeFileAsChild(int count) {
    for (int i = 0; i < count; ++i)
        SetRegValue(kProgramSection, "a_first", QString(i % 2 ? 3000 : 1, QChar('x')));
    return 0;
}

// Started as a child process: saves `color` as the last colour, holding the
// save half-way (the lock taken, the bytes written) until its standard input
// closes; says "saving" once it holds it.
int saveSlowlyAsChild(const QString& color) {
    OwnStore store(QFile::decodeName(platform::RegistryFile::defaultPath().c_str()));
    // The writer replaces the real write: it writes the bytes, says "saving" and flushes so the
    // parent's waitForReadyRead wakes, then reads standard input until end of file, holding the
    // save open until the parent closes the channel; it returns whether every byte was written.
    store.file.setWriter([](std::FILE* file, std::string_view bytes) {
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        std::puts("saving");
        std::fflush(stdout);
        char line[16];
        while (std::fgets(line, sizeof line, stdin)) {
        }
        return written;
    });
    // Blocks inside the writer above, with the store's lock held, until the parent lets go.
    SetRegValue(kProgramSection, "last_color", color);
    return 0;
}

// Started as a child process: writes `count` values named prefix0..prefixN.
int writeValuesAsChild(const QString& prefix, int count) {
    for (int i = 0; i < count; ++i)
        SetRegValue(kProgramSection, prefix + QString::number(i), QString::number(i));
    return 0;
}
} // namespace

// main is written out by hand: the same binary is started again as a child process in the roles
// the functions above play.
class tst_SettingsStore : public QObject {
    Q_OBJECT
private slots:
    void missingFileReadsDefaultsAndFirstWriteCreatesPath();
    void roundTrip_data();
    void roundTrip();
    void emptyValueReadsDefault();
    void expandableStrings();
    void dwordReadsAsDecimalText();
    void valuesAreCaseInsensitiveAndKeepOthers();
    void twoProcessesWritingLoseNothing();
    void damagedFiles_data();
    void damagedFiles();
    void failedWritesRaiseErrorObjects();
    void fullDiskWriteIsLogged();
    void saveInAnotherProgramStopsNothing();
    void unreadableFileIsNeverReplaced_data();
    void unreadableFileIsNeverReplaced();
    void folderInPlaceOfTheFileStays();
    void startAndCloseReadTheFileOnce();
    void readsNeverSeeHalfAFile();
    void replacementKeepsLinksAndPermissions_data();
    void replacementKeepsLinksAndPermissions();
    void staleTemporaryFilesGoAtTheNextStart();
};

void tst_SettingsStore::missingFileReadsDefaultsAndFirstWriteCreatesPath() {
    test::SettingsSandbox sandbox;
    QVERIFY(!QFile::exists(sandbox.settingsFile()));
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("0000ff"));
    SetRegValue(kProgramSection, "last_color", "ff8000");
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("ff8000"));
    const QString text = sandbox.contents();
    QVERIFY(text.startsWith("Windows Registry Editor Version 5.00\n\n"));
    QVERIFY(text.contains(
        "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n\"last_color\"=\"ff8000\"\n"));
    // the parents of the path exist too
    cRegistry registry;
    // Checks the key's parent, the vendor folder, alone; a sibling that was never written must not
    // exist.
    registry.setClassKey(platform::kHKeyCurrentUser);
    registry.setSectionKey("SOFTWARE\\Kelvo");
    QVERIFY(registry.KeyExists());
    registry.setSectionKey("SOFTWARE\\Other");
    QVERIFY(!registry.KeyExists());
}

// storedAs is the text expected after "v"= in the file: plain text stays quoted with quotes and
// backslashes escaped, while a line break switches the value to the hexadecimal form.
void tst_SettingsStore::roundTrip_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("storedAs");
    QTest::newRow("flag") << "True"
                          << "\"True\"";
    QTest::newRow("quotes and backslashes") << R"(a"b\c)"
                                            << R"("a\"b\\c")";
    QTest::newRow("non-ASCII") << QString::fromUtf8("gr\xc3\xbcn")
                               << QString::fromUtf8("\"gr\xc3\xbcn\"");
    QTest::newRow("line break goes hexadecimal") << "a\nb"
                                                 << "hex(1):61,0a,62,00";
    QTest::newRow("brackets") << "[x]"
                              << "\"[x]\"";
}

void tst_SettingsStore::roundTrip() {
    QFETCH(QString, value);
    QFETCH(QString, storedAs);
    test::SettingsSandbox sandbox;
    SetRegValue(kProgramSection, "v", value);
    QCOMPARE(GetRegValue(kProgramSection, "v", "default"), value);
    // On failure the whole file text is printed, so the stored form can be seen.
    QVERIFY2(sandbox.contents().contains("\"v\"=" + storedAs), qPrintable(sandbox.contents()));
}

void tst_SettingsStore::emptyValueReadsDefault() {
    test::SettingsSandbox sandbox;
    // The empty value is written to the file as "", yet reading it gives back the default.
    SetRegValue(kProgramSection, "last_color", "");
    QVERIFY(sandbox.contents().contains("\"last_color\"=\"\""));
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("0000ff"));
}

void tst_SettingsStore::expandableStrings() {
    test::SettingsSandbox sandbox;
    qputenv("TINQUA_TEST_VAR", "expanded");
    // A value with %NAME% in it is stored in the expandable hexadecimal form and expanded on
    // reading; "100%%" is stored quoted and read back unchanged; an unknown variable is left as
    // written.
    SetRegValue(kProgramSection, "e", "x%TINQUA_TEST_VAR%y");
    SetRegValue(kProgramSection, "p", "100%%");
    SetRegValue(kProgramSection, "u", "%NO_SUCH_TINQUA_VAR%");
    QCOMPARE(GetRegValue(kProgramSection, "e", ""), QString("xexpandedy"));
    QCOMPARE(GetRegValue(kProgramSection, "p", ""), QString("100%%"));
    QCOMPARE(GetRegValue(kProgramSection, "u", ""), QString("%NO_SUCH_TINQUA_VAR%"));
    const QString text = sandbox.contents();
    QVERIFY(text.contains("\"e\"=hex(2):78,25,54")); // bytes of the text as written
    QVERIFY(text.contains("\"p\"=\"100%%\""));
    // A doubled %% never starts an expansion by itself: "%%" and "a%%" need none, while "%a%" and
    // "%%a%" do.
    QVERIFY(cRegistry::needsExpansion("%a%"));
    QVERIFY(!cRegistry::needsExpansion("%%"));
    QVERIFY(!cRegistry::needsExpansion("a%%"));
    QVERIFY(cRegistry::needsExpansion("%%a%"));
}

void tst_SettingsStore::dwordReadsAsDecimalText() {
    test::SettingsSandbox sandbox;
    // DWORD values read back as signed 32-bit decimal text: 0000000a gives "10" and ffffffff gives
    // "-1".
    sandbox.seed({"\"picker_type\"=dword:0000000a", "\"neg\"=dword:ffffffff"});
    QCOMPARE(GetRegValue(kProgramSection, "picker_type", "1"), QString("10"));
    QCOMPARE(GetRegValue(kProgramSection, "neg", "1"), QString("-1"));
    cRegistry registry;
    registry.setClassKey(platform::kHKeyCurrentUser);
    registry.setSectionKey(kProgramSection.toStdString());
    registry.setValueKey("picker_type");
    // Through cRegistry the same value comes back as a 32-bit integer with the DWORD type, not as
    // text.
    QCOMPARE(registry.Value(), RegistryValue(std::int32_t{10}));
    QCOMPARE(registry.ValueType(), std::int32_t{platform::kRegDword});
}

void tst_SettingsStore::valuesAreCaseInsensitiveAndKeepOthers() {
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"Other\"=\"kept\"", "\"last_color\"=\"123456\""});
    // Names match without regard to case: LAST_COLOR replaces last_color rather than adding a
    // second entry, the count of 1 shows no copy remains, and Other is left alone.
    SetRegValue(kProgramSection, "LAST_COLOR", "abcdef");
    QCOMPARE(GetRegValue(kProgramSection, "last_color", ""), QString("abcdef"));
    QCOMPARE(GetRegValue(kProgramSection, "other", ""), QString("kept"));
    QCOMPARE(sandbox.contents().count("abcdef"), 1);
}

void tst_SettingsStore::twoProcessesWritingLoseNothing() {
    test::SettingsSandbox sandbox;
    const int count = 40;
    QProcess first, second;
    // Each child is this same binary; TINQUA_CHILD_WRITES makes main run writeValuesAsChild with
    // prefix a or b, so the two write 40 values each at the same time.
    for (QProcess* p : {&first, &second}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TINQUA_CHILD_WRITES", p == &first ? "a" : "b");
        env.insert("TINQUA_CHILD_COUNT", QString::number(count));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {});
    }
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    // All 80 values must read back: neither process's save may drop the other's values.
    for (int i = 0; i < count; ++i) {
        QCOMPARE(GetRegValue(kProgramSection, "a" + QString::number(i), "lost"),
                 QString::number(i));
        QCOMPARE(GetRegValue(kProgramSection, "b" + QString::number(i), "lost"),
                 QString::number(i));
    }
}

void tst_SettingsStore::damagedFiles_data() {
    QTest::addColumn<QByteArray>("contents");
    // An empty survivor means last_color must fall back to its default.
    QTest::addColumn<QString>("survivor"); // a value that must still read back, or empty
    const QByteArray good = "Windows Registry Editor Version 5.00\n\n"
                            "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n"
                            "\"last_color\"=\"123456\"\n\"AutoSaveHistory\"=\"True\"\n";
    // Cutting 12 bytes ends the file inside the second value's line while last_color stays whole.
    QTest::newRow("truncated") << good.left(good.size() - 12) << "123456";
    QTest::newRow("broken line") << good + "\"x\"=garbage\n\"y\"=\"un\n"
                                 << "123456";
    QTest::newRow("no header") << good.mid(good.indexOf('[')) << "123456";
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) % 256);
    // Filler bytes with no valid content, so no value survives.
    QTest::newRow("binary garbage") << binary << "";
    // With 5 MiB of junk added, not even last_color is expected back.
    QTest::newRow("huge") << good + QByteArray(5 * 1024 * 1024, 'x') << "";
    QTest::newRow("bad hexadecimal") << good + "\"h\"=hex(2):zz,00\n\"d\"=dword:123456789\n"
                                     << "123456";
}

void tst_SettingsStore::damagedFiles() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, survivor);
    test::SettingsSandbox sandbox;
    // Seeded empty first, then its bytes are replaced by the damaged contents.
    sandbox.seed({});
    {
        QFile file(sandbox.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
    const QString expected = survivor.isEmpty() ? QString("0000ff") : survivor;
    // The read must neither throw nor lose the surviving value.
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), expected);

    SetRegValue(kProgramSection, "websafe_colors", "True");
    QCOMPARE(GetRegValue(kProgramSection, "websafe_colors", "False"), QString("True"));
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), expected);
    // the damaged original is kept beside the new file
    QFile copy(sandbox.settingsFile() + ".damaged");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy holds the damaged bytes exactly as they were before the write replaced the file.
    QCOMPARE(copy.readAll(), contents);
}

void tst_SettingsStore::failedWritesRaiseErrorObjects() {
    test::SettingsSandbox sandbox;
    // a file where the settings folder should be: nothing can be created
    QFile blocker(sandbox.folder() + "/Kelvo");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Reading through the blocked folder still gives the default and raises nothing; only the
    // write fails.
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("0000ff"));
    try {
        SetRegValue(kProgramSection, "last_color", "ff0000");
        QFAIL("no error raised");
    } catch (const RegistryError& error) {
        // Number, source and description are checked as the program would see them on the raised
        // error.
        QCOMPARE(error.Number(), 26001);
        QCOMPARE(QString::fromStdString(error.Source()), QString("tst_SettingsStore.cRegistry"));
        QCOMPARE(QString::fromStdString(error.Description()),
                 QString("Failed to create registry Key: 'SOFTWARE\\Kelvo\\Tinqua\\3.0"));
    }

    cRegistry registry;
    registry.setClassKey(platform::kHKeyCurrentUser);
    registry.setSectionKey("S");
    registry.setValueKey("k");
    try {
        registry.setValue(std::string("v"));
        QFAIL("no error raised");
    } catch (const RegistryError& error) {
        QCOMPARE(error.Number(), 26001);
        QCOMPARE(QString::fromStdString(error.Description()),
                 QString("Failed to set registry value Key: '-2147483647',Section: 'S',Key: 'k' "
                         "to value: 'v'"));
    }
    registry.setValueType(platform::kRegBinary);
    // With the binary type set, a string value is refused with an error as well.
    QVERIFY_THROWS_EXCEPTION(RegistryError, registry.setValue(std::string("not bytes")));
}

void tst_SettingsStore::fullDiskWriteIsLogged() {
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"last_color\"=\"123456\""});
    // a file size limit fails writes as a full disk does, without the signal
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 16;
    // Sixteen bytes is far less than the file text, so the save cannot be written.
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("cannot replace .*Tinqua.reg: File too large"));
    bool failed = false;
    try {
        SetRegValue(kProgramSection, "last_color", "ff0000");
    } catch (const RegistryError&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, SIG_DFL);
    QVERIFY(failed);
    // The old file stays whole, and only the settings file and its lock remain in the folder: no
    // temporary file is left behind.
    QCOMPARE(sandbox.contents(), QString::fromUtf8(kSeeded));
    QCOMPARE(QDir(sandbox.folder() + "/Kelvo").entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Tinqua.reg", "Tinqua.reg.lock"}));
}

void tst_SettingsStore::saveInAnotherProgramStopsNothing() {
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"last_color\"=\"123456\""});
    // another Tinqua, half-way through saving its colour
    QProcess saver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TINQUA_CHILD_SAVES_SLOWLY", "abcdef");
    saver.setProcessEnvironment(environment);
    saver.start(QCoreApplication::applicationFilePath(), {});
    // Waits until the child says it is half-way through its save, with the lock taken.
    QVERIFY(saver.waitForReadyRead(30000));
    QCOMPARE(saver.readLine().trimmed(), QByteArray("saving"));
    OwnStore store(sandbox.settingsFile());
    // A fresh store in this process that gives up on the lock after 100 ms, so the refused write
    // below comes quickly.
    store.file.setLockWait(std::chrono::milliseconds(100));

    // a read neither waits for the save nor sees half of it
    QTest::failOnWarning(QRegularExpression("held by another program"));
    // Any warning about the lock fails the test here; the read returns the value from before the
    // other save.
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("123456"));
    // a write waits a while, then is refused and says why
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("not writing .*Tinqua.reg: another program holds"));
    QVERIFY_THROWS_EXCEPTION(RegistryError, SetRegValue(kProgramSection, "last_color", "ff0000"));

    // the other save ends; then writes go through again
    saver.closeWriteChannel();
    QVERIFY(saver.waitForFinished(30000));
    QCOMPARE(saver.exitCode(), 0);
    // The child's saved value is seen, and a new write is accepted.
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("abcdef"));
    SetRegValue(kProgramSection, "last_color", "ff0000");
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("ff0000"));
}

void tst_SettingsStore::unreadableFileIsNeverReplaced_data() {
    QTest::addColumn<int>("error");
    QTest::newRow("permission denied") << EACCES;
    QTest::newRow("input/output error") << EIO;
    QTest::newRow("too many open files") << EMFILE;
}

// Every open goes through the replaced opener, which fails with the row's errno, so the file
// exists but cannot be read.
void tst_SettingsStore::unreadableFileIsNeverReplaced() {
    QFETCH(int, error);
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"last_color\"=\"123456\""});
    const QByteArray before = fileBytes(sandbox.settingsFile());
    OwnStore store(sandbox.settingsFile());
    store.file.setOpener([error](const char*, int) {
        errno = error;
        return -1;
    });
    // The read falls back to the default, the write is refused, and the unreadable file is neither
    // rewritten nor copied aside as damaged.
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("0000ff"));
    QVERIFY_THROWS_EXCEPTION(RegistryError, SetRegValue(kProgramSection, "websafe_colors", "True"));
    QCOMPARE(fileBytes(sandbox.settingsFile()), before);
    QVERIFY(!QFile::exists(sandbox.settingsFile() + ".damaged"));

    // once the file can be read again, nothing of it was lost
    store.file.setOpener({});
    // An empty opener restores normal opening, and the old value is there again.
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("123456"));

    // and a file this user may really not read, where the user is not root
    if (::geteuid() != 0) {
        QVERIFY(QFile::setPermissions(sandbox.settingsFile(), {}));
        QVERIFY_THROWS_EXCEPTION(RegistryError,
                                 SetRegValue(kProgramSection, "websafe_colors", "True"));
        // Permissions are restored before fileBytes reads the file for the comparison.
        QFile::setPermissions(sandbox.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(fileBytes(sandbox.settingsFile()), before);
    }
}

void tst_SettingsStore::folderInPlaceOfTheFileStays() {
    test::SettingsSandbox sandbox;
    // A folder, with a file inside it, stands where the settings file should be.
    QVERIFY(QDir().mkpath(sandbox.settingsFile()));
    QFile inside(sandbox.settingsFile() + "/keep");
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("0000ff"));
    QVERIFY_THROWS_EXCEPTION(RegistryError, SetRegValue(kProgramSection, "last_color", "abcdef"));
    // The refused write leaves the folder and its contents in place.
    QVERIFY(QFileInfo(sandbox.settingsFile()).isDir());
    QVERIFY(QFile::exists(sandbox.settingsFile() + "/keep"));
}

void tst_SettingsStore::startAndCloseReadTheFileOnce() {
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"last_color\"=\"123456\"", "\"picker_type\"=\"2\""});
    OwnStore store(sandbox.settingsFile());
    for (const char* key :
         {"last_color", "AutoSaveHistory", "websafe_colors", "active_sync", "picker_type"})
        GetRegValue(kProgramSection, key, "x");
    SetRegValue(kProgramSection, "AutoSaveHistory", "True");
    SetRegValue(kProgramSection, "last_color", "abcdef");
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "x"), QString("abcdef"));
    // Five reads, two writes and another read cost a single read of the file: later calls work
    // from what was read first.
    QCOMPARE(store.file.readCount(), 1);

    // a change made by another program is seen by the next read
    QFile file(sandbox.settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kSeeded + "\"picker_type\"=\"3\"\n");
    file.close();
    QCOMPARE(GetRegValue(kProgramSection, "picker_type", "x"), QString("3"));
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "x"), QString("123456"));
    // After the file is rewritten from outside, the next read notices the change, reads the file
    // once more and sees its values, including last_color back at 123456.
    QCOMPARE(store.file.readCount(), 2);
}

void tst_SettingsStore::readsNeverSeeHalfAFile() {
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"a_first\"=\"x\"", "\"constant\"=\"kept\""});
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child rewrites the file 1500 times while this loop keeps reading.
    env.insert("TINQUA_CHILD_RESIZES", "1500");
    writer.setProcessEnvironment(env);
    writer.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(writer.waitForStarted());
    int reads = 0;
    int misses = 0;
    while (writer.state() != QProcess::NotRunning) {
        // a fresh object each time, as a starting program has
        platform::RegistryFile file(sandbox.settingsFile().toStdString());
        const auto value =
            file.queryValue(platform::kHKeyCurrentUser, kProgramSection.toStdString(), "constant");
        ++reads;
        // The stored bytes of the text end with a zero byte; any other result, or no value, counts
        // as having read a half-written file.
        if (!value || value->bytes != std::vector<std::uint8_t>{'k', 'e', 'p', 't', 0})
            ++misses;
        // A zero wait only updates the process state, so the loop ends once the child has exited.
        writer.waitForFinished(0);
    }
    QCOMPARE(writer.exitCode(), 0);
    // More than 10 reads shows that the reads really overlapped the writing.
    QVERIFY(reads > 10);
    QCOMPARE(misses, 0);
}

void tst_SettingsStore::replacementKeepsLinksAndPermissions_data() {
    QTest::addColumn<QString>("link"); // what the settings path points at, or empty
    QTest::newRow("regular file") << "";
    QTest::newRow("relative link") << "../real/settings.reg";
    // "ABSOLUTE" is a marker: the link is then made with the absolute path of the real file.
    QTest::newRow("absolute link") << "ABSOLUTE";
    // The settings path points at ../real/second-link, which in turn points at settings.reg.
    QTest::newRow("link to a link") << "../real/second-link";
}

void tst_SettingsStore::replacementKeepsLinksAndPermissions() {
    QFETCH(QString, link);
    test::SettingsSandbox sandbox;
    QVERIFY(QDir().mkpath(sandbox.folder() + "/Kelvo"));
    QVERIFY(QDir().mkpath(sandbox.folder() + "/real"));
    const QString real =
        link.isEmpty() ? sandbox.settingsFile() : sandbox.folder() + "/real/settings.reg";
    {
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kSeeded);
    }
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(real, mode));
    if (link == "ABSOLUTE")
        QVERIFY(QFile::link(real, sandbox.settingsFile()));
    else if (link.endsWith("second-link"))
        QVERIFY(::symlink("settings.reg",
                          QFile::encodeName(sandbox.folder() + "/real/second-link")) == 0 &&
                ::symlink(QFile::encodeName(link), QFile::encodeName(sandbox.settingsFile())) == 0);
    else if (!link.isEmpty())
        QVERIFY(::symlink(QFile::encodeName(link), QFile::encodeName(sandbox.settingsFile())) == 0);

    SetRegValue(kProgramSection, "websafe_colors", "True");
    QCOMPARE(GetRegValue(kProgramSection, "websafe_colors", "False"), QString("True"));
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("123456"));
    // The settings path is still a link where it was one, so the save wrote through the link
    // instead of replacing it.
    QCOMPARE(QFileInfo(sandbox.settingsFile()).isSymLink(), !link.isEmpty());
    QVERIFY(fileBytes(real).contains("\"websafe_colors\"=\"True\""));
    // The owner flags for the current user are masked out because QFile::permissions reports them
    // in addition to the owner bits; the rest must equal the mode set before the save.
    QCOMPARE(QFile::permissions(real) & ~(QFile::ReadUser | QFile::WriteUser), mode);
}

void tst_SettingsStore::staleTemporaryFilesGoAtTheNextStart() {
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"last_color\"=\"123456\""});
    const QString folder = sandbox.folder() + "/Kelvo/";
    // Temporary files of the settings file with an eight-character part; the kept names differ in
    // base name, ending or length of that part.
    const QStringList stale = {".Tinqua.reg.a1b2c3d4.tmp", ".Tinqua.reg.zzzzzzzz.tmp"};
    const QStringList kept = {"Tinqua.reg.lock",         "Tinqua.reg.damaged",
                              "Tinqua.reg.backup",       "Tinqua.reg.damaged.1",
                              ".Other.reg.a1b2c3d4.tmp", ".Tinqua.reg.a1.tmp"};
    for (const QString& name : stale + kept) {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kSeeded);
    }
    // A first read clears the stale temporary files and leaves every other file alone.
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("123456"));
    for (const QString& name : stale)
        QVERIFY2(!QFile::exists(folder + name), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(folder + name), qPrintable(name));
    // a write leaves nothing behind either
    SetRegValue(kProgramSection, "last_color", "abcdef");
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected = kept + QStringList{"Tinqua.reg"};
    expected.sort();
    // After the write the folder holds exactly the kept files and the settings file, so the
    // write's own temporary file is gone too.
    QCOMPARE(left, expected);
}

int main(int argc, char** argv) {
    // Each environment variable selects a child role; the child makes its own application object,
    // runs that role and returns its result instead of running the tests.
    if (qEnvironmentVariableIsSet("TINQUA_CHILD_RESIZES")) {
        QCoreApplication app(argc, argv);
        return resizeFileAsChild(qEnvironmentVariableIntValue("TINQUA_CHILD_RESIZES"));
    }
    if (qEnvironmentVariableIsSet("TINQUA_CHILD_SAVES_SLOWLY")) {
        QCoreApplication app(argc, argv);
        return saveSlowlyAsChild(qEnvironmentVariable("TINQUA_CHILD_SAVES_SLOWLY"));
    }
    if (qEnvironmentVariableIsSet("TINQUA_CHILD_WRITES")) {
        QCoreApplication app(argc, argv);
        return writeValuesAsChild(qEnvironmentVariable("TINQUA_CHILD_WRITES"),
                                  qEnvironmentVariableIntValue("TINQUA_CHILD_COUNT"));
    }
    QCoreApplication app(argc, argv);
    tst_SettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SettingsStore.moc"
