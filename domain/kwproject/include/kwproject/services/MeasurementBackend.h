#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/models/EditableGeometryItem.h"

#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class MapService;

// The map's measuring tool: owns the distance or area being drawn and sets the map cursor while
// measuring. A kept measurement is taken over by the project and becomes an annotation.
class MeasurementBackend : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(MeasurementItem* measurementItem READ measurementItem NOTIFY measurementItemChanged)
    Q_PROPERTY(State measurementState READ measurementState NOTIFY measurementStateChanged)
    Q_PROPERTY(application::GeometryType geometryType READ geometryType NOTIFY geometryTypeChanged)

public:
    enum class State { DEFAULT = 0, MEASURE = 1, BLOCKED = 2 };
    Q_ENUM(State)

    explicit MeasurementBackend(MapService* mapService, QObject* parent = nullptr);
    ~MeasurementBackend() override;

    MeasurementItem* measurementItem() const { return item; }
    State measurementState() const { return state; }
    application::GeometryType geometryType() const { return type; }

    Q_INVOKABLE void enterMeasurementMode(application::GeometryType geometryType);
    Q_INVOKABLE void addMeasurement(const QGeoCoordinate& coordinate);
    // False (and an error notification) for an invalid measurement; false without one.
    Q_INVOKABLE bool validateMeasurementWithNotification();
    Q_INVOKABLE void exitMeasurementMode();

    // Hands the measurement over; the caller owns it (null when there is none).
    MeasurementItem* takeMeasurementItem();
    void blockMeasurement();
    void restartMeasurement();
    // The workspace states' name for it: measuring goes on once annotation mode has ended.
    void resumeMeasurement() { restartMeasurement(); }

signals:
    void measurementItemChanged();
    void measurementStateChanged();
    void geometryTypeChanged();

private:
    void setState(State value);
    void dropMeasurementItem();

    QPointer<MapService> mapService;
    QPointer<MeasurementItem> item;
    State state = State::DEFAULT;
    application::GeometryType type = application::GeometryType::INVALID;
};
