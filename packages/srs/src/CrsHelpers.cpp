/*
 * Takes coordinate reference systems apart and rebuilds them for the rest of the library. PROJ
 * objects are treated as immutable, so a change means creating a new object from the parts of the
 * old one. A bound CRS, which is a base CRS with a transformation attached, is either looked
 * through to reach its base or restored through the canonical bound form that the base carries.
 * Compounds are handled component by component, in their stored order.
 */
#include "CrsHelpers.h"

#include "srs/Error.h"
#include "srs/ProjEnvironment.h"

#include <proj/coordinateoperation.hpp>
#include <proj/util.hpp>

namespace kwarel::srs {

using namespace osgeo::proj;

// The returned base remembers its bound form, so canonicalBoundOrSelf can undo this step. Taking
// baseCRS() instead would lose the transformation.
crs::CRSNNPtr unboundCrs(const crs::CRSNNPtr& crs) {
    if (const auto* bound = dynamic_cast<const crs::BoundCRS*>(crs.get()))
        return bound->baseCRSWithCanonicalBoundCRS();
    return crs;
}

crs::CRSNNPtr canonicalBoundOrSelf(const crs::CRSNNPtr& crs) {
    if (const auto& bound = crs->canonicalBoundCRS())
        return NN_NO_CHECK(std::static_pointer_cast<crs::CRS>(bound));
    return crs;
}

crs::CompoundCRSPtr asCompound(const crs::CRSNNPtr& crs) {
    return std::dynamic_pointer_cast<crs::CompoundCRS>(crs.as_nullable());
}

// A bound CRS may wrap another, hence the recursion. A compound has no single coordinate system,
// so axesOf splits compounds before it calls this.
cs::CoordinateSystemPtr coordinateSystemOf(const crs::CRSNNPtr& crs) {
    if (const auto* bound = dynamic_cast<const crs::BoundCRS*>(crs.get()))
        return coordinateSystemOf(bound->baseCRS());
    if (const auto* single = dynamic_cast<const crs::SingleCRS*>(crs.get()))
        return single->coordinateSystem().as_nullable();
    return nullptr;
}

crs::CRSNNPtr horizontalOf(const crs::CRSNNPtr& crs) {
    if (auto compound = asCompound(crs))
        return compound->componentReferenceSystems().front();
    // The empty name keeps the CRS's own name, and the database lets PROJ look for a registered 2D
    // counterpart.
    return crs->demoteTo2D(std::string(), threadDatabaseContext().as_nullable());
}

// With no name given, PROJ joins the component names, as in "WGS 84 + EGM96 height". Bound forms
// go in so that attached transformations survive in the compound.
crs::CRSNNPtr makeCompound(const crs::CRSNNPtr& horizontal, const crs::CRSNNPtr& vertical) {
    return crs::CompoundCRS::create(util::PropertyMap(),
                                    {canonicalBoundOrSelf(horizontal), canonicalBoundOrSelf(vertical)});
}

namespace {

// Name, first identifier, datum or ensemble, and axes carry over; other metadata does not. An
// empty geoidModel yields a system without a geoid model, so this also serves to remove one.
crs::VerticalCRSNNPtr rebuiltVertical(const crs::VerticalCRS& vertical, const std::string& geoidModel) {
    util::PropertyMap properties;
    properties.set(common::IdentifiedObject::NAME_KEY, vertical.nameStr());
    if (!vertical.identifiers().empty())
        properties.set(common::IdentifiedObject::IDENTIFIERS_KEY,
                       util::nn_static_pointer_cast<util::BaseObject>(vertical.identifiers().front()));
    if (!geoidModel.empty()) {
        // Source and target of the geoid model are an unnamed copy of the vertical system.
        auto unnamed = crs::VerticalCRS::create(util::PropertyMap(), vertical.datum(), vertical.datumEnsemble(),
                                                vertical.coordinateSystem());
        // The method has no parameters because the transformation only carries the model's name
        // and computes nothing.
        auto method = operation::OperationMethod::create(util::PropertyMap(),
                                                         std::vector<operation::OperationParameterNNPtr>());
        auto model = operation::Transformation::create(
            util::PropertyMap().set(common::IdentifiedObject::NAME_KEY, geoidModel), unnamed, unnamed, nullptr,
            method, {}, {});
        properties.set("GEOID_MODEL", util::nn_static_pointer_cast<util::BaseObject>(model));
    }
    return crs::VerticalCRS::create(properties, vertical.datum(), vertical.datumEnsemble(),
                                    vertical.coordinateSystem());
}

} // namespace

// In a compound each plain vertical component is rebuilt and the others are reused, including a
// bound vertical one, which the cast does not match. The new compound keeps the name and the
// deprecated flag but not the identifiers. A CRS that is neither vertical nor compound throws
// InternalError.
crs::CRSNNPtr withGeoidModelName(const crs::CRSNNPtr& crs, const std::string& geoidModel) {
    if (const auto* vertical = dynamic_cast<const crs::VerticalCRS*>(crs.get()))
        return rebuiltVertical(*vertical, geoidModel);
    if (const auto compound = asCompound(crs)) {
        std::vector<crs::CRSNNPtr> components;
        for (const auto& component : compound->componentReferenceSystems()) {
            if (const auto* vertical = dynamic_cast<const crs::VerticalCRS*>(component.get()))
                components.push_back(rebuiltVertical(*vertical, geoidModel));
            else
                components.push_back(component);
        }
        util::PropertyMap properties;
        properties.set(common::IdentifiedObject::NAME_KEY, compound->nameStr());
        if (compound->isDeprecated())
            properties.set(common::IdentifiedObject::DEPRECATED_KEY, true);
        return crs::CompoundCRS::create(properties, components);
    }
    throw Error(ErrorCode::InternalError, "Internal error setting geoid model name");
}

AxisDirection axisDirectionFromName(const cs::AxisDirection& direction) {
    if (direction == cs::AxisDirection::NORTH)
        return AxisDirection::North;
    if (direction == cs::AxisDirection::SOUTH)
        return AxisDirection::South;
    if (direction == cs::AxisDirection::EAST)
        return AxisDirection::East;
    if (direction == cs::AxisDirection::WEST)
        return AxisDirection::West;
    if (direction == cs::AxisDirection::UP)
        return AxisDirection::Up;
    if (direction == cs::AxisDirection::DOWN)
        return AxisDirection::Down;
    // Geocentric axes, for example, end here, and basisChangeMatrix does not count them as
    // horizontal.
    return AxisDirection::Other;
}

// Lists the axes in coordinate order: a latitude/longitude system compounded with a height gives
// North, East, Up. unitToSI is the factor to radians or metres, about 0.01745 for a degree. A CRS
// without a coordinate system gives an empty list.
std::vector<AxisInfo> axesOf(const crs::CRSNNPtr& crs) {
    std::vector<AxisInfo> result;
    if (const auto compound = asCompound(crs)) {
        for (const auto& component : compound->componentReferenceSystems()) {
            auto part = axesOf(component);
            result.insert(result.end(), part.begin(), part.end());
        }
        return result;
    }
    const auto coordinateSystem = coordinateSystemOf(crs);
    if (!coordinateSystem)
        return result;
    for (const auto& axis : coordinateSystem->axisList()) {
        AxisInfo info;
        info.direction = axisDirectionFromName(axis->direction());
        info.name = axis->nameStr();
        info.unitName = axis->unit().name();
        info.unitToSI = axis->unit().conversionToSI();
        info.abbreviation = axis->abbreviation();
        result.push_back(std::move(info));
    }
    return result;
}

} // namespace kwarel::srs
