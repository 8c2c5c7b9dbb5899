#pragma once
// The stand-in device pipeline of the composition's GPU attempt, for the tests that check how the
// composition takes the attempt's outcomes without a device.

#include "stitching/gpuStitchingProcessing.h"

namespace corv::stitching {

// Empty (the default): the attempt runs the program's pipeline, gpuProcessingRun.
GpuPipelineRun& gpuPipelineOverride();

} // namespace corv::stitching
