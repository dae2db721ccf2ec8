// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A stand-in for the main window: the scheme row's controls at their design
// places and a host that behaves like the main window (SetColor paints the
// selected-colour swatch and the row, launching opens a real scheme window).

#include "scheme/SchemeRow.h"
#include "scheme/SchemeRowHost.h"
#include "scheme/frmColorScheme.h"
#include "widgets/SwatchColor.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace tinqua::test {

using scheme::frmColorScheme;
using scheme::SchemeRow;

inline QRect px(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The part of the main window the row works with.
class FakeWindow : public QWidget, public tinqua::scheme::SchemeRowHost {
public:
    FakeWindow() {
        controls.lblSelColor = new QLabel(this);
        controls.lblSelColor->setGeometry(px(4440, 120, 540, 435));
        controls.cmdColorScheme = new QPushButton("Scheme", this);
        controls.cmdColorScheme->setGeometry(px(4320, 4080, 735, 300));
        auto* frame = new QGroupBox("  Color Scheme", this);
        frame->setGeometry(px(-120, 4500, 8055, 1095));
        for (int i = 0; i < 8; ++i) {
            auto* swatch = new QLabel(frame);
            swatch->setGeometry(px(360 + 840 * i, 360, i == 7 ? 615 : 735, 375));
            controls.picColorScheme[static_cast<std::size_t>(i)] = swatch;
        }
        controls.cmdLaunch = new QPushButton(">", frame);
        controls.cmdLaunch->setGeometry(px(7080, 120, 135, 735));
        resize(481, 391);
        row = new SchemeRow(controls, *this, this);
    }

    void SetColor(ColorRef color) override {
        setColorCalls << color;
        tinqua::widgets::setSwatchColor(controls.lblSelColor, color);
        row->ShowColorScheme(color);
    }
    void LaunchColorScheme(ColorRef color) override {
        launched << frmColorScheme::LaunchColorScheme(color);
    }
    void setOuterHeightTwips(int twips) override { height = twips; }
    int outerHeightTwips() const override { return height; }

    QLabel* swatch(int index) const {
        return controls.picColorScheme[static_cast<std::size_t>(index)];
    }

    tinqua::scheme::SchemeRowControls controls;
    SchemeRow* row = nullptr;
    QList<ColorRef> setColorCalls;
    QList<QPointer<frmColorScheme>> launched;
    int height = SchemeRowHost::kShortHeightTwips;
    int windowPresses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++windowPresses; }
};

} // namespace tinqua::test
