// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Which way to screen colours each session gets: exact X11 reads only where
// they see the screen, the desktop portal on Wayland and under XWayland.

#include "platform/linux/ScreenAccess.h"

#include <QTest>

using tinqua::platform::ScreenAccess;
using tinqua::platform::ScreenAccessFacts;

// Registers ScreenAccess with the meta-type system, so it can be a QTest column and a QFETCH type.
Q_DECLARE_METATYPE(ScreenAccess)

class tst_ScreenAccess : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

// Each row is one set of session facts: the Qt platform name, whether a Wayland display and an X11
// display are present, and whether the X11 root window can be read. It is followed by the expected
// choice and the text describeScreenAccess should give.
void tst_ScreenAccess::choice_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("waylandDisplay");
    QTest::addColumn<bool>("x11Display");
    QTest::addColumn<bool>("rootReadable");
    QTest::addColumn<ScreenAccess>("expected");
    QTest::addColumn<QString>("reason");

    QTest::newRow("X11 session") << "xcb" << false << true << true << ScreenAccess::X11Reads
                                 << "X11 root window reads";
    // Under XWayland the root window reads, but the portal is still chosen: on a Wayland session
    // those reads are not trusted to see the screen.
    QTest::newRow("XWayland") << "xcb" << true << true << true << ScreenAccess::PortalPick
                              << "the desktop portal's color picker (X11 on a Wayland session)";
    // An X11-only session whose root window cannot be read also goes to the portal, and the reason
    // names that fact.
    QTest::newRow("root not readable")
        << "xcb" << false << true << false << ScreenAccess::PortalPick
        << "the desktop portal's color picker (the X11 root window cannot be read)";
    // xcb with no X11 display falls back to Qt grabs, not the portal, because no Wayland display
    // is present either.
    QTest::newRow("xcb without Xlib") << "xcb" << false << false << false << ScreenAccess::QtGrabs
                                      << "Qt screen grabs (platform xcb)";
    QTest::newRow("wayland") << "wayland" << true << false << false << ScreenAccess::PortalPick
                             << "the desktop portal's color picker (platform wayland)";
    QTest::newRow("wayland-egl") << "wayland-egl" << true << false << false
                                 << ScreenAccess::PortalPick
                                 << "the desktop portal's color picker (platform wayland-egl)";
    QTest::newRow("offscreen") << "offscreen" << false << false << false << ScreenAccess::QtGrabs
                               << "Qt screen grabs (platform offscreen)";
    // The offscreen platform picks Qt grabs whatever displays exist, and the reason names the
    // platform, not the session.
    QTest::newRow("offscreen on a Wayland session")
        << "offscreen" << true << false << false << ScreenAccess::QtGrabs
        << "Qt screen grabs (platform offscreen)";
}

void tst_ScreenAccess::choice() {
    QFETCH(QString, platform);
    QFETCH(bool, waylandDisplay);
    QFETCH(bool, x11Display);
    QFETCH(bool, rootReadable);
    QFETCH(ScreenAccess, expected);
    QFETCH(QString, reason);
    const ScreenAccessFacts facts{platform, waylandDisplay, x11Display, rootReadable};
    const ScreenAccess access = tinqua::platform::chooseScreenAccess(facts);
    QCOMPARE(access, expected);
    // The reason is checked against the same facts, because its wording in parentheses depends on
    // which fact decided the choice.
    QCOMPARE(tinqua::platform::describeScreenAccess(access, facts), reason);
}

QTEST_GUILESS_MAIN(tst_ScreenAccess)
#include "tst_ScreenAccess.moc"
