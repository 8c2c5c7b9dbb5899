/*
 * Tests how configuration text becomes the settings of a stitching run. A Records object holds the
 * four parameter structs; its read() parses the text and lets readStitchingConfig change them in
 * place. Values set before read() thus act as presets, and the tests check which of them survive
 * an absent, unusable or overriding key. Further tests cover the names of enum values and the
 * defaults that a configuration records while it is being read.
 */
#include "stitching/Settings.h"

#include "LogCapture.h"
#include "utils/Config.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace corv::config {
// Reads the defaults a configuration recorded, in toString's format.
struct ConfigRegistryProbe {
    static std::string registry(const Config& config) { return config.registryToString(); }
};
} // namespace corv::config

using namespace corv;
using namespace corv::stitching;

namespace {

struct Records {
    Settings settings;
    colorbalance::ColorBalanceParameters colorBalance;
    BlenderParameters blender;
    MappingParameters mapping;

    void read(const std::string& text)
    {
        config::Config config;
        // A failed ASSERT leaves read() but not the calling test, whose checks then run on
        // unchanged presets; the text is printed to identify the input.
        ASSERT_TRUE(config.parse(text)) << text;
        readStitchingConfig(config, settings, colorBalance, blender, mapping);
    }
};

} // namespace

TEST(StitchingSettings, AnEmptyConfigurationKeepsThePresets)
{
    Records records;
    // These presets differ from the fallbacks, so the checks at the end can tell a reset value
    // from one that was left alone.
    records.mapping.numNearestImageCandidates = 7;
    records.colorBalance.max_observations = 30;
    records.colorBalance.maxObservationsGiven = true;
    records.read("");
    EXPECT_EQ(records.settings.tileSize, 4096u);
    EXPECT_EQ(records.settings.maxSizeMpx, 50.0);
    EXPECT_EQ(records.settings.blendingAlgorithm, BlendingAlgorithm::Fast);
    EXPECT_EQ(records.settings.useGpu, GpuUsage::Auto);
    EXPECT_TRUE(records.colorBalance.enable);
    EXPECT_EQ(records.colorBalance.num_nearest_observations, 2u);
    // the two optional values fall back when their keys are absent
    EXPECT_EQ(records.colorBalance.max_observations, 20u);
    EXPECT_FALSE(records.colorBalance.maxObservationsGiven);
    EXPECT_FALSE(records.mapping.numNearestImageCandidates.has_value());
}

TEST(StitchingSettings, KeysOverrideTheirMembers)
{
    Records records;
    records.read("[pipeline]\ntile_size=1024\nfill_occlusion_holes=1\ntiles_dir=/t\n"
                 "[stitching]\nmax_size_mpx=12.5\nmin_gsd=0.02\nvertical_center=1\nuse_gpu=no\n"
                 "enable_occlusion=0\noblique=facade\nmin_free_gpu_memory_mb=512\n"
                 "[color_balance]\nnum_nearest_observations=5\nsample_grid_stride=9\nmax_observations=11\nrobust=0\n"
                 "[blender]\nblender_type=Nadirs\nwindow_type=Ratio\nwindow_amount=0.25\nnum_images=4\n"
                 "far_tiles_margin_factor=2\npan_sharpening=1\n"
                 "[mapping]\nnum_nearest_image_candidates=8\nlog_camera_selection_stats=1\n");
    EXPECT_EQ(records.settings.tileSize, 1024u);
    EXPECT_TRUE(records.settings.fillOcclusionHoles);
    EXPECT_EQ(records.settings.tilesDir, "/t");
    EXPECT_EQ(records.settings.maxSizeMpx, 12.5);
    EXPECT_EQ(records.settings.minGsd, 0.02);
    // This key stands in the [stitching] section but is stored with the colour balance parameters.
    EXPECT_TRUE(records.colorBalance.vertical_center);
    EXPECT_EQ(records.settings.useGpu, GpuUsage::No);
    EXPECT_FALSE(records.settings.enableOcclusion);
    EXPECT_EQ(records.settings.oblique, ObliqueMode::Facade);
    EXPECT_EQ(records.settings.gpu.minFreeGpuMemoryMb, 512u);
    EXPECT_EQ(records.colorBalance.num_nearest_observations, 5u);
    EXPECT_EQ(records.colorBalance.sample_grid_stride, 9u);
    EXPECT_EQ(records.colorBalance.max_observations, 11u);
    EXPECT_TRUE(records.colorBalance.maxObservationsGiven);
    EXPECT_FALSE(records.colorBalance.robust);
    EXPECT_EQ(records.blender.blenderType, BlenderType::Nadirs);
    EXPECT_EQ(records.blender.windowType, WindowType::Ratio);
    EXPECT_EQ(records.blender.windowAmount, 0.25);
    EXPECT_EQ(records.blender.numImages, 4u);
    EXPECT_EQ(records.blender.farTilesMarginFactor, 2.0);
    EXPECT_TRUE(records.blender.panSharpening);
    // The member is an optional, so the expected value is wrapped to check presence and number in
    // one comparison.
    EXPECT_EQ(records.mapping.numNearestImageCandidates, std::optional<std::uint64_t>(8));
    EXPECT_TRUE(records.mapping.logCameraSelectionStats);
}

TEST(StitchingSettings, WordsAndSwitches)
{
    struct Case {
        const char* text;
        BlendingAlgorithm blending;
        GpuUsage gpu;
        ObliqueMode oblique;
    };
    // Words are compared with their case. Full is not recognised and gives None, while full gives
    // Full; Yes and true leave the GPU choice at Auto, while yes selects it. remove_moving_objects
    // turns the default Fast into Deghost, but an explicit blending_algorithm wins over it.
    const Case cases[] = {
        {"[pipeline]\nremove_moving_objects=1\n", BlendingAlgorithm::Deghost, GpuUsage::Auto, ObliqueMode::Vertical},
        {"[pipeline]\nremove_moving_objects=1\n[stitching]\nblending_algorithm=fast\n", BlendingAlgorithm::Fast,
         GpuUsage::Auto, ObliqueMode::Vertical},
        {"[stitching]\nblending_algorithm=Full\n", BlendingAlgorithm::None, GpuUsage::Auto, ObliqueMode::Vertical},
        {"[stitching]\nblending_algorithm=full\nuse_gpu=Yes\n", BlendingAlgorithm::Full, GpuUsage::Auto,
         ObliqueMode::Vertical},
        {"[stitching]\nuse_gpu=true\noblique=vertical\n", BlendingAlgorithm::Fast, GpuUsage::Auto,
         ObliqueMode::Vertical},
        {"[stitching]\nuse_gpu=yes\noblique=dense\n", BlendingAlgorithm::Fast, GpuUsage::Yes, ObliqueMode::Dense},
    };
    for (const auto& c : cases) {
        // A new object per case, since values read from one text would be the presets of the next.
        Records records;
        records.read(c.text);
        EXPECT_EQ(records.settings.blendingAlgorithm, c.blending) << c.text;
        EXPECT_EQ(records.settings.useGpu, c.gpu) << c.text;
        EXPECT_EQ(records.settings.oblique, c.oblique) << c.text;
    }
    Records off;
    off.read("[color_balance]\nenable=0\n");
    EXPECT_FALSE(off.colorBalance.enable);
    Records stays;
    // With balancing already off, enable=1 must not turn it on again, so a caller's decision to
    // disable it holds whatever the text says.
    stays.colorBalance.enable = false;
    stays.read("[color_balance]\nenable=1\n");
    EXPECT_FALSE(stays.colorBalance.enable) << "the key only switches balancing off";
}

// A tile size of 0 would divide the occlusion checker's tile arithmetic; like text that does not
// parse, it keeps the preset.
TEST(StitchingSettings, UnusableTileSizesKeepThePreset)
{
    for (const char* text : {"[pipeline]\ntile_size=0\n", "[pipeline]\ntile_size=abc\n"}) {
        Records records;
        // 2048 differs from the built-in 4096, so the check can tell keeping the caller's preset
        // from falling back to the default.
        records.settings.tileSize = 2048;
        LogCapture capture(log::Warning);
        records.read(text);
        EXPECT_EQ(records.settings.tileSize, 2048u) << text;
    }
}

TEST(StitchingSettings, Names)
{
    EXPECT_EQ(blendingAlgorithmName(BlendingAlgorithm::Deghost), "Deghost");
    EXPECT_EQ(blendingAlgorithmName(BlendingAlgorithm::None), "None");
    // 4 belongs to no enumerator. The cast itself is valid C++, so the function has to handle such
    // numbers and throws instead of returning a made-up name.
    EXPECT_THROW(blendingAlgorithmName(static_cast<BlendingAlgorithm>(4)), std::runtime_error);
    EXPECT_EQ(weatherConditionName(WeatherCondition::Overcast), "overcast");
    // The display form starts with a capital letter, the plain name above is lower case.
    EXPECT_EQ(weatherConditionDisplayName(WeatherCondition::Sunny), "Sunny");
    try {
        weatherConditionDisplayName(static_cast<WeatherCondition>(7));
        // Reached only when nothing was thrown; FAIL() then ends the test by returning, not
        // through the handler below.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "invalid weatherCondition enum value");
    }
    EXPECT_THROW(weatherConditionName(static_cast<WeatherCondition>(-1)), std::runtime_error);
}

// The registry of a configuration that asks for it holds every key the reader looked at, the two
// optional ones included when they are absent.
TEST(StitchingSettings, AbsentOptionalKeysAreRecordedWithTheirDefaults)
{
    config::Config config;
    // The switch has to be in the text before the reader runs, because defaults are recorded while
    // the keys are looked up.
    ASSERT_TRUE(config.parse("[config]\nregister=1\n"));
    Records records;
    readStitchingConfig(config, records.settings, records.colorBalance, records.blender, records.mapping);
    config::Config defaults;  // the registry's dump reads back as configuration text
    ASSERT_TRUE(defaults.parse(corv::config::ConfigRegistryProbe::registry(config)));
    // The fallback word absent would come back for a key that was not recorded, which keeps a
    // missing entry apart from a recorded default.
    EXPECT_EQ(defaults.getString("color_balance", "max_observations", "absent"), "20");
    // The registry shows 0 for this key although the member stays empty, as checked at the end:
    // recording a default does not count as giving a value.
    EXPECT_EQ(defaults.getString("mapping", "num_nearest_image_candidates", "absent"), "0");
    EXPECT_EQ(records.colorBalance.max_observations, 20u);
    EXPECT_FALSE(records.colorBalance.maxObservationsGiven);
    EXPECT_FALSE(records.mapping.numNearestImageCandidates.has_value());
}
