#pragma once

// Zero-mean Gaussian with diagonal covariance; update() keeps the determinant within
// [minDeterminant, maxDeterminant] and the derived members consistent.

#include <Eigen/Core>
#include <Eigen/LU>

#include <cmath>
#include <stdexcept>
#include <string>

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_ioutils/ErrorResult.h"

namespace kwarel::calibration {

template <class Scalar = double, int Dim = 3>
struct GaussNoiseDiagonal {
  using Vector = Eigen::Matrix<Scalar, Dim, 1>;

  Vector variance = Vector::Zero();
  Vector inverseVariance = Vector::Zero();
  Scalar weightSum = 0;
  Scalar minDeterminant = Scalar(0.01);
  Scalar maxDeterminant = Scalar(1e256);
  Scalar normalisation = 0;

  static std::string typeName() { return "GaussNoise" + std::to_string(Dim); }

  Scalar determinant() const { return variance.prod(); }

  void setIsotropic(Scalar v) {
    variance.setConstant(v);
    inverseVariance.setConstant(Scalar(1) / v);
  }

  bool update() {
    bool ok = true;
    const Scalar det = determinant();
    if (det <= minDeterminant) {
      if (std::abs(det) >= Scalar(1e-10)) {
        variance *= std::pow(minDeterminant / det, Scalar(1) / Dim);
      } else {
        setIsotropic(std::pow(minDeterminant, Scalar(1) / Dim));
      }
      ok = false;
    } else if (det >= maxDeterminant) {
      setIsotropic(std::pow(maxDeterminant, Scalar(1) / Dim));
      ok = false;
    }
    inverseVariance = variance.cwiseInverse();
    normalisation = Scalar(1) / std::sqrt(std::pow(Scalar(2) * Scalar(M_PI), Dim) * determinant());
    return ok;
  }

  bool normalize() {
    if (weightSum < Scalar(2.220446049250313e-16)) {
      setIsotropic(std::pow(maxDeterminant, Scalar(1) / Dim));
      update();
      return false;
    }
    variance /= weightSum;
    return update();
  }

  // Density of a zero-mean sample.
  Scalar density(const Vector& x) const {
    return std::exp(Scalar(-0.5) * (x.array().square() * inverseVariance.array()).sum()) * normalisation;
  }

  void write(BinWriter& writer) const {
    writer.writeString(typeName());
    for (int i = 0; i < Dim; ++i) writer.writeDouble(static_cast<double>(variance[i]));
    writer.writeDouble(static_cast<double>(minDeterminant));
  }

  // A stored record of another type name gives an error result with the reader just after the
  // name; a short stream throws "file too small".
  ErrorResult<void> read(BinReader& reader) {
    const std::string stored = reader.readString();
    if (stored != typeName())
      return ResultError("Cannot read a " + stored + " into a " + typeName());
    for (int i = 0; i < Dim; ++i) variance[i] = static_cast<Scalar>(reader.readDouble());
    minDeterminant = static_cast<Scalar>(reader.readDouble());
    weightSum += 1;
    normalize();
    return boost::outcome_v2::success();
  }
};

// Zero-mean Gaussian with a full covariance of fixed dimension (1, 2, ...) or of a dimension
// chosen at run time (Dim = Eigen::Dynamic, matrices empty until sized). The estimators that use
// it keep the determinant of `variance` within [minVariance, maxVariance].
template <class Scalar = double, int Dim = 1>
struct GaussNoise {
  using Matrix = Eigen::Matrix<Scalar, Dim, Dim>;

  GaussNoise() {
    if constexpr (Dim != Eigen::Dynamic) {
      variance.setZero();
      inverseVariance.setZero();
    }
  }

  Matrix variance;
  Matrix inverseVariance;
  Scalar weightSum = 0;
  Scalar minVariance = Scalar(0.01);
  Scalar maxVariance = Scalar(1e20);
  Scalar normalisation = 0;

  // exp(-x^T inverseVariance x / 2) * normalisation.
  template <class Vector>
  Scalar density(const Vector& x) const {
    return std::exp(Scalar(-0.5) * (x.transpose() * inverseVariance * x)(0, 0)) * normalisation;
  }
  Scalar density(Scalar x) const {
    static_assert(Dim == 1, "scalar density of a one-dimensional noise");
    return std::exp(Scalar(-0.5) * x * inverseVariance(0, 0) * x) * normalisation;
  }

  // Keeps |det variance| within [minVariance, maxVariance] and recomputes the inverse and the
  // normalisation. A determinant between 1e-10 and minVariance is scaled up keeping the shape
  // (for one dimension: the variance becomes minVariance with its sign); below 1e-10, or at or
  // above maxVariance, the covariance becomes isotropic with the bound as determinant. False
  // when it had to be replaced that way.
  bool normalise() {
    const Eigen::Index n = variance.rows();
    const Scalar nth = n > 0 ? Scalar(1) / Scalar(n) : Scalar(1);
    const auto absDeterminant = [this, n] {
      return n == 0 ? Scalar(1) : std::abs(variance.partialPivLu().determinant());
    };
    Scalar det = absDeterminant();
    bool ok = true;
    if (det <= minVariance) {
      if (det < Scalar(1e-10)) {
        setIsotropic(std::pow(minVariance, nth));
        det = minVariance;
        ok = false;
      } else {
        variance *= std::pow(minVariance / det, nth);
        det = absDeterminant();
      }
    } else if (det >= maxVariance) {
      setIsotropic(std::pow(maxVariance, nth));
      det = maxVariance;
      ok = false;
    }
    inverseVariance = n == 0 ? variance : Matrix(variance.inverse());
    constexpr Scalar kTwoPi = Scalar(6.283185307179586);
    normalisation = det < Scalar(2.220446049250313e-16)
                        ? Scalar(0)
                        : Scalar(1) / std::sqrt(std::pow(kTwoPi, Scalar(n)) * det);
    return ok;
  }
  // The same under the names the structure bundle and the track uncertainty use.
  bool normalize() { return normalise(); }
  bool regularizeAndInvert() { return normalise(); }

 private:
  void setIsotropic(Scalar v) {
    const Eigen::Index n = variance.rows();
    variance.setZero(n, n);
    variance.diagonal().setConstant(v);
  }
};

}  // namespace kwarel::calibration
