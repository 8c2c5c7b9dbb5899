// A whole multispectral flight: 28 captures of a four-camera rig (green, red, red edge and NIR
// 16-bit band files with the sunshine sensor's XMP), stepped as the processing worker steps it,
// with radiometry switched on exactly when the dataset report says it is possible. Facts of the
// files (exiftool): BandName Green/Red/Red edge/NIR, CentralWavelength 550/660/735/790 nm, FWHM
// 40/40/10/40 nm, firmware v1.2.0 (no Xmp.Camera.SensorModel, so no band sensitivity).
#include "pipeline/DatasetReport.h"
#include "pipeline/Pipeline.h"

#include "PipelineHarness.h"
#include "agIndex/IndexKernels.h"
#include "imageio/TiffReader.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace corv;
using namespace corv::pipeline;

namespace {

struct BandFact {
    const char* description;
    double wavelengthUm;
};
const BandFact kBands[4] = {{"Green", 0.55}, {"Red", 0.66}, {"Red edge", 0.735}, {"NIR", 0.79}};

// The program's NDVI (the built-in index kernel) of the orthomosaic as its reader gives it, over a
// square of the given half side (metres) around a projected point: mean, extremes and the number of
// pixels with a value (alpha set).
struct WindowNdvi {
    double mean = 0.0, minimum = 2.0, maximum = -2.0;
    std::size_t count = 0;
};

WindowNdvi ndviAround(const std::string& path, const double geo[6], double x, double y, double halfSide)
{
    const auto c0 = static_cast<std::int64_t>((x - halfSide - geo[0]) / geo[1]);
    const auto r0 = static_cast<std::int64_t>((y + halfSide - geo[3]) / geo[5]);
    const auto n = static_cast<std::int64_t>(2.0 * halfSide / geo[1]);
    WindowNdvi result;
    corv::imageio::TiffReader reader(path);
    const auto tile = reader.read(r0, c0, n, n, 1.0);
    const auto* pixels = dynamic_cast<const image::Image<std::uint16_t>*>(tile.get());
    if (!pixels) return result;
    image::Image<float> ndvi;
    agIndex::computeIndexTile(*pixels, agIndex::NDVI, ndvi, agIndex::kUnusedScale);
    double sum = 0.0;
    const auto& values = ndvi.band(0).pixels;
    for (Eigen::Index i = 0; i < values.size(); ++i) {
        const double v = values.data()[i];
        if (std::isnan(v)) continue;
        sum += v;
        result.minimum = std::min(result.minimum, v);
        result.maximum = std::max(result.maximum, v);
        ++result.count;
    }
    if (result.count) result.mean = sum / static_cast<double>(result.count);
    return result;
}

} // namespace

using SequoiaFlight = tillora::testing::TempDirTest;

TEST_F(SequoiaFlight, StandardRunGivesAFourBandOrthomosaicWithItsBandsAndAPlausibleNdvi)
{
    TILLORA_REQUIRE_EXTRA_DATA(folder, "garfield_msp");
    const auto photos = tillora::testing::filesWithExtension(folder, ".TIF");
    ASSERT_EQ(photos.size(), 112u);
    const auto made = pipeline_test::makeFolderPipeline(tempDir.path(), WorkflowType::Standard, photos);
    Pipeline& pipeline = *made;

    const DatasetReport report = pipeline.datasetReport();
    EXPECT_EQ(report.processedFiles, 112u);
    EXPECT_EQ(report.captures.size(), 28u);
    ASSERT_EQ(report.bandConfigurations.size(), 1u);
    EXPECT_EQ(report.bandConfigurations[0].bands.size(), 4u);
    EXPECT_TRUE(report.hasRigImages);
    // Without a band sensitivity no image allows a correction that reaches radiance or reflectance.
    EXPECT_FALSE(report.radiometricCorrectionAvailable) << toString(report, true);
    EXPECT_TRUE(report.correctionTypeCompatibility.empty());
    // The four band cameras, one band each, in the capture's image order.
    ASSERT_EQ(report.captures[0].bands.size(), 4u);
    for (std::size_t c = 0; c < 4; ++c)
        EXPECT_NEAR(report.captures[0].bands[c].centralWavelength / 1000.0, kBands[c].wavelengthUm, 1e-9);
    Settings s = pipeline.settings();
    s.radiometry.enabled = report.radiometricCorrectionAvailable;
    pipeline.updateSettings(s);

    std::atomic<bool> cancel{false};
    const auto result = pipeline_test::runLikeWorker(pipeline, cancel);
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.state, PipelineState::END);
    ASSERT_EQ(pipeline.outputPaths().size(), 1u);
    const std::string orthoPath = pipeline.outputPaths()[0];

    GDALAllRegister();
    GDALDataset* opened = static_cast<GDALDataset*>(GDALOpen(orthoPath.c_str(), GA_ReadOnly));
    ASSERT_NE(opened, nullptr);
    GDALDataset& ortho = *opened;
    ASSERT_EQ(ortho.GetRasterCount(), 5);  // four bands and alpha
    for (int b = 0; b < 4; ++b) {
        GDALRasterBand* band = ortho.GetRasterBand(b + 1);
        EXPECT_EQ(band->GetRasterDataType(), GDT_UInt16) << b;
        EXPECT_STREQ(band->GetDescription(), kBands[b].description);
    }
    EXPECT_EQ(ortho.GetRasterBand(5)->GetColorInterpretation(), GCI_AlphaBand);
    // About 0.12 m per pixel over the 300 m x 390 m park (GPS frame, UTM 17N).
    double geo[6];
    ortho.GetGeoTransform(geo);
    EXPECT_GT(geo[1], 0.08);
    EXPECT_LT(geo[1], 0.16);

    GDALClose(opened);
    // The bands the program reads back allow NDVI.
    const auto bands = corv::imageio::TiffReader(orthoPath).bandInfos();
    // The wavelengths travel in the run's XMP band lists.
    ASSERT_GE(bands.size(), 4u);
    for (int b = 0; b < 4; ++b) EXPECT_NEAR(bands[b].centralWavelength / 1000.0, kBands[b].wavelengthUm, 1e-6) << b;
    const auto indices = agIndex::availableIndices(bands, false);
    EXPECT_NE(std::find(indices.begin(), indices.end(), agIndex::NDVI), indices.end());

    // The park's mown lawn west of the parking lot, the asphalt of the lot and the leafless woods
    // east of the path (a late-November flight): the program's NDVI of the band values, lawn well
    // above the woods, the woods above the asphalt.
    const WindowNdvi lawn = ndviAround(orthoPath, geo, 449311.0, 4586632.0, 4.0);
    const WindowNdvi asphalt = ndviAround(orthoPath, geo, 449373.0, 4586590.0, 4.0);
    const WindowNdvi woods = ndviAround(orthoPath, geo, 449450.0, 4586632.0, 4.0);
    for (const auto* window : {&lawn, &asphalt, &woods}) {
        ASSERT_GT(window->count, 1000u);
        EXPECT_GE(window->minimum, -1.0);
        EXPECT_LE(window->maximum, 1.0);
    }
    EXPECT_GT(lawn.mean, 0.3);
    EXPECT_LT(asphalt.mean, 0.0);
    EXPECT_GT(woods.mean, asphalt.mean + 0.15);
    EXPECT_LT(woods.mean, lawn.mean - 0.15);

    // GDAL's own tool reads the band descriptions.
    if (tillora::testing::hasCommand("gdalinfo")) {
        const auto info = tillora::testing::runCommandChecked("gdalinfo '" + orthoPath + "'");
        ASSERT_TRUE(info);
        for (const auto& fact : kBands) EXPECT_NE(info->find(std::string("Description = ") + fact.description), std::string::npos);
    }
    // exiftool reads the run's XMP: no band was corrected (one empty label), and the middle of
    // the flight, whose 28 captures span 16:32 to 16:52 UTC.
    if (tillora::testing::hasCommand("exiftool")) {
        const auto xmp = tillora::testing::runCommandChecked(
            "exiftool -s -s -s -f -XMP-kwarel:RadiometricCorrection -XMP-kwarel:AcquisitionDateTimeUTC '" + orthoPath +
            "'");
        ASSERT_TRUE(xmp);
        EXPECT_EQ(*xmp, "\n2016:11:22 16:42:36\n");
    }
}
