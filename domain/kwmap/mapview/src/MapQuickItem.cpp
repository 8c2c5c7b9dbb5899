/*
 * Keeps an item's coordinate and its pixel position in step, in both directions. A changed
 * property leads through requestPlacement() to place(), which projects the coordinate and moves
 * the item. A move from elsewhere arrives in geometryChange(), which turns the position back into
 * a coordinate. m_placing tells the two apart, so a placement does not feed back into the
 * coordinate.
 */
#include "kwmapview/MapQuickItem.h"

#include "kwmapview/MapView.h"

#include <cmath>

MapQuickItem::MapQuickItem(QQuickItem* parent) : QQuickItem(parent)
{
    setTransformOrigin(TopLeft);
}

void MapQuickItem::setCoordinate(const QGeoCoordinate& coordinate)
{
    if (coordinate == m_coordinate)
        return;
    m_coordinate = coordinate;
    emit coordinateChanged();
    requestPlacement();
}

void MapQuickItem::setAnchorPoint(const QPointF& point)
{
    if (point == m_anchorPoint)
        return;
    m_anchorPoint = point;
    // With anchor (12, 40) the source sits at (-12, -40), which brings its pixel (12, 40) onto
    // this item's origin.
    if (m_sourceItem)
        m_sourceItem->setPosition(-m_anchorPoint);
    emit anchorPointChanged();
    requestPlacement();
}

void MapQuickItem::setZoomLevel(qreal zoom)
{
    if (zoom == m_zoomLevel)
        return;
    m_zoomLevel = zoom;
    emit zoomLevelChanged();
    requestPlacement();
}

void MapQuickItem::setSourceItem(QQuickItem* item)
{
    if (item == m_sourceItem)
        return;
    // A source that has since been given another parent is left there; the old source is detached,
    // not deleted.
    if (m_sourceItem && m_sourceItem->parentItem() == this)
        m_sourceItem->setParentItem(nullptr);
    m_sourceItem = item;
    if (item) {
        item->setParentItem(this);
        item->setPosition(-m_anchorPoint);
    }
    emit sourceItemChanged();
    requestPlacement();
}

void MapQuickItem::place(const MapView& map)
{
    if (!m_coordinate.isValid())
        return; // nowhere to put it yet; visibility stays the owner's
    // The item's origin is the anchor point: scaling and turning happen about it.
    const QPointF p = map.camera().fromCoordinate(m_coordinate);
    // p is in map pixels, but setPosition() counts from the parent, so an item inside a group
    // needs the point converted.
    QPointF origin = p;
    if (auto* parent = parentItem(); parent && parent != &map)
        origin = parent->mapFromItem(&map, p);
    // setPosition() runs geometryChange() at once; unflagged, it would recompute the coordinate
    // from pixels and could shift it by rounding.
    m_placing = true;
    setPosition(origin);
    m_placing = false;
    if (m_zoomLevel > 0.0) {
        // Made for zoom 16 and shown at 18, the item is drawn 4 times as large. The bearing is
        // negated because the map content turns against it.
        setScale(std::exp2(map.zoomLevel() - m_zoomLevel));
        setRotation(-map.bearing());
    } else {
        // Undoes the scale and rotation left from an earlier zoom level above 0.
        setScale(1.0);
        setRotation(0.0);
    }
}

void MapQuickItem::requestPlacement()
{
    // Without a map above it the item stays where it is; itemChange() tries again when it gets a
    // new parent.
    for (QQuickItem* p = parentItem(); p; p = p->parentItem())
        if (auto* map = qobject_cast<MapView*>(p)) {
            place(*map);
            return;
        }
}

void MapQuickItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_placing || newGeometry.topLeft() == oldGeometry.topLeft())
        return;
    for (QQuickItem* p = parentItem(); p; p = p->parentItem())
        if (auto* map = qobject_cast<MapView*>(p)) {
            // Unclipped, so an item dragged beyond the view's edge still gets a coordinate.
            const QPointF onMap = parentItem() == map ? position() : map->mapFromItem(parentItem(), position());
            const QGeoCoordinate coordinate = map->toCoordinate(onMap, false);
            if (coordinate.isValid() && coordinate != m_coordinate) {
                // Set directly, not through setCoordinate(), which would place the item again in
                // the middle of the move.
                m_coordinate = coordinate;
                emit coordinateChanged();
            }
            return;
        }
}

void MapQuickItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        requestPlacement();
}
