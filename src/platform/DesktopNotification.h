// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A notification shown by the desktop's notification server
// (org.freedesktop.Notifications on the session bus). Without a server
// nothing shows and nothing fails: the reason is only logged. Windows has
// no such server here; there nothing shows.

#include <QColor>
#include <QObject>
#include <QString>

namespace tinqua::platform {

class DesktopNotification : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotification(QObject* parent = nullptr);

    // Sends the notification with a small square of swatch as its picture.
    // finished() follows exactly once, never inside this call, when the
    // server has answered or cannot.
    void show(const QString& summary, const QString& body, const QColor& swatch);

signals:
    void finished();
};

} // namespace tinqua::platform
