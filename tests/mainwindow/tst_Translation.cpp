// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The main window in the user's language: German texts under a German locale,
// and under the C locale exactly the English texts the program is written in.
#include "DesktopPickedScreen.h"
#include "MainWindowFixture.h"
#include "mainwindow/CaptionFit.h"
#include "shell/ProgramTranslation.h"
#include "shell/frmAbout.h"
#include "shell/frmDonation.h"
#include "shell/frmSysTray.h"

#include <QFontInfo>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tinqua;
using namespace tinqua::test;

namespace {
const QLocale kGerman(QLocale::German, QLocale::Germany);

// A text the window shows: a property of a named object, or "tray:<index>"
// for an item of the tray menu (its menu has no parent to find it by).
QString shownText(frmTinqua& window, const QString& object, const QByteArray& property) {
    if (object.startsWith(QLatin1String("tray:"))) {
        const frmSysTray* tray = window.sysTray();
        return tray ? tray->MenuItemCaption(object.mid(5).toInt()) : QStringLiteral("(no tray)");
    }
    const QObject* found = window.findChild<QObject*>(object);
    if (!found)
        return QStringLiteral("(no object %1)").arg(object);
    return found->property(property.constData()).toString();
}
} // namespace

class tst_Translation : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void windowTexts_data();
    void englishUnderTheCLocale();
    void englishUnderTheCLocale_data() { windowTexts_data(); }
    void germanUnderAGermanLocale();
    void germanUnderAGermanLocale_data() { windowTexts_data(); }
    void followsTheDefaultLocale();
    void translatedCaptionsShowWhole_data();
    void translatedCaptionsShowWhole();
    void commandLineHelp_data();
    void commandLineHelp();
    void contrastUsesTheLanguagesDecimalSeparator_data();
    void contrastUsesTheLanguagesDecimalSeparator();
    void blueAndBrightnessTranslatedApart_data();
    void blueAndBrightnessTranslatedApart();
};

void tst_Translation::cleanup() {
    QLocale::setDefault(QLocale::c());
    ProgramTranslation::load(QLocale::c());
}

void tst_Translation::windowTexts_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german"); // empty: not checked in German

    const auto row = [](const char* object, const char* property, const char* english,
                        const char* german = "") {
        QTest::addRow("%s.%s", object, property)
            << QString::fromLatin1(object) << QByteArray(property) << QString::fromUtf8(english)
            << QString::fromUtf8(german);
    };
    row("cmdHistoryAdd", "text", ">>");
    row("cmdHistoryAdd", "toolTip", "Add to history", "Zur Chronik hinzufügen");
    row("odcColors", "toolTip", "Right-click for Options / Double-click to set color");
    row("txtH", "toolTip", "Hue", "Farbton");
    row("txtS", "toolTip", "Saturation", "Sättigung");
    row("txtB", "toolTip", "Brightness", "Helligkeit");
    row("txtRed", "toolTip", "Red", "Rot");
    row("txtGreen", "toolTip", "Green", "Grün");
    row("txtBlue", "toolTip", "Blue", "Blau");
    row("txtCyan", "toolTip", "Cyan");
    row("txtMagenta", "toolTip", "Magenta");
    row("txtYellow", "toolTip", "Yellow", "Gelb");
    row("txtK", "toolTip", "K");
    row("lblH", "text", "\u00b0");
    row("lblS", "text", "%");
    row("lblR", "text", "R:");
    row("lblG", "text", "G:");
    row("lblB", "text", "B:");
    row("Label4", "text", "C:");
    row("Label5", "text", "M:");
    row("Label6", "text", "Y:");
    row("Label7", "text", "K:");
    row("optH", "text", "H:");
    row("optS", "text", "S:");
    row("optB", "text", "B:");
    row("optH", "toolTip", "Hue", "Farbton");
    row("cbFullSync", "text", "Active Sync", "Live-Abgleich");
    row("UpDown1", "toolTip", "Change picker type", "Auswahlwerkzeug wechseln");
    row("imgTarget", "toolTip", "Drag the bullseye to pick color");
    row("imgCross", "toolTip", "Drag the bullseye to pick color");
    row("Label9", "text", "Drag target icon over desired color", "Zielsymbol auf die Farbe ziehen");
    row("chkWeb", "text", "Only web colors", "Nur Webfarben");
    row("Label10", "text", "Hex:  #");
    row("lblCopy", "text", "copy", "kopieren");
    row("cmdColorScheme", "text", "Scheme", "Schema");
    row("cmdColorScheme", "toolTip", "Display Color Scheme", "Farbschema anzeigen");
    row("cmdAbout", "text", "About", "Info");
    row("cmdClose", "text", "Close", "Schließen");
    row("Frame1", "title", "  Color Scheme", "  Farbschema");
    row("picColorScheme_0", "toolTip", "Selected Color", "Gewählte Farbe");
    row("picColorScheme_7", "toolTip", "Inverted Color", "Invertierte Farbe");
    row("cmdLaunch", "text", ">");
    row("Label8", "text", "Long:");
    row("mnuPopUp", "title", "PopupMenu");
    row("mnuExport", "text", "Export History\tCtrl+S", "Chronik exportieren\tStrg+S");
    row("mnuImport", "text", "Import History\tCtrl+O", "Chronik importieren\tStrg+O");
    row("mnuSetColor", "text", "Set Color\tCtrl+P", "Farbe setzen\tStrg+P");
    row("mnuDeleteHistoryItem", "text", "Delete Color\tDel", "Farbe löschen\tEntf");
    row("mnuClearHistory", "text", "Clear History", "Chronik leeren");
    row("mnuColorScheme", "text", "Launch Remote Color Scheme\tCtrl+Q");
    row("mnuCopyasmain", "title", "Copy As...", "Kopieren als...");
    row("mnuCopyas_0", "text", "Standard Hex Format (#RRGGBB)");
    row("mnuCopyas_1", "text", "Inverted Hex Format (BBGGRR)");
    row("mnuCopyas_2", "text", "RGB (#, #, #)");
    row("mnuCopyas_3", "text", "Long Value (#)");
    row("mnuCopyasMoreCss", "title", "More CSS", "Weiteres CSS");
    row("mnuCopyasOther", "title", "Other Formats", "Andere Formate");
    row("mnuCopyas_12", "text", "Hex without # (RRGGBB)", "Hex ohne # (RRGGBB)");
    row("mnuCopyas_16", "text", "Decimal RGB (RRGGBB as a number)",
        "Dezimales RGB (RRGGBB als Zahl)");
    row("mnuAutoSave", "text", "Save History on Exit", "Chronik beim Beenden speichern");
    row("tray:0", "", "&Open Tinqua", "Tinqua ö&ffnen");
    row("tray:1", "", "-");
    row("tray:2", "", "&About");
    row("tray:4", "", "&Exit", "B&eenden");
}

void tst_Translation::englishUnderTheCLocale() {
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QString, english);
    ProgramTranslation::load(QLocale::c());
    MainWindowFixture f;
    QCOMPARE(shownText(f.w(), object, property), english);
}

void tst_Translation::germanUnderAGermanLocale() {
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QString, german);
    if (german.isEmpty())
        QSKIP("the same in German");
    ProgramTranslation::load(kGerman);
    MainWindowFixture f;
    QCOMPARE(shownText(f.w(), object, property), german);
}

// Without a locale named, the loader follows the program's locale.
void tst_Translation::followsTheDefaultLocale() {
    QLocale::setDefault(kGerman);
    ProgramTranslation::load();
    MainWindowFixture f;
    QCOMPARE(f.ui().cmdClose->text(), QStringLiteral("Schließen"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgramTranslation::load();
    MainWindowFixture english;
    QCOMPARE(english.ui().cmdClose->text(), QStringLiteral("Close"));
}

// The captions of the main, about and donation windows as shown: the
// controls whose captions do not show whole in the designed sizes
// ("window/control"), and every control's font size in pixels. Where the
// desktop's picker reads the screen (Wayland), the tool hint is the one for a click.
struct ShownCaptions {
    QStringList cut;
    QMap<QString, int> pixelSizes;
};

static ShownCaptions shownCaptions(const QLocale& locale, bool desktopPicks) {
    ProgramTranslation::load(locale);
    DesktopPickedScreen screen;
    if (desktopPicks)
        platform::ScreenReader::setInstance(&screen);
    MainWindowFixture f;
    platform::ScreenReader::setInstance(nullptr);
    frmAbout::ShowAbout(false, &f.w());
    frmDonation::ShowDonation(false, &f.w());
    QCoreApplication::processEvents();
    ShownCaptions shown;
    const char* const hint =
        desktopPicks ? "Click target icon to pick a color" : "Drag target icon over desired color";
    const char* const hintContext = desktopPicks ? "tinqua::frmTinqua" : "MainWindowControls";
    if (f.ui().Label9->text() != ProgramTranslation::translate(hintContext, hint))
        shown.cut << QStringLiteral("frmTinqua/Label9 shows another hint: ") +
                         f.ui().Label9->text();
    for (const char* name : {"frmTinqua", "frmAbout", "frmDonation"}) {
        const auto* window = name == f.w().objectName() ? &f.w() : f.w().findChild<QWidget*>(name);
        if (!window || !window->isVisible()) {
            shown.cut << QStringLiteral("%1 not shown").arg(name);
            continue;
        }
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (control->window() != window || !control->isVisible())
                continue;
            const QString id = QStringLiteral("%1/%2").arg(name, control->objectName());
            shown.pixelSizes.insert(id, QFontInfo(control->font()).pixelSize());
            if (!CaptionFit::showsWhole(control))
                shown.cut << id;
        }
    }
    return shown;
}

// Longer translated captions show whole wherever the English ones do (a
// style's wide button frames may cut even an English caption, as under Wine),
// with either hint beside the drag tools; and none is drawn more than a pixel
// smaller than the English one: a caption shrunk further wants a shorter wording.
void tst_Translation::translatedCaptionsShowWhole_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("desktopPicks");
    const std::pair<const char*, QLocale> languages[] = {
        {"German", kGerman},
        {"French", QLocale(QLocale::French, QLocale::France)},
        {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain)}};
    for (const auto& [name, locale] : languages) {
        QTest::addRow("%s", name) << locale << false;
        QTest::addRow("%s, desktop's picker", name) << locale << true;
    }
}

void tst_Translation::translatedCaptionsShowWhole() {
    QFETCH(QLocale, locale);
    QFETCH(bool, desktopPicks);
    const ShownCaptions english = shownCaptions(QLocale::c(), desktopPicks);
    const QString englishCut = english.cut.join(' ');
    QVERIFY2(!englishCut.contains(QLatin1String("not shown")) &&
                 !englishCut.contains(QLatin1String("another hint")),
             qPrintable(englishCut));
    const ShownCaptions translated = shownCaptions(locale, desktopPicks);
    for (const QString& control : translated.cut)
        QVERIFY2(english.cut.contains(control), qPrintable(control));
#ifdef Q_OS_WIN
    // The sizes were chosen for the fonts of Linux desktops; under Wine the
    // substitute fonts are wider, so only whole captions are asked for there.
    return;
#endif
    for (auto it = translated.pixelSizes.cbegin(); it != translated.pixelSizes.cend(); ++it) {
        const int englishSize = english.pixelSizes.value(it.key(), it.value());
        QVERIFY2(it.value() >= englishSize - 1,
                 qPrintable(QStringLiteral("%1 drawn at %2 pixels, in English at %3")
                                .arg(it.key())
                                .arg(it.value())
                                .arg(englishSize)));
    }
}

// The real program, started in a user's language: --help and its mistakes are
// answered before the application starts, in that language too.
void tst_Translation::commandLineHelp_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("contained"); // further on in the output; empty: nothing
    QTest::newRow("German help") << QStringList{"LANGUAGE=", "LC_ALL=de_DE.UTF-8"}
                                 << QStringList{"--help"}
                                 << QStringLiteral("Aufruf: tinqua [Optionen] [Datei]\n")
                                 // the key's name on German keyboards
                                 << QStringLiteral(" Esc oder ein Rechtsklick bricht ab.");
    QTest::newRow("German mistake")
        << QStringList{"LANGUAGE=de", "LC_ALL=", "LANG=de_DE.UTF-8"}
        << QStringList{"--pick", "file"}
        << QStringLiteral("tinqua: --pick erwartet keine Datei.\n"
                          "\u201etinqua --help\u201c liefert weitere Informationen.\n")
        << QString();
    QTest::newRow("C help") << QStringList{"LANGUAGE=", "LC_ALL=C"} << QStringList{"--help"}
                            << QStringLiteral("Usage: tinqua [options] [file]\n")
                            << QStringLiteral(" Escape or a right click cancels.");
    QTest::newRow("C mistake") << QStringList{"LANGUAGE=", "LC_ALL=C"}
                               << QStringList{"--pick", "file"}
                               << QStringLiteral("tinqua: --pick takes no file.\n"
                                                 "Try 'tinqua --help' for more information.\n")
                               << QString();
}

void tst_Translation::commandLineHelp() {
#ifdef Q_OS_WIN
    QSKIP("the language of a Windows program is the user's, not an environment variable");
#endif
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(QString, contained);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    program.setProcessEnvironment(env);
    program.start(qEnvironmentVariable("TINQUA_EXECUTABLE"), arguments);
    QVERIFY(program.waitForFinished(30000));
    const QString output =
        QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(output.startsWith(expected), qPrintable(output));
    // The help wraps its lines: compare the words alone.
    QVERIFY2(output.simplified().contains(contained), qPrintable(output));
}

// The contrast figures are written as the language writes numbers; English,
// also where no translation exists for the user's locale, keeps "8.5:1".
void tst_Translation::contrastUsesTheLanguagesDecimalSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("tip"); // for the stored default, blue
    QTest::newRow("C") << QLocale::c() << "8.5:1 on white (AAA) / 2.4:1 on black (fail)";
    QTest::newRow("Dutch, not translated") << QLocale(QLocale::Dutch, QLocale::Netherlands)
                                           << "8.5:1 on white (AAA) / 2.4:1 on black (fail)";
    QTest::newRow("German") << kGerman
                            << "8,5:1 auf Weiß (AAA) / 2,4:1 auf Schwarz (nicht bestanden)";
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                            << "8,5:1 sur blanc (AAA) / 2,4:1 sur noir (insuffisant)";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain)
                             << "8,5:1 sobre blanco (AAA) / 2,4:1 sobre negro (insuficiente)";
}

void tst_Translation::contrastUsesTheLanguagesDecimalSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, tip);
    ProgramTranslation::load(locale);
    MainWindowFixture f;
    QCOMPARE(f.ui().lblSelColor->toolTip(), tip);
    // A whole ratio has no separator at all.
    f.w().SetColor(makeColorRef(0, 0, 0));
    QVERIFY2(f.ui().lblSelColor->toolTip().startsWith(QLatin1String("21:1 ")),
             qPrintable(f.ui().lblSelColor->toolTip()));
}

// "B:" is Blue beside the RGB boxes and Brightness beside the HSB option
// buttons; each language names them by its own words.
void tst_Translation::blueAndBrightnessTranslatedApart_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("brightness");
    QTest::newRow("C") << QLocale::c() << "B:"
                       << "B:";
    QTest::newRow("German") << kGerman << "B:"
                            << "B:";
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "B:"
                            << "L:";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "B:"
                             << "B:";
}

void tst_Translation::blueAndBrightnessTranslatedApart() {
    QFETCH(QLocale, locale);
    QFETCH(QString, blue);
    QFETCH(QString, brightness);
    ProgramTranslation::load(locale);
    MainWindowFixture f;
    QCOMPARE(f.ui().lblB->text(), blue);
    QCOMPARE(f.ui().optB->text(), brightness);
}

QTEST_MAIN(tst_Translation)
#include "tst_Translation.moc"
