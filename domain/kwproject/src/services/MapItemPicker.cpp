#include "kwproject/services/MapItemPicker.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwmap/MapService.h"
#include "kwproject/models/LayerItem.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace helpers::geometry {
double metersPerPixel(double latitude, double zoomLevel)
{
    return std::cos(latitude * std::numbers::pi / 180.0) * 40075016.686 / std::exp2(zoomLevel + 8.0);
}
} // namespace helpers::geometry

namespace {
constexpr double kPickMarginPixels = 25.0;
constexpr double kPickSquaredPixels = 25.0;

template <typename Call>
bool get(const std::function<Call>& f)
{
    return f && f();
}
} // namespace

MapItemPicker::MapItemPicker(MapService* mapService, QObject* parent) : QObject(parent), mapService(mapService)
{
    connect(this, &MapItemPicker::cursorShapeChanged, this, [this] {
        if (this->mapService) {
            this->mapService->setMapCursor(currentCursor);
        }
    });
}

LayerItem* MapItemPicker::pickLayerItem(const QList<LayerItem*>& items, double zoomLevel, const QGeoCoordinate& point)
{
    if (items.isEmpty()) {
        return nullptr;
    }
    // The 25-pixel margin in degrees at the pointer, worked out once for all items.
    const double margin = kPickMarginPixels * helpers::geometry::metersPerPixel(point.latitude(), zoomLevel);
    const double marginLatitude = std::abs(point.atDistanceAndAzimuth(margin, 0).latitude() - point.latitude());
    const double marginLongitude = std::abs(point.atDistanceAndAzimuth(margin, 90).longitude() - point.longitude());
    LayerItem* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (LayerItem* item : items) {
        if (item == nullptr || item->type() == application::GeometryType::MULTIPOINT) {
            continue;
        }
        const GeometryItem* g = item->geometry();
        if (g == nullptr || g->type() == application::GeometryType::POINT ||
            g->type() == application::GeometryType::MULTIPOINT) {
            continue;
        }
        const QGeoRectangle box = g->geoBoundingBox();
        if (!box.isValid() || point.latitude() > box.topLeft().latitude() + marginLatitude ||
            point.latitude() < box.bottomRight().latitude() - marginLatitude ||
            point.longitude() < box.topLeft().longitude() - marginLongitude ||
            point.longitude() > box.bottomRight().longitude() + marginLongitude) {
            continue;
        }
        double d = std::numeric_limits<double>::infinity();
        const auto& polygons = g->geoPolygons();
        if (g->type() == application::GeometryType::LINE) {
            if (!polygons.isEmpty()) {
                d = helpers::coordinates::squaredPixelDistanceToPath(point, polygons.first().perimeter(), zoomLevel,
                                                                     false);
            }
        } else {
            for (const QGeoPolygon& polygon : polygons) {
                d = std::min(d, helpers::coordinates::squaredPixelDistanceToPath(point, polygon.perimeter(),
                                                                                 zoomLevel, true));
            }
        }
        if (d < bestDistance) {
            bestDistance = d;
            best = item;
        }
    }
    return bestDistance < kPickSquaredPixels ? best : nullptr;
}

bool MapItemPicker::isGeometryBeingEdited() const
{
    return get(project.geometryBeingEdited);
}

LayerItem* MapItemPicker::pickBoundary(double zoomLevel, const QGeoCoordinate& point) const
{
    if (!get(project.boundariesClickable) || !project.boundaryItems) {
        return nullptr;
    }
    return pickLayerItem(project.boundaryItems(), zoomLevel, point);
}

LayerItem* MapItemPicker::pickAnnotation(double zoomLevel, const QGeoCoordinate& point) const
{
    if (!get(project.annotationsClickable) || !project.annotationItems) {
        return nullptr;
    }
    return pickLayerItem(project.annotationItems(), zoomLevel, point);
}

void MapItemPicker::processClick(application::MapPosition mapPosition, double zoomLevel, const QGeoCoordinate& point,
                                 int mouseButton)
{
    if (!isGeometryBeingEdited()) {
        if (LayerItem* boundary = pickBoundary(zoomLevel, point)) {
            emit clickBoundary(boundary->id(), mouseButton);
            return;
        }
        if (LayerItem* annotation = pickAnnotation(zoomLevel, point)) {
            emit clickAnnotation(annotation->id(), mouseButton);
            return;
        }
    }
    // Newest listener first; a copy, since a listener may unregister itself while handling.
    const auto current = listeners;
    for (auto it = current.crbegin(); it != current.crend(); ++it) {
        if ((*it)->onClick(mapPosition, zoomLevel, point, mouseButton)) {
            return;
        }
    }
    emit clickMap(mapPosition, mouseButton, point);
}

void MapItemPicker::processClickCtrlPressed(application::MapPosition mapPosition, double zoomLevel,
                                            const QGeoCoordinate& point, int mouseButton)
{
    const auto current = listeners;
    for (auto it = current.crbegin(); it != current.crend(); ++it) {
        if ((*it)->onClickCtrlPressed(mapPosition, zoomLevel, point, mouseButton)) {
            return;
        }
    }
}

void MapItemPicker::processDoubleClick(double zoomLevel, const QGeoCoordinate& point)
{
    if (isGeometryBeingEdited()) {
        return;
    }
    if (LayerItem* boundary = pickBoundary(zoomLevel, point)) {
        emit doubleClickBoundary(boundary->id());
        return;
    }
    if (LayerItem* annotation = pickAnnotation(zoomLevel, point)) {
        emit doubleClickAnnotation(annotation->id());
        return;
    }
    const auto current = listeners;
    for (MapItemPickerListener* listener : current) {
        if (listener->onDoubleClick(zoomLevel, point)) {
            return;
        }
    }
}

void MapItemPicker::processPositionChanged(double zoomLevel, const QGeoCoordinate& point)
{
    if (project.projectState && project.projectState() == application::ProjectState::MEASURE) {
        return;
    }
    const auto current = listeners;
    if (isGeometryBeingEdited()) {
        for (MapItemPickerListener* listener : current) {
            listener->onPositionChanged(zoomLevel, point);
        }
        return;
    }
    bool hit = pickAnnotation(zoomLevel, point) != nullptr || pickBoundary(zoomLevel, point) != nullptr;
    for (auto it = current.cbegin(); !hit && it != current.cend(); ++it) {
        hit = (*it)->onPositionChanged(zoomLevel, point);
    }
    const Qt::CursorShape cursor = hit ? Qt::PointingHandCursor : defaultCursor;
    if (cursor != currentCursor) {
        currentCursor = cursor;
        emit cursorShapeChanged();
    }
}

void MapItemPicker::processPanStarted(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate)
{
    emit panStarted(mousePositionOnScreen, coordinate);
}

void MapItemPicker::processPanFinished(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate)
{
    emit panFinished(mousePositionOnScreen, coordinate);
}
