// The zone grid's mouse area in a real Qt Quick window: cells from pointer positions, brush
// strokes and fill clicks on a real operation layer's zone grid, and the editing keys.
#include "../../../../domain/targeted_operations/tests/ZonesGridImageHistoryTestAccess.h"
#include "TopsMouseAreaTestAccess.h"
#include "tellan/controllers/TopsMouseArea.h"

#include "OperationLayerFixture.h"

#include "targeted_operations/services/TOpsGridRenderBackend.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"
#include "testing/QmlTestSupport.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace tops_test;
using tellan::entities::TopsMouseArea;
using tops::common::ToolbarAction;
using tops::services::TOperationToolbarService;
using tops::services::ZonesGridImageManager;

namespace {

// The map under the mouse area: counts the presses that reach it.
class MapStandIn : public QQuickItem {
public:
    // A QQuickItem accepts no mouse buttons by default, so without this call no press would ever
    // be delivered here, and the counter would stay at zero even when the area above lets a press
    // through.
    explicit MapStandIn(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        // Accepting makes this item the mouse grabber, so the matching release comes here too and
        // the press travels no further down.
        event->accept();
    }
};

// Builds the whole chain for each test: record, layer, image manager, toolbar service, render
// backend, then the window with the map and the mouse area. Each link takes pointers or references
// to earlier ones, so the order in SetUp matters, and the members are declared in the same order
// so that they are destroyed in reverse.
class TopsMouseAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        // The graphics API has to be chosen before the first QQuickWindow is created; the software
        // renderer needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // A shorter interval than the 1000 that TearDown sets again, so the waits on the history
        // end soon. It is a default, hence it is set before the manager and its history are built.
        tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(30);
        record = operationRecord();
        layer = std::make_unique<OperationLayer>(*record, nullptr);
        const auto grid = smallGrid();
        cells = int(grid->numberOfCells());
        // The tests address columns and rows by fixed indices up to 8, so a smaller grid would put
        // their clicks outside it.
        ASSERT_GE(cells, 10);
        manager = std::make_shared<ZonesGridImageManager>(nullptr, layer.get(), grid, provider);
        manager->updateZoneImageSource();
        manager->waitForIdle();
        // The history registers one operation for the starting image. Waiting for it here means
        // that whatever a test paints comes after that entry and is not mixed into it.
        ASSERT_TRUE(waitFor([this] { return manager->history()->numberOfOperations() == 1; }));
        toolbar = std::make_unique<TOperationToolbarService>(layer.get(), manager, nullptr);
        toolbar->setBrushSize(1);
        // Index 1 paints the value 2, which is what the tests look for in the zone image; "not 2"
        // therefore means that the cell was not painted or was painted over.
        layer->zoneDataModel()->setSelectedIndex(1); // zone value 2

        // Corner (0, 0) and corner (cells, cells), one past the last cell, span the full grid. The
        // first also serves as the top left of the rectangle and as the backend's origin, so pixel
        // (0, 0) of the window falls on the grid's corner.
        const auto a = grid->pixelToGeoCoordinate(0, 0), b = grid->pixelToGeoCoordinate(cells, cells);
        const QGeoCoordinate origin(a.latitude, a.longitude), far(b.latitude, b.longitude);
        render = std::make_unique<tops::services::TOpsGridRenderBackend>(grid, QGeoRectangle(origin, far), origin, 22.0);
        cell = render->cellSizeInPixels();
        // Positions are cut to whole pixels, so cells must be several pixels wide for a fraction
        // to stay in its cell. With a width of 4.1, column 2.5 becomes pixel 10, which is still
        // column 2.43.
        ASSERT_GT(cell.width(), 4.0);
        ASSERT_GT(cell.height(), 4.0);

        window = std::make_unique<QQuickWindow>();
        window->resize(int(cell.width() * cells) + 10, int(cell.height() * cells) + 10);
        // The map is created before the area. Siblings with equal z stack in creation order, so
        // the area lies on top and the map receives the presses that the area does not take.
        map = new MapStandIn(window->contentItem());
        map->setSize(window->size());
        area = new TopsMouseArea(window->contentItem());
        area->setSize(window->size());
        area->setMap(map);
        area->setGridRenderBackend(render.get());
        area->setToolbarService(toolbar.get());
        area->setHotkeysEnabled(true);
        window->show();
        // Offscreen windows may never report exposure; events reach them all the same.
        (void)QTest::qWaitForWindowExposed(window.get(), 200);
    }
    void TearDown() override
    {
        // Deletes the content item and with it the map and the area, while the toolbar service and
        // the render backend whose pointers the area holds still exist. The raw pointers map and
        // area are dangling from here on.
        window.reset();
        tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(1000);
    }
    // Turns a position counted in cells into a window pixel; a fraction of .5 aims at the middle
    // of a cell. With cells of 20 by 20 pixels, at(2.5, 3.5) is pixel (50, 70), inside column 2
    // and row 3.
    QPoint at(double column, double row) const { return QPoint(int(column * cell.width()), int(row * cell.height())); }
    QImage zones()
    {
        // Painting may still be in progress when a mouse event returns, so the manager has to be
        // idle before its image is read. The image is returned by value, which lets a test keep
        // one and compare it with a later one.
        manager->waitForIdle();
        return *manager->zoneGridImage();
    }
    // Calls the area's key handlers directly instead of sending the event through the window, so
    // the key tests do not depend on the window being active. Set repeat to imitate the events of
    // a key that is held down.
    void key(QEvent::Type type, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
    {
        QKeyEvent event(type, code, modifiers, QString(), repeat);
        if (type == QEvent::KeyPress)
            tellan::entities::TopsMouseAreaTestAccess::keyPressed(*area, &event);
        else
            tellan::entities::TopsMouseAreaTestAccess::keyReleased(*area, &event);
    }

    // Declared first and so destroyed last, after everything that may still use the project
    // location.
    ProjectsLocation location;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_mouse_area_provider")};
    std::unique_ptr<data::storage::Layer> record;
    std::unique_ptr<OperationLayer> layer;
    std::shared_ptr<ZonesGridImageManager> manager;
    std::unique_ptr<TOperationToolbarService> toolbar;
    std::unique_ptr<tops::services::TOpsGridRenderBackend> render;
    QSizeF cell;
    int cells = 0;
    std::unique_ptr<QQuickWindow> window;
    // Both items belong to the window's content item; these pointers own nothing.
    MapStandIn* map = nullptr;
    TopsMouseArea* area = nullptr;
};

} // namespace

TEST_F(TopsMouseAreaTest, PointerPositionsBecomeCellsAndMovesWithinACellEmitNothing)
{
    toolbar->setAction(ToolbarAction::BRUSH);
    QSignalSpy hovered(area, &TopsMouseArea::hoveredGridCellChanged);
    // With cells of 20 by 20 pixels the first case gives x = floor(39.9) = 39 and y = ceil(40) =
    // 40, cell (1, 2), just inside its right and top edges. The second, pixel (30, 50), is the
    // same cell and must emit nothing. The last gives (119, 141), cell (5, 7). Starting from (0,
    // 0), three signals are expected.
    const struct {
        double x, y;
        QPoint cell;
    } cases[] = {{1.995, 2.0, {1, 2}}, {1.5, 2.5, {1, 2}}, {0.2, 0.2, {0, 0}}, {5.99, 7.01, {5, 7}}};
    int expectedSignals = 0;
    // Taken from the area rather than assumed, so the first case counts as a change just when it
    // really is one.
    QPoint last = area->hoveredGridCell();
    for (const auto& c : cases) {
        // Whole pixels: x rounded down and y up keep the positions inside the intended cells.
        QTest::mouseMove(window.get(), QPoint(int(std::floor(c.x * cell.width())), int(std::ceil(c.y * cell.height()))));
        EXPECT_EQ(area->hoveredGridCell(), c.cell) << c.x << " " << c.y;
        if (c.cell != last)
            ++expectedSignals;
        last = c.cell;
    }
    EXPECT_EQ(hovered.count(), expectedSignals);
}

// The hovered cell starts at the corner one and stays where the pointer left the grid: the page's
// outline hides itself while the pointer is elsewhere.
TEST_F(TopsMouseAreaTest, TheHoveredCellStartsAtTheCornerAndStaysWhenThePointerLeaves)
{
    toolbar->setAction(ToolbarAction::BRUSH);
    EXPECT_EQ(area->hoveredGridCell(), QPoint(0, 0));
    QTest::mouseMove(window.get(), at(2.5, 3.5));
    EXPECT_EQ(area->hoveredGridCell(), QPoint(2, 3));
    QSignalSpy hovered(area, &TopsMouseArea::hoveredGridCellChanged);
    // Sent straight to the area with a position outside it. Turned into a cell, (-1, -1) would
    // replace (2, 3), so the checks below show that leaving does not go through the conversion.
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(at(2.5, 3.5)));
    QCoreApplication::sendEvent(area, &leave);
    EXPECT_EQ(area->hoveredGridCell(), QPoint(2, 3));
    EXPECT_EQ(hovered.count(), 0);
}

TEST_F(TopsMouseAreaTest, BrushDragPaintsEveryEnteredCellAndKeepsTheMapStill)
{
    toolbar->setAction(ToolbarAction::BRUSH);
    QTest::mouseMove(window.get(), at(2.5, 3.5));
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, at(2.5, 3.5));
    // While the stroke lasts, the area holds this property of the map at false, so the same drag
    // does not pan the map as well. The release must set it to true again.
    EXPECT_FALSE(map->property(tellan::entities::TopsMouseAreaTestAccess::gestureProperty()).toBool());
    for (int column = 3; column <= 6; ++column)
        QTest::mouseMove(window.get(), at(column + 0.5, 3.5));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, at(6.5, 3.5));
    EXPECT_TRUE(map->property(tellan::entities::TopsMouseAreaTestAccess::gestureProperty()).toBool()) << "the map may pan again";
    EXPECT_EQ(map->presses, 0);
    // The brush size is 1, so the stroke marks row 3 alone: column 7, just past its end, and the
    // cell below column 3 must stay as they were.
    const QImage image = zones();
    for (int column = 3; column <= 6; ++column)
        EXPECT_EQ(pixel(image, column, 3), 2) << column;
    EXPECT_NE(pixel(image, 7, 3), 2);
    EXPECT_NE(pixel(image, 3, 4), 2);
}

TEST_F(TopsMouseAreaTest, ControlHandsThePressToTheMapAndFillsNothing)
{
    toolbar->setAction(ToolbarAction::FILL);
    const QImage before = zones();
    QTest::mouseMove(window.get(), at(4.5, 4.5), -1);
    // No key event is sent here. The area learns of Control from the modifiers of the mouse event,
    // and the later click without modifiers clears the state in the same way.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::ControlModifier, at(4.5, 4.5));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::ControlModifier, at(4.5, 4.5));
    EXPECT_EQ(map->presses, 1) << "the map pans";
    EXPECT_TRUE(area->ctrlPressed());
    // Compares the entire image, because a fill can change cells far from the one clicked.
    EXPECT_EQ(zones(), before);
    // Without Control the click fills.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at(4.5, 4.5));
    EXPECT_EQ(pixel(zones(), 4, 4), 2);
    EXPECT_FALSE(area->ctrlPressed());
}

TEST_F(TopsMouseAreaTest, SpaceHidesTheGridWhileHeldAndAutoRepeatedReleasesDoNothing)
{
    toolbar->setAction(ToolbarAction::BRUSH);
    key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(tellan::entities::TopsMouseAreaTestAccess::spacePanning(*area));
    EXPECT_FALSE(toolbar->gridAndFillingVisible());
    // With no accepted buttons Qt passes the press to the item beneath, which is how the left
    // button comes to pan the map while the area stays visible.
    EXPECT_EQ(area->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_TRUE(map->property(tellan::entities::TopsMouseAreaTestAccess::gestureProperty()).toBool());
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at(1.5, 1.5));
    EXPECT_EQ(map->presses, 1) << "the left button pans the map";
    // A held key can deliver releases marked as auto-repeat. Ending the panning on one of them
    // would make the grid flicker while Space is still down.
    key(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, true);
    EXPECT_TRUE(tellan::entities::TopsMouseAreaTestAccess::spacePanning(*area));
    key(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_FALSE(tellan::entities::TopsMouseAreaTestAccess::spacePanning(*area));
    EXPECT_TRUE(toolbar->gridAndFillingVisible());
    EXPECT_EQ(area->acceptedMouseButtons(), Qt::LeftButton);
}

TEST_F(TopsMouseAreaTest, ShiftPaintsTheEmptyZoneUntilReleasedOrTheMapIsLeft)
{
    toolbar->setAction(ToolbarAction::BRUSH);
    // The cell gets the value 2 first; otherwise painting the empty zone over it would change
    // nothing that the test could see.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at(2.5, 2.5));
    EXPECT_EQ(pixel(zones(), 2, 2), 2);
    key(QEvent::KeyPress, Qt::Key_Shift);
    EXPECT_TRUE(tellan::entities::TopsMouseAreaTestAccess::emptyZoneToggled(*area));
    EXPECT_TRUE(layer->zoneDataModel()->emptyCellsSelected());
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at(2.5, 2.5));
    EXPECT_NE(pixel(zones(), 2, 2), 2) << "the empty zone was painted";
    QEvent leave(QEvent::Leave);
    // The event goes to the map and not to the area, so the area has to watch the map's events to
    // end the toggle.
    QCoreApplication::sendEvent(map, &leave);
    EXPECT_FALSE(tellan::entities::TopsMouseAreaTestAccess::emptyZoneToggled(*area));
    EXPECT_FALSE(layer->zoneDataModel()->emptyCellsSelected());
    // The leave has already put the zone back. If the late release toggled once more, the empty
    // zone would be selected with no key held.
    key(QEvent::KeyRelease, Qt::Key_Shift);
    EXPECT_FALSE(layer->zoneDataModel()->emptyCellsSelected()) << "the release toggles nothing back";
}

TEST_F(TopsMouseAreaTest, TurningHotkeysOffRestoresGridButtonsZoneAndControl)
{
    toolbar->setAction(ToolbarAction::BRUSH);
    // Three keys are pressed and none is released, so turning the hotkeys off has to undo all
    // their effects by itself.
    key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    key(QEvent::KeyPress, Qt::Key_Space);
    key(QEvent::KeyPress, Qt::Key_Shift);
    EXPECT_TRUE(area->ctrlPressed());
    area->setHotkeysEnabled(false);
    EXPECT_FALSE(area->ctrlPressed());
    EXPECT_FALSE(tellan::entities::TopsMouseAreaTestAccess::spacePanning(*area));
    EXPECT_TRUE(toolbar->gridAndFillingVisible());
    EXPECT_EQ(area->acceptedMouseButtons(), Qt::LeftButton);
    EXPECT_FALSE(layer->zoneDataModel()->emptyCellsSelected());
    // Keys do nothing now.
    key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_FALSE(tellan::entities::TopsMouseAreaTestAccess::spacePanning(*area));
}

TEST_F(TopsMouseAreaTest, TextFieldsKeepSpaceAndShiftButControlZStillUndoes)
{
    toolbar->setAction(ToolbarAction::BRUSH);
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at(8.5, 8.5));
    ASSERT_EQ(pixel(zones(), 8, 8), 2);
    // The history records a stroke after its debounce interval, so Control+Z right after the click
    // would find nothing to undo.
    ASSERT_TRUE(waitFor([this] { return toolbar->undoPossible(); }));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextInput { width: 50; height: 20 }", QUrl());
    std::unique_ptr<QObject> created(component.create());
    auto* input = qobject_cast<QQuickItem*>(created.get());
    ASSERT_NE(input, nullptr) << component.errorString().toStdString();
    // Gives the field a place in the window, without which it could not take active focus.
    // Ownership stays with the unique_ptr, since the parent item is a visual parent.
    input->setParentItem(window->contentItem());
    input->forceActiveFocus();
    ASSERT_TRUE(input->hasActiveFocus());
    key(QEvent::KeyPress, Qt::Key_Space);
    key(QEvent::KeyPress, Qt::Key_Shift);
    EXPECT_FALSE(tellan::entities::TopsMouseAreaTestAccess::spacePanning(*area));
    EXPECT_FALSE(tellan::entities::TopsMouseAreaTestAccess::emptyZoneToggled(*area));
    QSignalSpy undone(toolbar.get(), &TOperationToolbarService::undoToolUsed);
    key(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undone.count(), 1);
    EXPECT_NE(pixel(zones(), 8, 8), 2);
    // Takes the field out of the window before it is destroyed, ahead of the component and the
    // engine that were declared before it.
    input->setParentItem(nullptr);
}

TEST_F(TopsMouseAreaTest, WithoutToolTheAreaIsHiddenAndIgnoresTheMouse)
{
    toolbar->setAction(ToolbarAction::BRUSH);
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(area->acceptHoverEvents());
    toolbar->setAction(ToolbarAction::NONE);
    EXPECT_FALSE(area->isVisible());
    EXPECT_FALSE(area->acceptHoverEvents());
    // An invisible item receives no mouse events, so the click lands on the map.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, at(1.5, 1.5));
    EXPECT_EQ(map->presses, 1);
}
