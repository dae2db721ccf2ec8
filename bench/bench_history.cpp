// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Cost of large history lists: importing a 16 MiB history file until the
// list has shown it, and a click (select and repaint) on a list holding
// entry texts of 5 MB. Memory is given as the process's resident size after
// the import (run BM_ImportLargeFile on its own for a clean figure).
// Palettes: a 10,000-colour palette exported (names looked up in the named
// colour table, written through the file replacement) and imported (read,
// parsed, cut to the history's 30) in each format, and the refusal of a
// 100 MB file.
// Runs offscreen: QT_QPA_PLATFORM=offscreen bench_history

#include "BenchMain.h"
#include "color/modNamedColors.h"
#include "history/HistoryList.h"
#include "history/HistoryListControls.h"
#include "history/HistoryListHost.h"
#include "history/OwnerDrawComboList.h"
#include "history/PaletteReader.h"
#include "history/PaletteTransfer.h"
#include "history/PaletteWriter.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

using namespace tinqua;
using namespace tinqua::history;

namespace {

class QuietHost : public HistoryListHost {
public:
    void SetColor(ColorRef) override {}
    void LaunchColorScheme(ColorRef) override {}
    bool TakeCtrlDown() override { return false; }
    void setTopMost(bool) override {}
    RgbTexts CurrentRgbTexts() override { return {}; }
};

// The list and the controls the history needs, sized as in the main window.
struct HistoryWindow {
    HistoryWindow() {
        window.resize(481, 150);
        list = new history::OwnerDrawComboList(&window);
        list->setGeometry(336, 8, 137, 119);
        controls.odcColors = list;
        controls.cmdHistoryAdd = new QPushButton(">>", &window);
        controls.mnuPopUp = new QMenu(&window);
        for (QAction** action : {&controls.mnuExport, &controls.mnuImport, &controls.mnuSetColor,
                                 &controls.mnuDeleteHistoryItem, &controls.mnuClearHistory,
                                 &controls.mnuColorScheme, &controls.mnuAutoSave})
            *action = controls.mnuPopUp->addAction("item");
        controls.mnuCopyasmain = controls.mnuPopUp->addMenu("Copy As...");
        for (QAction*& action : controls.mnuCopyas)
            action = controls.mnuCopyasmain->addAction("format");
        history = new HistoryList(controls, host, &window);
        window.show();
        QCoreApplication::processEvents();
    }
    // Paints the list now, as the next frame would.
    void paint() {
        QCoreApplication::processEvents();
        list->viewport()->repaint();
    }

    QWidget window;
    QuietHost host;
    HistoryListControls controls;
    history::OwnerDrawComboList* list = nullptr;
    HistoryList* history = nullptr;
};

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// 16 MiB of four-byte lines ",N\r\n": 4.19 million entries.
QString writeLargeFile(const QTemporaryDir& dir) {
    const QString name = dir.filePath("large.tqc");
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray bytes;
    bytes.reserve(16 * 1024 * 1024);
    for (int i = 0; bytes.size() + 4 <= 16 * 1024 * 1024; ++i)
        bytes += "," + QByteArray::number(i % 10) + "\r\n";
    file.write(bytes);
    return name;
}

void BM_ImportLargeFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString name = writeLargeFile(dir);
    long resident = 0;
    int count = 0;
    for (auto _ : state) {
        HistoryWindow window;
        window.history->ImportHistory(name);
        window.paint();
        resident = residentKiB();
        count = window.list->ListCount();
    }
    state.counters["entries"] = count;
    state.counters["rss_MiB"] = static_cast<double>(resident) / 1024.0;
}
BENCHMARK(BM_ImportLargeFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// A left click on an entry of a list whose texts are 5 MB each: the
// selection changes and the list repaints.
void BM_ClickOnLongTexts(benchmark::State& state) {
    QTemporaryDir dir;
    const QString name = dir.filePath("long.tqc");
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return;
        const QByteArray text(5 * 1024 * 1024, 'x');
        for (int i = 0; i < state.range(0); ++i)
            file.write(text + "," + QByteArray::number(i) + "\r\n");
    }
    HistoryWindow window;
    window.history->ImportHistory(name);
    window.paint();
    const int rowHeight = window.list->sizeHintForRow(0);
    int row = 0;
    for (auto _ : state) {
        const QPoint at(20, rowHeight * row + rowHeight / 2);
        QTest::mouseClick(window.list->viewport(), Qt::LeftButton, {}, at);
        window.paint();
        row = (row + 1) % static_cast<int>(state.range(0));
    }
    state.counters["selected"] = window.list->ListIndex();
}
BENCHMARK(BM_ClickOnLongTexts)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

constexpr int kPaletteColors = 10000;

HistoryEntries paletteEntries() {
    HistoryEntries entries;
    for (int i = 0; i < kPaletteColors; ++i) {
        // spread over the cube, with every named colour's neighbours in it
        const ColorRef color =
            static_cast<ColorRef>((static_cast<std::uint32_t>(i) * 1677u) & 0xFFFFFF);
        entries.push_back("R:0 G:0 B:0", color);
    }
    return entries;
}

void BM_ExportPalette(benchmark::State& state) {
    modNamedColors::LoadNamedColors(TINQUA_BENCH_DATA_DIR);
    const auto format = static_cast<PaletteFormat>(state.range(0));
    const HistoryEntries entries = paletteEntries();
    QTemporaryDir dir;
    const QString name = dir.filePath("palette") + "." +
                         QString::fromLatin1(extensionOf(format).data(),
                                             static_cast<qsizetype>(extensionOf(format).size()));
    for (auto _ : state)
        if (!PaletteTransfer::exportEntries(name, format, entries, nullptr))
            state.SkipWithError("not written");
    state.counters["bytes"] = static_cast<double>(QFile(name).size());
    modNamedColors::ResetNamedColors();
}
BENCHMARK(BM_ExportPalette)
    ->Arg(static_cast<int>(PaletteFormat::Gimp))
    ->Arg(static_cast<int>(PaletteFormat::Ase))
    ->Arg(static_cast<int>(PaletteFormat::Css))
    ->Arg(static_cast<int>(PaletteFormat::TailwindJs))
    ->Arg(static_cast<int>(PaletteFormat::Json))
    ->Arg(static_cast<int>(PaletteFormat::HexList))
    ->Unit(benchmark::kMillisecond);

void BM_ImportPalette(benchmark::State& state) {
    const auto format = static_cast<PaletteFormat>(state.range(0));
    Palette palette;
    for (int i = 0; i < kPaletteColors; ++i)
        palette.push_back(
            {"Color " + std::to_string(i), static_cast<ColorRef>(i * 1677 & 0xFFFFFF)});
    QTemporaryDir dir;
    const std::string file = dir.filePath("palette").toStdString();
    {
        std::ofstream out(file, std::ios::binary);
        out << formatPalette(format, palette);
    }
    const std::optional<PaletteKind> kind = paletteKindOf(formatPalette(format, palette));
    std::size_t kept = 0;
    for (auto _ : state) {
        std::string bytes;
        readFileBytes(file, bytes);
        const PaletteReadResult result = parsePalette(kind.value_or(PaletteKind::HexList), bytes);
        kept = PaletteTransfer::historyEntries(result.colors, HistoryList::kMaxEntries).size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_ImportPalette)
    ->Arg(static_cast<int>(PaletteFormat::Gimp))
    ->Arg(static_cast<int>(PaletteFormat::Ase))
    ->Arg(static_cast<int>(PaletteFormat::Json))
    ->Arg(static_cast<int>(PaletteFormat::HexList))
    ->Unit(benchmark::kMillisecond);

// A 100 MB file (sparse) is refused from its size, before any byte is read.
void BM_RefuseHugePalette(benchmark::State& state) {
    QTemporaryDir dir;
    QFile file(dir.filePath("huge.gpl"));
    if (!file.open(QIODevice::WriteOnly) || !file.resize(100 * 1024 * 1024))
        return state.SkipWithError("no file");
    file.close();
    const std::string name = file.fileName().toStdString();
    for (auto _ : state) {
        std::string bytes;
        if (readFileBytes(name, bytes) != PaletteFault::TooLarge)
            state.SkipWithError("not refused");
    }
}
BENCHMARK(BM_RefuseHugePalette)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return tinqua::bench::runBenchmarks(argc, argv);
}
