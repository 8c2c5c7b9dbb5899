#pragma once

#include "core/VectorGeometry.h"
#include "geometryio/Geometry.h"

// Features of the vector geometry library (the records layer items make of themselves) as the
// file service's writers take them.
namespace fileService {

core::geometry::GeometryGroup fromLibraryFeatures(const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& group);

} // namespace fileService
