// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// One colour picked from the screen, with no main window: for a script or a
// key binding. Where the screen can be read (X11) the pointer and keyboard
// are taken, the pointer shows a cross-hair and the magnifier follows it; a
// left click or Return takes the pixel under the pointer, Escape or a right
// click gives up, and the arrow keys move the pointer by a pixel. Where it
// cannot (Wayland), the desktop's own picker is asked.

#include "UnmagnifiedRead.h"
#include "color/ColorRef.h"

#include <QObject>

#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace tinqua::sampling {

class OneShotPick : public QObject {
    Q_OBJECT
public:
    explicit OneShotPick(QObject* parent = nullptr);
    ~OneShotPick() override;

    // Starts the pick; exactly one of the signals follows, never inside this call.
    void start();

signals:
    void picked(tinqua::ColorRef color);
    void cancelled();
    // No pick is possible: the reason, for the user.
    void failed(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startOnScreen();
    void tryGrab();
    void startWithDesktopPicker();
    // Ends the pick: the grab and the magnifier go, then the signal.
    void finish(const std::function<void()>& report);
    // Reads the pixel under the pointer, past the magnifier; then, when
    // asked, ends the pick with it.
    void takePixelUnderPointer(bool thenFinish);
    // Ends the pick with the pixel read.
    void finishWithSample();

    // An invisible window that holds the grab: every press and key comes to it.
    std::unique_ptr<QWidget> grabWindow_;
    QTimer* grabRetry_ = nullptr;
    int grabAttempts_ = 0;
    // The button whose release ends the pick; its press has been seen.
    Qt::MouseButton pressed_ = Qt::NoButton;
    ColorRef sample_ = 0;
    UnmagnifiedRead read_;
    // The pick ends as soon as the waiting read is in.
    bool finishAfterRead_ = false;
    bool finished_ = false;
};

} // namespace tinqua::sampling
