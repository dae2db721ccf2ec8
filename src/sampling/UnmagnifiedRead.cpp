// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "UnmagnifiedRead.h"

#include "frmZoom.h"
#include "platform/ScreenReader.h"

namespace tinqua::sampling {

namespace {
bool magnifierOver(QPoint p) {
    const frmZoom* zoom = frmZoom::current();
    return zoom && zoom->covers(p);
}
} // namespace

UnmagnifiedRead::UnmagnifiedRead(QObject* parent) : QObject(parent) {
    timer_.setInterval(kCheckInterval);
    connect(&timer_, &QTimer::timeout, this, &UnmagnifiedRead::check);
}

void UnmagnifiedRead::read(QPoint p, Done done) {
    cancel();
    point_ = p;
    done_ = std::move(done);
    if (!magnifierOver(p)) {
        finish();
        return;
    }
    frmZoom::current()->uncover(p);
    checks_ = 0;
    freeChecks_ = 0;
    timer_.start();
}

void UnmagnifiedRead::cancel() {
    timer_.stop();
    done_ = nullptr;
}

void UnmagnifiedRead::check() {
    ++checks_;
    if (magnifierOver(point_)) {
        freeChecks_ = 0;
        // Back over the pixel (a jump from the pointer): away again.
        if (frmZoom::current()->placedOver(point_))
            frmZoom::current()->uncover(point_);
        // A window manager that keeps it in place: out of sight instead.
        if (checks_ == kChecksBeforeHiding)
            frmZoom::current()->hide();
        if (checks_ < 2 * kChecksBeforeHiding)
            return;
    } else if (++freeChecks_ < kFreeChecks) {
        return;
    }
    timer_.stop();
    finish();
}

void UnmagnifiedRead::finish() {
    const Done done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(platform::ScreenReader::instance().pixelAt(point_));
}

} // namespace tinqua::sampling
