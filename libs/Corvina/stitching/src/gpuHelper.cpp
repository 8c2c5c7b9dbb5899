/*
 * Converts cameras, tiles, meshes and pictures into the float records and raw buffers that the
 * Vulkan stitching engine takes, and writes its intermediate results out as debug TIFFs.
 * prepareGpuCameras gathers the cameras that tiles refer to and hands over to buildGpuCameras,
 * which makes one record per enabled camera with one sampling record per lens. The format chosen
 * by selectGpuImageFormat determines, through gpuChannelCount, the row pitch with which
 * ImageLoader fills buffers, so these must be changed together. With radiometry, loading goes
 * through loadCorrectedImage, which can disable a camera in the shared map. The memory budget
 * starts at initialGpuMemoryBudget and can be stepped down by reduceGpuMemoryBudget until nothing
 * is left to reduce.
 */
#include "stitching/gpuHelper.h"
#include "GpuEngineInput.h"

#include "stitching/RadiometryWrapper.h"
#include "stitching/colorBalanceProcessing.h"
#include "stitching/OrthoPlane.h"

#include "imageio/Io.h"
#include "imageio/TiffIo.h"

#include "utils/Log.h"
#include "utils/MapLookup.h"


#include <algorithm>
#include <cmath>
#include <cfloat>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace corv::stitching {

namespace {

// Evaluates the same polynomial as Eigen's toRotationMatrix, so a vector rotated here agrees with
// the matrix built from the same quaternion. A zero quaternion returns v unchanged.
Eigen::Vector3d rotate(const Eigen::Quaterniond& q, const Eigen::Vector3d& v)
{
    // v + 2w(u x v) + 2u x (u x v), also for quaternions that are not of unit length
    const Eigen::Vector3d u = q.vec();
    return v + 2.0 * q.w() * u.cross(v) + 2.0 * u.cross(u.cross(v));
}

// Columns are four floats apart and the fourth float is left as it was: column 2, row 1 goes to
// index 9.
void setColumn(float* matrix, int column, const Eigen::Vector3d& values)
{
    for (int row = 0; row < 3; ++row) matrix[column * 4 + row] = float(values[row]);
}

template <class T>
std::unique_ptr<image::ImageBase> planeImage(const image::Matrix<T>& plane)
{
    auto out = std::make_unique<image::Image<T>>();
    out->resize(1, plane.rows(), plane.cols(), true);
    out->band(0).pixels = plane;
    return out;
}

// A failed write is logged by the writer and leaves the file out of its list (a virtual raster
// over it could not be opened); the other images are still written.
void writeDebugTiff(const image::ImageBase& image, const std::string& path, const std::string& crs,
                    const Eigen::Matrix3d& transform, std::vector<std::string>* list = nullptr)
{
    if (imageio::writeGeoTiff(image, path, crs, transform, false, imageio::TiffCompression::Default) && list)
        list->push_back(path);
}

} // namespace

// Running mean over the map, disabled cameras included: for x values 10 and 20 it goes 10, then 10
// + (20 - 10) / 2 = 15. An empty map gives (0, 0).
Eigen::Vector2d meanCameraPosition(const CameraMap& cameras)
{
    Eigen::Vector2d mean = Eigen::Vector2d::Zero();
    double n = 0;
    for (const auto& [id, camera] : cameras) {
        n += 1;
        mean += (camera->position().head<2>() - mean) / n;
    }
    return mean;
}

// Returns {columns, rows}, each maximum taken on its own, so the pair may match no single lens:
// 4000x3000 and 3000x4000 give 4000x4000. Without enabled cameras the result is {0, 0}.
std::array<std::int32_t, 2> maxImageSize(const CameraMap& cameras)
{
    std::array<std::int32_t, 2> size{0, 0};
    for (const auto& [id, camera] : cameras) {
        if (!camera->isEnabled()) continue;
        for (const auto& lens : camera->cameras()) {
            size[0] = std::max(size[0], std::int32_t(lens.cols));
            size[1] = std::max(size[1], std::int32_t(lens.rows));
        }
    }
    return size;
}

// Returns a 3x4 matrix packed column by column: nine rotation floats, then the translation. The
// translation is the rotated negative centre, so the centre itself maps to zero; with identity
// orientation, centre (100, 200, 50) gives (-100, -200, -50).
std::array<float, 12> worldToCameraMatrix(const Eigen::Vector3d& centre, const Eigen::Quaterniond& q)
{
    const double n = q.squaredNorm();
    // The inverse is the conjugate over the squared norm. For a zero quaternion it stays zero,
    // which avoids a division by 0 and yields an identity rotation.
    Eigen::Quaterniond qi(0, 0, 0, 0);
    if (n > 0) qi = Eigen::Quaterniond(q.w() / n, -q.x() / n, -q.y() / n, -q.z() / n);
    const Eigen::Matrix3d R = qi.toRotationMatrix();
    const Eigen::Vector3d t = rotate(qi, -centre);
    std::array<float, 12> out{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[std::size_t(c * 3 + r)] = float(R(r, c));
    for (int r = 0; r < 3; ++r) out[std::size_t(9 + r)] = float(t[r]);
    return out;
}

// Composes so that the inverse, as taken by worldToCameraMatrix, is M times the inverse of q:
// world to rig first, then rig to lens.
Eigen::Matrix3d rigCameraRotation(const Eigen::Quaterniond& q, const Eigen::Matrix3d& M)
{
    return q.toRotationMatrix() * M.inverse();
}

// Enabled cameras get a record whether or not they are in usedIds; that set only decides whose
// fuzzy mask is stored. Records follow the map's order with disabled cameras left out, so a
// position in the result is not a camera id. A spherical lens on an enabled camera aborts the
// whole build with an exception.
GpuCameraSetup buildGpuCameras(const CameraMap& cameras, const std::set<std::uint64_t>& usedIds,
                                     const std::vector<Eigen::Vector2d>& verticalCentres,
                                     const GpuColorBalance& colorBalance, const Eigen::Vector2d& originOffset,
                                     GpuCameraMode mode)
{
    GpuCameraSetup set;
    for (const auto& [id, camera] : cameras) {
        if (!camera->isEnabled()) continue;
        const Eigen::Quaterniond& q = camera->orientation();
        // The offset is added in double, before any cast. At 5,000,000 a float moves in steps of
        // 0.5, so 5,000,000.3 with an offset of -5,000,000 keeps its 0.3 only in this order.
        const Eigen::Vector3d centre = camera->position() + Eigen::Vector3d(originOffset.x(), originOffset.y(), 0);
        vulkan::GpuCamera gpu;
        auto& m = gpu.mapping;
        // Carries the id, because the record's position in the list shifts when cameras are
        // skipped.
        m.cameraIndex = std::int32_t(id);
        m.focalLength = float(camera->focalLength());
        const double halfWidth = camera->cols() * 0.5, halfHeight = camera->rows() * 0.5;
        // Half the picture's extent in units of the focal length: 4000 columns at a focal length
        // of 2000 give 1.0.
        m.bounds[0] = float(halfWidth / camera->focalLength());
        m.bounds[1] = float(halfHeight / camera->focalLength());
        m.center[0] = float(centre.x()), m.center[1] = float(centre.y()), m.center[2] = float(centre.z()), m.center[3] = 0;
        const auto proj = worldToCameraMatrix(centre, q);
        // Spreads the packed columns of three to columns of four floats: packed element 5 (column
        // 1, row 2) lands at index 6.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) m.proj[c * 4 + r] = proj[std::size_t(c * 3 + r)];
        if (mode == GpuCameraMode::Oblique) {
            // The camera's z axis in world space. It is a direction, so the origin offset does not
            // apply to it.
            const Eigen::Vector3d ray = rotate(q, Eigen::Vector3d(0, 0, 1));
            m.searchPosOrRay[0] = float(ray.x()), m.searchPosOrRay[1] = float(ray.y()), m.searchPosOrRay[2] = float(ray.z());
        } else if (id < verticalCentres.size() && !verticalCentres[id].hasNaN()) {
            // ids past the list (sparse ids, or cameras the list does not hold) would be read past
            // its end, and a centre the list could not compute (NaN) would send the search nowhere:
            // those cameras search from their own centre, as without a list
            const Eigen::Vector2d p = verticalCentres[id] + originOffset;
            m.searchPosOrRay[0] = float(p.x()), m.searchPosOrRay[1] = float(p.y());
        } else {
            m.searchPosOrRay[0] = float(centre.x()), m.searchPosOrRay[1] = float(centre.y());
        }
        if (camera->fuzzyMask() && usedIds.count(id)) {
            // Half sizes round away from zero, so 4001 columns give an offset of 2001.
            const auto offsetX = std::int32_t(std::lround(float(halfWidth)));
            const auto offsetY = std::int32_t(std::lround(float(halfHeight)));
            const FuzzyMaskBufferRange range = camera->fuzzyMask()->addToBuffer(set.masks, {offsetX, offsetY});
            // These indices refer to the mask buffer shared by the whole set, so they are
            // meaningful only together with set.masks.
            m.maskRowBeginsOffset = range.firstRowOffsetIndex;
            m.maskRowBegin = range.firstRow;
            m.maskRowEnd = range.endRow;
            CORV_LOG(log::Debug) << "camera " << id << " with " << (m.maskRowEnd - m.maskRowBegin) << " rows in mask";
        }
        const auto& lenses = camera->cameras();
        // Bands are spread evenly over the lenses: 3 bands on one lens give 3, 5 bands on 5 lenses
        // give 1. A camera without lenses takes 0 here instead of dividing by zero.
        const std::size_t bandsPerLens = lenses.empty() ? 0 : camera->bands().size() / lenses.size();
        // a camera past the balance list would be read past its end: it samples unbalanced
        const Eigen::MatrixXd* balance = id < colorBalance.size() ? &colorBalance[id] : nullptr;
        for (std::size_t j = 0; j < lenses.size(); ++j) {
            const auto& lens = lenses[j];
            if (lens.kind == geocamera::CameraKind::Spherical)
                throw std::runtime_error("Spherical camera is not supported!");
            // Value initialisation matters: fields that are set only under a condition below, such
            // as the rolling shutter motion, otherwise stay at zero.
            vulkan::CameraSamplingData s{};
            for (int k = 0; k < 4; ++k) s.rigCamProjection[k * 5] = s.geocamProjection[k * 5] = 1.0f;
            s.isFisheye = lens.kind == geocamera::CameraKind::Fisheye ? 1u : 0u;
            const auto& in = lens.internals;
            // Filled by column, so the first row reads focal length, affine[0], principal x. With
            // focal length 2000, aspect ratio 1, no affine terms and principal point (2000, 1500),
            // the point (0.5, 0.2) maps to pixel (3000, 1900).
            setColumn(s.intrinsics, 0, {in.focalLength, in.affine[1], 0});
            setColumn(s.intrinsics, 1, {in.affine[0], in.focalLength * in.aspectRatio, 0});
            setColumn(s.intrinsics, 2, {in.principalPoint.x(), in.principalPoint.y(), 1});
            // The seven radial coefficients are split over two fields, four in the first and three
            // in the second.
            for (int k = 0; k < 4; ++k) s.radial1[k] = float(in.radial[std::size_t(k)]);
            for (int k = 0; k < 3; ++k) s.radial2[k] = float(in.radial[std::size_t(4 + k)]);
            s.tangential[0] = float(in.tangential.x()), s.tangential[1] = float(in.tangential.y());
            // Rows come first here, the reverse of the order in maxImageSize.
            s.distortedRowsCols[0] = std::int32_t(lens.rows), s.distortedRowsCols[1] = std::int32_t(lens.cols);
            // the sampling record has three band columns; more bands would be written past them
            for (std::size_t i = 0; i < bandsPerLens && i < 3; ++i) {
                // a balance matrix without this band's column (or without its six rows) takes the
                // identity as well, instead of a block read outside the matrix
                if (balance != nullptr && balance->rows() >= 6 && Eigen::Index(j + i) < balance->cols()) {
                    // Matrix rows 0 to 2 go to the first parameter block and rows 3 to 5 to the
                    // second. Column j + i addresses one lens with several bands (0, 1, 2) as well
                    // as several lenses with one band each (0, 1, 2, and so on).
                    setColumn(s.colorBalanceParams1, int(i), balance->block<3, 1>(0, Eigen::Index(j + i)));
                    setColumn(s.colorBalanceParams2, int(i), balance->block<3, 1>(3, Eigen::Index(j + i)));
                } else {
                    // The second block is left at its initial zeros, which completes the identity.
                    setColumn(s.colorBalanceParams1, int(i), {1, 0, 0});
                }
            }
            if (const auto motion = camera->rollingShutterMotion())
                for (int k = 0; k < 3; ++k) s.rollingShutterMotion[k] = float((*motion)[k]);
            if (mode == GpuCameraMode::VerticalCentre) {
                const Eigen::Vector3d v = rotate(q, Eigen::Vector3d(0, 0, -1));
                // Dividing by z turns the axis into a horizontal shift per unit of height: (0.6,
                // 0, 0.8) gives (0.75, 0), and an axis that is exactly vertical gives (0, 0).
                s.patchCenter[0] = float(v.x() / v.z()), s.patchCenter[1] = float(v.y() / v.z());
            }
            const Eigen::Quaterniond qr(rigCameraRotation(q, lens.rotation));
            // For a unit q, a world point is first brought into the rig frame, then shifted by the
            // lens translation, then turned by the lens rotation. Moving the centre by the rotated
            // translation builds that shift into a single matrix.
            const Eigen::Vector3d rigCentre = centre - q.toRotationMatrix() * lens.translation;
            const auto rig = worldToCameraMatrix(rigCentre, qr);
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 3; ++r) s.rigCamProjection[c * 4 + r] = rig[std::size_t(c * 3 + r)];
            s.rigCamProjection[15] = 1.0f;
            std::memcpy(s.geocamProjection, m.proj, sizeof(m.proj));
            gpu.samplingPerLayer.push_back(s);
        }
        set.cameras.push_back(std::move(gpu));
    }
    return set;
}

// Merges the camera lists of the tiles into one set, so a camera seen by several tiles counts
// once. The two mode flags exclude each other, and setting both throws.
GpuCameraSetup prepareGpuCameras(const CameraMap& cameras, const TileCameraLists& tileCameras,
                                       const std::vector<Eigen::Vector2d>& verticalCentres,
                                       const GpuColorBalance& colorBalance, const Eigen::Vector2d& originOffset,
                                       bool verticalCentre, bool oblique)
{
    GpuCameraMode mode = verticalCentre ? GpuCameraMode::VerticalCentre : GpuCameraMode::Plain;
    if (oblique) {
        if (verticalCentre) throw std::runtime_error("Vertical center not valid for oblique");
        mode = GpuCameraMode::Oblique;
    }
    std::set<std::uint64_t> used;
    for (const auto& [tile, ids] : tileCameras) used.insert(ids.begin(), ids.end());
    CORV_LOG(log::Debug) << used.size() << " out of " << cameras.size() << " cameras used";
    return buildGpuCameras(cameras, used, verticalCentres, colorBalance, originOffset, mode);
}

vulkan::TileInfo makeTileInfo(std::uint64_t index, const Tiler::TileInfo& tile, const Eigen::Matrix3d& transform,
                              const TileCameraLists& tileCameras)
{
    vulkan::TileInfo info;
    info.index = index;
    info.width = std::uint32_t(tile.cols);
    info.height = std::uint32_t(tile.rows);
    // Two opposite corners are enough while the transform keeps the axes aligned, and extend()
    // sorts out a downward y axis. With 0.1 pixels and origin (100, 200), a tile of 20 columns and
    // 10 rows at offset 0 has corners (100, 200) and (102, 199), giving bounds from (100, 199) to
    // (102, 200).
    for (const auto& [c, r] : {std::pair{tile.colOffset, tile.rowOffset},
                               std::pair{tile.colOffset + tile.cols, tile.rowOffset + tile.rows}}) {
        const Eigen::Vector3d p = transform * Eigen::Vector3d(double(c), double(r), 1.0);
        info.bounds.extend(Eigen::Vector2d(p.x() / p.z(), p.y() / p.z()));
    }
    // A tile without an entry keeps an empty camera list.
    if (const auto it = tileCameras.find(index); it != tileCameras.end())
        info.cameras.assign(it->second.begin(), it->second.end());
    return info;
}

GpuMemoryBudget initialGpuMemoryBudget(const vk::PhysicalDeviceMemoryProperties& memory, std::uint64_t maxThreads,
                                         const std::string& debugTilesPath)
{
    GpuMemoryBudget budget;
    budget.loaderThreads = maxThreads;
    budget.imageSlots = maxThreads;
    budget.framesInFlight = 3;
    budget.downloadIntermediates = !debugTilesPath.empty();
    // Several memory types can share one heap, so heaps are gathered in a set: two device-local
    // types on one 8 GiB heap count as 8192 MiB, not 16384.
    std::set<std::uint32_t> heaps;
    for (std::uint32_t t = 0; t < memory.memoryTypeCount; ++t)
        if (memory.memoryTypes[t].propertyFlags & vk::MemoryPropertyFlagBits::eDeviceLocal)
            heaps.insert(memory.memoryTypes[t].heapIndex);
    std::uint64_t sum = 0;
    for (const auto heap : heaps)
        // a driver's stray heap index is skipped instead of read past the heap table
        if (heap < memory.memoryHeapCount) sum += memory.memoryHeaps[heap].size;
    const double mib = double(sum) / double(1u << 20);
    CORV_LOG(log::Info) << "Max GPU memory " << mib << " MB";
    // Below 6000 MiB one frame is in flight instead of three. Finding no device-local heap gives a
    // sum of 0 and so takes the small setting too.
    if (mib < 6000.0) budget.framesInFlight = 1;
    return budget;
}

GpuMemoryBudget initialGpuMemoryBudget(vk::PhysicalDevice device, std::uint64_t maxThreads,
                                         const std::string& debugTilesPath)
{
    return initialGpuMemoryBudget(device.getMemoryProperties(), maxThreads, debugTilesPath);
}

// Takes one step down per call and returns a changed copy. Frames in flight go first, then image
// slots are halved: from 3 frames and 8 slots the steps are 1/8, 1/4, 1/2 and 1/1, after which
// nullopt tells the caller to give up.
std::optional<GpuMemoryBudget> reduceGpuMemoryBudget(const GpuMemoryBudget& budget)
{
    GpuMemoryBudget next = budget;
    if (next.framesInFlight > 1) {
        next.framesInFlight = 1;
        return next;
    }
    if (next.imageSlots > 1) {
        next.imageSlots /= 2;
        next.loaderThreads = std::max(next.loaderThreads, next.imageSlots);
        return next;
    }
    CORV_LOG(log::Notice) << "Could not reduce GPU memory further";
    return std::nullopt;
}

// Does not return normally. The two Vulkan memory errors are thrown again with the same type and a
// clearer message, so existing handlers still match, and other exceptions pass through unchanged.
// The pointer must not be null.
void rethrowMemoryExhausted(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const vk::OutOfHostMemoryError&) {
        throw vk::OutOfHostMemoryError("Tried to reduce host memory too many times");
    } catch (const vk::OutOfDeviceMemoryError&) {
        throw vk::OutOfDeviceMemoryError("Tried to reduce gpu memory too many times");
    }
}

int selectGpuImageFormat(const CameraMap& cameras, bool radiometry)
{
    // The rules read the first camera; an empty map is refused like a dataset the GPU cannot take.
    if (cameras.empty()) throw std::runtime_error("Invalid image format for GPU stitching");
    const auto& first = *cameras.begin()->second;
    // With several lenses, each camera must have one band per lens, since a lens is loaded as a
    // single-channel layer. This check covers the whole map, while the choices below look at the
    // first camera alone.
    if (first.lensCount() > 1)
        for (const auto& [id, camera] : cameras)
            if (camera->bands().size() != camera->lensCount())
                throw std::runtime_error("GPU stitching with multilens cameras only supports single-band images.");
    const int pixelType = first.pixelType();
    const std::size_t lenses = first.lensCount(), bands = first.bands().size();
    if (radiometry) {
        // The four-channel float format is kept for single-lens Uint8 pictures with several bands:
        // 3 bands give GpuRgba32f, while five single-band lenses give GpuR32f.
        if (lenses != 1 || pixelType != 0 || bands <= 1) return GpuR32f;
        if (bands == 2 || bands == 3) return GpuRgba32f;
        throw std::runtime_error(
            "GPU stitching with radiometry does not support Uint8 single-lens cameras with more than 3 bands");
    }
    const bool rgb = lenses == 1 && bands == 3;
    // Pixel type 1 has a fallback to one channel, unlike Uint8 below, which is refused unless it
    // is a single lens with 3 bands.
    if (pixelType == 1) return rgb ? GpuRgba16 : GpuR16;
    if (pixelType == 0) {
        if (rgb) return GpuRgba8;
        throw std::runtime_error(
            "GPU stitching without radiometry only supports Uint8 datasets with single-lens cameras and 3 band images");
    }
    throw std::runtime_error("Invalid image format for GPU stitching");
}

// Types 0 to 2 share one GPU mode. An unknown type throws, so a new blender type needs its own
// case here.
int gpuBlendMode(int blenderType)
{
    switch (blenderType) {
    case 0:
    case 1:
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    default: throw std::runtime_error("Invalid blender type");
    }
}

// Three-band pictures occupy four channels per pixel, so a row 4000 pixels wide in GpuRgba8 has a
// pitch of 16000 samples.
std::uint64_t gpuChannelCount(int imageFormat, bool radiometry)
{
    if (radiometry) return imageFormat == GpuRgba32f ? 4 : 1;
    return imageFormat == GpuRgba8 || imageFormat == GpuRgba16 ? 4 : 1;
}

// rowPitch counts floats, while bufferBytes counts bytes. Several planes are interleaved with four
// floats per pixel, and floats without a plane are left untouched. For three 2x3 planes with a
// pitch of 16, the buffer needs 16 * 2 * 4 = 128 bytes, and plane 1 at row 1, column 2 lands at 16
// + 4 * 2 + 1 = 25.
void copyMatricesToBuffer(const std::vector<image::Matrix<float>>& matrices, std::uint64_t rowPitch,
                          std::uint64_t bufferBytes, void* buffer)
{
    // no plane: nothing to copy, where the size check below would read a first plane that is not there
    if (matrices.empty()) return;
    const auto rows = std::uint64_t(matrices.front().rows()), cols = std::uint64_t(matrices.front().cols());
    const std::uint64_t perPixel = matrices.size() == 1 ? 1 : 4;
    // a row wider than the pitch would run into the next row and, on the last, past the buffer;
    // more than four planes, or planes of unequal size, would write past a pixel's four floats or
    // read past a smaller plane's end
    if (bufferBytes < rowPitch * rows * 4 || cols * perPixel > rowPitch || matrices.size() > 4)
        throw std::runtime_error("Invalid buffer size");
    for (const auto& m : matrices)
        if (std::uint64_t(m.rows()) != rows || std::uint64_t(m.cols()) != cols)
            throw std::runtime_error("Invalid buffer size");
    auto* out = static_cast<float*>(buffer);
    for (std::uint64_t r = 0; r < rows; ++r) {
        float* line = out + r * rowPitch;
        if (perPixel == 1) {
            // One plane needs no interleaving, so whole rows are copied. The padding between the
            // row's end and the pitch is not written.
            std::memcpy(line, matrices.front().data() + r * cols, cols * sizeof(float));
            continue;
        }
        for (std::size_t i = 0; i < matrices.size(); ++i) {
            const float* src = matrices[i].data() + r * cols;
            for (std::uint64_t c = 0; c < cols; ++c) line[4 * c + i] = src[c];
        }
    }
}

// The number of matrices passed in selects the path and is the number of bands expected in the
// file.
void loadImageToFMatrices(const std::string& path, std::vector<image::Matrix<float>>& matrices)
{
    if (matrices.empty()) throw std::runtime_error("loadImageToFMatrices: received empty matrix vector");
    if (matrices.size() == 1) {
        auto& m = matrices.front();
        // Reads straight into the caller's matrix, whose present size sets the row pitch and the
        // byte limit; it must therefore be sized before the call.
        imageio::readImageToBuffer(path, 2, 1, std::int64_t(m.cols()), std::int64_t(m.size()) * std::int64_t(sizeof(float)),
                                   m.data());
        return;
    }
    if (matrices.size() > 3)
        throw std::runtime_error("Image " + path + " has an unexpected number of layers (" +
                                 std::to_string(matrices.size()) + ")");
    const std::unique_ptr<image::ImageBase> image = imageio::readImage(path);
    if (!image) throw std::runtime_error("Failed to load image " + path);
    const std::size_t bands = image->bandCount();
    const int type = int(image->pixelType());
    if (type != 0 || bands != matrices.size())
        throw std::runtime_error("Modified RGB image " + path + " has an unexpected format : (layers: " +
                                 std::to_string(bands) + ", expected: " + std::to_string(matrices.size()) +
                                 ", type: " + std::to_string(type) + ", expected: " + std::to_string(0) + ")");
    const auto& bytes = image::imageCast<std::uint8_t>(*image);
    // Values keep their 0 to 255 scale, and each matrix takes on the size found in the file,
    // whatever size it had before.
    for (std::size_t b = 0; b < bands; ++b) matrices[b] = bytes.band(b).pixels.cast<float>();
    // a colour picture other than TIFF decodes blue first; without putting it back in the file's
    // band order, red and blue would be corrected and stitched as each other
    if (bands == 3 && !imageio::isTiffPath(path)) std::swap(matrices[0], matrices[2]);
}

// Loads, corrects and copies one lens picture. Only a failed correction disables the camera; a
// failed load or an ill-fitting buffer throws without touching it, because those steps lie outside
// the try block.
void loadCorrectedImage(const geocamera::GeolocatedCamera& camera, std::size_t k, const RadiometryWrapper& radiometry,
                        std::uint64_t rowPitch, std::uint64_t bufferBytes, void* buffer)
{
    const auto& lens = camera.cameras().at(k);
    std::vector<image::Matrix<float>> planes(lens.bands.size(), image::Matrix<float>(lens.rows, lens.cols));
    const std::string& path = camera.fileNames().at(k);
    loadImageToFMatrices(path, planes);
    try {
        radiometry.correctImage({camera.rigId(), k}, path, planes);
    } catch (const std::exception& error) {
        // the composition's cameras are the caller's own objects; a camera that cannot be
        // corrected takes no further part
        const_cast<geocamera::GeolocatedCamera&>(camera).disable();
        throw std::runtime_error("Image could not be corrected for rig with ID " + std::to_string(camera.rigId()) +
                                 "-" + std::to_string(k) + ". Error: " + error.what());
    }
    copyMatricesToBuffer(planes, rowPitch, bufferBytes, buffer);
}

// Reports failure through its return value: standard exceptions raised while loading are logged
// and become false instead of reaching the caller.
bool ImageLoader::operator()(std::size_t cameraId, std::size_t layer, std::size_t bufferBytes, void* buffer) const
{
    try {
        const auto* camera = utils::lookup(*cameras, std::uint64_t(cameraId));
        const auto& files = camera->fileNames();
        // A layer past the camera's files would index past the list; it is refused like a failed read.
        if (layer >= files.size())
            throw std::runtime_error("the camera has " + std::to_string(files.size()) + " image file(s)");
        const std::uint64_t channels = gpuChannelCount(imageFormat, radiometry != nullptr);
        if (radiometry != nullptr) {
            // The pitch is passed in samples, not bytes; here a sample is a float, in the direct
            // read below it has the camera's pixel type.
            loadCorrectedImage(*camera, layer, *radiometry, channels * rowWidth, bufferBytes, buffer);
            return true;
        }
        imageio::readImageToBuffer(files[layer], camera->pixelType(), std::int64_t(channels),
                                   std::int64_t(channels * rowWidth), std::int64_t(bufferBytes), buffer);
        return true;
    } catch (const std::exception& error) {
        CORV_LOG(log::Error) << "Could not load image (id: " << cameraId << ", layer: " << layer << ")\n"
                             << error.what();
        return false;
    }
}

bool DsmLoaderWrapper::operator()(std::size_t tile, const Eigen::Vector2i& offset, vulkan::HeightView heights) const
{
    const auto [col, row] = tiler->tilePosition(tile);
    // Offset (1, 1) stands for the tile itself and 0 for the neighbour before it: for a tile at
    // column 4, row 7, offset (0, 2) asks for column 3, row 8.
    return gpuDsmLoader(offset.x() + int(col) - 1, offset.y() + int(row) - 1, heights);
}

GpuMeshData buildGpuMesh(const surface::Mesh& mesh, const Eigen::Vector2d& originOffset)
{
    GpuMeshData data;
    const float ox = float(originOffset.x()), oy = float(originOffset.y());
    data.vertices.reserve(mesh.vertices().size());
    for (const auto& v : mesh.vertices())
        data.vertices.push_back({float(v.position.x()) + ox, float(v.position.y()) + oy, float(v.position.z()) + 0.0f});
    data.indices.reserve(mesh.faces().size() * 3);
    // Face corners are used directly as positions in the vertex list, so the loop above must keep
    // the mesh's order and leave no vertex out.
    for (const auto& [id, face] : mesh.faces())
        for (const auto v : face.vertices) data.indices.push_back(std::uint32_t(v));
    return data;
}

// Estimates a tile's height range from a coarse grid of samples on the mesh, so a peak between two
// samples is not seen. Returns false if no sample hit the mesh with a finite height.
bool MeshTileCallbackFunc::operator()(const vulkan::TileInfo& tile, float* minHeight, float* maxHeight) const
{
    const Tiler::TileInfo info = tiler->tileInfo(tile.index);
    const OrthoPlane plane = OrthoPlane::fromGeoTransform(tiler->geoTransform());
    // A tile with no rows or columns would give a step of 0 and never leave the row loop.
    const std::int64_t step = std::max<std::int64_t>(1, std::min<std::int64_t>({info.rows, info.cols, 50}));
    // The range starts inverted, so that the first height sets both ends. Without a hit it stays
    // inverted, which is what the return value tests.
    float lo = FLT_MAX, hi = -FLT_MAX;
    std::uint64_t face = 0;
    for (std::int64_t r = 0; r < info.rows; r += step)
        for (std::int64_t c = 0; c < info.cols; c += step) {
            const Eigen::Vector3d p = GroundSample(plane, info.rowOffset + r, info.colOffset + c).point;
            const std::uint64_t found = mesh->locateFace(p, face);
            if (found == 0) continue;
            // The last face found starts the next search; a miss leaves it in place.
            face = found;
            const auto h = float(mesh->faceHeight(found, p.x(), p.y()));
            // An infinite height would stretch the range without limit.
            if (!std::isfinite(h)) continue;
            lo = std::min(lo, h);
            hi = std::max(hi, h);
        }
    *minHeight = lo;
    *maxHeight = hi;
    return hi >= lo;
}

void writeGpuDebugImages(const std::string& directory, const vulkan::TileResults& results, std::int64_t column,
                         std::int64_t row, const Eigen::Matrix3d& tileTransform, const std::string& crs,
                         TileOutputFiles& files, bool writeComposite)
{
    // A tile whose first nearest map is -1 throughout has no camera to show; it writes nothing and
    // leaves the file lists as they were.
    if (results.nearestMaps.empty() || (results.nearestMaps.front().array() == -1).all()) return;
    // a device blend that gave no composite has nothing to write, where the write would read a null image
    if (writeComposite && results.composite)
        writeDebugTiff(*results.composite, debugImagePath(directory, "composite", 0, column, row), crs, tileTransform);
    const std::size_t layers = results.nearestImages.size();
    // The lists are indexed by layer, and a layer whose image is skipped or fails to write keeps
    // an empty list at its index.
    files.nearest.resize(layers);
    files.mapping.resize(layers);
    files.weights.resize(layers);
    files.occlusion.resize(results.occlusionLevels.size());
    for (std::size_t k = 0; k < layers; ++k) {
        const auto add = [&](const image::ImageBase& image, const char* name, std::vector<std::string>& list) {
            writeDebugTiff(image, debugImagePath(directory, name, k, column, row), crs, tileTransform, &list);
        };
        // read-backs that the device did not fill are skipped instead of read through a null image or
        // past the shorter lists
        if (results.nearestImages[k]) add(*results.nearestImages[k], "nearest", files.nearest[k]);
        if (k < results.nearestMaps.size()) add(*planeImage(results.nearestMaps[k]), "mapping", files.mapping[k]);
        if (k < results.blendWeights.size()) add(*planeImage(results.blendWeights[k]), "weights", files.weights[k]);
    }
    if (results.accumulatedWeight) {
        // Sized like the other lists, but a single image is written, so only the first entry
        // receives a path.
        files.accumulatedWeights.resize(layers);
        writeDebugTiff(*results.accumulatedWeight, debugImagePath(directory, "acc_weights", 0, column, row), crs,
                       tileTransform, &files.accumulatedWeights.at(0));
    }
    Eigen::Matrix3d transform = tileTransform;
    for (std::size_t k = 0; k < results.occlusionLevels.size(); ++k) {
        writeDebugTiff(*planeImage(results.occlusionLevels[k]), debugImagePath(directory, "occlusion", k, column, row),
                       crs, transform, &files.occlusion[k]);
        // Each level has pixels twice the size of the one before, with the same origin: 0.1, 0.2,
        // 0.4. Only the 2x2 part is scaled, as scaling the translation would move the image, and
        // it happens after the write so that level 0 keeps the tile's own transform.
        transform.topLeftCorner<2, 2>() *= 2.0;
    }
}

// Column comes before row: layer 0 of "nearest" at column 3, row 5 in "out" gives
// out/gpu_nearest_0_3_5.tif.
std::string debugImagePath(const std::string& directory, const std::string& name, std::uint64_t layer,
                           std::int64_t column, std::int64_t row)
{
    return directory + "/gpu_" + name + "_" + std::to_string(layer) + "_" + std::to_string(column) + "_" +
           std::to_string(row) + ".tif";
}

// bandCount is the total with alpha included. Bands between the known ones and alpha are filled
// with Garbage: a count of 5 with 3 output bands gives the three, one Garbage and Alpha, while a
// count of 4 adds no filler.
std::vector<image::BandInfo> addAlphaBand(std::size_t bandCount, const std::vector<image::BandInfo>& outputBands)
{
    // Must come before the resize, which would otherwise cut off output bands or, for a count of
    // 0, wrap around to a huge size.
    if (bandCount < outputBands.size() + 1) throw std::logic_error("Unexpected number of bands");
    std::vector<image::BandInfo> bands = outputBands;
    bands.resize(bandCount - 1, image::BandInfo(image::BandType::Garbage));
    bands.emplace_back(image::BandType::Alpha);
    return bands;
}

} // namespace corv::stitching
