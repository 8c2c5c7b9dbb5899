// A project's whole life on real data: stored with an orthomosaic, a surface model, a satellite
// scene and real field boundaries; opened in the background; taken through all sixteen workspace
// modes; a boundary copied to annotations on two layers; the surface model trimmed to a field
// inside it; its snapshot written; closed and deleted with every file. Then a legacy project
// folder with an obsolete annotation file is migrated into the storage.
#include "LayerTestSupport.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/StorageProvider.h"
#include "core/BusyStateController.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/project/ProjectStates.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/LayerItemCopyBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/TrimLayersService.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectImportService.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwproject/services/project/ProjectStateManager.h"
#include "testing/SharedData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QSignalSpy>

#include <gdal.h>

namespace {

using application::ProjectState;

int itemCount(AbstractLayer* layer)
{
    LayerItemsController* controller = layer ? layer->layerItemsController() : nullptr;
    LayerItemsModel* model = controller ? controller->loadItemsModel() : nullptr;
    return model ? model->rowCount() : -1;
}

class ProjectLifecycleTest : public layer_testing::ProjectFolderTest {
protected:
    void TearDown() override
    {
        ProjectService::instance()->unloadCurrentProject();
        layer_testing::ProjectFolderTest::TearDown();
    }

    // Opens the stored project in the background, as the dashboard does; null when it does not open.
    std::shared_ptr<Project> openStored(const QUuid& id)
    {
        QObject context;
        bool loaded = false;
        ProjectService::instance()->loadProject(id.toString(QUuid::WithoutBraces), ProjectState::DEFAULT, dependencies(), &context,
                                                [&loaded] { loaded = true; });
        if (!layer_testing::waitUntil([&] { return loaded; }, 60000))
            return nullptr;
        return ProjectService::instance()->currentProject();
    }

    // The shell's busy state, which the project's snapshot is drawn under.
    ProjectDependencies dependencies()
    {
        ProjectDependencies handed;
        handed.busyStateController = &busy;
        return handed;
    }
    BusyStateController busy;

    ImageLayer* addImage(Project& project, const std::filesystem::path& source, const QString& name, bool dsm)
    {
        auto& layers = LayerService::instance();
        ImageLayer* layer = dsm ? layers.createDsmLayer(name, project.imageManager(), {}, {}, {})
                                : layers.createOrthomosaicLayer(name, project.imageManager(), {}, {});
        EXPECT_TRUE(copyIn(source, layer->fileName()));
        EXPECT_EQ(layers.loadLayerImage(layer, data + layer->fileName(), project.imageManager()),
                  application::LayerServiceErrorCode::NONE);
        project.addLayer(layer);
        return layer;
    }
};

} // namespace

TEST_F(ProjectLifecycleTest, StoredOpenedSwitchedCopiedTrimmedClosedDeletedAndALegacyFolderMigrated)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    TILLORA_REQUIRE_SHARED_DATA(satellite, "satellite/L7_ETMs.tif");
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/de_nrw_example.geojson");
    GDALAllRegister();

    // Stored with three raster layers and the real field boundaries.
    const QUuid id = QUuid::createUuid();
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(id, "Lifecycle", dependencies()));
    {
        auto project = ProjectService::instance()->currentProject();
        ASSERT_TRUE(project->storeProject());
        addImage(*project, ortho, "Ortho", false);
        addImage(*project, dsm, "DSM", true);
        addImage(*project, satellite, "Satellite", false);
        project->createBoundaryBackend();
        BoundaryBackend* boundaries = project->boundaryBackend();
        ASSERT_NE(boundaries, nullptr);
        QSignalSpy imported(boundaries, &BoundaryBackend::boundaryCreated);
        boundaries->importBoundaries(QUrl::fromLocalFile(layer_testing::q(fields)), geometry::VisualGeometryType::BOUNDARY, false);
        ASSERT_TRUE(layer_testing::waitUntil([&] { return !imported.isEmpty(); }, 60000));
        ASSERT_GT(imported.first().at(0).toInt(), 0);
    }
    ProjectService::instance()->unloadCurrentProject();

    // Opened in the background.
    auto project = openStored(id);
    ASSERT_TRUE(project);
    ASSERT_EQ(project->layersModel()->layerCount(), 3);
    ASSERT_NE(project->boundaryLayer(), nullptr);
    const int fieldCount = project->boundaryLayer()->numBoundaries();
    ASSERT_GT(fieldCount, 0);

    // All sixteen modes, each announced before and after, in order.
    QSignalSpy about(project.get(), &Project::projectStateAboutToBeChanged);
    QSignalSpy changed(project.get(), &Project::projectStateChanged);
    const QMetaEnum states = QMetaEnum::fromType<ProjectState>();
    ProjectState previous = project->projectState();
    int switches = 0;
    for (int i = 0; i < states.keyCount(); ++i) {
        const auto state = static_cast<ProjectState>(states.value(i));
        if (state == ProjectState::INVALID || state == previous)
            continue;
        project->setProjectState(state);
        ++switches;
        ASSERT_EQ(changed.size(), switches);
        EXPECT_EQ(about.last(), changed.last());
        EXPECT_EQ(changed.last().at(0).value<ProjectState>(), previous);
        EXPECT_EQ(changed.last().at(1).value<ProjectState>(), state);
        previous = state;
    }
    EXPECT_EQ(switches, 15);  // from DEFAULT through the other fifteen
    project->setProjectState(ProjectState::DEFAULT);

    // One field boundary copied as an annotation to two layers.
    const QList<AbstractLayer*> available = project->layersModel()->availableLayers();
    ASSERT_EQ(available.size(), 3);
    AbstractLayer* orthoLayer = nullptr;
    AbstractLayer* satelliteLayer = nullptr;
    AbstractLayer* dsmLayer = nullptr;
    for (AbstractLayer* layer : available) {
        if (layer->displayName() == "Ortho")
            orthoLayer = layer;
        else if (layer->displayName() == "Satellite")
            satelliteLayer = layer;
        else
            dsmLayer = layer;
    }
    ASSERT_TRUE(orthoLayer && satelliteLayer && dsmLayer);
    const QUuid fieldId = project->boundaryLayer()->boundaryItems().first()->id();
    LayerItemCopyBackend copies;
    copies.copyItemToLayers(fieldId, geometry::VisualGeometryType::BOUNDARY, {orthoLayer, satelliteLayer});
    EXPECT_EQ(itemCount(orthoLayer), 1);
    EXPECT_EQ(itemCount(satelliteLayer), 1);
    EXPECT_EQ(itemCount(dsmLayer), 0);

    // The surface model trimmed to a field drawn inside it.
    project->setSelectedLayer(dsmLayer->id());
    auto* inside = new LayerItem;
    inside->setDisplayName("Inside");
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({QGeoPolygon({{44.11905, -89.54190}, {44.11905, -89.54178}, {44.11870, -89.54176},
                                                {44.11868, -89.54192}, {44.11905, -89.54190}})});
    shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    inside->setGeometry(shape);
    project->boundaryLayer()->addBoundaryItem(new EditableLayerItem(*inside));
    delete inside;
    inside = project->boundaryLayer()->selectedBoundaryItem();
    core::services::TrimLayersService trim(project);
    ASSERT_EQ(trim.boundaryId(), inside->id());
    project->setProjectState(ProjectState::TRIM);
    // A trim ends by leaving the trim state; a successful one has added its layer.
    QSignalSpy trimmed(project.get(), &Project::projectStateChanged);
    trim.doTrim();
    ASSERT_TRUE(layer_testing::waitUntil([&] { return !trimmed.isEmpty(); }, 120000));
    ASSERT_EQ(project->layersModel()->layerCount(), 4);
    auto* cut = qobject_cast<ImageLayer*>(project->selectedLayer());
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->sourceLayerUuid(), dsmLayer->id());

    // The snapshot is written beside the data.
    const QString snapshot = ApplicationPaths::snapshotPath(project->id());
    EXPECT_TRUE(layer_testing::waitUntil([&] { return QFileInfo::exists(snapshot); }, 60000));

    // Closed and deleted with every file.
    QStringList files;
    for (AbstractLayer* layer : project->layersModel()->availableLayers())
        files << data + layer->fileName();
    project.reset();
    ProjectService::instance()->unloadCurrentProject();
    QStringList notDeleted;
    ProjectService::deleteProject(id.toString(QUuid::WithoutBraces), "Lifecycle", ApplicationPaths::projectLocation(), notDeleted);
    EXPECT_TRUE(notDeleted.isEmpty()) << notDeleted.join(", ").toStdString();
    EXPECT_FALSE(StorageProvider::storage()->project(id));
    for (const QString& file : std::as_const(files))
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(snapshot));

    // A legacy project folder with an annotation file in the obsolete layout is migrated.
    const QString legacy = root + "/legacy/Old field";
    QDir().mkpath(legacy + "/Data/pics");
    ASSERT_TRUE(QFile::copy(layer_testing::q(ortho), legacy + "/Data/ortho.tif"));
    QFile photo(legacy + "/Data/pics/well.jpg");
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("jpeg");
    photo.close();
    QFile annotations(legacy + "/Data/notes.json");
    ASSERT_TRUE(annotations.open(QIODevice::WriteOnly));
    annotations.write(R"({"type":"FeatureCollection","features":[
      {"type":"Feature","geometry":{"type":"Point","coordinates":[-91.994,46.842]},"properties":{"name":"Well"},
       "attachments":[{"attachmentName":"photo","attachmentPath":"pics/well.jpg"}]},
      {"type":"Feature","geometry":{"type":"Point","coordinates":[-91.993,46.843]}}]})");
    annotations.close();
    const QJsonObject layer{{"uuid", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"displayName", "Old ortho"},
                            {"fileName", "ortho.tif"}, {"layerType", 0}, {"annotationFileName", "notes.json"}};
    QFile document(legacy + "/Old field.kwf");
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write(QJsonDocument(QJsonObject{{"version", 20}, {"name", "Old field"}, {"layers", QJsonArray{layer}}}).toJson());
    document.close();
    const QString newId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ProjectImportService import(ApplicationPaths::projectLocation(), "Old field", newId, ProjectImportService::ImportMode::Migrate,
                                &fileService::copyFile);
    ASSERT_EQ(import.importLocalProject(document.fileName(), false), ProjectImportService::ProjectImportStatus::Success);
    EXPECT_TRUE(ProjectImportService::migrateLegacyAnnotationFiles());
    EXPECT_FALSE(QFileInfo::exists(legacy));
    const auto migrated = StorageProvider::storage()->project(QUuid(newId));
    ASSERT_TRUE(migrated);
    ASSERT_EQ(migrated->layers().size(), 1);
    const auto record = StorageProvider::storage()->layer(migrated->layers().first());
    ASSERT_TRUE(record);
    const QJsonObject converted = QJsonDocument::fromJson([&] {
        QFile file(data + record->annotationFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }()).object();
    const QJsonArray features = converted.value("features").toArray();
    ASSERT_EQ(features.size(), 2);  // every feature kept
    const QJsonArray attached = features.first().toObject().value("properties").toObject().value("attachmentPath").toArray();
    ASSERT_EQ(attached.size(), 1);
    QFile copied(data + attached.first().toString());
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "jpeg");
}

// A project deletes the services handed over to it as custom properties, when the key is
// cleared or replaced and when the project goes; what a publisher owns and only shows (an
// editing controller) it leaves alone, so that the publisher's own delete is the only one.
TEST_F(ProjectLifecycleTest, CustomPropertiesDeleteOnlyWhatTheProjectOwns)
{
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Owners", {});
    QPointer<QObject> service = new QObject;
    QPointer<QObject> replacedService = new QObject;
    auto controller = std::make_unique<QObject>();
    QPointer<QObject> watched = controller.get();
    project->setCustomProperty("service", QVariant::fromValue(service.data()));
    project->setCustomProperty("replaced", QVariant::fromValue(replacedService.data()));
    project->setCustomProperty("controller", QVariant::fromValue(controller.get()), Project::PropertyOwner::PUBLISHER);

    project->removeCustomProperty("replaced");
    EXPECT_TRUE(replacedService.isNull());
    project->removeCustomProperty("controller");
    EXPECT_FALSE(watched.isNull());
    EXPECT_FALSE(project->customProperties()->value("controller").isValid());

    // Published again, then the project goes first, as when the program quits mid-edit.
    project->setCustomProperty("controller", QVariant::fromValue(controller.get()), Project::PropertyOwner::PUBLISHER);
    project.reset();
    EXPECT_TRUE(service.isNull());
    ASSERT_FALSE(watched.isNull());
    controller.reset();
    EXPECT_TRUE(watched.isNull());

    // A key once published by its owner and then handed to the project is the project's again.
    auto second = Project::createEmptyProject(QUuid::createUuid(), "Owners again", {});
    auto borrowed = std::make_unique<QObject>();
    second->setCustomProperty("key", QVariant::fromValue(borrowed.get()), Project::PropertyOwner::PUBLISHER);
    QPointer<QObject> handedOver = new QObject;
    second->setCustomProperty("key", QVariant::fromValue(handedOver.data()));
    second.reset();
    EXPECT_TRUE(handedOver.isNull());
}

// Whether a layer's annotations are shown is the user's choice for the project: it is stored
// with each layer and comes back when the project is opened again.
TEST_F(ProjectLifecycleTest, ShownAnnotationsComeBackWhenTheProjectIsOpenedAgain)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    GDALAllRegister();
    const QUuid id = QUuid::createUuid();
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(id, "Ticks", {}));
    QUuid orthoId, dsmId;
    QHash<QUuid, bool> annotationsShown;
    {
        auto project = ProjectService::instance()->currentProject();
        ASSERT_TRUE(project->storeProject());
        ImageLayer* orthoLayer = addImage(*project, ortho, "Ortho", false);
        ImageLayer* dsmLayer = addImage(*project, dsm, "DSM", true);
        orthoId = orthoLayer->id();
        dsmId = dsmLayer->id();
        LayersListModel* list = project->layersModel();
        // Each layer's annotations ticked the other way than they start.
        for (ImageLayer* layer : {orthoLayer, dsmLayer}) {
            const QModelIndex row = list->index(list->indexOf(layer->id()), 0);
            const bool shown = !list->data(row, LayersListModel::AnnotationsVisible).toBool();
            ASSERT_TRUE(list->setData(row, shown, LayersListModel::AnnotationsVisible));
            annotationsShown.insert(layer->id(), shown);
        }
    }
    ProjectService::instance()->unloadCurrentProject();

    auto project = openStored(id);
    ASSERT_TRUE(project);
    LayersListModel* list = project->layersModel();
    ASSERT_EQ(list->layerCount(), 2);
    const struct {
        QUuid id;
        bool annotations;
    } expected[] = {{orthoId, annotationsShown.value(orthoId)}, {dsmId, annotationsShown.value(dsmId)}};
    for (const auto& e : expected) {
        auto* layer = qobject_cast<ImageLayer*>(project->layer(e.id));
        ASSERT_NE(layer, nullptr);
        SCOPED_TRACE(layer->displayName().toStdString());
        // Selecting the layer (its settings and annotations show) does not change it.
        project->setSelectedLayer(e.id);
        const QModelIndex row = list->index(list->indexOf(e.id), 0);
        EXPECT_EQ(list->data(row, LayersListModel::AnnotationsVisible).toBool(), e.annotations);
    }
}
