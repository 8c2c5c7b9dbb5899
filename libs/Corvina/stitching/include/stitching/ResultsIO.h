#pragma once

#include "image/Image.h"
#include "stitching/BlenderParameters.h"
#include "stitching/CameraMap.h"
#include "stitching/PanSharpener.h"
#include "stitching/Tiler.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corv::imageio {
class GeoTiffWriter;
}

namespace corv::stitching {

// Receives finished tiles instead of the mosaic file: (column offset, row offset, tile).
using TileCallback = std::function<void(std::int64_t, std::int64_t, const image::ImageBase&)>;

// Pan-sharpens a finished tile and hands it to the callback, or writes it into the run's mosaic
// (created on the first tile, with the ".ovr1" half-resolution level for 8-bit RGB mosaics when
// asked). 0 when handed over or written, 4 when the mosaic write failed (both files are then
// discarded when closed). Calls of one run must not overlap.
template <class T>
int writeResults(const std::string& outputPath, image::Image<T>& tile, const Tiler& tiler, std::uint64_t tileIndex,
                 std::unique_ptr<imageio::GeoTiffWriter>& mosaicWriter,
                 std::unique_ptr<imageio::GeoTiffWriter>& halfResolutionWriter, PanSharpener& panSharpener,
                 const CameraMap& cameras, const TileCallback& tileCallback, const BlenderParameters& parameters,
                 const std::vector<std::string>& radiometricCorrections);
// The half-resolution level's and the CPU stitching's names for the composition's tile writer.
template <class T, class... Args>
int writeCompositionTile(const std::string& outputPath, image::Image<T>& tile, Args&&... args)
{
    return writeResults(outputPath, tile, std::forward<Args>(args)...);
}
template <class T, class... Args>
int writeTileResult(const std::string& outputPath, image::Image<T>& tile, Args&&... args)
{
    return writeResults(outputPath, tile, std::forward<Args>(args)...);
}
struct TileOutputFiles;
// The GPU stitching's tile writer: in single-file mode (or with a tile callback) writeResults; else
// the pan-sharpened tile goes to a file of its own, <output path without extension>_<column>_<row>.<extension>
// at its 1-based grid position, listed in outputFiles.tiles. 0 when written or handed over, 4 when
// the write failed.
template <class T>
int writeResultTile(const std::string& outputPath, image::Image<T>& tile, const Tiler& tiler, std::uint64_t tileIndex,
                    bool singleFile, std::unique_ptr<imageio::GeoTiffWriter>& mosaicWriter,
                    std::unique_ptr<imageio::GeoTiffWriter>& halfResolutionWriter, TileOutputFiles& outputFiles,
                    PanSharpener& panSharpener, const CameraMap& cameras, const TileCallback& tileCallback,
                    const BlenderParameters& parameters, const std::vector<std::string>& bandTexts);

// Debug images of one tile, each to directory/name_<image>_<column>_<row>.tif; appends each path
// to outputs[image]. matrices: none (the tile's own) or one per image.
template <class T>
void writeTileImages(const Tiler& tiler, std::uint64_t tileIndex, std::vector<image::BandInfo> bands,
                     const std::vector<image::Image<T>>& images, const std::string& directory, const std::string& name,
                     std::vector<std::vector<std::string>>& outputs, const std::vector<Eigen::Matrix3d>& matrices);

void writeWeightPlanes(const Tiler& tiler, std::uint64_t tileIndex, const std::vector<image::BandInfo>& bands,
                       const std::vector<image::Matrix<std::uint16_t>>& planes, const std::string& directory,
                       const std::string& name, std::vector<std::vector<std::string>>& outputs);
void writeCameraPlanes(const Tiler& tiler, std::uint64_t tileIndex, const std::vector<image::BandInfo>& bands,
                       const std::vector<image::Matrix<std::int32_t>>& planes, const std::string& directory,
                       const std::string& name, std::vector<std::vector<std::string>>& outputs);

// The CPU stitching's names for the "mapping" and "weights" debug writers.
inline void writeMappingImages(const Tiler& tiler, std::uint64_t tileIndex, const std::vector<image::BandInfo>& bands,
                               const std::vector<image::Matrix<std::int32_t>>& planes, const std::string& directory,
                               const std::string& name, std::vector<std::vector<std::string>>& outputs)
{
    writeCameraPlanes(tiler, tileIndex, bands, planes, directory, name, outputs);
}
inline void writeWeightImages(const Tiler& tiler, std::uint64_t tileIndex, const std::vector<image::BandInfo>& bands,
                              const std::vector<image::Matrix<std::uint16_t>>& planes, const std::string& directory,
                              const std::string& name, std::vector<std::vector<std::string>>& outputs)
{
    writeWeightPlanes(tiler, tileIndex, bands, planes, directory, name, outputs);
}

} // namespace corv::stitching
