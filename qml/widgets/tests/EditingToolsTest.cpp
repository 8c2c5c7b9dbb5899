// The tool bar of a geometry edit over a real controller: which tools load for which settings,
// what the accept button shows and sends, cancel, and the measurement tool's active mark.

#include "geometrywidgets/EditableGeometryItemController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include "ControlWindow.h"

#include <gtest/gtest.h>

#include <memory>

// Drives the editing tool bar, its placement on a map, the drag arrow and the content dropdown
// through real windows. Tests change the controller's settings object, the QML reacts by loading,
// hiding or moving tools, and clicks come back as controller signals, changed settings or a moved
// geometry. The dropdown tests replace the application object with a recording one and emit its
// signal by hand to stand for the end of the map animation. The window structs share createWindow
// and show, and tests assert the window before using the other members.
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

namespace {

QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    return tillora::testing::ControlWindow::findItem(item, name);
}

// Creates the window of a QML document that imports the geometry widgets; null with the errors.
std::unique_ptr<QQuickWindow> createWindow(QQmlEngine& engine, const QByteArray& qml, QString* errors)
{
    tillora::testing::guiApplication();
    // Lets the engine look for module directories under the root of the compiled-in resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/tools_test.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    // The error text is written on failure alone, and the window comes back hidden so that the
    // caller can finish its setup before calling show.
    if (!window)
        *errors = component.errorString();
    return window;
}

void show(QQuickWindow& window)
{
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
}

// The tool bar over a controller without a geometry. The window property valid feeds
// isGeometryValid, so a test can switch validity from C++. The engine comes before the window so
// that it is destroyed after it.
struct ToolsWindow {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    EditableGeometryItemController* controller = nullptr;
    QQuickItem* tools = nullptr;
    QString errors;

    ToolsWindow()
    {
        // The bar stands at x = 150 because the left tools extend to negative x inside it and
        // would otherwise fall outside the window.
        window = createWindow(engine, R"(
            import QtQuick
            import com.kwarel.GeometryWidgets 1.0
            Window {
                width: 400; height: 200
                property alias controller: controller
                property bool valid: true
                EditableGeometryItemController { id: controller; editableGeometryItem: null; mapItemPicker: null }
                EditableGeometryEditingTools { objectName: "tools"; x: 150; y: 80
                    controller: controller; isGeometryValid: parent.Window.window.valid }
            })", &errors);
        if (!window)
            return;
        controller = window->property("controller").value<EditableGeometryItemController*>();
        tools = findItem(window->contentItem(), "tools");
        show(*window);
    }
    // Searches again on each call, because tools come and go with their loaders and a kept pointer
    // could outlive its item.
    QQuickItem* item(const char* name) const { return findItem(window->contentItem(), name); }
    // Clicks the centre of the item, converted to scene coordinates because QTest expects window
    // positions. The target must not be null.
    void click(QQuickItem* target) const
    {
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
};

} // namespace

TEST(EditingTools, AcceptShowsAndSendsDeleteWhenRemovingOnAccept)
{
    ToolsWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    ASSERT_TRUE(w.controller && w.tools);
    auto* settings = w.controller->editingToolsSettings();
    settings->setAcceptButtonEnabled(true);
    QQuickItem* accept = w.item("acceptButton");
    ASSERT_TRUE(accept);
    EXPECT_TRUE(accept->isEnabled());
    EXPECT_TRUE(accept->property("imageSource").toString().endsWith("tick.svg"));
    EXPECT_EQ(w.tools->property("acceptButtonToolTip").toString(), "Accept");

    // The spy stands before the mode change, so it covers both clicks: the first must leave the
    // count at 0, the second must bring it to 1.
    QSignalSpy finished(w.controller, &EditableGeometryItemController::editGeometryFinished);
    settings->setRemovingOnAcceptButton(true);
    EXPECT_TRUE(accept->property("imageSource").toString().endsWith("delete-16.svg"));
    EXPECT_EQ(w.tools->property("acceptButtonToolTip").toString(), "Delete");
    w.click(accept);
    EXPECT_EQ(finished.count(), 0); // DELETE, not ACCEPT
    // The same button is clicked again after the mode is switched back, so the earlier silence
    // comes from the delete mode and not from a click that missed.
    settings->setRemovingOnAcceptButton(false);
    w.click(accept);
    EXPECT_EQ(finished.count(), 1);

    QSignalSpy canceled(w.controller, &EditableGeometryItemController::editGeometryCanceled);
    w.click(w.item("cancelButton"));
    EXPECT_EQ(canceled.count(), 1);
}

TEST(EditingTools, InvalidGeometryDisablesAcceptAndUnloadsLeftTools)
{
    ToolsWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    auto* settings = w.controller->editingToolsSettings();
    settings->setAcceptButtonEnabled(true);
    settings->setAddingHoleVisible(true);
    settings->setAddingHoleEnabled(true);
    QQuickItem* left = w.item("leftTools");
    // One visible tool is enough to activate the loader. The sub-polygon tool is loaded with it
    // but stays hidden, so a loaded tool must not be taken for a visible one.
    EXPECT_TRUE(left->property("active").toBool());
    EXPECT_TRUE(w.item("holeTool") && w.item("holeTool")->isVisible());
    EXPECT_FALSE(w.item("subPolygonTool")->isVisible());
    // The left tools sit left of the bar, the margin apart.
    EXPECT_DOUBLE_EQ(left->x() + left->width(), -5);
    // The accept setting is still true here, so the button needs both that setting and a valid
    // geometry.
    w.window->setProperty("valid", false);
    EXPECT_FALSE(left->property("active").toBool());
    EXPECT_FALSE(w.item("acceptButton")->isEnabled());
}

TEST(EditingTools, RightToolsLoadOnlyWhenOneIsVisible)
{
    ToolsWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    auto* settings = w.controller->editingToolsSettings();
    QQuickItem* right = w.item("rightTools");
    EXPECT_FALSE(right->property("active").toBool());
    // The measurement tool alone activates the loader, and the delete and colour tools come along
    // hidden.
    settings->setMeasurementsVisible(true);
    ASSERT_TRUE(right->property("active").toBool());
    QQuickItem* measurement = w.item("measurementTool");
    ASSERT_TRUE(measurement);
    EXPECT_FALSE(measurement->property("bubbleEnabled").toBool());
    // The click travels back through the controller's settings: measurementsEnabled turns true,
    // and bubbleEnabled, false before, then shows the active mark.
    w.click(w.item("measurementTool")->findChild<QQuickItem*>("toolButton"));
    EXPECT_TRUE(settings->measurementsEnabled());
    EXPECT_TRUE(measurement->property("bubbleEnabled").toBool());
    EXPECT_FALSE(w.item("deleteTool")->isVisible());
    EXPECT_FALSE(w.item("colorTool")->isVisible());
    // Tool bubbles take half the bar bubble's width and its height.
    QObject* bubble = w.tools->property("bubble").value<QObject*>();
    // The half width is rounded to a whole pixel: a bubble 45 wide would give 22.5 and so a tool
    // of 23.
    EXPECT_EQ(measurement->width(), std::round(bubble->property("bubbleWidth").toInt() / 2.0));
    EXPECT_EQ(measurement->height(), bubble->property("bubbleHeight").toInt());
    // After this the loader is inactive, so the measurement pointer must not be used any more.
    settings->setMeasurementsVisible(false);
    EXPECT_FALSE(right->property("active").toBool());
}

#include "kwfwidgets/KwfMap.h"
#include "kwproject/models/EditableGeometryItem.h"

namespace {

// A map with the placed tool bar and the drag arrow of one square field's edit.
struct MapToolsWindow {
    // The engine outlives the window. The struct owns the field and the controller gets a plain
    // pointer to it, so the field must stay alive while the controller is in use.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<EditableGeometryItem> field;
    EditableGeometryItemController* controller = nullptr;
    KwfMap* map = nullptr;
    QString errors;

    MapToolsWindow()
    {
        window = createWindow(engine, R"(
            import QtQuick
            import QtPositioning
            import KwfWidgets 1.0
            import com.kwarel.GeometryWidgets 1.0
            Window {
                width: 600; height: 400
                property alias controller: controller
                property alias map: map
                property alias tools: tools
                property alias arrow: arrow
                EditableGeometryItemController { id: controller; editableGeometryItem: null; mapItemPicker: null }
                KwfMap { id: map; anchors.fill: parent
                    center: QtPositioning.coordinate(50.005, 8.005); zoomLevel: 15 }
                GeometryEditTools { id: tools; map: map; controller: controller; editingGeometry: true; verticalShift: 7 }
                EditableGeometryDragableArrow { id: arrow; map: map; editingController: controller }
            })", &errors);
        if (!window)
            return;
        controller = window->property("controller").value<EditableGeometryItemController*>();
        map = window->property("map").value<KwfMap*>();
        field = std::make_unique<EditableGeometryItem>(application::GeometryType::POLYGON);
        // Two parts: the move handle shows only for geometries of more than one polygon.
        field->setGeoPolygons({QGeoPolygon({{50.01, 8.0}, {50.01, 8.01}, {50.0, 8.01}, {50.0, 8.0}}),
                               QGeoPolygon({{50.01, 8.02}, {50.01, 8.03}, {50.0, 8.03}, {50.0, 8.02}})});
        // The item gets its polygons and is marked completed before the controller receives it, so
        // the controller starts from a finished geometry.
        field->setCompleted(true);
        controller->setEditableGeometryItem(field.get());
        show(*window);
    }
    // Takes the name of a window alias, tools or arrow. Both objects expose active, and tools also
    // exposes the loaded bar as item, which can be null while inactive.
    QObject* loader(const char* name) const { return window->property(name).value<QObject*>(); }
    // Goes from coordinate to map pixel to scene pixel, rounded to a whole pixel for mouse events.
    QPoint at(const QGeoCoordinate& c) const { return map->mapToScene(map->fromCoordinate(c, false)).toPoint(); }
};

} // namespace

TEST(EditingToolsOnMap, BarSitsAboveTheAnchorAndHidesWithTheSettings)
{
    MapToolsWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    auto* settings = w.controller->editingToolsSettings();
    const QGeoCoordinate anchor(50.008, 8.004);
    settings->setAnchorCoordinate(anchor);
    QObject* tools = w.loader("tools");
    ASSERT_TRUE(tools->property("active").toBool());
    auto* bar = tools->property("item").value<QQuickItem*>();
    ASSERT_TRUE(bar);
    QQuickItem* source = findItem(bar, "editingTools");
    ASSERT_TRUE(source);
    // The reference point is the middle of the bar's lower edge, rounded the way whole-pixel
    // placement would be, which is why the comparison allows 1 px.
    const QPointF bottomCentre = source->mapToScene(QPointF(std::round(source->width() / 2), std::round(source->height())));
    const QPointF anchorPoint = w.map->mapToScene(w.map->fromCoordinate(anchor, false));
    EXPECT_NEAR(bottomCentre.x(), anchorPoint.x(), 1.0);
    // Scene y grows downwards, so subtracting the verticalShift of 7 means 7 px above the anchor.
    EXPECT_NEAR(bottomCentre.y(), anchorPoint.y() - 7, 1.0);
    // The anchor is still set, so this shows that the visibility setting alone is enough to unload
    // the bar.
    settings->setIsVisible(false); // e.g. segmentation before any polygon exists
    EXPECT_FALSE(tools->property("active").toBool());
}

// A shape at the map's edge (an outline that reaches the top, a corner by the side): the bar is
// not cut off by the map's edge but slides inside it, where a click on its button reaches it.
TEST(EditingToolsOnMap, BarAtTheMapsEdgeStaysInsideAndTakesClicks)
{
    MapToolsWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    auto* settings = w.controller->editingToolsSettings();
    QObject* tools = w.loader("tools");
    const QRectF shown(QPointF(0, 0), w.map->size());
    // Looks the bar up again for each case and returns its children's bounds in map coordinates.
    // Without a bar the rectangle is empty, which the assertion in the loop catches.
    const auto barBox = [&] {
        auto* bar = tools->property("item").value<QQuickItem*>();
        QQuickItem* source = bar ? findItem(bar, "editingTools") : nullptr;
        return source ? source->mapRectToItem(w.map, source->childrenRect()) : QRectF();
    };
    struct Case {
        const char* where;
        QPointF at; // the anchor, in map pixels
    };
    // The anchors lie near or beyond an edge, plus one in the middle as a control: there the bar
    // must not be shifted, and its lower edge belongs at 200 - 7 = 193.
    for (const Case& c : {Case{"top", {300, 2}}, Case{"above the top", {300, -40}}, Case{"top left", {3, 3}},
                          Case{"right", {598, 200}}, Case{"middle", {300, 200}}}) {
        settings->setAnchorCoordinate(w.map->toCoordinate(c.at, false));
        // Gives the bar time to move to the new anchor before it is measured.
        QTest::qWait(50);
        const QRectF box = barBox();
        ASSERT_FALSE(box.isEmpty()) << c.where;
        EXPECT_GE(box.top(), 0.0) << c.where;
        EXPECT_GE(box.left(), 0.0) << c.where;
        // Half a pixel is allowed for rounding at the far edge.
        EXPECT_LE(box.right(), shown.right() + 0.5) << c.where;
        if (QByteArray(c.where) == "middle") { // away from the edges the bar keeps its place
            EXPECT_NEAR(box.bottom(), c.at.y() - 7, 1.0);
        }
    }
    // Unshifted, the bar would end at y = 2 - 7 = -5, wholly above the window, so a click can
    // reach its button only if the bar has slid inside.
    settings->setAnchorCoordinate(w.map->toCoordinate(QPointF(300, 2), false));
    QTest::qWait(50);
    auto* bar = tools->property("item").value<QQuickItem*>();
    QQuickItem* cancel = findItem(bar, "cancelButton");
    ASSERT_TRUE(cancel);
    QSignalSpy cancelled(w.controller, SIGNAL(editGeometryCanceled()));
    QTest::mouseClick(w.window.get(), Qt::LeftButton, {},
                      cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
    EXPECT_EQ(cancelled.count(), 1);
}

TEST(EditingToolsOnMap, ArrowDragMovesTheWholeGeometryAndOtherPressesPassOn)
{
    MapToolsWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    auto* settings = w.controller->editingToolsSettings();
    const QGeoCoordinate arrowAt(50.005, 8.005);
    settings->setDragableArrowPosition(arrowAt);
    settings->setDragableArrowVisible(true);
    QObject* arrow = w.loader("arrow");
    ASSERT_TRUE(arrow->property("active").toBool());

    // The first corner stands for the whole geometry. It is held by value, so later changes to the
    // field do not alter it.
    const QGeoCoordinate before = w.field->geoPolygons().first().coordinateAt(0);
    // A press away from the arrow is not taken: the map sees a pan.
    QSignalSpy panStarted(w.map, SIGNAL(panStarted()));
    // This point is inside the field but away from the arrow, so the check below shows that a
    // press on the geometry itself does not move it.
    const QPoint away = w.at(QGeoCoordinate(50.002, 8.001));
    QTest::mousePress(w.window.get(), Qt::LeftButton, {}, away);
    QTest::mouseMove(w.window.get(), away + QPoint(30, 0));
    QTest::mouseMove(w.window.get(), away + QPoint(60, 0));
    QTest::mouseRelease(w.window.get(), Qt::LeftButton, {}, away + QPoint(60, 0));
    EXPECT_EQ(w.field->geoPolygons().first().coordinateAt(0), before);

    // Dragging the arrow by (dx, dy) pixels moves the field by the same map distance.
    const QPoint start = w.at(arrowAt);
    // Converts the rounded pixel back instead of using arrowAt, so the expected shift is measured
    // between the whole pixels the mouse really visits. The start pixel is also computed after the
    // pan above, which may have moved the map under the arrow.
    const QGeoCoordinate startCoordinate = w.map->toCoordinate(w.map->mapFromScene(start), false);
    const QPoint end = start + QPoint(40, -25);
    QTest::mousePress(w.window.get(), Qt::LeftButton, {}, start);
    QTest::mouseMove(w.window.get(), start + QPoint(20, -10));
    QTest::mouseMove(w.window.get(), start + QPoint(35, -20));
    // The last move stopped at (35, -20) and the release is at (40, -25), so the final 5 px each
    // way must be taken from the release event.
    QTest::mouseRelease(w.window.get(), Qt::LeftButton, {}, end);
    // Converted after the drag with the map as it is then. The comparison holds only if dragging
    // the arrow did not pan the map as well.
    const QGeoCoordinate endCoordinate = w.map->toCoordinate(w.map->mapFromScene(end), false);
    const QGeoCoordinate after = w.field->geoPolygons().first().coordinateAt(0);
    EXPECT_NEAR(after.latitude() - before.latitude(), endCoordinate.latitude() - startCoordinate.latitude(), 1e-9);
    EXPECT_NEAR(after.longitude() - before.longitude(), endCoordinate.longitude() - startCoordinate.longitude(), 1e-9);
    // Rules out a match by standing still, where a shift of about zero would satisfy the two
    // checks above if the map had followed the mouse.
    EXPECT_GT(std::abs(after.longitude() - before.longitude()), 1e-5);
}

namespace {

// The current project's map service as the dropdown reaches it, recording the animation request.
QByteArray appManagerStandIn()
{
    // Requests are stored and not carried out, so the test decides when the bounds count as
    // visible by emitting animatedBoundsVisible. The array is changed in place by push, which
    // sends no change signal, so readers fetch the property anew.
    return R"(
        import QtQuick
        QtObject {
            property QtObject currentProject: QtObject {
                property QtObject mapService: QtObject {
                    signal animatedBoundsVisible()
                    property var requests: []
                    function animateMapUntilBoundsVisible(box, bottomLeftMargin, topRightMargin) {
                        requests.push({ box: box, bottomLeft: bottomLeftMargin, topRight: topRightMargin })
                    }
                }
            }
        })";
}

struct DropdownWindow {
    QQmlEngine engine;
    std::unique_ptr<QObject> appManager;
    std::unique_ptr<QQuickWindow> window;
    KwfMap* map = nullptr;
    QObject* dropdown = nullptr;
    QObject* service = nullptr;
    QString errors;

    DropdownWindow()
    {
        appManager = tillora::testing::createQml(engine, appManagerStandIn(), &errors);
        if (!appManager)
            return;
        // Must come before the window is created, so that the name AppManager resolves when the
        // dropdown's bindings and handlers first run. The context keeps a plain pointer, and
        // ownership stays with this struct.
        engine.rootContext()->setContextProperty("AppManager", appManager.get());
        // Follows the property path the dropdown uses, so the test and the dropdown talk to the
        // same service object.
        service = appManager->property("currentProject").value<QObject*>()->property("mapService").value<QObject*>();
        window = createWindow(engine, R"(
            import QtQuick
            import QtPositioning
            import KwfWidgets 1.0
            import com.kwarel.GeometryWidgets 1.0
            Window {
                width: 600; height: 400
                property alias map: map
                property alias dropdown: dropdown
                KwfMap { id: map; anchors.fill: parent
                    center: QtPositioning.coordinate(50.005, 8.005); zoomLevel: 15 }
                GeometryEditDropdown { id: dropdown; map: map; width: 200; height: 100; editingContent: true
                    boundingBox: QtPositioning.rectangle(QtPositioning.coordinate(50.01, 8.0),
                                                         QtPositioning.coordinate(50.0, 8.01)) }
            })", &errors);
        if (!window)
            return;
        map = window->property("map").value<KwfMap*>();
        dropdown = window->property("dropdown").value<QObject*>();
        show(*window);
    }
    void showAt(const QGeoCoordinate& c, double dx, double dy) const
    {
        // Untyped parameters of a QML function are QVariant to the meta-object system, so the
        // arguments are passed as QVariant for the call to match.
        QMetaObject::invokeMethod(dropdown, "showOnMapFromCoordinate", Q_ARG(QVariant, QVariant::fromValue(c)),
                                  Q_ARG(QVariant, dx), Q_ARG(QVariant, dy));
    }
    QVariantMap lastRequest() const
    {
        const QVariantList requests = service->property("requests").toList();
        // The empty map stands for no request yet. Reading a size from it would give an invalid
        // size and not fail by itself, so assert first where the difference matters.
        return requests.isEmpty() ? QVariantMap{} : requests.last().toMap();
    }
};

} // namespace

TEST(GeometryEditDropdown, AsksForTheMapAnimationFirstAndOpensWhenTheBoundsAreVisible)
{
    DropdownWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    EXPECT_EQ(w.dropdown->property("contentMargins").toInt(), 24);
    // Nearer the bottom-right corner: opens to the right.
    const QGeoCoordinate nearRight(50.001, 8.009);
    // In a box from 8.0 to 8.01 the longitude 8.009 is nearer the right side, and latitude 50.001
    // is near the bottom of 50.0 to 50.01.
    w.showAt(nearRight, 3, -4);
    // The call has so far only asked for the animation. Opening waits for the service's signal.
    EXPECT_FALSE(w.dropdown->property("visible").toBool());
    QVariantMap request = w.lastRequest();
    ASSERT_FALSE(request.isEmpty());
    // The margins reserve room for the dropdown: 1.05 times its height of 100, so 105 below, and
    // half its width of 200, so 100 on the right, with nothing on the left or at the top.
    EXPECT_EQ(request["bottomLeft"].toSizeF(), QSizeF(0, 1.05 * 100));
    EXPECT_EQ(request["topRight"].toSizeF(), QSizeF(100, 0));
    // The anchor is the coordinate's pixel plus the shift.
    const QPointF pixel = w.map->fromCoordinate(nearRight, false);
    EXPECT_NEAR(w.dropdown->property("_anchorX").toDouble(), pixel.x() + 3, 1e-6);
    EXPECT_NEAR(w.dropdown->property("_anchorY").toDouble(), pixel.y() - 4, 1e-6);

    QMetaObject::invokeMethod(w.service, "animatedBoundsVisible");
    // Leaves time for opening, which need not be finished when the signal call returns.
    QTest::qWait(400);
    EXPECT_TRUE(w.dropdown->property("visible").toBool());

    // The anchor follows the map.
    w.map->setProperty("zoomLevel", 16);
    const QPointF moved = w.map->fromCoordinate(nearRight, false);
    EXPECT_NEAR(w.dropdown->property("_anchorX").toDouble(), moved.x() + 3, 1e-6);

    // Ending the content edit closes it.
    w.dropdown->setProperty("editingContent", false);
    QTest::qWait(400);
    EXPECT_FALSE(w.dropdown->property("visible").toBool());
}

TEST(GeometryEditDropdown, OpensToTheLeftNearTheBottomLeftCornerAndNeedsAMap)
{
    DropdownWindow w;
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    w.showAt(QGeoCoordinate(50.001, 8.001), 0, 0);
    const QVariantMap request = w.lastRequest();
    // Longitude 8.001 is nearer the left side, so the 100 px of width moves to the bottom-left
    // margin, the 105 px of height stays, and the top-right margin is empty.
    EXPECT_EQ(request["bottomLeft"].toSizeF(), QSizeF(100, 1.05 * 100));
    EXPECT_EQ(request["topRight"].toSizeF(), QSizeF(0, 0));
    // Without a map nothing is asked.
    ASSERT_TRUE(QQmlProperty::write(w.dropdown, QStringLiteral("map"), QVariant::fromValue<QObject*>(nullptr)));
    w.showAt(QGeoCoordinate(50.001, 8.009), 0, 0);
    // The one entry is the request made while the map was still set. The second showAt, with a
    // null map, has added nothing.
    EXPECT_EQ(w.service->property("requests").toList().size(), 1);
}
