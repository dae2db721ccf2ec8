// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "PickerSurface.h"

#include "FieldImages.h"
#include "PaintPixelBuffer.h"
#include "PickerGeometry.h"
#include "StripImages.h"
#include "SunkenEdge.h"

#include <QImage>

#include <utility>

namespace tinqua::picker {

namespace {

// Side of the field image and height of each strip image, in pixels.
constexpr int kImageSize = 256;
// Width in pixels of each strip image; the strip's last image column is StripRect.left + 14.
constexpr int kStripWidth = 15;

// DrawEdge rectangles (right and bottom exclusive) around the two images.
constexpr PickerRect kSelFrame{FieldRect.left - 1, FieldRect.top - 1, FieldRect.right + 3,
                               FieldRect.bottom + 3};
// With right and bottom exclusive, each frame's light right column lands at right - 1, which is
// FieldRect.right + 2 for the field and StripRect.right for the strip; both frames' bottom rows
// land at bottom + 2.
constexpr PickerRect kStripFrame{StripRect.left - 1, StripRect.top - 1, StripRect.right + 1,
                                 StripRect.bottom + 3};

} // namespace

// Only the address of target is kept, so the image must outlive this surface; with an empty
// present, the frame routines draw but never ask the window to show.
PickerSurface::PickerSurface(QImage& target, const QColor& shadow, const QColor& light,
                             std::function<void()> present)
    : target_(&target), shadow_(shadow), light_(light), present_(std::move(present)) {}

// Each field routine writes straight into the back buffer when fieldPixels gives a start pixel,
// and otherwise builds a 24-bit buffer and paints it; both routes end in the frame, which also
// presents.
void PickerSurface::DrawHueField(std::int16_t R, std::int16_t G, std::int16_t B) {
    if (std::uint32_t* topLeft = fieldPixels())
        picker::PlaceHueField(topLeft, pixelsPerLine(), R, G, B, webSafeOnly_);
    else
        paintField(picker::DrawHueField(R, G, B, webSafeOnly_), false);
    // Presenting happens inside DrawSelFrame, so the window is asked to show the new image only
    // once its frame is drawn again.
    DrawSelFrame();
}

void PickerSurface::DrawSaturationField(float s) {
    if (std::uint32_t* topLeft = fieldPixels())
        picker::PlaceSaturationField(topLeft, pixelsPerLine(), s, webSafeOnly_);
    else
        paintField(picker::DrawSaturationField(s, webSafeOnly_), true);
    DrawSelFrame();
}

void PickerSurface::DrawBrightnessField(float b) {
    if (std::uint32_t* topLeft = fieldPixels())
        picker::PlaceBrightnessField(topLeft, pixelsPerLine(), b, webSafeOnly_);
    else
        paintField(picker::DrawBrightnessField(b, webSafeOnly_), true);
    DrawSelFrame();
}

// The images are built straight into the back buffer when it is 32-bit and
// holds the whole image (right and bottom inclusive); anything else goes
// through the 24-bit buffers.
std::uint32_t* PickerSurface::pixelsFor(int left, int top, int right, int bottom) {
    // Only 32-bit formats qualify, as the direct route writes one std::uint32_t per pixel.
    const QImage::Format format = target_->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // right and bottom are the last column and row written, so both must be inside the image: a
    // width of 266 holds column 265 but not 266.
    if (target_->width() <= right || target_->height() <= bottom)
        return nullptr;
    // Points at column left of row top; later rows are reached by stepping pixelsPerLine() from
    // here.
    return reinterpret_cast<std::uint32_t*>(target_->scanLine(top)) + left;
}

std::uint32_t* PickerSurface::fieldPixels() {
    return pixelsFor(FieldRect.left, FieldRect.top, FieldRect.right, FieldRect.bottom);
}

std::uint32_t* PickerSurface::stripPixels() {
    // The strip's extent comes from its image size, not StripRect.right: with left 277 and top 10
    // the last column is 291 and the last row 265.
    return pixelsFor(StripRect.left, StripRect.top, StripRect.left + kStripWidth - 1,
                     StripRect.top + kImageSize - 1);
}

std::ptrdiff_t PickerSurface::pixelsPerLine() const {
    // A row may be longer than width() pixels; QImage rows are a multiple of four bytes, so for
    // these 32-bit formats the quotient is exact.
    return target_->bytesPerLine() / 4;
}

void PickerSurface::DrawHueStrip() {
    if (std::uint32_t* topLeft = stripPixels())
        picker::PlaceHueStrip(topLeft, pixelsPerLine(), webSafeOnly_);
    else
        paintStrip(picker::DrawHueStrip(webSafeOnly_));
    DrawStripFrame();
}

void PickerSurface::DrawSaturationStrip(std::int16_t R, std::int16_t G, std::int16_t B, float b) {
    if (std::uint32_t* topLeft = stripPixels())
        picker::PlaceSaturationStrip(topLeft, pixelsPerLine(), R, G, B, b, webSafeOnly_);
    else
        paintStrip(picker::DrawSaturationStrip(R, G, B, b, webSafeOnly_));
    DrawStripFrame();
}

void PickerSurface::DrawBrightnessStrip(std::int16_t R, std::int16_t G, std::int16_t B) {
    if (std::uint32_t* topLeft = stripPixels())
        picker::PlaceBrightnessStrip(topLeft, pixelsPerLine(), R, G, B, webSafeOnly_);
    else
        paintStrip(picker::DrawBrightnessStrip(R, G, B, webSafeOnly_));
    DrawStripFrame();
}

void PickerSurface::DrawSelFrame() {
    DrawSunkenEdge(*target_, kSelFrame, shadow_, light_);
    present();
}

void PickerSurface::DrawStripFrame() {
    DrawSunkenEdge(*target_, kStripFrame, shadow_, light_);
    present();
}

ColorRef PickerSurface::GetPixel(int x, int y) const {
    if (!target_->valid(x, y))
        return -1;
    const QRgb rgb = target_->pixel(x, y);
    // Only red, green and blue go into the ColorRef; alpha is dropped.
    return makeColorRef(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void PickerSurface::paintField(const PixelBuffer& buffer, bool mirrored) {
    // The saturation and brightness fields are built with hue rising in
    // buffer order and shown mirrored left to right.
    if (mirrored)
        PaintPixelBuffer(*target_, buffer, FieldRect.right, FieldRect.top, -kImageSize, kImageSize,
                         true);
    else
        PaintPixelBuffer(*target_, buffer, FieldRect.left, FieldRect.top, kImageSize, kImageSize,
                         true);
}

void PickerSurface::paintStrip(const PixelBuffer& buffer) {
    // Upside down: the first memory row is the top window row.
    PaintPixelBuffer(*target_, buffer, StripRect.left, StripRect.bottom, kStripWidth, -kImageSize,
                     true);
}

void PickerSurface::present() {
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (present_)
        present_();
}

} // namespace tinqua::picker
