#include "frmTinqua.h"

#include "StartupSettings.h"
#include "Twips.h"
#include "modMain.h"
#include "platform/ProgramInfo.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace tinqua {

frmTinqua::frmTinqua(StartupOptions options, QWidget* parent)
    : QWidget(parent), ui(this), options_(std::move(options)) {
    setObjectName("frmTinqua");
    setWindowTitle("Tinqua");
    // The design's small dialog font: text fits the boxes as they were drawn.
    QFont designFont = font();
    designFont.setPixelSize(11);
    setFont(designFont);
    backBuffer_ = QImage(twipsToPixels(kClientWidthTwips), twipsToPixels(kDesignClientHeightTwips),
                         QImage::Format_RGB32);
    backBuffer_.fill(palette().color(QPalette::Window));
    setOuterHeightTwips(kDesignClientHeightTwips + kNonClientHeightTwips);
    installKeyPreview(this);

    connect(ui.cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

frmTinqua::~frmTinqua() = default;

void frmTinqua::Form_Load() {
    modMain::SetTopMost(this, 0);
    setOuterHeightTwips(kShortHeightTwips);
    setWindowTitle("Tinqua v" + platform::versionText());

    ui.txtColorHexRGB->setText(
        StartupSettings::read(StartupSettings::kLastColor, StartupSettings::kDefaultLastColor));

    commandLineFile_ = options_.commandLine;

    if (StartupSettings::readFlag(StartupSettings::kAutoSaveHistory))
        ui.mnuAutoSave->setChecked(true);
    if (StartupSettings::readFlag(StartupSettings::kWebSafeColors))
        ui.chkWeb->setChecked(true);
    if (StartupSettings::readFlag(StartupSettings::kActiveSync))
        ui.cbFullSync->setChecked(true);

    storedPickerType_ = StartupSettings::pickerTypeFromText(
        StartupSettings::read(StartupSettings::kPickerType, "1"));
}

void frmTinqua::SaveSettings() {
    StartupSettings::write(StartupSettings::kAutoSaveHistory,
                           StartupSettings::flagText(ui.mnuAutoSave->isChecked()));
    StartupSettings::write(StartupSettings::kLastColor, ui.txtColorHexRGB->text());
}

void frmTinqua::ShowMainWindow() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    modMain::SetTopMost(this, 0);
    raise();
    activateWindow();
}

void frmTinqua::Form_Unload() {
    // Every step runs even when the one before failed.
    try {
        SaveSettings();
    } catch (...) {
    }
    modMain::UnloadAllForms();
    emit unloaded();
}

void frmTinqua::setOuterHeightTwips(int twips) {
    outerHeightTwips_ = twips;
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(twips - kNonClientHeightTwips));
}

QString frmTinqua::autoHistoryFile() const {
    return modMain::AddBackslash(options_.programFolder, "/") + "history.tqc";
}

void frmTinqua::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, backBuffer_);
}

void frmTinqua::closeEvent(QCloseEvent* event) {
    if (!unloading_) {
        unloading_ = true;
        Form_Unload();
    }
    event->accept();
}

void frmTinqua::installKeyPreview(QWidget* widget) {
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child)) {
            childWidget->installEventFilter(this);
            installKeyPreview(childWidget);
        }
    }
}

bool frmTinqua::eventFilter(QObject* watched, QEvent* event) {
    // Key preview: the window sees the keys of its controls first.
    return QWidget::eventFilter(watched, event);
}

} // namespace tinqua
