/*
 * Places the shape items over their map and paints them. place() lays the item exactly over the
 * map, and paint() projects the path with the map's current camera before paintShape() draws it.
 * Since the pixels are not kept, a camera change needs just another place() call, which asks for
 * the repaint.
 */
#include "kwmapview/MapShapeItems.h"

#include "kwmapview/MapView.h"

#include <QPainter>

#include <algorithm>

MapShapeItem::MapShapeItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MapShapeItem::setPath(const QList<QGeoCoordinate>& path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged();
    // An item made with the map as parent is not yet a shape when the map sees it arrive.
    if (MapView* map = mapView())
        place(*map);
    update();
}

QVariantList MapShapeItem::pathVariant() const
{
    QVariantList list;
    for (const auto& c : m_path)
        list.append(QVariant::fromValue(c));
    return list;
}

void MapShapeItem::setPathVariant(const QVariantList& path)
{
    QList<QGeoCoordinate> coordinates;
    // An entry that does not convert to a coordinate becomes an invalid one and is not dropped, so
    // the vertex count stays the same.
    for (const auto& v : path)
        coordinates.append(v.value<QGeoCoordinate>());
    setPath(coordinates);
}

void MapShapeItem::addCoordinate(const QGeoCoordinate& coordinate)
{
    m_path.append(coordinate);
    emit pathChanged();
    if (MapView* map = mapView())
        place(*map);
    update();
}

MapView* MapShapeItem::mapView() const
{
    for (QQuickItem* p = parentItem(); p; p = p->parentItem())
        if (auto* map = qobject_cast<MapView*>(p))
            return map;
    return nullptr;
}

void MapShapeItem::place(const MapView& map)
{
    // The map's origin seen from this item, plus the item's position, is that origin in the
    // parent's pixels. For an item at (10, 5) directly on the map this is (-10, -5) + (10, 5) =
    // (0, 0).
    setPosition(mapFromItem(&map, QPointF(0, 0)) + position());
    setSize(map.size());
    // A camera move changes neither position nor size, so the repaint has to be asked for here.
    update();
}

void MapShapeItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // Covers a path set before the item had a map: it is placed on arrival.
    if (change == ItemParentHasChanged)
        if (MapView* map = mapView())
            place(*map);
}

void MapShapeItem::paint(QPainter* painter)
{
    const MapView* map = mapView();
    // One vertex makes neither a line nor an area, and without a map there is no camera to project
    // with.
    if (!map || m_path.size() < 2)
        return;
    QPolygonF points;
    // Converted from map to item pixels, so the drawing is right even where the item does not lie
    // exactly over the map.
    for (const auto& c : m_path)
        points.append(mapFromItem(map, map->camera().fromCoordinate(c)));
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    paintShape(painter, points);
}

void MapPolyline::setLineColor(const QColor& color)
{
    m_color = color;
    emit styleChanged();
    update();
}

void MapPolyline::setLineWidth(qreal width)
{
    m_width = width;
    emit styleChanged();
    update();
}

void MapPolyline::paintShape(QPainter* painter, const QPolygonF& points)
{
    // Round joins keep sharp bends from growing long spikes; round caps extend each end by half
    // the width.
    painter->setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(points);
}

void MapPolygon::setColor(const QColor& color)
{
    m_color = color;
    emit styleChanged();
    update();
}

void MapPolygon::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    emit styleChanged();
    update();
}

void MapPolygon::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    emit styleChanged();
    update();
}

void MapPolygon::setBorderDashPattern(const QList<qreal>& pattern)
{
    m_borderDashPattern = pattern;
    emit styleChanged();
    update();
}

void MapPolygon::paintShape(QPainter* painter, const QPolygonF& points)
{
    painter->setBrush(m_color);
    // A QPen of width 0 would still draw a one-pixel line, so no border needs NoPen.
    if (m_borderWidth <= 0) {
        painter->setPen(Qt::NoPen);
    } else {
        QPen pen(m_borderColor, m_borderWidth);
        // QPen counts dashes in pen widths; a pattern needs an even count of positive lengths.
        if (m_borderDashPattern.size() >= 2 && m_borderDashPattern.size() % 2 == 0) {
            // A 6-pixel dash on a 2-pixel border becomes 3 pen widths. Lengths of zero or less are
            // raised to 0.01 pixel, and the width is above 0 in this branch, so the division
            // holds. Patterns of odd count never get here and leave the border solid.
            QList<qreal> widths;
            for (const qreal length : m_borderDashPattern)
                widths.append(std::max(length, 0.01) / m_borderWidth);
            pen.setDashPattern(widths);
            // Dashes of exactly their length: square caps would lengthen each by the pen width.
            pen.setCapStyle(Qt::FlatCap);
        }
        painter->setPen(pen);
    }
    // Joins the last point to the first, so the path need not repeat its first vertex. With the
    // default odd-even fill, parts that a self-crossing path encloses twice stay unfilled.
    painter->drawPolygon(points);
}
