// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "KeyboardCommands.h"

#include "frmTinqua.h"
#include "widgets/MessageService.h"
#include "widgets/SwatchColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStringList>

#include <utility>

namespace tinqua {

KeyboardCommands::KeyboardCommands(frmTinqua& window) : QObject(&window), window_(window) {
    window_.ui.lblCopy->installEventFilter(this);
}

QString KeyboardCommands::tipsText() {
    // Line by line, so that a translation keeps the line breaks.
    return QStringList{tr("- Right click on the history window for a context menu"),
                       tr("- Hold the CTRL key when selecting a color to copy the HEX value to "
                          "the clipboard"),
                       tr("- Double click a color in the history to set the color"),
                       tr("- Double click a color in the color scheme to set the color")}
        .join(QStringLiteral("\r\n"));
}

bool KeyboardCommands::passingUp(QObject* receiver, const QKeyEvent* event) const {
    // The same event, matched by pointer, type, key and timestamp, reaching a parent of the object
    // that saw it first is a key being passed up the parent chain, so it counts only once.
    if (event != last_.event || event->type() != last_.type || event->key() != last_.key ||
        event->timestamp() != last_.timestamp || !last_.receiver || receiver == last_.receiver)
        return false;
    for (QObject* child = last_.receiver->parent(); child; child = child->parent())
        if (child == receiver)
            return true;
    return false;
}

void KeyboardCommands::previewKey(QObject* receiver, QKeyEvent* event) {
    if (passingUp(receiver, event))
        return;
    // Recorded before the type test, so both the press and the release are matched against the
    // object that saw them first.
    last_ = {event, event->type(), event->key(), event->timestamp(), receiver};
    if (event->type() == QEvent::KeyPress) {
        // Commands run at the release, with Ctrl as it was at the latest press. Any release lowers
        // the flag afterwards.
        ctrlDown_ = event->modifiers().testFlag(Qt::ControlModifier);
        return;
    }
    // A held key repeats its press only; its one release comes at the end.
    if (event->isAutoRepeat())
        return;
    keyReleased(event->key());
    ctrlDown_ = false;
}

bool KeyboardCommands::TakeCtrlDown() {
    // Reads and lowers the flag in one step, so one Ctrl press serves one caller.
    return std::exchange(ctrlDown_, false);
}

void KeyboardCommands::keyReleased(int key) {
    const bool ctrl = ctrlDown_;
    switch (key) {
    // Delete and F1 act with or without Ctrl; the letter keys act only with it.
    case Qt::Key_Delete:
        window_.DeleteHistoryItem();
        break;
    case Qt::Key_S:
        if (ctrl)
            window_.ExportHistory({});
        break;
    case Qt::Key_O:
        if (ctrl)
            window_.ImportHistory({});
        break;
    case Qt::Key_Q:
        if (ctrl)
            window_.LaunchColorScheme(widgets::swatchColor(window_.ui.lblSelColor));
        break;
    case Qt::Key_P:
        if (ctrl)
            window_.SetColorFromHistory();
        break;
    case Qt::Key_T:
        if (ctrl)
            window_.LaunchContrast();
        break;
    case Qt::Key_F1:
        widgets::showProgramMessage(&window_, tipsText());
        break;
    default:
        break;
    }
}

bool KeyboardCommands::eventFilter(QObject* watched, QEvent* event) {
    // The copy runs only when the left button is released inside the label, so pressing and then
    // dragging off it copies nothing.
    if (watched == window_.ui.lblCopy && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        window_.ui.lblCopy->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        window_.CopyHexToClipboard();
    // Returns false, so the label still receives every event.
    return false;
}

} // namespace tinqua
