/*
 * Moves tiles from tileInfoQueue to tileResultsQueue through a chain of stages whose length
 * depends on the pool's frame count. The constructor fills one task list per stage from the
 * StitchingPipeline, then hands queues and lists, alternating, to a PipelineExecutor. Both layouts
 * start with DSM loading; below three frames one sequential GPU stage does the rest, otherwise
 * mapping, sampling and blending run as separate stages with two more queues between them. The
 * public calls are forwarded to whichever executor was built.
 */
#include "corvvulkan/StitchingPipelineExecutor.h"

#include <utils/Log.h>
#include <utils/pipelineExecutor.h>

namespace corv::vulkan {

// The two layouts are different executor types; the driver sees one interface.
struct StitchingPipelineExecutor::Runner {
    virtual ~Runner() = default;
    virtual void cancel() = 0;
    virtual void joinThreads() = 0;
    virtual bool stopped() const = 0;
    virtual bool failed() const = 0;
};

namespace {
template <typename Executor>
struct RunnerOf final : StitchingPipelineExecutor::Runner {
    template <typename... Chain>
    explicit RunnerOf(Chain&... chain) : executor({0, "GPU Stitching", false}, chain...) {}
    void cancel() override { executor.cancel(); }
    void joinThreads() override { executor.joinThreads(); }
    // The flags cross names here: the executor's `failed` answers stopped(), while failed()
    // reports only a caught exception.
    bool stopped() const override { return executor.failed.load(); }
    bool failed() const override { return executor.exceptionCaught.load(); }
    Executor executor;
};
} // namespace

StitchingPipelineExecutor::StitchingPipelineExecutor(StitchingPipeline& pipeline)
{
    // All five lists are filled before the layout is chosen, because either branch picks from
    // them.
    loadDsmTasks.push_back(pipeline.loadDsmFunction());
    doMappingTasks.push_back(pipeline.doMappingFunction());
    doSamplingTasks.push_back(pipeline.doSamplingFunction());
    doBlendingTasks.push_back(pipeline.doBlendingFunction());
    doGpuSequentialTasks.push_back(pipeline.doGpuSequentialFunction());
    const uint64_t frameCount = pipeline.poolSizes().frameCount;
    // Two frames give two stages (load, sequential GPU work); three frames give four.
    if (frameCount < 3) {
        CORV_LOG(corv::log::Info) << "Creating sequential GPU executor";
        using E = corv::utils::PipelineExecutor<decltype(tileInfoQueue), decltype(loadDsmTasks), decltype(dsmLoadResultQueue),
                                                decltype(doGpuSequentialTasks), decltype(tileResultsQueue)>;
        pipelineExecutor = std::make_unique<RunnerOf<E>>(tileInfoQueue, loadDsmTasks, dsmLoadResultQueue,
                                                           doGpuSequentialTasks, tileResultsQueue);
    } else {
        CORV_LOG(corv::log::Info) << "Creating parallel GPU executor";
        using E = corv::utils::PipelineExecutor<decltype(tileInfoQueue), decltype(loadDsmTasks), decltype(dsmLoadResultQueue),
                                                decltype(doMappingTasks), decltype(mappedFrameQueue),
                                                decltype(doSamplingTasks), decltype(sampledFrameQueue),
                                                decltype(doBlendingTasks), decltype(tileResultsQueue)>;
        // The arguments follow the data path and must match the parameter order of E.
        pipelineExecutor = std::make_unique<RunnerOf<E>>(tileInfoQueue, loadDsmTasks, dsmLoadResultQueue, doMappingTasks,
                                                           mappedFrameQueue, doSamplingTasks, sampledFrameQueue,
                                                           doBlendingTasks, tileResultsQueue);
    }
}

// Resetting in the body ends the executor before any member is destroyed, so its queues and task
// lists still exist while it shuts down.
StitchingPipelineExecutor::~StitchingPipelineExecutor() { pipelineExecutor.reset(); }

void StitchingPipelineExecutor::cancel() { pipelineExecutor->cancel(); }
void StitchingPipelineExecutor::joinThreads() { pipelineExecutor->joinThreads(); }
bool StitchingPipelineExecutor::stopped() const { return pipelineExecutor->stopped(); }
bool StitchingPipelineExecutor::failed() const { return pipelineExecutor->failed(); }

} // namespace corv::vulkan
