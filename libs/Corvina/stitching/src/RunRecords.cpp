/*
 * Keeps the records of a run: progress, virtual mosaics over the tile files, counts of found and
 * selected cameras, and timings. The CPU and GPU writers send their file lists through one routine
 * that numbers its outputs by list position. Progress is guarded by a mutex, whereas the camera
 * counts take no lock.
 */
#include "stitching/RunRecords.h"

#include "utils/FileUtils.h"

#include "imageio/TiffWriter.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace corv::stitching {

// One step is 1 / (a * b), so 4 and 25 give steps of 0.01 and 100 calls of advance reach 1.
ThreadSafeProgressHelper::ThreadSafeProgressHelper(ProgressFunction progress, std::uint64_t a, std::uint64_t b)
    : progress(std::move(progress)), increment(1.0f / static_cast<float>(a * b))
{
    // The argument is ignored and the accumulated value reported, so a partial figure from a
    // subtask cannot move the total. The lambda holds this and must not outlive the object.
    threadSafeProgress = [this](float) {
        std::lock_guard lock(mutex);
        return this->progress(accumulated);
    };
}

bool ThreadSafeProgressHelper::advance()
{
    std::lock_guard lock(mutex);
    // The cap keeps rounding in the float sum from passing 1. The callback runs under the lock, so
    // its calls do not overlap.
    accumulated = std::min(1.0f, accumulated + increment);
    return progress(accumulated);
}

void writeDebugVrts(const std::vector<std::vector<std::string>>& fileLists, const std::string& directory,
                    const std::string& name)
{
    for (std::size_t i = 0; i < fileLists.size(); ++i) {
        const std::string path = directory + "/" + name + "_" + std::to_string(i) + ".vrt";
        utils::removeFile(path); // a file that cannot be deleted does not stop the build
        imageio::buildVrt(path, fileLists[i], {});
    }
}

void writeCpuRunVrts(const TileOutputFiles& files, const std::string& debugDirectory,
                     const std::string& movingObjectsDirectory)
{
    writeDebugVrts(files.nonBalancedNearest, debugDirectory, "non_balanced_nearest");
    writeDebugVrts(files.mapping, debugDirectory, "mapping");
    writeDebugVrts(files.weights, debugDirectory, "weights");
    writeDebugVrts(files.nearest, debugDirectory, "nearest");
    writeDebugVrts(files.occlusion, debugDirectory, "occlusion");
    // Without any such files no mosaic is built, and an earlier one is left in place.
    if (!files.movingObjects.empty()) {
        const std::string path = movingObjectsDirectory + "/moving_objects_debug.vrt";
        utils::removeFile(path);
        imageio::buildVrt(path, files.movingObjects, {});
    }
}

void writeGpuRunVrts(const TileOutputFiles& files, const std::string& debugDirectory)
{
    // The prefix keeps these files apart from those of writeCpuRunVrts in the same directory.
    writeDebugVrts(files.mapping, debugDirectory, "gpu_mapping");
    writeDebugVrts(files.weights, debugDirectory, "gpu_weights");
    writeDebugVrts(files.accumulatedWeights, debugDirectory, "gpu_accumulated_weights");
    writeDebugVrts(files.nearest, debugDirectory, "gpu_nearest");
    writeDebugVrts(files.occlusion, debugDirectory, "gpu_occlusion");
}

void CameraSelectionCounts::record(std::size_t found, std::size_t selected, bool hole)
{
    // A hole without cameras counts only as a hole; one with cameras also enters the histogram.
    if (hole) {
        ++holes;
        if (found == 0)
            return;
    }
    // Both bounds are tested before either bin changes, so a throw leaves the histogram as it was.
    if (found >= histogram.size())
        throw std::runtime_error("Count of found cameras exceeds histogram bounds.");
    if (selected >= histogram.size())
        throw std::runtime_error("Count of selected cameras exceeds histogram bounds.");
    ++histogram[found].found;
    ++histogram[selected].selected;
}

void appendTimings(const utils::StopwatchCollection& stopwatches, std::vector<TimingEntry>& timings)
{
    // Milliseconds become minutes: 90000 gives 1.5.
    for (const auto& [key, milliseconds] : stopwatches.entries())
        timings.push_back({key, milliseconds / 60000.0});
}

} // namespace corv::stitching
