#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QString>

#include <concepts>

class QPainter;

namespace corv::qthelpers {

// Every drawing function saves the painter's state first and restores it at the end. Coordinates
// are the painter's; geographic positions are transformed by the caller.

// Every point as a round dot of `width` pixels.
void drawPoints(QPainter* painter, const QPolygonF& points, const QColor& color, int width);
// An open polyline with round joins; nothing for fewer than 2 points.
void drawPolyline(QPainter* painter, const QPolygonF& points, const QColor& color, int width);
// The polygon filled (odd-even rule) without outline; nothing for fewer than 3 points.
void drawFilledPolygon(QPainter* painter, const QPolygonF& polygon, const QColor& color);
inline void fillPolygon(QPainter* painter, const QPolygonF& polygon, const QColor& color)
{
    drawFilledPolygon(painter, polygon, color);
}

// Fills the outer polygon minus the holes that intersect it (not when the fill colour is invalid), then, when the outline colour is not
// fully transparent, outlines every hole and the outer ring. Nothing for fewer than 3 outer points.
void drawPolygonWithHoles(QPainter* painter, const QPolygonF& outer, const QList<QPolygonF>& holes,
                          const QColor& fillColor, const QColor& outlineColor, int outlineWidth);
inline void drawPolygon(QPainter* painter, const QPolygonF& outer, const QList<QPolygonF>& holes,
                        const QColor& fillColor, const QColor& outlineColor, int outlineWidth)
{
    drawPolygonWithHoles(painter, outer, holes, fillColor, outlineColor, outlineWidth);
}

// Like drawPolygonWithHoles, with a brush that may carry a texture image: with `fillOutside` the
// area outside the intersecting holes is filled (texture `outsideTexturePath`), otherwise only the
// intersecting holes (texture `holesTexturePath`). Nothing for fewer than 2 outer points.
void drawTexturedPolygon(QPainter* painter, const QPolygonF& outer, const QList<QPolygonF>& holes,
                         const QColor& fillColor, const QColor& outlineColor, const QString& outsideTexturePath,
                         const QString& holesTexturePath, bool fillOutside, int outlineWidth);
inline void drawPolygonWithHoles(QPainter* painter, const QPolygonF& outer, const QList<QPolygonF>& holes,
                                 const QColor& fillColor, const QColor& outlineColor,
                                 const QString& outsideTexturePath, const QString& holesTexturePath, bool fillOutside,
                                 int outlineWidth)
{
    drawTexturedPolygon(painter, outer, holes, fillColor, outlineColor, outsideTexturePath, holesTexturePath,
                        fillOutside, outlineWidth);
}

// The same operations for holes given as lists of points (templates, so that a braced empty
// list still picks the overloads above).
template <typename Holes>
    requires std::same_as<Holes, QList<QList<QPointF>>>
QList<QPolygonF> toPolygons(const Holes& holes)
{
    QList<QPolygonF> polygons;
    polygons.reserve(holes.size());
    for (const auto& hole : holes) {
        polygons.append(QPolygonF(hole));
    }
    return polygons;
}
template <typename Holes>
    requires std::same_as<Holes, QList<QList<QPointF>>>
void drawPolygonWithHoles(QPainter* painter, const QPolygonF& outer, const Holes& holes, const QColor& fillColor,
                          const QColor& outlineColor, int outlineWidth)
{
    drawPolygonWithHoles(painter, outer, toPolygons(holes), fillColor, outlineColor, outlineWidth);
}
template <typename Holes>
    requires std::same_as<Holes, QList<QList<QPointF>>>
void drawPolygon(QPainter* painter, const QPolygonF& outer, const Holes& holes, const QColor& fillColor,
                 const QColor& outlineColor, int outlineWidth)
{
    drawPolygonWithHoles(painter, outer, toPolygons(holes), fillColor, outlineColor, outlineWidth);
}
template <typename Holes>
    requires std::same_as<Holes, QList<QList<QPointF>>>
void drawTexturedPolygon(QPainter* painter, const QPolygonF& outer, const Holes& holes, const QColor& fillColor,
                         const QColor& outlineColor, const QString& outsideTexturePath,
                         const QString& holesTexturePath, bool fillOutside, int outlineWidth)
{
    drawTexturedPolygon(painter, outer, toPolygons(holes), fillColor, outlineColor, outsideTexturePath,
                        holesTexturePath, fillOutside, outlineWidth);
}
template <typename Holes>
    requires std::same_as<Holes, QList<QList<QPointF>>>
void drawPolygonWithHoles(QPainter* painter, const QPolygonF& outer, const Holes& holes, const QColor& fillColor,
                          const QColor& outlineColor, const QString& outsideTexturePath,
                          const QString& holesTexturePath, bool fillOutside, int outlineWidth)
{
    drawTexturedPolygon(painter, outer, toPolygons(holes), fillColor, outlineColor, outsideTexturePath,
                        holesTexturePath, fillOutside, outlineWidth);
}

// The rectangle filled without outline; rounded corners of `radius` pixels when it is above 0.
void fillRect(QPainter* painter, const QColor& color, const QRect& rect, int radius);
void fillRect(QPainter* painter, const QColor& color, int left, int top, int width, int height, int radius);

// A copy of `image` in which every pixel keeps its alpha and takes `color` (recolours icons).
QImage tintedImage(const QImage& image, const QColor& color);

// The icon file at `path` (SVG included) rendered at `size` in the normal mode and off state;
// null when it cannot be rendered.
QImage iconImage(const QString& path, const QSize& size);

} // namespace corv::qthelpers
