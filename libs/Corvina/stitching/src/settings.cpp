/*
 * Transfers the configuration into the four parameter structures of the stitching run and supplies
 * printable names for two enums. readStitchingConfig goes through the sections one after another.
 * Values already in the structures act as defaults, so the caller must fill in its presets before
 * the call. The order of reading matters for the blending algorithm, which two keys can set.
 */
#include "stitching/Settings.h"

#include "stitching/Blender.h"
#include "utils/Config.h"

#include <algorithm>
#include <stdexcept>

namespace corv::stitching {
namespace {

// The word's value when the text is one of the words (case-sensitive, whole text).
template <class E, std::size_t N>
void readWord(const config::Config& config, const char* section, const char* key,
              const std::pair<const char*, E> (&words)[N], E& target)
{
    const std::string text = config.getString(section, key, "");
    for (const auto& [word, value] : words)
        if (text == word) {
            target = value;
            return;
        }
}

// Passes the target's present value as the default, so an absent key keeps the preset. Strings and
// doubles go through their own getters, other types through the generic one.
template <class T>
void readValue(const config::Config& config, const char* section, const char* key, T& target)
{
    if constexpr (std::is_same_v<T, std::string>)
        target = config.getString(section, key, target);
    else if constexpr (std::is_same_v<T, double>)
        target = config.getDouble(section, key, target);
    else
        target = config.get<T>(section, key, target);
}

} // namespace

// Some fields are read through an unsigned long local and assigned back. readValue deduces the
// type to parse from its target, so the local fixes that type independently of the field's own.
void readStitchingConfig(const config::Config& config, Settings& settings,
                         colorbalance::ColorBalanceParameters& colorBalance, BlenderParameters& blender,
                         MappingParameters& mapping)
{
    readValue(config, "pipeline", "tiles_dir", settings.tilesDir);
    // 0 would reach the occlusion checker's tile arithmetic as a divisor: keep the preset
    unsigned long tileSize = settings.tileSize;
    readValue(config, "pipeline", "tile_size", tileSize);
    if (tileSize != 0)
        settings.tileSize = tileSize;
    readValue(config, "pipeline", "fill_occlusion_holes", settings.fillOcclusionHoles);
    // Only true has an effect here; false leaves the preset algorithm. This has to stay ahead of
    // blending_algorithm, which is the more specific key and may replace the choice: true together
    // with fast ends in Fast.
    if (config.get<bool>("pipeline", "remove_moving_objects", false))
        settings.blendingAlgorithm = BlendingAlgorithm::Deghost;
    readValue(config, "stitching", "max_size_mpx", settings.maxSizeMpx);
    readValue(config, "stitching", "min_gsd", settings.minGsd);
    readValue(config, "stitching", "vertical_center", colorBalance.vertical_center);
    static const std::pair<const char*, GpuUsage> gpuWords[] = {
        {"yes", GpuUsage::Yes}, {"no", GpuUsage::No}, {"auto", GpuUsage::Auto}};
    readWord(config, "stitching", "use_gpu", gpuWords, settings.useGpu);
    readValue(config, "stitching", "enable_occlusion", settings.enableOcclusion);
    static const std::pair<const char*, ObliqueMode> obliqueWords[] = {{"dense", ObliqueMode::Dense},
                                                                       {"facade", ObliqueMode::Facade}};
    readWord(config, "stitching", "oblique", obliqueWords, settings.oblique);
    // Not read through readWord, because an unknown word is treated differently: any other
    // non-empty text switches blending to None, while an empty one keeps what was set before.
    const std::string blending = config.getString("stitching", "blending_algorithm", "");
    if (blending == "full")
        settings.blendingAlgorithm = BlendingAlgorithm::Full;
    else if (blending == "fast")
        settings.blendingAlgorithm = BlendingAlgorithm::Fast;
    else if (blending == "deghost")
        settings.blendingAlgorithm = BlendingAlgorithm::Deghost;
    else if (!blending.empty())
        settings.blendingAlgorithm = BlendingAlgorithm::None;
    unsigned long minFree = settings.gpu.minFreeGpuMemoryMb;
    readValue(config, "stitching", "min_free_gpu_memory_mb", minFree);
    settings.gpu.minFreeGpuMemoryMb = minFree;

    // This key can only switch the balance off. If the preset is already false, a true in the
    // configuration does not switch it on.
    if (!config.get<bool>("color_balance", "enable", true))
        colorBalance.enable = false;
    unsigned long value = colorBalance.num_nearest_observations;
    readValue(config, "color_balance", "num_nearest_observations", value);
    colorBalance.num_nearest_observations = value;
    readValue(config, "color_balance", "debug_tiles_path", colorBalance.debug_tiles_path);
    readValue(config, "color_balance", "sample_image_path", colorBalance.sample_image_path);
    readValue(config, "color_balance", "sample_vertical_point", colorBalance.sample_vertical_point);
    // The local is shared by two keys and must be loaded with this field's preset first; otherwise
    // an absent key would store the number of nearest observations as the stride.
    value = colorBalance.sample_grid_stride;
    readValue(config, "color_balance", "sample_grid_stride", value);
    colorBalance.sample_grid_stride = value;
    readValue(config, "color_balance", "sampling_kernel_radius", colorBalance.sampling_kernel_radius);
    // Remembers whether the limit was set on purpose, since a configured 20 and the default 20
    // cannot be told apart by value.
    colorBalance.maxObservationsGiven = config.hasKey("color_balance", "max_observations");
    if (colorBalance.maxObservationsGiven) {
        // a negative count would wrap to four billion candidates: it asks for none
        colorBalance.max_observations = static_cast<std::uint32_t>(
            std::max(config.get<int>("color_balance", "max_observations", 20), 0));
    } else {
        // Unlike the other keys, an absent one does not keep the preset: the limit is set to 20.
        // The key is registered with that same number, so the two must be changed together.
        config.registerKey("color_balance", "max_observations", "20");
        colorBalance.max_observations = 20;
    }
    readValue(config, "color_balance", "robust", colorBalance.robust);

    readValue(config, "blender", "window_amount", blender.windowAmount);
    blender.numImages = config.get<unsigned long>("blender", "num_images", blender.numImages);
    readValue(config, "blender", "generate_stitched_tiles", blender.generateStitchedTiles);
    readValue(config, "blender", "debug_tiles", blender.debugTiles);
    readValue(config, "blender", "moving_objects_debug_path", blender.movingObjectsDebugPath);
    readValue(config, "blender", "color_empty_tiles", blender.colorEmptyTiles);
    readValue(config, "blender", "write_blocky_tiff", blender.writeBlockyTiff);
    readValue(config, "blender", "far_tiles_margin_factor", blender.farTilesMarginFactor);
    const std::string blenderWord = config.getString("blender", "blender_type", "");
    // The present type is passed along with the word for the parser to fall back on; the window
    // type below is handled in the same way.
    blender.blenderType = parseBlenderType(blenderWord, blender.blenderType);
    const std::string windowWord = config.getString("blender", "window_type", "");
    blender.windowType = parseWindowType(windowWord, blender.windowType);
    readValue(config, "blender", "precreate_ovr1", blender.precreateOvr1);
    readValue(config, "blender", "pan_sharpening", blender.panSharpening);
    readValue(config, "blender", "pan_sharpening_calculate_weights", blender.panSharpeningCalculateWeights);
    readValue(config, "blender", "pan_sharpening_allow_negative_weights",
              blender.panSharpeningAllowNegativeWeights);

    // The optional stays empty unless the key is present, so later code can tell no setting from a
    // configured 0. The 0 in value_or is only the default handed to the getter.
    if (config.hasKey("mapping", "num_nearest_image_candidates"))
        mapping.numNearestImageCandidates = config.get<unsigned long>(
            "mapping", "num_nearest_image_candidates", mapping.numNearestImageCandidates.value_or(0));
    else {
        // Registers the key with 0 but leaves the optional empty, so this number never becomes the
        // setting itself.
        config.registerKey("mapping", "num_nearest_image_candidates", "0");
        mapping.numNearestImageCandidates.reset();
    }
    readValue(config, "mapping", "log_camera_selection_stats", mapping.logCameraSelectionStats);
}

// The switch has no default, which lets compilers warn when a new enumerator has no name here. The
// throw is reached only by a value outside the listed ones, such as one cast from an integer.
std::string blendingAlgorithmName(BlendingAlgorithm algorithm)
{
    switch (algorithm) {
    case BlendingAlgorithm::Fast: return "Fast";
    case BlendingAlgorithm::Full: return "Full";
    case BlendingAlgorithm::Deghost: return "Deghost";
    case BlendingAlgorithm::None: return "None";
    }
    throw std::runtime_error("internal error: invalid value for blending algorithm");
}

// Lower-case form of the condition; weatherConditionDisplayName returns the capitalised one. A new
// condition has to be added to both, or the one left out throws.
std::string weatherConditionName(WeatherCondition condition)
{
    switch (condition) {
    case WeatherCondition::Sunny: return "sunny";
    case WeatherCondition::Overcast: return "overcast";
    case WeatherCondition::Unknown: return "unknown";
    }
    throw std::runtime_error("internal error: invalid value");
}

std::string weatherConditionDisplayName(WeatherCondition condition)
{
    switch (condition) {
    case WeatherCondition::Sunny: return "Sunny";
    case WeatherCondition::Overcast: return "Overcast";
    case WeatherCondition::Unknown: return "Unknown";
    }
    throw std::runtime_error("invalid weatherCondition enum value");
}

} // namespace corv::stitching
