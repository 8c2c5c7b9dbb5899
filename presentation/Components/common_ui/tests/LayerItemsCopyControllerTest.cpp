// The base of the copy and convert controllers: whether copying to annotations is offered (fixed
// when the controller is made), the image-layer selector it carries, and copies to checked layers
// that stop when no layer with data is checked.
#include "LayerItemsCopyController.h"
#include "ImageLayerRecord.h"

#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/LayerItemCopyBackend.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "ioimage/Library.h"

#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "utils/Log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace commonUI::controllers {
// Stands in for the QML engine, which attaches the selector as the controller's extension.
struct LayerItemsCopyControllerTestAccess {
    static void attach(LayerItemsCopyController& controller, utils::LayerSelector* selector)
    {
        controller.setLayerSelector(selector);
    }
    static utils::LayerSelector* selector(const LayerItemsCopyController& controller) { return controller.layerSelector(); }
};
} // namespace commonUI::controllers

using commonUI::controllers::LayerItemsCopyController;
using commonUI::controllers::LayerItemsCopyControllerTestAccess;
using commonUI::utils::LayerSelector;

namespace {

// An image layer over a copy of the given raster, or over a missing file.
ImageLayer* imageLayer(Project& project, const QString& name, const QString& raster)
{
    const bool withData = !raster.isEmpty();
    data::storage::Layer record;
    fillImageLayerRecord(record, name, withData ? name + ".tif" : "missing.tif");
    auto* created = new ImageLayer(record, project.imageManager());
    if (withData) {
        const QString path = ApplicationPaths::projectsDataPath() + name + ".tif";
        QFile::copy(raster, path);
        LayerService::instance().loadLayerImage(created, path, project.imageManager());
    }
    project.addLayer(created);
    return created;
}

struct CopyControllerTest : ::testing::Test {
    QTemporaryDir root;
    json_storage::JsonStorage* storage = nullptr;
    std::shared_ptr<Project> project;
    void SetUp() override
    {
        tillora::testing::guiApplication();
        kwarel::ioimage::initialize();
        ApplicationSettings::instance()->setProjectsLocation(root.path());
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        storage = new json_storage::JsonStorage(1);
        StorageProvider::setStorage(storage);
        ASSERT_TRUE(storage->open(root.path() + "/DB/"));
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "P", {}));
        project = ProjectService::instance()->currentProject();
    }
    void TearDown() override
    {
        project.reset();
        ProjectService::instance()->unloadCurrentProject();
        storage->close();
        StorageProvider::setStorage(nullptr);
        kwarel::ioimage::deinitialize();
    }
};

} // namespace

TEST_F(CopyControllerTest, CopyToAnnotationsIsTakenAtConstruction)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    LayerItemsCopyController without;
    EXPECT_TRUE(without.backend());
    EXPECT_FALSE(without.copyToAnnotationsEnabled());
    QSignalSpy opened(&without, &LayerItemsCopyController::copyToAnnotationsEnabledChanged);
    // The flag is taken once, at construction: an image layer added later leaves it closed.
    imageLayer(*project, "ortho", QString::fromStdString(ortho.string()));
    EXPECT_FALSE(without.copyToAnnotationsEnabled());
    EXPECT_EQ(opened.size(), 0);

    LayerItemsCopyController with;
    EXPECT_TRUE(with.copyToAnnotationsEnabled());

    // No project open: a controller made then stays closed without a word; asking it to update
    // says why it cannot and changes nothing.
    project.reset();
    ProjectService::instance()->unloadCurrentProject();
    std::ostringstream log;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&log);
    LayerItemsCopyController outside;
    const std::string madeOutside = log.str();
    QSignalSpy changed(&with, &LayerItemsCopyController::copyToAnnotationsEnabledChanged);
    with.updateCopyOptions();
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_FALSE(outside.copyToAnnotationsEnabled());
    EXPECT_EQ(madeOutside.find("LayerItemsCopyController: "), std::string::npos) << madeOutside;
    EXPECT_NE(log.str().find("ERROR: LayerItemsCopyController: project is not exist! cannot continue to update copy options."),
              std::string::npos)
        << log.str();
    EXPECT_TRUE(with.copyToAnnotationsEnabled());
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(CopyControllerTest, SelectorOffersImageLayersWithDataAndCopiesNeedACheckedOne)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    imageLayer(*project, "ortho", QString::fromStdString(ortho.string()));
    imageLayer(*project, "gone", QString());
    LayerItemsCopyController controller;
    // Without a selector the copies to checked layers stop at once.
    controller.copyItemToCheckedLayers(QUuid::createUuid(), geometry::VisualGeometryType::ANNOTATION);
    controller.copyAllItemsToCheckedLayers(geometry::VisualGeometryType::BOUNDARY);

    LayerSelector selector;
    LayerItemsCopyControllerTestAccess::attach(controller, &selector);
    EXPECT_EQ(LayerItemsCopyControllerTestAccess::selector(controller), &selector);
    ASSERT_EQ(selector.layersCheckableModel()->rowCount(), 1);  // the layer without data is not offered
    EXPECT_TRUE(selector.checkedLayers(false).isEmpty());
    // Nothing checked: nothing copied, no annotation appears; the log says why, under the class's name.
    std::ostringstream log;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&log);
    controller.copyAllItemsToCheckedLayers(geometry::VisualGeometryType::BOUNDARY);
    controller.copyItemToCheckedLayers(QUuid::createUuid(), geometry::VisualGeometryType::BOUNDARY);
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_NE(log.str().find("WARNING: LayerItemsCopyController: No layers available for copying."), std::string::npos)
        << log.str();
    selector.layersCheckableModel()->setItemChecked(0, true);
    EXPECT_EQ(selector.checkedLayers(false).size(), 1);
    // With a layer checked but no boundary to copy, the back end copies nothing and the call returns.
    controller.copyAllItemsToCheckedLayers(geometry::VisualGeometryType::BOUNDARY);
}

TEST_F(CopyControllerTest, QmlSeesBackendChangedBeforeTheCopyFlagsSignal)
{
    const QMetaObject& meta = LayerItemsCopyController::staticMetaObject;
    const int backend = meta.indexOfSignal("backendChanged()");
    const int flag = meta.indexOfSignal("copyToAnnotationsEnabledChanged()");
    ASSERT_GE(backend, meta.methodOffset());
    ASSERT_GE(flag, meta.methodOffset());
    EXPECT_LT(backend, flag);
}
