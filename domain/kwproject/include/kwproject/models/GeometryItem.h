#pragma once

#include "common/enums/ApplicationEnums.h"
#include "geometryio/Geometry.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace helpers::geometry {
// The geometry type of a record kind: none gives INVALID, lines and multi-lines give LINE.
application::GeometryType toGeometryType(corv::geometry::GeometryKind kind);

// Square metres of a ring (closed here when open) in the UTM zone of its first vertex; 0 for
// fewer than three vertices or when the projection fails.
double ringArea(const QList<QGeoCoordinate>& ring);
// The outer area minus the holes; a hole whose own area is zero makes the whole area zero.
double polygonArea(const QGeoPolygon& polygon);
// The points (latitude, longitude) of the coordinates, in order.
std::vector<corv::coordinates::LatLng> geoCoordinatesToPoints(const QList<QGeoCoordinate>& coordinates);
// Metres along the path in the UTM zone of its first vertex.
double pathLengthInMeters(const QList<QGeoCoordinate>& path);
} // namespace helpers::geometry

// The shape of a map item: a list of polygons with its geometry type, visual role, metric size,
// extreme points and bounding box. Points and multi-points keep one single-vertex polygon per
// point, a line the open path of its first polygon, areas their open outer paths with holes.
class GeometryItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QList<QGeoCoordinate> geoPoints READ geoPoints NOTIFY pointsChanged)
    Q_PROPERTY(QList<QGeoPolygon> geoPolygons READ geoPolygons NOTIFY pointsChanged)
    Q_PROPERTY(application::GeometryType type READ type NOTIFY geometryTypeChanged)
    Q_PROPERTY(double sizeInMetric READ sizeInMetric NOTIFY sizeInMetricChanged)
    Q_PROPERTY(QGeoCoordinate highestPoint READ highestPoint CONSTANT)
    Q_PROPERTY(QGeoCoordinate lowestPoint READ lowestPoint CONSTANT)
    Q_PROPERTY(int polygonsCount READ polygonsCount NOTIFY pointsChanged)
    Q_PROPERTY(geometry::VisualGeometryType visualType READ visualType NOTIFY visualTypeChanged)
    Q_PROPERTY(QGeoRectangle geoBoundingBox READ geoBoundingBox NOTIFY pointsChanged)

public:
    using GeometryRecord = corv::geometry::Geometry<>;
    using MetricCalculator = std::function<double(const QList<QGeoPolygon>&)>;

    explicit GeometryItem(application::GeometryType type, QObject* parent = nullptr);
    ~GeometryItem() override;

    // A new item from a record, or null for an empty kind or a record without usable parts.
    static GeometryItem* fromGeometry(const GeometryRecord& geometry, QObject* parent = nullptr);
    // The record of the item; a POLYGON item of several polygons is retyped MULTIPOLYGON first.
    GeometryRecord toGeometry(bool withAttributes, bool withHoles);

    QList<QGeoCoordinate> geoPoints() const;
    const QList<QGeoPolygon>& geoPolygons() const { return m_geoPolygons; }
    // No bounds check. The modifiable form detaches the list from shared copies. Not invokable: with a
    // reference result in the meta-object the program crashes when QML registers the type.
    QGeoPolygon& polygon(int i) { return m_geoPolygons[i]; }
    const QGeoPolygon& polygon(int i) const { return m_geoPolygons.at(i); }
    application::GeometryType type() const { return m_type; }
    double sizeInMetric() const { return m_sizeInMetric; }
    QGeoCoordinate highestPoint() const { return m_highestPoint; }
    QGeoCoordinate lowestPoint() const { return m_lowestPoint; }
    geometry::VisualGeometryType visualType() const { return m_visualType; }

    virtual QGeoRectangle geoBoundingBox() const;
    virtual int polygonsCount() const;

    void setVisualType(geometry::VisualGeometryType type);
    void updateSizeInMetric();
    void updateGeometryType();
    void computeHighestLowestPoints();
    bool hasHoles() const;
    QList<QList<QGeoCoordinate>> holePaths() const;
    bool carriesExtremePoints() const;
    bool hasValidSize() const;
    bool isWithinVertexLimit() const;

    // Replaces the shape (editing code); sizes and signals are left to the caller.
    void setGeoPolygonsSilently(QList<QGeoPolygon> value) { m_geoPolygons = std::move(value); }
    void setExtremePoints(const QGeoCoordinate& highestValue, const QGeoCoordinate& lowestValue);

signals:
    void pointsChanged();
    void sizeInMetricChanged();
    void visualTypeChanged();
    void geometryTypeChanged();

protected:
    void setGeometryTypeSilently(application::GeometryType type) { m_type = type; }
    void setSizeSilently(double value) { m_sizeInMetric = value; }
    void setVisualTypeSilently(geometry::VisualGeometryType type) { m_visualType = type; }
    static MetricCalculator metricCalculator(application::GeometryType type);

private:
    // Shapes of more polygons than this are sized on a pool thread.
    static constexpr int kSynchronousSizeLimit = 99;
    static constexpr int kVertexLimit = 1000;

    // The type travels with the list: a job never reads the item, which may be gone by then.
    struct SizeJob {
        application::GeometryType type = application::GeometryType::INVALID;
        QList<QGeoPolygon> polygons;
    };
    using SizeQueue = qtgenerics::helpers::ObjectsQueueAsyncHandler<SizeJob, double>;

    void setupAsyncMeasureHelper();
    MetricCalculator getMetricCalculator() const { return metricCalculator(m_type); }

    double m_sizeInMetric = 0.0;
    QList<QGeoPolygon> m_geoPolygons;
    QGeoCoordinate m_highestPoint;
    QGeoCoordinate m_lowestPoint;
    geometry::VisualGeometryType m_visualType = geometry::VisualGeometryType::UNSET;
    std::shared_ptr<SizeQueue> m_asyncMeasureHelper;
    application::GeometryType m_type;
};
