// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Settings store: what start-up and close cost with a settings file of a
// given size. Start-up reads the five settings of the main window; close
// writes two of them.
#include "platform/linux/RegistryFile.h"
#include "shell/modRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tinqua;

namespace {

const QStringList kStartupKeys = {"last_color", "AutoSaveHistory", "websafe_colors", "active_sync",
                                  "picker_type"};

// A settings file of about `bytes` bytes: many distinct values in the program's key.
QByteArray settingsText(qint64 bytes) {
    QByteArray text = "Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n";
    for (int i = 0; text.size() < bytes; ++i)
        text +=
            "\"Setting_" + QByteArray::number(i) + "\"=\"value " + QByteArray::number(i) + "\"\n";
    return text + "\"last_color\"=\"123456\"\n";
}

// Points the settings at a temporary folder holding a file of the given size.
class SettingsFolder {
public:
    explicit SettingsFolder(qint64 bytes) {
        previous_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
        QDir().mkpath(dir_.path() + "/Kelvo");
        QFile file(dir_.path() + "/Kelvo/Tinqua.reg");
        if (file.open(QIODevice::WriteOnly))
            file.write(settingsText(bytes));
    }
    ~SettingsFolder() { qputenv("XDG_CONFIG_HOME", previous_); }
    std::string file() const { return (dir_.path() + "/Kelvo/Tinqua.reg").toStdString(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// File sizes in KiB, up to just below the 4 MiB the store reads at most.
void fileSizes(benchmark::internal::Benchmark* bench) {
    for (int kib : {16, 64, 128, 256, 4000})
        bench->Arg(kib);
    bench->Unit(benchmark::kMillisecond);
}

void BM_StartupReads(benchmark::State& state) {
    SettingsFolder folder(state.range(0) * 1024);
    for (auto _ : state) {
        // a fresh store, as a starting program has
        platform::RegistryFile store(folder.file());
        platform::RegistryStore::setInstance(&store);
        for (const QString& key : kStartupKeys)
            benchmark::DoNotOptimize(
                modRegistry::GetRegValue(modRegistry::kProgramSection, key, "x"));
    }
    platform::RegistryStore::setInstance(nullptr);
}
BENCHMARK(BM_StartupReads)->Apply(fileSizes);

void BM_CloseWrites(benchmark::State& state) {
    SettingsFolder folder(state.range(0) * 1024);
    for (auto _ : state) {
        platform::RegistryFile store(folder.file());
        platform::RegistryStore::setInstance(&store);
        modRegistry::SetRegValue(modRegistry::kProgramSection, "AutoSaveHistory", "True");
        modRegistry::SetRegValue(modRegistry::kProgramSection, "last_color", "abcdef");
    }
    platform::RegistryStore::setInstance(nullptr);
}
BENCHMARK(BM_CloseWrites)->Apply(fileSizes);

} // namespace

BENCHMARK_MAIN();
