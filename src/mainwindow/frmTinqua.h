#pragma once
// The main window: composes the subsystems' controllers and keeps the
// routines other windows call (SetColor, ShowMainWindow, ...).

#include "MainWindowControls.h"
#include "color/ColorRef.h"
#include "shell/frmSysTray.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace tinqua {

class ColorBoxes;
class KeyboardCommands;

struct StartupOptions {
    QString programFolder; // where history.tqc and colors.dat live
    QString commandLine;   // the command-line file, double quotes already removed
};

class frmTinqua : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidthTwips = 7215;
    static constexpr int kDesignClientHeightTwips = 7530;
    static constexpr int kShortHeightTwips = 4925;
    static constexpr int kTallHeightTwips = 5865;
    // Title bar and borders, which the outer heights above include.
    static constexpr int kNonClientHeightTwips = 495;

    explicit frmTinqua(StartupOptions options, QWidget* parent = nullptr);
    ~frmTinqua() override;

    // The start-up of the window, before it is shown.
    void Form_Load();

    void SaveSettings();
    void ShowMainWindow();

    // Selected colour and its displays.
    void SetColor(ColorRef color);
    void SetHexText(const QString& hex);
    void UpdateFromRGB(const QString& value);
    void UpdateHSBFromRGB();
    void RunRedChange();
    void UpdateCaption(const QString& hex);
    void UpdatePicker();
    void ShowColorScheme(ColorRef color);
    void CopyHexToClipboard();
    ColorBoxes& colorBoxes() { return *colorBoxes_; }

    void setOuterHeightTwips(int twips);
    int outerHeightTwips() const { return outerHeightTwips_; }

    // The retained image under the controls: the picker is painted here.
    QImage& backBuffer() { return backBuffer_; }

    const QString& commandLineFile() const { return commandLineFile_; }
    QString autoHistoryFile() const;
    int storedPickerType() const { return storedPickerType_; }
    frmSysTray* sysTray() const { return m_frmSysTray; }

    MainWindowControls ui;

    // Keep the nested update chains of the colour boxes from running in circles.
    bool RgbEdited = false;
    bool HexChanging = false;
    bool HexSetting = false;
    // Whether CTRL was held at the last key press.
    bool CtrlDown = false;

signals:
    // The window has unloaded; the program ends.
    void unloaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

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
    QString commandLineFile_;
    int outerHeightTwips_ = kShortHeightTwips;
    int storedPickerType_ = 1;
    bool unloading_ = false;
    ColorBoxes* colorBoxes_ = nullptr;
    KeyboardCommands* keyboard_ = nullptr;
    QPointer<frmSysTray> m_frmSysTray;
};

} // namespace tinqua
