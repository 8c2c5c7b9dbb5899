#pragma once

#include "reflectancetarget/Markers.h"
#include "reflectancetarget/TargetPose.h"

#include <opencv2/core.hpp>

#include <vector>

namespace radiometry_test {

// A square picture (marker or QR code) printed on a card: the picture's own top-left, top-right
// and bottom-left corners at these card positions (metres, z = 0).
struct PrintedPicture {
    cv::Mat picture;  // 8-bit, square
    Eigen::Vector3d topLeft;
    Eigen::Vector3d topRight;
    Eigen::Vector3d bottomLeft;
};

// A pinhole camera of 1280 x 960 pixels with a focal length of 1400 pixels.
kwarel::SensorDescription syntheticSensor();

// Renders a light-grey card carrying the pictures, seen by the camera at the pose, on a dark
// background; pixel centres are sampled once.
kwarel::reflectancetarget::GreyImage renderCard(const kwarel::SensorDescription& sensor,
                                                const kwarel::reflectancetarget::TargetPose& pose,
                                                const std::vector<PrintedPicture>& pictures, double cardHalfSize = 0.3);

// An ArUco marker picture with its white quiet zone (dictionary 10 or 16).
cv::Mat arucoPicture(int dictionary, int id);
// The marker placed on the four layout corners, turned by quarter turns.
PrintedPicture placedMarker(const cv::Mat& picture, const kwarel::reflectancetarget::Points3& corners, int rotation);

} // namespace radiometry_test
