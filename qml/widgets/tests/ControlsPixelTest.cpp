// The overlay and slider controls drawn by a real scene graph: the anchored popup's triangle over
// its anchor, the drop menu's accent line and triangle at its item's centre, the range-slider
// handle's knob and dot, and a sidebar column with a check list and draggable rows.

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "ControlWindow.h"
#include "MapTestSupport.h"
#include "testing/QuickTestSupport.h"

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)

using tillora::testing::near;
using tillora::testing::text;

namespace {

const char* kColours = R"(
    color: "#ff00ff"
    readonly property color panelColor: Theme.backgroundColor
    readonly property color lineColor: Theme.foregroundColor
    readonly property color knobColor: Theme.primaryColor
    readonly property color dotColor: Theme.sliderDotColor
)";

QColor colour(const tillora::testing::ControlWindow& f, const char* name)
{
    return f.window->property(name).value<QColor>();
}

void saveShot(const QImage& shot, const char* name)
{
    const QByteArray folder = qgetenv("TILLORA_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        shot.save(QString::fromLocal8Bit(folder) + "/" + name);
}

} // namespace

TEST(ControlsPixels, AnchoredPopupTrianglePointsAtTheAnchor)
{
    tillora::testing::ControlWindow f(R"(
        Rectangle { objectName: "anchor"; x: 280; y: 60; width: 40; height: 20; color: "#00ff00" }
        KwfAnchoredPopup { objectName: "popup"; width: 220; height: 120; enter: null; exit: null }
    )", kColours);
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QMetaObject::invokeMethod(f.find("popup"), "showContext", Q_ARG(QVariant, QVariant::fromValue(f.find("anchor"))),
                              Q_ARG(QVariant, 20), Q_ARG(QVariant, 20));
    const QImage shot = tillora::testing::grabAfterFrames(*f.window, *f.window->contentItem(), 2, 1000);
    saveShot(shot, "anchored_popup.png");
    const QColor panel = colour(f, "panelColor");
    // The anchor point is (300, 80); the triangle (24 x 8.4) stands on the panel's top edge at 88.4.
    EXPECT_TRUE(near(shot.pixelColor(300, 86), panel, 12)) << text(shot.pixelColor(300, 86));
    EXPECT_TRUE(near(shot.pixelColor(300, 120), panel, 12)) << text(shot.pixelColor(300, 120));
    // Beside the triangle's tip the window shows; the panel reaches 110 pixels either side.
    EXPECT_TRUE(near(shot.pixelColor(285, 83), QColor("#ff00ff"), 12)) << text(shot.pixelColor(285, 83));
    EXPECT_TRUE(near(shot.pixelColor(300 - 105, 150), panel, 12));
    EXPECT_TRUE(near(shot.pixelColor(300 - 115, 150), QColor("#ff00ff"), 12));
}

TEST(ControlsPixels, DropMenuLineAndTriangleUnderItsItem)
{
    tillora::testing::ControlWindow f(R"(
        Rectangle { objectName: "anchor"; x: 200; y: 40; width: 200; height: 30; color: "#00ff00" }
        KwfDropMenu { objectName: "menu"; enter: null; exit: null
            KwfMenuItemWithText { menuText: "First" }
            KwfMenuItemWithText { menuText: "Second" } }
    )", kColours);
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QMetaObject::invokeMethod(f.find("menu"), "showDropContext", Q_ARG(QVariant, QVariant::fromValue(f.find("anchor"))));
    const QImage shot = tillora::testing::grabAfterFrames(*f.window, *f.window->contentItem(), 2, 1000);
    saveShot(shot, "drop_menu.png");
    const QColor line = colour(f, "lineColor");
    // Item bottom 70, triangle 5 high (70..75), line 2 high from 75 at the top of the background.
    EXPECT_TRUE(near(shot.pixelColor(300, 74), line, 20)) << text(shot.pixelColor(300, 74));
    EXPECT_TRUE(near(shot.pixelColor(300, 76), line, 20)) << text(shot.pixelColor(300, 76));
    // Off the triangle, above the line: the window.
    EXPECT_TRUE(near(shot.pixelColor(290, 72), QColor("#ff00ff"), 12)) << text(shot.pixelColor(290, 72));
}

TEST(ControlsPixels, RangeSliderHandleKnobAndDot)
{
    tillora::testing::ControlWindow f(R"(
        KwfRangeSliderHandle { objectName: "handle"; x: 100; y: 100; height: 40 }
    )", kColours);
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* handle = f.item("handle");
    const QImage shot = tillora::testing::grabAfterFrames(*f.window, *handle, 2, 1000);
    saveShot(shot, "range_handle.png");
    // The pixel whose square holds the handle's centre.
    const QPointF middle = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
    const QPoint centre(int(middle.x()), int(middle.y()));
    // The light 3 x 3 dot blends with the knob at this size, but it is clearly lighter than it.
    const QColor dot = shot.pixelColor(centre);
    const QColor knob = shot.pixelColor(centre + QPoint(2, 2));
    EXPECT_TRUE(near(knob, colour(f, "knobColor"), 20)) << text(knob);
    EXPECT_GT(dot.red(), knob.red() + 60) << text(dot) << " vs " << text(knob);
    EXPECT_TRUE(near(shot.pixelColor(centre + QPoint(0, -15)), colour(f, "knobColor"), 20));
    EXPECT_TRUE(near(shot.pixelColor(centre + QPoint(6, -15)), QColor("#ff00ff"), 12));
}

TEST(ControlsPixels, SidebarColumnWithCheckListAndDraggableRows)
{
    tillora::testing::ControlWindow f(R"(
        Column {
            width: 300
            KwfCheckListWithTitle {
                width: 300; headerText: "Layers"
                model: ListModel {
                    ListElement { name: "Orthomosaic"; checked: true; itemReference: 1 }
                    ListElement { name: "Surface model"; checked: false; itemReference: 2 }
                    function checkAll() {} function uncheckAll() {}
                }
            }
            Repeater {
                model: ["Zone A", "Zone B"]
                KwfSidebarMenuItemDrag { objectName: "drag" + index; width: 300; height: 49; leftText: modelData }
            }
        }
    )", kColours);
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* row = f.item("drag0");
    ASSERT_TRUE(row);
    const QImage shot = tillora::testing::grabAfterFrames(*f.window, *row, 2, 1000);
    saveShot(shot, "sidebar_lists.png");
    // The row draws its own background across its width, and the drag handle's bars at its right.
    const QPoint inside = row->mapToScene(QPointF(150, 5)).toPoint();
    EXPECT_TRUE(near(shot.pixelColor(inside), colour(f, "panelColor"), 12)) << text(shot.pixelColor(inside));
    QQuickItem* icon = tillora::testing::ControlWindow::findItem(row, "dragIcon");
    ASSERT_TRUE(icon);
    int lit = 0;
    for (int y = 0; y < int(icon->height()); ++y) {
        const QPoint p = icon->mapToScene(QPointF(icon->width() / 2, y)).toPoint();
        if (near(shot.pixelColor(p), colour(f, "lineColor"), 30))
            ++lit;
    }
    EXPECT_GE(lit, 3); // three bars
}
