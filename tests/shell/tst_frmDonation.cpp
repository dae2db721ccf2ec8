// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The donation window: its texts, one instance, and the payment link.
#include "UrlRecorder.h"
#include "shell/MakerContact.h"
#include "shell/frmDonation.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace tinqua;

namespace {
// Delivers pending deferred deletes at once, so a window released by closing or by OK is destroyed
// before the null checks.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The exact link every payment label must open. It is compared as one whole string, including the
// percent-encoded space (%20) and dash (%2d).
const QString kExpectedPaymentLink =
    QStringLiteral("https://payments.example.com/cgi-bin/webscr?cmd=_xclick"
                   "&business=donations@example.com"
                   "&item_name=Donationware%20Software%20Tinqua&no_shipping=0&no_note=1&tax=0"
                   "&currency_code=USD&charset=UTF%2d8&charset=UTF%2d8");
} // namespace

class tst_frmDonation : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void texts();
    void paymentLink_data();
    void paymentLink();
    void paymentLinkIsAWellFormedQuery();
    void failingBrowserIsIgnored();
    void oneInstanceReleasedOnOk();

private:
    test::UrlRecorder urls_;
};

// Besides closing and destroying any open window, this resets succeed to true, because
// failingBrowserIsIgnored leaves it false and a later test would otherwise have its opens fail.
void tst_frmDonation::cleanup() {
    if (frmDonation::instance())
        frmDonation::instance()->close();
    flushDeletes();
    urls_.urls.clear();
    urls_.succeed = true;
}

void tst_frmDonation::texts() {
    frmDonation::ShowDonation(false);
    frmDonation* donation = frmDonation::instance();
    QVERIFY(donation);
    QCOMPARE(donation->windowTitle(), QStringLiteral("Donationware"));
    // findChild without a name returns the first group box found, so this expects the window to
    // hold one.
    QCOMPARE(donation->findChild<QGroupBox*>()->title(), QStringLiteral("  Kelvo "));
    QCOMPARE(donation->findChild<QLabel*>("lblSupport")->text(),
             QStringLiteral("Support future development"));
    auto* title = donation->findChild<QLabel*>("Label2");
    QCOMPARE(title->text(), QStringLiteral("Donationware - "));
    QVERIFY(title->font().bold());
    QCOMPARE(donation->findChild<QLabel*>("Label1")->text(),
             QStringLiteral("This application is being distributed as Donationware. If you like "
                            "this application then please consider making a small donation to "
                            "help support the future development of this and other applications."));
    // Only checks that the service line contains the service name, not the line's full wording.
    QVERIFY(donation->findChild<QLabel*>("Label4_0")
                ->text()
                .contains(MakerContact::kPaymentServiceName));
    auto* account = donation->findChild<QLabel*>("Label4_1");
    QCOMPARE(account->text(), MakerContact::kPaymentAccount);
    QCOMPARE(account->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(donation->findChild<QLabel*>("Label4_2")->text(),
             QStringLiteral("Suggested donation amount: $10.00"));
    QCOMPARE(donation->findChild<QPushButton*>("cmdOk")->text(), QStringLiteral("OK"));
}

void tst_frmDonation::paymentLink_data() {
    QTest::addColumn<QString>("label");
    // Each of the three payment labels must open the same payment page.
    QTest::newRow("service line") << "Label4_0";
    QTest::newRow("account") << "Label4_1";
    QTest::newRow("amount") << "Label4_2";
}

void tst_frmDonation::paymentLink() {
    QFETCH(QString, label);
    frmDonation::ShowDonation(false);
    // A single click must record exactly one URL, equal to the expected link.
    QTest::mouseClick(frmDonation::instance()->findChild<QLabel*>(label), Qt::LeftButton);
    QCOMPARE(urls_.urls, QStringList{kExpectedPaymentLink});
}

// What the desktop receives: a valid link whose query keeps its order and values.
void tst_frmDonation::paymentLinkIsAWellFormedQuery() {
    // StrictMode makes fromEncoded reject a malformed percent-encoding or a disallowed character,
    // so a bad link fails here and not later in the browser.
    const QUrl url = QUrl::fromEncoded(MakerContact::paymentLink().toLatin1(), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    // FullyDecoded turns %20 into a space and %2d into '-'. queryItems keeps the items in their
    // order in the string and lists a key as often as it appears, so the comparison also checks
    // order and count.
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    const QList<QPair<QString, QString>> expected = {{"cmd", "_xclick"},
                                                     {"business", "donations@example.com"},
                                                     {"item_name", "Donationware Software Tinqua"},
                                                     {"no_shipping", "0"},
                                                     {"no_note", "1"},
                                                     {"tax", "0"},
                                                     {"currency_code", "USD"},
                                                     {"charset", "UTF-8"},
                                                     {"charset", "UTF-8"}};
    QCOMPARE(items, expected);
}

void tst_frmDonation::failingBrowserIsIgnored() {
    frmDonation::ShowDonation(false);
    urls_.succeed = false;
    // Even though the open fails, the click is recorded once, and the window stays open and
    // visible.
    QTest::mouseClick(frmDonation::instance()->findChild<QLabel*>("Label4_1"), Qt::LeftButton);
    QCOMPARE(urls_.urls.size(), 1);
    QVERIFY(frmDonation::instance() && frmDonation::instance()->isVisible());
}

void tst_frmDonation::oneInstanceReleasedOnOk() {
    frmDonation::ShowDonation(false);
    QPointer<frmDonation> first = frmDonation::instance();
    frmDonation::ShowDonation(false);
    QCOMPARE(frmDonation::instance(), first.data());
    // Counts the top-level donation windows to show that only one was ever built.
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows += qobject_cast<frmDonation*>(widget) != nullptr;
    QCOMPARE(windows, 1);

    // OK must close the window and release it, leaving no instance.
    QTest::mouseClick(first->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    flushDeletes();
    QVERIFY(first.isNull());
    QVERIFY(!frmDonation::instance());
}

QTEST_MAIN(tst_frmDonation)
#include "tst_frmDonation.moc"
