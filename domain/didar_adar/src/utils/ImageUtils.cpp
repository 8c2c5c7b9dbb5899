/*
 * Converts between raster images, prediction masks, GeoJSON and CSV for the cell-based tools.
 * Images are read with their no-data alpha values cleared, and patches are rendered to 8-bit
 * colour with invalid pixels blanked through a shared mask step. Predictions travel as a QImage in
 * which a non-black pixel marks a selected cell; they are turned into a 0/1 matrix for growing,
 * shrinking and outlining, and end up as a GeoJSON file. Feature matrices are laid out as one CSV
 * grid per column and can be passed to an external script.
 */
#include "didar_adar/utils/ImageUtils.h"

#include "agIndex/ColorMap.h"
#include "image/BandType.h"
#include "image/RgbPreview.h"
#include "image/ValidityMasks.h"
#include "imageio/Io.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/ColorModes.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/ImageLayer.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "kwimage/GridDefinition.h"
#include "spatial/Vectorize.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonValue>
#include <QObject>
#include <QSaveFile>
#include <QTextStream>
#include <QUuid>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "common/helpers/SettingsBase.h"

#include <gdal.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>

namespace didar_adar::utils {

namespace {

using corv::image::BandType;
using corv::image::Image;
using corv::image::ImageBase;

using GdalHandle = std::unique_ptr<void, std::function<void(void*)>>;

// Drivers must be registered before GDALOpen can recognise a format. A failed open gives an empty
// handle, which the caller has to test; otherwise the dataset closes when the handle goes out of
// scope.
GdalHandle makeUniqueGdalDataset(const std::string& path)
{
    GDALAllRegister();
    return GdalHandle(GDALOpen(path.c_str(), GA_ReadOnly), [](void* dataset) {
        if (dataset)
            GDALClose(static_cast<GDALDatasetH>(dataset));
    });
}

// The limits a no-data value must lie within to be representable in T. Float has its own branch
// because numeric_limits<float>::min() is the smallest positive normal value, not the lowest one,
// and would shut out negative markers.
template <class T>
std::pair<double, double> pixelRange()
{
    if constexpr (std::is_same_v<T, float>)
        return {-3.4028234663852886e38, 3.4028234663852886e38};
    else
        return {static_cast<double>(std::numeric_limits<T>::min()), static_cast<double>(std::numeric_limits<T>::max())};
}

template <class T>
std::optional<double> typedAlphaNoData(const std::string& path, const ImageBase& image)
{
    if (!image.hasBand(BandType::Alpha))
        throw std::invalid_argument("alphaBandNoDataValue: image has no alpha band.");
    const GdalHandle dataset = makeUniqueGdalDataset(path);
    if (!dataset)
        return std::nullopt;
    // GDAL counts bands from 1 while the image counts from 0, so an alpha band at index 3 is
    // raster band 4. The image may hold more bands than the file, hence the check against the
    // raster count.
    const int bandNumber = static_cast<int>(image.bandIndex(BandType::Alpha)) + 1;
    if (bandNumber > GDALGetRasterCount(static_cast<GDALDatasetH>(dataset.get())))
        return std::nullopt;
    GDALRasterBandH band = GDALGetRasterBand(static_cast<GDALDatasetH>(dataset.get()), bandNumber);
    if (!band)
        return std::nullopt;
    int found = 0;
    const double value = GDALGetRasterNoDataValue(band, &found);
    const auto [low, high] = pixelRange<T>();
    // A marker outside the pixel type's range cannot equal a pixel, and converting it later would
    // give a meaningless number. For 8-bit data, -9999 is therefore treated as no marker, while 0
    // and 255 are accepted.
    if (!found || std::isnan(value) || value < low || value > high)
        return std::nullopt;
    return value;
}

// Turns alpha pixels that equal the marker into 0, which means transparent; the colour bands are
// left as they are.
template <class T>
void typedApplyNoData(ImageBase& base, double noData)
{
    auto& image = corv::image::imageCast<T>(base);
    if (!image.hasBand(BandType::Alpha))
        return;
    auto& pixels = image.band(image.bandIndex(BandType::Alpha)).pixels;
    T* p = pixels.data();
    const Eigen::Index n = pixels.size();
    // NaN compares unequal even to itself, so it needs its own test. NaN pixels are cleared
    // whatever the marker is.
    if constexpr (std::is_same_v<T, float>) {
        const float marker = static_cast<float>(noData);
        for (Eigen::Index i = 0; i < n; ++i)
            if (std::isnan(p[i]) || p[i] == marker)
                p[i] = 0.0f;
    } else {
        // Expects a marker already checked against T's range, as alphaBandNoDataValue does. A
        // fraction is cut off: 254.6 matches pixels of 254.
        const T marker = static_cast<T>(static_cast<std::int32_t>(noData));
        for (Eigen::Index i = 0; i < n; ++i)
            if (p[i] == marker)
                p[i] = 0;
    }
}

// One-band images of another pixel type are coloured as float.
Image<float> toFloat(const ImageBase& base)
{
    Image<float> out;
    out.resize(base.bandCount(), base.rows(), base.cols(), true);
    out.setBandInfos(base.bandInfos());
    // The generic lambda lets one body serve each integer type. Large 32-bit values are rounded,
    // since a float holds 24 significant bits: 16777217 becomes 16777216.
    const auto copy = [&](const auto& typed) {
        for (std::size_t b = 0; b < typed.bandCount(); ++b)
            out.band(b).pixels = typed.band(b).pixels.template cast<float>();
    };
    switch (base.pixelType()) {
    case corv::image::UInt8: copy(corv::image::imageCast<std::uint8_t>(base)); break;
    case corv::image::UInt16: copy(corv::image::imageCast<std::uint16_t>(base)); break;
    case corv::image::Int32: copy(corv::image::imageCast<std::int32_t>(base)); break;
    default: return corv::image::imageCast<float>(base);
    }
    return out;
}

} // namespace

// Picks the template for the runtime pixel type. For the four handled types an image without an
// alpha band raises std::invalid_argument, so callers look for the band first. An empty result
// means there is no usable marker or the file could not be queried.
std::optional<double> alphaBandNoDataValue(const std::string& path, const ImageBase& image)
{
    switch (image.pixelType()) {
    case corv::image::UInt8: return typedAlphaNoData<std::uint8_t>(path, image);
    case corv::image::UInt16: return typedAlphaNoData<std::uint16_t>(path, image);
    case corv::image::Float32: return typedAlphaNoData<float>(path, image);
    case corv::image::Int32: return typedAlphaNoData<std::int32_t>(path, image);
    default: return std::nullopt;
    }
}

void applyAlphaBandNoData(ImageBase& image, double noData)
{
    switch (image.pixelType()) {
    case corv::image::UInt8: typedApplyNoData<std::uint8_t>(image, noData); break;
    case corv::image::UInt16: typedApplyNoData<std::uint16_t>(image, noData); break;
    case corv::image::Float32: typedApplyNoData<float>(image, noData); break;
    case corv::image::Int32: typedApplyNoData<std::int32_t>(image, noData); break;
    default: break;
    }
}

// The path is used twice: once to read the pixels and once through GDAL for the marker, which is
// looked up in the file's metadata. A null image from the reader is passed on to the caller.
std::unique_ptr<ImageBase> readImageWithAlphaNoData(const std::string& path)
{
    std::unique_ptr<ImageBase> image = corv::imageio::readImage(path);
    if (!image)
        return image;
    if (corv::image::findBandInfo(image->bandInfos(), BandType::Alpha).first && image->pixelType() >= 0
        && image->pixelType() <= 3)
        if (const auto noData = alphaBandNoDataValue(path, *image))
            applyAlphaBandNoData(*image, *noData);
    return image;
}

// Gives 1 for a pixel with a non-zero red, green or blue part and 0 otherwise. Alpha is ignored,
// so opaque black counts as unselected.
cv::Mat convertToBinaryOpenCvMat(const QImage& image)
{
    cv::Mat mask(image.height(), image.width(), CV_8UC1);
    // OpenCV passes the position as row, column, while QImage::pixel takes x, y, hence the swapped
    // indices. The calls may run in parallel; each one writes just its own element.
    mask.forEach<std::uint8_t>([&image](std::uint8_t& value, const int* position) {
        const QRgb pixel = image.pixel(position[1], position[0]);
        value = (qRed(pixel) | qGreen(pixel) | qBlue(pixel)) != 0 ? 1 : 0;
    });
    return mask;
}

// The mask must be at least as large as the image, as at() is called for each image pixel. A set
// cell is stored as red 1, nearly black to the eye but still non-zero, so convertToBinaryOpenCvMat
// reads it back as set.
void writeMaskToImage(const cv::Mat& mask, QImage& image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, qRgba(mask.at<std::uint8_t>(y, x), 0, 0, 255));
}

// The empty kernel stands for a 3 by 3 square, so one selected cell grows into a block of nine.
// The original colours are lost: the result holds red 0 or 1.
void expandPredictions(QImage& predictions)
{
    cv::Mat mask = convertToBinaryOpenCvMat(predictions);
    cv::dilate(mask, mask, cv::Mat(), cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
    writeMaskToImage(mask, predictions);
}

// Keeps a cell when its whole 3 by 3 neighbourhood is selected, so a lone 3 by 3 block shrinks to
// its centre. With the default border value, positions beyond the image do not erode, and a region
// touching the edge is not eaten away from that side.
void shrinkPredictions(QImage& predictions)
{
    cv::Mat mask = convertToBinaryOpenCvMat(predictions);
    cv::erode(mask, mask, cv::Mat(), cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
    writeMaskToImage(mask, predictions);
}

namespace {

// Longitude comes first, as GeoJSON orders its positions.
void writeVertex(QTextStream& out, const corv::image::GridDefinition& grid, double x, double y)
{
    const auto position = grid.pixelToGeoCoordinate(x, y);
    out << "[" << position.longitude << ", " << position.latitude << "]";
}

// GeoJSON rings end on their starting point, so the first vertex is written again. The ring must
// not be empty, because front() is read unconditionally.
void writeRing(QTextStream& out, const corv::image::GridDefinition& grid, const std::vector<cv::Point>& ring)
{
    out << "            [ ";
    for (std::size_t i = 0; i < ring.size(); ++i) {
        writeVertex(out, grid, ring[i].x, ring[i].y);
        out << ", ";
    }
    writeVertex(out, grid, ring.front().x, ring.front().y);
    out << " ]";
}

} // namespace

// Leaves the coordinates array, the geometry and the feature open; the caller adds the polygons
// and then the closing brackets. The precision is set here for the whole stream and must precede
// the vertices: with the default six digits, 123.456789 would come out as 123.457.
void writeGeoJsonFeatureHeader(QTextStream& out, const QString& featureName)
{
    out.setRealNumberPrecision(15);
    out.setRealNumberNotation(QTextStream::SmartNotation);
    // The name as a JSON string, escaped as JSON requires.
    const QByteArray quoted = QJsonDocument(QJsonArray{featureName}).toJson(QJsonDocument::Compact);
    // The name was serialised inside a one-element array; cutting the first and last byte removes
    // the brackets and leaves the quoted string.
    out << "{\n    \"type\": \"Feature\",\n    \"properties\": {\n        \"name\": "
        << QString::fromUtf8(quoted.mid(1, quoted.size() - 2))
        << "\n    },\n    \"geometry\": {\n        \"type\": \"MultiPolygon\",\n        \"coordinates\": [\n";
}

// Writes one polygon per selected pixel, from pixel corners rather than centres: pixel (2, 5)
// spans x 2 to 3 and y 5 to 6. Neighbouring squares repeat their shared edges and are not merged.
void writeCellSquares(QTextStream& out, const QImage& predictions, const corv::image::GridDefinition& grid)
{
    bool first = true;
    for (int y = 0; y < predictions.height(); ++y)
        for (int x = 0; x < predictions.width(); ++x) {
            const QRgb pixel = predictions.pixel(x, y);
            if ((qRed(pixel) | qGreen(pixel) | qBlue(pixel)) == 0)
                continue;
            // The separator goes before each square but the first, because JSON allows no trailing
            // comma. With nothing selected the coordinates array stays empty.
            if (!first)
                out << ",\n";
            first = false;
            out << "        [[ ";
            writeVertex(out, grid, x, y);
            out << ", ";
            writeVertex(out, grid, x, y + 1);
            out << ", ";
            writeVertex(out, grid, x + 1, y + 1);
            out << ", ";
            writeVertex(out, grid, x + 1, y);
            out << ", ";
            writeVertex(out, grid, x, y);
            out << " ]]";
        }
}

void writeMergedPolygons(QTextStream& out, const QImage& predictions, const corv::image::GridDefinition& grid)
{
    const auto polygons = helpers::maskToPolygons(convertToBinaryOpenCvMat(predictions), 2, 1);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (i > 0)
            out << ",\n";
        // Within a polygon the exterior ring has to come first; GeoJSON takes the rings after it
        // as holes.
        out << "        [\n";
        writeRing(out, grid, polygons[i].exterior);
        for (const auto& hole : polygons[i].holes) {
            out << ",\n";
            writeRing(out, grid, hole);
        }
        out << "\n        ]";
    }
}

// Returns the path of the new file, or an empty string when the folder, the opening or the writing
// fails. The random name keeps successive exports from overwriting one another.
QString writePredictionsGeoJson(const QImage& predictions, bool onePolygonPerGridCell,
                                const corv::image::GridDefinition& grid, const QString& folderName,
                                const QString& featureName)
{
    const QString folder = ApplicationPaths::tempSubfolder(folderName);
    if (!fileService::makePath(folder))
        return {};
    const QString path =
        QDir(folder).absoluteFilePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".geo.json"));
    // Written whole or not at all: the import reads it right after.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    writeGeoJsonFeatureHeader(out, featureName);
    if (onePolygonPerGridCell)
        writeCellSquares(out, predictions, grid);
    else
        writeMergedPolygons(out, predictions, grid);
    out << "\n        ]\n    }\n}\n";
    // The stream has its own buffer, which must reach the file before commit renames it into
    // place. If the status is bad, commit is skipped and QSaveFile discards the partial file.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        return {};
    return path;
}

// Gathers what generateImagePatch needs to colour a one-band layer. No result means the layer is
// an orthomosaic, lacks an image or colours, or has an invalid colour mode.
std::optional<IndexColorMapData> indexColorMapData(const ImageLayer& layer, bool adjust)
{
    if (layer.imageLayerType() == application::ImageLayerType::ORTHOMOSAIC)
        return std::nullopt;
    const auto image = layer.geoTiffImage();
    const ColorMapData* colors = layer.colorMapData();
    if (!image || !colors || colors->mode() == application::ColorMode::INVALID)
        return std::nullopt;
    IndexColorMapData data;
    const ColorMapData::RenderRange range = colors->renderRange(adjust);
    data.renderMin = range.min;
    data.renderMax = range.max;
    data.renderSolid = range.solid;
    data.colorMode = colors->mode();
    const auto histogram = image->histogram();
    // With an empty histogram the conversion table keeps its default state, while range and mode
    // are still returned.
    if (!histogram.buckets.empty())
        data.colorConversion = helpers::colormode::computeColorConversion(histogram, *colors).table;
    return data;
}

// Makes alpha strictly 0 or 255 from the mask and blanks the other bands where the mask is 0. Band
// and mask are walked by linear index, so they must share one layout; the smaller size limits the
// loop.
void applyPatchMask(Image<std::uint8_t>& image, const corv::image::MaskMatrix& mask)
{
    for (auto& band : image.bands()) {
        std::uint8_t* p = band.pixels.data();
        const std::uint8_t* m = mask.data();
        const Eigen::Index n = std::min<Eigen::Index>(band.pixels.size(), mask.size());
        if (band.type == BandType::Alpha) {
            for (Eigen::Index i = 0; i < n; ++i)
                p[i] = m[i] ? 255 : 0;
        } else {
            for (Eigen::Index i = 0; i < n; ++i)
                if (!m[i])
                    p[i] = 0;
        }
    }
}

// Several bands go through the RGB preview, a single one through the index colour map. An empty
// image comes back when the preview fails or the colour map is missing, so callers must be ready
// for a patch without bands.
Image<std::uint8_t> generateImagePatch(const ImageBase& image, const std::optional<IndexColorMapData>& colorMap,
                                       const corv::falseColorComposite::FalseColorCompositeData& composite)
{
    if (image.bandCount() > 1) {
        std::unique_ptr<Image<std::uint8_t>> preview;
        corv::image::makeRgbPreview(preview, image, composite, 0.1f, 0.0f, 0.0f, 0);
        if (!preview)
            return {};
        Image<std::uint8_t> result = std::move(*preview);
        // Validity is taken from the source image, not from the preview, whose stretched colours
        // no longer show which pixels held data.
        applyPatchMask(result, corv::image::validPixelMask(image));
        return result;
    }
    if (!colorMap) {
        CORV_LOG(corv::log::Error) << "generateImagePatch : Single-band image requires index colormap data.";
        return {};
    }
    // Converted, not cast: a one-band layer stored as integers would otherwise throw bad_cast out
    // of the feature computation's tile tasks and end the run.
    const Image<float> values = toFloat(image);
    Image<std::uint8_t> rgba = corv::agIndex::colorizeIndexImage(
        values, colorMap->colorConversion, static_cast<corv::agIndex::ColorMap>(colorMap->colorMode),
        corv::agIndex::OutOfRangeProperties{colorMap->renderMin, colorMap->renderMax, colorMap->renderSolid ? 1 : 0});
    if (!rgba.hasBand(BandType::Alpha))
        throw corv::image::NonExistentBandError();
    corv::image::MaskMatrix mask = rgba.band(rgba.bandIndex(BandType::Alpha)).pixels;
    // Keeps the top bit of alpha: 127 becomes 0 and 128 becomes 1. applyPatchMask then makes each
    // pixel fully opaque or fully blank. The mask is a copy, so the image's own alpha is unchanged
    // until that call.
    for (Eigen::Index i = 0; i < mask.size(); ++i)
        mask.data()[i] = static_cast<std::uint8_t>(mask.data()[i] >> 7);
    applyPatchMask(rgba, mask);
    return rgba;
}

// Blocks the calling thread until the statistics are ready, and the request must come before the
// wait. An object that is not an image layer, or a layer without statistics, also gives 0.
double layerArea(QObject* object)
{
    auto* layer = qobject_cast<ImageLayer*>(object);
    if (!layer || !layer->layerAsyncStatistics())
        return 0.0;
    LayerAsyncStatistics* statistics = layer->layerAsyncStatistics();
    layer->requestLayerStatistics({});
    statistics->waitForResult();
    // Statistics without a valid area give 0: the callers run on the GUI thread and in slots, where
    // the exception of reading the empty area would end the program. The warning says why a run
    // record then reports a layer of no size.
    if (!statistics->areaValid()) {
        CORV_LOG(corv::log::Warning) << "layerArea : the layer statistics hold no area";
        return 0.0;
    }
    return statistics->area();
}

// Full precision lets the values be read back without loss. A file that cannot be opened is
// skipped without a report, so its path may be listed with no file behind it.
void writeMatrixCsv(const std::string& path, const Eigen::MatrixXd& matrix)
{
    std::ofstream out(path);
    if (!out)
        return;
    const Eigen::IOFormat format(Eigen::FullPrecision, Eigen::DontAlignCols, ", ", "\n");
    out << matrix.format(format);
}

} // namespace didar_adar::utils

namespace didar_adar::utils {

// Each feature column becomes a grid over the bounding box of the cells, rows following y and
// columns x. With x from 10 to 12 and y from 4 to 5 the grid is 2 by 3, and cell (11, 5) lands in
// row 1, column 1. The mapped number selects the row of the feature matrix and must lie within it.
QStringList writeFeatureCsvFiles(const Eigen::MatrixXd& features, const CellIndex& cells, const QString& folder)
{
    QStringList paths;
    if (cells.empty())
        return paths;
    // The limits start at the opposite extremes so that the first cell replaces them all; the
    // early return for no cells keeps them out of the width computation.
    std::int64_t xMin = std::numeric_limits<std::int64_t>::max(), yMin = xMin;
    std::int64_t xMax = std::numeric_limits<std::int64_t>::min(), yMax = xMax;
    for (const auto& [cell, row] : cells) {
        xMin = std::min(xMin, cell.first);
        xMax = std::max(xMax, cell.first);
        yMin = std::min(yMin, cell.second);
        yMax = std::max(yMax, cell.second);
    }
    const Eigen::Index width = xMax - xMin + 1, height = yMax - yMin + 1;
    for (Eigen::Index k = 0; k < features.cols(); ++k) {
        // Positions without a cell stay 0 and cannot be told apart from a feature value of 0.
        Eigen::MatrixXd grid = Eigen::MatrixXd::Zero(height, width);
        for (const auto& [cell, row] : cells)
            grid(cell.second - yMin, cell.first - xMin) = features(row, k);
        const QString path = QDir(folder).absoluteFilePath(QStringLiteral("feature_%1.csv").arg(k));
        CORV_LOG(corv::log::Info) << "Writing file: '" << path.toStdString() << "'";
        writeMatrixCsv(path.toStdString(), grid);
        paths << path;
    }
    return paths;
}

// Waits for the script to end and returns its exit code. The value -1 also stands for a missing
// configuration or an unusable folder, and Qt gives negative codes of its own when the process
// cannot start or crashes.
int runVisualization(const char* caller, const QString& scriptKey, const std::function<QStringList(const QString&)>& write)
{
    // The developer's interpreter and script come from absolute paths in the settings: a program
    // looked up by name on the search path, with a script relative to the working folder, would
    // run whatever lies there under that name, so a program or script planted in the folder the
    // application was started from would run with the user's rights at the press of a button.
    const common::helpers::SettingsBase settings;
    const QString interpreter = settings.value(QStringLiteral("Development"), QStringLiteral("VisualizationInterpreter")).toString();
    const QString script = settings.value(QStringLiteral("Development"), scriptKey).toString();
    if (interpreter.isEmpty() || script.isEmpty() || !QFileInfo(interpreter).isAbsolute() || !QFileInfo(script).isAbsolute()) {
        CORV_LOG(corv::log::Warning) << caller << " : no visualisation interpreter and script are configured";
        return -1;
    }
    // A fresh folder of its own, kept for the script to read after it ends: the working folder may
    // be read-only (nothing would be written) or shared with another run's files of the same names.
    QTemporaryDir folder(QDir::temp().absoluteFilePath(QStringLiteral("tillora-features-XXXXXX")));
    folder.setAutoRemove(false);
    if (!folder.isValid())
        return -1;
    // The write callback runs while the arguments are being built, so the files exist before the
    // interpreter starts. The script receives their paths in the order returned.
    return QProcess::execute(interpreter, QStringList{script} + write(folder.path()));
}

int visualizeFeatures(const Eigen::MatrixXd& features, const CellIndex& cells)
{
    // Capturing by reference works because runVisualization calls the lambda before it returns.
    return runVisualization("visualizeFeatures", QStringLiteral("FeatureVisualizationScript"),
                            [&](const QString& folder) { return writeFeatureCsvFiles(features, cells, folder); });
}

} // namespace didar_adar::utils
