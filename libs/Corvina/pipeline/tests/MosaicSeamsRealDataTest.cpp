// The orthomosaics of whole runs on real photos, both workflows, measured for what they show of the
// photos rather than of the ground (MosaicMeasures.h): the brightness steps across the seams between
// neighbouring photos against those within one photo's part, and the per-photo pattern of
// vignetting. The figures are printed for the record of each flight.
#include "pipeline/Pipeline.h"

#include "GpsPositions.h"
#include "MosaicMeasures.h"
#include "PipelineHarness.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>

using namespace corv::pipeline;
namespace fs = std::filesystem;

namespace {

// A flight with its camera's focal length in pixels and what its mosaics must stay within: the
// seam ratio and the pattern (percent).
struct MeasuredFlight {
    pipeline_test::Flight flight;
    double focalPixels = 0.0;
    double seamRatio = 0.0;
    double pattern = 0.0;
};

void expectMosaicsWithoutPhotoMarks(const MeasuredFlight& measured, const fs::path& work)
{
    const pipeline_test::Flight& flight = measured.flight;
    const auto photos = tillora::testing::filesWithExtension(flight.folder, flight.extension);
    ASSERT_FALSE(photos.empty());
    const auto gps = pipeline_test::gpsPositions(photos, flight.utmEpsg);
    for (const auto workflow : {WorkflowType::Standard, WorkflowType::Accurate}) {
        SCOPED_TRACE(toString(workflow));
        const fs::path folder = work / toString(workflow);
        fs::create_directories(folder);
        auto pipeline = pipeline_test::makeFolderPipeline(folder, workflow, photos);
        std::atomic<bool> cancel{false};
        const auto result = pipeline_test::runLikeWorker(*pipeline, cancel);
        ASSERT_TRUE(result.error.empty()) << result.error;
        ASSERT_EQ(pipeline->outputPaths().size(), 1u);
        GDALAllRegister();
        std::unique_ptr<GDALDataset> ortho(GDALDataset::Open(pipeline->outputPaths()[0].c_str(), GDAL_OF_RASTER));
        ASSERT_TRUE(ortho);
        std::vector<pipeline_test::PhotoInMosaic> placed;
        std::vector<Eigen::Vector2d> sites;
        // Over the ground mesh the nearest photo is the one whose centre is nearest; over the surface
        // model it is the camera straight above.
        const auto kind = workflow == WorkflowType::Standard ? pipeline_test::SeamSites::PhotoCentre
                                                             : pipeline_test::SeamSites::BeneathCamera;
        for (const auto& photo : photos) {
            const auto at = gps.find(photo);
            if (at == gps.end()) continue;
            if (const auto found = pipeline_test::photoInOrthomosaic(*ortho, photo, at->second, flight.photoGsd,
                                                                      flight.searchMetres)) {
                placed.push_back(*found);
                sites.push_back(pipeline_test::seamSite(*found, kind, measured.focalPixels));
            }
        }
        ASSERT_GE(placed.size(), photos.size() / 2) << "photos placed in the orthomosaic";
        const auto measures = pipeline_test::measureMosaic(*ortho, placed, sites, 2);
        std::printf("%s %s: %zu photos placed; seam step %.2f %% against %.2f %% within (ratio %.2f, %zu seams); "
                    "pattern %.2f %% (over the frame %.2f %%)\n",
                    flight.folder.filename().c_str(), toString(workflow).c_str(), placed.size(), measures.seamStep,
                    measures.withinStep, measures.seamRatio(), measures.seams, measures.pattern,
                    measures.framePattern);
        EXPECT_GE(measures.seams, placed.size());
        EXPECT_LE(measures.seamRatio(), measured.seamRatio);
        EXPECT_LE(measures.pattern, measured.pattern);
        pipeline.reset();
        fs::remove_all(folder);
    }
}

class MosaicSeamsRealData : public tillora::testing::TempDirTest {};

} // namespace

TEST_F(MosaicSeamsRealData, BeachMosaicsShowNeitherSeamsNorPhotoPattern)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    // 40.1 m over the beach at 1.715 cm per pixel. Its trees stand up from the ground, so the seams
    // through them show steps that no colour balance takes out (ratio 1.8 to 2.5), and the park's
    // paths and lawns weigh on the pattern (4.4 to 5.8 %).
    expectMosaicsWithoutPhotoMarks({pipeline_test::Flight{folder}, 40.1 / 0.01715, 3.0, 7.0}, tempDir.path());
}

// The fixed-wing farm flight (167 photos of a NIR-converted compact camera, about 2.9 cm per photo
// pixel at 66 m). Reads $TILLORA_EXTRA_DATA/seneca.
TEST_F(MosaicSeamsRealData, FarmMosaicsShowNeitherSeamsNorPhotoPattern)
{
    TILLORA_REQUIRE_EXTRA_DATA(folder, "seneca");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    // The colour balance leaves small steps along the seams (ratio 1.1 over the surface model, 1.4
    // over the ground mesh) and the vignetting all the photos share (pattern 2.3 and 2.7 %).
    expectMosaicsWithoutPhotoMarks({pipeline_test::Flight{folder, 32617, 0.029, 80.0, ".jpg"}, 66.0 / 0.029, 1.8, 3.5},
                                   tempDir.path());
}
