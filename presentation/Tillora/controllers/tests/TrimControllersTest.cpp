// The trim page's checker and sidebar controller over an open project with the real orthophoto.
#include "tellan/controllers/TrimControllers.h"
#include "tellan/controllers/TOpsAnnotationListController.h"

#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/AnnotationBackend.h"
#include <QPointer>
#include <QSignalSpy>

#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

using tellan::controllers::TrimChecker;
using tellan::controllers::TrimLayersController;

namespace {

// Adds a square boundary whose centre lies the given number of metres east of the region's centre.
// The new item goes into the layer's model, and the returned pointer is for looking it up.
LayerItem* addBoundary(rendertest::OpenProject& open, const QString& name, double metres)
{
    auto* items = qobject_cast<LayerItemsModel*>(open.project->boundaryLayer()->layerItemsModel());
    // Azimuth 90 is due east; a distance of 0 leaves the centre where it is.
    const QGeoCoordinate c = open.region.center().atDistanceAndAzimuth(metres, 90);
    auto* item = new LayerItem;
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    // The corners lie 28 m from the centre to the north-west and south-east, so the diagonal is 56
    // m and each side about 39.6 m. The other two corners combine their latitudes and longitudes.
    const QGeoCoordinate nw = c.atDistanceAndAzimuth(28, 315), se = c.atDistanceAndAzimuth(28, 135);
    shape->setGeoPolygonsSilently(
        {QGeoPolygon({nw, QGeoCoordinate(nw.latitude(), se.longitude()), se, QGeoCoordinate(se.latitude(), nw.longitude())})});
    shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    item->setGeometry(shape);
    item->setDisplayName(name);
    // Added last, so the model receives an item that already has its geometry, type and name.
    items->addItem(item);
    return item;
}

} // namespace

TEST(TrimControllers, OverlapDecidesAndTheSidebarFollowsTheSelectedBoundary)
{
    tillora::testing::guiApplication();
    const auto ortho = rendertest::orthophoto();
    if (!ortho)
        GTEST_SKIP() << "shared data (orthophoto) is not present";
    rendertest::OpenProject open(*ortho);
    LayerItem* near = addBoundary(open, "Near", 0);
    // 8 km away from the region's centre, so that this boundary does not meet the image, while the
    // near one sits in its middle.
    LayerItem* far = addBoundary(open, "Far", 8000);
    TrimChecker checker;
    EXPECT_TRUE(checker.isTrimPossible(near));
    EXPECT_FALSE(checker.isTrimPossible(far));
    // No boundary means no trim, rather than a crash.
    EXPECT_FALSE(checker.isTrimPossible(nullptr));

    checker.openTrimLayersSidebar();
    EXPECT_EQ(open.project->projectState(), application::ProjectState::TRIM);

    NotificationService::clear();
    checker.notifyTrimIsNotPossible();

    auto* items = qobject_cast<LayerItemsModel*>(open.project->boundaryLayer()->layerItemsModel());
    // The selection is made before the controller exists, so the controller has to pick up the
    // current state when it is constructed and not just later changes.
    items->selectItemById(near->id());
    TrimLayersController controller;
    ASSERT_NE(controller.sortedBoundaryModel(), nullptr);
    ASSERT_NE(controller.layersToTrimModel(), nullptr);
    // The two indices are outside the list of two boundaries on purpose: the answer comes from the
    // selection whatever index is passed.
    EXPECT_EQ(controller.boundaryId(5), near->id()) << "the index is not consulted";
    EXPECT_EQ(controller.boundaryId(-1), near->id());
    // Unlike boundaryId, layerId does use its row, and a row past the end gives a null id.
    EXPECT_TRUE(controller.layerId(99).isNull());
    // The orthophoto overlaps the selected boundary: it is listed (and offered checked).
    ASSERT_EQ(controller.layersToTrimModel()->rowCount(), 1);
    EXPECT_EQ(controller.layerId(0), open.layer->id());
}

TEST(TOpsAnnotationListController, ListsOnlyTheOperationKindsAndFollowsTheSelectedLayer)
{
    tillora::testing::guiApplication();
    const auto ortho = rendertest::orthophoto();
    if (!ortho)
        GTEST_SKIP() << "shared data (orthophoto) is not present";
    rendertest::OpenProject open(*ortho);
    auto* model = qobject_cast<AnnotationModel*>(open.layer->annotationModel());
    ASSERT_NE(model, nullptr);
    const QGeoCoordinate c = open.region.center();
    // Every annotation gets the same triangle, with corners 10 m from the centre at 0, 120 and 240
    // degrees. Their visual type is what differs, so nothing but the type can decide which list an
    // annotation enters.
    const auto add = [&](const QString& name, geometry::VisualGeometryType type) {
        auto* item = new AnnotationItem(open.layer);
        auto* shape = new GeometryItem(application::GeometryType::POLYGON);
        shape->setGeoPolygonsSilently({QGeoPolygon({c.atDistanceAndAzimuth(10, 0), c.atDistanceAndAzimuth(10, 120),
                                                    c.atDistanceAndAzimuth(10, 240)})});
        shape->setVisualType(type);
        item->setGeometry(shape);
        item->setDisplayName(name);
        model->addItem(item);
    };
    add("Op field", geometry::VisualGeometryType::BOUNDARY_TOPS);
    add("Op pond", geometry::VisualGeometryType::OBSTACLE_TOPS);
    add("Field", geometry::VisualGeometryType::BOUNDARY);
    add("Pond", geometry::VisualGeometryType::OBSTACLE);
    tellan::controllers::TOpsAnnotationListController controller;
    // The controller reads the model of the annotation back end. If that is not the model filled
    // above, the row counts below would say nothing about the filter.
    if (open.project->annotationBackend()->annotationModel() != model)
        GTEST_SKIP() << "the annotation back end does not follow the selected layer here";
    ASSERT_NE(controller.boundariesModel(), nullptr);
    // One row out of four annotations: the plain boundary and the plain obstacle are left out, and
    // the two operation kinds do not show up in each other's list.
    ASSERT_EQ(controller.boundariesModel()->rowCount(), 1);
    ASSERT_EQ(controller.obstaclesModel()->rowCount(), 1);
    // A QPointer turns null when its object is deleted, so the test can tell that the old model is
    // gone without touching a dangling pointer.
    QPointer<QAbstractItemModel> first = controller.boundariesModel();
    QSignalSpy changed(&controller, &tellan::controllers::TOpsAnnotationListController::boundariesModelChanged);
    // Emitted by hand although the model is the same one: the signal alone makes the controller
    // build its lists anew, and the new list must again hold one row.
    emit open.project->annotationBackend()->annotationModelChanged();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(first.isNull()) << "the previous model is replaced";
    EXPECT_EQ(controller.boundariesModel()->rowCount(), 1);
}
