// The multispectral captures of micasense_rededge through a whole run, stepped as the processing
// worker steps it.
#include "pipeline/DatasetReport.h"
#include "pipeline/GraphBuilder.h"
#include "pipeline/Pipeline.h"

#include "PipelineHarness.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "utils/Config.h"
#include "utils/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

using namespace corv;
using namespace corv::pipeline;

namespace {

class RigPipelineRealData : public tillora::testing::TempDirTest {
protected:
    // The ten band files of the two captures, in name order.
    static std::vector<std::string> bandFiles(const std::filesystem::path& folder)
    {
        std::vector<std::string> images;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".tif") images.push_back(entry.path().string());
        std::sort(images.begin(), images.end());
        return images;
    }
};

// Two 5-band captures (README: one panel capture on the ground, one flight capture; exiftool):
// ten files, one band configuration, the panel found in every band but without its reflectance
// factors. The two views lie 70 m apart in height, so the plane bundle cannot place them and the
// run ends in ERROR without outputs, as a failed bundle adjustment must.
TEST_F(RigPipelineRealData, StandardRunOfTheRedEdgeCaptures)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    const std::unique_ptr<Pipeline> made = pipeline_test::makeFolderPipeline(tempDir.path(), WorkflowType::Standard, bandFiles(folder));
    Pipeline& pipeline = *made;
    const DatasetReport report = pipeline.datasetReport();
    EXPECT_EQ(report.processedFiles, 10u);
    EXPECT_EQ(report.captures.size(), 2u);
    EXPECT_EQ(report.bandConfigurations.size(), 1u);
    EXPECT_EQ(report.reflectanceTargetDetection, ReflectanceTargetDetectionType::ALL_CAMERAS_BUT_MISSING_REFLECTANCE) << toString(report, true);
    EXPECT_TRUE(report.hasMultiImageCaptures);

    std::atomic<bool> cancel{false};
    const auto result = pipeline_test::runLikeWorker(pipeline, cancel);
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_EQ(result.state, PipelineState::ERROR);
    EXPECT_EQ(result.visited.at(result.visited.size() - 2), PipelineState::BUNDLE_ADJUSTMENT);
    EXPECT_TRUE(pipeline.outputPaths().empty());
    EXPECT_FALSE(std::filesystem::exists(tempDir / "ortho.tif"));
}

// The accurate workflow hands the flight capture to the calibration package as one five-camera
// rig (the panel capture is a reflectance target and stays out): every band image is read as
// 16-bit with its own range and gets keypoints; one shot cannot make a calibrated block, so the
// package answers with a calibration failure and the state fails without outputs.
TEST_F(RigPipelineRealData, AccurateRunOfTheRedEdgeCaptures)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    const std::unique_ptr<Pipeline> made = pipeline_test::makeFolderPipeline(tempDir.path(), WorkflowType::Accurate, bandFiles(folder));
    Pipeline& pipeline = *made;
    std::ostringstream logged;
    utils::setLogConsoleStream(&logged);
    std::atomic<bool> cancel{false};
    const auto result = pipeline_test::runLikeWorker(pipeline, cancel);
    utils::setLogConsoleStream(nullptr);
    const std::string log = logged.str();
    EXPECT_EQ(result.state, PipelineState::ERROR);
    EXPECT_EQ(result.visited.back(), PipelineState::ERROR);
    EXPECT_EQ(result.visited.at(result.visited.size() - 2), PipelineState::ACCURATE_CALIBRATION);
    EXPECT_TRUE(pipeline.outputPaths().empty());
    std::size_t read = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("IMG_0001_") == std::string::npos || line.find(" type: ") == std::string::npos) continue;
        EXPECT_NE(line.find("type: uint16 min: "), std::string::npos) << line;
        EXPECT_EQ(line.find("keypoints: 0"), std::string::npos) << line;
        std::cout << line << "\n";
        ++read;
    }
    EXPECT_EQ(read, 5u) << log;
    // The panel capture is taken out of the block before calibration, and named.
    EXPECT_NE(log.find(": reflectance target"), std::string::npos) << log;
    EXPECT_NE(log.find("Rigs:"), std::string::npos);
    EXPECT_NE(log.find("Calibration failed with: 'Failed to calibrate cameras: "), std::string::npos) << log;
}

} // namespace
