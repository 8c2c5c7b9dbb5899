#pragma once

#include <QGeoPolygon>
#include <QList>

#include <functional>
#include <utility>

namespace core::helpers {

// Whether a selection (polygon, hole, point indexes) names an existing part of a polygon list.
// It refers to the list it was built on, so it judges the list as it is now, and keeps copies of
// the indexes it was built with. The comparator orders an index against a count (std::less<int>:
// an index below the count is inside).
class PolygonsIndexValidator {
public:
    using Comparator = std::function<bool(int, int)>;

    PolygonsIndexValidator(const QList<QGeoPolygon>* polygons, int polygonIndex, int holeIndex, int pointIndex = -1,
                           Comparator comparator = std::less<int>())
        : m_polygons(polygons), m_polygonIndex(polygonIndex), m_holeIndex(holeIndex), m_pointIndex(pointIndex),
          m_less(std::move(comparator))
    {
    }

    // 0 <= polygon index < the number of polygons.
    bool isPolygonIndexValid() const
    {
        return m_polygons && m_polygonIndex >= 0 && m_less(m_polygonIndex, int(m_polygons->size()));
    }
    // The polygon index is valid and 0 <= hole index < that polygon's number of holes.
    bool isHoleIndexValid() const
    {
        return isPolygonIndexValid() && m_holeIndex >= 0 && m_less(m_holeIndex, (*m_polygons)[m_polygonIndex].holesCount());
    }
    bool indexesNonNegative() const { return m_polygonIndex >= 0 && m_holeIndex >= 0; }
    void setHoleIndex(int holeIndex) { m_holeIndex = holeIndex; }

    int polygonIndex() const { return m_polygonIndex; }
    int holeIndex() const { return m_holeIndex; }
    int pointIndex() const { return m_pointIndex; }

private:
    const QList<QGeoPolygon>* m_polygons;
    int m_polygonIndex;
    int m_holeIndex;
    int m_pointIndex;
    Comparator m_less;
};

} // namespace core::helpers
