#pragma once

#include "targeted_operations/helpers/ZoneStatistics.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>
#include <unordered_map>
#include <memory>
#include <mutex>
#include <string>

class OperationLayer;

namespace corv::image {
class GridDefinition;
}
namespace tops::services {
class ZonesGridImageManager;
}
namespace tops::helpers {
class ZonesStatisticsCalculator;
}
struct ZonesStatisticsTestAccess;

// Runs one zone statistics computation in the background; it can be cancelled and says how it ended.
class StatisticsService : public QObject {
    Q_OBJECT
public:
    StatisticsService();
    ~StatisticsService() override;

    // Must not be called while a run is in progress (see isRunning).
    void runStatistics(const std::string& path, std::shared_ptr<const corv::image::GridDefinition> grid,
                       std::shared_ptr<const QImage> zoneImage, float minValue, float maxValue,
                       std::function<void(float)> progress);
    // Returns whether a cancel had been asked for already; false when idle.
    bool cancel();
    bool isRunning() const { return m_watcher.isRunning(); }
    void waitForFinished() { m_watcher.waitForFinished(); }
    // Means of the last completed run per zone value (the no-value mark without counted values).
    void meanIndicesByZone(std::unordered_map<int, double>& out) const;

signals:
    void statisticsReady();

private:
    // The calculator reads how a run ended and adopts a run it waited for; tests read the outcome.
    friend class tops::helpers::ZonesStatisticsCalculator;
    friend struct ZonesStatisticsTestAccess;
    // How the last run ended: a failed or cancelled run is told apart from a completed one.
    enum class Outcome { None, Completed, Failed, Cancelled };
    Outcome lastOutcome() const { return m_outcome; }
    // Takes over the result of a finished run (done on the finish signal; callers that waited for
    // the run call it themselves).
    void adoptFinishedRun();

    // The run's progress callback: reports to the stored progress function and stops the run once
    // a cancel was asked for.
    std::function<bool(float)> cancelProgressCallback();

    std::shared_ptr<corv::tops::StatisticsResult> m_result = std::make_shared<corv::tops::StatisticsResult>();
    std::atomic_bool m_canceled{false};
    std::function<void(float)> m_progress;
    QFutureWatcher<void> m_watcher;
    Outcome m_outcome = Outcome::None;
    mutable std::mutex m_mutex; // guards the result and the outcome written by the run
    Outcome m_runOutcome = Outcome::None;
    std::shared_ptr<corv::tops::StatisticsResult> m_runResult;
};

namespace tops::helpers {

// Keeps the mean index (or elevation) per zone of an operation layer up to date while the
// statistics are shown: waits for edits to settle (500 ms), restarts a run an edit made stale, and
// writes the means into the zone list. A failed run gives the no-value mark (logged at WARNING); a
// cancelled run leaves the zone list as it was and keeps the need for an update.
class ZonesStatisticsCalculator : public QObject {
    Q_OBJECT
public:
    ZonesStatisticsCalculator(services::ZonesGridImageManager* manager, OperationLayer* layer,
                              QObject* parent = nullptr);
    ZonesStatisticsCalculator(std::shared_ptr<QImage> zoneImage, std::shared_ptr<const corv::image::GridDefinition> grid,
                              OperationLayer* layer, QObject* parent = nullptr);
    ~ZonesStatisticsCalculator() override;

    void setActive(bool value);
    void calculateSynchronously(const std::function<void(float)>& progress);

signals:
    void activeChanged();

private slots:
    void asyncUpdate();

private:
    // Tests shorten the settling interval and read the activity, the need for an update and the service.
    friend struct ::ZonesStatisticsTestAccess;
    static void setDefaultSettlingInterval(int milliseconds) { defaultSettlingMs = milliseconds; }
    bool active() const { return m_active; }
    bool needsUpdate() const { return m_needsUpdate; }
    StatisticsService* service() const { return m_service; }
    void onZoneImageChanged();
    void onReady();
    void startRun();
    bool hasStatistics() const;
    // Whether a run can start; clears the means of a layer without values.
    bool canRun();
    void applyMeans();
    std::pair<float, float> valueRange() const;

    StatisticsService* m_service = nullptr;
    QPointer<services::ZonesGridImageManager> m_manager;
    QPointer<OperationLayer> m_layer;
    std::shared_ptr<QImage> m_zoneImage;
    std::shared_ptr<const corv::image::GridDefinition> m_grid;
    std::atomic_bool m_restartPending{false};
    QTimer m_timer;
    bool m_active = false;
    bool m_needsUpdate = true;
    static inline std::atomic_int defaultSettlingMs{500};
};

} // namespace tops::helpers
