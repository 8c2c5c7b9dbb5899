#pragma once

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QList>
#include <QObject>

#include <memory>
#include <utility>
#include <vector>

namespace helpers::trees {

// A spatial index of geographic points, each with a caller-chosen id (an R*-tree). Points are
// stored as plain (longitude, latitude) pairs relative to an offset, so moving every point is a
// change of the offset. Not safe for concurrent use: holders serialise access.
class RTree : public QObject {
    Q_OBJECT

public:
    using Object = std::pair<QGeoCoordinate, int>;
    static constexpr int NoObject = -1;
    static constexpr int ClusterMarker = -2;

    // std::invalid_argument("invalid min or/and max parameters of dynamic_rstar") for 0.
    explicit RTree(unsigned maxValuesPerNode = 4);
    ~RTree() override;

    void insert(const QGeoCoordinate& coordinate, int id);
    // Removes one stored value with that position and id; signals in every case.
    void remove(const QGeoCoordinate& coordinate, int id);
    int numberOfObjects() const;
    // Moves every stored point at once; nothing is re-indexed.
    void translate(double deltaLatitude, double deltaLongitude);

    // Not valid for an empty tree.
    QGeoRectangle boundingGeoRectangle() const;
    // Exact comparison of the stored position, whatever the id (a full scan).
    bool contains(const QGeoCoordinate& coordinate) const;
    // (invalid coordinate, -1) when there is none.
    Object firstObject() const;
    Object objectInRectangle(const QGeoRectangle& rectangle) const;
    QList<Object> allObjects() const;
    // Values for display: subtrees whose box diagonal is below minimumDiagonal metres become one
    // marker at the box centre with id -2.
    QList<Object> clusteredObjects(const QGeoRectangle& rectangle, double minimumDiagonal) const;
    // The same values as plain numbers, written into `out` (cleared first): the point container
    // redraws a layer of many points every frame of a pan, and a coordinate object per point
    // per frame made the map stall while moving.
    struct PlainObject {
        double latitude;
        double longitude;
        int id;
    };
    void clusteredObjects(const QGeoRectangle& rectangle, double minimumDiagonal, std::vector<PlainObject>& out) const;


signals:
    void numberOfObjectsChanged();
    void objectsChanged();

private:
    // The tree's tests read the depth of the index (1 for a root leaf).
    friend struct RTreeProbe;
    std::size_t depth() const;

    class Impl;
    std::unique_ptr<Impl> impl_;
    double latitudeOffset_ = 0.0;
    double longitudeOffset_ = 0.0;
};

} // namespace helpers::trees
