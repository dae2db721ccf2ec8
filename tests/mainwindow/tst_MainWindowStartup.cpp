// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Start-up, settings and shutdown of the main window, and its layout.
#include "DesktopPickedScreen.h"
#include "TinquaVersion.h"
#include "history/OwnerDrawComboList.h"
#include "mainwindow/frmTinqua.h"
#include "mainwindow/modMain.h"
#include "platform/CommandLineFile.h"
#include "platform/RegistryStore.h"
#include "platform/ScreenColorPicker.h"
#include "platform/ScreenReader.h"
#include "shell/ProgramSettings.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

using namespace tinqua;

namespace {
// A program folder of its own, so no test reads or writes a shared history.tqc.
StartupOptions options(const QString& commandLine = {}) {
    // Being static, the folder is made on the first call and shared by every test in this process
    // until exit. Each call returns the same path, with the command line carried as a std::string.
    static QTemporaryDir programFolder;
    return {programFolder.path(), commandLine.toStdString()};
}

using test::DesktopPickedScreen;

// A store whose writes of one value name fail; it serves the program while it exists.
class FailingStore : public platform::RegistryStore {
public:
    // Construction installs this store as the program's instance and destruction clears it, so a
    // later test never reaches a destroyed store. Copying is deleted because a copy's destructor
    // would clear the instance while the original still lives.
    explicit FailingStore(std::string failing) : failing_(std::move(failing)) {
        platform::RegistryStore::setInstance(this);
    }
    ~FailingStore() override { platform::RegistryStore::setInstance(nullptr); }
    FailingStore(const FailingStore&) = delete;
    FailingStore& operator=(const FailingStore&) = delete;
    // Every key counts as present and creatable, so only value writes can fail.
    bool keyExists(std::int32_t, const std::string&) override { return true; }
    bool createKey(std::int32_t, const std::string&) override { return true; }
    // Root and key are ignored and values are looked up by name only. A name never written gives
    // nullopt, as an empty store would.
    std::optional<platform::RegistryData> queryValue(std::int32_t, const std::string&,
                                                     const std::string& name) override {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    bool setValue(std::int32_t, const std::string&, const std::string& name,
                  const platform::RegistryData& data) override {
        // Only the one configured name is refused; all other writes land in values.
        if (name == failing_)
            return false;
        values[name] = data;
        return true;
    }
    // Public so a test can see which values the program wrote before it stopped.
    std::map<std::string, platform::RegistryData> values;

private:
    std::string failing_;
};
} // namespace

class tst_MainWindowStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartUsesDefaults();
    void storedSettingsApplyAndCloseWritesBack();
    void storedColorAppliesAsTheBoxHoldsIt_data();
    void storedColorAppliesAsTheBoxHoldsIt();
    void flagsCountOnlyWhenExactlyTrue_data();
    void flagsCountOnlyWhenExactlyTrue();
    void pickerTypeText_data();
    void pickerTypeText();
    void damagedSettingsDoNotStopStartup_data();
    void damagedSettingsDoNotStopStartup();
    void failedFirstWriteSkipsLastColorButUnloads();
    void helpers();
    void layout_data();
    void layout();
    void heightsShowWhatTheyShould();
    void captionsShowWhole();
    void historyEntriesShowWhole_data();
    void historyEntriesShowWhole();
    void toolHintSaysWhatAPressDoes_data();
    void toolHintSaysWhatAPressDoes();
};

// With an empty sandbox, every setting takes its default: hex 0000ff, all three flags off, picker
// type 1, the short height and a top-most window.
void tst_MainWindowStartup::firstStartUsesDefaults() {
    test::SettingsSandbox sandbox;
    frmTinqua window(options());
    window.Form_Load();
    QCOMPARE(window.windowTitle(), QString("Tinqua v" TINQUA_VERSION_TEXT));
    QCOMPARE(window.ui.txtColorHexRGB->text(), QString("0000ff"));
    QVERIFY(!window.ui.mnuAutoSave->isChecked());
    QVERIFY(!window.ui.chkWeb->isChecked());
    QVERIFY(!window.ui.cbFullSync->isChecked());
    QCOMPARE(window.storedPickerType(), 1);
    QCOMPARE(window.outerHeightTwips(), frmTinqua::kShortHeightTwips);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!QFile::exists(sandbox.settingsFile())); // reading writes nothing
}

void tst_MainWindowStartup::storedSettingsApplyAndCloseWritesBack() {
    test::SettingsSandbox sandbox;
    // Each seed string is one value line, in the form of the settings file.
    sandbox.seed({R"("last_color"="123456")", R"("AutoSaveHistory"="True")",
                  R"("websafe_colors"="True")", R"("active_sync"="True")", R"("picker_type"="2")"});
    frmTinqua window(options());
    QSignalSpy unloaded(&window, &frmTinqua::unloaded);
    window.Form_Load();
    QCOMPARE(window.ui.txtColorHexRGB->text(), QString("123456"));
    QVERIFY(window.ui.mnuAutoSave->isChecked());
    QVERIFY(window.ui.chkWeb->isChecked());
    QVERIFY(window.ui.cbFullSync->isChecked());
    QCOMPARE(window.storedPickerType(), 2);

    // The window is shown so that the Close click reaches a visible button.
    window.show();
    window.ui.mnuAutoSave->setChecked(false);
    window.ui.txtColorHexRGB->setText("abc"); // a partial text is stored as it stands
    QTest::mouseClick(window.ui.cmdClose, Qt::LeftButton);
    // The unloaded signal fires once, and close writes the state the window holds at that moment,
    // not the state it loaded.
    QCOMPARE(unloaded.count(), 1);
    const QString text = sandbox.contents();
    QVERIFY2(text.contains(R"("AutoSaveHistory"="False")"), qPrintable(text));
    QVERIFY(text.contains(R"("last_color"="abc")"));
    // The picker type, left untouched, is written back unchanged.
    QVERIFY(text.contains(R"("picker_type"="2")"));
}

void tst_MainWindowStartup::storedColorAppliesAsTheBoxHoldsIt_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QStringList>("rgb");
    QTest::addColumn<QStringList>("cmyk");
    const QStringList red{"255", "0", "0"}, redCmyk{"0", "100", "100", "0"};
    QTest::newRow("design text") << "FF0000"
                                 << "FF0000" << red << redCmyk;
    // Texts longer than the box can hold are cut to its length, so "FF00001" is held as "FF0000"
    // and applies as red. Lower case is kept as typed.
    QTest::newRow("design text and one more") << "FF00001"
                                              << "FF0000" << red << redCmyk;
    QTest::newRow("design text and many more") << "FF0000ffffff"
                                               << "FF0000" << red << redCmyk;
    QTest::newRow("lower case") << "ff0000"
                                << "ff0000" << red << redCmyk;
    QTest::newRow("longer, other color")
        << "00ff001"
        << "00ff00" << QStringList{"0", "255", "0"} << QStringList{"100", "0", "100", "0"};
}

// What the box holds after the write decides, not the stored text: a text
// cut to the box's length that equals the design text still applies.
void tst_MainWindowStartup::storedColorAppliesAsTheBoxHoldsIt() {
    QFETCH(QString, stored);
    QFETCH(QString, held);
    QFETCH(QStringList, rgb);
    QFETCH(QStringList, cmyk);
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"last_color\"=\"" + stored + "\""});
    frmTinqua window(options());
    window.Form_Load();
    const auto& ui = window.ui;
    // The RGB and CMYK boxes follow from the held text, so for green 00ff00 they read 0,255,0 and
    // 100,0,100,0.
    QCOMPARE(ui.txtColorHexRGB->text(), held);
    QCOMPARE((QStringList{ui.txtRed->text(), ui.txtGreen->text(), ui.txtBlue->text()}), rgb);
    QCOMPARE((QStringList{ui.txtCyan->text(), ui.txtMagenta->text(), ui.txtYellow->text(),
                          ui.txtK->text()}),
             cmyk);
}

void tst_MainWindowStartup::flagsCountOnlyWhenExactlyTrue_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    // Only the exact text True turns a flag on; any other case, a digit or a trailing blank leaves
    // it off.
    QTest::newRow("True") << "True" << true;
    QTest::newRow("lower case") << "true" << false;
    QTest::newRow("upper case") << "TRUE" << false;
    QTest::newRow("one") << "1" << false;
    QTest::newRow("trailing blank") << "True " << false;
}

void tst_MainWindowStartup::flagsCountOnlyWhenExactlyTrue() {
    QFETCH(QString, stored);
    QFETCH(bool, on);
    test::SettingsSandbox sandbox;
    sandbox.seed({"\"AutoSaveHistory\"=\"" + stored + "\"", "\"websafe_colors\"=\"" + stored + "\"",
                  "\"active_sync\"=\"" + stored + "\""});
    frmTinqua window(options());
    window.Form_Load();
    QCOMPARE(window.ui.mnuAutoSave->isChecked(), on);
    QCOMPARE(window.ui.chkWeb->isChecked(), on);
    QCOMPARE(window.ui.cbFullSync->isChecked(), on);
}

void tst_MainWindowStartup::pickerTypeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    // Whole integers, including 0 and negatives, are taken as they stand. Anything else, including
    // a value past the int range such as 99999999999, falls back to 1.
    QTest::newRow("two") << "2" << 2;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-4" << -4;
    QTest::newRow("letters") << "abc" << 1;
    QTest::newRow("fraction") << "2.5" << 1;
    QTest::newRow("digits then letters") << "2x" << 1;
    QTest::newRow("too large") << "99999999999" << 1;
    QTest::newRow("empty") << "" << 1;
}

void tst_MainWindowStartup::pickerTypeText() {
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(ProgramSettings::pickerTypeFromText(text), type);
}

void tst_MainWindowStartup::damagedSettingsDoNotStopStartup_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("hex");
    QTest::newRow("truncated") << QByteArray("Windows Registry Editor Version 5.00\n\n"
                                             "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n"
                                             "\"last_color\"=\"12")
                               << "0000ff";
    // 70000 bytes from a fixed formula, so the input is the same on every run. The formula uses an
    // odd multiplier, so it runs through every byte value.
    QByteArray garbage(70000, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) % 256);
    QTest::newRow("binary garbage") << garbage << "0000ff";
    // A 6 MiB file of one repeated character.
    QTest::newRow("huge") << QByteArray(6 * 1024 * 1024, '[') << "0000ff";
}

void tst_MainWindowStartup::damagedSettingsDoNotStopStartup() {
    // Without a settings file, there is nothing to overwrite with raw bytes.
    if (!test::SettingsSandbox::settingsAreAFile())
        QSKIP("the settings are not a file here");
    QFETCH(QByteArray, contents);
    QFETCH(QString, hex);
    test::SettingsSandbox sandbox;
    sandbox.seed({});
    QFile file(sandbox.settingsFile());
    // The sandbox file is replaced byte for byte, bypassing the value-line seeding.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
    frmTinqua window(options());
    window.Form_Load();
    QCOMPARE(window.ui.txtColorHexRGB->text(), hex);
    window.close();
    // Closing rewrites the settings, so the default colour is stored even after damaged input.
    QVERIFY(sandbox.contents().contains("\"last_color\"=\"" + hex + "\""));
}

void tst_MainWindowStartup::failedFirstWriteSkipsLastColorButUnloads() {
    // The store is declared before the window, so it is installed before the window reads anything
    // and destroyed after the window.
    FailingStore store("AutoSaveHistory");
    frmTinqua window(options());
    QSignalSpy unloaded(&window, &frmTinqua::unloaded);
    window.Form_Load();
    // Quiet for the user, but the failure leaves a trace.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^saving the settings on exit failed"));
    window.close();
    QCOMPARE(unloaded.count(), 1);
    // The first write fails, so last_color is never attempted, yet the window still unloads once.
    QVERIFY(store.values.find("last_color") == store.values.end());
}

void tst_MainWindowStartup::helpers() {
    // A separator is appended only when missing, and an empty path becomes the separator alone.
    QCOMPARE(modMain::AddBackslash("/opt/tinqua", "/"), QString("/opt/tinqua/"));
    QCOMPARE(modMain::AddBackslash("/", "/"), QString("/"));
    QCOMPARE(modMain::AddBackslash("", "/"), QString("/"));
    QCOMPARE(modMain::AddBackslash("C:\\", "\\"), QString("C:\\"));
    QCOMPARE(modMain::commandLineFile({}), QString());
    // Surrounding quotes are stripped, and several arguments are joined with one space, as "a" and
    // "b" give "a b".
    QCOMPARE(modMain::commandLineFile({"\"/tmp/my colors.tqc\""}), QString("/tmp/my colors.tqc"));
    QCOMPARE(modMain::commandLineFile({"/tmp/a b.tqc"}), QString("/tmp/a b.tqc"));
    QCOMPARE(modMain::commandLineFile({"\"a\"", "\"b\""}), QString("a b"));
    // A name in another encoding than the locale's keeps its bytes.
    QCOMPARE(platform::commandLineBytes({"\"/tmp/f\xe4rben.tqc\""}),
             std::string("/tmp/f\xe4rben.tqc"));
    QCOMPARE(platform::commandLineBytes({"a\xff", "b"}), std::string("a\xff b"));

    QWidget window;
    // A mode of 0 sets the stay-on-top flag and 1 clears it. Any other mode, or a null window,
    // returns false.
    QVERIFY(modMain::SetTopMost(&window, 0));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(modMain::SetTopMost(&window, 1));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!modMain::SetTopMost(&window, 2));
    QVERIFY(!modMain::SetTopMost(nullptr, 0));

    frmTinqua main({"/opt/tinqua", {}});
    // The history file name is joined to the program folder without doubling the separator, even
    // at the root.
    QCOMPARE(main.autoHistoryFile(), QString("/opt/tinqua/history.tqc"));
    frmTinqua root({"/", {}});
    QCOMPARE(root.autoHistoryFile(), QString("/history.tqc"));
}

void tst_MainWindowStartup::layout_data() {
    QTest::addColumn<QString>("name");
    // Rows name a child by its object name. The rectangle is in pixels in its parent's
    // coordinates, so a negative coordinate, as on Frame1 or txtCyan, starts just past the
    // parent's edge.
    QTest::addColumn<QRect>("pixels"); // relative to the container
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    auto row = [](const char* name, QRect r, const char* text = "", const char* tip = "") {
        QTest::newRow(name) << name << r << QString::fromUtf8(text) << QString::fromUtf8(tip);
    };
    // The swatch's tip is set at run time: the contrast of its colour (red at design).
    row("lblSelColor", {296, 8, 36, 29}, "", "3.9:1 on white (fail) / 5.2:1 on black (AA)");
    row("cmdHistoryAdd", {298, 46, 33, 17}, ">>", "Add to history");
    row("odcColors", {336, 8, 137, 119}, "", "Right-click for Options / Double-click to set color");
    row("Frame2", {304, 136, 169, 93});
    row("txtH", {32, 0, 27, 19}, "0", "Hue");
    row("txtS", {32, 24, 27, 19}, "100", "Saturation");
    row("txtB", {32, 48, 27, 19}, "100", "Brightness");
    row("lblH", {60, 2, 7, 11}, "\u00b0");
    row("lblBB", {60, 50, 13, 17}, "%");
    row("txtRed", {88, 0, 27, 19}, "255", "Red");
    row("txtGreen", {88, 24, 27, 19}, "0", "Green");
    row("txtBlue", {88, 48, 27, 19}, "0", "Blue");
    row("lblG", {76, 27, 15, 15}, "G:", "Green");
    row("txtCyan", {138, -1, 27, 19}, "0", "Cyan");
    row("txtK", {138, 71, 27, 19}, "100", "K");
    row("Label7", {123, 74, 16, 13}, "K:");
    row("Picture1", {0, 3, 33, 73});
    row("optS", {0, 23, 31, 17}, "S:", "Saturation");
    row("cbFullSync", {0, 72, 110, 13}, "Active Sync");
    row("UpDown1", {304, 232, 24, 34}, "", "Change picker type");
    row("frTarget", {336, 232, 36, 39});
    row("imgTarget", {0, 0, 34, 34}, "", "Drag the bullseye to pick color");
    row("Label9", {384, 236, 89, 25}, "Drag target icon over desired color");
    row("chkWeb", {8, 272, 99, 13}, "Only web colors");
    row("Label10", {152, 274, 37, 15}, "Hex:  #");
    row("txtColorHexRGB", {192, 272, 47, 19});
    row("lblCopy", {248, 272, 25, 17}, "copy");
    row("cmdColorScheme", {288, 272, 49, 20}, "Scheme", "Display Color Scheme");
    row("cmdAbout", {352, 272, 57, 20}, "About");
    row("cmdClose", {416, 272, 57, 20}, "Close");
    row("Frame1", {-8, 300, 537, 73}, "  Color Scheme");
    row("picColorScheme_0", {24, 24, 49, 25}, "", "Selected Color");
    row("picColorScheme_7", {416, 24, 41, 25}, "", "Inverted Color");
    row("cmdLaunch", {472, 8, 9, 49}, ">");
    row("txtColor", {136, 424, 55, 19}, "16777215");
    row("Label8", {88, 424, 33, 13}, "Long:");
    row("imgIcon_0", {8, 416, 32, 32});
    row("Frame3", {240, 400, 36, 39});
}

void tst_MainWindowStartup::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    // No Form_Load runs here, so every check sees the design-time state.
    frmTinqua window(options());
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), pixels);
    QCOMPARE(control->toolTip(), toolTip);
    QString shown;
    // Each widget type shows its text through a different getter. A control of none of these types
    // leaves shown empty.
    if (auto* box = qobject_cast<QLineEdit*>(control))
        shown = box->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        shown = group->title();
    // The hex box's text is not compared; only its geometry and tip are.
    if (name != "txtColorHexRGB")
        QCOMPARE(shown, text);
}

void tst_MainWindowStartup::heightsShowWhatTheyShould() {
    test::SettingsSandbox sandbox;
    frmTinqua window(options());
    window.Form_Load();
    // These controls must stay below the client area at either height.
    const QStringList holders{"txtColor",      "Label8", "imgIcon_0",     "imgDummy",
                              "imgDummyCross", "Frame3", "imgDummyPicker"};
    for (int twips : {frmTinqua::kShortHeightTwips, frmTinqua::kTallHeightTwips}) {
        window.setOuterHeightTwips(twips);
        for (const QString& name : holders)
            QVERIFY2(!window.rect().intersects(window.findChild<QWidget*>(name)->geometry()),
                     qPrintable(name));
        QVERIFY(window.rect().contains(window.ui.cmdClose->geometry()));
        // The last swatch's geometry is relative to Frame1, so Frame1's origin is added to its
        // bottom-right corner. With the design values, (-8,300) plus (456,48) gives (448,348),
        // which must lie inside the window only at the tall height.
        const bool schemeShown =
            window.rect().contains(window.ui.Frame1->geometry().topLeft() +
                                   window.ui.picColorScheme[7]->geometry().bottomRight());
        QCOMPARE(schemeShown, twips == frmTinqua::kTallHeightTwips);
        if (twips == frmTinqua::kShortHeightTwips)
            QVERIFY(!window.rect().intersects(window.ui.Frame1->geometry()));
    }
    // The popup menu is populated, auto-save is checkable but off, Set Color starts disabled, and
    // the invisible cursor has a 32 by 32 bitmap.
    QVERIFY(window.ui.mnuPopUp->actions().size() > 0);
    QVERIFY(!window.ui.mnuAutoSave->isChecked());
    QVERIFY(window.ui.mnuAutoSave->isCheckable());
    QVERIFY(!window.ui.mnuSetColor->isEnabled());
    QCOMPARE(window.ui.invisibleCursor.bitmap().size(), QSize(32, 32));
}

// Every caption the user can see shows whole in its control at the designed
// size, with the desktop's default font (DejaVu Sans here), and stays readable.
void tst_MainWindowStartup::captionsShowWhole() {
    test::SettingsSandbox sandbox;
    frmTinqua window(options());
    window.Form_Load();
    // The tall height is used so the scheme row's captions are checked too.
    window.setOuterHeightTwips(frmTinqua::kTallHeightTwips);
    window.show();
    QStringList cut;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Hidden controls and those whose bottom edge lies below the window are skipped, which
        // leaves out the holders kept below the client area.
        if (!control->isVisibleTo(&window) ||
            control->mapTo(&window, QPoint(0, control->height())).y() > window.height())
            continue;
        const QFontMetrics metrics = control->fontMetrics();
        QStyle* style = control->style();
        QString text;
        int room = control->width();
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            const QRect inside = label->contentsRect();
            const QRect line = metrics.boundingRect(
                inside, (label->wordWrap() ? Qt::TextWordWrap : 0) | label->alignment(), text);
            // One line may reach past the label as long as its letters do not.
            const int height =
                label->wordWrap() ? line.height() : metrics.tightBoundingRect(text).height();
            // Width and height are folded into one number so a single comparison serves: an 89 by
            // 25 label gives 8925. A fitting caption needs 0 and a cut one needs room plus 1.
            room = inside.width() * 100 + inside.height();
            needed = line.width() <= inside.width() && height <= inside.height() ? 0 : room + 1;
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            text = button->text();
            // A button needs its tight text width, plus its icon and 4 pixels when it has an icon.
            // Its room loses one frame width on each side.
            needed = metrics.tightBoundingRect(text).width() +
                     (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
            text = option->text();
            // Radio buttons and check boxes need their indicator, the spacing after it and the
            // text's advance, all within the control's width.
            needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                     metrics.horizontalAdvance(text);
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            text = box->text();
            needed = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                     metrics.horizontalAdvance(text);
        }
        if (text.isEmpty())
            continue;
        // A font under 8 pixels is reported even when the text fits. All failures are gathered so
        // that one run reports every cut caption.
        if (needed > room || QFontInfo(control->font()).pixelSize() < 8)
            cut << QString("%1 \"%2\": needs %3, has %4, font %5px")
                       .arg(control->objectName(), text)
                       .arg(needed)
                       .arg(room)
                       .arg(QFontInfo(control->font()).pixelSize());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

void tst_MainWindowStartup::historyEntriesShowWhole_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("widest") << "R:255 G:255 B:255";
    QTest::newRow("as reported") << "R:153 G:153 B:153";
    QTest::newRow("eights") << "R:888 G:888 B:888";
    QTest::newRow("narrow") << "R:1 G:11 B:111";
}

// With the list full (its scroll bar showing), an entry's text is drawn
// uncut beside its swatch in the list's own font.
void tst_MainWindowStartup::historyEntriesShowWhole() {
    QFETCH(QString, entry);
    test::SettingsSandbox sandbox;
    frmTinqua window(options());
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* list = window.ui.odcColors;
    // Thirty entries fill the list past its height, so the scroll bar appears and narrows the
    // rows.
    for (int i = 0; i < 30; ++i)
        list->AddItem(entry, 0x123456);
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    const QRect row = list->visualRect(list->model()->index(29, 0));
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.font = list->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = entry;
    // The text rectangle starts after twice the row height plus 4 pixels of swatch room, so a 16
    // pixel row leaves 36 pixels before the text.
    option.rect = row.adjusted(row.height() * 2 + 4, 0, 0, 0);
    const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
    // If eliding leaves the entry unchanged, the entry fits the text rectangle uncut.
    QCOMPARE(option.fontMetrics.elidedText(entry, Qt::ElideRight, text.width()), entry);
    QVERIFY(QFontInfo(list->font()).pixelSize() >= 8);
}

void tst_MainWindowStartup::toolHintSaysWhatAPressDoes_data() {
    QTest::addColumn<bool>("desktopPicks");
    QTest::addColumn<QString>("hint");
    QTest::newRow("screen read (X11)") << false << "Drag target icon over desired color";
    QTest::newRow("desktop's picker (Wayland)") << true << "Click target icon to pick a color";
}

void tst_MainWindowStartup::toolHintSaysWhatAPressDoes() {
    QFETCH(bool, desktopPicks);
    QFETCH(QString, hint);
    test::SettingsSandbox sandbox;
    DesktopPickedScreen screen;
    // The hint is chosen when the window is constructed, so the desktop-picking reader is
    // installed only around construction. It is then cleared before the local screen goes out of
    // scope.
    if (desktopPicks)
        platform::ScreenReader::setInstance(&screen);
    frmTinqua window(options());
    platform::ScreenReader::setInstance(nullptr);
    window.Form_Load();
    const QLabel* label = window.ui.Label9;
    QCOMPARE(label->text(), hint);
    // Whole in its place, as every caption.
    const QRect inside = label->contentsRect();
    const QRect line =
        label->fontMetrics().boundingRect(inside, Qt::TextWordWrap | label->alignment(), hint);
    // The word-wrapped bounding box of the hint must lie within the label's contents.
    QVERIFY(inside.contains(line));
}

QTEST_MAIN(tst_MainWindowStartup)
#include "tst_MainWindowStartup.moc"
