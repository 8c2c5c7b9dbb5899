/*
 * Runs the complete densification on real photos and checks that sparse points withheld from the
 * seeds lie close to the dense cloud. A script prepares the COLMAP model, ColmapScene loads and
 * splits it, and the points callback gathers the delivered batches into one vector. A grid over
 * that vector then gives the distance of each withheld point, and the median is judged against the
 * ground size of a pixel.
 */
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <set>
#include <unordered_map>

#include "ColmapScene.h"
#include "RunSettings.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "kwarel_densify/Densify.h"
#include "kwarel_dsm/Utilities.h"

using namespace kwarel;
using namespace kwarel::densify;

// COLMAP's CPU sparse model of the real photos (made once per build folder), every other track
// as a seed: the held-out tracks must lie on the dense cloud.
TEST(DensifyRealData, BrightonBeachOnColmapCameras) {
  TILLORA_REQUIRE_SHARED_DATA(photos, "brighton_beach");
  if (!tillora::testing::hasCommand("colmap")) GTEST_SKIP() << "colmap is not installed";
  const std::filesystem::path model = TILLORA_DENSIFY_MODEL_CACHE;
  ASSERT_TRUE(tillora::testing::runCommandChecked(std::string(TILLORA_DENSIFY_MODEL_SCRIPT) + " " + photos.string() +
                                                  " " + model.string() + " 4"));
  densify::testing::ColmapScene scene;
  ASSERT_TRUE(scene.read(model / "dense" / "text", model / "dense" / "images"));
  EXPECT_EQ(scene.cameras.size(), 18u);
  // The names bind by position, so they must follow the declaration order in SeedSplit; seeds and
  // heldOut have the same type and could be swapped unnoticed.
  const auto [seeds, heldOut, tracks] = densify::testing::splitEveryOtherTrack(scene);
  // The provider's camera number is a position in the list of records passed to densify, which is
  // also the position of its photo.
  GrayImageProvider gray = [&](uint64_t c, GrayImage& image) { return densify::testing::readPhoto(scene.photos[c], image); };
  ColorImageProvider color = [&](uint64_t c, ColorImage& image) {
    return densify::testing::readPhoto(scene.photos[c], image);
  };
  const Settings s = densify::testing::runSettings(2, 512);
  const auto folder = std::filesystem::temp_directory_path() / dsm::makeUniqueName("densify-real-%%%%%%%%");
  std::filesystem::create_directories(folder);
  Resources r;
  r.workspaceFolder = folder;
  r.hostMemory = 16'000'000'000ull;
  r.threadCount = 4;
  std::vector<std::array<float, 3>> dense;
  std::string log;
  const DensificationTimes times = densify::densify(
      scene.cameras, seeds, tracks, gray, color, {}, {},
      [&](std::span<const Point3> p, auto, auto, auto, auto) { dense.insert(dense.end(), p.begin(), p.end()); }, s, r,
      [&](model::LogLevel level, const std::string& m) {
        if (level <= model::LogLevel::Info) log += m + "\n";
      },
      {}, {});
  std::filesystem::remove_all(folder);
  std::cout << log;
  ASSERT_GT(dense.size(), 10 * seeds.size());
  // With cells of 0.1 m and the default reach, a distance is capped at 0.5 m, so one stray point
  // cannot dominate. The grid refers to dense, which must not change from here on.
  const densify::testing::PointGrid grid(dense, 0.1);
  std::vector<double> d;
  for (const auto& X : heldOut) d.push_back(grid.nearest(X));
  std::sort(d.begin(), d.end());
  // Counts the one-metre squares that hold at least one point, so the printed density is over
  // covered ground, not over the whole site.
  std::set<std::pair<int64_t, int64_t>> squareMetres;
  for (const auto& p : dense) squareMetres.emplace(static_cast<int64_t>(std::floor(p[0])), static_cast<int64_t>(std::floor(p[1])));
  // COLMAP's frame is aligned to GPS in metres; the camera is about 40 m above the ground.
  const double gsd = 40.0 / scene.focal * 4.0;  // at the working level (imageScale 2)
  // Both positions rely on the sort above: of 1001 distances, the median is number 500 and the
  // 90th percentile number 900, counted from zero.
  const double median = d[d.size() / 2], p90 = d[d.size() * 9 / 10];
  std::cout << "dense points " << dense.size() << " from " << seeds.size() << " seeds; "
            << static_cast<double>(dense.size()) / static_cast<double>(squareMetres.size()) << " points per m2 over "
            << squareMetres.size() << " m2; held-out " << heldOut.size() << ": median " << median << " m, 90th "
            << p90 << " m (working GSD " << gsd << " m); " << times.algorithmSeconds << " s\n";
  RecordProperty("dense_points", std::to_string(dense.size()));
  RecordProperty("median_m", std::to_string(median));
  RecordProperty("p90_m", std::to_string(p90));
  // For a focal length of 3200 px the GSD is 40 / 3200 * 4 = 0.05 m and the limit 0.15 m. The
  // limit has to stay below the grid's 0.5 m cap, or this check could not fail. The 90th
  // percentile is only reported.
  EXPECT_LE(median, 3.0 * gsd);
}
