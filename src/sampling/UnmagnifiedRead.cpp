// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "UnmagnifiedRead.h"

#include "frmZoom.h"
#include "platform/IgnoredFailure.h"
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
    releaseMagnifier();
}

void UnmagnifiedRead::check() {
    ++checks_;
    if (magnifierOver(point_)) {
        freeChecks_ = 0;
        // Back over the pixel (a jump from the pointer): away again.
        if (frmZoom::current()->placedOver(point_))
            frmZoom::current()->uncover(point_);
        // A window manager that keeps it in place: out of sight instead,
        // also through the jumps of its own timer, until the read is done.
        if (checks_ == kChecksBeforeHiding) {
            qCInfo(platform::samplingLog(),
                   "the magnifier could not leave the pixel (%d, %d) in time; hidden for the read",
                   point_.x(), point_.y());
            held_ = frmZoom::current();
            held_->holdOutOfSight(true);
        }
        if (checks_ < 2 * kChecksBeforeHiding)
            return;
        qCWarning(platform::samplingLog(),
                  "the magnifier still shows over the pixel (%d, %d); read as it is", point_.x(),
                  point_.y());
    } else if (++freeChecks_ < kFreeChecks) {
        return;
    }
    timer_.stop();
    finish();
}

void UnmagnifiedRead::finish() {
    const Done done = std::move(done_);
    done_ = nullptr;
    if (!done) {
        releaseMagnifier();
        return;
    }
    // Read before the magnifier shows again.
    const ColorRef colour = platform::ScreenReader::instance().pixelAt(point_);
    releaseMagnifier();
    done(colour);
}

void UnmagnifiedRead::releaseMagnifier() {
    if (held_)
        held_->holdOutOfSight(false);
    held_ = nullptr;
}

} // namespace tinqua::sampling
