#pragma once

#include "stitching/BlenderParameters.h"
#include "stitching/ColorBalanceParameters.h"
#include "stitching/cpuStitchingProcessing.h"

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corv::config {
class Config;
}

namespace vk {
class PhysicalDevice;
}

namespace corv::stitching {

// Stored as 32-bit codes: keep the values.
enum class BlendingAlgorithm : std::int32_t { Fast = 0, Full = 1, Deghost = 2, None = 3 };
// "use_gpu"
enum class GpuUsage : std::int32_t { Auto = 0, Yes = 1, No = 2 };
// "oblique"
enum class ObliqueMode : std::int32_t { Vertical = 0, Dense = 1, Facade = 2 };
enum class WeatherCondition : std::int32_t { Sunny = 0, Overcast = 1, Unknown = 2 };

// Fills the heights of DSM grid tile (column, row), 0-based; false when there is none.
using GpuDsmLoader = std::function<bool(
    int column, int row,
    Eigen::Ref<Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>, 0, Eigen::OuterStride<>> heights)>;

struct GpuStitchingOptions {
    GpuDsmLoader gpuDsmLoader;
    std::int32_t occlusionWindowSize = 1;
    bool blendOnCpu = false;
    std::uint64_t minFreeGpuMemoryMb = 0;
};

// The main record of a stitching run; the configuration keys are named beside the members.
struct Settings {
    std::string tilesDir;         // "tiles_dir"
    std::string outputPathA;
    std::string outputPathB;
    double minGsd = 0.0;          // "min_gsd"
    double maxSizeMpx = 50.0;     // "max_size_mpx"
    std::uint64_t tileSize = 4096; // "tile_size"
    bool useDsm = false;
    bool fillOcclusionHoles = false; // "fill_occlusion_holes"
    ObliqueMode oblique = ObliqueMode::Vertical; // "oblique"
    double compositionDistance = 990.0;
    bool precreateOvr1 = false;
    BlendingAlgorithm blendingAlgorithm = BlendingAlgorithm::Fast; // "blending_algorithm", "remove_moving_objects"
    bool enableOcclusion = true;  // "enable_occlusion"
    bool panSharpening = false;
    GpuUsage useGpu = GpuUsage::Auto; // "use_gpu"
    GpuStitchingOptions gpu;       // "min_free_gpu_memory_mb"
};

// Lays the configuration's sections "pipeline", "stitching", "color_balance", "blender" and
// "mapping" over the four records; what the records hold serves as each key's default. Never
// throws for configuration content: unparsable values and unknown words keep the preset (except
// "blending_algorithm", whose unknown words select None). A "tile_size" of 0 keeps the preset.
void readStitchingConfig(const config::Config& config, Settings& settings,
                         colorbalance::ColorBalanceParameters& colorBalance, BlenderParameters& blender,
                         MappingParameters& mapping);

// "Fast", "Full", "Deghost", "None"; std::runtime_error for other values.
std::string blendingAlgorithmName(BlendingAlgorithm algorithm);
// "sunny", "overcast", "unknown"; std::runtime_error for other values.
std::string weatherConditionName(WeatherCondition condition);
// "Sunny", "Overcast", "Unknown"; std::runtime_error for other values.
std::string weatherConditionDisplayName(WeatherCondition condition);

} // namespace corv::stitching
