#pragma once

// Selected entries of the inverse (or the pseudo-inverse) of a sparse symmetric matrix.

#include <Eigen/SparseCore>

#include <cstdint>
#include <memory>
#include <string>

namespace kwarel::calibration {

using SparseMatrixD = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
using SparsePattern = Eigen::SparseMatrix<bool, Eigen::ColMajor, int>;

class IMatrixInversion {
 public:
  virtual ~IMatrixInversion() = default;
  // Fills `result` (sized n × n, empty) at the positions the pattern stores as true; false when
  // the strategy cannot produce them. `nullDirections` is the known rank deficiency of A.
  virtual bool invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
                      SparseMatrixD& result) const = 0;

  // "DenseCOD", "SparseCOD", "DiagonalOnly", "Takahashi"; any other name throws
  // "Unknown type <name> for class IMatrixInversion".
  static std::unique_ptr<IMatrixInversion> create(const std::string& name);
  // Takahashi for a regular matrix; for a rank-deficient one SparseCOD below 5 % stored entries,
  // else DenseCOD.
  static std::string chooseType(std::uint64_t nullDirections, double density);
};

// Pseudo-inverse truncated at the rank the complete orthogonal decomposition finds with the
// threshold n · 2⁻⁵¹; entries that come out exactly zero are omitted.
class DenseCODInversion : public IMatrixInversion {
 public:
  bool invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
              SparseMatrixD& result) const override;
};

// The pseudo-inverse from a sparse complete orthogonal decomposition built of two sparse QR
// factorisations; the rank is at most n less the null directions.
class SparseCODInversion : public IMatrixInversion {
 public:
  bool invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
              SparseMatrixD& result) const override;
};

// The diagonal of A⁻¹ from an LDLᵀ factorisation; refuses a singular matrix.
class DiagonalOnlyInversion : public IMatrixInversion {
 public:
  bool invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
              SparseMatrixD& result) const override;
};

// Entries of A⁻¹ on the filled structure of the LDLᵀ factor by the Takahashi recurrence;
// refuses a singular matrix.
class TakahashiInversion : public IMatrixInversion {
 public:
  bool invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
              SparseMatrixD& result) const override;
};

}  // namespace kwarel::calibration
