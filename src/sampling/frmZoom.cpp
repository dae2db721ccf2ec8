// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "frmZoom.h"

#include "CheckerBrush.h"
#include "VisionFilter.h"
#include "ZoomGeometry.h"
#include "ZoomView.h"
#include "color/Rounding.h"
#include "platform/ScreenCoordinates.h"
#include "platform/ScreenReader.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace tinqua::sampling {

namespace {
constexpr ColorRef kGridColor1 = 0x808080;
constexpr ColorRef kGridColor2 = 0xC0C0C0;
} // namespace

int frmZoom::LastY = 0;
int frmZoom::Elapsed = 0;
bool frmZoom::AtTopLeftNext = false;
QPointer<frmZoom> frmZoom::current_;
ColorVision::Deficiency frmZoom::Vision = ColorVision::Deficiency::None;

void frmZoom::setVision(ColorVision::Deficiency vision) {
    Vision = vision;
    // Drawn at the next tick, as if the pointer had moved.
    Elapsed = kForcedRedrawPeriod;
}

frmZoom* frmZoom::ShowZoom() {
    if (!current_) {
        // current_ is a QPointer, so after a close deletes the window it reads as null and the
        // next call builds and loads a fresh magnifier.
        current_ = new frmZoom(platform::ScreenReader::instance());
        current_->Load();
    }
    // A show clears any hold left over from a read, so the window becomes visible again.
    current_->heldOutOfSight_ = false;
    current_->show();
    return current_;
}

void frmZoom::UnloadZoom() {
    if (current_) {
        // a read that held it out of sight must not bring it back
        current_->heldOutOfSight_ = false;
        current_->close();
    }
}

frmZoom* frmZoom::current() {
    return current_;
}

frmZoom::frmZoom(platform::ScreenReader& reader)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      reader_(reader) {
    setObjectName(QStringLiteral("frmZoom"));
    // With this set, the close() in UnloadZoom deletes the window and current_ becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing the magnifier must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The thin border is drawn by paintEvent; the client area lies inside it.
    setContentsMargins(1, 1, 1, 1);
    picZoom_ = new ZoomView(this);
    picZoom_->setObjectName(QStringLiteral("picZoom"));
    tmrZoom_ = new QTimer(this);
    tmrZoom_->setObjectName(QStringLiteral("tmrZoom"));
    tmrZoom_->setInterval(kTimerInterval);
    connect(tmrZoom_, &QTimer::timeout, this, &frmZoom::tmrZoom_Timer);
}

frmZoom::~frmZoom() = default;

void frmZoom::Load() {
    // Sized before it first appears, so that it never shows at another size.
    setFixedSize(kOuterSize, kOuterSize);
    // MoveToCorner shows the window unless it is held, so Load both places it and shows it.
    MoveToCorner(true);
    // contentsRect is the window less the one-pixel margins: a 133 x 133 view inside the 135 x 135
    // window.
    picZoom_->setGeometry(contentsRect());
    // Also while hidden, when the resize event waits for the next show.
    picZoom_->fitImage();
    InitZoom();
    tmrZoom_->start();
}

void frmZoom::InitZoom() {
    // Zoom 10; LastX -100 makes the first tick see a changed pointer position and redraw in most
    // cases.
    ZoomFactor = 1000.0f / 100.0f;
    LastX = -100;
    raise();
}

void frmZoom::MoveToCorner(bool topLeft) {
    // Hidden only once the window system shows it: a window hidden again
    // before the window manager has taken it in can stay unmapped for good.
    if (windowHandle() && windowHandle()->isExposed())
        hide();
    // Both corners lie on the primary screen; without one, the area is the window's own size at
    // the origin.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, width(), height());
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    // Bottom-right example: width 1920, window 135, ratio 1.25 gives 2400 and 169 (168.75 rounded
    // up) device pixels, so the offset is floor(2231 / 1.25) = 1784.
    if (topLeft)
        move(area.topLeft());
    else
        move(area.x() + farEdgeOffset(area.width(), width(), ratio),
             area.y() + farEdgeOffset(area.height(), height(), ratio));
    if (!heldOutOfSight_)
        show();
}

void frmZoom::AvoidPointer(QPoint p) {
    // The view's global origin is converted to device pixels so that it can be compared with p.
    const QPoint clientOrigin = platform::toDevicePixels(picZoom_->mapToGlobal(QPoint(0, 0)));
    const QPoint client = p - clientOrigin;
    // At ratio 2 a device pixel is 7.5 twips, so the 2025-twip limit is 270 device pixels, which
    // is the 135-pixel window.
    const double twipsPerDevicePixel = kTwipsPerPixel / devicePixelRatioF();
    const double twipsX = roundHalfEven(client.x() * twipsPerDevicePixel);
    const double twipsY = roundHalfEven(client.y() * twipsPerDevicePixel);
    // A client offset of 0 rounds to 0 twips and fails the >= 1 test, so the client's first row
    // and column, and the border, never cause a jump.
    if (twipsX >= 1 && twipsX < kCornerLimitTwips && twipsY >= 1 && twipsY < kCornerLimitTwips) {
        MoveToCorner(AtTopLeftNext);
        // The flag flips after each jump, so the jumps alternate between the two corners.
        AtTopLeftNext = !AtTopLeftNext;
    }
}

bool frmZoom::covers(QPoint p) const {
    // shownRect is where the reader sees the window now, which can differ from the geometry Qt was
    // last asked for.
    return placedOver(p) || reader_.shownRect(this).contains(p);
}

bool frmZoom::placedOver(QPoint p) const {
    return isVisible() && platform::toDevicePixels(frameGeometry()).contains(p);
}

void frmZoom::uncover(QPoint p) {
    // At most one jump to each corner; when p is still under the window after both, or the window
    // was already hidden, it is hidden until the next MoveToCorner shows it.
    for (int jump = 0; jump < 2 && isVisible(); ++jump) {
        const bool topLeft = AtTopLeftNext;
        AtTopLeftNext = !AtTopLeftNext;
        MoveToCorner(topLeft);
        if (!placedOver(p))
            return;
    }
    hide();
}

void frmZoom::holdOutOfSight(bool hold) {
    if (hold == heldOutOfSight_)
        return;
    heldOutOfSight_ = hold;
    // Releasing the hold shows the window at whichever corner it jumped to while it was held.
    setVisible(!hold);
}

void frmZoom::DrawZoom(QPoint p) {
    AvoidPointer(p);
    QImage& view = picZoom_->image();
    // Example: a 133-pixel view at zoom 10 reads 14 pixels from p - 6 (13, then one more) onto 140
    // columns, so the pointer's pixel fills view columns 60 to 69.
    const ZoomSource zoom = zoomSource(p, view.size(), ZoomFactor);
    // Clearing first means a failed or wrong-sized grab leaves a plain background with only the
    // grid drawn over it.
    view.fill(picZoom_->palette().color(QPalette::Window));
    QImage source = reader_.grab(zoom.source);
    if (!source.isNull() && source.size() == zoom.source.size()) {
        // The few screen pixels, before they are enlarged.
        filterVision(source, Vision);
        // The target can be wider than the view (140 against 133); only the view's columns are
        // written and the rest is dropped.
        const int width = std::min(view.width(), zoom.target.width());
        const int height = std::min(view.height(), zoom.target.height());
        // Source columns are worked out once per redraw and reused on every row.
        QList<int> columns(width);
        for (int x = 0; x < width; ++x)
            columns[x] = stretchSourceIndex(x, zoom.source.width(), zoom.target.width());
        for (int y = 0; y < height; ++y) {
            const int sourceY = stretchSourceIndex(y, zoom.source.height(), zoom.target.height());
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sourceY));
            auto* out = reinterpret_cast<QRgb*>(view.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = in[columns[x]];
        }
    }
    DrawGrid();
    picZoom_->update();
}

void frmZoom::DrawGrid() {
    // Below zoom 3 the lines would be closer than 3 pixels apart, so neither the grid nor the
    // marker is drawn.
    if (ZoomFactor < kMinimumGridZoom)
        return;
    QImage& view = picZoom_->image();
    const QBrush brush = MakeCheckerBrush(kGridColor1, kGridColor2);
    const int w = toInt16(view.width());
    const int h = toInt16(view.height());
    QPainter painter(&view);
    // The lines fall on the edges of the stretched blocks: at zoom 10 they are at 0, 10, ..., 130.
    for (int x : gridLines(w, ZoomFactor))
        painter.fillRect(QRect(x, 0, 1, h), brush);
    for (int y : gridLines(h, ZoomFactor))
        painter.fillRect(QRect(0, y, w, 1), brush);
    // For h 133 the centre is 66.5, near = roundHalfEven(57.5) = 58 and far = roundHalfEven(72.5)
    // = 72, so the bars frame the pointer's block at 60 to 69.
    for (const QRect& bar : markerBars(h))
        painter.fillRect(bar, brush);
}

void frmZoom::tmrZoom_Timer() {
    // A minimized window skips the whole tick, so Elapsed does not grow either.
    if (isMinimized())
        return;
    Elapsed += tmrZoom_->interval();
    const QPoint p = reader_.cursorPos();
    // The view redraws on a pointer move, or at least every 250 ms (five ticks), so a changing
    // screen shows while the pointer rests.
    if (p != QPoint(LastX, LastY) || Elapsed >= kForcedRedrawPeriod) {
        DrawZoom(p);
        if (Elapsed >= kForcedRedrawPeriod)
            raise(); // renew the place on top now and then
        // Elapsed is reset only after a redraw, so it keeps growing while the pointer stays still.
        Elapsed = 0;
    }
    LastX = p.x();
    LastY = p.y();
}

const QImage& frmZoom::viewImage() const {
    return picZoom_->image();
}

void frmZoom::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The outline lies on the one-pixel margin set in the constructor; the view covers everything
    // inside it.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmZoom::closeEvent(QCloseEvent* event) {
    // Ticks stop as soon as the close begins, without waiting for the deletion.
    tmrZoom_->stop();
    QWidget::closeEvent(event);
}

} // namespace tinqua::sampling
