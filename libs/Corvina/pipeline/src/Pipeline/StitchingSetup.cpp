#include "pipeline/StitchingSetup.h"

#include "imageio/TiffReader.h"
#include "sys/file/Path.h"

#include <filesystem>

namespace corv::pipeline {

StitchingParameters stitchingParameters(Settings& settings, const config::Config& configuration)
{
    StitchingParameters p;
    switch (settings.blendingAlgorithm) {
    case stitching::BlendingAlgorithm::Fast:
        if (settings.radiometry.enabled) {
            p.colorBalance.vertical_center = true;
            p.blender.blender_type = 2;  // Window
            p.blender.window_type = 1;   // Pixel
            p.blender.window_amount = 10.0;
        }
        break;
    case stitching::BlendingAlgorithm::Full:
        p.colorBalance.enable = false;
        p.blender.blender_type = 3;  // Nadirs
        p.blender.num_images = 10;
        break;
    case stitching::BlendingAlgorithm::Deghost:
        p.blender.blender_type = 4;  // NadirsRobust
        p.blender.num_images = 15;
        break;
    case stitching::BlendingAlgorithm::None: break;
    }
    p.blender.precreate_ovr1 = settings.precreateOvr1;
    p.blender.pan_sharpening = settings.panSharpening;
    stitching::readStitchingConfig(configuration, settings, p.colorBalance, p.blender, p.mapping);
    return p;
}

std::string groupOrthomosaicPath(const std::string& base, std::uint64_t group, std::size_t groupCount)
{
    if (groupCount <= 1) return base;
    const auto path = kwarel::sys::file::toStdPath(kwarel::sys::file::toPath(base));
    auto stem = path;
    stem.replace_extension();
    return stem.string() + "_" + std::to_string(group) + path.extension().string();
}

DsmTileReader::DsmTileReader(const stitching::Tiler& tiler, const std::string& path, std::uint64_t tileSize)
    : tiler_(tiler), tileSize_(tileSize)
{
    if (!path.empty()) reader_ = std::make_unique<imageio::TiffReader>(path);
}

DsmTileReader::~DsmTileReader() = default;

bool DsmTileReader::load(std::int64_t col, std::int64_t row, stitching::MultiTileOcclusionChecker::Heights& heights)
{
    if (!reader_) return false;
    const auto t = static_cast<std::int64_t>(tileSize_);
    const std::int64_t pixelRow = row * t;
    const std::int64_t pixelCol = col * t;
    if (pixelRow < 0 || pixelCol < 0 || pixelRow >= tiler_.rows() || pixelCol >= tiler_.cols()) return false;
    const auto index = static_cast<std::uint64_t>((pixelRow / tiler_.maxTileRows()) * tiler_.tilesPerRow() +
                                                  pixelCol / tiler_.maxTileCols());
    const auto tile = tiler_.tileInfo(index);
    std::unique_ptr<image::ImageBase> read;
    {
        std::lock_guard lock(mutex_);
        read = reader_->read(tile.rowOffset, tile.colOffset, tile.rows, tile.cols, 1.0);
    }
    auto* values = dynamic_cast<image::Image<float>*>(read.get());
    if (!values || values->bandCount() == 0) return false;
    heights = values->band(0).pixels.array();
    return true;
}

DsmTileLoader DsmTileReader::settingsLoader(std::shared_ptr<DsmTileReader> reader)
{
    return [reader](int row, int col, Eigen::Ref<Eigen::ArrayXXf> out) {
        stitching::MultiTileOcclusionChecker::Heights heights;
        if (!reader->load(col, row, heights)) return false;
        out.topLeftCorner(std::min(out.rows(), heights.rows()), std::min(out.cols(), heights.cols())) =
            heights.topLeftCorner(std::min(out.rows(), heights.rows()), std::min(out.cols(), heights.cols()));
        return true;
    };
}

stitching::MultiTileOcclusionChecker::DsmLoader DsmTileReader::compositionLoader(std::shared_ptr<DsmTileReader> reader)
{
    return [reader](std::int64_t col, std::int64_t row, stitching::MultiTileOcclusionChecker::Heights& heights) {
        return reader->load(col, row, heights);
    };
}

} // namespace corv::pipeline
