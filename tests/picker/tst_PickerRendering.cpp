// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The six picker images as they land on the main window's back buffer, their
// buffers, the placement with mirroring, and the sunken frames.
#include "color/Rounding.h"
#include "color/WebSafe.h"
#include "picker/FieldImages.h"
#include "picker/PaintPixelBuffer.h"
#include "picker/PickerGeometry.h"
#include "picker/PickerSurface.h"
#include "picker/StoredPixel.h"
#include "picker/StripImages.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

using namespace tinqua;
using namespace tinqua::picker;

namespace {

// Anything the picker does not paint keeps this colour.
constexpr QRgb kBackground = 0xff010203;
// Frame colours handed to the surface: fieldFrame and stripFrame expect the top and left edges in
// kShadow, and the right and bottom edges, including the top-right and bottom-left corners, in
// kLight.
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kLight(0xff, 0xff, 0xfe);

// Drops the alpha byte and returns the channels as a list, so a failed QCOMPARE prints red, green
// and blue separately.
QList<int> rgbOf(QRgb pixel) {
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// The field images written out per window pixel, as independent of the
// builders' shortcuts as possible: segments looked up by i, one pixel at a time.
struct SegmentRow {
    // Highest field index i that belongs to this segment; the six rows split i = 0..255 into runs
    // of 43 or 42 columns.
    int last;
    char red, green, blue; // 'M' max, 'm' min, 'r' ramp
};
// Looked up with find_if on i <= last, so the first row whose bound is not passed wins: i = 42
// takes the first row (red max, green min, blue ramp), and i = 43 takes the second (red ramp,
// green min, blue max).
constexpr SegmentRow kFieldSegments[] = {{42, 'M', 'm', 'r'},  {85, 'r', 'm', 'M'},
                                         {128, 'm', 'r', 'M'}, {170, 'm', 'M', 'r'},
                                         {212, 'r', 'M', 'm'}, {255, 'M', 'r', 'm'}};

// Ramp channel of the top row for field index i. It climbs by 6 in even segments and falls by 6 in
// odd ones, so i = 42 gives 252, i = 43 gives 249, and i = 85 or i = 255 gives -3, which stored
// later clamps to 0.
int ramp0(int i) {
    if (i <= 42)
        return 6 * i;
    if (i <= 85)
        return 507 - 6 * i;
    if (i <= 128)
        return 6 * (i - 86);
    if (i <= 170)
        return 1023 - 6 * i;
    if (i <= 212)
        return 6 * (i - 171);
    return 1527 - 6 * i;
}

// Turns a real channel value into the byte the picker keeps. With web set it snaps to a multiple
// of 51 by rounding v/51 half to even, so 145.35 becomes 153 and 25.5 becomes 0. Otherwise it
// rounds half to even. NaN gives 0 and anything else is held to 0..255; the NaN test comes before
// the clamp.
int stored(double v, bool web) {
    const double s = web ? 51 * roundHalfEven(v / 51) : roundHalfEven(v);
    return std::isnan(s) ? 0 : static_cast<int>(std::clamp(s, 0.0, 255.0));
}

// Expected colour of one field pixel, given the three role values; each channel takes the value
// its segment letter names.
QList<int> expectedSegmented(int x, double maxV, double minV, double rampV, bool web) {
    // Window column 265 is field index 0 and column 10 is index 255, so the field runs right to
    // left; callers pass x in 10..265.
    const int i = 265 - x;
    const SegmentRow* seg = std::find_if(std::begin(kFieldSegments), std::end(kFieldSegments),
                                         [i](const SegmentRow& s) { return i <= s.last; });
    auto pick = [&](char role) {
        return stored(role == 'M' ? maxV : role == 'm' ? minV : rampV, web);
    };
    return {pick(seg->red), pick(seg->green), pick(seg->blue)};
}

// Brightness field at window pixel (x, y). Row j counts down from the top. The ramp is scaled by 1
// - j/255 and lifted by j before rounding, then the maximum 255, minimum j and ramp are all
// multiplied by b.
QList<int> expectedBrightness(float b, int x, int y, bool web) {
    const int j = y - 10;
    const double f = 1 - j / 255.0;
    // At j = 0 the ramp is ramp0 itself. At j = 255 it is 255, and with the minimum also 255, the
    // whole bottom row is 255*b in every channel.
    const double r = roundHalfEven(ramp0(265 - x) * f + j);
    // The float argument is widened before use, so 0.57f takes part as its float value; 255 times
    // it still rounds to 145 (or 153 web-safe), as brightnessFieldWebSafe expects.
    const double bd = b;
    return expectedSegmented(x, 255 * bd, j * bd, r * bd, web);
}

// Saturation field: row j has value V = 255 - j as its maximum. The minimum is (1 - s)V, and the
// rounded ramp is pulled toward V by (1 - s). At s = 0 all three equal V, giving the grey 265 - y
// that saturationFieldGreyAtZero checks.
QList<int> expectedSaturation(float s, int x, int y, bool web) {
    const int j = y - 10;
    const int V = 255 - j;
    const double g = 1 - j / 255.0;
    const double r = roundHalfEven(ramp0(265 - x) * g);
    const double sd = s;
    return expectedSegmented(x, V, (1 - sd) * V, (1 - sd) * (V - r) + r, web);
}

// Hue field: each channel moves linearly along i from base = c(1 - j/255) at the right edge to 255
// - j at the left edge. Example: red (255, 0, 0) at (137, 137), where i = 128 and j = 127. Red has
// base 128 and top 128, giving 128. Green has base 0 and top 128, giving 128*128/255 = 64.25,
// stored as 64.
QList<int> expectedHue(const QList<int>& hue, int x, int y, bool web) {
    const int i = 265 - x, j = y - 10;
    QList<int> out;
    for (int c : hue) {
        const double base = c - j * (c / 255.0);
        const double top = 255 - j;
        out << stored(i * ((top - base) / 255) + base, web);
    }
    return out;
}

} // namespace

// Test fixture: every test draws through a PickerSurface bound to image_ and reads the result back
// from image_, or compares it with the standalone buffer builders and PaintPixelBuffer.
class tst_PickerRendering : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each one starts from a fresh
    // background-filled image, a zero present count and a new surface.
    void init();

    void hueFieldForRed_data();
    void hueFieldForRed();
    void brightnessFieldTopRow_data();
    void brightnessFieldTopRow();
    void brightnessFieldWebSafe_data();
    void brightnessFieldWebSafe();
    void saturationFieldGreyAtZero();
    void saturationFieldAtOne_data();
    void saturationFieldAtOne();
    void fieldsMatchPerPixelFormulas_data();
    void fieldsMatchPerPixelFormulas();
    void hueFieldEveryChannelValue_data();
    void hueFieldEveryChannelValue();
    void fieldsLandAsTheirBuffers_data();
    void fieldsLandAsTheirBuffers();
    void stripsLandAsTheirBuffers_data();
    void stripsLandAsTheirBuffers();
    void hueStripRows_data();
    void hueStripRows();
    void saturationStripEnds();
    void brightnessStrip();
    void webSafeOnlyLeavesOnlyWebSafeBytes_data();
    void webSafeOnlyLeavesOnlyWebSafeBytes();
    void bufferLayouts();
    void fieldFrame_data();
    void fieldFrame();
    void stripFrame_data();
    void stripFrame();
    void framesAndImagesPresent();
    void placementMirrors_data();
    void placementMirrors();
    void placementClipsAndRejectsShortBuffers();
    void outOfRangeArgumentsStayInRange();
    void getPixelOutsideIsNoColour();
    void storeAgreesWithSharedRounding();
    void storeAgreesNearTies();
    void stripsMatchPerRowFormulas_data();
    void stripsMatchPerRowFormulas();
    void placedStripsAtAnyOffset_data();
    void placedStripsAtAnyOffset();

private:
    // Forces the alpha byte to 0xff, so comparisons with kBackground and qRgb values do not depend
    // on what the image stores in that byte.
    QRgb at(int x, int y) const { return image_.pixel(x, y) | 0xff000000u; }
    QList<int> rgbAt(int x, int y) const { return rgbOf(at(x, y)); }
    // Draws one image by name; the arguments must stay the same as those used by the other-format
    // surface in stripsLandAsTheirBuffers and by the buffers in webSafeOnlyLeavesOnlyWebSafeBytes.
    void paint(const QString& image, bool web);

    // 320 x 290 back buffer. It holds the field at 10..265 in both axes with its frame at 9 and
    // 267, and the strip at columns 277..291 with its frame at 276 and 292.
    QImage image_;
    // Incremented by the callback handed to the surface; framesAndImagesPresent expects one
    // increment per draw call.
    int presents_ = 0;
    std::unique_ptr<PickerSurface> surface_;
};

void tst_PickerRendering::init() {
    // Format_RGB32 is the 32-bit format the surface writes straight into; tests that need the
    // other path build their own RGB888 image.
    image_ = QImage(320, 290, QImage::Format_RGB32);
    image_.fill(kBackground);
    presents_ = 0;
    surface_ = std::make_unique<PickerSurface>(image_, kShadow, kLight, [this] { ++presents_; });
}

// Paints one of the six images by name with typical arguments.
void tst_PickerRendering::paint(const QString& image, bool web) {
    surface_->setWebSafeOnly(web);
    if (image == "hue field")
        surface_->DrawHueField(255, 0, 123);
    else if (image == "saturation field")
        surface_->DrawSaturationField(0.37f);
    else if (image == "brightness field")
        surface_->DrawBrightnessField(0.81f);
    else if (image == "hue strip")
        surface_->DrawHueStrip();
    else if (image == "saturation strip")
        surface_->DrawSaturationStrip(77, 255, 0, 0.66f);
    else if (image == "brightness strip")
        surface_->DrawBrightnessStrip(200, 100, 50);
    else
        QFAIL("unknown image");
}

void tst_PickerRendering::hueFieldForRed_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QList<int>>("rgb");
    QTest::newRow("top left white") << 10 << 10 << QList<int>{255, 255, 255};
    QTest::newRow("top right red") << 265 << 10 << QList<int>{255, 0, 0};
    // i = 128 and j = 127: red stays 128, and green and blue rise from 0 to 64.25, which rounds to
    // 64.
    QTest::newRow("middle") << 137 << 137 << QList<int>{128, 64, 64};
    for (int x : {10, 11, 137, 264, 265})
        QTest::addRow("bottom row x=%d black", x) << x << 265 << QList<int>{0, 0, 0};
}

void tst_PickerRendering::hueFieldForRed() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QList<int>, rgb);
    surface_->DrawHueField(255, 0, 0);
    QCOMPARE(rgbAt(x, y), rgb);
    // At the bottom row j = 255, both base and top are 0 for every channel, so the whole row is
    // black whatever the hue.
    for (int col = 10; col <= 265; ++col)
        QCOMPARE(at(col, 265), qRgb(0, 0, 0));
}

void tst_PickerRendering::brightnessFieldTopRow_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<QList<int>>("rgb");
    QTest::newRow("x=265") << 265 << QList<int>{255, 0, 0};
    // i = 1: ramp0 gives 6 in the blue channel of the first segment.
    QTest::newRow("x=264") << 264 << QList<int>{255, 0, 6};
    QTest::newRow("x=223") << 223 << QList<int>{255, 0, 252};
    // i = 43 starts the second segment: red becomes the ramp at 249 and blue holds the maximum.
    QTest::newRow("x=222") << 222 << QList<int>{249, 0, 255};
    // i = 254 lies in the last segment, where ramp0 gives 1527 - 1524 = 3 in green.
    QTest::newRow("x=11") << 11 << QList<int>{255, 3, 0};
    QTest::newRow("x=10 ramp -3 stored as 0") << 10 << QList<int>{255, 0, 0};
    QTest::newRow("x=180 ramp -3 stored as 0") << 180 << QList<int>{0, 0, 255};
}

void tst_PickerRendering::brightnessFieldTopRow() {
    QFETCH(int, x);
    QFETCH(QList<int>, rgb);
    surface_->DrawBrightnessField(1.0f);
    QCOMPARE(rgbAt(x, 10), rgb);
}

void tst_PickerRendering::brightnessFieldWebSafe_data() {
    QTest::addColumn<bool>("web");
    QTest::addColumn<QList<int>>("rgb");
    // 255 * 0.57 is about 145.35. Divided by 51 that is about 2.85, which rounds to 3, times 51
    // gives 153; without snapping it rounds to 145.
    QTest::newRow("web colors only") << true << QList<int>{153, 0, 0};
    QTest::newRow("all colors") << false << QList<int>{145, 0, 0};
}

void tst_PickerRendering::brightnessFieldWebSafe() {
    QFETCH(bool, web);
    QFETCH(QList<int>, rgb);
    surface_->setWebSafeOnly(web);
    surface_->DrawBrightnessField(0.57f);
    QCOMPARE(rgbAt(265, 10), rgb);
}

void tst_PickerRendering::saturationFieldGreyAtZero() {
    surface_->DrawSaturationField(0.0f);
    for (int y = 10; y <= 265; ++y) {
        const int grey = 265 - y;
        for (int x = 10; x <= 265; ++x)
            QCOMPARE(at(x, y), qRgb(grey, grey, grey));
    }
}

void tst_PickerRendering::saturationFieldAtOne_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<QList<int>>("rgb");
    // x = 10 is i = 255, where the ramp is -3; it clamps to 0 and leaves pure red.
    QTest::newRow("x=10 red") << 10 << QList<int>{255, 0, 0};
    QTest::newRow("x=180 blue") << 180 << QList<int>{0, 0, 255};
    QTest::newRow("x=265 red") << 265 << QList<int>{255, 0, 0};
}

void tst_PickerRendering::saturationFieldAtOne() {
    QFETCH(int, x);
    QFETCH(QList<int>, rgb);
    surface_->DrawSaturationField(1.0f);
    QCOMPARE(rgbAt(x, 10), rgb);
}

void tst_PickerRendering::fieldsMatchPerPixelFormulas_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int>>("hue");
    QTest::addColumn<bool>("web");
    for (bool web : {false, true}) {
        const char* w = web ? "web" : "all";
        // Besides the usual values: out of range either way, NaN, and a
        // saturation so small that every row is nearly flat.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        for (float b : {1.0f, 0.57f, 0.5f, 0.0f, 2.0f, -0.5f, nan})
            QTest::addRow("brightness %g %s", b, w) << "brightness" << b << QList<int>{} << web;
        for (float s : {1.0f, 0.99f, 0.5f, 0.0f, 1e-7f, 2.0f, -0.5f, nan})
            QTest::addRow("saturation %g %s", s, w) << "saturation" << s << QList<int>{} << web;
        // Hue rows ignore the value column and the other fields ignore the hue list, so each row
        // fills the unused column with a placeholder.
        for (const QList<int>& hue : {QList<int>{255, 0, 0}, QList<int>{255, 0, 123},
                                      QList<int>{51, 255, 0}, QList<int>{17, 200, 99}})
            QTest::addRow("hue %d,%d,%d %s", hue[0], hue[1], hue[2], w)
                << "hue" << 0.0f << hue << web;
    }
}

void tst_PickerRendering::fieldsMatchPerPixelFormulas() {
    QFETCH(QString, field);
    QFETCH(float, value);
    QFETCH(QList<int>, hue);
    QFETCH(bool, web);
    surface_->setWebSafeOnly(web);
    if (field == "brightness")
        surface_->DrawBrightnessField(value);
    else if (field == "saturation")
        surface_->DrawSaturationField(value);
    else
        surface_->DrawHueField(hue[0], hue[1], hue[2]);
    // Every one of the 256 x 256 field pixels is checked; an explicit QFAIL names the failing
    // pixel, which a list comparison alone would not show.
    for (int y = 10; y <= 265; ++y) {
        for (int x = 10; x <= 265; ++x) {
            const QList<int> expected = field == "brightness" ? expectedBrightness(value, x, y, web)
                                        : field == "saturation"
                                            ? expectedSaturation(value, x, y, web)
                                            : expectedHue(hue, x, y, web);
            if (rgbAt(x, y) != expected)
                QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_PickerRendering::hueFieldEveryChannelValue_data() {
    QTest::addColumn<bool>("web");
    QTest::newRow("all colors") << false;
    QTest::newRow("web-safe") << true;
}

// Every channel value 0..255 (three per field) against the formula, pixel by pixel.
void tst_PickerRendering::hueFieldEveryChannelValue() {
    QFETCH(bool, web);
    surface_->setWebSafeOnly(web);
    // Steps of three starting at 0 reach 255 after 86 draws, and each draw covers three
    // consecutive channel values, so every byte value 0..255 is tried in some channel.
    for (int first = 0; first <= 255; first += 3) {
        // The min calls hold the last triple at (255, 255, 255) instead of running past 255.
        const int hue[3] = {first, std::min(first + 1, 255), std::min(first + 2, 255)};
        surface_->DrawHueField(hue[0], hue[1], hue[2]);
        for (int y = 10; y <= 265; ++y) {
            const int j = y - 10;
            for (int x = 10; x <= 265; ++x) {
                const int i = 265 - x;
                const QRgb pixel = at(x, y);
                const int got[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
                for (int channel = 0; channel < 3; ++channel) {
                    const double c = hue[channel];
                    const double base = c - j * (c / 255.0);
                    // The same interpolation as expectedHue, with the top value 255 - j written in
                    // place.
                    const int expected = stored(i * ((255 - j - base) / 255) + base, web);
                    if (got[channel] != expected)
                        QFAIL(qPrintable(QString("hue %1,%2,%3 pixel %4,%5")
                                             .arg(hue[0])
                                             .arg(hue[1])
                                             .arg(hue[2])
                                             .arg(x)
                                             .arg(y)));
                }
            }
        }
    }
}

void tst_PickerRendering::fieldsLandAsTheirBuffers_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<int>>("hue");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("web");
    for (bool web : {false, true}) {
        const char* w = web ? "web" : "all";
        QTest::addRow("hue %s", w) << "hue" << QList<int>{255, 0, 123} << 0.0f << web;
        // Channels outside 0..255 take the general arithmetic.
        QTest::addRow("hue out of range %s", w) << "hue" << QList<int>{300, -5, 77} << 0.0f << web;
        QTest::addRow("saturation %s", w) << "saturation" << QList<int>{} << 0.37f << web;
        QTest::addRow("brightness %s", w) << "brightness" << QList<int>{} << 0.81f << web;
    }
}

// The surface writes the fields straight into a 32-bit back buffer; they
// must land exactly as their 24-bit buffers placed by PaintPixelBuffer, and
// a back buffer of another format takes the buffers themselves.
void tst_PickerRendering::fieldsLandAsTheirBuffers() {
    QFETCH(QString, field);
    QFETCH(QList<int>, hue);
    QFETCH(float, value);
    QFETCH(bool, web);
    // An RGB888 back buffer drives the surface down its other path, through the 24-bit buffers,
    // and must give the same pixels as the direct path.
    QImage other(320, 290, QImage::Format_RGB888);
    other.fill(QColor::fromRgb(kBackground));
    PickerSurface otherSurface(other, kShadow, kLight, [] {});
    // Copied before drawing, so it holds only the background until PaintPixelBuffer lays the
    // reference buffer on it.
    QImage expected = image_.copy();
    surface_->setWebSafeOnly(web);
    otherSurface.setWebSafeOnly(web);
    if (field == "hue") {
        surface_->DrawHueField(hue[0], hue[1], hue[2]);
        otherSurface.DrawHueField(hue[0], hue[1], hue[2]);
        // The hue field is placed from (10, 10) with positive width, so buffer column 0 lands at x
        // = 10, the white corner.
        PaintPixelBuffer(expected, picker::DrawHueField(hue[0], hue[1], hue[2], web), 10, 10, 256,
                         256, true);
    } else if (field == "saturation") {
        surface_->DrawSaturationField(value);
        otherSurface.DrawSaturationField(value);
        // Negative width mirrors the field: it covers columns 10..265 with buffer column 0 at x =
        // 265, matching i = 265 - x.
        PaintPixelBuffer(expected, picker::DrawSaturationField(value, web), 265, 10, -256, 256,
                         true);
    } else {
        surface_->DrawBrightnessField(value);
        otherSurface.DrawBrightnessField(value);
        PaintPixelBuffer(expected, picker::DrawBrightnessField(value, web), 265, 10, -256, 256,
                         true);
    }
    // The direct drawing is compared with both references at every field pixel.
    for (int y = 10; y <= 265; ++y) {
        for (int x = 10; x <= 265; ++x) {
            if (at(x, y) != (expected.pixel(x, y) | 0xff000000u))
                QFAIL(qPrintable(QString("direct pixel %1,%2").arg(x).arg(y)));
            if (at(x, y) != (other.pixel(x, y) | 0xff000000u))
                QFAIL(qPrintable(QString("other format pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_PickerRendering::stripsLandAsTheirBuffers_data() {
    QTest::addColumn<QString>("strip");
    QTest::addColumn<bool>("web");
    for (bool web : {false, true})
        for (const char* strip : {"hue strip", "saturation strip", "brightness strip"})
            QTest::addRow("%s %s", strip, web ? "web" : "all") << QString(strip) << web;
}

// Straight into the 32-bit back buffer, or through the 24-bit buffer on a
// back buffer of another format: the same pixels, frame included.
void tst_PickerRendering::stripsLandAsTheirBuffers() {
    QFETCH(QString, strip);
    QFETCH(bool, web);
    QImage other(320, 290, QImage::Format_RGB888);
    other.fill(QColor::fromRgb(kBackground));
    PickerSurface otherSurface(other, kShadow, kLight, [] {});
    otherSurface.setWebSafeOnly(web);
    paint(strip, web);
    if (strip == "hue strip")
        otherSurface.DrawHueStrip();
    else if (strip == "saturation strip")
        otherSurface.DrawSaturationStrip(77, 255, 0, 0.66f);
    else
        otherSurface.DrawBrightnessStrip(200, 100, 50);
    // Columns 270..299 contain the strip, its frame and the untouched gaps on either side, over
    // every row of the image.
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 270; x < 300; ++x)
            if (at(x, y) != (other.pixel(x, y) | 0xff000000u))
                QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
}

void tst_PickerRendering::hueStripRows_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<QList<int>>("rgb");
    QTest::newRow("y=10") << 10 << QList<int>{255, 0, 0};
    // y = 52 is strip row 42, whose blue ramp is 252, like the field's top row at i = 42.
    QTest::newRow("y=52") << 52 << QList<int>{255, 0, 252};
    QTest::newRow("y=53") << 53 << QList<int>{252, 0, 255};
    // Row 85 has ramp -3, clamped to 0, so only the maximum blue remains.
    QTest::newRow("y=95") << 95 << QList<int>{0, 0, 255};
    QTest::newRow("y=137") << 137 << QList<int>{0, 252, 255};
    QTest::newRow("y=138") << 138 << QList<int>{0, 255, 252};
    QTest::newRow("y=180") << 180 << QList<int>{0, 255, 0};
    QTest::newRow("y=222") << 222 << QList<int>{252, 255, 0};
    QTest::newRow("y=223") << 223 << QList<int>{255, 252, 0};
    QTest::newRow("y=265") << 265 << QList<int>{255, 0, 0};
}

void tst_PickerRendering::hueStripRows() {
    QFETCH(int, y);
    QFETCH(QList<int>, rgb);
    surface_->DrawHueStrip();
    // The strip fills 15 window columns, 277..291; each one is checked.
    for (int x = 277; x <= 291; ++x)
        QCOMPARE(rgbAt(x, y), rgb);
}

void tst_PickerRendering::saturationStripEnds() {
    surface_->DrawSaturationStrip(255, 0, 123, 0.5f);
    // Top row: 255 * 0.5 = 127.5 and 123 * 0.5 = 61.5, which round half to even to 128 and 62.
    QCOMPARE(rgbAt(282, 10), (QList<int>{128, 0, 62})); // 127.5 and 61.5 round to even
    // Bottom row: each channel becomes round(0 + 255) * 0.5 = 127.5, stored as 128, an even grey.
    QCOMPARE(rgbAt(282, 265), (QList<int>{128, 128, 128}));
}

void tst_PickerRendering::brightnessStrip() {
    surface_->DrawBrightnessStrip(200, 100, 50);
    for (int x = 277; x <= 291; ++x) {
        QCOMPARE(rgbAt(x, 10), (QList<int>{200, 100, 50}));
        // The brightness strip fades each channel by c - c*v/255, from the colour itself at the
        // top to 0 at v = 255.
        QCOMPARE(rgbAt(x, 265), (QList<int>{0, 0, 0}));
    }
}

void tst_PickerRendering::webSafeOnlyLeavesOnlyWebSafeBytes_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    for (const char* field : {"hue field", "saturation field", "brightness field"})
        QTest::newRow(field) << field << 10 << 265;
    for (const char* strip : {"hue strip", "saturation strip", "brightness strip"})
        QTest::newRow(strip) << strip << 277 << 291;
}

void tst_PickerRendering::webSafeOnlyLeavesOnlyWebSafeBytes() {
    QFETCH(QString, image);
    QFETCH(int, left);
    QFETCH(int, right);
    paint(image, true);
    for (int y = 10; y <= 265; ++y)
        for (int x = left; x <= right; ++x)
            for (int channel : rgbAt(x, y))
                if (!isWebSafe(channel))
                    QFAIL(qPrintable(QString("pixel %1,%2 holds %3").arg(x).arg(y).arg(channel)));

    // The buffers themselves, padding included.
    const PixelBuffer buffers[] = {
        picker::DrawHueField(255, 0, 123, true),
        picker::DrawSaturationField(0.37f, true),
        picker::DrawBrightnessField(0.81f, true),
        picker::DrawHueStrip(true),
        picker::DrawSaturationStrip(77, 255, 0, 0.66f, true),
        picker::DrawBrightnessStrip(200, 100, 50, true),
    };
    // bytes() covers every byte the buffer stores, so padding must be web-safe too.
    for (const PixelBuffer& buffer : buffers)
        for (std::uint8_t byte : buffer.bytes())
            QVERIFY2(isWebSafe(byte), qPrintable(QString::number(byte)));
}

void tst_PickerRendering::bufferLayouts() {
    // Fields: 256 rows of 768 bytes, bottom row first.
    const PixelBuffer field = picker::DrawHueField(255, 0, 0, false);
    // 256 rows x 768 bytes: 256 pixels of 3 bytes each, in B G R order.
    QCOMPARE(field.size(), std::size_t(196608));
    QCOMPARE(field.stride(), 768);
    const std::uint8_t* bottom = field.row(0);
    // Memory row 0 is the image's bottom row, which is black for any hue.
    QVERIFY(std::all_of(bottom, bottom + 768, [](std::uint8_t b) { return b == 0; }));
    const std::uint8_t* top = field.row(255);
    // Buffer column 0 is the white corner, the pixel that lands at window x = 10 when placed
    // unmirrored.
    QCOMPARE((QList<int>{top[0], top[1], top[2]}), (QList<int>{255, 255, 255}));   // white, B G R
    QCOMPARE((QList<int>{top[765], top[766], top[767]}), (QList<int>{0, 0, 255})); // red

    // Strips: 256 rows of 48 bytes, 16 equal pixels a row, top row first.
    const PixelBuffer strips[] = {picker::DrawHueStrip(false),
                                  picker::DrawSaturationStrip(77, 255, 0, 0.66f, false),
                                  picker::DrawBrightnessStrip(200, 100, 50, false)};
    for (const PixelBuffer& strip : strips) {
        // 256 rows x 48 bytes: 16 identical pixels, of which only 15 reach the window.
        QCOMPARE(strip.size(), std::size_t(12288));
        QCOMPARE(strip.stride(), 48);
        for (int v = 0; v < 256; ++v) {
            const std::uint8_t* row = strip.row(v);
            for (int pixel = 1; pixel < 16; ++pixel)
                QVERIFY(std::equal(row, row + 3, row + 3 * pixel));
        }
    }
    const std::uint8_t* hueTop = strips[0].row(0);
    // Row 0 of the hue strip is red, stored B G R as 0, 0, 255.
    QCOMPARE((QList<int>{hueTop[0], hueTop[1], hueTop[2]}), (QList<int>{0, 0, 255}));
    const std::uint8_t* brightTop = strips[2].row(0);
    // Brightness strip row 0 is the colour passed in, in byte order 50, 100, 200.
    QCOMPARE((QList<int>{brightTop[0], brightTop[1], brightTop[2]}), (QList<int>{50, 100, 200}));
}

void tst_PickerRendering::fieldFrame_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("color"); // invalid = left as it was
    // The field covers 10..265. The frame sits at 9 and 267, leaving row and column 266 untouched
    // between the image and the light edges.
    QTest::newRow("top-left corner") << 9 << 9 << kShadow;
    QTest::newRow("left column") << 9 << 150 << kShadow;
    QTest::newRow("top row") << 150 << 9 << kShadow;
    QTest::newRow("right column") << 267 << 150 << kLight;
    QTest::newRow("bottom row") << 150 << 267 << kLight;
    QTest::newRow("top-right corner") << 267 << 9 << kLight;
    QTest::newRow("bottom-left corner") << 9 << 267 << kLight;
    QTest::newRow("bottom-right corner") << 267 << 267 << kLight;
    // An invalid QColor means the pixel must still be kBackground.
    QTest::newRow("gap column 266") << 266 << 150 << QColor();
    QTest::newRow("gap row 266") << 150 << 266 << QColor();
    QTest::newRow("outside left") << 8 << 150 << QColor();
    QTest::newRow("outside bottom") << 150 << 268 << QColor();
}

void tst_PickerRendering::fieldFrame() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, color);
    surface_->DrawSaturationField(0.5f);
    QCOMPARE(at(x, y), color.isValid() ? color.rgb() : kBackground);
}

void tst_PickerRendering::stripFrame_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("color"); // invalid = left as it was
    // Strip image columns 277..291. The frame's left column is 276 and its right column is 292,
    // directly beside the image; row 266 stays background.
    QTest::newRow("left column") << 276 << 100 << kShadow;
    QTest::newRow("top row") << 285 << 9 << kShadow;
    QTest::newRow("right column") << 292 << 100 << kLight;
    QTest::newRow("bottom row") << 285 << 267 << kLight;
    QTest::newRow("top-left corner") << 276 << 9 << kShadow;
    QTest::newRow("bottom-right corner") << 292 << 267 << kLight;
    QTest::newRow("row 266 below the image") << 285 << 266 << QColor();
    QTest::newRow("outside right") << 293 << 100 << QColor();
    QTest::newRow("outside top") << 285 << 8 << QColor();
}

void tst_PickerRendering::stripFrame() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, color);
    surface_->DrawBrightnessStrip(10, 20, 30);
    QCOMPARE(at(x, y), color.isValid() ? color.rgb() : kBackground);
}

void tst_PickerRendering::framesAndImagesPresent() {
    surface_->DrawHueStrip();
    // Each draw call here invokes the present callback exactly once.
    QCOMPARE(presents_, 1);
    surface_->DrawHueField(255, 0, 0);
    QCOMPARE(presents_, 2);
    // Nothing outside the field, the strip and their frames is touched.
    for (int x = 0; x < image_.width(); ++x) {
        QCOMPARE(at(x, 8), kBackground);
        QCOMPARE(at(x, 268), kBackground);
    }
    for (int y = 0; y < image_.height(); ++y) {
        for (int x : {8, 268, 275, 293})
            QCOMPARE(at(x, y), kBackground);
    }
}

void tst_PickerRendering::placementMirrors_data() {
    // A 2 x 2 buffer: memory row 0 (bottom image row) holds A B, row 1 holds C D.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("layout"); // window rows top first, from (x, y) and its mirror
    QTest::newRow("as is") << 2 << 2 << "CD AB";
    QTest::newRow("mirrored left to right") << -2 << 2 << "DC BA";
    QTest::newRow("upside down") << 2 << -2 << "AB CD";
    QTest::newRow("both") << -2 << -2 << "BA DC";
}

void tst_PickerRendering::placementMirrors() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, layout);
    // Constructed with width then height; memory row r, column k starts at row(r) + 3k, with bytes
    // B G R.
    PixelBuffer buffer(2, 2);
    const QRgb colors[] = {qRgb(10, 11, 12), qRgb(20, 21, 22), qRgb(30, 31, 32), qRgb(40, 41, 42)};
    for (int i = 0; i < 4; ++i) {
        // i runs A, B, C, D: i / 2 picks the memory row and i % 2 the column.
        std::uint8_t* p = buffer.row(i / 2) + 3 * (i % 2);
        p[0] = qBlue(colors[i]), p[1] = qGreen(colors[i]), p[2] = qRed(colors[i]);
    }
    const int x = 50, y = 60;
    // With x = 50, width 2 fills columns 50 and 51. Width -2 fills 49 and 50, with buffer column 0
    // at 50; rows behave the same way about y = 60.
    PaintPixelBuffer(image_, buffer, x, y, width, height, true);
    // Destination columns/rows run from the origin away in the sign's direction.
    const int left = width < 0 ? x - 1 : x;
    const int top = height < 0 ? y - 1 : y;
    const QStringList rows = layout.split(' ');
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            QCOMPARE(at(left + col, top + row), colors[rows[row][col].toLatin1() - 'A']);
    // The columns beside the two-by-two block stay background.
    QCOMPARE(at(left - 1, top), kBackground);
    QCOMPARE(at(left + 2, top + 1), kBackground);
}

void tst_PickerRendering::placementClipsAndRejectsShortBuffers() {
    const PixelBuffer field = picker::DrawHueField(255, 0, 0, false);
    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(kBackground);
    // The field overhangs the 100 x 50 image on every side; only the overlapping part is drawn.
    PaintPixelBuffer(small, field, -20, -30, 256, 256, true); // hangs over every edge
    // Window pixel (0, 0) shows field pixel (20, 30): i = 235, j = 30 of the red field.
    QCOMPARE(rgbOf(small.pixel(0, 0)), expectedHue({255, 0, 0}, 265 - 235, 10 + 30, false));
    // Mirrored from (400, 400), the field lies wholly beyond the image; the call only has to
    // return.
    PaintPixelBuffer(small, field, 400, 400, -256, -256, true);

    QImage untouched(300, 300, QImage::Format_RGB32);
    untouched.fill(kBackground);
    // A 255-row buffer asked to fill 256 rows, and an empty buffer, must both leave the image
    // unpainted; the two corner pixels checked stay background.
    PaintPixelBuffer(untouched, PixelBuffer(15, 255), 0, 0, 15, 256, true); // one row short
    PaintPixelBuffer(untouched, PixelBuffer(), 0, 0, 15, 256, true);
    QCOMPARE(untouched.pixel(0, 0), kBackground);
    QCOMPARE(untouched.pixel(14, 255), kBackground);
}

void tst_PickerRendering::outOfRangeArgumentsStayInRange() {
    // A failed read-back (-1) as a hue channel, and channels past 255, give
    // clamped bytes instead of wrapped ones.
    surface_->DrawHueField(-1, 300, 0);
    // At x = 265 on the top row each channel equals its hue value, so -1 clamps to 0 and 300
    // clamps to 255.
    QCOMPARE(rgbAt(265, 10), (QList<int>{0, 255, 0}));
    surface_->DrawBrightnessStrip(300, -5, 0);
    QCOMPARE(rgbAt(282, 10), (QList<int>{255, 0, 0}));
    surface_->DrawSaturationStrip(255, 0, 0, std::numeric_limits<float>::quiet_NaN());
    // A NaN saturation makes every product NaN, which stores as 0.
    QCOMPARE(rgbAt(282, 10), (QList<int>{0, 0, 0}));
    surface_->DrawBrightnessField(2.0f);
    // Brightness 2 doubles the maximum to 510, held to 255; the minimum and the ramp at i = 0 stay
    // 0.
    QCOMPARE(rgbAt(265, 10), (QList<int>{255, 0, 0}));
}

void tst_PickerRendering::getPixelOutsideIsNoColour() {
    surface_->DrawHueStrip();
    // Rows 10 and 95 of the hue strip are red and blue, as hueStripRows shows.
    QCOMPARE(surface_->GetPixel(282, 10), makeColorRef(255, 0, 0));
    QCOMPARE(surface_->GetPixel(282, 95), makeColorRef(0, 0, 255));
    // Any point outside the image, such as x = -1 or y equal to the height, reads back as
    // ColorRef(-1).
    QCOMPARE(surface_->GetPixel(-1, 10), ColorRef(-1));
    QCOMPARE(surface_->GetPixel(282, image_.height()), ColorRef(-1));
}

void tst_PickerRendering::storeAgreesWithSharedRounding() {
    // The image loops keep their own inline snap; it must not drift from the
    // shared one. Quarter steps hit every tie (x.5 and the halfway points
    // 25.5, 76.5, .. between web-safe steps).
    for (double v = -10; v <= 270; v += 0.25) {
        const double web = std::clamp(snapToWebSafe(v), 0.0, 255.0);
        const double all = std::clamp(roundHalfEven(v), 0.0, 255.0);
        QCOMPARE(double(picker::store(v, true)), web);
        QCOMPARE(double(picker::store(v, false)), all);
    }
}

// store rounds in line and holds before rounding: every tie, its neighbours
// a few units in the last place away, and the values no formula should meet
// must come out as the shared rounding held to 0..255.
void tst_PickerRendering::storeAgreesNearTies() {
    QList<double> values;
    // k from -2 to 300 covers ties below 0 and above 255 as well as in range, for both ordinary
    // and web-safe rounding.
    for (int k = -2; k <= 300; ++k) {
        for (double tie : {k + 0.5, double(k), 51 * k + 25.5}) {
            double v = tie;
            // Steps eight units in the last place below the tie; the next loop then collects 17
            // values up to eight units above it.
            for (int n = 0; n < 8; ++n)
                v = std::nextafter(v, -1000.0);
            for (int n = 0; n < 17; ++n, v = std::nextafter(v, 20000.0))
                values << v;
        }
    }
    const double inf = std::numeric_limits<double>::infinity();
    // NaN, infinities, huge magnitudes and negative zero are inputs no formula should produce, yet
    // each must still store as 0..255.
    values << std::numeric_limits<double>::quiet_NaN() << inf << -inf << 1e300 << -1e300
           << 4503599627370497.0 << -0.0;
    for (double v : values) {
        // NaN is expected as 0 directly, because std::clamp on NaN does not give a value in range.
        const double web = std::isnan(v) ? 0 : std::clamp(snapToWebSafe(v), 0.0, 255.0);
        const double all = std::isnan(v) ? 0 : std::clamp(roundHalfEven(v), 0.0, 255.0);
        if (picker::store(v, true) != web || picker::store(v, false) != all)
            QFAIL(qPrintable(QString("value %1").arg(v, 0, 'g', 17)));
    }
}

void tst_PickerRendering::stripsMatchPerRowFormulas_data() {
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<float>("b");
    QTest::addColumn<bool>("web");
    for (bool web : {false, true}) {
        const char* w = web ? "web" : "all";
        // Channels beyond 0..255, up to the 16-bit integer ends, check that the strips clamp
        // instead of wrapping.
        for (const QList<int>& rgb : {QList<int>{255, 0, 123}, QList<int>{17, 200, 99},
                                      QList<int>{300, -5, 0}, QList<int>{-32768, 32767, 255}}) {
            // Besides the usual brightnesses: out of range, zero of either
            // sign, the float ends, infinite and NaN.
            for (float b :
                 {1.0f, 0.66f, 0.5f, 0.0f, 0.2f, 2.0f, -0.5f, -0.0f, 1e-30f, 3e38f,
                  std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
                QTest::addRow("saturation %d,%d,%d at %g %s", rgb[0], rgb[1], rgb[2], b, w)
                    << "saturation" << rgb << b << web;
            // Brightness rows ignore b, so 0 fills that column.
            QTest::addRow("brightness %d,%d,%d %s", rgb[0], rgb[1], rgb[2], w)
                << "brightness" << rgb << 0.0f << web;
        }
    }
}

// Every row of the saturation and brightness strips against the formula,
// channels out of range included.
void tst_PickerRendering::stripsMatchPerRowFormulas() {
    QFETCH(QString, strip);
    QFETCH(QList<int>, rgb);
    QFETCH(float, b);
    QFETCH(bool, web);
    surface_->setWebSafeOnly(web);
    if (strip == "saturation")
        surface_->DrawSaturationStrip(rgb[0], rgb[1], rgb[2], b);
    else
        surface_->DrawBrightnessStrip(rgb[0], rgb[1], rgb[2]);
    for (int v = 0; v < 256; ++v) {
        QList<int> expected;
        for (int c : rgb) {
            const double cd = c;
            // Saturation: round(c*(1 - v/255) + v), then times b. For c = 255 and b = 0.5 at v = 0
            // that is 127.5, stored as 128. When b is infinite and the rounded term is 0, the
            // product is NaN and stores as 0.
            const double value = strip == "saturation"
                                     ? roundHalfEven(cd * toFloat(1 - v / 255.0) + v) * double(b)
                                     : roundHalfEven(cd - cd * v / 255);
            // Stored with the shared rounding helpers; the NaN test comes before the clamp for the
            // same reason as in store.
            const double stored = web ? snapToWebSafe(value) : roundHalfEven(value);
            expected << (std::isnan(stored) ? 0 : static_cast<int>(std::clamp(stored, 0.0, 255.0)));
        }
        // Row v of the strip lands at window row 10 + v, across columns 277..291.
        for (int x = 277; x <= 291; ++x)
            if (rgbAt(x, 10 + v) != expected)
                QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(10 + v)));
    }
}

void tst_PickerRendering::placedStripsAtAnyOffset_data() {
    QTest::addColumn<QString>("strip");
    QTest::addColumn<int>("pixelsPerLine");
    for (const QString strip : {"hue", "saturation", "brightness"})
        for (int pixelsPerLine : {15, 16, 37, 320})
            QTest::addRow("%s, %d pixels a line", qPrintable(strip), pixelsPerLine)
                << strip << pixelsPerLine;
}

// A strip placed at each of the sixteen pixel positions within a 64-byte
// line, on lines of several lengths (15: rows touching): every pixel of the
// rectangle as in the 24-bit buffer, nothing around it written.
void tst_PickerRendering::placedStripsAtAnyOffset() {
    QFETCH(QString, strip);
    QFETCH(int, pixelsPerLine);
    // Fill pattern for every word the placement must not write.
    constexpr std::uint32_t kUntouched = 0x12345678u;
    for (bool web : {false, true}) {
        const PixelBuffer buffer = strip == "hue" ? picker::DrawHueStrip(web)
                                   : strip == "saturation"
                                       ? picker::DrawSaturationStrip(255, 0, 123, 0.66f, web)
                                       : picker::DrawBrightnessStrip(200, 100, 50, web);
        for (int offset = 0; offset < 16; ++offset) {
            // Lines before and after the strip, and a 64-byte aligned start.
            const int top = 2, lines = 256 + 4, columns = std::max(pixelsPerLine, 32);
            // The extra 16 + 64 words leave room for rounding the start up to 64 bytes and for
            // offsets up to 15.
            std::vector<std::uint32_t> storage(std::size_t(lines) * columns + 16 + 64, kUntouched);
            auto* base = reinterpret_cast<std::uint32_t*>(
                (reinterpret_cast<std::uintptr_t>(storage.data()) + 63) & ~std::uintptr_t{63});
            std::uint32_t* topLeft = base + top * pixelsPerLine + offset;
            if (strip == "hue")
                picker::PlaceHueStrip(topLeft, pixelsPerLine, web);
            else if (strip == "saturation")
                picker::PlaceSaturationStrip(topLeft, pixelsPerLine, 255, 0, 123, 0.66f, web);
            else
                picker::PlaceBrightnessStrip(topLeft, pixelsPerLine, 200, 100, 50, web);
            // Scans the whole storage, including words before the aligned start; a negative
            // distance from topLeft gives v = -1 and so expects the fill pattern.
            for (std::size_t i = 0; i < storage.size(); ++i) {
                const std::ptrdiff_t from = &storage[i] - topLeft;
                const std::ptrdiff_t v = from >= 0 ? from / pixelsPerLine : -1;
                const std::ptrdiff_t x = from >= 0 ? from % pixelsPerLine : -1;
                std::uint32_t expected = kUntouched;
                // Only 15 pixels a row are written, so buffer pixel 15 and everything outside rows
                // 0..255 must keep the fill pattern.
                if (v >= 0 && v < 256 && x < 15) {
                    const std::uint8_t* bgr = buffer.row(int(v)) + 3 * x;
                    // Expected word: opaque alpha, then red, green and blue taken from the
                    // buffer's B G R bytes.
                    expected = 0xff000000u | std::uint32_t(bgr[2]) << 16 |
                               std::uint32_t(bgr[1]) << 8 | bgr[0];
                }
                if (storage[i] != expected)
                    QFAIL(qPrintable(QString("offset %1, web %2: row %3, column %4")
                                         .arg(offset)
                                         .arg(web)
                                         .arg(v)
                                         .arg(x)));
            }
        }
    }
}

// Runs the tests without constructing a QApplication; they use only QImage and the picker code.
QTEST_APPLESS_MAIN(tst_PickerRendering)
#include "tst_PickerRendering.moc"
