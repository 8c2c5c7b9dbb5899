// The copy menus' controllers: every question acts only on its own option, the project's
// boundaries and obstacles are duplicated, converted and removed through them, and the QML
// element carries the layer list of its extension.
#include "tellan/controllers/LayerItemCopyControllers.h"
#include "NotificationAnswering.h"

#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "common/enums/ApplicationEnums.h"
#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "ioimage/Library.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"
#include "testing/LogCapture.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QGeoPolygon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

namespace commonUI::controllers {
// Reads the layer list the QML engine attached as the controller's extension.
struct LayerItemsCopyControllerTestAccess {
    // May return null when no layer list has been attached, so callers check the result before
    // using it.
    static utils::LayerSelector* selector(const LayerItemsCopyController& controller) { return controller.layerSelector(); }
};
} // namespace commonUI::controllers

using Kind = geometry::VisualGeometryType;
using tellan::controllers::BoundaryCopyController;

namespace {

// Builds a rectangle whose lower edge lies at the given latitude. It is 0.001 degrees high, about
// 111 m, and 0.0013 degrees wide, about 99 m at this latitude. With the values used in SetUp,
// South runs from 46.8420 to 46.8430 and North from 46.8430 to 46.8440, so the two touch along one
// edge without overlapping.
EditableLayerItem* area(const QString& name, double south, Kind kind)
{
    auto* item = new LayerItem;
    item->setDisplayName(name);
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    // Corners are latitude first, then longitude, going clockwise from the north-west. QGeoPolygon
    // closes the ring itself, so the first corner is not repeated.
    shape->setGeoPolygonsSilently({QGeoPolygon({{south + 0.001, -91.9945}, {south + 0.001, -91.9932}, {south, -91.9932}, {south, -91.9945}})});
    shape->setVisualType(kind);
    shape->updateSizeInMetric();
    item->setGeometry(shape);
    // Boundaries are added as working copies, as the boundary tools add them.
    auto* editable = new EditableLayerItem(*item);
    // The editable copy outlives the item it was built from, so it must not keep a pointer to that
    // item.
    delete item;
    return editable;
}

using Answering = NotificationAnswering;

class CopyControllersTest : public ::testing::Test {
protected:
    // The project has to be current before the pointer is fetched, and the boundary layer joins it
    // before receiving its two areas. Tests therefore start with two boundaries, no obstacles and
    // no image layer.
    void SetUp() override
    {
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Copies", {}));
        // The temporary shared pointer is gone after this line. The raw pointer stays valid only
        // while the service, or a test, holds the project.
        project = ProjectService::instance()->currentProject().get();
        boundaries = new BoundaryLayer(QUuid::createUuid());
        project->addLayer(boundaries);
        boundaries->addBoundaryItem(area("North", 46.8430, Kind::BOUNDARY));
        boundaries->addBoundaryItem(area("South", 46.8420, Kind::BOUNDARY));
    }
    void TearDown() override
    {
        // Questions live in a global service, so they are cleared here to keep an unanswered one
        // from reaching the next test.
        NotificationService::clear();
        ProjectService::instance()->setCurrentProject(nullptr);
    }
    // Boundaries and obstacles sit in the same item list and differ only by visual type, so one
    // loop serves both. Items without geometry add nothing.
    int count(Kind kind) const
    {
        int n = 0;
        for (LayerItem* item : boundaries->boundaryItems())
            n += item->geometry() && item->geometry()->visualType() == kind;
        return n;
    }

    Project* project = nullptr;
    BoundaryLayer* boundaries = nullptr;
};

} // namespace

// Follows one set of items through the whole test, so each count depends on the steps before it: 2
// boundaries, 4 after duplication, 4 obstacles added and removed, then single copies.
TEST_F(CopyControllersTest, QuestionsActOnlyOnTheirOption)
{
    BoundaryCopyController controller;
    Answering user;
    controller.askReuseAllBoundary();
    // value(0) gives a default code when no question was asked, so a missing question fails the
    // assertion instead of reading past the end of the list.
    ASSERT_EQ(user.codes.value(0), notification::Code::CONFIRM_DUPLICATE_ALL_BOUNDARY);
    user.answer(notification::Option::NO);
    EXPECT_EQ(count(Kind::BOUNDARY), 2);
    controller.askReuseAllBoundary();
    user.answer(notification::Option::YES);
    EXPECT_EQ(count(Kind::BOUNDARY), 4) << "every boundary duplicated";

    // Converting all boundaries to obstacles makes copies and keeps the boundaries.
    controller.doCopyToObstacles();
    EXPECT_EQ(count(Kind::BOUNDARY), 4);
    // No answer was given in between, so this controller copies at once. The annotation
    // controller's method of the same name asks first, as the next test shows.
    EXPECT_EQ(count(Kind::OBSTACLE), 4);

    controller.askRemoveAllObstacle();
    // Earlier questions are still in the recorded list, hence last() instead of the first entry.
    EXPECT_EQ(user.codes.last(), notification::Code::CONFIRM_DELETE_ALL_OBSTACLE);
    user.answer(notification::Option::YES);
    EXPECT_EQ(count(Kind::OBSTACLE), 0);
    EXPECT_EQ(count(Kind::BOUNDARY), 4);

    // One obstacle from one boundary, then back to a boundary: copies each time.
    const QUuid first = boundaries->boundaryItems().first()->id();
    // All obstacles were removed above, so the first item is certain to be a boundary.
    controller.doCopyToObstacle(first);
    EXPECT_EQ(count(Kind::OBSTACLE), 1);
    // The id is still that of the boundary, not of the new obstacle, so this duplicates the
    // boundary and takes the count from 4 to 5.
    controller.reuseBoundary(first);
    EXPECT_EQ(count(Kind::BOUNDARY), 5);

    // An answer after the controller is gone does nothing.
    {
        BoundaryCopyController gone;
        gone.askRemoveAllBoundary();
    }
    // The controller went out of scope with its question still open. Had its handler survived,
    // this answer would have removed all five boundaries.
    user.answer(notification::Option::YES);
    EXPECT_EQ(count(Kind::BOUNDARY), 5);
}

TEST_F(CopyControllersTest, AnnotationFlagsWithoutAreasOrOtherLayers)
{
    AnnotationCopyController controller;
    EXPECT_FALSE(controller.copyToBoundariesEnabled()) << "no selected layer, no area annotations";
    EXPECT_FALSE(controller.copyToDifferentLayersEnabled()) << "no second image layer";
    EXPECT_FALSE(controller.copyToAnnotationsEnabled());
    Answering user;
    // The question comes up even though the enabled flags are false: the flags do not block a
    // direct call.
    controller.doCopyToObstacles();
    EXPECT_EQ(user.codes.value(0), notification::Code::CONFIRM_DUPLICATE_AREA_ON_OBSTACLES);
    user.answer(notification::Option::CANCEL);
    EXPECT_EQ(count(Kind::OBSTACLE), 0);
}

TEST_F(CopyControllersTest, AnnotationFlagsLogAnErrorOnceTheProjectIsClosed)
{
    // This shared pointer keeps the project alive after it stops being current, so its statistics
    // object can still emit below.
    const auto kept = ProjectService::instance()->currentProject();
    // Must be created while the project is current, because that is when it can connect to the
    // project's statistics.
    AnnotationCopyController controller;
    ProjectService::instance()->setCurrentProject(nullptr);
    tillora::testing::LogCapture log(1); // errors only
    // Emitted by hand to make the controller update its flag. It then looks up the current
    // project, finds none, logs the error and leaves the flag false.
    emit kept->statistics()->numAvailableImageLayersChanged();
    EXPECT_TRUE(log.contains("project does not exist! cannot update copyToDifferentLayersEnabled.")) << log.text();
    EXPECT_FALSE(controller.copyToDifferentLayersEnabled());
}

TEST_F(CopyControllersTest, QmlElementsCarryTheLayerList)
{
    QQmlEngine engine;
    for (const char* type : {"AnnotationCopyController", "BoundaryCopyController", "TOpsBoundaryCopyController"}) {
        // For BoundaryCopyController the snippet ends in "BoundaryCopyController { property bool
        // listed: layersCheckableModel() !== null }". The binding calls a method of the extension
        // during creation, so the property is true only if the engine attached it.
        QQmlComponent component(&engine);
        // As the pages do: the common UI module registers the controllers' base with the layer list.
        component.setData(QByteArray("import QtQml\nimport com.kwarel.CommonUI\nimport com.kwarel.Tellan\n") + type
                              + " { property bool listed: layersCheckableModel() !== null }",
                          QUrl("qrc:/copy.qml"));
        // create() hands ownership to the caller. The object is declared after the component and
        // the engine, so it is destroyed before both.
        std::unique_ptr<QObject> object(component.create());
        ASSERT_NE(object, nullptr) << type << component.errorString().toStdString();
        EXPECT_TRUE(object->property("listed").toBool()) << type;
        auto* controller = qobject_cast<commonUI::controllers::LayerItemsCopyController*>(object.get());
        ASSERT_NE(controller, nullptr);
        // The binding above shows that QML reaches the extension; this shows that the C++ side has
        // found it as well.
        EXPECT_NE(commonUI::controllers::LayerItemsCopyControllerTestAccess::selector(*controller), nullptr) << "found in classBegin";
    }
}

namespace {

// A project with image layers over copies of a real orthomosaic, in a store of its own.
class AnnotationLayerListTest : public ::testing::Test {
protected:
    // The storage is registered and opened before the project is created. If opening fails, the
    // fatal assertion skips the test body but TearDown still runs, with a null project.
    void SetUp() override
    {
        tillora::testing::guiApplication();
        kwarel::ioimage::initialize();
        // The settings object is shared by the whole program, so the old location is kept for
        // TearDown to restore.
        previousLocation = ApplicationSettings::instance()->projectsLocation();
        ApplicationSettings::instance()->setProjectsLocation(root.path());
        // imageLayer() copies rasters into this folder, and QFile::copy does not create missing
        // directories.
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        storage = new json_storage::JsonStorage(1);
        StorageProvider::setStorage(storage);
        ASSERT_TRUE(storage->open(root.path() + "/DB/"));
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Layers", {}));
        project = ProjectService::instance()->currentProject();
    }
    void TearDown() override
    {
        // The fixture's own reference goes first so that it does not keep the project alive
        // through the unload. The storage is closed only after that.
        project.reset();
        ProjectService::instance()->unloadCurrentProject();
        storage->close();
        StorageProvider::setStorage(nullptr);
        // The image library stays started: the export tests of this program write through GDAL after
        // this one, and its last deinitialisation would take GDAL's drivers away.
        ApplicationSettings::instance()->setProjectsLocation(previousLocation);
    }
    // Names must differ within a test: "first" becomes first.tif in the project's data folder, and
    // QFile::copy does not overwrite an existing file. The image is loaded before the layer joins
    // the project.
    ImageLayer* imageLayer(const QString& name, const QString& raster)
    {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setDisplayName(name);
        record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        record.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
        record.setFileName(name + ".tif");
        record.setCreationDate(QDateTime::currentDateTimeUtc());
        auto* created = new ImageLayer(record, project->imageManager());
        const QString path = ApplicationPaths::projectsDataPath() + name + ".tif";
        QFile::copy(raster, path);
        LayerService::instance().loadLayerImage(created, path, project->imageManager());
        project->addLayer(created);
        return created;
    }
    // A wrong type, a missing selector or a missing model all give an empty list, so broken wiring
    // shows up as a failed comparison, not a crash.
    static QStringList listed(QObject* controller)
    {
        auto* copy = qobject_cast<commonUI::controllers::LayerItemsCopyController*>(controller);
        auto* selector = copy ? commonUI::controllers::LayerItemsCopyControllerTestAccess::selector(*copy) : nullptr;
        QStringList names;
        if (CheckableItemModel* model = selector ? selector->layersCheckableModel() : nullptr)
            for (const CheckableItem& item : model->items())
                names << item.name;
        return names;
    }

    // Deleted with the fixture, after TearDown has closed the storage that lives inside it.
    QTemporaryDir root;
    QString previousLocation;
    json_storage::JsonStorage* storage = nullptr;
    std::shared_ptr<Project> project;
};

} // namespace

TEST_F(AnnotationLayerListTest, AnnotationCopiesOfferTheOtherImageLayersOnly)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const QString raster = QString::fromStdString(ortho.string());
    ImageLayer* first = imageLayer("first", raster);
    ImageLayer* second = imageLayer("second", raster);
    project->setSelectedLayer(first->id());
    ASSERT_EQ(project->selectedLayer(), first);

    QQmlEngine engine;
    // The returned object may outlive its component but not the engine. The results below are
    // declared after the engine and so are destroyed first.
    const auto create = [&engine](const char* type) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQml\nimport com.kwarel.CommonUI\nimport com.kwarel.Tellan\n") + type + " {}",
                          QUrl("qrc:/copy.qml"));
        std::unique_ptr<QObject> object(component.create());
        // A lambda that returns a value cannot use ASSERT_NE. A null object passes on to listed(),
        // which turns it into an empty list.
        EXPECT_NE(object, nullptr) << type << component.errorString().toStdString();
        return object;
    };
    // The annotations' own layer is no copy target; the boundary copies offer every image layer.
    const auto annotations = create("AnnotationCopyController");
    EXPECT_EQ(listed(annotations.get()), QStringList({"second"}));
    const auto boundaries = create("BoundaryCopyController");
    // The layer added last comes first in this order.
    EXPECT_EQ(listed(boundaries.get()), QStringList({"second", "first"})) << "in the layer list's order";

    // Another selected layer: the list follows it.
    project->setSelectedLayer(second->id());
    // Read from the same controller object as before, so the list was refreshed by the selection
    // change and not by a new creation.
    EXPECT_EQ(listed(annotations.get()), QStringList({"first"}));
}
