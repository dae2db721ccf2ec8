// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Cost of large history lists: importing a 16 MiB history file until the
// list has shown it, and a click (select and repaint) on a list holding
// entry texts of 5 MB. Memory is given as the process's resident size after
// the import (run BM_ImportLargeFile on its own for a clean figure).
// Runs offscreen: QT_QPA_PLATFORM=offscreen bench_history

#include "BenchMain.h"
#include "history/HistoryList.h"
#include "history/HistoryListControls.h"
#include "history/HistoryListHost.h"
#include "history/OwnerDrawComboList.h"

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

} // namespace

int main(int argc, char** argv) {
    return tinqua::bench::runBenchmarks(argc, argv);
}
