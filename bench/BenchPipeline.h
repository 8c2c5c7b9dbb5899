#pragma once

// What the whole-pipeline benchmarks share: the image and projection libraries set up once, and
// a run's settings and configuration writing into a fresh working folder.

#include "ioimage/Library.h"
#include "pipeline/Pipeline.h"
#include "srs/ProjEnvironment.h"
#include "utils/Config.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tillora::bench {

inline void preparePipelineLibraries()
{
    static const bool ready = [] {
        kwarel::ioimage::initialize();
        kwarel::srs::setProjSearchPaths(std::vector<std::string>{"/usr/share/proj"});
        return true;
    }();
    (void)ready;
}

// Settings of a CPU run of `workflow` writing into `work`, emptied and made anew with its tiles
// folder.
inline corv::pipeline::Settings freshPipelineSettings(const std::filesystem::path& work,
                                                      corv::pipeline::WorkflowType workflow)
{
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work / "tiles");
    corv::pipeline::Settings s;
    s.workflow = workflow;
    s.orthomosaicPath() = (work / "ortho.tif").string();
    s.dsmPath() = (work / "dsm.tif").string();
    s.tilesDir = (work / "tiles").string();
    s.useGpu = corv::stitching::GpuUsage::No;
    return s;
}

// The engine configuration of such a run on `threads` threads.
inline corv::config::Config pipelineConfig(const corv::pipeline::Settings& settings, int threads)
{
    corv::config::Config config;
    config.set("pipeline", "max_threads", std::to_string(threads));
    config.set("pipeline", "tiles_dir", settings.tilesDir);
    return config;
}

} // namespace tillora::bench
