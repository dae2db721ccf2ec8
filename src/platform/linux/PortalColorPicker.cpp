// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "platform/linux/PortalColorPicker.h"

#include "color/UnitChannels.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <cmath>

namespace tinqua::platform {

namespace {

Q_LOGGING_CATEGORY(lcPortal, "tinqua.portal", QtWarningMsg)

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kDesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// A token of its own for each request, so that a late answer to an old one
// never lands on a new one.
QString newToken() {
    // The counter keeps tokens apart within one process, and the eight random hexadecimal digits
    // keep them apart between runs. Being static, it is shared by every picker. For example, the
    // third token made is "tinqua3_" followed by eight hexadecimal digits.
    static quint32 counter = 0;
    return QStringLiteral("tinqua%1_%2")
        .arg(++counter)
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

PickResult failure(PickResult::Status status, const QString& detail) {
    PickResult result;
    result.status = status;
    result.detail = detail;
    return result;
}

// Errors that mean nobody on the bus offers colour picking.
bool meansNoPortal(QDBusError::ErrorType type) {
    // Any other error type, such as a call timeout or a refused access, is reported as Failed
    // instead of Unavailable.
    switch (type) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::Disconnected:
        return true;
    default:
        return false;
    }
}

void withdraw(QDBusConnection& bus, const QString& handle) {
    // Closes the desktop's picker if it is still up; nobody waits for the reply.
    bus.send(QDBusMessage::createMethodCall(kService, handle, kRequestInterface,
                                            QStringLiteral("Close")));
}

} // namespace

PortalColorPicker::PortalColorPicker(QObject* parent)
    : PortalColorPicker(QDBusConnection::sessionBus(), parent) {}

// The timer is connected once here; pick restarts it and finish stops it, so one single-shot timer
// serves every pick.
PortalColorPicker::PortalColorPicker(const QDBusConnection& bus, QObject* parent)
    : ScreenColorPicker(parent), bus_(bus) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDefaultTimeoutMs);
    connect(&timer_, &QTimer::timeout, this, &PortalColorPicker::onTimeout);
}

PortalColorPicker::~PortalColorPicker() {
    // Withdraws a request that is still open, so the desktop's picker is not left on screen after
    // this object is gone.
    if (picking_)
        withdraw(bus_, subscribedPath_);
    unsubscribe();
}

void PortalColorPicker::setTimeout(int milliseconds) {
    timer_.setInterval(milliseconds);
}

bool PortalColorPicker::isPicking() const {
    return picking_;
}

// Drops the leading colon of the unique name and turns dots into underscores. For example, ":1.42"
// with token "tinqua1_0000abcd" gives
// "/org/freedesktop/portal/desktop/request/1_42/tinqua1_0000abcd".
QString PortalColorPicker::requestPath(const QString& uniqueName, const QString& token) {
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// Returns false only while another pick is running. Otherwise it returns true and the result
// always comes later through finished, never from inside this call.
bool PortalColorPicker::pick(const QString& parentWindow) {
    if (picking_)
        return false;
    picking_ = true;
    // The timer starts before anything can fail. This way even a portal that never answers ends
    // the pick within the timeout.
    timer_.start();
    if (!bus_.isConnected()) {
        // Still answered later, as the caller expects.
        QTimer::singleShot(0, this, [this] {
            finish(failure(PickResult::Status::Unavailable, QStringLiteral("no session bus")));
        });
        return true;
    }
    const QString token = newToken();
    // The answer may come as soon as the call is made: listen first.
    if (!subscribe(requestPath(bus_.baseService(), token)))
        qCWarning(lcPortal) << "cannot listen for the portal's answer on" << subscribedPath_;

    // If listening failed, the call is still made. The pick can then end only through an error
    // reply, a different handle or the timeout.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kDesktopPath, kScreenshotInterface,
                                                       QStringLiteral("PickColor"));
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    call << parentWindow << options;
    // The method call gets the same limit as the whole pick. call_ marks the current call, so a
    // watcher that no longer matches belongs to a pick that has ended.
    call_ = new QDBusPendingCallWatcher(bus_.asyncCall(call, timer_.interval()), this);
    connect(call_, &QDBusPendingCallWatcher::finished, this, &PortalColorPicker::onCallFinished);
    return true;
}

void PortalColorPicker::onCallFinished(QDBusPendingCallWatcher* watcher) {
    // Every watcher is released, including stale ones, before deciding whether its reply still
    // matters.
    watcher->deleteLater();
    if (watcher != call_)
        return; // the reply of a pick that has ended
    call_ = nullptr;
    // The reply carries only the request handle; the colour itself arrives later in the Response
    // signal.
    QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        const QDBusError error = reply.error();
        finish(failure(meansNoPortal(error.type()) ? PickResult::Status::Unavailable
                                                   : PickResult::Status::Failed,
                       error.name() + QStringLiteral(": ") + error.message()));
        return;
    }
    // Portals older than the handle token answer on a path of their own choosing.
    const QString handle = reply.value().path();
    if (handle != subscribedPath_) {
        qCInfo(lcPortal) << "the portal answers on" << handle << "instead of" << subscribedPath_;
        // The old subscription is dropped first, so onResponse listens on one request path at a
        // time.
        unsubscribe();
        if (!subscribe(handle))
            finish(failure(PickResult::Status::Failed,
                           QStringLiteral("cannot listen for the answer on ") + handle));
    }
}

// Drops a Response that arrives after the pick has ended, for example one that comes after the
// timeout.
void PortalColorPicker::onResponse(uint code, const QVariantMap& results) {
    if (!picking_)
        return;
    finish(resultOf(code, results));
}

void PortalColorPicker::onTimeout() {
    if (!picking_)
        return;
    // A request path is known only once subscribe ran; the no-bus case never set one, so there is
    // nothing to withdraw.
    if (!subscribedPath_.isEmpty())
        withdraw(bus_, subscribedPath_);
    finish(failure(PickResult::Status::TimedOut, QStringLiteral("no answer from the portal")));
}

PickResult PortalColorPicker::resultOf(uint code, const QVariantMap& results) {
    // Code 0 goes on to read the colour and 1 maps to Cancelled. Any other code maps to Failed,
    // with its number in the detail.
    switch (code) {
    case 0:
        break;
    case 1:
        return failure(PickResult::Status::Cancelled, QString());
    default:
        return failure(PickResult::Status::Failed,
                       QStringLiteral("the portal answered code %1").arg(code));
    }
    const QVariant color = results.value(QStringLiteral("color"));
    // The colour arrives still marshalled as a QDBusArgument, so a plain variant is rejected
    // before the structure is read.
    if (color.metaType() != QMetaType::fromType<QDBusArgument>())
        return failure(PickResult::Status::Failed, QStringLiteral("no color in the answer"));
    const auto argument = color.value<QDBusArgument>();
    // Only a structure of three doubles is read. Any other signature is named in the detail.
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return failure(PickResult::Status::Failed,
                       QStringLiteral("a color of type ") + argument.currentSignature());
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    // When the conversion yields no value, the three channel values go into the detail for the
    // warning log.
    const std::optional<ColorRef> value = colorRefFromUnitChannels(red, green, blue);
    if (!value)
        return failure(
            PickResult::Status::Failed,
            QStringLiteral("a color that is not a number: %1 %2 %3").arg(red).arg(green).arg(blue));
    PickResult result;
    result.status = PickResult::Status::Picked;
    result.color = *value;
    return result;
}

bool PortalColorPicker::subscribe(const QString& path) {
    // The path is recorded even when connect fails. This lets the warning in pick and a later
    // withdraw name the intended path.
    subscribedPath_ = path;
    return bus_.connect(kService, path, kRequestInterface, QStringLiteral("Response"),
                        QStringLiteral("ua{sv}"), this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalColorPicker::unsubscribe() {
    // A second call does nothing, because the path is cleared after the first.
    if (subscribedPath_.isEmpty())
        return;
    bus_.disconnect(kService, subscribedPath_, kRequestInterface, QStringLiteral("Response"),
                    QStringLiteral("ua{sv}"), this, SLOT(onResponse(uint, QVariantMap)));
    subscribedPath_.clear();
}

// The timer, the subscription, call_ and picking_ are all reset before the emit. A slot that
// starts a new pick from finished therefore finds an idle picker.
void PortalColorPicker::finish(const PickResult& result) {
    timer_.stop();
    unsubscribe();
    // A reply still on its way belongs to this pick and is dropped.
    call_ = nullptr;
    picking_ = false;
    // A cancel is the user's choice, so only the other outcomes that are not Picked are logged.
    if (result.status != PickResult::Status::Picked &&
        result.status != PickResult::Status::Cancelled)
        qCWarning(lcPortal) << "color pick failed:" << result.detail;
    emit finished(result);
}

} // namespace tinqua::platform
