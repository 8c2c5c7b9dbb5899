#pragma once

// Tile drivers for whole-raster work: a Tiler reads tiles of a source GeoTIFF on two threads,
// processes them on one and writes them into an output GeoTIFF on another; a ProcessingTiler
// hands read tiles to several worker threads and writes nothing. Memory stays bounded by a few
// tiles whatever the raster size.

#include "coordinates/GeolocatedImage.h"
#include "image/Matrix.h"
#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "utils/Log.h"
#include "utils/concurrentQueue.h"
#include "utils/pipelineExecutor.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace corv::imageio {

// One tile in flight; `image` may be empty (nothing is written for it).
struct InfoAndImage {
    std::int64_t row = 0;
    std::int64_t col = 0;
    std::int64_t rows = 0;
    std::int64_t cols = 0;
    std::unique_ptr<geoimage::GeolocatedImage> image;
};

struct ThreadCounts {
    std::uint64_t readers = 0; // 0: one reader
    std::uint64_t workers = 0; // 0: hardware threads minus readers, at least 1
};

// Tile (rows, cols) of about budget x 2^20 pixels in whole blocks; block is (x, y).
image::DimensionsT tileSizeForMemory(const std::pair<std::int64_t, std::int64_t>& block, std::int64_t width,
                                     std::int64_t budget);
std::uint64_t tileCount(const image::DimensionsT& dimensions, const image::DimensionsT& tileSize);
// Row-major tiles cut at the raster border; all zero past the last tile. Only row, col, rows
// and cols are set.
InfoAndImage tileRect(const image::DimensionsT& dimensions, const image::DimensionsT& tileSize, std::uint64_t index);
// Reads the source window that the output rectangle covers at 1/scale resolution.
InfoAndImage readTile(const image::PixelCoordT& offset, const InfoAndImage& rectangle, GeoTiffReader& reader,
                      double scale);
// Throws std::runtime_error "scale factor to process an image must be a power of 2." unless
// the scale is 1, 2, 4, ...
void checkPowerOfTwoScale(double scale);
// The tile size the raster operations use: from the writer's blocks, else from the reader's.
image::DimensionsT defaultTileSize(const TiffWriter& writer, const TiffReader& reader);

using ReadTask = std::function<bool(std::uint64_t, InfoAndImage&)>;

struct DefaultReadTaskerGenerator {
    template <class Processor>
    static ReadTask getReadTasker(Processor& processor, const image::DimensionsT& tileSize, GeoTiffReader& reader,
                                  double scale)
    {
        return [&processor, tileSize, &reader, scale](std::uint64_t index, InfoAndImage& out) {
            const InfoAndImage rect = tileRect(processor.outputDimensions(), tileSize, index);
            // A processor whose area starts inside the source (the trimmer's window) gives that
            // start; the tile's rectangle stays relative to the output.
            image::PixelCoordT offset(0, 0);
            if constexpr (requires { processor.areaOffset(); })
                offset = processor.areaOffset();
            out = readTile(offset, rect, reader, scale);
            return true;
        };
    }

    template <class Processor>
    static ReadTask getProcessingReadTasker(Processor& processor, const image::DimensionsT& dimensions,
                                            const image::DimensionsT& tileSize, GeoTiffReader& reader)
    {
        return [&processor, dimensions, tileSize, &reader](std::uint64_t index, InfoAndImage& out) {
            InfoAndImage rect = tileRect(dimensions, tileSize, index);
            if constexpr (requires { processor.touchesAreasOfInterest(Eigen::Vector2d(), Eigen::Vector2d()); }) {
                if (processor.hasAreasOfInterest()) {
                    const auto transform = reader.geoImageTransform();
                    const Eigen::Vector2d topLeft =
                        transform.pixelToMeters(static_cast<double>(rect.row), static_cast<double>(rect.col));
                    const Eigen::Vector2d bottomRight = transform.pixelToMeters(
                        static_cast<double>(rect.row + rect.rows), static_cast<double>(rect.col + rect.cols));
                    if (!processor.touchesAreasOfInterest(topLeft, bottomRight))
                        return true; // the tile travels on without an image
                }
            }
            out = readTile(image::PixelCoordT(0, 0), rect, reader, 1.0);
            return true;
        };
    }
};

namespace tiler_detail {

// Calls `progress` when done/total moved by more than 0.1 % since the last call.
class ProgressThrottle {
public:
    ProgressThrottle(const std::function<bool(float)>& progress, std::uint64_t total)
        : progress_(progress), total_(total)
    {
    }
    // False when the callback asked to stop.
    bool tileDone()
    {
        ++done_;
        if (!progress_)
            return true;
        const float x = static_cast<float>(done_) / static_cast<float>(total_);
        if (lastReported_ + 0.001f < x) {
            lastReported_ = x;
            return progress_(x);
        }
        return true;
    }

private:
    const std::function<bool(float)>& progress_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
    float lastReported_ = -1.0f;
};

} // namespace tiler_detail

// Processor: outputDimensions() -> DimensionsT (rows, cols); processTile(InfoAndImage&&) -> InfoAndImage
// keeping the rectangle (the image may be empty).
template <class Processor, class Generator = DefaultReadTaskerGenerator>
class Tiler {
public:
    Tiler(GeoTiffReader& reader, Processor& processor, const image::DimensionsT& tileSize, TiffWriter& writer,
          double scale)
        : reader_(reader), processor_(processor), tileSize_(tileSize), writer_(writer), scale_(scale)
    {
    }

    // True when every tile was written and the output flushed; otherwise the output is marked
    // discard-on-close and the result is false.
    bool runMultiThreaded(const std::function<bool(float)>& progress)
    {
        const std::uint64_t n = tileCount(processor_.outputDimensions(), tileSize_);
        utils::ConcurrentQueue<std::uint64_t> indices(n);
        utils::ConcurrentQueue<InfoAndImage> readTiles(1);
        utils::ConcurrentQueue<InfoAndImage> processedTiles(1);
        utils::ConcurrentQueue<bool> results(n);
        for (std::uint64_t i = 0; i < n; ++i)
            indices.push(std::uint64_t(i));
        indices.setFinished();

        // Each reader thread has a dataset of its own.
        std::vector<std::unique_ptr<GeoTiffReader>> readers;
        readers.push_back(std::make_unique<GeoTiffReader>(reader_.path(), false, true));
        readers.push_back(std::make_unique<GeoTiffReader>(reader_.path(), false, true));
        std::vector<ReadTask> readTasks;
        for (auto& r : readers)
            readTasks.push_back(Generator::getReadTasker(processor_, tileSize_, *r, scale_));

        std::function<bool(InfoAndImage&&, InfoAndImage&)> process = [this](InfoAndImage&& in, InfoAndImage& out) {
            out = processor_.processTile(std::move(in));
            return true;
        };
        tiler_detail::ProgressThrottle throttle(progress, n);
        std::function<bool(InfoAndImage&&, bool&)> write = [this, &throttle](InfoAndImage&& tile, bool& result) {
            if (tile.image && tile.image->image()) {
                if (!writer_.write(*tile.image->image(), tile.row, tile.col))
                    return false;
            } else {
                CORV_LOG(corv::log::Debug) << "TileProcessor: Processed image tile was empty.";
            }
            if (!throttle.tileDone())
                return false;
            result = true;
            return true;
        };
        std::vector<std::function<bool(std::uint64_t&&, InfoAndImage&)>> readSteps;
        for (auto& task : readTasks)
            readSteps.push_back([&task](std::uint64_t&& index, InfoAndImage& out) { return task(index, out); });
        bool failed = false;
        if (n > 0) {
            utils::PipelineExecutor executor(utils::PipelineExecutorSettings{0, "", false}, indices, readSteps,
                                             readTiles, process, processedTiles, write, results);
            executor.joinThreads();
            failed = executor.failed.load();
        }
        readers.clear();
        const bool flushed = writer_.flush(true, true);
        if (failed || !flushed) {
            writer_.discardOnClose();
            return false;
        }
        return true;
    }

private:
    GeoTiffReader& reader_;
    Processor& processor_;
    image::DimensionsT tileSize_;
    TiffWriter& writer_;
    double scale_;
};

// Processor: outputDimensions() and processTile(InfoAndImage&&), called from several threads.
template <class Processor, class Generator = DefaultReadTaskerGenerator>
class ProcessingTiler {
public:
    ProcessingTiler(GeoTiffReader& reader, Processor& processor, const image::DimensionsT& tileSize)
        : reader_(reader), processor_(processor), tileSize_(tileSize)
    {
    }

    bool runMultiThreaded(const std::function<bool(float)>& progress, const ThreadCounts& counts)
    {
        const image::DimensionsT dimensions = processor_.outputDimensions();
        const std::uint64_t n = tileCount(dimensions, tileSize_);
        if (n == 0)
            return true;
        utils::ConcurrentQueue<std::uint64_t> indices(n);
        utils::ConcurrentQueue<InfoAndImage> readTiles(1);
        utils::ConcurrentQueue<bool> results(n);
        for (std::uint64_t i = 0; i < n; ++i)
            indices.push(std::uint64_t(i));
        indices.setFinished();

        const auto [readerCount, workerCount] = threadCounts(counts, n, std::thread::hardware_concurrency());
        std::vector<std::unique_ptr<GeoTiffReader>> readers;
        std::vector<ReadTask> readTasks;
        for (std::uint64_t i = 0; i < readerCount; ++i) {
            readers.push_back(std::make_unique<GeoTiffReader>(reader_.path(), false, true));
            readTasks.push_back(Generator::getProcessingReadTasker(processor_, dimensions, tileSize_, *readers.back()));
        }
        std::vector<std::function<bool(std::uint64_t&&, InfoAndImage&)>> readSteps;
        for (auto& task : readTasks)
            readSteps.push_back([&task](std::uint64_t&& index, InfoAndImage& out) { return task(index, out); });

        std::mutex mutex;
        std::atomic<bool> stop{false};
        std::uint64_t done = 0;
        float lastReported = -1.0f;
        std::vector<std::function<bool(InfoAndImage&&, bool&)>> workers;
        for (std::uint64_t i = 0; i < workerCount; ++i) {
            workers.push_back([&](InfoAndImage&& tile, bool& result) {
                if (stop.load())
                    return false;
                processor_.processTile(std::move(tile));
                {
                    std::lock_guard lock(mutex);
                    ++done;
                    if (progress) {
                        const float x = static_cast<float>(done) / static_cast<float>(n);
                        if (lastReported + 0.001f < x) {
                            lastReported = x;
                            stop.exchange(!progress(x));
                        }
                    }
                }
                if (stop.load())
                    return false;
                result = true;
                return true;
            });
        }
        utils::PipelineExecutor executor(utils::PipelineExecutorSettings{0, "", false}, indices, readSteps, readTiles,
                                         workers, results);
        executor.joinThreads();
        return !executor.failed.load();
    }

private:
    // The tiler's tests check the thread rule on its own.
    friend struct ProcessingTilerProbe;

    // (readers, workers) actually used for n tiles and the given counts.
    static std::pair<std::uint64_t, std::uint64_t> threadCounts(const ThreadCounts& counts, std::uint64_t n,
                                                                std::uint64_t hardwareThreads)
    {
        const std::uint64_t readers = counts.readers == 0 ? 1 : counts.readers;
        std::uint64_t workers = counts.workers;
        if (workers == 0)
            workers = hardwareThreads > readers ? hardwareThreads - readers : 1;
        workers = std::max<std::uint64_t>(1, std::min(workers, n));
        return {readers, workers};
    }

    GeoTiffReader& reader_;
    Processor& processor_;
    image::DimensionsT tileSize_;
};

} // namespace corv::imageio
