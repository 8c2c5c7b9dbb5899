#pragma once

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <vector>

namespace data::geometry {

// Rings in local units: ring 0 the exterior, then the holes; one bounding rectangle per ring.
struct Polygon {
    std::vector<std::vector<QPointF>> rings;
    std::vector<QRectF> rectangles;

    bool isEmpty() const { return rings.empty(); }
    int holeCount() const { return rings.size() < 2 ? 0 : int(rings.size()) - 1; }
    bool hasExterior() const { return !rings.empty() && rings.front().size() >= 3; }
    // i = -1 for the exterior, i >= 0 for hole i.
    const std::vector<QPointF>& ring(int i) const { return rings[std::size_t(i + 1)]; }
    const QRectF& rectangle(int i) const { return rectangles[std::size_t(i + 1)]; }
};

// A validity verdict: 1 = invalid, blamed on the exterior; 2 = blamed on hole `index`;
// 4 = invalid after the exterior and a hole changed together (every hole treated as invalid).
struct PolygonValidStates {
    int index = -1;
    int flags = 0;
    bool isValid() const { return flags == 0; }
};

} // namespace data::geometry

namespace helpers::geometry {

// What changed in one polygon since the previous list: 1 exterior rebuilt (new or another point
// count), 2 exterior moved, 4 holes rebuilt, 8 hole `holeIndex` moved.
struct PolygonChangeRecord {
    int holeIndex = -1;
    int flags = 0;
};

// Turns the item's geographic polygons into local-unit polygons, recording per polygon what
// changed since the previous list so that only that is rebuilt.
class GeoPolygonToPolygonConverter {
public:
    using Conversion = std::function<QPointF(const QGeoCoordinate&)>;
    explicit GeoPolygonToPolygonConverter(Conversion conversion);

    void setGeoPolygons(const QList<QGeoPolygon>& polygons);
    void convert();

    const std::vector<data::geometry::Polygon>& polygons() const { return m_polygons; }
    const std::vector<PolygonChangeRecord>& changes() const { return m_changes; }
    const QList<QGeoPolygon>& geoPolygons() const { return m_geoPolygons; }

private:
    void convertPolygon(const QGeoPolygon& geo, data::geometry::Polygon& polygon, PolygonChangeRecord& record) const;
    std::vector<QPointF> convertRing(const QList<QGeoCoordinate>& coordinates) const;
    QRectF ringBounds(const QList<QGeoCoordinate>& coordinates) const;

    Conversion m_conversion;
    std::vector<data::geometry::Polygon> m_polygons;
    QList<QGeoPolygon> m_geoPolygons;
    std::vector<PolygonChangeRecord> m_changes;
    bool m_converted = false;
};

// Checks the edited polygon (the first of the list) by itself and against the others (Boost.Geometry
// validity, a spike alone is forgiven; shared area with another polygon is invalid, a shared
// boundary is not) and blames the ring the last edit touched.
class MultiPolygonValidator {
public:
    static MultiPolygonValidator& instance();

    void setPolygons(const std::vector<data::geometry::Polygon>& polygons) { m_polygons = polygons; }
    void setChangeRecord(const PolygonChangeRecord& record)
    {
        m_record = record;
        // The exterior and a hole moved together: no single hole is to blame.
        m_changedHole = (record.flags & 2) && (record.flags & 8) ? -1 : record.holeIndex;
    }
    void validate();
    const data::geometry::PolygonValidStates& result() const { return m_result; }

private:
    int m_changedHole = -1;
    std::vector<data::geometry::Polygon> m_polygons;
    PolygonChangeRecord m_record;
    data::geometry::PolygonValidStates m_result;
};

// Fuzzy equality of two local points (Qt's rule for doubles, exact zero handled).
bool samePoint(const QPointF& a, const QPointF& b);

} // namespace helpers::geometry
