#pragma once

// Small providers and a message collector for the adjuster's tests.

#include <Eigen/Core>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration::bundle::testing {

class FakePriors : public IExternalsPriorProvider {
 public:
  bool positionPrior(const std::uint64_t& image, Measurement3& prior) const override {
    const auto it = positions.find(image);
    if (it == positions.end()) return false;
    prior.mean = it->second;
    prior.covariance = Eigen::Matrix3d::Identity() * accuracy;
    prior.weight = weights.count(image) ? weights.at(image) : 1.0;
    return true;
  }
  void setPositionWeight(const std::uint64_t& image, double weight) override { weights[image] = weight; }
  double gpsOutlierProbability() const override { return outlier; }
  double imuOutlierProbability() const override { return imuOutlier; }
  std::optional<double> gpsCauchyScale() const override { return cauchy; }
  std::optional<double> imuCauchyScale() const override { return imuCauchy; }
  bool rotationPrior(const std::uint64_t& image, Measurement3& prior) const override {
    const auto it = rotations.find(image);
    if (it == rotations.end()) return false;
    prior.mean = it->second;
    prior.covariance = Eigen::Matrix3d::Identity() * angleAccuracy;
    prior.weight = 1.0;
    return true;
  }
  void setRotationWeight(const std::uint64_t& image, double weight) override { rotationWeights[image] = weight; }

  std::map<std::uint64_t, Eigen::Vector3d> positions;
  std::map<std::uint64_t, double> weights;
  std::map<std::uint64_t, Eigen::Vector3d> rotations;
  std::map<std::uint64_t, double> rotationWeights;
  double angleAccuracy = 0.002;
  double imuOutlier = 1e-4;
  std::optional<double> imuCauchy;
  double accuracy = 0.03;
  double outlier = 1e-4;
  std::optional<double> cauchy;
};

class FakeConstraints : public ITrackConstraintProvider {
 public:
  bool controlPointPrior(const std::uint64_t& track, Measurement3& prior, int& mask) const override {
    const auto it = points.find(track);
    if (it == points.end()) return false;
    prior.mean = it->second;
    prior.covariance = Eigen::Matrix3d::Identity() * 0.03;
    prior.weight = 1.0;
    mask = masks.count(track) ? masks.at(track) : 7;
    return true;
  }
  void setControlPointWeight(const std::uint64_t& track, double weight) override { pointWeights[track] = weight; }
  std::vector<ScaleConstraintRecord> scaleConstraints() const override { return scales; }
  void setScaleConstraintWeight(const std::uint64_t& index, double weight) override { scaleWeights[index] = weight; }
  std::vector<OrientationConstraintRecord> orientationConstraints() const override { return orientations; }
  void setOrientationConstraintWeight(const std::uint64_t& index, double weight) override {
    orientationWeights[index] = weight;
  }

  std::map<std::uint64_t, Eigen::Vector3d> points;
  std::map<std::uint64_t, int> masks;
  std::vector<ScaleConstraintRecord> scales;
  std::vector<OrientationConstraintRecord> orientations;
  std::map<std::uint64_t, double> pointWeights, scaleWeights, orientationWeights;
};

struct Messages {
  std::vector<std::string> debug, info, warning;
  LoggerCallbacks callbacks() {
    LoggerCallbacks c;
    c.debug = [this](const std::string& t) { debug.push_back(t); };
    c.info = [this](const std::string& t) { info.push_back(t); };
    c.warning = [this](const std::string& t) { warning.push_back(t); };
    return c;
  }
  bool hasDebug(const std::string& text) const {
    for (const auto& line : debug)
      if (line == text) return true;
    return false;
  }
};

}  // namespace kwarel::calibration::bundle::testing
