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
#include "testing/LogCapture.h"

#include <QGeoPolygon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

namespace commonUI::controllers {
// Reads the layer list the QML engine attached as the controller's extension.
struct LayerItemsCopyControllerTestAccess {
    static utils::LayerSelector* selector(const LayerItemsCopyController& controller) { return controller.layerSelector(); }
};
} // namespace commonUI::controllers

using Kind = geometry::VisualGeometryType;
using tellan::controllers::BoundaryCopyController;

namespace {

EditableLayerItem* area(const QString& name, double south, Kind kind)
{
    auto* item = new LayerItem;
    item->setDisplayName(name);
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({QGeoPolygon({{south + 0.001, -91.9945}, {south + 0.001, -91.9932}, {south, -91.9932}, {south, -91.9945}})});
    shape->setVisualType(kind);
    shape->updateSizeInMetric();
    item->setGeometry(shape);
    // Boundaries are added as working copies, as the boundary tools add them.
    auto* editable = new EditableLayerItem(*item);
    delete item;
    return editable;
}

using Answering = NotificationAnswering;

class CopyControllersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Copies", {}));
        project = ProjectService::instance()->currentProject().get();
        boundaries = new BoundaryLayer(QUuid::createUuid());
        project->addLayer(boundaries);
        boundaries->addBoundaryItem(area("North", 46.8430, Kind::BOUNDARY));
        boundaries->addBoundaryItem(area("South", 46.8420, Kind::BOUNDARY));
    }
    void TearDown() override
    {
        NotificationService::clear();
        ProjectService::instance()->setCurrentProject(nullptr);
    }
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

TEST_F(CopyControllersTest, QuestionsActOnlyOnTheirOption)
{
    BoundaryCopyController controller;
    Answering user;
    controller.askReuseAllBoundary();
    ASSERT_EQ(user.codes.value(0), notification::Code::CONFIRM_DUPLICATE_ALL_BOUNDARY);
    user.answer(notification::Option::NO);
    EXPECT_EQ(count(Kind::BOUNDARY), 2);
    controller.askReuseAllBoundary();
    user.answer(notification::Option::YES);
    EXPECT_EQ(count(Kind::BOUNDARY), 4) << "every boundary duplicated";

    // Converting all boundaries to obstacles makes copies and keeps the boundaries.
    controller.doCopyToObstacles();
    EXPECT_EQ(count(Kind::BOUNDARY), 4);
    EXPECT_EQ(count(Kind::OBSTACLE), 4);

    controller.askRemoveAllObstacle();
    EXPECT_EQ(user.codes.last(), notification::Code::CONFIRM_DELETE_ALL_OBSTACLE);
    user.answer(notification::Option::YES);
    EXPECT_EQ(count(Kind::OBSTACLE), 0);
    EXPECT_EQ(count(Kind::BOUNDARY), 4);

    // One obstacle from one boundary, then back to a boundary: copies each time.
    const QUuid first = boundaries->boundaryItems().first()->id();
    controller.doCopyToObstacle(first);
    EXPECT_EQ(count(Kind::OBSTACLE), 1);
    controller.reuseBoundary(first);
    EXPECT_EQ(count(Kind::BOUNDARY), 5);

    // An answer after the controller is gone does nothing.
    {
        BoundaryCopyController gone;
        gone.askRemoveAllBoundary();
    }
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
    controller.doCopyToObstacles();
    EXPECT_EQ(user.codes.value(0), notification::Code::CONFIRM_DUPLICATE_AREA_ON_OBSTACLES);
    user.answer(notification::Option::CANCEL);
    EXPECT_EQ(count(Kind::OBSTACLE), 0);
}

TEST_F(CopyControllersTest, AnnotationFlagsLogAnErrorOnceTheProjectIsClosed)
{
    const auto kept = ProjectService::instance()->currentProject();
    AnnotationCopyController controller;
    ProjectService::instance()->setCurrentProject(nullptr);
    tillora::testing::LogCapture log(1); // errors only
    emit kept->statistics()->numAvailableImageLayersChanged();
    EXPECT_TRUE(log.contains("project does not exist! cannot update copyToDifferentLayersEnabled.")) << log.text();
    EXPECT_FALSE(controller.copyToDifferentLayersEnabled());
}

TEST_F(CopyControllersTest, QmlElementsCarryTheLayerList)
{
    QQmlEngine engine;
    for (const char* type : {"AnnotationCopyController", "BoundaryCopyController", "TOpsBoundaryCopyController"}) {
        QQmlComponent component(&engine);
        // As the pages do: the common UI module registers the controllers' base with the layer list.
        component.setData(QByteArray("import QtQml\nimport com.kwarel.CommonUI\nimport com.kwarel.Tellan\n") + type
                              + " { property bool listed: layersCheckableModel() !== null }",
                          QUrl("qrc:/copy.qml"));
        std::unique_ptr<QObject> object(component.create());
        ASSERT_NE(object, nullptr) << type << component.errorString().toStdString();
        EXPECT_TRUE(object->property("listed").toBool()) << type;
        auto* controller = qobject_cast<commonUI::controllers::LayerItemsCopyController*>(object.get());
        ASSERT_NE(controller, nullptr);
        EXPECT_NE(commonUI::controllers::LayerItemsCopyControllerTestAccess::selector(*controller), nullptr) << "found in classBegin";
    }
}
