#include "kwproject/services/MeasurementBackend.h"

#include "core/NotificationService.h"
#include "kwmap/MapService.h"
#include "utils/Log.h"


MeasurementBackend::MeasurementBackend(MapService* mapService, QObject* parent)
    : QObject(parent), mapService(mapService)
{
    connect(this, &MeasurementBackend::measurementStateChanged, this, [this] {
        if (state != State::BLOCKED && this->mapService) {
            this->mapService->setMapCursor(Qt::CrossCursor);
        }
    });
}

MeasurementBackend::~MeasurementBackend()
{
    CORV_LOG(corv::log::Debug) << "Deleting MeasurementBackend";
    dropMeasurementItem();
}

void MeasurementBackend::setState(State value)
{
    if (state != value) {
        state = value;
        emit measurementStateChanged();
    }
}

void MeasurementBackend::dropMeasurementItem()
{
    if (!item) {
        return;
    }
    MeasurementItem* dropped = item;
    dropped->disconnect();
    dropped->deleteLater();
    item = nullptr;
    emit measurementItemChanged();
}

void MeasurementBackend::enterMeasurementMode(application::GeometryType geometryType)
{
    dropMeasurementItem();
    if (type != geometryType) {
        type = geometryType;
        emit geometryTypeChanged();
    }
    setState(State::DEFAULT);
}

void MeasurementBackend::addMeasurement(const QGeoCoordinate& coordinate)
{
    if (state == State::BLOCKED) {
        return;
    }
    // A measurement still held stays a child of the back end and goes with it.
    item = new MeasurementItem(type, coordinate, this);
    setState(State::MEASURE);
    emit measurementItemChanged();
}

bool MeasurementBackend::validateMeasurementWithNotification()
{
    if (!item) {
        return false;
    }
    if (item->valid()) {
        return true;
    }
    NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_TO_CREATE_AREA);
    return false;
}

void MeasurementBackend::exitMeasurementMode()
{
    // Without a measurement the stored type is the one a new measurement would get.
    enterMeasurementMode(item ? item->type() : type);
}

MeasurementItem* MeasurementBackend::takeMeasurementItem()
{
    MeasurementItem* taken = item;
    if (taken) {
        taken->setParent(nullptr);
    }
    item = nullptr;
    emit measurementItemChanged();
    return taken;
}

void MeasurementBackend::blockMeasurement()
{
    setState(State::BLOCKED);
    dropMeasurementItem();
}

void MeasurementBackend::restartMeasurement()
{
    if (type != application::GeometryType::INVALID) {
        enterMeasurementMode(type);
    }
}
