/*
 * Converts a raster to an 8-bit RGB or RGBA GeoTIFF and derives from histograms the value range
 * such a conversion can stretch over. A Tiler passes the source's tiles through RgbConverter into
 * the writer; once that file is closed, finishOverviews adds the overviews or rewrites it as
 * cloud-optimised. computeMinMaxValue runs separately, and its result reaches the conversion only
 * as the range argument.
 */
#include "imageio/RgbConverter.h"

#include "image/DisplayBandOrder.h"
#include "image/RgbPreview.h"
#include "utils/Log.h"

#include <cmath>
#include <limits>

namespace corv::imageio {
namespace {

// Output bands: Red, Green, Blue and, for sources with validity (Alpha band or float), Alpha.
std::vector<image::BandInfo> rgbaBandInfos(const GeoTiffReader& source)
{
    std::vector<image::BandInfo> infos = {image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                                          image::BandInfo(image::BandType::Blue)};
    // The number of bands returned, 3 or 4, also decides later whether JPEG may be used.
    if (image::hasBandType(source.bandInfos(), image::BandType::Alpha) || source.pixelType() == image::Float32)
        infos.emplace_back(image::BandType::Alpha);
    return infos;
}

} // namespace

InfoAndImage RgbConverter::processTile(InfoAndImage&& tile) const
{
    InfoAndImage out;
    out.row = tile.row;
    out.col = tile.col;
    out.rows = tile.rows;
    out.cols = tile.cols;
    // A tile without pixels keeps its position and size but has no image; the same goes for one
    // whose preview comes out without bands.
    if (!tile.image || !tile.image->image())
        return out;
    std::unique_ptr<image::Image<std::uint8_t>> preview;
    image::makeRgbPreview(preview, *tile.image->image(), composite_, 0.1f, static_cast<float>(range_.min),
                          static_cast<float>(range_.max), 0);
    if (!preview || preview->bandCount() == 0)
        return out;
    out.image = std::make_unique<geoimage::GeolocatedImage>(std::move(preview), tile.image->units());
    return out;
}

bool convertToRGBAU8(const std::string& destination, GeoTiffReader& source, const MinMaxValue& range,
                     const falseColorComposite::FalseColorCompositeData& composite, const ProgressCallback& progress,
                     bool lossy, double scale, OverviewsMode mode)
{
    // Checked before the destination is created: creating it truncates a file already at that
    // path, and a refused scale would otherwise destroy that file for nothing.
    checkPowerOfTwoScale(scale);
    const auto infos = rgbaBandInfos(source);
    TiffWriterOptions options;
    source.metadata().copyTo(options, false);
    // Set after copyTo, so that these choices win over what the source's metadata put into the
    // options.
    options.compression = lossy ? TiffCompression::Jpeg : TiffCompression::Default;
    options.tiled = source.isTiled();
    // A cloud-optimised result is written losslessly at first, because finishOverviews encodes the
    // whole raster again and gets the lossy flag itself. JPEG here would degrade the pixels twice.
    if (mode == OverviewsMode::InternalOverviews || mode == OverviewsMode::CloudOptimized) {
        options.forceBigTiff = true;
        options.tiled = true;
        if (mode == OverviewsMode::CloudOptimized)
            options.compression = TiffCompression::Default;
    }
    // JPEG makes the alpha band lossy too: GDAL's JPEG tiles of a four-band raster came back with
    // every no-data cell opaque, so the exported map hid nothing outside the field. A raster with an
    // alpha band is written losslessly (a cloud-optimised rewrite turns alpha into an exact mask).
    if (options.compression == TiffCompression::Jpeg && infos.size() == 4)
        options.compression = TiffCompression::Default;
    const auto& units = source.geoImageTransformUnits();
    // The size is cut to whole pixels: 1001 rows at scale 2 give 500.
    const auto rows = static_cast<std::int64_t>(static_cast<double>(source.height()) / scale);
    const auto cols = static_cast<std::int64_t>(static_cast<double>(source.width()) / scale);
    auto writer = std::make_unique<GeoTiffWriter>(destination, units.crs(),
                                                  geoimage::offsetAndScaleTransform(units.matrix(), 0, 0, scale), rows,
                                                  cols, infos, image::UInt8, options);
    RgbConverter converter(image::DimensionsT(rows, cols), range, composite);
    const image::DimensionsT tileSize = defaultTileSize(*writer, source);
    // With overviews to build, tiling fills the first half of the progress and finishing the
    // second: 0.6 is reported as 0.3, then as 0.8. Without them tiling takes the full span, and
    // the finishing step's 1.5 is capped at 1.
    const float factor = mode == OverviewsMode::NoOverviews ? 1.0f : 0.5f;
    auto split = [&](float offset) -> ProgressCallback {
        // Stays empty when there is no callback, because finishOverviews tests it before calling;
        // a wrapper would look set and then call nothing.
        if (!progress)
            return {};
        return [progress, factor, offset](float x) { return progress(std::min(factor * x + offset, 1.0f)); };
    };
    Tiler<RgbConverter> tiler(source, converter, tileSize, *writer, scale);
    if (!tiler.runMultiThreaded(split(0.0f))) {
        CORV_LOG(corv::log::Info) << "RGBA conversion cancelled";
        writer.reset();
        return false;
    }
    // The writer must be gone before finishOverviews opens the same path again.
    writer.reset();
    return finishOverviews(destination, split(0.5f), mode, false, lossy, "");
}

bool convertToRGBAU8(const std::string& destination, const std::string& source, const MinMaxValue& range,
                     const falseColorComposite::FalseColorCompositeData& composite, const ProgressCallback& progress,
                     bool lossy, double scale, OverviewsMode mode)
{
    GeoTiffReader reader(source, false, true);
    return convertToRGBAU8(destination, reader, range, composite, progress, lossy, scale, mode);
}

// Walks down from the top bucket until more than count samples are passed, and returns that
// bucket's lower edge. With ten buckets over 0 to 100, the top two holding 1 and 4 samples, a
// count of 3 gives 80. If the total never exceeds count, as in an empty histogram, the result is
// 0.
double upperValueForCount(const image::Histogram<std::uint64_t>& h, double count)
{
    const auto n = h.buckets.size();
    const double w = (h.max - h.min) / static_cast<double>(n);
    double sum = 0.0;
    for (std::size_t k = n; k-- > 0;) {
        sum += static_cast<double>(h.buckets[k]);
        if (sum > count)
            return h.min + static_cast<double>(k) * w;
    }
    return 0.0;
}

// The mirror of upperValueForCount, walking up from the first bucket. It returns the lower edge as
// well: buckets of width 10 from 0, holding 2 and 5 samples, give 10 for a count of 3.
double lowerValueForCount(const image::Histogram<std::uint64_t>& h, double count)
{
    const auto n = h.buckets.size();
    const double w = (h.max - h.min) / static_cast<double>(n);
    double sum = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        sum += static_cast<double>(h.buckets[k]);
        if (sum > count)
            return h.min + static_cast<double>(k) * w;
    }
    return 0.0;
}

// Raises an integer value to the next number of the form 2^k - 1, so that the range ends at a full
// bit depth: 1000 becomes 1023, 3000 becomes 4095, and 255 stays. Fractions are dropped first, and
// zero or less gives 0. Float values have no such depth and pass through.
double bitDepthCeiling(double value, int pixelType)
{
    if (pixelType == image::Float32)
        return value;
    auto v = static_cast<std::int64_t>(value);
    if (pixelType == image::UInt8)
        v &= 0xFF;
    else if (pixelType == image::UInt16)
        v &= 0xFFFF;
    if (v <= 0)
        return 0.0;
    std::int64_t ceiling = 1;
    while (ceiling < v)
        ceiling = ceiling * 2 + 1;
    return static_cast<double>(ceiling);
}

MinMaxValue computeMinMaxValue(GeoTiffReader& source, const ProgressCallback& progress)
{
    const auto infos = source.bandInfos();
    const int type = source.pixelType();
    if (image::isRgb(type, infos))
        return {0.0, 255.0};
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    // Each group is represented by its first matching band, and one common range spans them all:
    // the largest upper and the smallest lower value.
    for (const auto& group : image::previewBandGroups(infos)) {
        if (!image::hasAnyBandType(infos, group))
            continue;
        const std::size_t b = image::firstBandOfTypes(infos, group);
        const auto h = source.histogram(b, false, progress);
        double n = 0.0;
        for (auto c : h.buckets)
            n += static_cast<double>(c);
        // Leaves out about a thousandth of the samples at an end, so that a few outliers do not
        // stretch the range: of 1,000,000 samples, more than 1000 must be passed before a bucket
        // counts.
        const double c = 0.001 * n;
        hi = std::max(hi, upperValueForCount(h, c));
        // Only the types that can hold negative values get a measured lower end; for the others
        // the range starts at 0.
        const double low = (type == image::Float32 || type == image::Int32) ? lowerValueForCount(h, c) : 0.0;
        lo = std::min(lo, low);
    }
    return {lo, bitDepthCeiling(hi, type)};
}

} // namespace corv::imageio
