/*
 * Builds a small open project on a temporary folder, so export tests have real layers, annotations
 * and a boundary to work on. The constructor first directs settings and storage to that folder,
 * then makes the project current, and only then adds the raster and the shapes placed around its
 * centre. Later rasters go through addImageLayer, which relies on the project made there. Failures
 * to copy or register a raster are reported by flags or a null result, not by exceptions, so tests
 * have to check them.
 */
#include "ProjectFixture.h"

#include "RenderTestSupport.h"
#include "TestProduct.h"
#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "testing/SandboxedHome.h"

#include <QDir>
#include <QFile>

#include <gdal_priv.h>

namespace rendertest {

// The order matters: the projects location is set before the data path is asked for, and storage
// is in place before the project is created. A failed copy does not stop the constructor, it only
// leaves copied false.
OpenProject::OpenProject(const std::filesystem::path& ortho)
{
    // The settings (the projects location among them) stay private to this process: test
    // processes run side by side.
    static tillora::testing::SandboxedHome home;
    // GDAL can open a raster only after its drivers are registered.
    GDALAllRegister();
    // Set once per process. Later fixtures keep the product that is already there.
    if (!Product::instance())
        Product::setInstance(std::make_unique<TestProduct>());
    ApplicationSettings::instance()->setProjectsLocation(QString::fromStdString(root.path().string()));
    QDir().mkpath(ApplicationPaths::projectsDataPath());
    auto* storage = new json_storage::JsonStorage(1);
    StorageProvider::setStorage(storage);
    storage->open(QString::fromStdString((root.path() / "DB").string()) + "/");
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Farm", {}));
    project = ProjectService::instance()->currentProject();

    const QString copy = ApplicationPaths::projectsDataPath() + "ortho.tif";
    // QFile::copy takes over the permissions of the source, so a read-only original would give a
    // read-only copy. It also refuses to overwrite, in which case copied is false.
    copied = QFile::copy(QString::fromStdString(ortho.string()), copy) &&
             QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName("Field 1");
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    record.setFileName("ortho.tif");
    record.setAnnotationFileName("ortho_annotations.geojson");
    // Registered under the record's id before the layer is built from the same record and image
    // manager.
    registered = project->imageManager()->addGeoTiffImage(record.uuid(), copy);
    layer = new ImageLayer(record, project->imageManager());
    region = orthophotoBounds(ortho);
    layer->setBounds(region);
    project->addLayer(layer);
    project->setSelectedLayer(layer->id());

    const QGeoCoordinate c = region.center();
    // The items are loaded before the annotation model is asked for. If the model is of another
    // type, the project simply has no annotations.
    layer->ownLayerItemsControllerPointer().get()->loadItemsModel();
    if (auto* model = qobject_cast<AnnotationModel*>(layer->annotationModel())) {
        auto* area = new AnnotationItem(layer);
        auto* shape = new GeometryItem(application::GeometryType::POLYGON);
        // Corners lie 25 m from the centre to the north-west, north-east and south-east. That is
        // half of a square with sides of about 35 m, leaving the south-west free for the point
        // below.
        shape->setGeoPolygonsSilently({QGeoPolygon({c.atDistanceAndAzimuth(25, 315), c.atDistanceAndAzimuth(25, 45),
                                                    c.atDistanceAndAzimuth(25, 135)})});
        area->setGeometry(shape);
        area->setDisplayName("Wet patch");
        area->setColor(QColor(30, 90, 240));
        model->addItem(area);
        auto* point = new AnnotationItem(layer);
        auto* spot = new GeometryItem(application::GeometryType::POINT);
        // A point is carried as a polygon with a single corner, here 20 m to the south-west and so
        // outside the area.
        spot->setGeoPolygonsSilently({QGeoPolygon(QList<QGeoCoordinate>{c.atDistanceAndAzimuth(20, 220)})});
        point->setGeometry(spot);
        point->setDisplayName("Soil sample");
        point->setColor(QColor(250, 200, 0));
        model->addItem(point);
    }
    project->createBoundaryBackend();
    if (BoundaryLayer* boundaries = project->boundaryLayer())
        if (auto* model = qobject_cast<LayerItemsModel*>(boundaries->layerItemsModel())) {
            auto* item = new LayerItem;
            auto* shape = new GeometryItem(application::GeometryType::POLYGON);
            // Opposite corners 40 m from the centre give a square with sides of about 57 m, which
            // encloses both annotations.
            const QGeoRectangle inner(c.atDistanceAndAzimuth(40, 315), c.atDistanceAndAzimuth(40, 135));
            shape->setGeoPolygonsSilently({QGeoPolygon({inner.topLeft(), inner.topRight(), inner.bottomRight(),
                                                        inner.bottomLeft()})});
            item->setGeometry(shape);
            model->addItem(item);
        }
    if (project->mapOverlayController())
        project->mapOverlayController()->setBoundariesVisible(true);
    if (project->annotationBackend())
        project->annotationBackend()->setAnnotationDisplayState(application::AnnotationDisplayState::VISIBLE);
}

ImageLayer* OpenProject::addImageLayer(const std::filesystem::path& source, const QString& displayName,
                                       application::ImageLayerType type)
{
    // A generated name lets the same raster be added more than once, as the copy would fail on a
    // name already taken.
    const QString fileName = QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tif";
    const QString copy = ApplicationPaths::projectsDataPath() + fileName;
    if (!QFile::copy(QString::fromStdString(source.string()), copy) ||
        !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return nullptr;
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName(displayName);
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setImageType(static_cast<int>(type));
    record.setFileName(fileName);
    if (!project->imageManager()->addGeoTiffImage(record.uuid(), copy))
        return nullptr;
    auto* added = new ImageLayer(record, project->imageManager());
    added->setBounds(orthophotoBounds(source));
    project->addLayer(added);
    // The new layer is not selected. The selection and the layer and region members stay with the
    // first raster.
    return added;
}

OpenProject::~OpenProject()
{
    // The fixture's own reference goes first, so it does not keep the project alive past the
    // unload. The temporary folder is a member and is destroyed only after this body.
    project.reset();
    ProjectService::instance()->unloadCurrentProject();
}

} // namespace rendertest
