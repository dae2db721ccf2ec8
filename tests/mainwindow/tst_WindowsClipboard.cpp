// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The Windows clipboard keeps a colour after the program that put it there
// has ended: another process (this test) reads it once the writer has exited.
// The writers: the real program's --serve-clipboard, and this test's own
// copy handing a colour over as "--pick --copy" does.

#include "mainwindow/ClipboardHandover.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <cstring>

using tinqua::ClipboardHandover;

namespace {

const QString kSentinel = QStringLiteral("left by another program");

// The writer mode of this executable: hands text over and ends, 0 when the
// clipboard has it.
int handOver(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ClipboardHandover handover;
    QObject::connect(&handover, &ClipboardHandover::finished,
                     [](bool handedOver) { QCoreApplication::exit(handedOver ? 0 : 1); });
    handover.start(QString::fromLocal8Bit(argv[2]));
    return QCoreApplication::exec();
}

} // namespace

class tst_WindowsClipboard : public QObject {
    Q_OBJECT
private slots:
    void keptAfterTheWriterEnds_data();
    void keptAfterTheWriterEnds();
};

void tst_WindowsClipboard::keptAfterTheWriterEnds_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("kept"); // on the clipboard afterwards
    const QString tinqua = qEnvironmentVariable("TINQUA_EXECUTABLE");
    const QString self = QCoreApplication::applicationFilePath();
    QTest::newRow("serving copy, hex")
        << tinqua << QStringList{"--serve-clipboard", "#123456"} << 0 << "#123456";
    QTest::newRow("serving copy, oklch")
        << tinqua << QStringList{"--serve-clipboard", "oklch(31.9% 0.0725 251.17)"} << 0
        << "oklch(31.9% 0.0725 251.17)";
    QTest::newRow("serving copy, not a colour")
        << tinqua << QStringList{"--serve-clipboard", "hello"} << 2 << kSentinel;
    // No pick runs on Windows (status 3), so nothing is copied either.
    QTest::newRow("pick and copy") << tinqua << QStringList{"--pick", "--copy"} << 3 << kSentinel;
    QTest::newRow("hand-over of a pick")
        << self << QStringList{"--hand-over", "rgb(18 52 86)"} << 0 << "rgb(18 52 86)";
}

void tst_WindowsClipboard::keptAfterTheWriterEnds() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, kept);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(kSentinel);
    QTRY_COMPARE(clipboard->text(), kSentinel);

    QProcess writer;
    writer.start(program, arguments);
    // Messages are handled meanwhile: the writer's taking the clipboard asks this process, its
    // owner, to let go. A writer that waited for the clipboard to be taken would not end.
    QVERIFY2(QTest::qWaitFor([&] { return writer.state() == QProcess::NotRunning; }, 30000),
             qPrintable(program));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), exitCode);
    QTRY_COMPARE(clipboard->text(), kept);
    QVERIFY(!clipboard->ownsClipboard() || kept == kSentinel);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hand-over") == 0)
        return handOver(argc, argv);
    QGuiApplication app(argc, argv);
    tst_WindowsClipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowsClipboard.moc"
