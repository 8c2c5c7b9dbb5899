#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/RigFeatureMapper.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// Two captures of a two-camera rig: images 0 and 2 are the primaries, 1 and 3 their secondaries.
struct RigScene {
  RigScene() {
    for (int i = 0; i < 4; ++i) cameras.images.push_back(makeImage("r" + std::to_string(i), 1, i, 0, 0));
    CameraRig rig;
    rig.relatives.emplace_back(1, Rotation(Eigen::Matrix3d(Eigen::AngleAxisd(M_PI / 2, Eigen::Vector3d::UnitZ()))),
                               Eigen::Vector3d(0.1, 0, 0), Eigen::Vector3d::Constant(0.01),
                               Eigen::Vector3d::Constant(0.01));
    cameras.rigs.push_back(rig);
    cameras[0].setRig(0, -1, 0);
    cameras[1].setRig(0, 0, 0);
    cameras[2].setRig(0, -1, 2);
    cameras[3].setRig(0, 0, 2);
    features = FeatureSet::create(FeatureSetSettings{}, 4, 0, 0, 0);
    features.descriptors().resize(4);
    for (int i = 0; i < 4; ++i) {
      for (int k = 0; k < 40; ++k) {
        const float x = 100.0f + 90.0f * (k % 8), y = 100.0f + 120.0f * static_cast<float>(k / 8);
        features.keypoints()[i].push_back({x, y, 2.0f});
        Eigen::Vector3d ray;
        cameras[i].camera->pixelToRay(Eigen::Vector2d(x, y), ray);
        ray /= ray.z();
        features.bearings()[i].insert(features.bearings()[i].end(), {ray.x(), ray.y(), ray.z()});
      }
    }
    std::vector<DescriptorMatch> list;
    for (uint32_t k = 0; k < 40; ++k) list.push_back({k, k, 0.5f});
    matches = MatchSet({0, 1, 2, 3}, {{0, 2}}, {true}, {list});
    secondaryMatches = list;
  }
  CameraImageVector cameras;
  FeatureSet features;
  MatchSet matches;
  std::vector<DescriptorMatch> secondaryMatches;
};

}  // namespace

TEST(RigFeatureMapper, RigCapturesBecomeOneWideCamera) {
  RigScene scene;
  TwoImageRelationMatrix relations;
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.debug = [&lines](const std::string& t) { lines.push_back(t); };
  RigFeatureMapper mapper(&scene.cameras, &scene.features, scene.matches, relations, 0, true, logger);
  ASSERT_EQ(mapper.entryCount(), 2u);
  EXPECT_EQ(lines.front(), "Pair 0: RigFeatureMapper wrap 1, 2 cameras");
  EXPECT_EQ(lines.back(), "Add pair 1,3 with new index 1");
  EXPECT_EQ(mapper.entry(1).firstImage, 1u);
  EXPECT_EQ(mapper.pairIndex(1), 1u);
  EXPECT_TRUE(mapper.entry(1).matches.empty());
  mapper.setMatches(1, scene.secondaryMatches);
  mapper.collectPointPairs(10);
  const auto& offsets = mapper.blockOffsets();
  ASSERT_EQ(offsets.size(), 2u);
  const std::size_t first = offsets[1];
  ASSERT_EQ(mapper.pointPairs().pairs.size(), 2 * first);
  // Primary correspondences unchanged; secondary ones turned by the rig's quarter turn.
  const WeightedPointPair& p = mapper.pointPairs().pairs[0];
  const WeightedPointPair& q = mapper.pointPairs().pairs[first];
  EXPECT_NEAR(q.source.z(), 1.0, 1e-12);
  EXPECT_NEAR(q.source.x(), -p.source.y(), 1e-9);
  EXPECT_NEAR(q.source.y(), p.source.x(), 1e-9);
  // Inliers split per entry, relative to each entry's first record.
  const std::vector<uint64_t> inliers{1, 3, first, first + 2};
  EXPECT_EQ(mapper.nextInlierBlock(inliers), (std::vector<uint64_t>{1, 3}));
  EXPECT_EQ(mapper.nextInlierBlock(inliers), (std::vector<uint64_t>{0, 2}));

  // Without wrapping, or with the secondary pair stored the other way round.
  RigFeatureMapper single(&scene.cameras, &scene.features, scene.matches, relations, 0, false, logger);
  EXPECT_EQ(single.entryCount(), 1u);
  RigScene swapped;
  swapped.matches.addPair({3, 1});
  EXPECT_THROW(RigFeatureMapper(&swapped.cameras, &swapped.features, swapped.matches, relations, 0, true, logger),
               std::logic_error);
}
