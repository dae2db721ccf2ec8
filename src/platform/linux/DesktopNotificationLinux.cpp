// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/DesktopNotification.h"

#include "platform/ProgramInfo.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>
#include <QMetaObject>

namespace tinqua::platform {

namespace {

// Enabled from warnings up by default, so the qCInfo lines below show only when the category is
// turned on for info.
Q_LOGGING_CATEGORY(lcNotification, "tinqua.notification", QtWarningMsg)

// A picture as the notification protocol carries it: the "image-data" hint,
// signature (iiibiiay).
struct NotificationImage {
    int width = 0;
    int height = 0;
    // Bytes per row; with three 8-bit channels and no alpha, each pixel takes three bytes.
    int rowStride = 0;
    bool hasAlpha = false;
    int bitsPerSample = 8;
    int channels = 3;
    QByteArray data;
};

// Writes the fields in the order of the (iiibiiay) signature; the reading operator below must keep
// the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& image) {
    argument.beginStructure();
    argument << image.width << image.height << image.rowStride << image.hasAlpha
             << image.bitsPerSample << image.channels << image.data;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage& image) {
    argument.beginStructure();
    argument >> image.width >> image.height >> image.rowStride >> image.hasAlpha >>
        image.bitsPerSample >> image.channels >> image.data;
    argument.endStructure();
    return argument;
}

// Big enough for a server to scale down, small enough for one message.
constexpr int kSwatchSide = 64;
// A server answers at once; one that does not must not hold the program.
constexpr int kAnswerTimeoutMs = 3000;

// A solid square: 64x64 pixels of three bytes each gives a row stride of 192 and 12288 bytes with
// no row padding.
NotificationImage swatchImage(const QColor& color) {
    NotificationImage image;
    image.width = kSwatchSide;
    image.height = kSwatchSide;
    image.rowStride = kSwatchSide * image.channels;
    const char pixel[] = {char(color.red()), char(color.green()), char(color.blue())};
    image.data.reserve(image.rowStride * image.height);
    for (int i = 0; i < kSwatchSide * kSwatchSide; ++i)
        image.data.append(pixel, sizeof pixel);
    return image;
}

} // namespace

} // namespace tinqua::platform

// Lets QVariant::fromValue hold the image when it goes into the hints map.
Q_DECLARE_METATYPE(tinqua::platform::NotificationImage)

namespace tinqua::platform {

DesktopNotification::DesktopNotification(QObject* parent) : QObject(parent) {}

void DesktopNotification::show(const QString& summary, const QString& body, const QColor& swatch) {
    // Registers the marshalling operators with the D-Bus type system before any image is sent; it
    // runs on every call.
    qDBusRegisterMetaType<NotificationImage>();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("image-data"), QVariant::fromValue(swatchImage(swatch)));
    hints.insert(QStringLiteral("desktop-entry"), applicationId());
    // Notify's arguments in order: application name, replaces id 0 for a new notification, icon,
    // summary, body, no actions, hints, and expire timeout -1 for the server's default.
    call << QCoreApplication::applicationName() << 0u << applicationId() << summary << body
         << QStringList() << hints << -1;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcNotification) << "no session bus for the notification:"
                               << bus.lastError().message();
        // finished is queued even without a bus, so a caller always gets it after show returns,
        // never inside it.
        QMetaObject::invokeMethod(this, &DesktopNotification::finished, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerTimeoutMs), this);
    // The answer's content is not used; an error is only logged, and finished is emitted either
    // way, once per show.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        if (watcher->isError())
            qCInfo(lcNotification) << "no notification shown:" << watcher->error().message();
        // The watcher is parented to this object and is also deleted after its answer, so repeated
        // shows do not pile up watchers.
        watcher->deleteLater();
        emit finished();
    });
}

} // namespace tinqua::platform
