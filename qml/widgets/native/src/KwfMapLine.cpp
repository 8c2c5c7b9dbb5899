#include "mapwidgets/KwfMapLine.h"

#include <QPainter>

KwfMapLine::KwfMapLine(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    m_pen.setWidth(2);
    m_pen.setCapStyle(Qt::SquareCap);
    m_pen.setJoinStyle(Qt::BevelJoin);
    connect(this, &QQuickItem::widthChanged, this, [this] {
        setX(-width() / 2);
        rebuildBounds();
    });
    connect(this, &QQuickItem::heightChanged, this, [this] {
        setY(-height() / 2);
        rebuildBounds();
    });
    connect(this, &QQuickItem::xChanged, this, &KwfMapLine::rebuildBounds);
    connect(this, &QQuickItem::yChanged, this, &KwfMapLine::rebuildBounds);
}

void KwfMapLine::changed(void (KwfMapLine::*signal)())
{
    emit(this->*signal)();
    update();
}

void KwfMapLine::setClosed(bool closed)
{
    if (closed == m_closed)
        return;
    m_closed = closed;
    changed(&KwfMapLine::closedChanged);
}

void KwfMapLine::setLineColor(const QColor& color)
{
    if (color == m_pen.color())
        return;
    m_pen.setColor(color);
    changed(&KwfMapLine::lineColorChanged);
}

void KwfMapLine::setLineWidth(int width)
{
    if (width == m_pen.width())
        return;
    m_pen.setWidth(width);
    changed(&KwfMapLine::lineWidthChanged);
}

QVariantList KwfMapLine::dashPattern() const
{
    QVariantList list;
    for (qreal v : m_pen.dashPattern())
        list.append(v);
    return list;
}

void KwfMapLine::setDashPattern(const QVariantList& pattern)
{
    QList<qreal> values;
    values.reserve(pattern.size());
    for (const QVariant& v : pattern) {
        bool ok = false;
        const float f = v.toFloat(&ok);
        values.append(ok ? double(f) : 0.0);
    }
    if (values == m_pen.dashPattern())
        return;
    m_pen.setDashPattern(values); // the pen's style becomes the custom dash style
    changed(&KwfMapLine::dashPatternChanged);
}

QVariantList KwfMapLine::path() const
{
    QVariantList list;
    for (const QPointF& p : m_points)
        list.append(p);
    return list;
}

void KwfMapLine::setPath(const QVariantList& path)
{
    if (path.isEmpty() && m_points.isEmpty())
        return;
    m_points.clear();
    m_points.reserve(path.size());
    for (const QVariant& v : path)
        m_points.append(v.canConvert<QPointF>() ? v.toPointF() : QPointF());
    changed(&KwfMapLine::pathChanged);
}

void KwfMapLine::setCapStyle(Qt::PenCapStyle style)
{
    if (style == m_pen.capStyle())
        return;
    m_pen.setCapStyle(style);
    changed(&KwfMapLine::capStyleChanged);
}

void KwfMapLine::setLineStyle(Qt::PenStyle style)
{
    if (style == m_pen.style())
        return;
    m_pen.setStyle(style);
    changed(&KwfMapLine::lineStyleChanged);
}

void KwfMapLine::rebuildBounds()
{
    const float w = float(width());
    const float h = float(height());
    m_bounds = QRectF(0, 0, w, h);
    m_edges[0] = QLineF(m_bounds.topLeft(), m_bounds.topRight());
    m_edges[1] = QLineF(m_bounds.bottomRight(), m_bounds.bottomLeft());
    m_edges[2] = QLineF(m_bounds.bottomLeft(), m_bounds.topLeft());
    m_edges[3] = QLineF(m_bounds.topRight(), m_bounds.bottomRight());
    update();
}

QList<QLineF> KwfMapLine::segments() const
{
    const QPointF shift(width() / 2, height() / 2);
    QList<QPointF> points;
    points.reserve(m_points.size() + 1);
    for (const QPointF& p : m_points)
        points.append(p + shift);
    if (m_closed && !points.isEmpty())
        points.append(points.first());
    const auto inside = [this](const QPointF& p) {
        return p.x() >= m_bounds.left() && p.x() <= m_bounds.right() && p.y() >= m_bounds.top() &&
               p.y() <= m_bounds.bottom();
    };
    QList<QLineF> result;
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QLineF s(points[i], points[i + 1]);
        QLineF clipped;
        bool haveClip = false;
        if (s.length() > 5000 && (!inside(s.p1()) || !inside(s.p2()))) {
            QList<QPointF> hits;
            for (const QLineF& edge : m_edges) {
                QPointF hit;
                if (edge.intersects(s, &hit) == QLineF::BoundedIntersection && hit != QPointF(0, 0)) {
                    hits.append(hit);
                    if (hits.size() == 2)
                        break;
                }
            }
            if (hits.size() == 2) {
                clipped = QLineF(hits[0], hits[1]);
                haveClip = true;
            } else if (hits.size() == 1) {
                clipped = QLineF(inside(s.p1()) ? s.p1() : s.p2(), hits[0]);
                haveClip = true;
            }
        }
        result.append(haveClip && clipped.p1() != clipped.p2() ? clipped : s);
    }
    return result;
}

void KwfMapLine::paint(QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    painter->setPen(m_pen);
    const QList<QLineF> lines = segments();
    painter->drawLines(lines.constData(), int(lines.size()));
    painter->restore();
}
