#pragma once

#include "export/ExportEnums.h"
#include "agIndex/FalseColorComposite.h"
#include "image/Histogram.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class ColorMapData;
class HistogramLegendData;

// The files a layer export writes for one image layer and the raster copy behind its data file.
namespace exportLayers {

struct LayerFilePaths {
    QString data;   // F/N<dataSuffix>.tif: the layer's own bands
    QString rgb;    // F/N.rgb.tif: the colour rendering as on the map
    QString legend; // F/N.legend.png: index and elevation layers only
};

// Every path is built from the display name made one plain file-name component.
LayerFilePaths layerFilePaths(const QString& folder, const QString& displayName,
                              const QString& dataSuffix = QStringLiteral(".data"));
// For every layer in order its data path and then its RGB path, whatever is being exported:
// the paths the overwrite question looks at (legends are not listed).
QStringList outputFilePaths(const QString& folder, const QStringList& displayNames,
                            const QString& dataSuffix = QStringLiteral(".data"));

// Copies the GeoTIFF tile by tile with all its bands, shrunk by the scale's divisor, with embedded
// overviews unless NONE. False (with an ERROR line) when the source cannot be read, the copy
// fails or progress returns false (cancelled); a partial destination may remain.
bool exportRawFile(const QString& source, const QString& destination, const std::function<bool(float)>& progress,
                   application::exports::ImageScale scale, application::exports::OverviewsType overviews);

// The orthomosaic as shown on the map with its default band mapping, as the layer export writes it
// (exportLayerRgb), stretching [minimum, maximum] to 0..255 ({0, 0}: each tile's own range), scaled and
// with overviews as for the data file. False (with an ERROR line) as for exportRawFile.
bool exportOrthomosaicRgb(const QString& source, const QString& destination, double minimum, double maximum,
                          const std::function<bool(float)>& progress, application::exports::ImageScale scale,
                          application::exports::OverviewsType overviews);

// How a layer looks on the map, for its colour rendering: orthomosaics stretch [minimum, maximum]
// of their composite bands; index and elevation layers go through their colour ramp with the
// equalisation table and render range of their colour map.
struct RgbRendering {
    bool orthomosaic = true;
    double minimum = 0.0;
    double maximum = 0.0;
    corv::falseColorComposite::FalseColorCompositeData composite;
    int colorMap = 0; // the colour mode's number
    corv::image::Histogram<float> transfer;
    double rangeMinimum = 0.0;
    double rangeMaximum = 0.0;
    bool solidOutOfRange = false;
};

// The rendering of a layer's colour map over its image histogram.
RgbRendering colorMapRendering(const ColorMapData& colorMap, const corv::image::Histogram<std::uint64_t>& histogram);

// How the colour GeoTIFF is encoded: losslessly as red, green, blue and alpha (what the cloud and
// machine services read), or red, green and blue JPEG compressed (YCbCr) with the valid pixels as an
// exact internal mask (a smaller file).
enum class RgbEncoding { LosslessRgba, JpegWithMask };

// The 8-bit colour GeoTIFF of the layer as shown on the map, scaled and with overviews as for the
// data file. False (with an ERROR line) on a read or write error or a cancel; an earlier file at
// the destination is replaced only by a complete one.
bool exportRgb(const QString& source, const QString& destination, const RgbRendering& rendering,
               const std::function<bool(float)>& progress, application::exports::ImageScale scale,
               application::exports::OverviewsType overviews, RgbEncoding encoding = RgbEncoding::LosslessRgba);

// The layer export's colour GeoTIFF: one call of the raster writers at the destination (the RGBA
// converter for orthomosaics, the index colour mapper otherwise) with JPEG compression asked for,
// scaled and with overviews as for the data file. False on a write error or a cancel; an exception
// is logged at ERROR and gives false.
bool exportLayerRgb(const QString& source, const QString& destination, const RgbRendering& rendering,
                    const std::function<bool(float)>& progress, application::exports::ImageScale scale,
                    application::exports::OverviewsType overviews);

// The layer's colour legend as the exports draw it: 1000 pixels wide, transparent background,
// black texts, the histogram for index layers, the user's range markers when asked. A null image
// when the legend has nothing to draw.
QImage renderLegend(HistogramLegendData* legend, ColorMapData* colorMap, bool withHistogram, bool userSetIndicator);

// Deletes each path that names an existing regular file (the files of a cancelled export, whole
// or partial); anything else is left alone.
void removeExportedFiles(const QStringList& paths);

} // namespace exportLayers
