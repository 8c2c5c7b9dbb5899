#pragma once

#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include <QFuture>
#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <utility>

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

    class SearchNode {
    public:
        struct PolygonEntry {
            int polygonIndex = -1;
            QGeoPolygon polygon;
        };
        struct HoleEntry {
            int polygonIndex = -1;
            int holeIndex = -1;
            QGeoPolygon polygon;
        };

        explicit SearchNode(const QGeoRectangle& area);

        QGeoRectangle rectangle;
        QGeoRectangle quadrants[4];
        QHash<int, PolygonEntry> polygons;
        // Keyed "polygon_hole", e.g. "3_0".
        QHash<QString, HoleEntry> holes;
        std::shared_ptr<SearchNode> children[4];
        // Guards the two maps, and the child pointers, which the build, the update queue and the
        // searches reach from different threads.
        QMutex mutex;
    };

    explicit PolygonSearchHelper(EditableGeometryItem* item);
    ~PolygonSearchHelper() override;

    void init();
    // (polygon index, hole index); (-1, -1) when no outline is within 6 pixels.
    std::pair<int, int> search(const QGeoCoordinate& coordinate, int zoomLevel) const;

private:
    // The tests and the benchmark wait for the background work.
    friend struct PolygonSearchHelperAccess;
    // Waits until the tree holds every shape and edit handed in so far.
    void waitForUpdates() const;

    void onPolygonChanged(const QGeoPolygon& prevShape, const QGeoPolygon& newShape, int polygonIndex, int holeIndex);
    bool processUpdate(UpdateEvent event);
    // The build task's body; a friend, as the future holding the task carries the name build.
    friend void build(PolygonSearchHelper& helper, const QList<QGeoPolygon>& shapes);
    void insertPolygon(int polygonIndex, const QGeoPolygon& polygon);
    void insertHole(int polygonIndex, int holeIndex, const QGeoPolygon& hole);
    void removePolygon(int polygonIndex);
    void removeHole(int polygonIndex, int holeIndex);
    void collectCandidates(SearchNode& node, const QGeoRectangle& box, QList<SearchNode::PolygonEntry>& polygons,
                           QList<SearchNode::HoleEntry>& holes) const;
    QGeoPolygon toOffsetFrame(const QGeoPolygon& polygon) const;
    QGeoPolygon toOffsetFrame(const QList<QGeoCoordinate>& ring) const;

    std::unique_ptr<SearchNode> root;
    EditableGeometryItem* item = nullptr;
    // Written on the GUI thread, read by the pool tasks too: plain doubles would be a data race.
    std::atomic<double> offsetLatitude{0.0};
    std::atomic<double> offsetLongitude{0.0};
    std::unique_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<UpdateEvent, bool>> updates;
    std::atomic_bool stopped{false};
    mutable QFuture<void> build;
};

} // namespace core::helpers
