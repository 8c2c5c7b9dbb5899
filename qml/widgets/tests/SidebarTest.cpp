// The sidebar rows and menus in a window: the room the right text and icon take from the main
// text, editing the main text, selection following a check box, hidden link rows, the menu's
// title band and separators, expanding items and the control icons they load.

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "ControlWindow.h"

#include <gtest/gtest.h>

namespace {

using SidebarFixture = tillora::testing::ControlWindow;

// Searches below root, which matters because rows in one window share child names such as
// "leftText". Gives null when nothing matches; some tests rely on that to show that a child
// doesn't exist.
QQuickItem* childNamed(QQuickItem* root, const QString& name)
{
    return SidebarFixture::findItem(root, name);
}

} // namespace

// The three rows share width and main text and differ in what stands on the right, so a difference
// in the gap comes from the right side alone.
TEST(Sidebar, RightTextAndIconLeaveRoomToTheMainText)
{
    SidebarFixture f(R"(
        KwfSidebarMenuItem { objectName: "both"; width: 300; leftText: "Field"; rightText: "12 ha"
                             rightIconSource: "qrc:/images/arrow_right.svg" }
        KwfSidebarMenuItem { objectName: "icon"; y: 60; width: 300; leftText: "Field"
                             rightIconSource: "qrc:/images/arrow_right.svg" }
        KwfSidebarMenuItem { objectName: "plain"; y: 120; width: 300; leftText: "Field" }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    struct Case { const char* row; double gapToIcon; };
    // Right text: 6 + 80 before the icon; icon only: 6; neither: the right margin (10).
    for (const Case& c : {Case{"both", 86}, Case{"icon", 6}, Case{"plain", 10}}) {
        QQuickItem* row = f.item(c.row);
        ASSERT_TRUE(row) << c.row;
        QQuickItem* text = childNamed(row, "leftText");
        QQuickItem* icon = childNamed(row, "rightIcon");
        // An invisible icon still has an x, so the row's right edge is used instead. For "plain"
        // the text must end at 290 of 300, which leaves the margin of 10.
        const double end = icon->isVisible() ? icon->x() : row->width();
        EXPECT_DOUBLE_EQ(end - (text->x() + text->width()), c.gapToIcon) << c.row;
    }
    QQuickItem* both = f.item("both");
    // The right text may take what the left text leaves free beyond 20 pixels.
    const double unused = both->property("leftTextUnusedSpace").toDouble();
    // Makes sure that the short text "Field" does leave room; with 0 the bound below would not
    // test the extra space.
    EXPECT_GT(unused, 0);
    EXPECT_LE(childNamed(both, "rightText")->width(), 80 + unused);
    EXPECT_EQ(childNamed(both, "rightText")->property("text").toString(), "12 ha");
}

// Separates the two ways the text can change: an assignment from outside updates the field without
// a signal, while a key press updates the property and emits leftTextEdited once.
TEST(Sidebar, TypingWritesTheMainTextButOutsideChangesAreSilent)
{
    SidebarFixture f(R"(KwfSidebarMenuItem { objectName: "row"; width: 300; leftText: "North"
                        leftTextEditable: true; leftTextSupportsEdit: true; leftTextHasError: true })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* row = f.item("row");
    // Connected before the first assignment, so a signal wrongly sent for an outside change would
    // be counted.
    QSignalSpy edited(row, SIGNAL(leftTextEdited()));
    QQuickItem* field = childNamed(row, "leftTextField");
    ASSERT_TRUE(field);
    // A text with an error shows the error colour; an empty one the normal colour.
    const QColor errorColor = field->property("color").value<QColor>();
    row->setProperty("leftText", "South");
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(field->property("text").toString(), "South");
    // Key events go to the item with active focus; without this the typed keys would not reach the
    // field.
    field->forceActiveFocus();
    // Puts the cursor behind "South", so that the next key is appended and the result is "Southx".
    // Key_X without Shift types a small x.
    QTest::keyClick(f.window.get(), Qt::Key_End);
    QTest::keyClick(f.window.get(), Qt::Key_X);
    EXPECT_EQ(row->property("leftText").toString(), "Southx");
    EXPECT_EQ(edited.count(), 1);
    // Assigned after typing, so this also shows that the field still follows the property once the
    // user has edited it.
    row->setProperty("leftText", "");
    EXPECT_EQ(edited.count(), 1);
    // leftTextHasError is still true here. The colour changes because the text is empty, which
    // takes precedence over the error.
    EXPECT_NE(field->property("color").value<QColor>(), errorColor);
    EXPECT_EQ(field->property("color").value<QColor>(), row->property("leftIconColor").value<QColor>());
}

// The editable row draws its placeholder itself where the field's text starts, while the field is
// empty; the field's own placeholder stays invisible.
TEST(Sidebar, EditableRowDrawsItsPlaceholderWhileEmpty)
{
    // The small "theme" object copies a colour of the Theme singleton into a property with a known
    // name, so that C++ can read it for the comparison.
    SidebarFixture f(R"(
        KwfSidebarMenuItem { objectName: "row"; width: 300; leftTextPlaceholder: "Name the zone"
                             leftTextEditable: true; leftTextSupportsEdit: true }
        QtObject { objectName: "theme"; property color darker: Theme.foregroundDarkerColor })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* row = f.item("row");
    QQuickItem* field = childNamed(row, "leftTextField");
    ASSERT_TRUE(field);
    QQuickItem* placeholder = childNamed(row, "leftTextPlaceholder");
    ASSERT_TRUE(placeholder);
    // Full transparency keeps the field's own placeholder from being drawn on top of the one the
    // row draws.
    EXPECT_EQ(field->property("placeholderTextColor").value<QColor>().alpha(), 0);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_EQ(placeholder->property("text").toString(), "Name the zone");
    EXPECT_EQ(placeholder->property("color").value<QColor>(), f.find("theme")->property("darker").value<QColor>());
    // Same place as the field's text: the field's paddings (6) inside its background (6 outward).
    const QPointF at = placeholder->mapToItem(field, QPointF(0, 0));
    // The position is mapped into the field's coordinates first, so it can be compared directly
    // with the paddings whatever items lie between.
    EXPECT_DOUBLE_EQ(at.x(), field->property("leftPadding").toDouble());
    EXPECT_DOUBLE_EQ(at.y(), field->property("topPadding").toDouble());
    // Pins the number as well: the two checks above would still pass if placeholder and padding
    // moved together.
    EXPECT_DOUBLE_EQ(at.x(), 6.0);

    field->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Z);
    EXPECT_EQ(row->property("leftText").toString(), "z");
    EXPECT_FALSE(placeholder->isVisible());
    // The field's own placeholder text is emptied while there is text and comes back after
    // Backspace, so it changes in step with the drawn one.
    EXPECT_EQ(field->property("placeholderText").toString(), "");
    QTest::keyClick(f.window.get(), Qt::Key_Backspace);
    EXPECT_EQ(row->property("leftText").toString(), "");
    // The second change of state shows that the visibility follows the text both ways and is not
    // switched off once for good.
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_EQ(field->property("placeholderText").toString(), "Name the zone");
}

// Selection normally mirrors isChecked; the "free" row turns that off and stays unselected
// although it is checked.
TEST(Sidebar, CheckBoxAndSwitchSelection)
{
    SidebarFixture f(R"(
        KwfSidebarMenuCheckBox { objectName: "follows"; width: 300; isChecked: true }
        KwfSidebarMenuCheckBox { objectName: "free"; y: 60; width: 300; isChecked: true; selectionFollowsCheckedState: false }
        KwfSidebarMenuSwitch { objectName: "switch"; y: 120; width: 300; isChecked: true }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* follows = f.find("follows");
    EXPECT_TRUE(follows->property("isSelected").toBool());
    // Changed after creation, so selection and icon have to react to the new value and not just
    // take the initial one.
    follows->setProperty("isChecked", false);
    EXPECT_FALSE(follows->property("isSelected").toBool());
    // Compares the end of the path, so the form of its prefix doesn't matter.
    EXPECT_TRUE(follows->property("rightIconSource").toString().endsWith("checkbox_unchecked.svg"));
    EXPECT_FALSE(f.find("free")->property("isSelected").toBool());
    // Without the hover effect a switch row keeps the plain background even while selected.
    QObject* sw = f.find("switch");
    EXPECT_TRUE(sw->property("isSelected").toBool());
    QQuickItem* plain = f.item("free");
    // "free" is not selected, so its colour serves as the plain background to compare with.
    EXPECT_EQ(sw->property("color").value<QColor>(), plain->property("color").value<QColor>());
    // The item is fetched through a property that may hold null, hence the assertion before its
    // isChecked is read.
    ASSERT_TRUE(f.find("switch")->property("rightIconItem").value<QObject*>());
    EXPECT_TRUE(f.find("switch")->property("rightIconItem").value<QObject*>()->property("isChecked").toBool());
}

// Both rows have the same text, so the link alone decides which one is visible.
TEST(Sidebar, LinkRowHiddenWithoutLink)
{
    SidebarFixture f(R"(
        KwfSidebarMenuLink { objectName: "none"; width: 300; leftText: "Help" }
        KwfSidebarMenuLink { objectName: "some"; y: 60; width: 300; leftText: "Help"; link: "https://example.org/help" }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    EXPECT_FALSE(f.item("none")->isVisible());
    EXPECT_TRUE(f.item("some")->isVisible());
}

TEST(Sidebar, MenuTitleBandAndSeparators)
{
    SidebarFixture f(R"(
        Column { width: 300
            KwfSidebarMenu { objectName: "titled"; title: "Layers"
                KwfSidebarMenuItem { leftText: "One" }
                KwfSidebarMenuItem { leftText: "Two" } }
            KwfSidebarMenu { objectName: "untitled"
                KwfSidebarMenuItem { leftText: "One" } }
            KwfSidebarMenu { objectName: "hidden"; title: ""
                KwfSidebarMenuItem { leftText: "One"; visible: false } }
        }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    // The height of one row, used for the title band too. The titled menu comes to 49 + 98 + 1 + 1
    // = 149 and the untitled one, with a single row, to 49 + 1 = 50.
    const double rowHeight = 49;
    // Title band, two rows one pixel apart, one pixel below the last.
    EXPECT_DOUBLE_EQ(f.item("titled")->implicitHeight(), rowHeight + 2 * rowHeight + 1 + 1);
    EXPECT_FALSE(childNamed(f.item("untitled"), "titleBand")->isVisible());
    EXPECT_DOUBLE_EQ(f.item("untitled")->implicitHeight(), rowHeight + 1);
    // An invisible row counts neither its height nor the separator pixel, so a menu without
    // visible rows takes no space in the column.
    EXPECT_DOUBLE_EQ(f.item("hidden")->implicitHeight(), 0);
}

// Tests two ways to expand: the item opens by a click on its header, the text by a click on its
// button.
TEST(Sidebar, ExpandingItemsToggle)
{
    SidebarFixture f(R"(
        Column { width: 300
            KwfSidebarExpandingItem { objectName: "item"; titleText: "Details"; fullText: "A longer text." }
            KwfSidebarExpandingText { objectName: "plain"; titleText: "Title only" }
            KwfSidebarExpandingText { objectName: "text"; titleText: "Title"; fullText: "More" }
        }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* item = f.item("item");
    EXPECT_DOUBLE_EQ(item->implicitHeight(), 49);
    QQuickItem* header = childNamed(item, "expandingHeader");
    // The point lies near the header's left end, away from its centre, so a click on the header
    // itself has to be enough.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, header->mapToScene(QPointF(20, 20)).toPoint());
    EXPECT_TRUE(item->property("isExpanded").toBool());
    // Read straight after the click with no wait, so the height must take its final value at once.
    // It is the text's height plus the 49 pixel header and 30 pixels of space.
    EXPECT_DOUBLE_EQ(item->implicitHeight(), childNamed(item, "fullText")->height() + 49 + 30);
    EXPECT_TRUE(childNamed(item, "expandIcon")->property("source").toString().endsWith("arrow_up.svg"));

    // Without fullText there is nothing to unfold, so the button is hidden.
    EXPECT_FALSE(childNamed(f.item("plain"), "expandButton")->isVisible());
    QQuickItem* text = f.item("text");
    QQuickItem* button = childNamed(text, "expandButton");
    ASSERT_TRUE(button->isVisible());
    // Taken before the click because the expanded height depends on the font; the test asks only
    // that the item grows.
    const double collapsed = text->implicitHeight();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    EXPECT_TRUE(text->property("isExpanded").toBool());
    EXPECT_GT(text->implicitHeight(), collapsed);
}

TEST(Sidebar, ControlIconsAreInTheResources)
{
    for (const char* name : {"arrow_right", "arrow_left", "arrow_up", "arrow_down", "arrow_back", "close", "plus",
                             "remove", "delete", "info", "error", "warning", "question", "info-16", "error-16",
                             "warning-16", "target_mouse", "checkbox_checked", "checkbox_unchecked", "tick", "restore-12",
                             "delete-16", "subtract", "add_box-16", "measure"}) {
        // QFile and QImage take resource paths as ":/images/...", while QML sources use the URL
        // form "qrc:/images/...".
        const QString path = QString(":/images/%1.svg").arg(name);
        EXPECT_TRUE(QFile::exists(path)) << name;
        const QImage image(path);
        // A file can exist and still fail to load, for example when the image plugin for SVG is
        // not there. EXPECT lets the loop go on, so one run names each icon that fails.
        EXPECT_FALSE(image.isNull()) << name;
    }
}

TEST(Sidebar, InformationButtonFollowsTheTextAndCountsAsHover)
{
    SidebarFixture f(R"(
        KwfSidebarMenuItemInformative { objectName: "row"; width: 300; leftText: "Field"; toolTipText: "About fields" }
        KwfSidebarMenuSwitchInformative { objectName: "switch"; y: 60; width: 300; leftText: "Grid" }
        KwfSidebarExpandingItemWithLink { objectName: "expanding"; y: 120; width: 300; titleText: "Help"; fullText: "More"
                                          link: "https://example.org/help" }
        KwfLinkButton { objectName: "noLink"; y: 200 }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* row = f.item("row");
    QQuickItem* info = childNamed(row, "infoButton");
    // value(0) gives null for an empty child list, where an index would be out of range; the
    // assertion below then catches it.
    QQuickItem* text = childNamed(row, "leftText")->childItems().value(0);
    ASSERT_TRUE(info && text);
    // contentWidth is the width of the drawn text, not of its item, so the button sits directly
    // behind the last letter. Half a pixel of tolerance allows for rounding.
    EXPECT_NEAR(info->x(), childNamed(row, "leftText")->x() + text->property("contentWidth").toDouble(), 0.5);
    EXPECT_EQ(info->y(), 8);
    // Parks the pointer to the right of and below the 300 pixel wide rows first, so that the hover
    // seen next is caused by the move onto the button.
    QTest::mouseMove(f.window.get(), QPoint(590, 490));
    EXPECT_FALSE(row->property("isHovered").toBool());
    QTest::mouseMove(f.window.get(), info->mapToScene(QPointF(8, 8)).toPoint());
    // The pointer is over a child of the row here. The row must still count as hovered, or its
    // highlight would go out whenever the pointer reached the button.
    EXPECT_TRUE(row->property("isHovered").toBool());
    EXPECT_TRUE(childNamed(f.item("switch"), "infoButton"));
    // The link arrow sits in the header and takes part in its hover.
    QQuickItem* expanding = f.item("expanding");
    QQuickItem* link = childNamed(expanding, "linkButton");
    ASSERT_TRUE(link && link->isVisible());
    QTest::mouseMove(f.window.get(), link->mapToScene(QPointF(9, 9)).toPoint());
    EXPECT_TRUE(expanding->property("isHovered").toBool());
    // Without a link the arrow keeps the default cursor.
    EXPECT_EQ(childNamed(f.item("noLink"), "linkArea")->cursor().shape(), Qt::ArrowCursor);
}

// Changes one row step by step, from check row to draggable to deletable. The properties add up:
// draggable is still true when deletable is set.
TEST(Sidebar, EditableDragRowIsACheckRowWhileNotDraggable)
{
    SidebarFixture f(R"(
        KwfSidebarMenuItemDragEdit { objectName: "row"; width: 300; height: 49; draggable: false; isChecked: true
                                     leftText: "Zone 1"; leftIconSource: "qrc:/images/info.svg" }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* row = f.item("row");
    // The pointer is kept through both changes below, so the inner row has to stay the same object
    // while its icons are exchanged.
    QQuickItem* inner = childNamed(row, "dragEditRow");
    ASSERT_TRUE(inner);
    // Not draggable: the check icon, selection following the check state, clicks select.
    EXPECT_TRUE(childNamed(row, "checkIcon"));
    // The handle must be absent, not merely hidden: the lookup has to return null.
    EXPECT_FALSE(childNamed(row, "dragIcon"));
    EXPECT_TRUE(inner->property("isSelected").toBool());
    QSignalSpy select(row, SIGNAL(selectItemClicked()));
    // The middle of a row of 300 by 49 pixels, clear of the icons at its ends.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, row->mapToScene(QPointF(150, 25)).toPoint());
    EXPECT_EQ(select.count(), 1);
    // Draggable: the handle replaces the check icon and the row takes no clicks of its own.
    row->setProperty("draggable", true);
    EXPECT_TRUE(childNamed(row, "dragIcon"));
    EXPECT_FALSE(inner->property("mouseAreaEnabled").toBool());
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, row->mapToScene(QPointF(150, 25)).toPoint());
    // The spy still holds the click from before the change, so an unchanged count of 1 means that
    // the second click was ignored.
    EXPECT_EQ(select.count(), 1);
    // Deletable: a delete button instead of the left icon.
    EXPECT_TRUE(inner->property("leftIcon").value<QQuickItem*>()->isVisible());
    row->setProperty("deletable", true);
    EXPECT_FALSE(inner->property("leftIcon").value<QQuickItem*>()->isVisible());
    QQuickItem* remove = childNamed(row, "deleteButton");
    ASSERT_TRUE(remove && remove->isVisible());
    QSignalSpy deleted(row, SIGNAL(deleteItemClicked()));
    // The inner row's mouse area is still disabled at this point, so the delete button has to take
    // the click by itself.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, remove->mapToScene(QPointF(remove->width() / 2, remove->height() / 2)).toPoint());
    EXPECT_EQ(deleted.count(), 1);
}

// Checks that text passes through the drag row in both directions: from the field out to leftText,
// and from leftText back into the field.
TEST(Sidebar, EditableDragRowWritesItsTextAndStillFollowsTheOwner)
{
    SidebarFixture f(R"(
        KwfSidebarMenuItemDragEdit { objectName: "row"; width: 300; height: 49; draggable: false
                                     leftTextEditable: true; leftText: "Zone" }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* row = f.item("row");
    QSignalSpy edited(row, SIGNAL(leftTextEdited()));
    QQuickItem* field = childNamed(row, "leftTextField");
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    // Sets the cursor behind "Zone", so the typed letter gives "Zonea" whatever position the field
    // starts with.
    QTest::keyClick(f.window.get(), Qt::Key_End);
    QTest::keyClick(f.window.get(), Qt::Key_A);
    EXPECT_EQ(row->property("leftText").toString(), "Zonea");
    EXPECT_EQ(edited.count(), 1);
    // Comes after typing on purpose: an edit writes leftText from inside, and the field must still
    // take later values from the owner.
    row->setProperty("leftText", "Renamed");
    EXPECT_EQ(field->property("text").toString(), "Renamed");
    // The owner's change emits nothing, so the count stays at the one typed letter.
    EXPECT_EQ(edited.count(), 1);
}
