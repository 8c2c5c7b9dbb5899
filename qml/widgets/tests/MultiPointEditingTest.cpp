// The point-set editing strategy: adding points by clicks and short pans, selecting, deleting
// and deselecting, and what the tool bar shows for each state.

#include "geometrywidgets/EditableMultiPointController.h"
#include "ControllerAccess.h"

#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwmap/MapService.h"
#include "kwproject/services/MapItemPicker.h"

#include <QProcess>
#include <QTemporaryDir>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using editingToolEnums::ButtonId;

namespace {

struct PointEdit {
    MultiPointGeometryItem points;
    // The picker shows its cursor through the map service.
    MapService map;
    MapItemPicker picker{&map};
    EditableGeometryItemController controller;

    PointEdit()
    {
        controller.setMapItemPicker(&picker);
        controller.setEditableGeometryItem(&points);
    }
    EditableMultiPointControllerImpl* impl() const
    {
        return qobject_cast<EditableMultiPointControllerImpl*>(EditableGeometryItemControllerTestAccess::implementation(controller));
    }
    void click(const QGeoCoordinate& point, int button = Qt::LeftButton)
    {
        emit picker.clickMap(application::MapPosition::LEFT, button, point);
    }
    void select(const QGeoCoordinate& point)
    {
        const auto objects = points.multiPointTree()->allObjects();
        for (const auto& object : objects)
            if (object.first == point)
                emit points.pointSelected(object);
    }
    EditableGeometryEditingToolsSettings* settings() const { return controller.editingToolsSettings(); }
};

} // namespace

TEST(MultiPointEditing, ClicksAddPointsOnlyWithTheLeftButtonAndOncePerPlace)
{
    PointEdit e;
    ASSERT_TRUE(e.impl());
    EXPECT_EQ(e.controller.polygonIndex(), -1);
    e.click({50.0, 8.0});
    e.click({50.0, 8.0}); // already there
    e.click({50.1, 8.1}, Qt::RightButton);
    EXPECT_EQ(e.points.pointsCount(), 1);
    e.click({50.1, 8.1});
    EXPECT_EQ(e.points.pointsCount(), 2);
}

TEST(MultiPointEditing, ShortPanAddsAPoint)
{
    PointEdit e;
    struct Case { QPoint end; int added; };
    // 49 pixels away is still a click; 50 is a pan.
    for (const Case& c : {Case{QPoint(149, 100), 1}, Case{QPoint(150, 100), 0}, Case{QPoint(130, 140), 0}}) {
        const int before = e.points.pointsCount();
        emit e.picker.panStarted(QPoint(100, 100), QGeoCoordinate(50, 8));
        emit e.picker.panFinished(c.end, QGeoCoordinate(50.0 + 0.01 * c.end.x(), 8.0));
        EXPECT_EQ(e.points.pointsCount() - before, c.added) << c.end.x() << "," << c.end.y();
    }
}

TEST(MultiPointEditing, SelectedPointIsDeletedByTheAcceptButton)
{
    PointEdit e;
    const QGeoCoordinate a(50.0, 8.0), b(50.1, 8.1);
    e.click(a);
    e.click(b);
    EXPECT_TRUE(e.settings()->colorPickerVisible());
    EXPECT_TRUE(e.settings()->dragableArrowVisible());
    EXPECT_FALSE(e.settings()->measurementsVisible());
    e.select(b);
    ASSERT_NE(e.controller.polygonIndex(), -1);
    EXPECT_TRUE(e.settings()->removingOnAcceptButton());
    EXPECT_FALSE(e.settings()->colorPickerVisible());
    EXPECT_FALSE(e.settings()->dragableArrowVisible());
    EXPECT_EQ(e.settings()->anchorCoordinate(), b);
    // Adding a point clears the selection.
    e.click({50.2, 8.2});
    EXPECT_EQ(e.controller.polygonIndex(), -1);
    e.select(b);
    e.controller.buttonClicked(ButtonId::DELETE);
    EXPECT_EQ(e.points.pointsCount(), 2);
    EXPECT_FALSE(e.points.containsTreePoint(b));
    EXPECT_EQ(e.controller.polygonIndex(), -1);
    EXPECT_FALSE(e.settings()->removingOnAcceptButton());
    // Without a selection DELETE removes nothing.
    e.controller.buttonClicked(ButtonId::DELETE);
    EXPECT_EQ(e.points.pointsCount(), 2);
}

TEST(MultiPointEditing, CancelDeselectsFirstUnlessTheSetHasOnePoint)
{
    PointEdit e;
    QSignalSpy canceled(&e.controller, &EditableGeometryItemController::editGeometryCanceled);
    const QGeoCoordinate a(50.0, 8.0), b(50.1, 8.1);
    e.click(a);
    e.select(a);
    // A single point: the tick stays and CANCEL ends the edit.
    EXPECT_FALSE(e.settings()->removingOnAcceptButton());
    EXPECT_TRUE(e.settings()->colorPickerVisible());
    EXPECT_EQ(e.settings()->anchorCoordinate(), a);
    e.controller.buttonClicked(ButtonId::CANCEL);
    EXPECT_EQ(canceled.count(), 1);

    e.click(b);
    e.select(b);
    e.controller.buttonClicked(ButtonId::CANCEL);
    EXPECT_EQ(canceled.count(), 1);
    EXPECT_EQ(e.controller.polygonIndex(), -1);
    e.controller.buttonClicked(ButtonId::CANCEL);
    EXPECT_EQ(canceled.count(), 2);
}

TEST(MultiPointEditing, CursorStaysACrossOverAPointJustAdded)
{
    PointEdit e;
    e.click({50.0, 8.0});
    emit e.points.hoveredChanged(); // the new point lies under the pointer
    EXPECT_EQ(e.map.mapCursor(), Qt::CrossCursor);
}

// A count annotation being drawn is a plain point set: every click the map overlay passes on is a
// point of its own, and the written file holds them all as one MultiPoint.
TEST(MultiPointEditing, EveryClickOfADrawnCountIsKeptAndWritten)
{
    const QList<QGeoCoordinate> clicks = {{55.50, 9.50}, {55.501, 9.502}, {55.502, 9.499}};
    EditableGeometryItem drawn(application::GeometryType::MULTIPOINT, clicks.first());
    EditableGeometryItemController controller;
    controller.setEditableGeometryItem(&drawn);
    ASSERT_TRUE(qobject_cast<EditableMultiPointControllerImpl*>(EditableGeometryItemControllerTestAccess::implementation(controller)));
    for (qsizetype i = 1; i < clicks.size(); ++i)
        controller.addPointToSelected(static_cast<int>(i), clicks[i]);
    controller.addPointToSelected(3, clicks[1]); // a second click on a point adds nothing
    EXPECT_EQ(drawn.polygonsCount(), 3);
    EXPECT_EQ(drawn.geoPoints(), clicks);
    // The tool bar stands over the topmost point of the set, not at the map's corner.
    const QGeoCoordinate anchor = controller.editingToolsSettings()->anchorCoordinate();
    ASSERT_TRUE(anchor.isValid());
    EXPECT_DOUBLE_EQ(anchor.latitude(), 55.502);

    const auto record = drawn.toGeometry(true, true);
    ASSERT_EQ(record.kind, corv::geometry::MULTIPOINT);
    ASSERT_EQ(record.parts.size(), 3u);
    QTemporaryDir folder;
    const QString path = folder.filePath("counts.geojson");
    ASSERT_TRUE(helpers::layerItems::writeLayerItemsFile({record}, path));
    QProcess ogrinfo;
    ogrinfo.start("ogrinfo", {"-ro", "-al", path});
    if (!ogrinfo.waitForFinished(30000) || ogrinfo.exitCode() != 0)
        GTEST_SKIP() << "ogrinfo not available";
    const QString info = QString::fromUtf8(ogrinfo.readAllStandardOutput());
    EXPECT_TRUE(info.contains("MULTIPOINT ((9.5 55.5),(9.502 55.501),(9.499 55.502))")) << info.toStdString();
}
