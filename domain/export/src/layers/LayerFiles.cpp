#include "export/layers/LayerFiles.h"

#include "agIndex/files/ColorMappedIndex.h"
#include "export/HistogramLegendItem.h"
#include "export/utils/ExportHelpers.h"
#include "imageio/RgbConverter.h"
#include "imageio/TiffIo.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/ColorModes.h"

#include <QPainter>

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace exportLayers {

LayerFilePaths layerFilePaths(const QString& folder, const QString& displayName, const QString& dataSuffix)
{
    using exportHelpers::buildExportFilePath;
    using Ext = FileExtensionHelper::Extension;
    return {buildExportFilePath(folder, displayName, Ext::TIF, dataSuffix),
            buildExportFilePath(folder, displayName, Ext::TIF, QStringLiteral(".rgb")),
            buildExportFilePath(folder, displayName, Ext::PNG, QStringLiteral(".legend"))};
}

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
        qCritical().noquote() << "Export: Failed to convert and save raw file " + source + " to location " +
                                     destination + " : " + QString::fromLocal8Bit(e.what());
        return false;
    }
}

bool exportOrthomosaicRgb(const QString& source, const QString& destination, double minimum, double maximum,
                          const std::function<bool(float)>& progress, application::exports::ImageScale scale,
                          application::exports::OverviewsType overviews)
{
    RgbRendering rendering;
    rendering.minimum = minimum;
    rendering.maximum = maximum;
    return exportRgb(source, destination, rendering, progress, scale, overviews);
}

RgbRendering colorMapRendering(const ColorMapData& colorMap, const corv::image::Histogram<std::uint64_t>& histogram)
{
    RgbRendering rendering;
    rendering.orthomosaic = false;
    rendering.colorMap = static_cast<int>(colorMap.mode());
    rendering.transfer = helpers::colormode::computeColorConversion(histogram, colorMap).table;
    const ColorMapData::RenderRange range = colorMap.renderRange(false);
    rendering.rangeMinimum = range.min;
    rendering.rangeMaximum = range.max;
    rendering.solidOutOfRange = range.solid;
    return rendering;
}

bool exportRgb(const QString& source, const QString& destination, const RgbRendering& rendering,
               const std::function<bool(float)>& progress, application::exports::ImageScale scale,
               application::exports::OverviewsType overviews)
{
    try {
        corv::imageio::GeoTiffReader reader(source.toStdString());
        const double divisor = application::exports::scaleDivisor(scale);
        if (rendering.orthomosaic)
            return corv::imageio::convertToRGBAU8(destination.toStdString(), reader,
                                                  {rendering.minimum, rendering.maximum}, rendering.composite,
                                                  progress, true, divisor, overviewsMode(overviews));
        const corv::agIndex::OutOfRangeProperties range{rendering.rangeMinimum, rendering.rangeMaximum,
                                                        rendering.solidOutOfRange ? 1 : 0};
        return corv::agIndex::colorMapFromIndex(destination.toStdString(), reader,
                                                static_cast<corv::agIndex::ColorMap>(rendering.colorMap),
                                                rendering.transfer, progress, true, range, divisor,
                                                overviewsMode(overviews));
    } catch (const std::exception& e) {
        qCritical().noquote() << "Export: Failed to convert and save RGB-version of GeoTIFF file " + source +
                                     " to location " + destination + " : " + QString::fromLocal8Bit(e.what());
        return false;
    }
}

QImage renderLegend(HistogramLegendData* legend, ColorMapData* colorMap, bool withHistogram, bool userSetIndicator)
{
    HistogramLegendProperties properties;
    properties.padding = 10;
    properties.backgroundColor = Qt::transparent;
    properties.backgroundRadius = 0;
    properties.legendFont.setPixelSize(35);
    properties.legendFont.setWeight(QFont::Medium);
    properties.showHistogram = withHistogram;
    properties.showUserSetIndicator = userSetIndicator;
    properties.legendColor = Qt::black;
    properties.setHistogramLegendData(legend);
    properties.setColorMapData(colorMap);
    properties.updateHistogram();
    properties.updateColorTable();
    constexpr int width = 1000;
    const int height = properties.legendHeight();
    if (height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    properties.paint(&painter, width, {});
    painter.end();
    return image;
}

void removeExportedFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists() && info.isFile() && !info.isSymLink())
            QFile::remove(path);
    }
}

} // namespace exportLayers
