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

// The combo box's text stands in the vertical middle of its plate: the ink of its letters, as
// drawn, has as many rows of the plate above it as below (a pixel of rounding either way), at
// the style's own height and at the heights the program's layouts give it.
TEST(ControlsPixels, ComboBoxTextStandsInTheMiddleOfItsPlate)
{
    tillora::testing::ControlWindow f(R"(
        Row {
            spacing: 20
            KwfComboBox { objectName: "natural"; width: 160; model: ["HEH"]; currentIndexBinding: 0
                          backgroundColor: "#404040" }
            KwfComboBox { objectName: "tall"; width: 160; height: 60; model: ["HEH"]; currentIndexBinding: 0
                          backgroundColor: "#404040" }
            KwfComboBox { objectName: "short"; width: 160; height: 36; model: ["HEH"]; currentIndexBinding: 0
                          backgroundColor: "#404040" }
        }
    )", "color: \"black\"");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    const QImage shot = tillora::testing::grabAfterFrames(*f.window, *f.window->contentItem(), 2, 1000);
    ASSERT_FALSE(shot.isNull());
    saveShot(shot, "combo_box_text.png");
    const qreal ratio = shot.devicePixelRatio();
    for (const char* name : {"natural", "tall", "short"}) {
        auto* box = qobject_cast<QQuickItem*>(f.find(name));
        ASSERT_TRUE(box) << name;
        auto* plate = box->property("background").value<QQuickItem*>();
        auto* text = box->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(plate && text) << name;
        const QRectF plateRect = plate->mapRectToScene(QRectF(0, 0, plate->width(), plate->height()));
        const QRectF textRect = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        // The letters' ink: bright pixels in the text's columns, within the plate.
        int top = -1;
        int bottom = -1;
        for (int y = int(plateRect.top() * ratio); y < int(plateRect.bottom() * ratio); ++y)
            for (int x = int(textRect.left() * ratio); x < int((textRect.left() + 40) * ratio); ++x)
                if (qGray(shot.pixel(x, y)) > 160) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        ASSERT_GE(top, 0) << name << ": no letters drawn on the plate";
        const double above = top / ratio - plateRect.top();
        const double below = plateRect.bottom() - (bottom + 1) / ratio;
        EXPECT_NEAR(above, below, 1.5) << name << ": plate " << plateRect.top() << ".." << plateRect.bottom()
                                       << ", ink " << top / ratio << ".." << (bottom + 1) / ratio << ", text " << textRect.top() << ".."
                                       << textRect.bottom();
        // The plate stays within the box: nothing of it lies over what stands below.
        const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        EXPECT_LE(plateRect.bottom(), boxRect.bottom() + 0.5) << name;
    }
}
