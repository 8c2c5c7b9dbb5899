#pragma once

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace kwarel::radiometry::optical {

template <typename T>
using Matrix = Eigen::Matrix<T, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// value -> alpha * (value / max)^gamma + beta, per band.
struct GammaTransform {
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
};

// V(r) = sum of coefficients[k] * r^k, r in pixels from the centre.
struct RadialVignetting {
    Eigen::VectorXf coefficients;
    float centerX = 0.0f;
    float centerY = 0.0f;
};

// V = sum of K(m, k) * x^m * y^k with x = column / width, y = row / height.
struct Polynomial2dVignetting {
    Eigen::MatrixXd coefficients;
};

struct MicaSenseCalibration {
    float coefficient2 = 0.0f;
    float coefficient3 = 0.0f;
};

struct SequoiaCalibration {
    int32_t version = 0;  // 1 first generation, 2 Sequoia+, 0 neither
    std::optional<float> sensorTemperature;
    float sensorModelC = 0.0f;
};

struct PixelPosition {
    int32_t x = 0;  // column
    int32_t y = 0;  // row
};

// Alternative 0 of both variants holds nothing.
using Vignetting = std::variant<std::monostate, RadialVignetting, Polynomial2dVignetting>;
using CameraCalibration = std::variant<std::monostate, MicaSenseCalibration, SequoiaCalibration>;

// Camera and sun-sensor metadata of one image.
struct SensorInfo {
    float exposureTime = 0.0f;  // seconds
    float fNumber = 1.0f;
    int32_t iso = 1;
    std::vector<Matrix<int32_t>> darkCurrent;  // per band, repeating pattern in digital numbers
    std::vector<float> bandSensitivity;
    std::vector<std::vector<PixelPosition>> badPixels;
    std::vector<GammaTransform> gammaTransforms;
    Matrix<float> colorTransform;  // bandCount x bandCount or 0 x 0
    Vignetting vignetting;
    CameraCalibration cameraCalibration;
    std::vector<float> sunSensorIrradiance;
    std::vector<float> sunSensorSensitivity;
    float sunSensorExposureTime = 0.0f;
    std::optional<std::array<float, 3>> sunSensorOrientation;       // yaw, pitch, roll, radians
    std::optional<std::array<float, 3>> sunSensorRelativeRotation;  // degrees
    std::vector<float> directIrradiance;
    std::vector<float> scatteredIrradiance;
    int32_t isNormalized = 0;        // 0 not stated, 1 normalised, 2 not normalised
    int32_t calibrationPicture = 0;  // 0 not stated, else 1 + stored value (other values 2)
};

} // namespace kwarel::radiometry::optical
