// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The donation window: explains the donation model and opens the maker's
// payment page. At most one exists; it is released when closed.

#include <QDialog>
#include <QPointer>

#include "SingleInstanceDialog.h"
#include <array>

class QLabel;
class QPushButton;

namespace tinqua {

class ClickLabel;

class frmDonation : public QDialog {
    Q_OBJECT
public:
    // Shows the window, creating it first if there is none. Modal: returns
    // when it is closed. Modeless: returns at once. An open window is raised.
    static void ShowDonation(bool modal, QWidget* parent = nullptr);
    // The open window, or nullptr.
    static frmDonation* instance() { return instance_; }

    // The message of Label1.
    static QString donationMessage();

public slots:
    void cmdOk_Click();
    // A click on any of the three payment labels.
    void Label4_Click(int Index);

private:
    template <typename Dialog> friend void showSingleInstance(QPointer<Dialog>&, bool, QWidget*);
    explicit frmDonation(QWidget* parent);

    static inline QPointer<frmDonation> instance_;

    QLabel* Label1_ = nullptr;
    std::array<ClickLabel*, 3> Label4_{};
    QPushButton* cmdOk_ = nullptr;
};

} // namespace tinqua
