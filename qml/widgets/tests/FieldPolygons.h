/*
 * Opens a vector dataset and turns the polygons of its first layer into QGeoPolygon values,
 * reprojecting each one before its exterior ring and then its holes are copied. A dataset that
 * does not open or has no layers gives an empty list. Features that are not plain polygons,
 * multipolygons among them, are skipped, so an index in the result need not match the feature's
 * position in the layer.
 */
#pragma once

// The field boundaries of a shapefile as geographic polygons (WGS 84), read with GDAL; shared by
// the map-item tests and benchmarks.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <memory>

namespace tillora::testing {

inline QList<QGeoPolygon> readFieldPolygons(const std::filesystem::path& shapefile)
{
    GDALAllRegister();
    QList<QGeoPolygon> result;
    std::unique_ptr<GDALDataset> dataset(
        GDALDataset::Open(shapefile.string().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    if (!dataset || dataset->GetLayerCount() == 0)
        return result;
    OGRLayer* layer = dataset->GetLayer(0);
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    // Makes the transform deliver x as longitude and y as latitude, the order ringOf reads; the
    // authority's order for WGS 84 would swap them.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> transform(
        OGRCreateCoordinateTransformation(layer->GetSpatialRef(), &wgs84));
    const auto ringOf = [](const OGRLinearRing* ring) {
        QList<QGeoCoordinate> coordinates;
        for (int i = 0; i < ring->getNumPoints(); ++i)
            coordinates.append(QGeoCoordinate(ring->getY(i), ring->getX(i)));
        return coordinates;
    };
    for (auto& feature : *layer) {
        OGRGeometry* geometry = feature->GetGeometryRef();
        if (!geometry || wkbFlatten(geometry->getGeometryType()) != wkbPolygon)
            continue;
        // transform() rewrites a geometry in place, so it works on an owned copy and leaves the
        // feature's own geometry alone.
        std::unique_ptr<OGRGeometry> copy(geometry->clone());
        if (transform)
            copy->transform(transform.get());
        const auto* polygon = copy->toPolygon();
        QGeoPolygon geo(ringOf(polygon->getExteriorRing()));
        for (int i = 0; i < polygon->getNumInteriorRings(); ++i)
            geo.addHole(ringOf(polygon->getInteriorRing(i)));
        result.append(geo);
    }
    return result;
}

} // namespace tillora::testing
