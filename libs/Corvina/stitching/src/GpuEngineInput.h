#pragma once
// How the stitching's GPU records are handed to the Vulkan engine, and the budget rule on a
// device's memory table (which the tests feed without a device).

#include "stitching/gpuHelper.h"

#include <corvvulkan/EngineParameters.h>
#include <corvvulkan/StitchingRecords.h>

#include <vulkan/vulkan.hpp>

#include <cstdint>
#include <string>

namespace corv::stitching {

GpuMemoryBudget initialGpuMemoryBudget(const vk::PhysicalDeviceMemoryProperties& memory, std::uint64_t maxThreads,
                                       const std::string& debugTilesPath);

inline vulkan::PoolSizes poolSizesOf(const GpuMemoryBudget& budget)
{
    return {budget.loaderThreads, budget.imageSlots, budget.framesInFlight, budget.downloadIntermediates};
}

// The mask columns are kept as 16-bit words; the mapping shader reads them as signed columns
// from the image centre.
inline vulkan::GpuCameraSet engineCameraSet(const GpuCameraSetup& setup)
{
    vulkan::GpuCameraSet set;
    set.cameras = setup.cameras;
    set.maskCols.assign(setup.masks.cols.begin(), setup.masks.cols.end());
    set.maskVals = setup.masks.vals;
    set.maskRowBegins = setup.masks.rowOffsets;
    return set;
}

} // namespace corv::stitching
