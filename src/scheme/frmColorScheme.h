// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A floating note showing the scheme of one colour fixed at its load: a
// borderless topmost window with a caption strip, a close picture and three
// rows of three swatches. Pressing on its body or caption strip drags it.
// Every launch makes a new one; nothing keeps a list of them, and each
// deletes itself when closed. Its context menu shows the colours through a
// colour-vision simulation and exports them.

#include "SchemeSwatches.h"
#include "color/ColorRef.h"
#include "color/ColorVision.h"

#include <QPoint>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;

namespace tinqua::scheme {

class frmColorScheme : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidthTwips = 3390;
    static constexpr int kClientHeightTwips = 3600;

    // Opens a new window for color, modeless and without owner. The pointer
    // is only for the caller's curiosity: the window owns itself.
    static frmColorScheme* LaunchColorScheme(ColorRef color);

    frmColorScheme();
    ~frmColorScheme() override;

    // Set by the opener before Form_Load.
    ColorRef SchemeColor = 0;

    // Paints the swatches for SchemeColor.
    void Form_Load();
    void FillColorScheme();

    // Shows the swatches as seen with vision (full severity); None shows
    // them as they are, the caption says which.
    void setVision(ColorVision::Deficiency vision);
    ColorVision::Deficiency vision() const { return vision_; }

    QLabel* lblCaption() const { return lblCaption_; }
    QLabel* imgClose() const { return imgClose_; }
    QLabel* picScheme(int index) const { return picScheme_.at(static_cast<std::size_t>(index)); }

protected:
    // The simulations and "Export Colors..." (the window's colours to a
    // history file or palette), on a right click (press and release in
    // place) or the menu key.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes a right press or release; a release near its press shows the menu.
    void rightClickAt(QMouseEvent* event);
    void showMenu(const QPoint& at);

    ColorVision::Deficiency vision_ = ColorVision::Deficiency::None;
    QLabel* lblCaption_;
    QLabel* imgClose_;
    std::array<QLabel*, kWindowSwatchCount> picScheme_{};
    // Set while the window follows the pointer itself, where the window
    // system cannot move it for us.
    bool moving_ = false;
    // Where the right button went down, until it comes up.
    std::optional<QPoint> rightPressAt_;
    QPoint grabOffset_;
};

} // namespace tinqua::scheme
