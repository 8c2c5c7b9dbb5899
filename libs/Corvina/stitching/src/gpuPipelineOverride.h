#pragma once
// The stand-in device pipeline of the composition's GPU attempt, for the tests that check how the
// composition takes the attempt's outcomes without a device, and the tests' choice of device.

#include "stitching/gpuStitchingProcessing.h"

namespace corv::stitching {

// Empty (the default): the attempt runs the program's pipeline, gpuProcessingRun.
GpuPipelineRun& gpuPipelineOverride();

// The device a GPU run opens, for the tests on the software Vulkan device, which the standard
// choice never takes. Empty (the default): the standard choice.
vulkan::DeviceSelector& gpuDeviceSelectorOverride();

} // namespace corv::stitching
