// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A desktop notification server of the tests' own on the session bus: it
// keeps what it is asked to show. Its answers need the test's event loop.

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tinqua::test {

// The "image-data" hint, (iiibiiay).
struct NotificationPicture {
    // This is the D-Bus signature actually found. The fields below keep their defaults unless it
    // equals "(iiibiiay)".
    QString signature;
    int width = 0;
    int height = 0;
    int rowStride = 0;
    bool hasAlpha = false;
    int bitsPerSample = 0;
    int channels = 0;
    QByteArray data;

    // Reads the structure in signature order: width, height, row stride, alpha flag, bits per
    // sample, channels, then the pixel bytes. A hint that is not a QDBusArgument, or has another
    // signature, yields a default picture. Tests can read signature to tell these cases apart.
    static NotificationPicture from(const QVariant& hint) {
        NotificationPicture picture;
        if (!hint.canConvert<QDBusArgument>())
            return picture;
        const auto argument = hint.value<QDBusArgument>();
        picture.signature = argument.currentSignature();
        if (picture.signature != QLatin1String("(iiibiiay)"))
            return picture;
        argument.beginStructure();
        argument >> picture.width >> picture.height >> picture.rowStride >> picture.hasAlpha >>
            picture.bitsPerSample >> picture.channels >> picture.data;
        argument.endStructure();
        return picture;
    }
};

struct ShownNotification {
    QString appName;
    QString icon;
    QString summary;
    QString body;
    QVariantMap hints;
};

class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    static inline const QString kService = QStringLiteral("org.freedesktop.Notifications");

    explicit FakeNotificationServer(QDBusConnection bus = QDBusConnection::sessionBus())
        : bus_(bus) {}

    // The slots are exported at the well-known path before the name is claimed, so a client that
    // sees the service can call it straight away. Returns false if either step fails.
    bool start() {
        return bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                   QDBusConnection::ExportAllSlots) &&
               bus_.registerService(kService);
    }
    // Leaves the bus without a server, and comes back.
    bool leave() { return bus_.unregisterService(kService); }
    // Reclaims only the name; the object registered by start stays exported, so start must have
    // run first.
    bool comeBack() { return bus_.registerService(kService); }

    // Each Notify call appends one entry here, in arrival order.
    QList<ShownNotification> shown;

public slots:
    // Answers with the 1-based count so far as the notification id. Because replacesId is ignored,
    // every call adds a new entry, even one meant to replace an earlier notification.
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout) {
        Q_UNUSED(replacesId)
        Q_UNUSED(actions)
        Q_UNUSED(timeout)
        shown.append({appName, icon, summary, body, hints});
        return uint(shown.size());
    }
    // Advertises body as the only capability.
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }

private:
    QDBusConnection bus_;
};

} // namespace tinqua::test
