/*
 * Runs an import::ProcessingPipeline one step at a time on a background thread and reports
 * progress, previews and a final result through signals. start() prepares the progress display and
 * the finish handler, threadLoop() repeats stepOnce() until END, ERROR or a cancel, and
 * runFinishedHandler() then closes the run and drops the pipeline, so another run needs a new one.
 * m_pipelineLock covers a step and settings changes, m_stateLock the last state, and m_reasonLock
 * the failure texts. Pipeline callbacks give up m_pipelineLock while they report.
 */
#include "import/ProcessImagesWorker.h"

#include "KillPoint.h"

#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Besides marking log output, this prefix lets failureReasonOf() recognise and skip the worker's
// own lines, so messages logged here should keep it.
const char* kLog = "ProcessImagesWorker: ";

QString resultKey(application::Result result)
{
    return QString::fromLatin1(QMetaEnum::fromType<application::Result>().valueToKey(static_cast<int>(result)));
}

} // namespace

// Releases the pipeline lock for the life of a callback, and takes it back afterwards, but only
// on the stepping thread: the pipeline also calls back from its own worker threads, which never
// held the lock.
class ProcessImagesWorker::LockRelease {
public:
    // The decision is taken once and kept in m_owned, so the destructor locks again exactly when
    // the constructor unlocked. Without the thread check, a callback from another thread would
    // unlock a mutex it doesn't hold.
    explicit LockRelease(ProcessImagesWorker& worker)
        : m_worker(worker), m_owned(worker.m_steppingThread.load() == std::this_thread::get_id())
    {
        if (m_owned)
            m_worker.m_pipelineLock.unlock();
    }
    ~LockRelease()
    {
        if (m_owned)
            m_worker.m_pipelineLock.lock();
    }
    LockRelease(const LockRelease&) = delete;
    LockRelease& operator=(const LockRelease&) = delete;

private:
    ProcessImagesWorker& m_worker;
    bool m_owned;
};

ProcessImagesWorker::ProcessImagesWorker() : QObject(nullptr)
{
    // The type is registered under this second name as well, because queued connections look up
    // argument types by the name spelled in the signal's signature.
    qRegisterMetaType<import::WorkerItem>("ProcessImagesWorker::WorkerItem");
    qRegisterMetaType<import::WorkerItem>();
    qRegisterMetaType<application::Result>();
    qRegisterMetaType<import::RunReport>();
}

// The background task uses this object's members, so destruction has to block until the current
// step returns and the loop sees the cancel flag.
ProcessImagesWorker::~ProcessImagesWorker()
{
    qDebug().noquote().nospace() << kLog << "Destroying worker...";
    if (isRunning()) {
        qDebug().noquote().nospace() << kLog << "Requesting cancellation and waiting for processing thread to finish...";
        m_cancel.exchange(true);
        m_future.waitForFinished();
        // The handler is still set if the service has not delivered the result yet. Running it
        // here closes the progress display and emits the final signal while the object still
        // exists.
        if (m_finishedHandler)
            runFinishedHandler(application::Result::CANCELLED);
    }
    qDebug().noquote().nospace() << kLog << "Worker destroyed.";
}

// Returns false if there is no factory or the factory yields nothing; a pipeline set earlier then
// stays in place.
bool ProcessImagesWorker::createPipeline(const corv::config::Config& configuration, const QString& cameraParametersFile)
{
    const auto factory = import::pipelineFactory();
    std::unique_ptr<import::ProcessingPipeline> pipeline = factory ? factory(configuration, cameraParametersFile) : nullptr;
    if (!pipeline)
        return false;
    setPipeline(std::move(pipeline));
    return true;
}

void ProcessImagesWorker::setPipeline(std::unique_ptr<import::ProcessingPipeline> pipeline)
{
    m_pipeline = std::move(pipeline);
    if (m_pipeline)
        connectPipeline();
}

// Needs a pipeline to be set first, otherwise the settings are dropped. The lock makes the call
// wait until the running step ends or a callback on the stepping thread releases it.
void ProcessImagesWorker::setSettings(const import::WorkerSettings& settings)
{
    if (!m_pipeline)
        return;
    std::lock_guard lock(m_pipelineLock);
    m_workflow = settings.workflow;
    m_pipeline->configure(settings);
}

void ProcessImagesWorker::setPhotoStreaming(bool on)
{
    if (m_pipeline)
        m_pipeline->setPhotoStreaming(on);
}

// A default-constructed future counts as finished, so this is false before the first start and
// again once the finish handler has reset m_future.
bool ProcessImagesWorker::isRunning() const { return m_future.isStarted() && !m_future.isFinished(); }

void ProcessImagesWorker::cancel()
{
    qDebug().noquote().nospace() << kLog << "Cancel triggered by user, requesting cancellation from pipeline.";
    m_cancel.exchange(true);
}

// Does nothing without a pipeline or while a run is active. The cancel flag and last state are
// reset before the task is launched, so a cancel from an earlier run can't end the new one.
void ProcessImagesWorker::start(const helpers::progress::Config& progressConfig)
{
    if (!m_pipeline || isRunning())
        return;
    m_future = {};
    m_cancel.exchange(false);
    {
        std::lock_guard lock(m_stateLock);
        m_lastState = START;
    }
    m_updater = helpers::progress::ProgressUpdater::create(progressConfig);
    m_updater->connectCancel(this, [this] { cancel(); });
    const QString text = stepText(START);
    m_updater->start(text, 3);
    if (auto* target = helpers::progress::ProgressTarget::target()) {
        target->setProgressMessage(text);
        // The bar blends the estimate into its first tenth, before its own pace says much.
        if (m_timeEstimation > 0.0)
            QMetaObject::invokeMethod(target, [target, seconds = float(m_timeEstimation)] { target->setTimeEstimation(seconds); },
                                      Qt::QueuedConnection);
    }
    m_pipeline->setProgressCallback([this](float fraction) { return onProgress(fraction); });
    // Must be set before runInThread(), since the completion callback and the destructor both rely
    // on it.
    m_finishedHandler = [this](application::Result result) {
        qDebug().noquote().nospace() << kLog << "Pipeline thread finished, result is " << resultKey(result);
        m_future = {};
        if (m_pipeline)
            m_pipeline->setProgressCallback({});
        // The progress display only learns success or failure, so a cancelled run closes as FAILED
        // there, while processingImagesFinished carries the real result.
        if (m_updater)
            m_updater->finish(result == application::Result::SUCCESS ? application::Result::SUCCESS
                                                                      : application::Result::FAILED);
        m_updater.reset();
        // Paths and report are read here because the pipeline is destroyed just below. It is gone
        // before processingImagesFinished, so a directly connected slot can install a new pipeline
        // and call start() again.
        if (result == application::Result::SUCCESS && m_pipeline) {
            m_orthomosaicPaths = m_pipeline->orthomosaicPaths();
            m_dsmPath = m_pipeline->dsmPath();
            emit processReportAvailable(m_pipeline->runReport());
        }
        m_pipeline.reset();
        emit processingImagesFinished(result);
    };
    auto* service = qtgenerics::services::BackgroundService::instance();
    m_future = service->runInThread(this, [this] { return threadLoop(); },
                                    [this](application::Result result) { runFinishedHandler(result); });
    if (m_future.isCanceled() && m_future.isFinished()) {
        // No pool to run on: the job ends at once.
        runFinishedHandler(application::Result::CANCELLED);
    }
}

void ProcessImagesWorker::runFinishedHandler(application::Result result)
{
    // The handler is moved out before the call, so it runs at most once per run even though the
    // service callback, start() and the destructor can all get here. A later call finds it empty
    // and does nothing.
    auto handler = std::move(m_finishedHandler);
    m_finishedHandler = nullptr;
    if (handler)
        handler(result);
}

// Executes one pipeline step under m_pipelineLock and returns the next state, with any exception
// turned into ERROR and its text kept for failureReasonOf().
int ProcessImagesWorker::stepOnce()
{
    std::unique_lock lock(m_pipelineLock);
    // Marks this thread as the lock holder, so that LockRelease unlocks only for callbacks made
    // from inside the step. The default id stored afterwards matches no running thread.
    m_steppingThread.store(std::this_thread::get_id());
    int state = ERROR;
    try {
        state = m_pipeline->step();
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kLog << "Pipeline execute failed: " << error.what();
        std::lock_guard reason(m_reasonLock);
        m_exceptionText = QString::fromUtf8(error.what());
        state = ERROR;
    } catch (...) {
        // Anything else thrown out of a state would leave the pool task and be raised again when
        // the GUI thread reads the result, ending the program; the run fails instead.
        CORV_LOG(corv::log::Error) << kLog << "Pipeline execute failed: unknown exception";
        std::lock_guard reason(m_reasonLock);
        m_exceptionText = QStringLiteral("unknown exception");
        state = ERROR;
    }
    m_steppingThread.store(std::thread::id());
    return state;
}

application::Result ProcessImagesWorker::threadLoop()
{
    qDebug().noquote().nospace() << kLog << "Processing thread started.";
    {
        std::lock_guard reason(m_reasonLock);
        m_failureReason.clear();
        m_exceptionText.clear();
    }
    // The errors the run logs: the last one tells the user why a failed run failed.
    corv::utils::LogErrorRecorder errors;
    int state = START;
    int failedIn = START;
    do {
        {
            std::lock_guard lock(m_stateLock);
            // Remembers the state the step starts in, since m_lastState is overwritten with ERROR
            // when the step fails. If STITCH fails, failedIn is still STITCH and the message can
            // name it.
            failedIn = m_lastState;
        }
        state = stepOnce();
        {
            std::lock_guard lock(m_stateLock);
            if (state != m_lastState) {
                qDebug().noquote().nospace() << kLog << "Pipeline state changed to " << stateName(state);
                // onProgress() picks its band and text from this value, so progress during a step
                // is reported under the state returned by the step before it.
                m_lastState = state;
                import::killIfRequestedAt(stateName(state));
            }
        }
        if (state == END || state == ERROR)
            break;
    } while (!m_cancel.load());
    const bool cancelled = m_cancel.load();
    qDebug().noquote().nospace() << kLog << "Pipeline execution finished with state = " << stateName(state)
                       << ", cancel = " << (cancelled ? "true" : "false");
    // Cancellation is tested first, so a cancel that arrives during the last step gives CANCELLED
    // even if the pipeline reached END or ERROR.
    if (cancelled)
        return application::Result::CANCELLED;
    // Reaching END is not enough: a run without any orthomosaic path counts as failed and gets its
    // own reason.
    if (state != END || m_pipeline->orthomosaicPaths().isEmpty()) {
        std::lock_guard reason(m_reasonLock);
        m_failureReason = state == END ? QStringLiteral("the run wrote no orthomosaic")
                                       : failureReasonOf(failedIn, m_exceptionText, errors.lines());
        qCritical().noquote() << kLog + QStringLiteral("Processing failed ") + m_failureReason;
        return application::Result::FAILED;
    }
    return application::Result::SUCCESS;
}

bool ProcessImagesWorker::onProgress(float fraction)
{
    // Declared before the state lock, so m_stateLock is released before the destructor takes
    // m_pipelineLock back, and the two are never held together here.
    LockRelease release(*this);
    {
        std::lock_guard lock(m_stateLock);
        const float mapped = m_hasBands ? mapProgress(m_lastState, m_bands, fraction)
                                        : mapProgress(m_lastState, m_workflow == 0, fraction);
        if (m_updater)
            m_updater->update(mapped);
        if (auto* target = helpers::progress::ProgressTarget::target()) {
            // The progress service lives on the GUI thread; the pipeline calls from its own.
            QMetaObject::invokeMethod(target, [target, text = stepText(m_lastState)] { target->setProgressMessage(text); },
                                      Qt::QueuedConnection);
        }
    }
    // False once a cancel is requested. This return value is how the worker passes a cancel to a
    // step in progress; threadLoop() itself checks the flag only between steps.
    return !m_cancel.load();
}

ProcessImagesWorker::StageBands ProcessImagesWorker::defaultBands(bool standardWorkflow)
{
    return standardWorkflow ? StageBands{0.45f, 0.6f} : StageBands{0.0f, 0.59f};
}

// Turns stage durations into band ends as shares of the total: 10, 30 and 60 seconds give 0.1 and
// 0.4, leaving the rest to stitching.
ProcessImagesWorker::StageBands ProcessImagesWorker::bandsOf(double importSeconds, double bundleSeconds, double stitchSeconds)
{
    const double total = importSeconds + bundleSeconds + stitchSeconds;
    // Written as a negated comparison so that a NaN total also falls back to the default bands, as
    // do a zero total and any negative duration.
    if (!(total > 0.0) || importSeconds < 0.0 || bundleSeconds < 0.0 || stitchSeconds < 0.0)
        return defaultBands(true);
    return {float(importSeconds / total), float((importSeconds + bundleSeconds) / total)};
}

// Maps progress x within a stage to progress of the whole run. With the standard bands, 0.5 in
// BUNDLE_ADJUSTMENT gives 0.45 + 0.15 * 0.5 = 0.525, and 0.5 in STITCH gives 0.8. END, ERROR and
// unknown states give 0.
float ProcessImagesWorker::mapProgress(int lastState, const StageBands& bands, float x)
{
    // NaN is replaced first because std::clamp would let it through.
    x = std::clamp(std::isnan(x) ? 0.0f : x, 0.0f, 1.0f);
    switch (lastState) {
    case START:
    case SETUP:
    case BUILD_GRAPH:
    case WAIT_FOR_IMAGES:
        return bands.importEnd * x;
    case BUNDLE_ADJUSTMENT:
    case ACCURATE_CALIBRATION:
        return bands.importEnd + (bands.bundleEnd - bands.importEnd) * x;
    case DENSIFICATION:
    case DSM:
    case STITCH:
        return bands.bundleEnd + (1.0f - bands.bundleEnd) * x;
    default:
        return 0.0f;
    }
}

float ProcessImagesWorker::mapProgress(int lastState, bool standardWorkflow, float x)
{
    return mapProgress(lastState, defaultBands(standardWorkflow), x);
}

QString ProcessImagesWorker::stepText(int state)
{
    switch (state) {
    case BUNDLE_ADJUSTMENT:
        return QCoreApplication::translate("ProcessImagesWorker", "Bundle adjustment…");
    case ACCURATE_CALIBRATION:
        return QCoreApplication::translate("ProcessImagesWorker", "Accurate calibration…");
    case DENSIFICATION:
    case DSM:
        return QCoreApplication::translate("ProcessImagesWorker", "Creating DSM…");
    case STITCH:
        return QCoreApplication::translate("ProcessImagesWorker", "Stitching images…");
    case END:
    case ERROR:
        return {};
    default:
        return QCoreApplication::translate("ProcessImagesWorker", "Importing images…");
    }
}

QString ProcessImagesWorker::failureReason() const
{
    std::lock_guard reason(m_reasonLock);
    return m_failureReason;
}

// Builds the reason from the state and the best known cause: an exception text wins, otherwise the
// newest suitable log line is used. STITCH with the exception "disk full" gives "in STITCH: disk
// full".
QString ProcessImagesWorker::failureReasonOf(int state, const QString& exceptionText,
                                             const std::vector<std::string>& errorLines)
{
    QString cause = exceptionText;
    // Lines of Qt's messages and the worker's own lines are the application's words about the
    // failure, not its cause.
    for (auto line = errorLines.rbegin(); cause.isEmpty() && line != errorLines.rend(); ++line)
        if (!line->empty() && line->rfind("qt-msg: ", 0) != 0 && line->rfind(kLog, 0) != 0)
            cause = QString::fromStdString(*line).simplified();
    const QString where = stateName(state);
    if (cause.isEmpty())
        return QStringLiteral("in %1 without a logged cause").arg(where.isEmpty() ? QStringLiteral("START") : where);
    return where.isEmpty() ? cause : QStringLiteral("in %1: %2").arg(where, cause);
}

QString ProcessImagesWorker::stateName(int state)
{
    // Indexed by state value, so the order must match the state constants, with ERROR last. Values
    // outside the range give an empty string, which failureReasonOf() tests for.
    static const char* names[] = {"START", "SETUP", "BUILD_GRAPH", "WAIT_FOR_IMAGES", "BUNDLE_ADJUSTMENT",
                                  "ACCURATE_CALIBRATION", "DENSIFICATION", "DSM", "STITCH", "END", "ERROR"};
    return state >= 0 && state <= ERROR ? QString::fromLatin1(names[state]) : QString();
}

void ProcessImagesWorker::connectPipeline()
{
    // Previews are dropped once a cancel is requested. The signals are emitted with m_pipelineLock
    // released, so a slot that runs directly on the stepping thread can call setSettings() without
    // locking it a second time.
    m_pipeline->setPreviewSinks(
        [this](const import::WorkerItem& item, const QImage& image) {
            if (m_cancel.load() || image.isNull())
                return;
            LockRelease release(*this);
            emit imageProcessed(item, image);
        },
        [this](const import::WorkerItem& item) {
            if (m_cancel.load())
                return;
            LockRelease release(*this);
            emit updateItemGeometry(item);
        });
}
