/*
 * Checks how a bundle adjustment is set up, evaluated and written back. The first tests turn
 * camera entries into parameter blocks: collectParameters hangs block pointers on the entries, and
 * the freedom check and the observation grouping then work on those same entries, so collection
 * has to run first. Another test compares the motion and structure cost's Jacobians with numeric
 * ones. The rig tests tie one image to a reference image, first in collection and in the
 * projection model, then in the update callback, which carries block values back into the cameras.
 * Small hand-made scenes keep the expected values easy to work out.
 */
#include <gtest/gtest.h>

#include <ceres/gradient_checker.h>

#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "kwarel_calibration_bundle/Callbacks.h"
#include "kwarel_calibration_bundle/CostFunctions.h"
#include "kwarel_calibration_bundle/ProjectionErrorModel.h"
#include "bundleCollectionHelpers.h"
#include "kwarel_calibration_types/CameraRig.h"

namespace kwarel::calibration::bundle {
namespace {

using testing::brightonSensor;
using testing::makeCamera;

// Gives two images of the same sensor id 7 that start with different focal lengths, so a test can
// tell a shared sensor block from a copy of either image's internals. The map keys equal the
// camera ids, and camera 2 stands 10 units along x from camera 1.
CameraEntryMap twoCameras(double f0, double f1) {
  CameraEntryMap entries;
  auto s0 = std::make_shared<PerspectiveCamera3>(f0, 2000.0, 1500.0, 0.0, 0.0, 0.0, 4000, 3000);
  auto s1 = std::make_shared<PerspectiveCamera3>(f1, 2000.0, 1500.0, 0.0, 0.0, 0.0, 4000, 3000);
  s0->setId(7);
  s1->setId(7);
  entries.emplace(1, BundleCameraEntry(makeCamera(*s0, 1, {0, 0, 40}, {M_PI, 0, 0})));
  entries.emplace(2, BundleCameraEntry(makeCamera(*s1, 2, {10, 0, 40}, {M_PI, 0, 0})));
  return entries;
}

// One group for every observation, each observation with outlier density 1e-5.
class SingleGroupProvider : public IProjectionInfoProvider {
 public:
  std::uint64_t groupOf(const std::uint64_t&, const std::uint64_t&) const override { return 0; }
  std::string groupName(const std::uint64_t& group) const override { return std::to_string(group); }
  double outlierDensity(const std::uint64_t&, const std::uint64_t&) const override { return 1e-5; }
  double cauchyScale(const std::uint64_t&) const override { return 0.0; }
};

// Gathers the output arguments of collectParameters. A test makes a fresh one, so count starts at
// zero and holds just what that collection added.
struct Collected {
  BlockStorage storage;
  std::uint32_t count = 0;
  ParameterIds internalsIds, externalsIds;
  BiasBlock translation, leverArm, rotation;
};

// Runs the collection for sensor 7 with images 1 and 2 and without rigs. The entries are changed
// in place: afterwards their block pointers are set, or left null where nothing is optimised. The
// adjusted list decides which images may get a pose block.
bool collect(CameraEntryMap& entries, OptimIntType internals, OptimExtType externals,
             const std::vector<std::uint64_t>& adjusted, Collected& c) {
  return collectParameters({{7, internals}}, externals, {{7, {1, 2}}}, adjusted, nullptr, nullptr, entries,
                           c.storage, c.count, c.internalsIds, c.externalsIds, c.translation, c.leverArm, c.rotation);
}

TEST(ParameterCollection, SensorBlockIsTheMeanOfItsImages) {
  CameraEntryMap entries = twoCameras(100, 110);
  Collected c;
  ASSERT_TRUE(collect(entries, OptimIntType::All, OptimExtType::PositionAndOrientation, {2}, c));
  ASSERT_NE(entries.at(1).internalsBlock, nullptr);
  EXPECT_EQ(entries.at(1).internalsBlock, entries.at(2).internalsBlock);
  // The mean of 100 and 110 is 105. Image 1 counts towards it although it is not in the adjusted
  // list, because the list limits pose blocks and not the sensor's mean.
  EXPECT_DOUBLE_EQ(entries.at(1).internalsBlock[0], 105.0);
  // Only the adjusted camera gets a pose block.
  EXPECT_EQ(entries.at(1).externalsBlock, nullptr);
  ASSERT_NE(entries.at(2).externalsBlock, nullptr);
  // A full pose block holds three rotation angles and then the position, so index 3 is x, which is
  // 10 for camera 2.
  EXPECT_DOUBLE_EQ(entries.at(2).externalsBlock[3], 10.0);
  const std::size_t internalsSize = entries.at(1).camera.internals().parameters().size();
  // The sensor's values count once although two images share them, and the 6 are camera 2's pose.
  // The seven translation bias values checked below are not part of this count.
  EXPECT_EQ(c.count, internalsSize + 6);
  EXPECT_EQ(c.internalsIds.count(7), 1u);
  EXPECT_EQ(c.translation.values, (std::vector<double>{0, 0, 0, 0, 0, 0, 1}));
}

TEST(ParameterCollection, NoneTypesCreateNoBlocks) {
  CameraEntryMap entries = twoCameras(100, 110);
  Collected c;
  // Both cameras are listed as adjusted, so it is the None types alone that keep blocks from being
  // made. Having nothing to collect is still a success.
  ASSERT_TRUE(collect(entries, OptimIntType::None, OptimExtType::None, {1, 2}, c));
  EXPECT_EQ(entries.at(1).internalsBlock, nullptr);
  EXPECT_EQ(entries.at(2).externalsBlock, nullptr);
  EXPECT_TRUE(c.internalsIds.empty());
  EXPECT_EQ(c.count, 0u);
}

TEST(ParameterCollection, FreeBiasEntries) {
  // 0x177 has seven bits set (0, 1, 2, 4, 5, 6 and 8), and each of them frees one translation bias
  // entry.
  EXPECT_EQ(countFreeBiasEntries(0x177, translationBiasBits()), 7u);
  std::vector<int> both = leverArmBits();
  // The two iterators come from separate calls, so rotationBiasBits has to return a reference to
  // one lasting vector; returned by value, they would belong to two different temporaries.
  both.insert(both.end(), rotationBiasBits().begin(), rotationBiasBits().end());
  // 0x77 sets bits 0 to 2 and 4 to 6, which gives six free entries over the lever arm and rotation
  // lists together.
  EXPECT_EQ(countFreeBiasEntries(0x77, both), 6u);
  EXPECT_EQ(countFreeBiasEntries(0x07, translationBiasBits()), 3u);
}

TEST(CameraFreedom, Cases) {
  CameraEntryMap entries = twoCameras(100, 100);
  Collected c;
  // Only camera 2 gets a pose block here, which makes camera 1 the fixed camera in the checks
  // below.
  ASSERT_TRUE(collect(entries, OptimIntType::None, OptimExtType::PositionAndOrientation, {2}, c));
  const CameraFreedomCheck check(&entries, OptimExtType::PositionAndOrientation, {{7, OptimIntType::None}}, nullptr);
  EXPECT_FALSE(check.hasFreeParameters(1));  // no block at all
  EXPECT_TRUE(check.hasFreeParameters(2));
  EXPECT_FALSE(check.hasFreeParameters(99));  // unknown
  // Camera 2 still has its pose block from the collection, but a block alone does not make it
  // free: the externals type must also allow some of it to move.
  const CameraFreedomCheck none(&entries, OptimExtType::None, {{7, OptimIntType::None}}, nullptr);
  EXPECT_FALSE(none.hasFreeParameters(2));
  const CameraFreedomCheck missing(&entries, OptimExtType::None, {}, nullptr);
  EXPECT_FALSE(missing.hasFreeParameters(2));  // no internals block: the sensor is not asked
}

TEST(ObservationGrouping, FixedCameraObservationsNeedFreePoints) {
  CameraEntryMap entries = twoCameras(2344, 2344);
  Collected c;
  ASSERT_TRUE(collect(entries, OptimIntType::None, OptimExtType::PositionAndOrientation, {2}, c));
  TrackMap tracks;
  tracks[5].observations[1] = BundleObservation();
  tracks[5].observations[2] = BundleObservation();
  tracks[6].observations[1] = BundleObservation();  // no optimised camera
  tracks[6].observations[3] = BundleObservation();
  const SingleGroupProvider provider;
  const InternalsTypes types{{7, OptimIntType::None}};
  // Track 5 is kept whole: its view in fixed camera 1 counts because the point is free and camera
  // 2 is optimised. Track 6 is dropped, since camera 1 is fixed and camera 3 is not in the map.
  // Pairs are written as track id, then camera id.
  auto withPoints = groupObservations(entries, tracks, OptimExtType::PositionAndOrientation, types, true, nullptr,
                                      provider);
  ASSERT_EQ(withPoints.size(), 1u);
  EXPECT_EQ(withPoints[0].pairs, (std::vector<ObservationPair>{{5, 1}, {5, 2}}));
  EXPECT_DOUBLE_EQ(withPoints[0].outlierDensity, 1e-5);
  // With the points held, track 5 gives nothing at all, not even its view in optimised camera 2.
  auto withoutPoints = groupObservations(entries, tracks, OptimExtType::PositionAndOrientation, types, false, nullptr,
                                         provider);
  EXPECT_TRUE(withoutPoints.empty());
}

TEST(ObservationGrouping, ViewsInUnknownCamerasAddNoRay) {
  CameraEntryMap entries = twoCameras(2344, 2344);
  Collected c;
  ASSERT_TRUE(collect(entries, OptimIntType::None, OptimExtType::PositionAndOrientation, {2}, c));
  TrackMap tracks;
  tracks[5].observations[2] = BundleObservation();  // optimised view and a camera outside the map
  tracks[5].observations[9] = BundleObservation();
  tracks[6].observations[1] = BundleObservation();  // optimised, fixed and unknown views
  tracks[6].observations[2] = BundleObservation();
  tracks[6].observations[9] = BundleObservation();
  const SingleGroupProvider provider;
  const InternalsTypes types{{7, OptimIntType::None}};
  auto groups = groupObservations(entries, tracks, OptimExtType::PositionAndOrientation, types, true, nullptr,
                                  provider);
  ASSERT_EQ(groups.size(), 1u);
  // Track 5 has an optimised view but just one known camera, so it is dropped. Track 6 keeps views
  // 1 and 2 and loses the one in camera 9.
  EXPECT_EQ(groups[0].pairs, (std::vector<ObservationPair>{{6, 1}, {6, 2}}));
  // This overload takes a predicate in place of the optimisation types. Calling camera 2 the free
  // one must give the same pairs as the check built from the entries.
  auto byTest = groupObservations(entries, tracks, [](std::uint64_t id) { return id == 2; }, true, provider);
  ASSERT_EQ(byTest.size(), 1u);
  EXPECT_EQ(byTest[0].pairs, (std::vector<ObservationPair>{{6, 1}, {6, 2}}));
}

TEST(CostFunctionMotionStructure, JacobiansMatchNumericDerivatives) {
  const auto sensor = brightonSensor(7);
  struct Case {
    OptimExtType externals;
    OptimIntType internals;
  };
  // The cases vary the block layouts: a full pose without an internals block, then orientation and
  // position alone, each with a different choice of internals.
  for (const Case& k : {Case{OptimExtType::PositionAndOrientation, OptimIntType::None},
                        Case{OptimExtType::Orientation, OptimIntType::All},
                        Case{OptimExtType::Position, OptimIntType::Leading}}) {
    BundleCameraEntry entry(makeCamera(*sensor, 1, {1, 2, 40}, {M_PI + 0.05, 0.03, 0.7}));
    // Six values are enough for any of these pose layouts. getParameters packs the chosen ones at
    // the front, so the resize below can cut off the rest.
    std::vector<double> externals(6), internals = entry.camera.internals().parameters();
    entry.camera.externals().getParameters(externals.data(), k.externals);
    externals.resize(static_cast<std::size_t>(externalsBlockSize(entry.camera, k.externals)));
    internals.resize(static_cast<std::size_t>(internalsBlockSize(entry.camera.internals(), k.internals)));
    // The pointer is taken after the resize, as resizing a vector may move its data.
    entry.internalsBlock = internals.data();
    double point[3] = {3.0, -4.0, 1.0};
    Eigen::Vector2d pixel;
    ASSERT_TRUE(projectIfVisible(entry.camera, Eigen::Vector3d(point[0], point[1], point[2]), pixel));
    // The measurement is the true projection shifted by (1.5, -0.5) pixels. With a sigma of 0.5
    // the residuals become 1.5 / 0.5 = 3 and -0.5 / 0.5 = -1.
    CostFunctionMotionStructure cost(entry, {pixel.x() + 1.5, pixel.y() - 0.5}, 0.5f, k.externals, k.internals, 0,
                                     nullptr, nullptr);
    std::vector<double*> blocks{externals.data()};
    // The order is pose, internals, point. Without optimised internals the cost has no such block,
    // so a pointer pushed here would be taken for the point.
    if (k.internals != OptimIntType::None) blocks.push_back(internals.data());
    blocks.push_back(point);
    double residuals[2];
    ASSERT_TRUE(cost.Evaluate(blocks.data(), residuals, nullptr));
    EXPECT_NEAR(residuals[0], 3.0, 1e-6);  // (measured − projected) / σ
    EXPECT_NEAR(residuals[1], -1.0, 1e-6);
    ceres::NumericDiffOptions numeric;
    // The null list means that no block has a manifold, so derivatives are compared for the plain
    // parameters. The cast gives the null a definite type for overload resolution.
    ceres::GradientChecker checker(&cost, static_cast<const std::vector<const ceres::Manifold*>*>(nullptr), numeric);
    ceres::GradientChecker::ProbeResults results;
    EXPECT_TRUE(checker.Probe(blocks.data(), 1e-6, &results)) << results.error_log;
  }
}

// Images 3 (or 7) and 5 form a rig: 5 is the reference, the other is tied to it.
struct RigCase {
  std::uint64_t tied;
  int referenceBlockSize;  // All (6 for a global shutter) or the externals type's layout
};

TEST(RigCollection, TheFirstPairNamingTheReferenceDecidesItsLayout) {
  // The tied id is listed before 5 in both cases, yet the layouts differ, so the ids decide. Image
  // 3 comes before 5 and its pair sets up the reference block with all 6 values; image 7 comes
  // after 5, which by then has the 3 values of the orientation layout.
  for (const RigCase c : {RigCase{3, 6}, RigCase{7, 3}}) {
    const auto sensor = brightonSensor(7);
    CameraEntryMap entries;
    for (const std::uint64_t id : {c.tied, std::uint64_t{5}})
      entries.emplace(id, BundleCameraEntry(makeCamera(*sensor, id, {double(id), 0, 40}, {M_PI, 0, 0})));
    testing::FakeRigs rigs;
    rigs.reference[c.tied] = 5;
    rigs.rig = {{c.tied, 0}, {5, 0}};
    // The index is the position in the rig's list of relatives: the reference uses entry 0, the
    // default one, and the tied image entry 1.
    rigs.index = {{c.tied, 1}, {5, 0}};
    rigs.relatives[0] = {RigRelative(), RigRelative{{0.01, 0.02, 0.03}, {0.1, 0, 0}, {}, {}}};
    BlockStorage storage;
    std::uint32_t count = 0;
    ParameterIds internalsIds, externalsIds;
    BiasBlock translation, leverArm, rotation;
    ASSERT_TRUE(collectParameters({{7, OptimIntType::None}}, OptimExtType::Orientation, {{7, {c.tied, 5}}},
                                  {c.tied, 5}, &rigs, nullptr, entries, storage, count, internalsIds, externalsIds,
                                  translation, leverArm, rotation));
    // The tied image has no pose of its own to optimise: it points at the reference's block and
    // adds its relative through rigBlock.
    EXPECT_EQ(entries.at(c.tied).externalsBlock, entries.at(5).externalsBlock);
    ASSERT_NE(entries.at(c.tied).rigBlock, nullptr);
    // A rig block is ordered like a full pose, rotation first, so index 3 is the x translation
    // 0.1.
    EXPECT_DOUBLE_EQ(entries.at(c.tied).rigBlock[3], 0.1);
    EXPECT_EQ(entries.at(5).rigBlock, nullptr);
    EXPECT_EQ(externalsIds.at(5).size(), static_cast<std::size_t>(c.referenceBlockSize)) << c.tied;
    // Rig relatives of the two rig cameras (12) and the shared pose block.
    EXPECT_EQ(count, 12u + static_cast<std::uint32_t>(c.referenceBlockSize));

    // A tied camera is free through its relative or its reference.
    const CameraFreedomCheck check(&entries, OptimExtType::Orientation, {{7, OptimIntType::None}}, &rigs);
    EXPECT_TRUE(check.hasFreeParameters(c.tied));
    rigs.optimisation = 0;
    EXPECT_TRUE(check.hasFreeParameters(c.tied));  // through the free reference
    // Now the relative is held and the externals type is None, so neither source of freedom is
    // left, even though the block pointers are still set.
    const CameraFreedomCheck fixed(&entries, OptimExtType::None, {{7, OptimIntType::None}}, &rigs);
    EXPECT_FALSE(fixed.hasFreeParameters(c.tied));

    // Position-only blocks cannot carry a rig.
    CameraEntryMap fresh;
    // The second collection starts from new entries, because the first has already set block
    // pointers on the old ones.
    for (const std::uint64_t id : {c.tied, std::uint64_t{5}})
      fresh.emplace(id, BundleCameraEntry(makeCamera(*sensor, id, {double(id), 0, 40}, {M_PI, 0, 0})));
    BlockStorage other;
    std::uint32_t otherCount = 0;
    EXPECT_FALSE(collectParameters({{7, OptimIntType::None}}, OptimExtType::Position, {{7, {c.tied, 5}}}, {c.tied, 5},
                                   &rigs, nullptr, fresh, other, otherCount, internalsIds, externalsIds, translation,
                                   leverArm, rotation));
    // The refusal is reported by the return value, and the parameter count stays untouched.
    EXPECT_EQ(otherCount, 0u);
  }
}

TEST(RigCollection, ProjectionsRefuseAnUnknownRigOptimisationType) {
  // A rig camera's projections take its rig type through the one rule every model shares: a type
  // other than 0, 1 or 2 is refused with that rule's error, before anything is added.
  const auto sensor = brightonSensor(7);
  CameraEntryMap entries;
  for (const std::uint64_t id : {3, 5})
    entries.emplace(id, BundleCameraEntry(makeCamera(*sensor, id, {double(id), 0, 40}, {M_PI, 0, 0})));
  testing::FakeRigs rigs;
  rigs.reference[3] = 5;
  rigs.rig = {{3, 0}, {5, 0}};
  rigs.index = {{3, 1}, {5, 0}};
  rigs.relatives[0] = {RigRelative(), RigRelative{{0.01, 0.02, 0.03}, {0.1, 0, 0}, {}, {}}};
  BlockStorage storage;
  std::uint32_t count = 0;
  ParameterIds internalsIds, externalsIds;
  BiasBlock translation, leverArm, rotation;
  ASSERT_TRUE(collectParameters({{7, OptimIntType::None}}, OptimExtType::Orientation, {{7, {3, 5}}}, {3, 5}, &rigs,
                                nullptr, entries, storage, count, internalsIds, externalsIds, translation, leverArm,
                                rotation));
  // Without a rig block camera 3 would not be a rig camera here, and the rig type might never be
  // looked at.
  ASSERT_NE(entries.at(3).rigBlock, nullptr);
  TrackMap tracks;
  tracks[9].point = Eigen::Vector3d(4, 0, 0);
  tracks[9].observations[3] = BundleObservation();
  tracks[9].observations[5] = BundleObservation();
  const std::vector<ObservationPair> pairs{{9, 3}, {9, 5}};
  // These are the nearest values on either side of the accepted range 0 to 2.
  for (const std::int32_t type : {3, -1}) {
    rigs.optimisation = type;
    projection::TrackErrorModel model(pairs, OptimExtType::Orientation, {{7, OptimIntType::None}}, true, 1e-5,
                                      &entries, &tracks, &rigs, 0.0);
    optimization::EMProblem problem;
    ParameterOrdering ordering;
    try {
      model.addToProblem(0, problem, ordering);
      ADD_FAILURE() << "rig type " << type << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Unknown rig optimization type.");
    }
    // The problem is new for each type, so zero also shows that the view in reference camera 5 was
    // not added before the error.
    EXPECT_EQ(problem.problem.NumResidualBlocks(), 0) << type;
  }
}

TEST(CameraUpdate, RigCamerasFollowTheirReference) {
  const auto sensor = brightonSensor(7);
  CameraEntryMap entries;
  entries.emplace(1, BundleCameraEntry(makeCamera(*sensor, 1, {0, 0, 40}, {M_PI, 0, 0})));
  entries.emplace(2, BundleCameraEntry(makeCamera(*sensor, 2, {5, 5, 40}, {M_PI, 0, 0.3})));
  entries.emplace(3, BundleCameraEntry(makeCamera(*sensor, 3, {9, 9, 40}, {M_PI, 0, 0.6})));
  // These values differ from the cameras' starting poses, so the checks below can pass only if the
  // callback really copies them.
  std::vector<double> pose{M_PI, 0.01, 0.02, 1, 2, 41};
  std::vector<double> relative{0.0, 0.0, 0.0, 0.5, 0.0, 0.0};
  entries.at(1).externalsBlock = pose.data();
  // Cameras 1 and 2 share the pose block, as they would after a collection. Camera 3 gets no
  // block, so the update has nothing to give it.
  entries.at(2).externalsBlock = pose.data();
  entries.at(2).rigBlock = relative.data();
  testing::FakeRigs rigs;
  rigs.reference[2] = 1;
  rigs.rig = {{1, 0}, {2, 0}};
  rigs.index = {{1, 0}, {2, 1}};
  rigs.reference[3] = 99;  // a tied camera whose reference is missing...
  rigs.reference.erase(3);  // ...is not tied: it keeps its own pose
  CameraUpdateCallBack update(entries, {{7, OptimIntType::None}}, OptimExtType::PositionAndOrientation, &rigs);
  update();
  EXPECT_TRUE(entries.at(1).camera.externals().position().isApprox(Eigen::Vector3d(1, 2, 41)));
  // No relative rotation: the tied camera sits 0.5 m along the reference's camera x axis.
  const Eigen::Matrix3d toWorld = entries.at(1).camera.externals().rotation().matrix();
  EXPECT_TRUE(entries.at(2).camera.externals().position().isApprox(
      Eigen::Vector3d(1, 2, 41) + toWorld * Eigen::Vector3d(0.5, 0, 0), 1e-12));
  EXPECT_TRUE(entries.at(3).camera.externals().position().isApprox(Eigen::Vector3d(9, 9, 40)));
  // The relative goes back to the rigs as well, under rig id and index: camera 2 is index 1 of rig
  // 0.
  ASSERT_EQ(rigs.written.count({0, 1}), 1u);
  EXPECT_DOUBLE_EQ(rigs.written.at({0, 1}).translation.x(), 0.5);
}

TEST(CameraUpdate, WrittenBackMemberIsWhereTheRigProjectionPutsIt) {
  // A turned member with a lever arm of a metre or so: written back, it must be the rig's member
  // pose of its reference and see a world point where the rig projection sees it.
  const auto sensor = brightonSensor(7);
  CameraEntryMap entries;
  entries.emplace(1, BundleCameraEntry(makeCamera(*sensor, 1, {0, 0, 40}, {M_PI, 0, 0})));
  entries.emplace(2, BundleCameraEntry(makeCamera(*sensor, 2, {3, -4, 39}, {M_PI, 0.2, 0.1})));
  std::vector<double> pose{M_PI - 0.05, 0.03, 0.7, 12, -7, 41};
  std::vector<double> relative{0.1, -0.25, 0.4, 0.6, -0.3, 0.8};
  entries.at(1).externalsBlock = pose.data();
  entries.at(2).externalsBlock = pose.data();
  entries.at(2).rigBlock = relative.data();
  testing::FakeRigs rigs;
  rigs.reference[2] = 1;
  rigs.rig = {{1, 0}, {2, 0}};
  rigs.index = {{1, 0}, {2, 1}};
  CameraUpdateCallBack update(entries, {{7, OptimIntType::None}}, OptimExtType::PositionAndOrientation, &rigs);
  update();

  const CameraExternals& reference = entries.at(1).camera.externals();
  const CameraExternals& member = entries.at(2).camera.externals();
  // The expected pose is worked out from the raw block values, three angles and then the
  // translation, and not from anything the callback wrote. The full name picks the type of the
  // outer namespace.
  const kwarel::calibration::RigRelative stored(0, Rotation(relative[0], relative[1], relative[2]),
                           Eigen::Vector3d(relative[3], relative[4], relative[5]), Eigen::Vector3d::Zero(),
                           Eigen::Vector3d::Zero());
  const RigPose expected = CameraRig::memberPose(stored, reference.rotation(), reference.position());
  EXPECT_LT((member.position() - expected.position).norm(), 1e-12);
  EXPECT_LT((member.rotation().matrix() - expected.rotation.matrix()).norm(), 1e-12);
  // The lever arm is kept: the member is as far from its reference as the translation is long.
  EXPECT_NEAR((member.position() - reference.position()).norm(), Eigen::Vector3d(0.6, -0.3, 0.8).norm(), 1e-12);
  // Back to the reference through the rig gives the reference pose again.
  const RigPose back = CameraRig::referencePose(member.rotation(), member.position(), stored);
  EXPECT_LT((back.position - reference.position()).norm(), 1e-12);

  for (const Eigen::Vector3d& X : {Eigen::Vector3d(10, -5, 0), Eigen::Vector3d(20, 3, 2.5)}) {
    Eigen::Vector3d inRig, own;
    // This path builds the member's pose from the shared pose block and the relative, as during
    // the optimisation.
    member.worldToCameraInRig(pose.data(), OptimExtType::PositionAndOrientation, relative.data(), 2, X, 0.0,
                              nullptr, nullptr, nullptr, inRig);
    // With type None and a null block the camera uses its own stored pose, which the callback has
    // just written. Agreement means that the residuals do not jump between optimisation and
    // write-back.
    member.worldToCamera(nullptr, OptimExtType::None, X, 0.0, nullptr, nullptr, own);
    EXPECT_LT((inRig - own).norm(), 1e-9) << X.transpose();
  }
}

}  // namespace
}  // namespace kwarel::calibration::bundle
