#pragma once

#include "basemap_layer/models/BasemapLayer.h"

// The basemap layer's outline of a raster and its simplification tolerance, which only tests and
// benchmarks call directly.
struct BasemapLayerTestAccess {
    static double simplifyTolerance(double areaSquareMetres) { return BasemapLayer::simplifyTolerance(areaSquareMetres); }
    static GeometryItem* buildBoundaryFromOrthomosaic(const QString& path, QObject* parent)
    {
        return BasemapLayer::buildBoundaryFromOrthomosaic(path, parent);
    }
};
