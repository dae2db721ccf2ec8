// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The colour boxes of the main window: RGB, CMYK, HSB display, the hex box
// and the swatch. The texts of the three RGB boxes are the selected colour;
// every other display follows them through the chains below.

#include "color/ColorRef.h"

#include <QObject>

class QLineEdit;

namespace tinqua {

class frmTinqua;
namespace widgets {
class ValidatedBoxes;
}

class ColorBoxes : public QObject {
    Q_OBJECT
public:
    explicit ColorBoxes(frmTinqua& window);

    void SetColor(ColorRef color);
    void SetHexText(const QString& hex);
    void UpdateFromRGB(const QString& value);
    // txtRed's change handling with RgbEdited raised: the full update of
    // every field from the RGB boxes.
    void UpdateFromRgbBoxes();
    void UpdateHSBFromRGB();
    // For a routine that has written the RGB boxes itself: the hex box and
    // caption show hex (HexSetting raised, so the box does not apply it
    // again), then the scheme swatches show schemeColor.
    void ShowAppliedColor(const QString& hex, ColorRef schemeColor);

    // The guard flags of the chains below. RgbEdited: raised by a typed key
    // in an RGB box (or a routine acting as one), only then does a change of
    // those boxes update the other fields. HexChanging: true while the hex
    // box's change handling runs, so the RGB chains leave it alone.
    bool RgbEdited() const { return rgbEdited_; }
    bool HexChanging() const { return hexChanging_; }

    // Change handling of the boxes, also run directly where a routine asks for it.
    void txtRed_Change();
    void txtGreen_Change();
    void txtBlue_Change();
    void txtColorHexRGB_Change();
    void txtK_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rgbBoxChanged(QLineEdit* box);

    frmTinqua& window_;
    widgets::ValidatedBoxes* validation_;
    bool rgbEdited_ = false;
    bool hexChanging_ = false;
    // Raised around a write of the hex box with a colour already applied:
    // the box's change handling then does nothing.
    bool hexSetting_ = false;
};

} // namespace tinqua
