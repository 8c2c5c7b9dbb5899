#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class LayerItem;
class MapService;

namespace helpers::geometry {
// Ground metres covered by one map pixel at the latitude and zoom level, both taken in single
// precision as the map's own scale is.
double metersPerPixel(float latitude, float zoomLevel);
} // namespace helpers::geometry

// A map object that takes part in clicks and hover. Each operation returns true when the listener
// consumed the input.
class MapItemPickerListener {
public:
    virtual ~MapItemPickerListener() = default;
    virtual bool onClick(application::MapPosition mapPosition, double zoomLevel, const QGeoCoordinate& point,
                         int mouseButton) = 0;
    virtual bool onClickCtrlPressed(application::MapPosition mapPosition, double zoomLevel,
                                    const QGeoCoordinate& point, int mouseButton) = 0;
    virtual bool onDoubleClick(double zoomLevel, const QGeoCoordinate& point) = 0;
    virtual bool onPositionChanged(double zoomLevel, const QGeoCoordinate& point) = 0;
};

// Decides what a click, ctrl-click, double click or hover on the project map hits: a boundary, an
// annotation, a registered listener or the bare map, and keeps the map cursor in step with what
// lies under the mouse.
class MapItemPicker : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // What the picker reads from the open project; a missing function counts as nothing there.
    struct ProjectAccess {
        std::function<application::ProjectState()> projectState;
        // The annotation or boundary back end edits a geometry.
        std::function<bool()> geometryBeingEdited;
        std::function<bool()> boundariesClickable;
        // The boundary layer's items; empty without a layer.
        std::function<QList<LayerItem*>()> boundaryItems;
        std::function<bool()> annotationsClickable;
        std::function<QList<LayerItem*>()> annotationItems;
    };

    explicit MapItemPicker(MapService* mapService, QObject* parent = nullptr);
    ~MapItemPicker() override;

    void setProjectAccess(ProjectAccess access) { project = std::move(access); }

    Q_INVOKABLE void processClick(application::MapPosition mapPosition, double zoomLevel, const QGeoCoordinate& point,
                                  int mouseButton);
    Q_INVOKABLE void processClickCtrlPressed(application::MapPosition mapPosition, double zoomLevel,
                                             const QGeoCoordinate& point, int mouseButton);
    Q_INVOKABLE void processDoubleClick(double zoomLevel, const QGeoCoordinate& point);
    Q_INVOKABLE void processPositionChanged(double zoomLevel, const QGeoCoordinate& point);
    Q_INVOKABLE void processPanStarted(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate);
    Q_INVOKABLE void processPanFinished(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate);
    // Takes effect at the next hover update.
    Q_INVOKABLE void setDefaultMapCursor(Qt::CursorShape cursorShape) { defaultCursor = cursorShape; }

    // Listeners are not owned and must remove themselves before they are destroyed.
    void addListener(MapItemPickerListener* listener) { listeners.append(listener); }
    void removeListener(MapItemPickerListener* listener) { listeners.removeOne(listener); }
    // Shows this cursor over the map now (an editing overlay that tracks the pointer itself sets
    // it); announced only when it differs.
    void setCursorShape(int shape);

    // The item whose outline lies within 5 pixels of the point, the nearest (the first on a tie);
    // points and multi-points are never hit. Null when none.
    static LayerItem* pickLayerItem(const QList<LayerItem*>& items, double zoomLevel, const QGeoCoordinate& point);

signals:
    void clickBoundary(const QUuid& id, int mouseButton);
    void clickAnnotation(const QUuid& id, int mouseButton);
    void clickMap(application::MapPosition mapPosition, int mouseButton, const QGeoCoordinate& point);
    void doubleClickBoundary(const QUuid& id);
    void doubleClickAnnotation(const QUuid& id);
    void panStarted(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate);
    void panFinished(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate);
    void cursorShapeChanged();
    void subPolygonSelected(int index);
    void holeSelected(int polygonIndex, int holeIndex);

private:
    bool isGeometryBeingEdited() const;
    LayerItem* pickBoundary(double zoomLevel, const QGeoCoordinate& point);
    LayerItem* pickAnnotation(double zoomLevel, const QGeoCoordinate& point);

    // The outlines' boxes of one source of items, rebuilt when the list or a shape changes.
    class OutlineIndex;
    LayerItem* pickFrom(const std::function<bool()>& clickable, const std::function<QList<LayerItem*>()>& items,
                        std::unique_ptr<OutlineIndex>& index, double zoomLevel, const QGeoCoordinate& point);

    QPointer<MapService> mapService;
    Qt::CursorShape defaultCursor = Qt::ArrowCursor;
    Qt::CursorShape currentCursor = Qt::ArrowCursor;
    QList<MapItemPickerListener*> listeners;
    ProjectAccess project;
    std::unique_ptr<OutlineIndex> boundaryIndex;
    std::unique_ptr<OutlineIndex> annotationIndex;
};
