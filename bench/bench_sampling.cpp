// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Cost of the screen reads a drag makes: one pixel per pointer move, and one
// magnifier redraw per timer tick; the whole of one sampled move of a drag
// tool; and how often the magnifier redraws under a still pointer. Needs an
// X display (run it under tests/support/run-on-xvfb.sh); without one it says
// so and does nothing.

#include "BenchMain.h"
#include "platform/PointerConfinement.h"
#include "platform/ScreenReader.h"
#include "sampling/DragToolHost.h"
#include "sampling/DragTools.h"
#include "sampling/ToolPictures.h"
#include "sampling/UpDownControl.h"
#include "sampling/frmZoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using tinqua::platform::ScreenReader;

namespace {

void BM_PixelAt(benchmark::State& state) {
    ScreenReader& reader = ScreenReader::instance();
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.pixelAt(QPoint(100 + (x & 63), 100)));
        ++x;
    }
}
BENCHMARK(BM_PixelAt);

// What a drag tool does per move: pointer position, then its pixel.
void BM_GetPixelAtCursor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tinqua::platform::GetPixelAtCursor());
}
BENCHMARK(BM_GetPixelAtCursor);

void BM_GrabZoomSource(benchmark::State& state) {
    ScreenReader& reader = ScreenReader::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.grab(QRect(394, 294, 14, 14)));
}
BENCHMARK(BM_GrabZoomSource);

// One redraw of the magnifier: read, stretch, grid and marker (without the
// window system's repaint that follows).
void BM_MagnifierRedraw(benchmark::State& state) {
    tinqua::sampling::frmZoom zoom(ScreenReader::instance());
    zoom.Load();
    zoom.tmrZoom()->stop();
    int x = 0;
    for (auto _ : state) {
        zoom.DrawZoom(QPoint(400 + (x & 63), 300));
        ++x;
    }
}
BENCHMARK(BM_MagnifierRedraw);

// The grid and marker alone, the part of a redraw that does not touch the screen.
void BM_MagnifierGrid(benchmark::State& state) {
    tinqua::sampling::frmZoom zoom(ScreenReader::instance());
    zoom.Load();
    zoom.tmrZoom()->stop();
    for (auto _ : state)
        zoom.DrawGrid();
}
BENCHMARK(BM_MagnifierGrid);

// What a field drag does per move: confine the pointer again.
void BM_ConfinePointer(benchmark::State& state) {
    QWidget window;
    window.setGeometry(100, 100, 300, 300);
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        tinqua::platform::PointerConfinement::confine(QRect(110, 110, 256, 256), &window);
    tinqua::platform::PointerConfinement::release();
}
BENCHMARK(BM_ConfinePointer);

// Reads the real screen, but answers a new colour every time, so that every
// sampled move really rewrites the boxes.
class ChangingColourReader : public ScreenReader {
public:
    tinqua::ColorRef pixelAt(QPoint p) override {
        benchmark::DoNotOptimize(screen_.pixelAt(p));
        next_ = (next_ + 0x010203) & 0xFFFFFF;
        return next_;
    }
    QImage grab(const QRect& area) override { return screen_.grab(area); }
    QPoint cursorPos() override { return screen_.cursorPos(); }

private:
    // Taken before this reader replaces it.
    ScreenReader& screen_ = ScreenReader::instance();
    tinqua::ColorRef next_ = 0;
};

// A main window that writes the hex box like the real one and does nothing
// else: the full update of "Active Sync" belongs to the colour boxes.
class HexOnlyHost : public tinqua::sampling::DragToolHost {
public:
    explicit HexOnlyHost(QLineEdit* hexBox) : hexBox_(hexBox) {}
    void ShowAppliedColor(const QString& hex, tinqua::ColorRef) override { hexBox_->setText(hex); }
    void UpdateCaption(const QString&) override {}
    void AddToHistory(tinqua::ColorRef, const QString&) override {}
    void CopyHexToClipboard() override {}
    bool CtrlDown() const override { return false; }
    void StorePickerType(int) override {}
    void UpdateFromRgbBoxes() override {}

private:
    QLineEdit* hexBox_;
};

// One sampled move of a drag: the pixel read and the writes of txtColor, the
// RGB boxes, the hex box and the tool's shape (argument 1: with "Active
// Sync", whose full update is the host's and empty here).
void BM_SampledMove(benchmark::State& state) {
    QWidget window;
    tinqua::sampling::DragToolControls ui;
    ui.cbFullSync = new QCheckBox(&window);
    ui.cbFullSync->setChecked(state.range(0) != 0);
    for (QLineEdit** box :
         {&ui.txtColor, &ui.txtRed, &ui.txtGreen, &ui.txtBlue, &ui.txtColorHexRGB})
        *box = new QLineEdit(&window);
    ui.UpDown1 = new tinqua::sampling::UpDownControl(&window);
    ui.frTarget = new QFrame(&window);
    ui.shpTarget = new QFrame(ui.frTarget);
    ui.imgTarget = new QLabel(ui.frTarget);
    ui.imgTarget->setPixmap(tinqua::sampling::targetToolPixmap());
    ui.imgDummy = new QLabel(&window);
    ui.imgDummy->setPixmap(tinqua::sampling::targetToolPixmap());
    ui.frCross = new QFrame(&window);
    ui.shpCross = new QFrame(ui.frCross);
    ui.imgCross = new QLabel(ui.frCross);
    ui.imgDummyCross = new QLabel(&window);
    window.show();
    QApplication::processEvents();

    ChangingColourReader reader;
    HexOnlyHost host(ui.txtColorHexRGB);
    tinqua::sampling::DragTools tools(ui, host);
    ScreenReader::setInstance(&reader);
    for (auto _ : state)
        tools.tool_MouseMove(tinqua::sampling::DragTools::Target, Qt::LeftButton);
    ScreenReader::setInstance(nullptr);
    // Let the repaints the moves asked for happen outside the measurement.
    QApplication::processEvents();
}
BENCHMARK(BM_SampledMove)->Arg(0)->Arg(1);

// Counts the magnifier's redraws (each one grabs the screen once).
class CountingReader : public ScreenReader {
public:
    tinqua::ColorRef pixelAt(QPoint p) override { return ScreenReader::instance().pixelAt(p); }
    QImage grab(const QRect& area) override {
        ++grabs;
        return ScreenReader::instance().grab(area);
    }
    QPoint cursorPos() override { return {400, 300}; }
    int grabs = 0;
};

// The magnifier open with a still pointer for one second: after the first
// picture it must redraw at most once every 250 ms, so at most four times.
void BM_MagnifierStillPointer(benchmark::State& state) {
    int redraws = 0;
    for (auto _ : state) {
        CountingReader reader;
        tinqua::sampling::frmZoom zoom(reader);
        zoom.Load();
        QEventLoop loop;
        QTimer::singleShot(75, &loop, [&reader] { reader.grabs = 0; }); // after the first picture
        QTimer::singleShot(1075, &loop, &QEventLoop::quit);
        loop.exec();
        redraws = reader.grabs;
        zoom.tmrZoom()->stop();
    }
    state.counters["redraws_in_1s"] = redraws;
}
BENCHMARK(BM_MagnifierStillPointer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') {
        std::puts("bench_sampling: no DISPLAY; run it under tests/support/run-on-xvfb.sh");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    return tinqua::bench::runBenchmarks(argc, argv);
}
