#pragma once

// What the pipeline's surface-model step does around the package, played by the tests: tile boxes
// cut from a grid in fixed point, points of a cloud inside a box, and a sink that writes the tiles
// into one GeoTIFF.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "image/Image.h"
#include "imageio/TiffWriter.h"
#include "kwarel_dsm/Grid.h"
#include "kwarel_dsm/Types.h"

namespace dsmtest {

using namespace kwarel::dsm;

// {first column, first row, end column, end row} in pixels.
using TileRect = std::array<int32_t, 4>;

// Rectangles of at most `size` pixels covering rows x cols.
inline std::vector<TileRect> tileRects(int32_t rows, int32_t cols, int32_t size) {
  std::vector<TileRect> rects;
  for (int32_t r = 0; r < rows; r += size)
    for (int32_t c = 0; c < cols; c += size)
      rects.push_back({c, r, std::min(cols, c + size), std::min(rows, r + size)});
  return rects;
}

// The box of a tile rectangle of the grid with its upper-left corner at (x0, y0), computed on
// fixed-point integers so that neighbouring boxes share their bounds exactly.
inline BBox tileBox(const TileRect& t, double x0, double y0, double s) {
  const int64_t X0 = toFixedPoint(x0), Y0 = toFixedPoint(y0), S = toFixedPoint(s);
  return BBox(fromFixedPoint(X0 + S * t[0]), fromFixedPoint(X0 + S * t[2]), fromFixedPoint(Y0 - S * t[3]),
              fromFixedPoint(Y0 - S * t[1]));
}

inline Points pointsInBox(const Points& cloud, const BBox& box) {
  Points out;
  for (const auto& p : cloud)
    if (p.x >= box.xmin && p.x <= box.xmax && p.y >= box.ymin && p.y <= box.ymax) out.push_back(p);
  return out;
}

// Collects tiles into a mosaic in memory and, when given a path, into a Float32 GeoTIFF
// (NoData -10000, LZW, tiled). The georeference adds `offset` to the grid origin, so points may
// be fed in a local frame.
class TileSink {
 public:
  TileSink(std::vector<TileRect> rects, int32_t rows, int32_t cols, double x0, double y0, double s,
           std::string path = {}, std::string crs = "EPSG:32616", std::array<double, 2> offset = {0, 0})
      : rects_(std::move(rects)), mosaic(Raster::Constant(rows, cols, -10000.0f)), resolution_(s) {
    if (!path.empty()) {
      Eigen::Matrix3d m;
      m << s, 0.0, x0 + offset[0], 0.0, -s, y0 + offset[1], 0.0, 0.0, 1.0;
      const std::vector<corv::image::BandInfo> bands = {corv::image::BandInfo(corv::image::BandType::Dsm)};
      corv::imageio::TiffWriterOptions options;
      options.compression = corv::imageio::TiffCompression::Lzw;
      writer_ = std::make_unique<corv::imageio::GeoTiffWriter>(path, crs, m, rows, cols, bands,
                                                                corv::image::Float32, options);
    }
  }

  TileWriter function() {
    return [this](const Raster& tile, double resolution, uint64_t index) {
      if (std::abs(resolution - resolution_) > 1e-4) throw std::runtime_error("Dsm tile sink: inconsistent gsds");
      const TileRect& t = rects_.at(index);
      if (tile.rows() != t[3] - t[1] || tile.cols() != t[2] - t[0]) throw std::runtime_error("tile size mismatch");
      mosaic.block(t[1], t[0], tile.rows(), tile.cols()) = tile;
      received.push_back(index);
      if (writer_ && !writer_->write(corv::image::Image<float>(tile), t[1], t[0]))
        throw std::runtime_error("tile write failed");
    };
  }

  bool close() {
    if (!writer_) return true;
    const bool ok = writer_->flush(true, true);
    writer_.reset();
    return ok;
  }

  std::vector<TileRect> rects_;
  Raster mosaic;
  std::vector<uint64_t> received;

 private:
  double resolution_;
  std::unique_ptr<corv::imageio::GeoTiffWriter> writer_;
};

}  // namespace dsmtest
