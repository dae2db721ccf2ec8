// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The settings sandbox on Windows, where the settings live in the registry:
// the program's key is emptied when the sandbox is made and when it goes, and
// seed() and contents() read and write it in the registry export format the
// tests use on Linux.
#include "TestSupport.h"

#include <QRegularExpression>

#include <windows.h>

namespace tinqua::test {

namespace {

const wchar_t* const kKey = L"SOFTWARE\\Kelvo\\Tinqua\\3.0";
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n\n"
                           "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n";

void clearKey() {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
}

QString quoted(QString text) {
    return '"' + text.replace('\\', "\\\\").replace('"', "\\\"") + '"';
}

QString hexBytes(const BYTE* bytes, DWORD size) {
    QStringList parts;
    for (DWORD i = 0; i < size; ++i)
        parts << QString::asprintf("%02x", bytes[i]);
    return parts.join(',');
}

} // namespace

SettingsSandbox::SettingsSandbox() {
    clearKey();
}

SettingsSandbox::~SettingsSandbox() {
    clearKey();
}

bool SettingsSandbox::settingsAreAFile() {
    return false;
}

// No file: Windows keeps the settings in the registry.
QString SettingsSandbox::settingsFile() const {
    return dir_.path() + "/Kelvo/Tinqua.reg";
}

// Writes "name"="text" and "name"=dword:hex lines as REG_SZ and REG_DWORD values.
void SettingsSandbox::seed(const QStringList& valueLines) const {
    clearKey();
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    static const QRegularExpression text(R"re(^"([^"]*)"="(.*)"$)re");
    static const QRegularExpression dword(R"re(^"([^"]*)"=dword:([0-9a-fA-F]{8})$)re");
    for (const QString& line : valueLines) {
        if (const auto match = text.match(line); match.hasMatch()) {
            const std::wstring name = match.captured(1).toStdWString();
            const std::wstring value =
                match.captured(2).replace("\\\"", "\"").replace("\\\\", "\\").toStdWString();
            RegSetValueExW(key, name.c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        } else if (const auto number = dword.match(line); number.hasMatch()) {
            const std::wstring name = number.captured(1).toStdWString();
            const DWORD value = number.captured(2).toUInt(nullptr, 16);
            RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                           sizeof value);
        }
    }
    RegCloseKey(key);
}

// The key's values as the registry export format writes them; empty when there is no key.
QString SettingsSandbox::contents() const {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    QString result = QString::fromLatin1(kHeader);
    for (DWORD index = 0;; ++index) {
        wchar_t name[16384];
        DWORD nameLength = std::size(name);
        BYTE data[65536];
        DWORD size = sizeof data;
        DWORD type = 0;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data, &size) !=
            ERROR_SUCCESS)
            break;
        const QString valueName = QString::fromWCharArray(name, int(nameLength));
        if (type == REG_SZ) {
            QString value = QString::fromWCharArray(reinterpret_cast<const wchar_t*>(data),
                                                    int(size / sizeof(wchar_t)));
            while (value.endsWith(QChar(0)))
                value.chop(1);
            result += quoted(valueName) + '=' + quoted(value) + '\n';
        } else if (type == REG_DWORD && size == sizeof(DWORD)) {
            DWORD value = 0;
            memcpy(&value, data, sizeof value);
            result += quoted(valueName) + QString::asprintf("=dword:%08lx\n", value);
        } else {
            const QString kind =
                type == REG_EXPAND_SZ ? "hex(2)" : QString::asprintf("hex(%lx)", type);
            result += quoted(valueName) + '=' + kind + ':' + hexBytes(data, size) + '\n';
        }
    }
    RegCloseKey(key);
    return result;
}

} // namespace tinqua::test
