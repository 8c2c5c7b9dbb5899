#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/ProgressUpdater.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class GeoTiffImage;

// Builds the overview levels of one GeoTIFF in the background (after a low-disk question), under
// the file's exclusive access lock, and hands one result to every callback queued meanwhile.
class OverviewsGenerator : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(application::Result)>;

    explicit OverviewsGenerator(QObject* parent = nullptr);
    ~OverviewsGenerator() override;

    void requestOverviews(GeoTiffImage* image, const helpers::progress::Config& config, Callback callback);
    void requestOverviewsWithoutDiskCheck(GeoTiffImage* image, const helpers::progress::Config& config,
                                          Callback callback);
    // Stops the running build and waits for it; its callbacks get CANCELLED.
    void cancelAndWait();

    application::Result lastResult() const { return m_lastResult; }
    void setLastResult(application::Result result) { m_lastResult = result; }

private:
    // Free-space probe (image bytes -> enough, available): the tests stand in for a full disk.
    friend struct OverviewsGeneratorTestAccess;
    using DiskSpaceProbe = std::function<std::pair<bool, qint64>(qint64 imageBytes)>;
    static void setDiskSpaceProbe(DiskSpaceProbe probe);

    void checkOverviewsSufficientDiskSpace(GeoTiffImage* image, const helpers::progress::Config& config);
    void generateOverviews(GeoTiffImage* image, const helpers::progress::Config& config);
    application::Result generateOverviewsImpl(GeoTiffImage* image, const helpers::progress::Config& config,
                                              const std::shared_ptr<std::atomic_int>& cancel);
    void finishCallbacks(application::Result result);

    std::vector<Callback> m_callbacks;
    bool m_waitingForDiskSpaceDecision = false;
    bool m_running = false;
    // The future and cancel request of every build under way (the unchecked entry may start a
    // second one): cancelAndWait waits for them all, since a build left running after its image
    // is destroyed would write to the freed image. Each has its own flag, so a cancel does not
    // stop builds requested after it.
    struct Build {
        QFuture<application::Result> future;
        std::shared_ptr<std::atomic_int> cancel;
    };
    std::vector<Build> m_builds;
    application::Result m_lastResult = application::Result::INCOMPLETE;
};
