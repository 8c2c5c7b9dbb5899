#pragma once

#include "core/VectorGeometry.h"
#include "geometryio/Geometry.h"

// Features of the vector geometry library (the records layer items make of themselves) as the
// file service's readers and writers take them, and back.
namespace fileService {

core::geometry::GeometryGroup fromLibraryFeatures(const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& group);
corv::geometry::GeometryGroup<corv::coordinates::LatLng> toLibraryFeatures(const core::geometry::GeometryGroup& group);

} // namespace fileService
