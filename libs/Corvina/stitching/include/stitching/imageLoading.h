#pragma once

#include "image/Image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corv::geocamera {
class GeolocatedCamera;
}

namespace corv::stitching {

// Where radiometrically corrected captures are left for inspection ("corrected_path" and
// "corrected_max_value" of the "radiometry" section).
struct RadiometryDebugParameters {
    std::string correctedPath;    // empty: nothing is written
    float correctedMaxValue = 0;  // above 0: also an 8-bit grey rendering of [0, max]
};

// Writes the float image as correctedPath/_<stem of source>.tif and, for the grey rendering,
// correctedPath/gr__<stem of source>.tif (its first band over [0, maxValue], band type Gray). A
// failed write is not reported.
void saveCorrectedImage(const image::ImageBase& image, const std::string& sourcePath,
                        const RadiometryDebugParameters& debug, bool grey, float maxValue);
// The corrected band images of one capture under the names of their source files, in order.
// image::BadImageCast for an image that is not float, before anything of it is written.
void saveCorrectedImages(const std::vector<std::unique_ptr<image::ImageBase>>& images,
                         const std::vector<std::string>& sourcePaths, const RadiometryDebugParameters& debug);

using CaptureImages = std::vector<std::unique_ptr<image::ImageBase>>;
// The run's radiometric correction of a capture's images; throws a std::exception on failure.
using CaptureCorrector = std::function<CaptureImages(const geocamera::GeolocatedCamera&, CaptureImages)>;

class RadiometryWrapper;

// The images of a capture, one per lens: those the capture holds (copied), else read again from
// its files. InvalidInputError "Failed to read image from file(s) <names joined by ", ">" when
// fewer or more images than lenses come back. With a radiometry wrapper the corrected images; a
// correction that throws is logged (WARNING) and gives no images.
CaptureImages loadCaptureImages(const geocamera::GeolocatedCamera& capture, const RadiometryWrapper* radiometry);
// The CPU tile sampler's name for the same loading.
inline CaptureImages loadCameraImages(const geocamera::GeolocatedCamera& capture, const RadiometryWrapper* radiometry)
{
    return loadCaptureImages(capture, radiometry);
}

// Radiometric coefficients of one band for the GPU stitching: row j of `coefficients` belongs to
// the camera whose id is indices[j].
struct BandCoefficientRecord {
    std::vector<std::int32_t> indices;
    std::vector<std::array<double, 6>> coefficients;
};
using CoefficientRow = std::array<double, 6>;
// Per camera id one row per band record, (1, 0, 0, 0, 0, 0) unless a record names the camera (ids
// ≤ 0 are skipped); the table holds cameraCount ids or up to the largest id named, whichever is
// more (camera ids may be sparse). std::out_of_range for an index without its coefficient row.
std::vector<std::vector<CoefficientRow>> buildBandCoefficientTables(const std::vector<BandCoefficientRecord>& bands,
                                                                    std::size_t cameraCount);
// Two 64-bit words per camera id, zero where the list names no camera; cameraCount ids or up to
// the largest id listed, whichever is more.
std::vector<std::array<std::uint64_t, 2>> buildCameraTable(
    const std::vector<std::pair<std::uint64_t, std::array<std::uint64_t, 2>>>& cameras, std::size_t cameraCount);

} // namespace corv::stitching
