// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The settings in the real registry: the text types chosen by the % rule,
// expansion on read, texts stored as UTF-16, numbers written by other tools.
#include "platform/RegistryStore.h"
#include "platform/windows/WindowsRegistry.h"
#include "shell/modRegistry.h"

#include <QTest>

#include <windows.h>

using namespace tinqua;
using modRegistry::GetRegValue;
using modRegistry::SetRegValue;

namespace {
// A key of this test run only, removed at the end, so that a run on a real
// machine leaves the user's settings alone.
const QString kSection =
    QStringLiteral("SOFTWARE\\Kelvo\\TinquaTest\\%1").arg(GetCurrentProcessId());

// The value exactly as it is stored, read beside the code under test, so a test sees the type and
// the bytes SetRegValue wrote. found stays false, with type REG_NONE, when the key or the value is
// missing or the second read fails.
struct RawValue {
    DWORD type = REG_NONE;
    QByteArray data;
    bool found = false;
};

// Opens the test key read-only, asks for the size with a null buffer, then reads into a buffer of
// that size. A key that cannot be opened gives the empty RawValue and no handle to close.
RawValue rawValue(const QString& name) {
    RawValue value;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(kSection.utf16()), 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return value;
    DWORD size = 0;
    const auto* valueName = reinterpret_cast<const wchar_t*>(name.utf16());
    if (RegQueryValueExW(key, valueName, nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.data.resize(static_cast<qsizetype>(size));
        value.found =
            RegQueryValueExW(key, valueName, nullptr, &value.type,
                             reinterpret_cast<BYTE*>(value.data.data()), &size) == ERROR_SUCCESS;
    }
    // Closed on every path that opened it, so these checks leave no handle of their own behind.
    RegCloseKey(key);
    return value;
}

// What a text looks like stored as UTF-16 with its terminator.
QByteArray utf16Data(const QString& text) {
    // The length counts the terminator: "True" is 4 units plus 1, that is 5 × 2 = 10 bytes, the
    // size a stored REG_SZ of "True" has.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()),
                      (text.size() + 1) * static_cast<qsizetype>(sizeof(char16_t)));
}

// Writes a value past SetRegValue, as another tool would, creating the test key if it is missing.
void writeRaw(const QString& name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(kSection.utf16()),
                             0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
             ERROR_SUCCESS);
    QCOMPARE(RegSetValueExW(key, reinterpret_cast<const wchar_t*>(name.utf16()), 0, type,
                            static_cast<const BYTE*>(data), size),
             ERROR_SUCCESS);
    RegCloseKey(key);
}
} // namespace

class tst_WindowsRegistry : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void missingKeyReadsDefaultAndFirstWriteCreatesIt();
    void textRoundTrip_data();
    void textRoundTrip();
    void expandableTextIsExpandedOnRead();
    void emptyTextIsOneTerminator();
    void dwordFromAnotherToolReadsAsDecimal();
    void readLeavesNoKeyOpen();
};

// The variable is set in this process only, so the expansion test has a known value to expand to.
void tst_WindowsRegistry::init() {
    SetEnvironmentVariableW(L"TINQUA_TEST_FOLDER", L"C:\\Tinqua Test");
}

// Deleting the whole tree after each test is what lets the next test start with no key at all,
// which the missing-key test needs.
void tst_WindowsRegistry::cleanup() {
    RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(kSection.utf16()));
    SetEnvironmentVariableW(L"TINQUA_TEST_FOLDER", nullptr);
}

// A read of a missing key must give the default without creating the key; only the write creates
// it.
void tst_WindowsRegistry::missingKeyReadsDefaultAndFirstWriteCreatesIt() {
    QCOMPARE(GetRegValue(kSection, "last_color", "0000ff"), QString("0000ff"));
    QVERIFY(!platform::RegistryStore::instance().keyExists(platform::kHKeyCurrentUser,
                                                           kSection.toStdString()));
    SetRegValue(kSection, "last_color", "12ab9f");
    QCOMPARE(GetRegValue(kSection, "last_color", "0000ff"), QString("12ab9f"));
    QVERIFY(rawValue("last_color").found);
}

// The % rule: REG_EXPAND_SZ only for two % signs with something between them; "%%" side by side
// and a single "50%" stay REG_SZ.
void tst_WindowsRegistry::textRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("storedType");
    QTest::newRow("flag") << "True" << int(REG_SZ);
    QTest::newRow("color") << "0000ff" << int(REG_SZ);
    QTest::newRow("two percent signs side by side") << "%%" << int(REG_SZ);
    QTest::newRow("one percent sign") << "50%" << int(REG_SZ);
    QTest::newRow("percent signs two apart") << "%a%" << int(REG_EXPAND_SZ);
    QTest::newRow("unknown variable stays as written")
        << "%TINQUA_NO_SUCH_VARIABLE%\\x" << int(REG_EXPAND_SZ);
    // Includes a character outside the Basic Multilingual Plane, stored as a surrogate pair, so
    // the check covers UTF-16 and not a code page.
    QTest::newRow("beyond the code page")
        << QString::fromUtf8("gr\u00fcn \u6f22\u5b57 \U0001F600") << int(REG_SZ);
}

// Each row checks the stored type, the stored bytes and the text read back; for the unknown
// variable the read back leaves "%TINQUA_NO_SUCH_VARIABLE%" as written.
void tst_WindowsRegistry::textRoundTrip() {
    QFETCH(QString, text);
    QFETCH(int, storedType);
    SetRegValue(kSection, "value", text);
    const RawValue raw = rawValue("value");
    QVERIFY(raw.found);
    QCOMPARE(int(raw.type), storedType);
    QCOMPARE(raw.data, utf16Data(text));
    QCOMPARE(GetRegValue(kSection, "value", "default"), text);
}

// Stored unexpanded, read expanded: with the variable from init the read gives C:\Tinqua
// Test\history.tqc.
void tst_WindowsRegistry::expandableTextIsExpandedOnRead() {
    SetRegValue(kSection, "folder", "%TINQUA_TEST_FOLDER%\\history.tqc");
    QCOMPARE(int(rawValue("folder").type), int(REG_EXPAND_SZ));
    QCOMPARE(rawValue("folder").data, utf16Data("%TINQUA_TEST_FOLDER%\\history.tqc"));
    QCOMPARE(GetRegValue(kSection, "folder", ""), QString("C:\\Tinqua Test\\history.tqc"));
}

// An empty text is stored as one UTF-16 terminator, two zero bytes.
void tst_WindowsRegistry::emptyTextIsOneTerminator() {
    SetRegValue(kSection, "last_color", "");
    const RawValue raw = rawValue("last_color");
    QCOMPARE(int(raw.type), int(REG_SZ));
    QCOMPARE(raw.data, QByteArray(2, '\0'));
    // an empty setting cannot be told from a missing one
    QCOMPARE(GetRegValue(kSection, "last_color", "0000ff"), QString("0000ff"));
}

// REG_DWORD values read as signed decimal text: 2 gives "2", and 0xFFFFFFFF gives "-1".
void tst_WindowsRegistry::dwordFromAnotherToolReadsAsDecimal() {
    const DWORD two = 2;
    writeRaw("picker_type", REG_DWORD, &two, sizeof two);
    QCOMPARE(GetRegValue(kSection, "picker_type", "1"), QString("2"));
    const DWORD big = 0xFFFFFFFFu;
    writeRaw("picker_type", REG_DWORD, &big, sizeof big);
    QCOMPARE(GetRegValue(kSection, "picker_type", "1"), QString("-1"));
}

void tst_WindowsRegistry::readLeavesNoKeyOpen() {
    SetRegValue(kSection, "active_sync", "True");
    QCOMPARE(GetRegValue(kSection, "active_sync", "False"), QString("True"));
    // A key still open by this process would keep the deleted key's handle
    // alive; the delete would still succeed, so look at the handle count instead.
    DWORD before = 0;
    GetProcessHandleCount(GetCurrentProcess(), &before);
    // Twenty reads, so a handle kept by each read would show as twenty more handles.
    for (int i = 0; i < 20; ++i)
        GetRegValue(kSection, "active_sync", "False");
    DWORD after = 0;
    GetProcessHandleCount(GetCurrentProcess(), &after);
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(tst_WindowsRegistry)
#include "tst_WindowsRegistry.moc"
