#pragma once

#include "coordinates/GeoImageTransform.h"
#include "geometryio/Geometry.h"
#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/ZoneDataModel.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class OperationLayer;

namespace corv::image {
class GridDefinition;
}

namespace tops::entities {

struct ExportOptions {
    bool addZeroRateZone = false;
    bool holesAsNoSprayAreas = false;
};

// What the writers need of the operation layer, copied on the GUI thread before the export starts,
// so the writers on pool threads never read the layer or its zone model while the user edits them:
// those GUI-thread objects read from a pool thread race with the edits (a crash, or a boundary
// half moved in the written file).
struct OperationLayerSnapshot {
    QString name;
    // Every boundary item (with its holes) and every obstacle item, one geometry each, item order.
    QList<corv::geometry::Geometry<>> boundaries;
    QList<corv::geometry::Geometry<>> obstacles;
    // The zone list of the export page's zone model, or else the layer's own.
    QList<PrescriptionRateEntry> rates;
    tops::common::PrescriptionUnit unit = tops::common::PrescriptionUnit::VOLUME;
    double flightHeight = 0.0;
    double sprayWidth = 0.0;
    // The raster that the rate GeoTIFF takes its geometry from; empty when the layer has none.
    std::optional<corv::geoimage::GeoImageTransformUnits> raster;
};

// The input of one prescription export. Not changed after construction; not copied.
struct TOpsExportData {
    TOpsExportData(QString projectName, OperationLayer* operationLayer, ZoneDataModel* zoneDataModel,
                   std::shared_ptr<QImage> zonesGridImage,
                   std::shared_ptr<const corv::image::GridDefinition> gridDefinition, int exportType,
                   QString destinationPath, ExportOptions options, double cellSize, QString clientName,
                   QString farmName, QString cropTypeName, QString cropVarietyName, OperationLayerSnapshot layer)
        : projectName(std::move(projectName)), operationLayer(operationLayer), zoneDataModel(zoneDataModel),
          zonesGridImage(std::move(zonesGridImage)), gridDefinition(std::move(gridDefinition)), exportType(exportType),
          destinationPath(std::move(destinationPath)), addZeroRateZone(options.addZeroRateZone),
          holesAsNoSprayAreas(options.holesAsNoSprayAreas), cellSize(cellSize), clientName(std::move(clientName)),
          farmName(std::move(farmName)), cropTypeName(std::move(cropTypeName)),
          cropVarietyName(std::move(cropVarietyName)), layer(std::move(layer))
    {
    }
    TOpsExportData(const TOpsExportData&) = delete;
    TOpsExportData& operator=(const TOpsExportData&) = delete;
    virtual ~TOpsExportData() = default;

    const QString projectName;
    OperationLayer* const operationLayer; // not owned; the writers read `layer` instead
    ZoneDataModel* const zoneDataModel;   // not owned; may be null
    const std::shared_ptr<QImage> zonesGridImage;
    const std::shared_ptr<const corv::image::GridDefinition> gridDefinition;
    const int exportType;
    const QString destinationPath;
    const bool addZeroRateZone;
    const bool holesAsNoSprayAreas;
    const double cellSize;
    const QString clientName;
    const QString farmName;
    const QString cropTypeName;
    const QString cropVarietyName;
    const OperationLayerSnapshot layer;
};

} // namespace tops::entities
