#pragma once

#include "kwmapview/Export.h"

#include <QGeoCoordinate>
#include <QPointer>
#include <QQuickItem>

class MapView;

// An item anchored on the map: its anchor point sits at `coordinate`; with a zoom level other
// than 0 it scales with the map (2^(map zoom - zoomLevel)) and turns with its bearing.
class KWMAPVIEW_EXPORT MapQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged)
    Q_PROPERTY(QPointF anchorPoint READ anchorPoint WRITE setAnchorPoint NOTIFY anchorPointChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(QQuickItem* sourceItem READ sourceItem WRITE setSourceItem NOTIFY sourceItemChanged)
public:
    explicit MapQuickItem(QQuickItem* parent = nullptr);

    QGeoCoordinate coordinate() const { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate& coordinate);
    QPointF anchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const QPointF& point);
    qreal zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(qreal zoom);
    QQuickItem* sourceItem() const { return m_sourceItem; }
    void setSourceItem(QQuickItem* item);

    // Placed by the map it belongs to.
    void place(const MapView& map);

signals:
    void coordinateChanged();
    void anchorPointChanged();
    void zoomLevelChanged();
    void sourceItemChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    // Moved by someone else than its map (a drag): the coordinate follows the new position.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void requestPlacement();

    QGeoCoordinate m_coordinate;
    QPointF m_anchorPoint;
    qreal m_zoomLevel = 0.0;
    QPointer<QQuickItem> m_sourceItem;
    bool m_placing = false;
};

// Groups map items; its children are placed like the map's own.
class KWMAPVIEW_EXPORT MapItemGroup : public QQuickItem {
    Q_OBJECT
public:
    using QQuickItem::QQuickItem;
};
