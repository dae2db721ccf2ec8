// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The main window's keys, seen before the focused control: CTRL tracking,
// the history and scheme shortcuts, the F1 tips, and the "copy" label.

#include <QObject>
#include <QPointer>

class QKeyEvent;

namespace tinqua {

class frmTinqua;

class KeyboardCommands : public QObject {
    Q_OBJECT
public:
    explicit KeyboardCommands(frmTinqua& window);

    // Called for every key press and release in the window, at each control
    // the event passes on its way up; acts once per event, where it starts.
    void previewKey(QObject* receiver, QKeyEvent* event);

    static QString tipsText();

    // Whether CTRL was held at the last key press; the first release of any
    // key clears it.
    bool CtrlDown() const { return ctrlDown_; }
    // The same, and the press counts as used: CTRL no longer counts as held.
    bool TakeCtrlDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyReleased(int key);
    bool passingUp(QObject* receiver, const QKeyEvent* event) const;

    frmTinqua& window_;
    bool ctrlDown_ = false;
    // The key event acted on last and the control it was delivered to first:
    // an unaccepted key climbs through the parents with the same event.
    struct Delivery {
        const QKeyEvent* event = nullptr;
        int type = 0;
        int key = 0;
        quint64 timestamp = 0;
        QPointer<QObject> receiver;
    } last_;
};

} // namespace tinqua
