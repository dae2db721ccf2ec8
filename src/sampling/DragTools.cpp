// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "DragTools.h"

#include "DragToolHost.h"
#include "NudgeKeys.h"
#include "ToolPictures.h"
#include "UpDownControl.h"
#include "VisionFilter.h"
#include "color/NumberText.h"
#include "color/Rounding.h"
#include "color/mdlColor.h"
#include "frmZoom.h"
#include "platform/ScreenColorPicker.h"
#include "platform/ScreenReader.h"
#include "widgets/MessageService.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace tinqua::sampling {

namespace {

constexpr ColorRef kIdleShapeColor = 0xFFFFFF;

platform::ScreenColorPicker* desktopPicker() {
    return platform::ScreenReader::instance().colorPicker();
}

void setShapeColor(QFrame* shape, ColorRef color) {
    const RGBColor rgb = mdlColor::LongToRGB(color);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, QColor(rgb.Red, rgb.Green, rgb.Blue));
    shape->setPalette(palette);
}

} // namespace

DragTools::DragTools(const DragToolControls& controls, DragToolHost& host, QObject* parent)
    : QObject(parent), ui_(controls), host_(host), target_{controls.imgTarget, controls.imgDummy,
                                                           controls.shpTarget, targetToolCursor()},
      cross_{controls.imgCross, controls.imgDummyCross, controls.shpCross, crossToolCursor()} {
    for (ToolParts* tool : {&target_, &cross_}) {
        tool->picture->installEventFilter(this);
        // Moves without a button reach the picture too, so that a drag whose
        // release went elsewhere ends on the next move over it.
        tool->picture->setMouseTracking(true);
    }
    connect(ui_.UpDown1, &UpDownControl::Change, this, &DragTools::UpDown1_Change);
    // Arrow keys step the pointer during a drag; the move it makes samples.
    new NudgeKeys([this] { return isDragging(Target) || isDragging(Cross); }, this);
    // V shows the magnifier through a colour-vision simulation during a drag.
    new VisionKey([this] { return isDragging(Target) || isDragging(Cross); }, this);
}

// Qt drops an event filter when its object goes; the pictures may be gone already.
DragTools::~DragTools() = default;

void DragTools::ShowPickerType(int toolNumber) {
    ui_.frCross->setVisible(toolNumber == Cross);
    ui_.frTarget->setVisible(toolNumber == Target);
}

bool DragTools::isDragging(Tool tool) const {
    return parts(tool).picture->testAttribute(Qt::WA_SetCursor);
}

void DragTools::tool_MouseDown(Tool tool, Qt::MouseButton button) {
    if (platform::ScreenColorPicker* picker = desktopPicker()) {
        // The desktop's picker brings its own magnifier and follows the
        // pointer over the whole screen: no magnifier, no drag of ours.
        if (button == Qt::LeftButton)
            startPick(tool, *picker);
        return;
    }
    // Every press shows the magnifier, before any drag exists; only a
    // committing release closes it again.
    frmZoom::ShowZoom();
}

void DragTools::tool_MouseMove(Tool tool, Qt::MouseButtons buttons) {
    // A released drag commits once its last read is in; no new drag before.
    if (desktopPicker() || commitWaiting_)
        return;
    ToolParts& parts = this->parts(tool);
    if (buttons != Qt::LeftButton) {
        // No button, another one or several: the drag is cancelled without
        // a commit; the fields keep the last sample and the magnifier stays.
        if (isDragging(tool))
            endDrag(parts);
        return;
    }
    if (!isDragging(tool))
        startDrag(parts);
    parts.picture->update();
    sample(tool);
}

void DragTools::tool_MouseUp(Tool tool, Qt::MouseButton button) {
    if (desktopPicker())
        return;
    if (button != Qt::LeftButton || !isDragging(tool))
        return;
    ToolParts& parts = this->parts(tool);
    frmZoom::UnloadZoom();
    endDrag(parts);
    setShapeColor(parts.shape, kIdleShapeColor);
    if (read_.waiting()) {
        commitWaiting_ = host_.CtrlDown();
        return;
    }
    // A drag that never read a pixel has nothing to commit.
    if (!dragSample_)
        return;
    commit(host_.CtrlDown());
}

void DragTools::keyboardPick(Tool tool) {
    if (platform::ScreenColorPicker* picker = desktopPicker()) {
        startPick(tool, *picker);
        return;
    }
    if (isDragging(tool) || commitWaiting_)
        return;
    const bool ctrlDown = host_.CtrlDown();
    read_.read(platform::ScreenReader::instance().cursorPos(), [this, tool, ctrlDown](ColorRef c) {
        if (c == platform::kPixelReadFailed)
            return;
        ToolParts& parts = this->parts(tool);
        frmZoom::UnloadZoom();
        showSample(parts, c);
        setShapeColor(parts.shape, kIdleShapeColor);
        commit(ctrlDown);
    });
}

void DragTools::commit(bool ctrlDown) {
    host_.UpdateFromRgbBoxes();
    if (ctrlDown)
        host_.CopyHexToClipboard();
    // The entry shows the boxes as the full update left them; the colour is
    // the one of the last move, not a new read.
    const QString text =
        "R:" + ui_.txtRed->text() + " G:" + ui_.txtGreen->text() + " B:" + ui_.txtBlue->text();
    host_.AddToHistory(committedColor(), text);
    host_.UpdateCaption(ui_.txtColorHexRGB->text());
}

void DragTools::UpDown1_Change() {
    const int toolNumber = ui_.UpDown1->Value();
    ShowPickerType(toolNumber);
    host_.StorePickerType(toolNumber);
}

bool DragTools::eventFilter(QObject* watched, QEvent* event) {
    Tool tool;
    if (watched == target_.picture)
        tool = Target;
    else if (watched == cross_.picture)
        tool = Cross;
    else
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        tool_MouseDown(tool, static_cast<QMouseEvent*>(event)->button());
        return true;
    case QEvent::MouseMove:
        tool_MouseMove(tool, static_cast<QMouseEvent*>(event)->buttons());
        return true;
    case QEvent::MouseButtonRelease:
        tool_MouseUp(tool, static_cast<QMouseEvent*>(event)->button());
        return true;
    case QEvent::MouseButtonDblClick:
        // The press of the second click has already been handled.
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

DragTools::ToolParts& DragTools::parts(Tool tool) {
    return tool == Cross ? cross_ : target_;
}

const DragTools::ToolParts& DragTools::parts(Tool tool) const {
    return tool == Cross ? cross_ : target_;
}

void DragTools::startDrag(ToolParts& tool) {
    // The pointer now carries the tool; its place in the window is empty.
    tool.picture->setCursor(tool.pointer);
    tool.picture->clear();
    dragSample_.reset();
}

void DragTools::endDrag(ToolParts& tool) {
    tool.picture->unsetCursor();
    tool.picture->setPixmap(tool.spare->pixmap());
}

void DragTools::sample(Tool tool) {
    read_.read(platform::ScreenReader::instance().cursorPos(),
               [this, tool](ColorRef c) { sampleRead(tool, c); });
}

void DragTools::sampleRead(Tool tool, ColorRef c) {
    ToolParts& parts = this->parts(tool);
    const std::optional<bool> commitWaiting = std::exchange(commitWaiting_, std::nullopt);
    // A pixel that cannot be read is no colour: the live colour stays as it
    // was rather than turning white with an impossible value (-1) behind it.
    // A read that arrives after a cancelled drag shows nothing.
    if (c != platform::kPixelReadFailed && (commitWaiting || isDragging(tool)))
        showSample(parts, c);
    if (!commitWaiting)
        return;
    setShapeColor(parts.shape, kIdleShapeColor);
    if (dragSample_)
        commit(*commitWaiting);
}

void DragTools::showSample(ToolParts& tool, ColorRef c) {
    dragSample_ = c;
    setShapeColor(tool.shape, c);
    ui_.txtColor->setText(QString::number(c));
    const RGBColor rgb = mdlColor::LongToRGB(c);
    ui_.txtRed->setText(QString::number(rgb.Red));
    ui_.txtGreen->setText(QString::number(rgb.Green));
    ui_.txtBlue->setText(QString::number(rgb.Blue));
    if (ui_.cbFullSync->isChecked())
        host_.UpdateFromRgbBoxes();
    host_.ShowAppliedColor(
        QString::fromStdString(mdlColor::RGBToHex(rgb.Red, rgb.Green, rgb.Blue)).toLower(), c);
}

ColorRef DragTools::committedColor() const {
    const std::string text = ui_.txtColor->text().toStdString();
    if (!isNumeric(text))
        return *dragSample_;
    try {
        return toInt32(leadingNumber(text));
    } catch (const OverflowError&) {
        return *dragSample_;
    }
}

void DragTools::startPick(Tool tool, platform::ScreenColorPicker& picker) {
    // CTRL counts as it is held now: the desktop's picker has the keyboard
    // until it answers.
    const bool ctrlDown = host_.CtrlDown();
    QWidget* window = parts(tool).picture->window();
    if (!picker.pick(platform::parentWindowHandle(window)))
        return; // the previous pick is still open
    connect(
        &picker, &platform::ScreenColorPicker::finished, this,
        [this, tool, ctrlDown](const platform::PickResult& result) {
            pickFinished(tool, ctrlDown, result);
        },
        Qt::SingleShotConnection);
}

void DragTools::pickFinished(Tool tool, bool ctrlDown, const platform::PickResult& result) {
    using Status = platform::PickResult::Status;
    switch (result.status) {
    case Status::Picked: {
        ToolParts& parts = this->parts(tool);
        showSample(parts, result.color);
        setShapeColor(parts.shape, kIdleShapeColor);
        commit(ctrlDown);
        break;
    }
    case Status::Unavailable:
        widgets::showProgramMessage(
            parts(tool).picture->window(),
            tr("%1 Install it, log in again and try once more.").arg(platform::noPortalText()));
        break;
    case Status::Cancelled:
    case Status::Failed:
    case Status::TimedOut:
        // Nothing picked, nothing committed; a failure has been logged.
        break;
    }
}

} // namespace tinqua::sampling
