// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Screen colour picks through the desktop portal
// (org.freedesktop.portal.Screenshot.PickColor over the session bus). Needs
// only a QCoreApplication: no window of the program has to exist.

#include "platform/ScreenColorPicker.h"

#include <QDBusConnection>
#include <QTimer>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace tinqua::platform {

class PortalColorPicker : public ScreenColorPicker {
    Q_OBJECT
public:
    // The desktop's picker waits for the user; this long, then the request is withdrawn.
    static constexpr int kDefaultTimeoutMs = 120000;

    explicit PortalColorPicker(QObject* parent = nullptr);
    explicit PortalColorPicker(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalColorPicker() override;

    // The longest wait from the call to the answer.
    void setTimeout(int milliseconds);

    bool pick(const QString& parentWindow) override;
    bool isPicking() const override;

    // The object path on which the portal answers a request made with a
    // handle token by the connection with that unique name.
    static QString requestPath(const QString& uniqueName, const QString& token);
    // The outcome of a Response(code, results) signal.
    static PickResult resultOf(uint code, const QVariantMap& results);

private slots:
    void onResponse(uint code, const QVariantMap& results);

private:
    void onCallFinished(QDBusPendingCallWatcher* watcher);
    void onTimeout();
    bool subscribe(const QString& path);
    void unsubscribe();
    void finish(const PickResult& result);

    QDBusConnection bus_;
    QTimer timer_;
    bool picking_ = false;
    QString subscribedPath_;
    QDBusPendingCallWatcher* call_ = nullptr;
};

} // namespace tinqua::platform
