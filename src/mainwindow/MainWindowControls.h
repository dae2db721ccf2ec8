// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// Every control of the main window, created in its designed place with its
// design caption, text and tool tip. Behaviour belongs to the subsystems.

#include <QCoreApplication>
#include <QCursor>
#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;

namespace tinqua {

namespace history {
class OwnerDrawComboList;
}
namespace sampling {
class UpDownControl;
}

struct MainWindowControls {
    Q_DECLARE_TR_FUNCTIONS(MainWindowControls)

public:
    // Creates the controls as children of window.
    explicit MainWindowControls(QWidget* window);

    // Swatch, history button and list.
    QLabel* lblSelColor;
    QPushButton* cmdHistoryAdd;
    history::OwnerDrawComboList* odcColors;

    // Colour boxes.
    QFrame* Frame2;
    QLineEdit *txtH, *txtS, *txtB;
    QLabel *lblH, *lblS, *lblBB;
    QLineEdit *txtRed, *txtGreen, *txtBlue;
    QLabel *lblR, *lblG, *lblB;
    QLineEdit *txtCyan, *txtMagenta, *txtYellow, *txtK;
    QLabel *Label4, *Label5, *Label6, *Label7;
    QWidget* Picture1;
    QRadioButton *optH, *optS, *optB;
    QCheckBox* cbFullSync;

    // Drag tools.
    sampling::UpDownControl* UpDown1;
    QFrame *frTarget, *frCross;
    QLabel *imgTarget, *imgCross;
    QFrame *shpTarget, *shpCross;
    QLabel* Label9;

    // Bottom row.
    QCheckBox* chkWeb;
    QLabel* Label10;
    QLineEdit* txtColorHexRGB;
    QLabel* lblCopy;
    QPushButton* cmdColorScheme;
    QPushButton* cmdAbout;
    QPushButton* cmdClose;

    // Scheme row, below the short window height.
    QGroupBox* Frame1;
    std::array<QLabel*, 8> picColorScheme;
    QPushButton* cmdLaunch;

    // Holders below the visible area at both heights.
    QLineEdit* txtColor;
    QLabel* Label8;
    std::array<QLabel*, 1> imgIcon;
    QLabel *imgDummy, *imgDummyCross;
    QFrame* Frame3;
    QLabel* imgPicker;
    QFrame* shpPicker;
    QLabel* imgDummyPicker;

    // The popup menu of the history list; never shown as a menu bar.
    QMenu* mnuPopUp;
    QAction *mnuExport, *mnuImport, *mnuSetColor, *mnuDeleteHistoryItem, *mnuClearHistory;
    QAction* mnuColorScheme;
    QMenu* mnuCopyasmain;
    std::array<QAction*, 4> mnuCopyas;
    QAction* mnuAutoSave;

    // A 32 x 32 pointer whose pixels are all transparent, used over the field.
    QCursor invisibleCursor;
};

} // namespace tinqua
