#pragma once

#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include <QImage>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace tops::entities {
class ZoneDataModel;
}
namespace tops::services {
class ZonesGridImageManager;
}

namespace tops::helpers {

// Counts the cells of every zone in a zone grid image and hands the zone list its areas: cells
// times the cell's area. In QML it follows the grid's changes, counting in the background one
// second after the last of a burst; built from an image it counts once, at once.
class ZoneAreaCalculator : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("targeted_operations/services/ZonesGridImageManager.h")
    Q_MOC_INCLUDE("targeted_operations/entities/ZoneDataModel.h")
    QML_ELEMENT
    Q_PROPERTY(tops::services::ZonesGridImageManager* zoneGridManager MEMBER m_zoneGridManager NOTIFY
                   zoneGridManagerChanged REQUIRED)
    Q_PROPERTY(tops::entities::ZoneDataModel* zoneDataModel READ zoneDataModel WRITE setZoneDataModel NOTIFY
                   zoneDataModelChanged REQUIRED)
public:
    explicit ZoneAreaCalculator(QObject* parent = nullptr);
    ZoneAreaCalculator(std::shared_ptr<QImage> image, double cellSizeInMeters, QObject* parent = nullptr);
    ~ZoneAreaCalculator() override;

    entities::ZoneDataModel* zoneDataModel() const { return m_zoneDataModel; }
    void setZoneDataModel(entities::ZoneDataModel* model);

    void updateZoneDataModelAreas();

signals:
    void zoneGridManagerChanged();
    void zoneDataModelChanged();
    void indicesOccurenceChanged();
    void cellSizeInMetersChanged();

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void countIndicesOccurrence();

private:
    friend struct ZoneAreaCalculatorProbe;
    using Occurrences = QMap<int, int>;
    using CounterFunction = std::function<Occurrences(std::shared_ptr<QImage>)>;

    // The background count runs this function; the handler keeps its own copy.
    void setCounterFunction(CounterFunction function);
    void onManagerChanged();
    void onZoneImageChanged();
    void updateCellSize();
    void onResult();
    void setIndicesOccurence(const Occurrences& occurrences);
    // The zone grid image the manager publishes.
    void takeFromManager();
    // Cells per value; outside (0) and obstacle (250) cells are not counted. Empty once the
    // handler is stopped.
    Occurrences count(const std::shared_ptr<QImage>& image);

    std::shared_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<std::shared_ptr<QImage>, Occurrences>> m_handler;
    CounterFunction m_counterFunction;
    // Held weakly: QML may destroy the manager before the calculator.
    QPointer<services::ZonesGridImageManager> m_zoneGridManager;
    QPointer<entities::ZoneDataModel> m_zoneDataModel;
    std::shared_ptr<QImage> m_image;
    Occurrences m_occurrences;
    std::vector<double> m_areas;
    double m_cellSizeInMeters = 0.0;
    int m_timerId = 0;
    QMutex m_mutex;
    // How long the image must be still before a count.
    static inline std::atomic_int coalescingMs{1000};
};

} // namespace tops::helpers
