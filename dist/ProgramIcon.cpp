// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

#include "sampling/TargetShape.h"

#include <QPainter>
#include <QPainterPath>

namespace tinqua::ProgramIcon {

namespace {

namespace TargetShape = sampling::TargetShape;

// The icon's design grid: the 32-pixel pointer image, centred on the origin.
constexpr double kGrid = 32.0;
// The white disc under the target keeps it visible on dark panels.
constexpr double kDiscRadius = 15.75;
// Shared by image() and svg(), so the PNG and the SVG icons are painted in the same colours.
constexpr auto kBlack = "#000000";
constexpr auto kRed = "#d00000";
constexpr auto kWhite = "#ffffff";

// Two concentric circles in one path: under QPainterPath's default odd-even fill rule only the
// band between the inner and the outer radius is filled, and the middle stays empty.
QPainterPath ringPath(TargetShape::Ring ring) {
    QPainterPath path;
    path.addEllipse(QPointF(), ring.outer, ring.outer);
    path.addEllipse(QPointF(), ring.inner, ring.inner);
    return path;
}

// One hair line per direction, one pixel wide, from the free middle to the outer ring.
QPainterPath hairLines() {
    // The four rectangles leave the square within from of the centre clear, and each runs from
    // there to the outer ring's outer edge, kept one pixel wide and centred on its axis by the
    // -0.5 offset.
    constexpr double from = TargetShape::kHairLineGap + 0.5;
    constexpr double to = TargetShape::kOuterRing.outer;
    QPainterPath path;
    path.addRect(QRectF(-0.5, -to, 1.0, to - from));
    path.addRect(QRectF(-0.5, from, 1.0, to - from));
    path.addRect(QRectF(-to, -0.5, to - from, 1.0));
    path.addRect(QRectF(from, -0.5, to - from, 1.0));
    return path;
}

QString number(double value) {
    return QString::number(value, 'g', 6);
}

// An SVG stroke is centred on the circle, so the radius is the ring's middle and the width its
// thickness: inner 10 and outer 12 give r=11 and stroke-width=2, covering 10 to 12.
QString svgRing(TargetShape::Ring ring, const char* colour) {
    return QStringLiteral("  <circle r=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\"/>\n")
        .arg(number((ring.inner + ring.outer) / 2), QLatin1String(colour),
             number(ring.outer - ring.inner));
}

} // namespace

QImage image(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Translating before scaling maps each design point p to the image centre plus p times
    // size/32: at size 64 the disc of radius 15.75 becomes 31.5 pixels.
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(size / kGrid, size / kGrid);
    // Drawn from the bottom up: the white disc, then the black rings and hair lines, then the red
    // ring over them.
    painter.setBrush(QColor(kWhite));
    painter.drawEllipse(QPointF(), kDiscRadius, kDiscRadius);
    painter.setBrush(QColor(kBlack));
    painter.drawPath(ringPath(TargetShape::kOuterRing));
    painter.drawPath(ringPath(TargetShape::kInnerRing));
    painter.drawPath(hairLines());
    painter.setBrush(QColor(kRed));
    painter.drawPath(ringPath(TargetShape::kRedRing));
    painter.end();
    return icon;
}

QByteArray svg() {
    constexpr double from = TargetShape::kHairLineGap + 0.5;
    constexpr double to = TargetShape::kOuterRing.outer;
    QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                       "viewBox=\"-16 -16 32 32\">\n");
    text += QStringLiteral("  <circle r=\"%1\" fill=\"%2\"/>\n")
                .arg(number(kDiscRadius), QLatin1String(kWhite));
    text += svgRing(TargetShape::kOuterRing, kBlack);
    text += svgRing(TargetShape::kInnerRing, kBlack);
    // The same four rectangles as hairLines(), with %2 standing for to and %3 for from: the first
    // spans (-0.5, -to) to (0.5, -from).
    text += QStringLiteral("  <path fill=\"%1\" d=\"M-0.5,-%2V-%3H0.5V-%2ZM-0.5,%3V%2H0.5V%3Z"
                           "M-%2,-0.5H-%3V0.5H-%2ZM%3,-0.5H%2V0.5H%3Z\"/>\n")
                .arg(QLatin1String(kBlack), number(to), number(from));
    text += svgRing(TargetShape::kRedRing, kRed);
    text += QStringLiteral("</svg>\n");
    return text.toUtf8();
}

} // namespace tinqua::ProgramIcon
