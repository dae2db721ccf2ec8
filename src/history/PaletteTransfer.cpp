// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PaletteTransfer.h"

#include "HistoryFile.h"
#include "HistoryFileDialog.h"
#include "HistoryText.h"
#include "PaletteNames.h"
#include "PaletteWriter.h"
#include "color/mdlColor.h"
#include "platform/FilePath.h"
#include "platform/FileReplacement.h"
#include "platform/IgnoredFailure.h"
#include "widgets/MessageService.h"

#include <QFileInfo>
#include <QLocale>

namespace tinqua::history {

// The name decides first. A history-file name is left to the history reader, and a Gimp, Ase or
// Json name picks its reader even when the bytes disagree. Only GIMP and ASE signatures are
// trusted, so a hex-list name starting with "GIMP Palette" is read as GIMP. JSON content without a
// Json name, or no usable name and no signature, gives nothing.
std::optional<PaletteKind> PaletteTransfer::kindOfFile(std::string_view fileName,
                                                       std::string_view bytes) {
    const std::optional<PaletteFormat> named = formatOfFileName(fileName);
    if (named == PaletteFormat::HistoryFile)
        return std::nullopt;
    if (named == PaletteFormat::Gimp)
        return PaletteKind::Gimp;
    if (named == PaletteFormat::Ase)
        return PaletteKind::Ase;
    if (named == PaletteFormat::Json)
        return PaletteKind::Json;
    const std::optional<PaletteKind> signed_ = paletteKindOf(bytes);
    if (signed_ == PaletteKind::Gimp || signed_ == PaletteKind::Ase)
        return signed_;
    if (named == PaletteFormat::HexList)
        return PaletteKind::HexList;
    return std::nullopt;
}

// Keeps the last keep colours. With 10 colours and keep 4, first is 6 and entries 6..9 are taken;
// keep 0 gives none, and a keep at or above the size takes all of them.
HistoryEntries PaletteTransfer::historyEntries(const Palette& palette, std::size_t keep) {
    const std::size_t first = palette.size() > keep ? palette.size() - keep : 0;
    HistoryEntries entries;
    entries.reserve(palette.size() - first);
    for (std::size_t i = first; i < palette.size(); ++i) {
        const RGBColor rgb = mdlColor::LongToRGB(palette[i].color);
        entries.push_back(HistoryEntryText(rgb.Red, rgb.Green, rgb.Blue), palette[i].color);
    }
    return entries;
}

bool PaletteTransfer::exportEntries(const QString& fileName, PaletteFormat format,
                                    const HistoryEntries& entries, QWidget* messageParent) {
    // A history file goes through HistoryFile::write and gets no message here.
    if (format == PaletteFormat::HistoryFile)
        return HistoryFile::write(platform::toFilesystemPath(fileName), entries);
    // The title is the name without its last suffix, so "brand.dark.gpl" gives "brand.dark". Among
    // the writers, only the GIMP one uses it.
    const std::string title = QFileInfo(fileName).completeBaseName().toStdString();
    const std::string bytes = formatPalette(format, namedPalette(entries), title);
    if (platform::FileReplacement::replace(platform::toFilesystemPath(fileName), bytes))
        return true;
    qCWarning(platform::historyLog, "cannot write the palette %s", qPrintable(fileName));
    widgets::showProgramMessage(messageParent,
                                tr("The colors could not be saved to \"%1\".").arg(fileName));
    return false;
}

void PaletteTransfer::exportColors(const std::vector<ColorRef>& colors, QWidget* owner) {
    const std::optional<HistoryFileDialog::Choice> choice =
        HistoryFileDialog::askFile(HistoryFileDialog::Purpose::Export, owner);
    // A cancelled dialog or an empty file name ends the export without a message.
    if (!choice || choice->fileName.isEmpty())
        return;
    HistoryEntries entries;
    for (const ColorRef color : colors) {
        const RGBColor rgb = mdlColor::LongToRGB(color);
        entries.push_back(HistoryEntryText(rgb.Red, rgb.Green, rgb.Blue), color);
    }
    // Palette formats have already shown their message inside exportEntries, so only a failed
    // history file is reported here, and the user sees one message either way.
    if (!exportEntries(choice->fileName, choice->format, entries, owner) &&
        choice->format == PaletteFormat::HistoryFile)
        widgets::showProgramMessage(
            owner, tr("The colors could not be saved to \"%1\".").arg(choice->fileName));
}

QString PaletteTransfer::faultMessage(const QString& fileName, PaletteKind kind,
                                      const PaletteReadResult& result) {
    // where is written in the user's locale, so 1234 may show as "1,234".
    const QString where = QLocale().toString(static_cast<qulonglong>(result.where));
    QString reason;
    switch (result.fault) {
    // None gives an empty reason.
    case PaletteFault::None:
        break;
    case PaletteFault::Unreadable:
        reason = tr("the file cannot be read.");
        break;
    case PaletteFault::TooLarge:
        reason = tr("the file is larger than %1 MB, too large for a palette.")
                     .arg(kMaxPaletteFileSize / (1024 * 1024));
        break;
    case PaletteFault::BadHeader:
        // kind tells which header was missing, and any kind other than Ase gets the GIMP text.
        reason = kind == PaletteKind::Ase
                     ? tr("it is not an Adobe Swatch Exchange file of version 1.")
                     : tr("it is not a GIMP palette: its first line is not \"GIMP Palette\".");
        break;
    case PaletteFault::BadLine:
        reason = tr("line %1 holds no color.").arg(where);
        break;
    case PaletteFault::BadChannel:
        reason = tr("line %1 holds a value outside 0 to 255.").arg(where);
        break;
    case PaletteFault::Truncated:
        reason = tr("the file ends inside block %1; it is incomplete.").arg(where);
        break;
    case PaletteFault::BadBlock:
        reason = tr("block %1 is damaged.").arg(where);
        break;
    case PaletteFault::BadJson:
        reason = tr("it is not a JSON list of colors (at byte %1).").arg(where);
        break;
    case PaletteFault::BadJsonEntry:
        reason = tr("entry %1 has no \"hex\" or \"rgb\" color.").arg(where);
        break;
    case PaletteFault::NoColors:
        reason = tr("it holds no colors.");
        break;
    }
    // Each reason ends with a full stop because the template follows it with the sentence about
    // the unchanged history.
    return tr("\"%1\" cannot be imported: %2 The color history is unchanged.")
        .arg(fileName, reason);
}

QString PaletteTransfer::importedMessage(const QString& fileName, std::size_t read,
                                         std::size_t kept, std::size_t skipped) {
    const QLocale locale;
    QString text = tr("Colors read from \"%1\": %2. Kept in the history: %3.")
                       .arg(fileName, locale.toString(static_cast<qulonglong>(read)),
                            locale.toString(static_cast<qulonglong>(kept)));
    // Only the ASE reader counts skipped entries, so the extra sentence appears only when such an
    // entry was left out.
    if (skipped > 0)
        text += u' ' + tr("Skipped (Lab or another color model): %1.")
                           .arg(locale.toString(static_cast<qulonglong>(skipped)));
    return text;
}

} // namespace tinqua::history
