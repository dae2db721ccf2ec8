// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ColorBoxes.h"

#include "RaisedFlag.h"
#include "color/HexText.h"
#include "color/NumberText.h"
#include "color/Rounding.h"
#include "color/mdlColor.h"
#include "color/modColorBox.h"
#include "frmTinqua.h"
#include "widgets/MessageService.h"
#include "widgets/SwatchColor.h"
#include "widgets/ValidatedBoxes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cmath>
#include <optional>

namespace tinqua {

namespace {

std::string toStd(const QString& text) {
    return text.toStdString();
}

// A box's text as a 32-bit integer, or nothing when it holds no number.
std::optional<std::int32_t> integerOf(const QString& text) {
    const std::string number = toStd(text);
    // Non-numeric text is answered before leadingNumber is asked. A number past the 32-bit range
    // makes toInt32 throw OverflowError, which also yields nothing, so callers treat both cases
    // alike.
    if (!isNumeric(number))
        return std::nullopt;
    try {
        return toInt32(leadingNumber(number));
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// True only for a whole value from 0 to 255 as leadingNumber reads it, so 12.5 and 256 fail. Empty
// text fails before any reading.
bool isChannelText(const QString& text) {
    const std::string number = toStd(text);
    if (text.isEmpty())
        return false;
    const double value = leadingNumber(number);
    return isWholeNumber(value) && value >= 0 && value <= 255;
}

void setTextColor(QLineEdit* box, const QColor& color) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, color);
    box->setPalette(palette);
}

} // namespace

ColorBoxes::ColorBoxes(frmTinqua& window)
    : QObject(&window), window_(window), validation_(new widgets::ValidatedBoxes(&window, this)) {
    auto& ui = window_.ui;
    const QString redMessage = tr("Enter an Integer between 0 and 255.");
    const QString channelMessage = tr("Enter a value between 0 and 255");
    // Before this object's own filter, which therefore sees every key first.
    validation_->addBox(ui.txtRed, {255, redMessage});
    validation_->addBox(ui.txtGreen, {255, channelMessage});
    validation_->addBox(ui.txtBlue, {255, channelMessage});
    // Read-only: its own filter below, and the program's values stand as written.
    validation_->addBox(ui.txtK, {255, redMessage, false, false});
    connect(ui.txtRed, &QLineEdit::textChanged, this, &ColorBoxes::txtRed_Change);
    connect(ui.txtGreen, &QLineEdit::textChanged, this, &ColorBoxes::txtGreen_Change);
    connect(ui.txtBlue, &QLineEdit::textChanged, this, &ColorBoxes::txtBlue_Change);
    connect(ui.txtColorHexRGB, &QLineEdit::textChanged, this, &ColorBoxes::txtColorHexRGB_Change);
    connect(ui.txtK, &QLineEdit::textChanged, this, &ColorBoxes::txtK_Change);
    for (QLineEdit* box : {ui.txtRed, ui.txtGreen, ui.txtBlue, ui.txtK})
        box->installEventFilter(this);
}

void ColorBoxes::SetColor(ColorRef color) {
    auto& ui = window_.ui;
    window_.ShowColorScheme(color);
    // ColorRef keeps red in the low byte: 5649426 (#123456) gives red 5649426 % 256 = 18, c1 =
    // 22068, green 22068 % 256 = 52 and blue 22068 / 256 = 86.
    ui.txtRed->setText(QString::number(color % 256));
    const std::int32_t c1 = static_cast<std::int32_t>(std::floor(color / 256.0));
    ui.txtGreen->setText(QString::number(c1 % 256));
    ui.txtBlue->setText(QString::number(static_cast<std::int32_t>(std::floor(c1 / 256.0))));
    // Each setText above has already run its box's handler, which stops after CMYK unless
    // rgbEdited_ is raised. This one call then runs the full update with all three boxes written.
    UpdateFromRgbBoxes();
}

void ColorBoxes::UpdateFromRgbBoxes() {
    // Raised so that the red handler passes the rgbEdited_ check in UpdateFromRGB. UpdateFromRGB
    // lowers it again only when red's text is a whole channel value.
    rgbEdited_ = true;
    txtRed_Change();
}

void ColorBoxes::SetHexText(const QString& hex) {
    window_.ui.txtColorHexRGB->setText(hex);
    window_.UpdateCaption(hex);
}

void ColorBoxes::ShowAppliedColor(const QString& hex, ColorRef schemeColor) {
    // Held raised while the hex box is written, so txtColorHexRGB_Change returns at once instead
    // of parsing and applying the colour a second time.
    const RaisedFlag hexSetting(hexSetting_);
    SetHexText(hex);
    window_.ShowColorScheme(schemeColor);
}

void ColorBoxes::rgbBoxChanged(QLineEdit* box) {
    if (!box->text().isEmpty())
        UpdateFromRGB(box->text());
}

void ColorBoxes::txtRed_Change() {
    rgbBoxChanged(window_.ui.txtRed);
}
void ColorBoxes::txtGreen_Change() {
    rgbBoxChanged(window_.ui.txtGreen);
}
void ColorBoxes::txtBlue_Change() {
    rgbBoxChanged(window_.ui.txtBlue);
}

void ColorBoxes::UpdateFromRGB(const QString& value) {
    auto& ui = window_.ui;
    const QString red = ui.txtRed->text(), green = ui.txtGreen->text(), blue = ui.txtBlue->text();

    // CMYK follows every text, also one out of range.
    try {
        // Stays default-constructed when any box is not numeric, and that default is what the four
        // boxes then show.
        CMYKColor cmyk;
        if (isNumeric(toStd(red)) && isNumeric(toStd(green)) && isNumeric(toStd(blue)))
            cmyk = mdlColor::RGBToCMYK(toInt16(std::floor(leadingNumber(toStd(red)))),
                                       toInt16(std::floor(leadingNumber(toStd(green)))),
                                       toInt16(std::floor(leadingNumber(toStd(blue)))));
        // An OverflowError from toInt16 above jumps past these writes, leaving the CMYK boxes with
        // their previous texts.
        ui.txtCyan->setText(QString::number(cmyk.Cyan));
        ui.txtMagenta->setText(QString::number(cmyk.Magenta));
        ui.txtYellow->setText(QString::number(cmyk.Yellow));
        ui.txtK->setText(QString::number(cmyk.Black));
    } catch (const OverflowError&) {
    }

    // A write by the program, with no key typed, stops here. This keeps SetColor's three box
    // writes from each running the full update while the other boxes are still old.
    if (!rgbEdited_)
        return;
    if (!isNumeric(toStd(value)) || !isChannelText(value))
        return;
    UpdateHSBFromRGB();
    // Lowered only after a full update: a value that fails the check above leaves it raised for
    // the next change.
    rgbEdited_ = false;
    // While the hex box's own handler runs, the hex box and caption already hold the user's text
    // and must not be rewritten from the boxes.
    if (hexChanging_)
        return;
    const auto r = integerOf(red), g = integerOf(green), b = integerOf(blue);
    // An RGB box holding a non-number, or a number beyond 32 bits, leaves the hex box and the
    // scheme unchanged.
    if (r && g && b)
        ShowAppliedColor(QString::fromStdString(mdlColor::RGBToHex(*r, *g, *b)).toLower(),
                         makeColorRef(*r, *g, *b));
}

void ColorBoxes::UpdateHSBFromRGB() {
    auto& ui = window_.ui;
    std::int16_t r, g, b;
    // If toInt16 throws OverflowError, HSB, the swatch and the picker stay as they were.
    try {
        r = toInt16(leadingNumber(toStd(ui.txtRed->text())));
        g = toInt16(leadingNumber(toStd(ui.txtGreen->text())));
        b = toInt16(leadingNumber(toStd(ui.txtBlue->text())));
    } catch (const OverflowError&) {
        return;
    }
    const ColorRef color = makeColorRef(r, g, b);
    const HSBColor hsb = modColorBox::RGBToHSB(color);
    ui.txtH->setText(QString::number(static_cast<int>(std::floor(hsb.H))));
    ui.txtS->setText(QString::number(static_cast<int>(std::floor(hsb.S))));
    ui.txtB->setText(QString::number(static_cast<int>(std::floor(hsb.B))));
    widgets::setSwatchColor(ui.lblSelColor, color);
    window_.UpdatePicker();
}

void ColorBoxes::txtColorHexRGB_Change() {
    if (hexSetting_)
        return;
    QLineEdit* box = window_.ui.txtColorHexRGB;
    // Reset to black on every change, so text corrected after an error loses the red mark.
    setTextColor(box, Qt::black);
    // Raised for the whole handler, including the SetColor chain, so UpdateFromRGB does not write
    // the hex box back while the user types in it.
    const RaisedFlag hexChanging(hexChanging_);
    const QString text = box->text();
    const std::optional<ColorRef> value = hexTextToColorRef(text.toStdU16String());
    if (!value) {
        setTextColor(box, Qt::red);
    } else if (*value <= kMaxColorRef) {
        SetColor(*value);
        // SetColor skips the hex box and caption on this path, so the caption is set here from the
        // typed text.
        window_.UpdateCaption(text);
    }
}

void ColorBoxes::txtK_Change() {
    if (rgbEdited_ && !validation_->isValid(window_.ui.txtK))
        validation_->showMessage(window_.ui.txtK);
}

bool ColorBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    // Returning false throughout lets every key still reach the box. The filter only marks the
    // colour as edited.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (box == window_.ui.txtK) {
            // read-only: a typed character only marks the colour as edited
            if (!text.isEmpty() && text[0].isPrint())
                rgbEdited_ = true;
            return false;
        }
        // Moving the focus on is no edit: a Tab walk through the boxes must
        // not make the next field click or drag run the full update half-way.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        // Every other key press, modifiers and arrows included, counts as an edit.
        rgbEdited_ = true;
    }
    return false;
}

} // namespace tinqua
