#pragma once
// One GPU stitching run's hold on the Vulkan stitching pipeline: the tiles to stitch, the worker
// threads that map, sample and blend them, and the finished tiles as they come out.

#include "stitching/BlenderParameters.h"
#include "stitching/RunRecords.h"
#include "stitching/Settings.h"
#include "stitching/Tiler.h"
#include "stitching/gpuHelper.h"

#include <corvvulkan/StitchingPipeline.h>
#include <corvvulkan/StitchingPipelineExecutor.h>
#include <corvvulkan/VulkanBase.h>

#include <image/Image.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corv::stitching {

class RadiometryWrapper;

class GpuStitching {
public:
    // Starts the pipeline's executor, makes the tile infos of the tiles some camera sees (in the
    // tiler's plane moved by originOffset) and hands the pipeline the camera records.
    GpuStitching(std::unique_ptr<vulkan::StitchingPipeline> pipeline, const Tiler& tiler, std::string debugTilesPath,
                 std::vector<image::BandInfo> outputBands, bool blendOnCpu, const Eigen::Vector2d& originOffset,
                 const TileCameraLists& tileCameras, const CameraMap& cameras, const vulkan::GpuCameraSet& cameraSet);
    ~GpuStitching();
    GpuStitching(const GpuStitching&) = delete;
    GpuStitching& operator=(const GpuStitching&) = delete;

    // Queues every tile some camera sees (logged at NOTICE) and closes the input.
    void submitTiles();
    // The next finished tile: its image (with band list and alpha), its results and index. False
    // once no tile will come; image is then empty. std::logic_error "Unexpected number of bands".
    bool nextResult(std::unique_ptr<image::ImageBase>& image, vulkan::TileResults& scratch, std::uint64_t& tileIndex,
                    TileOutputFiles& debugFiles);
    void cancel();
    void wait();
    bool stepFailed() const;
    bool stepThrew() const;
    const std::string& pipelineError() const;

private:
    // The tests read the tiles still waiting to be submitted and the pipeline through their probe.
    friend struct GpuStitchingProbe;

    std::unique_ptr<vulkan::StitchingPipeline> m_pipeline;
    std::map<std::uint64_t, vulkan::TileInfo> tiles;
    std::unique_ptr<vulkan::StitchingPipelineExecutor> m_executor;
    const Tiler* m_tiler;
    std::string debugTilesPath;
    std::vector<image::BandInfo> m_outputBands;
    bool blendOnCpu;
    mutable std::string m_error;
};

// What the pipeline is built from besides the Vulkan context and the cameras.
struct GpuStitchingSetup {
    const Tiler* tiler = nullptr;
    const TileCameraLists* tileCameras = nullptr;
    std::vector<Eigen::Vector2d> verticalCentres;
    bool verticalCentre = false;
    bool oblique = false;
    GpuColorBalance colorBalance;
    const RadiometryWrapper* radiometry = nullptr;
    std::uint64_t maxThreads = 1;
    BlenderParameters blender;
    int failureLogLevel = 2;
    std::string debugTilesPath;
    GpuStitchingOptions options;
    bool fillOcclusionHoles = false;
};

// The engine's parameters for the dataset; refusals of the dataset as std::runtime_error. Over the
// mesh there is no rolling-shutter check, no hole filling and no occlusion window.
vulkan::EngineParameters gpuEngineParameters(const CameraMap& cameras, const GpuStitchingSetup& setup, bool overMesh);

// The DSM pipeline inside a memory budget that shrinks while construction runs out of host or
// device memory; the last memory error leaves once the budget cannot shrink further.
std::unique_ptr<vulkan::StitchingPipeline>
createStitchingPipeline(vulkan::VulkanBase& context, const CameraMap& cameras, const vulkan::GpuCameraSet& cameraSet,
                        const Tiler& tiler, const GpuStitchingOptions& options, const RadiometryWrapper* radiometry,
                        std::uint64_t maxThreads, const BlenderParameters& blender,
                        const std::vector<image::BandInfo>& outputBands, int failureLogLevel,
                        const std::string& debugTilesPath, bool fillOcclusionHoles);
// The mesh pipeline: at most 10 attempts with the shrinking budget, then the last attempt's memory
// error as "Tried to reduce host/gpu memory too many times".
std::unique_ptr<vulkan::StitchingPipeline>
createStitchingPipeline(vulkan::VulkanBase& context, const CameraMap& cameras, const vulkan::GpuCameraSet& cameraSet,
                        const Tiler& tiler, const GpuStitchingOptions& options, const RadiometryWrapper* radiometry,
                        std::uint64_t maxThreads, const BlenderParameters& blender,
                        const std::vector<image::BandInfo>& outputBands, int failureLogLevel,
                        const std::string& debugTilesPath, const GpuMeshData& mesh,
                        const MeshTileCallbackFunc& meshTiles);

// The context of a DSM run: local origin, camera records, pipeline, tiles and camera footprints.
// Refusals, memory exhaustion and a camera record without camera throw.
std::unique_ptr<GpuStitching> createGpuStitching(const CameraMap& cameras, const Tiler& tiler,
                                                 const TileCameraLists& tileCameras,
                                                 const std::vector<Eigen::Vector2d>& verticalCentres,
                                                 bool verticalCentre, bool oblique, const GpuColorBalance& colorBalance,
                                                 const RadiometryWrapper* radiometry, std::uint64_t maxThreads,
                                                 const BlenderParameters& blender, int failureLogLevel,
                                                 const std::string& debugTilesPath, vulkan::VulkanBase& context,
                                                 const GpuStitchingOptions& options, bool fillOcclusionHoles);
// The same over a triangle mesh, which must outlive the context.
std::unique_ptr<GpuStitching> createGpuStitching(const CameraMap& cameras, const Tiler& tiler,
                                                 const TileCameraLists& tileCameras,
                                                 const std::vector<Eigen::Vector2d>& verticalCentres,
                                                 bool verticalCentre, bool oblique, const GpuColorBalance& colorBalance,
                                                 const RadiometryWrapper* radiometry, std::uint64_t maxThreads,
                                                 const BlenderParameters& blender, int failureLogLevel,
                                                 const std::string& debugTilesPath, vulkan::VulkanBase& context,
                                                 const GpuStitchingOptions& options, const surface::Mesh& mesh);

} // namespace corv::stitching
