/*
 * Looks up the raster values under a geographic coordinate. valuesAt opens the layer's source file
 * afresh on each call, turns the coordinate into a pixel position, reads a window of one pixel and
 * passes it to extractBandsValues. That method works only from its arguments, so the two alpha
 * options are handed over as parameters. A failure, a position outside the image and a suppressed
 * pixel all come back as no value; the failures are logged, the other two are silent.
 */
#include "kwproject/helpers/LayerImageValueExtractor.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "core/DisplayTexts.h"
#include "imageio/TiffReader.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/models/AbstractLayer.h"
#include "utils/Log.h"

#include <cmath>

namespace {
using corv::image::BandType;

// Decides between the interleaved and the band-by-band read. The order counts as well as the
// number: four 8-bit bands stored as blue, green, red, alpha do not qualify, because the unpacking
// in extractBandsValues relies on fixed byte positions.
bool isInterleavedRgbaFile(const corv::imageio::GeoTiffReader& reader)
{
    if (reader.pixelType() != corv::image::UInt8)
        return false;
    const auto bands = reader.bandInfos();
    return bands.size() == 4 && bands[0].type == BandType::Red && bands[1].type == BandType::Green &&
           bands[2].type == BandType::Blue && bands[3].type == BandType::Alpha;
}
} // namespace

LayerImageValueExtractor::Values LayerImageValueExtractor::valuesAt(const QGeoCoordinate& coordinate) const
{
    const auto image = layer ? layer->geoTiffImage() : nullptr;
    if (!image) {
        CORV_LOG(corv::log::Error) << "LayerImageValueExtractor: Missing geotiff image.";
        return std::nullopt;
    }
    try {
        corv::imageio::GeoTiffReader reader(image->sourcePath().toStdString());
        const Eigen::Vector2d pixel =
            reader.geoImageTransform().latLngToPixel(helpers::coordinates::toPoint(coordinate));
        const std::int64_t width = reader.width();
        const std::int64_t height = reader.height();
        double col = pixel.x();
        double row = pixel.y();
        // The test is written as a negated "inside" so that NaN is rejected too: every comparison
        // with NaN is false, which makes the negation true. The upper bounds are exclusive, so an
        // image of width 100 accepts columns from 0 up to just below 100.
        if (!(col >= 0.0 && row >= 0.0 && col < static_cast<double>(width) && row < static_cast<double>(height)))
            return std::nullopt;
        const bool rgba = isInterleavedRgbaFile(reader);
        // The cast drops the fraction, which picks the pixel containing the point: row 12.7 reads
        // row 12. The reader takes the row before the column, the reverse of the x, y order above.
        const auto r = static_cast<std::int64_t>(std::clamp(row, 0.0, static_cast<double>(height - 1)));
        const auto c = static_cast<std::int64_t>(std::clamp(col, 0.0, static_cast<double>(width - 1)));
        auto tile = rgba ? reader.readGeolocatedInterleaved(r, c, 1, 1, 1.0) : reader.readGeolocated(r, c, 1, 1, 1.0);
        if (!tile) {
            CORV_LOG(corv::log::Error) << "LayerImageValueExtractor: Couldn't retrieve pixel tile.";
            return std::nullopt;
        }
        const auto pixels = tile->releaseImage();
        if (!pixels) {
            CORV_LOG(corv::log::Error) << "LayerImageValueExtractor: Couldn't retrieve imagePtr.";
            return std::nullopt;
        }
        // Index {0, 0} below is the requested pixel only if the window really came back as a
        // single pixel.
        if (pixels->rows() != 1 || pixels->cols() != 1) {
            CORV_LOG(corv::log::Error) << "LayerImageValueExtractor: Unexpected output. More than one pixel.";
            return std::nullopt;
        }
        return extractBandsValues(*pixels, rgba, {0, 0}, skipAlpha, noValueWhenTransparent);
    } catch (const std::exception& error) {
        // A file that cannot be opened or read again (removed, damaged) throws from the reader; the
        // hover that asked would otherwise end the program. No value, and the log says why.
        CORV_LOG(corv::log::Error) << "LayerImageValueExtractor: " << error.what();
        return std::nullopt;
    }
}

// Handles two layouts: one 32-bit band with four packed colour bytes, or one value per band. The
// packed way needs both the caller's flag and a matching image, so a flagged image of another
// shape still goes through the band loop.
LayerImageValueExtractor::Values LayerImageValueExtractor::extractBandsValues(
    const corv::image::ImageBase& image, bool interleavedRgba, std::pair<std::int64_t, std::int64_t> pixel,
    bool skipAlpha, bool noValueWhenTransparent)
{
    const auto [row, col] = pixel;
    try {
        if (interleavedRgba && image.bandCount() == 1 && image.pixelType() == corv::image::Int32) {
            // Unsigned, so that the shift by 24 yields 0 to 255 and not a negative alpha. Red is
            // in the lowest byte: 0xFF102030 gives red 48, green 32, blue 16 and alpha 255.
            const auto v = static_cast<std::uint32_t>(
                corv::image::imageCast<std::int32_t>(image).band(0).pixels(row, col));
            std::vector<BandValue> values{{corv::image::bandTypeName(BandType::Red), int(v & 0xFF)},
                                          {corv::image::bandTypeName(BandType::Green), int((v >> 8) & 0xFF)},
                                          {corv::image::bandTypeName(BandType::Blue), int((v >> 16) & 0xFF)}};
            const int alpha = int(v >> 24);
            // Tested before skipAlpha, so a fully transparent pixel gives no value even when alpha
            // is left out of the result.
            if (noValueWhenTransparent && alpha == 0)
                return std::nullopt;
            if (!skipAlpha)
                values.push_back({corv::image::bandTypeName(BandType::Alpha), alpha});
            return values;
        }
        const auto infos = image.bandInfos();
        const QStringList names = helpers::bandNames(infos);
        // The loop pairs names and bands by index; lists of different length would mislabel values
        // or run past the end of the names.
        if (static_cast<std::size_t>(names.size()) != infos.size()) {
            CORV_LOG(corv::log::Error) << "LayerImageValueExtractor: List of names and bands differs.";
            return std::nullopt;
        }
        std::vector<BandValue> values;
        std::size_t nanBands = 0;
        for (std::size_t i = 0; i < infos.size(); ++i) {
            std::variant<int, float> value = 0;
            switch (image.pixelType()) {
            case corv::image::UInt8:
                value = int(corv::image::imageCast<std::uint8_t>(image).band(i).pixels(row, col));
                break;
            case corv::image::UInt16:
                value = int(corv::image::imageCast<std::uint16_t>(image).band(i).pixels(row, col));
                break;
            case corv::image::Int32:
                value = int(corv::image::imageCast<std::int32_t>(image).band(i).pixels(row, col));
                break;
            case corv::image::Float32: {
                const float f = corv::image::imageCast<float>(image).band(i).pixels(row, col);
                value = f;
                if (std::isnan(f))
                    ++nanBands;
                break;
            }
            default:
                break;
            }
            const bool alpha = infos[i].type == BandType::Alpha;
            const bool zero = std::visit([](auto v) { return v == 0; }, value);
            // Drops the whole pixel, including bands already collected, so the alpha band may
            // stand at any position.
            if (noValueWhenTransparent && alpha && zero)
                return std::nullopt;
            if (!(alpha && skipAlpha))
                values.push_back({names.at(static_cast<int>(i)).toStdString(), value});
        }
        // No value only if every band is NaN; with two NaN bands out of three the result is still
        // returned, NaN included. An image without bands ends here as well, since both counts are
        // 0.
        if (nanBands == infos.size())
            return std::nullopt;
        return values;
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << "LayerImageValueExtractor: Failed to extract bands values: " << error.what();
        return std::nullopt;
    }
}
