// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The main window's row of scheme swatches: paints them for the selected
// colour, shows or hides them by changing the window height, opens a
// floating scheme window, and lets a swatch be double-clicked (select its
// colour) or dragged (its colour travels to the history list or elsewhere).

#include "SchemeRowControls.h"
#include "color/ColorRef.h"

#include <QObject>
#include <QPoint>
#include <functional>

class QMouseEvent;
class QWidget;

namespace tinqua::scheme {

class SchemeRowHost;

class SchemeRow : public QObject {
    Q_OBJECT
public:
    using DragStarter = std::function<void(QWidget* source, ColorRef color)>;

    // Connects the buttons and watches the swatches; controls and host must
    // outlive the row.
    SchemeRow(const SchemeRowControls& controls, SchemeRowHost& host, QObject* parent = nullptr);

    // Paints the eight swatches with the scheme of color.
    void ShowColorScheme(ColorRef color);

    void cmdColorScheme_Click();
    void cmdLaunch_Click();
    void picColorScheme_DblClick(int index);

    // Replaces the colour drag (tests; the default runs a real drag).
    void setDragStarter(DragStarter starter) { dragStarter_ = std::move(starter); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int swatchIndex(const QObject* object) const;
    void swatchMouseMove(int index, const QMouseEvent& event);

    SchemeRowControls controls_;
    SchemeRowHost& host_;
    DragStarter dragStarter_;
    int pressedSwatch_ = -1;
    QPoint pressPosition_;
};

} // namespace tinqua::scheme
