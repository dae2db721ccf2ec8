// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// No notification server to ask: --pick, the only user, is not offered here.
#include "platform/DesktopNotification.h"

#include <QMetaObject>

namespace tinqua::platform {

DesktopNotification::DesktopNotification(QObject* parent) : QObject(parent) {}

void DesktopNotification::show(const QString&, const QString&, const QColor&) {
    QMetaObject::invokeMethod(this, &DesktopNotification::finished, Qt::QueuedConnection);
}

} // namespace tinqua::platform
