// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// A desktop portal backend for the tests: answers the portal frontend's
// Screenshot.PickColor and Access.AccessDialog as the test tells it, over a
// control interface on the same bus.
//
//   TestPortalBackend --ready FILE   serve; FILE is written once the name is owned
//   TestPortalBackend --wait-for NAME   wait (10 s at most) until NAME is on the bus

#include "PortalColorValue.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

const QString kServiceName = QStringLiteral("org.tinqua.TestPortal");
// Registered with SubPath, so request handles below this path reach the same object.
const QString kDesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kControlPath = QStringLiteral("/org/tinqua/TestPortal");
const QString kControlInterface = QStringLiteral("org.tinqua.TestPortal");
const QString kScreenshot = QStringLiteral("org.freedesktop.impl.portal.Screenshot");
const QString kAccess = QStringLiteral("org.freedesktop.impl.portal.Access");
const QString kRequest = QStringLiteral("org.freedesktop.impl.portal.Request");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// One virtual object serves both the portal implementation interfaces under the desktop path and
// the control interface. Picks and control calls therefore share the answer settings and counters.
class Backend : public QDBusVirtualObject {
public:
    explicit Backend(QDBusConnection bus) : bus_(std::move(bus)) {}

    QString introspect(const QString&) const override { return QString(); }

    // Dispatches on interface and member. Returning false for anything else lets Qt D-Bus report
    // the call as unhandled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        const QString member = message.member();
        if (message.interface() == kScreenshot && member == QLatin1String("PickColor")) {
            pickColor(message);
            return true;
        }
        if (message.interface() == kAccess && member == QLatin1String("AccessDialog")) {
            // The access dialog is always granted: response 0 with no results.
            bus_.send(message.createReply({0u, QVariantMap()}));
            return true;
        }
        // Counts the close and drops any answer still waiting on its timer, so a request closed in
        // time never gets a reply.
        if (message.interface() == kRequest && member == QLatin1String("Close")) {
            ++closes_;
            pending_.remove(message.path());
            bus_.send(message.createReply());
            return true;
        }
        if (message.interface() == kProperties) {
            properties(message);
            return true;
        }
        if (message.interface() == kControlInterface) {
            control(message);
            return true;
        }
        return false;
    }

private:
    void pickColor(const QDBusMessage& message) {
        ++picks_;
        // The first argument is the request handle's object path. It keys the pending answer and
        // is kept for LastHandle.
        const QString handle = message.arguments().value(0).value<QDBusObjectPath>().path();
        lastHandle_ = handle;
        QVariantMap results;
        // An empty colour setting leaves the results map empty.
        if (!color_.isEmpty())
            results.insert(QStringLiteral("color"), tinqua::test::portalColorValue(color_));
        const QDBusMessage reply = message.createReply({code_, results});
        // A delay of zero or less answers at once.
        if (delayMs_ <= 0) {
            bus_.send(reply);
            return;
        }
        // Answered later unless the request is closed first.
        pending_.insert(handle, reply);
        // The timer captures this. That holds because the backend lives in main for the whole
        // event loop.
        QTimer::singleShot(delayMs_, [this, handle] {
            if (pending_.contains(handle))
                bus_.send(pending_.take(handle));
        });
    }

    void properties(const QDBusMessage& message) {
        QVariantMap all;
        // Only the Screenshot interface has a property, version 2. GetAll on any other interface
        // answers an empty map.
        if (message.arguments().value(0).toString() == kScreenshot)
            all.insert(QStringLiteral("version"), 2u);
        if (message.member() == QLatin1String("GetAll")) {
            bus_.send(message.createReply(all));
            return;
        }
        const QString name = message.arguments().value(1).toString();
        // Get for an unknown name or interface answers InvalidArgs.
        if (!all.contains(name)) {
            bus_.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), name));
            return;
        }
        // The value is wrapped in QDBusVariant so that Get answers with a variant, as the
        // Properties interface requires.
        bus_.send(message.createReply(QVariant::fromValue(QDBusVariant(all.value(name)))));
    }

    // SetAnswer needs exactly three arguments; otherwise it falls through to the unknown-method
    // error. The values it sets hold for every later pick until changed.
    void control(const QDBusMessage& message) {
        const QString member = message.member();
        const QList<QVariant> args = message.arguments();
        if (member == QLatin1String("SetAnswer") && args.size() == 3) {
            code_ = args.at(0).toUInt();
            color_ = args.at(1).toString();
            delayMs_ = args.at(2).toInt();
            bus_.send(message.createReply());
        } else if (member == QLatin1String("Counts")) {
            bus_.send(message.createReply({picks_, closes_}));
        } else if (member == QLatin1String("LastHandle")) {
            bus_.send(message.createReply(lastHandle_));
        } else {
            bus_.send(message.createErrorReply(QDBusError::UnknownMethod, member));
        }
    }

    QDBusConnection bus_;
    uint code_ = 0;
    // Until a test calls SetAnswer, picks get response 0 with this colour, at once.
    QString color_ = QStringLiteral("ddd:0,0,0");
    int delayMs_ = 0;
    int picks_ = 0;
    int closes_ = 0;
    QString lastHandle_;
    QHash<QString, QDBusMessage> pending_;
};

// Polls every 20 ms for up to 10 s. Returns the exit code: 0 once the name is registered, 1
// otherwise. A missing bus interface counts as not registered.
int waitFor(const QString& name) {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (bus && bus->isServiceRegistered(name))
            return 0;
        QThread::msleep(20);
    }
    std::fprintf(stderr, "%s did not appear on the bus\n", qPrintable(name));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--wait-for"))
        return waitFor(args.at(2));
    // Any other argument shape prints usage and exits with 2, distinct from the 1 used for bus
    // failures.
    if (args.size() != 3 || args.at(1) != QLatin1String("--ready")) {
        std::fprintf(stderr, "usage: %s --ready FILE | --wait-for NAME\n", argv[0]);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    Backend backend(bus);
    // Both objects are registered before the name is claimed, so a client that sees the name finds
    // them answering.
    if (!bus.registerVirtualObject(kDesktopPath, &backend, QDBusConnection::SubPath) ||
        !bus.registerVirtualObject(kControlPath, &backend) || !bus.registerService(kServiceName)) {
        std::fprintf(stderr, "cannot serve on the session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    QFile ready(args.at(2));
    // The ready file is written only after the name is owned, so waiting for it means calls will
    // be answered. A short write exits with 1.
    if (!ready.open(QIODevice::WriteOnly) || ready.write("ready\n") != 6)
        return 1;
    ready.close();
    return app.exec();
}
