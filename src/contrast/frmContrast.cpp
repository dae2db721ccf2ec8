// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "frmContrast.h"

#include "ContrastSample.h"
#include "color/Apca.h"
#include "color/ColorFormats.h"
#include "color/NearestName.h"
#include "color/PassingColor.h"
#include "color/modNamedColors.h"
#include "sampling/OneShotPick.h"
#include "sampling/ScreenColorDrag.h"
#include "shell/ProgramTranslation.h"
#include "widgets/ColorVisionNames.h"
#include "widgets/MessageService.h"
#include "widgets/SwatchColor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tinqua::contrast {
namespace {

using ContrastRatio::Criterion;

// The criteria in the order of ContrastRatio::kCriteria.
const char* const kCriterionNames[] = {
    QT_TRANSLATE_NOOP("tinqua::contrast::frmContrast", "Normal text, AA (4.5 to 1)"),
    QT_TRANSLATE_NOOP("tinqua::contrast::frmContrast", "Normal text, AAA (7 to 1)"),
    QT_TRANSLATE_NOOP("tinqua::contrast::frmContrast", "Large text, AA (3 to 1)"),
    QT_TRANSLATE_NOOP("tinqua::contrast::frmContrast", "Large text, AAA (4.5 to 1)"),
    QT_TRANSLATE_NOOP("tinqua::contrast::frmContrast", "User interface components (3 to 1)")};
// This keeps the name table and the label arrays the same length; a criterion added without a name
// fails to compile.
static_assert(std::size(kCriterionNames) == frmContrast::kCriterionCount);

constexpr ColorRef kWhite = makeColorRef(255, 255, 255);

// Auto-fill makes the label paint its whole background from its palette.
QLabel* swatch(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(40, 24);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAutoFillBackground(true);
    return label;
}

QLabel* textLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Figures a reader can select and a screen reader can reach with the keyboard.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

// Auto-default is off, so no button becomes the default one that Return presses.
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Hundredths cut, never rounded up, as the guidelines' checkers show them;
// in the number format of the program's language.
QString ratioFigure(double ratio) {
    // For example, 449 hundredths shows as 4.49, or as 4,49 in a locale with a decimal comma.
    return ProgramTranslation::textLocale().toString(
        double(ContrastRatio::ratioHundredths(ratio)) / 100.0, 'f', 2);
}

} // namespace

// The window has no parent and deletes itself when closed, so the returned pointer is valid only
// until then. Both setters refresh, so the window is fully drawn before show().
frmContrast* frmContrast::LaunchContrast(ColorRef foreground, ColorRef background) {
    auto* window = new frmContrast;
    window->setForeground(foreground);
    window->setBackground(background);
    window->show();
    return window;
}

// Every widget that refresh() touches is created before the call at the end. The connections are
// made only after all widgets exist, so no handler runs against a half-built window.
frmContrast::frmContrast() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmContrast"));
    setWindowTitle(tr("Contrast"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window may be in the tray; a closing window never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    auto* colors = new QGridLayout;
    picForeground_ = swatch(this, "picForeground");
    lblForeground_ = textLabel(this, "lblForeground");
    auto* cmdPickForeground = button(this, "cmdPickForeground", tr("Pick..."));
    cmdPickForeground->setAccessibleName(tr("Pick the foreground from the screen"));
    cmdPickForeground->setToolTip(tr("Pick the foreground from the screen"));
    picBackground_ = swatch(this, "picBackground");
    lblBackground_ = textLabel(this, "lblBackground");
    auto* cmdPickBackground = button(this, "cmdPickBackground", tr("Pick..."));
    cmdPickBackground->setAccessibleName(tr("Pick the background from the screen"));
    cmdPickBackground->setToolTip(tr("Pick the background from the screen"));
    QLabel* imgTargetForeground = addDragTarget("imgTargetForeground", true);
    QLabel* imgTargetBackground = addDragTarget("imgTargetBackground", false);
    auto* cmdSwap = button(this, "cmdSwap", tr("Swap"));
    cmdSwap->setAccessibleName(tr("Swap foreground and background"));
    colors->addWidget(picForeground_, 0, 0);
    colors->addWidget(lblForeground_, 0, 1);
    colors->addWidget(cmdPickForeground, 0, 2);
    colors->addWidget(imgTargetForeground, 0, 3);
    colors->addWidget(picBackground_, 1, 0);
    colors->addWidget(lblBackground_, 1, 1);
    colors->addWidget(cmdPickBackground, 1, 2);
    colors->addWidget(imgTargetBackground, 1, 3);
    colors->addWidget(cmdSwap, 0, 4, 2, 1);
    colors->setColumnStretch(1, 1);
    layout->addLayout(colors);

    lblSummary_ = textLabel(this, "lblSummary");
    QFont bold = lblSummary_->font();
    bold.setBold(true);
    lblSummary_->setFont(bold);
    layout->addWidget(lblSummary_);

    auto* criteria = new QGridLayout;
    // Each verdict label is the buddy of its criterion label. refresh() fills each one by the same
    // index i that picks its criterion from ContrastRatio::kCriteria.
    for (std::size_t i = 0; i < kCriterionCount; ++i) {
        lblCriterion_[i] = new QLabel(tr(kCriterionNames[i]), this);
        lblCriterion_[i]->setObjectName(QStringLiteral("lblCriterion_%1").arg(i));
        // The name given here is replaced on the next line by one that carries the index.
        lblVerdict_[i] = textLabel(this, "lblVerdict");
        lblVerdict_[i]->setObjectName(QStringLiteral("lblVerdict_%1").arg(i));
        lblCriterion_[i]->setBuddy(lblVerdict_[i]);
        criteria->addWidget(lblCriterion_[i], int(i), 0);
        criteria->addWidget(lblVerdict_[i], int(i), 1);
    }
    criteria->setColumnStretch(1, 1);
    layout->addLayout(criteria);

    lblApca_ = textLabel(this, "lblApca");
    layout->addWidget(lblApca_);

    sample_ = new ContrastSample(this);
    sample_->setObjectName(QStringLiteral("picSample"));
    layout->addWidget(sample_);

    auto* passing = new QHBoxLayout;
    picPassing_ = swatch(this, "picPassing");
    lblPassing_ = textLabel(this, "lblPassing");
    lblPassing_->setWordWrap(true);
    cmdUsePassing_ = button(this, "cmdUsePassing", tr("Make Selected Color"));
    cmdUsePassing_->setAccessibleName(tr("Make the nearest passing color the selected color"));
    passing->addWidget(picPassing_);
    passing->addWidget(lblPassing_, 1);
    passing->addWidget(cmdUsePassing_);
    layout->addLayout(passing);

    auto* vision = new QHBoxLayout;
    auto* lblVision = new QLabel(tr("&Simulate:"), this);
    cboVision_ = new QComboBox(this);
    cboVision_->setObjectName(QStringLiteral("cboVision"));
    for (const ColorVision::Deficiency deficiency : widgets::kVisionChoices)
        cboVision_->addItem(widgets::visionName(deficiency));
    lblVision->setBuddy(cboVision_);
    auto* lblSeverity = new QLabel(tr("S&everity:"), this);
    spnSeverity_ = new QDoubleSpinBox(this);
    spnSeverity_->setObjectName(QStringLiteral("spnSeverity"));
    spnSeverity_->setRange(0.0, 1.0);
    spnSeverity_->setSingleStep(0.1);
    spnSeverity_->setDecimals(1);
    // This value is set before any connection exists, so it triggers no visionChanged call. The
    // locale makes its decimal sign match the other figures in the window.
    spnSeverity_->setValue(severity_);
    spnSeverity_->setLocale(ProgramTranslation::textLocale());
    lblSeverity->setBuddy(spnSeverity_);
    vision->addWidget(lblVision);
    vision->addWidget(cboVision_, 1);
    vision->addWidget(lblSeverity);
    vision->addWidget(spnSeverity_);
    layout->addLayout(vision);

    connect(cmdSwap, &QPushButton::clicked, this, &frmContrast::swapColors);
    connect(cmdPickForeground, &QPushButton::clicked, this, [this] { pickFromScreen(true); });
    connect(cmdPickBackground, &QPushButton::clicked, this, [this] { pickFromScreen(false); });
    // This emits the colour computed by the latest refresh(), the same one the passing swatch
    // shows before simulation.
    connect(cmdUsePassing_, &QPushButton::clicked, this,
            [this] { emit makeSelectedColor(passing_); });
    const auto visionChanged = [this] {
        // currentIndex() is -1 when nothing is selected, and max turns that into the first choice.
        setVision(widgets::kVisionChoices[std::size_t(std::max(0, cboVision_->currentIndex()))],
                  spnSeverity_->value());
    };
    // Both controls call setVision with the pair as currently shown, so a change in either keeps
    // the other's value.
    connect(cboVision_, &QComboBox::currentIndexChanged, this, visionChanged);
    connect(spnSeverity_, &QDoubleSpinBox::valueChanged, this, visionChanged);
    refresh();
}

// Each setter redraws the whole window through refresh(), even when the colour is unchanged.
void frmContrast::setForeground(ColorRef color) {
    foreground_ = color;
    refresh();
}

void frmContrast::setBackground(ColorRef color) {
    background_ = color;
    refresh();
}

// Only the two stored colours change places; refresh() then recomputes every figure from them.
void frmContrast::swapColors() {
    std::swap(foreground_, background_);
    refresh();
}

// The clamp matches the spin box range of 0..1. The combo index is the position of the deficiency
// in kVisionChoices.
void frmContrast::setVision(ColorVision::Deficiency deficiency, double severity) {
    deficiency_ = deficiency;
    severity_ = std::clamp(severity, 0.0, 1.0);
    const auto* at =
        std::find(widgets::kVisionChoices.begin(), widgets::kVisionChoices.end(), deficiency);
    cboVision_->setCurrentIndex(int(at - widgets::kVisionChoices.begin()));
    spnSeverity_->setValue(severity_);
    refresh();
}

// Simulation changes only what is drawn: the swatches and the sample use seen(), while every
// ratio, verdict and name uses the stored colours.
ColorRef frmContrast::seen(ColorRef color) const {
    return ColorVision::simulate(color, deficiency_, severity_);
}

QString frmContrast::summaryText() const {
    const double ratio = ContrastRatio::contrastRatio(foreground_, background_);
    QString verdict = tr("fails AA for normal text");
    // The stricter AAA test runs first, so a ratio that passes both reports AAA; a ratio that
    // passes neither keeps the fail text.
    if (ContrastRatio::passes(ratio, Criterion::NormalTextAAA))
        verdict = tr("passes AAA for normal text");
    else if (ContrastRatio::passes(ratio, Criterion::NormalTextAA))
        verdict = tr("passes AA for normal text");
    return tr("%1 to 1, %2").arg(ratioFigure(ratio), verdict);
}

QString frmContrast::colorLine(const QString& role, ColorRef color) const {
    const QString hex = QString::fromStdString(ColorFormats::hexText(color));
    // FindNamedColor searches for "#" followed by its argument, so the hex text is passed without
    // its first character.
    const std::string line = modNamedColors::FindNamedColor(hex.mid(1).toStdString());
    // An exact entry in the named table wins. The nearest name is tried only when there is none,
    // and with neither only the hex is shown.
    if (!line.empty())
        return tr("%1: %2, %3")
            .arg(role, hex, QString::fromStdString(modNamedColors::NamedColorName(line)));
    const std::string near = NearestName::closeToName(color);
    if (!near.empty())
        return tr("%1: %2, close to %3").arg(role, hex, QString::fromStdString(near));
    return tr("%1: %2").arg(role, hex);
}

void frmContrast::refresh() {
    widgets::setSwatchColor(picForeground_, seen(foreground_));
    widgets::setSwatchColor(picBackground_, seen(background_));
    lblForeground_->setText(colorLine(tr("Foreground"), foreground_));
    lblBackground_->setText(colorLine(tr("Background"), background_));
    lblSummary_->setText(summaryText());

    const double ratio = ContrastRatio::contrastRatio(foreground_, background_);
    for (std::size_t i = 0; i < kCriterionCount; ++i) {
        // In words, never by colour alone.
        const bool pass = ContrastRatio::passes(ratio, ContrastRatio::kCriteria[i]);
        lblVerdict_[i]->setText(pass ? tr("passes") : tr("fails"));
        // The accessible name joins criterion and verdict, so a screen reader hears both when it
        // reaches the verdict label by Tab.
        lblVerdict_[i]->setAccessibleName(
            tr("%1: %2").arg(lblCriterion_[i]->text(), lblVerdict_[i]->text()));
    }

    // The value is shown to one decimal in the program's number format.
    const double lc = Apca::lightnessContrast(foreground_, background_);
    lblApca_->setText(tr("APCA lightness contrast (draft method): Lc %1")
                          .arg(ProgramTranslation::textLocale().toString(lc, 'f', 1)));

    // The sample draws the simulated colours. Its description repeats the summary, so assistive
    // tools get a text for it.
    sample_->setColors(seen(foreground_), seen(background_));
    sample_->setAccessibleDescription(lblSummary_->text());

    // 4.5 is the AA threshold for normal text. The label and the button below treat a result equal
    // to the foreground as meaning the foreground already passes.
    passing_ = PassingColor::nearestPassing(foreground_, background_, 4.5);
    widgets::setSwatchColor(picPassing_, seen(passing_));
    const QString passingHex = QString::fromStdString(ColorFormats::hexText(passing_));
    const QString passingRatio = ratioFigure(ContrastRatio::contrastRatio(passing_, background_));
    lblPassing_->setText(passing_ == foreground_
                             ? tr("The foreground passes AA for normal text as it is.")
                             : tr("Nearest color that passes AA for normal text: %1 (%2 to 1)")
                                   .arg(passingHex, passingRatio));
    cmdUsePassing_->setEnabled(passing_ != foreground_);

    // The title names the simulation only when one is applied: a deficiency other than None at a
    // severity above zero.
    const QString vision = deficiency_ == ColorVision::Deficiency::None || severity_ == 0.0
                               ? QString()
                               : tr(" - %1").arg(widgets::visionName(deficiency_));
    setWindowTitle(tr("Contrast") + vision);
}

// The drag object is a child of the picture, so it lives as long as the target does.
QLabel* frmContrast::addDragTarget(const char* name, bool forForeground) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QString::fromLatin1(name));
    if (forForeground) {
        picture->setAccessibleName(tr("Drag the foreground from the screen"));
        picture->setToolTip(
            tr("Drag this target anywhere on the screen: the foreground follows the "
               "pixel under it. Escape gives the color back."));
    } else {
        picture->setAccessibleName(tr("Drag the background from the screen"));
        picture->setToolTip(
            tr("Drag this target anywhere on the screen: the background follows the "
               "pixel under it. Escape gives the color back."));
    }
    auto* drag = new sampling::ScreenColorDrag(picture);
    // beforeDrag_ is one field shared by both targets. It holds the dragged side's colour from the
    // start of the drag so that cancel can restore it, while each sample and the final commit set
    // the side directly.
    connect(drag, &sampling::ScreenColorDrag::started, this,
            [this, forForeground] { beforeDrag_ = forForeground ? foreground_ : background_; });
    const auto set = [this, forForeground](ColorRef c) { setSide(forForeground, c); };
    connect(drag, &sampling::ScreenColorDrag::sampled, this, set);
    connect(drag, &sampling::ScreenColorDrag::committed, this, set);
    connect(drag, &sampling::ScreenColorDrag::cancelled, this,
            [this, forForeground] { setSide(forForeground, beforeDrag_); });
    connect(drag, &sampling::ScreenColorDrag::failed, this,
            [this](const QString& reason) { widgets::showProgramMessage(this, reason); });
    return picture;
}

void frmContrast::setSide(bool forForeground, ColorRef color) {
    // This routes a colour to one side's setter, so the drag and pick handlers share one path.
    forForeground ? setForeground(color) : setBackground(color);
}

// The picker is a child of this window and is released with deleteLater in every outcome, picked,
// cancelled or failed, because its own signal is still being handled when the handler runs.
void frmContrast::pickFromScreen(bool forForeground) {
    auto* pick = new sampling::OneShotPick(this);
    connect(pick, &sampling::OneShotPick::picked, this, [this, pick, forForeground](ColorRef c) {
        setSide(forForeground, c);
        pick->deleteLater();
        // This brings the window back to the front after the screen pick.
        activateWindow();
    });
    connect(pick, &sampling::OneShotPick::cancelled, pick, &QObject::deleteLater);
    connect(pick, &sampling::OneShotPick::failed, this, [this, pick](const QString& reason) {
        widgets::showProgramMessage(this, reason);
        pick->deleteLater();
    });
    pick->start();
}

} // namespace tinqua::contrast
