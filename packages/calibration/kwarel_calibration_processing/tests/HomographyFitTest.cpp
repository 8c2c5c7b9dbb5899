#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <cmath>
#include <random>

#include "SceneFixtures.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_processing/HomographyFit.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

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
    std::mt19937 generator(9);
    std::uniform_real_distribution<double> spread(-40.0, 90.0);
    std::normal_distribution<double> noise(0.0, 0.3);
    for (int k = 0; k < 300; ++k) {
      const Eigen::Vector3d X(spread(generator), spread(generator) * 0.5, 0.0);
      PointTrackStruct record;
      record.filter = k % 5 != 0;
      record.weight = 3.0;
      for (int i = 0; i < 3; ++i) {
        Eigen::Vector2d pixel;
        if (!projectIfVisible(*cameras[i].camera, X, pixel)) continue;
        PointTrackObservationBase o;
        o.imageIndex = i;
        o.pixel = pixel + Eigen::Vector2d(noise(generator), noise(generator));
        cameras[i].camera->internals().pixelToNormalised(o.pixel, normalised);
        o.ray = Eigen::Vector3d(normalised.x(), normalised.y(), 1.0);
        record.observations.push_back(o);
      }
      if (record.observations.size() >= 2) records.push_back(record);
    }
  }
  CameraImageVector cameras;
  PointTrackStructVector records;
  Eigen::Vector2d normalised;
};

}  // namespace

TEST(HomographyFit, PlanarLinksGetRelationsWithPlausibleSolutions) {
  PlanarScene scene;
  std::vector<std::string> info, debug;
  LoggerCallbacks logger;
  logger.info = [&info](const std::string& t) {
#pragma omp critical(homography_test_log)
    info.push_back(t);
  };
  logger.debug = [&debug](const std::string& t) {
#pragma omp critical(homography_test_log)
    debug.push_back(t);
  };
  TwoImageRelationMatrix empty;
  HomographyFit fit(&scene.records, &scene.cameras, 4.0, 0.0, 20, &logger, empty);
  ASSERT_TRUE(fit.runStep("Calculating more image relations", 2, [](int) {}));
  ASSERT_FALSE(fit.links().empty());
  EdgeInfoMatrix& store = fit.store();
  EXPECT_EQ(store.edgeInfo.size(), store.relations.size());
  const auto edge = store.edge(0, 1);
  ASSERT_TRUE(edge.relation.isUsable());
  ASSERT_NE(edge.info, nullptr);
  EXPECT_EQ(edge.info->normal, Eigen::Vector3d::Zero());
  const auto* relation = dynamic_cast<const TwoImageRelationHomography*>(edge.relation.relation.get());
  ASSERT_NE(relation, nullptr);
  EXPECT_GE(relation->solutionCount(), 1u);
  // The fitted homography carries the first image's rays onto the second's.
  const Eigen::Matrix3d H = relation->matrix();
  double worst = 0;
  for (const PointTrackStruct& r : scene.records) {
    PointTrackObservationBase a, b;
    if (!findObservationOfImage(r, 0, a) || !findObservationOfImage(r, 1, b)) continue;
    worst = std::max(worst, ((H * a.ray).hnormalized() - b.ray.hnormalized()).norm() * 3000.0);
  }
  EXPECT_LT(worst, 4.0);  // pixels, at the cameras' focal length
  EXPECT_NE(std::find_if(info.begin(), info.end(),
                         [](const std::string& t) { return t.rfind("Link 0,1 <h0,h30>: inlier ", 0) == 0; }),
            info.end());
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
  fit.fitLink(0, 2);
  ASSERT_FALSE(info.empty());
  EXPECT_EQ(info.back(), "Link 0,2 <h0,h60>: Fit failed: Not enough samples");
  EXPECT_TRUE(fit.store().relations.empty());

  // Nothing to link in an empty store: the step fails; two geotags closer than the minimum
  // distance are never linked.
  scene.cameras[0].setGeolocation(1, 1, 0);
  scene.cameras[1].setGeolocation(1, 2, 0);
  HomographyFit none(&scene.records, &scene.cameras, 4.0, 5.0, 100000, &logger, empty);
  EXPECT_FALSE(none.runStep("Calculating more image relations", 1, [](int) {}));
  HomographyFit near(&scene.records, &scene.cameras, 4.0, 5.0, 1, &logger, empty);
  ASSERT_TRUE(near.runStep("Calculating more image relations", 1, [](int) {}));
  for (const auto& link : near.links()) EXPECT_FALSE(link.first == 0 && link.second == 1);
}
