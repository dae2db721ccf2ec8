// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The part of the main window the drag tools work on, with the controls at
// their designed places (pixels = twips / 15), a recording host and the
// controller. Every write of a colour box is logged with the host's calls.

#include "RecordingDragToolHost.h"
#include "sampling/DragTools.h"
#include "sampling/ToolPictures.h"
#include "sampling/UpDownControl.h"
#include "sampling/frmZoom.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <memory>

namespace tinqua::test {

// Whether the magnifier shows.
inline bool magnifierOpen() {
    // current() is null while no magnifier exists, which counts as closed.
    const sampling::frmZoom* zoom = sampling::frmZoom::current();
    return zoom && zoom->isVisible();
}

class DragToolFixture : public QWidget {
public:
    // Every control is placed with twips(): the check box at 4560, 3120 twips lands at 304, 208
    // pixels.
    DragToolFixture() {
        resize(481, 502);
        controls.cbFullSync = new QCheckBox(QStringLiteral("Active Sync"), this);
        controls.cbFullSync->setGeometry(twips(4560, 3120, 1650, 195));
        controls.txtColor = box("txtColor", {2040, 6360, 825, 285}, "16777215");
        controls.txtRed = box("txtRed", {5880, 2040, 405, 285}, "255");
        controls.txtGreen = box("txtGreen", {5880, 2400, 405, 285}, "0");
        controls.txtBlue = box("txtBlue", {5880, 2760, 405, 285}, "0");
        controls.txtColorHexRGB = box("txtColorHexRGB", {2880, 4080, 705, 285}, "FF0000");
        controls.UpDown1 = new sampling::UpDownControl(this);
        controls.UpDown1->setObjectName(QStringLiteral("UpDown1"));
        controls.UpDown1->setGeometry(twips(4560, 3480, 360, 510));
        // Both tool frames share one place; the cross frame is hidden, so only the target tool
        // shows at the start.
        controls.frTarget = frame("frTarget");
        controls.shpTarget = shape(controls.frTarget, "shpTarget");
        controls.imgTarget = picture(controls.frTarget, "imgTarget", sampling::targetToolPixmap());
        controls.frCross = frame("frCross");
        controls.shpCross = shape(controls.frCross, "shpCross");
        controls.imgCross = picture(controls.frCross, "imgCross", sampling::crossToolPixmap());
        controls.frCross->hide();
        // Spare pictures that hold the two tool pixmaps, placed below the tools.
        controls.imgDummy = picture(this, "imgDummy", sampling::targetToolPixmap());
        controls.imgDummy->setGeometry(twips(720, 5760, 480, 480));
        controls.imgDummyCross = picture(this, "imgDummyCross", sampling::crossToolPixmap());
        controls.imgDummyCross->setGeometry(twips(1440, 5760, 480, 480));
        // textChanged also fires for text set by code, so each write of one of these boxes lands
        // in the log as name=text, between the host's entries.
        for (QLineEdit* written : {controls.txtColor, controls.txtRed, controls.txtGreen,
                                   controls.txtBlue, controls.txtColorHexRGB}) {
            QObject::connect(written, &QLineEdit::textChanged, this,
                             [this, written](const QString& text) {
                                 log << written->objectName() + '=' + text;
                             });
        }
        // The host records into this same log; log is declared before host and tools, so it is
        // destroyed after them, and tools goes first because it holds a reference to the host.
        host = std::make_unique<RecordingDragToolHost>(log, controls.txtColorHexRGB);
        tools = std::make_unique<sampling::DragTools>(controls, *host);
    }

    // Integer division truncates: 195 twips give 13 pixels, 285 give 19.
    static QRect twips(int left, int top, int width, int height) {
        return QRect(left / 15, top / 15, width / 15, height / 15);
    }

    sampling::DragToolControls controls;
    QStringList log;
    std::unique_ptr<RecordingDragToolHost> host;
    std::unique_ptr<sampling::DragTools> tools;

private:
    QLineEdit* box(const char* name, QRect design, const char* text) {
        auto* result = new QLineEdit(QString::fromLatin1(text), this);
        result->setObjectName(QString::fromLatin1(name));
        result->setGeometry(twips(design.x(), design.y(), design.width(), design.height()));
        return result;
    }
    // Both frames take 5040, 3480, 540, 585 twips, that is 336, 232, 36 × 39 pixels.
    QFrame* frame(const char* name) {
        auto* result = new QFrame(this);
        result->setObjectName(QString::fromLatin1(name));
        result->setGeometry(twips(5040, 3480, 540, 585));
        return result;
    }
    // White background painted by the widget itself, so a test can read the colour from the
    // palette.
    QFrame* shape(QFrame* parent, const char* name) {
        auto* result = new QFrame(parent);
        result->setObjectName(QString::fromLatin1(name));
        result->setGeometry(twips(0, 0, 510, 510));
        result->setAutoFillBackground(true);
        QPalette palette = result->palette();
        palette.setColor(QPalette::Window, Qt::white);
        result->setPalette(palette);
        return result;
    }
    // The pixmap is centred in a 34 × 34 label.
    QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap) {
        auto* result = new QLabel(parent);
        result->setObjectName(QString::fromLatin1(name));
        result->setGeometry(twips(0, 0, 510, 510));
        result->setPixmap(pixmap);
        result->setAlignment(Qt::AlignCenter);
        return result;
    }
};

} // namespace tinqua::test
