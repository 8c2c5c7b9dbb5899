#include <gtest/gtest.h>

#include <ceres/loss_function.h>
#include <ceres/problem.h>
#include <ceres/solver.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "BundleTestScenes.h"
#include "kwarel_calibration_bundle/CostFunctions.h"
#include "kwarel_calibration_bundle/ProjectionEvaluationCache.h"

namespace kwarel::calibration::bundle {
namespace {

// The image residuals of the synthetic brighton block as a bare Ceres problem: cameras 0 and 1
// fixed at their start, the others with a pose block, every point free.
struct ProjectionBlock {
  explicit ProjectionBlock(ProjectionEvaluationCache* cache) : cache(cache), problem(options(cache)) {
    const testing::Scene scene = testing::makeBrightonScene();
    for (const auto& [id, camera] : scene.cameras) {
      BundleCameraEntry& entry = entries.emplace(id, BundleCameraEntry(camera)).first->second;
      if (id < 2) continue;
      poses.push_back(std::make_unique<std::vector<double>>(6));
      camera.externals().getParameters(poses.back()->data(), OptimExtType::PositionAndOrientation);
      entry.externalsBlock = poses.back()->data();
    }
    for (const auto& [trackId, track] : scene.tracks) {
      points.push_back(std::make_unique<std::vector<double>>(track.point.data(), track.point.data() + 3));
      for (const auto& [cameraId, o] : track.observations) {
        const BundleCameraEntry& entry = entries.at(cameraId);
        const OptimExtType type = entry.externalsBlock != nullptr ? OptimExtType::PositionAndOrientation
                                                                  : OptimExtType::None;
        auto* cost = new CostFunctionMotionStructure(entry, {o.x, o.y}, static_cast<float>(o.sigmaX), type,
                                                     OptimIntType::None, 0, nullptr, nullptr);
        std::vector<double*> blocks;
        if (entry.externalsBlock != nullptr) blocks.push_back(entry.externalsBlock);
        blocks.push_back(points.back()->data());
        problem.AddResidualBlock(cost, new ceres::CauchyLoss(2.0), blocks);
        if (cache != nullptr) cost->useCache(cache, cache->add(cost, blocks));
        costs.push_back(cost);
        parameters.push_back(blocks);
      }
    }
  }
  static ceres::Problem::Options options(ProjectionEvaluationCache* cache) {
    ceres::Problem::Options o;
    o.evaluation_callback = cache;
    return o;
  }
  ceres::Solver::Summary solve() {
    ceres::Solver::Options o;
    o.linear_solver_type = ceres::DENSE_SCHUR;
    o.num_threads = 1;
    o.max_num_iterations = 15;
    o.function_tolerance = 0;
    o.gradient_tolerance = 0;
    o.parameter_tolerance = 0;
    o.logging_type = ceres::SILENT;
    ceres::Solver::Summary summary;
    ceres::Solve(o, &problem, &summary);
    return summary;
  }

  ProjectionEvaluationCache* cache;
  CameraEntryMap entries;
  std::vector<std::unique_ptr<std::vector<double>>> poses, points;
  std::vector<const CostFunctionMotionStructure*> costs;
  std::vector<std::vector<double*>> parameters;
  ceres::Problem problem;
};

// Solved with the cache filled on all threads, the block ends where the one-by-one evaluation takes it,
// to the last bit, iteration for iteration; and the cache did serve the solver.
TEST(ProjectionEvaluationCache, SolveEndsBitForBitWhereTheBlockByBlockSolveEnds) {
  ProjectionBlock plain(nullptr);
  ProjectionEvaluationCache cache(0);  // on all threads even for this small block
  ProjectionBlock cached(&cache);
  ASSERT_EQ(cache.size(), plain.costs.size());
  const ceres::Solver::Summary a = plain.solve();
  const ceres::Solver::Summary b = cached.solve();
  ASSERT_TRUE(a.IsSolutionUsable());
  EXPECT_LT(a.final_cost, 0.5 * a.initial_cost);
  ASSERT_EQ(a.iterations.size(), b.iterations.size());
  for (std::size_t i = 0; i < a.iterations.size(); ++i) {
    EXPECT_EQ(a.iterations[i].cost, b.iterations[i].cost) << i;
    EXPECT_EQ(a.iterations[i].step_is_successful, b.iterations[i].step_is_successful) << i;
  }
  for (std::size_t k = 0; k < plain.poses.size(); ++k)
    EXPECT_EQ(std::memcmp(plain.poses[k]->data(), cached.poses[k]->data(), 6 * sizeof(double)), 0) << k;
  for (std::size_t k = 0; k < plain.points.size(); ++k)
    EXPECT_EQ(std::memcmp(plain.points[k]->data(), cached.points[k]->data(), 3 * sizeof(double)), 0) << k;
  // At least one residual and one Jacobian request per block and iteration.
  EXPECT_GE(cache.hits(), a.iterations.size() * cache.size());
}

// A slot answers only for the values (bit for bit: a zero of the other sign is another value)
// and the kind of request it was filled for; a Jacobian request where a block is constant (null
// row) gets the other rows.
TEST(ProjectionEvaluationCache, SlotAnswersOnlyWhatItWasFilledFor) {
  struct Case {
    const char* name;
    bool fillWithJacobians;
    bool askJacobians;
    enum { kept, lastPlace, zeroSign } move;
    bool hit;
  };
  const Case cases[] = {
      {"same values, with Jacobians", true, true, Case::kept, true},
      {"same values, residuals only", false, false, Case::kept, true},
      {"filled with Jacobians, residuals asked", true, false, Case::kept, false},
      {"filled with residuals, Jacobians asked", false, true, Case::kept, false},
      {"point moved by one unit in the last place", true, true, Case::lastPlace, false},
      {"point height 0 filled, -0 asked", true, true, Case::zeroSign, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectionEvaluationCache cache;
    ProjectionBlock block(&cache);
    std::size_t slot = 0;
    while (block.parameters[slot].size() != 2) ++slot;  // a block with a pose and a point
    double residuals[2], point[6];
    double* rows[2] = {nullptr, point};
    EXPECT_FALSE(cache.lookup(slot, block.parameters[slot].data(), residuals, rows).has_value()) << "before any fill";
    if (c.move == Case::zeroSign) block.parameters[slot][1][2] = 0.0;
    cache.PrepareForEvaluation(c.fillWithJacobians, true);
    std::vector<double> moved(block.parameters[slot][1], block.parameters[slot][1] + 3);
    if (c.move == Case::lastPlace) moved[2] = std::nextafter(moved[2], 1e300);
    if (c.move == Case::zeroSign) moved[2] = -0.0;
    const double* asked[2] = {block.parameters[slot][0], moved.data()};
    const std::optional<bool> answer = cache.lookup(slot, asked, residuals, c.askJacobians ? rows : nullptr);
    ASSERT_EQ(answer.has_value(), c.hit);
    if (!c.hit) continue;
    EXPECT_TRUE(*answer);
    double direct[2], directPose[12], directPoint[6];
    double* directRows[2] = {directPose, directPoint};
    ASSERT_TRUE(block.costs[slot]->evaluateDirectly(asked, direct, c.askJacobians ? directRows : nullptr));
    EXPECT_EQ(std::memcmp(residuals, direct, sizeof direct), 0);
    if (c.askJacobians) {
      EXPECT_EQ(std::memcmp(point, directPoint, sizeof point), 0);
    }
  }
}

}  // namespace
}  // namespace kwarel::calibration::bundle
