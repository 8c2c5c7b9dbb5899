#pragma once

#include "coordinates/GeoImageTransform.h"

namespace kwsam::test {

// A north-up UTM 15N raster whose top-left corner is at (500000, 4650000) with square pixels.
inline corv::geoimage::GeoImageTransform utmTransform(double pixelSize, int rows, int cols) {
  Eigen::Matrix3d m;
  m << pixelSize, 0, 500000, 0, -pixelSize, 4650000, 0, 0, 1;
  return corv::geoimage::GeoImageTransform(corv::geoimage::GeoImageTransformUnits("EPSG:32615", m, rows, cols));
}

}  // namespace kwsam::test
