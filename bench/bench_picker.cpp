// Picker images: building a buffer and placing it on the back buffer, against
// a plain memset of a field-sized buffer as the yardstick of the same run.
#include "picker/FieldImages.h"
#include "picker/PaintPixelBuffer.h"
#include "picker/StripImages.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace tinqua;

namespace {

constexpr std::size_t kFieldBytes = 256 * 768;

QImage backBuffer() {
    QImage image(320, 290, QImage::Format_RGB32);
    image.fill(0xffc0c0c0);
    return image;
}

void BM_Memset192K(benchmark::State& state) {
    std::vector<std::uint8_t> bytes(kFieldBytes);
    int value = 0;
    for (auto _ : state) {
        std::memset(bytes.data(), ++value & 0xff, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFieldBytes);
}
BENCHMARK(BM_Memset192K);

// arg 0: 0 = hue, 1 = saturation, 2 = brightness; arg 1: web-safe only.
PixelBuffer buildField(int kind, bool web) {
    switch (kind) {
    case 0:
        return modColorBox::DrawHueField(255, 0, 123, web);
    case 1:
        return modColorBox::DrawSaturationField(0.37f, web);
    default:
        return modColorBox::DrawBrightnessField(0.81f, web);
    }
}

void BM_FieldBuild(benchmark::State& state) {
    for (auto _ : state) {
        PixelBuffer buffer = buildField(static_cast<int>(state.range(0)), state.range(1) != 0);
        benchmark::DoNotOptimize(buffer.bytes().data());
    }
}
BENCHMARK(BM_FieldBuild)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"mode", "web"});

void BM_FieldBuildAndPlace(benchmark::State& state) {
    QImage image = backBuffer();
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PixelBuffer buffer = buildField(kind, state.range(1) != 0);
        if (kind == 0)
            PaintPixelBuffer(image, buffer, 10, 10, 256, 256, true);
        else
            PaintPixelBuffer(image, buffer, 265, 10, -256, 256, true);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FieldBuildAndPlace)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"mode", "web"});

void BM_FieldPlace(benchmark::State& state) {
    QImage image = backBuffer();
    const PixelBuffer buffer = buildField(1, false);
    for (auto _ : state) {
        PaintPixelBuffer(image, buffer, 265, 10, -256, 256, true);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FieldPlace);

PixelBuffer buildStrip(int kind, bool web) {
    switch (kind) {
    case 0:
        return modColorBox::DrawHueStrip(web);
    case 1:
        return modColorBox::DrawSaturationStrip(255, 0, 123, 0.66f, web);
    default:
        return modColorBox::DrawBrightnessStrip(200, 100, 50, web);
    }
}

void BM_StripBuildAndPlace(benchmark::State& state) {
    QImage image = backBuffer();
    for (auto _ : state) {
        PixelBuffer buffer = buildStrip(static_cast<int>(state.range(0)), state.range(1) != 0);
        PaintPixelBuffer(image, buffer, 277, 265, 15, -256, true);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StripBuildAndPlace)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"mode", "web"});

} // namespace

BENCHMARK_MAIN();
