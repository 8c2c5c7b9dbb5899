#pragma once

#include <string>
#include <variant>

namespace kwarel::srs {

// Catalogue values; numbered in the order of the EPSG-based catalogue.
enum class AngularUnit { Degree, Grad, ArcSecond, CentesimalSecond, Microradian, Radian };

enum class LinearUnit {
    BritishChainBenoit1895A,
    BritishChainBenoit1895B,
    BritishChainSears1922,
    BritishChainSears1922Truncated,
    BritishFoot1865,
    BritishFoot1936,
    BritishFootBenoit1895A,
    BritishFootBenoit1895B,
    BritishFootSears1922,
    BritishFootSears1922Truncated,
    BritishLinkBenoit1895A,
    BritishLinkBenoit1895B,
    BritishLinkSears1922,
    BritishLinkSears1922Truncated,
    BritishYardBenoit1895A,
    BritishYardBenoit1895B,
    BritishYardSears1922,
    BritishYardSears1922Truncated,
    Centimetre,
    Chain,
    ClarkesChain,
    ClarkesFoot,
    ClarkesLink,
    ClarkesYard,
    Fathom,
    Foot,
    GermanLegalMetre,
    GoldCoastFoot,
    IndianFoot,
    IndianFoot1937,
    IndianFoot1962,
    IndianFoot1975,
    IndianYard,
    IndianYard1937,
    IndianYard1962,
    IndianYard1975,
    Kilometre,
    Link,
    Metre,
    Millimetre,
    NauticalMile,
    StatuteMile,
    UsSurveyChain,
    UsSurveyFoot,
    UsSurveyLink,
    UsSurveyMile,
    Yard,
};

enum class ScaleUnit { PartsPerMillion, Unity };

using UnitId = std::variant<AngularUnit, LinearUnit, ScaleUnit>;

// One catalogue row. toBase converts to radian, metre or part per million.
struct Unit {
    UnitId id;
    const char* name;
    const char* abbreviation;
    double toBase;
};

// Case-insensitive match of the full name; throws std::runtime_error when unknown.
const Unit& unitFromName(const std::string& name);
bool isUnitName(const std::string& name);

// Closest unit by relative difference |toBase - factor| / toBase; throws std::runtime_error
// unless that difference is strictly below `relativeTolerance`.
const Unit& linearUnitFromFactor(double factorToMetre, double relativeTolerance);
const Unit& angularUnitFromFactor(double factorToRadian, double relativeTolerance);

// value * from.toBase / to.toBase; the kinds are not compared.
double convertValue(double value, const Unit& from, const Unit& to);

const Unit& linearUnit(LinearUnit unit);
const Unit& metreUnit();
const Unit& radianUnit();
const Unit& partsPerMillionUnit();

} // namespace kwarel::srs
