#pragma once

#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/helpers/utils.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwimage/GridDefinition.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/services/LayerItemsController.h"
#include "testing/TempDir.h"

#include <ogr_spatialref.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGeoPolygon>
#include <QThread>

#include <functional>
#include <memory>

namespace tops_test {

inline QString utm32NWkt()
{
    OGRSpatialReference utm;
    utm.importFromEPSG(32632);
    char* text = nullptr;
    utm.exportToWkt(&text);
    const QString wkt = QString::fromUtf8(text);
    CPLFree(text);
    return wkt;
}

// A 1 m pixel raster of `pixels` x `pixels` in UTM 32N.
inline corv::geoimage::GeoImageTransformUnits rasterTransform(int pixels)
{
    Eigen::Matrix3d matrix;
    matrix << 1.0, 0.0, 500000.0, 0.0, -1.0, 6000000.0, 0.0, 0.0, 1.0;
    return corv::geoimage::GeoImageTransformUnits(utm32NWkt().toStdString(), matrix, pixels, pixels);
}

// 20 x 20 pixels and 2 m cells: a grid of 20 x 20 cells.
inline std::shared_ptr<const corv::image::GridDefinition> smallGrid(double cellSize = 2.0, int pixels = 20)
{
    return std::make_shared<corv::image::GridDefinition>(rasterTransform(pixels), cellSize);
}

// The stored record of an operation layer without base image, placed by its stored georeference.
inline std::unique_ptr<data::storage::Layer> operationRecord(int pixels = 20)
{
    auto record = std::make_unique<data::storage::Layer>();
    record->setUuid(QUuid::createUuid());
    record->setDisplayName(QStringLiteral("Operation"));
    record->setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
    record->setImageType(static_cast<int>(application::ImageLayerType::EMPTY));
    record->setFileName(QStringLiteral("base.tif"));
    auto& info = record->targetedOperationsSettings().geoImageInfo();
    info.setWkt(utm32NWkt());
    info.setRows(pixels);
    info.setCols(pixels);
    info.setTransform({1, 0, 0, 0, -1, 0, 500000, 6000000, 1});
    record->targetedOperationsSettings().setPrescriptionRates({{0, 10.0}, {1, 20.0}, {2, 30.0}});
    record->targetedOperationsSettings().setGridColorset(static_cast<int>(application::ColorMode::RED_GREEN));
    return record;
}

// Polls the event loop until `done` or the time is up.
inline bool waitFor(const std::function<bool()>& done, int milliseconds = 5000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

inline void spin(int milliseconds)
{
    waitFor([] { return false; }, milliseconds);
}

// A polygon item of grid cell corners converted to geographic coordinates.
inline GeometryItem* gridPolygonItem(const corv::image::GridDefinition& grid, const QList<QPointF>& corners,
                                     geometry::VisualGeometryType role, const QList<QList<QPointF>>& holes = {})
{
    const auto toGeo = [&grid](const QPointF& p) {
        const auto latLng = grid.pixelToGeoCoordinate(p.x(), p.y());
        return QGeoCoordinate(latLng.latitude, latLng.longitude);
    };
    QList<QGeoCoordinate> path;
    for (const auto& p : corners)
        path.append(toGeo(p));
    QGeoPolygon polygon(path);
    for (const auto& hole : holes) {
        QList<QGeoCoordinate> holePath;
        for (const auto& p : hole)
            holePath.append(toGeo(p));
        polygon.addHole(holePath);
    }
    auto* item = new GeometryItem(application::GeometryType::POLYGON);
    item->setGeoPolygonsSilently({polygon});
    item->setVisualType(role);
    return item;
}

inline QList<QPointF> rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Projects location in a temporary folder, with its data folder made.
class ProjectsLocation {
public:
    ProjectsLocation()
    {
        ApplicationSettings::instance()->setProjectsLocation(QString::fromStdString(dir.path().string()) + "/projects");
        QDir().mkpath(ApplicationPaths::projectsDataPath());
    }
    ~ProjectsLocation() { ApplicationSettings::instance()->setProjectsLocation({}); }
    tillora::testing::TempDir dir;
};

// Storage below the projects location and an empty open project, the current one; both go with it.
class OpenProject {
public:
    explicit OpenProject(const ProjectsLocation& location, const QUuid& id = QUuid::createUuid())
    {
        storage = new json_storage::JsonStorage(0);
        EXPECT_TRUE(storage->open(QString::fromStdString(location.dir.path().string()) + "/db/"));
        StorageProvider::setStorage(storage);
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(id, QStringLiteral("Field"), {}));
        project = ProjectService::instance()->currentProject();
        project->finishLoading(application::ProjectState::DEFAULT);
    }
    ~OpenProject()
    {
        project.reset();
        ProjectService::instance()->setCurrentProject(nullptr);
        StorageProvider::setStorage(nullptr);
    }
    json_storage::JsonStorage* storage = nullptr;
    std::shared_ptr<Project> project;
};

// Adds an item with that geometry to the layer's annotation model (made when missing).
inline LayerItem* addItem(OperationLayer& layer, GeometryItem* geometry)
{
    if (!layer.annotationModel())
        layer.layerItemsController()->createEmptyModel();
    auto* model = qobject_cast<LayerItemsModel*>(layer.annotationModel());
    // An annotation, as the layer's annotation model holds in the program.
    auto* item = new AnnotationItem(&layer);
    item->setGeometry(geometry);
    model->addItem(item);
    return item;
}

// The stored record of an operation layer over a copy of EX_DSM1 ("EX_DSM1.tif" in the data
// folder) with 1 m cells and three zones in kilograms, its zone grid in its own file.
inline void fillDsmOperationRecord(data::storage::Layer& record, const QUuid& id)
{
    record.setUuid(id);
    record.setDisplayName(QStringLiteral("Prescription"));
    record.setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
    record.setImageType(static_cast<int>(application::ImageLayerType::DSM));
    record.setFileName(QStringLiteral("EX_DSM1.tif"));
    record.setColorMapRange(330.0, 332.0);
    auto& settings = record.targetedOperationsSettings();
    settings.gridSettings().setCellSize(1.0);
    settings.setPrescriptionRates({{0, 0.001}, {1, 0.002}, {2, 0.003}});
    settings.setPrescriptionRateUnit(QStringLiteral("WEIGHT"));
    settings.setZonesGridFileName(zoneGridFileName(id));
}

inline int pixel(const QImage& image, int x, int y)
{
    return image.constScanLine(y)[x];
}

} // namespace tops_test
