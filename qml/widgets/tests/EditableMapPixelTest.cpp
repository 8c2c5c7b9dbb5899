// What the editable map item draws, read back from the window under a real scene graph: node
// fills in their normal and highlighted colours, and the deletion indicator blended over the
// map while a node lies on a neighbour.

#include "kwfwidgets/KwfMap.h"

#include <QGeoCoordinate>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// Renders small QML windows and compares single grabbed pixels with theme or literal colours.
// GuiEnvironment makes sure the application object exists before the first test, showWindow builds
// and exposes a document, and the tests then sample the image from grabWindow. The map test
// depends on its order: the background pixel read before the hover and the drag is the reference
// for the later blend and for the vacated place. Widget sizes and sample points belong together,
// so changing one in a QML string means recomputing the other.
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { tillora::testing::guiApplication(); }
};
// The initialiser runs before main, early enough for RUN_ALL_TESTS to call SetUp ahead of the
// first test. GoogleTest takes ownership of the environment, so the pointer must not be deleted
// here.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Compares red, green and blue separately and ignores alpha. The tolerance is inclusive: with the
// default 3, channel values 252 and 255 match while 251 and 255 do not.
bool near(QColor a, QColor b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string text(QColor c)
{
    return c.name().toStdString();
}

// The window of a QML document, shown and exposed, or null with the errors.
std::unique_ptr<QQuickWindow> showWindow(QQmlEngine& engine, const QByteArray& qml, QString* errors)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/pixels.qml"));
    // A root object that is not a QQuickWindow casts to null and takes the same failure path as a
    // document that does not compile.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) {
        *errors = component.errorString();
        return window;
    }
    window->show();
    // On this path the window is still returned, so a caller has to check both the pointer and the
    // error text.
    if (!QTest::qWaitForWindowExposed(window.get()))
        *errors = "the window was not exposed";
    // Runs the event loop a little longer, so that work queued by the first exposure is done
    // before the pixels are read.
    QTest::qWait(50);
    return window;
}

} // namespace

TEST(EditableMapPixels, NodesAndDeletionIndicator)
{
    QQmlEngine engine;
    QString errors;
    // The engine is declared before the window, so the window is destroyed first, while its engine
    // still exists. The Theme colours are republished as window properties so that C++ compares
    // with the same values the items use.
    auto window = showWindow(engine, R"(
        import QtQuick
        import QtPositioning
        import Theme 1.0
        import KwfWidgets 1.0
        Window {
            width: 400; height: 400
            color: "black"
            property alias map: kwfMap
            readonly property color nodeColor: Theme.boundaryNodeColor
            readonly property color nodeHighlightColor: Theme.boundaryNodeHighlightColor
            readonly property color errorColor: Theme.errorColor
            KwfMap {
                id: kwfMap
                anchors.fill: parent
                center: QtPositioning.coordinate(55.0, 12.0)
                zoomLevel: 16
                KwfEditableMapItem {
                    map: kwfMap
                    coordinates: [QtPositioning.coordinate(55.0008, 11.9986), QtPositioning.coordinate(55.0008, 12.0014),
                                  QtPositioning.coordinate(54.9992, 12.0014), QtPositioning.coordinate(54.9992, 11.9986)]
                }
            }
        }
    )", &errors);
    ASSERT_TRUE(window && errors.isEmpty()) << errors.toStdString();
    auto* map = window->property("map").value<KwfMap*>();
    const QColor nodeColor = window->property("nodeColor").value<QColor>();
    const QColor highlight = window->property("nodeHighlightColor").value<QColor>();
    const QColor error = window->property("errorColor").value<QColor>();
    // The map fills the window from its origin, so these map pixels serve both as image positions
    // and as mouse positions.
    const QPoint node0 = map->fromCoordinate(QGeoCoordinate(55.0008, 11.9986), false).toPoint();
    const QPoint node3 = map->fromCoordinate(QGeoCoordinate(54.9992, 11.9986), false).toPoint();

    QImage shot = window->grabWindow();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(near(shot.pixelColor(node0), nodeColor)) << text(shot.pixelColor(node0)) << " vs " << text(nodeColor);
    // Outside the 20 px disc the background shows.
    const QColor beside = shot.pixelColor(node0 + QPoint(14, 0));
    // These two checks guard the later ones. If the background or the highlight were within 10 of
    // the node colour in all three channels, a node that was not drawn or not highlighted could
    // still pass.
    ASSERT_FALSE(near(beside, nodeColor, 10));
    ASSERT_FALSE(near(nodeColor, highlight, 10));

    // Hovered: the highlight fill.
    QTest::mouseMove(window.get(), node0);
    QTest::qWait(50);
    shot = window->grabWindow();
    EXPECT_TRUE(near(shot.pixelColor(node0), highlight)) << text(shot.pixelColor(node0)) << " vs " << text(highlight);

    // Node 0 dragged onto node 3: a 40 px disc of the error colour at half alpha around it.
    QTest::mousePress(window.get(), Qt::LeftButton, {}, node0);
    // Stopping 20 px above node 3 keeps the sample point clear of both nodes. The pixel 14 px to
    // the right lies outside the dragged node's 10 px radius, inside the indicator's 20 px radius,
    // and about 24 px (the root of 14² + 20²) from the centre of node 3.
    const QPoint target = node3 + QPoint(0, -20);
    // Ten moves imitate a real drag instead of one jump, and the step s = 10 lands exactly on the
    // target.
    for (int s = 1; s <= 10; ++s)
        QTest::mouseMove(window.get(), node0 + (target - node0) * s / 10);
    QTest::qWait(50);
    shot = window->grabWindow();
    const QColor ring = shot.pixelColor(target + QPoint(14, 0));
    // Half error colour plus half background, per channel: an error channel of 1.0 over a
    // background of 0 gives 0.5, about 128 of 255. The background value comes from beside, which
    // assumes the map looks the same at both places.
    const QColor blended = QColor::fromRgbF(0.5 * error.redF() + 0.5 * beside.redF(),
                                            0.5 * error.greenF() + 0.5 * beside.greenF(),
                                            0.5 * error.blueF() + 0.5 * beside.blueF());
    EXPECT_TRUE(near(ring, blended, 4)) << text(ring) << " vs " << text(blended);
    // The former place of node 0 is background again.
    EXPECT_TRUE(near(shot.pixelColor(node0), beside)) << text(shot.pixelColor(node0)) << " vs " << text(beside);
    // The release comes after the grab, because the indicator is expected while the node is still
    // held.
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, target);
}

TEST(ShapePixels, ProgressCircleQuarterFillsTopLeft)
{
    QQmlEngine engine;
    QString errors;
    auto window = showWindow(engine, R"(
        import QtQuick
        import KwfWidgets 1.0
        Window {
            width: 200; height: 200
            color: "white"
            KwfProgressCircle { x: 50; y: 50; width: 100; color: "#ff0000"; progress: 0.25 }
        }
    )", &errors);
    ASSERT_TRUE(window && errors.isEmpty()) << errors.toStdString();
    const QImage shot = window->grabWindow();
    const QColor red(255, 0, 0), white(255, 255, 255);
    // Centre (100, 100), radius 50: the quarter from 12 to 9 o'clock.
    EXPECT_TRUE(near(shot.pixelColor(80, 80), red)) << text(shot.pixelColor(80, 80));
    // The four inner samples are 20 px from the centre on both axes, about 28 px away and well
    // within the radius of 50. White in these three therefore shows that the fill is limited by
    // angle, not by distance. The point (55, 55) is about 64 px away, beyond the disc.
    EXPECT_TRUE(near(shot.pixelColor(120, 80), white)) << text(shot.pixelColor(120, 80));
    EXPECT_TRUE(near(shot.pixelColor(80, 120), white)) << text(shot.pixelColor(80, 120));
    EXPECT_TRUE(near(shot.pixelColor(120, 120), white)) << text(shot.pixelColor(120, 120));
    // Outside the disc, inside the square: white.
    EXPECT_TRUE(near(shot.pixelColor(55, 55), white)) << text(shot.pixelColor(55, 55));
}

TEST(ShapePixels, TintedIconShowsTheTintColour)
{
    QQmlEngine engine;
    QString errors;
    // Two copies of one picture stand side by side, 50 px wide, so their centres are at x = 25 and
    // x = 75. The second, with colorization off, shows that the green comes from the tint and not
    // from the file.
    auto window = showWindow(engine, R"(
        import QtQuick
        import KwfWidgets 1.0
        Window {
            width: 100; height: 100
            color: "black"
            KwfColorizedImage { width: 50; height: 50; source: "qrc:/images/editable_polygon_arrows.svg"; color: "#00ff00" }
            KwfColorizedImage { x: 50; width: 50; height: 50; source: "qrc:/images/editable_polygon_arrows.svg"
                                color: "#00ff00"; enableColorization: false }
        }
    )", &errors);
    ASSERT_TRUE(window && errors.isEmpty()) << errors.toStdString();
    const QImage shot = window->grabWindow();
    // The middle of the arrows cross: tinted green, or the picture's own white.
    EXPECT_TRUE(near(shot.pixelColor(25, 25), QColor(0, 255, 0))) << text(shot.pixelColor(25, 25));
    EXPECT_TRUE(near(shot.pixelColor(75, 25), QColor(255, 255, 255))) << text(shot.pixelColor(75, 25));
    // Outside the picture nothing is drawn.
    EXPECT_TRUE(near(shot.pixelColor(2, 2), QColor(0, 0, 0))) << text(shot.pixelColor(2, 2));
}
