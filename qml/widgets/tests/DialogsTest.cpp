// Dialogs, the dialog button row and menus in a window: centring, the filled selected button,
// Enter and Escape, and menus as wide as their widest item.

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

using DialogFixture = tillora::testing::ControlWindow;

} // namespace

TEST(Dialogs, DialogIsCentredAndReportsItsClose)
{
    DialogFixture f(R"(KwfDialog { objectName: "dialog"; width: 200; height: 100 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* dialog = f.find("dialog");
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    QTest::qWait(50);
    EXPECT_DOUBLE_EQ(dialog->property("x").toDouble(), 200.0);
    EXPECT_DOUBLE_EQ(dialog->property("y").toDouble(), 200.0); // a 600 x 500 window
    EXPECT_FALSE(dialog->property("modal").toBool());
    QSignalSpy closed(dialog, SIGNAL(popupClosed(QVariant)));
    QMetaObject::invokeMethod(dialog, "close");
    QTest::qWait(400);
    EXPECT_EQ(closed.count(), 1);
}

TEST(Dialogs, ButtonRowSelectionEnterAndEscape)
{
    DialogFixture f(R"(KwfDialogButtonRow {
        objectName: "row"; width: 500
        leftButton.text: "Cancel"; rightButton.text: "Save"; buttonsTabOnActiveFocus: false })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* row = f.find("row");
    auto* left = qobject_cast<QQuickItem*>(f.find("leftButton"));
    auto* middle = qobject_cast<QQuickItem*>(f.find("middleButton"));
    auto* right = qobject_cast<QQuickItem*>(f.find("rightButton"));
    ASSERT_TRUE(row && left && middle && right);
    EXPECT_FALSE(middle->isVisible()); // no text, no button
    // The left one is selected first: filled, the others bordered.
    EXPECT_FALSE(left->property("showBorder").toBool());
    EXPECT_TRUE(right->property("showBorder").toBool());
    QMetaObject::invokeMethod(row, "selectButton", Q_ARG(QVariant, 2));
    EXPECT_TRUE(left->property("showBorder").toBool());
    EXPECT_FALSE(right->property("showBorder").toBool());

    QSignalSpy saved(row, SIGNAL(rightButtonClicked()));
    QSignalSpy escaped(row, SIGNAL(escapePressed()));
    right->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(saved.count(), 1);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(escaped.count(), 1);
    const QPoint leftCentre = left->mapToScene(QPointF(left->width() / 2, left->height() / 2)).toPoint();
    QSignalSpy canceled(row, SIGNAL(leftButtonClicked()));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, leftCentre);
    EXPECT_EQ(canceled.count(), 1);
}

TEST(Dialogs, MenuIsAsWideAsItsWidestItemAndAtLeast100)
{
    DialogFixture f(R"(
        Item { id: anchor; objectName: "anchor"; x: 20; y: 20; width: 10; height: 10 }
        KwfMenu {
            objectName: "menu"
            KwfMenuItemWithText { menuText: "a" }
            KwfMenuItemWithText { menuText: "b" }
        })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* menu = f.find("menu");
    QMetaObject::invokeMethod(menu, "showContext", Q_ARG(QVariant, QVariant::fromValue(f.find("anchor"))),
                              Q_ARG(QVariant, 0), Q_ARG(QVariant, 0));
    QTest::qWait(50);
    EXPECT_DOUBLE_EQ(menu->property("maxMenuItemWidth").toDouble(), 100.0);
}

TEST(Dialogs, DialogWithCloseButtonLoadsItsContentAndClosesByTheButton)
{
    DialogFixture f(R"(
        KwfDialogWithCloseButton { objectName: "dialog"; width: 300; height: 200; headerText: "Export"
            sourceComponent: Component { Rectangle { objectName: "content"; implicitHeight: 40; color: "red" } } }
        KwfDialogShowAgainCheckBox { objectName: "showAgain" })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* dialog = f.find("dialog");
    QMetaObject::invokeMethod(dialog, "open");
    QTest::qWait(400);
    auto* content = dialog->property("loadedItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->objectName(), "content");
    auto* contentItem = dialog->property("contentItem").value<QQuickItem*>();
    auto* header = f.findItem(contentItem, "headerText");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->property("text").toString(), "Export");
    // The content starts below the header row.
    EXPECT_GT(content->mapToItem(contentItem, QPointF(0, 0)).y(), header->mapToItem(contentItem, QPointF(0, 0)).y());
    QSignalSpy closed(dialog, SIGNAL(popupClosed(QVariant)));
    auto* close = f.findItem(contentItem, "closeButton");
    ASSERT_TRUE(close);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, close->mapToScene(QPointF(7, 7)).toPoint());
    QTest::qWait(400);
    EXPECT_EQ(closed.count(), 1);

    QObject* showAgain = f.find("showAgain");
    EXPECT_FALSE(showAgain->property("checked").toBool());
    EXPECT_EQ(showAgain->property("text").toString(), "Don't show this again");
    EXPECT_EQ(showAgain->property("indicator").value<QQuickItem*>()->width(), 15);
}

TEST(Dialogs, DialogTitleWidthsAndLinks)
{
    DialogFixture f(R"(
        KwfDialogTitle { objectName: "plain"; width: 400; title: "Export" }
        KwfDialogTitle { objectName: "linked"; y: 50; width: 400; title: "Export"; link: "https://example.org/help" }
        KwfDialogTitle { objectName: "textLinked"; y: 100; width: 400; title: "Export"; link: "https://example.org/help"
                         showTextLink: true; textLinkText: "Help" }
        KwfTextWithLinkIcon { objectName: "linkRow"; y: 150; text: "Read more" })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* plain = f.item("plain");
    const double titleWidth = f.findItem(plain, "title")->property("contentWidth").toDouble();
    EXPECT_DOUBLE_EQ(plain->property("iconContentWith").toDouble(), 30);
    EXPECT_DOUBLE_EQ(plain->property("contentWidth").toDouble(), 30 + titleWidth);
    EXPECT_FALSE(f.findItem(plain, "titleLink")->isVisible());
    // A link without a text link shows the arrow, which counts into the icon width.
    QQuickItem* linked = f.item("linked");
    EXPECT_TRUE(f.findItem(linked, "titleLink")->isVisible());
    EXPECT_DOUBLE_EQ(linked->property("iconContentWith").toDouble(), 30 + 18 + 10);
    QQuickItem* textLinked = f.item("textLinked");
    EXPECT_FALSE(f.findItem(textLinked, "titleLink")->isVisible());
    QQuickItem* textLink = f.findItem(textLinked, "textLink");
    ASSERT_TRUE(textLink->isVisible());
    // The text link sits at the right end of the stretched row.
    EXPECT_NEAR(textLink->mapToItem(textLinked, QPointF(textLink->width(), 0)).x(), 400, 1);

    QQuickItem* linkText = f.item("linkRow");
    QSignalSpy activated(linkText, SIGNAL(linkActivated()));
    EXPECT_DOUBLE_EQ(linkText->implicitWidth(), f.findItem(linkText, "linkText")->implicitWidth() + 18 + 10);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, linkText->mapToScene(QPointF(5, 5)).toPoint());
    EXPECT_EQ(activated.count(), 1);
}
