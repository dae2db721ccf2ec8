// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Tells the tests' portal backend (on the session bus) how to answer the
// next colour picks, and what it has been asked.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

namespace tinqua::test {

class PortalBackendControl {
public:
    // Response code, colour as "ddd:r,g,b" / "iii:..." / "s:text" ("" for
    // none), and a delay before the answer.
    static bool setAnswer(uint code, const QString& color, int delayMs = 0) {
        return call(QStringLiteral("SetAnswer"), {code, color, delayMs}).type() ==
               QDBusMessage::ReplyMessage;
    }
    // How many picks were asked for, and how many requests were closed.
    static int picks() { return counts().value(0).toInt(); }
    static int closes() { return counts().value(1).toInt(); }

private:
    static QList<QVariant> counts() { return call(QStringLiteral("Counts"), {}).arguments(); }
    static QDBusMessage call(const QString& method, const QList<QVariant>& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.tinqua.TestPortal"), QStringLiteral("/org/tinqua/TestPortal"),
            QStringLiteral("org.tinqua.TestPortal"), method);
        message.setArguments(arguments);
        return QDBusConnection::sessionBus().call(message);
    }
};

} // namespace tinqua::test
