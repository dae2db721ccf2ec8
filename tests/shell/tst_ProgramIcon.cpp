// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The program icon: the committed files of dist/icons are what the drawing
// draws now (scripts/draw-data-files.sh writes them again after a change),
// and the window icon is the file at each of its sizes.

#include "ProgramIcon.h"
#include "shell/ShellPictures.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tinqua;

namespace {

QString iconFolder() {
    return qEnvironmentVariable("TINQUA_SOURCE_DIR") + "/dist/icons";
}

QString pngFile(int side) {
    return iconFolder() + QStringLiteral("/tinqua-%1.png").arg(side);
}

} // namespace

class tst_ProgramIcon : public QObject {
    Q_OBJECT
private slots:
    void committedPngIsTheDrawing_data();
    void committedPngIsTheDrawing();
    void committedSvgIsTheDrawing();
    void windowIconIsTheFileAtEachSize_data();
    void windowIconIsTheFileAtEachSize();
    void windowSystemsAreOfferedEachSize();
    void disabledIsDerivedFromTheDrawing();
};

void tst_ProgramIcon::committedPngIsTheDrawing_data() {
    QTest::addColumn<int>("side");
    const QStringList files =
        QDir(iconFolder()).entryList({QStringLiteral("tinqua-*.png")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files) {
        const int side = file.mid(7, file.size() - 11).toInt();
        QTest::newRow(qPrintable(file)) << side;
    }
}

void tst_ProgramIcon::committedPngIsTheDrawing() {
    QFETCH(int, side);
    QVERIFY(side > 0);
    const QImage committed(pngFile(side));
    QCOMPARE(committed.size(), QSize(side, side));
    // As saved: the drawing's pixels without premultiplied alpha.
    QCOMPARE(committed.convertToFormat(QImage::Format_ARGB32),
             ProgramIcon::image(side).convertToFormat(QImage::Format_ARGB32));
}

void tst_ProgramIcon::committedSvgIsTheDrawing() {
    QFile svg(iconFolder() + "/tinqua.svg");
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QCOMPARE(svg.readAll(), ProgramIcon::svg());
}

void tst_ProgramIcon::windowIconIsTheFileAtEachSize_data() {
    QTest::addColumn<int>("side");
    for (int side : ShellPictures::kProgramIconSizes)
        QTest::addRow("%d", side) << side;
}

void tst_ProgramIcon::windowIconIsTheFileAtEachSize() {
    QFETCH(int, side);
    const QPixmap pixmap = ShellPictures::programIcon().pixmap(QSize(side, side), 1.0);
    QCOMPARE(pixmap.size(), QSize(side, side));
    QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(pngFile(side)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void tst_ProgramIcon::windowSystemsAreOfferedEachSize() {
    QList<QSize> expected;
    for (int side : ShellPictures::kProgramIconSizes)
        expected.append({side, side});
    QCOMPARE(ShellPictures::programIcon().availableSizes(), expected);
}

void tst_ProgramIcon::disabledIsDerivedFromTheDrawing() {
    const QIcon icon = ShellPictures::programIcon();
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(disabled != normal);
}

QTEST_MAIN(tst_ProgramIcon)
#include "tst_ProgramIcon.moc"
