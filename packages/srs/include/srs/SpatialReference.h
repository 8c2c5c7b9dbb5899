#pragma once

#include "srs/Error.h"
#include "srs/Units.h"
#include "srs/WktExport.h"

#include <Eigen/Core>
#include <proj/crs.hpp>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kwarel::srs {

enum class AxisDirection { Other = 0, North = 1, South = 2, East = 3, West = 4, Up = 5, Down = 6 };

struct AxisInfo {
    AxisDirection direction = AxisDirection::Other;
    std::string name;
    std::string unitName;
    double unitToSI = 1.0; // to metre or radian
    std::string abbreviation;
};

enum class EngineeringKind { Horizontal2D = 0, Cartesian3D = 1, Vertical = 2 };

// One coordinate reference system over an immutable PROJ CRS object shared between copies.
// A system read from bound WKT (TOWGS84, BOUNDCRS) is held as its base carrying the bound form as
// canonical bound CRS, so the transformation to WGS 84 stays attached and is written back.
class SpatialReference {
public:
    using CrsPtr = std::shared_ptr<const osgeo::proj::crs::CRS>;

    // Parses WKT (non-strict); Error InitFailed when it is not a CRS or cannot be read.
    explicit SpatialReference(const std::string& wkt);
    // Compound of a 2D horizontal and a 1D vertical system; Error InitFailed otherwise.
    SpatialReference(const SpatialReference& horizontal, const SpatialReference& vertical);
    SpatialReference(const std::string& horizontalWkt, const std::string& verticalWkt);
    explicit SpatialReference(const osgeo::proj::crs::CRSNNPtr& crs);

    SpatialReference(const SpatialReference& other);
    SpatialReference(SpatialReference&& other) noexcept;
    SpatialReference& operator=(const SpatialReference& other);
    SpatialReference& operator=(SpatialReference&& other) noexcept;
    ~SpatialReference();

    std::string name() const;
    bool isGeographic() const;
    bool isProjected() const;
    bool isVertical() const;
    bool isBound() const;
    bool isDerived() const;
    bool isDerivedProjected() const;
    bool isCompound() const;
    bool isEngineering() const;
    bool hasVerticalAxis() const;
    bool isLocal() const;
    std::string geoidModelName() const;
    std::string toWkt(WktConvention convention, unsigned flags = 0) const;
    std::vector<AxisInfo> axes() const;
    std::optional<int> epsgCode() const;
    std::optional<std::pair<std::string, std::string>> identifier() const;
    // "EPSG:4326", "EPSG:32632+5773", "A:1+B:2" or empty.
    std::string authorityCode() const;

    bool operator==(const SpatialReference& other) const;
    bool operator!=(const SpatialReference& other) const { return !(*this == other); }

    // Derived references (the source is never changed).
    SpatialReference toGeographic() const;
    SpatialReference horizontalPart() const;
    SpatialReference verticalPart() const;
    SpatialReference withGeoidModel(const std::string& geoidModel) const&;
    SpatialReference withGeoidModel(const std::string& geoidModel) &&;
    SpatialReference withoutBoundTransformation() const;
    std::optional<SpatialReference> boundToWgs84() const;
    std::optional<SpatialReference> identified(bool strict) const;
    CrsPtr crs() const;

    SpatialReference promotedTo3D() const;
    SpatialReference promotedTo3DWithDatabase() const;
    SpatialReference withLinearUnit(LinearUnit unit) const;

    // UTM system of the zone holding `point` (axis order of this geographic reference).
    SpatialReference utmReference(std::span<const double> point) const;

    // Builds a converter per call: fine for single points, but hot loops must hold a
    // CoordinatesConverter instead.
    std::array<double, 3> convertPoint(const SpatialReference& target, const std::array<double, 3>& point) const;
    std::tuple<double, double, double> convertPoint(const SpatialReference& target, double x, double y,
                                                    double z) const;
    Eigen::Matrix3d basisChangeMatrix(const SpatialReference& target, const std::array<double, 3>& point) const;
    Eigen::Matrix3d basisChangeMatrix(const SpatialReference& target, double x, double y, double z) const;

private:
    struct PrivateTag {};
    SpatialReference(CrsPtr crs, PrivateTag);

    struct Holder;
    std::unique_ptr<Holder> holder_;
};

// WKT of the CRS that a user text denotes (WKT, PROJ string, "EPSG:2056", PROJJSON, name).
// Every failure is Error InvalidUserInput: "<caught text> in <trimmed input>".
std::string wktFromUserInput(std::string input, WktConvention convention, unsigned flags);
// The reference of a user text, through wktFromUserInput (WKT2 2019, multi-line).
SpatialReference makeSpatialReference(const std::string& input);
SpatialReference promoteTo3D(const SpatialReference& reference);

// WKT of a local engineering system.
std::string engineeringWkt(EngineeringKind kind, const std::string& name, LinearUnit unit);

// Exactly three axes; a 2D system gets an ellipsoidal-height or "Z" axis.
std::array<AxisInfo, 3> axes3D(const SpatialReference& reference);

int dimension(const osgeo::proj::crs::CRS& crs);
bool isClockwise(AxisDirection first, AxisDirection second);
bool isClockwise(const std::vector<AxisInfo>& axes);

} // namespace kwarel::srs
