// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "frmDonation.h"

#include "SingleInstanceDialog.h"

#include "ClickLabel.h"
#include "MakerContact.h"
#include "ShellPictures.h"
#include "UrlOpener.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tinqua {

frmDonation::frmDonation(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDonation"));
    // Closing deletes the dialog and clears instance_, so the next ShowDonation creates a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Donationware"));
    setFixedSize(384, 220);

    // The frame caption does not pass through tr(), so it reads the same in every language.
    auto* frame = new QGroupBox(QStringLiteral("  Kelvo "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(8, 8, 120, 172);
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("imgDonation"));
    // The picture and the support text are children of the frame, so their geometries are relative
    // to it.
    picture->setGeometry(28, 28, 64, 64);
    picture->setPixmap(ShellPictures::donation());
    auto* support = new QLabel(tr("Support future development"), frame);
    support->setObjectName(QStringLiteral("lblSupport"));
    support->setGeometry(6, 100, 108, 60);
    support->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Word wrap lets the caption span several lines within its 108-pixel width.
    support->setWordWrap(true);

    auto* title = new QLabel(tr("Donationware - "), this);
    title->setObjectName(QStringLiteral("Label2"));
    title->setGeometry(136, 12, 240, 17);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setGeometry(136, 32, 240, 88);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setWordWrap(true);
    // The text comes from donationMessage(), which is static and can be read without a window.
    Label1_->setText(donationMessage());

    // Three lines: the service named in the translated text, the account, and the suggested
    // amount.
    const QString paymentLines[] = {tr("Donate via %1:").arg(MakerContact::kPaymentServiceName),
                                    MakerContact::kPaymentAccount,
                                    tr("Suggested donation amount: $10.00")};
    for (int i = 0; i < 3; ++i) {
        auto* line = new ClickLabel(paymentLines[i], this);
        line->setObjectName(QStringLiteral("Label4_%1").arg(i));
        // The lines are stacked 18 pixels apart, with tops at 124, 142 and 160.
        line->setGeometry(136, 124 + 18 * i, 240, 17);
        // i is captured by value, so each label reports its own index.
        connect(line, &ClickLabel::clicked, this, [this, i] { Label4_Click(i); });
        Label4_[i] = line;
    }
    // Only the account line is styled as a link, yet all three lines react to clicks.
    Label4_[1]->setLinkLook();

    cmdOk_ = new QPushButton(tr("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setGeometry(296, 186, 80, 25);
    // OK is the default button, so Enter closes the window.
    cmdOk_->setDefault(true);
    connect(cmdOk_, &QPushButton::clicked, this, &frmDonation::cmdOk_Click);
}

QString frmDonation::donationMessage() {
    return tr("This application is being distributed as Donationware. If you like this "
              "application then please consider making a small donation to help support the "
              "future development of this and other applications.");
}

void frmDonation::ShowDonation(bool modal, QWidget* parent) {
    // A second call while the window is open raises it instead of creating another.
    showSingleInstance(instance_, modal, parent);
}

void frmDonation::cmdOk_Click() {
    close();
}

// Every line of the payment block leads to the same page; a failure is ignored.
void frmDonation::Label4_Click(int /*Index*/) {
    // The index is not used and the opener's result is ignored.
    UrlOpener::instance().open(MakerContact::paymentLink());
}

} // namespace tinqua
