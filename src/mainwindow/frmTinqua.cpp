// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "frmTinqua.h"

#include "AccessibleNames.h"
#include "CaptionFit.h"
#include "ColorBoxes.h"
#include "KeyboardCommands.h"
#include "SwatchContrastTip.h"
#include "Twips.h"
#include "color/HexText.h"
#include "color/modNamedColors.h"
#include "contrast/frmContrast.h"
#include "history/CssCopyItems.h"
#include "history/HistoryList.h"
#include "history/OwnerDrawComboList.h"
#include "modMain.h"
#include "picker/HsbBoxHandler.h"
#include "picker/PickerController.h"
#include "platform/FilePath.h"
#include "platform/IgnoredFailure.h"
#include "platform/ProgramFiles.h"
#include "platform/ProgramInfo.h"
#include "platform/ScreenReader.h"
#include "sampling/DragTools.h"
#include "scheme/SchemeRow.h"
#include "scheme/frmColorScheme.h"
#include "shell/ProgramSettings.h"
#include "shell/frmAbout.h"
#include "shell/frmSysTray.h"
#include "widgets/SwatchColor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace tinqua {

// Builds every controller around the controls in ui, in a fixed order: the back buffer is sized
// and filled before the picker is made, since the picker paints into it, and the key preview is
// installed only after every controller exists.
frmTinqua::frmTinqua(StartupOptions options, QWidget* parent)
    : QWidget(parent), ui(this), options_(std::move(options)) {
    setObjectName("frmTinqua");
    setWindowTitle("Tinqua");
    // Where the desktop's own picker reads the screen (Wayland), a click on
    // a tool opens it and nothing is dragged.
    if (platform::ScreenReader::instance().colorPicker())
        ui.Label9->setText(tr("Click target icon to pick a color"));
    CaptionFit::fitAll(this);
    // Sized from the design client area. For example, twipsToPixels(7215) = (7215 + 7) / 15 = 481
    // and twipsToPixels(7530) = 502, so the buffer is 481 by 502 pixels.
    backBuffer_ = QImage(twipsToPixels(kClientWidthTwips), twipsToPixels(kDesignClientHeightTwips),
                         QImage::Format_RGB32);
    // Filled with the window colour, so any area the picker has not painted yet matches the
    // background.
    backBuffer_.fill(palette().color(QPalette::Window));
    // The outer height is client plus non-client (7530 + 495 = 8025 twips). setOuterHeightTwips
    // subtracts the 495 again, so the fixed client height is 502 pixels until Form_Load shortens
    // it.
    setOuterHeightTwips(kDesignClientHeightTwips + kNonClientHeightTwips);

    // Filled by member name: in a positional list two controls of one type
    // could change places unseen.
    const scheme::SchemeRowControls schemeControls{.picColorScheme = ui.picColorScheme,
                                                   .cmdColorScheme = ui.cmdColorScheme,
                                                   .cmdLaunch = ui.cmdLaunch,
                                                   .lblSelColor = ui.lblSelColor};
    schemeRow_ = new scheme::SchemeRow(schemeControls, *this, this);
    const history::HistoryListControls historyControls{.odcColors = ui.odcColors,
                                                       .cmdHistoryAdd = ui.cmdHistoryAdd,
                                                       .mnuPopUp = ui.mnuPopUp,
                                                       .mnuExport = ui.mnuExport,
                                                       .mnuImport = ui.mnuImport,
                                                       .mnuSetColor = ui.mnuSetColor,
                                                       .mnuDeleteHistoryItem =
                                                           ui.mnuDeleteHistoryItem,
                                                       .mnuClearHistory = ui.mnuClearHistory,
                                                       .mnuColorScheme = ui.mnuColorScheme,
                                                       .mnuCopyasmain = ui.mnuCopyasmain,
                                                       .mnuCopyas = ui.mnuCopyas,
                                                       .mnuAutoSave = ui.mnuAutoSave};
    historyList_ = new history::HistoryList(historyControls, *this, this);
    historyList_->AcceptPaletteDrops(this);
    new history::CssCopyItems(ui.mnuCopyasmain, ui.odcColors, this);
    // contrastTip_ has no QObject parent here. The destructor below does not delete it.
    contrastTip_ = new SwatchContrastTip(ui.lblSelColor);
    // Beside the history menu's own items, after them.
    ui.mnuPopUp->addSeparator();
    QAction* mnuContrast =
        ui.mnuPopUp->addAction(tr("Contrast with Selected Color") + '\t' + tr("Ctrl+T"));
    mnuContrast->setObjectName(QStringLiteral("mnuContrast"));
    connect(mnuContrast, &QAction::triggered, this, &frmTinqua::LaunchContrast);
    const picker::PickerControls pickerControls{.surface = this,
                                                .optH = ui.optH,
                                                .optS = ui.optS,
                                                .optB = ui.optB,
                                                .chkWeb = ui.chkWeb,
                                                .cbFullSync = ui.cbFullSync,
                                                .txtH = ui.txtH,
                                                .txtS = ui.txtS,
                                                .txtB = ui.txtB,
                                                .txtRed = ui.txtRed,
                                                .txtGreen = ui.txtGreen,
                                                .txtBlue = ui.txtBlue,
                                                .lblSelColor = ui.lblSelColor};
    picker_ =
        new picker::PickerController(pickerControls, backBuffer_, *this, ui.invisibleCursor, this);
    const sampling::DragToolControls dragToolControls{.cbFullSync = ui.cbFullSync,
                                                      .txtColor = ui.txtColor,
                                                      .txtRed = ui.txtRed,
                                                      .txtGreen = ui.txtGreen,
                                                      .txtBlue = ui.txtBlue,
                                                      .txtColorHexRGB = ui.txtColorHexRGB,
                                                      .UpDown1 = ui.UpDown1,
                                                      .frTarget = ui.frTarget,
                                                      .imgTarget = ui.imgTarget,
                                                      .shpTarget = ui.shpTarget,
                                                      .imgDummy = ui.imgDummy,
                                                      .frCross = ui.frCross,
                                                      .imgCross = ui.imgCross,
                                                      .shpCross = ui.shpCross,
                                                      .imgDummyCross = ui.imgDummyCross};
    dragTools_ = new sampling::DragTools(dragToolControls, *this, this);
    accessibleNames_ = new AccessibleNames(*this, *picker_, *dragTools_);
    colorBoxes_ = new ColorBoxes(*this);
    keyboard_ = new KeyboardCommands(*this);
    // The boxes' own key filters come first; the window's key preview,
    // installed last, sees every key before them.
    hsbBoxes_ = new picker::HsbBoxHandler(*picker_, this);
    // Walks the child widgets as they exist at this moment. A control created after this line gets
    // no filter and is not previewed.
    installKeyPreview(this);

    connect(ui.cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.cmdAbout, &QPushButton::clicked, this, &frmTinqua::cmdAbout_Click);
}

// Every controller is deleted by hand, before QWidget's own destructor deletes the child controls.
frmTinqua::~frmTinqua() {
    // The controllers go first: while Qt deletes the controls below, they
    // must not see events of a window that is half gone.
    delete keyboard_;
    // Cleared at once: CtrlDown, TakeCtrlDown, eventFilter and the key handlers all test keyboard_
    // for null, so they do nothing for the rest of the teardown.
    keyboard_ = nullptr;
    delete accessibleNames_;
    delete hsbBoxes_;
    delete colorBoxes_;
    delete dragTools_;
    delete picker_;
    delete historyList_;
    delete schemeRow_;
    // m_frmSysTray is a QPointer. If Form_Unload has already deleted the tray it reads null here,
    // and deleting null does nothing.
    delete m_frmSysTray;
}

// Main calls this once, after setTrayAfterFirstFrame and before show. The named colours are loaded
// before UpdateCaption, because the caption looks the hex text up among them.
void frmTinqua::Form_Load() {
    // When the tray is deferred, paintEvent creates it after the first frame instead.
    if (!trayAfterFirstFrame_)
        createSysTray();
    picker_->InitPicker();
    modMain::SetTopMost(this, 0);
    // Replaces the design height that the constructor set with the short height.
    setOuterHeightTwips(kShortHeightTwips);
    setWindowTitle("Tinqua v" + platform::versionText());

    // The stored colour applies everywhere, also when the box already holds its text.
    const QString lastColor =
        ProgramSettings::read(ProgramSettings::kLastColor, ProgramSettings::kDefaultLastColor);
    // The box cuts a longer text to its length; compare what it will hold.
    if (ui.txtColorHexRGB->text() == lastColor.left(ui.txtColorHexRGB->maxLength()))
        colorBoxes_->txtColorHexRGB_Change();
    else
        ui.txtColorHexRGB->setText(lastColor);

    // An empty namedColorsFolder falls back to the program folder. autoHistoryFile applies the
    // same rule to historyFolder.
    const QString& namedColorsFolder =
        options_.namedColorsFolder.isEmpty() ? options_.programFolder : options_.namedColorsFolder;
    modNamedColors::LoadNamedColors(platform::toFilesystemPath(namedColorsFolder));
    // Run after the stored colour has been applied, so the tip describes that colour.
    contrastTip_->update();
    UpdateCaption(ui.txtColorHexRGB->text());

    commandLineFile_ = options_.commandLine;

    if (ProgramSettings::readFlag(ProgramSettings::kAutoSaveHistory))
        ui.mnuAutoSave->setChecked(true);
    // The automatic history is read first. It is given the command-line file as well, while
    // ImportCommandLineHistory below reads that file last.
    historyList_->ImportAutomaticHistory(autoHistoryFile(), commandLineFile_);
    if (ProgramSettings::readFlag(ProgramSettings::kWebSafeColors))
        ui.chkWeb->setChecked(true);
    if (ProgramSettings::readFlag(ProgramSettings::kActiveSync))
        ui.cbFullSync->setChecked(true);
    historyList_->ImportCommandLineHistory(commandLineFile_);

    // Kept in storedPickerType_ so other code can read the start-up choice through
    // storedPickerType().
    storedPickerType_ = ProgramSettings::pickerTypeFromText(
        ProgramSettings::read(ProgramSettings::kPickerType, ProgramSettings::kDefaultPickerType));
    ShowPickerType(storedPickerType_);

    // An invalid stored text leaves the swatches as they are.
    if (const auto selected = hexTextToColorRef(ui.txtColorHexRGB->text().toStdU16String()))
        ShowColorScheme(*selected);
}

// The keys "open", "about" and "exit" are the texts that m_frmSysTray_MenuClick compares. The "-"
// entries carry an empty key, so a click on them matches no branch there.
void frmTinqua::createSysTray() {
    m_frmSysTray = new frmSysTray(this);
    m_frmSysTray->AddMenuItem(tr("&Open Tinqua"), "open", true);
    m_frmSysTray->AddMenuItem("-", "");
    m_frmSysTray->AddMenuItem(tr("&About"), "about");
    m_frmSysTray->AddMenuItem("-", "");
    m_frmSysTray->AddMenuItem(tr("&Exit"), "exit");
    m_frmSysTray->setToolTip(tr("Tinqua - Pixel Color Selector"));
    m_frmSysTray->setIconHandle(QIcon(ui.imgIcon[0]->pixmap()));
    connect(m_frmSysTray, &frmSysTray::SysTrayDoubleClick, this,
            &frmTinqua::m_frmSysTray_SysTrayDoubleClick);
    connect(m_frmSysTray, &frmSysTray::SysTrayMouseDown, this,
            &frmTinqua::m_frmSysTray_SysTrayMouseDown);
    connect(m_frmSysTray, &frmSysTray::MenuClick, this, &frmTinqua::m_frmSysTray_MenuClick);
}

// Writes only the auto-save flag and the last colour. The web-safe, sync and picker choices are
// stored as they change, through the Store methods.
void frmTinqua::SaveSettings() {
    ProgramSettings::write(ProgramSettings::kAutoSaveHistory,
                           ProgramSettings::flagText(ui.mnuAutoSave->isChecked()));
    ProgramSettings::write(ProgramSettings::kLastColor, ui.txtColorHexRGB->text());
}

void frmTinqua::ShowMainWindow() {
    // Clears only the minimised bit and keeps the other state bits, such as maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // Mode 0 makes the window topmost again, for example after cmdAbout_Click turned that off.
    modMain::SetTopMost(this, 0);
    raise();
    activateWindow();
}

// Reached once, from closeEvent, which guards it with unloading_.
void frmTinqua::Form_Unload() {
    // Every step runs even when the one before failed.
    platform::ignoreFailure(platform::settingsLog(), "saving the settings on exit",
                            [this] { SaveSettings(); });
    platform::ignoreFailure(platform::historyLog(), "saving the history on exit", [this] {
        // The user's data folder may not exist yet.
        if (ui.mnuAutoSave->isChecked())
            QDir().mkpath(QFileInfo(autoHistoryFile()).path());
        historyList_->SaveHistoryOnExit(autoHistoryFile(), platform::userDataFolder());
    });
    // The QPointer becomes null here, so the destructor and the deferred tray creation in
    // paintEvent both see that the tray is gone.
    delete m_frmSysTray; // removes the tray icon
    // This closes this window as well. closeEvent finds unloading_ already set and does not run
    // Form_Unload a second time.
    modMain::UnloadAllForms();
    // Main connects this signal to quit through a queued connection, so the event loop ends only
    // after this call returns.
    emit unloaded();
}

void frmTinqua::SetColor(ColorRef color) {
    colorBoxes_->SetColor(color);
}
void frmTinqua::ShowAppliedColor(const QString& hex, ColorRef schemeColor) {
    colorBoxes_->ShowAppliedColor(hex, schemeColor);
}
bool frmTinqua::HexBoxChanging() const {
    return colorBoxes_->HexChanging();
}
void frmTinqua::UpdateFromRgbBoxes() {
    colorBoxes_->UpdateFromRgbBoxes();
}
bool frmTinqua::RgbEdited() const {
    return colorBoxes_->RgbEdited();
}

// For example, if the hex text matches a named colour, the title reads "Tinqua v<version> -
// <name>". With no match it is just "Tinqua v<version>".
void frmTinqua::UpdateCaption(const QString& hex) {
    const std::string line = modNamedColors::FindNamedColor(hex.toStdString());
    QString caption = "Tinqua v" + platform::versionText();
    if (!line.empty())
        caption += " - " + QString::fromLatin1(modNamedColors::NamedColorName(line));
    setWindowTitle(caption);
}

void frmTinqua::UpdatePicker() {
    picker_->UpdatePicker();
}

void frmTinqua::ShowColorScheme(ColorRef color) {
    schemeRow_->ShowColorScheme(color);
}

void frmTinqua::LaunchColorScheme(ColorRef color) {
    scheme::frmColorScheme::LaunchColorScheme(color);
}

void frmTinqua::LaunchContrast() {
    const int entry = ui.odcColors->ListIndex();
    // When no history entry is selected, ListIndex is taken to be negative and white (0xFFFFFF)
    // becomes the background.
    const ColorRef background = entry >= 0 ? ui.odcColors->ItemData(entry) : 0xFFFFFF;
    auto* window =
        contrast::frmContrast::LaunchContrast(widgets::swatchColor(ui.lblSelColor), background);
    // Each call connects to the window it returns, so a colour chosen there becomes the selected
    // colour through SetColor.
    connect(window, &contrast::frmContrast::makeSelectedColor, this, &frmTinqua::SetColor);
}

void frmTinqua::AddToHistory(ColorRef color, const QString& text) {
    historyList_->AddToHistory(color, text);
}
void frmTinqua::SetColorFromHistory() {
    historyList_->SetColorFromHistory();
}
void frmTinqua::DeleteHistoryItem() {
    historyList_->DeleteHistoryItem();
}
void frmTinqua::ImportHistory(const QString& fileName) {
    historyList_->ImportHistory(fileName);
}
void frmTinqua::ExportHistory(const QString& fileName) {
    historyList_->ExportHistory(fileName);
}

void frmTinqua::setTopMost(bool topmost) {
    // Turns the bool into modMain's modes: true becomes mode 0 (topmost) and false becomes mode 1.
    modMain::SetTopMost(this, topmost ? 0 : 1);
}

history::RgbTexts frmTinqua::CurrentRgbTexts() {
    return {ui.txtRed->text(), ui.txtGreen->text(), ui.txtBlue->text()};
}

void frmTinqua::ShowPickerType(int tool) {
    dragTools_->ShowPickerType(tool);
}

// The choice has already taken effect: a store that cannot be written only
// loses it for the next start.
void frmTinqua::StoreWebSafeColors(bool on) {
    ProgramSettings::writeIgnoringFailure(ProgramSettings::kWebSafeColors,
                                          ProgramSettings::flagText(on));
}
void frmTinqua::StoreActiveSync(bool on) {
    ProgramSettings::writeIgnoringFailure(ProgramSettings::kActiveSync,
                                          ProgramSettings::flagText(on));
}
void frmTinqua::StorePickerType(int tool) {
    ProgramSettings::writeIgnoringFailure(ProgramSettings::kPickerType, QString::number(tool));
}

// The keyboard commands go first when the window is destroyed.
bool frmTinqua::CtrlDown() const {
    // Returns false once the destructor has deleted and cleared keyboard_.
    return keyboard_ && keyboard_->CtrlDown();
}
bool frmTinqua::TakeCtrlDown() {
    return keyboard_ && keyboard_->TakeCtrlDown();
}

void frmTinqua::CopyHexToClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is emptied before the hex box's text is put on it.
    clipboard->clear();
    clipboard->setText(ui.txtColorHexRGB->text());
}

void frmTinqua::setOuterHeightTwips(int twips) {
    outerHeightTwips_ = twips;
    // The stored value counts the title bar and borders, but the fixed size is only the client
    // area. For example, 8025 twips becomes 8025 - 495 = 7530 twips, which is 502 pixels.
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(twips - kNonClientHeightTwips));
}

QString frmTinqua::autoHistoryFile() const {
    const QString& folder =
        options_.historyFolder.isEmpty() ? options_.programFolder : options_.historyFolder;
    // AddBackslash adds "/" only when the folder does not already end with it. For example,
    // "/opt/tinqua" and "/opt/tinqua/" both give "/opt/tinqua/history.tqc".
    return modMain::AddBackslash(folder, "/") + "history.tqc";
}

void frmTinqua::m_frmSysTray_SysTrayDoubleClick(int) {
    ShowMainWindow();
}

void frmTinqua::m_frmSysTray_SysTrayMouseDown(int eButton) {
    // Only a right-button press opens the menu. The QPointer check skips it once the tray has been
    // deleted.
    if (eButton == frmSysTray::kRightButton && m_frmSysTray)
        m_frmSysTray->ShowMenu();
}

void frmTinqua::m_frmSysTray_MenuClick(int, const QString& sKey) {
    if (sKey == QLatin1String("open"))
        ShowMainWindow();
    else if (sKey == QLatin1String("about"))
        frmAbout::ShowAbout(false);
    else if (sKey == QLatin1String("exit"))
        close();
}

void frmTinqua::cmdAbout_Click() {
    // The window stops being topmost (mode 1) while the About window is shown, and becomes topmost
    // again (mode 0) when ShowAbout returns.
    modMain::SetTopMost(this, 1);
    frmAbout::ShowAbout(true, this);
    modMain::SetTopMost(this, 0);
}

void frmTinqua::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Draws the whole back buffer at the origin. The controls paint over it themselves.
    painter.drawImage(0, 0, backBuffer_);
    if (trayAfterFirstFrame_) {
        // Cleared before scheduling, so the tray is created after the first paint only, and never
        // again on later paints.
        trayAfterFirstFrame_ = false;
        // A zero timeout runs after this frame has been handled. The check inside skips creation
        // if the tray already exists or unloading has begun in the meantime.
        QTimer::singleShot(0, this, [this] {
            if (!m_frmSysTray && !unloading_)
                createSysTray();
        });
    }
}

void frmTinqua::mousePressEvent(QMouseEvent* event) {
    // A control that does not take its press passes it up here; the picker
    // answers only presses on the window itself.
    if (childAt(event->position().toPoint())) {
        // Ignoring the event hands the press on, for Qt to deliver further up the parent chain.
        event->ignore();
        return;
    }
    picker_->mousePress(event);
}
void frmTinqua::mouseMoveEvent(QMouseEvent* event) {
    picker_->mouseMove(event);
}
void frmTinqua::mouseReleaseEvent(QMouseEvent* event) {
    picker_->mouseRelease(event);
}

void frmTinqua::closeEvent(QCloseEvent* event) {
    // A second close, such as the one from UnloadAllForms during Form_Unload, only accepts the
    // event.
    if (!unloading_) {
        unloading_ = true;
        Form_Unload();
    }
    // Always accepted, so every close request closes the window.
    event->accept();
}

bool frmTinqua::event(QEvent* event) {
    // The base handler runs first. The size is then reapplied after Qt has processed the screen
    // change.
    const bool handled = QWidget::event(event);
    // Qt 6.4's X11 backend keeps a fixed-size window at its old device size
    // when it moves to a monitor of another scale, so that only part of it
    // shows: the size limits and the size are asked for again at the new scale.
    if (event->type() == QEvent::ScreenChangeInternal && windowHandle()) {
        const QSize fixed = size();
        // Both limits are lifted before setFixedSize, so it sets new minimum and maximum values at
        // the new scale instead of keeping the old ones.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setFixedSize(fixed);
        // The native window is resized too, since the widget's size alone may already count as
        // unchanged.
        windowHandle()->resize(fixed);
    }
    return handled;
}

void frmTinqua::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Acts only on a state change into the minimised state. Restoring or maximising returns here.
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    // Minimised, the window lives in the tray. Without a notification area
    // it stays a normal minimised window, or the user could not get it back.
    if (m_frmSysTray && frmSysTray::isAvailable())
        QTimer::singleShot(0, this, [this] {
            // Checked again because the window may have been restored before the queued call runs.
            if (isMinimized())
                hide();
        });
}

void frmTinqua::installKeyPreview(QWidget* widget) {
    // Recurses depth-first, so grandchildren such as controls inside frames are filtered too.
    // Non-widget children are skipped.
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child)) {
            childWidget->installEventFilter(this);
            installKeyPreview(childWidget);
        }
    }
}

bool frmTinqua::eventFilter(QObject* watched, QEvent* event) {
    // Key preview: the window sees the keys of its controls first.
    if (keyboard_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        keyboard_->previewKey(watched, static_cast<QKeyEvent*>(event));
    // The base filter returns false, so after the preview the key still reaches the control it was
    // sent to.
    return QWidget::eventFilter(watched, event);
}

// Keys delivered to the window itself, or passed up from a control that did
// not take them (the preview has seen those already).
void frmTinqua::keyPressEvent(QKeyEvent* event) {
    // Here the window itself is the watched object. Keys that a control passed up were already
    // previewed through eventFilter.
    if (keyboard_)
        keyboard_->previewKey(this, event);
    QWidget::keyPressEvent(event);
}

void frmTinqua::keyReleaseEvent(QKeyEvent* event) {
    // Releases follow the same path as presses, so the key state that CtrlDown reports can be kept
    // up to date on release.
    if (keyboard_)
        keyboard_->previewKey(this, event);
    QWidget::keyReleaseEvent(event);
}

} // namespace tinqua
