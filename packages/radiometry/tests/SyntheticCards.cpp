/*
 * Draws test images of printed cards by casting one ray per pixel from a modelled camera onto the
 * card plane z = 0. Marker pictures are generated, placed by three of their corners, and then
 * sampled where the rays hit. Because the image comes from a known pose, detection tests can
 * compare the pose they recover with the one they put in.
 */
#include "SyntheticCards.h"

#include "kwarel_calibration_types/CalibCamera.h"

#include <opencv2/aruco.hpp>

namespace radiometry_test {

using namespace kwarel::reflectancetarget;

kwarel::SensorDescription syntheticSensor()
{
    kwarel::SensorDescription sensor;
    sensor.name = "synthetic";
    sensor.width = 1280;
    sensor.height = 960;
    sensor.pixelSize = 4.0;
    kwarel::camera::PerspectiveParameters p;
    p.focal = 1400;
    p.cx = 640;
    p.cy = 480;
    sensor.sensorParameters = p;
    return sensor;
}

GreyImage renderCard(const kwarel::SensorDescription& sensor, const TargetPose& pose,
                     const std::vector<PrintedPicture>& pictures, double cardHalfSize)
{
    const kwarel::CalibCamera camera(cameraRecord(sensor, kwarel::camera::GlobalShutterParameters{}, pose));
    GreyImage image(sensor.height, sensor.width);
    for (int row = 0; row < sensor.height; ++row) {
        for (int col = 0; col < sensor.width; ++col) {
            Eigen::Vector3d direction, origin;
            uint8_t value = 30;
            // A ray parallel to the card has no intersection, and the test also prevents a
            // division by zero; such pixels keep the background value 30.
            if (camera.pixelToWorldRay(Eigen::Vector2d(col, row), direction, origin) && direction.z() != 0) {
                // Solves origin.z + s * direction.z = 0: from height 0.5 with direction z = -1, s
                // is 0.5. A negative s would be a hit behind the camera.
                const double s = -origin.z() / direction.z();
                const Eigen::Vector3d p = origin + s * direction;
                if (s > 0 && std::abs(p.x()) < cardHalfSize && std::abs(p.y()) < cardHalfSize) {
                    value = 210;
                    // There is no early exit, so where pictures overlap the later one in the list
                    // wins.
                    for (const auto& picture : pictures) {
                        const Eigen::Vector3d u = picture.topRight - picture.topLeft;
                        const Eigen::Vector3d v = picture.bottomLeft - picture.topLeft;
                        const double a = (p - picture.topLeft).dot(u) / u.squaredNorm();
                        const double b = (p - picture.topLeft).dot(v) / v.squaredNorm();
                        // The upper bounds are exclusive, so b * size and a * size truncate to at
                        // most size - 1 and stay inside the picture.
                        if (a < 0 || a >= 1 || b < 0 || b >= 1) continue;
                        const int size = picture.picture.rows;
                        value = picture.picture.at<uint8_t>(static_cast<int>(b * size), static_cast<int>(a * size)) > 127
                                    ? 210
                                    : 20;
                    }
                }
            }
            image(row, col) = value;
        }
    }
    return image;
}

cv::Mat arucoPicture(int dictionary, int id)
{
    cv::Mat marker;
    // One module of border makes a 6x6 marker 8 modules wide, so 80 pixels give 10 per module.
    cv::aruco::drawMarker(cv::aruco::getPredefinedDictionary(dictionary), id, 80, marker, 1);
    return marker;
}

PrintedPicture placedMarker(const cv::Mat& picture, const Points3& corners, int rotation)
{
    // The marker's own corner m lies on layout corner (m - rotation) mod 4.
    const auto at = [&](int m) { return corners[static_cast<size_t>(((m - rotation) % 4 + 4) % 4)]; };
    // With rotation 1, the picture's corners 0, 1 and 3 land on layout corners 3, 0 and 2. Adding
    // 4 before the second modulo is needed because C++ remainders of negative numbers are
    // negative.
    return {picture, at(0), at(1), at(3)};
}

} // namespace radiometry_test
