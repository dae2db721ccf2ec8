// The program icon drawn ahead or on demand: every size asked for is the
// drawing at that size, the same pixmap each time, and the other modes stay
// derived.

#include "shell/ProgramIcon.h"
#include "shell/ShellPictures.h"

#include <QApplication>
#include <QTest>

using namespace tinqua;

class tst_ProgramIconEngine : public QObject {
    Q_OBJECT
private slots:
    void eachSizeIsTheDrawingAtThatSize_data();
    void eachSizeIsTheDrawingAtThatSize();
    void disabledIsDerivedFromTheDrawing();
    void windowSystemsAreOfferedSmallSizes();
};

// The window icon's sizes come from pixels the build drew: this holds them
// to the drawing as it is now. The others are drawn when asked for.
void tst_ProgramIconEngine::eachSizeIsTheDrawingAtThatSize_data() {
    QTest::addColumn<int>("side");
    for (int side : ProgramIcon::kWindowSizes)
        QTest::addRow("%d baked", side) << side;
    for (int side : {1, 17, 100, 256})
        QTest::addRow("%d drawn", side) << side;
}

void tst_ProgramIconEngine::eachSizeIsTheDrawingAtThatSize() {
    QFETCH(int, side);
    const QIcon icon = ShellPictures::programIcon();
    const QPixmap first = icon.pixmap(QSize(side, side), 1.0);
    QCOMPARE(first.size(), QSize(side, side));
    QCOMPARE(first.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             ProgramIcon::image(side));
    // A second icon draws nothing again.
    QCOMPARE(ShellPictures::programIcon().pixmap(QSize(side, side), 1.0).cacheKey(),
             first.cacheKey());
}

void tst_ProgramIconEngine::disabledIsDerivedFromTheDrawing() {
    const QIcon icon = ShellPictures::programIcon();
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(disabled != normal);
}

void tst_ProgramIconEngine::windowSystemsAreOfferedSmallSizes() {
    const QList<QSize> sizes = ShellPictures::programIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(64, 64)));
}

QTEST_MAIN(tst_ProgramIconEngine)
#include "tst_ProgramIconEngine.moc"
