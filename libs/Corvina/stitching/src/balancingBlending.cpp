/*
 * Corrects the colours of a tile's layers and blends them into one masked image.
 * balanceAndBlendTile drives the steps: correctLayerColors hands single rows to worker threads
 * through a shared queue, and each pixel seen by a camera is scaled by that camera's exposure
 * factor and, where there is one, a gain polynomial evaluated at the pixel's place in the camera's
 * image. Blending, masking and the count of covered pixels follow. The layers are changed in
 * place, so running the correction twice would apply it twice.
 */
#include "stitching/balancingBlending.h"

#include "bundle/CameraProjection.h"
#include "geocamera/GeolocatedCamera.h"
#include "stitching/groundModelDsm.h"
#include "stitching/TileIndexQueue.h"
#include "stitching/TileMapping.h"
#include "utils/Log.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace corv::stitching {

namespace {

// Converts a corrected value to the pixel type, with negative results becoming zero. For 8-bit
// pixels 99.5 is stored as 100, while 300 is first limited to 255, becomes 255.5 and truncates to
// 255.
template <class T>
T storeCorrected(double value)
{
    if constexpr (std::is_floating_point_v<T>) {
        const auto v = static_cast<T>(value);
        return v < T(0) ? T(0) : v; // NaN stays NaN
    } else {
        // Written as a negated comparison so that NaN also ends up as zero; converting NaN to an
        // integer would be undefined.
        if (!(value > 0.0))
            return T(0);
        // positive here: adding one half and truncating rounds halves away from zero
        return static_cast<T>(std::min(value, static_cast<double>(std::numeric_limits<T>::max())) + 0.5);
    }
}

// Maps the pixel's ground position into the camera's image with the 3x3 mapping of the mesh face
// under it. The result is homogeneous, hence the division by z.
Eigen::Vector2d imagePoint(const MeshGroundModel& ground, const MeshTileCache& cache, std::uint64_t camera,
                           std::int64_t r, std::int64_t c)
{
    const auto face = static_cast<std::uint64_t>(ground.faceCache(r, c));
    const Eigen::Vector2d xy = ground.pixelCenterToWorld(r, c);
    const Eigen::Vector3d mapped =
        MeshGroundModel::cachedFaceMapping(camera, face, cache) * Eigen::Vector3d(xy.x(), xy.y(), 1.0);
    return mapped.head<2>() / mapped.z();
}

} // namespace

namespace {

// ((u c1 + c0) + v c2) + ((v² c4 + u² c3) + (v u) c5), the squares only with six coefficients.
inline double gainAt(const double* c, bool quadratic, double u, double v)
{
    // c[0] is the gain at u = v = 0. With c = {1, 0.2, 0}, u = 0.5 and v = 0 the gain is 1.1.
    const double linear = (u * c[1] + c[0]) + v * c[2];
    return quadratic ? linear + ((v * v * c[4] + u * u * c[3]) + (v * u) * c[5]) : linear;
}

} // namespace

namespace {

// One unit of the colour correction's work: one row of one band of one layer.
struct CorrectionItem {
    std::size_t band;
    std::size_t layer;
    std::size_t row;
};

// The worker body of correctLayerColors: corrects the rows of the items it pops until the queue
// answers false.
template <class T, class Ground>
void correctLayerRows(TileIndexQueue<CorrectionItem>& queue, std::vector<image::Image<T>>& layers,
                      const CameraMap& cameras,
                      const std::vector<colorbalance::BandColorCorrection>& corrections,
                      const std::vector<CameraIndexPlane>& cameraIndexPlanes, const Ground& ground,
                      const MeshTileCache& faceMappingCache, bool removeAxisOffset)
{
    // Band count and width come from the first layer and are used for all of them, so the layers
    // must agree in shape.
    const std::size_t bands = layers[0].bandCount();
    const std::int64_t cols = bands == 0 ? 0 : layers[0].band(0).pixels.cols();
    CorrectionItem work{};
    // Workers write to the shared layers without a lock. This works because each item names a
    // different row of a band and layer, so no two of them touch the same pixel.
    while (queue.pop(work)) {
        const auto r = static_cast<std::int64_t>(work.row);
        const std::size_t l = work.layer;
        const std::size_t b = work.band;
        const auto& plane = cameraIndexPlanes.at(l);
        const auto& correction = corrections.at(b);
        auto& pixels = layers[l].band(b).pixels;
        // neighbouring pixels mostly share their camera: its correction record is looked up
        // once per run of it
        std::int32_t cachedCamera = -1;
        const geocamera::GeolocatedCamera* camera = nullptr;
        Eigen::Vector2d centre, axisOffset;
        const double* gain = nullptr;
        double exposure = 1.0;
        double focal = 1.0;
        const bool quadratic = correction.coefficientsPerImage == 6;
        for (std::int64_t c = 0; c < cols; ++c) {
            // A negative index marks a pixel without a camera; it keeps its value.
            const std::int32_t k = plane(r, c);
            if (k < 0)
                continue;
            const auto id = static_cast<std::uint64_t>(k);
            if (k != cachedCamera) {
                camera = cameras.at(id);
                const auto [cx, cy] = camera->imageCenter();
                centre = {cx, cy};
                focal = camera->focalLength();
                axisOffset.setZero();
                if (removeAxisOffset) {
                    // Turns the downward axis by the camera's orientation and divides by z, giving
                    // the vertical direction as a normalised image point. For a = (0.6, 0, 0.8)
                    // the offset is (0.75, 0), and subtracting it later centres the gain on the
                    // vertical instead of the optical axis.
                    const Eigen::Vector3d a = camera->orientation() * Eigen::Vector3d(0, 0, -1);
                    axisOffset = {a.x() / a.z(), a.y() / a.z()};
                }
                // A negative image index means the camera has no gain polynomial; its pixels are
                // then scaled by the exposure factor alone.
                const std::int32_t image = correction.imageIndices.at(id);
                // Coefficients lie one image after another: with six per image, those of image 3
                // start at 18.
                gain = image < 0 ? nullptr
                                 : correction.coefficients.data() +
                                       static_cast<std::size_t>(image) * correction.coefficientsPerImage;
                exposure = correction.exposureFactors.at(id);
                cachedCamera = k;
            }
            // Both branches must give normalised coordinates, not pixels, as the gain is evaluated
            // on them. A mesh point 200 pixels right of the centre at a focal length of 1000 gives
            // u = 0.2 before the axis offset is taken off.
            Eigen::Vector2d uv;
            if constexpr (std::is_same_v<Ground, DsmGroundModel>) {
                // the pixel centre at its elevation, in the frame of the ground model's camera
                const geocamera::GeolocatedCamera& seen = *ground.cameras->at(id);
                const Eigen::Vector2d xy = ground.pixelCenterToWorld(r, c);
                const Eigen::Quaterniond q = seen.orientation();
                const Eigen::Vector3d p = geocamera::toCameraFrame(
                    Eigen::Vector3d(xy.x(), xy.y(), static_cast<double>(ground.height(r, c))), seen.position(),
                    Eigen::Vector4d(q.x(), q.y(), q.z(), q.w()));
                const auto [sx, sy] = seen.imageCenter();
                // Perspective division, then focal length and image centre: p = (2, 1, 10) with
                // focal length 1000 and centre (500, 400) lands at (700, 500).
                const Eigen::Vector2d point =
                    Eigen::Vector2d(p.x() / p.z(), p.y() / p.z()) * seen.focalLength() + Eigen::Vector2d(sx, sy);
                uv = normalizedImagePoint(cameras, id, point, removeAxisOffset);
            } else {
                // normalised as the solve measured its samples
                uv = (imagePoint(ground, faceMappingCache, id, r, c) - centre) / focal - axisOffset;
            }
            // Exposure and gain are multiplied in double and converted once at the end, so an
            // integer pixel is rounded only once.
            double value = static_cast<double>(pixels(r, c)) * exposure;
            if (gain != nullptr)
                value *= gainAt(gain, quadratic, uv.x(), uv.y());
            pixels(r, c) = storeCorrected<T>(value);
        }
    }
}

} // namespace

// Returns false if the queue was cancelled and true otherwise, also when there are no layers. Rows
// finished before a cancellation stay corrected, so the layers may then be a mix of old and new
// values.
template <class T, class Ground>
bool correctLayerColors(std::vector<image::Image<T>>& layers, const CameraMap& cameras,
                        const std::vector<colorbalance::BandColorCorrection>& corrections,
                        const std::vector<CameraIndexPlane>& cameraIndexPlanes, const Ground& ground,
                        const MeshTileCache& faceMappingCache, const std::function<bool(float)>& progress,
                        bool removeAxisOffset, std::size_t threadCount)
{
    if (layers.empty())
        return true;
    const std::size_t bands = layers[0].bandCount();
    const auto rows = static_cast<std::size_t>(layers[0].rows());
    // items (band, layer, row), band outermost, row innermost
    std::vector<CorrectionItem> items;
    items.reserve(bands * layers.size() * rows);
    for (std::size_t b = 0; b < bands; ++b)
        for (std::size_t l = 0; l < layers.size(); ++l)
            for (std::size_t r = 0; r < rows; ++r)
                items.push_back({b, l, r});
    // an empty progress callback means no reports, as in the other colour steps: calling it would
    // fail the whole tile with a bad call
    TileIndexQueue<CorrectionItem> queue([&progress](float done) { return !progress || progress(done); });
    queue.fill(items);
    // A thread count of zero still runs one worker.
    runParallel(queue, std::max<std::size_t>(threadCount, 1), [&](std::size_t) {
        correctLayerRows<T, Ground>(queue, layers, cameras, corrections, cameraIndexPlanes, ground, faceMappingCache,
                                    removeAxisOffset);
    });
    // A stored failure is checked before cancellation, so the caller gets the worker's exception
    // and not a plain false.
    if (queue.failure)
        std::rethrow_exception(queue.failure);
    return !queue.cancelled;
}

// Returns 0 when the tile is done and 1 when the correction was cancelled; in that case the output
// is not blended and the covered count is not raised.
template <class T, class Ground>
int balanceAndBlendTile(image::Image<T>& output, const std::vector<CameraIndexPlane>& cameraIndexPlanes,
                        std::vector<image::Image<T>>& layers, const CameraMap& cameras,
                        const std::vector<colorbalance::BandColorCorrection>& corrections,
                        const colorbalance::ColorBalanceParameters& colorBalance, Blender<T>& blender,
                        const std::function<bool(float)>& progress, std::size_t threadCount, const Ground& ground,
                        const MeshTileCache& faceMappingCache, std::atomic<std::uint64_t>& coveredPixelCount)
{
    if (!corrections.empty() &&
        !correctLayerColors(layers, cameras, corrections, cameraIndexPlanes, ground, faceMappingCache, progress,
                            colorBalance.vertical_center, threadCount))
        return 1;
    // Blending has to come after the correction, since it reads the corrected layers, and before
    // the mask, which is applied to the blended output.
    blender.blend(layers, output);
    image::MaskMatrix mask;
    // Coverage is decided by the first plane alone: 1 where it names a camera, 0 elsewhere.
    // Without planes the mask stays empty and the tile adds nothing to the count.
    if (!cameraIndexPlanes.empty())
        mask = (cameraIndexPlanes[0].array() >= 0).template cast<std::uint8_t>();
    if (!output.applyMask(mask, false))
        CORV_LOG(log::Error) << "Wrong image mask";
    std::uint64_t covered = 0;
    for (Eigen::Index k = 0; k < mask.size(); ++k)
        covered += mask.data()[k] == 1 ? 1 : 0;
    // The tile's total is summed locally and added in one atomic step, so tiles processed at the
    // same time can share the counter.
    coveredPixelCount += covered;
    return 0;
}

// The templates are defined in this source file, so other translation units can link only to the
// combinations instantiated here. A new pixel type or ground model needs its own entry.
#define CORV_BALANCING_INSTANCE(T, Ground)                                                                             \
    template bool correctLayerColors(std::vector<image::Image<T>>&, const CameraMap&,                                  \
                                     const std::vector<colorbalance::BandColorCorrection>&,                           \
                                     const std::vector<CameraIndexPlane>&, const Ground&, const MeshTileCache&,       \
                                     const std::function<bool(float)>&, bool, std::size_t);                           \
    template int balanceAndBlendTile(image::Image<T>&, const std::vector<CameraIndexPlane>&,                           \
                                     std::vector<image::Image<T>>&, const CameraMap&,                                  \
                                     const std::vector<colorbalance::BandColorCorrection>&,                           \
                                     const colorbalance::ColorBalanceParameters&, Blender<T>&,                        \
                                     const std::function<bool(float)>&, std::size_t, const Ground&,                   \
                                     const MeshTileCache&, std::atomic<std::uint64_t>&);
#define CORV_BALANCING_INSTANCES(T)                                                                                    \
    CORV_BALANCING_INSTANCE(T, DsmGroundModel)                                                                         \
    CORV_BALANCING_INSTANCE(T, MeshGroundModel)
CORV_BALANCING_INSTANCES(std::uint8_t)
CORV_BALANCING_INSTANCES(std::uint16_t)
CORV_BALANCING_INSTANCES(std::int32_t)
CORV_BALANCING_INSTANCES(float)

} // namespace corv::stitching
