/*
 * Runs the patch scoring drivers, their derivatives and the cost classes on a scene where the
 * right answer is known. The fixture supplies three patches with three projections each; grab must
 * come first, because it fills the frames, reference textures and parameters that the evaluations
 * read. Results are then compared with the known plane, between exact and finite-difference
 * derivatives, and between the CPU and a fake GPU device. The projection buffers are passed on
 * from call to call, and the last tests check how much memory such buffers report and reserve.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "FakeDevice.h"
#include "SceneTestSupport.h"
#include "kwarel_patchscores/GpuBackend.h"
#include "kwarel_patchscores/PatchCosts.h"

using namespace kwarel;
using namespace kwarel::densify;
using namespace kwarel::patchscores;
using kwarel::patchscores::testing::Scene;

namespace {

ScoreSettings settings(InterpAnchor anchor = InterpAnchor::Center) {
  ScoreSettings s;
  s.gridSize = 7;
  // Level 0 is the only level the scene's providers supply.
  s.imageLevel = 0;
  s.dMethod = DispersionMethod::Mad;
  s.anchor = anchor;
  return s;
}

// Patches on the ground plane, each seen from camera 0 and scored in cameras 1..3.
struct Fixture {
  // Must stay the first member: images, perspective, calib and luts are initialised from it, and
  // members are built in the order of their declaration.
  Scene scene;
  CpuImageSet images = scene.imageSet();
  PerspectiveCameraSet perspective = *makePerspectiveCameraSet(scene.cameras);
  CalibCameraSet calib{scene.cameras};
  CameraLuts luts = computeLuts(2, scene.cameras);
  // Three points as x, y, z, all with z = 0 and so exactly on the rendered plane. The normals
  // below point up, towards the cameras.
  std::vector<float> points{0.3f, -0.4f, 0.0f, -1.0f, 0.8f, 0.0f, 1.1f, 1.2f, 0.0f};
  std::vector<float> normals{0, 0, 1, 0, 0, 1, 0, 0, 1};
  std::vector<uint16_t> refCams{0, 0, 0};
  std::vector<uint8_t> levelIds{0, 0, 0};
  // One entry more than there are patches: patch p owns the projections from offsets[p] up to, but
  // not including, offsets[p + 1]. Patch 1 has 3, 4 and 5, and the last entry is the total.
  std::vector<int32_t> offsets{0, 3, 6, 9};
  std::vector<uint16_t> camIds{1, 2, 3, 1, 2, 3, 1, 2, 3};
  // The parentheses matter: braces would make a vector of the two elements 9 and 0.
  std::vector<uint8_t> camLevels = std::vector<uint8_t>(9, 0);
  std::vector<int32_t> ids{0, 1, 2};
};

// A template, so that the same steps run with either camera set. It fills frames, reference and
// params for the three patches, and these belong together in later calls.
template <typename Set>
void grab(Fixture& f, const Set& set, const ScoreSettings& s, std::vector<PatchFrame>& frames,
          ReferenceTextures& reference, std::vector<float>& params, ProjectionBuffers& buffers) {
  // Three parameters per patch. The driver receives only a raw pointer here and cannot make the
  // room itself.
  params.resize(9);
  grabPatchReferenceTextures(2, s, f.images, set, f.luts, f.refCams.data(), f.levelIds.data(), f.points.data(),
                             f.normals.data(), 3, frames, reference, params.data(), buffers);
}

TEST(PatchGeometry, FrameReproducesPointAndNormal) {
  Fixture f;
  const float normal[3] = {0.2f, -0.1f, 0.97f};
  const float n = std::sqrt(0.04f + 0.01f + 0.97f * 0.97f);
  // The input has length sqrt(0.9909), about 0.995, so it is normalised first; the recovered
  // normal is compared with this unit vector.
  const float unit[3] = {normal[0] / n, normal[1] / n, normal[2] / n};
  PatchFrame frame;
  float params[3], quad[8];
  // Asserted, not just expected, because the frame, parameters and quad are read below.
  ASSERT_TRUE(initializePatchFromPoint(settings(), 0, f.perspective, 0, f.luts.begin()->second, f.points.data(), unit,
                                       frame, params, quad));
  float P[3], N[3];
  // Goes the other way, from frame and parameters back to a point and a normal, so the loop below
  // checks the round trip.
  patchPlane(frame, params, P, N);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(P[k], f.points[k], 1e-4f);
    EXPECT_NEAR(N[k], unit[k], 1e-5f);
  }
  // Elements 0 and 2 are the x values of the first two corners. The quad is as wide as gridSize,
  // 7, which is one pixel per sample.
  EXPECT_FLOAT_EQ(quad[2] - quad[0], 7.0f);
  // Corner band: m + 2 accepted, size - m - 2 rejected.
  EXPECT_TRUE(insideMarginBand(2.0f, 2.0f, 0, 100, 80));
  // The lower bound is inclusive and the upper one exclusive: 2 passes, but 98 = 100 - 0 - 2 does
  // not.
  EXPECT_FALSE(insideMarginBand(98.0f, 40.0f, 0, 100, 80));
  // With m = 3 the lower bound is 5, so x = 5.0 passes and y = 4.9 fails.
  EXPECT_FALSE(insideMarginBand(5.0f, 4.9f, 3, 100, 80));
  // Sizes round up at each level: 5 becomes 3, then 2, then 1.
  EXPECT_EQ(levelSize(5, 1), 3);
  EXPECT_EQ(levelSize(5, 2), 2);
  EXPECT_EQ(levelSize(5, 3), 1);
}

// Grabs the patches with one camera set and anchor, then scores them four times: at the true
// plane, with two patches spoiled, with limited counts and with an empty batch. The first scores
// are the baseline for the later runs.
template <typename Set>
void checkScores(Fixture& f, const Set& set, InterpAnchor anchor) {
  const ScoreSettings s = settings(anchor);
  std::vector<PatchFrame> frames;
  ReferenceTextures reference;
  std::vector<float> params;
  ProjectionBuffers buffers;
  grab(f, set, s, frames, reference, params, buffers);
  // A correlation score lies between -1 and 1, so a remaining -7 proves that an entry was not
  // written.
  std::vector<float> scores(9, -7), dispersions(9, -7);
  evaluatePatchScores(2, s, f.images, set, reference, 3, f.ids.data(), frames.data(), params.data(), f.offsets.data(),
                      nullptr, f.camIds.data(), f.camLevels.data(), scores.data(), dispersions.data(), buffers);
  for (int o = 0; o < 9; ++o) {
    EXPECT_GT(scores[o], 0.9f) << o;  // the true plane is photo-consistent
    EXPECT_GT(dispersions[o], 0.0f);
  }
  // A wrong depth scores lower; a plane turned away from the reference ray is unusable everywhere.
  std::vector<float> moved = params;
  // Parameters come in threes per patch, so index 0 is the depth of patch 0 and index 5 the last
  // angle of patch 1. The frames stay as they were grabbed.
  moved[0] += 1.5f;
  moved[5] = 3.0f;  // patch 1: theta far from the ground normal, facing away
  std::vector<float> worse(9, -7);
  // The dispersion output is optional and is left out with a null pointer.
  evaluatePatchScores(2, s, f.images, set, reference, 3, f.ids.data(), frames.data(), moved.data(), f.offsets.data(),
                      nullptr, f.camIds.data(), f.camLevels.data(), worse.data(), nullptr, buffers);
  for (int o = 0; o < 3; ++o) EXPECT_LT(worse[o], scores[o]);
  // An unusable projection gets exactly -1, the worst score; it is not skipped, which would leave
  // -7.
  for (int o = 3; o < 6; ++o) EXPECT_EQ(worse[o], -1.0f);
  // Counts: only the first count projections are scored, the others keep their values.
  const std::vector<int32_t> counts{1, 0, 2};
  std::vector<float> partial(9, -7);
  // The offsets still give each patch's first projection, so the counts 1, 0, 2 select projections
  // 0, 6 and 7 and leave 1 to 5 and 8 alone.
  evaluatePatchScores(2, s, f.images, set, reference, 3, f.ids.data(), frames.data(), params.data(), f.offsets.data(),
                      counts.data(), f.camIds.data(), f.camLevels.data(), partial.data(), nullptr, buffers);
  // Exact equality: leaving out other projections must not change the score of one that is kept.
  EXPECT_EQ(partial[0], scores[0]);
  EXPECT_EQ(partial[1], -7.0f);
  EXPECT_EQ(partial[3], -7.0f);
  EXPECT_EQ(partial[7], scores[7]);
  EXPECT_EQ(partial[8], -7.0f);
  // P = 0 writes nothing.
  evaluatePatchScores(2, s, f.images, set, reference, 0, f.ids.data(), frames.data(), params.data(), f.offsets.data(),
                      nullptr, f.camIds.data(), f.camLevels.data(), partial.data(), nullptr, buffers);
  EXPECT_EQ(partial[1], -7.0f);
}

TEST(ScoreDrivers, TruePlaneScoresHighInBothCameraSetsAndAnchors) {
  Fixture f;
  for (InterpAnchor anchor : {InterpAnchor::TopLeft, InterpAnchor::Center}) {
    // Both sets are made from the same cameras, so the true plane must score high in each.
    // checkScores grabs anew each time, because the reference textures depend on the anchor in the
    // settings.
    checkScores(f, f.perspective, anchor);
    checkScores(f, f.calib, anchor);
  }
}

TEST(ScoreDrivers, InitialisationErrors) {
  Fixture f;
  std::vector<PatchFrame> frames;
  ReferenceTextures reference;
  std::vector<float> params(9);
  ProjectionBuffers buffers;
  // Index 3 is the x of patch 1. One patch that cannot be seen is enough to make the whole call
  // throw.
  f.points[3] = 500.0f;  // far outside every image
  EXPECT_THROW(grabPatchReferenceTextures(2, settings(), f.images, f.perspective, f.luts, f.refCams.data(),
                                          f.levelIds.data(), f.points.data(), f.normals.data(), 3, frames, reference,
                                          params.data(), buffers),
               std::runtime_error);
  // A sensor without a ray grid: the worker's error reaches the caller instead of ending the process.
  const CameraLuts none;
  // std::out_of_range is a logic_error and not a runtime_error, so this cannot be mistaken for the
  // failure expected above.
  EXPECT_THROW(grabPatchReferenceTextures(2, settings(), f.images, f.perspective, none, f.refCams.data(),
                                          f.levelIds.data(), f.points.data(), f.normals.data(), 3, frames, reference,
                                          params.data(), buffers),
               std::out_of_range);
  EXPECT_THROW(grabPatchReferenceTextures(-1, settings(), f.images, f.perspective, f.luts, f.refCams.data(),
                                          f.levelIds.data(), f.points.data(), f.normals.data(), 3, frames, reference,
                                          params.data(), buffers),
               std::invalid_argument);
}

namespace {
// The fixture's patches with their reference textures grabbed in the perspective set, and the
// drivers' buffers.
struct Grabbed : Fixture {
  // Kept as a plain aggregate so that tests can unpack it with a structured binding. Binding goes
  // by position, so a member added or moved here means changing each such binding.
  struct Work {
    std::vector<PatchFrame> frames;
    ReferenceTextures reference;
    std::vector<float> params;
    ProjectionBuffers buffers;
    JacobianBuffers jacobianBuffers;
  };
  ScoreSettings s = settings();
  Work work;
  // The fixture base, the settings and the empty work members exist by the time this body runs, so
  // grab can already use all of them.
  Grabbed() { grab(*this, perspective, s, work.frames, work.reference, work.params, work.buffers); }
};

}  // namespace

TEST(ScoreDrivers, ExactAndDifferenceDerivativesAgree) {
  Grabbed g;
  Fixture& f = g;
  const ScoreSettings& s = g.s;
  // Bound by reference, so the changes to params below act on g.work itself.
  auto& [frames, reference, params, buffers, jacobianBuffers] = g.work;
  // Only patch 0 has its depth moved, while the loop turns both angles of every patch. At the best
  // plane the derivatives would be near 0 and the comparison would say little.
  params[0] += 0.05f;  // off the optimum, so that the derivatives are clear
  for (int p = 0; p < 3; ++p) {
    params[3 * p + 1] += 0.15f;
    params[3 * p + 2] += 0.12f;
  }
  const std::vector<uint8_t> ones(3, 1);
  // Nine projections times three parameters make 27 derivatives.
  std::vector<float> scores(9), exact(27), central(27), forward(27);
  evaluatePatchScoresAndJacobian(2, s, f.images, f.perspective, reference, 3, f.ids.data(), frames.data(),
                                 params.data(), f.offsets.data(), nullptr, f.camIds.data(), f.camLevels.data(),
                                 scores.data(), buffers, {ones.data(), ones.data(), exact.data(), jacobianBuffers});
  // Steps well above the fixed-point grain of the samples.
  evaluateScoreCentralDifferences(2, s, 0.03f, f.images, f.perspective, reference, 3, f.ids.data(), frames.data(),
                                  params.data(), f.offsets.data(), f.camIds.data(), f.camLevels.data(),
                                  central.data(), buffers);
  // Forward differences start from the unshifted scores and take them as input, so the exact
  // driver above, which fills scores, must run first.
  evaluateScoreForwardDifferences(2, s, 0.03f, f.images, f.perspective, reference, 3, f.ids.data(), frames.data(),
                                  params.data(), f.offsets.data(), f.camIds.data(), f.camLevels.data(), scores.data(),
                                  forward.data(), buffers);
  for (int p = 0; p < 3; ++p) {
    for (int k = 0; k < 3; ++k) {
      const int o = 3 * p + k;
      for (int j = 0; j < 3; ++j) {
        // The layouts differ and mixing them up would compare unrelated values. For p = 1, k = 2,
        // j = 0 the projection is o = 5, so the exact value is at 15 and the difference value at 9
        // + 0 + 2 = 11.
        const float e = exact[3 * o + j];                 // projection-major
        const float c = central[9 * p + 3 * j + k];       // parameter-major per patch
        const float fw = forward[9 * p + 3 * j + k];
        // The fixed part of the tolerance covers derivatives near 0, where a purely relative bound
        // would be too strict.
        EXPECT_NEAR(e, c, 0.15f * std::abs(c) + 0.05f) << p << " " << k << " " << j;
        // The bound is wider because the error of a forward difference shrinks only in proportion
        // to the step, while that of a central one shrinks with its square.
        EXPECT_NEAR(fw, c, 0.5f * std::abs(c) + 0.3f) << p << " " << k << " " << j;
      }
    }
  }
  // The step follows the size of the parameter, but a parameter of 0 still gets 1e-6. A purely
  // proportional step would be 0 there, and the difference quotient would divide by it.
  EXPECT_EQ(finiteDifferenceStep(0.0f, 1e-3f), 1e-3f * 1e-3f);
  EXPECT_EQ(finiteDifferenceStep(5.0f, 1e-3f), 5.0f * 1e-3f);
}

// The derivative drivers return on an empty batch before looking at the thread count; a batch with
// patches and a negative thread count is refused before anything is written.
TEST(ScoreDrivers, DerivativeDriversCheckTheThreadCountOnlyForPatches) {
  Grabbed g;
  Fixture& f = g;
  const ScoreSettings& s = g.s;
  auto& [frames, reference, params, buffers, jacobianBuffers] = g.work;
  const std::vector<uint8_t> ones(3, 1);
  // The -7 marks outputs that were not written. base is only an input to the forward driver, so
  // any plausible score will do.
  std::vector<float> scores(9, -7.0f), base(9, 0.5f), derivatives(27, -7.0f);
  // The three wrappers bring different argument lists down to thread count and patch count, so one
  // loop can test all drivers.
  const auto exact = [&](int threads, int P) {
    evaluatePatchScoresAndJacobian(threads, s, f.images, f.perspective, reference, P, f.ids.data(), frames.data(),
                                   params.data(), f.offsets.data(), nullptr, f.camIds.data(), f.camLevels.data(),
                                   scores.data(), buffers, {ones.data(), ones.data(), derivatives.data(), jacobianBuffers});
  };
  const auto central = [&](int threads, int P) {
    evaluateScoreCentralDifferences(threads, s, 1e-3f, f.images, f.perspective, reference, P, f.ids.data(),
                                    frames.data(), params.data(), f.offsets.data(), f.camIds.data(),
                                    f.camLevels.data(), derivatives.data(), buffers);
  };
  const auto forward = [&](int threads, int P) {
    evaluateScoreForwardDifferences(threads, s, 1e-3f, f.images, f.perspective, reference, P, f.ids.data(),
                                    frames.data(), params.data(), f.offsets.data(), f.camIds.data(),
                                    f.camLevels.data(), base.data(), derivatives.data(), buffers);
  };
  // Each lambda has its own type, and std::function lets them share a vector.
  const std::vector<std::pair<const char*, std::function<void(int, int)>>> drivers{
      {"exact", exact}, {"central", central}, {"forward", forward}};
  for (const auto& [name, run] : drivers) {
    // The thread count is invalid here too, but an empty batch returns first.
    EXPECT_NO_THROW(run(-1, 0)) << name;
    for (float v : scores) EXPECT_EQ(v, -7.0f) << name;
    for (float v : derivatives) EXPECT_EQ(v, -7.0f) << name;
    try {
      run(-1, 3);
      ADD_FAILURE() << name << ": a negative thread count was accepted";
    } catch (const std::invalid_argument& e) {
      // The message is compared as well as the type, so all three drivers must refuse with the
      // same text.
      EXPECT_STREQ(e.what(), "Invalid threads count") << name;
    }
    for (float v : scores) EXPECT_EQ(v, -7.0f) << name;
    for (float v : derivatives) EXPECT_EQ(v, -7.0f) << name;
  }
}

TEST(PatchCosts, ThreeFormsShareResidualsAndLayout) {
  Fixture f;
  const ScoreSettings s = settings();
  std::vector<PatchFrame> frames;
  ReferenceTextures reference;
  std::vector<float> params;
  ProjectionBuffers buffers;
  JacobianBuffers jacobianBuffers;
  // Uses the calibrated set, where the derivative tests above use the perspective one.
  grab(f, f.calib, s, frames, reference, params, buffers);
  params[0] += 0.05f;
  params[1] += 0.15f;
  params[2] += 0.12f;
  // Clears the first parameter of patch 2. The parameters then hold a shifted patch 0, an
  // untouched patch 1 and an unusable patch 2.
  params[6] = 0.0f;
  params[7] = 3.0f;  // patch 2 faces away: every projection unusable
  using Set = CalibCameraSet;
  ForwardDifferencePatchCost<Set, CpuImageSet, ReferenceTextures> forward(2, s, 0.03f, f.images, f.calib, frames,
                                                                          reference, f.offsets, f.camIds, f.camLevels,
                                                                          buffers);
  CentralDifferencePatchCost<Set, CpuImageSet, ReferenceTextures> central(2, s, 0.03f, f.images, f.calib, frames,
                                                                          reference, f.offsets, f.camIds, f.camLevels,
                                                                          buffers);
  ExactPatchCost<Set, CpuImageSet, ReferenceTextures> exact(2, s, f.images, f.calib, frames, reference, f.offsets,
                                                            f.camIds, f.camLevels, buffers, jacobianBuffers);
  const std::vector<uint8_t> ones{1, 1, 1};
  std::vector<float> r[3], d[3];
  for (int form = 0; form < 3; ++form) {
    // Residuals are 1 - score and so lie between 0 and 2; a remaining -5 means that nothing was
    // written.
    r[form].assign(9, -5);
    d[form].assign(27, -5);
    if (form == 0) forward.evaluate(ones.data(), ones.data(), params.data(), r[0].data(), d[0].data());
    if (form == 1) central.evaluate(ones.data(), ones.data(), params.data(), r[1].data(), d[1].data());
    if (form == 2) exact.evaluate(ones.data(), ones.data(), params.data(), r[2].data(), d[2].data());
  }
  // The difference forms score with the plain ZNCC kernel, the exact form with the Jacobian kernel.
  for (int o = 0; o < 9; ++o) {
    // Exact equality holds because both difference forms score the same unshifted parameters with
    // the same kernel.
    EXPECT_EQ(r[0][o], r[1][o]);
    EXPECT_NEAR(r[1][o], r[2][o], 5e-5f);
  }
  // Patch 2 owns projections 6 to 8. Their score of -1 becomes the residual 1 - (-1) = 2, the
  // largest possible.
  for (int o = 6; o < 9; ++o) EXPECT_EQ(r[2][o], 2.0f);
  // Derivatives 18 to 26 belong to the same three projections. They are set to 0 and not left
  // unwritten, so an unusable projection does not pull the parameters in any direction.
  for (int o = 18; o < 27; ++o) EXPECT_EQ(d[2][o], 0.0f);
  // The first nine derivatives are those of patch 0. The same index serves both forms, so the
  // difference costs deliver their values per projection, unlike the raw difference drivers, which
  // order them by parameter.
  for (int o = 0; o < 9; ++o) EXPECT_NEAR(d[2][o], d[1][o], 0.15f * std::abs(d[1][o]) + 0.05f) << o;
  // Masks 0: nothing written for that patch.
  const std::vector<uint8_t> only1{0, 1, 0};
  std::vector<float> keep(9, -5), keepD(27, -5);
  exact.evaluate(only1.data(), only1.data(), params.data(), keep.data(), keepD.data());
  EXPECT_EQ(keep[0], -5.0f);
  EXPECT_EQ(keepD[0], -5.0f);
  // Patch 1 owns projections 3 to 5, and its derivatives start at 3 * 3 = 9. Both must equal the
  // full run exactly, whatever is masked around them.
  EXPECT_EQ(keep[4], r[2][4]);
  EXPECT_EQ(keepD[9], d[2][9]);
}

TEST(ScoreDrivers, ViewWeightsAndDispersionScale) {
  Fixture f;
  std::vector<float> weights(9);
  computeViewWeights(2, f.points.data(), f.perspective, f.refCams.data(), 3, f.offsets.data(), f.camIds.data(),
                     f.camLevels.data(), weights.data());
  // The weights of each patch are normalised on their own, so each group of three sums to 1.
  for (int p = 0; p < 3; ++p) EXPECT_NEAR(weights[3 * p] + weights[3 * p + 1] + weights[3 * p + 2], 1.0f, 1e-6f);
  // 2 * 0.67449 = 1.34898. The factor is the ratio of the median absolute deviation to the
  // standard deviation for normally distributed values, so a limit given as a deviation suits
  // either method.
  EXPECT_FLOAT_EQ(scaleForDispersionMethod(2.0f, DispersionMethod::Mad), 1.3489815f);
  EXPECT_EQ(scaleForDispersionMethod(2.0f, DispersionMethod::Std), 2.0f);
  Vec3f out;
  ASSERT_TRUE(checkReferenceProjection(settings(), 0, f.perspective, 0, f.luts.begin()->second, f.points.data(), out));
  // The result is the offset from the camera centre to the point and not the point itself, so the
  // centre is added back.
  EXPECT_NEAR((f.perspective.center(0) + out - Vec3f(f.points[0], f.points[1], f.points[2])).norm(), 0.0f, 1e-4f);
}

}  // namespace

namespace {

using kwarel::patchscores::testing::FakeDevice;

// The drivers over the GPU back end (on the fake device) give the CPU back end's scores within
// the texture unit's 8-bit weights.
TEST(ScoreDrivers, GpuBackEndInstanceAgreesWithTheCpu) {
  Fixture f;
  // Declared before the image set and the workspace made from it, so it is destroyed after them.
  FakeDevice device;
  GpuImageSetPtr gpuImages = createGpuImageSet(device);
  std::vector<CameraImageProvider> providers;
  for (const auto& image : f.scene.images) {
    providers.push_back([image](ImageList& levels, std::vector<int>& w, std::vector<int>& h) {
      levels.push_back(image);
      w.push_back(Scene::kWidth);
      h.push_back(Scene::kHeight);
    });
  }
  // The same loadImages as for the CPU set, so both back ends start from identical pixels.
  loadImages(*gpuImages, providers);
  GpuScoreWorkspacePtr workspace = createGpuScoreWorkspace(1, device);
  const ScoreSettings s = settings();
  std::vector<PatchFrame> frames, cpuFrames;
  ReferenceTextures reference;
  std::vector<float> params(9), cpuParams(9);
  ProjectionBuffers buffers;
  JacobianBuffers jacobianBuffers;
  // The workspace takes the place that ReferenceTextures has on the CPU; the rest of the call is
  // the same.
  grabPatchReferenceTextures(2, s, *gpuImages, f.perspective, f.luts, f.refCams.data(), f.levelIds.data(),
                             f.points.data(), f.normals.data(), 3, frames, *workspace, params.data(), buffers);
  grab(f, f.perspective, s, cpuFrames, reference, cpuParams, buffers);
  // Exact equality: the patch parameters must not depend on the back end. The scoring calls below
  // can therefore share one set of frames and parameters.
  EXPECT_EQ(params, cpuParams);
  std::vector<float> gpuScores(9), cpuScores(9), gpuDisp(9), cpuDisp(9);
  evaluatePatchScores(2, s, *gpuImages, f.perspective, *workspace, 3, f.ids.data(), frames.data(), params.data(),
                      f.offsets.data(), nullptr, f.camIds.data(), f.camLevels.data(), gpuScores.data(), gpuDisp.data(),
                      buffers);
  evaluatePatchScores(2, s, f.images, f.perspective, reference, 3, f.ids.data(), frames.data(), params.data(),
                      f.offsets.data(), nullptr, f.camIds.data(), f.camLevels.data(), cpuScores.data(), cpuDisp.data(),
                      buffers);
  for (int o = 0; o < 9; ++o) {
    EXPECT_NEAR(gpuScores[o], cpuScores[o], 0.02f);
    // Two grey steps, for dispersions on a scale from 0 to 1.
    EXPECT_NEAR(gpuDisp[o], cpuDisp[o], 2.0f / 255);
  }
  const std::vector<uint8_t> ones(3, 1);
  std::vector<float> derivatives(27);
  ExactPatchCost<PerspectiveCameraSet, GpuImageSet, GpuScoreWorkspace> cost(
      2, s, *gpuImages, f.perspective, frames, *workspace, f.offsets, f.camIds, f.camLevels, buffers, jacobianBuffers);
  // Overwrites gpuScores with residuals, which is why the next line compares them with 1 - score.
  cost.evaluate(ones.data(), ones.data(), params.data(), gpuScores.data(), derivatives.data());
  for (int o = 0; o < 9; ++o) EXPECT_NEAR(gpuScores[o], 1.0f - cpuScores[o], 0.02f);
  // One launch per batch call, however many patches it holds; a launch per patch would give 9.
  EXPECT_EQ(device.launches, 3);  // grab, scores, scores with Jacobians
}

// The byte count of the score batch buffers follows the named list of their arrays: every array,
// by capacity and entry width, whatever its size.
namespace {
template <typename FieldList>
std::vector<std::string> namesOf(const FieldList& fields) {
  std::vector<std::string> names;
  // Each field is a pair of a name and a pointer to its array. The comma fold visits them from
  // left to right, so the names keep the order of the list.
  std::apply([&](const auto&... field) { (names.push_back(field.first), ...); }, fields);
  return names;
}
}  // namespace

TEST(ScoreDrivers, BufferBytesFollowTheNamedArrays) {
  ProjectionBuffers projections;
  EXPECT_EQ(namesOf(projections.fieldList()), (std::vector<std::string>{"quads", "dispersions", "scores", "isProjValid",
                                                                         "projLevelIds", "projCamIds", "projIndex"}));
  EXPECT_EQ(fieldListBytes(projections.fieldList()), 0u);
  projections.projIndex.reserve(5);
  projections.projCamIds.reserve(7);
  projections.isProjValid.reserve(3);
  // Makes size and capacity differ on purpose: counted by size, the two floats would be 8 bytes,
  // while the room for 16 takes at least 64.
  projections.quads.reserve(16);
  projections.quads.resize(2);
  // The expected sum uses capacity() because reserve may provide more than was asked for. The
  // arrays that were not reserved add 0.
  EXPECT_EQ(fieldListBytes(projections.fieldList()),
            projections.projIndex.capacity() * 4 + projections.projCamIds.capacity() * 2 +
                projections.isProjValid.capacity() + projections.quads.capacity() * 4);

  JacobianBuffers jacobians;
  EXPECT_EQ(namesOf(jacobians.fieldList()),
            (std::vector<std::string>{"quadScoreJac", "quadProjJac", "quadJacMask", "quadScoreMask"}));
  jacobians.quadScoreMask.reserve(9);
  jacobians.quadProjJac.reserve(24);
  // Masks take one byte per entry and derivatives four, so the total here is at least 9 + 24 * 4 =
  // 105.
  EXPECT_EQ(fieldListBytes(jacobians.fieldList()),
            jacobians.quadScoreMask.capacity() + jacobians.quadProjJac.capacity() * 4);
}

// Reserving for P patches and Q entries gives every named array its room and leaves it empty; the
// bytes held are those of the reserved room (44 per entry and 4 per offset for the projections,
// 128 per entry and 2 per patch for the derivatives).
TEST(ScoreDrivers, ReservedBuffersHoldTheirRoomEmpty) {
  const std::size_t P = 5, Q = 45;
  ProjectionBuffers projections;
  projections.reserve(P, Q);
  // Eight floats per projection: x and y of four corners.
  EXPECT_EQ(projections.quads.capacity(), 8 * Q);
  for (std::size_t c : {projections.dispersions.capacity(), projections.scores.capacity(),
                        projections.isProjValid.capacity(), projections.projLevelIds.capacity(),
                        projections.projCamIds.capacity()})
    EXPECT_EQ(c, Q);
  EXPECT_EQ(projections.projIndex.capacity(), P + 1);
  EXPECT_TRUE(std::apply([](const auto&... field) { return (field.second->empty() && ...); }, projections.fieldList()));
  // 44 bytes is 32 for the quad, 4 each for dispersion and score, 1 each for the valid flag and
  // level, and 2 for the camera. With Q = 45 and P = 5 the total is 1980 + 24 = 2004.
  EXPECT_EQ(fieldListBytes(projections.fieldList()), 44 * Q + 4 * (P + 1));

  JacobianBuffers jacobians;
  jacobians.reserve(P, Q);
  EXPECT_EQ(jacobians.quadScoreJac.capacity(), 8 * Q);
  // 24 is each of the 8 corner coordinates derived by each of the 3 patch parameters, while the
  // score has one derivative per coordinate, 8 in all.
  EXPECT_EQ(jacobians.quadProjJac.capacity(), 24 * Q);
  // The masks are per patch and not per projection, so they need P entries.
  EXPECT_EQ(jacobians.quadJacMask.capacity(), P);
  EXPECT_EQ(jacobians.quadScoreMask.capacity(), P);
  EXPECT_TRUE(std::apply([](const auto&... field) { return (field.second->empty() && ...); }, jacobians.fieldList()));
  // (8 + 24) floats of 4 bytes make 128 per projection: 128 * 45 + 2 * 5 = 5770.
  EXPECT_EQ(fieldListBytes(jacobians.fieldList()), 128 * Q + 2 * P);

  // A later batch within the room does not move the arrays.
  const float* quads = projections.quads.data();
  // Resizing within the capacity does not reallocate, so the pointer taken before stays valid. A
  // batch larger than the reserved room could move the arrays.
  resizeProjectionBuffers(projections, P, Q);
  EXPECT_EQ(projections.quads.data(), quads);
}

}  // namespace
