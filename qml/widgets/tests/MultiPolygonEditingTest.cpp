// The polygon editing strategy: picking parts by clicks on their outlines, deleting polygons and
// holes, drawing a sub-polygon or hole point by point, one point per click, the tool bar and the
// listener.

#include "geometrywidgets/EditableMultiPolygonController.h"
#include "kwmap/MapService.h"
#include "ControllerAccess.h"
#include "geometrywidgets/EditableSAMController.h"

#include "kwproject/models/EditableGeometryItem.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

// Whether the implementation's selection is a hole (its own state, not on its interface).
class MultiPolygonEditingTestAccess {
public:
    static bool editingHoles(const EditableMultiPolygonControllerImpl& impl) { return impl.editingHoles; }
};

using editingToolEnums::ButtonId;

namespace {

QGeoPolygon square(double lat, double lon, double size)
{
    return QGeoPolygon({{lat + size, lon}, {lat + size, lon + size}, {lat, lon + size}, {lat, lon}});
}

QList<QGeoCoordinate> squarePath(double lat, double lon, double size)
{
    return square(lat, lon, size).perimeter();
}

struct Edit {
    std::unique_ptr<EditableGeometryItem> item;
    EditableGeometryItemController controller;

    Edit(QList<QGeoPolygon> polygons, geometry::VisualGeometryType visual = geometry::VisualGeometryType::ANNOTATION)
        : item(std::make_unique<EditableGeometryItem>(application::GeometryType::MULTIPOLYGON))
    {
        item->setVisualType(visual);
        item->setGeoPolygons(polygons);
        item->setCompleted(true);
        controller.setEditableGeometryItem(item.get());
        settle();
    }
    // The outline index fills in the background; a user's click comes later than that.
    static void settle() { QThreadPool::globalInstance()->waitForDone(); }
    EditableMultiPolygonControllerImpl* impl() const
    {
        return qobject_cast<EditableMultiPolygonControllerImpl*>(EditableGeometryItemControllerTestAccess::implementation(controller));
    }
    bool click(const QGeoCoordinate& point, int button = Qt::LeftButton) const
    {
        return impl()->onClick(application::MapPosition{}, 16, point, button);
    }
    EditableGeometryEditingToolsSettings* settings() const { return controller.editingToolsSettings(); }
};

QGeoPolygon withHoles()
{
    QGeoPolygon polygon = square(50.0, 8.0, 0.01);
    polygon.addHole(squarePath(50.001, 8.001, 0.002));
    polygon.addHole(squarePath(50.005, 8.005, 0.002));
    return polygon;
}

} // namespace

TEST(MultiPolygonEditing, ChosenForAreasButNotForSegmentationResults)
{
    Edit area({square(50, 8, 0.01)});
    EXPECT_TRUE(area.impl());
    Edit segmentation({square(50, 8, 0.01)}, geometry::VisualGeometryType::BOUNDARY_SAM);
    EXPECT_FALSE(segmentation.impl());
    EXPECT_TRUE(qobject_cast<EditableSAMControllerImpl*>(EditableGeometryItemControllerTestAccess::implementation(segmentation.controller)));
}

TEST(MultiPolygonEditing, ClicksPickPolygonsAndHoles)
{
    Edit e({withHoles(), square(50.02, 8.0, 0.01)});
    ASSERT_TRUE(e.impl());
    // At zoom 16 and latitude 50, 6 pixels are about 9 m (0.00008 degrees of latitude).
    struct Case { QGeoCoordinate point; int polygon; int hole; bool editingHoles; };
    const Case cases[] = {
        {{50.02, 8.005}, 1, -1, false},      // the second polygon's south edge
        {{50.00105, 8.002}, 0, 0, true},     // 5.5 m inside hole 0, by its edge
        {{50.005, 8.006}, 0, 1, true},       // hole 1's south edge
        {{50.009, 8.002}, 0, 1, true},       // deep inside polygon 0, far from every outline: kept
        {{49.99995, 8.008}, 0, -1, false},   // just outside polygon 0's south edge
        {{49.0, 7.0}, 0, -1, false},         // nothing: the selection stays
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(e.click(c.point));
        EXPECT_EQ(e.controller.polygonIndex(), c.polygon) << c.point.toString().toStdString();
        EXPECT_EQ(e.impl()->holeIndex(), c.hole) << c.point.toString().toStdString();
        EXPECT_EQ(MultiPolygonEditingTestAccess::editingHoles(*e.impl()), c.editingHoles);
    }
    // Other buttons, ctrl-clicks and double clicks are left to the map.
    EXPECT_FALSE(e.click({50.025, 8.005}, Qt::RightButton));
    EXPECT_EQ(e.controller.polygonIndex(), 0);
    EXPECT_FALSE(e.impl()->onClickCtrlPressed(application::MapPosition{}, 16, {50.025, 8.005}, Qt::LeftButton));
    EXPECT_FALSE(e.impl()->onDoubleClick(16, {50.025, 8.005}));
}

TEST(MultiPolygonEditing, DeletingPolygonsAndHolesMovesTheSelection)
{
    Edit e({withHoles(), square(50.02, 8.0, 0.01)});
    e.click({50.02, 8.005});
    EXPECT_TRUE(e.settings()->removingSelectedVisible());
    EXPECT_TRUE(e.settings()->removingSelectedEnabled());
    EXPECT_TRUE(e.settings()->dragableArrowVisible());
    e.controller.buttonClicked(ButtonId::DELETE);
    ASSERT_EQ(e.item->geoPolygons().size(), 1);
    EXPECT_EQ(e.controller.polygonIndex(), 0);
    EXPECT_EQ(e.impl()->holeIndex(), -1);
    // One polygon left: nothing to delete, no move handle.
    EXPECT_FALSE(e.settings()->removingSelectedEnabled());
    EXPECT_FALSE(e.settings()->dragableArrowVisible());

    Edit::settle();
    e.click({50.005, 8.006}); // hole 1's edge
    e.controller.buttonClicked(ButtonId::DELETE);
    EXPECT_EQ(e.item->geoPolygons()[0].holesCount(), 1);
    EXPECT_EQ(e.impl()->holeIndex(), 0);
    EXPECT_TRUE(MultiPolygonEditingTestAccess::editingHoles(*e.impl()));
    e.controller.buttonClicked(ButtonId::DELETE);
    EXPECT_EQ(e.item->geoPolygons()[0].holesCount(), 0);
    EXPECT_EQ(e.impl()->holeIndex(), -1);
    EXPECT_FALSE(MultiPolygonEditingTestAccess::editingHoles(*e.impl()));
    // The only polygon left is not offered for deletion.
    EXPECT_FALSE(e.settings()->removingSelectedEnabled());
    EXPECT_FALSE(e.settings()->removingSelectedVisible());
}

// A deleted polygon renumbers the ones after it: a click on an outline selects it by its new
// number, and the deleted one's outline is no longer found.
TEST(MultiPolygonEditing, AfterADeletionOutlinesAreFoundByTheirNewNumbers)
{
    Edit e({square(50, 8, 0.01), square(50.02, 8.0, 0.01), square(50.04, 8.0, 0.01)});
    e.click({50.0, 8.005});
    ASSERT_EQ(e.controller.polygonIndex(), 0);
    e.controller.buttonClicked(ButtonId::DELETE);
    ASSERT_EQ(e.item->geoPolygons().size(), 2);
    Edit::settle();
    e.click({50.04, 8.005}); // the former third polygon
    EXPECT_EQ(e.controller.polygonIndex(), 1);
    e.click({50.02, 8.005});
    EXPECT_EQ(e.controller.polygonIndex(), 0);
    e.click({50.0, 8.005}); // where the deleted one was: the selection stays
    EXPECT_EQ(e.controller.polygonIndex(), 0);
}

TEST(MultiPolygonEditing, InvalidSelectionDeletesNothing)
{
    Edit e({square(50, 8, 0.01), square(50.02, 8.0, 0.01)});
    ASSERT_TRUE(QMetaObject::invokeMethod(e.impl(), "selectPoints", Q_ARG(int, -1), Q_ARG(int, -1)));
    e.controller.buttonClicked(ButtonId::DELETE);
    EXPECT_EQ(e.item->geoPolygons().size(), 2);
    ASSERT_TRUE(QMetaObject::invokeMethod(e.impl(), "selectPoints", Q_ARG(int, 7), Q_ARG(int, -1)));
    e.controller.buttonClicked(ButtonId::DELETE);
    EXPECT_EQ(e.item->geoPolygons().size(), 2);
    // ADD_HOLE without a valid polygon starts nothing.
    e.controller.buttonClicked(ButtonId::ADD_HOLE);
    EXPECT_FALSE(e.controller.addingSubGeometry());
    EXPECT_TRUE(e.item->completed());
}

TEST(MultiPolygonEditing, DrawingASubPolygonOnePointPerClick)
{
    Edit e({square(50, 8, 0.01)});
    QSignalSpy finished(&e.controller, &EditableGeometryItemController::editGeometryFinished);
    e.controller.buttonClicked(ButtonId::ADD_SUB_POLYGON);
    ASSERT_TRUE(e.controller.addingSubGeometry());
    EXPECT_FALSE(e.item->completed());
    EXPECT_EQ(e.controller.polygonIndex(), 1);
    const QGeoCoordinate a(50.03, 8.0), b(50.03, 8.01), c(50.02, 8.01);
    e.click(a);
    e.controller.addPointToSelected(0, a); // the map item reports the same click
    e.click(b);
    EXPECT_EQ(e.item->geoPolygons()[1].perimeter().size(), 2);
    EXPECT_FALSE(e.settings()->acceptButtonEnabled());
    e.click(c);
    EXPECT_TRUE(e.settings()->acceptButtonEnabled());
    EXPECT_FALSE(e.settings()->removingSelectedVisible()); // hidden while drawing
    e.controller.buttonClicked(ButtonId::ACCEPT);
    EXPECT_FALSE(e.controller.addingSubGeometry());
    EXPECT_TRUE(e.item->completed());
    EXPECT_EQ(e.controller.polygonIndex(), 1);
    EXPECT_EQ(e.item->geoPolygons().size(), 2);
    EXPECT_EQ(finished.count(), 0); // accepting the part does not end the edit
    e.controller.buttonClicked(ButtonId::ACCEPT);
    EXPECT_EQ(finished.count(), 1);
}

TEST(MultiPolygonEditing, CancelledHoleIsRemoved)
{
    Edit e({square(50, 8, 0.01)});
    QSignalSpy canceled(&e.controller, &EditableGeometryItemController::editGeometryCanceled);
    EXPECT_TRUE(e.settings()->addingHoleVisible());
    e.controller.buttonClicked(ButtonId::ADD_HOLE);
    ASSERT_TRUE(e.controller.addingSubGeometry());
    EXPECT_EQ(e.impl()->holeIndex(), 0);
    e.click({50.005, 8.005});
    e.controller.buttonClicked(ButtonId::CANCEL);
    EXPECT_FALSE(e.controller.addingSubGeometry());
    EXPECT_EQ(e.item->geoPolygons()[0].holesCount(), 0);
    EXPECT_EQ(e.impl()->holeIndex(), -1);
    EXPECT_EQ(canceled.count(), 0);
    e.controller.buttonClicked(ButtonId::CANCEL);
    EXPECT_EQ(canceled.count(), 1);
}

TEST(MultiPolygonEditing, ObstaclesHaveNoHoleTool)
{
    Edit e({square(50, 8, 0.01)}, geometry::VisualGeometryType::OBSTACLE);
    EXPECT_FALSE(e.settings()->addingHoleVisible());
}

TEST(MultiPolygonEditing, CursorFollowsWhatIsUnderThePointer)
{
    Edit e({square(50, 8, 0.01)});
    // Without a picker the moves are not taken.
    EXPECT_FALSE(e.impl()->onPositionChanged(16, {50.005, 8.005}));
    // The picker shows its cursor through the map service.
    MapService map;
    MapItemPicker picker(&map);
    e.controller.setMapItemPicker(&picker);
    QSignalSpy cursorChanges(&picker, &MapItemPicker::cursorShapeChanged);
    EXPECT_TRUE(e.impl()->onPositionChanged(16, {50.0, 8.005}));
    EXPECT_EQ(map.mapCursor(), Qt::PointingHandCursor);
    e.impl()->onPositionChanged(16, {50.0, 8.006});
    EXPECT_EQ(cursorChanges.count(), 1); // the same cursor is not announced again
    e.impl()->onPositionChanged(16, {50.005, 8.005}); // inside, away from the outline
    EXPECT_EQ(map.mapCursor(), Qt::ArrowCursor);
    e.impl()->onPositionChanged(16, {49.0, 7.0});
    EXPECT_EQ(map.mapCursor(), Qt::ArrowCursor);
    e.controller.buttonClicked(ButtonId::ADD_SUB_POLYGON);
    e.impl()->onPositionChanged(16, {49.0, 7.0});
    EXPECT_EQ(map.mapCursor(), Qt::CrossCursor);
    EXPECT_EQ(cursorChanges.count(), 3);
    // A replaced picker keeps no listener of a destroyed implementation.
    MapItemPicker other(nullptr);
    e.controller.setMapItemPicker(&other);
    e.controller.setEditableGeometryItem(nullptr);
    picker.processClick(application::MapPosition{}, 16, {50.005, 8.005}, Qt::LeftButton);
    other.processClick(application::MapPosition{}, 16, {50.005, 8.005}, Qt::LeftButton);
}
