#pragma once

// The callbacks through which the densification package talks to the pipeline: progress and
// cancellation, the points sink and the image providers with their prefetch cache.
#include "pipeline/Densification.h"

#include "kwarel_densify/Inputs.h"
#include "utils/Stopwatch.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace corv::pipeline::densification {

using GrayImage = kwarel::densify::GrayImage;

struct DensifyProgress {
    const std::function<bool(float)>* progress = nullptr;
    bool cancelled = false;

    // Takes a percentage; remembers whether the pipeline asked to stop.
    std::function<void(double)> progressFunctor();
    std::function<bool()> cancelFunctor() const;
};

struct PointsSink {
    std::map<uint64_t, ImageProjection> projections;  // by camera position
    std::map<uint64_t, uint64_t> pointsPerCamera;     // by camera position
    std::vector<Eigen::Vector3f> points;
    uint64_t discarded = 0;

    kwarel::densify::PointsCallback sinkFunction(float minimumScore);
    void add(std::span<const kwarel::densify::Point3> points, std::span<const float> scores,
             std::span<const std::span<const uint64_t>> cameras, float minimumScore);
};

// The 8-bit provider loads the requested camera and prefetches the next `cacheSize` positions in
// parallel; the first request that misses a non-empty cache turns the cache off for the run.
class ImageProviders {
public:
    struct CacheEntry {
        uint64_t position = SIZE_MAX;
        GrayImage image;
    };

    ImageProviders(const std::vector<uint64_t>& cameraIds, const CameraMap& cameras, GrayImageLoader loader,
                   uint64_t cacheSize);
    ~ImageProviders();
    ImageProviders(const ImageProviders&) = delete;
    ImageProviders& operator=(const ImageProviders&) = delete;

    bool gray(uint64_t position, GrayImage& image);
    kwarel::densify::GrayImageProvider grayProvider() { return [this](uint64_t q, GrayImage& image) { return gray(q, image); }; }
    kwarel::densify::ColorImageProvider colorProvider() const
    {
        return [](uint64_t, kwarel::densify::ColorImage&) { return false; };
    }

private:
    GrayImage load(uint64_t position) const;

    const std::vector<uint64_t>* cameraIds_;
    const CameraMap* cameras_;
    GrayImageLoader loader_;
    utils::StopwatchCollection stopwatch_{"Image Loading", false};

public:
    uint64_t cacheSize;
    std::vector<CacheEntry> cache;
};

// Disables the cameras whose accepted-point count is at most the inlier threshold (the graph node
// of the same identifier through `disableNode`); cameras without accepted points stay enabled.
void disableWeakCameras(const PointsSink& sink, const std::vector<uint64_t>& cameraIds, const CameraMap& cameras,
                        const std::function<void(uint64_t)>& disableNode);

} // namespace corv::pipeline::densification
