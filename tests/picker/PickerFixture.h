// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A stand-in for the main window: a QImage back buffer at the window's client
// size drawn under the controls the picker uses, placed where the window has
// them, and a host that records what the picker asks of the window.

#include "color/ColorRef.h"
#include "picker/HsbBoxHandler.h"
#include "picker/PickerController.h"
#include "picker/PickerHost.h"
#include "picker/PickerPointerHandler.h"
#include "shell/ProgramSettings.h"
#include "widgets/SwatchColor.h"

#include <QBitmap>
#include <QCheckBox>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <memory>

namespace tinqua::test {

using namespace tinqua::picker;

class FakePickerHost : public PickerHost {
public:
    // As the window does it: HexSetting raised around the hex box's write
    // and the scheme's repaint.
    void ShowAppliedColor(const QString& hex, ColorRef schemeColor) override {
        hexSetting = true;
        hexTexts << hex;
        hexSettingDuringWrites << hexSetting;
        schemeColors << schemeColor;
        hexSetting = false;
    }
    bool HexBoxChanging() const override { return hexChanging; }
    // Stored as the window stores them.
    void StoreWebSafeColors(bool on) override {
        ProgramSettings::writeIgnoringFailure(ProgramSettings::kWebSafeColors,
                                              ProgramSettings::flagText(on));
    }
    void StoreActiveSync(bool on) override {
        ProgramSettings::writeIgnoringFailure(ProgramSettings::kActiveSync,
                                              ProgramSettings::flagText(on));
    }

    void clear() {
        hexTexts.clear();
        hexSettingDuringWrites.clear();
        schemeColors.clear();
    }

    QStringList hexTexts;
    QList<bool> hexSettingDuringWrites;
    QList<ColorRef> schemeColors;
    bool hexSetting = false;
    bool hexChanging = false;
};

class PickerWindow : public QWidget {
public:
    static constexpr int kClientWidth = 481;  // 7215 twips
    static constexpr int kClientHeight = 502; // 7530 twips

    // The picker is set up as the window's load does it (InitPicker) unless told not to.
    explicit PickerWindow(bool init = true)
        : backBuffer(kClientWidth, kClientHeight, QImage::Format_RGB32) {
        setObjectName("frmTinqua");
        setFixedSize(kClientWidth, kClientHeight);
        backBuffer.fill(palette().color(QPalette::Window));

        auto* frame2 = place(new QWidget(this), "Frame2", {4560, 2040, 2535, 1395});
        auto* picture1 = place(new QWidget(frame2), "Picture1", {0, 50, 495, 1095});
        controls.surface = this;
        controls.optH = place(new QRadioButton("H:", picture1), "optH", {0, 0, 475, 255});
        controls.optS = place(new QRadioButton("S:", picture1), "optS", {0, 345, 465, 255});
        controls.optB = place(new QRadioButton("B:", picture1), "optB", {0, 690, 495, 255});
        controls.cbFullSync =
            place(new QCheckBox("Active Sync", frame2), "cbFullSync", {0, 1080, 1650, 195});
        controls.txtH = box(frame2, "txtH", {480, 0, 405, 285}, "0");
        controls.txtS = box(frame2, "txtS", {480, 360, 405, 285}, "100");
        controls.txtB = box(frame2, "txtB", {480, 720, 405, 285}, "100");
        controls.txtRed = box(frame2, "txtRed", {1320, 0, 405, 285}, "255");
        controls.txtGreen = box(frame2, "txtGreen", {1320, 360, 405, 285}, "0");
        controls.txtBlue = box(frame2, "txtBlue", {1320, 720, 405, 285}, "0");
        controls.chkWeb =
            place(new QCheckBox("Only web colors", this), "chkWeb", {120, 4080, 1485, 195});
        controls.lblSelColor = place(new QLabel(this), "lblSelColor", {4440, 120, 540, 435});
        controls.lblSelColor->setAutoFillBackground(true);
        widgets::setSwatchColor(controls.lblSelColor, makeColorRef(255, 0, 0));

        QBitmap empty(32, 32);
        empty.fill(Qt::color0);
        invisibleCursor = QCursor(empty, empty, 0, 0);

        picker = std::make_unique<PickerController>(controls, backBuffer, host, invisibleCursor);
        boxes = std::make_unique<HsbBoxHandler>(*picker);
        if (init)
            picker->InitPicker();
        host.clear();
    }

    // Makes a colour the swatch colour and repaints the current mode from it.
    void showColor(ColorRef color) {
        widgets::setSwatchColor(controls.lblSelColor, color);
        picker->LoadMode(static_cast<std::int16_t>(picker->mode()));
        host.clear();
    }

    QList<int> rgbBoxes() const {
        return {controls.txtRed->text().toInt(), controls.txtGreen->text().toInt(),
                controls.txtBlue->text().toInt()};
    }
    QList<int> hsbBoxes() const {
        return {controls.txtH->text().toInt(), controls.txtS->text().toInt(),
                controls.txtB->text().toInt()};
    }
    ColorRef swatch() const { return widgets::swatchColor(controls.lblSelColor); }
    // The back buffer's colour at a client pixel.
    ColorRef pixel(int x, int y) const {
        const QRgb rgb = backBuffer.pixel(x, y);
        return makeColorRef(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    QRgb background() const { return palette().color(QPalette::Window).rgb(); }

    QImage backBuffer;
    PickerControls controls;
    FakePickerHost host;
    QCursor invisibleCursor;
    std::unique_ptr<PickerController> picker;
    std::unique_ptr<HsbBoxHandler> boxes;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, backBuffer);
    }
    void mousePressEvent(QMouseEvent* event) override { picker->mousePress(event); }
    void mouseMoveEvent(QMouseEvent* event) override { picker->mouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { picker->mouseRelease(event); }

private:
    // Design geometry in twips, 15 to a pixel.
    template <typename Widget> static Widget* place(Widget* widget, const char* name, QRect twips) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(twips.x() / 15, twips.y() / 15, twips.width() / 15,
                            twips.height() / 15);
        return widget;
    }
    static QLineEdit* box(QWidget* parent, const char* name, QRect twips, const QString& text) {
        auto* edit = place(new QLineEdit(text, parent), name, twips);
        edit->setMaxLength(3);
        return edit;
    }
};

// A pixel as an inverting mark leaves it.
inline QRgb inverted(QRgb rgb) {
    return qRgb(255 - qRed(rgb), 255 - qGreen(rgb), 255 - qBlue(rgb));
}

// Selects a picker mode as the user does; the mode already selected is loaded again.
inline void selectMode(PickerWindow& window, int mode) {
    QRadioButton* buttons[] = {window.controls.optH, window.controls.optS, window.controls.optB};
    if (buttons[mode]->isChecked())
        window.picker->LoadMode(static_cast<std::int16_t>(mode));
    else
        QTest::mouseClick(buttons[mode], Qt::LeftButton);
    window.host.clear();
}

// The colour of a ColorRef as the list the fixture's box readers give.
inline QList<int> channelsOf(ColorRef color) {
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

} // namespace tinqua::test
