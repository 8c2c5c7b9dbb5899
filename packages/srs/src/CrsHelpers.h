#pragma once

#include "srs/SpatialReference.h"

#include <proj/coordinatesystem.hpp>
#include <proj/crs.hpp>

#include <memory>
#include <string>

namespace kwarel::srs {

namespace crs = osgeo::proj::crs;
namespace cs = osgeo::proj::cs;

// PROJ's creation functions take non-const pointers; the objects are never modified.
inline crs::CRSNNPtr mutableCrs(const std::shared_ptr<const crs::CRS>& crs) {
    return NN_NO_CHECK(std::const_pointer_cast<crs::CRS>(crs));
}

// BoundCRS -> its base carrying the bound form; anything else unchanged.
crs::CRSNNPtr unboundCrs(const crs::CRSNNPtr& crs);
// The canonical bound CRS when there is one, else the CRS.
crs::CRSNNPtr canonicalBoundOrSelf(const crs::CRSNNPtr& crs);
crs::CompoundCRSPtr asCompound(const crs::CRSNNPtr& crs);
// Through bound CRSs to the base; null for a compound.
cs::CoordinateSystemPtr coordinateSystemOf(const crs::CRSNNPtr& crs);
// First component of a compound, else the 2D form of the CRS.
crs::CRSNNPtr horizontalOf(const crs::CRSNNPtr& crs);
crs::CRSNNPtr makeCompound(const crs::CRSNNPtr& horizontal, const crs::CRSNNPtr& vertical);
crs::CRSNNPtr withGeoidModelName(const crs::CRSNNPtr& crs, const std::string& geoidModel);
AxisDirection axisDirectionFromName(const cs::AxisDirection& direction);
std::vector<AxisInfo> axesOf(const crs::CRSNNPtr& crs);

// Kind test: the CRS is a T, its canonical bound CRS is one, or (compound) a component is one
// or is a bound system whose base is one.
template <typename T>
bool containsKind(const crs::CRSNNPtr& crs) {
    if (dynamic_cast<const T*>(crs.get()))
        return true;
    if (const auto& bound = crs->canonicalBoundCRS(); bound && dynamic_cast<const T*>(bound.get()))
        return true;
    if (const auto* compound = dynamic_cast<const crs::CompoundCRS*>(crs.get())) {
        for (const auto& component : compound->componentReferenceSystems()) {
            if (dynamic_cast<const T*>(component.get()))
                return true;
            if (const auto* bound = dynamic_cast<const crs::BoundCRS*>(component.get());
                bound && dynamic_cast<const T*>(bound->baseCRS().get()))
                return true;
        }
    }
    return false;
}

} // namespace kwarel::srs
