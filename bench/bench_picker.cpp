// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Picker images: building a buffer and placing it on the back buffer, against
// a plain memset of a field-sized buffer as the yardstick of the same run.
#include "BenchMain.h"
#include "picker/FieldImages.h"
#include "picker/PaintPixelBuffer.h"
#include "picker/PickerController.h"
#include "picker/PickerHost.h"
#include "picker/StripImages.h"
#include "widgets/SwatchColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace tinqua;
using namespace tinqua::picker;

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

// The yardstick of the strips: a memset of a strip buffer (256 rows of 48 bytes).
void BM_Memset12K(benchmark::State& state) {
    std::vector<std::uint8_t> bytes(256 * 48);
    int value = 0;
    for (auto _ : state) {
        std::memset(bytes.data(), ++value & 0xff, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_Memset12K);

// arg 0: 0 = hue, 1 = saturation, 2 = brightness; arg 1: web-safe only.
PixelBuffer buildField(int kind, bool web) {
    switch (kind) {
    case 0:
        return picker::DrawHueField(255, 0, 123, web);
    case 1:
        return picker::DrawSaturationField(0.37f, web);
    default:
        return picker::DrawBrightnessField(0.81f, web);
    }
}

void BM_FieldBuild(benchmark::State& state) {
    for (auto _ : state) {
        PixelBuffer buffer = buildField(static_cast<int>(state.range(0)), state.range(1) != 0);
        benchmark::DoNotOptimize(buffer.bytes().data());
    }
}
BENCHMARK(BM_FieldBuild)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"mode", "web"});

// As the picker paints a field: straight onto the back buffer.
void BM_FieldBuildAndPlace(benchmark::State& state) {
    QImage image = backBuffer();
    const int kind = static_cast<int>(state.range(0));
    const bool web = state.range(1) != 0;
    auto* topLeft = reinterpret_cast<std::uint32_t*>(image.scanLine(10)) + 10;
    const std::ptrdiff_t perLine = image.bytesPerLine() / 4;
    for (auto _ : state) {
        switch (kind) {
        case 0:
            picker::PlaceHueField(topLeft, perLine, 255, 0, 123, web);
            break;
        case 1:
            picker::PlaceSaturationField(topLeft, perLine, 0.37f, web);
            break;
        default:
            picker::PlaceBrightnessField(topLeft, perLine, 0.81f, web);
        }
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
        return picker::DrawHueStrip(web);
    case 1:
        return picker::DrawSaturationStrip(255, 0, 123, 0.66f, web);
    default:
        return picker::DrawBrightnessStrip(200, 100, 50, web);
    }
}

void BM_StripBuild(benchmark::State& state) {
    for (auto _ : state) {
        PixelBuffer buffer = buildStrip(static_cast<int>(state.range(0)), state.range(1) != 0);
        benchmark::DoNotOptimize(buffer.bytes().data());
    }
}
BENCHMARK(BM_StripBuild)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"mode", "web"});

// As the picker paints a strip: straight onto the back buffer.
void BM_StripBuildAndPlace(benchmark::State& state) {
    QImage image = backBuffer();
    const int kind = static_cast<int>(state.range(0));
    const bool web = state.range(1) != 0;
    auto* topLeft = reinterpret_cast<std::uint32_t*>(image.scanLine(10)) + 277;
    const std::ptrdiff_t perLine = image.bytesPerLine() / 4;
    for (auto _ : state) {
        switch (kind) {
        case 0:
            picker::PlaceHueStrip(topLeft, perLine, web);
            break;
        case 1:
            picker::PlaceSaturationStrip(topLeft, perLine, 255, 0, 123, 0.66f, web);
            break;
        default:
            picker::PlaceBrightnessStrip(topLeft, perLine, 200, 100, 50, web);
        }
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StripBuildAndPlace)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"mode", "web"});

// The whole handling of one pointer move of a field drag in saturation mode,
// as the main window forwards it: clamp, confine, move the circle, write the
// HSB boxes, repaint the strip, read the colour back, write the RGB boxes,
// the swatch and (through the host) the hex box. The host does no work here.
class NullHost : public PickerHost {
public:
    void ShowAppliedColor(const QString&, ColorRef) override {}
    bool HexBoxChanging() const override { return false; }
    void StoreWebSafeColors(bool) override {}
    void StoreActiveSync(bool) override {}
};

void BM_FieldDragMoveSaturationMode(benchmark::State& state) {
    QWidget window;
    window.setFixedSize(481, 502);
    QImage image(481, 502, QImage::Format_RGB32);
    image.fill(window.palette().color(QPalette::Window));
    QWidget modes(&window);
    modes.setGeometry(304, 139, 33, 73);
    PickerControls controls;
    controls.surface = &window;
    controls.optH = new QRadioButton("H:", &modes);
    controls.optS = new QRadioButton("S:", &modes);
    controls.optB = new QRadioButton("B:", &modes);
    controls.chkWeb = new QCheckBox("Only web colors", &window);
    controls.cbFullSync = new QCheckBox("Active Sync", &window);
    for (QLineEdit** box : {&controls.txtH, &controls.txtS, &controls.txtB, &controls.txtRed,
                            &controls.txtGreen, &controls.txtBlue})
        *box = new QLineEdit(&window);
    controls.lblSelColor = new QLabel(&window);
    controls.lblSelColor->setAutoFillBackground(true);
    widgets::setSwatchColor(controls.lblSelColor, makeColorRef(0, 128, 255));

    NullHost host;
    PickerController picker(controls, image, host, QCursor(Qt::BlankCursor));
    picker.InitPicker();
    controls.optS->setChecked(true);

    const auto event = [](QEvent::Type type, QPointF at, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        return QMouseEvent(type, at, at, at, button, buttons, Qt::NoModifier);
    };
    QMouseEvent press = event(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    picker.mousePress(&press);
    // Two places of different hue and brightness, so that every move repaints.
    QMouseEvent moves[] = {event(QEvent::MouseMove, {60.4, 200.7}, Qt::NoButton, Qt::LeftButton),
                           event(QEvent::MouseMove, {230.2, 40.1}, Qt::NoButton, Qt::LeftButton)};
    int next = 0;
    for (auto _ : state) {
        picker.mouseMove(&moves[next]);
        next ^= 1;
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    QMouseEvent release =
        event(QEvent::MouseButtonRelease, {100, 100}, Qt::LeftButton, Qt::NoButton);
    picker.mouseRelease(&release);
}
BENCHMARK(BM_FieldDragMoveSaturationMode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The picker's controls need an application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return tinqua::bench::runBenchmarks(argc, argv);
}
