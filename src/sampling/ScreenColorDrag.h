// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// One colour dragged off the screen with a target tool picture, for windows
// other than the main one: the user presses on the picture and drags it
// anywhere; while the left button is held the pixel under the pointer (read
// past the magnifier) is the live colour, the release commits it and Escape
// gives it up. The magnifier shows from the press to the end of the drag.
// Where the screen cannot be read (Wayland), a left press asks the desktop's
// picker instead, and its answer is committed as a release commits.
//
// It knows no colour of its own window: the window keeps the colour a drag
// started from and gives it back on cancelled().

#include "UnmagnifiedRead.h"
#include "color/ColorRef.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QLabel;

namespace tinqua::sampling {

class OneShotPick;

class ScreenColorDrag : public QObject {
    Q_OBJECT
public:
    // Shows the target tool in picture and watches its mouse. It is the
    // picture's child, so a window closed during a drag takes both away
    // together and the magnifier still closes.
    explicit ScreenColorDrag(QLabel* picture);
    ~ScreenColorDrag() override;

    bool isDragging() const;

signals:
    // A drag began: the next colours are live ones until it ends.
    void started();
    // The live colour of the drag.
    void sampled(tinqua::ColorRef color);
    // The drag or the desktop's pick ended with color.
    void committed(tinqua::ColorRef color);
    // The drag ended without a colour (Escape, another button): the colour
    // from before started() is back.
    void cancelled();
    // The desktop's picker could not pick: the reason, for the user.
    void failed(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(Qt::MouseButton button);
    void move(Qt::MouseButtons buttons);
    void release(Qt::MouseButton button);
    void startDrag();
    // Puts the picture back and closes the magnifier.
    void endDrag();
    void cancel();
    void sampleRead(ColorRef c);
    void pickWithDesktop();

    QLabel* picture_;
    UnmagnifiedRead read_;
    // The last pixel read in this drag; none while nothing could be read.
    std::optional<ColorRef> sample_;
    // A release came while the last move's read still waited: it commits
    // when that read is in.
    bool commitWaiting_ = false;
    // Escape gave the drag up while the button is still held: moves start
    // no new drag until the button is released.
    bool givenUp_ = false;
    QPointer<OneShotPick> desktopPick_;
};

} // namespace tinqua::sampling
