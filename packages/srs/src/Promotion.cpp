// Promotion of 2D references to 3D, their three axes, and the change of linear unit.
#include "srs/SpatialReference.h"

#include "CrsHelpers.h"
#include "srs/Error.h"
#include "srs/ProjEnvironment.h"

#include <proj/common.hpp>

namespace kwarel::srs {

using namespace osgeo::proj;

// A reference with three axes, engineering ones included, returns unchanged before any other
// check. The axis count is tested first, so an engineering 1D reference gets the 2D or 3D message.
SpatialReference SpatialReference::promotedTo3D() const {
    const auto list = axes();
    if (list.size() == 3)
        return *this;
    if (list.size() != 2)
        throw Error(ErrorCode::WrongType, "Input SRS must be 2D or 3D");
    if (isEngineering())
        throw Error(ErrorCode::WrongType, "Input SRS cannot be engineering 2D");
    const auto held = mutableCrs(crs());
    const auto coordinateSystem = coordinateSystemOf(held);
    if (!coordinateSystem)
        throw Error(ErrorCode::InternalError, "Cannot get CoordinateSystem from " + name());
    // Promoting the bound form carries an attached transformation along. Without a database
    // context, PROJ extends this CRS itself instead of looking up a registered 3D counterpart.
    auto promoted = canonicalBoundOrSelf(held)->promoteTo3D(name(), nullptr);
    const auto promotedCs = coordinateSystemOf(promoted);
    if (!promotedCs || promotedCs->axisList().size() != 3)
        throw Error(ErrorCode::InternalError, "Cannot promote to 3D CRS " + name());
    // PROJ adds the height axis in metres. For a projected CRS in feet this turns feet, feet,
    // metre into feet throughout; a geographic CRS has an angular first axis and keeps its height
    // in metres.
    const auto& firstUnit = coordinateSystem->axisList().front()->unit();
    if (firstUnit.type() == common::UnitOfMeasure::Type::LINEAR)
        promoted = promoted->alterCSLinearUnit(firstUnit);
    return SpatialReference(unboundCrs(promoted));
}

// With the database PROJ can return the registered counterpart, for example EPSG:4979 for
// EPSG:4326. Neither the axis count nor the height unit is checked or adjusted here, unlike in
// promotedTo3D.
SpatialReference SpatialReference::promotedTo3DWithDatabase() const {
    const auto promoted = canonicalBoundOrSelf(mutableCrs(crs()))
                              ->promoteTo3D(std::string(), threadDatabaseContext().as_nullable());
    return SpatialReference(unboundCrs(promoted));
}

// Describes the three axes without building a promoted CRS. A purely vertical reference is a wrong
// type, whereas other 1D systems fail as unreadable axes.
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
        // The invented height axis borrows the horizontal unit, so both axes must agree on it
        // exactly, in name and factor. Two axes in feet at 0.3048 give a height in feet at 0.3048.
        if (list[0].unitName != list[1].unitName || list[0].unitToSI != list[1].unitToSI)
            throw Error(ErrorCode::AxisReadFailed, "Inconsistent horizontal axes");
        if (reference.isEngineering())
            result[2] = AxisInfo{AxisDirection::Up, "Z", list[0].unitName, list[0].unitToSI, "z"};
        else
            result[2] = AxisInfo{AxisDirection::Up, "Ellipsoidal height", list[0].unitName, list[0].unitToSI, "h"};
    }
    return result;
}

// Only linear axes change, so the angles of a geographic CRS keep their unit. Compound and bound
// references are refused up front.
SpatialReference SpatialReference::withLinearUnit(LinearUnit unit) const {
    if (isCompound())
        throw Error(ErrorCode::WrongType, "Input SRS cannot be compound");
    if (isBound())
        throw Error(ErrorCode::WrongType, "Input SRS cannot be bound");
    const Unit& row = linearUnit(unit);
    const common::UnitOfMeasure measure(row.name, row.toBase, common::UnitOfMeasure::Type::LINEAR, std::string(),
                                        std::string());
    const auto altered = canonicalBoundOrSelf(mutableCrs(crs()))->alterCSLinearUnit(measure);
    return SpatialReference(unboundCrs(altered));
}

} // namespace kwarel::srs
