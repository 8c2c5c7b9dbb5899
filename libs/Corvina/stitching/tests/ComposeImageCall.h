/*
 * Carries a test's settings into the stitching code by one of two routes. A test can pass the
 * fields of CompositionRequest to the typed composition itself, or fill a ComposeImageRequest and
 * let composeWith translate it into Settings and the long argument list of composeImage. The
 * request stays const throughout, and results come back through the status and the report
 * arguments.
 */
#pragma once

#include "stitching/gpuStitchingProcessing.h"
#include "stitching/imageComposition.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corv::stitching {

// The run's settings a test hands to the typed composition or, inside ComposeImageRequest, to
// composeImage.
struct CompositionRequest {
    CameraMap cameras;
    // Read on the typed route only, as are tiler and tiles; composeWith passes gsd and
    // tilePositions instead.
    double orthoGsd = 0.0;
    double elevationGsd = 0.0;
    const Tiler* tiler = nullptr;
    std::vector<std::size_t> tiles;
    colorbalance::ColorBalanceParameters colorBalance;
    BlenderParameters blenderParams;
    MappingParameters mappingParams;
    RadiometryDebugParameters radiometryDebug;
    ProgressFunction progress;
    PreviewSink previewSink;
    TileCallback tileCallback;
    std::size_t threads = 1;
    bool fillOcclusionHoles = false;
    std::string orthoPath;
    std::string elevationPath;
    bool deghost = false;
    GpuUsage useGpu = GpuUsage::Auto;
    GpuStitchingOptions gpu;
    ObliqueMode oblique = ObliqueMode::Vertical;
};

// Everything a test's whole composition is called with.
struct ComposeImageRequest {
    CompositionRequest run;
    // The default box is empty and gsd is 0, so a test must set both: composeImage throws on
    // either.
    Eigen::Vector2d bboxMin = Eigen::Vector2d::Zero();
    Eigen::Vector2d bboxMax = Eigen::Vector2d::Zero();
    double gsd = 0.0;
    std::string crs;
    std::size_t tileSize = 4096;
    bool useDsm = true;
    bool enableOcclusion = true;
    MultiTileOcclusionChecker::DsmLoader dsmLoader;
    const surface::Mesh* mesh = nullptr;
    // Pixel offsets as (column, row), so {64, 0} is the second 64-pixel tile of the top row.
    std::vector<Eigen::Matrix<std::int64_t, 2, 1>> tilePositions;
    RadiometricCorrectionSettings radiometricCorrection;
    RadiometryInfo radiometryInfo;
    ImageInfos imageInfos;
    std::map<std::uint64_t, rig::Rig> rigs;
};

// composeImage called with the request's values; a DSM run's GPU reads the request's DSM loader,
// as the pipeline sets it up.
inline int composeWith(const ComposeImageRequest& request, StitchingReport& report,
                       RadiometryReport& radiometryReport)
{
    Settings settings;
    settings.outputPathA = request.run.orthoPath;
    settings.outputPathB = request.run.elevationPath;
    settings.tileSize = request.tileSize;
    settings.useDsm = request.useDsm;
    settings.fillOcclusionHoles = request.run.fillOcclusionHoles;
    settings.oblique = request.run.oblique;
    settings.blendingAlgorithm = request.run.deghost ? BlendingAlgorithm::Deghost : BlendingAlgorithm::Fast;
    settings.enableOcclusion = request.enableOcclusion;
    settings.useGpu = request.run.useGpu;
    settings.gpu = request.run.gpu;
    // A GPU loader set by the test is kept. With no dsmLoader there is nothing to wrap, and
    // composeImage gets the empty loader to refuse itself.
    if (request.useDsm && !settings.gpu.gpuDsmLoader && request.dsmLoader)
        settings.gpu.gpuDsmLoader = gpuDsmLoaderOf(request.dsmLoader);
    // Stands in for a null mesh, because the pointer can't be dereferenced then.
    static const surface::Mesh noMesh;
    // Copies, so a window fitted during the run doesn't show up in the request.
    BlenderParameters blender = request.run.blenderParams;
    MappingParameters mapping = request.run.mappingParams;
    return static_cast<int>(composeImage(
        settings, request.run.cameras, request.mesh != nullptr ? *request.mesh : noMesh, request.dsmLoader,
        {request.bboxMin, request.bboxMax}, request.run.progress, request.run.previewSink, request.run.tileCallback,
        request.crs, request.imageInfos, request.run.colorBalance, blender, mapping, request.radiometricCorrection,
        request.radiometryInfo, request.run.radiometryDebug, radiometryReport, report, request.rigs, request.gsd,
        request.run.elevationGsd, request.tilePositions, request.run.threads));
}

// For tests that don't look at the radiometry report, which is dropped here.
inline int composeWith(const ComposeImageRequest& request, StitchingReport& report)
{
    RadiometryReport radiometry;
    return composeWith(request, report, radiometry);
}

} // namespace corv::stitching
