// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Reads a screen pixel as the screen is without the magnifier. The magnifier
// sits in a corner and may be over the very pixel wanted (the pointer got
// there before the magnifier's next jump, or the pixel is under its border,
// which never counts as "over it"). Then it moves away first, and the read
// waits until the window system no longer shows it there and the windows
// below have had a moment to draw themselves again. Where it cannot leave
// in time (a window manager keeps it in place), it is held out of sight for
// the read and shown again after it.

#include "color/ColorRef.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace tinqua::sampling {

class frmZoom;

class UnmagnifiedRead : public QObject {
    Q_OBJECT
public:
    // Checks between a move of the magnifier and the read, and how many
    // checks in a row must find the pixel free.
    static constexpr int kCheckInterval = 40; // milliseconds
    static constexpr int kFreeChecks = 2;
    // After this many checks the magnifier is held out of sight; should
    // the window system show it even so after twice as many, the pixel is
    // read whatever shows (logged), so that a read always ends.
    static constexpr int kChecksBeforeHiding = 12;

    using Done = std::function<void(ColorRef)>;

    explicit UnmagnifiedRead(QObject* parent = nullptr);

    // Reads the pixel p (global device pixels) and passes its colour, or
    // platform::kPixelReadFailed, to done: at once when the magnifier is not
    // over it, else later. A new read replaces one still waiting.
    void read(QPoint p, Done done);
    // Whether a read waits for the magnifier to leave.
    bool waiting() const { return timer_.isActive(); }
    // Drops a waiting read; its done never runs.
    void cancel();

private:
    void check();
    void finish();
    void releaseMagnifier();

    QTimer timer_;
    QPoint point_;
    Done done_;
    int checks_ = 0;
    int freeChecks_ = 0;
    // The magnifier this read holds out of sight.
    QPointer<frmZoom> held_;
};

} // namespace tinqua::sampling
