#include <gtest/gtest.h>

#include <random>
#include <set>

#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/GuidedMatching.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

// A calibrated synthetic block with a feature set: one keypoint per visible ground point, its
// binary descriptor the same in every image, and tracks made of every second point.
struct Scene {
  synthetic::Block block;
  FeatureSet features;
  PointTrackVector tracks;
  // Per image, the ground point of each keypoint.
  std::vector<std::vector<std::size_t>> pointOf;
};

Scene makeScene(std::size_t pointCount) {
  Scene scene{synthetic::makeBlock(3, 1, 0), {}, {}, {}};
  synthetic::placeAtTruth(scene.block);
  const std::size_t n = scene.block.cameras.size();
  scene.features = FeatureSet::create(FeatureSettings{}, 0, scene.block.cameras.imageIds());
  scene.pointOf.resize(n);
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> x(0.0, 27.2), y(-12.0, 12.0);
  std::vector<std::array<uint64_t, 2>> codes;
  for (std::size_t p = 0; p < pointCount; ++p) {
    const Eigen::Vector3d X(x(random), y(random), 0.0);
    codes.push_back({random(), random()});
    PointTrack track;
    track.position = X;
    for (std::size_t i = 0; i < n; ++i) {
      Eigen::Vector2d pixel;
      if (!projectIfVisible(*scene.block.cameras[i].camera, X, pixel) || pixel.x() < 0 || pixel.y() < 0 ||
          pixel.x() >= synthetic::kWidth || pixel.y() >= synthetic::kHeight)
        continue;
      scene.features.keypoints()[i].push_back({static_cast<float>(pixel.x()), static_cast<float>(pixel.y()), 2.0f});
      scene.pointOf[i].push_back(p);
      PointTrackObservation o;
      o.imageIndex = static_cast<int32_t>(i);
      o.pixel = pixel;
      track.observations.push_back(o);
    }
    if (p % 2 == 0 && track.observations.size() >= 2) scene.tracks.push_back(track);
  }
  for (std::size_t i = 0; i < n; ++i) {
    DescMat& d = scene.features.descriptors()[i];
    d.resize(static_cast<int64_t>(scene.pointOf[i].size()), 0);
    for (std::size_t k = 0; k < scene.pointOf[i].size(); ++k) {
      d.row(static_cast<int64_t>(k))[0] = codes[scene.pointOf[i][k]][0];
      d.row(static_cast<int64_t>(k))[1] = codes[scene.pointOf[i][k]][1];
    }
  }
  return scene;
}

}  // namespace

TEST(GuidedMatching, FrameOfJitteredPointsAroundTheImage) {
  std::mt19937 generator(0);
  const struct {
    int32_t width, height;
    std::size_t points;
  } cases[] = {{4000, 3000, 2 * 101 + 2 * 101}, {50, 50, 2 * 71 + 2 * 71}, {4000, 2250, 2 * 101 + 2 * 104}};
  for (const auto& c : cases) {
    const auto points = imageFramePoints(c.width, c.height, generator);
    EXPECT_EQ(points.size(), c.points) << c.width << "x" << c.height;
    for (const Eigen::Vector2d& p : points) {
      const bool outside = p.x() < 0 || p.y() < 0 || p.x() > c.width || p.y() > c.height;
      EXPECT_TRUE(outside) << p.transpose();
    }
  }
  // The first row point: u = -10 for x, -10 for y, each jittered by one normal draw.
  std::mt19937 a(3), b(3);
  std::normal_distribution<double> normal(0.0, 1.0);
  const auto points = imageFramePoints(4000, 3000, a);
  EXPECT_DOUBLE_EQ(points[0].x(), -10 + normal(b));
  EXPECT_DOUBLE_EQ(points[0].y(), -10 + normal(b));
}

TEST(GuidedMatching, PairKeysHoldBeyond65536Images) {
  const struct {
    uint64_t a, b, n;
  } cases[] = {{0, 1, 2}, {3, 7, 10}, {70000, 80000, 100000}, {99998, 99999, 100000}, {1, 2, 5000000}};
  std::set<uint64_t> keys;
  for (const auto& c : cases) {
    const uint64_t key = imagePairKey(c.a, c.b, c.n);
    EXPECT_EQ(imagePairOfKey(key, c.n), std::make_pair(static_cast<int32_t>(c.a), static_cast<int32_t>(c.b)));
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), std::size(cases));
}

TEST(GuidedMatching, KeypointsNearTracksAreMatchedBetweenTheTracksImages) {
  Scene scene = makeScene(400);
  LoggerCallbacks logger;
  std::vector<int> progress;
  ReMatchProcessing processing(scene.block.cameras, scene.tracks, {}, {4, false}, [] { return false; },
                               [&progress](int p) { progress.push_back(p); }, logger);
  ReMatchProcessing::NearTrackTable table;
  ASSERT_TRUE(processing.computeMatchesNearTrack(scene.features, table));
  ASSERT_EQ(table.size(), scene.tracks.size());
  // Every track's own keypoint is near it in each of its images.
  std::size_t near = 0;
  for (const auto& perImage : table)
    for (const auto& [image, keypoints] : perImage) near += keypoints.size();
  EXPECT_GT(near, 3 * scene.tracks.size());

  std::vector<std::vector<DescriptorMatch>> matches;
  std::vector<std::pair<int32_t, int32_t>> pairs;
  ASSERT_TRUE(processing.newMatches(scene.features, matches, pairs));
  ASSERT_EQ(pairs.size(), matches.size());
  ASSERT_FALSE(pairs.empty());
  EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
  std::size_t right = 0, total = 0;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto [a, b] = pairs[k];
    EXPECT_LT(a, b);
    for (const DescriptorMatch& m : matches[k]) {
      ++total;
      right += scene.pointOf[a][m.first] == scene.pointOf[b][m.second];
    }
  }
  EXPECT_GT(total, scene.tracks.size());  // the points between tracks are found too
  // A keypoint whose point is not seen in the other image can meet a random code within the
  // binary distance bound: a few false matches, no more.
  EXPECT_GT(static_cast<double>(right), 0.99 * static_cast<double>(total));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 5);
  EXPECT_GE(progress.back(), 99);
  // On one thread: the same pairs and nearly the same matches (the jitter of the frame around
  // an image comes from the generator of the thread that handled it, so keypoints near the
  // image border may fall to other tracks).
  ReMatchProcessing single(scene.block.cameras, scene.tracks, {}, {1, false}, [] { return false; }, {}, logger);
  std::vector<std::vector<DescriptorMatch>> again;
  std::vector<std::pair<int32_t, int32_t>> againPairs;
  ASSERT_TRUE(single.newMatches(scene.features, again, againPairs));
  EXPECT_EQ(againPairs, pairs);
  ASSERT_EQ(again.size(), matches.size());
  for (std::size_t k = 0; k < again.size(); ++k)
    EXPECT_NEAR(static_cast<double>(again[k].size()), static_cast<double>(matches[k].size()),
                0.02 * static_cast<double>(matches[k].size()) + 1.0);
}

TEST(GuidedMatching, ImagesWithTwoTracksOrDisabledGiveNoCandidates) {
  Scene scene = makeScene(400);
  // Image 2 keeps only two tracks' observations; image 0 is disabled.
  int kept = 0;
  for (PointTrack& track : scene.tracks) {
    auto& obs = track.observations;
    if (track.hasObservationInImage(2) && kept++ >= 2)
      obs.erase(std::remove_if(obs.begin(), obs.end(), [](const PointTrackObservation& o) { return o.imageIndex == 2; }),
                obs.end());
  }
  scene.block.cameras[0].status = Disabled;
  LoggerCallbacks logger;
  ReMatchProcessing processing(scene.block.cameras, scene.tracks, {}, {2, false}, [] { return false; }, {}, logger);
  ReMatchProcessing::NearTrackTable table;
  ASSERT_TRUE(processing.computeMatchesNearTrack(scene.features, table));
  for (const auto& perImage : table) {
    EXPECT_EQ(perImage.count(0), 0u);
    EXPECT_EQ(perImage.count(2), 0u);
  }
}

TEST(GuidedMatching, CancelEndsWithAbortProcessing) {
  Scene scene = makeScene(100);
  LoggerCallbacks logger;
  ReMatchProcessing processing(scene.block.cameras, scene.tracks, {}, {2, false}, [] { return true; }, {}, logger);
  ReMatchProcessing::NearTrackTable table;
  EXPECT_THROW(processing.computeMatchesNearTrack(scene.features, table), AbortProcessing);
}
