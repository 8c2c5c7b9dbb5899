#pragma once

#include "geometryio/Geometry.h"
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

class OperationLayer;
namespace corv::image {
class GridDefinition;
}
namespace tops::entities {
class ZoneDataModel;
}
namespace tops::services {
class ZonesGridImageManager;
}

namespace tops::helpers {

struct ZoneAreaCalculatorTestAccess;

// Counts the cells of every zone in a zone grid image and hands the zone list its areas. Where the
// operation layer's boundary is known the areas are those of the cells cut to the boundary less
// the obstacles, as the prescription files cover them; otherwise cells times the cell's area. In
// QML it follows the grid's changes, counting in the background one second after the last of a
// burst; built from an image it counts once, at once.
class ZoneAreaCalculator : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("targeted_operations/services/ZonesGridImageManager.h")
    Q_MOC_INCLUDE("targeted_operations/entities/ZoneDataModel.h")
    QML_ELEMENT
    Q_PROPERTY(tops::services::ZonesGridImageManager* zoneGridManager READ zoneGridManager WRITE setZoneGridManager
                   NOTIFY zoneGridManagerChanged REQUIRED)
    Q_PROPERTY(tops::entities::ZoneDataModel* zoneDataModel READ zoneDataModel WRITE setZoneDataModel NOTIFY
                   zoneDataModelChanged REQUIRED)
    using Occurrences = QMap<int, int>;
    // The ground the cells are cut to: the grid that places them and the layer's boundary and
    // obstacle items.
    struct Field {
        std::shared_ptr<const corv::image::GridDefinition> grid;
        QList<corv::geometry::Geometry<>> boundaries;
        QList<corv::geometry::Geometry<>> obstacles;
    };
    struct Input {
        std::shared_ptr<QImage> image;
        std::shared_ptr<const Field> field; // null: whole cells
    };
    struct Count {
        Occurrences cells;
        // Square metres of the zone list's rows cut to the field; empty for whole cells.
        std::vector<double> clippedAreas;
        bool operator==(const Count&) const = default;
    };
    using CounterFunction = std::function<Count(Input)>;

public:
    explicit ZoneAreaCalculator(QObject* parent = nullptr);
    ZoneAreaCalculator(std::shared_ptr<QImage> image, double cellSizeInMeters, QObject* parent = nullptr);
    // Counts at once with the cells cut to the layer's boundary less its obstacles.
    ZoneAreaCalculator(std::shared_ptr<QImage> image, std::shared_ptr<const corv::image::GridDefinition> grid,
                       OperationLayer* layer, QObject* parent = nullptr);
    ~ZoneAreaCalculator() override;

    services::ZonesGridImageManager* zoneGridManager() const { return m_manager; }
    void setZoneGridManager(services::ZonesGridImageManager* manager);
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
    friend struct ZoneAreaCalculatorTestAccess;
    Occurrences occurrences() const { return m_count.cells; }
    // How long the image must be still before a count (one second unless tests shorten it).
    static void setDefaultCoalescingInterval(int milliseconds) { defaultCoalescingMs = milliseconds; }

    // The background count runs this function; the handler keeps its own copy.
    void setCounterFunction(CounterFunction function);
    void onManagerChanged();
    void onZoneImageChanged();
    void updateCellSize();
    void onResult();
    void setIndicesOccurence(const Count& count);
    // The image and field to count, taken from the manager.
    void takeFromManager();
    // Cells per value; outside (0) and obstacle (250) cells are not counted.
    static Occurrences countOccurrences(const QImage& image);
    // The count of an image, with the areas cut to the field when one is given; empty once the
    // handler is stopped.
    Count count(const Input& input) const;
    // The field of an operation layer on that grid; null without a layer, a grid or a boundary.
    static std::shared_ptr<const Field> fieldOf(OperationLayer* layer,
                                                std::shared_ptr<const corv::image::GridDefinition> grid);

    QPointer<services::ZonesGridImageManager> m_manager;
    QPointer<entities::ZoneDataModel> m_zoneDataModel;
    std::shared_ptr<QImage> m_image;
    std::shared_ptr<const Field> m_field;
    Count m_count;
    std::vector<double> m_areas;
    double m_cellSizeInMeters = 0.0;
    int m_timerId = 0;
    int m_coalescingMs = defaultCoalescingMs;
    QMutex m_mutex;
    CounterFunction m_counterFunction;
    // Shared with the background service, which stops it when this calculator goes.
    std::shared_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<Input, Count>> m_handler;
    static inline std::atomic_int defaultCoalescingMs{1000};
};

} // namespace tops::helpers
