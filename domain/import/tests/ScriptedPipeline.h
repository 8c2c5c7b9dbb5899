/*
 * Stands in for a real pipeline in tests, which fill a queue of actions and preset results, then
 * drive the object through the base interface. A step takes one action from the queue, runs it and
 * then changes state; the action can call back through the progress and preview callbacks stored
 * here. What the pipeline receives goes into a record held by shared pointer, so a test can still
 * read it after the pipeline is gone.
 */
#pragma once

// A processing pipeline double that plays a script: each step runs the next scripted action
// (which may report progress, send previews or throw) and moves to the state it names.
#include "import/ProcessingPipeline.h"

#include <algorithm>
#include <cstdint>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

class ScriptedPipeline : public import::ProcessingPipeline {
public:
    // A negative nextState leaves the state as it is. The work may be empty; otherwise it gets the
    // pipeline, so it can report progress, send previews or extend the script.
    struct Action {
        int nextState = 0;
        std::function<void(ScriptedPipeline&)> work;
    };
    // The atomic members may be polled from another thread while the pipeline runs. The lists and
    // settings are plain, so read them only once the writing thread is done or synchronised.
    struct Record {
        std::atomic<int> steps{0};
        std::atomic<bool> destroyed{false};
        std::atomic<bool> photoStreaming{false};
        std::atomic<int> addedCount{0}; // read while a scan may still add
        import::WorkerSettings settings;
        QStringList addedPaths;
        QStringList removedPaths;
        std::vector<float> progressAnswers;
        // Runs when the pipeline goes (in the thread that drops it).
        std::function<void()> onDestroyed;
    };

    explicit ScriptedPipeline(std::shared_ptr<Record> record = std::make_shared<Record>()) : record_(std::move(record)) {}
    ~ScriptedPipeline() override
    {
        // Set before the callback runs, so the callback already sees the flag. The record is still
        // alive here because record_ is released after this body.
        record_->destroyed = true;
        if (record_->onDestroyed)
            record_->onDestroyed();
    }

    std::deque<Action> script;
    // Repeated once the script is used up (a state that waits).
    Action idle{-1, {}};
    corv::pipeline::DatasetReport report;
    QStringList outputs;
    QString dsm;
    import::RunReport run;
    // Replaces the default answer of 1.0 in addImagePaths, so a callback set here has to report
    // progress itself.
    std::function<void(const QStringList&, const Progress&)> onAddImages;

    void addImagePaths(const QStringList& paths, const Progress& progress) override
    {
        record_->addedPaths += paths;
        record_->addedCount += int(paths.size());
        if (onAddImages)
            onAddImages(paths, progress);
        else if (progress)
            progress(1.0f);
    }
    // Drops the captures of the paths from the report, as the pipeline forgets them.
    void removeImagePaths(const QStringList& paths) override
    {
        record_->removedPaths += paths;
        std::vector<corv::pipeline::DatasetReport::CaptureData> kept;
        std::vector<std::uint64_t> withoutGps;
        for (size_t i = 0; i < report.captures.size(); ++i) {
            const auto& capture = report.captures[i];
            // One listed file is enough to drop the whole capture, even when its other files are
            // not listed.
            if (std::any_of(capture.files.begin(), capture.files.end(),
                            [&](const std::string& path) { return paths.contains(QString::fromStdString(path)); }))
                continue;
            // capturesWithoutGps holds positions in captures, which shift when a capture goes. The
            // size of kept before the push is the new position: with captures 0, 1, 2 and the list
            // {0, 2}, removing capture 0 leaves the list {1}.
            if (std::find(report.capturesWithoutGps.begin(), report.capturesWithoutGps.end(), i) !=
                report.capturesWithoutGps.end())
                withoutGps.push_back(kept.size());
            kept.push_back(capture);
        }
        report.captures = kept;
        report.capturesWithoutGps = withoutGps;
    }
    corv::pipeline::DatasetReport datasetReport() const override { return report; }
    void configure(const import::WorkerSettings& settings) override { record_->settings = settings; }
    int step() override
    {
        ++record_->steps;
        // The action is copied and popped before it runs, so its work may safely change the
        // script. If the work throws, the step is counted and the action used up, but the state
        // stays.
        Action action = idle;
        if (!script.empty()) {
            action = script.front();
            script.pop_front();
        }
        if (action.work)
            action.work(*this);
        if (action.nextState >= 0)
            state_ = action.nextState;
        return state_;
    }
    int state() const override { return state_; }
    void setProgressCallback(Progress progress) override { progress_ = std::move(progress); }
    void setPreviewSinks(ImageSink image, GeometrySink geometry) override
    {
        image_ = std::move(image);
        geometry_ = std::move(geometry);
    }
    void setPhotoStreaming(bool on) override { record_->photoStreaming = on; }
    // The preset outputs stay hidden until a script reaches state 9, unlike dsm, which is returned
    // in any state.
    QStringList orthomosaicPaths() const override { return state_ == 9 ? outputs : QStringList(); }
    QString dsmPath() const override { return dsm; }
    import::RunReport runReport() const override { return run; }

    // Passes on the callback's answer, or true when no callback is set.
    bool reportProgress(float fraction) { return progress_ ? progress_(fraction) : true; }
    void sendImage(const import::WorkerItem& item, const QImage& image)
    {
        if (image_)
            image_(item, image);
    }
    void sendGeometry(const import::WorkerItem& item)
    {
        if (geometry_)
            geometry_(item);
    }
    Record& record() { return *record_; }
    std::shared_ptr<Record> shared() const { return record_; }

private:
    std::shared_ptr<Record> record_;
    int state_ = 0;
    Progress progress_;
    ImageSink image_;
    GeometrySink geometry_;
};
