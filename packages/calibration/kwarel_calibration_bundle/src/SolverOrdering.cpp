/*
 * Rebuilds the elimination groups by walking the problem's residual blocks, so the order depends
 * on how residuals were added and not on memory addresses.
 */
#include "SolverOrdering.h"

#include <vector>

#include "kwarel_calibration_bundle/ErrorModel.h"

namespace kwarel::calibration::bundle {

std::shared_ptr<ParameterOrdering> orderByFirstUse(const ceres::Problem& problem, const ParameterOrdering& groups) {
  auto ordered = std::make_shared<ParameterOrdering>();
  int next = kCameraEliminationGroup;
  const auto place = [&](double* block, int group) {
    // The first placement wins; later uses must not take a new number.
    if (ordered->IsMember(block)) return;
    // Two camera blocks met in turn get kCameraEliminationGroup and the number after it.
    ordered->AddElementToGroup(block, group == kPointEliminationGroup ? group : next++);
  };
  std::vector<ceres::ResidualBlockId> residuals;
  problem.GetResidualBlocks(&residuals);
  std::vector<double*> blocks;
  for (const ceres::ResidualBlockId residual : residuals) {
    problem.GetParameterBlocksForResidualBlock(residual, &blocks);
    for (double* block : blocks)
      if (groups.IsMember(block)) place(block, groups.GroupId(block));
  }
  for (const auto& [group, members] : groups.group_to_elements())
    for (double* block : members) place(block, group);
  return ordered;
}

}  // namespace kwarel::calibration::bundle
