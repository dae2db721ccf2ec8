// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ScreenColorDrag.h"

#include "NudgeKeys.h"
#include "OneShotPick.h"
#include "ToolPictures.h"
#include "VisionFilter.h"
#include "frmZoom.h"
#include "platform/ScreenReader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace tinqua::sampling {

ScreenColorDrag::ScreenColorDrag(QLabel* picture) : QObject(picture), picture_(picture) {
    picture_->setPixmap(targetToolPixmap());
    picture_->setFixedSize(kToolPointerSize, kToolPointerSize);
    picture_->installEventFilter(this);
    // Moves without a button reach the picture too, so that a drag whose
    // release went elsewhere ends on the next move over it.
    picture_->setMouseTracking(true);
    // The same keys as during the main window's drags.
    new NudgeKeys([this] { return isDragging(); }, this);
    new VisionKey([this] { return isDragging(); }, this);
}

ScreenColorDrag::~ScreenColorDrag() {
    if (isDragging())
        frmZoom::UnloadZoom();
}

bool ScreenColorDrag::isDragging() const {
    // As in the main window: the drag state is the picture's pointer setting.
    return picture_->testAttribute(Qt::WA_SetCursor);
}

void ScreenColorDrag::press(Qt::MouseButton button) {
    if (button != Qt::LeftButton || isDragging() || commitWaiting_)
        return;
    if (platform::ScreenReader::instance().colorPicker()) {
        pickWithDesktop();
        return;
    }
    frmZoom::ShowZoom();
}

void ScreenColorDrag::move(Qt::MouseButtons buttons) {
    if (commitWaiting_ || platform::ScreenReader::instance().colorPicker())
        return;
    if (givenUp_) {
        // Escape ended the drag; the button still held starts no new one.
        givenUp_ = buttons != Qt::NoButton;
        return;
    }
    if (buttons != Qt::LeftButton) {
        // No button, another one or several: the drag is given up.
        if (isDragging())
            cancel();
        return;
    }
    if (!isDragging())
        startDrag();
    read_.read(platform::ScreenReader::instance().cursorPos(),
               [this](ColorRef c) { sampleRead(c); });
}

void ScreenColorDrag::release(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    if (std::exchange(givenUp_, false))
        return;
    if (!isDragging()) {
        // A click without a move: nothing dragged, nothing to show.
        if (!desktopPick_ && !commitWaiting_)
            frmZoom::UnloadZoom();
        return;
    }
    endDrag();
    if (read_.waiting()) {
        commitWaiting_ = true;
        return;
    }
    if (sample_)
        emit committed(*sample_);
    else
        emit cancelled();
}

void ScreenColorDrag::startDrag() {
    // The pointer now carries the tool; its place in the window is empty.
    picture_->setCursor(targetToolCursor());
    picture_->clear();
    sample_.reset();
    // Escape must reach the drag whichever widget has the focus.
    qApp->installEventFilter(this);
    emit started();
}

void ScreenColorDrag::endDrag() {
    qApp->removeEventFilter(this);
    picture_->unsetCursor();
    picture_->setPixmap(targetToolPixmap());
    frmZoom::UnloadZoom();
}

void ScreenColorDrag::cancel() {
    read_.cancel();
    commitWaiting_ = false;
    endDrag();
    emit cancelled();
}

void ScreenColorDrag::sampleRead(ColorRef c) {
    const bool commitWaiting = std::exchange(commitWaiting_, false);
    // A pixel that cannot be read is no colour: the live one stays.
    if (c != platform::kPixelReadFailed && (commitWaiting || isDragging())) {
        sample_ = c;
        emit sampled(c);
    }
    if (!commitWaiting)
        return;
    if (sample_)
        emit committed(*sample_);
    else
        emit cancelled();
}

void ScreenColorDrag::pickWithDesktop() {
    if (desktopPick_)
        return; // the desktop's picker is still open
    auto* pick = new OneShotPick(this);
    desktopPick_ = pick;
    connect(pick, &OneShotPick::picked, this, [this, pick](ColorRef c) {
        pick->deleteLater();
        emit committed(c);
    });
    connect(pick, &OneShotPick::cancelled, pick, &QObject::deleteLater);
    connect(pick, &OneShotPick::failed, this, [this, pick](const QString& reason) {
        pick->deleteLater();
        emit failed(reason);
    });
    pick->start();
}

bool ScreenColorDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_) {
        // Installed on the application only during a drag.
        if (event->type() == QEvent::KeyPress && isDragging() &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            givenUp_ = true;
            cancel();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press soon after a click counts as a press, even where Qt takes
        // it for the second click of one made on another window.
        press(static_cast<QMouseEvent*>(event)->button());
        return true;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent*>(event)->buttons());
        return true;
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent*>(event)->button());
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace tinqua::sampling
