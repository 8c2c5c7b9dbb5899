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
    // The numbers below follow from these sizes: (600 - 200) / 2 and (500 - 100) / 2 both give
    // 200.
    DialogFixture f(R"(KwfDialog { objectName: "dialog"; width: 200; height: 100 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* dialog = f.find("dialog");
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    QTest::qWait(50);
    EXPECT_DOUBLE_EQ(dialog->property("x").toDouble(), 200.0);
    EXPECT_DOUBLE_EQ(dialog->property("y").toDouble(), 200.0); // a 600 x 500 window
    EXPECT_FALSE(dialog->property("modal").toBool());
    // The signal is declared in QML, so there is no C++ member to point at. The spy needs its
    // signature as text, and an untyped QML argument appears there as QVariant.
    QSignalSpy closed(dialog, SIGNAL(popupClosed(QVariant)));
    QMetaObject::invokeMethod(dialog, "close");
    // The count is read after a pause, so a report that comes at the end of closing is counted
    // too.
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
    // The middle button gets no text above. It still exists and is found by name, so the test has
    // to look at its visibility.
    auto* middle = qobject_cast<QQuickItem*>(f.find("middleButton"));
    auto* right = qobject_cast<QQuickItem*>(f.find("rightButton"));
    ASSERT_TRUE(row && left && middle && right);
    EXPECT_FALSE(middle->isVisible()); // no text, no button
    // Without the middle button the two others still stand at the row's two ends.
    EXPECT_NEAR(left->mapToItem(qobject_cast<QQuickItem*>(row), QPointF(0, 0)).x(), 0.0, 0.5);
    // The point at the button's full width is its right edge, which must land on the row's width
    // of 500. Half a pixel is left for rounding.
    EXPECT_NEAR(right->mapToItem(qobject_cast<QQuickItem*>(row), QPointF(right->width(), 0)).x(), 500.0, 0.5);
    // The left one is selected first: filled, the others bordered.
    EXPECT_FALSE(left->property("showBorder").toBool());
    EXPECT_TRUE(right->property("showBorder").toBool());
    // Number 2 is the right button even while the middle one is hidden. Selecting it also takes
    // the fill from the left one, so one call changes both borders.
    QMetaObject::invokeMethod(row, "selectButton", Q_ARG(QVariant, 2));
    EXPECT_TRUE(left->property("showBorder").toBool());
    EXPECT_FALSE(right->property("showBorder").toBool());

    QSignalSpy saved(row, SIGNAL(rightButtonClicked()));
    QSignalSpy escaped(row, SIGNAL(escapePressed()));
    // Key events go to the item with the active focus, so the button must have it before the keys
    // are sent.
    right->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(saved.count(), 1);
    // The focus is still on the right button, yet the row is what reports Escape.
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(escaped.count(), 1);
    // mouseClick() takes window coordinates, so the button's centre is mapped to the scene first.
    const QPoint leftCentre = left->mapToScene(QPointF(left->width() / 2, left->height() / 2)).toPoint();
    QSignalSpy canceled(row, SIGNAL(leftButtonClicked()));
    // The click counts for the left button although the right one is selected and has the focus:
    // the selection does not decide where a click goes.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, leftCentre);
    EXPECT_EQ(canceled.count(), 1);
}

TEST(Dialogs, MenuIsAsWideAsItsWidestItemAndAtLeast100)
{
    // Both texts are a single letter, far narrower than 100, so the minimum decides the width and
    // the expected value does not hang on the font.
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
    // Leaves time for the dialog to open; the loaded item, the header and the close button are
    // read from the open dialog.
    QTest::qWait(400);
    auto* content = dialog->property("loadedItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->objectName(), "content");
    auto* contentItem = dialog->property("contentItem").value<QQuickItem*>();
    // The search starts at the dialog's own content item, so an item of the same name elsewhere in
    // the window cannot be taken for it.
    auto* header = f.findItem(contentItem, "headerText");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->property("text").toString(), "Export");
    // The content starts below the header row.
    EXPECT_GT(content->mapToItem(contentItem, QPointF(0, 0)).y(), header->mapToItem(contentItem, QPointF(0, 0)).y());
    QSignalSpy closed(dialog, SIGNAL(popupClosed(QVariant)));
    auto* close = f.findItem(contentItem, "closeButton");
    ASSERT_TRUE(close);
    // The click lands 7 pixels in from the button's top left corner. It alone closes the dialog
    // here, as nothing calls close().
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, close->mapToScene(QPointF(7, 7)).toPoint());
    QTest::qWait(400);
    EXPECT_EQ(closed.count(), 1);

    // The check box stands in the window beside the dialog, not in it, so it is still there after
    // the dialog has closed.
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
    // The title's width hangs on the font, so it is measured and not written as a number. The sums
    // below add the fixed parts to it.
    const double titleWidth = f.findItem(plain, "title")->property("contentWidth").toDouble();
    // A title without a link has an icon width of 30; its content width is that plus the title.
    EXPECT_DOUBLE_EQ(plain->property("iconContentWith").toDouble(), 30);
    EXPECT_DOUBLE_EQ(plain->property("contentWidth").toDouble(), 30 + titleWidth);
    EXPECT_FALSE(f.findItem(plain, "titleLink")->isVisible());
    // A link without a text link shows the arrow, which counts into the icon width.
    QQuickItem* linked = f.item("linked");
    EXPECT_TRUE(f.findItem(linked, "titleLink")->isVisible());
    // The arrow adds 18 and 10 to the plain title's 30, which gives 58.
    EXPECT_DOUBLE_EQ(linked->property("iconContentWith").toDouble(), 30 + 18 + 10);
    QQuickItem* textLinked = f.item("textLinked");
    // With a text link the arrow is hidden although a link is set: the title shows one or the
    // other.
    EXPECT_FALSE(f.findItem(textLinked, "titleLink")->isVisible());
    QQuickItem* textLink = f.findItem(textLinked, "textLink");
    ASSERT_TRUE(textLink->isVisible());
    // The text link sits at the right end of the stretched row.
    EXPECT_NEAR(textLink->mapToItem(textLinked, QPointF(textLink->width(), 0)).x(), 400, 1);

    QQuickItem* linkText = f.item("linkRow");
    QSignalSpy activated(linkText, SIGNAL(linkActivated()));
    // The row adds to its text the same 18 and 10 that the arrow adds to a title.
    EXPECT_DOUBLE_EQ(linkText->implicitWidth(), f.findItem(linkText, "linkText")->implicitWidth() + 18 + 10);
    // The point is 5 pixels from the row's left end, so the click must count there and not just on
    // the icon at the far side of the text.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, linkText->mapToScene(QPointF(5, 5)).toPoint());
    EXPECT_EQ(activated.count(), 1);
}

namespace {

// Opens a drop menu at the item and returns when it has settled, because the callers read
// positions and sizes right away.
void showDropContext(QObject* menu, QObject* item)
{
    // The function is written in QML, so it is called by name, and its untyped parameter takes a
    // QVariant around the object pointer.
    QMetaObject::invokeMethod(menu, "showDropContext", Q_ARG(QVariant, QVariant::fromValue(item)));
    QTest::qWait(400); // the opening transition
}

} // namespace

TEST(Dialogs, UpwardDropMenuSitsAboveItsItemAndHiddenItemsTakeNoHeight)
{
    // The anchor stands low in the window, at 400 of 500, with room for the menu above it. One of
    // the four entries is hidden, to show that it takes no part in the height.
    DialogFixture f(R"(
        Item { objectName: "anchor"; x: 250; y: 400; width: 40; height: 20 }
        KwfDropMenu {
            objectName: "menu"
            dropDownwards: false
            showLine: true
            KwfMenuItemWithText { menuText: "One" }
            KwfMenuItemWithText { objectName: "hidden"; menuText: "Hidden"; visible: false }
            KwfMenuItemWithText { menuText: "Two" }
            KwfMenuItemWithText { menuText: "Three" }
        })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* menu = f.find("menu");
    showDropContext(menu, f.find("anchor"));
    EXPECT_EQ(menu->property("lineHeight").toInt(), 2);
    // Three visible rows of 32 pixels, the triangle (5), the line (2) and the padding (6).
    EXPECT_DOUBLE_EQ(menu->property("y").toDouble(), 400.0 - (96 + 5 + 2 + 6));
    // Had the hidden entry kept its 32 pixels, the menu would start at 259 and not at 291.
    EXPECT_DOUBLE_EQ(f.item("hidden")->height(), 0.0);
    // Centred under the item.
    const double width = menu->property("maxMenuItemWidth").toDouble();
    // A menu 100 wide would start at 250 + (40 - 100) / 2 = 220 and so reach 30 pixels past the
    // item on either side.
    EXPECT_DOUBLE_EQ(menu->property("x").toDouble(), 250.0 + (40 - width) / 2);
    // The triangle hangs under the background, pointing at the item's centre.
    QQuickItem* triangle = f.item("dropMenuTriangle");
    ASSERT_TRUE(triangle);
    QQuickItem* background = menu->property("background").value<QQuickItem*>();
    // In the background's own coordinates its height is its lower edge, so the triangle begins
    // exactly where the background ends.
    EXPECT_DOUBLE_EQ(triangle->y(), background->height());
    // The point 5 pixels into the triangle must lie at 270, the middle of an item that starts at
    // 250 and is 40 wide.
    EXPECT_NEAR(triangle->mapToScene(QPointF(5, 0)).x(), 250.0 + 20, 1e-9);
}

TEST(Dialogs, DownwardDropMenuHangsUnderItsItem)
{
    DialogFixture f(R"(
        Item { objectName: "anchor"; x: 100; y: 50; width: 200; height: 30 }
        KwfDropMenuSimple {
            objectName: "menu"
            KwfMenuSimpleItem { menuText: "First"; boundingSide: KwfMenuSimpleItem.BoundingSide.TOP }
            KwfMenuSimpleItem { menuText: "Last"; boundingSide: KwfMenuSimpleItem.BoundingSide.BOTTOM }
        })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* menu = f.find("menu");
    showDropContext(menu, f.find("anchor"));
    // Without the triangle there is no triangle height, no line and the shadow is on.
    EXPECT_EQ(menu->property("triangleHeight").toInt(), 0);
    EXPECT_EQ(menu->property("lineHeight").toInt(), 0);
    // With neither triangle nor line, the menu starts right at the item's lower edge, 50 + 30 =
    // 80.
    EXPECT_DOUBLE_EQ(menu->property("y").toDouble(), 50.0 + 30);
    // The menu is exactly as wide as its widest entry, so no padding stands at the sides.
    EXPECT_DOUBLE_EQ(menu->property("maxMenuItemWidth").toDouble(), menu->property("width").toDouble());
    QQuickItem* background = menu->property("background").value<QQuickItem*>();
    // The layer is a group of properties, so it is read as an object first and its enabled flag is
    // read from that.
    EXPECT_TRUE(background->property("layer").value<QObject*>()->property("enabled").toBool());
    // Changed while the menu is open: the height of the triangle and the shadow follow at once,
    // without a wait. The shadow is on only while there is no triangle.
    menu->setProperty("showTriangle", true);
    EXPECT_EQ(menu->property("triangleHeight").toInt(), 5);
    EXPECT_FALSE(background->property("layer").value<QObject*>()->property("enabled").toBool());
}

TEST(Dialogs, SimpleMenuItemColoursAndCorners)
{
    // The last object carries the theme's colours out to C++. The checks compare with these, so a
    // change of the palette does not break them.
    DialogFixture f(R"(
        KwfMenu {
            objectName: "menu"
            KwfMenuSimpleItem { objectName: "top"; menuText: "Top"; boundingSide: KwfMenuSimpleItem.BoundingSide.TOP }
            KwfMenuSimpleItem { objectName: "all"; menuText: "All"; checked: true; boundingSide: KwfMenuSimpleItem.BoundingSide.ALL }
            KwfMenuSimpleItem { objectName: "plain"; menuText: "Plain"; checkable: false }
            KwfMenuSimpleItem { objectName: "off"; menuText: "Off"; enabled: false }
        }
        QtObject { objectName: "theme"; property color selection: Theme.selectionColor
                   property color selectionLight: Theme.selectionLightColor
                   property color light: Theme.foregroundLightColor; property color inactive: Theme.inactiveColor })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* theme = f.find("theme");
    QMetaObject::invokeMethod(f.find("menu"), "open");
    QTest::qWait(50);
    QObject* top = f.find("top");
    QObject* all = f.find("all");
    EXPECT_TRUE(f.find("all")->property("enumValid").toBool());
    // Checked: selection-light text on the selection colour, square corners for ALL.
    EXPECT_EQ(all->property("textColor").value<QColor>(), theme->property("selectionLight").value<QColor>());
    QQuickItem* allBackground = all->property("background").value<QQuickItem*>();
    // The checked entry is compared with the theme's selection colour; the unchecked one further
    // down must have a transparent background.
    EXPECT_EQ(allBackground->property("color").value<QColor>(), theme->property("selection").value<QColor>());
    EXPECT_EQ(allBackground->property("radius").toDouble(), 0.0);
    // TOP: two squares cover the top corners, so only the bottom edge is rounded.
    QQuickItem* topBackground = top->property("background").value<QQuickItem*>();
    int covers = 0;
    // Only the direct children of the background are looked at. The covers must lie at its upper
    // edge, y = 0; at the lower edge they would square the wrong corners.
    for (QQuickItem* child : topBackground->childItems())
        if (child->objectName() == "cornerCover") {
            ++covers;
            EXPECT_DOUBLE_EQ(child->y(), 0.0);
        }
    EXPECT_EQ(covers, 2);
    EXPECT_EQ(top->property("textColor").value<QColor>(), theme->property("light").value<QColor>());
    EXPECT_EQ(topBackground->property("color").value<QColor>(), QColor(Qt::transparent));
    // A disabled entry takes the inactive colour for its text, where the enabled unchecked one has
    // the light foreground colour.
    EXPECT_EQ(f.find("off")->property("textColor").value<QColor>(), theme->property("inactive").value<QColor>());
}

TEST(Dialogs, ActionItemIsAsWideAsItsText)
{
    // The menu is never opened: an implicit width is known without the entry being shown.
    DialogFixture f(R"(
        KwfMenu {
            KwfMenuItemWithAction { objectName: "short"; text: "Cut" }
            KwfMenuItemWithAction { objectName: "long"; text: "Select All of It" }
        })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    const double shortWidth = f.find("short")->property("implicitWidth").toDouble();
    const double longWidth = f.find("long")->property("implicitWidth").toDouble();
    // Exact widths depend on the font, so only bounds are tested: "Cut" needs more than 2 x 8
    // pixels, and the longer text over 30 more than that entry.
    EXPECT_GT(shortWidth, 2 * 8.0);
    EXPECT_GT(longWidth, shortWidth + 30);
}

TEST(Dialogs, AnchoredPopupPointsAtItsAnchorFollowsItAndClosesWithoutIt)
{
    DialogFixture f(R"(
        Item { objectName: "anchor"; x: 300; y: 100; width: 20; height: 20 }
        KwfAnchoredPopup {
            objectName: "popup"
            width: 200; height: 120
            Rectangle { objectName: "inside"; width: 50; height: 50 }
        })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* popup = f.find("popup");
    QQuickItem* anchor = f.item("anchor");
    // The two numbers are an offset within the anchor. (10, 20) is the middle of its lower edge,
    // in the window (310, 120).
    QMetaObject::invokeMethod(popup, "showContext", Q_ARG(QVariant, QVariant::fromValue(anchor)),
                              Q_ARG(QVariant, 10), Q_ARG(QVariant, 20));
    QTest::qWait(500); // the opening transition
    QQuickItem* panel = f.item("anchoredPanel");
    ASSERT_TRUE(panel);
    QQuickItem* triangle = f.item("anchorTriangle");
    ASSERT_TRUE(triangle);
    // The height is read from the triangle itself, so the check below holds for any size of it.
    const double triangleHeight = triangle->property("triangleHeight").toDouble();
    // The panel's top centre sits under the anchor point, below the triangle.
    QPointF topCentre = panel->mapToScene(QPointF(panel->width() / 2, 0));
    EXPECT_NEAR(topCentre.x(), 300 + 10, 1e-4);
    EXPECT_NEAR(topCentre.y(), 100 + 20 + triangleHeight, 1e-4);
    // Only the anchor moves; showContext() is not called again. The new place is read without a
    // wait, so the panel must follow at once, to 360.
    anchor->setX(350);
    topCentre = panel->mapToScene(QPointF(panel->width() / 2, 0));
    EXPECT_NEAR(topCentre.x(), 350 + 10, 1e-4);

    // A click on the panel stays there; a click beside it reaches the background.
    QSignalSpy background(popup, SIGNAL(backgroundClicked()));
    // The point is measured from the panel's new place: 60 below its top edge is halfway down a
    // panel 120 high.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, topCentre.toPoint() + QPoint(0, 60));
    EXPECT_EQ(background.count(), 0);
    // The panel, 200 wide around 360, spans 260 to 460, so x = 20 is well beside it.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(20, 480));
    EXPECT_EQ(background.count(), 1);
    // A click on the background is only reported; the popup itself stays open, and closing it is
    // left to whoever listens.
    EXPECT_TRUE(popup->property("opened").toBool());

    // A deleted item leaves its parent's lists, so the window does not delete it a second time.
    // The pointer must not be used from here on.
    delete anchor;
    QTest::qWait(400);
    // A popup counts as visible until its closing transition has ended, hence the wait before this
    // check.
    EXPECT_FALSE(popup->property("visible").toBool());
}
