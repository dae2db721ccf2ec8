#pragma once
// The main window: composes the subsystems' controls and keeps the routines
// other windows call (SetColor, ShowMainWindow, ...).

#include "MainWindowControls.h"

#include <QImage>
#include <QWidget>

namespace tinqua {

struct StartupOptions {
    QString programFolder; // where history.tqc lives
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

    void setOuterHeightTwips(int twips);
    int outerHeightTwips() const { return outerHeightTwips_; }

    // The retained image under the controls: the picker is painted here.
    QImage& backBuffer() { return backBuffer_; }

    const QString& commandLineFile() const { return commandLineFile_; }
    QString autoHistoryFile() const;
    int storedPickerType() const { return storedPickerType_; }

    MainWindowControls ui;

    // Keep the nested update chains of the colour boxes from running in circles.
    bool RgbEdited = false;
    bool HexChanging = false;
    bool HexSetting = false;

signals:
    // The window has unloaded; the program ends.
    void unloaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Unload();
    void installKeyPreview(QWidget* widget);

    StartupOptions options_;
    QImage backBuffer_;
    QString commandLineFile_;
    int outerHeightTwips_ = kShortHeightTwips;
    int storedPickerType_ = 1;
    bool unloading_ = false;
};

} // namespace tinqua
