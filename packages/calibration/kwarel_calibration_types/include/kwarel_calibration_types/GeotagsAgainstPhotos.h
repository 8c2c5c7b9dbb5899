#pragma once

// How far the geotags of a block lie from where its photos alone place the cameras: a block
// adjusted on its tie points only, carried onto the geotags by a similarity (rotation,
// translation, scale), leaves what the geotags err beyond their common offset and scale. A
// receiver that is worse than it claims shows here; so does one whose track has another shape
// than the flight (a lag along the track, a stretched axis).

#include <Eigen/Core>

#include <cstddef>

namespace kwarel::calibration {

struct GeotagsAgainstPhotos {
  std::size_t images = 0;
  // The residuals' RMS per axis (metres in a metric frame), after the similarity.
  Eigen::Vector3d accuracy = Eigen::Vector3d::Zero();
  // The median accuracy the geotags carried, per axis: what they claimed, or what the photos
  // showed when that is worse.
  Eigen::Vector3d claimed = Eigen::Vector3d::Zero();
  // The horizontal linear map that takes the geotags (about their mean) onto the block carried
  // onto them (least squares): the identity for geotags of the photos' shape.
  Eigen::Matrix2d shape = Eigen::Matrix2d::Identity();
  // The similarity carrying the block onto the geotags: horizontally scale * turn * x + offset,
  // the heights scale * z + heightShift. The scale is the geotags' size against the block's.
  double scale = 1.0;
  Eigen::Matrix2d turn = Eigen::Matrix2d::Identity();
  Eigen::Vector2d offset = Eigen::Vector2d::Zero();
  double heightShift = 0.0;
};

}  // namespace kwarel::calibration
