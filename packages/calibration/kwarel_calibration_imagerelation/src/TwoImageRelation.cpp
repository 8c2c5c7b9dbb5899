/*
 * Keeps the inlier and outlier bookkeeping that two-image relations share, and gives a view of a
 * relation from either of its images. Outliers may be left out of storage; they are then derived
 * from matchCount and the inlier list. The view's reversed flag decides whether the stored
 * homography and normals are used as they are or converted to the other image.
 */
#include "kwarel_calibration_imagerelation/TwoImageRelation.h"

#include <ostream>

namespace kwarel::calibration {

void TwoImageRelationBase::reset() {
  // Swapping with an empty temporary gives the memory back, which clear() would not do.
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
    // One pass is enough because inliers must be ascending and unique: matchCount 5 with inliers
    // {1, 3} gives {0, 2, 4}.
    if (j < inliers.size() && inliers[j] == i) {
      ++j;
      continue;
    }
    result.push_back(i);
  }
  return result;
}

Eigen::Vector3d TwoImageRelationRef::secondCentreInFirst() const {
  const Eigen::Vector3d back = rotationSecondToFirst().matrix() * translation();
  // A zero normal makes the divisor 1 and leaves plain −back.
  return -back / (1.0 + planeNormal().dot(back));
}

Eigen::Matrix3d TwoImageRelationRef::homography() const {
  const Eigen::Matrix3d& H = relation->matrix();
  if (reversed) return H;
  Eigen::Matrix3d cofactors;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Cyclic indices already carry the cofactor sign, so no (−1)^(r+c) appears. H must be
      // invertible for the division by the determinant.
      const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
      cofactors(r, c) = H(r1, c1) * H(r2, c2) - H(r1, c2) * H(r2, c1);
    }
  const double determinant = H.row(0).dot(cofactors.row(0));
  return cofactors.transpose() / determinant;
}

std::vector<Eigen::Vector3d> TwoImageRelationRef::planeNormals() const {
  std::vector<Eigen::Vector3d> normals;
  if (!relation || relation->kind() != 1) return normals;
  for (std::size_t i = 0; i < relation->solutionCount(); ++i)
    normals.push_back(reversed ? relation->planeNormal(i)
                               : Eigen::Vector3d(relation->rotation(i).matrix() * relation->planeNormal(i)));
  return normals;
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
