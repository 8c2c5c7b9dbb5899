#pragma once

#include "coordinates/LatLng.h"

#include <Eigen/Core>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

class OGRCoordinateTransformation;
class OGRSpatialReference;

namespace corv::coordinates {

// A point in the units of a coordinate system, easting first for projected systems.
using CrsPoint = Eigen::Vector2d;

// OGR could not transform a single point (outside the projection's domain, for instance).
class TransformationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Deleter of owned OGR coordinate transformations.
void destroyTransformation(OGRCoordinateTransformation* transformation);

struct TransformationDeleter {
    void operator()(OGRCoordinateTransformation* t) const { destroyTransformation(t); }
};
using TransformationPtr = std::unique_ptr<OGRCoordinateTransformation, TransformationDeleter>;

// Conversions between WGS 84 latitude/longitude and one coordinate reference system. Every
// conversion and query holds the object's mutex for its OGR calls (OGR objects are not safe for
// concurrent use, not even for reading), so one object serves several threads; assignments must
// not run while other threads use the object.
class Coordinates {
public:
    // Any text OGR's user-input reader accepts (WKT, "EPSG:<code>", PROJ strings, ...).
    explicit Coordinates(const std::string& definition);
    // WGS 84 / UTM zone 32N.
    Coordinates();
    // The UTM zone of the position, or a local Transverse Mercator system centred on it.
    Coordinates(const LatLng& position, bool localTransverseMercator);
    Coordinates(const Coordinates& other);
    Coordinates(Coordinates&& other) noexcept;
    Coordinates& operator=(const Coordinates& other);
    Coordinates& operator=(Coordinates&& other) noexcept;
    virtual ~Coordinates();

    std::string toWkt(bool pretty = false) const;
    std::string name() const;
    // -1 without an EPSG authority.
    int epsgCode() const;
    bool isProjected() const;
    // Set when the system's first axis points north or south.
    bool swapsAxes() const { return swapAxes_; }

    // Out-of-range error for |latitude| > 90; the longitude is taken modulo 360.
    CrsPoint latLngToCrs(const LatLng& position) const;
    LatLng crsToLatLng(const CrsPoint& point) const;

protected:
    // The source system of the system -> WGS 84 transformation; callers hold the mutex.
    OGRSpatialReference* system() const;
    // Metres per linear unit of the system.
    double linearUnit() const;

private:
    // The tests read the text the system was built from.
    friend struct CoordinatesProbe;
    // The text the system was built from; empty for the local Transverse Mercator system; the
    // WKT of the copied system for a copy.
    const std::string& definition() const;
    void buildFromText(const std::string& text);
    void buildLocalTransverseMercator(const LatLng& position);
    void copyFrom(const Coordinates& other);

    mutable std::mutex mutex_;
    mutable std::string definition_;
    // A copy's definition is its WKT, written when first asked for.
    mutable bool definitionIsWkt_ = false;
    TransformationPtr toSystem_;
    TransformationPtr toWgs84_;
    bool swapAxes_ = false;
    bool projected_ = false;
};

// A projected coordinate system with the size of its linear unit.
class ProjectedCoordinates : public Coordinates {
public:
    // Fails with "Only projected CS are valid for ProjectedCoordinates" for other systems.
    explicit ProjectedCoordinates(const std::string& definition);
    ProjectedCoordinates();
    ProjectedCoordinates(const LatLng& position, bool localTransverseMercator);
    ProjectedCoordinates(const ProjectedCoordinates&) = default;
    ProjectedCoordinates(ProjectedCoordinates&&) noexcept = default;
    ProjectedCoordinates& operator=(const ProjectedCoordinates&) = default;
    ProjectedCoordinates& operator=(ProjectedCoordinates&&) noexcept = default;
    ~ProjectedCoordinates() override = default;

    // Metres per linear unit of the system.
    double unitFactor() const { return metersPerUnit_; }

    CrsPoint latLngToMeters(const LatLng& position) const;
    LatLng metersToLatLng(const CrsPoint& meters) const;

private:
    double metersPerUnit_ = 1.0;
};

bool isValidDefinition(const std::string& definition, bool requireProjected);
bool isValidProjectedDefinition(const std::string& definition);
// Hands OGR a PROJ search path of that one directory.
void setProjSearchPath(const std::string& directory);
// Releases OGR's global spatial-reference state; once, at shutdown.
void cleanupOsr();

} // namespace corv::coordinates
