/*
 * Draws lines and areas on a map with QPainter, in pixels worked out anew at each repaint. The
 * base class keeps the vertices, covers the map with its own item and turns the vertices into item
 * pixels in paint(), which then hands them to paintShape() of the derived class. Derived classes
 * hold only style and drawing, so projection and placement stay in one place. Path and style
 * changes both end in a repaint request.
 */
#pragma once

#include "kwmapview/Export.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QList>
#include <QQuickPaintedItem>
#include <QVariantList>

class MapView;

// A line or an area on the map through geographic vertices, drawn over the whole map item and
// redrawn when the map moves.
class KWMAPVIEW_EXPORT MapShapeItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList path READ pathVariant WRITE setPathVariant NOTIFY pathChanged)
public:
    explicit MapShapeItem(QQuickItem* parent = nullptr);

    QList<QGeoCoordinate> path() const { return m_path; }
    void setPath(const QList<QGeoCoordinate>& path);
    QVariantList pathVariant() const;
    void setPathVariant(const QVariantList& path);
    // Appends without comparing, so a repeated vertex is kept and signalled too.
    Q_INVOKABLE void addCoordinate(const QGeoCoordinate& coordinate);

    // Follows the map's size and camera.
    void place(const MapView& map);
    void paint(QPainter* painter) override;

signals:
    void pathChanged();

protected:
    // Called from paint() with at least two points, in path order and in this item's own pixels.
    virtual void paintShape(QPainter* painter, const QPolygonF& points) = 0;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // The nearest map among the ancestors, null while the item is not below one.
    MapView* mapView() const;

    QList<QGeoCoordinate> m_path;
};

// An open line: the last vertex is not joined to the first.
class KWMAPVIEW_EXPORT MapPolyline : public MapShapeItem {
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY styleChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY styleChanged)
public:
    using MapShapeItem::MapShapeItem;
    QColor lineColor() const { return m_color; }
    void setLineColor(const QColor& color);
    qreal lineWidth() const { return m_width; }
    void setLineWidth(qreal width);

signals:
    void styleChanged();

protected:
    void paintShape(QPainter* painter, const QPolygonF& points) override;

private:
    QColor m_color = Qt::black;
    // In item pixels: zooming moves the vertices but leaves the line as thick as before.
    qreal m_width = 1.0;
};

// A closed area; with the default transparent fill only its border shows.
class KWMAPVIEW_EXPORT MapPolygon : public MapShapeItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY styleChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY styleChanged)
    // Dash and gap lengths of the border in pixels, alternating; empty: a solid border.
    Q_PROPERTY(QList<qreal> borderDashPattern READ borderDashPattern WRITE setBorderDashPattern NOTIFY styleChanged)
public:
    using MapShapeItem::MapShapeItem;
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    QList<qreal> borderDashPattern() const { return m_borderDashPattern; }
    void setBorderDashPattern(const QList<qreal>& pattern);

signals:
    void styleChanged();

protected:
    void paintShape(QPainter* painter, const QPolygonF& points) override;

private:
    QList<qreal> m_borderDashPattern;
    QColor m_color = Qt::transparent;
    QColor m_borderColor = Qt::black;
    // Zero or less draws no border, whatever its colour and dashes.
    qreal m_borderWidth = 1.0;
};
