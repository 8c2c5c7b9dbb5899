/*
 * Resamples the images of a rig's cameras into one shared frame and stacks their bands into a
 * single image. Rig::warpImages accepts the input only when the rig is aligned and the images fit
 * its cameras and share a pixel type. It then calls warpImage once per camera, which picks the
 * pixel type and hands over to warpTyped, and joinBands moves the results into the output in
 * camera order. The mapping runs backwards, from an output pixel through the camera's homography
 * and projection to a source position, so each output pixel is visited once.
 */
#include "geocamera/Rig.h"

#include "bundle/CameraProjection.h"

#include <algorithm>
#include <cmath>

namespace corv::rig {
namespace {

template <class T>
bool warpTyped(const image::Image<T>& source, geocamera::CameraKind kind, const geocamera::CameraInternals& internals,
               const Eigen::Matrix3d& homography, double focalLength, int64_t rows, int64_t cols,
               std::unique_ptr<image::ImageBase>& out, std::vector<uint8_t>& mask)
{
    auto target = std::make_unique<image::Image<T>>();
    const size_t bandCount = source.bandCount();
    target->resize(bandCount, rows, cols, true);
    // The cast limits the assignment to the band's description, so the pixels just sized for the
    // output are not replaced by the source's.
    for (size_t b = 0; b < bandCount; ++b) static_cast<image::BandInfo&>(target->band(b)) = source.band(b);
    // Clears what an earlier camera left, since warpImages passes the same mask for each camera.
    mask.assign(static_cast<size_t>(rows * cols), 0);

    const int64_t sourceRows = source.rows(), sourceCols = source.cols();
    const Eigen::Vector2d centre(cols * 0.5, rows * 0.5);
    // An output without columns (a requested width of 0) would divide by zero here; it covers no pixel anyway.
    int64_t box = sourceCols / std::max<int64_t>(cols, 1);
    // 1280 source columns on 200 output columns average 6x6 blocks. Enlarging gives a ratio of 0,
    // which must become 1 or the mean below would divide by zero.
    if (box < 2) box = 1;
    bool covered = false;
    for (int64_t j = 0; j < rows; ++j) {
        for (int64_t i = 0; i < cols; ++i) {
            const Eigen::Vector2d u = (Eigen::Vector2d(double(i), double(j)) - centre) / focalLength;
            const Eigen::Vector3d d = homography * Eigen::Vector3d(u.x(), u.y(), 1.0);
            Eigen::Vector2d p = geocamera::projectCameraPoint(kind, internals, d);
            // Left of or above the image takes the first column or row; at or past the far edge is not covered.
            const double x = std::min(std::max(p.x(), 0.0), double(sourceCols));
            const double y = std::min(std::max(p.y(), 0.0), double(sourceRows));
            // NaN passes through the min and max above and fails these comparisons, so it is
            // skipped before the integer casts, where it would be undefined.
            if (!(x >= 0 && x < double(sourceCols) && y >= 0 && y < double(sourceRows))) continue;
            const auto X = static_cast<int64_t>(x), Y = static_cast<int64_t>(y);
            // Cuts the box at the far edge: with 4 columns, a box of 2 and X = 3, one column is
            // left. X is inside the image, so w is at least 1.
            const int64_t w = box - std::max<int64_t>(0, X + box - sourceCols);
            const int64_t h = box - std::max<int64_t>(0, Y + box - sourceRows);
            for (size_t b = 0; b < bandCount; ++b) {
                const auto& pixels = source.band(b).pixels;
                float sum = 0.0f;
                for (int64_t r = Y; r < Y + h; ++r)
                    for (int64_t c = X; c < X + w; ++c) sum += static_cast<float>(pixels(r, c));
                // The cast drops the fraction for integer pixels: 1 + 2 + 0 + 0 over 4 gives 0.
                target->band(b).pixels(j, i) = static_cast<T>(sum / static_cast<float>(w * h));
            }
            mask[static_cast<size_t>(j * cols + i)] = 1;
            covered = true;
        }
    }
    out = std::move(target);
    return covered;
}

} // namespace

bool warpImage(const image::ImageBase& source, geocamera::CameraKind kind, const geocamera::CameraInternals& internals,
               const Eigen::Matrix3d& homography, double focalLength, int64_t rows, int64_t cols,
               std::unique_ptr<image::ImageBase>& out, std::vector<uint8_t>& mask)
{
    switch (source.pixelType()) {
    case image::UInt8:
        return warpTyped(image::imageCast<uint8_t>(source), kind, internals, homography, focalLength, rows, cols, out, mask);
    case image::UInt16:
        return warpTyped(image::imageCast<uint16_t>(source), kind, internals, homography, focalLength, rows, cols, out, mask);
    case image::Float32:
        return warpTyped(image::imageCast<float>(source), kind, internals, homography, focalLength, rows, cols, out, mask);
    case image::Int32:
        return warpTyped(image::imageCast<int32_t>(source), kind, internals, homography, focalLength, rows, cols, out, mask);
    }
    // Reached for a pixel type outside the four cases, with out and mask untouched.
    return false;
}

bool Rig::imagesMatch(const std::vector<std::unique_ptr<image::ImageBase>>& images) const
{
    if (images.size() != cameras_.size()) return false;
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) return false;
        const auto infos = images[i]->bandInfos();
        const auto& bands = cameras_[i].bands;
        if (infos.size() != bands.size()) return false;
        for (size_t b = 0; b < bands.size(); ++b)
            if (!sameBandKey(infos[b], bands[b])) return false;
        if (images[i]->rows() != cameras_[i].rows || images[i]->cols() != cameras_[i].cols) return false;
    }
    return true;
}

namespace {

template <class T>
void joinBands(std::vector<std::unique_ptr<image::ImageBase>>& parts, image::ImageBase& out)
{
    auto& target = image::imageCast<T>(out);
    size_t next = 0;
    // Camera order sets the band order: parts of 1 and 3 bands fill slots 0 and 1 to 3. The target
    // needs that many slots.
    for (auto& part : parts)
        for (auto& band : image::imageCast<T>(*part).bands()) target.band(next++) = std::move(band);
}

} // namespace

bool Rig::warpImages(const std::vector<std::unique_ptr<image::ImageBase>>& images, unsigned width,
                     std::unique_ptr<image::ImageBase>& out) const
{
    if (!aligned_ || !imagesMatch(images)) return false;
    for (const auto& image : images)
        if (image->pixelType() != images[0]->pixelType()) return false;
    // Capped at 1, so a wider request adds columns but no magnification. For a 1280x960 frame,
    // width 640 gives scale 0.5, 480 rows and half the focal length.
    const double scale = std::min(double(width) / double(cols_), 1.0);
    const auto outRows = static_cast<int64_t>(double(rows_) * scale);
    const auto outCols = static_cast<int64_t>(width);
    const double focal = scale * focalLength_;
    // No image gives no pixel type to make the output from (images[0] below would not exist).
    if (images.empty()) return false;
    // From here on out is overwritten, even if a later camera makes the call return false.
    out = images[0]->createEmpty();
    out->resize(bands_.size(), outRows, outCols, false);
    std::vector<std::unique_ptr<image::ImageBase>> parts(images.size());
    std::vector<uint8_t> mask;
    for (size_t j = 0; j < images.size(); ++j)
        if (!warpImage(*images[j], cameras_[j].kind, cameras_[j].internals, homographies_[j], focal, outRows, outCols,
                       parts[j], mask))
            return false;
    switch (out->pixelType()) {
    case image::UInt8: joinBands<uint8_t>(parts, *out); break;
    case image::UInt16: joinBands<uint16_t>(parts, *out); break;
    case image::Float32: joinBands<float>(parts, *out); break;
    case image::Int32: joinBands<int32_t>(parts, *out); break;
    }
    return true;
}

} // namespace corv::rig
