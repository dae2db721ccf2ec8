// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// A main window stand-in for the drag tools: records every call, with the
// flags as they stand at the call, in one log shared with the box writes.

#include "sampling/DragToolHost.h"
#include "shell/ProgramSettings.h"

#include <QLineEdit>
#include <QStringList>

#include <functional>

namespace tinqua::test {

class RecordingDragToolHost : public sampling::DragToolHost {
public:
    RecordingDragToolHost(QStringList& log, QLineEdit* hexBox) : log_(log), hexBox_(hexBox) {}

    // As the window does it: HexSetting raised around SetHexText (the hex
    // box, then the caption) and ShowColorScheme.
    void ShowAppliedColor(const QString& hex, ColorRef schemeColor) override {
        hexSetting = true;
        log_ << QStringLiteral("SetHexText(%1) HexSetting=%2").arg(hex).arg(hexSetting);
        hexBox_->setText(hex);
        UpdateCaption(hex);
        log_
            << QStringLiteral("ShowColorScheme(%1) HexSetting=%2").arg(schemeColor).arg(hexSetting);
        hexSetting = false;
    }
    void UpdateCaption(const QString& hex) override {
        log_ << QStringLiteral("UpdateCaption(%1)").arg(hex);
    }
    void AddToHistory(ColorRef color, const QString& text) override {
        log_ << QStringLiteral("AddToHistory(%1, %2)").arg(color).arg(text);
    }
    void CopyHexToClipboard() override {
        log_ << QStringLiteral("CopyHexToClipboard(%1)").arg(hexBox_->text());
    }
    bool CtrlDown() const override { return ctrlDown; }
    // Stored as the window stores it.
    void StorePickerType(int tool) override {
        ProgramSettings::writeIgnoringFailure(ProgramSettings::kPickerType, QString::number(tool));
    }
    // The window raises RgbEdited and runs the red box's change handling,
    // which lowers it again.
    void UpdateFromRgbBoxes() override {
        rgbEdited = true;
        QString entry = QStringLiteral("RunRedChange RgbEdited=%1").arg(rgbEdited);
        if (describeState)
            entry += ' ' + describeState();
        log_ << entry;
        rgbEdited = false;
    }

    bool rgbEdited = false;
    bool hexSetting = false;
    bool ctrlDown = false;
    // Appended to the full update's entry: what the test wants to see at that moment.
    std::function<QString()> describeState;

private:
    QStringList& log_;
    QLineEdit* hexBox_;
};

} // namespace tinqua::test
