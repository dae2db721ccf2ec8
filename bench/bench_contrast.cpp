// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Colour vision and names: the magnifier's simulation per redraw, the
// nearest-name search over the whole named-colour table, and the nearest
// passing colour of the Contrast window.
#include "color/NearestName.h"
#include "color/PassingColor.h"
#include "color/modNamedColors.h"
#include "sampling/VisionFilter.h"

#include <QImage>

#include <benchmark/benchmark.h>

using namespace tinqua;

namespace {

// The magnifier's picture at its usual ten-fold zoom: 133 device pixels a
// side, so 14 screen pixels a side are read and filtered before enlarging.
constexpr int kSourceSide = 14;
constexpr int kViewSide = 133;

QImage pattern(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb(x * 255 / side, y * 255 / side, (x * y) & 0xFF));
    return image;
}

void filterRedraw(benchmark::State& state, int side) {
    const QImage source = pattern(side);
    for (auto _ : state) {
        QImage image = source; // a new read every redraw
        sampling::filterVision(image, ColorVision::Deficiency::Deuteranopia);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// What a redraw costs: the screen pixels before they are enlarged.
void BM_MagnifierFilterPerRedraw(benchmark::State& state) {
    filterRedraw(state, kSourceSide);
}
BENCHMARK(BM_MagnifierFilterPerRedraw);

// For scale: the whole enlarged picture, had it been filtered after enlarging.
void BM_MagnifierFilterWholeView(benchmark::State& state) {
    filterRedraw(state, kViewSide);
}
BENCHMARK(BM_MagnifierFilterWholeView);

bool loadTable() {
    modNamedColors::LoadNamedColors(TINQUA_SOURCE_DIR "/data");
    return modNamedColors::NamedColors() != nullptr;
}

// The caller's path: exact look-up first, then the search over the table.
void BM_NearestNameWholeTable(benchmark::State& state) {
    if (!loadTable()) {
        state.SkipWithError("no colors.dat");
        return;
    }
    ColorRef color = 0x123457;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NearestName::closeToName(color));
        color = (color * 7 + 13) & 0xFFFFFF;
    }
}
BENCHMARK(BM_NearestNameWholeTable);

void BM_NearestPassingColor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PassingColor::nearestPassing(0x00A5FF /* orange */, 0xFFFFFF, 4.5));
}
BENCHMARK(BM_NearestPassingColor);

} // namespace

BENCHMARK_MAIN();
