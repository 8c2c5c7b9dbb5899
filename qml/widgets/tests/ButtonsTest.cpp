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

#include <memory>

namespace {

struct ButtonFixture : tillora::testing::ControlWindow {
    explicit ButtonFixture(const QByteArray& items) : ControlWindow(items, "readonly property color inactive: Theme.inactiveColor") {}
};

} // namespace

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
        })");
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
    EXPECT_EQ(background->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(background->property("border").value<QObject*>()->property("color").value<QColor>(), inactive);
    EXPECT_EQ(label->property("color").value<QColor>(), inactive);

    auto* empty = f.find("empty");
    EXPECT_FALSE(empty->findChild<QObject*>("label")->property("visible").toBool());
}

TEST(Buttons, ToolbarRowWidthsAndColumnHeaderStates)
{
    ButtonFixture f(R"(
        KwfToolbarButtonRow { objectName: "narrow" }
        KwfToolbarButtonRow { objectName: "wide"; y: 50; middleButtonText: "Wider text" }
        KwfColumnHeaderButton { objectName: "header"; y: 100; text: "Name" })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    EXPECT_DOUBLE_EQ(f.find("narrow")->property("buttonWidth").toDouble(), 34.0);
    auto* wide = f.find("wide");
    const double content = wide->property("middleButton").value<QObject*>()->property("implicitContentWidth").toDouble();
    EXPECT_DOUBLE_EQ(wide->property("buttonWidth").toDouble(), std::max(12.0, content) + 22);

    auto* header = f.find("header");
    std::vector<int> states;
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
    const auto corners = [&](const char* name) {
        QObject* b = f.find(name);
        return std::vector<bool>{b->property("topLeftSquare").toBool(), b->property("topRightSquare").toBool(),
                                 b->property("bottomRightSquare").toBool(), b->property("bottomLeftSquare").toBool()};
    };
    EXPECT_EQ(corners("all"), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(corners("none"), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(corners("left"), (std::vector<bool>{true, false, false, true}));
}

TEST(Buttons, RoundButtonReachesBeyondItsCircle)
{
    ButtonFixture f(R"(KwfRoundButton { objectName: "round"; x: 100; y: 100; buttonSize: 40; buttonInteractionOffset: 6 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    auto* round = f.find("round");
    QSignalSpy clicked(round, SIGNAL(clicked(int,int)));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(100 + 40 + 5, 120));
    EXPECT_EQ(clicked.count(), 1);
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
    auto* saveButton = indicator->property("sourceItem").value<QQuickItem*>()->findChild<QQuickItem*>("saveButton");
    ASSERT_TRUE(saveButton);
    QMetaObject::invokeMethod(saveButton, "clicked");
    EXPECT_EQ(save.count(), 1);
}
