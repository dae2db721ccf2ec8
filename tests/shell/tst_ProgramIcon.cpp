// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The program icon: the committed files of dist/icons and the Windows
// program's dist/windows/tinqua.ico are what the drawing draws now
// (scripts/draw-data-files.sh writes them again after a change), and the
// window icon is the file at each of its sizes.

#include "ProgramIcon.h"
#include "shell/ShellPictures.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

#include <algorithm>

using namespace tinqua;

namespace {

// Takes the source folder from TINQUA_SOURCE_DIR at each call, so the committed files are found
// wherever the test binary runs.
QString iconFolder() {
    return qEnvironmentVariable("TINQUA_SOURCE_DIR") + "/dist/icons";
}

QString pngFile(int side) {
    return iconFolder() + QStringLiteral("/tinqua-%1.png").arg(side);
}

QString icoFile() {
    return qEnvironmentVariable("TINQUA_SOURCE_DIR") + "/dist/windows/tinqua.ico";
}

// The sizes scripts/draw-data-files.sh packs into the .ico, in its order.
const QList<int> kIcoSizes{16, 24, 32, 48, 64, 256};

// Every picture of the .ico file, in the file's order.
QList<QImage> icoImages() {
    // The format is named explicitly; the loop stops at the image count or at the first image it
    // cannot jump to, so a file that cannot be read gives a shorter or empty list.
    QImageReader reader(icoFile(), "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        images.append(reader.read());
    return images;
}

} // namespace

class tst_ProgramIcon : public QObject {
    Q_OBJECT
private slots:
    void committedPngIsTheDrawing_data();
    void committedPngIsTheDrawing();
    void committedSvgIsTheDrawing();
    void committedIcoHoldsItsSizes();
    void committedIcoIsTheDrawing_data();
    void committedIcoIsTheDrawing();
    void windowIconIsTheFileAtEachSize_data();
    void windowIconIsTheFileAtEachSize();
    void windowSystemsAreOfferedEachSize();
    void disabledIsDerivedFromTheDrawing();
};

void tst_ProgramIcon::committedPngIsTheDrawing_data() {
    QTest::addColumn<int>("side");
    const QStringList files =
        QDir(iconFolder()).entryList({QStringLiteral("tinqua-*.png")}, QDir::Files);
    // Fails when the folder holds no icon PNGs, for example when the source folder points
    // elsewhere.
    QVERIFY(!files.isEmpty());
    for (const QString& file : files) {
        // Strips the 7-character prefix and the 4-character ".png": "tinqua-48.png" has 13
        // characters, so mid(7, 2) gives "48"; a name that is not a number gives 0, which the test
        // rejects.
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

void tst_ProgramIcon::committedIcoHoldsItsSizes() {
    // Skipped where this Qt build has no image plugin that reads .ico.
    if (!QImageReader::supportedImageFormats().contains("ico"))
        QSKIP("this Qt has no .ico reader");
    QList<int> sides;
    for (const QImage& image : icoImages()) {
        QCOMPARE(image.height(), image.width());
        sides.append(image.width());
    }
    // Both the sizes and their order must match.
    QCOMPARE(sides, kIcoSizes);
}

void tst_ProgramIcon::committedIcoIsTheDrawing_data() {
    QTest::addColumn<int>("side");
    for (int side : kIcoSizes)
        QTest::addRow("%d", side) << side;
}

void tst_ProgramIcon::committedIcoIsTheDrawing() {
    QFETCH(int, side);
    if (!QImageReader::supportedImageFormats().contains("ico"))
        QSKIP("this Qt has no .ico reader");
    const QList<QImage> images = icoImages();
    // The first image of that width is taken; its height is checked against the width next.
    const auto entry = std::find_if(images.cbegin(), images.cend(),
                                    [side](const QImage& image) { return image.width() == side; });
    QVERIFY(entry != images.cend());
    QCOMPARE(entry->size(), QSize(side, side));
    // As packed: the drawing's pixels without premultiplied alpha.
    QCOMPARE(entry->convertToFormat(QImage::Format_ARGB32),
             ProgramIcon::image(side).convertToFormat(QImage::Format_ARGB32));
}

void tst_ProgramIcon::windowIconIsTheFileAtEachSize_data() {
    QTest::addColumn<int>("side");
    for (int side : ShellPictures::kProgramIconSizes)
        QTest::addRow("%d", side) << side;
}

void tst_ProgramIcon::windowIconIsTheFileAtEachSize() {
    QFETCH(int, side);
    // A device pixel ratio of 1.0 makes the pixmap's size in pixels equal side.
    const QPixmap pixmap = ShellPictures::programIcon().pixmap(QSize(side, side), 1.0);
    QCOMPARE(pixmap.size(), QSize(side, side));
    // Both images are brought to the premultiplied format, so pixels compare whatever format each
    // was loaded in.
    QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(pngFile(side)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void tst_ProgramIcon::windowSystemsAreOfferedEachSize() {
    QList<QSize> expected;
    for (int side : ShellPictures::kProgramIconSizes)
        expected.append({side, side});
    // The same sizes in the same order as kProgramIconSizes.
    QCOMPARE(ShellPictures::programIcon().availableSizes(), expected);
}

void tst_ProgramIcon::disabledIsDerivedFromTheDrawing() {
    const QIcon icon = ShellPictures::programIcon();
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0).toImage();
    // Checks only that the disabled mode has the same size and differs from the normal one, not
    // how it is made.
    const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(disabled != normal);
}

QTEST_MAIN(tst_ProgramIcon)
#include "tst_ProgramIcon.moc"
