// Cost of the screen reads a drag makes: one pixel per pointer move, and one
// magnifier redraw per timer tick. Needs an X display (run it under
// tests/support/run-on-xvfb.sh); without one it says so and does nothing.

#include "platform/PointerConfinement.h"
#include "platform/ScreenReader.h"
#include "sampling/frmZoom.h"

#include <QApplication>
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

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') {
        std::puts("bench_sampling: no DISPLAY; run it under tests/support/run-on-xvfb.sh");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
