/*
 * Builds the overviews of a GeoTIFF on the background thread pool and answers the waiting
 * callbacks with the outcome. A request first checks whether overviews exist and then the disk
 * space, which may park it behind a YES or CANCEL question. generateOverviews starts the worker,
 * and a future watcher brings its result back to this object's thread, where the callbacks run.
 * The callback list, the flags and the build records have no lock, so requests belong on that
 * thread; the cancel token that the worker reads is atomic.
 */
#include "kwimage/OverviewsGenerator.h"

#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "imageio/TiffReader.h"
#include "kwimage/FileAccessLocks.h"
#include "kwimage/GeoTiffImage.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QLocale>
#include <QMetaEnum>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <mutex>

using application::Result;

namespace {

// Guards g_probe, which is shared by all generators of the process.
std::mutex g_hooksMutex;
std::function<std::pair<bool, qint64>(qint64)> g_probe;

// Fills this task's share of the progress in one step, for the paths on which no build will move
// it.
void reportShareDone(const helpers::progress::Config& config)
{
    helpers::progress::ProgressUpdater::create(config)->update(1.0f);
}

// The catalogue's question with the available space (one decimal) in place.
NotificationData lowDiskSpaceNotification(qint64 availableBytes)
{
    static_assert(static_cast<int>(notification::Code::LOW_DISK_SPACE_FOR_OVERVIEWS_GENERATION) == 111);
    NotificationData question = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_OVERVIEWS_GENERATION, 0);
    // The caller starts with -1 for an unknown amount; the lower limit of 0 keeps a negative size
    // out of the message.
    question.message = question.message.arg(QLocale().formattedDataSize(std::max<qint64>(availableBytes, 0), 1));
    return question;
}

const char* resultName(Result result)
{
    return QMetaEnum::fromType<Result>().valueToKey(static_cast<int>(result));
}

} // namespace

// The probe replaces LowDiskSpaceChecker for every generator. Setting an empty function brings the
// checker back, because the check tests its copy before calling it.
void OverviewsGenerator::setDiskSpaceProbe(DiskSpaceProbe probe)
{
    const std::lock_guard lock(g_hooksMutex);
    g_probe = std::move(probe);
}

OverviewsGenerator::OverviewsGenerator(QObject* parent) : QObject(parent) {}

OverviewsGenerator::~OverviewsGenerator()
{
    cancelAndWait();
}

void OverviewsGenerator::requestOverviews(GeoTiffImage* image, const helpers::progress::Config& config,
                                          Callback callback)
{
    // Queued before any check, so that whichever path ends the request can answer it through
    // finishCallbacks. A request that arrives during a build just joins the list and shares that
    // build's result.
    m_callbacks.push_back(std::move(callback));
    if (m_running)
        return;
    // The question is already on screen, so it is not asked twice; this callback waits for the
    // same answer. The build started by YES carries the progress configuration of the request that
    // raised the question, so the share of this one is filled now.
    if (m_waitingForDiskSpaceDecision) {
        reportShareDone(config);
        return;
    }
    if (image->hasOverviews()) {
        finishCallbacks(Result::SUCCESS);
        reportShareDone(config);
        return;
    }
    checkOverviewsSufficientDiskSpace(image, config);
}

void OverviewsGenerator::requestOverviewsWithoutDiskCheck(GeoTiffImage* image, const helpers::progress::Config& config,
                                                          Callback callback)
{
    // The callback is called directly and not through the list, so that callbacks waiting for a
    // build or for the disk space answer are left alone.
    if (image->hasOverviews()) {
        if (callback)
            callback(Result::SUCCESS);
        reportShareDone(config);
        return;
    }
    m_callbacks.push_back(std::move(callback));
    generateOverviews(image, config);
}

// The worker's lambda captures this, so the destructor depends on the wait here: no build may
// outlive the object.
void OverviewsGenerator::cancelAndWait()
{
    if (std::none_of(m_builds.begin(), m_builds.end(), [](const Build& b) { return b.future.isRunning(); }))
        return;
    CORV_LOG(corv::log::Debug) << "OverviewsGenerator: Canceling overviews generation and waiting for it to finish...";
    // All tokens are set before the first wait, so that several builds wind down at the same time
    // and not one after the other.
    for (auto& build : m_builds)
        build.cancel->store(1);
    for (auto& build : m_builds)
        build.future.waitForFinished();
    CORV_LOG(corv::log::Debug) << "OverviewsGenerator: Overviews generation finished.";
    // The watcher's finished signal comes through the event loop, which in the destructor is too
    // late. Answering here empties the list, so a slot that still runs afterwards does not call
    // these callbacks again.
    finishCallbacks(Result::CANCELLED);
}

void OverviewsGenerator::checkOverviewsSufficientDiskSpace(GeoTiffImage* image, const helpers::progress::Config& config)
{
    // The probe is copied under the lock and called outside it, so a probe that itself calls
    // setDiskSpaceProbe does not deadlock.
    DiskSpaceProbe probe;
    {
        const std::lock_guard lock(g_hooksMutex);
        probe = g_probe;
    }
    bool enough = false;
    qint64 available = -1;
    if (probe) {
        std::tie(enough, available) = probe(image->fileSizeBytes());
    } else {
        const auto check = LowDiskSpaceChecker::checkOverviewsSpace(image->fileSizeBytes());
        enough = check.enough;
        available = check.bytesAvailable;
    }
    if (enough) {
        generateOverviews(image, config);
        return;
    }
    // Set before the question is published, so that even an immediate answer finds the flag set
    // and its reset is not overwritten.
    m_waitingForDiskSpaceDecision = true;
    QPointer<OverviewsGenerator> self(this);
    QPointer<GeoTiffImage> target(image);
    NotificationData question = lowDiskSpaceNotification(available);
    question.optionCallbacks[notification::YES] = [self, target, config] {
        // The generator is the image's child: both are gone when the answer comes too late.
        if (!self || !target)
            return;
        self->m_waitingForDiskSpaceDecision = false;
        self->generateOverviews(target, config);
    };
    question.optionCallbacks[notification::CANCEL] = [self] {
        if (!self)
            return;
        // No build runs on this path, so the result that the finished slot would record is set
        // here.
        self->m_lastResult = Result::CANCELLED;
        self->m_waitingForDiskSpaceDecision = false;
        self->finishCallbacks(Result::CANCELLED);
    };
    NotificationService::publish(question);
}

void OverviewsGenerator::generateOverviews(GeoTiffImage* image, const helpers::progress::Config& config)
{
    // No busy state is taken: the progress configuration is its mode and weight only, as the
    // progress helpers define it, so it never names a busy-state controller.
    m_running = true;
    // The worker, the build record and the finished slot share this token. Besides carrying the
    // cancel request it identifies the build: the slot finds its record by comparing the pointers.
    auto cancel = std::make_shared<std::atomic_int>(0);
    QPointer<GeoTiffImage> target(image);
    auto* pool = qtgenerics::services::BackgroundService::instance()->threadPool.data();
    auto future = QtConcurrent::run(pool, [this, target, config, cancel]() {
        // Whatever is thrown becomes FAILED here. Otherwise the future would carry the exception
        // and result() would throw it again inside the finished slot.
        try {
            if (!target)
                return Result::CANCELLED;
            return generateOverviewsImpl(target.data(), config, cancel);
        } catch (const std::exception& e) {
            CORV_LOG(corv::log::Error) << "OverviewsGenerator: Creating overviews failed with exception " << e.what();
        } catch (...) {
            CORV_LOG(corv::log::Error) << "OverviewsGenerator: Creating overviews failed with an unknown exception";
        }
        return Result::FAILED;
    });
    m_builds.push_back({future, cancel});
    auto* watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, cancel]() {
        watcher->deleteLater();
        const auto it = std::find_if(m_builds.begin(), m_builds.end(),
                                     [&](const Build& b) { return b.cancel == cancel; });
        if (it == m_builds.end())
            return;
        const Result result = it->future.result();
        // The record and the flags are settled before the callbacks run, so a callback that
        // requests overviews again finds m_running already false.
        m_builds.erase(it);
        m_running = false;
        m_lastResult = result;
        finishCallbacks(result);
    });
    // The future is set after the connection is made; a build that has already ended could
    // otherwise signal before the slot is attached.
    watcher->setFuture(future);
}

Result OverviewsGenerator::generateOverviewsImpl(GeoTiffImage* image, const helpers::progress::Config& config,
                                                 const std::shared_ptr<std::atomic_int>& cancel)
{
    QElapsedTimer timer;
    timer.start();
    CORV_LOG(corv::log::Debug) << "OverviewsGenerator: Creating overviews ...";
    const QString path = image->sourcePath();
    std::unique_ptr<corv::imageio::GeoTiffReader> reader;
    try {
        reader = std::make_unique<corv::imageio::GeoTiffReader>(path.toStdString());
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error)
            << "OverviewsGenerator: Failed to create GeoTiffReader while trying to create overviews for image "
            << path.toStdString() << " exception " << e.what();
        // The progress updater does not exist yet at this point, so the share is filled directly.
        reportShareDone(config);
        return Result::FAILED;
    }
    auto progress = helpers::progress::ProgressUpdater::create(config);
    // A build can be stopped from two sides: this flag follows the cancel of the progress display,
    // the token follows cancelAndWait. Both are tested during the build and again after it.
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    QObject context;
    progress->connectCancel(&context, [cancelled]() {
        CORV_LOG(corv::log::Debug) << "OverviewsGenerator: Creating overviews cancelled.";
        cancelled->store(true);
    });
    progress->start(QCoreApplication::translate("commonStrings::ProgressBarTexts", "Creating overviews…"), 3);

    // Held until the function returns. ReadImageWorker::read takes the matching read lock, so that
    // tiles are not read from a file while its overviews are written into it.
    const auto lock = fileaccess::lockForWriting(path);
    // The function passed in reports the fraction and returns false to stop, so a cancel takes
    // effect at the next progress step.
    const bool built = reader->buildOverviews(
        [&](float fraction) {
            progress->update(fraction);
            return !(cancelled->load() || cancel->load());
        },
        false);
    Result result;
    // A cancel outranks the reader's answer: one that arrives after the last progress step still
    // gives CANCELLED, even when built is true.
    if (cancelled->load() || cancel->load())
        result = Result::CANCELLED;
    else
        result = built ? Result::SUCCESS : Result::FAILED;
    image->setHasOverviews(result == Result::SUCCESS);
    // The progress display is told SUCCESS or FAILED, with a cancel counted as FAILED; the
    // callbacks do receive CANCELLED.
    progress->finish(result == Result::SUCCESS ? Result::SUCCESS : Result::FAILED);
    CORV_LOG(corv::log::Notice) << "OverviewsGenerator: Creating overviews took " << timer.elapsed()
                                << " (ms), result : " << resultName(result);
    return result;
}

void OverviewsGenerator::finishCallbacks(Result result)
{
    // The list is moved out first, because a callback may make a new request and append to
    // m_callbacks, which would invalidate the loop's iterators. The clear gives the moved-from
    // vector a defined empty state.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& callback : callbacks)
        if (callback)
            callback(result);
}
