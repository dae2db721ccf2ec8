// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The magnifier: a small topmost window showing the screen round the pointer
// ten times enlarged, with a grid and a centre marker. It redraws from its
// own timer and jumps to the opposite corner when the pointer comes over it.

#include "color/ColorVision.h"

#include <QPointer>
#include <QWidget>

class QTimer;

namespace tinqua::platform {
class ScreenReader;
}

namespace tinqua::sampling {

class ZoomView;

class frmZoom : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOuterSize = 135; // 2025 twips, thin border included
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kCornerLimitTwips = 2025;
    static constexpr int kTimerInterval = 50;       // milliseconds
    static constexpr int kForcedRedrawPeriod = 250; // milliseconds
    static constexpr float kMinimumGridZoom = 3.0f;

    // The single magnifier: created and loaded when there is none, then
    // shown, modeless and without owner. A drag tool calls it on its press.
    static frmZoom* ShowZoom();
    // Closes (unloads) the magnifier, if there is one; its timer stops with
    // it and the next ShowZoom loads a new one. A drag tool calls it on its
    // committing release.
    static void UnloadZoom();
    // The loaded magnifier, or nullptr.
    static frmZoom* current();

    // Reads the screen and the pointer through reader, which must outlive the window.
    explicit frmZoom(platform::ScreenReader& reader);
    ~frmZoom() override;

    // Load: top-left corner, size, picture box, InitZoom, timer started.
    void Load();
    void InitZoom();
    void MoveToCorner(bool topLeft);
    // Jumps to the other corner when p (screen device pixels) is over the window.
    void AvoidPointer(QPoint p);
    // Whether the window is over the screen pixel p (device pixels), its
    // border included: where the window system shows it now, or where it
    // was last asked to be (a window manager may map or move it late).
    bool covers(QPoint p) const;
    // Only where it was last asked to be.
    bool placedOver(QPoint p) const;
    // Leaves the pixel p free for a read: a jump to the next corner as for
    // the pointer, or, where both corners cover it, out of sight until the
    // next jump.
    void uncover(QPoint p);
    // Out of sight, also through its jumps, until released: shown again then.
    void holdOutOfSight(bool hold);
    // Redraws the picture round p (screen device pixels).
    void DrawZoom(QPoint p);
    void DrawGrid();
    // One tick of tmrZoom.
    void tmrZoom_Timer();

    ZoomView* picZoom() const { return picZoom_; }
    QTimer* tmrZoom() const { return tmrZoom_; }
    // The picture as last drawn, one pixel per view pixel.
    const QImage& viewImage() const;

    float ZoomFactor = 10.0f;
    int LastX = -100;
    // Pointer row of the last tick; like the flags below it outlives a
    // showing, only LastX is reset by a load.
    static int LastY;
    // Milliseconds of ticks since the last redraw.
    static int Elapsed;
    // Corner of the next jump: true = top-left, false = bottom-right.
    static bool AtTopLeftNext;
    // The colour-vision simulation the picture is shown through (full
    // severity); only the picture, never the colour read. None by default.
    static ColorVision::Deficiency Vision;
    // Shows the picture through vision from the next redraw on.
    static void setVision(ColorVision::Deficiency vision);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    platform::ScreenReader& reader_;
    ZoomView* picZoom_ = nullptr;
    QTimer* tmrZoom_ = nullptr;
    bool heldOutOfSight_ = false;

    static QPointer<frmZoom> current_;
};

} // namespace tinqua::sampling
