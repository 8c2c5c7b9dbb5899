#pragma once

// What a calibration run hands back: the reconstructed scene (calibrated cameras, tie-point
// tracks, automatic tie points, control points projected into the cameras, the global
// geolocation bias and the uncertainties), or the error, or the cancellation, with the paths of
// the keypoint and match files of the run. Every image reference in the scene is an index into
// its camera list.

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "kwarel_calibration_types/CalibrationRecords.h"
#include "kwarel_calibration_types/CameraParameter.h"
#include "kwarel_calibration_types/GeotagsAgainstPhotos.h"

namespace kwarel::calibration {

struct Uncertainties {
  struct SensorCovariance {
    // The internal parameters a sensor covariance row can stand for.
    enum class Parameter : int32_t {
      PrincipalPointX = 0,
      PrincipalPointY = 1,
      FocalLength = 2,
      RadialDistortion1 = 3,
      RadialDistortion2 = 4,
      RadialDistortion3 = 5,
      TangentialDistortion1 = 6,
      TangentialDistortion2 = 7,
      FisheyePolynomial0 = 8,  // the fisheye polynomial's coefficients, lowest order first
      FisheyePolynomial2 = 9,
      FisheyePolynomial3 = 10,
      FisheyePolynomial4 = 11,
      FisheyeAffineC = 12,
      FisheyeAffineF = 13,
      FisheyeAffineD = 14,
      FisheyeAffineE = 15,
      FisheyeAffineCF = 16,
    };

    Eigen::MatrixXd covariance;      // rows and columns in the order of `parameters`
    std::vector<Parameter> parameters;
  };

  std::unordered_map<uint64_t, SensorCovariance> sensors;        // by sensor id
  std::unordered_map<std::string, Eigen::Matrix3d> controlPoints;  // by label
  std::unordered_map<uint64_t, Eigen::Matrix3d> points;          // by tie-point track index
  // One entry per output camera: x, y, z of the centre and alpha, beta, gamma of the orientation.
  std::vector<std::optional<Eigen::Matrix3d>> cameraPositions;
  std::vector<std::optional<Eigen::Matrix3d>> cameraOrientations;
};

// Rotation (3 x 3, row by row), translation and scale of the global geolocation bias.
using GlobalBias = std::array<double, 13>;
inline constexpr GlobalBias kIdentityGlobalBias{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};

struct ReconstructedScene {
  struct Observation {
    Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
    double scale = 1.0;
    int64_t featureId = -1;
    std::optional<float> depth;
    uint64_t cameraIndex = 0;  // in `cameras`
  };
  struct Track {
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    std::vector<Observation> observations;
  };

  struct Mark {
    Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
    double scale = 1.0;
    std::vector<std::pair<double, double>> points;  // the 2-D points found with the mark
    uint64_t cameraIndex = 0;
  };
  struct Itp {
    std::string label;
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    std::vector<Mark> marks;
  };

  struct ControlPoint {
    Eigen::Vector3d position = Eigen::Vector3d::Zero();  // optimised
    // The projected pixel in each observing camera it is visible in, by the camera's image id.
    std::map<uint64_t, Eigen::Vector2d> projections;
  };

  std::vector<Track> tracks;
  std::vector<Itp> itps;
  std::vector<camera::CameraParameter> cameras;  // the enabled calibrated images, in image order
  std::map<std::string, ControlPoint> controlPoints;  // by label
  GlobalBias globalBias = kIdentityGlobalBias;
  Uncertainties uncertainties;  // empty unless the run computed global uncertainties
  // The geotags against the calibrated block, with the accuracies they carried in the run (raised
  // where the photos showed them worse than claimed); empty with too few geotags. Without it the
  // map's GPS check could not tell the user that the photos' geotags are worse than they claim.
  std::optional<GeotagsAgainstPhotos> geotagsAgainstPhotos;
};

// Alternative 0 success, 1 failure, 2 cancellation. The paths are set once the run's settings
// are made, whatever the outcome.
struct CalibrationOutput {
  std::variant<ReconstructedScene, Error, Cancelled> result;
  std::optional<std::string> featuresPath;
  std::optional<std::string> matchesPath;
  std::optional<std::string> originalMatchesPath;
};

}  // namespace kwarel::calibration
