#pragma once

#include "srs/HeightMode.h"
#include "srs/SpatialReference.h"

#include <Eigen/Core>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace kwarel::srs {

struct TransformationDescription {
    std::string description;
    std::string projPipeline;
    std::string accuracy;
    bool inverse = false;
};

// Geographic box in degrees.
struct AreaOfInterest {
    double southLatitude = 0.0;
    double northLatitude = 0.0;
    double westLongitude = 0.0;
    double eastLongitude = 0.0;
};

struct TransformationListOptions {
    bool multiLine = false;
    std::optional<AreaOfInterest> areaOfInterest;
    bool partialIntersection = false; // false: operation area must contain the area of interest
    bool discardMissingGrids = false; // false: only sort by grid availability
    bool discardSuperseded = true;
    bool allowBallpark = true;
    std::optional<double> minimumAccuracy; // metres
    bool demoteTo2D = false;
    bool normalizeForVisualization = false;
};

// Converts points between two references (each adjusted for its height mode) or along a PROJ
// pipeline. Owns its PROJ context: one thread at a time; copies are independent.
class CoordinatesConverter {
public:
    using Directions = std::array<AxisDirection, 6>;

    CoordinatesConverter(const SpatialReference& source, const HeightMode& sourceHeight,
                         const SpatialReference& target, const HeightMode& targetHeight);
    CoordinatesConverter(const SpatialReference& source, const SpatialReference& target);
    CoordinatesConverter(const std::string& pipeline, bool inverse);

    CoordinatesConverter(const CoordinatesConverter& other);
    CoordinatesConverter(CoordinatesConverter&& other) noexcept;
    CoordinatesConverter& operator=(const CoordinatesConverter& other);
    CoordinatesConverter& operator=(CoordinatesConverter&& other) noexcept;
    ~CoordinatesConverter();

    // A failed point raises Error ConversionFailed naming the point and the systems; the
    // converter stays usable.
    Eigen::Vector2d transform(const Eigen::Vector2d& point) const;
    Eigen::Vector3d transform(const Eigen::Vector3d& point) const;
    std::array<double, 3> transform(const std::array<double, 3>& point) const;
    Eigen::Vector4d transform(const Eigen::Vector4d& point) const;
    std::tuple<double, double, double> transform(double x, double y, double z) const;
    std::tuple<double, double, double> transform(const std::tuple<double, double, double>& point) const;

    // Columns: unit vectors, in target coordinates, of the source axes at `point`.
    Eigen::Matrix3d basisChangeMatrix(const Eigen::Vector3d& point) const;
    Eigen::Matrix3d basisChangeMatrix(double x, double y, double z) const;

    void setSourceIsGeographic(bool value);
    void setTargetIsProjected(bool value);
    void setAxisDirections(const Directions& directions);
    std::optional<Directions> axisDirections() const;

    std::vector<TransformationDescription> listTransformations(const TransformationListOptions& options) const;
    TransformationDescription lastTransformation(bool multiLine) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace kwarel::srs
