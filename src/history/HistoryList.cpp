// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "HistoryList.h"

#include "HistoryFileDialog.h"
#include "HistoryText.h"
#include "OwnerDrawComboList.h"
#include "PaletteTransfer.h"
#include "color/NumberText.h"
#include "color/Rounding.h"
#include "color/mdlColor.h"
#include "platform/FilePath.h"
#include "platform/IgnoredFailure.h"
#include "widgets/MessageService.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <optional>

namespace tinqua::history {

namespace {

// A box's text as a 16-bit number; nothing when it holds no number or the
// number does not fit.
std::optional<std::int16_t> channelFromText(const QString& text) {
    const std::string bytes = text.toStdString();
    if (!isNumeric(bytes))
        return std::nullopt;
    try {
        return toInt16(leadingNumber(bytes));
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// The right button opens the menu and selects nothing: the menu acts on the
// entry that was selected before. The list would select the row under the
// pointer on the press or the release, so both go to the menu alone.
class KeepSelectionOnRightClick : public QObject {
public:
    KeepSelectionOnRightClick(std::function<void(const QPoint&)> released, QObject* parent)
        : QObject(parent), released_(std::move(released)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        if (type == QEvent::MouseButtonRelease)
            released_(mouse->globalPosition().toPoint());
        return true;
    }

private:
    std::function<void(const QPoint&)> released_;
};

// A GIMP or ASE palette file dropped on the window: the one local file of
// such a name is imported.
class PaletteDrops : public QObject {
public:
    PaletteDrops(std::function<void(const QString&)> dropped, QObject* parent)
        : QObject(parent), dropped_(std::move(dropped)) {}

    static QString paletteFile(const QMimeData* data) {
        if (!data || !data->hasUrls() || data->urls().size() != 1 ||
            !data->urls().constFirst().isLocalFile())
            return {};
        const QString file = data->urls().constFirst().toLocalFile();
        const std::optional<PaletteFormat> format = formatOfFileName(file.toStdString());
        if (format != PaletteFormat::Gimp && format != PaletteFormat::Ase)
            return {};
        return file;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (paletteFile(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString file = paletteFile(drop->mimeData());
            if (file.isEmpty())
                return false;
            drop->acceptProposedAction();
            dropped_(file);
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<void(const QString&)> dropped_;
};

} // namespace

HistoryList::HistoryList(const HistoryListControls& controls, HistoryListHost& host,
                         QObject* parent)
    : QObject(parent), ui_(controls), host_(host) {
    OwnerDrawComboList* list = ui_.odcColors;
    connect(list, &OwnerDrawComboList::DblClick, this, &HistoryList::odcColors_DblClick);
    connect(list, &OwnerDrawComboList::MouseUp, this, &HistoryList::odcColors_MouseUp);
    list->viewport()->installEventFilter(new KeepSelectionOnRightClick(
        [this](const QPoint& at) { odcColors_MouseUp(Qt::RightButton, at); }, this));
    connect(list, &OwnerDrawComboList::DeleteKeyDown, this, &HistoryList::odcColors_DeleteKeyDown);
    connect(list, &OwnerDrawComboList::ColorDropped, this, &HistoryList::odcColors_ColorDropped);
    connect(ui_.cmdHistoryAdd, &QPushButton::clicked, this, &HistoryList::cmdHistoryAdd_Click);

    connect(ui_.mnuExport, &QAction::triggered, this, [this] { ExportHistory(QString()); });
    connect(ui_.mnuImport, &QAction::triggered, this, [this] { ImportHistory(QString()); });
    connect(ui_.mnuSetColor, &QAction::triggered, this, &HistoryList::SetColorFromHistory);
    connect(ui_.mnuDeleteHistoryItem, &QAction::triggered, this, &HistoryList::DeleteHistoryItem);
    connect(ui_.mnuClearHistory, &QAction::triggered, this, &HistoryList::mnuClearHistory_Click);
    connect(ui_.mnuColorScheme, &QAction::triggered, this, &HistoryList::mnuColorScheme_Click);
    for (int i = 0; i < kCopyFormatCount; ++i) {
        connect(ui_.mnuCopyas[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuCopyas_Click(i); });
    }
    // The item toggles its own check mark; it is read only at shutdown.
    ui_.mnuAutoSave->setCheckable(true);
}

void HistoryList::AddToHistory(ColorRef color, const QString& text) {
    OwnerDrawComboList* list = ui_.odcColors;
    list->AddItem(text, color);
    // One entry only: a longer imported list shrinks by nothing.
    if (list->ListCount() > kMaxEntries)
        list->RemoveItem(0);
    list->setListIndex(list->ListCount() - 1);
}

void HistoryList::EnableHistoryMenu(bool enabled) {
    ui_.mnuColorScheme->setEnabled(enabled);
    ui_.mnuSetColor->setEnabled(enabled);
    ui_.mnuDeleteHistoryItem->setEnabled(enabled);
    ui_.mnuCopyasmain->menuAction()->setEnabled(enabled);
    ui_.mnuExport->setEnabled(ui_.odcColors->ListCount() >= 1);
}

void HistoryList::SetColorFromHistory() {
    const int index = ui_.odcColors->ListIndex();
    if (index < 0)
        return;
    host_.SetColor(ui_.odcColors->ItemData(index));
}

void HistoryList::DeleteHistoryItem() {
    OwnerDrawComboList* list = ui_.odcColors;
    const int index = list->ListIndex();
    if (index < 0)
        return;
    list->RemoveItem(index);
    if (list->ListCount() == 0)
        EnableHistoryMenu(false);
}

void HistoryList::ExportHistory(const QString& fileName) {
    HistoryFileDialog::Choice target{fileName, PaletteFormat::HistoryFile};
    if (target.fileName.isEmpty()) {
        // Only a visible dialog needs the window out of the way; toggling the
        // flag on a shown window hides and shows it again.
        host_.setTopMost(false);
        const std::optional<HistoryFileDialog::Choice> chosen =
            HistoryFileDialog::askFile(HistoryFileDialog::Purpose::Export, ui_.odcColors->window());
        host_.setTopMost(true);
        if (!chosen || chosen->fileName.isEmpty())
            return;
        target = *chosen;
    } else {
        target.format =
            formatOfFileName(target.fileName.toStdString()).value_or(PaletteFormat::HistoryFile);
    }
    // A history file fails quietly, as the import does; the old file stays intact.
    PaletteTransfer::exportEntries(target.fileName, target.format, ui_.odcColors->Entries(),
                                   ui_.odcColors->window());
}

void HistoryList::ImportHistory(const QString& fileName) {
    QString source = fileName;
    if (source.isEmpty()) {
        host_.setTopMost(false);
        const std::optional<QString> chosen = HistoryFileDialog::askFileName(
            HistoryFileDialog::Purpose::Import, ui_.odcColors->window());
        host_.setTopMost(true);
        if (!chosen || chosen->isEmpty())
            return;
        source = *chosen;
    }
    importFile(platform::toFilesystemPath(source));
}

std::optional<std::size_t> HistoryList::importFile(const std::filesystem::path& file) {
    // UTF-8 on every system: string() would throw on Windows for a name the
    // code page cannot hold.
    const std::u8string utf8Name = file.u8string();
    const std::string fileName(utf8Name.begin(), utf8Name.end());
    // A history file by name is read as it always was.
    if (formatOfFileName(fileName) == PaletteFormat::HistoryFile)
        return importHistoryFile(HistoryFile::read(file));
    std::string bytes;
    const PaletteFault readFault = readFileBytes(file, bytes, HistoryFile::kMaxFileSize);
    const std::optional<PaletteKind> kind = PaletteTransfer::kindOfFile(fileName, bytes);
    // u16string() would throw for a Linux name that is not UTF-8.
    const QString shownName = QString::fromUtf8(fileName.data(), std::ssize(fileName));
    QWidget* window = ui_.odcColors->window();
    if (!kind) {
        if (readFault != PaletteFault::None)
            return std::nullopt; // quiet, as for every history file
        return importHistoryFile(HistoryFile::parse(bytes));
    }
    PaletteReadResult result;
    result.fault = readFault;
    if (readFault == PaletteFault::None)
        result = parsePalette(*kind, bytes);
    if (!result.ok()) {
        // A text file that is no hex list may still be a history file, as before.
        if (*kind == PaletteKind::HexList && readFault == PaletteFault::None) {
            HistoryFile::ReadResult history = HistoryFile::parse(bytes);
            if (history.replacesList())
                return importHistoryFile(std::move(history));
        }
        widgets::showProgramMessage(window,
                                    PaletteTransfer::faultMessage(shownName, *kind, result));
        return std::nullopt;
    }
    // As adding one by one does, the list keeps the newest 30.
    HistoryEntries entries = PaletteTransfer::historyEntries(result.colors, kMaxEntries);
    const std::size_t kept = entries.size();
    ui_.odcColors->SetEntries(std::move(entries));
    automaticFileHash_.reset();
    EnableHistoryMenu(true);
    widgets::showProgramMessage(window, PaletteTransfer::importedMessage(
                                            shownName, result.colors.size(), kept, result.skipped));
    return std::nullopt;
}

std::optional<std::size_t> HistoryList::importHistoryFile(HistoryFile::ReadResult result) {
    if (!result.replacesList())
        return std::nullopt;
    // Imported entries keep no cap and change no selection.
    ui_.odcColors->SetEntries(std::move(result.entries));
    automaticFileHash_.reset();
    // A bad line ends the import with the entries before it, menu untouched.
    if (result.outcome != HistoryFile::Outcome::Complete)
        return std::nullopt;
    EnableHistoryMenu(true);
    return result.bytesHash;
}

void HistoryList::AcceptPaletteDrops(QWidget* window) {
    // The list ignores what is no colour; Qt passes that on to the window.
    window->setAcceptDrops(true);
    window->installEventFilter(
        new PaletteDrops([this](const QString& fileName) { ImportHistory(fileName); }, this));
}

void HistoryList::ImportAutomaticHistory(const QString& automaticFile,
                                         const std::filesystem::path& commandLineFile) {
    // what a save that was killed left beside the file
    if (!automaticFile.isEmpty())
        platform::FileReplacement::removeLeftovers(platform::toFilesystemPath(automaticFile));
    if (ui_.mnuAutoSave->isChecked() && commandLineFile.empty() && !automaticFile.isEmpty())
        automaticFileHash_ = importFile(platform::toFilesystemPath(automaticFile));
}

void HistoryList::ImportCommandLineHistory(const std::filesystem::path& commandLineFile) {
    // An empty name would open the dialog.
    if (!commandLineFile.empty())
        importFile(commandLineFile);
}

void HistoryList::SaveHistoryOnExit(const QString& automaticFile, const QString& fallbackFolder) {
    if (!ui_.mnuAutoSave->isChecked() || automaticFile.isEmpty())
        return;
    // A start-up import that stopped early, a command-line file, an
    // automatic file never read, or one another program wrote since: what
    // the file holds may not be in the list.
    platform::FileReplacement::Options options;
    options.keep = platform::FileReplacement::KeepReplaced::Yes;
    if (const std::optional<std::size_t> hash = automaticFileHash_)
        options.known = [hash](std::string_view old) {
            return std::hash<std::string_view>{}(old) == *hash;
        };
    const HistoryEntries& entries = ui_.odcColors->Entries();
    if (HistoryFile::write(platform::toFilesystemPath(automaticFile), entries, options))
        return;
    qCWarning(platform::historyLog, "cannot save the history to %s", qPrintable(automaticFile));
    // Somewhere else, never over another file without a copy of it.
    QString fallback;
    if (!fallbackFolder.isEmpty()) {
        QDir().mkpath(fallbackFolder); // a failure shows in the write
        fallback =
            QDir(fallbackFolder).filePath(QString::fromUtf8(HistoryFile::kAutomaticFileName));
        if (QFileInfo(fallback).absoluteFilePath() == QFileInfo(automaticFile).absoluteFilePath())
            fallback = QDir(fallbackFolder).filePath("history-unsaved.tqc");
        options.known = {};
        if (!HistoryFile::write(platform::toFilesystemPath(fallback), entries, options)) {
            qCWarning(platform::historyLog, "cannot save the history to %s either",
                      qPrintable(fallback));
            fallback.clear();
        }
    }
    QWidget* window = ui_.odcColors->window();
    if (fallback.isEmpty()) {
        widgets::showProgramMessage(
            window, tr("The color history could not be saved to \"%1\".").arg(automaticFile));
        return;
    }
    qCWarning(platform::historyLog, "saved the history to %s instead", qPrintable(fallback));
    widgets::showProgramMessage(
        window,
        tr("The color history could not be saved to \"%1\". It was saved to \"%2\" instead.")
            .arg(automaticFile, fallback));
}

void HistoryList::odcColors_DblClick() {
    const int index = ui_.odcColors->ListIndex();
    if (index < 0)
        return;
    const ColorRef color = ui_.odcColors->ItemData(index);
    if (host_.TakeCtrlDown())
        host_.LaunchColorScheme(color);
    else
        host_.SetColor(color);
}

void HistoryList::odcColors_MouseUp(Qt::MouseButton button, const QPoint& globalPosition) {
    // Every click recomputes the menu, so it follows the selection.
    EnableHistoryMenu(ui_.odcColors->ListIndex() >= 0);
    if (button == Qt::RightButton)
        ui_.mnuPopUp->popup(globalPosition);
}

void HistoryList::odcColors_DeleteKeyDown() {
    DeleteHistoryItem();
}

void HistoryList::odcColors_ColorDropped(ColorRef color) {
    const RGBColor rgb = mdlColor::LongToRGB(color);
    AddToHistory(color, QString::fromStdString(HistoryEntryText(rgb.Red, rgb.Green, rgb.Blue)));
}

void HistoryList::cmdHistoryAdd_Click() {
    const RgbTexts texts = host_.CurrentRgbTexts();
    const QString text = "R:" + texts.red + " G:" + texts.green + " B:" + texts.blue;
    const std::optional<std::int16_t> red = channelFromText(texts.red);
    const std::optional<std::int16_t> green = channelFromText(texts.green);
    const std::optional<std::int16_t> blue = channelFromText(texts.blue);
    // A box left empty or holding no number adds nothing.
    if (!red || !green || !blue)
        return;
    try {
        const ColorRef color = toInt32(*red + *green * 256.0 + *blue * 65536.0);
        AddToHistory(color, text);
    } catch (const OverflowError&) {
    }
}

void HistoryList::mnuClearHistory_Click() {
    ui_.odcColors->Clear();
    EnableHistoryMenu(false);
}

void HistoryList::mnuColorScheme_Click() {
    const int index = ui_.odcColors->ListIndex();
    if (index < 0)
        return;
    host_.LaunchColorScheme(ui_.odcColors->ItemData(index));
}

void HistoryList::mnuCopyas_Click(int index) {
    const int selected = ui_.odcColors->ListIndex();
    if (selected < 0)
        return;
    const QString text =
        QString::fromStdString(copyFormatText(index, ui_.odcColors->ItemData(selected)));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace tinqua::history
