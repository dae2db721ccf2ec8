#pragma once
// The colour boxes of the main window: RGB, CMYK, HSB display, the hex box
// and the swatch. The texts of the three RGB boxes are the selected colour;
// every other display follows them through the chains below.

#include "color/ColorRef.h"

#include <QObject>

class QLineEdit;

namespace tinqua {

class frmTinqua;

class ColorBoxes : public QObject {
    Q_OBJECT
public:
    explicit ColorBoxes(frmTinqua& window);

    void SetColor(ColorRef color);
    void SetHexText(const QString& hex);
    void UpdateFromRGB(const QString& value);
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
    // False (with the message shown and the focus kept) when the text is no channel value.
    bool validateChannelBox(QLineEdit* box, const QString& message, bool rewrite);
    bool isRgbBox(QObject* object) const;

    frmTinqua& window_;
    bool validating_ = false;
};

} // namespace tinqua
