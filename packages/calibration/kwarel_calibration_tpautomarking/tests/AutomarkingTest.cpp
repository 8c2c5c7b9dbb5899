#include <gtest/gtest.h>
#include <omp.h>

#include <iostream>
#include <mutex>

#include "SyntheticScene.h"
#include "kwarel_calibration_tpautomarking/Automarking.h"

using namespace kwarel::tpautomarking;
using kwarel::tpautomarking::testing::makeScene;
using kwarel::tpautomarking::testing::SyntheticScene;

namespace {

// Tie points on the ground, each observed at its true pixel in the first two cameras.
TiePoints groundTiePoints(const SyntheticScene& scene, const std::vector<Eigen::Vector3d>& points,
                          std::vector<uint64_t> observers = {0, 1}) {
  TiePoints tiePoints;
  for (std::size_t i = 0; i < points.size(); ++i) {
    TiePointObservations observations;
    for (uint64_t c : observers) observations.emplace(points[i], ImagePointWithSegments{c, scene.project(c, points[i]), {}});
    tiePoints.emplace(static_cast<uint32_t>(i), std::move(observations));
  }
  return tiePoints;
}

Settings plainSettings() {
  Settings settings;
  settings.forceJunctions = false;
  return settings;
}

struct RecordingContext {
  ExecutionContext context;
  std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<std::string>> info = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<std::string>> errors = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<int>> percents = std::make_shared<std::vector<int>>();

  RecordingContext() {
    auto l = lock;
    auto i = info;
    auto e = errors;
    auto p = percents;
    context.logInfo = [l, i](const std::string& text) {
      std::lock_guard<std::mutex> guard(*l);
      i->push_back(text);
    };
    context.logError = [l, e](const std::string& text) {
      std::lock_guard<std::mutex> guard(*l);
      e->push_back(text);
    };
    context.reportProgress = [l, p](int percent) {
      std::lock_guard<std::mutex> guard(*l);
      p->push_back(percent);
    };
  }
  bool saw(const std::string& text) const {
    std::lock_guard<std::mutex> guard(*lock);
    return std::find(info->begin(), info->end(), text) != info->end();
  }
};

const std::vector<Eigen::Vector3d> kGroundPoints{{0.0, 0.0, 0.0}, {3.0, -5.0, 0.0}, {-4.0, 6.0, 0.0}, {7.5, 2.5, 0.0}};

}  // namespace

TEST(Automarking, ExtendsTiePointsToFurtherCamerasAtTheirTruePositions) {
  const SyntheticScene scene = makeScene(8);
  const TiePoints tiePoints = groundTiePoints(scene, kGroundPoints);
  RecordingContext recorder;
  const auto result = findMultipleIntersectionTiePointMatches(plainSettings(), tiePoints, scene.cameras,
                                                              scene.provider(), {}, 0, 2, recorder.context);
  ASSERT_TRUE(result.hasValue()) << result.error().what();
  ASSERT_EQ(result.value().size(), tiePoints.size());
  std::size_t extended = 0;
  for (const auto& [index, scored] : result.value()) {
    std::set<uint64_t> cameras;
    double previous = 2.0;
    for (const auto& [score, observation] : scored) {
      EXPECT_LE(score, previous);
      previous = score;
      EXPECT_TRUE(cameras.insert(observation.cameraIndex).second);
      const Eigen::Vector2d truth = scene.project(observation.cameraIndex, kGroundPoints[index]);
      EXPECT_LT((observation.pixel - truth).norm(), 1.0) << "tie point " << index << " camera " << observation.cameraIndex;
      if (observation.cameraIndex < 2) {
        EXPECT_EQ(score, 1.0);
      } else {
        EXPECT_GE(score, 0.7);
        EXPECT_LT(score, 1.0);
      }
    }
    extended += cameras.size() - 2;
  }
  EXPECT_GE(extended, 4u * 4u);  // most of the six further cameras of each point
  EXPECT_TRUE(recorder.saw("Finished preloading visible scene."));
  EXPECT_TRUE(recorder.saw("Finished extending ITP tracks."));
  EXPECT_EQ(recorder.percents->front(), 0);
  EXPECT_EQ(recorder.percents->back(), 100);
}
