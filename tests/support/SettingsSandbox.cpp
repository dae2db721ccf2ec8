// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The settings sandbox on Linux: a private XDG_CONFIG_HOME, so the settings
// file is the sandbox's own.
#include "TestSupport.h"

#include <QDir>
#include <QFile>

namespace tinqua::test {

// Remembers whether XDG_CONFIG_HOME was set and what it held, so the destructor can tell "set but
// empty" from "unset". The variable then points at the temporary folder.
SettingsSandbox::SettingsSandbox() {
    hadPrevious_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    previous_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
}

SettingsSandbox::~SettingsSandbox() {
    if (hadPrevious_)
        qputenv("XDG_CONFIG_HOME", previous_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

bool SettingsSandbox::settingsAreAFile() {
    return true;
}

QString SettingsSandbox::settingsFile() const {
    // This path may not exist until seed or the program writes it.
    return dir_.path() + "/Kelvo/Tinqua.reg";
}

void SettingsSandbox::seed(const QStringList& valueLines) const {
    // QFile does not create folders, so Kelvo is made first. If the open still fails, seed writes
    // nothing.
    QDir().mkpath(dir_.path() + "/Kelvo");
    QFile file(settingsFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // Each value line goes below the header and the section line, one per line.
    QByteArray text = "Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n";
    for (const QString& line : valueLines)
        text += line.toUtf8() + "\n";
    file.write(text);
}

QString SettingsSandbox::contents() const {
    QFile file(settingsFile());
    // Empty when no settings file has been written yet.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace tinqua::test
