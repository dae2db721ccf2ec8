// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The Contrast window: a foreground and a background colour, the WCAG ratio
// with pass or fail for each kind of content, the APCA Lc, a live sample,
// the nearest foreground that passes AA for normal text, and a simulation
// of colour-vision deficiencies. Floating like a scheme note: every launch
// makes a new one, and it deletes itself when closed.

#include "color/ColorRef.h"
#include "color/ColorVision.h"
#include "color/ContrastRatio.h"

#include <QWidget>
#include <array>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace tinqua::contrast {

class ContrastSample;

class frmContrast : public QWidget {
    Q_OBJECT
public:
    static constexpr std::size_t kCriterionCount = std::size(ContrastRatio::kCriteria);

    // Opens a new window, modeless and without owner; it owns itself.
    static frmContrast* LaunchContrast(ColorRef foreground, ColorRef background);

    frmContrast();

    ColorRef foreground() const { return foreground_; }
    ColorRef background() const { return background_; }
    void setForeground(ColorRef color);
    void setBackground(ColorRef color);
    void swapColors();
    // Severity is clamped to 0..1.
    void setVision(ColorVision::Deficiency deficiency, double severity);
    // The colour shown for color under the chosen simulation.
    ColorRef seen(ColorRef color) const;

    // "4.54 to 1, passes AA for normal text": the line a screen reader reads first.
    QString summaryText() const;

signals:
    // The user asked for color to become the selected colour.
    void makeSelectedColor(tinqua::ColorRef color);

private:
    void refresh();
    void pickFromScreen(bool forForeground);
    // A target tool picture beside a Pick... button: dragged over the
    // screen, it makes the pixel under the pointer that side's live colour.
    // Returns the picture.
    QLabel* addDragTarget(const char* name, bool forForeground);
    void setSide(bool forForeground, ColorRef color);
    QString colorLine(const QString& role, ColorRef color) const;

    ColorRef foreground_ = 0;
    ColorRef background_ = 0xFFFFFF;
    ColorRef passing_ = 0;
    // The colour a running drag took over, given back when it is cancelled.
    ColorRef beforeDrag_ = 0;
    ColorVision::Deficiency deficiency_ = ColorVision::Deficiency::None;
    double severity_ = 1.0;

    QLabel* picForeground_;
    QLabel* lblForeground_;
    QLabel* picBackground_;
    QLabel* lblBackground_;
    QLabel* lblSummary_;
    std::array<QLabel*, kCriterionCount> lblCriterion_{};
    std::array<QLabel*, kCriterionCount> lblVerdict_{};
    QLabel* lblApca_;
    ContrastSample* sample_;
    QLabel* picPassing_;
    QLabel* lblPassing_;
    QPushButton* cmdUsePassing_;
    QComboBox* cboVision_;
    QDoubleSpinBox* spnSeverity_;
};

} // namespace tinqua::contrast
