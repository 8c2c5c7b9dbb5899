#pragma once

#include "image/Matrix.h"
#include "pipeline/OutputSettings.h"
#include "pipeline/SurfaceModel.h"

#include <Eigen/Core>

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

// The whole raster the tiles belong to. The world position of pixel (c, r) is
// ((west + offsetX) / divisor + gsd / divisor * c, (north + offsetY) / divisor - gsd / divisor * r):
// west, north, the offset and gsd in metres, divisor metres per unit of the coordinate system.
struct TileRasterFrame {
    std::int64_t rows = 0;
    std::int64_t cols = 0;
    std::uint64_t tileSize = 0;
    std::string coordinateSystem;
    double gsd = 0.0;
    double west = 0.0;
    double north = 0.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    double divisor = 1.0;
};

Eigen::Matrix3d pixelToWorld(const TileRasterFrame& frame);

// (data, gsd of the tile, tile index): what the surface-model package calls per finished tile.
using TileFunction = std::function<void(const image::Matrix<float>&, double, std::uint64_t)>;

// Turns the stream of finished DSM tiles into output files. Tiles arrive one call at a time, in
// any order; then exactly one of finish (after success) or discard (after failure or cancel).
class TilesSink {
public:
    TilesSink(const std::vector<TileRectangle>& tiles, TileRasterFrame frame);
    TilesSink(const TilesSink&) = delete;
    TilesSink& operator=(const TilesSink&) = delete;
    virtual ~TilesSink();

    // Leaves no output behind.
    virtual void discard() = 0;
    // Completes the output; false when it could not be completed.
    virtual bool finish() = 0;

    // Checks and writes one tile: a gsd off by more than 0.0001, an index outside the tile list,
    // data smaller than the tile or a failed write throw std::runtime_error; the tile then stays missing.
    void receive(const image::Matrix<float>& data, double gsd, std::uint64_t index);
    TileFunction function();

    // (first column, first row) of every received tile, in order of arrival.
    const std::vector<Eigen::Matrix<std::int64_t, 2, 1>>& writtenTiles() const { return written_; }
    bool isMissing(std::uint64_t index) const { return missing_.at(index); }
    const Eigen::Matrix3d& matrix() const { return matrix_; }

protected:
    // Throws std::runtime_error when the tile could not be written.
    virtual void writeTile(const image::Matrix<float>& tile, const TileRectangle& bounds) = 0;

    const std::vector<TileRectangle>& tiles_;
    std::vector<bool> missing_;
    TileRasterFrame frame_;
    Eigen::Matrix3d matrix_;
    std::vector<Eigen::Matrix<std::int64_t, 2, 1>> written_;
};

// One GeoTIFF covering the whole raster; tiles that never arrived are filled with no-data.
class SimpleTilesSink final : public TilesSink {
public:
    // Creates the file; the writer's exception when it cannot.
    SimpleTilesSink(const std::vector<TileRectangle>& tiles, TileRasterFrame frame, std::string path);
    ~SimpleTilesSink() override;

    void discard() override;
    bool finish() override;

private:
    void writeTile(const image::Matrix<float>& tile, const TileRectangle& bounds) override;

    std::string path_;
    std::unique_ptr<imageio::GeoTiffWriter> writer_;
};

// One GeoTIFF per received tile, named from a template with "{row}" and "{col}", and a virtual
// raster over them.
class TiledTilesSink final : public TilesSink {
public:
    TiledTilesSink(const std::vector<TileRectangle>& tiles, TileRasterFrame frame, std::string vrtPath,
                   std::string fileNameTemplate);

    void discard() override;
    bool finish() override;

    std::string tileFileName(const TileRectangle& bounds) const;
    // For every received tile, in tile-index order.
    std::vector<std::string> writtenTileFileNames() const;
    std::vector<std::filesystem::path> writtenTilePaths() const;

private:
    void writeTile(const image::Matrix<float>& tile, const TileRectangle& bounds) override;

    std::string vrtPath_;
    std::string template_;
    // File name -> the tile that wrote it: two tiles never share a file.
    std::map<std::string, const TileRectangle*> owners_;
};

// "{row}" and "{col}" of the template replaced by first row / tile size and first column / tile size.
std::string tileFileName(const std::string& fileNameTemplate, const TileRectangle& bounds, std::uint64_t tileSize);

// The raster frame of the output settings: west and north are the bounding box's minimum x and
// maximum y, the offset the origin's x and y, the divisor its unit factor.
TileRasterFrame tileRasterFrame(const GeotiffGenerationSettings& settings);

// A SimpleTilesSink for the first alternative, a TiledTilesSink for the second; a valueless
// variant throws std::logic_error. The tile list must outlive the sink.
std::unique_ptr<TilesSink> makeTilesSink(const std::vector<TileRectangle>& tiles, const DsmOutputSettings& output,
                                         const GeotiffGenerationSettings& settings);
// The sink as the surface-model step's tile output, and a factory making one per run.
DsmTileOutput tileOutput(std::shared_ptr<TilesSink> sink);
DsmTileOutputFactory tilesSinkFactory(DsmOutputSettings output);

} // namespace corv::pipeline::dsm
