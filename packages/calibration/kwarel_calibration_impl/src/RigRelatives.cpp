/*
 * Estimates robustly how secondary rig cameras sit relative to their reference camera, using the
 * poses that the images already have. A sample is one secondary image with its reference image.
 * Five rounds update in turn the weighted means per rig camera, the rotation and translation
 * noise, and the sample weights, so outliers lose influence; the weights of one round feed the
 * means of the next, which fixes the order inside the loop. Afterwards the results go into the rig
 * records, the rig images are posed again from them and the track points are computed anew.
 */
#include "kwarel_calibration_impl/RigRelatives.h"
#include "kwarel_calibration_impl/CallbackStream.h"

#include <Eigen/LU>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "kwarel_calibration_impl/TrackTriangulation.h"
#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

namespace {

constexpr double kDegrees = 180.0 / M_PI;
constexpr double kEpsilon = 2.220446049250313e-16;

// Difference of angles reduced into [-pi, pi].
double wrapped(double difference) {
  // One correction is enough for two angles within [-pi, pi], whose difference is at most 2 pi:
  // 170° minus -170° is 340°, which becomes -20°.
  if (difference > M_PI) return difference - 2.0 * M_PI;
  if (difference < -M_PI) return difference + 2.0 * M_PI;
  return difference;
}

std::string degrees(const Eigen::Vector3d& radians) {
  return logLine(radians.x() * kDegrees, " ", radians.y() * kDegrees, " ", radians.z() * kDegrees);
}

// Angles are summed as cosines and sines because plain averaging breaks at the half turn: 179° and
// -179° would average to 0° instead of 180°.
struct CircularSum {
  double weight = 0.0, cosines = 0.0, sines = 0.0;
};
// The sum of squares gives the variance without a second pass: 1 and 3 at weight 1 have mean 2 and
// squares 10, so 10 / 2 - 2 * 2 = 1.
struct ScalarSum {
  double weight = 0.0, sum = 0.0, squares = 0.0;
  uint64_t count = 0;
};
// State of one rig camera. The sums are cleared in each round, while the means, seen and mode live
// on.
struct RigCameraSums {
  CircularSum angle[3];
  ScalarSum axis[3];
  Eigen::Vector3d meanAngles = Eigen::Vector3d::Zero();
  Eigen::Vector3d meanTranslation = Eigen::Vector3d::Zero();
  bool seen = false;
  int32_t mode = 0;
};

// 2 estimates rotation and translation, 1 stores the rotation only, and 0 leaves the rig camera
// alone.
int32_t modeOf(RigSecondaryProcType type) {
  if (type == RigSecondaryProcType::calibrate) return 2;
  if (type == RigSecondaryProcType::calibrateRotation) return 1;
  return 0;
}

const RigSecondaryProcType& lookUp(const std::map<uint64_t, RigSecondaryProcType>& rigTypes, uint64_t id) {
  const auto found = rigTypes.find(id);
  if (found == rigTypes.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

// Mean of angles (radians) from the weighted sums of their cosines and sines.
double circularMean(double weight, double cosines, double sines) {
  // The weight has to be above 0: without samples both quotients would be NaN.
  return std::atan2(sines / weight, cosines / weight);
}

}  // namespace

template <int Dim>
bool normaliseAccumulatedNoise(GaussNoise<double, Dim>& noise) {
  // On entry variance holds a weighted sum of outer products, which division by the weight sum
  // turns into a covariance. Without weight a diagonal matrix is used whose determinant is
  // maxVariance: for Dim 3 and a value of 8 each diagonal entry is 2.
  if (noise.weightSum < kEpsilon) {
    noise.variance.setZero();
    noise.variance.diagonal().setConstant(std::pow(noise.maxVariance, 1.0 / Dim));
  } else {
    noise.variance /= noise.weightSum;
  }
  return noise.normalise();
}
// The template body lives in this source file, so other sources can link only the dimension
// instantiated here.
template bool normaliseAccumulatedNoise<3>(GaussNoise<double, 3>&);

std::string describeNoise(const GaussNoise<double, 3>& noise) {
  return logLine("GaussNoise 3x3 determinant: ", noise.variance.determinant(), " covariance: ", noise.variance);
}

// Returns false, before changing anything, if no rig camera has an estimating type; otherwise rig
// records, image poses and tracks are changed in place. The sensor of every relative needs an
// entry in rigTypes, or out_of_range is thrown.
bool estimateRigRelatives(CameraImageVector& cameras, PointTrackVector& tracks,
                          const std::map<uint64_t, RigSecondaryProcType>& rigTypes, const LoggerCallbacks& logger) {
  // Set-up: the mode of every rig camera.
  std::map<uint64_t, int32_t> modes;
  // sums[d][j] runs parallel to cameras.rigs[d].relatives[j], so the rig lists must keep their
  // shape until the results are written.
  std::vector<std::vector<RigCameraSums>> sums(cameras.rigs.size());
  std::size_t toEstimate = 0;
  for (std::size_t d = 0; d < cameras.rigs.size(); ++d) {
    logger.log(10, logLine("Rig ", d));
    const CameraRig& rig = cameras.rigs[d];
    sums[d].resize(rig.relatives.size());
    for (std::size_t j = 0; j < rig.relatives.size(); ++j) {
      const RigSecondaryProcType type = lookUp(rigTypes, rig.relatives[j].sensorId);
      const int32_t mode = modeOf(type);
      modes[rig.relatives[j].sensorId] = mode;
      sums[d][j].mode = mode;
      if (mode != 0)
        ++toEstimate;
      else
        logger.log(10, logLine("Not estimating relatives for rig ", d, ": proc mode ", toString(type)));
    }
  }
  if (toEstimate == 0) {
    logger.log(10, "No relatives to estimate");
    return false;
  }
  logger.log(20, "Estimating rig relatives");

  const std::size_t n = cameras.size();
  const auto usable = [&](int64_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < n && cameras[static_cast<std::size_t>(i)].isCalibratedAndEnabled();
  };
  std::vector<std::size_t> samples;
  for (std::size_t i = 0; i < n; ++i) {
    const CameraImage& image = cameras[i];
    if (!image.isCalibratedAndEnabled() || image.rigIndex == -1 || image.rigCameraIndex == -1) continue;
    // A sensor that no rig lists is entered by operator[] with mode 0 and is therefore skipped.
    if (modes[image.sensorId()] == 0 || !usable(image.rigReferenceImage)) continue;
    // An image naming a rig or rig camera the rig list does not hold has no accumulator to add to;
    // it is left out instead of indexing past the list.
    if (static_cast<std::size_t>(image.rigIndex) >= sums.size() ||
        static_cast<std::size_t>(image.rigCameraIndex) >= sums[static_cast<std::size_t>(image.rigIndex)].size())
      continue;
    samples.push_back(i);
  }
  std::vector<Eigen::Vector3d> sampleAngles(n, Eigen::Vector3d::Zero()), sampleTranslation(n, Eigen::Vector3d::Zero());
  // All samples count equally in the first round, as there are no means yet to judge them by.
  std::vector<double> wR(n, 1.0), wT(n, 1.0);
  const auto sumsOf = [&](std::size_t i) -> RigCameraSums& {
    return sums[static_cast<std::size_t>(cameras[i].rigIndex)][static_cast<std::size_t>(cameras[i].rigCameraIndex)];
  };
  const auto rotationResidual = [&](std::size_t i) {
    const RigCameraSums& s = sumsOf(i);
    Eigen::Vector3d r;
    // The residual is in degrees, so the rotation noise and the density taken from it are too,
    // while the means stay in radians.
    for (int k = 0; k < 3; ++k) r[k] = wrapped(s.meanAngles[k] - sampleAngles[i][k]) * kDegrees;
    return r;
  };

  for (int iteration = 1; iteration <= 5; ++iteration) {
    for (auto& rig : sums)
      for (RigCameraSums& s : rig) {
        for (auto& a : s.angle) a = {};
        for (auto& a : s.axis) a = {};
      }
    for (const std::size_t i : samples) {
      const CameraImage& image = cameras[i];
      const CameraImage& reference = cameras[static_cast<std::size_t>(image.rigReferenceImage)];
      const Eigen::Matrix3d& mi = image.camera->externals().rotation().matrix();
      const Eigen::Matrix3d& mr = reference.camera->externals().rotation().matrix();
      // Member frame in the reference frame: the rotation and the member's centre there.
      sampleAngles[i] = Rotation::anglesFromMatrix(mr.transpose() * mi);
      sampleTranslation[i] = mr.transpose() * (image.cameraPosition() - reference.cameraPosition());
      RigCameraSums& s = sumsOf(i);
      for (int k = 0; k < 3; ++k) {
        s.angle[k].weight += wR[i];
        s.angle[k].cosines += wR[i] * std::cos(sampleAngles[i][k]);
        s.angle[k].sines += wR[i] * std::sin(sampleAngles[i][k]);
        const double t = sampleTranslation[i][k];
        s.axis[k].weight += wT[i];
        s.axis[k].sum += wT[i] * t;
        s.axis[k].squares += wT[i] * t * t;
        ++s.axis[k].count;
      }
      s.seen = true;
      if (logger.debug)  // one line per sample: built only when someone reads it
        logger.log(10, logLine("cam ", i, " rig ", image.rigIndex + 1, " ", image.rigCameraIndex + 1, " ref cam ",
                            image.rigReferenceImage, " wei ", wR[i], " ", wT[i], " R [°] ",
                            degrees(sampleAngles[i]), " t ", sampleTranslation[i]));
    }
    for (std::size_t d = 0; d < sums.size(); ++d)
      for (std::size_t j = 0; j < sums[d].size(); ++j) {
        RigCameraSums& s = sums[d][j];
        // A rig camera without a sample has no weight: its means would be 0 / 0. It keeps its
        // previous relatives (the results below skip it too), so its means are not computed.
        if (s.mode == 0 || !s.seen) continue;
        for (int k = 0; k < 3; ++k) {
          s.meanAngles[k] = circularMean(s.angle[k].weight, s.angle[k].cosines, s.angle[k].sines);
          s.meanTranslation[k] = s.axis[k].sum / s.axis[k].weight;
        }
        logger.log(10, logLine("rig ", d + 1, " cam ", j + 1, " rot [°] ", degrees(s.meanAngles), " trans ",
                            s.meanTranslation));
      }

    // One noise model of each kind is shared by the samples of all rig cameras, with each residual
    // taken against the mean of its own camera.
    GaussNoise<double, 3> rotationNoise, translationNoise;
    rotationNoise.minVariance = 5.359375e-06;
    translationNoise.minVariance = 1e-06;
    for (auto* noise : {&rotationNoise, &translationNoise}) {
      noise->variance.setZero();
      noise->weightSum = 0.0;
    }
    for (const std::size_t i : samples) {
      const Eigen::Vector3d r = rotationResidual(i);
      rotationNoise.variance += wR[i] * r * r.transpose();
      rotationNoise.weightSum += wR[i];
      const Eigen::Vector3d t = sampleTranslation[i] - sumsOf(i).meanTranslation;
      translationNoise.variance += wT[i] * t * t.transpose();
      translationNoise.weightSum += wT[i];
    }
    normaliseAccumulatedNoise(rotationNoise);
    normaliseAccumulatedNoise(translationNoise);
    logger.log(10, "Rotation Gauss");
    logger.log(20, describeNoise(rotationNoise));
    logger.log(10, "Translation Gauss");
    logger.log(20, describeNoise(translationNoise));

    std::size_t rotationOutliers = 0, translationOutliers = 0;
    for (const std::size_t i : samples) {
      const double p = rotationNoise.density(rotationResidual(i));
      // The constant 1e-4 acts as a flat outlier density: a sample with density 9e-4 gets weight
      // 0.9, one at 1e-4 gets 0.5, and anything lower is counted as an outlier.
      wR[i] = p / (p + 1e-4);
      const Eigen::Vector3d t = sampleTranslation[i] - sumsOf(i).meanTranslation;
      const double q = translationNoise.density(t);
      wT[i] = q / (q + 1e-4);
      rotationOutliers += wR[i] < 0.5;
      translationOutliers += wT[i] < 0.5;
    }
    logger.log(10, logLine("iEM ", iteration, " N ", samples.size(), " outlier R ", rotationOutliers, " t ",
                        translationOutliers));
    double meanR = 0.0, meanT = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      meanR += wR[i];
      meanT += wT[i];
    }
    // Without camera images both means stay 0 instead of 0 / 0.
    if (n > 0) {
      meanR /= static_cast<double>(n);
      meanT /= static_cast<double>(n);
    }
    logger.log(10, logLine("wei r ", meanR, " t ", meanT));
    // When the weights have mostly vanished, the next round would rest on next to nothing, so it
    // starts again from equal weights. Rotation and translation are reset separately.
    if (meanR < 0.1) std::fill(wR.begin(), wR.end(), 1.0);
    if (meanT < 0.1) std::fill(wT.begin(), wT.end(), 1.0);
  }

  // Results into the rig records.
  for (std::size_t d = 0; d < sums.size(); ++d)
    for (std::size_t j = 0; j < sums[d].size(); ++j) {
      const RigCameraSums& s = sums[d][j];
      if (!s.seen || s.mode == 0) continue;
      Eigen::Vector3d weighted = Eigen::Vector3d::Zero();
      double weight = 0.0;
      for (const std::size_t i : samples) {
        if (static_cast<std::size_t>(cameras[i].rigIndex) != d || static_cast<std::size_t>(cameras[i].rigCameraIndex) != j)
          continue;
        for (int k = 0; k < 3; ++k) {
          // Wrapping keeps samples on both sides of the half turn from inflating the spread.
          const double difference = wrapped(sampleAngles[i][k] - s.meanAngles[k]);
          weighted[k] += wR[i] * difference * difference;
        }
        weight += wR[i];
      }
      // With almost no weight left the spread is unknown and is set to 1 radian per axis;
      // otherwise it is the weighted root mean square.
      const Eigen::Vector3d sigmaR =
          weight >= 1e-10 ? Eigen::Vector3d((weighted / weight).cwiseSqrt()) : Eigen::Vector3d::Ones();
      // Rounding can make the mean of squares fall below the squared mean: the variance is 0 then.
      Eigen::Vector3d sigmaT;
      for (int k = 0; k < 3; ++k) {
        const ScalarSum& a = s.axis[k];
        const double mean = a.sum / a.weight;
        sigmaT[k] = std::sqrt(std::max(0.0, a.squares / a.weight - mean * mean));
      }
      const Rotation rotation(s.meanAngles.x(), s.meanAngles.y(), s.meanAngles.z());
      RigRelative& relative = cameras.rigs[d].relatives[j];
      // Mode 2 stores rotation and translation with both accuracies; mode 1 touches only the
      // rotation and its accuracy, and its estimated translation appears in the log alone.
      if (s.mode == 2) {
        cameras.setRigRelative(d, j, rotation, s.meanTranslation, sigmaR, sigmaT);
      } else {
        relative.rotation = rotation;
        relative.rotationAccuracy = sigmaR;
      }
      logger.log(20, logLine("rig ", d + 1, " cam ", j + 1, " R [°] (",
                          Eigen::Vector3d(relative.rotation.angles() * kDegrees), ") +/- (", degrees(sigmaR), ") t (",
                          relative.translation, ") +/- (", sigmaT, ")"));
      if (s.mode == 1) logger.log(20, logLine(" est t ", s.meanTranslation, " +/- ", sigmaT));
    }

  // The rig images from their reference images.
  for (std::size_t i = 0; i < n; ++i) {
    CameraImage& image = cameras[i];
    // There is no test for calibrated or enabled here, so images that were not samples are posed
    // as well and follow the rig records just written.
    if (image.rigIndex == -1 || image.rigCameraIndex == -1 || modes[image.sensorId()] == 0) continue;
    // An image whose capture has no reference image in the list cannot be posed from it; it keeps
    // its pose instead of reading outside the list.
    if (image.rigReferenceImage < 0 || static_cast<std::size_t>(image.rigReferenceImage) >= n) continue;
    const RigPose pose = cameras.rigSecondaryPose(i);
    CameraExternals& externals = image.camera->externals();
    logger.log(20, logLine("set ", image.fileName(), " from ", " R [°] (",
                        Eigen::Vector3d(externals.rotation().angles() * kDegrees), ")", " to R [°] (",
                        Eigen::Vector3d(pose.rotation.angles() * kDegrees), ") from t(", externals.position(), ")",
                        " to t(", pose.position, ")"));
    externals.setRotationParameters(pose.rotation, false);
    externals.setPositionParameters(pose.position, true);
  }
  logTrackReprojectionStatistics(cameras, tracks, "reoptimize", logger.info);
  // The poses have moved, so the track points are computed again to fit them.
  for (PointTrack& track : tracks) computeTrackPoint(track, cameras, 0.01, logger);
  // The result is true even if no sample was found: it says that some rig camera was to be
  // estimated.
  return true;
}

}  // namespace kwarel::calibration
