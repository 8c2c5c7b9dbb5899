/*
 * Collects the observations of one output pixel at a time and hands them to the blender. Each
 * addObservation appends to parallel lists of distances, border weights and, with nadir ranking,
 * view cosines, and writes the camera id into the plane of that position. finishPixel passes the
 * lists on and clears them, so it must run before the next pixel's first observation.
 */
#include "stitching/PixelObservations.h"

#include "geocamera/GeolocatedCamera.h"

#include <algorithm>
#include <cmath>

namespace corv::stitching {

template <class T>
std::int64_t PixelObservations<T>::borderDistance(const Eigen::Vector2d& imagePoint, std::int64_t width,
                                                  std::int64_t height, std::uint8_t maskValue)
{
    const auto px = static_cast<std::int64_t>(std::round(imagePoint.x()));
    const auto py = static_cast<std::int64_t>(std::round(imagePoint.y()));
    // A point outside the image gives a negative distance here.
    std::int64_t b = std::min({px, py, width - px, height - py});
    const std::int64_t u = maskValue;
    // A mask below 128 caps the distance at the mask value. From 128 to 254 the part above 127 is
    // scaled down: b = 327 with mask 191 gives 200 * 64 / 128 + 127 = 227. A mask of 255 changes
    // nothing.
    if (u < 128)
        b = std::min(b, u);
    else if (u < 255 && b > 127)
        b = (b - 127) * (u - 127) / 128 + 127;
    return b;
}

template <class T>
PixelObservations<T>::PixelObservations(std::vector<CameraIndexPlane>& cameraIndexPlanes, Blender<T>& blender,
                                        std::size_t candidateCount, bool candidateCountSet, int mappingMode)
    : cameraIndexPlanes(cameraIndexPlanes), blender(blender),
      candidateCount(std::max(candidateCount, blender.layerCount())), candidateCountSet(candidateCountSet),
      useNadirWeights(blender.usesNadirRanking()), capacity(blender.layerCount()), mappingMode(mappingMode)
{
}

template <class T>
bool PixelObservations<T>::addObservation(std::size_t row, std::size_t col, const Eigen::Vector2d& imagePoint,
                                          std::int64_t width, std::int64_t height,
                                          const Eigen::Vector3d& viewDirection, int cameraId, double distance,
                                          std::uint8_t maskValue)
{
    const std::int64_t b = borderDistance(imagePoint, width, height, maskValue);
    if (useNadirWeights) {
        nadirCosines.push_back(viewDirection.z());
        const auto diagonal = static_cast<std::int64_t>(std::sqrt(static_cast<double>(width * width + height * height)));
        // Half the diagonal counts as full weight: 4000 x 3000 pixels have a diagonal of 5000, so
        // b = 500 gives 0.2. The floor of 0.001 keeps zero or negative distances at a positive
        // weight.
        const double r = diagonal > 0 ? 2.0 * static_cast<double>(b) / static_cast<double>(diagonal) : 0.0;
        borderWeights.push_back(std::max(0.001, std::min(1.0, r)));
    } else {
        borderWeights.push_back(static_cast<double>(b));
    }
    // an observation beyond the planes (more offered than layers) would write past them
    if (count < cameraIndexPlanes.size())
        cameraIndexPlanes[count](static_cast<Eigen::Index>(row), static_cast<Eigen::Index>(col)) = cameraId;
    distances.push_back(distance);
    ++count;
    // True for the one observation that fills the last blender layer.
    return count == capacity;
}

template <class T>
bool PixelObservations<T>::addObservation(std::size_t row, std::size_t col, const Eigen::Vector2d& imagePoint,
                                          const geocamera::GeolocatedCamera& camera,
                                          const Eigen::Vector3d& viewDirection, int cameraId, double distance,
                                          std::uint8_t maskValue)
{
    return addObservation(row, col, imagePoint, camera.cols(), camera.rows(), viewDirection, cameraId, distance,
                          maskValue);
}

template <class T>
void PixelObservations<T>::finishPixel(std::size_t row, std::size_t col)
{
    blender.computePixelWeights(row, col, distances, nadirCosines, borderWeights);
    distances.clear();
    nadirCosines.clear();
    borderWeights.clear();
    count = 0;
}

// The member templates are defined in this source file, so a further pixel type needs its own line
// here to link.
template class PixelObservations<std::uint8_t>;
template class PixelObservations<std::uint16_t>;
template class PixelObservations<std::int32_t>;
template class PixelObservations<float>;

} // namespace corv::stitching
