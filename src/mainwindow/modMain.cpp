#include "modMain.h"

#include "frmTinqua.h"
#include "platform/ProgramInfo.h"
#include "shell/ShellPictures.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tinqua::modMain {

int Main(int argc, char** argv) {
    // Whole-number scale factors keep one image pixel on whole device pixels.
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "Round");
    QApplication app(argc, argv);
    app.setApplicationName("Tinqua");
    app.setApplicationVersion(platform::versionText());
    app.setWindowIcon(ShellPictures::programIcon());
    // The main window may be hidden in the tray while other windows close.
    app.setQuitOnLastWindowClosed(false);

    StartupOptions options;
    options.programFolder = platform::programFolder();
    options.commandLine = commandLineFile(app.arguments().mid(1));
    frmTinqua window(options);
    QObject::connect(&window, &frmTinqua::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.setTrayAfterFirstFrame();
    window.Form_Load();
    window.show();
    return app.exec();
}

bool SetTopMost(QWidget* window, int mode) {
    if (!window || (mode != 0 && mode != 1))
        return false;
    const bool topmost = mode == 0;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return true;
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // changing a window flag hides the window
    if (wasVisible)
        window->show();
    return true;
}

QString AddBackslash(const QString& path, const QString& separator) {
    if (!path.isEmpty() && path.right(1) == separator)
        return path;
    return path + separator;
}

void UnloadAllForms() {
    const auto windows = QApplication::topLevelWidgets();
    QList<QPointer<QWidget>> open;
    for (QWidget* window : windows)
        open << window;
    for (const QPointer<QWidget>& window : open)
        if (window)
            window->close();
}

QString commandLineFile(const QStringList& arguments) {
    QString line = arguments.join(' ');
    line.remove('"');
    return line;
}

} // namespace tinqua::modMain
