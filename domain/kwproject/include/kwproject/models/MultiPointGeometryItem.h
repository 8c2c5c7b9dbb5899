#pragma once

#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/services/MapItemPicker.h"
#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"
#include "spatial/RTree.h"

#include <QFuture>
#include <QJSValue>
#include <QMutex>
#include <QPointer>

#include <memory>
#include <utility>

// The editable geometry of a multi-point annotation as the map sees it. The points live in a
// spatial index built on a worker thread; bounding box, point count and picking are answered from
// the index, and the points are copied back into an editable geometry on request.
class MultiPointGeometryItem : public EditableGeometryItem, public MapItemPickerListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MapItemPicker* mapItemPicker READ mapItemPicker WRITE setMapItemPicker NOTIFY mapItemPickerChanged
                   REQUIRED)
    Q_PROPERTY(GeometryItem* geometry READ geometry WRITE setGeometry NOTIFY geometryChanged)
    Q_PROPERTY(std::shared_ptr<const helpers::trees::RTree> multiPointTree READ multiPointTree NOTIFY
                   multiPointTreeChanged)
    Q_PROPERTY(int pointsCount READ pointsCount NOTIFY pointsCountChanged)
    Q_PROPERTY(int radiusInPixels READ radiusInPixels WRITE setRadiusInPixels NOTIFY radiusInPixelsChanged REQUIRED)
    Q_PROPERTY(bool resetOnGeometryChange READ resetOnGeometryChange WRITE setResetOnGeometryChange NOTIFY
                   resetOnGeometryChangeChanged)
    Q_PROPERTY(double boundingBoxMargin READ boundingBoxMargin WRITE setBoundingBoxMargin NOTIFY
                   boundingBoxMarginChanged)

public:
    using TreePoint = std::pair<QGeoCoordinate, int>;

    MultiPointGeometryItem();
    ~MultiPointGeometryItem() override;

    MapItemPicker* mapItemPicker() const { return picker; }
    void setMapItemPicker(MapItemPicker* value);
    GeometryItem* geometry() const { return const_cast<GeometryItem*>(source.data()); }
    void setGeometry(GeometryItem* value);
    std::shared_ptr<const helpers::trees::RTree> multiPointTree() const;
    int pointsCount() const;
    int radiusInPixels() const { return radius; }
    void setRadiusInPixels(int value);
    bool resetOnGeometryChange() const { return resetOnChange; }
    void setResetOnGeometryChange(bool value);
    double boundingBoxMargin() const { return margin; }
    void setBoundingBoxMargin(double value);

    QGeoRectangle geoBoundingBox() const override;
    int polygonsCount() const override { return pointsCount(); }
    bool valid() const override { return true; }

    Q_INVOKABLE void reset(bool useInitialBoundingBox = false);
    // The polygon and hole indexes are ignored: every point of the index moves.
    Q_INVOKABLE void movePoints(double deltaLatitude, double deltaLongitude, int polygonIndex = -1,
                                int holeIndex = -1) override;
    // Copies the points into the target when the index changed since its build; the callback runs
    // afterwards (at once when nothing is copied).
    Q_INVOKABLE void asyncTransferOfGeometry(EditableGeometryItem* editableGeometry, QJSValue callback);

    // For the multi-point editing controller of the map.
    int addTreePoint(const QGeoCoordinate& coordinate);
    void removeTreePoint(const QGeoCoordinate& coordinate, int id);
    bool containsTreePoint(const QGeoCoordinate& coordinate) const;
    TreePoint firstTreePoint() const;
    // The editing controller's names for the tree-point operations above.
    int addPointAt(const QGeoCoordinate& coordinate) { return addTreePoint(coordinate); }
    void removePointAt(const QGeoCoordinate& coordinate, int id) { removeTreePoint(coordinate, id); }
    bool hasPointAt(const QGeoCoordinate& coordinate) const { return containsTreePoint(coordinate); }
    bool hovered() const { return pointHovered; }
    // The editing controller's names for `firstTreePoint` and `hovered`.
    TreePoint firstPoint() const { return firstTreePoint(); }
    bool isHovered() const { return hovered(); }

    bool onClick(application::MapPosition mapPosition, double zoomLevel, const QGeoCoordinate& point,
                 int mouseButton) override;
    bool onClickCtrlPressed(application::MapPosition, double, const QGeoCoordinate&, int) override { return false; }
    bool onDoubleClick(double zoomLevel, const QGeoCoordinate& point) override;
    bool onPositionChanged(double zoomLevel, const QGeoCoordinate& point) override;

signals:
    void geometryChanged();
    void multiPointTreeChanged();
    void pointsCountChanged();
    void mapItemPickerChanged();
    void pointSelected(std::pair<QGeoCoordinate, int> pointObject);
    void doubleClicked();
    void hoveredChanged();
    void radiusInPixelsChanged();
    void resetOnGeometryChangeChanged();
    void boundingBoxMarginChanged();

private:
    friend struct MultiPointGeometryItemTestAccess; // the tests and benchmarks wait for builds

    // The copy-back with a plain callback, which the script callback above is wrapped in.
    void asyncTransferOfGeometry(EditableGeometryItem* editableGeometry, std::function<void()> callback);
    // Waits for a running index build.
    void waitForBuild() const;

    struct BuildJob {
        std::shared_ptr<helpers::trees::RTree> index;
        QList<QGeoPolygon> polygons;
    };
    using BuildQueue = qtgenerics::helpers::ObjectsQueueAsyncHandler<BuildJob, int>;

    bool hasPoints() const;
    TreePoint pick(double zoomLevel, const QGeoCoordinate& point) const;
    void onGeometryChanged();
    void rebuild();
    void armModificationWatch();
    void onBuildFinished();
    void onTreeChanged();
    int build(const BuildJob& job);

    QFuture<void> transferFuture;
    std::unique_ptr<BuildQueue> buildQueue;
    // The annotation owns the source geometry and may replace and delete it while the item still
    // holds it: a guarded pointer reads as none then instead of a dangling one.
    QPointer<const GeometryItem> source;
    QPointer<MapItemPicker> picker;
    int buildCounter = 0;
    int radius = 0;
    bool resetOnChange = true;
    double margin = 0.0;
    bool pointHovered = false;
    QGeoRectangle cachedBox;
    bool useCachedBox = false;
    mutable QMutex indexMutex;
    std::shared_ptr<helpers::trees::RTree> index;
};

Q_DECLARE_METATYPE(std::shared_ptr<const helpers::trees::RTree>)
