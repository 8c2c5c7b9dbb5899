// The number controls in a window: validation errors of the number field, Enter committing a
// text, keys stepping the value, the spin box's held buttons and the legend slider's labels.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QColor>
#include <QSignalSpy>
#include <QTest>

#include "ControlWindow.h"
#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Loads the QML items it is given into a window through ControlWindow and adds typing by key
// events. Tests check `window` first and print `errors`, because a QML mistake shows up there and
// later lookups would have nothing to find.
struct NumberFixture : tillora::testing::ControlWindow {
    explicit NumberFixture(const QByteArray& items) : ControlWindow(items) {}
    // Ctrl+A selects the old text, so the first typed character replaces it instead of being added
    // to it. No Enter is sent, so the field sees each partial text ("1", "10", "10.", "10.5") and
    // a test can check what is taken before any commit. The field must contain an item named
    // numberInput, and `text` must be Latin-1. An empty `text` only selects.
    void typeInto(QQuickItem* field, const QString& text)
    {
        QQuickItem* input = field->findChild<QQuickItem*>("numberInput");
        input->forceActiveFocus();
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        for (QChar c : text)
            QTest::keyClick(window.get(), c.toLatin1());
    }
};

} // namespace

TEST(NumberControls, FieldValidatesCommitsAndSteps)
{
    // With a range of 0 to 10 and one decimal, "10.0" sits exactly on the upper limit, while
    // "10.5" has a permitted number of decimals and can fail only on its range.
    NumberFixture f(R"(KwfNumberField { objectName: "field"; width: 120; height: 40; from: 0; to: 10; maxDecimals: 1; value: 2 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* field = f.item("field");
    ASSERT_TRUE(field);
    f.typeInto(field, "10.0");
    EXPECT_FALSE(field->property("hasError").toBool());
    EXPECT_DOUBLE_EQ(field->property("value").toDouble(), 10.0);
    f.typeInto(field, "10.5");
    EXPECT_TRUE(field->property("hasError").toBool());
    EXPECT_DOUBLE_EQ(field->property("value").toDouble(), 10.0); // not taken

    f.typeInto(field, "3.");
    // The signal is named by string because it is declared in QML and has no C++ member to point
    // to. The spy is created after the typing, so it counts only what Return causes.
    QSignalSpy finished(field, SIGNAL(enterPressedOrFocusLost()));
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_DOUBLE_EQ(field->property("value").toDouble(), 3.0);
    EXPECT_EQ(field->property("valueAsString").toString(), "3"); // the trailing point is gone

    // The key presses go to the window and reach the field only because typeInto left the focus in
    // it. From 3.0, one step up gives 3.5 and two steps down give 2.5.
    field->setProperty("stepSize", 0.5);
    QTest::keyClick(f.window.get(), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(field->property("value").toDouble(), 3.5);
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(field->property("value").toDouble(), 2.5);
}

TEST(NumberControls, SpinBoxStepsAndRepeatsWhileHeld)
{
    NumberFixture f(R"(KwfSpinBox { objectName: "spin"; width: 160; from: 0; to: 1000; stepSize: 1; value: 5 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* spin = f.item("spin");
    QQuickItem* up = f.item("up");
    ASSERT_TRUE(spin && up);
    QSignalSpy modified(spin, SIGNAL(valueModified()));
    // Mouse events are sent in window coordinates, so the button's centre is mapped from its own
    // coordinates to the scene.
    const QPoint upCentre = up->mapToScene(QPointF(up->width() / 2, up->height() / 2)).toPoint();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, upCentre);
    EXPECT_DOUBLE_EQ(spin->property("value").toDouble(), 6.0);
    EXPECT_EQ(modified.count(), 1);
    // Held: press and hold starts the repeat, one step per 100 ms until released.
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, upCentre);
    // The value is 6 when the press begins. The wait covers the hold delay and several 100 ms
    // repeats, but the check asks for just 8, two steps, so a slow machine does not fail it.
    QTest::qWait(1300);
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, upCentre);
    const double held = spin->property("value").toDouble();
    EXPECT_GE(held, 8.0);
    // Three repeat periods pass after the release. One more step is tolerated, whereas a repeat
    // still running would add about three.
    QTest::qWait(300);
    EXPECT_LE(spin->property("value").toDouble(), held + 1); // stopped after the release
}

TEST(NumberControls, LegendSliderLabelsAndRounding)
{
    // The range 0 to 1 puts the centre label at 0.5, which needs the one decimal digit to be shown
    // correctly.
    NumberFixture f(R"(KwfSliderWithLegend { objectName: "legend"; width: 300; bottomValue: 0; topValue: 1;
                                             decimalDigitsLabelsAndBottomTop: 1; unit: "m" })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* legend = f.item("legend");
    ASSERT_TRUE(legend);
    QVariant rounded;
    // QML functions with untyped parameters take and return QVariant, so the argument and the
    // result must both be declared that way or the call finds no match. Halves are expected to go
    // away from zero: -2.5 gives -3, where JavaScript's Math.round would give -2.
    QMetaObject::invokeMethod(legend, "symmetricRound", Q_RETURN_ARG(QVariant, rounded), Q_ARG(QVariant, -2.5));
    EXPECT_EQ(rounded.toInt(), -3);
    QMetaObject::invokeMethod(legend, "symmetricRound", Q_RETURN_ARG(QVariant, rounded), Q_ARG(QVariant, 2.5));
    EXPECT_EQ(rounded.toInt(), 3);
    // Expected texts are formatted with the default locale, so the test also holds where the
    // decimal separator is a comma.
    const QLocale locale;
    const auto labelText = [&](const char* name) { return f.window->findChild<QObject*>(name)->property("text").toString(); };
    EXPECT_EQ(labelText("leftLabel"), locale.toString(0.0, 'f', 1) + " m");
    EXPECT_EQ(labelText("centerLabel"), locale.toString(0.5, 'f', 1) + " m");
    EXPECT_EQ(labelText("rightLabel"), locale.toString(1.0, 'f', 1) + " m");
    // A legend text replaces the number and its unit altogether; no " m" is appended to "half".
    legend->setProperty("centerLegendText", "half");
    EXPECT_EQ(labelText("centerLabel"), "half");
}

TEST(NumberControls, SliderWithFieldRoundsUpKeepsTheValueInRangeAndFollowsBothInputs)
{
    NumberFixture f(R"(KwfSliderWithTextField { objectName: "control"; width: 300; titleText: "Height"
                                               titleUnit: "m"; bottomValue: 0; topValue: 10; value: 8
                                               decimalDigitsValue: 1 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* control = f.item("control");
    ASSERT_TRUE(control);
    // With `up` false the function rounds to the nearest integer, halves away from zero. With `up`
    // true any fraction moves away from zero, so -2.1 becomes -3 and not -2.
    struct Case { double x; bool up; double expected; };
    for (const Case& c : {Case{-2.5, false, -3}, Case{2.5, false, 3}, Case{-2.1, true, -3}, Case{2.1, true, 3},
                          Case{2.1, false, 2}}) {
        QVariant rounded;
        QMetaObject::invokeMethod(control, "symmetricRound", Q_RETURN_ARG(QVariant, rounded), Q_ARG(QVariant, c.x),
                                  Q_ARG(QVariant, c.up));
        EXPECT_DOUBLE_EQ(rounded.toDouble(), c.expected) << c.x << " up " << c.up;
    }
    // Building the control did not clamp the value through a range change.
    EXPECT_DOUBLE_EQ(control->property("value").toDouble(), 8.0);
    QQuickItem* field = f.item("sliderNumberField");
    EXPECT_DOUBLE_EQ(field->property("maxValue").toDouble(), 10.0);

    // A top below the value lowers the value, in the field and on the slider too.
    control->setProperty("topValue", 5);
    EXPECT_DOUBLE_EQ(control->property("value").toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(field->property("value").toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(f.item("legendSlider")->property("value").toDouble(), 5.0);
    // For a moment the bottom (6) lies above the top (5), so the value is checked only after the
    // top is raised to 9. In the range 6 to 9 the old value 5 is too low and ends at 6.
    control->setProperty("bottomValue", 6);
    control->setProperty("topValue", 9);
    EXPECT_DOUBLE_EQ(control->property("value").toDouble(), 6.0);

    // Typing into the field writes the value; the field stays bound to it afterwards.
    f.typeInto(field, "7.5");
    EXPECT_DOUBLE_EQ(control->property("value").toDouble(), 7.5);
    // 8.0 is inside the current range of 6 to 9, so clamping plays no part: the field shows it
    // only if typing did not break its binding to the control's value.
    control->setProperty("value", 8.0);
    EXPECT_DOUBLE_EQ(field->property("value").toDouble(), 8.0);

    // Rounding the range up in magnitude.
    control->setProperty("decimalDigitsLabelsAndBottomTop", 0);
    control->setProperty("roundBottomAndTopUp", true);
    // With zero digits, 8.2 would round to 8 by the nearest rule and leave the top outside the
    // drawn range; rounding up gives 9.
    control->setProperty("topValue", 8.2);
    EXPECT_DOUBLE_EQ(control->property("_roundedTopValue").toDouble(), 9.0);
}

TEST(NumberControls, SliderWithFieldTakesTheMovedSliderValue)
{
    NumberFixture f(R"(KwfSliderWithTextField { objectName: "control"; width: 300; bottomValue: 0; topValue: 10
                                               value: 2 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* control = f.item("control");
    QSignalSpy moved(control, SIGNAL(sliderMoved()));
    // The slider is nested inside the legend slider, so it is looked up in two steps.
    QQuickItem* slider = f.item("legendSlider")->findChild<QQuickItem*>("slider");
    ASSERT_TRUE(slider);
    // A press at the slider's right end moves it to the top.
    const QPointF end = slider->mapToScene(QPointF(slider->width() - 2, slider->height() / 2));
    // The click lands two pixels inside the right edge so that it hits the slider, and it is still
    // expected to give exactly the top value.
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, end.toPoint());
    EXPECT_GE(moved.count(), 1);
    EXPECT_DOUBLE_EQ(control->property("value").toDouble(), 10.0);
    // Writing the value after a user move checks that the slider still follows the control once it
    // has been moved by hand.
    control->setProperty("value", 3.0);
    EXPECT_DOUBLE_EQ(slider->property("value").toDouble(), 3.0);
}

TEST(NumberControls, RangeSliderKeepsItsEndsOffZeroAndTheCallersBinding)
{
    // One slider takes its ends from another item's properties and the other from literals, so
    // both ways of setting an end are covered.
    NumberFixture f(R"(
        Item { id: caller; objectName: "caller"; property real low: 2; property real high: 100 }
        KwfRangeSlider { objectName: "range"; width: 300; from: caller.low; to: caller.high }
        KwfRangeSlider { objectName: "literal"; y: 100; width: 300; from: 0; to: 100 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QObject* range = f.find("range");
    QObject* caller = f.find("caller");
    ASSERT_TRUE(range);
    // An end of exactly zero is replaced by a tiny value just outside the range: minus epsilon for
    // `from`, plus epsilon for `to`. EXPECT_DOUBLE_EQ allows only a few units in the last place,
    // so a plain 0 would not pass here.
    EXPECT_DOUBLE_EQ(f.find("literal")->property("from").toDouble(), -std::numeric_limits<double>::epsilon());
    EXPECT_DOUBLE_EQ(range->property("from").toDouble(), 2.0);
    EXPECT_TRUE(range->property("isHorizontal").toBool());
    caller->setProperty("low", 0);
    EXPECT_DOUBLE_EQ(range->property("from").toDouble(), -std::numeric_limits<double>::epsilon());
    // If replacing the zero had overwritten the caller's binding, `from` would stay at minus
    // epsilon and never become 5.
    caller->setProperty("low", 5);
    EXPECT_DOUBLE_EQ(range->property("from").toDouble(), 5.0);
    // `high` drops to 0 while `low` is still 5, so the ends are briefly reversed; `low` at -10
    // restores their order before anything is checked.
    caller->setProperty("high", 0);
    caller->setProperty("low", -10);
    EXPECT_DOUBLE_EQ(range->property("to").toDouble(), std::numeric_limits<double>::epsilon());
    caller->setProperty("high", 20);
    EXPECT_DOUBLE_EQ(range->property("to").toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(range->property("from").toDouble(), -10.0);

    // Each handle sits at its position across the available width.
    QObject* first = range->property("first").value<QObject*>();
    // In the range -10 to 20, the value 0 lies at (0 + 10) / 30, which is the 1/3 expected below.
    first->setProperty("value", 0.0);
    QQuickItem* handle = first->property("handle").value<QQuickItem*>();
    const double available = range->property("availableWidth").toDouble();
    EXPECT_NEAR(handle->x(), first->property("visualPosition").toDouble() * available, 1e-9);
    EXPECT_NEAR(first->property("visualPosition").toDouble(), 1.0 / 3, 1e-9);
}

TEST(NumberControls, TabInTheCheckedSpinBoxMovesToTheCheckBox)
{
    NumberFixture f(R"(KwfSpinBoxWithCheck { objectName: "pair"; width: 200 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* spin = f.item("pair")->property("spinbox").value<QQuickItem*>();
    QQuickItem* check = f.item("pair")->property("checkbox").value<QQuickItem*>();
    ASSERT_TRUE(spin && check);
    EXPECT_GT(spin->width(), check->width());
    // The focus starts in the innermost text input, so a single Tab has to leave the whole spin
    // box without stopping at any of its inner parts.
    spin->findChild<QQuickItem*>("numberField")->findChild<QQuickItem*>("numberInput")->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Tab);
    EXPECT_TRUE(check->hasActiveFocus());
}

// The knob is in the primary colour, and in the Material disabled spin-box icon colour while the
// slider is disabled.
TEST(NumberControls, SliderKnobColourFollowsEnabled)
{
    // The engine is declared before the root object so that it is destroyed after it.
    QQmlEngine engine;
    QString errors;
    auto root = tillora::testing::createQml(engine, R"(
        import QtQuick
        import QtQuick.Controls.Material
        import Theme 1.0
        import KwfWidgets 1.0
        Item {
            property alias slider: slider
            property color primary: Theme.primaryColor
            property color disabledIcon: slider.Material.spinBoxDisabledIconColor
            KwfSlider { id: slider; width: 200; height: 40 }
        })", &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* slider = root->property("slider").value<QQuickItem*>();
    ASSERT_TRUE(slider);
    QObject* knob = slider->findChild<QObject*>("knob");
    ASSERT_TRUE(knob);
    const QColor primary = root->property("primary").value<QColor>();
    const QColor disabledIcon = root->property("disabledIcon").value<QColor>();
    // If the two colours were equal, the check on the disabled slider would pass even with a knob
    // that never changes.
    ASSERT_NE(primary, disabledIcon);
    EXPECT_EQ(knob->property("color").value<QColor>(), primary);
    slider->setEnabled(false);
    EXPECT_EQ(knob->property("color").value<QColor>(), disabledIcon);
    // Enabling again shows that the colour follows the state both ways.
    slider->setEnabled(true);
    EXPECT_EQ(knob->property("color").value<QColor>(), primary);
}

// The title row's number field draws its background 7 px lower than itself, as tall as the field.
TEST(NumberControls, SliderWithFieldLowersTheFieldBackground)
{
    NumberFixture f(R"(KwfSliderWithTextField { objectName: "control"; width: 300; titleText: "Height"
                                               bottomValue: 0; topValue: 10; value: 4 })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* field = f.item("sliderNumberField");
    ASSERT_TRUE(field);
    QQuickItem* input = field->findChild<QQuickItem*>("numberInput");
    QQuickItem* background = field->property("textBackground").value<QQuickItem*>();
    ASSERT_TRUE(input && background);
    // Without a real height the comparison of the two heights could pass as 0 against 0.
    ASSERT_GT(input->height(), 0.0);
    EXPECT_DOUBLE_EQ(background->y(), 7.0);
    EXPECT_DOUBLE_EQ(background->height(), input->height());
    EXPECT_DOUBLE_EQ(background->width(), input->width());

    // A number field elsewhere keeps its background on itself.
    NumberFixture plain(R"(KwfNumberField { objectName: "field"; width: 120; height: 40 })");
    // The 7 px shift must come from the slider control alone; here the background starts at 0 and
    // fills the field's full 40 px.
    ASSERT_TRUE(plain.window) << plain.errors.toStdString();
    QQuickItem* plainBackground = plain.item("field")->property("textBackground").value<QQuickItem*>();
    EXPECT_DOUBLE_EQ(plainBackground->y(), 0.0);
    EXPECT_DOUBLE_EQ(plainBackground->height(), 40.0);
}
