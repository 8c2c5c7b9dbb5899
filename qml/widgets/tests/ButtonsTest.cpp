// The library's buttons in a window: the colour rule, toolbar widths, the column header's sort
// states, square corners by bounding side and the round button's reach beyond its circle.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "ControlWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Adds a window property named inactive, bound to the theme's inactive colour, so a test can read
// a QML theme value from C++ through f.window->property("inactive"). Everything else, such as
// loading the items, collecting errors and looking up by objectName, comes from ControlWindow.
struct ButtonFixture : tillora::testing::ControlWindow {
    explicit ButtonFixture(const QByteArray& items) : ControlWindow(items, "readonly property color inactive: Theme.inactiveColor") {}
};

} // namespace

// All the types share one Column, so a single type that fails to load leaves the whole window null
// and the test fails with the collected error text. Only creation is checked here; behaviour is
// left to the tests below.
TEST(Buttons, EveryButtonIsCreatable)
{
    ButtonFixture f(R"(
        Column {
            KwfButtonWithText { text: "ok" }
            KwfButtonWithImage {}
            KwfRoundButton {}
            KwfRoundButtonWithImage {}
            KwfDeleteButton {}
            KwfMenuHorizontalButton {}
            KwfMenuVerticalButton {}
            KwfColumnHeaderButton { text: "Name" }
            KwfCustomCornerButton { width: 40; height: 30 }
            KwfToolbarButton { width: 40; height: 30 }
            KwfToolbarButtonRow {}
            KwfZoomButtons {}
            KwfMouseAreaWithToolTip { width: 10; height: 10; text: "tip" }
            KwfButtonWithItemText { text: "item" }
            KwfButtonWithImageText { text: "image"; imageSource: "qrc:/images/info.svg" }
            KwfRoundButtonWithImageText { labelText: "label"; imageSource: "qrc:/images/plus.svg" }
            KwfResetButton {}
            KwfTextButtonWithArrow { text: "Next" }
            KwfDescriptiveButton { width: 200 }
            KwfDescriptiveButtonPanel { width: 600; height: 500 }
        })");
    // EXPECT is enough here because nothing after it uses the window. The other tests use ASSERT,
    // since they go on to dereference f.window.
    EXPECT_TRUE(f.window) << f.errors.toStdString();
}

TEST(Buttons, DisabledBorderedTextButtonAndEmptyText)
{
    ButtonFixture f(R"(
        KwfButtonWithText { objectName: "bordered"; text: "Go"; showBorder: true; enabled: false }
        KwfButtonWithText { objectName: "empty"; y: 100 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    auto* bordered = f.find("bordered");
    const QColor inactive = f.window->property("inactive").value<QColor>();
    auto* background = bordered->findChild<QObject*>("background");
    auto* label = bordered->findChild<QObject*>("label");
    ASSERT_TRUE(background && label);
    // A bordered button that is disabled keeps a fully transparent fill, so only its border and
    // its label carry the inactive colour.
    EXPECT_EQ(background->property("color").value<QColor>().alpha(), 0);
    // border is a grouped property: it is read as an object first, and the colour is then read
    // from that object.
    EXPECT_EQ(background->property("border").value<QObject*>()->property("color").value<QColor>(), inactive);
    EXPECT_EQ(label->property("color").value<QColor>(), inactive);

    auto* empty = f.find("empty");
    // This button sets no text, and its label must then be hidden rather than shown empty.
    EXPECT_FALSE(empty->findChild<QObject*>("label")->property("visible").toBool());
}

TEST(Buttons, ToolbarRowWidthsAndColumnHeaderStates)
{
    ButtonFixture f(R"(
        KwfToolbarButtonRow { objectName: "narrow" }
        KwfToolbarButtonRow { objectName: "wide"; y: 50; middleButtonText: "Wider text" }
        KwfColumnHeaderButton { objectName: "header"; y: 100; text: "Name" })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    // The width is the wider of 12 and the middle button's content, plus 22. The default content
    // does not exceed 12, so the result is 12 + 22 = 34.
    EXPECT_DOUBLE_EQ(f.find("narrow")->property("buttonWidth").toDouble(), 34.0);
    auto* wide = f.find("wide");
    // The text's width depends on the font in use, so it is measured on the live button instead of
    // being written as a number. A content width of 60, for example, would give 60 + 22 = 82.
    const double content = wide->property("middleButton").value<QObject*>()->property("implicitContentWidth").toDouble();
    EXPECT_DOUBLE_EQ(wide->property("buttonWidth").toDouble(), std::max(12.0, content) + 22);

    auto* header = f.find("header");
    std::vector<int> states;
    // Four steps show the whole cycle: the first leaves the initial state for 1, and from there
    // the header alternates between 2 and 1 without returning to 0. The loop ends on index 2,
    // which is why the state checked below is "desc".
    for (int i = 0; i < 4; ++i) {
        QMetaObject::invokeMethod(header, "incrementState");
        states.push_back(header->property("stateIndex").toInt());
    }
    EXPECT_EQ(states, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(header->property("state").toString(), "desc");
}

TEST(Buttons, CornersByBoundingSide)
{
    ButtonFixture f(R"(
        KwfCustomCornerButton { objectName: "all"; boundingSide: KwfCustomCornerButton.BoundingSide.ALL }
        KwfCustomCornerButton { objectName: "none"; boundingSide: KwfCustomCornerButton.BoundingSide.NONE }
        KwfCustomCornerButton { objectName: "left"; boundingSide: KwfCustomCornerButton.BoundingSide.LEFT })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    // Reads the corners clockwise from the top left: top left, top right, bottom right, bottom
    // left. The expected vectors use the same order, so LEFT, which squares both left corners, is
    // true in the first and last places.
    const auto corners = [&](const char* name) {
        QObject* b = f.find(name);
        return std::vector<bool>{b->property("_topLeftSquare").toBool(), b->property("_topRightSquare").toBool(),
                                 b->property("_bottomRightSquare").toBool(), b->property("_bottomLeftSquare").toBool()};
    };
    EXPECT_EQ(corners("all"), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(corners("none"), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(corners("left"), (std::vector<bool>{true, false, false, true}));
}

TEST(Buttons, RoundButtonReachesBeyondItsCircle)
{
    // The circle covers x from 100 to 140 with its middle at y = 120, and the offset of 6 extends
    // the reach to x = 146.
    ButtonFixture f(R"(KwfRoundButton { objectName: "round"; x: 100; y: 100; buttonSize: 40; buttonInteractionOffset: 6 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    auto* round = f.find("round");
    // The signal is declared in QML and has no C++ member pointer to connect to, so the spy needs
    // the string form, and its signature must match the declaration exactly.
    QSignalSpy clicked(round, SIGNAL(clicked(int,int)));
    // x = 145 lies outside the circle but inside the extended reach, so it counts as a click.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(100 + 40 + 5, 120));
    EXPECT_EQ(clicked.count(), 1);
    // x = 148 is past 146. The spy keeps its count between clicks, so an unchanged 1 means that
    // this press was ignored.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(100 + 40 + 8, 120));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(Buttons, MouseLocationIndicatorBubbleAndButtons)
{
    ButtonFixture f(R"(
        KwfMapMouseLocationIndicator { objectName: "indicator"; speechText: "55.0 N, 12.0 E" }
        KwfMapMouseLocationIndicator { objectName: "plain"; buttonVisible: false; speechText: "x" })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* indicator = f.find("indicator");
    QObject* plain = f.find("plain");
    ASSERT_TRUE(indicator && plain);
    // Without the button the bubble has no button part.
    const QSizeF withButton = indicator->property("topRightMargin").toSizeF();
    const QSizeF without = plain->property("topRightMargin").toSizeF();
    EXPECT_GT(withButton.height(), without.height());
    EXPECT_DOUBLE_EQ(indicator->property("bottomLeftMargin").toSizeF().height(), 12.0);
    QSignalSpy save(indicator, SIGNAL(locationIndicatorButtonClicked()));
    // The visible parts live below the indicator's sourceItem, so the search for them starts there
    // and not at the indicator itself.
    auto* saveButton = indicator->property("sourceItem").value<QQuickItem*>()->findChild<QQuickItem*>("saveButton");
    ASSERT_TRUE(saveButton);
    // The bubble is as high as the button, the content and a margin above and below them; the
    // content starts one margin from the top and the button follows it margin - 4 lower.
    const qreal margin = indicator->property("margin").toReal();
    // The button starts margin - 4 below the content. With a margin of 4 or less that gap would
    // vanish or turn negative, and the button would touch or overlap the text.
    ASSERT_GT(margin, 4.0);
    for (QObject* shown : {indicator, plain}) {
        auto* source = shown->property("sourceItem").value<QQuickItem*>();
        QQuickItem* bubble = source->findChild<QQuickItem*>("bubble");
        QQuickItem* holder = source->findChild<QQuickItem*>("speechHolder");
        // The button is found in the indicator without a visible button too, as the assertion
        // below requires. Whether its height counts must therefore be decided by withSave, not by
        // whether the item exists.
        QQuickItem* button = source->findChild<QQuickItem*>("saveButton");
        ASSERT_TRUE(bubble && holder && button);
        const bool withSave = shown == indicator;
        SCOPED_TRACE(withSave ? "with the button" : "without the button");
        // Without this check, content of zero height could meet the sums below although no text
        // was laid out.
        ASSERT_GT(holder->height(), 0.0);
        // With a margin of 10, content 20 high and a button 30 high, the bubble would be 30 + 20 +
        // 20 = 70 high, and 40 without the button.
        EXPECT_DOUBLE_EQ(bubble->property("bubbleHeight").toReal(),
                         (withSave ? button->implicitHeight() : 0.0) + holder->height() + 2 * margin);
        if (withSave) {
            EXPECT_DOUBLE_EQ(holder->y(), margin);
            EXPECT_DOUBLE_EQ(button->y(), holder->y() + holder->height() + margin - 4);
        } else {
            EXPECT_DOUBLE_EQ(holder->y(), margin);
        }
    }
    // Emits the button's signal directly, with no pointer event, so this checks only that the
    // indicator passes it on as its own signal.
    QMetaObject::invokeMethod(saveButton, "clicked");
    EXPECT_EQ(save.count(), 1);
}

TEST(Buttons, ResetButtonIsDisabledWhileDefaultAndItsTooltipAreaClicks)
{
    ButtonFixture f(R"(KwfResetButton { objectName: "reset"; x: 50; y: 50 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* reset = f.item("reset");
    // isDefault is not set in the QML above, so the button must start out in its default state and
    // therefore disabled.
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_DOUBLE_EQ(reset->width(), 20.0);
    EXPECT_DOUBLE_EQ(reset->height(), reset->width());
    EXPECT_EQ(f.find("resetToolTipArea")->property("text").toString(), "Reset to default values");
    QSignalSpy clicked(reset, SIGNAL(clicked()));
    // (10, 10) is the middle of the 20 by 20 button. Mouse events are sent to the window, so the
    // point has to be mapped to scene coordinates first.
    const QPoint centre = reset->mapToScene(QPointF(10, 10)).toPoint();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicked.count(), 0);
    // The same point is clicked before and after this change. The count going from 0 to 1 shows
    // that isDefault alone decides whether the click gets through.
    reset->setProperty("isDefault", false);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(Buttons, TextButtonArrowSideAndSize)
{
    ButtonFixture f(R"(
        KwfTextButtonWithArrow { objectName: "next"; text: "Next" }
        KwfTextButtonWithArrow { objectName: "back"; y: 50; text: "Back"
                                 arrowDirection: KwfTextButtonWithArrow.ArrowDirection.Left })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* next = f.item("next");
    QQuickItem* back = f.item("back");
    // No direction is set on this button, so the right arrow is the default, and only one of the
    // two arrows may show.
    EXPECT_TRUE(tillora::testing::ControlWindow::findItem(next, "rightArrow")->isVisible());
    EXPECT_FALSE(tillora::testing::ControlWindow::findItem(next, "leftArrow")->isVisible());
    EXPECT_TRUE(tillora::testing::ControlWindow::findItem(back, "leftArrow")->isVisible());
    QQuickItem* text = tillora::testing::ControlWindow::findItem(next, "arrowButtonText");
    // The text is measured at run time, so only the fixed additions are pinned down. Text 30 wide
    // and 15 high would give a button of 57 by 30.
    EXPECT_DOUBLE_EQ(next->implicitWidth(), text->property("contentWidth").toDouble() + 20 + 7);
    EXPECT_DOUBLE_EQ(next->implicitHeight(), text->property("contentHeight").toDouble() + 15);
    QSignalSpy clicked(back, SIGNAL(clicked()));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, back->mapToScene(QPointF(5, 5)).toPoint());
    EXPECT_EQ(clicked.count(), 1);
}

TEST(Buttons, ImageTextButtonCentresItsContent)
{
    ButtonFixture f(R"(
        KwfButtonWithImageText { objectName: "centred"; width: 200; height: 40; text: "Import"
                                 imageSource: "qrc:/images/info.svg"; imageSourceSize: Qt.size(16, 16) }
        KwfButtonWithImageText { objectName: "left"; y: 50; width: 200; height: 40; text: "Import"
                                 isCenterAligned: false; imageSource: "qrc:/images/info.svg"
                                 imageSourceSize: Qt.size(16, 16) })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* centred = f.item("centred");
    QQuickItem* leftItem = tillora::testing::ControlWindow::findItem(centred, "leftItem");
    QQuickItem* text = tillora::testing::ControlWindow::findItem(centred, "buttonText");
    const double margin = centred->property("textLeftMargin").toDouble();
    // What the image, the gap and the text leave free of the 200 is split in two and rounded.
    // Widths of 16, 8 and 45 add up to 69, leaving 131, and half of that, 65.5, becomes 66. The
    // 200 must match the width set in the QML above.
    const double expected = std::round((200 - (leftItem->width() + margin + text->property("contentWidth").toDouble())) / 2);
    EXPECT_DOUBLE_EQ(centred->property("contentsMargin").toDouble(), expected);
    // Without centring, the content starts at the button's plain margin, whatever the width of the
    // text.
    EXPECT_DOUBLE_EQ(f.item("left")->property("contentsMargin").toDouble(), f.item("left")->property("margin").toDouble());
    // Shows that the image really takes up room; the centring sum would also hold for an image
    // item of no width.
    EXPECT_GT(leftItem->width(), 0.0);
}

TEST(Buttons, DescriptivePanelLinesUpItsChoicesAndReportsClicks)
{
    ButtonFixture f(R"(
        KwfDescriptiveButtonPanel { objectName: "panel"; width: 600; height: 500; headerText: "Start"
            Component.onCompleted: {
                leftButton.textTitle.text = "One"
                middleButton.textTitle.text = "Two"
                middleButton.text.text = "A much longer description that wraps over several lines of the choice"
                rightButton.textTitle.text = "Three"
                rightButton.button.text = "Go"
            } })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* panel = f.item("panel");
    QQuickItem* left = f.item("leftChoice");
    QQuickItem* middle = f.item("middleChoice");
    QQuickItem* right = f.item("rightChoice");
    // The panel is 600 wide and its three choices share it equally: 600 / 3 = 200.
    EXPECT_DOUBLE_EQ(left->width(), 200.0);
    // The buttons sit at one height although one description is longer.
    QQuickItem* leftButton = tillora::testing::ControlWindow::findItem(left, "descriptiveButton");
    // Every choice names its button descriptiveButton, so each lookup has to start from its own
    // choice.
    QQuickItem* middleButton = tillora::testing::ControlWindow::findItem(middle, "descriptiveButton");
    // This is the precondition for the next check: with texts of equal height, the buttons would
    // line up by themselves and nothing would be proved.
    EXPECT_GT(middle->property("textAreaImplicitHeight").toDouble(), left->property("textAreaImplicitHeight").toDouble());
    // The two buttons have different parents, so their heights can be compared only in scene
    // coordinates.
    EXPECT_DOUBLE_EQ(leftButton->mapToScene({0, 0}).y(), middleButton->mapToScene({0, 0}).y());
    // The text area's height comes from the panel and not from the left choice, because all
    // choices reserve the same room. A text area of 60 and a button of 30 would give 130 + 60 + 30
    // + 30 = 250.
    EXPECT_DOUBLE_EQ(left->height(), 130 + panel->property("textAreaHeight").toDouble() + leftButton->height() + 30);
    // The spies watch the panel while the clicks land on items inside it, so each count also
    // proves that the panel passes the inner click on.
    QSignalSpy rightClicked(panel, SIGNAL(rightButtonClicked()));
    QSignalSpy closed(panel, SIGNAL(closeButtonClicked()));
    QQuickItem* rightButton = tillora::testing::ControlWindow::findItem(right, "descriptiveButton");
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, rightButton->mapToScene({20, 10}).toPoint());
    EXPECT_EQ(rightClicked.count(), 1);
    QQuickItem* close = f.item("panelCloseButton");
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, close->mapToScene({23, 23}).toPoint());
    EXPECT_EQ(closed.count(), 1);
}
