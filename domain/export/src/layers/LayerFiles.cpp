/*
 * Builds the paths of the files belonging to an exported layer and writes their contents: a copy
 * of the data, an RGB rendering and a legend image. An RgbRendering describes how values become
 * colours, either as an orthomosaic with a value range or through a colour map, and the rendering
 * functions branch on it. exportLayerRgb writes straight to the destination, while exportRgb goes
 * through temporary files beside it and can compress to JPEG with a mask. The TIFF writers catch
 * standard exceptions, log them and return false, so callers only have to check the result.
 */
#include "export/layers/LayerFiles.h"

#include "agIndex/files/ColorMappedIndex.h"
#include "export/HistogramLegendItem.h"
#include "export/utils/ExportHelpers.h"
#include "imageio/Metadata.h"
#include "imageio/RgbConverter.h"
#include "imageio/TiffIo.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/ColorModes.h"
#include "style/Fonts.h"
#include "utils/Log.h"

#include <QPainter>

#include <cpl_string.h>
#include <gdal.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace exportLayers {

// The data file and the RGB version are both TIFF files in the same folder and differ only by
// their suffix. The data suffix must therefore not be ".rgb", or both would get the same path.
LayerFilePaths layerFilePaths(const QString& folder, const QString& displayName, const QString& dataSuffix)
{
    using exportHelpers::buildExportFilePath;
    using Ext = FileExtensionHelper::Extension;
    return {buildExportFilePath(folder, displayName, Ext::TIF, dataSuffix),
            buildExportFilePath(folder, displayName, Ext::TIF, QStringLiteral(".rgb")),
            buildExportFilePath(folder, displayName, Ext::PNG, QStringLiteral(".legend"))};
}

// Gives two entries for each name, data before RGB, so three names result in six paths. The legend
// path is not part of the list.
QStringList outputFilePaths(const QString& folder, const QStringList& displayNames, const QString& dataSuffix)
{
    QStringList paths;
    for (const QString& name : displayNames) {
        const LayerFilePaths files = layerFilePaths(folder, name, dataSuffix);
        paths << files.data << files.rgb;
    }
    return paths;
}

namespace {

// Every setting other than NONE results in overviews stored inside the TIFF itself.
corv::imageio::OverviewsMode overviewsMode(application::exports::OverviewsType overviews)
{
    return overviews == application::exports::OverviewsType::NONE ? corv::imageio::OverviewsMode::NoOverviews
                                                                  : corv::imageio::OverviewsMode::InternalOverviews;
}

} // namespace

bool exportRawFile(const QString& source, const QString& destination, const std::function<bool(float)>& progress,
                   application::exports::ImageScale scale, application::exports::OverviewsType overviews)
{
    const auto mode = overviewsMode(overviews);
    try {
        return corv::imageio::copyImageTiff(destination.toStdString(), source.toStdString(), progress,
                                            application::exports::scaleDivisor(scale), mode);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << ("Export: Failed to convert and save raw file " + source + " to location " +
                                        destination + " : " + QString::fromLocal8Bit(e.what())).toStdString();
        return false;
    }
}

// Shorthand for a plain orthomosaic: only the value range is set, and all other fields, including
// the one that selects the orthomosaic branch, keep their defaults.
bool exportOrthomosaicRgb(const QString& source, const QString& destination, double minimum, double maximum,
                          const std::function<bool(float)>& progress, application::exports::ImageScale scale,
                          application::exports::OverviewsType overviews)
{
    RgbRendering rendering;
    rendering.minimum = minimum;
    rendering.maximum = maximum;
    return exportLayerRgb(source, destination, rendering, progress, scale, overviews);
}

bool exportLayerRgb(const QString& source, const QString& destination, const RgbRendering& rendering,
                    const std::function<bool(float)>& progress, application::exports::ImageScale scale,
                    application::exports::OverviewsType overviews)
{
    try {
        // The reader is created inside the try block, so an exception while opening the source
        // also ends as a log entry and false. The source is only read.
        corv::imageio::GeoTiffReader reader(source.toStdString());
        const double divisor = application::exports::scaleDivisor(scale);
        if (rendering.orthomosaic)
            return corv::imageio::convertToRGBAU8(destination.toStdString(), reader, {rendering.minimum, rendering.maximum},
                                                  rendering.composite, progress, true, divisor, overviewsMode(overviews));
        const corv::agIndex::OutOfRangeProperties range{rendering.rangeMinimum, rendering.rangeMaximum,
                                                        rendering.solidOutOfRange ? 1 : 0};
        return corv::agIndex::colorMapFromIndex(destination.toStdString(), reader,
                                                static_cast<corv::agIndex::ColorMap>(rendering.colorMap),
                                                rendering.transfer, progress, true, range, divisor,
                                                overviewsMode(overviews));
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << ("Export: Failed to convert and save RGB-version of GeoTIFF file " + source +
                                        " to location " + destination + " : " + QString::fromLocal8Bit(e.what())).toStdString();
        return false;
    }
}

// Translates the layer's colour map into the plain values that the rendering functions need, so
// they do not depend on ColorMapData. The histogram may be empty, as exportRgbVersion passes one
// if the image is not available.
RgbRendering colorMapRendering(const ColorMapData& colorMap, const corv::image::Histogram<std::uint64_t>& histogram)
{
    RgbRendering rendering;
    // Selects the colour map branch in exportLayerRgb and exportRgb; without it the index values
    // would be converted as an orthomosaic.
    rendering.orthomosaic = false;
    rendering.colorMap = static_cast<int>(colorMap.mode());
    rendering.transfer = helpers::colormode::computeColorConversion(histogram, colorMap).table;
    const ColorMapData::RenderRange range = colorMap.renderRange(false);
    rendering.rangeMinimum = range.min;
    rendering.rangeMaximum = range.max;
    rendering.solidOutOfRange = range.solid;
    return rendering;
}

namespace {

// GDAL numbers of the red, green, blue and alpha bands of a rendering (0: absent).
struct RenderingBands {
    int red = 0, green = 0, blue = 0, alpha = 0;
};

// Finds the bands by their colour interpretation instead of assuming an order. Red, green and blue
// are required and their absence throws; alpha is optional and then stays 0.
RenderingBands renderingBands(const std::string& path)
{
    RenderingBands bands;
    GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
    if (!dataset)
        throw std::runtime_error("Cannot open the rendering " + path);
    // GDAL counts bands from 1, which keeps 0 free to mean that a band is absent. If two bands
    // have the same interpretation, the later one is used.
    for (int b = 1; b <= GDALGetRasterCount(dataset); ++b) {
        switch (GDALGetRasterColorInterpretation(GDALGetRasterBand(dataset, b))) {
        case GCI_RedBand: bands.red = b; break;
        case GCI_GreenBand: bands.green = b; break;
        case GCI_BlueBand: bands.blue = b; break;
        case GCI_AlphaBand: bands.alpha = b; break;
        default: break;
        }
    }
    // Closed before the check that may throw, since the plain handle would not be released by an
    // exception.
    GDALClose(dataset);
    if (bands.red == 0 || bands.green == 0 || bands.blue == 0)
        throw std::runtime_error("The rendering " + path + " has no red, green and blue bands");
    return bands;
}

// The band list of the file's XMP follows its new bands: red, green and blue, the alpha band
// having become the mask.
void reorderBandMetadata(const std::string& path, const RenderingBands& bands)
{
    corv::image::Metadata record;
    if (!corv::imageio::readImageMetadata(path, record, true))
        throw std::runtime_error("cannot read the metadata of " + path);
    // Applies the same selection to each list, whatever its element type. With blue, green, red
    // and alpha in bands 1 to 4, the entries 3, 2 and 1 are taken, so {B, G, R, A} becomes {R, G,
    // B}. The - 1 converts GDAL's numbers to list positions.
    const auto pick = [&bands](auto& values) {
        const std::size_t last = std::size_t(std::max({bands.red, bands.green, bands.blue}));
        // A list too short to have an entry for each colour band, such as an empty one, stays as
        // it is; indexing it would read past its end.
        if (values.size() < last)
            return;
        auto kept = values;
        kept.assign({values[std::size_t(bands.red) - 1], values[std::size_t(bands.green) - 1],
                     values[std::size_t(bands.blue) - 1]});
        values = kept;
    };
    pick(record.bandNames);
    pick(record.centralWavelengths);
    pick(record.wavelengthFwhms);
    if (!corv::imageio::writeImageMetadata(path, record))
        throw std::runtime_error("cannot write the metadata of " + path);
}

// The lossless rendering rewritten as JPEG in YCbCr; its alpha band becomes the file's internal
// mask, so that which pixels are valid stays exact while the colours are compressed.
void writeJpegRendering(const std::string& lossless, const std::string& destination)
{
    const RenderingBands bands = renderingBands(lossless);
    CPLStringList arguments;
    // The order of the -b options determines the band order in the output. Red, green and blue
    // must come first to third for the YCbCr conversion, whatever their place in the lossless
    // file.
    for (const int band : {bands.red, bands.green, bands.blue}) {
        arguments.AddString("-b");
        arguments.AddString(std::to_string(band).c_str());
    }
    if (bands.alpha > 0) {
        arguments.AddString("-mask");
        arguments.AddString(std::to_string(bands.alpha).c_str());
    }
    for (const char* option : {"COMPRESS=JPEG", "PHOTOMETRIC=YCBCR", "JPEG_QUALITY=90", "TILED=YES", "BIGTIFF=IF_SAFER"}) {
        arguments.AddString("-co");
        arguments.AddString(option);
    }
    // Keeps the mask inside the TIFF. GDAL would otherwise write it to a separate .msk file, which
    // would stay behind when exportRgb renames the image. The option is set for this thread only,
    // so translations running in other threads are not affected.
    CPLSetThreadLocalConfigOption("GDAL_TIFF_INTERNAL_MASK", "YES");
    try {
        gdalTranslate(lossless, destination, arguments.List());
        reorderBandMetadata(destination, bands);
    } catch (...) {
        // The option must be cleared on both ways out, as the thread may go on to other work after
        // this. The exception is passed on so that exportRgb can remove its temporary files and
        // log the cause.
        CPLSetThreadLocalConfigOption("GDAL_TIFF_INTERNAL_MASK", nullptr);
        throw;
    }
    CPLSetThreadLocalConfigOption("GDAL_TIFF_INTERNAL_MASK", nullptr);
}

// Ignores files that do not exist, so a caller can pass every temporary path without knowing how
// far it got.
void removeFiles(const std::initializer_list<std::string>& paths)
{
    for (const std::string& path : paths)
        QFile::remove(QString::fromStdString(path));
}

} // namespace

bool exportRgb(const QString& source, const QString& destination, const RgbRendering& rendering,
               const std::function<bool(float)>& progress, application::exports::ImageScale scale,
               application::exports::OverviewsType overviews, RgbEncoding encoding)
{
    // Rendered losslessly first (70 % of the progress), then (for JPEG) compressed once into a file
    // beside the destination; that file replaces the destination whole, then gets its overviews.
    const std::string target = destination.toStdString();
    // Both temporary files lie in the destination's folder, so moving the result into place is a
    // rename within one directory and not a copy between drives.
    const std::string lossless = target + ".lossless.tif";
    const std::string compressed = target + ".jpeg.tif";
    // Maps the 0 to 1 of one step to its part of the whole. With offset 0.8 and part 0.2, half of
    // the overview step reports 0.9; the upper limit absorbs rounding above 1. Without a callback
    // the result is an empty function, so the called step sees that there is none. The lambda
    // refers to progress by reference and must not outlive this call.
    const auto share = [&progress](float offset, float part) -> std::function<bool(float)> {
        if (!progress)
            return {};
        return [&progress, offset, part](float x) { return progress(std::min(1.0f, offset + part * x)); };
    };
    try {
        corv::imageio::GeoTiffReader reader(source.toStdString());
        const double divisor = application::exports::scaleDivisor(scale);
        // No overviews at this stage: the pixels may still be compressed again, so they are built
        // at the end from the final file.
        const auto none = corv::imageio::OverviewsMode::NoOverviews;
        bool ok = false;
        if (rendering.orthomosaic) {
            ok = corv::imageio::convertToRGBAU8(lossless, reader, {rendering.minimum, rendering.maximum},
                                                rendering.composite, share(0.0f, 0.7f), false, divisor, none);
        } else {
            const corv::agIndex::OutOfRangeProperties range{rendering.rangeMinimum, rendering.rangeMaximum,
                                                            rendering.solidOutOfRange ? 1 : 0};
            ok = corv::agIndex::colorMapFromIndex(lossless, reader, static_cast<corv::agIndex::ColorMap>(rendering.colorMap),
                                                  rendering.transfer, share(0.0f, 0.7f), false, range, divisor, none);
        }
        // Asks for cancellation once more before the compression, because writeJpegRendering takes
        // no callback and cannot be interrupted. The compressed file does not exist yet, so only
        // the lossless one is removed.
        if (!ok || (progress && !progress(0.7f))) {
            removeFiles({lossless});
            return false;
        }
        // Both branches leave the finished image under the name in compressed and nothing under
        // the name in lossless, so the steps below are the same for either encoding.
        if (encoding == RgbEncoding::JpegWithMask) {
            writeJpegRendering(lossless, compressed);
            removeFiles({lossless});
        } else if (!QFile::rename(QString::fromStdString(lossless), QString::fromStdString(compressed))) {
            removeFiles({lossless});
            throw std::runtime_error("cannot move the rendering beside its destination");
        }
        // QFile::rename refuses to overwrite, so an existing destination has to go first. This
        // happens only when the new file is complete; a rendering that fails or is cancelled
        // earlier leaves the old file untouched.
        QFile::remove(destination);
        if (!QFile::rename(QString::fromStdString(compressed), destination)) {
            removeFiles({compressed});
            throw std::runtime_error("cannot move the compressed rendering into place");
        }
        return corv::imageio::finishOverviews(target, share(0.8f, 0.2f), overviewsMode(overviews), false, true, "");
    } catch (const std::exception& e) {
        // Removes whichever temporary file is left over. After the rename into place neither
        // exists any more, so an exception from the overviews does not remove the destination.
        removeFiles({lossless, compressed});
        CORV_LOG(corv::log::Error) << ("Export: Failed to convert and save RGB-version of GeoTIFF file " + source +
                                        " to location " + destination + " : " + QString::fromLocal8Bit(e.what())).toStdString();
        return false;
    }
}

// Draws the legend on a transparent image 1000 pixels wide, with the height following from its
// content. Returns a null image if there is nothing to draw, which exportImageLegend treats as a
// failure.
QImage renderLegend(HistogramLegendData* legend, ColorMapData* colorMap, bool withHistogram, bool userSetIndicator)
{
    HistogramLegendProperties properties;
    properties.padding = 10;
    properties.backgroundColor = Qt::transparent;
    properties.backgroundRadius = 0;
    properties.legendFont.setFamilies(style::Fonts::regularFamilies());
    properties.legendFont.setPixelSize(35);
    properties.legendFont.setWeight(QFont::Medium);
    properties.showHistogram = withHistogram;
    properties.showUserSetIndicator = userSetIndicator;
    properties.legendColor = Qt::black;
    properties.setHistogramLegendData(legend);
    properties.setColorMapData(colorMap);
    // Both updates need the legend data and colour map set above, and they come before
    // legendHeight so that the height is asked for with the content in place.
    properties.updateHistogram();
    properties.updateColorTable();
    constexpr int width = 1000;
    const int height = properties.legendHeight();
    if (height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without this fill the areas not painted would show
    // random content.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    properties.paint(&painter, width, {});
    // Ends painting before the image is returned, as a QImage should not be handed on while a
    // painter is still active on it.
    painter.end();
    return image;
}

void removeExportedFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // isFile() follows links and is also true for a link to a file, hence the separate test.
        // Directories, links and missing paths are passed over without an error.
        if (info.exists() && info.isFile() && !info.isSymLink())
            QFile::remove(path);
    }
}

} // namespace exportLayers
