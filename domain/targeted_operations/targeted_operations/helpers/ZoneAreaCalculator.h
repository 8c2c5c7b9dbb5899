#pragma once

#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include <QImage>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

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

// Counts the cells of every zone in a zone grid image and hands the zone list its areas (cells
// times the cell's area). In QML it follows the grid's changes, counting in the background one
// second after the last of a burst; built from an image it counts once, at once.
class ZoneAreaCalculator : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("targeted_operations/services/ZonesGridImageManager.h")
    Q_MOC_INCLUDE("targeted_operations/entities/ZoneDataModel.h")
    QML_ELEMENT
    Q_PROPERTY(tops::services::ZonesGridImageManager* zoneGridManager READ zoneGridManager WRITE setZoneGridManager
                   NOTIFY zoneGridManagerChanged REQUIRED)
    Q_PROPERTY(tops::entities::ZoneDataModel* zoneDataModel READ zoneDataModel WRITE setZoneDataModel NOTIFY
                   zoneDataModelChanged REQUIRED)
public:
    using Occurrences = QMap<int, int>;
    using CounterFunction = std::function<Occurrences(std::shared_ptr<QImage>)>;

    explicit ZoneAreaCalculator(QObject* parent = nullptr);
    ZoneAreaCalculator(std::shared_ptr<QImage> image, double cellSizeInMeters, QObject* parent = nullptr);
    ~ZoneAreaCalculator() override;

    services::ZonesGridImageManager* zoneGridManager() const { return m_manager; }
    void setZoneGridManager(services::ZonesGridImageManager* manager);
    entities::ZoneDataModel* zoneDataModel() const { return m_zoneDataModel; }
    void setZoneDataModel(entities::ZoneDataModel* model);

    void updateZoneDataModelAreas();
    Occurrences occurrences() const { return m_occurrences; }
    const std::vector<double>& areas() const { return m_areas; }
    double cellSizeInMeters() const { return m_cellSizeInMeters; }
    // How long the image must be still before a count (one second unless tests shorten it).
    static void setDefaultCoalescingInterval(int milliseconds) { defaultCoalescingMs = milliseconds; }

    // Cells per value; outside (0) and obstacle (250) cells are not counted.
    static Occurrences countOccurrences(const QImage& image);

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
    // The background count runs this function; the handler keeps its own copy.
    void setCounterFunction(CounterFunction function);
    void onManagerChanged();
    void onZoneImageChanged();
    void updateCellSize();
    void onResult();
    void setIndicesOccurence(const Occurrences& occurrences);

    QPointer<services::ZonesGridImageManager> m_manager;
    QPointer<entities::ZoneDataModel> m_zoneDataModel;
    std::shared_ptr<QImage> m_image;
    Occurrences m_occurrences;
    std::vector<double> m_areas;
    double m_cellSizeInMeters = 0.0;
    int m_timerId = 0;
    int m_coalescingMs = defaultCoalescingMs;
    QMutex m_mutex;
    CounterFunction m_counterFunction;
    std::unique_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<std::shared_ptr<QImage>, Occurrences>> m_handler;
    static inline std::atomic_int defaultCoalescingMs{1000};
};

} // namespace tops::helpers
