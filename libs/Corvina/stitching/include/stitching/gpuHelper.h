#pragma once
// What the GPU stitching hands the Vulkan engine: camera records in the run's local frame, tile
// records, the memory budget, image uploads and the per-tile debug images; and the checks that
// decide whether a dataset can be stitched on the device at all.

#include "stitching/CameraMap.h"
#include "stitching/Settings.h"
#include "stitching/colorBalanceProcessing.h"
#include "stitching/RunRecords.h"
#include "stitching/Tiler.h"

#include <bundle/Mesh.h>
#include <corvvulkan/StitchingPipeline.h>
#include <corvvulkan/StitchingRecords.h>

#include <image/BandType.h>
#include <image/FuzzyMaskRows.h>
#include <image/Image.h>
#include <image/Matrix.h>

#include <vulkan/vulkan.hpp>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::stitching {

class RadiometryWrapper;

// Per camera id: 6 x bands colour-balance coefficients (rows: 1, x, y, x^2, y^2, x*y).
using GpuColorBalance = std::vector<Eigen::MatrixXd>;

// The cameras of a GPU stitching run, in ascending id order, and the masks of the used ones.
struct GpuCameraSetup {
    std::vector<vulkan::GpuCamera> cameras;
    FuzzyMaskStorageBuffer masks;
};

// How much of the device a GPU stitching run may take: started from the device's memory, made a
// step smaller each time the pipeline's construction runs out of memory, and handed to the
// pipeline as its pool sizes.
struct GpuMemoryBudget {
    std::uint64_t loaderThreads = 0;    // parallel workers of the sampling step
    std::uint64_t imageSlots = 0;       // camera images held on the device at once
    std::uint64_t framesInFlight = 0;   // tiles in flight
    bool downloadIntermediates = false; // per-tile intermediate images read back to the host
};
// Camera-selection modes of the mapping shader.
enum class GpuCameraMode : int { Plain = 0, VerticalCentre = 1, Oblique = 2 };

// Vulkan format numbers the camera images are uploaded in.
enum GpuImageFormat : int {
    GpuRgba8 = 37,
    GpuR16 = 70,
    GpuRgba16 = 91,
    GpuR32f = 100,
    GpuRgba32f = 109,
};

// The running mean of every camera's (x, y), in id order; the run's local origin is its negation.
Eigen::Vector2d meanCameraPosition(const CameraMap& cameras);
// Largest lens image (width, height) over the enabled cameras; (0, 0) when there is none.
std::array<std::int32_t, 2> maxImageSize(const CameraMap& cameras);
// Column-major 3 x 4 world-to-camera transform: rotation of q's inverse, then its translation.
std::array<float, 12> worldToCameraMatrix(const Eigen::Vector3d& centre, const Eigen::Quaterniond& q);
// R(q) M^-1: the world rotation of a rig camera whose rig rotation is M.
Eigen::Matrix3d rigCameraRotation(const Eigen::Quaterniond& q, const Eigen::Matrix3d& M);

// The camera records of the enabled cameras in id order, with the masks of the used cameras.
// verticalCentres and colorBalance are indexed by camera id and may be empty; an id past their end
// takes the defaults (the camera's own shifted centre; identity colour columns).
// std::runtime_error "Spherical camera is not supported!".
GpuCameraSetup buildGpuCameras(const CameraMap& cameras, const std::set<std::uint64_t>& usedIds,
                                     const std::vector<Eigen::Vector2d>& verticalCentres,
                                     const GpuColorBalance& colorBalance, const Eigen::Vector2d& originOffset,
                                     GpuCameraMode mode);

// The mode from the flags and the used cameras of tileCameras, then buildGpuCameras.
// std::runtime_error "Vertical center not valid for oblique".
GpuCameraSetup prepareGpuCameras(const CameraMap& cameras, const TileCameraLists& tileCameras,
                                       const std::vector<Eigen::Vector2d>& verticalCentres,
                                       const GpuColorBalance& colorBalance, const Eigen::Vector2d& originOffset,
                                       bool verticalCentre, bool oblique);

// The engine's record of one output tile; transform maps (col, row, 1) to the local frame.
vulkan::TileInfo makeTileInfo(std::uint64_t index, const Tiler::TileInfo& tile, const Eigen::Matrix3d& transform,
                              const TileCameraLists& tileCameras);

// The first budget: max threads loaders and image slots, three frames in flight (one below
// 6000 MiB of device-local memory, each heap counted once), intermediates kept for debug tiles.
GpuMemoryBudget initialGpuMemoryBudget(vk::PhysicalDevice device, std::uint64_t maxThreads,
                                         const std::string& debugTilesPath);
// One step smaller: one frame in flight, then half the image slots; none below (1 slot, 1 frame).
std::optional<GpuMemoryBudget> reduceGpuMemoryBudget(const GpuMemoryBudget& budget);
// Rethrows host or device memory exhaustion with the "tried too many times" texts, else as it is.
[[noreturn]] void rethrowMemoryExhausted(std::exception_ptr error);

// The upload format of the dataset, or std::runtime_error with the refusal.
int selectGpuImageFormat(const CameraMap& cameras, bool radiometry);
// Blender type -> engine blend mode (0 fast, 1 full, 2 deghosting); "Invalid blender type".
int gpuBlendMode(int blenderType);
// Samples per pixel in the upload format (with or without radiometric correction).
std::uint64_t gpuChannelCount(int imageFormat, bool radiometry);

// Copies float planes into the upload buffer at rowPitch floats per row: one plane row-packed,
// several interleaved four floats per pixel. std::runtime_error "Invalid buffer size" when the
// rows do not fit the buffer or a row is wider than the pitch.
void copyMatricesToBuffer(const std::vector<image::Matrix<float>>& matrices, std::uint64_t rowPitch,
                          std::uint64_t bufferBytes, void* buffer);

// Float planes of a capture file: one plane read straight as floats (it must have the file's
// size), two or three planes from an 8-bit file of that many bands (resized to it, values 0-255).
// std::runtime_error "loadImageToFMatrices: received empty matrix vector", "Image ... has an
// unexpected number of layers (n)", "Failed to load image ...", "Modified RGB image ... has an
// unexpected format : (...)" and the refusals of imageio::readImageToBuffer.
void loadImageToFMatrices(const std::string& path, std::vector<image::Matrix<float>>& matrices);

// Rig camera k's file, radiometrically corrected, into the upload buffer at rowPitch floats per
// row. A failed correction disables the camera and throws "Image could not be corrected for rig
// with ID <rig>-<k>. Error: <reason>".
void loadCorrectedImage(const geocamera::GeolocatedCamera& camera, std::size_t k, const RadiometryWrapper& radiometry,
                        std::uint64_t rowPitch, std::uint64_t bufferBytes, void* buffer);

// The engine's image loader over the run's cameras: file `layer` of the camera (corrected when the
// run has a radiometry wrapper), or false with "Could not load image (id: ..., layer: ...)" and
// the reason logged at ERROR; a layer past the camera's files gives false as well.
struct ImageLoader {
    int imageFormat = GpuRgba8;
    std::uint64_t rowWidth = 0;
    const CameraMap* cameras = nullptr;
    const RadiometryWrapper* radiometry = nullptr;
    bool operator()(std::size_t cameraId, std::size_t layer, std::size_t bufferBytes, void* buffer) const;
};

// The triangle mesh in the run's local frame, in single precision (offset added after conversion).
using GpuMeshData = vulkan::GroundMesh;
GpuMeshData buildGpuMesh(const surface::Mesh& mesh, const Eigen::Vector2d& originOffset);

// The engine's tile height range over the mesh: face-plane heights on a grid of at most 50 pixels
// step; false, with FLT_MAX and -FLT_MAX, when no sample lies on the mesh.
struct MeshTileCallbackFunc {
    const surface::Mesh* mesh = nullptr;
    const Tiler* tiler = nullptr;
    Eigen::Vector2d originOffset = Eigen::Vector2d::Zero();
    bool operator()(const vulkan::TileInfo& tile, float* minHeight, float* maxHeight) const;
};

// The debug GeoTIFFs of one finished tile (nothing when no pixel is mapped): the composite when
// blended on the device (not listed), and per layer "nearest", "mapping", "weights", then
// "acc_weights" and the occlusion levels at twice the pixel size per level; each path is appended
// to its list of files. std::out_of_range for accumulated weights without layers.
void writeGpuDebugImages(const std::string& directory, const vulkan::TileResults& results, std::int64_t column,
                         std::int64_t row, const Eigen::Matrix3d& tileTransform, const std::string& crs,
                         TileOutputFiles& files, bool writeComposite);

// The engine's DSM loader over the run's grid loader: tile (column, row) of the output grid,
// 0-based, shifted by the engine's offset.
struct DsmLoaderWrapper {
    GpuDsmLoader gpuDsmLoader;
    const Tiler* tiler = nullptr;
    bool operator()(std::size_t tile, const Eigen::Vector2i& offset, vulkan::HeightView heights) const;
};

// directory/gpu_<name>_<layer>_<column>_<row>.tif
std::string debugImagePath(const std::string& directory, const std::string& name, std::uint64_t layer,
                           std::int64_t column, std::int64_t row);

// The output bands, Garbage bands up to the last, then Alpha; "Unexpected number of bands".
std::vector<image::BandInfo> addAlphaBand(std::size_t bandCount, const std::vector<image::BandInfo>& outputBands);

} // namespace corv::stitching
