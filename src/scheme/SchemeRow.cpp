// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "SchemeRow.h"

#include "ColorDrag.h"
#include "SchemeRowHost.h"
#include "widgets/SwatchColor.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace tinqua::scheme {

// The default starter discards the drop action that startColorDrag returns; setDragStarter can
// replace this starter.
SchemeRow::SchemeRow(const SchemeRowControls& controls, SchemeRowHost& host, QObject* parent)
    : QObject(parent), controls_(controls), host_(host),
      dragStarter_([](QWidget* source, ColorRef color) { startColorDrag(source, color); }) {
    connect(controls_.cmdColorScheme, &QPushButton::clicked, this,
            &SchemeRow::cmdColorScheme_Click);
    connect(controls_.cmdLaunch, &QPushButton::clicked, this, &SchemeRow::cmdLaunch_Click);
    // Auto fill lets each swatch paint its palette background, and the filter routes the swatch's
    // mouse events to eventFilter below.
    for (QLabel* swatch : controls_.picColorScheme) {
        swatch->setAutoFillBackground(true);
        swatch->installEventFilter(this);
    }
}

void SchemeRow::ShowColorScheme(ColorRef color) {
    // Scheme entry i goes to swatch i, so swatch 0 shows the colour itself and swatch 7 its
    // inverse.
    const auto colors = rowSchemeColors(color);
    for (int i = 0; i < kRowSwatchCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        widgets::setSwatchColor(controls_.picColorScheme[index], colors[index]);
    }
}

// With the short height 4925, the height becomes 5865; with 5865 or any other height, it becomes
// 4925.
void SchemeRow::cmdColorScheme_Click() {
    // Any height but the short one (also one the system chose) collapses the row.
    if (host_.outerHeightTwips() == SchemeRowHost::kShortHeightTwips)
        host_.setOuterHeightTwips(SchemeRowHost::kTallHeightTwips);
    else
        host_.setOuterHeightTwips(SchemeRowHost::kShortHeightTwips);
}

void SchemeRow::cmdLaunch_Click() {
    // The swatch always shows the selected colour.
    host_.LaunchColorScheme(widgets::swatchColor(controls_.lblSelColor));
}

void SchemeRow::picColorScheme_DblClick(int index) {
    // Out-of-range indices, including the -1 that swatchIndex returns for a non-swatch, do
    // nothing.
    if (index < 0 || index >= kRowSwatchCount)
        return;
    host_.SetColor(widgets::swatchColor(controls_.picColorScheme[static_cast<std::size_t>(index)]));
}

// Searches the eight swatches in order; -1 means the object is none of them.
int SchemeRow::swatchIndex(const QObject* object) const {
    for (int i = 0; i < kRowSwatchCount; ++i) {
        if (controls_.picColorScheme[static_cast<std::size_t>(i)] == object)
            return i;
    }
    return -1;
}

void SchemeRow::swatchMouseMove(int index, const QMouseEvent& event) {
    // Only a move over the swatch last pressed, with the left button still held, can start a drag.
    if (index != pressedSwatch_ || !event.buttons().testFlag(Qt::LeftButton))
        return;
    const QPoint travelled = event.position().toPoint() - pressPosition_;
    // Uses Manhattan distance: a press at (10, 10) and a move to (13, 12) travel 5. Below the
    // platform's drag distance, the gesture can still end as a click.
    if (travelled.manhattanLength() < QApplication::startDragDistance())
        return;
    // The press is cleared before the drag runs, so later moves cannot start a second drag.
    pressedSwatch_ = -1;
    QLabel* swatch = controls_.picColorScheme[static_cast<std::size_t>(index)];
    dragStarter_(swatch, widgets::swatchColor(swatch));
}

bool SchemeRow::eventFilter(QObject* watched, QEvent* event) {
    // Events for objects other than the swatches pass through unchanged.
    const int index = swatchIndex(watched);
    if (index < 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            pressedSwatch_ = index;
            pressPosition_ = mouse->position().toPoint();
        }
        // The swatch takes every press; none reaches the window's picker.
        return true;
    }
    case QEvent::MouseMove:
        swatchMouseMove(index, *static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        // A release ends any pending drag press.
        pressedSwatch_ = -1;
        return true;
    case QEvent::MouseButtonDblClick:
        // Only a left double click selects the colour, but every double click is consumed.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            picColorScheme_DblClick(index);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace tinqua::scheme
