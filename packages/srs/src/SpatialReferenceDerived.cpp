// Derived references: parts, geographic form, bound forms, identification.
#include "srs/SpatialReference.h"

#include "CrsHelpers.h"
#include "SpatialReferenceHolder.h"
#include "srs/Error.h"
#include "srs/ProjEnvironment.h"
#include "srs/UtmZone.h"

#include <proj/common.hpp>
#include <proj/coordinateoperation.hpp>
#include <proj/util.hpp>

namespace kwarel::srs {

using namespace osgeo::proj;

// Counts coordinate axes. A compound gives 3 without a look at its parts, and a single system
// gives the length of its own axis list. A kind that is neither, even after unwrapping, gives 0,
// which horizontalPart refuses as fewer than two.
int dimension(const crs::CRS& crs) {
    if (dynamic_cast<const crs::CompoundCRS*>(&crs))
        return 3;
    const crs::CRS* single = &crs;
    // The base of a bound system may itself be bound, so the loop goes down to the first one that
    // is not. The raw pointer stays valid because each wrapper keeps its base alive.
    while (const auto* bound = dynamic_cast<const crs::BoundCRS*>(single))
        single = bound->baseCRS().get();
    if (const auto* s = dynamic_cast<const crs::SingleCRS*>(single))
        return static_cast<int>(s->coordinateSystem()->axisList().size());
    // A bound system over a compound: it carries heights like a compound does.
    if (dynamic_cast<const crs::CompoundCRS*>(single))
        return 3;
    return 0;
}

// True when the second axis lies a quarter turn clockwise from the first: north then east is
// clockwise, east then north is not. A pair with any other direction, such as up, gives false.
bool isClockwise(AxisDirection first, AxisDirection second) {
    using D = AxisDirection;
    return (first == D::North && second == D::East) || (first == D::East && second == D::South) ||
           (first == D::South && second == D::West) || (first == D::West && second == D::North);
}

bool isClockwise(const std::vector<AxisInfo>& axes) {
    return axes.size() >= 2 && isClockwise(axes[0].direction, axes[1].direction);
}

// A projected compound keeps its heights: the result is a new compound of the geographic base and
// the vertical part. If no vertical part is found, control falls through to the throw at the end
// instead of dropping the heights silently.
SpatialReference SpatialReference::toGeographic() const {
    if (isGeographic())
        return *this;
    if (isProjected()) {
        const auto held = mutableCrs(crs());
        if (auto geographic = held->extractGeographicCRS()) {
            const auto geographicNN = NN_NO_CHECK(std::static_pointer_cast<crs::CRS>(geographic));
            if (auto compound = asCompound(held)) {
                crs::CRSPtr vertical = held->extractVerticalCRS();
                if (!vertical && compound->componentReferenceSystems().size() >= 2)
                    vertical = compound->componentReferenceSystems()[1].as_nullable();
                if (vertical)
                    return SpatialReference(
                        crs::CompoundCRS::create(util::PropertyMap(), {geographicNN, NN_NO_CHECK(vertical)}));
            } else {
                return SpatialReference(geographicNN);
            }
        }
    }
    throw Error(ErrorCode::WrongType, std::string());
}

SpatialReference SpatialReference::horizontalPart() const {
    if (!(isGeographic() || isProjected() || isDerivedProjected() || isEngineering() || isCompound()))
        throw Error(ErrorCode::WrongType, std::string());
    const auto held = mutableCrs(crs());
    if (!isCompound()) {
        const int dims = dimension(*held);
        // Engineering systems need exactly two axes, the others at least two. A three-axis
        // geographic system therefore passes, while a three-axis engineering one is refused.
        if (dims < 2 || (isEngineering() && dims != 2))
            throw Error(ErrorCode::WrongType, std::string());
    }
    return SpatialReference(unboundCrs(horizontalOf(held)));
}

// Tries three sources in order: the vertical system PROJ extracts, the second component of a
// compound, and last the whole reference if it has a vertical axis itself.
SpatialReference SpatialReference::verticalPart() const {
    const auto held = mutableCrs(crs());
    crs::CRSPtr vertical = held->extractVerticalCRS();
    if (!vertical) {
        if (auto compound = asCompound(held); compound && compound->componentReferenceSystems().size() >= 2)
            vertical = compound->componentReferenceSystems()[1].as_nullable();
    }
    if (!vertical && hasVerticalAxis())
        vertical = held.as_nullable();
    if (!vertical)
        throw Error(ErrorCode::WrongType, std::string());
    return SpatialReference(NN_NO_CHECK(vertical));
}

SpatialReference SpatialReference::withGeoidModel(const std::string& geoidModel) const& {
    if (!isVertical())
        return *this;
    return SpatialReference(withGeoidModelName(mutableCrs(crs()), geoidModel));
}

// On a temporary the CRS is replaced inside the existing holder and the object moves itself out,
// so no second reference is built.
SpatialReference SpatialReference::withGeoidModel(const std::string& geoidModel) && {
    if (isVertical())
        holder_->crs = withGeoidModelName(mutableCrs(crs()), geoidModel).as_nullable();
    return std::move(*this);
}

SpatialReference SpatialReference::withoutBoundTransformation() const {
    const auto bound = canonicalBoundOrSelf(mutableCrs(crs()));
    if (const auto* b = dynamic_cast<const crs::BoundCRS*>(bound.get()))
        return SpatialReference(b->baseCRS());
    return *this;
}

std::optional<SpatialReference> SpatialReference::boundToWgs84() const {
    const auto held = mutableCrs(crs());
    const auto result = held->createBoundCRSToWGS84IfPossible(
        threadDatabaseContext().as_nullable(), operation::CoordinateOperationContext::IntermediateCRSUse::IF_NO_DIRECT_TRANSFORMATION);
    // PROJ hands back the same object when it cannot bind the system, so equal pointers mean there
    // is no result.
    if (result.get() == held.get())
        return std::nullopt;
    return SpatialReference(unboundCrs(result));
}

std::optional<SpatialReference> SpatialReference::identified(bool strict) const {
    if (auto candidate = identify(*crs(), strict))
        return SpatialReference(NN_NO_CHECK(candidate));
    return std::nullopt;
}

// The reference's own identifier wins. A compound without one is joined from its parts: EPSG:25832
// with EPSG:7837 gives "EPSG:25832+7837", and differing authorities give "A:1+B:2". If either part
// lacks an identifier the text is empty, not half a code.
std::string SpatialReference::authorityCode() const {
    if (const auto id = identifier())
        return id->first + ":" + id->second;
    if (isCompound()) {
        const auto horizontal = horizontalPart().identifier();
        const auto vertical = verticalPart().identifier();
        if (!horizontal || !vertical)
            return {};
        if (horizontal->first == vertical->first)
            return horizontal->first + ":" + horizontal->second + "+" + vertical->second;
        return horizontal->first + ":" + horizontal->second + "+" + vertical->first + ":" + vertical->second;
    }
    return {};
}

} // namespace kwarel::srs
