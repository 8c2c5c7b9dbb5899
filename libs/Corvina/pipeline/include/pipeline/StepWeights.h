#pragma once

#include "pipeline/Settings.h"
#include "utils/progressCallback.h"

#include <cstdint>
#include <unordered_map>

namespace corv::pipeline {

// Progress steps of a run that share the engine's 0-to-1 scale (graph building and stitching report
// on their own): 0 plane bundle adjustment, 1 mesh bundle adjustment, 2 rig alignment, 3 accurate
// calibration, 4 densification, 5 surface model.
enum ProgressStep : unsigned { PlaneBundleStep = 0, MeshBundleStep = 1, RigAlignmentStep = 2,
                               AccurateCalibrationStep = 3, DensificationStep = 4, DsmStep = 5 };

// How rigs are aligned: 0 not at all, 1 relative poses computed, 2 computed with the independent
// alignment of band layers.
using RigMode = int;

// Step number -> cumulative end of the step in [0, 1].
using StepWeights = std::unordered_map<unsigned, float>;

// Spreads a progress callback over consecutive chunks of `total` items.
struct ChunkProgress {
    std::uint64_t total = 0;
    std::uint64_t done = 0;

    // The callback for the next `count` items: [done, done + count] / total of `progress`; empty when
    // `progress` is. The items count as done either way.
    utils::ProgressCallback next(std::uint64_t count, const utils::ProgressCallback& progress);
};

} // namespace corv::pipeline
