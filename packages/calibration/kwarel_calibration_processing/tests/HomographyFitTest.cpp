/*
 * Checks homography fitting between image pairs and the graph that settles one plane normal per
 * link, on a synthetic flat scene and on small hand-made relations. The path runs from track
 * records to weighted ray pairs, through RANSAC to relations in an EdgeInfoMatrix, then through
 * the relation graph, where normals are propagated, one solution per link is chosen and deviating
 * links are filtered. Later stages read what earlier ones wrote into the same store, so the order
 * of calls matters. Several tests match log texts word for word, so a changed message breaks them.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "SceneFixtures.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_optimization/Ransac.h"
#include "kwarel_calibration_processing/HomographyFit.h"
#include "kwarel_calibration_processing/RelationGraph.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// The name is built from x cut to an integer, so the scene holds h0, h30 and h60, which the
// expected log lines quote. The first angle grows by 0.05 rad per 30 units of x: pi at 0, pi +
// 0.05 at 30 and pi + 0.1 at 60, so the views differ in rotation as well as position.
CameraImage downward(double x, double y) {
  CameraImage image = makeImage("h" + std::to_string(static_cast<int>(x)), 1, x, y, 100);
  const double pose[6] = {M_PI + 0.05 * x / 30.0, 0.02, 0.0, x, y, 100.0};
  image.camera->externals().setParameters(pose, OptimExtType::All, true);
  image.calibrated = false;
  return image;
}

// Ground points on the plane z = 0 seen by three cameras, with camera-frame rays.
struct PlanarScene {
  PlanarScene() {
    cameras.images = {downward(0, 0), downward(30, 0), downward(60, 5)};
    // The seed is fixed, so each test that builds the scene gets the same points and noise.
    std::mt19937 generator(9);
    std::uniform_real_distribution<double> spread(-40.0, 90.0);
    std::normal_distribution<double> noise(0.0, 0.3);
    for (int k = 0; k < 300; ++k) {
      // With z fixed at 0 all points are coplanar, which is what lets a single homography relate
      // any two views. The range -40 to 90 gives y from -20 to 45 after halving.
      const Eigen::Vector3d X(spread(generator), spread(generator) * 0.5, 0.0);
      PointTrackStruct record;
      // Records k = 0, 5, 10 and so on get filter 0, so the scene mixes selected and unselected
      // tracks.
      record.filter = k % 5 != 0 ? 1 : 0;
      record.weight = 3.0;
      for (int i = 0; i < 3; ++i) {
        Eigen::Vector2d pixel;
        if (!projectIfVisible(*cameras[i].camera, X, pixel)) continue;
        PointTrackObservationBase o;
        o.imageIndex = i;
        // Noise of 0.3 px per axis stays far below the 4.0 that the tests pass to HomographyFit.
        // The ray is derived from the noisy pixel, so both describe the same measurement.
        o.pixel = pixel + Eigen::Vector2d(noise(generator), noise(generator));
        cameras[i].camera->internals().pixelToNormalised(o.pixel, normalised);
        o.ray = Eigen::Vector3d(normalised.x(), normalised.y(), 1.0);
        record.observations.push_back(o);
      }
      // A point seen by fewer than two cameras links nothing and is dropped, so an index into
      // records need not equal k.
      if (record.observations.size() >= 2) records.push_back(record);
    }
  }
  CameraImageVector cameras;
  PointTrackStructVector records;
  // Scratch space for the constructor's pixel conversion; afterwards it only holds the last
  // converted value.
  Eigen::Vector2d normalised;
};

}  // namespace

// Image 0 is the source and image 2 the target whatever their order within a track: the unselected
// track lists image 2 first, yet its source x is 0.5.
TEST(HomographyFit, PointPairsTakeTheLastObservationAndTheSelectedTracksWeight) {
  const auto observation = [](int32_t image, double x) {
    PointTrackObservationBase o;
    o.imageIndex = image;
    o.ray = Eigen::Vector3d(x, 0.0, 1.0);
    return o;
  };
  PointTrackStructVector tracks;
  PointTrackStruct selected;  // seen twice in image 0: the later observation counts
  selected.filter = 1;
  selected.weight = 6.0;
  selected.observations = {observation(0, 0.1), observation(2, 0.2), observation(0, 0.3)};
  PointTrackStruct unselected;
  unselected.weight = 5.0;
  unselected.observations = {observation(2, 0.4), observation(0, 0.5)};
  PointTrackStruct elsewhere;  // not in image 2
  elsewhere.filter = 1;
  elsewhere.weight = 1.0;
  elsewhere.observations = {observation(0, 0.6), observation(1, 0.7)};
  PointTrackStruct undefined;  // a NaN weight counts as a weight
  undefined.filter = 1;
  undefined.weight = std::numeric_limits<double>::quiet_NaN();
  undefined.observations = {observation(0, 0.8), observation(2, 0.9)};
  tracks.push_back(selected);
  tracks.push_back(unselected);
  tracks.push_back(elsewhere);
  tracks.push_back(undefined);

  PointPairSet pairs;
  pairs.pairs.emplace_back(Eigen::Vector3d::Ones(), Eigen::Vector3d::Ones(), 1.0);  // cleared first
  // Both outputs start with stale content, so the exact comparisons below also show that old
  // entries are replaced, not appended to.
  std::vector<uint64_t> indices{7};
  pointPairsFromtracks(tracks, pairs, indices, 0, 2);
  EXPECT_EQ(indices, (std::vector<uint64_t>{0, 1, 3}));
  ASSERT_EQ(pairs.pairs.size(), 3u);
  // The selected track and the NaN one are counted; the unselected track still gives a pair, but
  // with weight 0 and outside this count.
  EXPECT_EQ(pairs.weightedCount, 2u);
  EXPECT_DOUBLE_EQ(pairs.pairs[0].source.x(), 0.3);
  EXPECT_DOUBLE_EQ(pairs.pairs[0].target.x(), 0.2);
  EXPECT_DOUBLE_EQ(pairs.pairs[0].weight, 2.0);  // 6 over 3 observations
  EXPECT_DOUBLE_EQ(pairs.pairs[1].source.x(), 0.5);
  EXPECT_DOUBLE_EQ(pairs.pairs[1].target.x(), 0.4);
  EXPECT_EQ(pairs.pairs[1].weight, 0.0);
  // NaN compares unequal even to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(pairs.pairs[2].weight));
}

TEST(HomographyFit, PlanarLinksGetRelationsWithPlausibleSolutions) {
  PlanarScene scene;
  std::vector<std::string> info, debug;
  LoggerCallbacks logger;
  // Callbacks can arrive from parallel threads, and unguarded push_back calls on one vector would
  // race. Critical sections of the same name exclude each other across the whole program, so the
  // info and debug callbacks never run at once.
  logger.info = [&info](const std::string& t) {
#pragma omp critical(homography_test_log)
    info.push_back(t);
  };
  logger.debug = [&debug](const std::string& t) {
#pragma omp critical(homography_test_log)
    debug.push_back(t);
  };
  // Starting without relations means that those found in the store below were fitted by this step.
  TwoImageRelationMatrix empty;
  HomographyFit fit(&scene.records, &scene.cameras, 4.0, 0.0, 20, &logger, empty);
  ASSERT_TRUE(fit.runStep("Calculating more image relations", 2, [](int) {}));
  EdgeInfoMatrix& store = fit.store();
  EXPECT_EQ(store.edgeInfo.size(), store.relations.size());
  const auto edge = store.edge(0, 1);
  ASSERT_TRUE(edge.relation.isUsable());
  ASSERT_NE(edge.info, nullptr);
  // The fit alone leaves the normal at zero. The planar block test reads it only after propagation
  // and solution choice.
  EXPECT_EQ(edge.info->normal, Eigen::Vector3d::Zero());
  // The cast gives null for any other relation type, so it is asserted before solutionCount and
  // matrix are used.
  const auto* relation = dynamic_cast<const TwoImageRelationHomography*>(edge.relation.relation.get());
  ASSERT_NE(relation, nullptr);
  EXPECT_GE(relation->solutionCount(), 1u);
  // The fitted homography carries the first image's rays onto the second's.
  const Eigen::Matrix3d H = relation->matrix();
  double worst = 0;
  for (const PointTrackStruct& r : scene.records) {
    PointTrackObservationBase a, b;
    if (!findObservationOfImage(r, 0, a) || !findObservationOfImage(r, 1, b)) continue;
    // Dividing by the third coordinate cancels the arbitrary scale of H. The remaining difference
    // is in normalised units, and the focal length turns it into pixels: 0.001 becomes 3 px.
    worst = std::max(worst, ((H * a.ray).hnormalized() - b.ray.hnormalized()).norm() * 3000.0);
  }
  EXPECT_LT(worst, 4.0);  // pixels, at the cameras' focal length
  // A search with rfind from position 0 is a prefix test, so the figures after "inlier" may vary.
  EXPECT_NE(std::find_if(info.begin(), info.end(),
                         [](const std::string& t) { return t.rfind("Link 0,1 <h0,h30>: inlier ", 0) == 0; }),
            info.end());
}

TEST(HomographyFit, RansacFindsTheHomographyWithPlainAndProgressiveSampling) {
  const PlanarScene scene;
  const AbstractCamera& camera = scene.cameras[0].camera->internals();
  Eigen::Matrix3d truth;
  // The lower right entry is 1, which fixes the scale for the comparison with the estimate further
  // down.
  truth << 1.02, 0.05, 0.03, -0.04, 0.97, -0.02, 0.01, -0.015, 1.0;
  PointPairSet pairs;
  std::vector<std::uint64_t> expected;
  for (int k = 0; k < 80; ++k) {
    const Eigen::Vector3d s(0.3 * std::cos(1.7 * k) + 0.002 * k, 0.25 * std::sin(2.3 * k + 0.4), 1.0);
    // Outliers are k = 3, 7, up to 79: 20 of the 80 pairs, leaving 60 expected inliers.
    const bool outlier = k % 4 == 3;
    const Eigen::Vector3d offset = outlier ? Eigen::Vector3d(0.1, -0.07, 0.0) : Eigen::Vector3d(0.0, 0.0, 0.0);
    // Going through hnormalized and homogeneous sets the third coordinate to 1, so the offset is a
    // plain shift in the image plane. Its length is about 0.122, or some 366 px at a focal length
    // of 3000 px.
    pairs.add({s, (truth * s).hnormalized().homogeneous() + offset, 1.0});
    if (!outlier) expected.push_back(static_cast<std::uint64_t>(k));
  }
  // Generator, homography and estimator are created anew in each pass, so the second sampling mode
  // cannot profit from the result of the first.
  for (const bool plain : {true, false}) {
    SCOPED_TRACE(plain);
    std::mt19937 generator(76862);
    Eigen::Matrix3d H = Eigen::Matrix3d::Identity();
    ScaledSymmetricErrorEstimator estimator(camera, camera, 2.0);
    ASSERT_EQ(runHomographyRansac(generator, H, pairs, estimator, RefineLocalOptimization, plain, 0.99, 5000, 0),
              Success);
    // A homography is defined only up to scale, so the estimate is divided by its lower right
    // entry before it is compared.
    EXPECT_LT((H / H(2, 2) - truth).norm(), 1e-6) << H;
    EXPECT_EQ(estimator.inliers, expected);
  }

  // Fewer than four pairs: nothing to sample, the homography stays.
  PointPairSet three;
  // A homography has eight degrees of freedom and each pair fixes two, hence the minimum of four.
  // Pairs 0 to 2 are all inliers, so the count alone causes the refusal.
  for (std::size_t k = 0; k < 3; ++k) three.add(pairs[k]);
  std::mt19937 generator(76862);
  Eigen::Matrix3d H = Eigen::Matrix3d::Identity();
  ScaledSymmetricErrorEstimator estimator(camera, camera, 2.0);
  EXPECT_EQ(runHomographyRansac(generator, H, three, estimator, RefineLocalOptimization, true, 0.99, 5000, 0),
            NotEnoughSamples);
  EXPECT_EQ(H, Eigen::Matrix3d::Identity());
}

TEST(HomographyFit, TooFewTracksAndLinkSelection) {
  PlanarScene scene;
  // Keep three records of the pair (0, 2) only: no sample of four can be drawn.
  PointTrackStructVector few;
  for (const PointTrackStruct& r : scene.records)
    if (r.hasObservationInImage(0) && r.hasObservationInImage(2) && few.size() < 3) few.push_back(r);
  std::vector<std::string> info;
  LoggerCallbacks logger;
  logger.info = [&info](const std::string& t) { info.push_back(t); };
  TwoImageRelationMatrix empty;
  HomographyFit fit(&few, &scene.cameras, 4.0, 0.0, 0, &logger, empty);
  // Calling fitLink directly skips runStep, so the last info line is the verdict on this one pair.
  fit.fitLink(0, 2);
  ASSERT_FALSE(info.empty());
  EXPECT_EQ(info.back(), "Link 0,2 <h0,h60>: Fit failed: Not enough samples");
  EXPECT_TRUE(fit.store().relations.empty());

  // Nothing to link in an empty store: the step fails; two geotags closer than the minimum
  // distance are never linked.
  scene.cameras[0].setGeolocation(1, 1, 0);
  // The two geotags are 1 unit apart, below the minimum distance of 5.0 passed to the fits that
  // follow.
  scene.cameras[1].setGeolocation(1, 2, 0);
  // The scene has at most 300 records. With 100000 as the fifth argument no link comes out of
  // them, while the fit with 1 below succeeds on the same scene.
  HomographyFit none(&scene.records, &scene.cameras, 4.0, 5.0, 100000, &logger, empty);
  EXPECT_FALSE(none.runStep("Calculating more image relations", 1, [](int) {}));
  std::vector<std::string> debug;
  logger.debug = [&debug](const std::string& t) {
#pragma omp critical(homography_test_log)
    debug.push_back(t);
  };
  HomographyFit near(&scene.records, &scene.cameras, 4.0, 5.0, 1, &logger, empty);
  ASSERT_TRUE(near.runStep("Calculating more image relations", 1, [](int) {}));
  EXPECT_NE(std::find(debug.begin(), debug.end(), "Link 0,1 <h0,h30> discarded: GPS distance too small"), debug.end());
  // A successful step does not mean that every pair was linked, so the discarded pair is looked up
  // separately.
  EXPECT_FALSE(near.store().edge(0, 1).relation.isUsable());
}

TEST(RelationGraph, NormalsOfAPlanarBlockAgreeInTheReferenceFrame) {
  PlanarScene scene;
  // The geolocations lie at x = 10, 40 and 70, keeping the cameras' spacing of 30.
  for (std::size_t i = 0; i < 3; ++i) scene.cameras[i].setGeolocation(10.0 + 30.0 * i, 1.0, 100.0);
  LoggerCallbacks logger;
  TwoImageRelationMatrix empty;
  HomographyFit fit(&scene.records, &scene.cameras, 4.0, 0.0, 20, &logger, empty);
  ASSERT_TRUE(fit.runStep("Calculating more image relations", 2, [](int) {}));
  EdgeInfoMatrix& store = fit.store();
  const RelationGraphBuild build = buildRelationGraph({}, scene.cameras, true, store, logger);
  ASSERT_EQ(boost::num_edges(build.graph), 3u);
  // Without a best initial pair the propagation starts from image 0.
  const std::size_t reference = build.bestInlierCount > 0 ? build.initialPair.first : 0;
  NormalPropagation propagation = propagateNormals(build.graph, build.solutionTotal, reference, scene.cameras, store,
                                                   logger);
  EXPECT_EQ(propagation.populated, 3u);
  ASSERT_FALSE(propagation.normals.empty());
  // The reference normal: the one closest (L1) to all others.
  Eigen::Vector3d median = propagation.normals.front();
  double best = std::numeric_limits<double>::max();
  for (const auto& a : propagation.normals) {
    double sum = 0;
    for (const auto& b : propagation.normals) sum += (a - b).lpNorm<1>();
    // The comma operator puts both assignments under the if. The strict comparison keeps the first
    // normal on a tie.
    if (sum < best) best = sum, median = a;
  }
  for (const MultiSolutionLink& link : propagation.multiSolutionLinks)
    chooseSolutionByNormal(link.normals, median, link, logger);
  std::vector<std::string> info;
  logger.info = [&info](const std::string& t) { info.push_back(t); };
  // The filter judges the normal stored with each link, so it must run after propagation and
  // choice have settled it. The 0.5 limits a squared distance, so normals may differ by about
  // 0.707.
  filterEdgesByNormal(build.graph, median, 0.5, scene.cameras, store, logger);
  EXPECT_EQ(info.back(), "Removed 0 from 3");
  for (const auto& [i, j] : std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}) {
    const auto edge = store.edge(i, j);
    EXPECT_EQ(edge.relation.solutionCount(), 1u);
    EXPECT_LT((edge.info->normal - median).norm(), 0.1) << i << "," << j;
  }
  // The ground plane seen from the downward cameras: its normal lies along the optical axis.
  EXPECT_GT(std::abs(median.normalized().z()), 0.95);
}

TEST(RelationGraph, PlaneNormalsInTheReferencesSecondImage) {
  Eigen::Matrix3d Rz;
  Rz << 0, -1, 0, 1, 0, 0, 0, 0, 1;  // a quarter turn about the optical axis
  Rotation turn;
  turn.fromMatrix(Rz);
  std::vector<HomographyDecomposition> solutions{{turn, Eigen::Vector3d::Zero(), Eigen::Vector3d::UnitX()},
                                                 {turn, Eigen::Vector3d::Zero(), Eigen::Vector3d::UnitZ()}};
  auto relation = std::make_shared<TwoImageRelationHomography>(0, 1, Eigen::Matrix3d::Identity(), solutions, 10,
                                                               std::vector<uint64_t>{1, 2, 3},
                                                               std::vector<uint64_t>{}, 4);
  // This pins the direction of the turn: a transposed matrix would send the x axis to -y and
  // change the expected normals below.
  ASSERT_TRUE(relation->rotation(0).matrix().isApprox(Rz));
  const std::vector<Eigen::Vector3d> forward = TwoImageRelationRef(relation, false).planeNormals();
  ASSERT_EQ(forward.size(), 2u);
  // Read forward, the normals are turned by the relation's rotation: x becomes y, while z is the
  // turning axis and stays. The reversed reference returns them as stored.
  EXPECT_TRUE(forward[0].isApprox(Eigen::Vector3d::UnitY()));
  EXPECT_TRUE(forward[1].isApprox(Eigen::Vector3d::UnitZ()));
  EXPECT_EQ(TwoImageRelationRef(relation, true).planeNormals(),
            (std::vector<Eigen::Vector3d>{Eigen::Vector3d::UnitX(), Eigen::Vector3d::UnitZ()}));
  // References share the relation object, so one made after the removal sees only the remaining z
  // normal.
  relation->removeSolution(0);
  EXPECT_EQ(TwoImageRelationRef(relation, true).planeNormals(), (std::vector<Eigen::Vector3d>{Eigen::Vector3d::UnitZ()}));
  EXPECT_TRUE(TwoImageRelationRef().planeNormals().empty());
}

TEST(RelationGraph, SolutionChoiceAndEdgeFilter) {
  std::vector<HomographyDecomposition> solutions(3);
  // Each solution gets a different axis as its normal, so the survivor can be recognised by it.
  for (std::size_t i = 0; i < 3; ++i) solutions[i].normal = Eigen::Vector3d::Unit(static_cast<Eigen::Index>(i));
  Eigen::Matrix3d H;
  H << 1.1, 0.1, 0.2, -0.05, 0.9, 0.1, 0.01, 0.02, 1.0;
  auto relation = std::make_shared<TwoImageRelationHomography>(0, 1, H, solutions, 10,
                                                               std::vector<uint64_t>{1, 2, 3},
                                                               std::vector<uint64_t>{}, 4);
  TwoImageRelationMatrix relations;
  relations.addRelation(relation, false);
  EdgeInfoMatrix store(relations);
  // The link's own list of normals stays empty, because the candidates are passed to
  // chooseSolutionByNormal as a separate argument.
  MultiSolutionLink link{store.edge(0, 1), {}, 1, 0};
  std::vector<std::string> debug;
  LoggerCallbacks logger;
  logger.debug = [&debug](const std::string& t) { debug.push_back(t); };
  // chi2 0.2, 0.1, 0.1: the second solution stays (the first of the smallest).
  const Eigen::Vector3d m(0, 0, 0);
  chooseSolutionByNormal({Eigen::Vector3d(std::sqrt(0.2), 0, 0), Eigen::Vector3d(0, std::sqrt(0.1), 0),
                          Eigen::Vector3d(0, 0, std::sqrt(0.1))},
                         m, link, logger);
  EXPECT_EQ(relation->solutionCount(), 1u);
  EXPECT_EQ(relation->planeNormal(0), Eigen::Vector3d::UnitY());
  // The log counts from 1: solution 2 is the one at index 1, with the y axis as normal.
  EXPECT_EQ(debug.back(), "Relation 0,1: keeping solution 2");
  ASSERT_NE(store.edge(0, 1).info, nullptr);
  // Seen from the first image the homography maps back from the second: the inverse.
  EXPECT_TRUE((store.edge(0, 1).relation.homography() * relation->matrix()).isIdentity(1e-12));
  // In this direction the stored matrix comes back without an inversion, so exact equality holds.
  EXPECT_EQ(store.edge(1, 0).relation.homography(), relation->matrix());

  CameraImageVector images;
  images.images = {makeImage("p", 1, 0, 0, 0), makeImage("q", 1, 1, 0, 0)};
  RelationGraph graph(2);
  boost::add_edge(1, 0, 0.1, graph);
  // 0.25 + 0.25 is exactly 0.5 in binary floating point, so rounding cannot push this case across
  // the threshold.
  store.edge(0, 1).info->normal = Eigen::Vector3d(0.5, 0.5, 0);  // chi2 exactly 0.5
  filterEdgesByNormal(graph, m, 0.5, images, store, logger);
  EXPECT_TRUE(store.edge(0, 1).relation.isUsable());  // exactly at the threshold: kept
  store.edge(0, 1).info->normal = Eigen::Vector3d(std::sqrt(0.5000001), 0, 0);
  filterEdgesByNormal(graph, m, 0.5, images, store, logger);
  EXPECT_FALSE(store.edge(0, 1).relation.isUsable());
}
