// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "SwatchContrastTip.h"

#include "color/ContrastRatio.h"
#include "color/NearestName.h"
#include "shell/ProgramTranslation.h"
#include "widgets/SwatchColor.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace tinqua {

SwatchContrastTip::SwatchContrastTip(QWidget* swatch) : QObject(swatch), swatch_(swatch) {
    // Every writer of the swatch's colour sets its palette; the palette
    // change is the one place they all pass.
    swatch_->installEventFilter(this);
    update();
}

bool SwatchContrastTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == swatch_ && event->type() == QEvent::PaletteChange)
        update();
    return QObject::eventFilter(watched, event);
}

namespace {
// The levels normalTextLevel() names, for the translation tools.
[[maybe_unused]] const char* const kLevels[] = {
    QT_TRANSLATE_NOOP("tinqua::SwatchContrastTip", "AAA"),
    QT_TRANSLATE_NOOP("tinqua::SwatchContrastTip", "AA"),
    QT_TRANSLATE_NOOP("tinqua::SwatchContrastTip", "fail")};

// ContrastRatio::ratioText as the language of the texts writes numbers: "4,5:1" in German.
QString ratioText(double ratio) {
    const long tenths = ContrastRatio::ratioTenths(ratio);
    return ProgramTranslation::textLocale().toString(double(tenths) / 10.0, 'f',
                                                     tenths % 10 != 0 ? 1 : 0) +
           QStringLiteral(":1");
}
} // namespace

// The same text as ContrastRatio::contrastSummary, in the user's language.
void SwatchContrastTip::update() {
    const ColorRef color = widgets::swatchColor(swatch_);
    const auto part = [color](ColorRef background) {
        const double ratio = ContrastRatio::contrastRatio(color, background);
        return std::pair{ratioText(ratio), tr(ContrastRatio::normalTextLevel(ratio).c_str())};
    };
    const auto [onWhite, whiteLevel] = part(makeColorRef(255, 255, 255));
    const auto [onBlack, blackLevel] = part(makeColorRef(0, 0, 0));
    QString tip =
        tr("%1 on white (%2) / %3 on black (%4)").arg(onWhite, whiteLevel, onBlack, blackLevel);
    // A colour without a name of its own gets the nearest one, on a line of
    // its own so the contrast line reads as before.
    const QString closeTo = closeToText(color);
    if (!closeTo.isEmpty())
        tip += '\n' + closeTo;
    swatch_->setToolTip(tip);
    swatch_->setAccessibleDescription(closeTo);
}

QString SwatchContrastTip::closeToText(ColorRef color) {
    const std::string name = NearestName::closeToName(color);
    return name.empty() ? QString() : tr("close to %1").arg(QString::fromStdString(name));
}

} // namespace tinqua
