#pragma once

#include "utils/Stopwatch.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace corv::stitching {

using ProgressFunction = std::function<bool(float)>;

// Joins the per-tile steps of the concurrently running pipeline steps into one monotone progress
// value capped at 1, reported through the run's callback under a mutex.
class ThreadSafeProgressHelper {
public:
    // Every step adds 1 / (a × b): the driver passes the tile count and the four steps per tile.
    ThreadSafeProgressHelper(ProgressFunction progress, std::uint64_t a, std::uint64_t b);
    ThreadSafeProgressHelper(const ThreadSafeProgressHelper&) = delete;
    ThreadSafeProgressHelper& operator=(const ThreadSafeProgressHelper&) = delete;

    // Adds one increment and reports it; false asks the run to stop.
    bool advance();

    ProgressFunction progress;
    float increment;
    float accumulated = 0.0f; // read under mutex while steps may run
    std::mutex mutex;
    // Stop check for parallel loops: reports the current value, ignoring its argument.
    ProgressFunction threadSafeProgress;
};

// Paths of the debug tile files of a run, one inner list per image index.
struct TileOutputFiles {
    std::vector<std::string> tiles;
    std::vector<std::vector<std::string>> nonBalancedNearest;
    std::vector<std::vector<std::string>> mapping;
    std::vector<std::vector<std::string>> weights;
    std::vector<std::vector<std::string>> nearest;
    std::vector<std::vector<std::string>> occlusion;
    std::vector<std::vector<std::string>> accumulatedWeights;
    std::vector<std::string> movingObjects;
};

// Per mapping worker: how many cameras the finder found and the blender used, per pixel count.
// The composition's reports know this slot as the camera-selection histogram (bins of found and
// selected pixels, a processed-pixel count, a count flag); the camera-selection diagnostic that
// owns, merges and prints the slots names the same members histogram, found, selected and holes,
// and its names are the ones kept here. The mapping workers use the histogram name below.
struct CameraSelectionCounts {
    struct Bin {
        std::uint64_t found = 0;    // pixels for which the finder returned k cameras
        std::uint64_t selected = 0; // pixels for which the blender used k cameras
    };
    std::vector<Bin> histogram; // indexed by the camera count k
    std::uint64_t holes = 0;    // pixels without a ground height

    // A hole adds one to holes and, with nothing found, nothing else. std::runtime_error when a
    // count has no bin (histogram unchanged).
    void record(std::size_t found, std::size_t selected, bool hole);
};
// The name the image composition's mapping workers know the slot by.
using CameraSelectionHistogram = CameraSelectionCounts;

// An entry of the run report's timing list.
struct TimingEntry {
    std::string key;
    double minutes = 0.0;
};
// One entry per lap key of the collection, in first-use order. The collection lives in the common
// utilities, which know no stitching report, so the report's entries are appended from here.
void appendTimings(const utils::StopwatchCollection& stopwatches, std::vector<TimingEntry>& timings);

// One virtual raster per inner list at directory/name_<i>.vrt, replacing earlier files.
void writeDebugVrts(const std::vector<std::vector<std::string>>& fileLists, const std::string& directory,
                    const std::string& name);
// End of a CPU run: the five debug kinds and, when there are any, the moving-objects tiles at
// movingObjectsDirectory/moving_objects_debug.vrt (replacing an earlier one).
void writeCpuRunVrts(const TileOutputFiles& files, const std::string& debugDirectory,
                     const std::string& movingObjectsDirectory);
// End of a GPU run: its five debug kinds under their "gpu_" names.
void writeGpuRunVrts(const TileOutputFiles& files, const std::string& debugDirectory);

} // namespace corv::stitching
