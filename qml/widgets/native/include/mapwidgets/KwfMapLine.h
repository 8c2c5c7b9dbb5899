#pragma once

#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A polyline or closed outline stroked with a configurable pen (cap styles and dash patterns the
// map's own polyline lacks). Points are pixels relative to the item's centre; the item keeps its
// centre on its parent's origin. Very long segments reaching outside are clipped to the item.
class KwfMapLine : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool closed READ closed WRITE setClosed NOTIFY closedChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QVariantList dashPattern READ dashPattern WRITE setDashPattern NOTIFY dashPatternChanged)
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(Qt::PenCapStyle capStyle READ capStyle WRITE setCapStyle NOTIFY capStyleChanged)
    Q_PROPERTY(Qt::PenStyle lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)

public:
    explicit KwfMapLine(QQuickItem* parent = nullptr);

    bool closed() const { return m_closed; }
    void setClosed(bool closed);
    QColor lineColor() const { return m_pen.color(); }
    void setLineColor(const QColor& color);
    int lineWidth() const { return m_pen.width(); }
    void setLineWidth(int width);
    QVariantList dashPattern() const;
    void setDashPattern(const QVariantList& pattern);
    QVariantList path() const;
    void setPath(const QVariantList& path);
    Qt::PenCapStyle capStyle() const { return m_pen.capStyle(); }
    void setCapStyle(Qt::PenCapStyle style);
    Qt::PenStyle lineStyle() const { return m_pen.style(); }
    void setLineStyle(Qt::PenStyle style);

    void paint(QPainter* painter) override;

signals:
    void lineColorChanged();
    void lineWidthChanged();
    void dashPatternChanged();
    void pathChanged();
    void closedChanged();
    void capStyleChanged();
    void lineStyleChanged();

private:
    // The tests read the segment list that paint() draws.
    friend class KwfMapLineTestAccess;
    // The segments drawn for the current path and size, in item coordinates.
    QList<QLineF> segments() const;
    void rebuildBounds();
    void changed(void (KwfMapLine::*signal)());

    bool m_closed = false;
    QPen m_pen;
    QList<QPointF> m_points;
    QRectF m_bounds;
    QLineF m_edges[4];
};
