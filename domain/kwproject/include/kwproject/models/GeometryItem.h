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
    // Shapes of more polygons than this are sized on a pool thread.
    static constexpr int kSynchronousSizeLimit = 99;
    static constexpr int kVertexLimit = 1000;

    explicit GeometryItem(application::GeometryType type, QObject* parent = nullptr);
    ~GeometryItem() override;

    // A new item from a record, or null for an empty kind or a record without usable parts.
    static GeometryItem* fromGeometry(const GeometryRecord& geometry, QObject* parent = nullptr);
    // The record of the item; a POLYGON item of several polygons is retyped MULTIPOLYGON first.
    GeometryRecord toGeometry(bool withAttributes, bool withHoles);

    QList<QGeoCoordinate> geoPoints() const;
    const QList<QGeoPolygon>& geoPolygons() const { return polygons; }
    // No bounds check. The modifiable form detaches the list from shared copies.
    QGeoPolygon& polygon(int i) { return polygons[i]; }
    const QGeoPolygon& polygon(int i) const { return polygons.at(i); }
    application::GeometryType type() const { return geometryType; }
    double sizeInMetric() const { return size; }
    QGeoCoordinate highestPoint() const { return highest; }
    QGeoCoordinate lowestPoint() const { return lowest; }
    geometry::VisualGeometryType visualType() const { return visual; }

    Q_INVOKABLE virtual QGeoRectangle geoBoundingBox() const;
    Q_INVOKABLE virtual int polygonsCount() const;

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
    void setGeoPolygonsSilently(QList<QGeoPolygon> value) { polygons = std::move(value); }
    void setExtremePoints(const QGeoCoordinate& highestValue, const QGeoCoordinate& lowestValue);

signals:
    void pointsChanged();
    void sizeInMetricChanged();
    void visualTypeChanged();
    void geometryTypeChanged();

protected:
    void setGeometryTypeSilently(application::GeometryType type) { geometryType = type; }
    void setSizeSilently(double value) { size = value; }
    void setVisualTypeSilently(geometry::VisualGeometryType type) { visual = type; }
    static MetricCalculator metricCalculator(application::GeometryType type);

private:
    struct SizeJob {
        application::GeometryType type = application::GeometryType::INVALID;
        QList<QGeoPolygon> polygons;
    };
    using SizeQueue = qtgenerics::helpers::ObjectsQueueAsyncHandler<SizeJob, double>;

    void setupAsyncMeasureHelper();
    MetricCalculator getMetricCalculator() const { return metricCalculator(geometryType); }

    double size = 0.0;
    QList<QGeoPolygon> polygons;
    QGeoCoordinate highest;
    QGeoCoordinate lowest;
    geometry::VisualGeometryType visual = geometry::VisualGeometryType::UNSET;
    std::shared_ptr<SizeQueue> sizeQueue;
    application::GeometryType geometryType;
};
