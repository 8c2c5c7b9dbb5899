/*
 * Rewrites a reference so that its heights follow the requested HeightMode. adjustForHeightMode
 * picks one of three paths: no override, a constant offset, or a custom geoid. Without an
 * override, a matching entry of the geoid table supplies the grid, and otherwise the reference is
 * merely promoted to 3D or loses its geoid model. The two explicit paths must first pass
 * checkGeoidAlternative. The offset path puts the vertical axis into the promoted horizontal part
 * and derives a new CRS from that, while both grid paths end in boundToGeoidGrid.
 */
#include "HeightAdjustment.h"

#include "CrsHelpers.h"
#include "srs/Error.h"
#include "srs/GeoidDescriptions.h"

#include <proj/common.hpp>
#include <proj/coordinateoperation.hpp>
#include <proj/util.hpp>

#include <locale>
#include <sstream>

namespace kwarel::srs::detail {

using namespace osgeo::proj;

namespace {
constexpr const char* kOffsetConversionName = "Ellipsoidal to gravity related height";

// Sets the name and nothing else, so a CRS rebuilt with these properties does not inherit the
// identifiers of its source, whose axes it no longer shares.
util::PropertyMap named(const std::string& name) {
    return util::PropertyMap().set(common::IdentifiedObject::NAME_KEY, name);
}
} // namespace

// The case numbers follow the order of the alternatives in HeightMode; if that order changes,
// std::get throws bad_variant_access instead of reading the wrong type. `area` is reachable only
// without an override.
SpatialReference adjustForHeightMode(const SpatialReference& reference, const HeightMode& mode, AreaHandle& area,
                                     const AxisReplacer& replaceAxis) {
    switch (mode.index()) {
    case 0: return adjustWithoutOverride(reference, area);
    case 1: return adjustForHeightOffset(reference, std::get<double>(mode), replaceAxis);
    default: return adjustForCustomGeoid(reference, std::get<CustomGeoid>(mode));
    }
}

SpatialReference adjustWithoutOverride(const SpatialReference& reference, AreaHandle& area) {
    if (!reference.isCompound())
        return reference.promotedTo3D();

    // A hit needs two matches: the authority code of the vertical part as the key, and the geoid
    // model name. A vertical part without a model yields an empty name, so it matches only entries
    // whose model is empty as well.
    const auto table = geoidDescriptions(false);
    if (!table.empty()) {
        const SpatialReference vertical = reference.verticalPart();
        const std::string key = vertical.authorityCode();
        const std::string model = vertical.geoidModelName();
        // Among equal keys the table's own order decides.
        const auto [begin, end] = table.equal_range(key);
        for (auto it = begin; it != end; ++it) {
            if (it->second.geoidModel != model)
                continue;
            // The table holds the interpolation CRS as user input, while the string constructor
            // reads WKT only, hence the conversion in between.
            const SpatialReference interpolation(
                wktFromUserInput(it->second.interpolationCrs, WktConvention::Wkt2_2019, kWktMultiLine));
            const CustomGeoid geoid{it->second.filename, vertical, interpolation};
            return boundToGeoidGrid(reference, geoid);
        }
    }

    // Reached only when the table gave no hit. Both models narrow the area of use, but only the
    // first is also removed from the reference; the second stays and the reference goes through
    // the ordinary promotion below.
    const std::string model = reference.geoidModelName();
    if (model == "CR-2005") {
        area = areaOfUseFromName("Czechia");
        return reference.withGeoidModel(std::string());
    }
    if (model == "DVRM05")
        area = areaOfUseFromName("Slovakia");
    return reference.promotedTo3D();
}

// Shared precondition of the two explicit modes. A reference that already names a geoid model is
// refused rather than silently overridden, and the third axis must point up because the offset
// arithmetic is written for heights, not depths.
void checkGeoidAlternative(const SpatialReference& reference) {
    if (!reference.isCompound() || !reference.geoidModelName().empty())
        throw Error(ErrorCode::ConversionInitFailed,
                    "Geoid alternatives are only accepted for compound CRS without a geoid model");
    const auto axes = reference.axes();
    if (axes.size() < 3 || axes[2].direction != AxisDirection::Up)
        throw Error(ErrorCode::ConversionInitFailed, "Bad axes definition");
}

// `offset` is counted in the unit of the vertical axis. The result is no longer compound: it is
// one derived 3D CRS built on the horizontal part.
SpatialReference adjustForHeightOffset(const SpatialReference& reference, double offset,
                                       const AxisReplacer& replaceAxis) {
    checkGeoidAlternative(reference);
    // checkGeoidAlternative has established that the reference is compound. Component 1 is its
    // vertical part, whose axis is reused below.
    const auto compound = asCompound(mutableCrs(reference.crs()));
    const auto verticalCs = coordinateSystemOf(compound->componentReferenceSystems().at(1));
    // Guard against a crash: a vertical component without a coordinate system or axis would be
    // dereferenced or read past its end.
    if (!verticalCs || verticalCs->axisList().empty())
        throw Error(ErrorCode::ConversionInitFailed, "Bad axes definition");
    const auto axis = verticalCs->axisList().front();

    // Promotion adds a third axis to the horizontal part, which replaceAxis then exchanges for the
    // vertical part's own axis, so that the heights keep their original unit and direction.
    const SpatialReference horizontal3D = reference.horizontalPart().promotedTo3D();
    const std::string name = horizontal3D.name() + " with height offset";
    const auto boundForm = canonicalBoundOrSelf(mutableCrs(horizontal3D.crs()));
    // Work on the base, keeping the bound form attached, so the kind tests see a geographic or
    // projected system; the bound transformation is put back around the derived result below.
    const auto replaced = unboundCrs(replaceAxis(boundForm, axis));
    const auto derived = heightOffsetReference(replaced, offset, axis, name);
    if (const auto* bound = dynamic_cast<const crs::BoundCRS*>(canonicalBoundOrSelf(replaced).get()))
        return SpatialReference(crs::BoundCRS::create(derived, bound->hubCRS(), bound->transformation()));
    return SpatialReference(derived);
}

// Rebuilds the CRS with its first two axes, its name and its datum or base unchanged and `axis` as
// the third. A 2D input works too, since the old third axis is never read. For a bound CRS the
// exchange recurses into the base, and the hub and transformation are wrapped around the result
// again.
crs::CRSNNPtr replaceVerticalAxis(const crs::CRSNNPtr& crs, const cs::CoordinateSystemAxisNNPtr& axis) {
    if (const auto geographic = std::dynamic_pointer_cast<crs::GeographicCRS>(crs.as_nullable())) {
        const auto& list = geographic->coordinateSystem()->axisList();
        auto ellipsoidal = cs::EllipsoidalCS::create(util::PropertyMap(), list.at(0), list.at(1), axis);
        return crs::GeographicCRS::create(named(geographic->nameStr()), geographic->datum(),
                                          geographic->datumEnsemble(), ellipsoidal);
    }
    if (const auto projected = std::dynamic_pointer_cast<crs::ProjectedCRS>(crs.as_nullable())) {
        const auto& list = projected->coordinateSystem()->axisList();
        auto cartesian = cs::CartesianCS::create(util::PropertyMap(), list.at(0), list.at(1), axis);
        return crs::ProjectedCRS::create(named(projected->nameStr()), projected->baseCRS(),
                                         projected->derivingConversion(), cartesian);
    }
    if (const auto* bound = dynamic_cast<const crs::BoundCRS*>(crs.get()))
        return crs::BoundCRS::create(replaceVerticalAxis(bound->baseCRS(), axis), bound->hubCRS(),
                                     bound->transformation());
    throw Error(ErrorCode::ConversionInitFailed, "Unsupported SRS type for transformation with geoid height");
}

// The classic locale keeps the decimal point: under a locale with a decimal comma the number would
// not be readable in a PROJ string.
std::string affineHeightStep(double offsetMetres) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << " +step +proj=affine +zoff=" << offsetMetres;
    return text.str();
}

// Derives a CRS whose height is the base height minus `offset`. With an offset of 45, a base
// height of 145 becomes 100, which is why both branches negate the value. A derived projected CRS
// passes the projected kind test but fails the cast to ProjectedCRS, so it ends in the final
// throw.
crs::CRSNNPtr heightOffsetReference(const crs::CRSNNPtr& base, double offset, const cs::CoordinateSystemAxisNNPtr& axis,
                                    const std::string& name) {
    const SpatialReference kind(base);
    const auto& unit = axis->unit();
    if (kind.isGeographic()) {
        const auto geographic = std::dynamic_pointer_cast<crs::GeographicCRS>(base.as_nullable());
        if (geographic) {
            // The two zero angles leave latitude and longitude alone. The length carries the axis
            // unit, so no conversion is needed here, unlike in the projected branch.
            auto conversion = operation::Conversion::createGeographic3DOffsets(
                named(kOffsetConversionName), common::Angle(0.0), common::Angle(0.0), common::Length(-offset, unit));
            return crs::DerivedGeographicCRS::create(named(name), NN_NO_CHECK(geographic), conversion,
                                                     geographic->coordinateSystem());
        }
    }
    if (kind.isProjected()) {
        const auto projected = std::dynamic_pointer_cast<crs::ProjectedCRS>(base.as_nullable());
        if (projected) {
            // The affine step works in metres. An offset of 10 on an axis in feet gives -10 *
            // 0.3048, so the step ends in +zoff=-3.048.
            const std::string step = affineHeightStep(-offset * unit.conversionToSI());
            // PROJ recognises this name prefix and takes the rest of the method name as the
            // operation itself, so the prefix must stay as it is and the parameter list can be
            // empty.
            auto method = operation::OperationMethod::create(named("PROJ-based operation method: " + step),
                                                             std::vector<operation::OperationParameterNNPtr>());
            auto conversion = operation::Conversion::create(named(kOffsetConversionName), method, {});
            return crs::DerivedProjectedCRS::create(named(name), NN_NO_CHECK(projected), conversion,
                                                    projected->coordinateSystem());
        }
    }
    throw Error(ErrorCode::ConversionInitFailed, "Unsupported SRS type for transformation with geoid height. The "
                                                 "horizontal component must be geographic or projected");
}

SpatialReference adjustForCustomGeoid(const SpatialReference& reference, const CustomGeoid& geoid) {
    checkGeoidAlternative(reference);
    return boundToGeoidGrid(reference, geoid);
}

// Needs a compound reference. Only the vertical part is bound to the grid; the horizontal part
// goes into the new compound as it was.
SpatialReference boundToGeoidGrid(const SpatialReference& reference, const CustomGeoid& geoid) {
    const SpatialReference vertical = reference.verticalPart();
    const SpatialReference horizontal = reference.horizontalPart();
    // The hub must be three-dimensional because the transformation leads from gravity-related
    // heights to ellipsoidal heights, which a 2D CRS cannot hold. The same CRS also serves as the
    // interpolation CRS in which the grid is looked up.
    const SpatialReference hub = geoid.interpolationCrs.promotedTo3D();
    const auto verticalCrs = mutableCrs(vertical.crs());
    const auto hubCrs = mutableCrs(hub.crs());
    const auto transformation = operation::Transformation::createGravityRelatedHeightToGeographic3D(
        named(hubCrs->nameStr() + " to " + vertical.name()), verticalCrs, hubCrs, hubCrs.as_nullable(),
        geoid.filename, {});
    const SpatialReference boundVertical(crs::BoundCRS::create(verticalCrs, hubCrs, transformation));
    return SpatialReference(makeCompound(mutableCrs(horizontal.crs()), mutableCrs(boundVertical.crs())));
}

} // namespace kwarel::srs::detail
