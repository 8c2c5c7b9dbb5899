#pragma once

namespace kwarel::calibration::spherical {

// Back-mapping of one feature-image position to equirectangular pixels of a W x H image; false
// when it falls into a margin or overlap.
bool mapBack(double x, double y, double W, double H, double& outX, double& outY);

} // namespace kwarel::calibration::spherical
