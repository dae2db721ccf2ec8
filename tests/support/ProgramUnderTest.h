// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Helpers of the tests that start the real program: its own copy in a folder,
// files to seed and read back, and the command-line tools that drive it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace tinqua::test {

// Runs a tool to its end (10 s at most) and answers what it printed.
inline QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        qWarning("%s %s did not finish: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 qPrintable(process.errorString()));
    return process.readAllStandardOutput();
}

inline QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Copies the program (TINQUA_EXECUTABLE) and its colour names into a folder,
// so that the history it keeps beside itself stays in the test's folder.
inline void copyProgramInto(const QString& folder) {
    const QString executable = qEnvironmentVariable("TINQUA_EXECUTABLE");
    QVERIFY(QFile::copy(executable, folder + "/tinqua"));
    QVERIFY(QFile::copy(QFileInfo(executable).path() + "/colors.dat", folder + "/colors.dat"));
}

// Below a test's temporary folder: "program" holding a copy of the program and
// "config/Kelvo" for its settings (XDG_CONFIG_HOME = configFolder).
inline void prepareProgramFolders(const QTemporaryDir& folder, QString& programFolder,
                                  QString& configFolder) {
    QVERIFY(folder.isValid());
    // Letters beyond ASCII in the name: every file must open by any name.
    programFolder = folder.path() + QString::fromUtf8("/J\u00f6s\u00e9/\u00dcn\u00efcode tinqua");
    configFolder = folder.path() + "/config";
    QVERIFY(QDir().mkpath(programFolder));
    QVERIFY(QDir().mkpath(configFolder + "/Kelvo"));
    copyProgramInto(programFolder);
}

// Ends a run of the program that a test left going.
inline void stopProgram(QProcess& program) {
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

// A place in the main window's client area from tests/support/main-window-places.sh
// (TINQUA_SOURCE_DIR), as xdotool's two arguments "x", "y"; empty when it is unknown.
inline QStringList mainWindowPlace(const QString& name) {
    const QString places = readFile(qEnvironmentVariable("TINQUA_SOURCE_DIR") +
                                    "/tests/support/main-window-places.sh");
    for (const QString& line : places.split('\n')) {
        if (line.startsWith(name + "=\""))
            return line.section('"', 1, 1).split(' ');
    }
    return {};
}

} // namespace tinqua::test
