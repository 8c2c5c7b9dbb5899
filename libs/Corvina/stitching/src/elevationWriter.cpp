#include "stitching/elevationWriter.h"

#include "coordinates/GeoImageTransform.h"
#include "image/BandType.h"
#include "imageio/TiffWriter.h"
#include "utils/Log.h"

#include <cmath>

namespace corv::stitching {

ElevationWriter::ElevationWriter(const std::string& path, const Tiler& tiler, GroundSource groundSource, double ratio,
                                 bool tiled)
    : rows_(tiler.rows()), cols_(tiler.cols()), groundSource_(groundSource),
      geoTransform_(geoimage::offsetAndScaleTransform(tiler.geoTransform(), 0, 0, 1.0 / ratio)), ratio_(ratio)
{
    if (path.empty())
        return;
    const std::vector<image::BandInfo> bands = {image::BandInfo(image::BandType::Dsm)};
    CORV_LOG(log::Notice) << "Writing elevation at " << path;
    imageio::TiffWriterOptions options;
    options.forceBigTiff = false;
    options.compression = imageio::TiffCompression::Default;
    options.jpegQuality = 75;
    options.tiled = tiled;
    writer_ = std::make_unique<imageio::GeoTiffWriter>(path, tiler.crs(), geoTransform_, elevationRows(),
                                                       elevationCols(), bands, 2, options);
}

ElevationWriter::~ElevationWriter() = default;

std::int64_t ElevationWriter::elevationRows() const
{
    return static_cast<std::int64_t>(std::round(static_cast<double>(rows_) * ratio_));
}

std::int64_t ElevationWriter::elevationCols() const
{
    return static_cast<std::int64_t>(std::round(static_cast<double>(cols_) * ratio_));
}

} // namespace corv::stitching
