// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#pragma once
// The picker's drawing on the main window's back buffer: the field and strip
// images at their fixed places, their sunken frames, and pixel read-back.
// The window owns the QImage (RGB32) and draws it in paintEvent; `present`
// is how the window is asked to show what was drawn (its update()).

#include "PixelBuffer.h"
#include "color/ColorRef.h"

#include <QColor>

#include <cstddef>
#include <cstdint>
#include <functional>

class QImage;

namespace tinqua::picker {

class PickerSurface {
public:
    // `shadow` and `light` are the frame colours (the palette's dark and light).
    PickerSurface(QImage& target, const QColor& shadow, const QColor& light,
                  std::function<void()> present = {});

    // Snap every channel written into a field or strip to the web-safe steps.
    bool WebSafeOnly() const { return webSafeOnly_; }
    void setWebSafeOnly(bool on) { webSafeOnly_ = on; }

    // Each field routine paints its image over FieldRect, then DrawSelFrame.
    void DrawHueField(std::int16_t R, std::int16_t G, std::int16_t B);
    void DrawSaturationField(float s);
    void DrawBrightnessField(float b);

    // Each strip routine paints its image over x = 277..291, y = 10..265, then DrawStripFrame.
    void DrawHueStrip();
    void DrawSaturationStrip(std::int16_t R, std::int16_t G, std::int16_t B, float b);
    void DrawBrightnessStrip(std::int16_t R, std::int16_t G, std::int16_t B);

    // Sunken frame on 9, 9, 268, 268 (columns 9 and 267, rows 9 and 267), then present.
    void DrawSelFrame();
    // Sunken frame on 276, 9, 293, 268 (columns 276 and 292, rows 9 and 267), then present.
    void DrawStripFrame();

    // The colour at a client pixel of the back buffer; -1 (no colour) outside it.
    ColorRef GetPixel(int x, int y) const;

private:
    void paintField(const PixelBuffer& buffer, bool mirrored);
    // The back buffer's pixel at the field's top-left, or null when the field
    // cannot be written there directly.
    std::uint32_t* fieldPixels();
    std::uint32_t* stripPixels();
    std::uint32_t* pixelsFor(int left, int top, int right, int bottom);
    std::ptrdiff_t pixelsPerLine() const;
    void paintStrip(const PixelBuffer& buffer);
    void present();

    QImage* target_;
    QColor shadow_;
    QColor light_;
    std::function<void()> present_;
    bool webSafeOnly_ = false;
};

} // namespace tinqua::picker
