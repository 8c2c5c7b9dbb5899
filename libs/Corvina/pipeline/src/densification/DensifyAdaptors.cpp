/*
 * Supplies the package's callbacks: progress and cancellation, collection of points, and grayscale
 * images with read-ahead. The returned functions capture their object's address, so that object
 * must stay in place while the package runs. Points and images are addressed by camera position,
 * which ImageProviders resolves to a camera through the identifier list.
 */
#include "DensifyAdaptors.h"

#include "../checkedLookup.h"

#include "geocamera/GeolocatedCamera.h"
#include "utils/Log.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace corv::pipeline::densification {

std::function<void(double)> DensifyProgress::progressFunctor()
{
    return [this](double percent) {
        // Each report overwrites the flag with the latest answer, where false means stop. Without
        // a callback the run is never cancelled.
        if (progress && *progress)
            cancelled = !(*progress)(static_cast<float>(percent / 100.0));
        else
            cancelled = false;
    };
}

std::function<bool()> DensifyProgress::cancelFunctor() const
{
    return [this] { return cancelled; };
}

kwarel::densify::PointsCallback PointsSink::sinkFunction(float minimumScore)
{
    return [this, minimumScore](std::span<const kwarel::densify::Point3> p, std::span<const kwarel::densify::Point3>,
                                std::span<const kwarel::densify::Rgb>, std::span<const float> scores,
                                std::span<const std::span<const uint64_t>> cameras) {
        add(p, scores, cameras, minimumScore);
    };
}

void PointsSink::add(std::span<const kwarel::densify::Point3> batch, std::span<const float> scores,
                     std::span<const std::span<const uint64_t>> cameras, float minimumScore)
{
    for (size_t i = 0; i < batch.size(); ++i)
    {
        // Written as a negation so that a NaN score is rejected too, along with one equal to the
        // minimum.
        if (!(scores[i] > minimumScore))
        {
            ++discarded;
            continue;
        }
        const Eigen::Vector3f point(batch[i][0], batch[i][1], batch[i][2]);
        points.push_back(point);
        const Eigen::Vector3d pointD = point.cast<double>();
        for (const uint64_t p : cameras[i])
        {
            ++pointsPerCamera[p];
            ImageProjection& s = projections[p];
            s.min = s.min.cwiseMin(point);
            s.max = s.max.cwiseMax(point);
            ++s.count;
            // Running mean, which needs the count raised first: for 2 and then 4 it goes to 2,
            // then 2 + (4 - 2) / 2 = 3.
            s.mean += (pointD - s.mean) / static_cast<double>(s.count);
        }
    }
    CORV_LOG(log::Info) << "Discarded " << discarded << " points out of " << batch.size();
}

ImageProviders::ImageProviders(const std::vector<uint64_t>& cameraIds, const CameraMap& cameras,
                               GrayImageLoader loader, uint64_t cacheSize)
    : cameraIds_(&cameraIds), cameras_(&cameras), loader_(std::move(loader)), cacheSize(cacheSize)
{
}

ImageProviders::~ImageProviders()
{
    CORV_LOG(log::Info) << "Image loading time: " << stopwatch_.find("grayscale") / 1000.0;
}

// Runs on several threads at once during a prefetch, so the loader must tolerate concurrent calls.
GrayImage ImageProviders::load(uint64_t position) const
{
    const auto& camera = checkedAt(*cameras_, cameraIds_->at(position));
    if (!camera) throw std::out_of_range("invalid map<K, T> key");
    return loader_(*camera);
}

// With a cacheSize of 2, a request for 0 loads 0, 1 and 2 in parallel; 1 and 2 then come from the
// cache, and 3 finds it empty and starts the next round. An empty image returns false.
bool ImageProviders::gray(uint64_t q, GrayImage& image)
{
    const auto lap = stopwatch_.startLap("grayscale");
    if (cacheSize == 0)
    {
        image = load(q);
        return image.size() > 0;
    }
    const auto hit = std::find_if(cache.begin(), cache.end(), [q](const CacheEntry& e) { return e.position == q; });
    if (hit != cache.end())
    {
        // Each prefetched image is handed out once, and removing it is what lets the cache run
        // empty for the next round.
        image = std::move(hit->image);
        cache.erase(hit);
        return image.size() > 0;
    }
    if (!cache.empty())
    {
        CORV_LOG(log::Info) << "Densification: Disabling cache";
        // With size 0, the code below creates no slots and task(0) loads just the requested image.
        cacheSize = 0;
        cache.clear();
    }
    cache.assign(cacheSize, CacheEntry{});
    std::exception_ptr failure;
    std::mutex failureMutex;
    // Exceptions are caught inside the task because one leaving a thread would end the process.
    // Each task writes its own slot, so only the shared failure needs the lock.
    const auto task = [&](uint64_t k) {
        try
        {
            if (k == cacheSize)
            {
                image = load(q);
                return;
            }
            const uint64_t next = q + 1 + k;
            if (next >= cameraIds_->size()) return;
            cache[k].image = load(next);
            // Set after the load, so a slot whose load failed keeps SIZE_MAX and matches no
            // request.
            cache[k].position = next;
        }
        catch (...)
        {
            const std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
        }
    };
    if (cacheSize == 0)
        task(0);
    else
    {
        std::vector<std::thread> threads;
        threads.reserve(cacheSize + 1);
        try
        {
            for (uint64_t k = 0; k <= cacheSize; ++k) threads.emplace_back(task, k);
        }
        catch (...)
        {
            // If a thread cannot be started, those already running must be joined before the
            // vector is destroyed, or the program would terminate.
            for (auto& t : threads) t.join();
            throw;
        }
        for (auto& t : threads) t.join();
    }
    // Read only after the joins. A failed prefetch of a neighbour also fails this request.
    if (failure) std::rethrow_exception(failure);
    return image.size() > 0;
}

} // namespace corv::pipeline::densification
