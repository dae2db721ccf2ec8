// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Helpers shared by the tests: a private settings folder and a message-box
// recorder that answers every message at once.

#include "widgets/MessageService.h"

#include <QStringList>
#include <QTemporaryDir>

namespace tinqua::test {

// Fresh settings for the lifetime of the object: XDG_CONFIG_HOME points at a
// folder of its own (on Windows, SettingsSandboxWindows.cpp: the program's
// registry key is emptied instead).
class SettingsSandbox {
public:
    SettingsSandbox();
    ~SettingsSandbox();
    QString settingsFile() const; // .../Kelvo/Tinqua.reg
    QString folder() const { return dir_.path(); }
    // Writes the settings file with the given lines below the header and section.
    void seed(const QStringList& valueLines) const;
    QString contents() const;
    // False on Windows, where the settings are registry values, not a file
    // a test can damage or block.
    static bool settingsAreAFile();

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

// Records messages instead of showing them; installed for its lifetime.
class MessageRecorder : public widgets::MessageService {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    void information(QWidget* parent, const QString& title, const QString& text) override;

    QStringList texts;
    QStringList titles;
};

} // namespace tinqua::test
