// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ColorVisionNames.h"

#include <QCoreApplication>

#include <algorithm>

namespace tinqua::widgets {

QString visionName(ColorVision::Deficiency deficiency) {
    // QT_TRANSLATE_NOOP only marks the strings for the translation tools and yields them
    // untranslated. "Normal vision" stays for None and for any value the switch does not name.
    const char* text = QT_TRANSLATE_NOOP("tinqua::widgets::ColorVision", "Normal vision");
    switch (deficiency) {
    case ColorVision::Deficiency::Protanopia:
        text = QT_TRANSLATE_NOOP("tinqua::widgets::ColorVision", "Protanopia (red-blind)");
        break;
    case ColorVision::Deficiency::Deuteranopia:
        text = QT_TRANSLATE_NOOP("tinqua::widgets::ColorVision", "Deuteranopia (green-blind)");
        break;
    case ColorVision::Deficiency::Tritanopia:
        text = QT_TRANSLATE_NOOP("tinqua::widgets::ColorVision", "Tritanopia (blue-blind)");
        break;
    case ColorVision::Deficiency::Achromatopsia:
        text = QT_TRANSLATE_NOOP("tinqua::widgets::ColorVision", "Achromatopsia (no color)");
        break;
    case ColorVision::Deficiency::None:
        break;
    }
    // The context here must match the one in every mark above, or the translation is not found and
    // the English text is shown.
    return QCoreApplication::translate("tinqua::widgets::ColorVision", text);
}

// nextVision cycles through kVisionChoices. For example, None gives Protanopia, Tritanopia gives
// Achromatopsia, and Achromatopsia, the last entry, gives None.
ColorVision::Deficiency nextVision(ColorVision::Deficiency deficiency) {
    const auto* at = std::find(kVisionChoices.begin(), kVisionChoices.end(), deficiency);
    // The increment runs only after the find succeeded. A value not in the list also gives None.
    if (at == kVisionChoices.end() || ++at == kVisionChoices.end())
        return ColorVision::Deficiency::None;
    return *at;
}

} // namespace tinqua::widgets
