// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Every message box of the program goes through here, so that tests can
// answer them instead of a user.

#include <QString>

class QWidget;

namespace tinqua::widgets {

class MessageService {
public:
    virtual ~MessageService() = default;
    // An information message with an OK button; returns when it is dismissed.
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;

    static MessageService& instance();
    // Replaces the service (nullptr restores the default); the caller keeps ownership.
    static void setInstance(MessageService* service);
};

// The program's own message: OK button, the program's name as title.
void showProgramMessage(QWidget* parent, const QString& text);

// The program's name, used as the title of its messages.
QString programName();

} // namespace tinqua::widgets
