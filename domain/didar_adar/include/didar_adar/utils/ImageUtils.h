#pragma once

#include "agIndex/FalseColorComposite.h"
#include "common/enums/ApplicationEnums.h"
#include "image/Histogram.h"
#include "image/Image.h"
#include "image/Matrix.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <opencv2/core/mat.hpp>

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class ImageLayer;
class QObject;
class QTextStream;

namespace corv::image {
class GridDefinition;
}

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

// The set cells as one GeoJSON Feature with a MultiPolygon, written to a new "<uuid>.geo.json" in
// the temporary sub-folder of that name: one square per cell, or merged 4-connected regions with
// their holes. The absolute path, empty when the folder or the file cannot be made.
QString writePredictionsGeoJson(const QImage& predictions, bool onePolygonPerGridCell,
                                const corv::image::GridDefinition& grid, const QString& folderName,
                                const QString& featureName);
void writeGeoJsonFeatureHeader(QTextStream& out, const QString& featureName);
void writeCellSquares(QTextStream& out, const QImage& predictions, const corv::image::GridDefinition& grid);
void writeMergedPolygons(QTextStream& out, const QImage& predictions, const corv::image::GridDefinition& grid);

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
// The area in square metres of an image layer's statistics; 0 when there is none.
double layerArea(QObject* layer);

// Writes the matrix as comma-separated text at full precision; nothing when the file cannot open.
void writeMatrixCsv(const std::string& path, const Eigen::MatrixXd& matrix);

// Grid cell (x = column, y = row) to its row of the feature matrix.
struct CellHash {
    std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& cell) const
    {
        return std::hash<std::int64_t>()(cell.first * 1000003 + cell.second);
    }
};
using CellIndex = std::unordered_map<std::pair<std::int64_t, std::int64_t>, Eigen::Index, CellHash>;

// One "feature_<k>.csv" per feature column in the folder, the cells laid out on their bounding
// box (0 where no cell is); the absolute paths, none for an empty index.
QStringList writeFeatureCsvFiles(const Eigen::MatrixXd& features, const CellIndex& cells, const QString& folder);
// The developer view of the features: the CSV files in a fresh temporary folder, handed to the
// script of the Development settings "VisualizationInterpreter" and "FeatureVisualizationScript"
// (absolute paths; empty by default, and then nothing runs). The arguments go as a list, no shell.
// The program's exit code, or -1 when nothing ran.
int visualizeFeatures(const Eigen::MatrixXd& features, const CellIndex& cells);
// Runs the developer script of the Development setting `scriptKey` with the configured
// "VisualizationInterpreter" (both absolute paths, empty by default: then nothing runs) on the
// files that `write` puts into a fresh folder of its own. The arguments go as a list, no shell.
int runVisualization(const char* caller, const QString& scriptKey, const std::function<QStringList(const QString&)>& write);
// The marked cells as the network sees them: each cell cut out of the GeoTIFF along the grid
// ("cell_<x>_<y>.tiff") and rendered as the layer shows it ("cell_<x>_<y>.png") in the folder;
// the PNG paths. A cell that cannot be cut is logged and skipped.
QStringList writeModelInputPngs(const ImageLayer& layer, const QString& geoTiffPath, const std::unordered_map<corv::image::PixelCoordT, bool>& labels,
                                const corv::image::GridDefinition& grid, const QString& folder);
// The developer view of the network's input: the PNGs in a fresh temporary folder handed to the
// script of the Development setting "ModelInputVisualizationScript" (absolute path; empty by
// default) run by "VisualizationInterpreter". The exit code, or -1 when nothing ran (also when
// the layer is no image layer).
int visualizeModelInput(QObject* layer, const QString& geoTiffPath, const std::unordered_map<corv::image::PixelCoordT, bool>& labels,
                        const std::shared_ptr<const corv::image::GridDefinition>& grid);

} // namespace didar_adar::utils
