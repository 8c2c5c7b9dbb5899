/*
 * Checks the values and rules that a pipeline run depends on before it starts: the step weight
 * tables, progress split over chunks, workflow texts, DSM settings, camera database validation and
 * the overrides made by updateSettings. The first tests call functions directly and compare plain
 * results. Later ones use fixtures, either for a temporary directory or for a captured log. The
 * last two build a Pipeline, pass it new Settings and then read both the stored settings and the
 * log, so they clear the log before the call they are about.
 */
#include "pipeline/Pipeline.h"
#include "pipeline/Settings.h"
#include "pipeline/StepWeights.h"

#include "PipelineLogCapture.h"
#include "cameracreation/CameraDatabaseRecords.h"
#include "testing/TempDir.h"
#include "utils/Config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <type_traits>

using namespace corv;
using namespace corv::pipeline;

namespace {

// Copies entries 0 to 5 into a vector, so that a whole table can be compared with a row of
// expected values.
std::vector<float> ends(const StepWeights& weights)
{
    std::vector<float> v;
    for (unsigned i = 0; i < 6; ++i) v.push_back(weights.at(i));
    return v;
}

// EXPECT_TRUE does not stop the test, so a text that fails to parse is reported and the config is
// still returned.
config::Config configWith(const std::string& text)
{
    config::Config c;
    EXPECT_TRUE(c.parse(text));
    return c;
}

} // namespace

// Each entry is the share of the run completed when that step ends, so the values never fall. In
// DetailedDsm with mode 0, step 4 goes from 0.2553 to 0.8085, about 55 percent of the run, while
// steps 2 and 3 repeat 0.2553 and so take no share. Accurate expects the same row for modes 0 and
// 2.
TEST(StepWeightsTest, TablesOfEveryWorkflowAndRigMode)
{
    struct Case {
        WorkflowType workflow;
        int mode;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {WorkflowType::Standard, 0, {0.0617f, 1, 1, 1, 1, 1}},
        {WorkflowType::CalibrationOnly, 1, {0.05f, 0.81f, 1, 1, 1, 1}},
        {WorkflowType::Standard, 2, {0.0057f, 0.0919f, 1, 1, 1, 1}},
        {WorkflowType::DetailedDsm, 0, {0.0213f, 0.2553f, 0.2553f, 0.2553f, 0.8085f, 1}},
        {WorkflowType::DetailedDsm, 1, {0.02f, 0.24f, 0.3f, 0.3f, 0.82f, 1}},
        {WorkflowType::DetailedDsm, 2, {0.0051f, 0.0609f, 0.8223f, 0.8223f, 0.9543f, 1}},
        {WorkflowType::Accurate, 0, {0, 0, 0, 0.89f, 0.98f, 1}},
        {WorkflowType::Accurate, 2, {0, 0, 0, 0.89f, 0.98f, 1}},
    };
    for (const auto& c : cases) {
        const auto got = ends(Pipeline::stepWeights(c.mode, c.workflow));
        // The expected values are rounded to at most four decimals, which can be off by 0.00005,
        // so the tolerance is set just above that.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(got[i], c.expected[i], 6e-5) << toString(c.workflow) << " mode " << c.mode << " step " << i;
        // Compared exactly, because progress has to finish at 1 and a value such as 0.99995 would
        // pass the tolerance above.
        EXPECT_EQ(got[5], 1.0f);
    }
    try {
        // An enum value outside the table has to throw instead of returning some default weights.
        // FAIL returns from the test if nothing was thrown.
        Pipeline::stepWeights(0, static_cast<WorkflowType>(4));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "workflow type with undefined step weights");
    }
}

// A chunk's own progress from 0 to 1 is mapped to its part of the total. With 10 items in chunks
// of 4, 4 and 2, the parts are 0 to 0.4, 0.4 to 0.8 and 0.8 to 1, so each chunk starts where the
// one before ended.
TEST(StepWeightsTest, ChunkProgressSpreadsOverChunks)
{
    std::vector<float> seen;
    utils::ProgressCallback sink = [&](float f) {
        seen.push_back(f);
        return true;
    };
    ChunkProgress chunks{10, 0};
    for (std::uint64_t n : {4u, 4u, 2u}) {
        auto cb = chunks.next(n, sink);
        cb(0.0f);
        cb(1.0f);
    }
    const std::vector<float> expected{0.0f, 0.4f, 0.4f, 0.8f, 0.8f, 1.0f};
    // This has to be an ASSERT: the loop below indexes expected by the size of seen and would read
    // past its end if there were more calls.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6);
    ChunkProgress silent{4, 0};
    // Without a sink the returned callback is empty, so a caller must test it before calling it.
    EXPECT_FALSE(silent.next(3, {}));
    EXPECT_EQ(silent.done, 3u);  // counted although nobody listens
}

TEST(PipelineSettingsTest, WorkflowTextsAndRigInternalsRule)
{
    EXPECT_EQ(toString(WorkflowType::Standard), "standard");
    EXPECT_EQ(toString(WorkflowType::DetailedDsm), "detailed_dsm");
    EXPECT_EQ(toString(WorkflowType::Accurate), "accurate");
    EXPECT_EQ(toString(WorkflowType::CalibrationOnly), "calibration_only");
    EXPECT_EQ(toString(static_cast<WorkflowType>(4)), "unknown");

    kwarel::cameracreation::CameraModelInfo m3m;
    m3m.make = "DJI";
    m3m.model = "M3M";
    kwarel::cameracreation::CameraModelInfo lower = m3m;
    lower.make = "dji";
    kwarel::cameracreation::CameraModelInfo noMaker;
    noMaker.model = "M3M";
    // An explicit choice wins over the camera: false switches the optimization off for the listed
    // camera and true switches it on without a maker. Only an unset choice looks at the camera,
    // and then the make must match exactly, so "dji" and a missing make both give false.
    EXPECT_TRUE(optimizeRigInternals(std::nullopt, m3m));
    EXPECT_FALSE(optimizeRigInternals(false, m3m));
    EXPECT_TRUE(optimizeRigInternals(true, noMaker));
    EXPECT_FALSE(optimizeRigInternals(std::nullopt, lower));
    EXPECT_FALSE(optimizeRigInternals(std::nullopt, noMaker));
}

// Only keys present in the configuration change the record. The text sets two of them, so the
// measurement count stays at 7, and an empty configuration leaves the median radius at 2.
TEST(PipelineSettingsTest, DsmSettingsComeFromTheDsmSection)
{
    PipelineDsmSettings dsm;
    readPipelineDsmSettings(configWith("[dsm]\nsmoothing_median_radius=5\npcl_resolution_scale_factor=2.5\n"), dsm);
    EXPECT_EQ(dsm.smoothing_median_radius, 5u);
    EXPECT_DOUBLE_EQ(dsm.pcl_resolution_scale_factor, 2.5);
    EXPECT_EQ(dsm.interpolation_measurement_count, 7u);
    PipelineDsmSettings untouched;
    readPipelineDsmSettings(config::Config(), untouched);
    EXPECT_EQ(untouched.smoothing_median_radius, 2u);
}

using CameraDatabaseValidation = tillora::testing::TempDirTest;

// The result is an optional message: a value means the file was rejected, nullopt means it was
// accepted. has_value is asserted first because reading an empty optional is undefined.
TEST_F(CameraDatabaseValidation, RejectedFilesGiveTheLoadersMessage)
{
    const auto missing = (tempDir / "missing.json").string();
    const auto message = validateCameraDatabase(missing);
    ASSERT_TRUE(message.has_value());
    EXPECT_FALSE(message->empty());
    const auto broken = (tempDir / "broken.json").string();
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before validation opens it.
    std::ofstream(broken) << "{ not json";
    EXPECT_TRUE(validateCameraDatabase(broken).has_value());
}

// The camera parameters file is the XML file that processing reads: a user's file with two
// cameras passes; a JSON database, or an XML file with a camera of no valid name, gives the
// reader's text.
TEST_F(CameraDatabaseValidation, TheUserCameraXmlFileIsWhatPasses)
{
    EXPECT_EQ(validateCameraDatabase(USER_CAMERAS_XML), std::nullopt);

    const std::string json = TILLORA_SOURCE_SHARE_DIR "/kwarelLegacyInternalsDB.json";
    const auto jsonMessage = validateCameraDatabase(json);
    ASSERT_TRUE(jsonMessage.has_value());
    // rfind with position 0 gives 0 only if the message begins with this text. The reason after it
    // comes from the reader and is left open.
    EXPECT_EQ(jsonMessage->rfind("Failed to read user config from '" + json + "', Reason: ", 0), 0u) << *jsonMessage;

    const auto unnamed = (tempDir / "unnamed.xml").string();
    // The file is well-formed XML, so the rejection comes from the name "Bad" and not from
    // parsing. It states no resolution, which the message shows as 0x0.
    std::ofstream(unnamed) << "<cameraModelDB><cameras><camera name=\"Bad\"><pixelSize>2</pixelSize>"
                              "<focalLengthmm>4</focalLengthmm></camera></cameras></cameraModelDB>";
    const auto unnamedMessage = validateCameraDatabase(unnamed);
    ASSERT_TRUE(unnamedMessage.has_value());
    EXPECT_NE(unnamedMessage->find("ExifID does not match expected pattern: Bad, resolution: 0x0"), std::string::npos)
        << *unnamedMessage;
}

using PipelineSettingsOverrides = pipeline_test::PipelineLogCapture;

// The limit only lowers a tile size: with full blending 4096 becomes 2048, while 1024 stays and
// logs nothing. Deghosting is limited for GPU usage Auto and Yes, but not for No.
TEST_F(PipelineSettingsOverrides, TileSizeLimitForFullBlendingAndGpuDeghosting)
{
    struct Case {
        stitching::BlendingAlgorithm blending;
        stitching::GpuUsage gpu;
        std::uint64_t tileSize;
        std::uint64_t expected;
        // The end of the expected log line, or null if no limit may be logged.
        const char* reason;
    };
    const std::vector<Case> cases = {
        {stitching::BlendingAlgorithm::Full, stitching::GpuUsage::Auto, 4096, 2048, "full blending"},
        {stitching::BlendingAlgorithm::Full, stitching::GpuUsage::Auto, 1024, 1024, nullptr},
        {stitching::BlendingAlgorithm::Deghost, stitching::GpuUsage::No, 4096, 4096, nullptr},
        {stitching::BlendingAlgorithm::Deghost, stitching::GpuUsage::Auto, 4096, 2048, "GPU deghosting"},
        {stitching::BlendingAlgorithm::Deghost, stitching::GpuUsage::Yes, 4096, 2048, "GPU deghosting"},
        {stitching::BlendingAlgorithm::Fast, stitching::GpuUsage::Auto, 4096, 4096, nullptr},
    };
    config::Config config;
    config.set("pipeline", "max_mem_mb", "100");
    Pipeline pipeline(Settings(), config, {});
    for (const auto& c : cases) {
        // One pipeline serves all cases, so the log is emptied each time. Otherwise the line from
        // the first case would make the second, which expects none, fail.
        logged.str("");
        Settings s;
        s.blendingAlgorithm = c.blending;
        s.useGpu = c.gpu;
        s.tileSize = c.tileSize;
        pipeline.updateSettings(s);
        EXPECT_EQ(pipeline.settings().tileSize, c.expected);
        if (c.reason)
            EXPECT_NE(logText().find(std::string("tile size limited to 2048 for ") + c.reason), std::string::npos);
        else
            EXPECT_EQ(logText().find("tile size limited"), std::string::npos);
    }
}

// Values in the radiometry section replace those passed to updateSettings, and a line is logged
// for each value that changes. The configured weather condition 0 is read as Sunny.
TEST_F(PipelineSettingsOverrides, RadiometryOverriddenFromConfiguration)
{
    config::Config config;
    config.set("pipeline", "max_mem_mb", "100");
    config.set("radiometry", "enable", "1");
    config.set("radiometry", "weather_condition", "0");
    Pipeline pipeline(Settings(), config, {});
    // Drops whatever the constructor logged, so the override lines found below must come from
    // updateSettings.
    logged.str("");
    Settings s;
    pipeline.updateSettings(s);
    EXPECT_TRUE(pipeline.settings().radiometry.enabled);
    EXPECT_EQ(pipeline.settings().radiometry.weatherCondition, stitching::WeatherCondition::Sunny);
    EXPECT_NE(logText().find("radiometry.enabled overridden to 1 from config"), std::string::npos);
    EXPECT_NE(logText().find("radiometry.weatherCondition overridden to Sunny from config"), std::string::npos);
    // Nothing logged when the configuration agrees.
    logged.str("");
    s.radiometry.enabled = true;
    s.radiometry.weatherCondition = stitching::WeatherCondition::Sunny;
    pipeline.updateSettings(s);
    EXPECT_EQ(logText().find("overridden"), std::string::npos);
    // The record is the one the stitching takes: it is handed over as it stands.
    const stitching::RadiometricCorrectionSettings& handed = pipeline.settings().radiometry;
    EXPECT_TRUE(handed.enabled);
    // Checked at compile time: giving Settings a radiometry type of its own would stop the build
    // here.
    static_assert(std::is_same_v<decltype(Settings::radiometry), stitching::RadiometricCorrectionSettings>);
}
