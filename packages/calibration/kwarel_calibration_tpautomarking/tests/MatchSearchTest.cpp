/*
 * Searches a synthetic scene for a known ground point and compares the positions found with its
 * exact projections. A reference patch is cut from camera 0, its corners are placed on the ground
 * plane, and the search projects that quad into each camera and scores what it sees. Results come
 * back one per slot, where a slot is a position in the scene's lists and need not equal the camera
 * index. A positive score is a match, zero a miss and a negative one a camera that was skipped.
 */
#include <gtest/gtest.h>

#include "SyntheticScene.h"
#include "kwarel_calibration_tpautomarking/MatchSearch.h"

using namespace kwarel::tpautomarking;
using kwarel::tpautomarking::testing::makeScene;
using kwarel::tpautomarking::testing::SyntheticScene;

namespace {

const Eigen::Vector3d kPoint(1.0, 2.0, 0.0);

// Whole-image views of every camera, in camera order; `blank` slots see a flat grey image.
VisibleScene sceneOf(const SyntheticScene& synthetic, const std::vector<uint64_t>& cameraIndices,
                     const std::set<std::size_t>& blank = {}) {
  VisibleScene scene;
  for (std::size_t slot = 0; slot < cameraIndices.size(); ++slot) {
    const uint64_t c = cameraIndices[slot];
    scene.cameras.emplace_back(synthetic.cameras[c]);
    if (blank.count(slot) != 0) {
      // A uniform image has no variance to correlate with, so a blank slot is a certain miss
      // although its camera geometry is valid.
      scene.views.push_back(makeImageLevelView(1, {0, 0}, PixelImage::Constant(480, 640, 0x808080U), 1));
    } else {
      scene.views.push_back(synthetic.wholeView(c, 1));
    }
    scene.cameraIndices.push_back(c);
    // Maps a camera index back to its slot; with cameras {0, 1, 2, 9}, camera 9 is in slot 3.
    scene.slotOfCamera.emplace(c, slot);
  }
  return scene;
}

// The true ground patch around the point, seen from camera 0 (slot 0).
struct TruePatch {
  Patch reference;
  MatchSearchInput input;
};

TruePatch truePatch(const VisibleScene& scene, std::unordered_map<uint64_t, Eigen::Vector2d>* anchors,
                    const JunctionMap* junctions) {
  // Leaves input.reference unset. It has to point at the reference member of the struct the caller
  // finally holds, so each caller sets it after this returns; a pointer taken here could refer to
  // a moved-from local.
  TruePatch t;
  const Eigen::Vector2d pixel = [&] {
    Eigen::Vector2d p;
    kwarel::projectToImage(scene.cameras[0].internals(), scene.cameras[0].externals(), kPoint, p, false);
    return p;
  }();
  const auto rays = computePatchRays(11, 1, scene.cameras[0], pixel);
  t.reference = samplePatch<double>(quadGrid(11, rays->cornerPixels), scene.views[0]);
  const Eigen::Vector3d up(0, 0, 1);
  // Casts the rays of the reference's corner pixels onto the ground through the point, so the quad
  // covers just the surface that the reference patch shows.
  t.input.corners = intersectCornerRays<double>(*rays, kPoint, up);
  t.input.center = kPoint;
  t.input.normal = up;
  // The angle is about 80 degrees, so its cosine is roughly 0.17.
  t.input.cosMaxViewAngle = std::cos(1.3962622222222223);
  t.input.anchorPixels = anchors;
  t.input.junctions = junctions;
  t.input.inputPoint = kPoint;
  return t;
}

}  // namespace

TEST(MatchSearch, FindsThePointAtItsProjectionInEveryCamera) {
  const SyntheticScene synthetic = makeScene(6);
  const VisibleScene scene = sceneOf(synthetic, {0, 1, 2, 3, 4, 5});
  std::unordered_map<uint64_t, Eigen::Vector2d> anchors;
  TruePatch patch = truePatch(scene, &anchors, nullptr);
  patch.input.reference = &patch.reference;
  for (int mode : {0, 1, 3}) {
    patch.input.refinementMode = mode;
    const auto matches = findMatchesInScene(patch.input, scene);
    // Cameras 0 to 5 fill slots 0 to 5 here, which is why the loop below can use the slot as a
    // camera index.
    ASSERT_EQ(matches.size(), 6u);
    for (std::size_t slot = 0; slot < 6; ++slot) {
      EXPECT_GE(matches[slot].score, 0.7) << "mode " << mode << " slot " << slot;
      EXPECT_LE(matches[slot].score, 1.0);
      EXPECT_LT((matches[slot].position - synthetic.project(slot, kPoint)).norm(), 1.0) << "mode " << mode;
    }
  }
  // An anchored camera is not searched; it only calibrates the offset for the next one.
  anchors[2] = synthetic.project(2, kPoint) + Eigen::Vector2d(3, 0);
  patch.input.refinementMode = 3;
  const auto anchored = findMatchesInScene(patch.input, scene);
  // The score stays 0 because no search took place, and the reported position is the plain
  // projection, not the anchor set 3 pixels beside it. Camera 3 must still be found within a pixel
  // although that anchor suggests a false offset.
  EXPECT_EQ(anchored[2].score, 0.0);
  EXPECT_LT((anchored[2].position - synthetic.project(2, kPoint)).norm(), 1e-6);
  EXPECT_GE(anchored[3].score, 0.7);
  EXPECT_LT((anchored[3].position - synthetic.project(3, kPoint)).norm(), 1.0);
  // Junctions forced but none given: nothing is found however good the correlation.
  anchors.clear();
  patch.input.forceJunctions = true;
  for (const CameraMatch& match : findMatchesInScene(patch.input, scene)) EXPECT_EQ(match.score, 0.0);
}

// Each case lists the cameras, the slots that see only grey, and the outcome expected per slot.
TEST(MatchSearch, SkipsAfterThreeMissesAndSearchesSkippedCamerasAfterAMatch) {
  const SyntheticScene synthetic = makeScene(10, 3.0);
  struct Case {
    std::vector<uint64_t> cameras;
    std::set<std::size_t> blank;
    std::vector<int> expected;  // 0 miss, -1 skipped, 1 match
  };
  // In the first case slots 0 to 2 miss, 3 to 5 are skipped, 6 is tried and misses, and the rest
  // are skipped again. In the second, slot 6 matches, so 3 to 5 are searched after all and turn
  // from skipped into misses.
  const std::vector<Case> cases{
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 0, 0, -1, -1, -1, 0, -1, -1, -1}},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
      {{0, 1, 2, 9}, {0, 1, 2, 3}, {0, 0, 0, 0}},  // a gap of more than three indices: no skip
  };
  for (const Case& c : cases) {
    const VisibleScene scene = sceneOf(synthetic, c.cameras, c.blank);
    // The reference comes from a textured view of camera 0.
    const VisibleScene textured = sceneOf(synthetic, {0});
    // The pointers to anchors and junctions are null, so neither influences the search and only
    // correlation decides.
    TruePatch patch = truePatch(textured, nullptr, nullptr);
    patch.input.reference = &patch.reference;
    patch.input.skipAfterMisses = true;
    patch.input.refinementMode = 0;
    const auto matches = findMatchesInScene(patch.input, scene);
    for (std::size_t slot = 0; slot < c.cameras.size(); ++slot) {
      const double score = matches[slot].score;
      const int kind = score < 0 ? -1 : (score > 0 ? 1 : 0);
      EXPECT_EQ(kind, c.expected[slot]) << "slot " << slot << " of " << c.cameras.size() << " score " << score;
    }
  }
}

TEST(MatchSearch, JunctionSnappingAndAlignmentBounds) {
  const SyntheticScene synthetic = makeScene(3);
  const VisibleScene scene = sceneOf(synthetic, {0, 1, 2});
  const Eigen::Vector2d truth = synthetic.project(1, kPoint);
  TruePatch patch = truePatch(scene, nullptr, nullptr);
  // The candidates lie 13, about 0.5 and 9 pixels from the true projection, so only the middle one
  // should win.
  const std::vector<Eigen::Vector2d> candidates{truth + Eigen::Vector2d(12, 5), truth + Eigen::Vector2d(0.5, 0.2),
                                                truth + Eigen::Vector2d(-9, 0)};
  for (bool refine : {false, true}) {
    const auto snapped = snapToJunction(11, 1.0 / 64, scene.cameras[1], scene.views[1], patch.input.corners,
                                        patch.reference, candidates, truth, refine, 2.0, 0.1);
    ASSERT_TRUE(snapped);
    // Refinement may change the score but not the position: the result is exactly the given
    // junction, with refinement on or off.
    EXPECT_EQ(snapped->first, candidates[1]);
    EXPECT_GT(snapped->second, 0.7);
  }
  EXPECT_FALSE(snapToJunction(11, 1.0 / 64, scene.cameras[1], scene.views[1], patch.input.corners, patch.reference, {},
                              truth, true, 2.0, 0.1));
  // A translation search from a grid of starts recovers a displaced projection.
  const Eigen::Vector2d off(6.0, -4.0);
  Quad3 displaced = patch.input.corners;
  // Converts the pixel offset to ground units at height 100 and focal length 600: 6 pixels become
  // 1.0 and -4 become +0.67. The y sign flips because image rows grow downward while world y grows
  // upward.
  const Eigen::Vector3d groundShift(off.x() * 100.0 / 600.0, -off.y() * 100.0 / 600.0, 0.0);
  for (int k = 0; k < 4; ++k) displaced.row(k) += groundShift.transpose();
  const Eigen::Vector2d projected = synthetic.project(1, kPoint + groundShift);
  const auto aligned = alignPatch(11, 1.0 / 64, 16.0, scene.cameras[1], scene.views[1], displaced, patch.reference,
                                  projected, std::nullopt, 0.7, 3, false, true);
  ASSERT_TRUE(aligned);
  // The search starts about 7.2 pixels from the truth, the length of (6, -4), and has to come back
  // to within one pixel.
  EXPECT_LT((aligned->first - truth).norm(), 1.0);
  EXPECT_GT(aligned->second, 0.7);
  // Unbounded, a solution farther than the bound is refused.
  const auto tooFar = alignPatch(11, 1.0 / 64, 3.0, scene.cameras[1], scene.views[1], displaced, patch.reference,
                                 projected, std::nullopt, 0.0, 1, true, false);
  // The true match is again about 7.2 pixels from the start, which is beyond the bound of 3.0, so
  // no result may be returned.
  EXPECT_FALSE(tooFar);
}
