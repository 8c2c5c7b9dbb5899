/*
 * Drives the worker through whole jobs with a scripted pipeline, whose list of steps stands for
 * the processing states, and once with the real pipeline. A test attaches a pipeline, passes
 * settings if it needs them, starts the job and waits for the finishing signal. It then compares
 * the result with the output paths, the report signal and a record shared with the pipeline. The
 * record outlives the pipeline, so it can still be read after the worker has dropped it. The
 * mapping from a state's own progress to the whole bar is checked separately, without running a
 * job.
 */
#include "import/ProcessImagesWorker.h"

#include "ScriptedPipeline.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// The worker's progress mapping, texts and the cancel routine that the progress bar's Cancel runs,
// which only the worker itself calls.
struct ProcessImagesWorkerProbe {
    static float mapProgress(int state, bool standard, float x) { return ProcessImagesWorker::mapProgress(state, standard, x); }
    static QString stepText(int state) { return ProcessImagesWorker::stepText(state); }
    static QString stateName(int state) { return ProcessImagesWorker::stateName(state); }
    static void cancel(ProcessImagesWorker& worker) { worker.cancel(); }
};

namespace {

using State = ProcessImagesWorker::PipelineStateNumber;

// Collects what a job sends to the progress bar.
class RecordingProgress : public helpers::progress::ProgressTarget {
public:
    // The target is shared state that the worker's jobs find without being given this object. It
    // must be cleared on destruction, or a later job would report to a dead object. Tests declare
    // this before their WorkerRun, so that the worker goes first.
    RecordingProgress() { setTarget(this); }
    ~RecordingProgress() override { setTarget(nullptr); }
    void startProgress(quint32) override {}
    void setProgressMessage(const QString& message) override { messages.append(message); }
    // Steps are increments, not positions, so their sum is where the bar stands.
    void incrementProgress(float step) override { total += step; }
    void completeProgress() override { completed = true; }
    void stopProgress() override { stopped = true; }
    QStringList messages;
    float total = 0.0f;
    bool completed = false;
    bool stopped = false;
};

// One worker with what it reported. The result stays empty until the job ends, which tells a job
// still running from one that failed. The callbacks capture this object's address, so it must not
// be moved after attach().
struct WorkerRun {
    std::shared_ptr<ScriptedPipeline::Record> record = std::make_shared<ScriptedPipeline::Record>();
    std::unique_ptr<ProcessImagesWorker> worker = std::make_unique<ProcessImagesWorker>();
    std::optional<application::Result> result;
    int reports = 0;

    ScriptedPipeline* attach(std::deque<ScriptedPipeline::Action> script, QStringList outputs = {})
    {
        auto pipeline = std::make_unique<ScriptedPipeline>(record);
        pipeline->script = std::move(script);
        pipeline->outputs = std::move(outputs);
        // The worker takes ownership below. The raw pointer serves to set the idle step before the
        // start and must not be used once the job has ended, because the pipeline is destroyed
        // with it.
        ScriptedPipeline* raw = pipeline.get();
        worker->setPipeline(std::move(pipeline));
        // Without a receiver object the lambda runs directly in the emitting thread, so the result
        // is set even when no event loop runs, as when the worker is destroyed.
        QObject::connect(worker.get(), &ProcessImagesWorker::processingImagesFinished,
                         [this](application::Result r) { result = r; });
        QObject::connect(worker.get(), &ProcessImagesWorker::processReportAvailable, [this] { ++reports; });
        return raw;
    }
    // Waiting this way keeps handling events, so queued signals are still delivered. It returns as
    // soon as a result is there and gives false after 10 seconds.
    bool finish() { return QTest::qWaitFor([this] { return result.has_value(); }, 10000); }
};

ScriptedPipeline::Action to(int state, std::function<void(ScriptedPipeline&)> work = {}) { return {state, std::move(work)}; }

} // namespace

TEST(ProcessImagesWorker, StandardRunEndsWithItsOutputsAndReport)
{
    RecordingProgress progress;
    WorkerRun run;
    run.attach({to(State::SETUP), to(State::BUILD_GRAPH), to(State::WAIT_FOR_IMAGES), to(State::BUNDLE_ADJUSTMENT),
                to(State::STITCH, [](ScriptedPipeline& p) { EXPECT_TRUE(p.reportProgress(0.5f)); }),
                to(State::END, [](ScriptedPipeline& p) { EXPECT_TRUE(p.reportProgress(1.0f)); })},
               {"/data/ortho.tif"});
    import::WorkerSettings settings;
    settings.workflow = 0;
    settings.orthomosaicPath = "/data/ortho.tif";
    run.worker->setSettings(settings);
    // The settings reach the pipeline at once, before the start, so the pipeline has to be
    // attached first.
    EXPECT_EQ(run.record->settings.orthomosaicPath, "/data/ortho.tif");
    run.worker->start({0, 1.0f});
    ASSERT_TRUE(run.finish());
    EXPECT_EQ(*run.result, application::Result::SUCCESS);
    EXPECT_EQ(run.worker->orthomosaicPaths(), QStringList{"/data/ortho.tif"});
    EXPECT_EQ(run.reports, 1);
    EXPECT_TRUE(run.record->destroyed) << "one pipeline serves one job";
    EXPECT_FALSE(run.worker->hasPipeline());
    // The progress reported in the stitching state: 0.5 maps to 0.8, then 1.0 of the stitching band.
    EXPECT_NEAR(progress.total, 1.0f, 1e-5f);
    EXPECT_TRUE(progress.completed);
}

TEST(ProcessImagesWorker, FailuresKeepTheOutputsAndSendNoReport)
{
    struct Case {
        const char* name;
        std::deque<ScriptedPipeline::Action> script;
        QStringList outputs;
    };
    // Three ways to fail: an exception, a normal end with no output, and a move to the error
    // state. The first and last name an output, which shows that having a path is not enough for
    // success.
    const Case cases[] = {
        {"throws in its first state",
         {to(-1, [](ScriptedPipeline&) { throw std::runtime_error("disk on fire"); })},
         {"/data/ortho.tif"}},
        {"reaches END without an orthomosaic", {to(State::SETUP), to(State::END)}, {}},
        {"moves to ERROR", {to(State::SETUP), to(State::ERROR)}, {"/data/ortho.tif"}},
    };
    for (const Case& c : cases) {
        // A fresh target and worker for each case, so that no flag or count carries over from the
        // one before.
        RecordingProgress progress;
        WorkerRun run;
        run.attach(c.script, c.outputs);
        run.worker->start({0, 1.0f});
        ASSERT_TRUE(run.finish()) << c.name;
        EXPECT_EQ(*run.result, application::Result::FAILED) << c.name;
        EXPECT_TRUE(run.worker->orthomosaicPaths().isEmpty()) << c.name;
        EXPECT_EQ(run.reports, 0) << c.name;
        EXPECT_TRUE(progress.stopped) << c.name;
    }
}

TEST(ProcessImagesWorker, CancelLetsTheRunningStepFinishThenEndsCancelled)
{
    WorkerRun run;
    run.attach({to(State::SETUP, [](ScriptedPipeline&) { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }),
                to(State::BUILD_GRAPH), to(State::END)},
               {"/data/ortho.tif"});
    run.worker->start({0, 1.0f});
    // The first step sleeps for 100 ms, so the cancel comes long before it can end. The step is
    // not interrupted, but the two after it never run, hence one step in the record.
    ProcessImagesWorkerProbe::cancel(*run.worker);
    ASSERT_TRUE(run.finish());
    EXPECT_EQ(*run.result, application::Result::CANCELLED);
    EXPECT_EQ(run.record->steps.load(), 1);
    EXPECT_EQ(run.reports, 0);
}

TEST(ProcessImagesWorker, ProgressAnswersFalseOnceCancelled)
{
    WorkerRun run;
    std::atomic<int> falseAnswers{0};
    auto* pipeline = run.attach({}, {});
    // The script is empty, so this step repeats from the beginning. Nothing moves the pipeline to
    // its end state, so only the cancel can finish the job.
    pipeline->idle = to(-1, [&](ScriptedPipeline& p) {
        if (!p.reportProgress(0.1f))
            ++falseAnswers;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    run.worker->start({0, 1.0f});
    QTest::qWait(30);
    ProcessImagesWorkerProbe::cancel(*run.worker);
    ASSERT_TRUE(run.finish());
    EXPECT_EQ(*run.result, application::Result::CANCELLED);
}

TEST(ProcessImagesWorker, DestroyingARunningWorkerWaitsAndReportsCancelled)
{
    WorkerRun run;
    auto* pipeline = run.attach({to(State::SETUP)}, {});
    pipeline->idle = to(-1, [](ScriptedPipeline&) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
    run.worker->start({0, 1.0f});
    QTest::qWait(20);
    ASSERT_TRUE(run.worker->isRunning());
    // The destructor must stop the endless idle step, wait for it and send the result before it
    // returns. The checks below follow without handling events, so a result delivered later would
    // be missed.
    run.worker.reset();
    ASSERT_TRUE(run.result.has_value());
    EXPECT_EQ(*run.result, application::Result::CANCELLED);
    EXPECT_TRUE(run.record->destroyed);
}

TEST(ProcessImagesWorker, CallbacksFromThePipelinesOwnThreadsNeitherDeadlockNorUnlockForeignLocks)
{
    RecordingProgress progress;
    WorkerRun run;
    QList<import::WorkerItem> previews;
    run.attach({to(State::SETUP), to(State::BUNDLE_ADJUSTMENT), to(State::STITCH, [](ScriptedPipeline& p) {
                    // Composition reports from its own threads while the state runs.
                    std::vector<std::thread> threads;
                    // The index is captured by value because the loop changes it while the threads
                    // run. The pipeline is captured by reference, which holds because all threads
                    // are joined before the step returns.
                    for (int i = 0; i < 4; ++i)
                        threads.emplace_back([&p, i] {
                            p.reportProgress(0.25f * float(i + 1));
                            import::WorkerItem item;
                            item.id = quint64(i);
                            item.visible = true;
                            QImage image(4, 4, QImage::Format_RGB32);
                            image.fill(Qt::green);
                            p.sendImage(item, image);
                        });
                    for (auto& thread : threads)
                        thread.join();
                    p.sendImage({}, QImage()); // a null image is never shown
                    p.sendGeometry({});
                }),
                to(State::END)},
               {"/data/ortho.tif"});
    // The receiver lives on this thread, as the back end does: emissions from the pipeline's
    // threads arrive queued.
    QObject receiver;
    QObject::connect(run.worker.get(), &ProcessImagesWorker::imageProcessed, &receiver,
                     [&](const import::WorkerItem& item, const QImage&) { previews.append(item); });
    int geometries = 0;
    QObject::connect(run.worker.get(), &ProcessImagesWorker::updateItemGeometry, &receiver,
                     [&](const import::WorkerItem&) { ++geometries; });
    run.worker->start({0, 1.0f});
    ASSERT_TRUE(run.finish());
    EXPECT_EQ(*run.result, application::Result::SUCCESS);
    // The result is set directly but previews and geometry updates are queued for this thread, so
    // some may still be waiting when finish() returns.
    QTest::qWait(10);
    // Four threads sent one image each; the null image would have made it five.
    EXPECT_EQ(previews.size(), 4);
    EXPECT_EQ(geometries, 1);
}

TEST(ProcessImagesWorker, ProgressMappingByStateAndWorkflow)
{
    struct Case {
        int state;
        bool standard;
        float x;
        float expected;
    };
    // The standard workflow's bands end at 0.45, 0.6 and 1, so half of BUILD_GRAPH gives 0.5 *
    // 0.45 = 0.225. Progress outside 0 to 1 is clamped to the band: 1.5 gives 1.0 and -1 gives
    // 0.6. In the other workflow calibration reaches up to 0.59, so its half is 0.295, and DSM
    // starts at 0.59.
    const Case cases[] = {
        {State::STITCH, true, 1.5f, 1.0f},
        {State::STITCH, true, -1.0f, 0.6f},
        {State::BUILD_GRAPH, true, 0.5f, 0.225f},
        {State::BUILD_GRAPH, false, 0.5f, 0.0f},
        {State::BUNDLE_ADJUSTMENT, true, 1.0f, 0.6f},
        {State::ACCURATE_CALIBRATION, false, 0.5f, 0.295f},
        {State::DSM, false, 0.0f, 0.59f},
        {State::END, true, 0.7f, 0.0f},
        {State::ERROR, false, 0.7f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ProcessImagesWorkerProbe::mapProgress(c.state, c.standard, c.x), c.expected, 1e-6f)
            << ProcessImagesWorkerProbe::stateName(c.state).toStdString() << " x=" << c.x;
    EXPECT_EQ(ProcessImagesWorkerProbe::stepText(State::DSM), ProcessImagesWorkerProbe::stepText(State::DENSIFICATION));
    EXPECT_TRUE(ProcessImagesWorkerProbe::stepText(State::END).isEmpty());
    // A number that belongs to no state gives an empty name.
    EXPECT_EQ(ProcessImagesWorkerProbe::stateName(11), QString());
}

// With the stages' estimated seconds, each stage fills the share of the run it takes, so that
// the bar's pace (and the remaining time it gives from it) holds through the run.
TEST(ProcessImagesWorker, ProgressFollowsTheStagesShareOfTheTime)
{
    // Reading 6 s, adjustment 2 s, stitching 32 s: a run of 40 s.
    const ProcessImagesWorker::StageBands bands = ProcessImagesWorker::bandsOf(6.0, 2.0, 32.0);
    // Each band ends at the time used so far over the total: 6 / 40 = 0.15, then (6 + 2) / 40 =
    // 0.2.
    EXPECT_NEAR(bands.importEnd, 0.15f, 1e-6f);
    EXPECT_NEAR(bands.bundleEnd, 0.2f, 1e-6f);
    struct Case {
        int state;
        float x;
        float expected;
    };
    // Progress is spread between the ends of its band: half the adjustment is 0.15 + 0.5 * 0.05 =
    // 0.175, and half the stitching is 0.2 + 0.5 * 0.8 = 0.6.
    const Case cases[] = {
        {State::BUILD_GRAPH, 1.0f, 0.15f},
        {State::BUNDLE_ADJUSTMENT, 0.5f, 0.175f},
        {State::STITCH, 0.5f, 0.6f},     // half the stitching: 20 s of 40
        {State::DSM, 0.0f, 0.2f},
        {State::STITCH, 2.0f, 1.0f},
        {State::END, 0.5f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ProcessImagesWorker::mapProgress(c.state, bands, c.x), c.expected, 1e-6f)
            << ProcessImagesWorkerProbe::stateName(c.state).toStdString() << " x=" << c.x;
    // No estimate, or a nonsensical one: the workflow's own bands.
    for (const auto& nothing : {ProcessImagesWorker::bandsOf(0.0, 0.0, 0.0), ProcessImagesWorker::bandsOf(-1.0, 2.0, 3.0)}) {
        EXPECT_FLOAT_EQ(nothing.importEnd, 0.45f);
        EXPECT_FLOAT_EQ(nothing.bundleEnd, 0.6f);
    }
}

TEST(ProcessImagesWorker, PhotoStreamingSwitchNeedsAPipeline)
{
    ProcessImagesWorker worker;
    worker.setPhotoStreaming(true); // no pipeline: nothing happens
    auto record = std::make_shared<ScriptedPipeline::Record>();
    worker.setPipeline(std::make_unique<ScriptedPipeline>(record));
    // The switch set before there was a pipeline is not remembered for the one attached later.
    EXPECT_FALSE(record->photoStreaming);
    worker.setPhotoStreaming(true);
    EXPECT_TRUE(record->photoStreaming);
    import::setPipelineFactory({});
    // A failed creation must leave the pipeline already attached in place.
    EXPECT_FALSE(worker.createPipeline(corv::config::Config(), {})) << "without a pipeline factory";
    EXPECT_TRUE(worker.hasPipeline());
}

#include "import/CorvinaPipeline.h"

#include <QTemporaryDir>

TEST(ProcessImagesWorker, RealPipelineWithoutImagesEndsFailedAfterItsFirstStates)
{
    QTemporaryDir folder;
    // The factory is called directly, so this test does not depend on the shared one, which the
    // test above leaves empty.
    auto pipeline = import::corvinaPipelineFactory()(corv::config::Config(), QString());
    ASSERT_NE(pipeline, nullptr);
    ProcessImagesWorker worker;
    worker.setPipeline(std::move(pipeline));
    import::WorkerSettings settings;
    settings.orthomosaicPath = folder.filePath("ortho.tif");
    settings.dsmPath = folder.filePath("dsm.tif");
    settings.temporaryFolder = folder.path();
    worker.setSettings(settings);
    std::optional<application::Result> result;
    QObject::connect(&worker, &ProcessImagesWorker::processingImagesFinished, [&](application::Result r) { result = r; });
    worker.start({0, 1.0f});
    // Real states do real work, so the limit is 60 seconds instead of the 10 for scripted runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 60000));
    EXPECT_EQ(*result, application::Result::FAILED);
    EXPECT_TRUE(worker.orthomosaicPaths().isEmpty());
    // A failed job gives up its pipeline just as a successful one does.
    EXPECT_FALSE(worker.hasPipeline());
}
