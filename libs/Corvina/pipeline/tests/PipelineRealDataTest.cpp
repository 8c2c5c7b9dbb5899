// Whole runs on the brighton_beach photos, stepped as the processing worker steps them: the
// orthomosaic and the surface model read back through GDAL (GeoTIFF, WGS 84 / UTM 15N, north up,
// 8-bit colour; Float32 heights with no-data -10000 around 158.5 m), the orthomosaic covering
// every photo's GPS position (exiftool, cs2cs-equivalent OGR transform).
#include "pipeline/Pipeline.h"

#include "PipelineHarness.h"
#include "testing/Utm15N.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "utils/Config.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

using namespace corv;
using namespace corv::pipeline;

namespace {

const char* const kNine[] = {"DJI_0019", "DJI_0020", "DJI_0021", "DJI_0026", "DJI_0027",
                             "DJI_0028", "DJI_0031", "DJI_0032", "DJI_0033"};

Eigen::Vector2d utmOf(const std::string& path)
{
    const auto text =
        tillora::testing::runCommand("exiftool -n -s3 -GPSLatitude -GPSLongitude '" + path + "'");
    std::istringstream in(text);
    double latitude = 0, longitude = 0;
    in >> latitude >> longitude;
    const auto [x, y] = tillora::testing::utm15NOf(latitude, longitude);
    return {x, y};
}

struct Raster {
    std::unique_ptr<GDALDataset> dataset;
    double transform[6] = {};
};

Raster openRaster(const std::string& path)
{
    GDALAllRegister();
    Raster r;
    r.dataset.reset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
    if (r.dataset) r.dataset->GetGeoTransform(r.transform);
    return r;
}

bool isUtm15N(GDALDataset& dataset)
{
    const OGRSpatialReference* srs = dataset.GetSpatialRef();
    if (!srs) return false;
    OGRSpatialReference utm;
    utm.importFromEPSG(32615);
    return srs->IsSame(&utm) != 0;
}

class PipelineRealData : public tillora::testing::TempDirTest {
protected:
    // The run's settings and configuration; returns the final state.
    pipeline_test::RunResult run(const std::vector<std::string>& photos, WorkflowType workflow)
    {
        Settings s;
        s.workflow = workflow;
        s.orthomosaicPath() = (tempDir / "ortho.tif").string();
        s.dsmPath() = (tempDir / "dsm.tif").string();
        s.tilesDir = (tempDir / "tiles").string();
        std::filesystem::create_directories(s.tilesDir);
        s.useGpu = stitching::GpuUsage::No;
        config::Config config;
        config.set("pipeline", "max_threads", "4");
        config.set("pipeline", "tiles_dir", s.tilesDir);
        pipeline = std::make_unique<Pipeline>(s, config, kwarel::sys::file::Path());
        pipeline->addImagePaths(photos, {});
        std::atomic<bool> cancel{false};
        return pipeline_test::runLikeWorker(*pipeline, cancel);
    }

    std::unique_ptr<Pipeline> pipeline;
};

} // namespace

TEST_F(PipelineRealData, AccurateRunOnNinePhotosWritesOrthomosaicAndSurfaceModel)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    std::vector<std::string> photos;
    for (const char* name : kNine) photos.push_back((folder / (std::string(name) + ".JPG")).string());
    const auto result = run(photos, WorkflowType::Accurate);
    EXPECT_TRUE(result.error.empty()) << result.error;
    const std::vector<PipelineState> path{PipelineState::START, PipelineState::SETUP,
                                          PipelineState::ACCURATE_CALIBRATION, PipelineState::DENSIFICATION,
                                          PipelineState::DSM, PipelineState::STITCH};
    ASSERT_GE(result.visited.size(), path.size());
    EXPECT_TRUE(std::equal(path.begin(), path.end(), result.visited.begin()));
    for (const auto& [state, f] : result.progress) {
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    // The surface model written by DSM (read whole by GDAL).
    const auto dsmPath = (tempDir / "dsm.tif").string();
    const auto dsm = openRaster(dsmPath);
    ASSERT_TRUE(dsm.dataset);
    EXPECT_TRUE(isUtm15N(*dsm.dataset));
    auto* band = dsm.dataset->GetRasterBand(1);
    EXPECT_EQ(band->GetRasterDataType(), GDT_Float32);
    int hasNoData = 0;
    EXPECT_EQ(band->GetNoDataValue(&hasNoData), -10000.0);
    EXPECT_TRUE(hasNoData);
    const int cols = dsm.dataset->GetRasterXSize(), rows = dsm.dataset->GetRasterYSize();
    std::vector<float> heights(static_cast<std::size_t>(cols) * rows);
    ASSERT_EQ(band->RasterIO(GF_Read, 0, 0, cols, rows, heights.data(), cols, rows, GDT_Float32, 0, 0), CE_None);
    std::erase_if(heights, [](float h) { return h <= -9999.0f || !std::isfinite(h); });
    ASSERT_FALSE(heights.empty());
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    EXPECT_NEAR(heights[heights.size() / 2], 158.5, 5.0);

    // Composition over the surface model ends the run; its orthomosaic is read back through GDAL.
    ASSERT_EQ(result.state, PipelineState::END);
    EXPECT_EQ(result.visited.size(), path.size() + 1);
    EXPECT_EQ(pipeline->dsmPath(), dsmPath);
    ASSERT_EQ(pipeline->outputPaths().size(), 1u);
    const auto ortho = openRaster(pipeline->outputPaths()[0]);
    ASSERT_TRUE(ortho.dataset);
    EXPECT_STREQ(ortho.dataset->GetDriver()->GetDescription(), "GTiff");
    EXPECT_TRUE(isUtm15N(*ortho.dataset));
    EXPECT_EQ(ortho.transform[2], 0.0);
    EXPECT_EQ(ortho.transform[4], 0.0);
    EXPECT_LT(ortho.transform[5], 0.0);
    ASSERT_GE(ortho.dataset->GetRasterCount(), 3);
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(ortho.dataset->GetRasterBand(b)->GetRasterDataType(), GDT_Byte) << b;
    EXPECT_EQ(ortho.dataset->GetRasterBand(1)->GetColorInterpretation(), GCI_RedBand);
    EXPECT_EQ(ortho.dataset->GetRasterBand(2)->GetColorInterpretation(), GCI_GreenBand);
    EXPECT_EQ(ortho.dataset->GetRasterBand(3)->GetColorInterpretation(), GCI_BlueBand);
    // The extent is the dense cloud's: it reaches within 10 m of every photo's nadir point and
    // stays within 60 m of the box of the photos.
    const double west = ortho.transform[0], north = ortho.transform[3];
    const double east = west + ortho.transform[1] * ortho.dataset->GetRasterXSize();
    const double south = north + ortho.transform[5] * ortho.dataset->GetRasterYSize();
    Eigen::Vector2d low = Eigen::Vector2d::Constant(1e300), high = Eigen::Vector2d::Constant(-1e300);
    for (const auto& photo : photos) {
        const auto p = utmOf(photo);
        low = low.cwiseMin(p);
        high = high.cwiseMax(p);
        EXPECT_GT(p.x(), west - 10.0) << photo;
        EXPECT_LT(p.x(), east + 10.0) << photo;
        EXPECT_GT(p.y(), south - 10.0) << photo;
        EXPECT_LT(p.y(), north + 10.0) << photo;
    }
    EXPECT_GT(west, low.x() - 60.0);
    EXPECT_LT(east, high.x() + 60.0);
    EXPECT_GT(south, low.y() - 60.0);
    EXPECT_LT(north, high.y() + 60.0);

}
