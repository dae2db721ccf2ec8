// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Soak run of the real main window: long drags of sampled moves and many
// history adds and deletes, watching the resident size. Meant for a build
// with the sanitizers (TINQUA_SANITIZE=ON), where LeakSanitizer reports any
// leak at exit; on the offscreen platform, with a screen that answers a new
// colour at every read.
//
//   soak_main_window [moves=100000] [history=10000] [full]
//
// "full" turns "Active Sync" on, so that every move runs the full update
// (HSB boxes and the picker images too); it is many times slower.
//
// Exits non-zero when the resident size (or, under the sanitizers, the heap
// they count) grew by 1 MB or more after warming up.

#include "mainwindow/frmTinqua.h"
#include "platform/ScreenReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime counts the bytes the program holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace tinqua;

// No quarantine, and freed pages go back to the system at once, so that the
// resident size shows what the program keeps rather than what the sanitizer
// caches (with its defaults the resident size grows by about 2 MB over a run
// in which the program's own heap stays flat).
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0:"
           "allocator_release_to_os_interval_ms=0:detect_leaks=1";
}

namespace {

class ChangingScreen : public platform::ScreenReader {
public:
    ColorRef pixelAt(QPoint) override {
        next_ = (next_ + 0x010307) & 0xFFFFFF;
        return next_;
    }
    QImage grab(const QRect& area) override {
        QImage image(area.size(), QImage::Format_RGB32);
        image.fill(static_cast<QRgb>(next_));
        return image;
    }
    QPoint cursorPos() override { return {400 + (next_ & 63), 300}; }

private:
    ColorRef next_ = 0;
};

// What the program holds on its heap; under the sanitizers, their own count.
long heapKiB() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return -1;
#endif
}

long residentKiB() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPointF local(5, 5);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// One drag of the target tool with `moves` sampled moves, then its release.
void drag(frmTinqua& window, int moves) {
    QWidget* tool = window.ui.imgTarget;
    send(tool, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < moves; ++i) {
        send(tool, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        if (i % 500 == 0)
            QCoreApplication::processEvents(); // repaints and the magnifier's timer
    }
    send(tool, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

// Adds and deletes history entries, keeping the list between empty and full.
void churnHistory(frmTinqua& window, int count) {
    for (int i = 0; i < count; ++i) {
        const auto color =
            static_cast<ColorRef>((static_cast<unsigned>(i) * 0x0a0b0cu) & 0xFFFFFFu);
        window.AddToHistory(color, QString("R:%1 G:%2 B:%3")
                                       .arg(color & 0xFF)
                                       .arg((color >> 8) & 0xFF)
                                       .arg((color >> 16) & 0xFF));
        if (i % 3 != 0)
            window.DeleteHistoryItem(); // the newest is selected
        if (i % 200 == 0)
            QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int moves = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int historyChanges = argc > 2 ? std::atoi(argv[2]) : 10000;

    ChangingScreen screen;
    platform::ScreenReader::setInstance(&screen);
    QTemporaryDir programFolder;
    long before = 0;
    long after = 0;
    long heapBefore = -1;
    long heapAfter = -1;
    {
        frmTinqua window(StartupOptions{programFolder.path(), {}});
        window.Form_Load();
        window.show();
        window.ui.cbFullSync->setChecked(argc > 3 && std::strcmp(argv[3], "full") == 0);
        QCoreApplication::processEvents();

        // warm up: caches, fonts, the magnifier's first picture
        drag(window, 10000);
        churnHistory(window, 1000);
        before = residentKiB();
        heapBefore = heapKiB();

        for (int done = 0; done < moves; done += 10000)
            drag(window, std::min(10000, moves - done));
        const long afterMoves = residentKiB();

        churnHistory(window, historyChanges);
        after = residentKiB();
        heapAfter = heapKiB();
        std::printf("resident after the moves %ld KiB, after the history %ld KiB\n", afterMoves,
                    after);
        window.close();
    }
    platform::ScreenReader::setInstance(nullptr);

    std::printf("%d sampled moves, %d history adds with deletes\n", moves, historyChanges);
    std::printf("resident after warm-up %ld KiB, at the end %ld KiB, growth %ld KiB\n", before,
                after, after - before);
    if (heapBefore >= 0)
        std::printf("heap after warm-up %ld KiB, at the end %ld KiB, growth %ld KiB\n", heapBefore,
                    heapAfter, heapAfter - heapBefore);
    const bool heapHeld = heapBefore < 0 || heapAfter - heapBefore < 1024;
    return after - before < 1024 && heapHeld ? 0 : 1;
}
