// One flight of the Sequoia seen by both its cameras: the RGB camera reads its 3456 rows one after
// another over 47.5 ms while the drone flies on (a rolling shutter), the four band cameras expose
// all at once. Both Accurate maps show the same ground, so where the RGB map is placed against
// the multispectral one says how well its photos' rolling shutter was accounted for. The
// agreement is measured tile by tile: both maps warped by GDAL onto one
// 0.2 m grid, the shift of every 30 m tile (half a tile apart) by OpenCV's phase correlation, one
// affine fit of the well-measured tiles taken out, and the tiles judged by what is left.
// Reads $TILLORA_EXTRA_DATA/garfield_rgb and garfield_msp; skips without them.
#include "pipeline/Pipeline.h"

#include "PipelineHarness.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gdal_utils.h>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace corv::pipeline;

namespace {

struct Agreement {
    std::size_t tiles = 0, measured = 0;
    double median = 0.0, p95 = 0.0, maximum = 0.0;
};

struct Grey {
    cv::Mat grey;   // CV_32F, mean of the first three colour bands
    cv::Mat valid;  // CV_8U
};

using Dataset = std::unique_ptr<GDALDataset, void (*)(GDALDataset*)>;
void closeDataset(GDALDataset* d) { if (d) GDALClose(d); }

Dataset warp(GDALDatasetH source, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    GDALWarpAppOptions* options = GDALWarpAppOptionsNew(argv.data(), nullptr);
    int failed = 0;
    GDALDatasetH out = GDALWarp("", nullptr, 1, &source, options, &failed);
    GDALWarpAppOptionsFree(options);
    return Dataset(static_cast<GDALDataset*>(out), closeDataset);
}

Grey greyAndValid(GDALDataset& d)
{
    const int w = d.GetRasterXSize(), h = d.GetRasterYSize();
    Grey out{cv::Mat::zeros(h, w, CV_32F), cv::Mat(h, w, CV_8U, cv::Scalar(1))};
    std::vector<GDALRasterBand*> colour;
    for (int b = 1; b <= d.GetRasterCount(); ++b) {
        GDALRasterBand* band = d.GetRasterBand(b);
        if (band->GetColorInterpretation() == GCI_AlphaBand) {
            cv::Mat alpha(h, w, CV_32F);
            if (band->RasterIO(GF_Read, 0, 0, w, h, alpha.data, w, h, GDT_Float32, 0, 0) != CE_None) return {};
            out.valid &= (alpha > 0) / 255;
        } else if (colour.size() < 3) {
            colour.push_back(band);
        }
    }
    for (GDALRasterBand* band : colour) {
        cv::Mat values(h, w, CV_32F);
        if (band->RasterIO(GF_Read, 0, 0, w, h, values.data, w, h, GDT_Float32, 0, 0) != CE_None) return {};
        int hasNoData = 0;
        const double noData = band->GetNoDataValue(&hasNoData);
        if (hasNoData) out.valid &= (values != noData) / 255;
        out.valid &= (values == values) / 255;  // finite
        out.grey += values / static_cast<double>(colour.size());
    }
    return out;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const double rank = p / 100.0 * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(rank));
    const auto hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (rank - static_cast<double>(lo));
}

// Where map `b` sits against map `a` tile by tile, after one affine fit of the whole.
Agreement agreement(const std::string& a, const std::string& b, double resolution, double tileMetres)
{
    GDALAllRegister();
    Dataset da(static_cast<GDALDataset*>(GDALOpen(a.c_str(), GA_ReadOnly)), closeDataset);
    Dataset db(static_cast<GDALDataset*>(GDALOpen(b.c_str(), GA_ReadOnly)), closeDataset);
    if (!da || !db) return {};
    const std::string wkt = da->GetProjectionRef();
    GDALDatasetH sourceB = db.get();
    Dataset bInA = warp(sourceB, {"-of", "VRT", "-t_srs", wkt});
    if (!bInA) return {};
    const auto extent = [](GDALDataset& d, double e[4]) {
        double g[6];
        d.GetGeoTransform(g);
        const double xs[2] = {g[0], g[0] + d.GetRasterXSize() * g[1] + d.GetRasterYSize() * g[2]};
        const double ys[2] = {g[3], g[3] + d.GetRasterXSize() * g[4] + d.GetRasterYSize() * g[5]};
        e[0] = std::min(xs[0], xs[1]), e[1] = std::min(ys[0], ys[1]), e[2] = std::max(xs[0], xs[1]),
        e[3] = std::max(ys[0], ys[1]);
    };
    double ea[4], eb[4];
    extent(*da, ea);
    extent(*bInA, eb);
    const double box[4] = {std::max(ea[0], eb[0]), std::max(ea[1], eb[1]), std::min(ea[2], eb[2]),
                           std::min(ea[3], eb[3])};
    if (box[0] >= box[2] || box[1] >= box[3]) return {};
    const std::vector<std::string> grid = {"-of", "MEM", "-te", std::to_string(box[0]), std::to_string(box[1]),
                                           std::to_string(box[2]), std::to_string(box[3]), "-tr",
                                           std::to_string(resolution), std::to_string(resolution), "-r", "average"};
    Dataset ga = warp(da.get(), grid);
    Dataset gb = warp(bInA.get(), grid);
    if (!ga || !gb) return {};
    const Grey A = greyAndValid(*ga), B = greyAndValid(*gb);
    if (A.grey.empty() || B.grey.empty()) return {};

    const int t = static_cast<int>(std::lround(tileMetres / resolution));
    const int step = std::max(1, t / 2);
    cv::Mat window;
    cv::createHanningWindow(window, cv::Size(t, t), CV_32F);
    struct Tile {
        cv::Point2f centre, shift;
        double response, correlation;
    };
    std::vector<Tile> tiles;
    for (int y = 0; y + t <= A.grey.rows; y += step)
        for (int x = 0; x + t <= A.grey.cols; x += step) {
            const cv::Rect r(x, y, t, t);
            if (cv::mean(A.valid(r))[0] < 0.95 || cv::mean(B.valid(r))[0] < 0.95) continue;
            const cv::Mat ta = A.grey(r).clone(), tb = B.grey(r).clone();
            cv::Scalar ma, sa, mb, sb;
            cv::meanStdDev(ta, ma, sa);
            cv::meanStdDev(tb, mb, sb);
            if (sa[0] < 4 || sb[0] < 4) continue;  // too little texture to measure a shift
            double response = 0.0;
            const cv::Point2d shift = cv::phaseCorrelate(ta, tb, window, &response);
            const cv::Mat back = (cv::Mat_<double>(2, 3) << 1, 0, -shift.x, 0, 1, -shift.y);
            cv::Mat moved;
            cv::warpAffine(tb, moved, back, tb.size(), cv::INTER_LINEAR, cv::BORDER_REFLECT);
            const int k = t / 8;
            const cv::Rect inner(k, k, t - 2 * k, t - 2 * k);
            cv::Mat correlation;
            cv::matchTemplate(ta(inner), moved(inner), correlation, cv::TM_CCOEFF_NORMED);
            tiles.push_back({cv::Point2f(x + t / 2.0f, y + t / 2.0f), cv::Point2f(shift), response,
                             correlation.at<float>(0, 0)});
        }
    Agreement out;
    out.tiles = tiles.size();
    std::vector<cv::Point2f> from, to;
    for (const auto& tile : tiles)
        if (tile.response > 0.1 && tile.correlation > 0.5) {
            from.push_back(tile.centre);
            to.push_back(tile.centre + tile.shift);
        }
    out.measured = from.size();
    if (from.size() < 3) return out;
    const cv::Mat fit = cv::estimateAffine2D(from, to, cv::noArray(), cv::RANSAC, 1.0 / resolution);
    std::vector<double> left;
    for (const auto& tile : tiles) {
        if (!(tile.response > 0.1 && tile.correlation > 0.5)) continue;
        cv::Point2d predicted(0, 0);
        if (!fit.empty())
            predicted = cv::Point2d(fit.at<double>(0, 0) * tile.centre.x + fit.at<double>(0, 1) * tile.centre.y +
                                        fit.at<double>(0, 2) - tile.centre.x,
                                    fit.at<double>(1, 0) * tile.centre.x + fit.at<double>(1, 1) * tile.centre.y +
                                        fit.at<double>(1, 2) - tile.centre.y);
        left.push_back(std::hypot(tile.shift.x - predicted.x, tile.shift.y - predicted.y) * resolution);
    }
    out.median = percentile(left, 50.0);
    out.p95 = percentile(left, 95.0);
    out.maximum = *std::max_element(left.begin(), left.end());
    return out;
}

std::string runAccurate(const std::filesystem::path& folder, const std::vector<std::string>& photos,
                        std::size_t& used)
{
    std::filesystem::create_directories(folder);
    auto pipeline = pipeline_test::makeFolderPipeline(folder, WorkflowType::Accurate, photos);
    std::atomic<bool> cancel{false};
    const auto result = pipeline_test::runLikeWorker(*pipeline, cancel);
    if (!result.error.empty() || result.state != PipelineState::END || pipeline->outputPaths().empty()) {
        ADD_FAILURE() << "run in " << folder << " ended " << static_cast<int>(result.state) << ": " << result.error;
        return {};
    }
    used = pipeline->processReport().usedImages.size();
    return pipeline->outputPaths()[0];
}

} // namespace

using RollingShutterFlight = tillora::testing::TempDirTest;

TEST_F(RollingShutterFlight, RgbMapOfTheSequoiaLiesOnItsMultispectralMap)
{
    TILLORA_REQUIRE_EXTRA_DATA(rgbFolder, "garfield_rgb");
    TILLORA_REQUIRE_EXTRA_DATA(mspFolder, "garfield_msp");
    const auto rgbPhotos = tillora::testing::filesWithExtension(rgbFolder, ".JPG");
    const auto mspPhotos = tillora::testing::filesWithExtension(mspFolder, ".TIF");
    ASSERT_EQ(rgbPhotos.size(), 28u);
    ASSERT_EQ(mspPhotos.size(), 112u);

    std::size_t mspUsed = 0, rgbUsed = 0;
    const std::string msp = runAccurate(tempDir.path() / "msp", mspPhotos, mspUsed);
    ASSERT_FALSE(msp.empty());
    const std::string rgb = runAccurate(tempDir.path() / "rgb", rgbPhotos, rgbUsed);
    ASSERT_FALSE(rgb.empty());
    EXPECT_EQ(rgbUsed, 28u);

    const Agreement a = agreement(msp, rgb, 0.2, 30.0);
    std::printf("RGB against multispectral: %zu tiles, %zu measured surely; off median %.2f m, 95th percentile "
                "%.2f m, max %.2f m\n",
                a.tiles, a.measured, a.median, a.p95, a.maximum);
    // Measured so, the map of a global-shutter model of these photos (28 of 28) lies a median
    // 1.12 m and a 95th percentile 6.21 m off, 104 of 208 tiles measured surely; the
    // rolling-shutter model with its motion from the readout a median 1.13 m and 6.72 m, 79 tiles.
    // A motion left free to the bundles took up metres of other errors and left holes (5 tiles
    // measured), and one put on the scene before it was georeferenced tilted every camera (none
    // measured). Its tie points are mostly matched in two photos; while the dense matcher dropped
    // them (it starts from points seen in three) it densified 3 of the 28 photos, the surface
    // model stood 89 % filled, and the map lay a median 0.86 m and a 95th percentile 7.29 m off
    // (max 8.72 m, 58 of 145 tiles). With those points seen by every photo that images them:
    // 0.63 m and 3.31 m (max 5.64 m, 56 tiles). The aim is 0.5 m and 1.5 m; what is left is
    // mostly where two photos alone see the ground and the surface model is still filled.
    // Not the surface: where the tiles lie metres off, the two surface models differ by a tilt of
    // the whole (3.6 degrees) and by 0.1 to 0.3 m beyond it. Not the loosened geotags either: held
    // at the accuracy they claim (their block has 43 % of its tracks in three photos or more, and
    // they lie 4.5 m RMS off it) the cameras still stood 5.2 m RMS off them and the map lay a
    // median 1.28 m and a 95th percentile 4.84 m off (max 7.71 m, 128 of 239 tiles).
    // Not the same geotag for both cameras either: the RGB photo is taken 52 to 90 ms (median
    // 69 ms) after the band cameras' capture the geotag belongs to, 0.6 to 1.4 m further along
    // the track. With each geotag moved by the database's 69 ms along the flight, the map against
    // the multispectral one (shared/tools/ortho_agree.py, 0.2 m, 30 m tiles) went from a median
    // 0.97 m and a 95th percentile 3.51 m (max 4.71 m, 42 tiles measured surely) to 0.67 m and
    // 3.23 m (max 5.15 m, 32 tiles), the geotags from 4.54 m to 4.04 m RMS off the block.
    // Nor is the lag the same for every photo: against its band photo one fired with them (-1 ms)
    // and another 90 ms late. Each photo's own clock time against its geotag's GPS time tells its
    // lag to within 7 ms (-6 to 87 ms over the flight); with each geotag moved by its photo's own
    // lag the map lay a median 0.89 m and a 95th percentile 3.31 m off (max 4.50 m, 40 tiles
    // measured surely, 28 of 28 photos): more of the map measured than with one lag for all, and
    // less far off at the worst, but no nearer at the median.
    // What the tie points say: the photos see the same ground many times over (footprints of
    // 148 by 110 m over a block of 100 by 185 m, 231 pairs matched of the 378), and the bundles
    // hold 7,000 tracks seen in three to twenty photos; at 2.6 px of reprojection error the last
    // filter (2.5 px) takes out 13,700 of 17,800 tracks, nearly all the longer ones, and leaves
    // the block on tracks seen twice. The camera model leaves that much of the longer tracks
    // unexplained; the turning of the camera while its rows are read (the photos carry their
    // angular velocity at 1 kHz) is not yet in it.
    ASSERT_GE(a.measured, 50u);
    EXPECT_LE(a.median, 0.8);
    EXPECT_LE(a.p95, 4.5);
}
