// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "HistoryFileDialog.h"

#include "clsCommonDialog.h"

#include <span>

namespace tinqua::history {

namespace {

// Export and import each have their own type list; the dialog's 1-based filter index is looked up
// in this same span, so its order must match the one filter() builds.
std::span<const PaletteFormat> formatsFor(HistoryFileDialog::Purpose purpose) {
    if (purpose == HistoryFileDialog::Purpose::Export)
        return kExportFormats;
    return kImportFormats;
}

} // namespace

QString HistoryFileDialog::description(PaletteFormat format) {
    switch (format) {
    case PaletteFormat::HistoryFile:
        return tr("Color History Files");
    case PaletteFormat::Gimp:
        return tr("GIMP Palette");
    case PaletteFormat::Ase:
        return tr("Adobe Swatch Exchange");
    case PaletteFormat::Css:
        return tr("CSS Custom Properties");
    case PaletteFormat::Scss:
        return tr("SCSS Variables");
    case PaletteFormat::TailwindJs:
        return tr("Tailwind Theme (JavaScript)");
    case PaletteFormat::TailwindCss:
        return tr("Tailwind 4 Theme (CSS)");
    case PaletteFormat::Json:
        return tr("JSON Color List");
    case PaletteFormat::HexList:
        return tr("Hex Color List");
    }
    // Reached only for a value outside the listed formats; the type list then shows an empty
    // description.
    return {};
}

// Each format adds a "description (*.ext)" entry and its "*.ext" pattern. Import also adds "All
// Files" last, so with N formats choosing it gives index N+1.
QString HistoryFileDialog::filter(Purpose purpose) {
    QStringList pieces;
    for (const PaletteFormat format : formatsFor(purpose)) {
        const QString pattern = QStringLiteral("*.") + QLatin1String(extensionOf(format));
        pieces << description(format) + QStringLiteral(" (") + pattern + u')' << pattern;
    }
    if (purpose == Purpose::Import)
        pieces << tr("All Files") + QStringLiteral(" (*.*)") << QStringLiteral("*.*");
    return pieces.join(u'|');
}

void HistoryFileDialog::prepare(clsCommonDialog& dialog, Purpose purpose) {
    dialog.setDialogTitle(title());
    dialog.setDefaultExt(kDefaultExt);
    dialog.setFilter(filter(purpose));
    dialog.setFlags(purpose == Purpose::Export ? kExportFlags : kImportFlags);
}

PaletteFormat HistoryFileDialog::chosenFormat(Purpose purpose, const QString& fileName,
                                              int filterIndex) {
    const std::span<const PaletteFormat> formats = formatsFor(purpose);
    // An index outside 1..size, such as 0 or "All Files" at N+1, falls back to the history file.
    const PaletteFormat chosen =
        filterIndex >= 1 && static_cast<std::size_t>(filterIndex) <= formats.size()
            ? formats[static_cast<std::size_t>(filterIndex - 1)]
            : PaletteFormat::HistoryFile;
    const std::optional<PaletteFormat> named = formatOfFileName(fileName.toStdString());
    // Only extensions are compared, so a name whose extension the chosen type also uses keeps the
    // chosen type even when formatOfFileName names another one.
    if (!named || extensionOf(*named) == extensionOf(chosen))
        return chosen;
    return *named;
}

std::optional<HistoryFileDialog::Choice> HistoryFileDialog::askFile(Purpose purpose,
                                                                    QWidget* owner) {
    clsCommonDialog dialog;
    prepare(dialog, purpose);
    dialog.setOwnerHandle(owner);
    // A result of 0 counts as a cancel.
    const std::int32_t result = purpose == Purpose::Export ? dialog.ShowSave() : dialog.ShowOpen();
    if (result == 0)
        return std::nullopt;
    return Choice{dialog.FileName(),
                  chosenFormat(purpose, dialog.FileName(), dialog.FilterIndex())};
}

// Import needs no format here, because importFile tells the kind from the name and the bytes.
std::optional<QString> HistoryFileDialog::askFileName(Purpose purpose, QWidget* owner) {
    const std::optional<Choice> choice = askFile(purpose, owner);
    if (!choice)
        return std::nullopt;
    return choice->fileName;
}

} // namespace tinqua::history
