// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader and the keyboard reach of the main window, with
// nothing it shows changed: names and roles for every control (the swatches
// named with the colour they show, renamed as it changes), the field and
// the strip as focusable controls, keyboard picks on the drag tools, and a
// Tab order in reading order that reaches only what the window shows.

#include "color/ColorRef.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

class QLabel;
class QWidget;

namespace tinqua {

class frmTinqua;
namespace picker {
class PickerArea;
class PickerController;
} // namespace picker
namespace sampling {
class DragTools;
}

class AccessibleNames : public QObject {
    Q_OBJECT
public:
    // Before the window's key preview is installed, so that it sees the keys
    // of the controls made here too.
    AccessibleNames(frmTinqua& window, picker::PickerController& picker,
                    sampling::DragTools& tools);

    // "Selected color 0000ff, Blue" (the name when the colour has one).
    static QString selectedSwatchName(ColorRef color);
    // "Darker, 7f7f7f" for the scheme swatch at index.
    static QString schemeSwatchName(int index, ColorRef color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameControls();
    void nameSwatches();
    void orderFocus();
    // Only controls inside the window's client area take the focus.
    void focusOnlyWhatShows();

    frmTinqua& window_;
    picker::PickerArea* field_;
    picker::PickerArea* strip_;
    // Every control of the Tab chain, with the focus policy it has when shown.
    QVector<QPair<QPointer<QWidget>, Qt::FocusPolicy>> focusChain_;
};

} // namespace tinqua
