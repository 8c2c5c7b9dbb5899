// What the workspace asks of an open project besides switching modes: removing a layer after the
// user's answer, the names QML checks new names against, keeping a measurement as an annotation,
// and deleting the attachments that deleted annotations leave behind.
#include "kwproject/entities/Project.h"

#include "LayerTestSupport.h"
#include "OrthomosaicLayer.h"
#include "NotificationRecorder.h"
#include "kwproject/entities/ProjectData.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/helpers/ProjectGroups.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/MeasurementBackend.h"
#include "kwproject/services/project/LayerService.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"
#include "kwimage/ImageManager.h"
#include "utils/Log.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>

#include <sstream>

#include <gtest/gtest.h>

using application::ProjectState;

namespace {

// The project is stored, as a project opened from the dashboard is.
class ProjectEditingTest : public layer_testing::OpenProjectTest {
protected:
    void SetUp() override
    {
        layer_testing::OpenProjectTest::SetUp();
        ASSERT_TRUE(project->storeProject());
    }
};

} // namespace

TEST_F(ProjectEditingTest, ALayerIsRemovedOnlyWhenTheUserAnswersYes)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const struct {
        notification::Option answer;
        bool kept;
    } cases[] = {{notification::NO, true}, {notification::YES, false}};
    for (const auto& c : cases) {
        ImageLayer* layer = addOrthomosaic(ortho, "Ortho");
        const QUuid id = layer->id();
        project->setSelectedLayer(id);
        NotificationRecorder recorder;
        project->askRemoveLayer(id);
        ASSERT_EQ(recorder.codes(), QList<notification::Code>{notification::Code::CONFIRM_REMOVE_LAYER});
        EXPECT_EQ(recorder.published.last()->type, notification::Type::QUESTION);
        // Nothing goes before the answer.
        EXPECT_NE(project->layer(id), nullptr);
        // NO needs no action of its own: the question is simply closed.
        const auto callbacks = recorder.published.last()->optionCallbacks;
        if (callbacks.contains(c.answer))
            callbacks.value(c.answer)();
        EXPECT_EQ(project->layer(id) != nullptr, c.kept) << int(c.answer);
        if (!c.kept) {
            EXPECT_EQ(project->selectedLayer(), nullptr);
            EXPECT_EQ(project->layersModel()->layerById(id), nullptr);
        } else {
            project->removeLayer(id);
        }
    }
}

// The layer a processing run shows before its raster exists goes without an error about an
// image it never had.
TEST_F(ProjectEditingTest, ALayerWithoutItsRasterIsRemovedWithoutAnImageError)
{
    ImageLayer* placeholder = LayerService::instance().createOrthomosaicLayer("Processing…", project->imageManager(), {}, {});
    ASSERT_NE(placeholder, nullptr);
    const QUuid id = placeholder->id();
    placeholder->setProcessing(true);
    project->addLayer(placeholder);
    ASSERT_NE(StorageProvider::storage()->layer(id), nullptr);
    ASSERT_FALSE(project->imageManager()->hasGeoTiffImage(id));
    corv::utils::LogErrorRecorder errors(32);
    project->removeLayer(id);
    EXPECT_EQ(project->layer(id), nullptr);
    for (const std::string& line : errors.lines())
        EXPECT_EQ(line.find("GeoTiffImage"), std::string::npos) << line;
}

TEST_F(ProjectEditingTest, NamesForValidationAreLowerCaseAndIncludeTheBoundary)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* image = addOrthomosaic(ortho, "North Ortho");
    auto* boundary = new BoundaryLayer(QUuid::createUuid());
    boundary->setDisplayName("Field Borders");
    project->addLayer(boundary);
    QStringList names = project->layerNamesForValidation();
    names.sort();
    EXPECT_EQ(names, (QStringList{"field borders", "north ortho"}));

    const ProjectData* data = project->projectData();
    EXPECT_EQ(data->imageAndOperationLayerNames(), QSet<QString>{"North Ortho"});
    EXPECT_EQ(data->boundaryLayerNames(), QSet<QString>{"Field Borders"});
    EXPECT_EQ(data->layersOfType(int(application::LayerType::IMAGE)), std::vector<AbstractLayer*>{image});
    EXPECT_EQ(data->layersOfType(int(application::LayerType::BOUNDARY)), std::vector<AbstractLayer*>{boundary});
    EXPECT_TRUE(data->layersOfType(int(application::LayerType::TARGETED_OPERATION)).empty());
    EXPECT_EQ(data->imageLayerTypes(), QVariantList{QVariant::fromValue(image->imageLayerType())});

    // The names are kept per type as layers come and go: of two layers of one name, removing
    // either takes the name out although the other still bears it.
    ImageLayer* twin = addOrthomosaic(ortho, "North Ortho");
    ASSERT_NE(twin, nullptr);
    project->removeLayer(image->id());
    EXPECT_TRUE(data->imageAndOperationLayerNames().isEmpty());
    EXPECT_FALSE(project->layerNamesForValidation().contains("north ortho"));

    // A rename moves the name in the set of the layer's type.
    ASSERT_TRUE(project->renameLayer(twin->id(), "South Ortho"));
    EXPECT_EQ(data->imageAndOperationLayerNames(), QSet<QString>{"South Ortho"});
}

TEST_F(ProjectEditingTest, AKeptMeasurementBecomesTheAnnotationBeingAdded)
{
    // Without a measurement back end, or with nothing measured, the mode stays.
    project->storeCurrentMeasurementAsAnnotation();
    EXPECT_EQ(project->projectState(), ProjectState::INVALID);
    project->createMeasurementBackend();
    project->storeCurrentMeasurementAsAnnotation();
    EXPECT_EQ(project->projectState(), ProjectState::INVALID);

    MeasurementBackend* measurement = project->measurementBackend();
    measurement->enterMeasurementMode(application::GeometryType::POLYGON);
    const QGeoCoordinate corner(55.0, 9.0);
    measurement->addMeasurement(corner);
    measurement->addMeasurement(corner.atDistanceAndAzimuth(50, 90));
    measurement->addMeasurement(corner.atDistanceAndAzimuth(50, 180));
    ASSERT_NE(measurement->measurementItem(), nullptr);

    AnnotationBackend* annotations = project->annotationBackend();
    annotations->setAnnotationDisplayState(application::AnnotationDisplayState::INVISIBLE);
    project->storeCurrentMeasurementAsAnnotation();
    EXPECT_EQ(project->projectState(), ProjectState::ANNOTATE);
    EXPECT_EQ(measurement->measurementItem(), nullptr);
    EXPECT_EQ(annotations->annotationDisplayState(), application::AnnotationDisplayState::VISIBLE);
    EXPECT_EQ(annotations->annotationState(), application::AnnotationState::EDIT_ADD);
    ASSERT_NE(annotations->editableAnnotation(), nullptr);
    ASSERT_NE(annotations->editableAnnotation()->geometry(), nullptr);
    EXPECT_EQ(annotations->editableAnnotation()->geometry()->type(), application::GeometryType::POLYGON);

    // The hand-over happens once: a later mode change takes nothing more.
    project->setProjectState(ProjectState::DEFAULT);
    EXPECT_EQ(annotations->annotationState(), application::AnnotationState::INVALID);
}

// Starting to edit an annotation's geometry puts the project into the annotate mode.
TEST_F(ProjectEditingTest, EditingAnAnnotationsGeometryEntersTheAnnotateMode)
{
    project->setProjectState(ProjectState::DEFAULT);
    ASSERT_EQ(project->projectState(), ProjectState::DEFAULT);
    project->annotationBackend()->editAnnotationGeometryStart();
    EXPECT_EQ(project->projectState(), ProjectState::ANNOTATE);
}

// The layer list's "annotationsVisible" of the selected layer follows the display state set
// through the annotation back end: its row is announced changed and reads the new value.
TEST_F(ProjectEditingTest, TheLayerListFollowsTheSelectedLayersAnnotationDisplayState)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* layer = addOrthomosaic(ortho, "Ortho");
    project->setSelectedLayer(layer->id());
    LayersListModel* list = project->layersModel();
    const QModelIndex row = list->index(list->indexOf(layer->id()), 0);
    AnnotationBackend* annotations = project->annotationBackend();
    const struct {
        application::AnnotationDisplayState state;
        bool visible;
    } cases[] = {{application::AnnotationDisplayState::VISIBLE, true},
                 {application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT, true},
                 {application::AnnotationDisplayState::INVISIBLE, false},
                 {application::AnnotationDisplayState::VISIBLE, true}};
    for (const auto& c : cases) {
        QList<int> announced;
        const auto watch = QObject::connect(list, &QAbstractItemModel::dataChanged, list,
                                            [&announced](const QModelIndex& from, const QModelIndex& to) {
                                                for (int r = from.row(); r <= to.row(); ++r)
                                                    announced << r;
                                            });
        annotations->setAnnotationDisplayStateOnController(c.state);
        QObject::disconnect(watch);
        EXPECT_EQ(annotations->annotationDisplayState(), c.state) << int(c.state);
        EXPECT_TRUE(announced.contains(row.row())) << int(c.state);
        EXPECT_EQ(list->data(row, LayersListModel::AnnotationsVisible).toBool(), c.visible) << int(c.state);
    }

    // Annotate mode shows hidden annotations without changing the layer's setting; when the
    // setting then changes (an annotation was added), the row is announced all the same.
    annotations->setAnnotationDisplayStateOnController(application::AnnotationDisplayState::INVISIBLE);
    project->setProjectState(ProjectState::ANNOTATE);
    ASSERT_EQ(annotations->annotationDisplayState(), application::AnnotationDisplayState::VISIBLE);
    EXPECT_FALSE(list->data(row, LayersListModel::AnnotationsVisible).toBool());
    int announced = 0;
    QObject::connect(list, &QAbstractItemModel::dataChanged, list,
                     [&announced, &row](const QModelIndex& from, const QModelIndex& to) {
                         announced += from.row() <= row.row() && row.row() <= to.row();
                     });
    layer->layerItemsController()->setAnnotationDisplayState(application::AnnotationDisplayState::VISIBLE);
    EXPECT_GT(announced, 0);
    EXPECT_TRUE(list->data(row, LayersListModel::AnnotationsVisible).toBool());
}

TEST_F(ProjectEditingTest, AttachmentsOfDeletedAnnotationsLeaveTheDataFolder)
{
    const QStringList files{"photo_a.jpg", "photo_b.jpg", "kept.jpg"};
    for (const QString& name : files) {
        QFile file(data + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("jpeg");
    }
    emit project->annotationBackend()->finalizeAttachmentsDeletions({});
    EXPECT_TRUE(exists("photo_a.jpg"));
    emit project->annotationBackend()->finalizeAttachmentsDeletions({"photo_a.jpg", "photo_b.jpg"});
    EXPECT_FALSE(exists("photo_a.jpg"));
    EXPECT_FALSE(exists("photo_b.jpg"));
    EXPECT_TRUE(exists("kept.jpg"));
}

TEST_F(ProjectEditingTest, TheAssignmentNamesComeFromTheStoredGroups)
{
    using application::ProjectGroupType;
    project->projectData()->record().setFarmId(
        helpers::projectGroups::findOrCreateProjectGroup(ProjectGroupType::FARM, "Hill Farm"));
    EXPECT_EQ(project->assignmentName(int(ProjectGroupType::FARM)), "Hill Farm");
    EXPECT_EQ(project->assignmentName(int(ProjectGroupType::CLIENT)), QString());
    EXPECT_EQ(project->assignmentName(int(ProjectGroupType::NONE)), QString());
    EXPECT_EQ(project->projectGroupName(ProjectGroupType::FARM), "Hill Farm");
    EXPECT_EQ(project->projectGroupName(ProjectGroupType::COMPANY), QString());
}

// QML asks the project to warn when the selected item's data is missing.
TEST_F(ProjectEditingTest, AMissingDataItemIsAWarning)
{
    NotificationRecorder recorder;
    ASSERT_TRUE(QMetaObject::invokeMethod(project.get(), "notifyItemMissingData"));
    ASSERT_EQ(recorder.codes(), QList<notification::Code>({notification::Code::UNAVAILABLE_DATA_ITEM}));
    EXPECT_EQ(recorder.published.first()->type, notification::Type::WARNING);
}

TEST_F(ProjectEditingTest, RenamingCleansTheNameAndRefusesAnUnchangedOne)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const QUuid id = addOrthomosaic(ortho, "North Ortho")->id();
    const struct {
        const char* typed;
        bool renamed;
        const char* name;
    } cases[] = {{"North  Ortho", false, "North Ortho"},   {"  North\tOrtho ", false, "North Ortho"},
                 {"   ", false, "North Ortho"},            {"  South   field  ortho ", true, "South field ortho"},
                 {"South field ortho", false, "South field ortho"}};
    for (const auto& c : cases) {
        QSignalSpy changed(project->projectData(), &ProjectData::layerChanged);
        EXPECT_EQ(project->renameLayer(id, c.typed), c.renamed) << c.typed;
        EXPECT_EQ(changed.count(), c.renamed ? 1 : 0) << c.typed;
        EXPECT_EQ(project->layer(id)->displayName(), c.name) << c.typed;
    }
    EXPECT_FALSE(project->renameLayer(QUuid::createUuid(), "Other"));
}

// The dashboard's card reads the field size, the count of annotations and the date of the last
// change from the stored record, without opening the project.
TEST_F(ProjectEditingTest, TheStoredRecordFollowsTheFieldSizeAndTheAnnotations)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* layer = addOrthomosaic(ortho, "Ortho");
    auto* boundary = new BoundaryLayer(QUuid::createUuid());
    project->addLayer(boundary);
    const QUuid projectId(project->id());
    ASSERT_TRUE(StorageProvider::storage()->project(projectId));
    const QDateTime before = StorageProvider::storage()->project(projectId)->modificationDate();
    QThread::msleep(5);

    boundary->setFieldSize(12.5);
    auto stored = StorageProvider::storage()->project(projectId);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(stored->fieldSize(), 12.5);
    EXPECT_GT(stored->modificationDate(), before);

    ASSERT_NE(layer->layerItemsController(), nullptr);
    ASSERT_NE(layer->layerItemsController()->loadItemsModel(), nullptr);
    for (const char* name : {"Wet corner", "Weeds"}) {
        auto* item = new AnnotationItem;
        item->setDisplayName(name);
        auto* shape = new GeometryItem(application::GeometryType::POINT);
        shape->setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.5, 9.5)})});
        shape->setVisualType(geometry::VisualGeometryType::ANNOTATION);
        item->setGeometry(shape);
        layer->layerItemsController()->itemsModel()->addItem(item);
    }
    ASSERT_TRUE(layer->layerItemsController()->saveItems());
    stored = StorageProvider::storage()->project(projectId);
    EXPECT_EQ(stored->numberOfAnnotations(), 2);
    EXPECT_DOUBLE_EQ(stored->fieldSize(), 12.5);
}

// While an annotation is being added, any selection, on either map, waits until the user agreed
// to drop the annotation.
TEST_F(ProjectEditingTest, SelectingAnotherLayerWhileAnnotatingWaitsForTheUsersAnswer)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageLayer* first = addOrthomosaic(ortho, "First");
    ImageLayer* second = addOrthomosaic(ortho, "Second");
    for (const notification::Option answer : {notification::NO, notification::YES}) {
        project->setSelectedLayer(first->id());
        ASSERT_EQ(project->selectedLayer(), first);
        project->setRightMapSelectedLayer({});
        project->setProjectState(ProjectState::ANNOTATE);
        AnnotationBackend* annotations = project->annotationBackend();
        annotations->addAnnotationStart(application::GeometryType::POINT);
        annotations->addAnnotation(QGeoCoordinate(55.5, 9.5));
        ASSERT_TRUE(annotations->editingAnnotation()) << int(annotations->annotationState());

        NotificationRecorder recorder;
        // The right map asks too; No keeps both the annotation and the right map as they were.
        project->setRightMapSelectedLayer(second->id());
        ASSERT_EQ(recorder.published.size(), 1);
        EXPECT_EQ(recorder.published.last()->type, notification::Type::QUESTION);
        recorder.answer(notification::NO);
        EXPECT_EQ(project->rightMapSelectedLayer(), nullptr);
        EXPECT_TRUE(annotations->editingAnnotation()) << int(answer);
        // So does the layer already selected.
        project->selectAndCenterLayer(first->id());
        ASSERT_EQ(recorder.published.size(), 2);
        recorder.answer(notification::NO);
        EXPECT_EQ(project->selectedLayer(), first);
        EXPECT_TRUE(annotations->editingAnnotation()) << int(answer);
        recorder.published.clear();
        project->setSelectedLayer(second->id());
        ASSERT_EQ(recorder.published.size(), 1);
        EXPECT_EQ(recorder.published.last()->type, notification::Type::QUESTION);
        EXPECT_EQ(project->selectedLayer(), first) << "before the answer";
        recorder.answer(answer);
        EXPECT_EQ(project->selectedLayer(), answer == notification::YES ? second : first) << int(answer);
        EXPECT_EQ(project->annotationBackend()->editingAnnotation(), answer != notification::YES) << int(answer);
        if (answer != notification::YES) {
            // Dropped by hand, so that the next round starts with nothing being edited.
            project->annotationBackend()->askForCancel({});
            recorder.answer(notification::YES);
        }
    }

    // Leaving the comparison for annotation mode clears only the right map: the mode stays.
    project->setProjectState(ProjectState::COMPARE);
    project->setRightMapSelectedLayer(first->id());
    ASSERT_EQ(project->rightMapSelectedLayer(), first);
    project->setProjectState(ProjectState::ANNOTATE);
    EXPECT_EQ(project->projectState(), ProjectState::ANNOTATE);
    EXPECT_EQ(project->rightMapSelectedLayer(), nullptr);

    // Clearing the selection leaves annotation mode: there is no layer to annotate.
    project->setSelectedLayer({});
    EXPECT_EQ(project->projectState(), ProjectState::DEFAULT);
}

TEST_F(ProjectEditingTest, StoringAnUnknownLayerAndClosingAreLogged)
{
    std::ostringstream log;
    const int savedLevel = corv::utils::logLevel();
    corv::utils::setLogLevel(5);
    corv::utils::logToConsole(); // an open project may have sent the log to its own file
    corv::utils::setLogConsoleStream(&log);
    const QUuid unknown = QUuid::createUuid();
    // The store slot answers the items file of a layer that changed; a layer that is gone is named.
    ASSERT_TRUE(QMetaObject::invokeMethod(project.get(), "storeLayer", Qt::DirectConnection, Q_ARG(QUuid, unknown)));
    project.reset();
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(savedLevel);
    const std::string text = log.str();
    EXPECT_NE(text.find("Failed to save project item, could not find project item with id: " +
                        unknown.toString().toStdString()),
              std::string::npos)
        << text;
    EXPECT_LT(text.find("Project: Destroying..."), text.find("Project: Destroyed."));
    EXPECT_NE(text.find("Project: Destroyed."), std::string::npos);
}

// Without a storage nothing is saved, and that is no failed save.
TEST_F(ProjectEditingTest, WithoutStorageStoringSavesNothingAndReportsNoFailure)
{
    QSignalSpy failed(project.get(), &Project::onStoreProjectFailed);
    std::ostringstream log;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&log);
    StorageProvider::setStorage(nullptr);
    EXPECT_FALSE(project->storeProject());
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(log.str().find("Project"), std::string::npos) << log.str();
}

// An added layer is stored and counted by the project as it arrives; one added while the
// project loads is counted but not stored again.
TEST_F(ProjectEditingTest, AnAddedLayerIsStoredUnlessTheProjectIsLoading)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    QSignalSpy stored(project.get(), &Project::onLayerStored);
    QSignalSpy added(project.get(), &Project::itemAdded);
    ImageLayer* first = addOrthomosaic(ortho, "Ortho");
    ASSERT_EQ(added.count(), 1);
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored.first().first().toUuid(), first->id());
    EXPECT_TRUE(StorageProvider::storage()->layer(first->id()));

    EXPECT_EQ(project->statistics()->numAvailableImageLayers(), 1);
    project->setLoading();
    ImageLayer* second = addOrthomosaic(ortho, "Loaded");
    EXPECT_EQ(project->statistics()->numAvailableImageLayers(), 2);
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(project->layersModel()->layerById(second->id()), second);
    QSignalSpy ended(project.get(), &Project::endProjectLoading);
    project->finishLoading(ProjectState::DEFAULT);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(project->startState(), ProjectState::DEFAULT);
}

// The band counts take every band of the file, its alpha band included: the orthophoto (red,
// green, blue, alpha) and a grey picture with an alpha band (made by gdal_translate) are both
// multi-band layers, and no layer is single-band.
TEST_F(ProjectEditingTest, StatisticsCountAlphaBandsAmongTheBands)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const QString translate = QStandardPaths::findExecutable("gdal_translate");
    if (translate.isEmpty())
        GTEST_SKIP() << "gdal_translate is not installed";
    const QString greyAlpha = root + "/grey_alpha.tif";
    ASSERT_EQ(QProcess::execute(translate, {"-q", "-b", "1", "-b", "4", "-colorinterp", "gray,alpha",
                                            layer_testing::q(ortho), greyAlpha}),
              0);
    addOrthomosaic(ortho, "Colour");
    addOrthomosaic(greyAlpha.toStdString(), "Grey");
    ProjectStatistics* statistics = project->statistics();
    statistics->update();
    EXPECT_EQ(statistics->numAvailableImageLayers(), 2);
    EXPECT_EQ(statistics->numAvailableMultiBandLayers(), 2);
    EXPECT_EQ(statistics->numAvailableSingleBandLayers(), 0);
    EXPECT_EQ(statistics->numAvailableDSMLayers(), 0);
}

TEST_F(ProjectEditingTest, ClearingASelectionLogsTheNullSelectionOfThatMap)
{
    tillora::testing::LogCapture log(corv::log::Debug);
    project->setSelectedLayer(QUuid());
    EXPECT_TRUE(log.contains("Layer selected: null")) << log.text();
    EXPECT_FALSE(log.contains("Right Layer selected: null")) << log.text();
    project->setRightMapSelectedLayer(QUuid());
    EXPECT_TRUE(log.contains("Right Layer selected: null")) << log.text();
    EXPECT_EQ(project->selectedLayer(), nullptr);
}
