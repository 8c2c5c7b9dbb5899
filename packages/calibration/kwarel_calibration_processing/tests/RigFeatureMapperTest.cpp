#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <random>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/RigFeatureMapper.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// Images 0 and 2 become the primaries of two captures of a two-camera rig, 1 and 3 their
// secondaries, the secondary at the given rotation and offset from the primary.
void makeTwoCaptureRig(CameraImageVector& cameras, const Eigen::Matrix3d& rotation, const Eigen::Vector3d& offset) {
  CameraRig rig;
  rig.relatives.emplace_back(1, Rotation(rotation), offset, Eigen::Vector3d::Constant(0.01),
                             Eigen::Vector3d::Constant(0.01));
  cameras.rigs.push_back(rig);
  cameras[0].setRig(0, -1, 0);
  cameras[1].setRig(0, 0, 0);
  cameras[2].setRig(0, -1, 2);
  cameras[3].setRig(0, 0, 2);
}

// Two captures of a two-camera rig: images 0 and 2 are the primaries, 1 and 3 their secondaries.
struct RigScene {
  RigScene() {
    for (int i = 0; i < 4; ++i) cameras.images.push_back(makeImage("r" + std::to_string(i), 1, i, 0, 0));
    makeTwoCaptureRig(cameras, Eigen::Matrix3d(Eigen::AngleAxisd(M_PI / 2, Eigen::Vector3d::UnitZ())),
                      Eigen::Vector3d(0.1, 0, 0));
    features = makeFeatureSet(FeatureSetSettings{}, 4, 0, 0, 0);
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

namespace {

// Two captures of a two-camera rig over a tilted ground plane (z = 50 + 0.3 x - 0.2 y in the
// first primary's frame). The secondary sensor shares the primary's centre and sees through the
// rig's known rotation Q (primary-frame ray = Q · its own), the identity for an aligned rig. The
// second capture sits at X2 = R X1 + t; t = 0 for a capture that only turned. Every scene point has its own descriptor; the
// second capture's secondary image also holds a decoy with the same descriptor 40 px away, so
// only the geometry tells the true partner.
struct RigPlaneScene {
  static constexpr uint32_t kPoints = 48;
  RigPlaneScene(bool alignedRig, bool moved) {
    for (int i = 0; i < 4; ++i) cameras.images.push_back(makeImage("p" + std::to_string(i), 1, 0, 0, 0));
    Q = alignedRig ? Eigen::Matrix3d::Identity()
                   : Eigen::Matrix3d(Eigen::AngleAxisd(0.26, Eigen::Vector3d::UnitZ()) *
                                     Eigen::AngleAxisd(0.14, Eigen::Vector3d::UnitX()));
    makeTwoCaptureRig(cameras, Q, Eigen::Vector3d::Zero());
    R = Eigen::AngleAxisd(0.09, Eigen::Vector3d::UnitY()) * Eigen::AngleAxisd(-0.05, Eigen::Vector3d::UnitZ());
    t = moved ? Eigen::Vector3d(7.0, 1.5, 0.8) : Eigen::Vector3d::Zero();
    features = makeFeatureSet(FeatureSetSettings{}, 4, 0, 0, 0);
    features.descriptors().assign(4, DescMat(0, 0));
    std::mt19937_64 rng(7);
    std::vector<std::pair<uint64_t, uint64_t>> codes;
    for (uint32_t k = 0; k < kPoints; ++k) codes.emplace_back(rng(), rng());
    for (uint32_t k = 0; k < kPoints; ++k) {
      const double u = -11.0 + 22.0 * (k % 8) / 7.0, v = -8.0 + 16.0 * static_cast<double>(k / 8) / 5.0;
      const Eigen::Vector3d X(u, v, 50.0 + 0.3 * u - 0.2 * v);  // ground plane, first primary's frame
      const Eigen::Vector3d X2 = R * X + t;
      const Eigen::Vector3d rays[4] = {X, Q.transpose() * X, X2, Q.transpose() * X2};
      for (int i = 0; i < 4; ++i) add(i, rays[i], codes[k]);
    }
    // Decoys in the last image, after the true keypoints.
    for (uint32_t k = 0; k < kPoints; ++k) {
      const Keypoint& real = features.keypoints()[3][k];
      Eigen::Vector2d pixel(real.x + 40.0, real.y - 5.0), q;
      camera(3).pixelToNormalised(pixel, q);
      add(3, Eigen::Vector3d(q.x(), q.y(), 1.0), codes[k]);
    }
    std::vector<DescriptorMatch> primary;
    for (uint32_t k = 0; k < kPoints; ++k) primary.push_back({k, k, 0.5f});
    matches = MatchSet({0, 1, 2, 3}, {{0, 2}}, {true}, {primary});
  }
  const AbstractCamera& camera(int i) { return *cameras[static_cast<std::size_t>(i)].camera->internalsHandle(); }
  void add(int i, const Eigen::Vector3d& ray, const std::pair<uint64_t, uint64_t>& code) {
    Eigen::Vector2d pixel;
    camera(i).normalisedToPixel(ray.head<2>() / ray.z(), pixel);
    features.keypoints()[i].push_back({static_cast<float>(pixel.x()), static_cast<float>(pixel.y()), 2.0f});
    features.bearings()[i].insert(features.bearings()[i].end(), {ray.x() / ray.z(), ray.y() / ray.z(), 1.0});
    DescMat& d = features.descriptors()[i];
    d.resize(d.rows + 1, 0);
    d.row(d.rows - 1)[0] = code.first;
    d.row(d.rows - 1)[1] = code.second;
  }
  // The essential relation as a fit would leave it: pose up to scale, inliers over the records.
  TwoImageRelationEssentialMatrix relation(double scale, const std::vector<uint64_t>& inliers) const {
    TwoImageRelationEssentialMatrix r;
    r.firstImage = 0;
    r.secondImage = 2;
    r.rotationMatrix = R.transpose();
    r.centre = -scale * R.transpose() * t;
    r.status = RelationValid;
    r.inliers = inliers;
    return r;
  }
  CameraImageVector cameras;
  FeatureSet features;
  MatchSet matches;
  Eigen::Matrix3d Q, R;
  Eigen::Vector3d t;
};

double transferError(const Eigen::Matrix3d& H, const FeatureSet& f, int a, int b, uint32_t k, uint32_t l) {
  const Eigen::Vector3d x(f.bearings()[a][3 * k], f.bearings()[a][3 * k + 1], 1.0);
  const Eigen::Vector3d y = H * x;
  return (y.head<2>() / y.z() - Eigen::Vector2d(f.bearings()[b][3 * l], f.bearings()[b][3 * l + 1])).norm();
}


std::vector<std::pair<uint32_t, uint32_t>> matchPairs(const RigPairEntry& entry) {
  std::vector<std::pair<uint32_t, uint32_t>> found;
  for (const DescriptorMatch& m : entry.matches) found.emplace_back(m.first, m.second);
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::pair<uint32_t, uint32_t>> trueMatches() {
  std::vector<std::pair<uint32_t, uint32_t>> truth;
  for (uint32_t k = 0; k < RigPlaneScene::kPoints; ++k) truth.emplace_back(k, k);
  return truth;
}

// Every inlier of both entries: all primary records and the first four secondary seeds.
std::vector<uint64_t> seedInliers(const RigFeatureMapper& mapper) {
  std::vector<uint64_t> inliers;
  for (uint64_t k = 0; k < RigPlaneScene::kPoints; ++k) inliers.push_back(k);
  for (uint64_t k : {0, 1, 2, 3}) inliers.push_back(mapper.blockOffsets()[1] + k);
  return inliers;
}

}  // namespace

// Under an essential relation every entry is rematched under the homography of the relation's
// pose, its rotation: for captures that only turned, with the rig's cameras aligned, it finds
// every true match of both entries, no decoy, and drops the wrong seed. Run twice, the entries'
// inlier blocks start again from the first.
TEST(RigFeatureMapper, GuidedRematchingUnderTheRelationsPose) {
  RigPlaneScene scene(true, false);
  TwoImageRelationMatrix relations;
  RigFeatureMapper mapper(&scene.cameras, &scene.features, scene.matches, relations, 0, true, LoggerCallbacks{});
  ASSERT_EQ(mapper.entryCount(), 2u);
  const std::vector<DescriptorMatch> seeds{{0, 0, 0.5f}, {9, 9, 0.5f}, {17, 17, 0.5f}, {30, 30, 0.5f}, {40, 41, 0.5f}};
  mapper.setMatches(1, seeds);
  mapper.collectPointPairs(10);
  ASSERT_EQ(mapper.blockOffsets()[1], RigPlaneScene::kPoints);
  const TwoImageRelationEssentialMatrix relation = scene.relation(1.0, seedInliers(mapper));
  DescMatcherLeftRight matcher;
  for (int pass = 0; pass < 2; ++pass) {
    mapper.setMatches(1, seeds);
    mapper.rematchEntries(matcher, relation, 4.0);
    for (std::size_t e = 0; e < 2; ++e) EXPECT_EQ(matchPairs(mapper.entry(e)), trueMatches()) << "entry " << e;
  }
}

// Under a fitted homography (here the ground plane's, H = R + t nᵀ / d) the pair of primaries
// of a moved capture finds every true match.
TEST(RigFeatureMapper, GuidedRematchingUnderAFittedHomography) {
  RigPlaneScene scene(false, true);
  TwoImageRelationMatrix relations;
  RigFeatureMapper mapper(&scene.cameras, &scene.features, scene.matches, relations, 0, true, LoggerCallbacks{});
  mapper.setMatches(1, {{0, 0, 0.5f}, {9, 9, 0.5f}, {17, 17, 0.5f}, {30, 30, 0.5f}, {40, 41, 0.5f}});
  mapper.collectPointPairs(10);
  const Eigen::Matrix3d H = scene.R + scene.t * Eigen::Vector3d(-0.3, 0.2, 1.0).transpose() / 50.0;
  for (uint32_t k = 0; k < RigPlaneScene::kPoints; ++k)
    ASSERT_LT(transferError(H, scene.features, 0, 2, k, k), 1e-6) << k;
  DescMatcherLeftRight matcher;
  mapper.rematchEntries(matcher, H, seedInliers(mapper), 4.0);
  EXPECT_EQ(matchPairs(mapper.entry(0)), trueMatches());
}
