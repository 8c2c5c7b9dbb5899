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
    // Asks the user whether to go on with `availableBytes` left; `answer(true)` continues. The
    // window installs notificationQuestion(); without a question (headless) the build is cancelled.
    using DiskSpaceQuestion = std::function<void(qint64 availableBytes, std::function<void(bool)> answer)>;
    static void setDiskSpaceQuestion(DiskSpaceQuestion question);
    // The notification that asks it, with the buttons "Continue" and "Cancel".
    static constexpr int lowDiskSpaceNotificationCode = 111;
    static QString lowDiskSpaceMessage(qint64 availableBytes);
    // Publishes that notification with the available space; "Continue" answers true, "Cancel" false.
    static DiskSpaceQuestion notificationQuestion();
    // Free-space probe (bytes needed -> enough, available); replaceable for tests.
    using DiskSpaceProbe = std::function<std::pair<bool, qint64>(qint64 imageBytes)>;
    static void setDiskSpaceProbe(DiskSpaceProbe probe);

    explicit OverviewsGenerator(QObject* parent = nullptr);
    ~OverviewsGenerator() override;

    void requestOverviews(GeoTiffImage* image, const helpers::progress::Config& config, Callback callback);
    void requestOverviewsWithoutDiskCheck(GeoTiffImage* image, const helpers::progress::Config& config,
                                          Callback callback);
    // Stops the running build and waits for it; its callbacks get CANCELLED.
    void cancelAndWait();

    application::Result lastResult() const { return m_lastResult; }
    void setLastResult(application::Result result) { m_lastResult = result; }
    bool isRunning() const { return m_running; }

private:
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
