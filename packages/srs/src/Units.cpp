/*
 * Catalogue of angular, linear and scale units, with lookup by name, by conversion factor and by
 * enumeration value. The units live in constant tables, and every lookup returns a reference into
 * them, so results stay valid for the life of the program and are not freed by the caller. Names
 * go through one index shared by the three kinds, while factors are searched within one kind only.
 * Each unit stores its size in the base of its kind, which is all that conversion needs.
 */
#include "srs/Units.h"

#include "srs/Error.h"

#include <array>
#include <cmath>
#include <locale>
#include <numbers>
#include <stdexcept>
#include <map>

namespace kwarel::srs {

namespace {

constexpr double kPi = std::numbers::pi;

// Searched in this order.
const std::array<Unit, 6> kAngularUnits = {{
    {AngularUnit::ArcSecond, "arc-second", "\"", kPi / 648000.0},
    {AngularUnit::Grad, "grad", "grad", kPi / 200.0},
    {AngularUnit::Degree, "degree", "deg", kPi / 180.0},
    {AngularUnit::Microradian, "microradian", "urad", 1e-06},
    {AngularUnit::CentesimalSecond, "centesimal second", "cs", kPi / 2000000.0},
    {AngularUnit::Radian, "radian", "rad", 1.0},
}};

// Factors are in metres. linearUnit uses the enumeration value as the position in this table, so
// the entries must stay in the order of LinearUnit; inserting or sorting rows on one side alone
// would return wrong units without an error.
const std::array<Unit, 47> kLinearUnits = {{
    {LinearUnit::BritishChainBenoit1895A, "British chain (Benoit 1895 A)", "chBnA", 20.1167824},
    {LinearUnit::BritishChainBenoit1895B, "British chain (Benoit 1895 B)", "chBnB", 20.116782494375872},
    {LinearUnit::BritishChainSears1922, "British chain (Sears 1922)", "chSe", 20.116765121552632},
    {LinearUnit::BritishChainSears1922Truncated, "British chain (Sears 1922 truncated)", "chSe(T)", 20.116756},
    {LinearUnit::BritishFoot1865, "British foot (1865)", "ftBr(65)", 0.30480083333333335},
    {LinearUnit::BritishFoot1936, "British foot (1936)", "ftBr(36)", 0.3048007491},
    {LinearUnit::BritishFootBenoit1895A, "British foot (Benoit 1895 A)", "ftBnA", 0.3047997333333333},
    {LinearUnit::BritishFootBenoit1895B, "British foot (Benoit 1895 B)", "ftBnB", 0.30479973476327077},
    {LinearUnit::BritishFootSears1922, "British foot (Sears 1922)", "ftSe", 0.3047994715386762},
    {LinearUnit::BritishFootSears1922Truncated, "British foot (Sears 1922 truncated)", "ftSe(T)", 0.30479933333333337},
    {LinearUnit::BritishLinkBenoit1895A, "British link (Benoit 1895 A)", "lkBnA", 0.201167824},
    {LinearUnit::BritishLinkBenoit1895B, "British link (Benoit 1895 B)", "lkBnB", 0.2011678249437587},
    {LinearUnit::BritishLinkSears1922, "British link (Sears 1922)", "lkSe", 0.2011676512155263},
    {LinearUnit::BritishLinkSears1922Truncated, "British link (Sears 1922 truncated)", "lkSe(T)", 0.20116756},
    {LinearUnit::BritishYardBenoit1895A, "British yard (Benoit 1895 A)", "ydBnA", 0.9143992},
    {LinearUnit::BritishYardBenoit1895B, "British yard (Benoit 1895 B)", "ydBnB", 0.9143992042898124},
    {LinearUnit::BritishYardSears1922, "British yard (Sears 1922)", "ydSe", 0.9143984146160287},
    {LinearUnit::BritishYardSears1922Truncated, "British yard (Sears 1922 truncated)", "ydSe(T)", 0.914398},
    {LinearUnit::Centimetre, "centimetre", "cm", 0.01},
    {LinearUnit::Chain, "chain", "ch", 20.1168},
    {LinearUnit::ClarkesChain, "Clarke's chain", "chCla", 20.1166195164},
    {LinearUnit::ClarkesFoot, "Clarke's foot", "ftCla", 0.3047972654},
    {LinearUnit::ClarkesLink, "Clarke's link", "lkCla", 0.201166195164},
    {LinearUnit::ClarkesYard, "Clarke's yard", "ydCla", 0.9143917962},
    {LinearUnit::Fathom, "fathom", "f", 1.8288},
    {LinearUnit::Foot, "foot", "ft", 0.3048},
    {LinearUnit::GermanLegalMetre, "German legal metre", "GLM", 1.0000135965},
    {LinearUnit::GoldCoastFoot, "Gold Coast foot", "ftGC", 0.3047997101815088},
    {LinearUnit::IndianFoot, "Indian foot", "ftInd", 0.30479951024814694},
    {LinearUnit::IndianFoot1937, "Indian foot (1937)", "ftInd(37)", 0.30479841},
    {LinearUnit::IndianFoot1962, "Indian foot (1962)", "ftInd(62)", 0.3047996},
    {LinearUnit::IndianFoot1975, "Indian foot (1975)", "ftInd(75)", 0.3047995},
    {LinearUnit::IndianYard, "Indian yard", "ydInd", 0.9143985307444408},
    {LinearUnit::IndianYard1937, "Indian yard (1937)", "ydInd(37)", 0.91439523},
    {LinearUnit::IndianYard1962, "Indian yard (1962)", "ydInd(62)", 0.9143988},
    {LinearUnit::IndianYard1975, "Indian yard (1975)", "ydInd(75)", 0.9143985},
    {LinearUnit::Kilometre, "kilometre", "km", 1000.0},
    {LinearUnit::Link, "link", "lk", 0.201168},
    {LinearUnit::Metre, "metre", "m", 1.0},
    {LinearUnit::Millimetre, "millimetre", "mm", 0.001},
    {LinearUnit::NauticalMile, "nautical mile", "NM", 1852.0},
    {LinearUnit::StatuteMile, "Statute mile", "mi", 1609.344},
    {LinearUnit::UsSurveyChain, "US survey chain", "chUS", 20.11684023368047},
    {LinearUnit::UsSurveyFoot, "US survey foot", "ftUS", 0.30480060960121924},
    {LinearUnit::UsSurveyLink, "US survey link", "lkUS", 0.2011684023368047},
    {LinearUnit::UsSurveyMile, "US survey mile", "miUS", 1609.3472186944375},
    {LinearUnit::Yard, "yard", "yd", 0.9144},
}};

// The base here is one part per million, not unity: a scale of 0.9996 unity is 0.9996 * 1000000 /
// 1 = 999600 ppm.
const std::array<Unit, 2> kScaleUnits = {{
    {ScaleUnit::PartsPerMillion, "parts per million", "ppm", 1.0},
    {ScaleUnit::Unity, "unity", "u", 1000000.0},
}};

std::string lowerCase(const std::string& text) {
    const auto& classic = std::locale::classic();
    std::string lowered = text;
    for (char& c : lowered)
        c = std::tolower(c, classic);
    return lowered;
}

// Built once, on first use; initialisation of a local static is thread-safe. The map stores
// pointers into the constant tables. emplace keeps the first entry for a repeated name, so angular
// units would win over linear ones, and linear over scale.
const std::map<std::string, const Unit*>& nameIndex() {
    static const auto index = [] {
        std::map<std::string, const Unit*> map;
        for (const auto& unit : kAngularUnits)
            map.emplace(lowerCase(unit.name), &unit);
        for (const auto& unit : kLinearUnits)
            map.emplace(lowerCase(unit.name), &unit);
        for (const auto& unit : kScaleUnits)
            map.emplace(lowerCase(unit.name), &unit);
        return map;
    }();
    return index;
}

// Finds the nearest unit first and applies the tolerance afterwards, so a loose tolerance does not
// let an early row win. For 0.3048006 with tolerance 1e-5, the foot is within reach at about 2e-6,
// but the US survey foot at about 3e-8 is returned.
template <std::size_t N>
const Unit* closestUnit(const std::array<Unit, N>& units, double factor, double tolerance) {
    const Unit* best = nullptr;
    double bestDifference = 0.0;
    for (const auto& unit : units) {
        // The difference is relative to the unit's own size, so one tolerance serves millimetres
        // and miles alike.
        const double difference = std::abs(unit.toBase - factor) / unit.toBase;
        // The null test lets the first unit in whatever its difference. On a tie the earlier row
        // stays.
        if (best == nullptr || difference < bestDifference) {
            best = &unit;
            bestDifference = difference;
        }
    }
    // NaN compares false: a NaN factor never finds a unit.
    return tolerance > bestDifference ? best : nullptr;
}

} // namespace

// Ignores letter case but otherwise needs the full name: "Metre" is found, while the abbreviation
// "m" is not. Throws when nothing matches.
const Unit& unitFromName(const std::string& name) {
    const auto& index = nameIndex();
    const auto it = index.find(lowerCase(name));
    if (it == index.end())
        throw std::runtime_error("No unit found for '" + name + "'");
    return *it->second;
}

// Asks unitFromName itself, so the two cannot disagree about what counts as a name. A miss costs a
// thrown and caught exception.
bool isUnitName(const std::string& name) {
    try {
        unitFromName(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The tolerance is a fraction of the unit's size, not metres, and must be above the difference:
// zero matches nothing, not even an exact factor.
const Unit& linearUnitFromFactor(double factorToMetre, double relativeTolerance) {
    if (const Unit* unit = closestUnit(kLinearUnits, factorToMetre, relativeTolerance))
        return *unit;
    throw std::runtime_error("No length unit found for factor '" + formatDouble(factorToMetre) + "'");
}

const Unit& angularUnitFromFactor(double factorToRadian, double relativeTolerance) {
    if (const Unit* unit = closestUnit(kAngularUnits, factorToRadian, relativeTolerance))
        return *unit;
    throw std::runtime_error("No angle unit found for factor '" + formatDouble(factorToRadian) + "'");
}

// Goes through the shared base, so both units must be of the same kind. 90 grad to degrees is 90 *
// (pi / 200) / (pi / 180) = 81.
double convertValue(double value, const Unit& from, const Unit& to) {
    return value * from.toBase / to.toBase;
}

const Unit& linearUnit(LinearUnit unit) {
    // A negative value becomes a very large unsigned index, so the single upper check below covers
    // both ends.
    const auto index = static_cast<std::size_t>(unit);
    // An id cast from a number outside the enumeration would read past the catalogue.
    if (index >= kLinearUnits.size())
        throw std::out_of_range("linear unit out of range");
    return kLinearUnits[index];
}

const Unit& metreUnit() {
    // The name lookup runs on the first call only; later calls return the stored reference.
    static const Unit& metre = unitFromName("metre");
    return metre;
}

const Unit& radianUnit() { return unitFromName("radian"); }

const Unit& partsPerMillionUnit() {
    static const Unit& ppm = unitFromName("parts per million");
    return ppm;
}

} // namespace kwarel::srs
