#pragma once
// The colour boxes of the main window: RGB, CMYK, HSB display, the hex box
// and the swatch. The texts of the three RGB boxes are the selected colour;
// every other display follows them through the chains below.

#include "color/ColorRef.h"

#include <QObject>

class QLineEdit;

namespace tinqua {

class frmTinqua;
namespace platform {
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
    platform::ValidatedBoxes* validation_;
};

} // namespace tinqua
