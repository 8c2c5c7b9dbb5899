// Derived references: parts, geographic form, bound forms, identification, 3D promotion.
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
using detail::mutableCrs;

int dimension(const crs::CRS& crs) {
    if (dynamic_cast<const crs::CompoundCRS*>(&crs))
        return 3;
    const crs::CRS* single = &crs;
    while (const auto* bound = dynamic_cast<const crs::BoundCRS*>(single))
        single = bound->baseCRS().get();
    if (const auto* s = dynamic_cast<const crs::SingleCRS*>(single))
        return static_cast<int>(s->coordinateSystem()->axisList().size());
    // A bound system over a compound: it carries heights like a compound does.
    if (dynamic_cast<const crs::CompoundCRS*>(single))
        return 3;
    return 0;
}

bool isClockwise(AxisDirection first, AxisDirection second) {
    using D = AxisDirection;
    return (first == D::North && second == D::East) || (first == D::East && second == D::South) ||
           (first == D::South && second == D::West) || (first == D::West && second == D::North);
}

bool isClockwise(const std::vector<AxisInfo>& axes) {
    return axes.size() >= 2 && isClockwise(axes[0].direction, axes[1].direction);
}

SpatialReference SpatialReference::toGeographic() const {
    if (isGeographic())
        return *this;
    if (isProjected()) {
        const auto held = mutableCrs(crs());
        if (auto geographic = held->extractGeographicCRS()) {
            const auto geographicNN = NN_NO_CHECK(std::static_pointer_cast<crs::CRS>(geographic));
            if (auto compound = detail::asCompound(held)) {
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
        if (dims < 2 || (isEngineering() && dims != 2))
            throw Error(ErrorCode::WrongType, std::string());
    }
    return SpatialReference(detail::unboundCrs(detail::horizontalOf(held)));
}

SpatialReference SpatialReference::verticalPart() const {
    const auto held = mutableCrs(crs());
    crs::CRSPtr vertical = held->extractVerticalCRS();
    if (!vertical) {
        if (auto compound = detail::asCompound(held); compound && compound->componentReferenceSystems().size() >= 2)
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
    return SpatialReference(detail::withGeoidModelName(mutableCrs(crs()), geoidModel));
}

SpatialReference SpatialReference::withGeoidModel(const std::string& geoidModel) && {
    if (isVertical())
        holder_->crs = detail::withGeoidModelName(mutableCrs(crs()), geoidModel).as_nullable();
    return std::move(*this);
}

SpatialReference SpatialReference::withoutBoundTransformation() const {
    const auto bound = detail::canonicalBoundOrSelf(mutableCrs(crs()));
    if (const auto* b = dynamic_cast<const crs::BoundCRS*>(bound.get()))
        return SpatialReference(b->baseCRS());
    return *this;
}

std::optional<SpatialReference> SpatialReference::boundToWgs84() const {
    const auto held = mutableCrs(crs());
    const auto result = held->createBoundCRSToWGS84IfPossible(
        threadDatabaseContext().as_nullable(), operation::CoordinateOperationContext::IntermediateCRSUse::IF_NO_DIRECT_TRANSFORMATION);
    if (result.get() == held.get())
        return std::nullopt;
    return SpatialReference(detail::unboundCrs(result));
}

std::optional<SpatialReference> SpatialReference::identified(bool strict) const {
    if (auto candidate = identify(*crs(), strict))
        return SpatialReference(NN_NO_CHECK(candidate));
    return std::nullopt;
}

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

// ---------------------------------------------------------------- promotion

SpatialReference SpatialReference::promotedTo3D() const {
    const auto list = axes();
    if (list.size() == 3)
        return *this;
    if (list.size() != 2)
        throw Error(ErrorCode::WrongType, "Input SRS must be 2D or 3D");
    if (isEngineering())
        throw Error(ErrorCode::WrongType, "Input SRS cannot be engineering 2D");
    const auto held = mutableCrs(crs());
    const auto coordinateSystem = detail::coordinateSystemOf(held);
    if (!coordinateSystem)
        throw Error(ErrorCode::InternalError, "Cannot get CoordinateSystem from " + name());
    auto promoted = detail::canonicalBoundOrSelf(held)->promoteTo3D(name(), nullptr);
    const auto promotedCs = detail::coordinateSystemOf(promoted);
    if (!promotedCs || promotedCs->axisList().size() != 3)
        throw Error(ErrorCode::InternalError, "Cannot promote to 3D CRS " + name());
    const auto& firstUnit = coordinateSystem->axisList().front()->unit();
    if (firstUnit.type() == common::UnitOfMeasure::Type::LINEAR)
        promoted = promoted->alterCSLinearUnit(firstUnit);
    return SpatialReference(detail::unboundCrs(promoted));
}

SpatialReference SpatialReference::promotedTo3DWithDatabase() const {
    const auto promoted = detail::canonicalBoundOrSelf(mutableCrs(crs()))
                              ->promoteTo3D(std::string(), threadDatabaseContext().as_nullable());
    return SpatialReference(detail::unboundCrs(promoted));
}

std::array<AxisInfo, 3> axes3D(const SpatialReference& reference) {
    if (reference.hasVerticalAxis() && !reference.isCompound())
        throw Error(ErrorCode::WrongType, std::string());
    const auto list = reference.axes();
    if (list.size() < 2)
        throw Error(ErrorCode::AxisReadFailed, "Promotion to 3D does not accept 1D coordinate systems");
    std::array<AxisInfo, 3> result{list[0], list[1], AxisInfo{}};
    if (list.size() == 3) {
        result[2] = list[2];
    } else if (reference.isGeographic()) {
        result[2] = AxisInfo{AxisDirection::Up, "Ellipsoidal height", "metre", 1.0, "h"};
    } else {
        if (list[0].unitName != list[1].unitName || list[0].unitToSI != list[1].unitToSI)
            throw Error(ErrorCode::AxisReadFailed, "Inconsistent horizontal axes");
        if (reference.isEngineering())
            result[2] = AxisInfo{AxisDirection::Up, "Z", list[0].unitName, list[0].unitToSI, "z"};
        else
            result[2] = AxisInfo{AxisDirection::Up, "Ellipsoidal height", list[0].unitName, list[0].unitToSI, "h"};
    }
    return result;
}

SpatialReference SpatialReference::withLinearUnit(LinearUnit unit) const {
    if (isCompound())
        throw Error(ErrorCode::WrongType, "Input SRS cannot be compound");
    if (isBound())
        throw Error(ErrorCode::WrongType, "Input SRS cannot be bound");
    const Unit& row = linearUnit(unit);
    const common::UnitOfMeasure measure(row.name, row.toBase, common::UnitOfMeasure::Type::LINEAR, std::string(),
                                        std::string());
    const auto altered = detail::canonicalBoundOrSelf(mutableCrs(crs()))->alterCSLinearUnit(measure);
    return SpatialReference(detail::unboundCrs(altered));
}

} // namespace kwarel::srs
