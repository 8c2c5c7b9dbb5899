/*
 * Converts positions between WGS 84 degrees and a coordinate system given as text, or one chosen
 * from a position. A definition text is turned into a pair of OGR transformations, one per
 * direction, which are copied from a process-wide cache when the same text was built before. Each
 * object owns its pair and runs it under its own mutex, while the cache has a separate one. The
 * projected variant adds a scale between CRS units and metres. Moving an object away leaves it
 * without transformations, and converting with it then throws std::logic_error.
 */
#include "coordinates/Coordinates.h"

#include "utils/Log.h"

#include <ogr_spatialref.h>
#include <ogr_srs_api.h>
#include <cpl_conv.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <map>
#include <string_view>

namespace corv::coordinates {
namespace {

// EPSG:4326 with its authority axis order: positions travel (latitude, longitude).
constexpr const char* wgs84Wkt =
    "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563,AUTHORITY[\"EPSG\",\"7030\"]],"
    "AUTHORITY[\"EPSG\",\"6326\"]],PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],"
    "UNIT[\"degree\",0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],AXIS[\"Latitude\",NORTH],"
    "AXIS[\"Longitude\",EAST],AUTHORITY[\"EPSG\",\"4326\"]]";

// The system of a default-constructed object. Its central meridian is 9 degrees and its false
// easting 500000, so latitude 0, longitude 9 maps to (500000, 0).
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
    // The axis mapping is left at OGR's default, the authority order. latLngToCrs and crsToLatLng
    // rely on this by passing and reading latitude first; another mapping strategy here would
    // exchange latitude and longitude.
    OGRSpatialReference wgs84;
    if (wgs84.importFromWkt(wgs84Wkt) != OGRERR_NONE)
        throw std::runtime_error("Cannot import WGS84 definition");
    return wgs84;
}

// Owns the buffer that an OGR export allocates and frees it with CPLFree, also when an exception
// passes through. Use one object per export, since a second export would overwrite the pointer to
// the first buffer.
struct CplString {
    char* text = nullptr;
    ~CplString() { CPLFree(text); }
    std::string str() const { return text ? std::string(text) : std::string(); }
};

// std::stoi's reading rule, with the error texts the callers expect.
int parseAuthorityCode(const char* text)
{
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // not a digit: " 32632x" gives 32632. A text without digits, the empty one included, throws
    // std::invalid_argument.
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
        // The bound is one above INT_MAX so that -2147483648 passes. A positive 2147483648 is not
        // flagged here but is refused by the range test after the sign is applied.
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
    // OAO_Other is the answer when no axis is found, so such a system counts as not north-south.
    // EPSG:3035 lists its northing first and gives true; UTM zone 32N lists its easting first and
    // gives false.
    OGRAxisOrientation orientation = OAO_Other;
    srs.GetAxis(nullptr, 0, &orientation);
    return orientation == OAO_North || orientation == OAO_South;
}

void checkLatitude(double latitude)
{
    // Written as a negated comparison so that NaN is refused too; latitude > 90 would let it
    // through.
    if (!(std::abs(latitude) <= 90.0))
        throw std::out_of_range("Latitude must be in range [-90, 90]");
}

bool checkDefinition(const std::string& definition, bool requireProjected);

// Null both for a null input and when OGR cannot clone, so callers must test the result.
TransformationPtr cloneOf(const TransformationPtr& transformation)
{
    return TransformationPtr(transformation ? transformation->Clone() : nullptr);
}

// The conversions built from each definition text, kept once per process: building one from a
// text (parsing, EPSG identification, the choice of the operation) costs milliseconds, a copy of a
// built one (OGR's Clone) a fraction of that. The key holds PROJ's search paths, so a definition
// read with other PROJ data is built anew. The cache is only used under its mutex (OGR objects are
// not safe for concurrent use); it is never destroyed at exit, when OGR's own state may be gone
// already, and is emptied by cleanupOsr().
struct BuiltSystem {
    TransformationPtr toSystem;
    TransformationPtr toWgs84;
    bool swapAxes = false;
    bool projected = false;
};

class SystemCache {
public:
    static SystemCache& instance()
    {
        static auto* cache = new SystemCache();
        return *cache;
    }

    static std::string keyOf(const std::string& definition)
    {
        std::string key;
        // The list ends with a null pointer and belongs to the caller, hence CSLDestroy below. An
        // empty line separates the paths from the definition: path /a and text EPSG:4326 give
        // "/a", an empty line, then "EPSG:4326".
        char** paths = OSRGetPROJSearchPaths();
        for (char** path = paths; path && *path; ++path) {
            key += *path;
            key += '\n';
        }
        CSLDestroy(paths);
        key += '\n';
        key += definition;
        return key;
    }

    // A copy of the conversions built from the key's definition; false when none is kept.
    bool copy(const std::string& key, BuiltSystem& out)
    {
        std::lock_guard lock(mutex_);
        const auto found = systems_.find(key);
        if (found == systems_.end())
            return false;
        // Cloned while the lock is held, because the stored objects are shared by all threads. The
        // output is written only once both clones exist; a failed clone is reported like a missing
        // entry, and buildFromText then builds from the text.
        TransformationPtr toSystem = cloneOf(found->second.toSystem);
        TransformationPtr toWgs84 = cloneOf(found->second.toWgs84);
        if (!toSystem || !toWgs84)
            return false;
        out.toSystem = std::move(toSystem);
        out.toWgs84 = std::move(toWgs84);
        out.swapAxes = found->second.swapAxes;
        out.projected = found->second.projected;
        return true;
    }

    // Stores clones, so the caller keeps ownership of what it built and can go on using it. A
    // failed clone just means nothing is cached. When two threads build the same text at once, the
    // later entry replaces the earlier one.
    void keep(const std::string& key, const BuiltSystem& built)
    {
        BuiltSystem kept;
        kept.swapAxes = built.swapAxes;
        kept.projected = built.projected;
        std::lock_guard lock(mutex_);
        kept.toSystem = cloneOf(built.toSystem);
        kept.toWgs84 = cloneOf(built.toWgs84);
        if (!kept.toSystem || !kept.toWgs84)
            return;
        // A bound on what a program reading many different systems keeps.
        if (systems_.size() >= 64)
            systems_.clear();
        systems_[key] = std::move(kept);
    }

    // Whether a definition was found valid (with or without a projection), by key.
    std::map<std::string, bool>& validity() { return validity_; }
    // Must be held for as long as the map from validity() is used, iterators included. The other
    // methods that touch the maps lock it themselves, so do not call them while holding it.
    std::mutex& mutex() { return mutex_; }

    void clear()
    {
        std::lock_guard lock(mutex_);
        systems_.clear();
        validity_.clear();
    }

private:
    std::mutex mutex_;
    std::map<std::string, BuiltSystem> systems_;
    std::map<std::string, bool> validity_;
};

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
    // The local projection accepts 84 degrees on both sides of the equator; the UTM branch below
    // narrows the southern limit to -80.
    if (std::abs(position.latitude) > 84.0)
        throw std::out_of_range("Coordinates: Latitude must be in range [-84, 84]");
    if (localTransverseMercator) {
        buildLocalTransverseMercator(position);
        return;
    }
    if (position.latitude < -80.0)
        throw std::out_of_range("Coordinates: Latitude must be in range [-80, 84]");
    // fmod keeps the sign and leaves a value between -360 and 360; one more turn brings it into
    // (-180, 180]. Longitude 190 becomes -170 and falls in zone 2.
    double lambda = std::fmod(position.longitude, 360.0);
    if (lambda > 180.0)
        lambda -= 360.0;
    else if (lambda <= -180.0)
        lambda += 360.0;
    // Zones are 6 degrees wide, counted from -180. Longitude 9 gives floor(189 / 6) + 1 = 32.
    // Exactly 180 would give 61 and is put into zone 60.
    int zone = static_cast<int>(std::floor((lambda + 180.0) / 6.0)) + 1;
    if (zone > 60)
        zone = 60;
    if (zone < 1) // a NaN longitude: without this its zone is undefined and names no system
        throw std::out_of_range("Coordinates: Longitude is not a number");
    // Latitude -33 with longitude 151 gives zone 56 and EPSG:32756. The equator counts as
    // northern.
    const int code = (position.latitude < 0.0 ? 32700 : 32600) + zone;
    buildFromText("EPSG:" + std::to_string(code));
}

Coordinates::Coordinates(const Coordinates& other)
{
    copyFrom(other);
}

Coordinates::Coordinates(Coordinates&& other) noexcept
{
    // Only the source needs locking, as no other thread can know the object under construction.
    // The mutex itself is not moved. The source ends with null transformations, which is how later
    // calls recognise a moved-from object.
    std::lock_guard lock(other.mutex_);
    swapAxes_ = other.swapAxes_;
    projected_ = other.projected_;
    definition_ = std::move(other.definition_);
    definitionIsWkt_ = other.definitionIsWkt_;
    other.definitionIsWkt_ = false;
    toSystem_ = std::move(other.toSystem_);
    toWgs84_ = std::move(other.toWgs84_);
}

Coordinates& Coordinates::operator=(const Coordinates& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void Coordinates::copyFrom(const Coordinates& other)
{
    // OGR's copies of the other's conversions; its definition becomes the other's WKT, written
    // when first asked for (writing WKT costs as much as reading it).
    TransformationPtr toSystem;
    TransformationPtr toWgs84;
    bool swapAxes = false;
    bool projected = false;
    {
        // The source's lock is released before this object's is taken. Holding both in sequence
        // could deadlock when two threads assign a = b and b = a. Everything that can fail happens
        // before the second lock, so a failed copy leaves this object unchanged.
        std::lock_guard lock(other.mutex_);
        if (!other.toSystem_ || !other.toWgs84_)
            throw std::logic_error("Coordinates: moved-from object has no coordinate system");
        toSystem = cloneOf(other.toSystem_);
        toWgs84 = cloneOf(other.toWgs84_);
        swapAxes = other.swapAxes_;
        projected = other.projected_;
    }
    if (!toSystem || !toWgs84)
        throw std::runtime_error("Coordinates: cannot copy the coordinate system");
    std::lock_guard lock(mutex_);
    toSystem_ = std::move(toSystem);
    toWgs84_ = std::move(toWgs84);
    swapAxes_ = swapAxes;
    projected_ = projected;
    definition_.clear();
    // Means that the text is still to be written: definition() exports it on the first call and
    // then clears the flag.
    definitionIsWkt_ = true;
}

// An object built from a text returns that text as given, such as "EPSG:32632", while a copy of it
// returns the full WKT. The reference points at the member, so a later assignment to this object
// changes what it shows.
const std::string& Coordinates::definition() const
{
    std::lock_guard lock(mutex_);
    if (definitionIsWkt_ && toWgs84_) {
        CplString wkt;
        system()->exportToWkt(&wkt.text);
        definition_ = wkt.str();
        definitionIsWkt_ = false;
    }
    return definition_;
}

Coordinates& Coordinates::operator=(Coordinates&& other) noexcept
{
    if (this != &other) {
        // Both objects are changed, so both locks are needed at once; scoped_lock takes them
        // without deadlock even when another thread moves in the opposite direction.
        std::scoped_lock lock(mutex_, other.mutex_);
        swapAxes_ = other.swapAxes_;
        projected_ = other.projected_;
        definition_ = std::move(other.definition_);
        definitionIsWkt_ = other.definitionIsWkt_;
        other.definitionIsWkt_ = false;
        toSystem_ = std::move(other.toSystem_);
        toWgs84_ = std::move(other.toWgs84_);
    }
    return *this;
}

Coordinates::~Coordinates() = default;

void Coordinates::buildFromText(const std::string& text)
{
    // Built into locals first so that a failure leaves this object as it was.
    SystemCache& cache = SystemCache::instance();
    const std::string key = SystemCache::keyOf(text);
    BuiltSystem built;
    if (!cache.copy(key, built)) {
        OGRSpatialReference wgs84 = makeWgs84();
        OGRSpatialReference srs;
        // SetFromUserInput accepts several forms, among them EPSG codes and WKT.
        if (srs.SetFromUserInput(text.c_str()) != OGRERR_NONE)
            throw std::runtime_error("Cannot import this string: " + text);
        // The result is ignored on purpose of use: a system without a matching EPSG code still
        // converts, and epsgCode() then reports -1.
        srs.AutoIdentifyEPSG();
        built.toSystem.reset(OGRCreateCoordinateTransformation(&wgs84, &srs));
        if (!built.toSystem)
            throw std::runtime_error("Cannot convert from WGS84 to this: " + text);
        built.toWgs84.reset(OGRCreateCoordinateTransformation(&srs, &wgs84));
        if (!built.toWgs84)
            throw std::runtime_error("Cannot convert to WGS84 to this: " + text);
        // Both flags are read from the system held by the transformation, the same one that
        // system() returns later.
        built.swapAxes = firstAxisIsNorthSouth(*built.toWgs84->GetSourceCS());
        built.projected = built.toWgs84->GetSourceCS()->IsProjected() != 0;
        cache.keep(key, built);
    }
    // Taken only for the exchange of members, so other threads can go on using the old system
    // during the slow build.
    std::lock_guard lock(mutex_);
    definition_ = text;
    definitionIsWkt_ = false;
    toSystem_ = std::move(built.toSystem);
    toWgs84_ = std::move(built.toWgs84);
    swapAxes_ = built.swapAxes;
    projected_ = built.projected;
}

// Sets up a Transverse Mercator system with the position at (0, 0). Its longitude becomes the
// central meridian, so x is 0 there, and scale 1 keeps lengths true along that meridian. The
// system is made twice, because the northing to subtract is known only after converting with the
// first one. The cache is not used.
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
    // With false northing 0 this y is the distance from the equator, about 4984944 metres at
    // latitude 45; negating it in the second build brings the position to y = 0. latLngToCrs locks
    // the mutex itself, so it must not be held here.
    const CrsPoint origin = latLngToCrs(position);
    build(-origin.y());
    // There is no input text for such a system, so definition() returns an empty string on this
    // object; toWkt() still describes it.
    definition_.clear();
    definitionIsWkt_ = false;
    swapAxes_ = false;
}

// Metres per unit of the system: 1 for metres, 0.3048 for international feet.
double Coordinates::linearUnit() const
{
    std::lock_guard lock(mutex_);
    return system()->GetLinearUnits(nullptr);
}

// Takes no lock itself, so callers must hold mutex_ for as long as they use the pointer, which
// belongs to toWgs84_.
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
    // The name belongs to the OGR object, so it is copied into a string before the lock is
    // released.
    return n ? n : "";
}

int Coordinates::epsgCode() const
{
    std::lock_guard lock(mutex_);
    OGRSpatialReference* srs = system();
    // The authority is looked up on the node matching the kind of system; one that is neither
    // geographic nor projected has no code here and gives -1. UTM zone 32N gives 32632.
    const char* node = srs->IsGeographic() ? "GEOGCS" : srs->IsProjected() ? "PROJCS" : nullptr;
    if (!node)
        return -1;
    const char* authority = srs->GetAuthorityName(node);
    if (!authority || !EQUAL(authority, "EPSG"))
        return -1;
    const char* code = srs->GetAuthorityCode(node);
    // An EPSG authority without a code reaches the parser as an empty text and throws
    // std::invalid_argument instead of giving -1.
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
    // Whole turns are dropped, so 370 is converted as 10. Transform overwrites both values in
    // place, which is why the error text below uses the original position.
    double second = std::fmod(position.longitude, 360.0);
    int ok = FALSE;
    {
        std::lock_guard lock(mutex_);
        if (!toSystem_)
            throw std::logic_error("Coordinates: moved-from object has no coordinate system");
        ok = toSystem_->Transform(1, &first, &second);
    }
    // A point OGR could not transform would otherwise come back as the input degrees taken for
    // metres, a plainly wrong position reported as a result.
    if (!ok || !std::isfinite(first) || !std::isfinite(second))
        throw TransformationError("Coordinates: cannot convert latitude " + std::to_string(position.latitude) +
                                  ", longitude " + std::to_string(position.longitude));
    // Projected results leave as (easting, northing) even if the system lists its northing first.
    // A geographic system is not swapped and keeps its own axis order, latitude first for
    // EPSG:4326.
    if (swapAxes_ && isProjected())
        return {second, first};
    return {first, second};
}

LatLng Coordinates::crsToLatLng(const CrsPoint& point) const
{
    double first = point.x();
    double second = point.y();
    // Undoes the exchange made by latLngToCrs before OGR sees the point. In EPSG:3035, (4321000,
    // 3210000) is passed as (3210000, 4321000) and gives latitude 52, longitude 10.
    if (swapAxes_ && isProjected())
        std::swap(first, second);
    int ok = FALSE;
    {
        std::lock_guard lock(mutex_);
        if (!toWgs84_)
            throw std::logic_error("Coordinates: moved-from object has no coordinate system");
        ok = toWgs84_->Transform(1, &first, &second);
    }
    // As above: an untransformed point is no position.
    if (!ok || !std::isfinite(first) || !std::isfinite(second))
        throw TransformationError("Coordinates: cannot convert point " + std::to_string(point.x()) + ", " +
                                  std::to_string(point.y()));
    return {first, second};
}

ProjectedCoordinates::ProjectedCoordinates(const std::string& definition) : Coordinates(definition)
{
    // The base class has already built the system, so its kind can be tested here; throwing
    // destroys it again.
    if (!isProjected()) {
        CORV_LOG(corv::log::Error) << "Only projected CS are valid for ProjectedCoordinates " << '\n' << toWkt(false);
        throw std::runtime_error("Only projected CS are valid for ProjectedCoordinates");
    }
    metersPerUnit_ = linearUnit();
}

ProjectedCoordinates::ProjectedCoordinates() = default;

// The unit is not read here because both kinds of system this constructor can build, UTM and the
// local projection, are in metres.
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
    // The reverse of latLngToMeters, so the division comes before the conversion: with feet, 304.8
    // metres is 1000 units.
    return crsToLatLng(meters / metersPerUnit_);
}

bool isValidDefinition(const std::string& definition, bool requireProjected)
{
    // The answer for a text is the same until PROJ's data changes: kept by key.
    SystemCache& cache = SystemCache::instance();
    // The prefix keeps the two questions apart: EPSG:4326 is valid in general but not when a
    // projected system is required.
    const std::string key = std::string(requireProjected ? "P" : "A") + SystemCache::keyOf(definition);
    {
        std::lock_guard lock(cache.mutex());
        const auto found = cache.validity().find(key);
        if (found != cache.validity().end())
            return found->second;
    }
    // Run without the lock because it is slow. Two threads may both check the same text, and they
    // then store the same answer.
    const bool valid = checkDefinition(definition, requireProjected);
    std::lock_guard lock(cache.mutex());
    if (cache.validity().size() >= 256)
        cache.validity().clear();
    cache.validity()[key] = valid;
    return valid;
}

namespace {

// Follows the steps of buildFromText, conversions in both directions included, so that a valid
// text is one the constructors can use. Keep the two in step. Exceptions become false.
bool checkDefinition(const std::string& definition, bool requireProjected)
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

} // namespace

bool isValidProjectedDefinition(const std::string& definition)
{
    return isValidDefinition(definition, true);
}

// Replaces the search paths with this one directory. Cache keys contain the paths, so texts are
// built and checked anew afterwards, while existing objects keep the transformations they have.
void setProjSearchPath(const std::string& directory)
{
    const char* const paths[] = {directory.c_str(), nullptr};
    OSRSetPROJSearchPaths(paths);
}

void cleanupOsr()
{
    // Must come before OSRCleanup, since the cached transformations have to be destroyed while
    // OGR's state still exists.
    SystemCache::instance().clear();
    OSRCleanup();
}

} // namespace corv::coordinates
