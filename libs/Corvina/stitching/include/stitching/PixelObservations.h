#pragma once

#include "image/Matrix.h"
#include "stitching/Blender.h"

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corv::geocamera {
class GeolocatedCamera;
}

namespace corv::stitching {

// Camera serving each layer at each tile pixel; -1 where none.
using CameraIndexPlane = image::Matrix<std::int32_t>;

// The observations of the tile pixel being mapped, nearest camera first; one per mapping worker.
template <class T>
class PixelObservations {
public:
    // candidateCount: the larger of the layer count and "num_nearest_image_candidates".
    PixelObservations(std::vector<CameraIndexPlane>& cameraIndexPlanes, Blender<T>& blender,
                      std::size_t candidateCount, bool candidateCountSet, int mappingMode);

    // Records one camera; true when the pixel has as many observations as the blender has layers.
    // imagePoint: (x, y) in the camera image; viewDirection's third component is the cosine to the
    // vertical; maskValue 255 where the camera has no mask.
    bool addObservation(std::size_t row, std::size_t col, const Eigen::Vector2d& imagePoint,
                        const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& viewDirection, int cameraId,
                        double distance, std::uint8_t maskValue);
    // Hands the pixel's observations to the blender's weights and starts the next pixel.
    void finishPixel(std::size_t row, std::size_t col);

    std::vector<CameraIndexPlane>& cameraIndexPlanes;
    Blender<T>& blender;
    std::size_t candidateCount;
    bool candidateCountSet;
    bool useNadirWeights;
    std::size_t capacity;
    int mappingMode;
    std::size_t count = 0;
    std::vector<double> distances;
    std::vector<double> nadirCosines;
    std::vector<double> borderWeights;

private:
    friend struct PixelObservationsProbe; // the tests' image sizes without a camera

    // The same for an image of width × height pixels.
    bool addObservation(std::size_t row, std::size_t col, const Eigen::Vector2d& imagePoint, std::int64_t width,
                        std::int64_t height, const Eigen::Vector3d& viewDirection, int cameraId, double distance,
                        std::uint8_t maskValue);
    // Distance in pixels from the rounded image point to the nearest image border, modulated by
    // the camera's mask value (255: no mask).
    static std::int64_t borderDistance(const Eigen::Vector2d& imagePoint, std::int64_t width, std::int64_t height,
                                       std::uint8_t maskValue);
};

} // namespace corv::stitching
