#pragma once

#include "radiometry/Correction.h"
#include "radiometry/Errors.h"
#include "reflectancetarget/TargetPose.h"

#include <limits>
#include <optional>
#include <variant>
#include <vector>

namespace kwarel::radiometry::optical {

struct AreaStatistics {
    double mean = std::numeric_limits<double>::quiet_NaN();
    double standardDeviation = 0.0;
    uint64_t pixelCount = 0;       // pixels inside the area
    uint64_t validPixelCount = 0;  // of those, the finite ones
};

// One reflect area and channel, before (raw) and after radiometric correction.
struct MeasurementRecord {
    float rawMean = 0.0f;
    float rawStandardDeviation = 0.0f;
    float mean = 0.0f;
    float standardDeviation = 0.0f;
    uint64_t pixelCount = 0;
    uint64_t validPixelCount = 0;
};

// [reflect area][channel].
using TargetMeasurement = std::vector<std::vector<MeasurementRecord>>;
using AreaTable = std::vector<std::vector<AreaStatistics>>;
using ReflectanceFactors = std::vector<std::vector<float>>;
using PixelPolygons = std::vector<reflectancetarget::PixelPolygon>;
using Ring = std::vector<Eigen::Vector2f>;

struct TargetSensitivity {
    std::vector<double> sensitivity;  // corrected mean / nominal factor, per channel
    uint64_t areaIndex = 0;
    std::vector<double> means;
    std::vector<double> standardDeviations;
};

// A polygon closed and oriented counter-clockwise (positive signed area).
Ring closedRing(const reflectancetarget::PixelPolygon& polygon);
// Statistics of the pixels inside or on the ring; offset places the matrix in the full image.
AreaStatistics areaStatistics(const Ring& ring, const Matrix<float>& channel, WindowOrigin offset);

// Raw and corrected statistics of every area and channel, or the package error that stopped the
// correction.
std::variant<TargetMeasurement, Error> measureTarget(const PixelPolygons& polygons,
                                                     const std::optional<Eigen::Vector3d>& pose,
                                                     const RadiometricCorrectionInput& record,
                                                     const CoordinateSystemInfo& system, double directFraction,
                                                     CorrectionType type, const Bands& channels, WindowOrigin offset);
AreaTable correctAndMeasure(const PixelPolygons& polygons, const std::optional<Eigen::Vector3d>& pose,
                            const RadiometricCorrectionInput& record, const CoordinateSystemInfo& system,
                            double directFraction, CorrectionType type, const Bands& channels, WindowOrigin offset,
                            bool withSkyModel);

TargetSensitivity targetDerivedSensitivity(const PixelPolygons& polygons, const ReflectanceFactors& factors,
                                           const RadiometricCorrectionInput& record, CorrectionType type,
                                           const Bands& channels, WindowOrigin offset);
TargetSensitivity targetDerivedSensitivityWithSkyModel(const PixelPolygons& polygons, const ReflectanceFactors& factors,
                                                       const std::optional<Eigen::Vector3d>& pose,
                                                       const RadiometricCorrectionInput& record,
                                                       const CoordinateSystemInfo& system, double directFraction,
                                                       CorrectionType type, const Bands& channels, WindowOrigin offset);

// The names the stitching's target evaluation uses: the evaluation with measurements of the
// illumination (sun sensor and direct fraction) and the one with a clear sky model, and their result.
using TargetEvaluation = TargetSensitivity;
inline TargetEvaluation evaluateReflectanceTarget(const PixelPolygons& polygons, const ReflectanceFactors& factors,
                                                  const std::optional<Eigen::Vector3d>& pose,
                                                  const RadiometricCorrectionInput& record,
                                                  const CoordinateSystemInfo& system, double directFraction,
                                                  CorrectionType type, const Bands& channels, WindowOrigin offset)
{
    return targetDerivedSensitivityWithSkyModel(polygons, factors, pose, record, system, directFraction, type, channels,
                                                offset);
}
inline TargetEvaluation evaluateReflectanceTargetWithSkyModel(const PixelPolygons& polygons,
                                                              const ReflectanceFactors& factors,
                                                              const RadiometricCorrectionInput& record,
                                                              CorrectionType type, const Bands& channels,
                                                              WindowOrigin offset)
{
    return targetDerivedSensitivity(polygons, factors, record, type, channels, offset);
}

// Throws InvalidData when the factor table cannot give a sensitivity.
void checkReflectanceFactors(const PixelPolygons& polygons, const ReflectanceFactors& factors, CorrectionType type,
                             size_t channelCount);
// The area with the most uniform corrected response.
size_t chooseReflectArea(const AreaTable& table);
TargetSensitivity sensitivityFromArea(const ReflectanceFactors& factors, const AreaTable& table, size_t area);

} // namespace kwarel::radiometry::optical
