/*
 * Produces tiles of a rotated raster by pulling pixels out of a GeoTIFF. The requested window is
 * mapped through the matrix in units_ to a box of source pixels, that box plus a margin is read,
 * and each tile pixel is then looked up in the block. Whole-raster and block coordinates both
 * occur, and resample subtracts the block's corner to pass from one to the other. Tile pixels
 * outside the source become NaN in float bands other than Alpha, and 0 in the rest.
 */
#include "imageio/GeoTiffRotator.h"

#include "image/RadialWeights.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace corv::imageio {

namespace {

// Rounds halves away from zero, so 2.5 becomes 3; a plain cast would cut 2.9 down to 2. Float
// pixels pass unchanged, which also keeps a NaN mean.
template <class T>
T toPixel(float v)
{
    if constexpr (std::is_same_v<T, float>)
        return v;
    else
        return static_cast<T>(std::round(v));
}

// Weighted mean of an integer band over the window: the float mean's steps without its NaN test
// (an integer band holds no NaN).
template <class T>
float weightedMean(const image::Matrix<T>& band, const image::PixelWindow& w, const image::ConstWeights& weights)
{
    double sum = 0.0;
    double total = 0.0;
    for (std::int64_t r = 0; r < w.rows(); ++r)
        for (std::int64_t c = 0; c < w.cols(); ++c) {
            const double wt = weights(r, c);
            sum += wt * static_cast<double>(band(w.y0 + r, w.x0 + c));
            total += wt;
        }
    // Weights that add up to almost nothing give 0 instead of a division by about zero.
    return total < 1e-8 ? 0.0f : static_cast<float>(sum / total);
}

// Works backwards from each output pixel to a source position, so no holes arise in the tile. sr
// and sc locate the block's first pixel in the source, while sourceRows and sourceCols are the
// size of the whole raster, which the outside test needs.
template <class T>
void resample(const image::Image<T>& source, std::int64_t sr, std::int64_t sc, std::int64_t sourceRows,
              std::int64_t sourceCols, const Eigen::Matrix3d& m, const InfoAndImage& window, std::int32_t kernel,
              float radius, image::Image<T>& out)
{
    const std::size_t bands = std::min(source.bandCount(), out.bandCount());
    std::vector<T> values(bands);
    std::vector<float> weightBuffer;
    image::Matrix<float> block;
    image::MaskMatrix mask;
    for (std::int64_t i = 0; i < window.rows; ++i) {
        for (std::int64_t j = 0; j < window.cols; ++j) {
            // m takes (row, column, 1) in that order, and 0.5 addresses the pixel's centre: with
            // an identity matrix, output pixel 7 looks up 7.5, which truncates back to 7.
            const Eigen::Vector3d p = m * Eigen::Vector3d(static_cast<double>(window.row + i) + 0.5,
                                                          static_cast<double>(window.col + j) + 0.5, 1.0);
            const float y = static_cast<float>(p[0] / p[2]);
            const float x = static_cast<float>(p[1] / p[2]);
            // Written as a negated conjunction so that a NaN coordinate, for which each comparison
            // is false, counts as outside.
            if (!(y >= 0 && y < static_cast<float>(sourceRows) && x >= 0 && x < static_cast<float>(sourceCols))) {
                // Outside the source: no value. A float band without alpha says so with NaN, the
                // float rasters' no-data: a zero there would be counted as a real value (a height
                // of 0 m, an index of 0) in the grid cells' statistics and rates along the field's
                // edge. Alpha bands and integer bands take 0.
                for (std::size_t b = 0; b < out.bandCount(); ++b) {
                    if constexpr (std::is_same_v<T, float>)
                        out.band(b).pixels(i, j) = out.band(b).type == image::BandType::Alpha
                                                       ? 0.0f
                                                       : std::numeric_limits<float>::quiet_NaN();
                    else
                        out.band(b).pixels(i, j) = T(0);
                }
                continue;
            }
            const float ly = y - static_cast<float>(sr);
            const float lx = x - static_cast<float>(sc);
            if (kernel == GeoTiffRotator::Nearest) {
                const auto r = static_cast<std::int64_t>(ly);
                const auto c = static_cast<std::int64_t>(lx);
                if (r < 0 || c < 0 || r >= source.rows() || c >= source.cols())
                    continue;
                for (std::size_t b = 0; b < bands; ++b)
                    values[b] = source.band(b).pixels(r, c);
            } else {
                const auto w = image::radialWindow(source.rows(), source.cols(), lx + 0.5f, ly + 0.5f, radius);
                auto weights = image::radialWeightKernel(weightBuffer, w, lx + 0.5f, ly + 0.5f, radius);
                for (std::size_t b = 0; b < bands; ++b) {
                    float v = 0.0f;
                    if constexpr (std::is_same_v<T, float>)
                        v = image::weightedWindowMean(source, b, block, mask, w.y0, w.x0, w.rows(), w.cols(),
                                                      weights);
                    else
                        v = weightedMean(source.band(b).pixels, w, weights);
                    values[b] = toPixel<T>(v);
                }
            }
            out.setPixelValues(image::PixelCoordT(i, j), values);
        }
    }
}

} // namespace

GeoTiffRotator::GeoTiffRotator(std::int32_t kernelType, double pixelSize)
    : units_(std::string(), Eigen::Matrix3d::Identity(), 0, 0), kernelType_(kernelType), margin_(0)
{
    if (kernelType != Nearest && kernelType != RadialWeighted)
        throw std::runtime_error("kernel type not implemented");
    // The margin in pixels is 0.1 divided by the pixel size, at least 1: a size of 0.02 gives 5,
    // and 0.5 gives round(0.2) = 0, raised to 1. Nearest keeps 0.
    if (kernelType == RadialWeighted)
        margin_ = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::round(0.1f / static_cast<float>(pixelSize))));
}

// Gets the axis-aligned box of the mapped window as its centre plus or minus half the extent,
// where the extent adds up the absolute row and column steps. With a = (0, 1), b = (-1, 0), t =
// (100, 0) and a window of 10 rows by 20 columns at the origin, the extent is (20, 10) and the
// doubled centre (180, 10), hence rows 80 to 100 and columns 0 to 10. The third row of m is not
// used, so m has to be affine.
InfoAndImage GeoTiffRotator::sourceBoundingBox(const InfoAndImage& window, const Eigen::Matrix3d& m,
                                               const image::DimensionsT& source)
{
    const Eigen::Vector2d a(m(0, 0), m(1, 0));
    const Eigen::Vector2d b(m(0, 1), m(1, 1));
    const Eigen::Vector2d t(m(0, 2), m(1, 2));
    const Eigen::Vector2d extent = a.cwiseAbs() * static_cast<double>(window.rows) + b.cwiseAbs() * static_cast<double>(window.cols);
    const Eigen::Vector2d twiceCentre = static_cast<double>(2 * window.row + window.rows) * a +
                                        static_cast<double>(2 * window.col + window.cols) * b + 2.0 * t;
    const Eigen::Vector2d upper = (twiceCentre + extent) / 2.0;
    const Eigen::Vector2d lower = (twiceCentre - extent) / 2.0;
    InfoAndImage box;
    box.row = std::max<std::int64_t>(0, static_cast<std::int64_t>(lower[0]));
    box.col = std::max<std::int64_t>(0, static_cast<std::int64_t>(lower[1]));
    const std::int64_t endRow = std::min<std::int64_t>(source[0], static_cast<std::int64_t>(std::ceil(upper[0])));
    const std::int64_t endCol = std::min<std::int64_t>(source[1], static_cast<std::int64_t>(std::ceil(upper[1])));
    // Zero or negative when the window lies wholly beyond a source edge; readRotatedTile tests for
    // that after adding the margin.
    box.rows = endRow - box.row;
    box.cols = endCol - box.col;
    return box;
}

// A rotation leaves empty corners that need a marker, so an Alpha band is appended unless there is
// one already. A single float band stays alone because NaN marks its empty pixels.
std::vector<image::BandInfo> GeoTiffRotator::rotatedBandInfos(const GeoTiffReader& reader)
{
    auto infos = reader.bandInfos();
    const bool singleFloat = reader.pixelType() == image::Float32 && infos.size() == 1;
    if (!singleFloat && !image::hasBandType(infos, image::BandType::Alpha))
        infos.emplace_back(image::BandType::Alpha, 0, 0, "");
    return infos;
}

InfoAndImage GeoTiffRotator::readRotatedTile(const InfoAndImage& window, GeoTiffReader& reader) const
{
    if (kernelType_ != Nearest && kernelType_ != RadialWeighted)
        throw std::runtime_error("kernel type not implemented");
    auto image = makeImage(reader.pixelType());
    if (!image)
        return {};
    const image::DimensionsT sourceSize(reader.height(), reader.width());
    const Eigen::Matrix3d m = units_.matrix();
    InfoAndImage box = sourceBoundingBox(window, m, sourceSize);
    const std::int64_t startRow = std::max<std::int64_t>(0, box.row - margin_);
    const std::int64_t startCol = std::max<std::int64_t>(0, box.col - margin_);
    const std::int64_t endRow = std::min<std::int64_t>(sourceSize[0], box.row + box.rows + margin_);
    const std::int64_t endCol = std::min<std::int64_t>(sourceSize[1], box.col + box.cols + margin_);
    if (endRow <= startRow || endCol <= startCol || window.rows <= 0 || window.cols <= 0)
        return {};

    const auto readerInfos = reader.bandInfos();
    image->resize(readerInfos.size(), window.rows, window.cols, true);
    const auto infos = rotatedBandInfos(reader);
    image::visitImage(*image, [&](auto& typed) {
        // The extra band has to exist before applyBandInfos, which sets the band list only when it
        // is as long as the image's own.
        if (infos.size() > readerInfos.size())
            typed.ensureBand(image::BandType::Alpha);
    });
    applyBandInfos(*image, infos);

    float radius = 1.0f;
    // Same formula as margin_, but from the reader's pixel size; the margin read covers the radius
    // when the constructor was given that same size.
    if (kernelType_ == RadialWeighted) {
        const float q = std::round(0.1f / static_cast<float>(reader.geoImageTransform().pixelSizeInMeters()));
        radius = std::max(1.0f, q);
    }
    auto source = reader.readGeolocated(startRow, startCol, endRow - startRow, endCol - startCol, 1.0);
    // Without source pixels there is nothing to sample: an empty tile, not zeros posing as data.
    if (!source || !source->image())
        return {};
    if (source->image()->pixelType() == image->pixelType()) {
        image::visitImage(*image, [&](auto& typed) {
            using T = typename std::decay_t<decltype(typed)>::value_type;
            resample<T>(image::imageCast<T>(*source->image()), startRow, startCol, sourceSize[0], sourceSize[1], m,
                        window, kernelType_, radius, typed);
        });
    }
    InfoAndImage result;
    result.row = window.row;
    result.col = window.col;
    result.rows = window.rows;
    result.cols = window.cols;
    result.image = std::make_unique<geoimage::GeolocatedImage>(
        std::move(image), geoimage::GeoImageTransformUnits(units_.crs(), m, window.rows, window.cols));
    return result;
}

} // namespace corv::imageio
