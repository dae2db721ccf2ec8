// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "modMain.h"

#include "ClipboardHandover.h"
#include "CommandLine.h"
#include "PickCommand.h"
#include "frmTinqua.h"
#include "platform/CommandLineFile.h"
#include "platform/ProgramFiles.h"
#include "platform/ProgramFolderHistory.h"
#include "platform/ProgramInfo.h"
#include "shell/ProgramTranslation.h"
#include "shell/ShellPictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace tinqua::modMain {

namespace {
QString programName(const char* argv0) {
    const QString name = argv0 ? QFileInfo(QString::fromLocal8Bit(argv0)).fileName() : QString();
    return name.isEmpty() ? QStringLiteral("tinqua") : name;
}

// The arguments that name the history file, as the system passed their bytes
// (QApplication has taken its own options out of argv): all of them but the
// "--" that ends the options.
std::vector<std::string> fileArguments(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto endOfOptions = std::find(arguments.begin(), arguments.end(), "--");
    if (endOfOptions != arguments.end())
        arguments.erase(endOfOptions);
    return arguments;
}

int finish(const CommandLineResult& result) {
    std::fputs(result.output.toLocal8Bit().constData(), stdout);
    std::fputs(result.error.toLocal8Bit().constData(), stderr);
    return result.exitCode();
}
} // namespace

int Main(int argc, char** argv) {
    // Help, version and mistakes need no display: answer them before the
    // window system starts, judging the arguments as Qt will leave them.
    ProgramTranslation::load();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString name = programName(argc > 0 ? argv[0] : nullptr);
    const CommandLineResult early = parseCommandLine(withoutToolkitOptions(arguments), name);
    if (early.action != CommandLineResult::Action::Run)
        return finish(early);
    std::fputs(early.warning.toLocal8Bit().constData(), stderr);
    if (early.pick && !windowSystemForPick())
        return PickImpossible;
    // QApplication takes it out of the arguments.
    const QString display = displayOption(arguments);

    // Whole-number scale factors keep one image pixel on whole device pixels.
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "Round");
    // Qt takes its own options (-platform, -style, ...) out of the arguments.
    QApplication app(argc, argv);
    ProgramTranslation::install();
    app.setApplicationName("Tinqua");
    app.setApplicationVersion(platform::versionText());
    app.setDesktopFileName(platform::applicationId());
    app.setWindowIcon(ShellPictures::programIcon());
    // The main window may be hidden in the tray while other windows close.
    app.setQuitOnLastWindowClosed(false);

    const CommandLineResult commandLine = parseCommandLine(app.arguments().mid(1), name);
    if (commandLine.action != CommandLineResult::Action::Run)
        return finish(commandLine);
    if (commandLine.serveClipboard)
        return serveClipboard(commandLine.clipboardText);
    if (commandLine.pick)
        return runPickCommand(commandLine.pickOutput(), commandLine.copy, display);

    StartupOptions options;
    options.programFolder = platform::programFolder();
    if (!commandLine.historyFile.isEmpty())
        options.commandLine = platform::commandLineHistoryFile(fileArguments(argc, argv));
    options.namedColorsFolder = platform::namedColorsFolder(options.programFolder);
    options.historyFolder =
        platform::automaticHistoryFolder(options.programFolder, platform::userDataFolder());
    if (platform::isInstalled(options.programFolder))
        platform::moveProgramFolderHistory(options.programFolder, options.historyFolder);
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
    std::vector<std::string> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit().toStdString());
    return QString::fromLocal8Bit(platform::commandLineBytes(bytes));
}

} // namespace tinqua::modMain
