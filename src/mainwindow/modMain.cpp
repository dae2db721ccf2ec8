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
    // QApplication has taken its own options out of argv.
    options.commandLine = commandLineBytes(std::vector<std::string>(argv + 1, argv + argc));
    frmTinqua window(options);
    QObject::connect(&window, &frmTinqua::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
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
    std::vector<std::string> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit().toStdString());
    return QString::fromLocal8Bit(commandLineBytes(bytes));
}

std::string commandLineBytes(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (&argument != &arguments.front())
            line += ' ';
        line += argument;
    }
    std::erase(line, '"');
    return line;
}

} // namespace tinqua::modMain
