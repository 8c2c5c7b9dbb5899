#pragma once

#include "image/Image.h"
#include "image/Matrix.h"
#include "pipeline/OutputSettings.h"
#include "pipeline/SurfaceModel.h"
#include "sys/file/Path.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corv::imageio {
class GeoTiffWriter;
}

namespace corv::pipeline::dsm {

// (data, gsd of the tile, tile index): what the surface-model package calls per finished tile.
using TileFunction = std::function<void(const image::Matrix<float>&, double, std::uint64_t)>;

// Turns the stream of finished DSM tiles into output files. Tiles arrive one call at a time, in
// any order; then exactly one of finish (after success) or discard (after failure or cancel).
// The tile list and the settings are borrowed: they must outlive the sink.
class TilesSink {
public:
    TilesSink(const std::vector<TileRectangle>& tiles, const Eigen::AlignedBox2d& boundingBox,
              const GeotiffGenerationSettings& settings);
    TilesSink(const TilesSink&) = delete;
    TilesSink& operator=(const TilesSink&) = delete;
    virtual ~TilesSink();

    // Leaves no output behind.
    virtual void discard() = 0;
    // Completes the output; false when it could not be completed.
    virtual bool finish() = 0;
    // Writes one received tile, cropped to its rectangle.
    virtual void writeTile(const image::Image<float>& tile, const TileRectangle& bounds) = 0;

    // Checks and writes one tile: a gsd off by more than 0.0001 throws std::runtime_error and the
    // tile stays missing.
    TileFunction function();

    // (first column, first row) of every received tile, in order of arrival.
    const std::vector<Eigen::Matrix<std::int64_t, 2, 1>>& writtenTiles() const { return written_; }

protected:
    const std::vector<TileRectangle>& tiles_;
    std::vector<bool> missing_;
    const GeotiffGenerationSettings& settings_;
    Eigen::Matrix3d matrix_; // pixel (col, row, 1) -> world
    std::vector<Eigen::Matrix<std::int64_t, 2, 1>> written_;

private:
    void receive(const image::Matrix<float>& data, double gsd, std::uint64_t index);
};

// One GeoTIFF covering the whole raster; tiles that never arrived are filled with no-data.
class SimpleTilesSink final : public TilesSink {
public:
    // Creates the file; the writer's exception when it cannot.
    SimpleTilesSink(const std::vector<TileRectangle>& tiles, const Eigen::AlignedBox2d& boundingBox,
                    const GeotiffGenerationSettings& settings, std::string path);
    ~SimpleTilesSink() override;

    void discard() override;
    bool finish() override;
    void writeTile(const image::Image<float>& tile, const TileRectangle& bounds) override;

private:
    std::string path_;
    std::unique_ptr<imageio::GeoTiffWriter> writer_;
};

// One GeoTIFF per received tile, named from a template with "{row}" and "{col}", and a virtual
// raster over them.
class TiledTilesSink final : public TilesSink {
public:
    TiledTilesSink(const std::vector<TileRectangle>& tiles, const Eigen::AlignedBox2d& boundingBox,
                   const GeotiffGenerationSettings& settings, std::string vrtPath, std::string fileNameTemplate);

    void discard() override;
    bool finish() override;
    void writeTile(const image::Image<float>& tile, const TileRectangle& bounds) override;

    // "{row}" and "{col}" of the template replaced by first row / tile size and first column / tile size.
    std::string tileFileName(const TileRectangle& bounds) const;
    // For every received tile, in tile-index order.
    std::vector<std::string> writtenTileFileNames() const;
    std::vector<kwarel::sys::file::Path> writtenTilePaths() const;

private:
    std::string vrtPath_;
    std::string template_;
    // File name -> the tile that wrote it: two tiles never share a file.
    std::map<std::string, const TileRectangle*> owners_;
};

// A SimpleTilesSink for the first alternative, a TiledTilesSink for the second; a valueless
// variant throws std::logic_error. The tile list and the settings must outlive the sink.
std::unique_ptr<TilesSink> makeTilesSink(const std::vector<TileRectangle>& tiles, const Eigen::AlignedBox2d& boundingBox,
                                         const DsmOutputSettings& output, const GeotiffGenerationSettings& settings);
// The surface-model step's tile output: makes one sink per run through makeTilesSink.
DsmTileOutputFactory tilesSinkFactory(DsmOutputSettings output);

} // namespace corv::pipeline::dsm
