#pragma once

// Steps of the valid-area polygonizing shared by the footprint and the area helpers.

#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <memory>
#include <string>

namespace helpers::orthomosaic::detail {

inline constexpr const char* kPrefix = "OrthomosaicPolygonizeHelpers: ";

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const
    {
        if (dataset)
            GDALClose(dataset);
    }
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

struct TransformationDeleter {
    void operator()(OGRCoordinateTransformation* transformation) const
    {
        if (transformation)
            OGRCoordinateTransformation::DestroyCT(transformation);
    }
};
using TransformationPtr = std::unique_ptr<OGRCoordinateTransformation, TransformationDeleter>;

// The file opened read-only; null (logged) when it cannot be opened or has no raster band.
DatasetPtr openRaster(const std::string& path, const char* logPrefix);
bool approximatelyEqual(double a, double b);
double megapixels(int columns, int rows);
// The area helpers log the search with their own prefix.
GDALRasterBand* findAlphaBand(GDALDataset& dataset, const char* logPrefix = kPrefix);
GDALRasterBand* findOverviewBand(GDALRasterBand& band, double maxMegapixels);
// The alpha band, or its overview within the limit; null (logged) when the extent must serve.
GDALRasterBand* chooseAlphaBand(GDALDataset& dataset, const std::string& path, double maxMegapixels,
                                const char* logPrefix);
// Polygonizes the band (value 0 masked out) into the layer of a new ESRI shapefile, in the source's
// reference system; null (logged) on failure. The shapefile lies in a temporary folder made from
// the system temporary path followed by `folderSuffix`, held by `folder`: the caller keeps
// `folder` alive longer than `vectors`, so the shapefile is closed before its folder goes.
// `runMessage` is the debug line logged (after the prefix, before the band's size) just before
// polygonizing.
OGRLayer* polygonizeToShapefile(GDALDataset& source, GDALRasterBand& band, const char* folderSuffix,
                                std::unique_ptr<QTemporaryDir>& folder, DatasetPtr& vectors, const char* logPrefix,
                                const char* runMessage);
// A hundredth of the largest polygon area of the layer, in source units: smaller polygons are speckle.
double minimumPolygonArea(OGRLayer& layer);
// Sets the dataset's geotransform, scaled to the band's size, on the dataset that owns the band
// (an overview's pixels are larger); a failure is logged.
void applyGeoTransformToBand(GDALDataset& dataset, GDALRasterBand& band, const char* logPrefix = kPrefix);
// A polygon layer with the real field "PolygonVal", in the source's reference system; null on failure.
OGRLayer* createPolygonLayer(GDALDataset& vectors, GDALDataset& source);

} // namespace helpers::orthomosaic::detail
