/*
 * Draws points, lines, polygons with holes and rounded rectangles on a caller's painter, and
 * prepares tinted and icon images. The drawing functions hold a state guard, so the caller gets
 * pen, brush, clip and render hints back unchanged. Polygons with holes are turned into paths,
 * filled either around or inside the holes that touch the outer ring, and outlined last so that
 * the fill does not cover the lines.
 */
#include "qtgenerics/qthelpers/Painting.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace corv::qthelpers {

namespace {

// Restores the painter's state on every way out of a scope. It is not copyable, since a copy would
// restore a second time for one save.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter* painter) : painter_(painter) { painter_->save(); }
    ~PainterStateGuard() { painter_->restore(); }
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter* painter_;
};

QPainterPath pathOf(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// The union of the holes that intersect the outer ring; holes outside it cut nothing.
QPainterPath intersectingHoles(const QPainterPath& outerPath, const QList<QPolygonF>& holes)
{
    QPainterPath result;
    for (const QPolygonF& hole : holes) {
        const QPainterPath holePath = pathOf(hole);
        if (holePath.intersects(outerPath)) {
            // A hole that only partly overlaps the outer ring is taken whole; when it is
            // subtracted from the outer path, the part sticking out has no effect.
            result.addPath(holePath);
        }
    }
    return result;
}

// The fill clip is dropped again afterwards so that outlines (of outside holes too) stay visible.
void fillOutsideHoles(QPainter* painter, const QPainterPath& outerPath, const QPainterPath& holesPath,
                      const QBrush& brush)
{
    PainterStateGuard guard(painter);
    // For a 10x10 square with a 4x4 hole inside, the clip leaves an area of 100 - 16 = 84 to
    // paint. ReplaceClip sets aside a clip of the caller until the guard restores it.
    painter->setClipPath(outerPath.subtracted(holesPath), Qt::ReplaceClip);
    painter->fillPath(outerPath, brush);
}

// drawPolyline does not join the last point to the first, so the first is appended: three points
// become four. A ring that is closed already gets one more segment of zero length.
QPolygonF closedRing(const QPolygonF& ring)
{
    QPolygonF closed = ring;
    if (!closed.isEmpty()) {
        closed.append(closed.first());
    }
    return closed;
}

// Changes pen and brush without restoring them, so callers must hold a guard. The outer ring comes
// last and lies on top where it meets a hole.
void drawOutlines(QPainter* painter, const QPolygonF& outer, const QList<QPolygonF>& holes, const QColor& outlineColor,
                  int outlineWidth)
{
    if (outlineColor.alpha() <= 0) {
        return;
    }
    QPen pen(outlineColor, outlineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(outlineColor);
    for (const QPolygonF& hole : holes) {
        painter->drawPolyline(closedRing(hole));
    }
    painter->drawPolyline(closedRing(outer));
}

} // namespace

void drawPoints(QPainter* painter, const QPolygonF& points, const QColor& color, int width)
{
    PainterStateGuard guard(painter);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(color);
    QPen pen(color, width);
    // A wide point takes the shape of the pen's cap: round gives a dot, where the default cap
    // would give a square.
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->drawPoints(points);
}

void drawPolyline(QPainter* painter, const QPolygonF& points, const QColor& color, int width)
{
    if (points.size() < 2) {
        return;
    }
    PainterStateGuard guard(painter);
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(color);
    painter->drawPolyline(points);
}

// The header's fillPolygon and drawPolygon, and the point-list and texture forms of
// drawPolygonWithHoles, are the names the map renderer calls these drawings by.
void drawFilledPolygon(QPainter* painter, const QPolygonF& polygon, const QColor& color)
{
    if (polygon.size() < 3) {
        return;
    }
    PainterStateGuard guard(painter);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPolygon(polygon, Qt::OddEvenFill);
}

void drawPolygonWithHoles(QPainter* painter, const QPolygonF& outer, const QList<QPolygonF>& holes,
                          const QColor& fillColor, const QColor& outlineColor, int outlineWidth)
{
    if (outer.size() < 3) {
        return;
    }
    PainterStateGuard guard(painter);
    const QPainterPath outerPath = pathOf(outer);
    painter->setPen(Qt::NoPen);
    // An invalid QColor is what callers pass for "outline only"; as a solid brush Qt paints it as
    // opaque black, which would blot out the map under the area. So no colour means no fill.
    if (fillColor.isValid()) {
        fillOutsideHoles(painter, outerPath, intersectingHoles(outerPath, holes), QBrush(fillColor));
    }
    drawOutlines(painter, outer, holes, outlineColor, outlineWidth);
}

void drawTexturedPolygon(QPainter* painter, const QPolygonF& outer, const QList<QPolygonF>& holes,
                         const QColor& fillColor, const QColor& outlineColor, const QString& outsideTexturePath,
                         const QString& holesTexturePath, bool fillOutside, int outlineWidth)
{
    // Two points are enough here, unlike in `drawPolygonWithHoles`: they bound no area, but their
    // outline is still drawn.
    if (outer.size() < 2) {
        return;
    }
    PainterStateGuard guard(painter);
    // A default QBrush has no pattern, so with neither a colour nor a loadable texture nothing is
    // filled. A loaded texture takes the place of the solid colour; if loading fails, the colour
    // remains.
    QBrush brush = fillColor.isValid() ? QBrush(fillColor) : QBrush();
    // `fillOutside` chooses the texture here and the area below: the outer polygon around the
    // holes, or the holes themselves.
    const QString& texturePath = fillOutside ? outsideTexturePath : holesTexturePath;
    if (!texturePath.isEmpty()) {
        const QImage texture(texturePath);
        if (!texture.isNull()) {
            brush.setTextureImage(texture);
        }
    }
    const QPainterPath outerPath = pathOf(outer);
    const QPainterPath holesPath = intersectingHoles(outerPath, holes);
    painter->setPen(Qt::NoPen);
    if (fillOutside) {
        fillOutsideHoles(painter, outerPath, holesPath, brush);
    } else {
        painter->fillPath(holesPath, brush);
    }
    drawOutlines(painter, outer, holes, outlineColor, outlineWidth);
}

void fillRect(QPainter* painter, const QColor& color, const QRect& rect, int radius)
{
    PainterStateGuard guard(painter);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    // The rounded form is drawn with the pen and brush set above, where NoPen keeps an outline
    // from widening it; QPainter::fillRect uses neither.
    if (radius > 0) {
        painter->drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
    } else {
        painter->fillRect(rect, color);
    }
}

void fillRect(QPainter* painter, const QColor& color, int left, int top, int width, int height, int radius)
{
    fillRect(painter, color, QRect(left, top, width, height), radius);
}

QImage tintedImage(const QImage& image, const QColor& color)
{
    // When the format matches already, the conversion may share the pixels; painting then detaches
    // `result`, so the caller's image keeps its own.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) {
        return result;
    }
    QPainter painter(&result);
    // SourceIn replaces the image's colours with `color` and multiplies the two alphas: opaque red
    // over a half-transparent pixel gives half-transparent red, and fully transparent pixels stay
    // transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    painter.end();
    return result;
}

// Returns a null image when the icon holds no picture. The result can be smaller than `size`,
// because QIcon does not scale raster pictures up.
QImage iconImage(const QString& path, const QSize& size)
{
    const QIcon icon(path);
    if (icon.isNull()) {
        return {};
    }
    return icon.pixmap(size, QIcon::Normal, QIcon::Off).toImage();
}

} // namespace corv::qthelpers
