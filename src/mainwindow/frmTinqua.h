// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The main window: composes the subsystems' controllers and keeps the
// routines other windows call (SetColor, ShowMainWindow, ...).

#include "MainWindowControls.h"
#include "color/ColorRef.h"
#include "history/HistoryListHost.h"
#include "picker/PickerHost.h"
#include "sampling/DragToolHost.h"
#include "scheme/SchemeRowHost.h"
#include "shell/frmSysTray.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <memory>

namespace tinqua {

class AccessibleNames;
class ColorBoxes;
namespace scheme {
class SchemeRow;
}
namespace history {
class HistoryList;
}
namespace picker {
class HsbBoxHandler;
class PickerController;
} // namespace picker
namespace sampling {
class DragTools;
}
class KeyboardCommands;
class SwatchContrastTip;

struct StartupOptions {
    QString programFolder;             // where history.tqc and colors.dat live
    std::filesystem::path commandLine; // the command-line file, double quotes already removed
    // Where an installed program finds colors.dat and keeps history.tqc;
    // empty means the program folder.
    QString namedColorsFolder{};
    QString historyFolder{};
};

class frmTinqua : public QWidget,
                  public scheme::SchemeRowHost,
                  public history::HistoryListHost,
                  public picker::PickerHost,
                  public sampling::DragToolHost {
    Q_OBJECT
public:
    static constexpr int kClientWidthTwips = 7215;
    static constexpr int kDesignClientHeightTwips = 7530;
    // Title bar and borders, which the outer heights of SchemeRowHost include.
    static constexpr int kNonClientHeightTwips = 495;

    explicit frmTinqua(StartupOptions options, QWidget* parent = nullptr);
    ~frmTinqua() override;

    // The start-up of the window, before it is shown.
    void Form_Load();
    // Makes Form_Load leave the tray icon until the window's first frame is
    // painted: nothing of it shows in that frame, and it costs bus calls.
    void setTrayAfterFirstFrame() { trayAfterFirstFrame_ = true; }

    void SaveSettings();
    void ShowMainWindow();

    // Selected colour and its displays.
    void SetColor(ColorRef color) override;
    void ShowAppliedColor(const QString& hex, ColorRef schemeColor) override;
    bool HexBoxChanging() const override;
    void UpdateFromRgbBoxes() override;
    void UpdateCaption(const QString& hex) override;
    void UpdatePicker();
    void ShowColorScheme(ColorRef color);
    void LaunchColorScheme(ColorRef color) override;
    // Opens a Contrast window: the selected colour on the selected history
    // entry, or on white when none is selected.
    void LaunchContrast();
    void CopyHexToClipboard() override;
    void ShowPickerType(int tool);
    // The choices the controllers keep for the next start.
    void StoreWebSafeColors(bool on) override;
    void StoreActiveSync(bool on) override;
    void StorePickerType(int tool) override;

    // Colour history.
    void AddToHistory(ColorRef color, const QString& text) override;
    void SetColorFromHistory();
    void DeleteHistoryItem();
    void ImportHistory(const QString& fileName);
    void ExportHistory(const QString& fileName);
    picker::PickerController& picker() { return *picker_; }

    void setTopMost(bool topmost) override;
    history::RgbTexts CurrentRgbTexts() override;

    void setOuterHeightTwips(int twips) override;
    int outerHeightTwips() const override { return outerHeightTwips_; }

    // The retained image under the controls: the picker is painted here.
    QImage& backBuffer() { return backBuffer_; }

    const std::filesystem::path& commandLineFile() const { return commandLineFile_; }
    QString autoHistoryFile() const;
    int storedPickerType() const { return storedPickerType_; }
    frmSysTray* sysTray() const { return m_frmSysTray; }

    MainWindowControls ui;

    // Whether the next change of an RGB box runs the full update (ColorBoxes).
    bool RgbEdited() const;
    // Whether CTRL was held at the last key press (KeyboardCommands).
    bool CtrlDown() const override;
    bool TakeCtrlDown() override;

signals:
    // The window has unloaded; the program ends.
    void unloaded();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Form_Unload();
    void installKeyPreview(QWidget* widget);
    void createSysTray();
    void m_frmSysTray_SysTrayDoubleClick(int eButton);
    void m_frmSysTray_SysTrayMouseDown(int eButton);
    void m_frmSysTray_MenuClick(int lIndex, const QString& sKey);
    void cmdAbout_Click();

    StartupOptions options_;
    QImage backBuffer_;
    std::filesystem::path commandLineFile_;
    int outerHeightTwips_ = kShortHeightTwips;
    int storedPickerType_ = 1;
    bool unloading_ = false;
    bool trayAfterFirstFrame_ = false;
    ColorBoxes* colorBoxes_ = nullptr;
    KeyboardCommands* keyboard_ = nullptr;
    scheme::SchemeRow* schemeRow_ = nullptr;
    history::HistoryList* historyList_ = nullptr;
    picker::PickerController* picker_ = nullptr;
    picker::HsbBoxHandler* hsbBoxes_ = nullptr;
    sampling::DragTools* dragTools_ = nullptr;
    AccessibleNames* accessibleNames_ = nullptr;
    SwatchContrastTip* contrastTip_ = nullptr;
    QPointer<frmSysTray> m_frmSysTray;
};

} // namespace tinqua
