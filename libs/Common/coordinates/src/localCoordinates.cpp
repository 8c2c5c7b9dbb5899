#include "coordinates/Coordinates.h"

#include "utils/Log.h"

#include <ogr_spatialref.h>
#include <ogr_srs_api.h>
#include <cpl_conv.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>

namespace corv::coordinates {
namespace {

// EPSG:4326 with its authority axis order: positions travel (latitude, longitude).
constexpr const char* wgs84Wkt =
    "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563,AUTHORITY[\"EPSG\",\"7030\"]],"
    "AUTHORITY[\"EPSG\",\"6326\"]],PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],"
    "UNIT[\"degree\",0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],AXIS[\"Latitude\",NORTH],"
    "AXIS[\"Longitude\",EAST],AUTHORITY[\"EPSG\",\"4326\"]]";

constexpr const char* utm32nWkt =
    "PROJCS[\"WGS 84 / UTM zone 32N\",GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,"
    "298.257223563,AUTHORITY[\"EPSG\",\"7030\"]],AUTHORITY[\"EPSG\",\"6326\"]],PRIMEM[\"Greenwich\",0,"
    "AUTHORITY[\"EPSG\",\"8901\"]],UNIT[\"degree\",0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],"
    "AUTHORITY[\"EPSG\",\"4326\"]],PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"latitude_of_origin\",0],"
    "PARAMETER[\"central_meridian\",9],PARAMETER[\"scale_factor\",0.9996],PARAMETER[\"false_easting\",500000],"
    "PARAMETER[\"false_northing\",0],UNIT[\"metre\",1,AUTHORITY[\"EPSG\",\"9001\"]],AXIS[\"Easting\",EAST],"
    "AXIS[\"Northing\",NORTH],AUTHORITY[\"EPSG\",\"32632\"]]";

OGRSpatialReference makeWgs84()
{
    OGRSpatialReference wgs84;
    if (wgs84.importFromWkt(wgs84Wkt) != OGRERR_NONE)
        throw std::runtime_error("Cannot import WGS84 definition");
    return wgs84;
}

struct CplString {
    char* text = nullptr;
    ~CplString() { CPLFree(text); }
    std::string str() const { return text ? std::string(text) : std::string(); }
};

// std::stoi's reading rule, with the error texts the callers expect.
int parseAuthorityCode(const char* text)
{
    std::string_view s(text);
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long value = 0;
    bool digits = false;
    bool overflow = false;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        digits = true;
        value = value * 10 + (s[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            overflow = true;
    }
    if (!digits)
        throw std::invalid_argument("invalid stoi argument");
    if (negative)
        value = -value;
    if (overflow || value > INT_MAX || value < INT_MIN)
        throw std::out_of_range("stoi argument out of range");
    return static_cast<int>(value);
}

bool firstAxisIsNorthSouth(OGRSpatialReference& srs)
{
    OGRAxisOrientation orientation = OAO_Other;
    srs.GetAxis(nullptr, 0, &orientation);
    return orientation == OAO_North || orientation == OAO_South;
}

void checkLatitude(double latitude)
{
    if (!(std::abs(latitude) <= 90.0))
        throw std::out_of_range("Latitude must be in range [-90, 90]");
}

} // namespace

void destroyTransformation(OGRCoordinateTransformation* transformation)
{
    if (transformation)
        OGRCoordinateTransformation::DestroyCT(transformation);
}

Coordinates::Coordinates(const std::string& definition)
{
    buildFromText(definition);
}

Coordinates::Coordinates()
{
    buildFromText(utm32nWkt);
}

Coordinates::Coordinates(const LatLng& position, bool localTransverseMercator)
{
    if (std::abs(position.latitude) > 84.0)
        throw std::out_of_range("Coordinates: Latitude must be in range [-84, 84]");
    if (localTransverseMercator) {
        buildLocalTransverseMercator(position);
        return;
    }
    if (position.latitude < -80.0)
        throw std::out_of_range("Coordinates: Latitude must be in range [-80, 84]");
    double lambda = std::fmod(position.longitude, 360.0);
    if (lambda > 180.0)
        lambda -= 360.0;
    else if (lambda <= -180.0)
        lambda += 360.0;
    int zone = static_cast<int>(std::floor((lambda + 180.0) / 6.0)) + 1;
    if (zone > 60)
        zone = 60;
    if (zone < 1) // a NaN longitude
        throw std::out_of_range("Coordinates: Longitude is not a number");
    const int code = (position.latitude < 0.0 ? 32700 : 32600) + zone;
    buildFromText("EPSG:" + std::to_string(code));
}

Coordinates::Coordinates(const Coordinates& other)
{
    buildFromText(other.toWkt(false));
}

Coordinates::Coordinates(Coordinates&& other) noexcept
{
    std::lock_guard lock(other.mutex_);
    swapAxes_ = other.swapAxes_;
    projected_ = other.projected_;
    definition_ = std::move(other.definition_);
    toSystem_ = std::move(other.toSystem_);
    toWgs84_ = std::move(other.toWgs84_);
}

Coordinates& Coordinates::operator=(const Coordinates& other)
{
    if (this != &other)
        buildFromText(other.toWkt(false));
    return *this;
}

Coordinates& Coordinates::operator=(Coordinates&& other) noexcept
{
    if (this != &other) {
        std::lock_guard lock(other.mutex_);
        swapAxes_ = other.swapAxes_;
        projected_ = other.projected_;
        definition_ = std::move(other.definition_);
        toSystem_ = std::move(other.toSystem_);
        toWgs84_ = std::move(other.toWgs84_);
    }
    return *this;
}

Coordinates::~Coordinates() = default;

void Coordinates::buildFromText(const std::string& text)
{
    // Built into locals first so that a failure leaves this object as it was.
    OGRSpatialReference wgs84 = makeWgs84();
    OGRSpatialReference srs;
    if (srs.SetFromUserInput(text.c_str()) != OGRERR_NONE)
        throw std::runtime_error("Cannot import this string: " + text);
    srs.AutoIdentifyEPSG();
    TransformationPtr toSystem(OGRCreateCoordinateTransformation(&wgs84, &srs));
    if (!toSystem)
        throw std::runtime_error("Cannot convert from WGS84 to this: " + text);
    TransformationPtr toWgs84(OGRCreateCoordinateTransformation(&srs, &wgs84));
    if (!toWgs84)
        throw std::runtime_error("Cannot convert to WGS84 to this: " + text);
    definition_ = text;
    toSystem_ = std::move(toSystem);
    toWgs84_ = std::move(toWgs84);
    swapAxes_ = firstAxisIsNorthSouth(*toWgs84_->GetSourceCS());
    projected_ = toWgs84_->GetSourceCS()->IsProjected() != 0;
}

void Coordinates::buildLocalTransverseMercator(const LatLng& position)
{
    const OGRSpatialReference wgs84 = makeWgs84();
    auto build = [&](double falseNorthing) {
        OGRSpatialReference srs(wgs84);
        if (srs.SetProjCS("WGS 84 / Local Coordinate System TM") != OGRERR_NONE)
            throw std::runtime_error("Cannot create Transverse Mercator projection CS");
        if (srs.SetTM(0.0, position.longitude, 1.0, 0.0, falseNorthing) != OGRERR_NONE)
            throw std::runtime_error("Cannot create local OGRSpatialReference local Transverse Mercator");
        if (srs.SetLinearUnits("Meter", 1.0) != OGRERR_NONE)
            throw std::runtime_error("Cannot create UNIT for Transverse Mercator projection");
        srs.AutoIdentifyEPSG();
        OGRSpatialReference source(wgs84);
        TransformationPtr toSystem(OGRCreateCoordinateTransformation(&source, &srs));
        TransformationPtr toWgs84(OGRCreateCoordinateTransformation(&srs, &source));
        if (!toSystem || !toWgs84)
            throw std::runtime_error("Cannot create conversion for local CS");
        toSystem_ = std::move(toSystem);
        toWgs84_ = std::move(toWgs84);
        projected_ = true;
    };
    build(0.0);
    const CrsPoint origin = latLngToCrs(position);
    build(-origin.y());
    definition_.clear();
    swapAxes_ = false;
}

double Coordinates::linearUnit() const
{
    std::lock_guard lock(mutex_);
    return system()->GetLinearUnits(nullptr);
}

OGRSpatialReference* Coordinates::system() const
{
    if (!toWgs84_)
        throw std::logic_error("Coordinates: moved-from object has no coordinate system");
    return toWgs84_->GetSourceCS();
}

std::string Coordinates::toWkt(bool pretty) const
{
    std::lock_guard lock(mutex_);
    CplString wkt;
    if (pretty)
        system()->exportToPrettyWkt(&wkt.text, FALSE);
    else
        system()->exportToWkt(&wkt.text);
    return wkt.str();
}

std::string Coordinates::name() const
{
    std::lock_guard lock(mutex_);
    const char* n = system()->GetName();
    return n ? n : "";
}

int Coordinates::epsgCode() const
{
    std::lock_guard lock(mutex_);
    OGRSpatialReference* srs = system();
    const char* node = srs->IsGeographic() ? "GEOGCS" : srs->IsProjected() ? "PROJCS" : nullptr;
    if (!node)
        return -1;
    const char* authority = srs->GetAuthorityName(node);
    if (!authority || !EQUAL(authority, "EPSG"))
        return -1;
    const char* code = srs->GetAuthorityCode(node);
    return parseAuthorityCode(code ? code : "");
}

bool Coordinates::isProjected() const
{
    return projected_;
}

CrsPoint Coordinates::latLngToCrs(const LatLng& position) const
{
    checkLatitude(position.latitude);
    double first = position.latitude;
    double second = std::fmod(position.longitude, 360.0);
    int ok = FALSE;
    {
        std::lock_guard lock(mutex_);
        if (!toSystem_)
            throw std::logic_error("Coordinates: moved-from object has no coordinate system");
        ok = toSystem_->Transform(1, &first, &second);
    }
    if (!ok || !std::isfinite(first) || !std::isfinite(second))
        throw TransformationError("Coordinates: cannot convert latitude " + std::to_string(position.latitude) +
                                  ", longitude " + std::to_string(position.longitude));
    if (swapAxes_ && isProjected())
        return {second, first};
    return {first, second};
}

LatLng Coordinates::crsToLatLng(const CrsPoint& point) const
{
    double first = point.x();
    double second = point.y();
    if (swapAxes_ && isProjected())
        std::swap(first, second);
    int ok = FALSE;
    {
        std::lock_guard lock(mutex_);
        if (!toWgs84_)
            throw std::logic_error("Coordinates: moved-from object has no coordinate system");
        ok = toWgs84_->Transform(1, &first, &second);
    }
    if (!ok || !std::isfinite(first) || !std::isfinite(second))
        throw TransformationError("Coordinates: cannot convert point " + std::to_string(point.x()) + ", " +
                                  std::to_string(point.y()));
    return {first, second};
}

ProjectedCoordinates::ProjectedCoordinates(const std::string& definition) : Coordinates(definition)
{
    if (!isProjected()) {
        CORV_LOG(corv::log::Error) << "Only projected CS are valid for ProjectedCoordinates " << '\n' << toWkt(false);
        throw std::runtime_error("Only projected CS are valid for ProjectedCoordinates");
    }
    metersPerUnit_ = linearUnit();
}

ProjectedCoordinates::ProjectedCoordinates() = default;

ProjectedCoordinates::ProjectedCoordinates(const LatLng& position, bool localTransverseMercator)
    : Coordinates(position, localTransverseMercator)
{
}

CrsPoint ProjectedCoordinates::latLngToMeters(const LatLng& position) const
{
    return latLngToCrs(position) * metersPerUnit_;
}

LatLng ProjectedCoordinates::metersToLatLng(const CrsPoint& meters) const
{
    return crsToLatLng(meters / metersPerUnit_);
}

bool isValidDefinition(const std::string& definition, bool requireProjected)
{
    try {
        OGRSpatialReference wgs84 = makeWgs84();
        OGRSpatialReference srs;
        if (srs.SetFromUserInput(definition.c_str()) != OGRERR_NONE)
            return false;
        srs.AutoIdentifyEPSG();
        TransformationPtr toSystem(OGRCreateCoordinateTransformation(&wgs84, &srs));
        TransformationPtr toWgs84(OGRCreateCoordinateTransformation(&srs, &wgs84));
        if (!toSystem || !toWgs84)
            return false;
        return !requireProjected || srs.IsProjected();
    } catch (...) {
        return false;
    }
}

bool isValidProjectedDefinition(const std::string& definition)
{
    return isValidDefinition(definition, true);
}

void setProjSearchPath(const std::string& directory)
{
    const char* const paths[] = {directory.c_str(), nullptr};
    OSRSetPROJSearchPaths(paths);
}

void cleanupOsr()
{
    OSRCleanup();
}

} // namespace corv::coordinates
