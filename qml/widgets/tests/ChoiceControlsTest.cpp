// The choice controls in a window: the segmented toggle's checked button, the calendar's range
// (days after the last date and months beyond the range cannot be reached) and check boxes.

#include <QColor>
#include <QPointer>
#include <QDate>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "ControlWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ChoiceFixture = tillora::testing::ControlWindow;

} // namespace

TEST(ChoiceControls, ToggleFollowsItsValueOrItsIndex)
{
    // The values 0, 5 and 7 differ from the indexes 1 and 2 of the later buttons, so the test can
    // tell a match by value from a match by index.
    ChoiceFixture f(R"(KwfToggle { objectName: "toggle"; width: 300; height: 32
        model: [{text: "A", value: 0}, {text: "B", value: 5}, {text: "C", value: 7}]; currentIndex: 2; selectedValue: 0 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    // The buttons are named after their position: toggle0, toggle1 and toggle2. A button that is
    // not found reads as unchecked instead of being dereferenced.
    const auto checked = [&](int i) {
        QObject* button = f.find(QString("toggle%1").arg(i));
        return button && button->property("segmentChecked").toBool();
    };
    // A selected value of 0 counts as none: the index decides, and the element of value 0 still
    // equals the selection.
    EXPECT_TRUE(checked(2));
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(1));
    auto* b = qobject_cast<QQuickItem*>(f.find("toggle1"));
    ASSERT_TRUE(b);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint());
    // The click sets the selected value to 5. As that is not 0, the value alone now decides: A no
    // longer equals it, and C loses the check it had from the index.
    EXPECT_TRUE(checked(1));
    EXPECT_FALSE(checked(0));
    EXPECT_FALSE(checked(2));
    EXPECT_EQ(f.find("toggle")->property("selectedValue").toInt(), 5);
}

TEST(ChoiceControls, CalendarStaysInItsRange)
{
    // JavaScript counts months from 0, so month 4 is May and the last date is 15 May 2024. QDate
    // counts from 1, which is why the dates below use month 5.
    ChoiceFixture f(R"(KwfCalendar { objectName: "calendar"; lastAvailableDate: new Date(2024, 4, 15) })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* calendar = f.find("calendar");
    ASSERT_TRUE(calendar);
    const int months = calendar->property("_monthCount").toInt();
    EXPECT_EQ(calendar->property("_monthIndex").toInt(), months - 1); // the last month first
    // Calls the function itself rather than clicking its button. The limit must hold in the
    // function too, not only through the disabled button checked below.
    QMetaObject::invokeMethod(calendar, "nextMonth");
    EXPECT_EQ(calendar->property("_monthIndex").toInt(), months - 1); // no month after the range
    EXPECT_FALSE(f.find("nextMonth")->property("enabled").toBool());
    // Jumps straight to the first month, so the test does not depend on how many months the range
    // holds.
    calendar->setProperty("_monthIndex", 0);
    QMetaObject::invokeMethod(calendar, "previousMonth");
    EXPECT_EQ(calendar->property("_monthIndex").toInt(), 0);
    EXPECT_FALSE(f.find("previousMonth")->property("enabled").toBool());

    // An untyped QML function takes and returns QVariant in the meta-object system, so both the
    // argument and the result must be wrapped as QVariant for the call to be matched.
    QVariant valid;
    QMetaObject::invokeMethod(calendar, "isValid", Q_RETURN_ARG(QVariant, valid),
                              Q_ARG(QVariant, QVariant::fromValue(QDate(2024, 5, 16).startOfDay())));
    EXPECT_FALSE(valid.toBool());
    // The last available date itself is valid and the day after it is not, so the end of the range
    // is inclusive.
    QMetaObject::invokeMethod(calendar, "isValid", Q_RETURN_ARG(QVariant, valid),
                              Q_ARG(QVariant, QVariant::fromValue(QDate(2024, 5, 15).startOfDay())));
    EXPECT_TRUE(valid.toBool());
    // Checks the other end: a date long before the range is refused just like one after it.
    QMetaObject::invokeMethod(calendar, "isValid", Q_RETURN_ARG(QVariant, valid),
                              Q_ARG(QVariant, QVariant::fromValue(QDate(1990, 1, 31).startOfDay())));
    EXPECT_FALSE(valid.toBool());
}

// A day of the neighbouring month that lies in the range has the colour of any valid day; a day
// after the range is drawn in another colour.
TEST(ChoiceControls, CalendarDaysInTheRangeShareOneColour)
{
    // 1 May 2024 is a Wednesday, so the first week of the grid also shows the last days of April.
    // Those are the neighbouring days this test needs.
    ChoiceFixture f(R"(KwfCalendar { objectName: "calendar"; lastAvailableDate: new Date(2024, 4, 15) })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QColor inMonth, neighbour, afterRange;
    std::vector<QQuickItem*> items{f.window->contentItem()};
    // Walks the tree of visual children level by level. The vector grows inside the loop, so it is
    // indexed: push_back may move the elements, which would invalidate an iterator.
    for (std::size_t i = 0; i < items.size(); ++i)
        for (QQuickItem* child : items[i]->childItems())
            items.push_back(child);
    for (QQuickItem* item : items) {
        // A property that does not exist reads as an invalid QVariant. Day cells are recognised by
        // having both of these properties, and all other items are skipped.
        if (!item->property("valid").isValid() || !item->property("selected").isValid())
            continue;
        const QObject* model = item->property("model").value<QObject*>();
        if (!model)
            continue;
        const QDate date = model->property("date").toDate();
        const QColor colour = item->property("color").value<QColor>();
        // With 15 May as the last date, the 10th stands for a valid day of the month and the 20th
        // for a day after the range. Any valid day of April serves as the neighbour.
        if (date == QDate(2024, 5, 10))
            inMonth = colour;
        else if (date == QDate(2024, 5, 20))
            afterRange = colour;
        else if (date.month() == 4 && item->property("valid").toBool())
            neighbour = colour;
    }
    // A QColor that was never assigned is invalid. Without these checks, two days that were not
    // found would compare as equal colours and the test would pass on nothing.
    ASSERT_TRUE(inMonth.isValid());
    ASSERT_TRUE(neighbour.isValid()) << "the grid shows the end of April";
    ASSERT_TRUE(afterRange.isValid());
    EXPECT_EQ(neighbour, inMonth);
    EXPECT_NE(afterRange, inMonth);
}

TEST(ChoiceControls, CheckBoxesRadioAndSwitchAreCreatable)
{
    ChoiceFixture f(R"(Column {
        KwfCheckBox { objectName: "check"; text: "Show" }
        KwfCheckBox { text: "Red"; hasColorSample: true; colorSample: "red" }
        KwfRadioButton { text: "One" }
        KwfSwitch { isChecked: true }
    })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* check = f.find("check");
    QSignalSpy enter(check, SIGNAL(enterPressed()));
    // Key events go to the item with active focus, so the check box needs it before the key is
    // sent.
    qobject_cast<QQuickItem*>(check)->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
}

// A check box text longer than its box: by default cut in its middle on one line; allowed to
// wrap, it keeps every word on two lines and the box grows to hold them.
TEST(ChoiceControls, CheckBoxTextWrapsWhenAllowed)
{
    // Both boxes are 200 wide and hold the same text, so only the wrapping settings can explain a
    // difference. The second box takes the larger of 28 and its implicit height: 36 would give 36,
    // while 20 would stay at 28.
    ChoiceFixture f(R"(Column {
        KwfCheckBox { objectName: "cut"; width: 200; text: "Использовать мои контактные данные" }
        KwfCheckBox { objectName: "wrapped"; width: 200; height: Math.max(28, implicitHeight)
                      wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
                      text: "Использовать мои контактные данные" }
    })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    // Returns null when the box has no such text, so that the assertion below reports it before
    // anything is read.
    const auto textOf = [&](const char* box) -> QQuickItem* {
        QList<QQuickItem*> all = qobject_cast<QQuickItem*>(f.find(box))->findChildren<QQuickItem*>("checkBoxText");
        return all.isEmpty() ? nullptr : all.first();
    };
    QQuickItem* cut = textOf("cut");
    QQuickItem* wrapped = textOf("wrapped");
    ASSERT_TRUE(cut && wrapped);
    EXPECT_TRUE(cut->property("truncated").toBool());
    // Not truncated and exactly two lines together mean that wrapping alone made room for the
    // text, with the elide setting never taking effect.
    EXPECT_FALSE(wrapped->property("truncated").toBool());
    EXPECT_EQ(wrapped->property("lineCount").toInt(), 2);
    EXPECT_GE(qobject_cast<QQuickItem*>(f.find("wrapped"))->height(), wrapped->height());
}

TEST(ChoiceControls, ComboBoxShowsItsBoundRowAndSkipsDisabledRows)
{
    // The three boxes cover a bound index, no binding, and a binding to a disabled row. Without a
    // binding no row is chosen, so the displayed text is empty rather than the first entry.
    ChoiceFixture f(R"(Column {
        KwfComboBox { objectName: "bound"; width: 200; model: ["one", "two"]; currentIndexBinding: 0 }
        KwfComboBox { objectName: "unbound"; width: 200; model: ["one", "two"] }
        KwfComboBox { objectName: "roles"; width: 200; textRole: "name"; currentIndexBinding: 1
                      model: [{name: "a", enabled: true}, {name: "b", enabled: false}] }
    })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    EXPECT_EQ(f.find("bound")->property("displayText").toString(), "one");
    EXPECT_EQ(f.find("unbound")->property("displayText").toString(), "");
    QObject* roles = f.find("roles");
    // The binding may show a disabled row; being disabled only keeps the user from picking it in
    // the list.
    EXPECT_EQ(roles->property("displayText").toString(), "b");

    // Open the list: the disabled row does not react.
    QObject* popup = roles->property("popup").value<QObject*>();
    ASSERT_TRUE(popup);
    QMetaObject::invokeMethod(popup, "open");
    // Gives the opened popup time to create and lay out its rows before they are looked up and
    // clicked.
    QTest::qWait(100);
    auto* list = popup->findChild<QQuickItem*>("popupList");
    ASSERT_TRUE(list);
    QQuickItem* row1 = nullptr;
    QQuickItem* row0 = nullptr;
    for (QQuickItem* item : list->property("contentItem").value<QQuickItem*>()->childItems()) {
        // The list's content item can hold children other than rows, so rows are found by their
        // index and not by their position. The isValid check matters because a missing index would
        // convert to 0 and pass for the first row.
        if (item->property("index").isValid() && item->property("index").toInt() == 1)
            row1 = item;
        if (item->property("index").isValid() && item->property("index").toInt() == 0)
            row0 = item;
    }
    ASSERT_TRUE(row0 && row1);
    QSignalSpy activated(roles, SIGNAL(activated(int)));
    // The disabled row is clicked first because the list must still be open for the second click.
    // The index was already 1, so it is the empty spy that shows that the click did nothing.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, row1->mapToScene(QPointF(10, row1->height() / 2)).toPoint());
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(roles->property("currentIndex").toInt(), 1);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, row0->mapToScene(QPointF(10, row0->height() / 2)).toPoint());
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(roles->property("currentIndex").toInt(), 0);
}

TEST(ChoiceControls, ListsAndScrollViewsAreCreatable)
{
    // The views have a size and a model, so they create rows and the delegate types are
    // instantiated as well. The scroll view's content, 300 by 300, is larger than its 100 by 50
    // view.
    ChoiceFixture f(R"(Column {
        KwfListView { width: 100; height: 50; model: 3; delegate: KwfListViewButton { text: "row" } }
        KwfGridView { width: 100; height: 50; model: 3; delegate: Item {} }
        KwfListView { width: 100; height: 50; model: 2; delegate: KwfListViewCheckBox { width: 100 } }
        KwfListView { width: 100; height: 50; model: 2; delegate: KwfListViewRadioButton { width: 100 } }
        KwfScrollView { width: 100; height: 50; Item { implicitWidth: 300; implicitHeight: 300 } }
    })");
    EXPECT_TRUE(f.window) << f.errors.toStdString();
}

TEST(ChoiceControls, ColorPickerSwatchIndexAndGrid)
{
    ChoiceFixture f(R"(Column {
        KwfColorPicker { objectName: "two"; model: ["red", "blue"]; initialIndex: 3; defaultColor: "gray" }
        KwfColorPicker { objectName: "six"; model: ["#000001", "#000002", "#000003", "#000004", "#000005", "#000006"]
                         numberOfRows: 2; initialIndex: 1 }
        KwfColorPicker { objectName: "named"; model: [{color: "green", colorNameTitleCase: "Green"}]; initialIndex: 0 }
    })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* two = f.find("two");
    // Index 3 does not exist in a model of two colours, so the swatch falls back to the default
    // colour.
    EXPECT_EQ(two->property("swatchColor").value<QColor>(), QColor("gray")); // index beyond the model
    QVariant index;
    // The model holds colour names while the argument is a QColor, so the lookup has to compare
    // them as colours. A colour that is not in the model gives -1.
    QMetaObject::invokeMethod(two, "getColorIndex", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, QColor("yellow")));
    EXPECT_EQ(index.toInt(), -1);
    QMetaObject::invokeMethod(two, "getColorIndex", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, QColor("blue")));
    EXPECT_EQ(index.toInt(), 1);
    // Model entries may also be objects, in which case the swatch takes the entry's colour field.
    EXPECT_EQ(f.find("named")->property("swatchColor").value<QColor>(), QColor("green"));

    QObject* six = f.find("six");
    EXPECT_EQ(six->property("swatchColor").value<QColor>(), QColor("#000002"));
    QMetaObject::invokeMethod(six, "showPicker");
    QTest::qWait(100);
    QObject* menu = six->property("menu").value<QObject*>();
    ASSERT_TRUE(menu);
    auto* grid = menu->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(grid);
    // Six colours over two rows make 6 / 2 = 3 columns.
    EXPECT_EQ(grid->property("rows").toInt(), 2);
    EXPECT_EQ(grid->property("columns").toInt(), 3);
}

// The open menu casts a drop shadow, and the cell under the pointer carries the highlight overlay.
TEST(ChoiceControls, ColorPickerMenuShadowAndCellHover)
{
    // The second object exposes theme values to C++, so the expected colours below follow the
    // theme instead of being fixed here.
    ChoiceFixture f(R"(
        KwfColorPicker { objectName: "picker"; x: 300; y: 200; model: ["#000001", "#000002", "#000003"]
                         menuPopsSide: KwfColorPicker.MenuPopsSide.RIGHT }
        QtObject { objectName: "theme"; property color lighter: Theme.foregroundLighterColor
                   property color shadow: Theme.backgroundShadowColor; property real alpha: Theme.overlayUIAlpha })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* picker = f.find("picker");
    QObject* theme = f.find("theme");
    QMetaObject::invokeMethod(picker, "showPicker");
    QTest::qWait(100);

    QQuickItem* shadow = f.item("colorMenuShadow");
    ASSERT_TRUE(shadow);
    EXPECT_DOUBLE_EQ(shadow->property("horizontalOffset").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(shadow->property("verticalOffset").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(shadow->property("radius").toDouble(), 8.0);
    // 17 samples is twice the radius of 8 plus one, so the two values have to change together.
    EXPECT_EQ(shadow->property("samples").toInt(), 17);
    QColor shadowColour = theme->property("shadow").value<QColor>();
    // The shadow uses the theme's colour with its alpha replaced. Comparing through rgba() works
    // on 8 bits per channel, so small differences in how a fractional alpha is stored do not
    // matter.
    shadowColour.setAlphaF(theme->property("alpha").toDouble());
    EXPECT_EQ(shadow->property("color").value<QColor>().rgba(), shadowColour.rgba());

    QObject* menu = picker->property("menu").value<QObject*>();
    ASSERT_TRUE(menu);
    auto* grid = menu->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(grid);
    std::vector<QQuickItem*> highlights;
    // The grid may have children that are not cells, so only those containing a highlight are
    // collected. The count of three below must match the model before the entries are indexed.
    for (QQuickItem* cell : grid->childItems())
        if (QQuickItem* h = tillora::testing::ControlWindow::findItem(cell, "cellHighlight"))
            highlights.push_back(h);
    ASSERT_EQ(highlights.size(), 3u);
    // No cell may be highlighted before the pointer moves; otherwise the check after the move
    // would prove nothing.
    for (QQuickItem* h : highlights)
        EXPECT_FALSE(h->isVisible());
    QColor overlay = theme->property("lighter").value<QColor>();
    overlay.setAlphaF(0.33);
    EXPECT_EQ(highlights[1]->property("color").value<QColor>().rgba(), overlay.rgba());

    QQuickItem* cell = highlights[1]->parentItem();
    // Moves to the middle of the second cell, clear of its edges, so neither neighbour may light
    // up.
    QTest::mouseMove(f.window.get(), cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
    QTest::qWait(20);
    EXPECT_FALSE(highlights[0]->isVisible());
    EXPECT_TRUE(highlights[1]->isVisible());
    EXPECT_FALSE(highlights[2]->isVisible());
}

// The menu exists only while it is open: made by the click, gone once a swatch is chosen or it is
// closed, and made anew on the next opening.
TEST(ChoiceControls, ColorPickerMenuLivesWhileOpen)
{
    ChoiceFixture f(R"(
        KwfColorPicker { objectName: "picker"; x: 300; y: 200; model: ["#000001", "#000002", "#000003"]
                         initialIndex: 0; menuPopsSide: KwfColorPicker.MenuPopsSide.RIGHT })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    auto* picker = qobject_cast<QQuickItem*>(f.find("picker"));
    ASSERT_TRUE(picker);
    // Before the first click neither the menu property nor a colour grid in the window may exist.
    EXPECT_EQ(picker->property("menu").value<QObject*>(), nullptr);
    EXPECT_EQ(f.item("colorGrid"), nullptr);

    QSignalSpy activated(picker, SIGNAL(activated()));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, picker->mapToScene(QPointF(12, 12)).toPoint());
    QTest::qWait(100);
    // A QPointer turns null when its object is destroyed, which lets the test watch the menu go
    // away. A plain pointer would be left dangling.
    QPointer<QObject> first = picker->property("menu").value<QObject*>();
    ASSERT_TRUE(first);
    // opened turns true only once the opening transition has ended, so the test polls for it
    // instead of reading it once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->property("opened").toBool(); }));
    EXPECT_TRUE(first->property("activeFocus").toBool());
    QQuickItem* grid = f.item("colorGrid");
    ASSERT_TRUE(grid);
    // A second request while it is open keeps the same menu.
    QMetaObject::invokeMethod(picker, "showPicker");
    EXPECT_EQ(picker->property("menu").value<QObject*>(), first.data());

    std::vector<QQuickItem*> cells;
    for (QQuickItem* child : grid->childItems())
        if (tillora::testing::ControlWindow::findItem(child, "cellHighlight"))
            cells.push_back(child);
    ASSERT_EQ(cells.size(), 3u);
    QQuickItem* cell = cells[2];
    // Clicking the third cell must do three things: set the index to 2, emit activated once and
    // close the menu.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
    // The menu goes once its closing transition has run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    EXPECT_EQ(picker->property("currentIndex").toInt(), 2);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(picker->property("menu").value<QObject*>(), nullptr);

    QMetaObject::invokeMethod(picker, "showPicker");
    QTest::qWait(100);
    QPointer<QObject> second = picker->property("menu").value<QObject*>();
    ASSERT_TRUE(second);
    // Closes the second menu without a choice. It must be destroyed as well, but the count stays
    // at 1 and the index at 2, because only choosing a swatch changes them.
    QMetaObject::invokeMethod(second, "close");
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }));
    EXPECT_EQ(picker->property("menu").value<QObject*>(), nullptr);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(picker->property("currentIndex").toInt(), 2);
}

TEST(ChoiceControls, TitledComboShowsItsPlaceholderUntilARowIsChosen)
{
    ChoiceFixture f(R"(
        KwfTitleWithTextBGCombobox {
            objectName: "titled"; width: 250; titleText: "Crop"; titleIcon: "qrc:/images/info.svg"
            model: [{ description: "Barley" }, { description: "Maize" }]
            emptyComboboxText.text: "Choose a crop"
        }
        KwfRadioDelegate { objectName: "radio"; y: 200; text: "Option" }
        KwfMenuBar { y: 260 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* titled = f.item("titled");
    QQuickItem* placeholder = titled->property("emptyComboboxText").value<QQuickItem*>();
    ASSERT_TRUE(placeholder);
    // -1 means that no row is chosen, and the placeholder is shown for as long as that holds.
    EXPECT_EQ(titled->property("selectedItemIndex").toInt(), -1);
    EXPECT_TRUE(placeholder->isVisible());
    QSignalSpy activated(titled, SIGNAL(activated(int)));
    QObject* combo = titled->property("_comboBox").value<QObject*>();
    // Setting the index from code stands in for a user's choice. The name and the placeholder both
    // follow the index, with no activated signal needed.
    combo->setProperty("currentIndex", 1);
    EXPECT_EQ(titled->property("selectedItemName").toString(), "Maize");
    EXPECT_FALSE(placeholder->isVisible());
    // A change made from code does not emit activated, so the signal is emitted by hand to check
    // that the outer control passes it on.
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1));
    EXPECT_EQ(activated.count(), 1);
    // The delegate only has to exist. The menu bar is covered by the window having been created at
    // all.
    EXPECT_TRUE(f.item("radio"));
}
