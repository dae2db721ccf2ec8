#pragma once
// A main window stand-in for the drag tools: records every call, with the
// flags as they stand at the call, in one log shared with the box writes.

#include "sampling/DragToolHost.h"

#include <QLineEdit>
#include <QStringList>

#include <functional>

namespace tinqua::test {

class RecordingDragToolHost : public sampling::DragToolHost {
public:
    RecordingDragToolHost(QStringList& log, QLineEdit* hexBox) : log_(log), hexBox_(hexBox) {}

    void SetHexText(const QString& hex) override {
        log_ << QStringLiteral("SetHexText(%1) HexSetting=%2").arg(hex).arg(hexSetting);
        hexBox_->setText(hex);
        UpdateCaption(hex);
    }
    void ShowColorScheme(ColorRef color) override {
        log_ << QStringLiteral("ShowColorScheme(%1) HexSetting=%2").arg(color).arg(hexSetting);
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
    bool& HexSetting() override { return hexSetting; }
    bool& CtrlDown() override { return ctrlDown; }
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
