// The layer selector over an open project: listing with the initial row, checks kept across
// refreshes, the selection on the map, and the checked layers sorted naturally.
#include "LayerSelector.h"
#include "ImageLayerRecord.h"

#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/project/ProjectService.h"

#include "testing/QmlTestSupport.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using commonUI::utils::LayerSelector;

namespace {

// An image layer over an existing small file (listed) or a missing one (not listed).
ImageLayer* layer(Project& project, const QString& name, bool withData, int minutesAgo)
{
    data::storage::Layer record;
    fillImageLayerRecord(record, name, withData ? name + ".tif" : "missing.tif", minutesAgo);
    if (withData) {
        QFile file(ApplicationPaths::projectsDataPath() + name + ".tif");
        file.open(QIODevice::WriteOnly);
    }
    auto* created = new ImageLayer(record, project.imageManager());
    project.addLayer(created);
    return created;
}

} // namespace

TEST(LayerSelector, ListsKeepsChecksAndSortsNaturally)
{
    tillora::testing::guiApplication();
    QTemporaryDir root;
    ApplicationSettings::instance()->setProjectsLocation(root.path());
    QDir().mkpath(ApplicationPaths::projectsDataPath());
    auto* storage = new json_storage::JsonStorage(1);
    StorageProvider::setStorage(storage);
    ASSERT_TRUE(storage->open(root.path() + "/DB/"));

    LayerSelector none;
    ProjectService::instance()->unloadCurrentProject();
    none.connectToProject();
    EXPECT_FALSE(none.completed());
    EXPECT_EQ(none.layersCheckableModel()->rowCount(), 0);

    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "P", {}));
    auto project = ProjectService::instance()->currentProject();
    LayerSelector empty;
    empty.connectToProject();
    EXPECT_TRUE(empty.completed());
    EXPECT_EQ(empty.initialSelectedLayerIndex(), -1);

    // Newest first in the model: B, a10, gone (no data), a9.
    ImageLayer* b = layer(*project, "B", true, 1);
    layer(*project, "a10", true, 2);
    layer(*project, "gone", false, 3);
    ImageLayer* a9 = layer(*project, "a9", true, 4);
    project->setSelectedLayer(a9->id());
    LayerSelector selector;
    QSignalSpy completed(&selector, &LayerSelector::completedChanged);
    selector.connectToProject();
    EXPECT_EQ(completed.count(), 1);
    CheckableItemModel* model = selector.layersCheckableModel();
    ASSERT_EQ(model->rowCount(), 3);  // the layer without data is left out
    EXPECT_EQ(selector.initialSelectedLayerIndex(), 2);

    model->setItemChecked(0, true);
    model->setItemChecked(2, true);
    EXPECT_EQ(selector.checkedLayer(), nullptr);  // two checked
    layer(*project, "c", true, 0);                // a new layer refreshes the list
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->numberOfCheckedItems(), 2);
    model->setItemChecked(2, true);  // a10 (the new layer comes first)
    QStringList names;
    for (AbstractLayer* checked : selector.checkedLayers(true))
        names << checked->displayName();
    EXPECT_EQ(names, (QStringList{"a9", "a10", "B"}));
    EXPECT_EQ(selector.checkedLayers(true).first(), a9);

    // Moving the current row selects the layer on the map; bad rows change nothing.
    selector.setSelectedLayerIndex(1);
    EXPECT_EQ(project->selectedLayer(), b);
    selector.setSelectedLayerIndex(-1);
    selector.setSelectedLayerIndex(99);
    EXPECT_EQ(project->selectedLayer(), b);

    project.reset();
    ProjectService::instance()->unloadCurrentProject();
    storage->close();
    StorageProvider::setStorage(nullptr);
}

// The Misc singleton, the layer selector and the map-image updates are QML types of the module.
TEST(LayerSelector, ModuleTypesFromQml)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import com.kwarel.CommonUI
Item {
    property bool dotted: Misc.validFileOrFolderName("field.tif")
    property bool separatorsOnly: Misc.validFileOrFolderName("field.tif", Misc.SEPARATOR_ONLY)
    property int titleChars: Misc.maximumAnnotationTitleChars()
    LayerSelector { id: selector }
    property bool selectorCompleted: selector.completed
})", QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    EXPECT_FALSE(item->property("dotted").toBool());
    EXPECT_TRUE(item->property("separatorsOnly").toBool());
    EXPECT_EQ(item->property("titleChars").toInt(), 46);
    EXPECT_FALSE(item->property("selectorCompleted").toBool());
}
