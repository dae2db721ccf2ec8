// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The Contrast window's figures for known pairs, the swap, the nearest
// passing colour's button, the simulation toggle, and the scheme note's.
#include "color/ColorVision.h"
#include "color/ContrastRatio.h"
#include "contrast/ContrastSample.h"
#include "contrast/frmContrast.h"
#include "scheme/frmColorScheme.h"
#include "widgets/SwatchColor.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tinqua;
using contrast::frmContrast;

namespace {
// Splits a 0xRRGGBB literal into its three channels for makeColorRef.
ColorRef hex(unsigned rrggbb) {
    return makeColorRef((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}
// A missing label gives a marker that names it, so a failed comparison shows which label is absent
// instead of dereferencing null.
QString text(const QWidget* window, const char* name) {
    const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}
} // namespace

// Tests of frmContrast and of the scheme window's vision simulation. Each test builds its own
// window, so no state carries between them.
class tst_frmContrast : public QObject {
    Q_OBJECT
private slots:
    void figuresOfKnownPairs_data();
    void figuresOfKnownPairs();
    void swapExchangesColorsAndKeepsTheRatio();
    void equalColorsAreOneToOne();
    void nearestPassingBecomesTheSelectedColor();
    void simulationChangesWhatIsShownOnly();
    void schemeNoteShowsTheSimulation();
    void schemeSwatchMenuChoosesTheSimulation();
};

// The ColorRef values travel in int columns. #767676 and #777777 differ by one step and fall on
// either side of 4.5 to 1 (4.54 and 4.47), so their summaries and verdict rows differ at the AA
// line.
void tst_frmContrast::figuresOfKnownPairs_data() {
    QTest::addColumn<int>("foreground");
    QTest::addColumn<int>("background");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("verdicts");
    QTest::addColumn<QString>("apca");
    QTest::newRow("black on white")
        << hex(0x000000) << hex(0xFFFFFF) << "21.00 to 1, passes AAA for normal text"
        << QStringList{"passes", "passes", "passes", "passes", "passes"} << "Lc 106.0";
    QTest::newRow("#767676 on white")
        << hex(0x767676) << hex(0xFFFFFF) << "4.54 to 1, passes AA for normal text"
        << QStringList{"passes", "fails", "passes", "passes", "passes"} << "Lc 71.6";
    QTest::newRow("#777777 on white")
        << hex(0x777777) << hex(0xFFFFFF) << "4.47 to 1, fails AA for normal text"
        << QStringList{"fails", "fails", "passes", "fails", "passes"} << "Lc 71.1";
    QTest::newRow("#888 on white")
        << hex(0x888888) << hex(0xFFFFFF) << "3.54 to 1, fails AA for normal text"
        << QStringList{"fails", "fails", "passes", "fails", "passes"} << "Lc 63.1";
}

void tst_frmContrast::figuresOfKnownPairs() {
    QFETCH(int, foreground);
    QFETCH(int, background);
    QFETCH(QString, summary);
    QFETCH(QStringList, verdicts);
    QFETCH(QString, apca);
    frmContrast window;
    window.setForeground(foreground);
    window.setBackground(background);
    QCOMPARE(text(&window, "lblSummary"), summary);
    QCOMPARE(window.summaryText(), summary);
    // The verdicts are read in label order, lblVerdict_0 to lblVerdict_4. Each label's text must
    // match, and its accessible name must end with ": " and the same word.
    for (int i = 0; i < verdicts.size(); ++i) {
        const QString name = QStringLiteral("lblVerdict_%1").arg(i);
        const auto* verdict = window.findChild<QLabel*>(name);
        QVERIFY(verdict);
        QCOMPARE(verdict->text(), verdicts[i]);
        // In words for a screen reader, with what was measured.
        QVERIFY(verdict->accessibleName().endsWith(": " + verdicts[i]));
    }
    QVERIFY2(text(&window, "lblApca").endsWith(apca), qPrintable(text(&window, "lblApca")));
    // The APCA line must also be marked as a draft.
    QVERIFY(text(&window, "lblApca").contains("draft"));
    // With no simulation chosen, both swatches and the sample show exactly the colours that were
    // set.
    QCOMPARE(widgets::swatchColor(window.findChild<QLabel*>("picForeground")), foreground);
    QCOMPARE(widgets::swatchColor(window.findChild<QLabel*>("picBackground")), background);
    const auto* sample = window.findChild<contrast::ContrastSample*>();
    QCOMPARE(sample->foreground(), foreground);
    QCOMPARE(sample->background(), background);
}

void tst_frmContrast::swapExchangesColorsAndKeepsTheRatio() {
    frmContrast window;
    window.setForeground(hex(0x767676));
    window.setBackground(hex(0xFFFFFF));
    const QString before = text(&window, "lblApca");
    QTest::mouseClick(window.findChild<QPushButton*>("cmdSwap"), Qt::LeftButton);
    QCOMPARE(window.foreground(), hex(0xFFFFFF));
    QCOMPARE(window.background(), hex(0x767676));
    // The ratio does not depend on which colour is in front, so the summary is the same as before
    // the swap.
    QCOMPARE(text(&window, "lblSummary"), QString("4.54 to 1, passes AA for normal text"));
    QVERIFY(text(&window, "lblForeground").contains("#ffffff"));
    QVERIFY(text(&window, "lblBackground").contains("#767676"));
    // APCA is not symmetric: light on dark is its reverse polarity.
    QVERIFY(text(&window, "lblApca") != before);
    QVERIFY(text(&window, "lblApca").contains("-"));
}

// Equal colours give the lowest ratio, 1 to 1, and no APCA contrast at all.
void tst_frmContrast::equalColorsAreOneToOne() {
    frmContrast window;
    window.setForeground(hex(0x336699));
    window.setBackground(hex(0x336699));
    QCOMPARE(text(&window, "lblSummary"), QString("1.00 to 1, fails AA for normal text"));
    QVERIFY(text(&window, "lblApca").endsWith("Lc 0.0"));
}

void tst_frmContrast::nearestPassingBecomesTheSelectedColor() {
    frmContrast window;
    window.setForeground(hex(0x777777));
    window.setBackground(hex(0xFFFFFF));
    auto* use = window.findChild<QPushButton*>("cmdUsePassing");
    // Enabled because #777777 on white fails at 4.47 to 1.
    QVERIFY(use->isEnabled());
    // The spy records makeSelectedColor, whose first argument is the colour offered.
    QSignalSpy made(&window, &frmContrast::makeSelectedColor);
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(made.size(), 1);
    const ColorRef passing = made.at(0).at(0).value<ColorRef>();
    QVERIFY(ContrastRatio::contrastRatio(passing, hex(0xFFFFFF)) >= 4.5);
    // One step darker in grey is all it takes.
    QCOMPARE(passing, hex(0x767676));
    QVERIFY(text(&window, "lblPassing").contains("#767676"));
    // A passing foreground is its own answer; nothing to make.
    window.setForeground(hex(0x000000));
    QVERIFY(!use->isEnabled());
}

void tst_frmContrast::simulationChangesWhatIsShownOnly() {
    frmContrast window;
    window.setForeground(hex(0xFF0000));
    window.setBackground(hex(0x00FF00));
    const QString summary = text(&window, "lblSummary");
    auto* vision = window.findChild<QComboBox*>("cboVision");
    QCOMPARE(vision->currentIndex(), 0);
    // Index 2 of cboVision is deuteranopia. Index 0, checked above, is normal vision.
    vision->setCurrentIndex(2); // deuteranopia
    // The full-severity simulation is computed directly, to compare with what the window shows.
    const ColorRef seenRed =
        ColorVision::simulate(hex(0xFF0000), ColorVision::Deficiency::Deuteranopia, 1.0);
    QVERIFY(seenRed != hex(0xFF0000));
    QCOMPARE(widgets::swatchColor(window.findChild<QLabel*>("picForeground")), seenRed);
    QCOMPARE(window.findChild<contrast::ContrastSample*>()->foreground(), seenRed);
    // The window title names the simulation in use.
    QVERIFY(window.windowTitle().contains("Deuteranopia"));
    // The figures stay those of the colours themselves.
    QCOMPARE(text(&window, "lblSummary"), summary);
    QCOMPARE(window.foreground(), hex(0xFF0000));
    // Severity 0 is normal vision; outside 0..1 is held at the ends.
    window.setVision(ColorVision::Deficiency::Deuteranopia, 0.0);
    QCOMPARE(widgets::swatchColor(window.findChild<QLabel*>("picForeground")), hex(0xFF0000));
    // Severity 5.0 is held at 1.0, so the swatch matches the full-severity colour.
    window.setVision(ColorVision::Deficiency::Deuteranopia, 5.0);
    QCOMPARE(widgets::swatchColor(window.findChild<QLabel*>("picForeground")), seenRed);
}

void tst_frmContrast::schemeNoteShowsTheSimulation() {
    // SchemeColor is set before Form_Load, after which picScheme(0) shows that colour.
    scheme::frmColorScheme note;
    note.SchemeColor = hex(0xFF0000);
    note.Form_Load();
    QCOMPARE(widgets::swatchColor(note.picScheme(0)), hex(0xFF0000));
    // The caption is kept so the test can check that going back to None restores it exactly.
    const QString caption = note.lblCaption()->text();
    note.setVision(ColorVision::Deficiency::Protanopia);
    QCOMPARE(widgets::swatchColor(note.picScheme(0)),
             ColorVision::simulate(hex(0xFF0000), ColorVision::Deficiency::Protanopia, 1.0));
    QVERIFY(note.lblCaption()->text().contains("Protanopia"));
    note.setVision(ColorVision::Deficiency::None);
    QCOMPARE(widgets::swatchColor(note.picScheme(0)), hex(0xFF0000));
    QCOMPARE(note.lblCaption()->text(), caption);
}

// The scheme window's menu lists the simulations, the current one checked.
void tst_frmContrast::schemeSwatchMenuChoosesTheSimulation() {
    scheme::frmColorScheme note;
    note.SchemeColor = hex(0x3A9BD9);
    note.Form_Load();
    note.show();
    QStringList items;
    // Queued before the event is sent, it runs once the event loop turns while the menu is up. It
    // records each item, with "*" for a checked one, triggers the fourth item and closes the menu.
    // If no popup is active it records nothing, and the comparison below fails.
    QTimer::singleShot(0, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            items << action->text() + (action->isChecked() ? "*" : "");
        // The item at index 3 is Tritanopia in the list compared below.
        menu->actions().at(3)->trigger();
        menu->close();
    });
    // From the menu key; a right click opens the same menu.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            note.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&note, &event);
    // Normal vision is checked at the start, and the empty string is the separator's text.
    QCOMPARE(items, QStringList({"Normal vision*", "Protanopia (red-blind)",
                                 "Deuteranopia (green-blind)", "Tritanopia (blue-blind)",
                                 "Achromatopsia (no color)", "", "Export Colors..."}));
    QCOMPARE(note.vision(), ColorVision::Deficiency::Tritanopia);
    QCOMPARE(note.lblCaption()->text(), QString("Tritanopia (blue-blind)"));
}

QTEST_MAIN(tst_frmContrast)
#include "tst_frmContrast.moc"
