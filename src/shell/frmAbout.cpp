// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include "SingleInstanceDialog.h"

#include "ClickLabel.h"
#include "MakerContact.h"
#include "ShellPictures.h"
#include "UrlOpener.h"
#include "frmDonation.h"
#include "platform/ProgramInfo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tinqua {

namespace {
// The layout constants are in twips, converted at 15 per pixel. toPixels truncates: 3120 gives
// 208, 2292 gives 152 and 252 gives 16.
constexpr int kTwipsPerPixel = 15;
// The credit lines' column, in twips.
constexpr int kCreditLeft = 3120;
constexpr int kCreditWidth = 2292;
constexpr int kCreditHeight = 252;

int toPixels(int twips) {
    return twips / kTwipsPerPixel;
}

// These texts are only marked for translation and kept in source form. tr() translates each one
// when its label is created.
const char* const kCredits[] = {QT_TRANSLATE_NOOP("tinqua::frmAbout", "Tinqua by Kelvo"),
                                QT_TRANSLATE_NOOP("tinqua::frmAbout", "Design and code: Kelvo"),
                                QT_TRANSLATE_NOOP("tinqua::frmAbout", "Pictures: Kelvo"),
                                QT_TRANSLATE_NOOP("tinqua::frmAbout", "Thanks for using Tinqua")};

// The label is a Qt child of parent, so it is freed with the window.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

void addSquare(QWidget* parent, const char* name, QColor color, QPoint at) {
    auto* square = new QFrame(parent);
    square->setObjectName(QLatin1String(name));
    square->setGeometry(QRect(at, QSize(10, 10)));
    square->setFrameShape(QFrame::Box);
    // Without auto-fill the palette's Window colour would not be painted, and the square would
    // show only its box.
    square->setAutoFillBackground(true);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, color);
    square->setPalette(palette);
}

void addLine(QWidget* parent, const char* name, QRect geometry) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(geometry);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
}
} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    // Closing deletes the dialog. That clears the QPointer instance_, so the next ShowAbout builds
    // a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About"));
    setFixedSize(376, 236);

    auto* banner = addLabel(this, QStringLiteral("imgBanner"), QString(), QRect(8, 8, 192, 120));
    banner->setPixmap(ShellPictures::banner());

    for (int i = CreditScroller::kFirst; i <= CreditScroller::kLast; ++i) {
        QLabel* credit =
            addLabel(this, QStringLiteral("Label1_%1").arg(i), tr(kCredits[i - 1]), QRect());
        credit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Kept by credit number so placeCredits can reach each line on every tick.
        Label1_[i] = credit;
    }
    // Places the lines before the first tick, so they show where credits_ starts them rather than
    // at an empty rectangle.
    placeCredits();

    addLine(this, "Line1", QRect(8, 152, 360, 2));
    lblBuild_ = addLabel(this, QStringLiteral("lblBuild"),
                         tr("Build - %1").arg(platform::versionText()), QRect(8, 160, 250, 17));
    addLabel(this, QStringLiteral("Label5"), tr("Email"), QRect(8, 182, 40, 17));
    Label4_ = new ClickLabel(MakerContact::kContactEmail, this);
    Label4_->setObjectName(QStringLiteral("Label4"));
    Label4_->setGeometry(52, 182, 200, 17);
    Label4_->setLinkLook();
    connect(Label4_, &ClickLabel::clicked, this, &frmAbout::Label4_Click);
    addLine(this, "Line2", QRect(8, 206, 250, 2));
    addSquare(this, "Shape1", QColor(255, 0, 0), QPoint(8, 216));
    addSquare(this, "Shape2", QColor(0, 192, 0), QPoint(22, 216));
    addSquare(this, "Shape3", QColor(0, 0, 255), QPoint(36, 216));

    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(272, 160, 96, 25);
    // As the default button, OK closes the window when Enter is pressed.
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    cmdDonationware_ = new QPushButton(tr("Donationware"), this);
    cmdDonationware_->setObjectName(QStringLiteral("cmdDonationware"));
    cmdDonationware_->setGeometry(272, 192, 96, 25);
    cmdDonationware_->setToolTip(tr("Click for information about PostcardWare"));
    connect(cmdDonationware_, &QPushButton::clicked, this, &frmAbout::cmdDonationware_Click);

    // The timer belongs to the window, so it runs only while the window exists.
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // Ticks every 100 ms, so the credits move ten steps a second.
    Timer1_->setInterval(100);
    connect(Timer1_, &QTimer::timeout, this, &frmAbout::Timer1_Timer);
    Timer1_->start();
}

void frmAbout::ShowAbout(bool modal, QWidget* parent) {
    // Reuses the one open window if instance_ still points to it.
    showSingleInstance(instance_, modal, parent);
}

void frmAbout::placeCredits() {
    for (int i = CreditScroller::kFirst; i <= CreditScroller::kLast; ++i) {
        // Each tick repositions the line from credits_ state in twips: a top of 1500 twips puts it
        // at 100 pixels.
        Label1_[i]->setGeometry(toPixels(kCreditLeft), toPixels(credits_.top(i)),
                                toPixels(kCreditWidth), toPixels(kCreditHeight));
        // credits_ decides which lines show, so lines it reports as not visible are hidden.
        Label1_[i]->setVisible(credits_.visible(i));
    }
}

void frmAbout::Timer1_Timer() {
    credits_.tick();
    placeCredits();
}

void frmAbout::cmdOK_Click() {
    close();
}

void frmAbout::cmdDonationware_Click() {
    // Opens the donation window modally over this one. exec() runs its own event loop, so the
    // credits keep scrolling meanwhile.
    frmDonation::ShowDonation(true, this);
}

// A failure to open the mail program is ignored; the window stays open.
void frmAbout::Label4_Click() {
    // The opener's result is not used.
    UrlOpener::instance().open(MakerContact::mailtoLink());
}

} // namespace tinqua
