// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The drag-to-sample tools of the main window: the user presses on a tool
// picture, drags it anywhere on the screen and releases it. While the left
// button is held the pixel under the pointer is the live colour; the release
// commits it and adds it to the history. A press shows the magnifier.
//
// A tool's drag state is nothing but its picture's pointer setting: a pointer
// of its own while dragged, the default one when idle.
//
// Where the screen cannot be read (Wayland), a left press asks the desktop's
// own picker instead of starting a drag, and its answer is committed as a
// release commits a drag.

#include "DragToolControls.h"
#include "UnmagnifiedRead.h"
#include "color/ColorRef.h"

#include <QCursor>
#include <QObject>

#include <optional>

class QMouseEvent;

namespace tinqua::platform {
class ScreenColorPicker;
struct PickResult;
} // namespace tinqua::platform

namespace tinqua::sampling {

class DragToolHost;

class DragTools : public QObject {
    Q_OBJECT
public:
    // The tool numbers of the picker_type setting.
    enum Tool { Target = 1, Cross = 2 };
    Q_ENUM(Tool)

    // Installs itself as event filter on both tool pictures and connects
    // UpDown1. The controls and host must outlive this object.
    DragTools(const DragToolControls& controls, DragToolHost& host, QObject* parent = nullptr);
    ~DragTools() override;

    // Shows the frame of tool number toolNumber and hides the other; any
    // number but 1 and 2 hides both.
    void ShowPickerType(int toolNumber);

    bool isDragging(Tool tool) const;

    // The mouse handling of a tool picture; the event filter calls these.
    void tool_MouseDown(Tool tool, Qt::MouseButton button);
    void tool_MouseMove(Tool tool, Qt::MouseButtons buttons);
    void tool_MouseUp(Tool tool, Qt::MouseButton button);
    void UpDown1_Change();
    // A pick from the keyboard: the pixel under the pointer now, committed
    // as a release commits a drag; where the screen cannot be read, the
    // desktop's picker is asked as a press would.
    void keyboardPick(Tool tool);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ToolParts {
        QLabel* picture;
        QLabel* spare;
        QFrame* shape;
        QCursor pointer;
    };

    ToolParts& parts(Tool tool);
    const ToolParts& parts(Tool tool) const;
    void startDrag(ToolParts& tool);
    void endDrag(ToolParts& tool);
    // Reads the pixel under the pointer, past the magnifier, for the drag.
    void sample(Tool tool);
    // A read of the drag arrived: the live colour, and the commit of a
    // release that waited for it.
    void sampleRead(Tool tool, ColorRef c);
    void showSample(ToolParts& tool, ColorRef c);
    // The commit of a finished pick: the full update, the clipboard when
    // ctrlDown, the history entry and the caption.
    void commit(bool ctrlDown);
    ColorRef committedColor() const;
    void startPick(Tool tool, platform::ScreenColorPicker& picker);
    void pickFinished(Tool tool, bool ctrlDown, const platform::PickResult& result);

    DragToolControls ui_;
    DragToolHost& host_;
    ToolParts target_;
    ToolParts cross_;
    // The last readable pixel of the current drag; none while nothing could be read.
    std::optional<ColorRef> dragSample_;
    UnmagnifiedRead read_;
    // A release whose last move's read still waits for the magnifier to
    // leave: it commits when the read arrives, with CTRL as it was held.
    std::optional<bool> commitWaiting_;
};

} // namespace tinqua::sampling
