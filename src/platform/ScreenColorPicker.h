// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// An interactive pick of a screen colour done by the desktop itself: where
// the program cannot read the screen (Wayland), the desktop shows its own
// picker and answers one colour.

#include "color/ColorRef.h"

#include <QObject>
#include <QString>

class QWidget;

namespace tinqua::platform {

struct PickResult {
    enum class Status {
        Picked,      // color holds the colour
        Cancelled,   // the user closed the desktop's picker
        Failed,      // an answer without a usable colour, or an error
        Unavailable, // no desktop service to ask
        TimedOut,    // no answer in time; the request was withdrawn
    };
    Status status = Status::Failed;
    ColorRef color = 0;
    // What went wrong, for the log.
    QString detail;
};

class ScreenColorPicker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts a pick; finished() follows exactly once, always later, never
    // inside this call. parentWindow identifies the asking window to the
    // desktop ("x11:<hex id>", or empty). False, and no signal, while a pick
    // is still running.
    virtual bool pick(const QString& parentWindow) = 0;
    virtual bool isPicking() const = 0;

signals:
    void finished(const tinqua::platform::PickResult& result);
};

// Why nothing can be picked where only the desktop's picker can read the
// screen and no desktop portal answers.
QString noPortalText();

// How the desktop knows a window of the program as the parent of its picker:
// "x11:<hex id>" on X11, empty where there is no such handle.
QString parentWindowHandle(const QWidget* window);

} // namespace tinqua::platform
