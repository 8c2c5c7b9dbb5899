// The choice controls in a window: the segmented toggle's checked button, the calendar's range
// (days after the last date and months beyond the range cannot be reached) and check boxes.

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

namespace {

using ChoiceFixture = tillora::testing::ControlWindow;

} // namespace

TEST(ChoiceControls, ToggleFollowsItsValueOrItsIndex)
{
    ChoiceFixture f(R"(KwfToggle { objectName: "toggle"; width: 300; height: 32
        model: [{text: "A", value: 0}, {text: "B", value: 5}, {text: "C", value: 7}]; currentIndex: 2; selectedValue: 0 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    const auto checked = [&](int i) {
        QObject* button = f.find(QString("toggle%1").arg(i));
        return button && button->property("segmentChecked").toBool();
    };
    // A selected value of 0 counts as none: the index decides.
    EXPECT_TRUE(checked(2));
    EXPECT_FALSE(checked(0));
    auto* b = qobject_cast<QQuickItem*>(f.find("toggle1"));
    ASSERT_TRUE(b);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint());
    EXPECT_TRUE(checked(1));
    EXPECT_EQ(f.find("toggle")->property("selectedValue").toInt(), 5);
}

TEST(ChoiceControls, CalendarStaysInItsRange)
{
    ChoiceFixture f(R"(KwfCalendar { objectName: "calendar"; lastAvailableDate: new Date(2024, 4, 15) })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* calendar = f.find("calendar");
    ASSERT_TRUE(calendar);
    const int months = calendar->property("monthCount").toInt();
    EXPECT_EQ(calendar->property("monthIndex").toInt(), months - 1); // the last month first
    QMetaObject::invokeMethod(calendar, "nextMonth");
    EXPECT_EQ(calendar->property("monthIndex").toInt(), months - 1); // no month after the range
    EXPECT_FALSE(f.find("nextMonth")->property("enabled").toBool());
    calendar->setProperty("monthIndex", 0);
    QMetaObject::invokeMethod(calendar, "previousMonth");
    EXPECT_EQ(calendar->property("monthIndex").toInt(), 0);
    EXPECT_FALSE(f.find("previousMonth")->property("enabled").toBool());

    QVariant valid;
    QMetaObject::invokeMethod(calendar, "isValid", Q_RETURN_ARG(QVariant, valid),
                              Q_ARG(QVariant, QVariant::fromValue(QDate(2024, 5, 16).startOfDay())));
    EXPECT_FALSE(valid.toBool());
    QMetaObject::invokeMethod(calendar, "isValid", Q_RETURN_ARG(QVariant, valid),
                              Q_ARG(QVariant, QVariant::fromValue(QDate(2024, 5, 15).startOfDay())));
    EXPECT_TRUE(valid.toBool());
    QMetaObject::invokeMethod(calendar, "isValid", Q_RETURN_ARG(QVariant, valid),
                              Q_ARG(QVariant, QVariant::fromValue(QDate(1990, 1, 31).startOfDay())));
    EXPECT_FALSE(valid.toBool());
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
    qobject_cast<QQuickItem*>(check)->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
}

TEST(ChoiceControls, ComboBoxShowsItsBoundRowAndSkipsDisabledRows)
{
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
    EXPECT_EQ(roles->property("displayText").toString(), "b");

    // Open the list: the disabled row does not react.
    QObject* popup = roles->property("popup").value<QObject*>();
    ASSERT_TRUE(popup);
    QMetaObject::invokeMethod(popup, "open");
    QTest::qWait(100);
    auto* list = popup->property("listView").value<QQuickItem*>();
    ASSERT_TRUE(list);
    QQuickItem* row1 = nullptr;
    QQuickItem* row0 = nullptr;
    for (QQuickItem* item : list->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (item->property("index").isValid() && item->property("index").toInt() == 1)
            row1 = item;
        if (item->property("index").isValid() && item->property("index").toInt() == 0)
            row0 = item;
    }
    ASSERT_TRUE(row0 && row1);
    QSignalSpy activated(roles, SIGNAL(activated(int)));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, row1->mapToScene(QPointF(10, row1->height() / 2)).toPoint());
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(roles->property("currentIndex").toInt(), 1);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, row0->mapToScene(QPointF(10, row0->height() / 2)).toPoint());
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(roles->property("currentIndex").toInt(), 0);
}

TEST(ChoiceControls, ListsAndScrollViewsAreCreatable)
{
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
    EXPECT_EQ(two->property("swatchColor").value<QColor>(), QColor("gray")); // index beyond the model
    QVariant index;
    QMetaObject::invokeMethod(two, "getColorIndex", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, QColor("yellow")));
    EXPECT_EQ(index.toInt(), -1);
    QMetaObject::invokeMethod(two, "getColorIndex", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, QColor("blue")));
    EXPECT_EQ(index.toInt(), 1);
    EXPECT_EQ(f.find("named")->property("swatchColor").value<QColor>(), QColor("green"));

    QObject* six = f.find("six");
    EXPECT_EQ(six->property("swatchColor").value<QColor>(), QColor("#000002"));
    QObject* menu = six->property("menu").value<QObject*>();
    QMetaObject::invokeMethod(six, "showPicker");
    QTest::qWait(100);
    auto* grid = menu->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->property("rows").toInt(), 2);
    EXPECT_EQ(grid->property("columns").toInt(), 3);
}

// The titled choice: its placeholder only without a current item, and the user's pick (not a
// change of the bound index) as its signal.
TEST(ChoiceControls, TitledComboBoxShowsItsPlaceholderAndReportsPicks)
{
    ChoiceFixture f(R"(Item {
        objectName: "holder"
        width: 300; height: 120
        property int picked: -2
        KwfTitleWithTextBGCombobox {
            objectName: "titled"; width: 300
            titleText: "Field <font color=\"red\">*</font>"
            model: ["North", "South"]
            currentIndexBinding: -1
            emptyComboboxText: "None yet"
            onActivated: (index) => parent.picked = index
        }
    })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* titled = f.find("titled");
    ASSERT_TRUE(titled);
    EXPECT_TRUE(f.find("emptyComboboxText")->property("visible").toBool());
    EXPECT_EQ(f.find("emptyComboboxText")->property("text").toString(), "None yet");
    EXPECT_EQ(titled->property("selectedItemIndex").toInt(), -1);
    titled->setProperty("currentIndexBinding", 1);
    EXPECT_EQ(titled->property("selectedItemIndex").toInt(), 1);
    EXPECT_FALSE(f.find("emptyComboboxText")->property("visible").toBool());
    EXPECT_EQ(f.find("holder")->property("picked").toInt(), -2) << "a bound change is no pick";
    QMetaObject::invokeMethod(f.find("titledComboBox"), "activated", Q_ARG(int, 0));
    EXPECT_EQ(f.find("holder")->property("picked").toInt(), 0);
}

// The flat icon-and-text button, the bordered arrow button and the reset button.
TEST(ChoiceControls, ImageTextArrowAndResetButtons)
{
    ChoiceFixture f(R"(Column {
        objectName: "holder"
        property int clicks: 0
        KwfButtonWithImageText { objectName: "imageText"; text: "Create new"; imageSource: "qrc:/images/plus.svg"
                                 imageRotation: 90; onClicked: parent.clicks += 1 }
        KwfTextButtonWithArrow { objectName: "older"; text: "Older"; arrowDirection: KwfTextButtonWithArrow.ArrowDirection.Left }
        KwfTextButtonWithArrow { objectName: "newer"; text: "Newer" }
        KwfResetButton { objectName: "reset"; isDefault: false; toolTipText: "Refresh" }
    })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    auto* button = qobject_cast<QQuickItem*>(f.find("imageText"));
    ASSERT_TRUE(button);
    EXPECT_GT(button->property("contentImplicitWidth").toDouble(), 16 + 2 * 7 + 5);
    EXPECT_EQ(f.find("buttonIcon")->property("rotation").toDouble(), 90.0);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    EXPECT_EQ(f.find("holder")->property("clicks").toInt(), 1);
    const auto arrow = [&](const char* name) {
        for (QQuickItem* child : qobject_cast<QQuickItem*>(f.find(name))->findChildren<QQuickItem*>("arrow"))
            return child->property("source").toString();
        return QString();
    };
    EXPECT_TRUE(arrow("older").endsWith("arrow_left.svg"));
    EXPECT_TRUE(arrow("newer").endsWith("arrow_right.svg"));
    EXPECT_EQ(f.find("reset")->property("imageSource").toString(), "qrc:/images/restore-12.svg");
}
