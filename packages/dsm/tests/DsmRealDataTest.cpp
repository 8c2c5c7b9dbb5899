// A DSM of real photos: COLMAP's CPU sparse model of brighton_beach (made once per build folder),
// every other track as a densification seed, the dense cloud turned into a DSM; the held-out
// tracks must lie on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "ColmapScene.h"
#include "RunSettings.h"
#include "TileSink.h"
#include "kwarel_densify/Densify.h"
#include "kwarel_dsm/Dsm.h"
#include "kwarel_dsm/Seam.h"
#include "kwarel_dsm/Resolution.h"
#include "kwarel_dsm/Utilities.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;

// Photos pass through the sparse model, the densifier and the DSM in turn, each fed by the one
// before it, so an error in one shows up as a height error at the end.
TEST(DsmRealData, BrightonBeachAgainstHeldOutSparsePoints) {
  TILLORA_REQUIRE_SHARED_DATA(photos, "brighton_beach");
  if (!tillora::testing::hasCommand("colmap")) GTEST_SKIP() << "colmap is not installed";
  const std::filesystem::path model = TILLORA_DENSIFY_MODEL_CACHE;
  ASSERT_TRUE(tillora::testing::runCommandChecked(std::string(TILLORA_DENSIFY_MODEL_SCRIPT) + " " + photos.string() +
                                                  " " + model.string() + " 4"));
  densify::testing::ColmapScene scene;
  ASSERT_TRUE(scene.read(model / "dense" / "text", model / "dense" / "images"));
  // heldOut goes into neither the densifier nor the DSM. It is read only in the final comparison.
  const auto [seeds, heldOut, tracks] = densify::testing::splitEveryOtherTrack(scene);
  densify::GrayImageProvider gray = [&](uint64_t c, densify::GrayImage& image) {
    return densify::testing::readPhoto(scene.photos[c], image);
  };
  densify::ColorImageProvider color = [&](uint64_t c, densify::ColorImage& image) {
    return densify::testing::readPhoto(scene.photos[c], image);
  };
  const auto folder = std::filesystem::temp_directory_path() / dsm::makeUniqueName("dsm-real-%%%%%%%%");
  std::filesystem::create_directories(folder);
  densify::Resources r;
  r.workspaceFolder = folder;
  r.hostMemory = 16'000'000'000ull;
  r.threadCount = 4;
  dsm::Points dense;
  densify::densify(
      scene.cameras, seeds, tracks, gray, color, {}, {},
      [&](std::span<const densify::Point3> p, auto, auto, auto, auto) {
        // The densifier hands over its points in batches. Only the positions are kept, and the
        // four other arguments are ignored.
        for (const auto& q : p) dense.push_back({q[0], q[1], q[2]});
      },
      densify::testing::runSettings(2, 512), r, [](model::LogLevel, const std::string&) {}, {}, {});
  std::filesystem::remove_all(folder);
  // The strict comparison also ensures that the cloud is not empty, which dense[0] below relies
  // on.
  ASSERT_GT(dense.size(), 10 * seeds.size());

  // The pipeline's order: spacing, parameters from it, border, tiles over the cloud's extent.
  const auto spacing = dsm::estimateResolution(
      [&](dsm::Points& out, size_t start, size_t count) {
        out.assign(dense.begin() + static_cast<std::ptrdiff_t>(start),
                   dense.begin() + static_cast<std::ptrdiff_t>(start + count));
      },
      dense.size(), [](model::LogLevel, const std::string&) {}, [](double) {}, [] { return false; });
  ASSERT_TRUE(spacing);
  // Rounded to whole millimetres: a spacing of 0.0237 m doubles to 47.4 mm and gives s = 0.047.
  const double s = std::round(2.0 * *spacing * 1000.0) / 1000.0;  // DSM pixel: twice the spacing
  dsm::IDWParameters p(s);
  p.nnCount = 16;
  float xmin = dense[0].x, xmax = xmin, ymin = dense[0].y, ymax = ymin;
  for (const auto& q : dense) {
    xmin = std::min(xmin, q.x), xmax = std::max(xmax, q.x);
    ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
  }
  // The origin is the north-west corner, moved outwards to whole metres: xmin = -12.3 gives x0 =
  // -13, ymax = 7.2 gives y0 = 8. Rows count southwards from y0, and rounding cols and rows up
  // keeps the east and south ends of the cloud inside the grid.
  const double x0 = std::floor(xmin), y0 = std::ceil(ymax);
  const auto cols = static_cast<int32_t>(std::ceil((xmax - x0) / s)), rows = static_cast<int32_t>(std::ceil((y0 - ymin) / s));
  const auto rects = dsmtest::tileRects(rows, cols, 512);
  std::vector<dsm::BBox> boxes;
  for (const auto& t : rects) boxes.push_back(dsmtest::tileBox(t, x0, y0, s));
  dsmtest::TileSink sink(rects, rows, cols, x0, y0, s);
  const dsm::PointsProvider points = [&](const dsm::BBox& b) { return dsmtest::pointsInBox(dense, b); };
  const dsm::DsmParameters parameters{s, dsm::computeBorderSize(p, s), -10000.0f};
  const model::LogFunction quiet = [](model::LogLevel, const std::string&) {};
  // The seam gets the same boxes, points and parameters as the DSM call below. That call receives
  // only a raw pointer, so this owner must outlive it.
  const dsm::SeamTriangulationPtr seam = dsm::makeIDWInitialTriangulation(
      0, boxes, points, parameters, p, quiet, model::NoOp(), model::NoOpBool<false>());
  const dsm::DsmResult result =
      dsm::generateIDWDsm(0, boxes, std::nullopt, points, parameters, p, sink.function(), quiet,
                          [](double, uint64_t) {}, [] { return false; }, seam.get(), {}, 1.0f);
  ASSERT_EQ(result.status, 0) << result.message;

  std::vector<double> d;
  for (const auto& X : heldOut) {
    // The same grid mapping as for the tiles: with x0 = -13 and s = 0.05, x = -12.48 gives 10.4,
    // so column 10. The floor must come before the cast, since a cast alone would turn -0.4 into
    // column 0 and let a point outside the grid through.
    const auto col = static_cast<int64_t>(std::floor((X.x() - x0) / s)), row = static_cast<int64_t>(std::floor((y0 - X.y()) / s));
    if (row < 0 || row >= rows || col < 0 || col >= cols) continue;
    const float z = sink.mosaic(row, col);
    // A void cell has no height to compare, so it is left out instead of counting as an error of
    // thousands of metres.
    if (z != -10000.0f) d.push_back(std::abs(z - X.z()));
  }
  // Stops a mostly void DSM from passing on a few good cells, and keeps the indexing below off an
  // empty vector.
  ASSERT_GT(d.size(), heldOut.size() / 2);
  std::sort(d.begin(), d.end());
  const double median = d[d.size() / 2], p90 = d[d.size() * 9 / 10];
  std::cout << "dense points " << dense.size() << ", spacing " << *spacing << " m, DSM " << cols << " x " << rows
            << " at " << s << " m; held-out sparse points on the DSM " << d.size() << " of " << heldOut.size()
            << ": median |DSM - z| " << median << " m, 90th " << p90 << " m\n";
  RecordProperty("median_m", std::to_string(median));
  RecordProperty("p90_m", std::to_string(p90));
  // The limit grows with the pixel size, for example 0.15 m at s = 0.05. The 90th percentile is
  // only reported.
  EXPECT_LE(median, 3.0 * s);
}
