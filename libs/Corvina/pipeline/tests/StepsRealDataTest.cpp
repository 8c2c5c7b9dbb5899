// The densification and surface-model steps on the real photos: COLMAP's CPU sparse model of
// brighton_beach (made once per build folder) stands in for the calibrated cameras; every other
// track seeds the densification, the DSM is written as a GeoTIFF and read back by GDAL.
#include "pipeline/Densification.h"
#include "pipeline/SurfaceModel.h"

#include "ColmapScene.h"
#include "TestCameras.h"
#include "ioimage/Library.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

using namespace corv::pipeline;

// The photos, `colmap` and `gdalinfo` are preconditions, and a missing tool skips the test rather
// than failing it. The surface is then judged in two independent ways: by its height at sparse
// points the densification was not given, and by the share of cells with a height inside the
// convex hull of the dense cloud.
TEST(PipelineStepsRealData, BrightonBeachDenseCloudAndSurfaceModel)
{
    TILLORA_REQUIRE_SHARED_DATA(photos, "brighton_beach");
    if (!tillora::testing::hasCommand("colmap")) GTEST_SKIP() << "colmap is not installed";
    if (!tillora::testing::hasCommand("gdalinfo")) GTEST_SKIP() << "gdalinfo is not installed";
    const std::filesystem::path model = TILLORA_DENSIFY_MODEL_CACHE;
    // This has to succeed before the scene and `gps.txt` are read, since both come from the model
    // folder passed to it.
    ASSERT_TRUE(tillora::testing::runCommandChecked(std::string(TILLORA_DENSIFY_MODEL_SCRIPT) + " " + photos.string() +
                                                    " " + model.string() + " 4"));
    kwarel::densify::testing::ColmapScene scene;
    ASSERT_TRUE(scene.read(model / "dense" / "text", model / "dense" / "images"));
    ASSERT_EQ(scene.cameras.size(), 18u);
    // Seeds and tracks go into the densification, while `heldOut` is kept back for the height
    // check, so the check does not merely measure how well the input points are reproduced.
    const auto split = kwarel::densify::testing::splitEveryOtherTrack(scene);

    // The model's frame is east-north-up metres; its heights plus this offset are GPS altitudes.
    std::map<std::string, double> altitude;
    std::ifstream gps(model / "gps.txt");
    for (std::string line; std::getline(gps, line);)
    {
        std::istringstream in(line);
        std::string name;
        double lat = 0, lon = 0, alt = 0;
        // Latitude and longitude are read only to get to the altitude; a line that is not a name
        // followed by three numbers is skipped.
        if (in >> name >> lat >> lon >> alt) altitude[name] = alt;
    }
    // The mean over the cameras of GPS altitude less model height: differences of 150 and 151 m
    // would give 150.5. A photo without a line in `gps.txt` makes `at` throw.
    double offset = 0;
    for (size_t c = 0; c < scene.cameras.size(); ++c)
        offset += altitude.at(scene.photos[c].filename().string()) - scene.cameras[c].position.z();
    offset /= static_cast<double>(scene.cameras.size());

    kwarel::ioimage::initialize();
    CameraMap cameras;
    DensifyScene input;
    for (size_t c = 0; c < scene.cameras.size(); ++c)
    {
        const auto& s = scene.cameras[c].sensor;
        // The index c serves as the id in the map and in `cameraIds`, and `input.cameras` keeps
        // the same order, so photo, id and pose stay matched. Height is passed before width.
        cameras.emplace(c, pipeline_test::makeCamera(scene.photos[c].string(), s.height, s.width));
        input.cameraIds.push_back(c);
    }
    input.cameras = scene.cameras;
    input.seeds = split.seeds;
    input.visibility = split.tracks;
    DensifySettings settings;
    settings.imageScale = 2;
    const auto [points, projections] = densifyScene(cameras, input, settings, {});
    // Handing back little more than the seeds would fail here.
    ASSERT_GT(points.size(), 10 * split.seeds.size());
    EXPECT_EQ(projections.size(), 18u);

    GeotiffGenerationSettings frame;
    // The box starts inside out, so the first point sets both corners.
    Eigen::Vector2d low = Eigen::Vector2d::Constant(1e30), high = Eigen::Vector2d::Constant(-1e30);
    for (const auto& p : points)
    {
        low = low.cwiseMin(p.head<2>().cast<double>());
        high = high.cwiseMax(p.head<2>().cast<double>());
    }
    frame.minCorner = low.array().floor();
    frame.maxCorner = high.array().ceil();
    frame.gsd = 0.1;
    // The corners lie on whole metres, so an extent of 37 m gives 370 cells; rounding keeps that
    // count even if the division by 0.1 lands just below it.
    frame.cols = std::llround((frame.maxCorner.x() - frame.minCorner.x()) / frame.gsd);
    frame.rows = std::llround((frame.maxCorner.y() - frame.minCorner.y()) / frame.gsd);
    frame.tileSize = 512;
    // Only the height is shifted. The x and y origin stays zero, so model coordinates can be
    // turned into cells directly from the corners, but heights from the raster compare with z plus
    // `offset`.
    frame.origin = Eigen::Vector3d(0, 0, offset);
    frame.coordinateSystem = "EPSG:32615";  // the local frame's axes; only the heights are checked
    const tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "dsm.tif").string();
    const DsmTileOffsets tiles = generateDsm(points, SimpleDsmOutputSettings{path}, frame, {}, {});
    ASSERT_FALSE(tiles.empty());

    const auto text = tillora::testing::runCommandChecked("gdalinfo -json -stats '" + path + "'");
    ASSERT_TRUE(text);
    const auto info = nlohmann::json::parse(*text);
    EXPECT_EQ(info["bands"][0]["type"].get<std::string>(), "Float32");
    // The later checks recognise empty cells by this exact value, which a float holds without
    // rounding.
    EXPECT_EQ(info["bands"][0]["noDataValue"].get<double>(), -10000.0);
    EXPECT_EQ(info["size"][0].get<int64_t>(), frame.cols);

    GDALAllRegister();
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    ASSERT_TRUE(ds);
    std::vector<float> heights(static_cast<size_t>(frame.rows * frame.cols));
    // Window and buffer have the same size, so nothing is resampled, and zero spacings pack the
    // rows: cell (row, col) is at row * cols + col.
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, static_cast<int>(frame.cols),
                           static_cast<int>(frame.rows), heights.data(), static_cast<int>(frame.cols),
                           static_cast<int>(frame.rows), GDT_Float32, 0, 0),
              CE_None);
    GDALClose(ds);
    // Held-out sparse points on the DSM.
    std::vector<double> d;
    for (const auto& X : split.heldOut)
    {
        const auto col = static_cast<int64_t>(std::floor((X.x() - frame.minCorner.x()) / frame.gsd));
        // Rows count down from the north edge: with a top of 30, y = 29.75 gives 0.25 / 0.1 = 2.5,
        // row 2. `floor` sends a point just outside to -1, where a plain cast would put it in row
        // 0.
        const auto row = static_cast<int64_t>(std::floor((frame.maxCorner.y() - X.y()) / frame.gsd));
        if (row < 0 || row >= frame.rows || col < 0 || col >= frame.cols) continue;
        const float z = heights[static_cast<size_t>(row * frame.cols + col)];
        if (z != -10000.0f) d.push_back(std::abs(z - (X.z() + offset)));
    }
    // The footprint: the convex hull of the dense cloud. Inside it holes in the cloud are bridged,
    // so nearly every cell has a height; the rest lies between the hull and the traced outline
    // that clips the DSM.
    std::vector<Eigen::Vector2d> hull;
    {
        std::vector<Eigen::Vector2d> xy;
        for (const auto& p : points) xy.push_back(p.head<2>().cast<double>());
        // The hull is built as a monotone chain, which needs the points ordered by x, then y.
        std::sort(xy.begin(), xy.end(), [](const auto& a, const auto& b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
        const auto cross = [](const Eigen::Vector2d& o, const Eigen::Vector2d& a, const Eigen::Vector2d& b) {
            return (a - o).x() * (b - o).y() - (a - o).y() * (b - o).x();
        };
        std::vector<Eigen::Vector2d> chain(2 * xy.size());
        size_t k = 0;
        // Lower half: the last point is dropped while it makes no left turn towards the new one.
        // Equality drops duplicates and collinear points too: (0,0), (1,0), (2,0) loses the middle
        // one.
        for (size_t i = 0; i < xy.size(); ++i)
        {
            while (k >= 2 && cross(chain[k - 2], chain[k - 1], xy[i]) <= 0) --k;
            chain[k++] = xy[i];
        }
        // Upper half, walking back from the second-last point. The limit t protects the finished
        // lower half: with 3 points in it, t is 4, so only points added since can be dropped.
        for (size_t i = xy.size() - 1, t = k + 1; i > 0; --i)
        {
            while (k >= t && cross(chain[k - 2], chain[k - 1], xy[i - 1]) <= 0) --k;
            chain[k++] = xy[i - 1];
        }
        // The walk ends on its starting point again, hence one less.
        chain.resize(k - 1);  // counter-clockwise, not closed
        hull = chain;
    }
    const auto insideHull = [&](const Eigen::Vector2d& q) {
        for (size_t i = 0; i < hull.size(); ++i)
        {
            const Eigen::Vector2d a = hull[i], b = hull[(i + 1) % hull.size()];
            // In counter-clockwise order the inside is to the left of every edge; a point exactly
            // on an edge counts as inside.
            if ((b - a).x() * (q - a).y() - (b - a).y() * (q - a).x() < 0) return false;
        }
        return true;
    };
    const auto toBoundary = [&](const Eigen::Vector2d& q) {
        double best = 1e30;
        for (size_t i = 0; i < hull.size(); ++i)
        {
            const Eigen::Vector2d a = hull[i], ab = hull[(i + 1) % hull.size()] - a;
            // Clamping keeps the nearest point on the segment: for the edge (0,0) to (10,0) and q
            // = (12,3), t goes from 1.2 to 1 and the distance is about 3.6.
            const double t = std::clamp((q - a).dot(ab) / ab.squaredNorm(), 0.0, 1.0);
            best = std::min(best, (a + t * ab - q).norm());
        }
        return best;
    };
    // Cells by their distance to the hull's edge: 0-2, 2-5, 5-10 and beyond 10 m.
    std::array<int64_t, 4> footprint{}, covered{};
    for (int64_t r = 0; r < frame.rows; ++r)
        for (int64_t c = 0; c < frame.cols; ++c)
        {
            const Eigen::Vector2d centre(frame.minCorner.x() + (c + 0.5) * frame.gsd, frame.maxCorner.y() - (r + 0.5) * frame.gsd);
            if (!insideHull(centre)) continue;
            const double d = toBoundary(centre);
            // Lower limits are inclusive, so a cell at exactly 2 m falls into the second band.
            const size_t band = d < 2 ? 0 : d < 5 ? 1 : d < 10 ? 2 : 3;
            ++footprint[band];
            covered[band] += heights[static_cast<size_t>(r * frame.cols + c)] != -10000.0f;
        }
    // Pools the bands from the given one inwards: `share(0)` is the whole hull, `share(2)` the
    // cells at least 5 m from its edge. With no cells the result is 0, which fails the
    // expectations below instead of dividing by zero.
    const auto share = [&](size_t from) {
        int64_t f = 0, v = 0;
        for (size_t b = from; b < 4; ++b)
        {
            f += footprint[b];
            v += covered[b];
        }
        return static_cast<double>(v) / static_cast<double>(std::max<int64_t>(f, 1));
    };
    std::cout << "DSM cells with a height inside the cloud's hull: " << share(0) * 100 << " %; by distance to its edge: "
              << "0-2 m " << static_cast<double>(covered[0]) / std::max<int64_t>(footprint[0], 1) * 100
              << " %, 2-5 m " << static_cast<double>(covered[1]) / std::max<int64_t>(footprint[1], 1) * 100
              << " %, 5-10 m " << static_cast<double>(covered[2]) / std::max<int64_t>(footprint[2], 1) * 100
              << " %, beyond " << static_cast<double>(covered[3]) / std::max<int64_t>(footprint[3], 1) * 100 << " %\n";
    RecordProperty("valid_fraction_in_hull", std::to_string(share(0)));
    // Near the hull's edge the traced outline that clips the DSM cuts corners; inside, holes in the
    // cloud are bridged.
    EXPECT_GT(share(0), 0.9);
    EXPECT_GT(share(2), 0.99);

    std::vector<float> valid;
    std::copy_if(heights.begin(), heights.end(), std::back_inserter(valid), [](float z) { return z != -10000.0f; });
    // The grid is the bounding box of the cloud, so empty corners are normal. This also guarantees
    // a non-empty list for the median.
    ASSERT_GT(valid.size(), heights.size() / 4);
    std::nth_element(valid.begin(), valid.begin() + valid.size() / 2, valid.end());
    const double median = valid[valid.size() / 2];
    // Held-out points off the grid or on empty cells were left out; more than half must remain, so
    // a small error cannot come from a few lucky points, and the indexing below has an element to
    // read.
    ASSERT_GT(d.size(), split.heldOut.size() / 2);
    // A full sort, as two ranks are read: of 200 differences, elements 100 and 180.
    std::sort(d.begin(), d.end());
    std::cout << "dense points " << points.size() << ", DSM " << frame.cols << " x " << frame.rows
              << " at 0.1 m, median height " << median << " m; held-out sparse points " << d.size()
              << ": median |DSM - z| " << d[d.size() / 2] << " m, 90th " << d[d.size() * 9 / 10] << " m\n";
    RecordProperty("median_height_m", std::to_string(median));
    // The ground of COLMAP's sparse points: the model's scale comes from fitting it to the GPS
    // positions, so its ground lies about 46 m below the cameras rather than the 40.1 m flown
    // (158.5 m, GPS altitude less relative altitude).
    std::vector<double> sparse;
    for (const auto& X : scene.points) sparse.push_back(X.z() + offset);
    std::nth_element(sparse.begin(), sparse.begin() + sparse.size() / 2, sparse.end());
    std::cout << "median height of COLMAP's sparse points " << sparse[sparse.size() / 2] << " m\n";
    // Both medians contain the same `offset`, so an error in it cancels and the comparison tests
    // the surface against the model alone.
    EXPECT_NEAR(median, sparse[sparse.size() / 2], 1.0);
    EXPECT_LE(d[d.size() / 2], 0.3);
}
