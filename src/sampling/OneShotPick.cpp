// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "OneShotPick.h"

#include "NudgeKeys.h"
#include "frmZoom.h"
#include "platform/ScreenColorPicker.h"
#include "platform/ScreenGrab.h"
#include "platform/ScreenReader.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tinqua::sampling {

namespace {

// A program started from a key binding or a menu may find the keyboard or
// pointer still held by whoever started it, for a moment.
constexpr int kGrabRetryInterval = 50; // milliseconds
// At 50 ms apart, 40 failed tries give up after about two seconds.
constexpr int kGrabAttempts = 40;

} // namespace

OneShotPick::OneShotPick(QObject* parent) : QObject(parent) {}

// Undoes the grab and the magnifier even when the object goes before the pick has finished; no
// signal is emitted then.
OneShotPick::~OneShotPick() {
    platform::ScreenGrab::release();
    frmZoom::UnloadZoom();
}

// Both paths wait on a zero-delay timer, so even the immediate failure of a non-X11 session is
// reported from the event loop rather than from inside this call.
void OneShotPick::start() {
    if (platform::ScreenReader::instance().colorPicker())
        QTimer::singleShot(0, this, &OneShotPick::startWithDesktopPicker);
    else
        QTimer::singleShot(0, this, &OneShotPick::startOnScreen);
}

void OneShotPick::startOnScreen() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // Only X11 lets a program take the pointer; Wayland goes to the portal.
        finish([this] {
            emit failed(
                tr("Picking needs an X11 or Wayland session; this window system has none."));
        });
        return;
    }
    // Off the screen and one pixel small: it must be mapped to hold a grab,
    // but nothing of it may show or be sampled.
    grabWindow_ = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                         Qt::X11BypassWindowManagerHint |
                                                         Qt::WindowDoesNotAcceptFocus);
    grabWindow_->setObjectName(QStringLiteral("pickGrab"));
    grabWindow_->setAttribute(Qt::WA_ShowWithoutActivating);
    grabWindow_->setAttribute(Qt::WA_QuitOnClose, false);
    grabWindow_->setGeometry(-10, -10, 1, 1);
    grabWindow_->show();
    // Filtering the window handle sees presses and keys before any widget does; the filter
    // swallows them, so nothing under the pointer reacts.
    grabWindow_->windowHandle()->installEventFilter(this);
    // The arrows act only once the grab is held and until the pick ends; before that they pass
    // through untouched.
    new NudgeKeys([this] { return platform::ScreenGrab::isActive() && !finished_; }, this);

    // Each failed try restarts the timer, and success or giving up stops it, so tries come one
    // interval apart.
    grabRetry_ = new QTimer(this);
    grabRetry_->setInterval(kGrabRetryInterval);
    connect(grabRetry_, &QTimer::timeout, this, &OneShotPick::tryGrab);
    tryGrab();
}

void OneShotPick::tryGrab() {
    // The magnifier appears only once the grab is held, not while retries run.
    if (platform::ScreenGrab::grab(grabWindow_.get())) {
        grabRetry_->stop();
        frmZoom::ShowZoom();
        return;
    }
    // The count rises before the check: the 40th failed try ends the pick with a failure.
    if (++grabAttempts_ >= kGrabAttempts) {
        grabRetry_->stop();
        finish([this] {
            emit failed(
                tr("Another program holds the pointer or the keyboard; nothing was picked."));
        });
        return;
    }
    grabRetry_->start();
}

void OneShotPick::startWithDesktopPicker() {
    platform::ScreenColorPicker* picker = platform::ScreenReader::instance().colorPicker();
    // The single-shot connection takes exactly one answer from the shared picker, and each status
    // maps to exactly one of the three signals.
    connect(
        picker, &platform::ScreenColorPicker::finished, this,
        [this](const platform::PickResult& result) {
            using Status = platform::PickResult::Status;
            switch (result.status) {
            case Status::Picked:
                finish([this, color = result.color] { emit picked(color); });
                break;
            case Status::Cancelled:
                finish([this] { emit cancelled(); });
                break;
            case Status::Unavailable:
                finish([this] { emit failed(platform::noPortalText()); });
                break;
            case Status::TimedOut:
                finish([this] {
                    emit failed(tr(
                        "The desktop's color picker gave no answer in time; nothing was picked."));
                });
                break;
            case Status::Failed:
                finish([this, detail = result.detail] {
                    emit failed(tr("The desktop's color picker failed: %1").arg(detail));
                });
                break;
            }
        },
        Qt::SingleShotConnection);
    // No window of ours is shown in this mode, so the picker gets an empty parent handle.
    picker->pick(QString());
}

void OneShotPick::finish(const std::function<void()>& report) {
    // The guard lets the first report through and drops later ones, such as a read arriving after
    // Escape.
    if (finished_)
        return;
    finished_ = true;
    // The timer and the grab window exist only on the X11 path, hence the null checks.
    if (grabRetry_)
        grabRetry_->stop();
    platform::ScreenGrab::release();
    frmZoom::UnloadZoom();
    if (grabWindow_)
        grabWindow_->hide();
    // Teardown comes first, so a receiver of the signal finds the pointer and keyboard free again.
    report();
}

void OneShotPick::takePixelUnderPointer(bool thenFinish) {
    read_.read(platform::ScreenReader::instance().cursorPos(), [this, thenFinish](ColorRef c) {
        // A left press passes false and leaves the end to its release; Return passes true. A
        // release that came while the read waited sets finishAfterRead_.
        sample_ = c;
        if (thenFinish || finishAfterRead_)
            finishWithSample();
    });
}

void OneShotPick::finishWithSample() {
    // A failed read ends the pick as a failure, not as a colour.
    if (sample_ == platform::kPixelReadFailed)
        finish([this] { emit failed(tr("The pixel under the pointer could not be read.")); });
    else
        finish([this, color = sample_] { emit picked(color); });
}

bool OneShotPick::eventFilter(QObject* watched, QEvent* event) {
    // After the end, or while the grab is not yet held, events go on as usual.
    if (finished_ || !platform::ScreenGrab::isActive())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The pixel of the press counts; the release ends the pick, so that
        // it does not reach the window below.
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        // Only the first left or right press counts: with left held, a right press is swallowed,
        // and its release is ignored below.
        if (pressed_ == Qt::NoButton && (button == Qt::LeftButton || button == Qt::RightButton)) {
            pressed_ = button;
            // A right press reads nothing; its release cancels.
            if (button == Qt::LeftButton)
                takePixelUnderPointer(false);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button != pressed_)
            return true;
        if (button == Qt::RightButton) {
            read_.cancel();
            finish([this] { emit cancelled(); });
        } else if (read_.waiting()) {
            finishAfterRead_ = true;
        } else {
            finishWithSample();
        }
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Held keys repeat; only the first press of Return or Escape acts.
        if (key->isAutoRepeat())
            return true;
        if (key->key() == Qt::Key_Escape) {
            read_.cancel();
            finish([this] { emit cancelled(); });
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            takePixelUnderPointer(true);
        }
        return true;
    }
    // During the grab, key releases and moves stop here; any other event goes on.
    case QEvent::KeyRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace tinqua::sampling
