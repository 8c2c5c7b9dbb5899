#include "kwarel_calibration_imagerelation/TwoImageRelation.h"

#include <ostream>

namespace kwarel::calibration {

void TwoImageRelationBase::reset() {
  std::vector<std::uint64_t>().swap(inliers);
  std::vector<std::uint64_t>().swap(outliers);
  matchCount = 0;
  status = RelationNotEstimated;
}

bool TwoImageRelationBase::hasImplicitOutliers() const {
  return outliers.empty() && matchCount != 0 && matchCount != inliers.size();
}

std::vector<std::uint64_t> TwoImageRelationBase::outlierIndices() const {
  if (!hasImplicitOutliers()) return outliers;
  std::vector<std::uint64_t> result;
  std::size_t j = 0;
  for (std::uint64_t i = 0; i < matchCount; ++i) {
    if (j < inliers.size() && inliers[j] == i) {
      ++j;
      continue;
    }
    result.push_back(i);
  }
  return result;
}

FittedRelation fittedRelation(const TwoImageRelationBase& relation) {
  return FittedRelation{relation.isValid(), relation.inliers};
}

std::ostream& operator<<(std::ostream& stream, const TwoImageRelationRef& ref) {
  if (!ref.relation) return stream;
  const std::size_t inliers = ref.inlierCount();
  stream << "Relation " << ref.firstImage() << " -> " << ref.secondImage() << ": " << ref.solutionCount()
         << " solutions, " << inliers << " inlier";
  if (inliers != 0)
    stream << " (" << static_cast<double>(inliers) / static_cast<double>(ref.relation->matchCount) * 100.0 << "%)";
  if (!ref.relation->enabled) stream << " (disabled)";
  return stream;
}

Rotation rotationRecord(const Eigen::Matrix3d& m) {
  // The record keeps the transpose of the world-to-camera matrix.
  Rotation rotation;
  rotation.fromMatrix(m.transpose());
  return rotation;
}

}  // namespace kwarel::calibration
