#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/ProgressUpdater.h"
#include "import/ProcessingPipeline.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Runs one processing job: owns the pipeline, writes the run's settings into it, steps its state
// machine on a pool thread until it ends, fails or is cancelled, turns its per-capture callbacks
// into preview signals and maps its progress onto the progress bar.
class ProcessImagesWorker : public QObject {
    Q_OBJECT
public:
    // The pipeline's state numbers, as the stepping and the progress mapping read them.
    enum PipelineStateNumber : int {
        START = 0, SETUP = 1, BUILD_GRAPH = 2, WAIT_FOR_IMAGES = 3, BUNDLE_ADJUSTMENT = 4, ACCURATE_CALIBRATION = 5,
        DENSIFICATION = 6, DSM = 7, STITCH = 8, END = 9, ERROR = 10
    };

    // One capture as the map shows it; the processed images model takes it from the signals.
    using WorkerItem = import::WorkerItem;

    ProcessImagesWorker();
    ~ProcessImagesWorker() override;

    // Makes the run's pipeline with the given engine configuration through the registered
    // factory; false when this build has none.
    bool createPipeline(const corv::config::Config& configuration, const QString& cameraParametersFile);
    void setPipeline(std::unique_ptr<import::ProcessingPipeline> pipeline);
    bool hasPipeline() const { return m_pipeline != nullptr; }
    void setSettings(const import::WorkerSettings& settings);
    void setTimeEstimation(double seconds) { m_timeEstimation = seconds; }
    void setPhotoStreaming(bool on);
    void start(const helpers::progress::Config& progressConfig);
    bool isRunning() const;
    QStringList orthomosaicPaths() const { return m_orthomosaicPaths; }
    QString dsmPath() const { return m_dsmPath; }
    // Why the last run failed, as one line ("in STITCH: Could not compute ortho GSD"); empty
    // after a successful or cancelled run. Without it a failed headless run ends on a bare
    // "FAILED": a full disk and an unreadable photo look alike and the user has nothing to act on.
    QString failureReason() const;

    // Where the worker's progress stands at the end of reading the photos and at the end of the
    // bundle adjustment (or calibration): the shares of the run's time these stages take.
    struct StageBands {
        float importEnd = 0.45f;
        float bundleEnd = 0.6f;
    };
    // The bands of a run whose stages take these seconds (reading, adjustment, stitching).
    static StageBands bandsOf(double importSeconds, double bundleSeconds, double stitchSeconds);
    // Without an estimate of the stages, the bands of each workflow.
    static StageBands defaultBands(bool standardWorkflow);
    void setStageBands(const StageBands& bands) { m_bands = bands; m_hasBands = true; }

    // The share of the worker's progress that a fraction x of the state's work stands for, in
    // these bands.
    static float mapProgress(int lastState, const StageBands& bands, float x);

signals:
    void imageProcessed(ProcessImagesWorker::WorkerItem item, QImage qImage);
    void updateItemGeometry(ProcessImagesWorker::WorkerItem item);
    void processReportAvailable(import::RunReport report);
    void processingImagesFinished(application::Result result);

private:
    friend struct ProcessImagesWorkerProbe;
    class LockRelease;

    // The reason of a run that ended in `state`: the exception's text, else the last error line
    // the run logged, else the state it stopped in.
    static QString failureReasonOf(int state, const QString& exceptionText, const std::vector<std::string>& errorLines);
    // The share of the worker's progress that a fraction x of the state's work stands for.
    static float mapProgress(int lastState, bool standardWorkflow, float x);
    static QString stepText(int state);
    static QString stateName(int state);

    // The progress bar's Cancel: the running job stops and ends with CANCELLED.
    void cancel();
    void connectPipeline();
    application::Result threadLoop();
    int stepOnce();
    bool onProgress(float fraction);
    void runFinishedHandler(application::Result result);

    std::atomic_bool m_cancel{false};
    std::unique_ptr<import::ProcessingPipeline> m_pipeline;
    QStringList m_orthomosaicPaths;
    QString m_dsmPath;
    int m_lastState = START;
    std::mutex m_stateLock;
    std::mutex m_pipelineLock;
    // The thread that steps the pipeline and holds the pipeline lock during a state: only it may
    // release and retake that lock inside a callback.
    std::atomic<std::thread::id> m_steppingThread{};
    QFuture<application::Result> m_future;
    std::function<void(application::Result)> m_finishedHandler;
    std::shared_ptr<helpers::progress::ProgressUpdater> m_updater;
    QString m_failureReason;
    QString m_exceptionText;
    mutable std::mutex m_reasonLock;
    int m_workflow = 0;
    double m_timeEstimation = 0.0;
    StageBands m_bands;
    bool m_hasBands = false;
};
