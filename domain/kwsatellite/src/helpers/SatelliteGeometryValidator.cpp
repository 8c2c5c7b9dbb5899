/*
 * Decides whether a geometry fits the limits for satellite imagery. The shared validate combines
 * an area check and a bounding box check that each resolution supplies; one takes its limits from
 * the api functions at every call, the other uses fixed figures scaled by a box unit.
 */
#include "kwsatellite/helpers/SatelliteGeometryValidator.h"

#include "kwsatellite/api/Records.h"

#include "kwproject/models/GeometryItem.h"

#include <algorithm>

namespace kwsatellite::helpers {

namespace {
constexpr double kSdMaximumArea = 100000000.0;
constexpr double kSdMinimumSideUnits = 2.0;
constexpr double kSdMaximumSideUnits = 2500.0;
// Great-circle lengths of a box's top and left sides (width, height).
std::pair<double, double> boundingBoxSides(const QGeoRectangle& box)
{
    return {box.topLeft().distanceTo(box.topRight()), box.topLeft().distanceTo(box.bottomLeft())};
}

} // namespace

// An area that is too large ends the check before the box is examined, so one call adds at most
// one flag. Existing bits are kept, so the caller must start from 0 to read a single result.
bool SatelliteGeometryValidator::validate(const GeometryItem& item, int& flags) const
{
    if (isAreaTooLarge(item.sizeInMetric())) {
        flags |= kAreaTooLarge;
        return false;
    }
    if (isBoundingBoxValid(item))
        return true;
    flags |= kBoundingBoxInvalid;
    return false;
}

bool SatelliteGeometryValidator::isAreaTooSmall(double area) const
{
    // An area equal to the minimum is sufficient.
    return area < minimumAreaWithMargin();
}

bool HDGeometryValidator::isAreaTooLarge(double area) const
{
    // The area limit itself is already too large, whereas a box side equal to its limit is still
    // accepted.
    return area >= static_cast<double>(api::currentPreviewMaxArea());
}

bool HDGeometryValidator::isBoundingBoxValid(const GeometryItem& item) const { return isBoxValid(item.geoBoundingBox()); }

bool HDGeometryValidator::isBoxValid(const QGeoRectangle& box) const
{
    if (!box.isValid())
        return false;
    const auto [width, height] = boundingBoxSides(box);
    return std::max(width, height) <= static_cast<double>(api::currentPreviewMaxDimension());
}

bool SDGeometryValidator::isAreaTooLarge(double area) const
{
    return area >= kSdMaximumArea;
}

bool SDGeometryValidator::isBoundingBoxValid(const GeometryItem& item) const { return isBoxValid(item.geoBoundingBox()); }

bool SDGeometryValidator::isBoxValid(const QGeoRectangle& box) const
{
    const auto [width, height] = boundingBoxSides(box);
    const double lower = kSdMinimumSideUnits * boundingBoxUnit();
    const double upper = kSdMaximumSideUnits * boundingBoxUnit();
    // Both ends are exclusive. With a unit of 10, each side must be longer than 20 and shorter
    // than 25000.
    const auto inside = [&](double side) { return side > lower && side < upper; };
    return inside(width) && inside(height);
}

std::unique_ptr<SatelliteGeometryValidator> createGeometryValidator(Resolution resolution)
{
    // Every resolution other than STANDARD gets the HD limits.
    if (resolution != Resolution::STANDARD)
        return std::make_unique<HDGeometryValidator>();
    return std::make_unique<SDGeometryValidator>();
}

} // namespace kwsatellite::helpers
