#pragma once

// Reading a GeoTIFF through a grid laid at an angle over it (zone grids, statistics cells):
// each grid pixel is sampled from the source at the position a 3 x 3 matrix gives.

#include "coordinates/GeoImageTransform.h"
#include "image/BandType.h"
#include "imageio/tiler.h"

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace corv::imageio {

class GeoTiffRotator {
public:
    enum KernelType : std::int32_t { Nearest = 0, RadialWeighted = 1 };

    // pixelSize: of the grid in metres; sets the margin of RadialWeighted reads (about 0.1 m).
    // Throws std::runtime_error "kernel type not implemented" for other kernels.
    GeoTiffRotator(std::int32_t kernelType, double pixelSize);
    virtual ~GeoTiffRotator() = default;

    // window: a rectangle of grid pixels. The result carries the same rectangle and the
    // resampled image, or is all zero without image when nothing was produced.
    InfoAndImage readRotatedTile(const InfoAndImage& window, GeoTiffReader& reader) const;

    // The source window (row, col, rows, cols) that the grid window covers (affine part of M).
    static InfoAndImage sourceBoundingBox(const InfoAndImage& window, const Eigen::Matrix3d& m,
                                          const image::DimensionsT& source);
    static std::vector<image::BandInfo> rotatedBandInfos(const GeoTiffReader& reader);

    // A processor acting as its own read-task generator for a ProcessingTiler.
    template <class Processor>
    static ReadTask getProcessingReadTasker(Processor& processor, const image::DimensionsT& dimensions,
                                            const image::DimensionsT& tileSize, GeoTiffReader& reader)
    {
        return [&processor, dimensions, tileSize, &reader](std::uint64_t index, InfoAndImage& out) {
            out = processor.readRotatedTile(tileRect(dimensions, tileSize, index), reader);
            return true;
        };
    }

protected:
    // The deriving grid sets its CRS, size and grid-to-source matrix (grid (row, col, 1) to source (r, c, w)).
    geoimage::GeoImageTransformUnits units_;

private:
    // The rotator's tests read its margin.
    friend struct GeoTiffRotatorProbe;

    std::int32_t kernelType_;
    std::int32_t margin_;
};

} // namespace corv::imageio
