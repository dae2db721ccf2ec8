#include "PickerSurface.h"

#include "FieldImages.h"
#include "PaintPixelBuffer.h"
#include "PickerGeometry.h"
#include "StripImages.h"
#include "SunkenEdge.h"

#include <QImage>

#include <utility>

namespace tinqua {

namespace {

constexpr int kImageSize = 256;
constexpr int kStripWidth = 15;

// DrawEdge rectangles (right and bottom exclusive) around the two images.
constexpr PickerRect kSelFrame{FieldRect.left - 1, FieldRect.top - 1, FieldRect.right + 3,
                               FieldRect.bottom + 3};
constexpr PickerRect kStripFrame{276, 9, 293, 268};

} // namespace

PickerSurface::PickerSurface(QImage& target, const QColor& shadow, const QColor& light,
                             std::function<void()> present)
    : m_target(&target), m_shadow(shadow), m_light(light), m_present(std::move(present)) {}

void PickerSurface::setFrameColors(const QColor& shadow, const QColor& light) {
    m_shadow = shadow;
    m_light = light;
}

void PickerSurface::setPresent(std::function<void()> present) {
    m_present = std::move(present);
}

void PickerSurface::DrawHueField(std::int16_t R, std::int16_t G, std::int16_t B) {
    paintField(modColorBox::DrawHueField(R, G, B, m_webSafeOnly), false);
}

void PickerSurface::DrawSaturationField(float s) {
    paintField(modColorBox::DrawSaturationField(s, m_webSafeOnly), true);
}

void PickerSurface::DrawBrightnessField(float b) {
    paintField(modColorBox::DrawBrightnessField(b, m_webSafeOnly), true);
}

void PickerSurface::DrawHueStrip() {
    paintStrip(modColorBox::DrawHueStrip(m_webSafeOnly));
}

void PickerSurface::DrawSaturationStrip(std::int16_t R, std::int16_t G, std::int16_t B, float b) {
    paintStrip(modColorBox::DrawSaturationStrip(R, G, B, b, m_webSafeOnly));
}

void PickerSurface::DrawBrightnessStrip(std::int16_t R, std::int16_t G, std::int16_t B) {
    paintStrip(modColorBox::DrawBrightnessStrip(R, G, B, m_webSafeOnly));
}

void PickerSurface::DrawSelFrame() {
    DrawSunkenEdge(*m_target, kSelFrame, m_shadow, m_light);
    present();
}

void PickerSurface::DrawStripFrame() {
    DrawSunkenEdge(*m_target, kStripFrame, m_shadow, m_light);
    present();
}

ColorRef PickerSurface::GetPixel(int x, int y) const {
    if (!m_target->valid(x, y))
        return -1;
    const QRgb rgb = m_target->pixel(x, y);
    return makeColorRef(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void PickerSurface::paintField(const PixelBuffer& buffer, bool mirrored) {
    // The saturation and brightness fields are built with hue rising in
    // buffer order and shown mirrored left to right.
    if (mirrored)
        PaintPixelBuffer(*m_target, buffer, FieldRect.right, FieldRect.top, -kImageSize, kImageSize,
                         true);
    else
        PaintPixelBuffer(*m_target, buffer, FieldRect.left, FieldRect.top, kImageSize, kImageSize,
                         true);
    DrawSelFrame();
}

void PickerSurface::paintStrip(const PixelBuffer& buffer) {
    // Upside down: the first memory row is the top window row.
    PaintPixelBuffer(*m_target, buffer, StripRect.left, StripRect.bottom, kStripWidth, -kImageSize,
                     true);
    DrawStripFrame();
}

void PickerSurface::present() {
    if (m_present)
        m_present();
}

} // namespace tinqua
