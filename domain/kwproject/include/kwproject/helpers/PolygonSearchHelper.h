#pragma once

#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include <QFuture>
#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>

#include <array>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

class EditableGeometryItem;

namespace core::helpers {

// Finds the polygon or hole outline of one editable geometry under the mouse, within 6 pixels at
// the map's zoom. The outlines live in a quadtree that follows the item's edits on a background
// queue; moving the whole item only shifts the two offsets.
class PolygonSearchHelper : public QObject {
    Q_OBJECT
public:
    struct UpdateEvent {
        int polygonIndex = -1;
        int holeIndex = -1;
        QGeoPolygon prevShape;
        QGeoPolygon newShape;
    };

    // A rectangle as plain degrees, for the tests of the search path.
    struct Bounds {
        double north = 0.0;
        double south = 0.0;
        double west = 0.0;
        double east = 0.0;
        Bounds() = default;
        explicit Bounds(const QGeoRectangle& rectangle);
        bool meets(const Bounds& other) const
        {
            return west <= other.east && other.west <= east && south <= other.north && other.south <= north;
        }
    };

    struct PolygonEntry {
        int polygonIndex = -1;
        QGeoPolygon polygon;
        Bounds extent;
        qsizetype vertices = 0;
    };
    struct HoleEntry {
        int polygonIndex = -1;
        int holeIndex = -1;
        QGeoPolygon polygon;
        Bounds extent;
        qsizetype vertices = 0;
    };

    class SearchNode {
    public:
        explicit SearchNode(const QGeoRectangle& area);

        QGeoRectangle rectangle;
        Bounds bounds;
        std::array<Bounds, 4> quadrantBounds; // the quadrants as plain degrees, tested before descending
        std::array<QGeoRectangle, 4> quadrants;
        // Few entries per node: plain vectors, unique by polygon index and by (polygon, hole).
        std::vector<PolygonEntry> polygons;
        std::vector<HoleEntry> holes;
        std::array<std::shared_ptr<SearchNode>, 4> children;
        mutable QMutex mutex; // guards the maps and the child pointers
    };

    explicit PolygonSearchHelper(EditableGeometryItem* item);
    ~PolygonSearchHelper() override;

    void init();
    // (polygon index, hole index); (-1, -1) when no outline is within 6 pixels.
    std::pair<int, int> search(const QGeoCoordinate& coordinate, int zoomLevel) const;

    // Waits until the tree holds every shape and edit handed in so far (tests, benchmarks).
    void waitForUpdates() const;

private:
    void onPolygonChanged(const QGeoPolygon& prevShape, const QGeoPolygon& newShape, int polygonIndex, int holeIndex);
    bool processUpdate(UpdateEvent event);
    void build(const QList<QGeoPolygon>& shapes);
    void insertPolygon(int polygonIndex, const QGeoPolygon& polygon);
    void insertHole(int polygonIndex, int holeIndex, const QGeoPolygon& hole);
    void removePolygon(int polygonIndex);
    void removeHole(int polygonIndex, int holeIndex);
    // Candidates of the nodes that meet the box; entries whose extent does not meet `reach` (they
    // cannot be within the hit distance) are left out.
    void collectCandidates(const QGeoRectangle& box, const Bounds& reach, QList<PolygonEntry>& polygons,
                           QList<HoleEntry>& holes) const;
    QGeoPolygon toOffsetFrame(const QGeoPolygon& polygon) const;
    QGeoPolygon toOffsetFrame(const QList<QGeoCoordinate>& ring) const;

    std::unique_ptr<SearchNode> root;
    QPointer<EditableGeometryItem> item;
    std::atomic<double> offsetLatitude{0.0};
    std::atomic<double> offsetLongitude{0.0};
    std::unique_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<UpdateEvent, bool>> updates;
    std::atomic_bool stopped{false};
    mutable QFuture<void> building;
};

} // namespace core::helpers
