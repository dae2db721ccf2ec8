// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The about window: texts, scrolling credits, one instance, links and the donation button.
#include "TinquaVersion.h"
#include "UrlRecorder.h"
#include "shell/MakerContact.h"
#include "shell/frmAbout.h"
#include "shell/frmDonation.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tinqua;

namespace {
// Delivers pending deferred deletes at once, so a window that deletes itself after closing is
// destroyed before the next check rather than at a later event-loop turn.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts the top-level widgets that are about windows; qobject_cast gives null for any other
// widget, so each widget adds 0 or 1.
int openAboutWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<frmAbout*>(widget) != nullptr;
    return count;
}
} // namespace

class tst_frmAbout : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void texts();
    void creditsAfterTicks_data();
    void creditsAfterTicks();
    void oneInstance();
    void okClosesAndReleases();
    void modalReturnsWhenClosed();
    void emailLink();
    void donationwareOpensDonationModally();

private:
    test::UrlRecorder urls_;
};

// Runs after every test function: it closes any about window still open, destroys it and empties
// the recorded links, so each test starts with no instance and no URLs.
void tst_frmAbout::cleanup() {
    if (frmAbout::instance())
        frmAbout::instance()->close();
    flushDeletes();
    urls_.urls.clear();
}

void tst_frmAbout::texts() {
    // With false the call returns at once; with true it returns only after the window closes, as
    // modalReturnsWhenClosed shows.
    frmAbout::ShowAbout(false);
    frmAbout* about = frmAbout::instance();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    QCOMPARE(about->findChild<QLabel*>("lblBuild")->text(),
             QStringLiteral("Build - " TINQUA_VERSION_TEXT));
    QCOMPARE(about->findChild<QLabel*>("Label5")->text(), QStringLiteral("Email"));
    auto* email = about->findChild<QLabel*>("Label4");
    QCOMPARE(email->text(), MakerContact::kContactEmail);
    QCOMPARE(email->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(about->findChild<QPushButton*>("cmdOK")->text(), QStringLiteral("OK"));
    auto* donationware = about->findChild<QPushButton*>("cmdDonationware");
    QCOMPARE(donationware->text(), QStringLiteral("Donationware"));
    QCOMPARE(donationware->toolTip(), QStringLiteral("Click for information about PostcardWare"));
    // The credits timer must already be running when the window shows, and it must tick every 100
    // ms.
    auto* timer = about->findChild<QTimer*>("Timer1");
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 100);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QVERIFY(about->minimumSize() == about->maximumSize()); // fixed size
}

void tst_frmAbout::creditsAfterTicks_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<bool>>("shown");
    // Each row gives the CreditTop of the four credit lines in twips after the given number of
    // ticks, and whether each line shows. Traced from the rows: each tick moves a line up 50 twips
    // (960 to 910). A line that would pass the top restarts at 3000, as the third line does going
    // from 30 at tick 33 to 3000 at tick 34. A line shows when its top is below 2000 (1990 shown,
    // 2000 hidden).
    QTest::newRow("design") << 0 << QList<int>{960, 1320, 1680, 2040}
                            << QList<bool>{true, true, true, false};
    QTest::newRow("first tick shows the fourth")
        << 1 << QList<int>{910, 1270, 1630, 1990} << QList<bool>{true, true, true, true};
    QTest::newRow("first line re-enters")
        << 20 << QList<int>{3000, 320, 680, 1040} << QList<bool>{false, true, true, true};
    QTest::newRow("third line at 30")
        << 33 << QList<int>{2350, 2700, 30, 390} << QList<bool>{false, false, true, true};
    QTest::newRow("third line passes the top")
        << 34 << QList<int>{2300, 2650, 3000, 340} << QList<bool>{false, false, false, true};
    QTest::newRow("third line at 2000")
        << 54 << QList<int>{1300, 1650, 2000, 2350} << QList<bool>{true, true, false, false};
    QTest::newRow("third line at 1950")
        << 55 << QList<int>{1250, 1600, 1950, 2300} << QList<bool>{true, true, true, false};
}

void tst_frmAbout::creditsAfterTicks() {
    QFETCH(int, ticks);
    QFETCH(QList<int>, tops);
    QFETCH(QList<bool>, shown);
    frmAbout::ShowAbout(false);
    frmAbout* about = frmAbout::instance();
    // With the real timer stopped, only the direct Timer1_Timer calls below move the lines, so the
    // expected positions are exact.
    about->findChild<QTimer*>("Timer1")->stop(); // the test drives the ticks
    for (int i = 0; i < ticks; ++i)
        about->Timer1_Timer();
    for (int i = 1; i <= 4; ++i) {
        auto* label = about->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
        QVERIFY(label);
        QCOMPARE(about->CreditTop(i), tops[i - 1]);
        // The pixel y is the twip top divided by 15 with integer division, e.g. 960 twips gives 64
        // pixels.
        QCOMPARE(label->y(), tops[i - 1] / 15);
        QCOMPARE(label->x(), 208); // 3120 twips
        QCOMPARE(label->isVisible(), shown[i - 1]);
    }
}

void tst_frmAbout::oneInstance() {
    frmAbout::ShowAbout(false);
    // A QPointer becomes null when its window is destroyed, so the release can be checked without
    // touching a dangling pointer.
    QPointer<frmAbout> first = frmAbout::instance();
    // A second ShowAbout while a window is open must reuse that window and not build another.
    frmAbout::ShowAbout(false);
    QCOMPARE(frmAbout::instance(), first.data());
    QCOMPARE(openAboutWindows(), 1);

    first->close();
    flushDeletes();
    QVERIFY(first.isNull());
    QVERIFY(!frmAbout::instance());

    frmAbout::ShowAbout(false); // a fresh one
    QVERIFY(frmAbout::instance());
    QCOMPARE(openAboutWindows(), 1);
}

void tst_frmAbout::okClosesAndReleases() {
    frmAbout::ShowAbout(false);
    QPointer<frmAbout> about = frmAbout::instance();
    // Clicking OK must both close the window and schedule its deletion; after the flush the
    // guarded pointer is null.
    QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    flushDeletes();
    QVERIFY(about.isNull());
}

void tst_frmAbout::modalReturnsWhenClosed() {
    bool wasModal = false;
    // ShowAbout(true) blocks in a modal loop, so the checks run from a zero-delay timer that fires
    // inside that loop; it records the modality and then clicks OK, which ends the loop.
    QTimer::singleShot(0, [&] {
        frmAbout* about = frmAbout::instance();
        if (!about)
            return;
        wasModal = about->isModal() || about->windowModality() != Qt::NonModal;
        QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    QTimer::singleShot(10000, [] { // watchdog: never leave the test blocked
        if (frmAbout::instance())
            frmAbout::instance()->close();
    });
    frmAbout::ShowAbout(true);
    QVERIFY(wasModal);
    QVERIFY(!frmAbout::instance());
}

void tst_frmAbout::emailLink() {
    frmAbout::ShowAbout(false);
    frmAbout* about = frmAbout::instance();
    urls_.succeed = false; // no mail program: ignored, the window stays
    QTest::mouseClick(about->findChild<QLabel*>("Label4"), Qt::LeftButton);
    urls_.succeed = true;
    // Exactly one open is recorded, with its subject query, even though that open was made to
    // fail.
    QCOMPARE(urls_.urls, QStringList{QStringLiteral("mailto:tinqua@example.com?subject=Tinqua")});
    QVERIFY(frmAbout::instance() && about->isVisible());

    QTest::mouseClick(about->findChild<QLabel*>("Label5"), Qt::LeftButton);
    QCOMPARE(urls_.urls.size(), 1); // the caption beside it is no link
}

void tst_frmAbout::donationwareOpensDonationModally() {
    frmAbout::ShowAbout(false);
    frmAbout* about = frmAbout::instance();
    bool opened = false;
    bool modal = false;
    QWidget* parent = nullptr;
    // Clicking cmdDonationware enters the donation window's modal loop, so that window's state is
    // read from inside the loop by this zero-delay timer, which then clicks its OK to let the
    // click return.
    QTimer::singleShot(0, [&] {
        frmDonation* donation = frmDonation::instance();
        if (!donation)
            return;
        opened = donation->isVisible();
        modal = donation->isModal() || donation->windowModality() != Qt::NonModal;
        parent = donation->parentWidget();
        QTest::mouseClick(donation->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    });
    QTimer::singleShot(10000, [] {
        if (frmDonation::instance())
            frmDonation::instance()->close();
    });
    QTest::mouseClick(about->findChild<QPushButton*>("cmdDonationware"), Qt::LeftButton);
    QVERIFY(opened);
    QVERIFY(modal);
    // The donation window must be parented to the about window.
    QCOMPARE(parent, about);
    // Destroys the closed donation window; the about window must survive this.
    flushDeletes();
    QVERIFY(!frmDonation::instance());
    QVERIFY(frmAbout::instance()); // the about window stays open
}

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
