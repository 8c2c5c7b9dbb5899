#pragma once

#include "agIndex/FalseColorComposite.h"
#include "common/enums/ApplicationEnums.h"
#include "image/Histogram.h"
#include "image/Image.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <opencv2/core/mat.hpp>

#include <Eigen/Core>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class ImageLayer;
class QObject;

namespace didar_adar::utils {

// How a one-band layer is coloured on the map: the colour-conversion table over the value range,
// the colour mode and the render range (minimum, maximum, solid flag).
struct IndexColorMapData {
    corv::image::Histogram<float> colorConversion;
    application::ColorMode colorMode = application::ColorMode{};
    double renderMin = 0.0;
    double renderMax = 0.0;
    bool renderSolid = false;
};

// The no-data value that the GeoTIFF declares for its first Alpha band, when it fits the pixel
// type; throws std::invalid_argument when the image has no Alpha band.
std::optional<double> alphaBandNoDataValue(const std::string& path, const corv::image::ImageBase& image);
// Alpha samples equal to noData (and NaN for float) become 0 in the first Alpha band.
void applyAlphaBandNoData(corv::image::ImageBase& image, double noData);
// The image of the file with its alpha no-data applied; null when the file cannot be read.
std::unique_ptr<corv::image::ImageBase> readImageWithAlphaNoData(const std::string& path);

// The cell mask of a predictions image: 1 where red, green or blue is non-zero.
cv::Mat convertToBinaryOpenCvMat(const QImage& image);
// Writes the mask back as opaque pixels with red = mask value.
void writeMaskToImage(const cv::Mat& mask, QImage& image);
// One step of growing (dilation) or shrinking (erosion) of the set cells; the image edge never wins.
void expandPredictions(QImage& predictions);
void shrinkPredictions(QImage& predictions);

// The colour map of an index or surface layer; empty for orthomosaics and layers without one.
std::optional<IndexColorMapData> indexColorMapData(const ImageLayer& layer, bool adjust);
// An 8-bit colour patch of the image as the map shows it: multi-band images through the
// composite, one-band images through the colour map. Empty (no bands) when a one-band image has
// no colour map. One-band images that are not float are converted first.
corv::image::Image<std::uint8_t> generateImagePatch(const corv::image::ImageBase& image,
                                                    const std::optional<IndexColorMapData>& colorMap,
                                                    const corv::falseColorComposite::FalseColorCompositeData& composite);
// Alpha becomes 255 where the mask is set and 0 elsewhere; colour bands become 0 outside the mask.
void applyPatchMask(corv::image::Image<std::uint8_t>& image, const corv::image::MaskMatrix& mask);
// The area in square metres of an image layer's statistics; 0 (with a warning) when there is none.
double layerArea(QObject* layer);

// Writes the matrix as comma-separated text at full precision; nothing when the file cannot open.
void writeMatrixCsv(const std::string& path, const Eigen::MatrixXd& matrix);

} // namespace didar_adar::utils
