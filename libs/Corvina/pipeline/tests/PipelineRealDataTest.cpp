// Whole runs on the brighton_beach photos, stepped as the processing worker steps them: the
// orthomosaic and the surface model read back through GDAL (GeoTIFF, WGS 84 / UTM 15N, north up,
// 8-bit colour; Float32 heights with no-data -10000 around 158.5 m), the orthomosaic covering
// every photo's GPS position (exiftool, cs2cs-equivalent OGR transform).
#include "pipeline/DatasetReport.h"
#include "pipeline/GraphBuilder.h"
#include "pipeline/Pipeline.h"

#include "ColmapBrightonBeach.h"
#include "PhotoCentres.h"
#include "PipelineHarness.h"
#include "testing/Utm15N.h"
#include "testing/Command.h"
#include "testing/DamagedPhotos.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "utils/Config.h"
#include "utils/Log.h"

#include <Eigen/Dense>
#include <gdal_priv.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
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

std::vector<std::string> ninePhotos(const std::filesystem::path& folder)
{
    std::vector<std::string> photos;
    for (const char* name : kNine) photos.push_back((folder / (std::string(name) + ".JPG")).string());
    return photos;
}

std::vector<std::string> allPhotos(const std::filesystem::path& folder)
{
    return tillora::testing::filesWithExtension(folder, ".JPG");
}

// The surface model: Float32 heights in UTM 15N with no-data -10000, read whole, median height
// near the beach's 158.5 m (GPS altitude 198.6 m less the 40.1 m flown above the take-off point).
void expectSurfaceModel(const std::string& path)
{
    const auto dsm = openRaster(path);
    ASSERT_TRUE(dsm.dataset) << path;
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
}

// The orthomosaic: GTiff in UTM 15N, north up, 8-bit red, green and blue; its extent reaches within
// `reach` m of every photo's GPS position (exiftool) and stays within 60 m of their box.
void expectOrthomosaic(const std::string& path, const std::vector<std::string>& photos, double reach)
{
    const auto ortho = openRaster(path);
    ASSERT_TRUE(ortho.dataset) << path;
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
    const double west = ortho.transform[0], north = ortho.transform[3];
    const double east = west + ortho.transform[1] * ortho.dataset->GetRasterXSize();
    const double south = north + ortho.transform[5] * ortho.dataset->GetRasterYSize();
    Eigen::Vector2d low = Eigen::Vector2d::Constant(1e300), high = Eigen::Vector2d::Constant(-1e300);
    for (const auto& photo : photos) {
        const auto p = utmOf(photo);
        low = low.cwiseMin(p);
        high = high.cwiseMax(p);
        EXPECT_GT(p.x(), west - reach) << photo;
        EXPECT_LT(p.x(), east + reach) << photo;
        EXPECT_GT(p.y(), south - reach) << photo;
        EXPECT_LT(p.y(), north + reach) << photo;
    }
    EXPECT_GT(west, low.x() - 60.0);
    EXPECT_LT(east, high.x() + 60.0);
    EXPECT_GT(south, low.y() - 60.0);
    EXPECT_LT(north, high.y() + 60.0);
}

// The orthomosaic's alpha at a point of WGS 84 / UTM 15N; 0 outside the raster.
int alphaAt(const std::string& path, const Eigen::Vector2d& point)
{
    const auto ortho = openRaster(path);
    if (!ortho.dataset || ortho.dataset->GetRasterCount() < 4) return 0;
    const int col = static_cast<int>(std::floor((point.x() - ortho.transform[0]) / ortho.transform[1]));
    const int row = static_cast<int>(std::floor((point.y() - ortho.transform[3]) / ortho.transform[5]));
    if (col < 0 || row < 0 || col >= ortho.dataset->GetRasterXSize() || row >= ortho.dataset->GetRasterYSize())
        return 0;
    unsigned char alpha = 0;
    if (ortho.dataset->GetRasterBand(4)->RasterIO(GF_Read, col, row, 1, 1, &alpha, 1, 1, GDT_Byte, 0, 0) != CE_None)
        return 0;
    return alpha;
}

// Where each photo's centre lies in the orthomosaic (PhotoCentres.h); photos the window cannot
// place are left out.
std::map<std::string, Eigen::Vector2d> photoCentresInOrthomosaic(const std::string& orthoPath,
                                                                 const std::vector<std::string>& photos)
{
    std::map<std::string, Eigen::Vector2d> centres;
    const auto ortho = openRaster(orthoPath);
    if (!ortho.dataset) return centres;
    for (const auto& photo : photos)
        if (const auto centre = pipeline_test::photoCentreInOrthomosaic(*ortho.dataset, photo, utmOf(photo)))
            centres[photo] = *centre;
    return centres;
}

class PipelineRealData : public tillora::testing::TempDirTest {
protected:
    // The run's settings and configuration; returns the final state.
    // With cancelAt, the progress callback sets `cancel` at the first report in that state.
    pipeline_test::RunResult run(const std::vector<std::string>& photos, WorkflowType workflow, bool debugGraph = false,
                                 std::atomic<bool>* cancelFlag = nullptr,
                                 std::optional<PipelineState> cancelAt = std::nullopt)
    {
        pipeline = pipeline_test::makeFolderPipeline(tempDir.path(), workflow, photos, debugGraph);
        std::atomic<bool> own{false};
        std::atomic<bool>& cancel = cancelFlag ? *cancelFlag : own;
        return pipeline_test::runLikeWorker(*pipeline, cancel, [&](PipelineState state, float) {
            if (cancelAt && state == *cancelAt) cancel = true;
        });
    }

    std::unique_ptr<Pipeline> pipeline;
};

} // namespace

TEST_F(PipelineRealData, AccurateRunOnNinePhotosWritesOrthomosaicAndSurfaceModel)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    const auto photos = ninePhotos(folder);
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
    expectSurfaceModel(dsmPath);

    // Composition over the surface model ends the run; its orthomosaic is read back through GDAL.
    ASSERT_EQ(result.state, PipelineState::END);
    EXPECT_EQ(result.visited.size(), path.size() + 1);
    EXPECT_EQ(pipeline->dsmPath(), dsmPath);
    ASSERT_EQ(pipeline->outputPaths().size(), 1u);
    // The extent is the dense cloud's: it reaches within 10 m of every photo's nadir point.
    expectOrthomosaic(pipeline->outputPaths()[0], photos, 10.0);
    // Every nadir point is mapped, the first flight line's forest (DJI_0019-0021) included, which
    // dense matching leaves nearly empty and the tie points bridge.
    for (const auto& photo : photos) EXPECT_GT(alphaAt(pipeline->outputPaths()[0], utmOf(photo)), 0) << photo;
}

// The accurate surface model of all 18 photos against COLMAP's sparse points (ColmapBrightonBeach.h):
// COLMAP's heights, registered to the GPS by a similarity, are its own focal length's depth scale
// (its ground 46 m under the cameras flown 40 m up), so the surface model is compared through the
// height map fitted between them, refitted without the points more than 0.5 m off. Every point lies
// on the model; the fitted scale keeps the relief (the beach falls 4 m to the water: a flat model
// would give a scale near 0); the points lie within 0.15 m (median) and 0.3 m (90 %) of it.
TEST_F(PipelineRealData, AccurateSurfaceModelFollowsColmapPoints)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    const auto photos = allPhotos(folder);
    ASSERT_EQ(photos.size(), 18u);
    const auto result = run(photos, WorkflowType::Accurate);
    EXPECT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.state, PipelineState::END);
    const auto dsm = openRaster((tempDir / "dsm.tif").string());
    ASSERT_TRUE(dsm.dataset);
    auto* band = dsm.dataset->GetRasterBand(1);
    std::vector<Eigen::Vector2d> pairs; // (COLMAP height, surface model height)
    for (const auto& p : pipeline_test::kColmapPoints) {
        const double x = 576600.0 + p.x(), y = 5188100.0 + p.y();
        const int col = static_cast<int>(std::floor((x - dsm.transform[0]) / dsm.transform[1]));
        const int row = static_cast<int>(std::floor((y - dsm.transform[3]) / dsm.transform[5]));
        if (col < 0 || row < 0 || col >= dsm.dataset->GetRasterXSize() || row >= dsm.dataset->GetRasterYSize())
            continue;
        float h = 0.0f;
        ASSERT_EQ(band->RasterIO(GF_Read, col, row, 1, 1, &h, 1, 1, GDT_Float32, 0, 0), CE_None);
        if (h > -9999.0f && std::isfinite(h)) pairs.emplace_back(p.z(), h);
    }
    EXPECT_EQ(pairs.size(), pipeline_test::kColmapPoints.size());
    ASSERT_GT(pairs.size(), 100u);
    const auto fit = [](const std::vector<Eigen::Vector2d>& kept) {
        Eigen::MatrixXd a(kept.size(), 2);
        Eigen::VectorXd b(kept.size());
        for (std::size_t k = 0; k < kept.size(); ++k) {
            a(k, 0) = kept[k].x();
            a(k, 1) = 1.0;
            b(k) = kept[k].y();
        }
        return Eigen::Vector2d(a.colPivHouseholderQr().solve(b));
    };
    const auto residual = [](const Eigen::Vector2d& m, const Eigen::Vector2d& p) {
        return std::abs(p.y() - (m.x() * p.x() + m.y()));
    };
    Eigen::Vector2d model = fit(pairs);
    std::vector<Eigen::Vector2d> kept;
    for (const auto& p : pairs)
        if (residual(model, p) <= 0.5) kept.push_back(p);
    ASSERT_GT(kept.size(), pairs.size() * 9 / 10);
    model = fit(kept);
    std::vector<double> residuals;
    for (const auto& p : pairs) residuals.push_back(residual(model, p));
    std::sort(residuals.begin(), residuals.end());
    EXPECT_GT(model.x(), 0.7);
    EXPECT_LT(model.x(), 0.95);
    EXPECT_LT(residuals[residuals.size() / 2], 0.15);
    EXPECT_LT(residuals[residuals.size() * 9 / 10], 0.3);
}

// The default workflow on all 18 photos: graph, plane and mesh bundle adjustment, then the
// orthomosaic over the ground mesh with the mesh's surface model beside it.
TEST_F(PipelineRealData, StandardRunOnAllPhotosWritesOrthomosaicAndSurfaceModel)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    const auto photos = allPhotos(folder);
    ASSERT_EQ(photos.size(), 18u);
    // The run's INFO lines, for the median GSD it logs.
    std::ostringstream logged;
    utils::logToConsole();
    utils::setLogConsoleStream(&logged);
    utils::setLogLevel(corv::log::Info);
    const auto result = run(photos, WorkflowType::Standard, true);
    utils::setLogConsoleStream(nullptr);
    utils::setLogLevel(corv::log::Notice);
    EXPECT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.state, PipelineState::END);
    const std::vector<PipelineState> tail{PipelineState::BUNDLE_ADJUSTMENT, PipelineState::STITCH,
                                          PipelineState::END};
    ASSERT_GE(result.visited.size(), 6u);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), result.visited.end() - 3));
    EXPECT_EQ(result.visited[2], PipelineState::BUILD_GRAPH);
    bool bundleProgress = false, graphDone = false, stitchDone = false;
    for (const auto& [state, f] : result.progress) {
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
        bundleProgress = bundleProgress || (state == PipelineState::BUNDLE_ADJUSTMENT && f > 0.0f);
        graphDone = graphDone || (state == PipelineState::BUILD_GRAPH && f == 1.0f);
        stitchDone = stitchDone || (state == PipelineState::STITCH && f == 1.0f);
    }
    EXPECT_TRUE(bundleProgress);
    EXPECT_TRUE(graphDone);
    EXPECT_TRUE(stitchDone);
    // The mesh's quality assessment keeps every photo, the first flight line's shore photos (land
    // on a quarter of the width) too.
    const auto report = pipeline->processReport();
    ASSERT_EQ(report.bundleReport.nodes.size(), 18u);
    for (std::size_t i = 0; i < report.bundleReport.nodes.size(); ++i) {
        const auto& quality = report.bundleReport.nodes[i];
        EXPECT_LT(quality.nadirAngle, 5.0) << i;
        EXPECT_TRUE(quality.enabled) << i << ": " << quality.inliers << " inliers";
    }
    EXPECT_EQ(report.usedImages.size(), 18u);
    EXPECT_TRUE(report.leftOutImages.empty());
    // The debug graph before and after the adjustment: 18 photos as points, their pairs as lines.
    for (const char* name : {"graph.init.geo.json", "graph.adj.geo.json"}) {
        std::unique_ptr<GDALDataset> graph(
            GDALDataset::Open((tempDir / name).string().c_str(), GDAL_OF_VECTOR));
        ASSERT_TRUE(graph) << name;
        std::size_t points = 0, lines = 0;
        for (auto* layer : graph->GetLayers())
            for (const auto& feature : *layer) {
                const auto type = wkbFlatten(feature->GetGeometryRef()->getGeometryType());
                points += type == wkbPoint;
                lines += type == wkbLineString;
            }
        EXPECT_EQ(points, 18u) << name;
        EXPECT_GE(lines, 17u) << name;
    }

    // The viewing directions against COLMAP's: every pair of cameras turns relative to each other
    // as in COLMAP's model, within a few degrees.
    std::map<std::size_t, Eigen::Quaterniond> rotations;
    for (const auto& [index, camera] : pipeline->graphBuilder().model().geolocatedCameras) {
        const auto at = std::find(photos.begin(), photos.end(), camera->fileNames().at(0));
        ASSERT_NE(at, photos.end());
        if (camera->isEnabled()) rotations[std::size_t(at - photos.begin())] = camera->orientation();
    }
    EXPECT_EQ(rotations.size(), 18u);
    double worst = 0.0;
    for (const auto& [i, a] : rotations)
        for (const auto& [j, b] : rotations) {
            const Eigen::Quaterniond ours = a.conjugate() * b;
            const Eigen::Quaterniond theirs =
                pipeline_test::kColmapRotations[i] * pipeline_test::kColmapRotations[j].conjugate();
            worst = std::max(worst, ours.angularDistance(theirs) * 180.0 / M_PI);
        }
    EXPECT_LT(worst, 3.0);

    ASSERT_EQ(pipeline->outputPaths().size(), 1u);
    const auto orthoPath = pipeline->outputPaths()[0];
    expectOrthomosaic(orthoPath, photos, 10.0);
    // 1.71 cm from a 6.16 mm sensor 40.1 m up, raised only by the 50-megapixel cap.
    const auto ortho = openRaster(orthoPath);
    ASSERT_TRUE(ortho.dataset);
    const double pixel = ortho.transform[1];
    const double megapixels = double(ortho.dataset->GetRasterXSize()) * ortho.dataset->GetRasterYSize() / 1e6;
    EXPECT_NEAR(pixel, -ortho.transform[5], 1e-9);
    EXPECT_GE(pixel, 0.014);
    EXPECT_LE(megapixels, 50.5);
    const auto at = logged.str().find("Median gsd ");
    ASSERT_NE(at, std::string::npos);
    const double median = std::stod(logged.str().substr(at + 11, 20));
    EXPECT_GE(median, 0.014);
    EXPECT_LE(median, 0.020);
    if (megapixels < 49.5) EXPECT_NEAR(pixel, median, 1e-9);
    else EXPECT_GT(pixel, median);  // raised by the cap alone
    ASSERT_FALSE(pipeline->dsmPath().empty());
    expectSurfaceModel(pipeline->dsmPath());

    // The photos' centres found in the orthomosaic lie where their viewing axes meet the beach: the
    // GPS position moved by COLMAP's axis over the 40.1 m of height. The axes are not exactly nadir
    // (COLMAP puts the centres of the first and last lines 0.5 to 1.6 m north of the GPS positions
    // and those of the middle line about 1.1 m south).
    const auto centres = photoCentresInOrthomosaic(orthoPath, photos);
    EXPECT_GE(centres.size(), 16u);
    double squares = 0.0;
    for (const auto& [photo, centre] : centres) {
        const auto k = std::size_t(std::find(photos.begin(), photos.end(), photo) - photos.begin());
        const Eigen::Vector3d axis = pipeline_test::kColmapRotations[k].conjugate() * Eigen::Vector3d::UnitZ();
        const Eigen::Vector2d expected = utmOf(photo) + 40.1 * axis.head<2>() / -axis.z();
        const double off = (centre - expected).norm();
        EXPECT_LT(off, 2.0) << photo;
        squares += off * off;
    }
    if (!centres.empty()) {
        EXPECT_LT(std::sqrt(squares / double(centres.size())), 1.5);
    }
}

// A damaged photo among the beach's photos, copied into a folder of the test's own, costs only
// itself: the run places every other photo and names the damaged ones with their reasons.
TEST_F(PipelineRealData, DamagedPhotosCostOnlyThemselves)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    using Damage = std::function<void(const std::filesystem::path&)>;
    const Damage cutToHalf = [](const std::filesystem::path& photo) {
        std::filesystem::resize_file(photo, std::filesystem::file_size(photo) / 2);
    };
    const Damage latitude1000 = [](const std::filesystem::path& photo) {
        tillora::testing::runCommand("exiftool -q -overwrite_original -GPSLatitude=1000 '" + photo.string() + "'");
    };
    const auto claimedSize = [](int side) -> Damage {
        return [side](const std::filesystem::path& photo) {
            const std::string bytes = tillora::testing::withClaimedJpegSize(tillora::testing::readFile(photo), side, side);
            std::ofstream(photo, std::ios::binary | std::ios::trunc) << bytes;
        };
    };
    struct Damaged {
        const char* photo;
        Damage damage;
        const char* reason;  // part of its reason
    };
    struct Case {
        const char* name;
        std::vector<Damaged> damaged;
    };
    const Case cases[] = {
        {"cut", {{"DJI_0027", cutToHalf, "is cut short"}}},
        // The scan's words for the same photo alone.
        {"latitude", {{"DJI_0030", latitude1000, "Impossible GPS latitude 1000 (must be in range [-90, 90])"}}},
        {"cut_and_latitude",
         {{"DJI_0027", cutToHalf, "is cut short"},
          {"DJI_0030", latitude1000, "Impossible GPS latitude 1000 (must be in range [-90, 90])"}}},
        {"claims_65500", {{"DJI_0027", claimedSize(65500), "the file is damaged: its header gives 65500 x 65500"}}},
        {"claims_16", {{"DJI_0027", claimedSize(16), "the file is damaged: its header gives 16 x 16"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto copies = tempDir / c.name;
        std::filesystem::create_directories(copies);
        std::vector<std::string> photos;
        for (const auto& photo : allPhotos(folder)) {
            const auto copy = copies / std::filesystem::path(photo).filename();
            std::filesystem::copy_file(photo, copy);
            photos.push_back(copy.string());
        }
        std::set<std::string> damaged;
        for (const auto& d : c.damaged) {
            const auto path = copies / (std::string(d.photo) + ".JPG");
            d.damage(path);
            damaged.insert(path.string());
        }
        const auto result = run(photos, WorkflowType::CalibrationOnly);
        EXPECT_TRUE(result.error.empty()) << result.error;
        EXPECT_EQ(result.state, PipelineState::END);
        const auto& model = pipeline->graphBuilder().model();
        std::set<std::string> placed;
        for (const auto& [index, camera] : model.geolocatedCameras)
            if (camera && camera->isEnabled()) placed.insert(camera->fileNames().begin(), camera->fileNames().end());
        for (const auto& photo : photos)
            EXPECT_EQ(placed.count(photo), damaged.count(photo) ? 0u : 1u) << photo;
        // Set aside by the run, or refused by the scan before it.
        std::map<std::string, std::string> reasons(model.leftOutImages.begin(), model.leftOutImages.end());
        for (const auto& failure : pipeline->datasetReport().importFailures)
            for (const auto& file : failure.files) reasons.emplace(file.path, failure.details);
        for (const auto& d : c.damaged) {
            const auto found = reasons.find((copies / (std::string(d.photo) + ".JPG")).string());
            ASSERT_NE(found, reasons.end()) << d.photo;
            EXPECT_NE(found->second.find(d.reason), std::string::npos) << found->second;
        }
        EXPECT_EQ(reasons.size(), c.damaged.size());
        pipeline.reset();
        std::filesystem::remove_all(copies);
    }
}

// Five of the beach's photos far apart along the flight (too little overlap to match), one of
// them with a header that lies about its size: no capture is placed, and the error that ends the
// run names the photo it left out, with why, as a run that succeeds names it.
TEST_F(PipelineRealData, ARunThatPlacesNoCaptureNamesThePhotosItLeftOut)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    const auto copies = tempDir / "spaced";
    std::filesystem::create_directories(copies);
    std::vector<std::string> photos;
    for (const char* name : {"DJI_0018", "DJI_0020", "DJI_0022", "DJI_0030", "DJI_0034"}) {
        const auto copy = copies / (std::string(name) + ".JPG");
        std::filesystem::copy_file(folder / (std::string(name) + ".JPG"), copy);
        photos.push_back(copy.string());
    }
    const auto lying = copies / "DJI_0020.JPG";
    const std::string bytes = tillora::testing::withClaimedJpegSize(tillora::testing::readFile(lying), 16, 16);
    std::ofstream(lying, std::ios::binary | std::ios::trunc) << bytes;

    std::ostringstream logged;
    utils::logToConsole();
    utils::setLogConsoleStream(&logged);
    utils::setLogLevel(corv::log::Error);
    const auto result = run(photos, WorkflowType::Standard);
    utils::setLogConsoleStream(nullptr);
    utils::setLogLevel(corv::log::Notice);
    EXPECT_NE(result.state, PipelineState::END);
    // The last error is the one the user reads.
    std::string last;
    std::istringstream lines(logged.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    EXPECT_EQ(last, "ERROR: none of the 4 captures could be placed among the others: too few features matched between "
                    "them; " + lying.string() + " left out: the file is damaged: its header gives 16 x 16 pixels, where "
                    "the other photos of its camera have 4000 x 2250")
        << logged.str();
}

// The dense workflow on the nine photos: after the graph's bundle adjustment, densification and the
// surface model, then the orthomosaic over the surface model.
TEST_F(PipelineRealData, DetailedDsmRunOnNinePhotosWritesOrthomosaicAndSurfaceModel)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    const auto photos = ninePhotos(folder);
    const auto result = run(photos, WorkflowType::DetailedDsm);
    EXPECT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.state, PipelineState::END);
    const std::vector<PipelineState> tail{PipelineState::BUNDLE_ADJUSTMENT, PipelineState::DENSIFICATION,
                                          PipelineState::DSM, PipelineState::STITCH, PipelineState::END};
    ASSERT_GE(result.visited.size(), tail.size() + 3);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), result.visited.end() - 5));
    std::set<PipelineState> reported;
    for (const auto& [state, f] : result.progress) {
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
        reported.insert(state);
    }
    for (const auto state : tail) {
        if (state != PipelineState::END) {
            EXPECT_TRUE(reported.count(state)) << toString(state);
        }
    }
    const auto dsmPath = (tempDir / "dsm.tif").string();
    EXPECT_EQ(pipeline->dsmPath(), dsmPath);
    expectSurfaceModel(dsmPath);
    ASSERT_EQ(pipeline->outputPaths().size(), 1u);
    expectOrthomosaic(pipeline->outputPaths()[0], photos, 10.0);
}

// Cameras only: the run ends after the bundle adjustment without outputs, its cameras in the units
// of the projected system, each at its photo's GPS position (exiftool, UTM 15N).
TEST_F(PipelineRealData, CalibrationOnlyRunLeavesCamerasInProjectedUnits)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
    const auto photos = ninePhotos(folder);
    const auto result = run(photos, WorkflowType::CalibrationOnly);
    EXPECT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.state, PipelineState::END);
    EXPECT_EQ(result.visited.end()[-2], PipelineState::BUNDLE_ADJUSTMENT);
    EXPECT_TRUE(pipeline->outputPaths().empty());
    EXPECT_FALSE(std::filesystem::exists(tempDir / "ortho.tif"));
    const auto& cameras = pipeline->graphBuilder().model().geolocatedCameras;
    ASSERT_EQ(cameras.size(), photos.size());
    std::size_t enabled = 0;
    double squares = 0.0;
    for (const auto& [index, camera] : cameras) {
        // The mesh refinement's bundles with location priors move the cameras by decimetres.
        const Eigen::Vector2d gps = utmOf(camera->fileNames().at(0));
        const double off = (camera->position().head<2>() - gps).norm();
        EXPECT_LT(off, 2.0) << camera->fileNames().at(0);
        squares += off * off;
        // 198.6 m GPS altitude, about 40 m over the beach at 158.5 m.
        EXPECT_NEAR(camera->position().z(), 198.6, 5.0) << camera->fileNames().at(0);
        const double offNadir = std::acos(std::clamp(-camera->orientation().toRotationMatrix()(2, 2), -1.0, 1.0));
        EXPECT_LT(offNadir * 180.0 / M_PI, 5.0) << camera->fileNames().at(0);
        enabled += camera->isEnabled();
    }
    EXPECT_GE(enabled, photos.size() - 1);
    EXPECT_LT(std::sqrt(squares / double(cameras.size())), 1.0);
    // The ground plane in projected units lies near the beach's height.
    const auto& plane = pipeline->graphBuilder().model().groundPlane;
    EXPECT_NEAR(plane.normal.norm(), 1.0, 1e-9);
    const Eigen::Vector3d below(cameras.begin()->second->position().x(), cameras.begin()->second->position().y(), 0);
    EXPECT_NEAR((plane.distance - plane.normal.head<2>().dot(below.head<2>())) / plane.normal.z(), 158.5, 5.0);
}

// The dense workflow cancelled from its progress in each working state, as the worker's cancel
// button does: the run stops, hands out no orthomosaic, and leaves a surface model only when the
// DSM state had finished it (then GDAL reads it whole).
TEST_F(PipelineRealData, CancelledDetailedDsmRunsLeaveNoOrthomosaic)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = ninePhotos(folder);
    for (const auto at : {PipelineState::BUILD_GRAPH, PipelineState::BUNDLE_ADJUSTMENT, PipelineState::DENSIFICATION,
                          PipelineState::DSM, PipelineState::STITCH}) {
        SCOPED_TRACE(toString(at));
        for (const auto& entry : std::filesystem::directory_iterator(tempDir.path()))
            if (entry.path().filename() != "tiles") std::filesystem::remove_all(entry.path());
        std::atomic<bool> cancel{false};
        const auto result = run(photos, WorkflowType::DetailedDsm, false, &cancel, at);
        EXPECT_TRUE(result.cancelled);
        EXPECT_NE(result.state, PipelineState::END);
        EXPECT_TRUE(pipeline->outputPaths().empty());
        EXPECT_FALSE(std::filesystem::exists(tempDir / "ortho.tif"));
        const bool dsmDone = at == PipelineState::STITCH;
        EXPECT_EQ(std::filesystem::exists(tempDir / "dsm.tif"), dsmDone);
        if (dsmDone) expectSurfaceModel((tempDir / "dsm.tif").string());
        pipeline.reset();
    }
}
