// The per-user settings store: the registry file underneath, cRegistry and
// the two routines the program calls.
#include "platform/RegistryFile.h"
#include "shell/cRegistry.h"
#include "shell/modRegistry.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace tinqua;
using modRegistry::GetRegValue;
using modRegistry::kProgramSection;
using modRegistry::SetRegValue;

namespace {
// Started as a child process: writes `count` values named prefix0..prefixN.
int writeValuesAsChild(const QString& prefix, int count) {
    for (int i = 0; i < count; ++i)
        SetRegValue(kProgramSection, prefix + QString::number(i), QString::number(i));
    return 0;
}
} // namespace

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
    registry.setClassKey(platform::kHKeyCurrentUser);
    registry.setSectionKey("SOFTWARE\\Kelvo");
    QVERIFY(registry.KeyExists());
    registry.setSectionKey("SOFTWARE\\Other");
    QVERIFY(!registry.KeyExists());
}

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
    QVERIFY2(sandbox.contents().contains("\"v\"=" + storedAs), qPrintable(sandbox.contents()));
}

void tst_SettingsStore::emptyValueReadsDefault() {
    test::SettingsSandbox sandbox;
    SetRegValue(kProgramSection, "last_color", "");
    QVERIFY(sandbox.contents().contains("\"last_color\"=\"\""));
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("0000ff"));
}

void tst_SettingsStore::expandableStrings() {
    test::SettingsSandbox sandbox;
    qputenv("TINQUA_TEST_VAR", "expanded");
    SetRegValue(kProgramSection, "e", "x%TINQUA_TEST_VAR%y");
    SetRegValue(kProgramSection, "p", "100%%");
    SetRegValue(kProgramSection, "u", "%NO_SUCH_TINQUA_VAR%");
    QCOMPARE(GetRegValue(kProgramSection, "e", ""), QString("xexpandedy"));
    QCOMPARE(GetRegValue(kProgramSection, "p", ""), QString("100%%"));
    QCOMPARE(GetRegValue(kProgramSection, "u", ""), QString("%NO_SUCH_TINQUA_VAR%"));
    const QString text = sandbox.contents();
    QVERIFY(text.contains("\"e\"=hex(2):78,25,54")); // bytes of the text as written
    QVERIFY(text.contains("\"p\"=\"100%%\""));
    QVERIFY(cRegistry::needsExpansion("%a%"));
    QVERIFY(!cRegistry::needsExpansion("%%"));
    QVERIFY(!cRegistry::needsExpansion("a%%"));
    QVERIFY(cRegistry::needsExpansion("%%a%"));
}

void tst_SettingsStore::dwordReadsAsDecimalText() {
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"picker_type\"=dword:0000000a", "\"neg\"=dword:ffffffff"});
    QCOMPARE(GetRegValue(kProgramSection, "picker_type", "1"), QString("10"));
    QCOMPARE(GetRegValue(kProgramSection, "neg", "1"), QString("-1"));
    cRegistry registry;
    registry.setClassKey(platform::kHKeyCurrentUser);
    registry.setSectionKey(kProgramSection.toStdString());
    registry.setValueKey("picker_type");
    QCOMPARE(registry.Value(), RegistryValue(std::int32_t{10}));
    QCOMPARE(registry.ValueType(), std::int32_t{platform::kRegDword});
}

void tst_SettingsStore::valuesAreCaseInsensitiveAndKeepOthers() {
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"Other\"=\"kept\"", "\"last_color\"=\"123456\""});
    SetRegValue(kProgramSection, "LAST_COLOR", "abcdef");
    QCOMPARE(GetRegValue(kProgramSection, "last_color", ""), QString("abcdef"));
    QCOMPARE(GetRegValue(kProgramSection, "other", ""), QString("kept"));
    QCOMPARE(sandbox.contents().count("abcdef"), 1);
}

void tst_SettingsStore::twoProcessesWritingLoseNothing() {
    test::SettingsSandbox sandbox;
    const int count = 40;
    QProcess first, second;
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
    for (int i = 0; i < count; ++i) {
        QCOMPARE(GetRegValue(kProgramSection, "a" + QString::number(i), "lost"),
                 QString::number(i));
        QCOMPARE(GetRegValue(kProgramSection, "b" + QString::number(i), "lost"),
                 QString::number(i));
    }
}

void tst_SettingsStore::damagedFiles_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("survivor"); // a value that must still read back, or empty
    const QByteArray good = "Windows Registry Editor Version 5.00\n\n"
                            "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n"
                            "\"last_color\"=\"123456\"\n\"AutoSaveHistory\"=\"True\"\n";
    QTest::newRow("truncated") << good.left(good.size() - 12) << "123456";
    QTest::newRow("broken line") << good + "\"x\"=garbage\n\"y\"=\"un\n"
                                 << "123456";
    QTest::newRow("no header") << good.mid(good.indexOf('[')) << "123456";
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) % 256);
    QTest::newRow("binary garbage") << binary << "";
    QTest::newRow("huge") << good + QByteArray(5 * 1024 * 1024, 'x') << "";
    QTest::newRow("bad hexadecimal") << good + "\"h\"=hex(2):zz,00\n\"d\"=dword:123456789\n"
                                     << "123456";
}

void tst_SettingsStore::damagedFiles() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, survivor);
    test::SettingsSandbox sandbox;
    sandbox.seed({});
    {
        QFile file(sandbox.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
    const QString expected = survivor.isEmpty() ? QString("0000ff") : survivor;
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), expected);

    SetRegValue(kProgramSection, "websafe_colors", "True");
    QCOMPARE(GetRegValue(kProgramSection, "websafe_colors", "False"), QString("True"));
    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), expected);
    // the damaged original is kept beside the new file
    QFile copy(sandbox.settingsFile() + ".damaged");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), contents);
}

void tst_SettingsStore::failedWritesRaiseErrorObjects() {
    test::SettingsSandbox sandbox;
    // a file where the settings folder should be: nothing can be created
    QFile blocker(sandbox.folder() + "/Kelvo");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QCOMPARE(GetRegValue(kProgramSection, "last_color", "0000ff"), QString("0000ff"));
    try {
        SetRegValue(kProgramSection, "last_color", "ff0000");
        QFAIL("no error raised");
    } catch (const RegistryError& error) {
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
    QVERIFY_THROWS_EXCEPTION(RegistryError, registry.setValue(std::string("not bytes")));
}

int main(int argc, char** argv) {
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
