#include "tellan/controllers/GeoCodingController.h"

#include "OpenProject.h"

#include "core/NotificationTypes.h"
#include "kwmap/GeoStringHelper.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MapOverlayController.h"

#include "utils/Log.h"

#include <QDebug>
#include <QGeoAddress>
#include <QGeoLocation>

namespace tellan::controllers {

using commonUI::controllers::openProject;

namespace {
constexpr const char* kLog = "GeoCodingController: ";
} // namespace

GeoCodingController::GeoCodingController(QObject* parent)
    : QObject(parent), m_model(new kwmap::entities::GeoLocationModel(this))
{
    if (Project* project = openProject(); project && project->mapService())
        connect(project->mapService(), &MapService::mapCenterChanged, this, &GeoCodingController::onMapCenterChanged);
}

void GeoCodingController::setService(kwmap::services::GeoCodingService* service)
{
    if (m_service == service)
        return;
    m_service = service;
    if (m_service) {
        // Unique: a second service would otherwise run every search and every move twice.
        connect(this, &GeoCodingController::searchStringChanged, this, &GeoCodingController::onSearchChanged,
                Qt::UniqueConnection);
        // Queued: a row inserted while the reset is still being announced would reach the views
        // that have not yet taken the reset.
        connect(m_model, &QAbstractItemModel::modelReset, this, &GeoCodingController::addCoordinateResult,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        connect(this, &GeoCodingController::moveMapToCoordinate, this, &GeoCodingController::moveToCoordinate,
                Qt::UniqueConnection);
        connect(this, &GeoCodingController::moveMapToBounds, this, &GeoCodingController::moveToBounds,
                Qt::UniqueConnection);
    }
    emit serviceChanged();
}

void GeoCodingController::setSearchString(const QString& text)
{
    if (text == m_searchString)
        return;
    m_searchString = text;
    emit searchStringChanged(true);
}

bool GeoCodingController::isCoordinateText(const QString& text)
{
    return GeoStringHelper::isDecimalDegrees(text) || GeoStringHelper::isDegreesMinutesSeconds(text);
}

QGeoCoordinate GeoCodingController::parseCoordinateText(const QString& text)
{
    if (GeoStringHelper::isDegreesMinutesSeconds(text))
        return GeoStringHelper::parseDegreesMinutesSeconds(text);
    if (GeoStringHelper::isDecimalDegrees(text))
        return GeoStringHelper::parseDecimalDegrees(text);
    return {};
}

void GeoCodingController::onMapCenterChanged(application::MapPosition, const QGeoShape&, const QGeoCoordinate& center, double)
{
    m_lastCenter = center;
}

void GeoCodingController::onSearchChanged(bool startSearch)
{
    Project* project = openProject();
    if (!project) {
        CORV_LOG(corv::log::Critical) << kLog << "Cannot find current project! Cannot continue askForCancelLayerItemEditing()";
        return;
    }
    QPointer<GeoCodingController> self(this);
    const auto answer = [self, startSearch](notification::Option option) {
        if (self && option == notification::Option::YES)
            self->search(startSearch);
    };
    if (AnnotationBackend* annotations = project->annotationBackend(); annotations && annotations->editingAnnotation()) {
        annotations->askForCancel(answer);
        return;
    }
    if (BoundaryBackend* boundaries = project->boundaryBackend(); boundaries && boundaries->editingBoundary()) {
        boundaries->askForCancel(answer);
        return;
    }
    search(startSearch);
}

void GeoCodingController::search(bool startSearch)
{
    if (m_searchString.isEmpty() || isCoordinateText(m_searchString)) {
        // Typed coordinates never go to the service: the reset adds their single result.
        m_model->clear();
        return;
    }
    if (startSearch && m_service)
        m_service->getGeocode(m_model, m_searchString, kResultLimit, m_lastCenter, 0, QGeoShape());
}

void GeoCodingController::addCoordinateResult()
{
    if (!isCoordinateText(m_searchString))
        return;
    const QGeoCoordinate coordinate = parseCoordinateText(m_searchString);
    if (!coordinate.isValid()) {
        CORV_LOG(corv::log::Error) << kLog << "QGeocoordinate is invalid. Cannot continue to add GPS location in search result list.";
        return;
    }
    const QString text = MeasurementSystemHelper::instance()->formatCoord(coordinate);
    QGeoAddress address;
    address.setText(text);
    QGeoLocation location;
    location.setCoordinate(coordinate);
    location.setAddress(address);
    location.setExtendedAttributes({{QStringLiteral("name"), QStringLiteral("GPS")}, {QStringLiteral("full_address"), text}});
    m_model->prependLocation(location);
    m_model->setSelectedIndex(0);
}

void GeoCodingController::selectSearchResult(int index)
{
    if (index < 0 || index >= m_model->rowCount())
        return;
    const QString address = m_model->getFullAddress(index);
    // Taken before the text changes: a coordinate text empties the list, and its single result
    // comes back only after the reset.
    const QGeoRectangle bounds = m_model->boundingRectangleAt(index);
    const QGeoCoordinate coordinate = m_model->coordinateAt(index);
    if (address != m_searchString) {
        m_searchString = address;
        emit searchStringChanged(false);
    }
    if (bounds.isValid() && bounds.width() > 0 && bounds.height() > 0)
        emit moveMapToBounds(bounds);
    else
        emit moveMapToCoordinate(coordinate);
}

void GeoCodingController::moveToCoordinate(const QGeoCoordinate& coordinate)
{
    Project* project = openProject();
    if (!project || !project->mapService()) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot access project! Abort move map to coordinate " << coordinate.toString().toStdString();
        return;
    }
    if (MapOverlayController* overlay = project->mapOverlayController())
        emit overlay->placeLocator(coordinate, false);
    MapService* map = project->mapService();
    map->setAnimationEnabled(false);
    map->moveMapToCoordinateWithZoom(application::MapPosition::LEFT, coordinate, kCoordinateZoom);
    map->setAnimationEnabled(true);
}

void GeoCodingController::moveToBounds(const QGeoRectangle& bounds)
{
    Project* project = openProject();
    if (!project || !project->mapService()) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot access project! Abort move map to bounding box (center: "
                                   << bounds.center().toString().toStdString() << ")";
        return;
    }
    if (MapOverlayController* overlay = project->mapOverlayController())
        emit overlay->placeLocator(bounds.center(), false);
    MapService* map = project->mapService();
    map->setAnimationEnabled(false);
    map->moveMapToBounds(application::MapPosition::LEFT, bounds, true);
    map->setAnimationEnabled(true);
}

} // namespace tellan::controllers
