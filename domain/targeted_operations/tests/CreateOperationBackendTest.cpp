// The wizard that creates an operation layer: its steps per filling type, the layer it creates
// over a real surface model with a chosen boundary, and leaving it before the end.
#include "TOperationTestAccess.h"
#include "OperationLayerFixture.h"
#include "core/ProgressService.h"
#include "mixpanel/MixpanelService.h"
#include "targeted_operations/TOpsSettings.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationService.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GlobalAnnotationModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/LayerItemsModel.h"
#include "testing/LogCapture.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include <gdal.h>

#include <QFile>
#include <QQmlPropertyMap>

#include <cmath>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tops::services {
// The wizard's captured features and annotation copies, which only the tests read.
struct CreateOperationBackendTestAccess {
    static const QList<corv::geometry::Geometry<>>& capturedGeometries(const CreateOperationBackend& wizard)
    {
        return wizard.capturedGeometries();
    }
    static AnnotationModel* annotationCopies(const CreateOperationBackend& wizard) { return wizard.annotationCopies(); }
    // The workflow the wizard started last (the layer creation or the final add), null before any.
    static Workflow* workflow(const CreateOperationBackend& wizard) { return wizard.m_workflow.get(); }
};
} // namespace tops::services

using namespace tops_test;
using tops::common::CreateOperationPageState;
using tops::common::OperationFillingType;
using tops::services::CreateOperationBackend;
using tops::services::TOperationService;

namespace {

// Waits until the workflow the wizard started last has ended, its completion handler included
// (the handler runs in the same call that ends the run); also done once the wizard is gone.
bool waitForWorkflow(const QPointer<CreateOperationBackend>& wizard, int milliseconds)
{
    const QPointer<Workflow> flow = wizard ? tops::services::CreateOperationBackendTestAccess::workflow(*wizard) : nullptr;
    return waitFor([&] { return wizard.isNull() || flow.isNull() || !flow->isRunning(); }, milliseconds);
}

class CreateOperationBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!dsm)
            GTEST_SKIP() << "shared data not available";
        GDALAllRegister();
        // New grids take the remembered cell size: 1 m here, whatever other tests left.
        previousCellSize = tops::common::TOpsSettings::instance()->cellSize();
        tops::common::TOpsSettings::instance()->setCellSize(1.0);
        data = ApplicationPaths::projectsDataPath();
        // A copy: the shared file is never opened in place.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm->string()), data + "EX_DSM1.tif"));
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setDisplayName(QStringLiteral("Surface"));
        record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        record.setImageType(static_cast<int>(application::ImageLayerType::DSM));
        record.setFileName(QStringLiteral("EX_DSM1.tif"));
        record.setColorMapRange(330.0, 332.0);
        const auto created = LayerService::instance().createLayer(data, record, project->imageManager());
        base = qobject_cast<ImageLayer*>(created.layer);
        ASSERT_NE(base, nullptr);
        project->addLayer(base);
        project->setSelectedLayer(base->id());
        const auto image = project->imageManager()->geoTiffImage(base->id());
        ASSERT_NE(image, nullptr);
        transform = image->geoImageTransform();
    }

    void TearDown() override
    {
        tops::services::TOperationTestAccess::setCreationBackendFactory({});
        if (dsm)
            tops::common::TOpsSettings::instance()->setCellSize(previousCellSize);
    }

    // A boundary over the image's pixel rows and columns, as the boundaries step hands it over.
    LayerItem* boundary(double row0, double col0, double row1, double col1)
    {
        QList<QGeoCoordinate> path;
        for (const auto& [row, col] : {std::pair{row0, col0}, {row0, col1}, {row1, col1}, {row1, col0}}) {
            const auto latLng = transform.pixelToLatLng(row, col);
            path.append(QGeoCoordinate(latLng.latitude, latLng.longitude));
        }
        auto* geometry = new GeometryItem(application::GeometryType::POLYGON);
        geometry->setGeoPolygonsSilently({QGeoPolygon(path)});
        geometry->setVisualType(geometry::VisualGeometryType::BOUNDARY);
        auto* item = new LayerItem();
        item->setGeometry(geometry);
        item->setDisplayName(QStringLiteral("Field"));
        items.emplace_back(item);
        polygon = QGeoPolygon(path);
        return item;
    }

    CreateOperationBackend* startWizard(TOperationService& service)
    {
        project->setProjectState(application::ProjectState::TARGETED_OPERATION);
        return qobject_cast<CreateOperationBackend*>(service.createOperationBackend());
    }

    // Walks through the first page and the base-layer page and waits for the creation.
    OperationLayer* create(CreateOperationBackend& wizard, OperationFillingType type)
    {
        wizard.setFillingType(type);
        wizard.goToNextState();
        EXPECT_EQ(wizard.currentState(), static_cast<int>(CreateOperationPageState::LAYER_BOUNDARY_SELECTION));
        wizard.setBoundaryItems({boundary(100, 300, 500, 1800)});
        wizard.goToNextState();
        EXPECT_TRUE(waitForWorkflow(&wizard, 60000));
        return wizard.operationLayer();
    }

    // Takes the last step and waits until the wizard has ended and gone.
    static bool finishWizard(QPointer<CreateOperationBackend>& wizard)
    {
        wizard->goToNextState();
        const bool ended = waitForWorkflow(wizard, 60000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return ended;
    }

    ProjectsLocation location;
    OpenProject open{location};
    std::shared_ptr<Project>& project = open.project;
    operation::OperationModule module;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_image_provider")};
    std::optional<std::filesystem::path> dsm;
    double previousCellSize = 0.0;
    QString data;
    ImageLayer* base = nullptr;
    corv::geoimage::GeoImageTransform transform;
    QGeoPolygon polygon;
    std::vector<std::unique_ptr<LayerItem>> items;
};

TEST_F(CreateOperationBackendTest, ManualCreationMakesTheLayerWithItsBoundaryAndGrid)
{
    TOperationService service(provider);
    auto* wizard = startWizard(service);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->totalStates(), 4);
    OperationLayer* layer = create(*wizard, OperationFillingType::MANUAL);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::PRESCRIPTION_UNIT_SELECTION));
    EXPECT_EQ(wizard->stateIndex(), 2);
    // The layer is in the project, selected, over the base layer's file.
    ASSERT_NE(project->layer(layer->id()), nullptr);
    EXPECT_EQ(project->selectedLayer(), layer);
    EXPECT_EQ(layer->fileName(), base->fileName());
    EXPECT_NE(layer->id(), base->id());
    // The chosen boundary became the operation's boundary.
    ASSERT_EQ(layer->topsBoundaries().size(), 1);
    EXPECT_EQ(tops::services::CreateOperationBackendTestAccess::capturedGeometries(*wizard).size(), 1);
    // Made on a worker thread, everything of the layer now lives on the GUI thread.
    EXPECT_EQ(layer->thread(), QCoreApplication::instance()->thread());
    ASSERT_NE(layer->layerItemsController(), nullptr);
    EXPECT_EQ(layer->layerItemsController()->thread(), QCoreApplication::instance()->thread());
    ASSERT_NE(layer->layerItemsController()->itemsModel(), nullptr);
    EXPECT_EQ(layer->layerItemsController()->itemsModel()->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(layer->topsBoundaries().first()->thread(), QCoreApplication::instance()->thread());

    // The zone grid: empty cells inside the boundary, nothing outside.
    auto* backend = service.backend();
    ASSERT_NE(backend, nullptr);
    auto* manager = backend->zonesGridImageManager();
    ASSERT_NE(manager, nullptr);
    manager->waitForIdle();
    QCoreApplication::processEvents();
    const auto image = manager->zoneGridImage();
    ASSERT_NE(image, nullptr);
    const auto grid = manager->gridDefinition();
    ASSERT_EQ(image->width(), grid->numberOfCells());
    int inside = 0, expectedInside = 0, wrongAwayFromEdge = 0;
    const double edge = grid->cellSize() / transform.pixelSizeInMeters(); // one cell in image pixels
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const auto centre = grid->pixelToGeoCoordinate(x + 0.5, y + 0.5);
            const bool within = polygon.contains(QGeoCoordinate(centre.latitude, centre.longitude));
            const int value = pixel(*image, x, y);
            inside += value == 251;
            expectedInside += within;
            if ((value == 251) != within) {
                const auto [row, col] = transform.latLngToRowCol(centre);
                const bool nearEdge = std::abs(row - 100) < edge || std::abs(row - 500) < edge ||
                                      std::abs(col - 300) < edge || std::abs(col - 1800) < edge;
                wrongAwayFromEdge += !nearEdge;
            }
        }
    EXPECT_GT(expectedInside, 100);
    EXPECT_EQ(wrongAwayFromEdge, 0);
    // Cells the outline crosses may count as inside; no more than one ring of them.
    const int ring = static_cast<int>(std::ceil(2.0 * (400 + 1500) / edge)) + 4;
    EXPECT_GE(inside, expectedInside);
    EXPECT_LE(inside, expectedInside + ring);
    // The grid was stored with the layer.
    const QString gridFile = layer->record().targetedOperationsSettings().zonesGridFileName();
    ASSERT_FALSE(gridFile.isEmpty());
    EXPECT_TRUE(waitFor([&] { return QFile::exists(data + gridFile); }));
}

TEST_F(CreateOperationBackendTest, LeavingBeforeTheEndRemovesTheCreatedLayer)
{
    TOperationService service(provider);
    auto* wizard = startWizard(service);
    ASSERT_NE(wizard, nullptr);
    OperationLayer* layer = create(*wizard, OperationFillingType::ANNOTATIONS);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::ANNOTATIONS_SELECTION));
    const QUuid id = layer->id();
    const int before = project->layersModel()->availableLayers().size();
    wizard->exitMode();
    QCoreApplication::processEvents();
    EXPECT_EQ(project->layer(id), nullptr);
    EXPECT_EQ(project->layersModel()->availableLayers().size(), before - 1);
    EXPECT_NE(project->layer(base->id()), nullptr);
}

TEST_F(CreateOperationBackendTest, CancelledCreationLeavesNothing)
{
    TOperationService service(provider);
    auto* wizard = startWizard(service);
    ASSERT_NE(wizard, nullptr);
    const int before = project->layersModel()->availableLayers().size();
    wizard->setFillingType(OperationFillingType::MANUAL);
    wizard->goToNextState();
    wizard->setBoundaryItems({boundary(100, 300, 500, 1800)});
    QPointer<CreateOperationBackend> alive(wizard);
    wizard->goToNextState();
    // The progress bar's Cancel while the layer is being made.
    emit ProgressService::instance()->progressCancelled();
    ASSERT_TRUE(waitForWorkflow(alive, 60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The wizard was left: no operation layer stays behind, the base layer does.
    EXPECT_EQ(project->layersModel()->availableLayers().size(), before);
    EXPECT_NE(project->layer(base->id()), nullptr);
    for (AbstractLayer* layer : project->layersModel()->availableLayers())
        EXPECT_EQ(qobject_cast<OperationLayer*>(layer), nullptr);
}

TEST_F(CreateOperationBackendTest, NoImageBaseLayerEndsTheCreationWithoutALayer)
{
    TOperationService service(provider);
    auto* wizard = startWizard(service);
    ASSERT_NE(wizard, nullptr);
    const int before = project->layersModel()->availableLayers().size();
    wizard->goToNextState();
    project->setSelectedLayer(QUuid());
    wizard->goToNextState();
    ASSERT_TRUE(waitForWorkflow(wizard, 60000));
    EXPECT_EQ(wizard->operationLayer(), nullptr);
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::LAYER_BOUNDARY_SELECTION));
    EXPECT_EQ(project->layersModel()->availableLayers().size(), before);
}

TEST_F(CreateOperationBackendTest, ManualWizardToTheEndKeepsTheLayerAndLeavesTheState)
{
    TOperationService service(provider);
    QPointer<CreateOperationBackend> wizard(startWizard(service));
    ASSERT_FALSE(wizard.isNull());
    OperationLayer* layer = create(*wizard, OperationFillingType::MANUAL);
    ASSERT_NE(layer, nullptr);
    const QUuid id = layer->id();
    // Unit and name.
    wizard->setLayerName(QString());
    EXPECT_FALSE(wizard->canGoToNextState());
    wizard->setLayerName(QStringLiteral("Spring spraying"));
    EXPECT_TRUE(wizard->canGoToNextState());
    wizard->setPrescriptionUnit(static_cast<int>(tops::common::PrescriptionUnit::WEIGHT));
    wizard->goToNextState();
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::GRID_SETUP));
    EXPECT_EQ(wizard->stateIndex(), 3);
    EXPECT_TRUE(wizard->gridVisible());
    EXPECT_EQ(layer->displayName(), QStringLiteral("Spring spraying")) << "the typed name is the layer's";
    // The grid step ends the wizard: the layer is kept and the project leaves the wizard's state;
    // the wizard goes only after the completion handler that changed the state has returned.
    ASSERT_TRUE(finishWizard(wizard));
    EXPECT_TRUE(wizard.isNull());
    EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
    ASSERT_NE(project->layer(id), nullptr);
    EXPECT_EQ(layer->prescriptionRateUnit(), tops::common::PrescriptionUnit::WEIGHT);
    EXPECT_EQ(layer->topsBoundaries().size(), 1);
}

TEST_F(CreateOperationBackendTest, AnnotationFillingKeepsOnlyTheBoundariesAtTheEnd)
{
    TOperationService service(provider);
    QPointer<CreateOperationBackend> wizard(startWizard(service));
    ASSERT_FALSE(wizard.isNull());
    EXPECT_EQ(wizard->totalStates(), 4);
    OperationLayer* layer = create(*wizard, OperationFillingType::ANNOTATIONS);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(wizard->totalStates(), 5);
    EXPECT_EQ(wizard->stateIndex(), 2);
    wizard->goToNextState();
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::PRESCRIPTION_UNIT_SELECTION));
    EXPECT_EQ(wizard->stateIndex(), 3);
    wizard->setLayerName(QStringLiteral("Weeds"));
    wizard->goToNextState();
    EXPECT_EQ(wizard->stateIndex(), 4);
    ASSERT_TRUE(finishWizard(wizard));
    EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
    EXPECT_EQ(layer->topsBoundaries().size(), 1);
    EXPECT_TRUE(layer->sprayAreas().isEmpty());
}

// The annotation step over a base layer with two areas, a line and a point inside the boundary:
// the list, the previews (spray areas and the layer's boundary, switchable), a second source layer
// and the move of the checked copies into the operation layer.
TEST_F(CreateOperationBackendTest, AnnotationStepListsPreviewsAndMovesTheCheckedAnnotations)
{
    ASSERT_NE(base->layerItemsController(), nullptr);
    if (!base->annotationModel())
        base->layerItemsController()->createEmptyModel();
    auto* annotations = qobject_cast<AnnotationModel*>(base->annotationModel());
    ASSERT_NE(annotations, nullptr);
    const auto at = [this](double row, double col) {
        const auto latLng = transform.pixelToLatLng(row, col);
        return QGeoCoordinate(latLng.latitude, latLng.longitude);
    };
    const auto annotation = [&](application::GeometryType type, QList<QGeoCoordinate> path, const char* name) {
        auto* geometry = new GeometryItem(type);
        geometry->setGeoPolygonsSilently({QGeoPolygon(path)});
        geometry->setVisualType(geometry::VisualGeometryType::ANNOTATION);
        auto* item = new AnnotationItem(base);
        item->setGeometry(geometry);
        item->setDisplayName(QString::fromLatin1(name));
        annotations->addItem(item);
    };
    annotation(application::GeometryType::POLYGON, {at(150, 400), at(150, 600), at(300, 600), at(300, 400)}, "Weeds");
    annotation(application::GeometryType::LINE, {at(200, 700), at(250, 900)}, "Track");
    annotation(application::GeometryType::POLYGON, {at(150, 1000), at(150, 1200), at(300, 1200), at(300, 1000)}, "Thistle");
    annotation(application::GeometryType::POINT, {at(400, 1500)}, "Stone");
    ASSERT_EQ(annotations->annotationItems().size(), 4);

    TOperationService service(provider);
    QPointer<CreateOperationBackend> wizard(startWizard(service));
    ASSERT_FALSE(wizard.isNull());
    // The three previews wait in the project's properties from the start.
    const auto preview = [this](const char* key) {
        return qobject_cast<QAbstractItemModel*>(
            project->customProperties()->value(QString::fromLatin1(key)).value<QGeometryTypeFilterModel*>());
    };
    QAbstractItemModel* areas = preview("createTOpsAreasModel");
    QAbstractItemModel* points = preview("createTOpsPointsModel");
    QAbstractItemModel* multiPoints = preview("createTOpsMultiPointsModel");
    ASSERT_TRUE(areas && points && multiPoints);
    OperationLayer* layer = create(*wizard, OperationFillingType::ANNOTATIONS);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::ANNOTATIONS_SELECTION));
    // Before a source is chosen the areas preview holds the new layer's boundary only.
    EXPECT_EQ(areas->rowCount(), 1);

    LayersListFilterModel* sources = wizard->sourceLayersModel();
    ASSERT_NE(sources, nullptr);
    int row = -1;
    for (int i = 0; i < sources->rowCount(); ++i)
        if (sources->imageLayerAt(i) == base)
            row = i;
    ASSERT_GE(row, 0);
    QSignalSpy listed(wizard.data(), &CreateOperationBackend::annotationsModelChanged);
    wizard->setSourceLayerForAnnotations(row);
    EXPECT_EQ(listed.count(), 1);
    CheckableItemModel* list = wizard->annotationsModel();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 3) << "the line is not offered";
    EXPECT_EQ(list->numberOfCheckedItems(), 3);
    QStringList names;
    for (const CheckableItem& entry : list->items())
        names << entry.name;
    EXPECT_EQ(names, (QStringList{"Weeds", "Thistle", "Stone"}));
    EXPECT_EQ(areas->rowCount(), 3) << "two spray areas and the boundary";
    EXPECT_EQ(points->rowCount(), 1);
    EXPECT_EQ(multiPoints->rowCount(), 0);
    // The copies belong to the operation layer and are annotations; the source keeps its own.
    for (AnnotationItem* copy : tops::services::CreateOperationBackendTestAccess::annotationCopies(*wizard)->annotationItems()) {
        EXPECT_EQ(copy->imageLayer(), layer);
        EXPECT_EQ(copy->geometry()->visualType(), geometry::VisualGeometryType::ANNOTATION);
    }
    EXPECT_EQ(annotations->annotationItems().size(), 4);

    // Unticking hides at once; ticking brings it back; each group can be switched off.
    list->setItemChecked(1, false);
    EXPECT_EQ(areas->rowCount(), 2);
    list->setItemChecked(1, true);
    EXPECT_EQ(areas->rowCount(), 3);
    wizard->setSpayAreaVisible(false);
    EXPECT_EQ(areas->rowCount(), 1);
    EXPECT_EQ(points->rowCount(), 0);
    wizard->setSpayAreaVisible(true);
    wizard->setBoundariesAndObstaclesVisible(false);
    EXPECT_EQ(areas->rowCount(), 2);
    wizard->setBoundariesAndObstaclesVisible(true);

    // Choosing the source again starts over with every entry ticked.
    list->setItemChecked(0, false);
    wizard->setSourceLayerForAnnotations(row);
    EXPECT_EQ(wizard->annotationsModel()->numberOfCheckedItems(), 3);
    // A row without layer lists nothing.
    wizard->setSourceLayerForAnnotations(sources->rowCount() + 5);
    EXPECT_EQ(wizard->annotationsModel()->rowCount(), 0);
    EXPECT_EQ(listed.count(), 2);
    wizard->setSourceLayerForAnnotations(row);

    // Leaving the step with only "Thistle" ticked moves that copy into the layer as its spray area.
    // "Weeds" stays ticked but its copy has gone: the copies' model says so and the rest moves.
    const QUuid gone = wizard->annotationsModel()->items().at(0).itemReference.value<QUuid>();
    delete tops::services::CreateOperationBackendTestAccess::annotationCopies(*wizard)->takeItem(gone);
    wizard->annotationsModel()->setItemChecked(2, false);
    tillora::testing::LogCapture log(1);
    wizard->goToNextState();
    EXPECT_TRUE(log.contains("LayerItemsModel: Invalid layerItem id " + gone.toString().toStdString())) << log.text();
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::PRESCRIPTION_UNIT_SELECTION));
    EXPECT_EQ(tops::services::CreateOperationBackendTestAccess::annotationCopies(*wizard)->rowCount(), 0);
    ASSERT_EQ(layer->sprayAreas().size(), 1);
    QStringList moved;
    for (LayerItem* item : layer->layerItemsController()->itemsModel()->layerItems())
        if (item->geometry() && item->geometry()->visualType() == geometry::VisualGeometryType::ANNOTATION)
            moved << item->displayName();
    EXPECT_EQ(moved, QStringList{QStringLiteral("Thistle")});
    EXPECT_TRUE(layer->hasSprayAreas());
    EXPECT_EQ(areas->rowCount(), 2) << "the moved spray area is still previewed";

    // At the end only the boundary stays, and the previews leave the project.
    wizard->setLayerName(QStringLiteral("Spots"));
    wizard->goToNextState();
    ASSERT_TRUE(finishWizard(wizard));
    EXPECT_TRUE(layer->sprayAreas().isEmpty());
    EXPECT_EQ(layer->topsBoundaries().size(), 1);
    EXPECT_FALSE(project->customProperties()->value(QStringLiteral("createTOpsAreasModel")).isValid());
}

TEST_F(CreateOperationBackendTest, StepCountsFollowTheFillingType)
{
    TOperationService service(provider);
    QPointer<CreateOperationBackend> wizard(startWizard(service));
    ASSERT_FALSE(wizard.isNull());
    const std::pair<OperationFillingType, int> cases[] = {{OperationFillingType::MANUAL, 4},
                                                          {OperationFillingType::ANNOTATIONS, 5},
                                                          {OperationFillingType::ZONATION, 7},
                                                          {OperationFillingType::DIDARADAR, 5},
                                                          {static_cast<OperationFillingType>(42), 0}};
    for (const auto& [type, count] : cases) {
        QSignalSpy total(wizard.data(), &CreateOperationBackend::totalStatesChanged);
        QSignalSpy state(wizard.data(), &CreateOperationBackend::stateChanged);
        wizard->setFillingType(type);
        EXPECT_EQ(wizard->totalStates(), count) << static_cast<int>(type);
        EXPECT_EQ(total.count(), 1);
        EXPECT_EQ(state.count(), 0);
        EXPECT_EQ(wizard->stateIndex(), 0);
    }
}

TEST_F(CreateOperationBackendTest, MagicToolFillingSwitchesToTheMagicTool)
{
    TOperationService service(provider);
    QPointer<CreateOperationBackend> wizard(startWizard(service));
    ASSERT_FALSE(wizard.isNull());
    wizard->setFillingType(OperationFillingType::DIDARADAR);
    EXPECT_EQ(wizard->totalStates(), 5);
    wizard->goToNextState();
    EXPECT_EQ(project->projectState(), application::ProjectState::MAGIC_TOOL);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wizard.isNull());
    EXPECT_EQ(service.createOperationBackend(), nullptr);
}

// The zonation steps, with the zonation settings controller's answers given by hand.
TEST_F(CreateOperationBackendTest, ZonationStepsWaitForTheCalculations)
{
    TOperationService service(provider);
    QPointer<CreateOperationBackend> wizard(startWizard(service));
    ASSERT_FALSE(wizard.isNull());
    OperationLayer* layer = create(*wizard, OperationFillingType::ZONATION);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(wizard->totalStates(), 7);
    const QUuid id = layer->id();
    wizard->setLayerName(QStringLiteral("Zones"));
    wizard->goToNextState();
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::GRID_SETUP));
    wizard->goToNextState();
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::HISTOGRAM_SETUP));
    EXPECT_EQ(wizard->stateIndex(), 4);

    // The histogram step asks for a pre-calculation and moves on when it succeeded.
    QSignalSpy precalculate(wizard.data(), &CreateOperationBackend::precalculateZonationTriggered);
    wizard->goToNextState();
    EXPECT_EQ(precalculate.count(), 1);
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::HISTOGRAM_SETUP));
    emit wizard->calculationSucceeded();
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::EXCLUSION_SETUP));
    EXPECT_EQ(wizard->stateIndex(), 5);

    // The exclusion step shows the settings and waits for the next calculation.
    wizard->goToNextState();
    EXPECT_TRUE(wizard->zonationSettingsVisible());
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::EXCLUSION_SETUP));
    emit wizard->calculationSucceeded();
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::ZONATION_SETUP));
    EXPECT_EQ(wizard->stateIndex(), 6);

    // A finished zonation sets the zones of the layer.
    tops::services::ZonationParameters parameters;
    parameters.numberOfZones = 3;
    parameters.binGenerationMode = 1;   // QUANTILE
    parameters.indexCellMode = 2;       // MAX
    parameters.exclusionPercentage = 40;
    parameters.mergeCells = 2;
    wizard->setZonationParameters(parameters);
    EXPECT_EQ(layer->prescriptionRates().size(), 3);
    EXPECT_TRUE(wizard->slideOutBoxActive());
    EXPECT_FALSE(wizard->slideOutBoxCollapsed());
    wizard->resetSlideOutBox();
    EXPECT_FALSE(wizard->slideOutBoxActive());
    EXPECT_TRUE(wizard->slideOutBoxCollapsed());

    // The last step waits for the final calculation before the layer is added.
    QList<QMultiMap<QString, QVariant>> events;
    QList<QString> names;
    auto connection = QObject::connect(MixpanelService::instance(), &MixpanelService::eventReceived,
                                       [&](const QString& name, const QMultiMap<QString, QVariant>& properties) {
                                           names << name;
                                           events << properties;
                                       });
    Workflow* const creation = tops::services::CreateOperationBackendTestAccess::workflow(*wizard);
    wizard->goToNextState();
    EXPECT_FALSE(wizard->zonationSettingsVisible());
    spin(50);
    EXPECT_EQ(tops::services::CreateOperationBackendTestAccess::workflow(*wizard), creation); // nothing started yet
    EXPECT_EQ(project->projectState(), application::ProjectState::TARGETED_OPERATION);
    emit wizard->calculationSucceeded();
    ASSERT_NE(tops::services::CreateOperationBackendTestAccess::workflow(*wizard), creation);
    ASSERT_TRUE(waitForWorkflow(wizard, 60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
    EXPECT_NE(project->layer(id), nullptr);
    QCoreApplication::processEvents();
    QObject::disconnect(connection);
    // The creation's report names the zonation's choices from the parameters it was handed.
    const int created = names.indexOf("TOPS_LAYER_CREATED");
    ASSERT_GE(created, 0) << names.join(",").toStdString();
    EXPECT_EQ(events.at(created).value("LAYER_OPERATE_OPTION").toString(), "ZONATION");
    EXPECT_EQ(events.at(created).value("NUMBER_OF_ZONES").toUInt(), 3u);
    EXPECT_EQ(events.at(created).value("ZONE_CREATION").toString(), "QUANTILE");
    EXPECT_EQ(events.at(created).value("INDEX_VALUE_OF_CELL").toString(), "MAX");
    EXPECT_EQ(events.at(created).value("VISIBLE_PIXELS_SETTINGS").toUInt(), 40u);
    EXPECT_EQ(events.at(created).value("ZONE_DETAIL").toUInt(), 2u);
    // The stored record has the zones and the grid file.
    const auto stored = open.storage->layer(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->targetedOperationsSettings().prescriptionRates().size(), 3);
    EXPECT_FALSE(stored->targetedOperationsSettings().zonesGridFileName().isEmpty());
}

TEST_F(CreateOperationBackendTest, FailedZonationLeavesTheWizardWithoutTheLayer)
{
    TOperationService service(provider);
    QPointer<CreateOperationBackend> wizard(startWizard(service));
    ASSERT_FALSE(wizard.isNull());
    OperationLayer* layer = create(*wizard, OperationFillingType::ZONATION);
    ASSERT_NE(layer, nullptr);
    const QUuid id = layer->id();
    wizard->setLayerName(QStringLiteral("Zones"));
    wizard->goToNextState();
    wizard->goToNextState();
    wizard->goToNextState(); // the histogram step starts the pre-calculation
    emit wizard->creationFailed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(project->layer(id), nullptr);
    EXPECT_NE(project->layer(base->id()), nullptr);
}

TEST_F(CreateOperationBackendTest, BaseLayerWithoutImageEndsTheCreationWithoutALayer)
{
    // An operation layer without base image as the chosen base: nothing can be built over it.
    auto record = operationRecord(200);
    auto* empty = new OperationLayer(*record, project->imageManager());
    project->addLayer(empty);
    TOperationService service(provider);
    auto* wizard = startWizard(service);
    ASSERT_NE(wizard, nullptr);
    wizard->goToNextState();
    project->setSelectedLayer(empty->id());
    const int before = project->layersModel()->availableLayers().size();
    const tillora::testing::LogCapture log;
    wizard->goToNextState();
    ASSERT_TRUE(waitForWorkflow(wizard, 60000));
    // The creation task fails with its reason rather than succeeding without a layer.
    const QPointer<Workflow> flow = tops::services::CreateOperationBackendTestAccess::workflow(*wizard);
    ASSERT_FALSE(flow.isNull());
    EXPECT_EQ(flow->report().result(), application::Result::FAILED);
    EXPECT_TRUE(log.contains("no operation layer could be made over")) << log.text();
    EXPECT_EQ(wizard->operationLayer(), nullptr);
    EXPECT_EQ(wizard->currentState(), static_cast<int>(CreateOperationPageState::LAYER_BOUNDARY_SELECTION));
    EXPECT_EQ(project->layersModel()->availableLayers().size(), before);
}

} // namespace
