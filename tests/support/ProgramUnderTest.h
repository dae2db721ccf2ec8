#pragma once
// Helpers of the tests that start the real program: its own copy in a folder,
// files to seed and read back, and the command-line tools that drive it.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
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

} // namespace tinqua::test
