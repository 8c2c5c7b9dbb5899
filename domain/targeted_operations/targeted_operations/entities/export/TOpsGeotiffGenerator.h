#pragma once

#include "targeted_operations/entities/export/TOpsExportBase.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygon>

#include <memory>

class QPainter;

namespace corv::image {
template <class T>
class Image;
}

namespace tops::entities {

// One polygon of one zone in target-raster pixel coordinates, painted in the colour (zone, 0, 0).
struct ZonePolygon {
    int zoneValue = 0;
    QColor colour;
    QPolygon outer;
    QList<QPolygon> holes;
};

// The prescription as a one-band float GeoTIFF of rates (0 outside every zone), drawn tile by tile
// from the zone polygons; by export type resampled to 0.9 m pixels, reprojected to WGS 84, made
// 1-bit (spray / no spray) and given a world file.
class TOpsGeotiffGenerator : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;
    ~TOpsGeotiffGenerator() override = default;

    void generate(WorkflowTask& task) override;

    void buildZonePolygons(const corv::geoimage::GeoImageTransform& target);
    bool writeRaster(WorkflowTask& task, float tileWeight, float startProgress,
                     const corv::geoimage::GeoImageTransformUnits& target);
    std::shared_ptr<QImage> renderTile(int col0, int row0, QSize size) const;
    corv::image::Image<float> tileToRates(QSize size, const QImage& tile) const;
    static void fillPolygonMinusHoles(QPainter& painter, const QPolygon& outer, const QList<QPolygon>& holes,
                                      const QColor& colour);
    bool removeNoData();
    bool reprojectToWgs84();
    bool convertToOneBit(WorkflowTask& task);
    bool writeWorldFile(WorkflowTask& task);

private:
    friend struct TOpsGeotiffGeneratorTestAccess;
    // The order in which writeRaster visits the tiles of a raster, as (row0, col0).
    static std::vector<std::pair<std::int64_t, std::int64_t>> tileOrigins(std::int64_t rows, std::int64_t columns);
    bool fail(WorkflowTask& task, const QString& message);

    QList<ZonePolygon> zonePolygons;
    QString geotiffPath;
};

} // namespace tops::entities
