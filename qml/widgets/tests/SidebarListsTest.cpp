// Sidebar lists in a window: rows reordered by press-and-hold and drag with scrolling at the
// view's edges, the check list with select-all bound to its model in both directions, the radio
// list bound to the model's selected index, and the list row with its status icon.

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "ControlWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ListFixture = tillora::testing::ControlWindow;

// Three or more draggable rows of 40 pixels over a model of names.
QByteArray dragList(int rows, int viewHeight, const char* extra = "")
{
    // The QML is pasted together from four values: rows becomes the loop bound, viewHeight the
    // list's height, and extra goes inside the delegate, so it can use index, as in "draggable:
    // index !== 1". The handler stores the pair [from, to] in moves and leaves names untouched,
    // which lets a test tell rows rearranged in the DelegateModel from a change of the model
    // itself. With interactive off the list can't be flicked, so a change of contentY during a
    // drag comes from the row.
    return QByteArray(R"(
        ListModel { id: names; objectName: "names" }
        Component.onCompleted: { for (let i = 0; i < )") + QByteArray::number(rows) + R"(; ++i) names.append({ name: "Row " + i }) }
        DelegateModel {
            id: rows
            objectName: "rows"
            model: names
            delegate: KwfSidebarMenuItemDrag {
                objectName: "drag" + index
                width: 300; height: 40
                delegateModel: rows
                view: list
                leftText: model.name
                )" + extra + R"(
                onMoveItemsRequest: (from, to) => moves.push([from, to])
            }
        }
        property var moves: []
        ListView { id: list; objectName: "list"; width: 300; height: )" + QByteArray::number(viewHeight) + R"(; model: rows; interactive: false }
    )";
}

// Reads the order from the rows' geometry instead of the model, because a drag rearranges the
// delegates while names keeps its order. Returns fewer than count names if the view has created
// fewer rows.
QStringList visibleOrder(QQuickItem* list, int count)
{
    QStringList names;
    QQuickItem* contentItem = list->property("contentItem").value<QQuickItem*>();
    QList<QQuickItem*> rows;
    // The content item can hold children other than delegates, so the object name prefix picks out
    // the rows.
    for (QQuickItem* child : contentItem->childItems())
        if (child->objectName().startsWith("drag"))
            rows.append(child);
    // The order of childItems() says nothing about positions on screen, hence the sort by y.
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    for (QQuickItem* row : rows.mid(0, count))
        names.append(row->property("leftText").toString());
    return names;
}

} // namespace

// Takes the last of three rows to the top and checks the state twice: with the button still down,
// when the rows have moved but nothing is reported, and after the release.
TEST(SidebarLists, DraggedRowReordersTheRowsAtOnceAndReportsTheMoveAtRelease)
{
    ListFixture f(dragList(3, 200));
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* list = f.item("list");
    ASSERT_TRUE(list);
    QTest::qWait(50);
    // Row 2 spans 80 to 120 in the list, so its centre is at 100. QTest takes window coordinates,
    // hence the mapping to the scene.
    const QPoint start = list->mapToScene(QPointF(150, 2 * 40 + 20)).toPoint();
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, start);
    QTest::qWait(350); // longer than the 200 ms press-and-hold
    // Steps of 4 pixels with a short wait let the event loop handle each move, so the row passes
    // row 1 and then row 0 instead of jumping over both. From 100 the last step lands on 4.
    for (int y = start.y(); y >= 2; y -= 4) {
        QTest::mouseMove(f.window.get(), QPoint(start.x(), y));
        QTest::qWait(5);
    }
    EXPECT_EQ(visibleOrder(list, 3), (QStringList{"Row 2", "Row 0", "Row 1"}));
    // The name is built from the model index, and the model has not changed, so the dragged row is
    // still "drag2" although it now stands first.
    QQuickItem* dragged = f.item("drag2");
    ASSERT_TRUE(dragged);
    EXPECT_TRUE(dragged->property("dragging").toBool());
    EXPECT_EQ(dragged->property("delegateIndex").toInt(), 0); // rows rearranged while dragging
    EXPECT_TRUE(f.window->property("moves").toList().isEmpty());
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, QPoint(start.x(), 2));
    // Passing two neighbours still gives one entry, [2, 0]: the index where the drag began and the
    // one where it ended, not a pair for each step.
    const QVariantList moves = f.window->property("moves").toList();
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0].toList()[0].toInt(), 2);
    EXPECT_EQ(moves[0].toList()[1].toInt(), 0);
    // The model itself is the owner's to move.
    EXPECT_EQ(f.find("names")->property("count").toInt(), 3);
}

// Runs three presses in one window. Each case releases the button before the next begins, so a
// drag can't carry over.
TEST(SidebarLists, ShortPressOrUndraggableRowStartsNoDragAndReleaseInPlaceReportsNothing)
{
    ListFixture f(dragList(3, 200, "draggable: index !== 1"));
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* list = f.item("list");
    QTest::qWait(50);
    struct Case { int row; int holdMs; bool drags; };
    // Row 0 is held for 100 ms, below the 200 ms threshold; row 1 is held long enough but is not
    // draggable; row 2 meets both conditions and is the one that drags.
    for (const Case& c : {Case{0, 100, false}, Case{1, 350, false}, Case{2, 350, true}}) {
        const QPoint at = list->mapToScene(QPointF(150, c.row * 40 + 20)).toPoint();
        QTest::mousePress(f.window.get(), Qt::LeftButton, {}, at);
        QTest::qWait(c.holdMs);
        // Three pixels from the centre stay well inside the 40 pixel row, so even the real drag of
        // row 2 crosses no neighbour.
        QTest::mouseMove(f.window.get(), at + QPoint(0, 3));
        // Has to be read before the release, while the drag is still going on.
        EXPECT_EQ(f.item("drag" + QString::number(c.row))->property("dragging").toBool(), c.drags) << c.row;
        QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, at + QPoint(0, 3));
    }
    // Covers row 2 as well: its drag did start, but it ended at the index where it began, so there
    // is no move to report.
    EXPECT_TRUE(f.window->property("moves").toList().isEmpty());
    // The handle shows only on draggable rows.
    EXPECT_FALSE(f.item("drag1")->findChild<QQuickItem*>("dragRow")->property("rightIconVisible").toBool());
    EXPECT_TRUE(f.item("drag0")->findChild<QQuickItem*>("dragRow")->property("rightIconVisible").toBool());
}

// Twelve rows of 40 pixels make 480 pixels in a view of 120, so three rows show at a time and
// contentY can grow to 360.
TEST(SidebarLists, DragAtTheBottomEdgeScrollsOneRowPerTickToTheLastRow)
{
    ListFixture f(dragList(12, 120));
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* list = f.item("list");
    QTest::qWait(50);
    const QPoint start = list->mapToScene(QPointF(150, 20)).toPoint();
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, start);
    QTest::qWait(350);
    // Goes from the centre of row 0, 20 pixels down, to 120, the lower edge of the view, where
    // scrolling has to set in.
    for (int y = start.y(); y <= start.y() + 100; y += 5) {
        QTest::mouseMove(f.window.get(), QPoint(start.x(), y));
        QTest::qWait(5);
    }
    QQuickItem* dragged = f.item("drag0");
    ASSERT_TRUE(dragged);
    EXPECT_TRUE(dragged->property("shouldScroll").toBool());
    // The pointer rests between the two readings, so growth of contentY shows that scrolling goes
    // on by itself without further mouse moves.
    const double before = list->property("contentY").toDouble();
    QTest::qWait(450);
    const double after = list->property("contentY").toDouble();
    EXPECT_GT(after, before);
    // Eleven more rows at one per 100 ms reach the end well within two seconds.
    QTest::qWait(1500);
    // Scrolling must stop exactly at the end, 480 - 120 = 360, and not run past the last row
    // although the button is still held at the edge.
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(),
                     list->property("contentHeight").toDouble() - list->height());
    // Ends the drag so that the window isn't torn down with the button pressed.
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, QPoint(start.x(), start.y() + 100));
}

// Follows one model through four kinds of change in turn: the program writes a row, the user
// clicks a box, and the two menu entries set and clear the rows. Each step starts from the state
// the previous one left, so their order matters.
TEST(SidebarLists, CheckListFollowsItsModelBothWaysAndSelectsAll)
{
    ListFixture f(R"(
        ListModel {
            id: fields
            objectName: "fields"
            ListElement { name: "North"; checked: false; itemReference: "n" }
            ListElement { name: "South"; checked: true; itemReference: "s" }
            function checkAll() { for (let i = 0; i < count; ++i) setProperty(i, "checked", true) }
            function uncheckAll() { for (let i = 0; i < count; ++i) setProperty(i, "checked", false) }
            function isChecked(i) { return get(i).checked }
        }
        ListModel { id: none; objectName: "none"
            function checkAll() {} function uncheckAll() {} }
        KwfCheckListWithTitle { objectName: "checks"; width: 300; headerText: "Fields"; model: fields }
        KwfCheckListWithTitle { objectName: "empty"; y: 250; width: 300; headerText: "Nothing"; model: none
            emptyListItem: KwfText { objectName: "emptyText"; text: "No fields" } }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QTest::qWait(50);
    QObject* fields = f.find("fields");
    // Looks the row up afresh on each call and gives null when the row or its box is missing,
    // which the assertion below catches before anything is dereferenced. The search starts at
    // "checks" because the second list has children with the same names.
    auto box = [&](int row) {
        QQuickItem* r = tillora::testing::ControlWindow::findItem(f.item("checks"), "checkRow" + QString::number(row));
        return r ? r->property("checkBox").value<QObject*>() : nullptr;
    };
    ASSERT_TRUE(box(0) && box(1));
    EXPECT_FALSE(box(0)->property("checked").toBool());
    EXPECT_TRUE(box(1)->property("checked").toBool());
    // The program checks a row: the box follows.
    QMetaObject::invokeMethod(fields, "setProperty", Q_ARG(int, 0), Q_ARG(QString, "checked"), Q_ARG(QVariant, true));
    EXPECT_TRUE(box(0)->property("checked").toBool());
    // Ticking a box writes the row and reports the row's reference.
    QSignalSpy clicked(f.find("checks"), SIGNAL(clicked(QVariant)));
    // The lambda returns a plain QObject, but mapping the click position needs the item's
    // geometry.
    QQuickItem* secondBox = qobject_cast<QQuickItem*>(box(1));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, secondBox->mapToScene(QPointF(20, secondBox->height() / 2)).toPoint());
    QVariant checked;
    // A QML function without type annotations takes and returns QVariant, so both the argument and
    // the result must be passed as QVariant for the call to be found.
    QMetaObject::invokeMethod(fields, "isChecked", Q_RETURN_ARG(QVariant, checked), Q_ARG(QVariant, 1));
    EXPECT_FALSE(checked.toBool());
    // The spy was made after the program's own change to row 0, so the single entry belongs to the
    // click. The assertion also guards the indexing in the next line.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toString(), "s");
    EXPECT_EQ(f.item("checks")->property("currentIndex").toInt(), 1);
    // "Select all" through the header menu.
    QObject* selectAll = f.find("selectAll");
    ASSERT_TRUE(selectAll);
    // Invoking a signal emits it, which stands for choosing the entry without opening the menu.
    QMetaObject::invokeMethod(selectAll, "triggered");
    EXPECT_TRUE(box(0)->property("checked").toBool());
    // South was unticked by a click just before. Its box following the model again shows that the
    // click did not cut the box off from its row.
    EXPECT_TRUE(box(1)->property("checked").toBool());
    QMetaObject::invokeMethod(f.find("deselectAll"), "triggered");
    EXPECT_FALSE(box(0)->property("checked").toBool());

    // Empty: the helper menu is disabled, the list hidden and the placeholder shown.
    QQuickItem* empty = f.item("empty");
    // isEnabled() and isVisible() give the effective state, parents included, so these checks
    // cover what the user would meet in the window.
    EXPECT_FALSE(tillora::testing::ControlWindow::findItem(empty, "selectionHelper")->isEnabled());
    EXPECT_FALSE(tillora::testing::ControlWindow::findItem(empty, "checkList")->isVisible());
    EXPECT_TRUE(tillora::testing::ControlWindow::findItem(empty, "emptyPlaceholder")->isVisible());
    EXPECT_TRUE(tillora::testing::ControlWindow::findItem(f.item("checks"), "selectionHelper")->isEnabled());
}

// The selection starts at row 2, not row 0, so a list that ignored selectedIndex and took the
// first row would fail at once.
TEST(SidebarLists, RadioListStartsAtTheModelsSelectionAndWritesTheChoiceBack)
{
    ListFixture f(R"(
        ListModel {
            id: layers
            objectName: "layers"
            property int selectedIndex: 2
            ListElement { name: "a"; displayName: "Alpha"; itemReference: "A" }
            ListElement { name: "b"; displayName: ""; itemReference: "B" }
            ListElement { name: "c"; displayName: "Gamma"; itemReference: "C" }
        }
        KwfSidebarRadioButtonList { objectName: "radios"; width: 300; height: 300; headerText: "Layers"
                                    emptyListText: "No layers"; model: layers }
        KwfSidebarRadioButtonList { objectName: "noModel"; y: 320; width: 300; emptyListText: "No layers" }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QTest::qWait(50);
    QQuickItem* radios = f.item("radios");
    // Returns null for a missing row or button, so the assertion below stops the test before the
    // pointers are used.
    auto radio = [&](int row) {
        QQuickItem* r = tillora::testing::ControlWindow::findItem(radios, "radioRow" + QString::number(row));
        return r ? r->property("radioButton").value<QQuickItem*>() : nullptr;
    };
    ASSERT_TRUE(radio(0) && radio(1) && radio(2));
    EXPECT_TRUE(radio(2)->property("checked").toBool());
    EXPECT_FALSE(radio(0)->property("checked").toBool());
    // The display name, or the name without one.
    EXPECT_EQ(radio(0)->property("text").toString(), "Alpha");
    // Row 1 has an empty displayName, so its text falls back to name.
    EXPECT_EQ(radio(1)->property("text").toString(), "b");
    // Created after the initial selection has settled, so it records what the click causes and not
    // the start-up.
    QSignalSpy checked(radios, SIGNAL(checked(QVariant)));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, radio(0)->mapToScene(QPointF(15, radio(0)->height() / 2)).toPoint());
    EXPECT_TRUE(radio(0)->property("checked").toBool());
    EXPECT_EQ(f.find("layers")->property("selectedIndex").toInt(), 0);
    // One click changes two buttons: row 0 becomes checked and row 2 unchecked. The references are
    // collected and searched, so the test depends neither on the order of the signals nor on their
    // exact number.
    ASSERT_GE(checked.count(), 1);
    QStringList references;
    for (const auto& call : checked)
        references.append(call[0].toString());
    EXPECT_TRUE(references.contains("A"));
    EXPECT_TRUE(references.contains("C")); // row 2 was unchecked
    // Without a model: the placeholder shows.
    EXPECT_TRUE(tillora::testing::ControlWindow::findItem(f.item("noModel"), "emptyListText")->isVisible());
    // The counterpart: a list with rows must not show the placeholder.
    EXPECT_FALSE(tillora::testing::ControlWindow::findItem(radios, "emptyListText")->isVisible());
}

// Covers the two small extremes of the list, no model at all and a single row lower than the hover
// area.
TEST(SidebarLists, SidebarListIsHiddenWithoutRowsAndHoverHighWithOneShortRow)
{
    ListFixture f(R"(
        ListModel { id: one; ListElement { name: "x" } }
        KwfSidebarListView { objectName: "empty"; width: 200 }
        KwfSidebarListView { objectName: "one"; y: 100; width: 200; model: one
                             delegate: Item { width: 100; height: 12 } }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QTest::qWait(50);
    EXPECT_FALSE(f.item("empty")->isVisible());
    QQuickItem* one = f.item("one");
    EXPECT_TRUE(one->isVisible());
    // The 12 pixel row does not decide the height; the hover size plus 10 does. Comparing with the
    // property keeps the test valid if that size changes.
    EXPECT_DOUBLE_EQ(one->implicitHeight(), one->property("_hoverSize").toDouble() + 10);
    EXPECT_DOUBLE_EQ(one->property("leftMargin").toDouble(), 10.0);
}

// Compares a row without a status type to one that has a type and one visible button, then tries
// single and double clicks on the plain row.
TEST(SidebarLists, ListRowShowsItsStatusIconAndReportsClicks)
{
    ListFixture f(R"(
        KwfListViewItem { objectName: "plain"; width: 300; title.text: "Orthomosaic" }
        KwfListViewItem { objectName: "status"; y: 50; width: 300; title.text: "Surface model"
                          statusIconType: KwfListViewItem.StatusIconType.UNSUPPORTED
                          rightFirstButton.visible: true; rightFirstButton.imageSource: "qrc:/images/delete.svg" }
    )");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* plain = f.item("plain");
    QQuickItem* status = f.item("status");
    EXPECT_TRUE(status->property("enumValid").toBool());
    EXPECT_FALSE(tillora::testing::ControlWindow::findItem(plain, "statusIcon")->isVisible());
    EXPECT_TRUE(tillora::testing::ControlWindow::findItem(status, "statusIcon")->isVisible());
    // The status row shows one button, and 30 is the width it is expected to report for it.
    EXPECT_DOUBLE_EQ(status->property("buttonWidth").toDouble(), 30.0);
    EXPECT_GE(plain->height(), 30.0);
    QSignalSpy clicked(plain, SIGNAL(clicked()));
    QSignalSpy doubleClicked(plain, SIGNAL(doubleClicked()));
    const QPoint centre = plain->mapToScene(QPointF(100, plain->height() / 2)).toPoint();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicked.count(), 1);
    // Keeps the single click apart from the double click that follows.
    QTest::qWait(500);
    QTest::mouseDClick(f.window.get(), Qt::LeftButton, {}, centre);
    // The count of clicked is not checked again here, so the test leaves open whether a double
    // click also emits it.
    EXPECT_EQ(doubleClicked.count(), 1);
}
