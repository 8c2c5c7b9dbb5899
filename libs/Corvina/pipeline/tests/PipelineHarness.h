#pragma once

#include "pipeline/Pipeline.h"
#include "utils/Config.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pipeline_test {

// A pipeline of the workflow over the photos as a real-data test runs it: outputs and tiles in
// the given folder, four threads unless told, no GPU; with `debugGraph` the graph's debug files
// are written.
inline std::unique_ptr<corv::pipeline::Pipeline> makeFolderPipeline(const std::filesystem::path& folder,
                                                                    corv::pipeline::WorkflowType workflow,
                                                                    const std::vector<std::string>& photos,
                                                                    bool debugGraph = false, unsigned threads = 4)
{
    corv::pipeline::Settings s;
    s.workflow = workflow;
    s.orthomosaicPath() = (folder / "ortho.tif").string();
    s.dsmPath() = (folder / "dsm.tif").string();
    s.tilesDir = (folder / "tiles").string();
    std::filesystem::create_directories(s.tilesDir);
    s.useGpu = corv::stitching::GpuUsage::No;
    corv::config::Config config;
    config.set("pipeline", "max_threads", std::to_string(threads));
    config.set("pipeline", "tiles_dir", s.tilesDir);
    if (debugGraph) config.set("pipeline", "debug_graph", "1");
    auto pipeline = std::make_unique<corv::pipeline::Pipeline>(s, config, kwarel::sys::file::Path());
    pipeline->addImagePaths(photos, {});
    return pipeline;
}

// How a run stepped as the processing worker steps it ended.
struct RunResult {
    corv::pipeline::PipelineState state = corv::pipeline::PipelineState::START;
    bool cancelled = false;
    std::string error;  // text of an exception that left a step
    std::vector<corv::pipeline::PipelineState> visited;
    std::vector<std::pair<corv::pipeline::PipelineState, float>> progress;
};

// Steps the pipeline until END or ERROR (or an exception, or the cancel flag) the way the
// processing worker does: one step at a time under its mutex, the flag checked after every step,
// progress answering the flag's negation. `cancelAt` may set the flag from the progress callback.
inline RunResult runLikeWorker(corv::pipeline::Pipeline& pipeline, std::atomic<bool>& cancel,
                               const std::function<void(corv::pipeline::PipelineState, float)>& onProgress = {})
{
    using corv::pipeline::PipelineState;
    RunResult result;
    std::mutex progressMutex;
    std::mutex stepMutex;
    pipeline.setProgressCallback([&](float f) {
        std::lock_guard lock(progressMutex);
        result.progress.emplace_back(pipeline.state(), f);
        if (onProgress) onProgress(pipeline.state(), f);
        return !cancel.load();
    });
    result.visited.push_back(pipeline.state());
    for (;;) {
        PipelineState state;
        try {
            std::lock_guard lock(stepMutex);
            state = pipeline.step();
        } catch (const std::exception& e) {
            result.error = e.what();
            result.state = PipelineState::ERROR;
            result.cancelled = cancel.load();
            return result;
        }
        if (result.visited.back() != state) result.visited.push_back(state);
        if (state == PipelineState::END || state == PipelineState::ERROR || cancel.load()) {
            result.state = state;
            result.cancelled = cancel.load();
            return result;
        }
    }
}

} // namespace pipeline_test
