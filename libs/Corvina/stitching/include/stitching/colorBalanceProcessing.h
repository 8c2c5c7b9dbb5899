#pragma once

#include "stitching/AxialCameraFinder.h"
#include "stitching/ColorBalanceParameters.h"
#include "stitching/PanSharpener.h"
#include "stitching/Status.h"
#include "stitching/Tiler.h"
#include "stitching/TwoDTree.h"
#include "stitching/colorCorrection.h"
#include "stitching/groundModelDsm.h"
#include "stitching/imageLoading.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corv::stitching {

class RadiometryWrapper;

// Progress of one step of a composition: 0 tile mapping, 1 observation loading, 2 point
// statistics, 3 colour solve, 4 stitching, weighted 0.045, 0.044, 0.001, 0.01 and 0.9 of the
// whole; p in [0, 1] of the step's [start, end] share. Always true for an empty callback.
// std::out_of_range for another step.
std::function<bool(float)> stepCallback(const std::function<bool(float)>& progress, int step, float start = 0.0f,
                                        float end = 1.0f);

// Mean distance from each enabled camera's position to the nearest other one (0 without pairs).
// std::out_of_range for a position whose camera is not in the map.
double meanCameraSpacing(const CameraMap& cameras, const std::vector<TwoDTreeCameraFinder::GroundPoint>& positions,
                         const TwoDTreeCameraFinder& finder);

// Reads the band values of every stored observation of the cameras that hold more than 10, around
// their band pixels with the kernel radius (captures corrected when a radiometry wrapper is given), one
// camera at a time in ascending id order on at most `threads` workers. Each loaded observation
// holds bandCount values (cut or zero-padded; the sampled bands first); a capture whose correction
// failed keeps its lists as they were. Progress before each camera (the share finished) and a final
// 1, whose answer is returned; a refusal before a camera raises utils::CanceledException.
template <class T>
bool loadAllObservations(const CameraMap& cameras, const RadiometryWrapper* radiometry, std::size_t bandCount,
                         float kernelRadius, std::size_t threads, colorbalance::TileSamples& samples,
                         const std::function<bool(float)>& progress);
// The colour-balance stage's name for it.
template <class T>
bool loadObservations(const CameraMap& cameras, const RadiometryWrapper* radiometry, std::size_t bandCount,
                      float kernelRadius, std::size_t threads, colorbalance::TileSamples& samples,
                      const std::function<bool(float)>& progress)
{
    return loadAllObservations<T>(cameras, radiometry, bandCount, kernelRadius, threads, samples, progress);
}

// What a ground model of each tile is made from: the DSM source or the mesh.
template <class Ground>
struct GroundSourceOf {
    using type = DsmGroundSource;
};
template <>
struct GroundSourceOf<MeshGroundModel> {
    using type = surface::Mesh;
};

using TileCameraLists = std::unordered_map<std::size_t, std::vector<std::size_t>>;

// The colour-balance stage of a composition: maps every listed tile to the cameras that see it
// (tileCameras, and the median of the cameras' smallest GSDs), and unless only the mapping is
// wanted samples the overlaps on a regular grid, reads and reduces the samples, fits the
// pan-sharpening weights when asked and solves one gain per image and colour band.
// Success, Cancelled, CameraMappingFailed (no camera GSD) or ColorBalanceFailed (the solve threw).
template <class T, class GroundModel, class CameraFinder>
Status processColorBalance(const CameraMap& cameras, std::size_t bandCount, std::vector<image::BandInfo> bands,
                           double orthoGsd, const typename GroundSourceOf<GroundModel>::type& groundSource,
                           const Tiler& tiler, const std::vector<std::size_t>& tiles, const CameraFinder& cameraFinder,
                           const std::function<bool(float)>& progress, std::size_t maxThreads, bool deghost,
                           const RadiometryWrapper* radiometry, PanSharpener& panSharpener,
                           colorbalance::ColorBalanceParameters& parameters,
                           std::vector<colorbalance::BandColorCorrection>& corrections, TileCameraLists& tileCameras,
                           double& medianImageGsd);
// The composition's name for the colour-balance stage.
template <class T, class GroundModel, class CameraFinder, class... Args>
Status colorBalanceProcessing(Args&&... args)
{
    return processColorBalance<T, GroundModel, CameraFinder>(std::forward<Args>(args)...);
}

} // namespace corv::stitching
