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

// Rigs described by a reference image per tied image, one rig index per image and the relatives
// of each rig's cameras.
class FakeRigs : public IRigProvider {
 public:
  bool isFree(const std::uint64_t& image) const override { return reference.count(image) == 0; }
  std::int64_t referenceImage(const std::uint64_t& image) const override {
    const auto it = reference.find(image);
    return it == reference.end() ? -1 : static_cast<std::int64_t>(it->second);
  }
  std::vector<std::uint64_t> tiedImages(const std::uint64_t& ref) const override {
    std::vector<std::uint64_t> out;
    for (const auto& [image, r] : reference)
      if (r == ref) out.push_back(image);
    return out;
  }
  std::int64_t rigIndex(const std::uint64_t& image) const override {
    const auto it = rig.find(image);
    return it == rig.end() ? -1 : it->second;
  }
  std::int64_t rigCameraIndex(const std::uint64_t& image) const override {
    const auto it = index.find(image);
    return it == index.end() ? -1 : it->second;
  }
  std::int32_t relativeOptimisation(const std::uint64_t&) const override { return optimisation; }
  bool rigRelatives(const std::uint64_t& r, std::vector<RigRelative>& out) const override {
    const auto it = relatives.find(r);
    if (it == relatives.end()) return false;
    out = it->second;
    return true;
  }
  bool setRigRelative(const std::uint64_t& r, const std::uint64_t& i, const RigRelative& value) override {
    written[{r, i}] = value;
    return true;
  }

  std::map<std::uint64_t, std::uint64_t> reference;
  std::map<std::uint64_t, std::int64_t> rig, index;
  std::map<std::uint64_t, std::vector<RigRelative>> relatives;
  std::map<std::pair<std::uint64_t, std::uint64_t>, RigRelative> written;
  std::int32_t optimisation = 1;
};

}  // namespace kwarel::calibration::bundle::testing
