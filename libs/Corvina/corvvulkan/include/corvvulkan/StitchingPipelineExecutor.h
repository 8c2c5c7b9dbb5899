#pragma once

#include "corvvulkan/StitchingPipeline.h"

#include <utils/concurrentQueue.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace corv::vulkan {

// Runs the steps of a stitching pipeline on worker threads joined by queues: four steps (load,
// map, sample, blend) with three frames or more, otherwise two (load, then one step that maps,
// samples and blends). The driver pushes tiles into tileInfoQueue, closes it, and pops
// tileResultsQueue until it returns false. The pipeline must outlive the executor.
class StitchingPipelineExecutor {
public:
    explicit StitchingPipelineExecutor(StitchingPipeline& pipeline);
    ~StitchingPipelineExecutor();
    StitchingPipelineExecutor(const StitchingPipelineExecutor&) = delete;
    StitchingPipelineExecutor& operator=(const StitchingPipelineExecutor&) = delete;

    corv::utils::ConcurrentQueue<TileInfo> tileInfoQueue{std::numeric_limits<uint64_t>::max()};
    corv::utils::ConcurrentQueue<DsmLoadResult> dsmLoadResultQueue{0};
    corv::utils::ConcurrentQueue<FrameData> mappedFrameQueue{0};
    corv::utils::ConcurrentQueue<FrameData> sampledFrameQueue{0};
    corv::utils::ConcurrentQueue<TileResults> tileResultsQueue{1};

    // The worker threads: stop them (dropping queued work), wait for them, read the outcome.
    void cancel();
    void joinThreads();
    bool stopped() const;
    bool failed() const;

    struct Runner; // the running executor of either layout

private:
    std::vector<std::function<bool(TileInfo&&, DsmLoadResult&)>> loadDsmTasks;
    std::vector<std::function<bool(DsmLoadResult&&, FrameData&)>> doMappingTasks;
    std::vector<std::function<bool(FrameData&&, FrameData&)>> doSamplingTasks;
    std::vector<std::function<bool(FrameData&&, TileResults&)>> doBlendingTasks;
    std::vector<std::function<bool(DsmLoadResult&&, TileResults&)>> doGpuSequentialTasks;
    std::unique_ptr<Runner> pipelineExecutor;
};

} // namespace corv::vulkan
