// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The about window: banner, build number, contact link and four credit lines
// scrolling upwards. At most one exists; it is released when closed.

#include "CreditScroller.h"

#include <QDialog>
#include <QPointer>

#include "SingleInstanceDialog.h"
#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace tinqua {

class ClickLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Shows the window, creating it first if there is none. Modal: returns
    // when it is closed. Modeless: returns at once. An open window is raised.
    static void ShowAbout(bool modal, QWidget* parent = nullptr);
    // The open window, or nullptr.
    static frmAbout* instance() { return instance_; }

    // A credit line's top in twips (index 1 to 4).
    int CreditTop(int index) const { return credits_.top(index); }

public slots:
    // Timer1's tick: moves the credit lines one step.
    void Timer1_Timer();
    void cmdOK_Click();
    void cmdDonationware_Click();
    void Label4_Click();

private:
    template <typename Dialog> friend void showSingleInstance(QPointer<Dialog>&, bool, QWidget*);
    explicit frmAbout(QWidget* parent);
    void placeCredits();

    static inline QPointer<frmAbout> instance_;

    QLabel* lblBuild_ = nullptr;
    ClickLabel* Label4_ = nullptr;
    std::array<QLabel*, CreditScroller::kLast + 1> Label1_{};
    QTimer* Timer1_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdDonationware_ = nullptr;
    CreditScroller credits_;
};

} // namespace tinqua
