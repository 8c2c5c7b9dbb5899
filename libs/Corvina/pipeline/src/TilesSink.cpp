#include "pipeline/TilesSink.h"

#include "image/Image.h"
#include "imageio/TiffWriter.h"
#include "sys/file/FileSystem.h"
#include "utils/Log.h"

#include <cmath>
#include <variant>
#include <stdexcept>
#include <system_error>

namespace corv::pipeline::dsm {

namespace {

constexpr double kGsdTolerance = 0.0001;
constexpr float kNoData = static_cast<float>(imageio::kFloatNoData);

std::unique_ptr<imageio::GeoTiffWriter> openWriter(const std::string& path, const GeotiffGenerationSettings& settings,
                                                   const Eigen::Matrix3d& matrix, std::int64_t rows, std::int64_t cols)
{
    imageio::TiffWriterOptions options;
    options.compression = imageio::TiffCompression::Lzw;
    options.tiled = true;
    options.forceBigTiff = false;
    options.sparseOk = false;
    options.bandInterleaved = false;
    options.jpegQuality = 75;
    const std::vector<image::BandInfo> bands{image::BandInfo(image::BandType::Dsm, 0, 0, "")};
    return std::make_unique<imageio::GeoTiffWriter>(path, settings.coordinateSystem, matrix, rows, cols, bands,
                                                    image::PixelType::Float32, options);
}

std::string replaceEvery(std::string text, const std::string& pattern, const std::string& value)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        out.append(text, from, at - from).append(value);
        from = at + pattern.size();
    }
    return out.append(text, from, std::string::npos);
}

std::string describe(const TileRectangle& b)
{
    return "[" + std::to_string(b[0]) + ", " + std::to_string(b[1]) + ", " + std::to_string(b[2]) + ", " +
           std::to_string(b[3]) + "]";
}

Eigen::Matrix3d pixelToWorld(const Eigen::AlignedBox2d& box, const GeotiffGenerationSettings& settings)
{
    // The gsd is in metres like the corner: left undivided in a system of feet, the raster would be
    // written at 0.3048 of its ground size, a plainly wrong surface model.
    const double step = settings.gsd / settings.unitFactor;
    Eigen::Matrix3d m;
    m << step, 0.0, (box.min().x() + settings.origin.x()) / settings.unitFactor, 0.0, -step,
        (box.max().y() + settings.origin.y()) / settings.unitFactor, 0.0, 0.0, 1.0;
    return m;
}

} // namespace

TilesSink::TilesSink(const std::vector<TileRectangle>& tiles, const Eigen::AlignedBox2d& boundingBox,
                     const GeotiffGenerationSettings& settings)
    : tiles_(tiles), missing_(tiles.size(), true), settings_(settings), matrix_(pixelToWorld(boundingBox, settings))
{
}

TilesSink::~TilesSink() = default;

void TilesSink::receive(const image::Matrix<float>& data, double gsd, std::uint64_t index)
{
    const double difference = std::abs(gsd - settings_.gsd);
    if (!(difference <= kGsdTolerance)) {
        CORV_LOG(log::Notice) << "Inconsistent gsds with difference: " << difference;
        throw std::runtime_error("Dsm tile sink: inconsistent gsds");
    }
    // An index beyond the list, or data smaller than its tile, would be read past their ends.
    if (index >= tiles_.size())
        throw std::runtime_error("Dsm tile sink: tile index " + std::to_string(index) + " outside the " +
                                 std::to_string(tiles_.size()) + " tiles");
    const TileRectangle& bounds = tiles_[index];
    const std::int64_t rows = std::int64_t(bounds[3]) - bounds[1];
    const std::int64_t cols = std::int64_t(bounds[2]) - bounds[0];
    if (rows < 0 || cols < 0 || data.rows() < rows || data.cols() < cols)
        throw std::runtime_error("Dsm tile sink: data of " + std::to_string(data.rows()) + "x" +
                                 std::to_string(data.cols()) + " does not cover tile " + describe(bounds));
    image::Image<float> tile;
    tile.resize(1, rows, cols, true);
    tile.band(0).pixels = data.topLeftCorner(rows, cols);
    writeTile(tile, bounds);
    missing_[index] = false;
    written_.push_back({bounds[0], bounds[1]});
}

TileFunction TilesSink::function()
{
    return [this](const image::Matrix<float>& data, double gsd, std::uint64_t index) { receive(data, gsd, index); };
}

SimpleTilesSink::SimpleTilesSink(const std::vector<TileRectangle>& tiles, const Eigen::AlignedBox2d& boundingBox,
                                 const GeotiffGenerationSettings& settings, std::string path)
    : TilesSink(tiles, boundingBox, settings), path_(std::move(path))
{
    writer_ = openWriter(path_, settings_, matrix_, settings_.rows, settings_.cols);
}

SimpleTilesSink::~SimpleTilesSink() = default;

void SimpleTilesSink::writeTile(const image::Image<float>& tile, const TileRectangle& bounds)
{
    // Ignoring a refused window (a full disk, say) would leave a hole in the user's surface model
    // while the run reports success: the failure ends the step instead.
    if (!writer_->write(tile, bounds[1], bounds[0]))
        throw std::runtime_error("Dsm tile sink: could not write tile " + describe(bounds) + " into " + path_);
}

void SimpleTilesSink::discard() { writer_->discardOnClose(); }

bool SimpleTilesSink::finish()
{
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (!missing_[i])
            continue;
        const TileRectangle& b = tiles_[i];
        image::Matrix<float> fill(std::max(0, b[3] - b[1]), std::max(0, b[2] - b[0]));
        image::fillPixels(fill, kNoData);
        if (!writer_->write(image::Image<float>(fill), b[1], b[0]))
            return false;
    }
    return writer_->flush(true, true);
}

TiledTilesSink::TiledTilesSink(const std::vector<TileRectangle>& tiles, const Eigen::AlignedBox2d& boundingBox,
                               const GeotiffGenerationSettings& settings, std::string vrtPath, std::string fileNameTemplate)
    : TilesSink(tiles, boundingBox, settings), vrtPath_(std::move(vrtPath)), template_(std::move(fileNameTemplate))
{
}

std::string TiledTilesSink::tileFileName(const TileRectangle& bounds) const
{
    // A tile size of 0 would divide by zero below.
    if (settings_.tileSize == 0)
        throw std::invalid_argument("Dsm tile sink: tile size 0");
    const auto row = static_cast<std::uint64_t>(bounds[1]) / settings_.tileSize;
    const auto col = static_cast<std::uint64_t>(bounds[0]) / settings_.tileSize;
    return replaceEvery(replaceEvery(template_, "{row}", std::to_string(row)), "{col}", std::to_string(col));
}

void TiledTilesSink::writeTile(const image::Image<float>& tile, const TileRectangle& bounds)
{
    const std::string name = tileFileName(bounds);
    // Two tiles named alike (a template without "{row}" or "{col}") would overwrite each other's
    // file, and the virtual raster would list that one file twice: a surface model with tiles
    // missing reported as whole. The second tile is refused, which ends the step.
    const auto [owner, added] = owners_.emplace(name, &bounds);
    if (!added && owner->second != &bounds)
        throw std::runtime_error("Dsm tile sink: tiles " + describe(*owner->second) + " and " + describe(bounds) +
                                 " would both be written to " + name);
    try {
        Eigen::Matrix3d shift = Eigen::Matrix3d::Identity();
        shift(0, 2) = bounds[0];
        shift(1, 2) = bounds[1];
        auto writer = openWriter(name, settings_, matrix_ * shift, tile.rows(), tile.cols());
        // Ignoring a failed write or flush would list a broken tile file in the virtual raster, a
        // hole in the user's surface model while the run reports success: the failure ends the step.
        if (!writer->write(tile, 0, 0)) {
            writer->discardOnClose();
            throw std::runtime_error("Dsm tile sink: could not write tile " + describe(bounds) + " into " + name);
        }
        if (!writer->flush(true, true))
            throw std::runtime_error("Dsm tile sink: could not flush tile " + describe(bounds) + " into " + name);
    } catch (...) {
        if (added)
            owners_.erase(name);
        throw;
    }
}

std::vector<std::string> TiledTilesSink::writtenTileFileNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (!missing_[i])
            names.push_back(tileFileName(tiles_[i]));
    return names;
}

std::vector<kwarel::sys::file::Path> TiledTilesSink::writtenTilePaths() const
{
    std::vector<kwarel::sys::file::Path> paths;
    for (const std::string& name : writtenTileFileNames())
        paths.push_back(kwarel::sys::file::toPath(name));
    return paths;
}

bool TiledTilesSink::finish() { return imageio::buildVrt(vrtPath_, writtenTileFileNames(), {}); }

void TiledTilesSink::discard()
{
    try {
        kwarel::sys::file::removeAll(writtenTilePaths());
    } catch (const std::filesystem::filesystem_error& error) {
        CORV_LOG(log::Error) << error.what();
    }
}

std::unique_ptr<TilesSink> makeTilesSink(const std::vector<TileRectangle>& tiles, const Eigen::AlignedBox2d& boundingBox,
                                         const DsmOutputSettings& output, const GeotiffGenerationSettings& settings)
{
    if (const auto* simple = std::get_if<SimpleDsmOutputSettings>(&output))
        return std::make_unique<SimpleTilesSink>(tiles, boundingBox, settings, simple->path);
    if (const auto* tiled = std::get_if<TiledDsmOutputSettings>(&output))
        return std::make_unique<TiledTilesSink>(tiles, boundingBox, settings, tiled->vrtPath, tiled->tileNameTemplate);
    throw std::logic_error("unexpected DsmOutputSettings variant type");
}

namespace {

// The sink as the surface-model step's tile output; the closures keep the sink alive.
DsmTileOutput tileOutput(std::shared_ptr<TilesSink> sink)
{
    DsmTileOutput output;
    output.write = [sink, write = sink->function()](const DsmTileImage& tile, double gsd, std::uint64_t index) {
        write(tile, gsd, index);
    };
    output.finish = [sink] { return sink->finish(); };
    output.discard = [sink] { sink->discard(); };
    output.takeWrittenTiles = [sink] { return sink->writtenTiles(); };
    return output;
}

} // namespace

DsmTileOutputFactory tilesSinkFactory(DsmOutputSettings output)
{
    return [output = std::move(output)](const std::vector<TileRectangle>& tiles, const GeotiffGenerationSettings& settings) {
        // The sink keeps references to its tile list and settings: both live as long as the sink.
        auto bounds = std::make_shared<const std::vector<TileRectangle>>(tiles);
        auto kept = std::make_shared<const GeotiffGenerationSettings>(settings);
        const Eigen::AlignedBox2d box(kept->minCorner, kept->maxCorner);
        std::shared_ptr<TilesSink> sink(makeTilesSink(*bounds, box, output, *kept).release(),
                                        [bounds, kept](TilesSink* s) { delete s; });
        return tileOutput(std::move(sink));
    };
}

} // namespace corv::pipeline::dsm
