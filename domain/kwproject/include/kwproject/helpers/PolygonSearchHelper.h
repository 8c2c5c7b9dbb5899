#pragma once

#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include <QFuture>
#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <array>
#include <atomic>
#include <memory>
#include <shared_mutex>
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

        // What a search reads of every node it passes comes first, so a node costs the walk one or
        // three cache lines: the extent, the centre its quadrants meet at, and the children.
        Bounds bounds;
        double centreLatitude = 0.0;
        double centreLongitude = 0.0;
        std::array<std::shared_ptr<SearchNode>, 4> children;
        // Few entries per node: plain vectors, unique by polygon index and by (polygon, hole).
        std::vector<PolygonEntry> polygons;
        std::vector<HoleEntry> holes;

        // The node's area and its quadrant k as rectangles, made from the stored degrees (the tree
        // keeps no rectangle objects: each would be an allocation of its own between the nodes).
        QGeoRectangle rectangle() const;
        QGeoRectangle quadrant(int k) const;

        // Quadrant k (0 north-west, 1 north-east, 2 south-west, 3 south-east) as plain degrees.
        Bounds quadrantBounds(int k) const
        {
            Bounds q;
            q.north = k < 2 ? bounds.north : centreLatitude;
            q.south = k < 2 ? centreLatitude : bounds.south;
            q.west = (k % 2) == 0 ? bounds.west : centreLongitude;
            q.east = (k % 2) == 0 ? centreLongitude : bounds.east;
            return q;
        }
    };

    explicit PolygonSearchHelper(EditableGeometryItem* item);
    ~PolygonSearchHelper() override;

    void init();
    // (polygon index, hole index); (-1, -1) when no outline is within 6 pixels.
    std::pair<int, int> search(const QGeoCoordinate& coordinate, int zoomLevel) const;
    // The editing controller's names for the same two operations.
    void build() { init(); }
    std::pair<int, int> find(const QGeoCoordinate& coordinate, int zoomLevel) const
    {
        return search(coordinate, zoomLevel);
    }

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
    // The caller holds the tree lock shared while it uses the entries.
    void collectCandidates(const QGeoRectangle& box, const Bounds& reach, std::vector<const PolygonEntry*>& polygons,
                           std::vector<const HoleEntry*>& holes) const;
    QGeoPolygon toOffsetFrame(const QGeoPolygon& polygon) const;
    QGeoPolygon toOffsetFrame(const QList<QGeoCoordinate>& ring) const;

    std::unique_ptr<SearchNode> root;
    // One lock for the whole tree: the update queue and the build hold it exclusively for one
    // insertion or removal, a search shares it for its walk (one lock instead of one per node).
    mutable std::shared_mutex treeMutex;
    QPointer<EditableGeometryItem> item;
    std::atomic<double> offsetLatitude{0.0};
    std::atomic<double> offsetLongitude{0.0};
    std::unique_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<UpdateEvent, bool>> updates;
    std::atomic_bool stopped{false};
    mutable QFuture<void> building;
};

} // namespace core::helpers
