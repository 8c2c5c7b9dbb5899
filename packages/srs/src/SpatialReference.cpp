/*
 * Wraps a PROJ CRS in a value type that can be built from WKT, from two parts or from an existing
 * CRS. User input takes one detour: wktFromUserInput turns it into WKT, which the constructor then
 * parses. The holder keeps the CRS in its unbound form when it comes from text, and export goes
 * back to the bound form where there is one. Parsing and comparison use the calling thread's
 * database context. A moved-from object has no holder; name() and crs() tolerate that, but queries
 * that dereference crs() need a held CRS.
 */
#include "srs/SpatialReference.h"

#include "CrsHelpers.h"
#include "SpatialReferenceHolder.h"
#include "srs/Error.h"
#include "srs/ProjEnvironment.h"

#include <proj/io.hpp>
#include <proj/util.hpp>

#include <iomanip>
#include <locale>
#include <sstream>

namespace kwarel::srs {

using namespace osgeo::proj;


SpatialReference::SpatialReference(const std::string& wkt) : holder_(std::make_unique<Holder>()) {
    try {
        io::WKTParser parser;
        // Non-strict parsing lets PROJ accept WKT with minor deviations from the grammar.
        parser.setStrict(false);
        parser.attachDatabaseContext(threadDatabaseContext().as_nullable());
        const auto object = parser.createFromWKT(wkt);
        if (auto parsed = util::nn_dynamic_pointer_cast<crs::CRS>(object)) {
            holder_->crs = unboundCrs(NN_NO_CHECK(parsed)).as_nullable();
            return;
        }
    } catch (const std::exception& e) {
        throw Error(ErrorCode::InitFailed, std::string(e.what()) + " in " + wkt);
    }
    // Reached when the text is valid WKT but describes something other than a CRS, such as a lone
    // datum.
    throw Error(ErrorCode::InitFailed, wkt);
}

namespace {

// The horizontal part must bring exactly two axes and the vertical part exactly one, so a compound
// always has three. A 3D geographic CRS is therefore refused as a horizontal part.
bool acceptableHorizontal(const SpatialReference& h) {
    if (h.isCompound() || h.hasVerticalAxis())
        return false;
    const auto cs = coordinateSystemOf(mutableCrs(h.crs()));
    return cs && cs->axisList().size() == 2;
}

bool acceptableVertical(const SpatialReference& v) {
    if (v.isCompound() || !v.hasVerticalAxis())
        return false;
    const auto cs = coordinateSystemOf(mutableCrs(v.crs()));
    return cs && cs->axisList().size() == 1;
}

} // namespace

// Two engineering parts are refused together, though either one may be combined with a part of
// another kind.
SpatialReference::SpatialReference(const SpatialReference& horizontal, const SpatialReference& vertical)
    : holder_(std::make_unique<Holder>()) {
    if (!acceptableHorizontal(horizontal) || !acceptableVertical(vertical) ||
        (horizontal.isEngineering() && vertical.isEngineering()))
        throw Error(ErrorCode::InitFailed, "Unable to create compound coordinate SpatialReference from \"" +
                                               horizontal.name() + " + " + vertical.name() + "\"");
    holder_->crs = makeCompound(mutableCrs(horizontal.crs()), mutableCrs(vertical.crs())).as_nullable();
}

namespace {
// The vertical text is parsed first, so its error wins when both are bad.
std::pair<SpatialReference, SpatialReference> parseParts(const std::string& horizontalWkt,
                                                         const std::string& verticalWkt) {
    SpatialReference vertical(verticalWkt);
    SpatialReference horizontal(horizontalWkt);
    return {std::move(horizontal), std::move(vertical)};
}
} // namespace

// Builds the compound in the lambda and delegates to the move constructor, so both texts pass the
// same checks as two ready-made parts.
SpatialReference::SpatialReference(const std::string& horizontalWkt, const std::string& verticalWkt)
    : SpatialReference([&] {
          auto parts = parseParts(horizontalWkt, verticalWkt);
          return SpatialReference(parts.first, parts.second);
      }()) {}

// Stores the CRS as given. A BoundCRS stays bound here, unlike in the WKT constructor, so callers
// that want the unbound form apply unboundCrs first.
SpatialReference::SpatialReference(const crs::CRSNNPtr& crs)
    : holder_(std::make_unique<Holder>(Holder{crs.as_nullable()})) {}

// Accepts a nullable pointer and turns null into an error, so that no object is created around an
// empty CRS.
SpatialReference::SpatialReference(CrsPtr crs, PrivateTag) : holder_(std::make_unique<Holder>()) {
    if (!crs)
        throw Error(ErrorCode::InitFailed, "private constructor");
    holder_->crs = std::move(crs);
}

SpatialReference::SpatialReference(const SpatialReference& other)
    : holder_(other.holder_ ? std::make_unique<Holder>(*other.holder_) : nullptr) {}

SpatialReference::SpatialReference(SpatialReference&& other) noexcept = default;

// The copy is completed before this object changes, so a failed allocation leaves the old value in
// place.
SpatialReference& SpatialReference::operator=(const SpatialReference& other) {
    if (this != &other) {
        SpatialReference copy(other);
        *this = std::move(copy);
    }
    return *this;
}

SpatialReference& SpatialReference::operator=(SpatialReference&& other) noexcept = default;

SpatialReference::~SpatialReference() = default;

SpatialReference::CrsPtr SpatialReference::crs() const { return holder_ ? holder_->crs : nullptr; }

std::string SpatialReference::name() const {
    if (!holder_ || !holder_->crs)
        return "Unknown";
    return holder_->crs->nameStr();
}

bool SpatialReference::isGeographic() const { return containsKind<crs::GeographicCRS>(mutableCrs(crs())); }

// In PROJ a DerivedProjectedCRS is not a subclass of ProjectedCRS, so it needs its own test.
bool SpatialReference::isProjected() const {
    const auto c = mutableCrs(crs());
    return containsKind<crs::ProjectedCRS>(c) || containsKind<crs::DerivedProjectedCRS>(c);
}

bool SpatialReference::isVertical() const { return containsKind<crs::VerticalCRS>(mutableCrs(crs())); }
bool SpatialReference::isBound() const { return containsKind<crs::BoundCRS>(mutableCrs(crs())); }
bool SpatialReference::isDerived() const { return containsKind<crs::DerivedCRS>(mutableCrs(crs())); }

bool SpatialReference::isDerivedProjected() const {
    return containsKind<crs::DerivedProjectedCRS>(mutableCrs(crs()));
}

bool SpatialReference::isCompound() const { return dynamic_cast<const crs::CompoundCRS*>(crs().get()) != nullptr; }

bool SpatialReference::isEngineering() const {
    return !isCompound() && dynamic_cast<const crs::EngineeringCRS*>(crs().get()) != nullptr;
}

// A compound counts as having a vertical axis. An engineering CRS counts only if its single axis
// points up, so the 3D engineering kind does not, although it has a Z axis.
bool SpatialReference::hasVerticalAxis() const {
    if (isVertical() || isCompound())
        return true;
    if (isEngineering()) {
        const auto list = axes();
        return list.size() == 1 && list.front().direction == AxisDirection::Up;
    }
    return false;
}

// A compound is local unless it joins a real vertical CRS with a geographic or projected one. An
// engineering plane with a vertical CRS is therefore local, and so is a projected CRS with an
// engineering height.
bool SpatialReference::isLocal() const {
    if (isEngineering())
        return true;
    return isCompound() && !(isVertical() && (isGeographic() || isProjected() || isDerivedProjected()));
}

// Only the first model is reported. The result is empty both without a vertical part and for a
// vertical part that names no model.
std::string SpatialReference::geoidModelName() const {
    const auto vertical = crs()->extractVerticalCRS();
    if (vertical && !vertical->geoidModel().empty())
        return vertical->geoidModel().front()->nameStr();
    return {};
}

std::string SpatialReference::toWkt(WktConvention convention, unsigned flags) const {
    return exportWkt(canonicalBoundOrSelf(mutableCrs(crs())).as_nullable(), convention, flags);
}

std::vector<AxisInfo> SpatialReference::axes() const { return axesOf(mutableCrs(crs())); }

// PROJ reports a missing EPSG code as a number that is not positive, which becomes nullopt here.
std::optional<int> SpatialReference::epsgCode() const {
    const int code = crs()->getEPSGCode();
    if (code <= 0)
        return std::nullopt;
    return code;
}

// Returns authority and code of the first identifier; a missing code space becomes an empty string
// rather than a missing result.
std::optional<std::pair<std::string, std::string>> SpatialReference::identifier() const {
    const auto& ids = crs()->identifiers();
    if (ids.empty())
        return std::nullopt;
    const auto& id = ids.front();
    return std::make_pair(id->codeSpace() ? *id->codeSpace() : std::string(), id->code());
}

// The geoid model names are compared separately, so two references that PROJ finds equivalent
// still differ if their models do.
bool SpatialReference::operator==(const SpatialReference& other) const {
    const bool equivalent = crs()->isEquivalentTo(other.crs().get(), util::IComparable::Criterion::EQUIVALENT,
                                                  threadDatabaseContext().as_nullable());
    return equivalent && geoidModelName() == other.geoidModelName();
}

// ------------------------------------------------------------ free functions

namespace {

// Text made up of blanks alone gives an empty string. For two spaces, EPSG:4326 and a newline,
// first is 2 and last is 10, so 9 characters remain.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

} // namespace

// Accepts whatever PROJ can read as a CRS, such as an authority code, a PROJ string or WKT. The
// final false switches off the legacy rules for +init strings. Error messages quote the trimmed
// input.
std::string wktFromUserInput(std::string input, WktConvention convention, unsigned flags) {
    input = trimmed(input);
    try {
        auto object = io::createFromUserInput(input, threadDatabaseContext().as_nullable(), false);
        auto parsed = util::nn_dynamic_pointer_cast<crs::CRS>(object);
        if (!parsed)
            throw Error(ErrorCode::InvalidUserInput, input);
        return exportWkt(parsed, convention, flags);
    } catch (const std::exception& e) {
        throw Error(ErrorCode::InvalidUserInput, std::string(e.what()) + " in " + input);
    }
}

// Unreadable input fails in the first step as InvalidUserInput; only a problem with the generated
// WKT would surface as InitFailed.
SpatialReference makeSpatialReference(const std::string& input) {
    return SpatialReference(wktFromUserInput(input, WktConvention::Wkt2_2019, kWktMultiLine));
}

SpatialReference promoteTo3D(const SpatialReference& reference) { return reference.promotedTo3D(); }

// Writes the WKT by hand for a CRS with no tie to the Earth. The single length unit at the end
// applies to all axes, and the vertical kind has one axis pointing up, which is what
// hasVerticalAxis looks for.
std::string engineeringWkt(EngineeringKind kind, const std::string& name, LinearUnit unit) {
    const Unit& row = linearUnit(unit);
    std::string wkt = "ENGCRS[\"" + name + "\", ";
    wkt += "EDATUM[\"datum\",ANCHOR[\"anchor\"]], ";
    switch (kind) {
    case EngineeringKind::Horizontal2D:
        wkt += "CS[Cartesian, 2], AXIS[\"X\",east, ORDER[1]], AXIS[\"Y\",north, ORDER[2]], ";
        break;
    case EngineeringKind::Cartesian3D:
        wkt += "CS[Cartesian, 3], AXIS[\"X\",east, ORDER[1]], AXIS[\"Y\",north, ORDER[2]], "
               "AXIS[\"Z\",up, ORDER[3]], ";
        break;
    case EngineeringKind::Vertical:
        wkt += "CS[vertical, 1], AXIS[\"gravity-related height (H)\",up, ORDER[1]], ";
        break;
    }
    std::ostringstream factor;
    // A decimal comma from the global locale would split the factor into two WKT values. Fifteen
    // digits keep factors such as 0.3048 exact in the text, where the stream default of six would
    // shorten longer ones.
    factor.imbue(std::locale::classic());
    factor << std::setprecision(15) << row.toBase;
    wkt += "LENGTHUNIT[\"";
    wkt += row.name;
    wkt += "\", ";
    wkt += factor.str();
    // Closes both the length unit and the surrounding ENGCRS.
    wkt += "]]";
    return wkt;
}

} // namespace kwarel::srs
