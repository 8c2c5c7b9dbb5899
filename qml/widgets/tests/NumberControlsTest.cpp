// The number controls in a window: validation errors of the number field, Enter committing a
// text, keys stepping the value, the spin box's held buttons and the legend slider's labels.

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

struct NumberFixture : tillora::testing::ControlWindow {
    explicit NumberFixture(const QByteArray& items) : ControlWindow(items) {}
    void typeInto(QQuickItem* field, const QString& text)
    {
        QQuickItem* input = field->property("textInput").value<QQuickItem*>();
        input->forceActiveFocus();
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        for (QChar c : text)
            QTest::keyClick(window.get(), c.toLatin1());
    }
};

} // namespace

TEST(NumberControls, FieldValidatesCommitsAndSteps)
{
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
    QSignalSpy finished(field, SIGNAL(enterPressedOrFocusLost()));
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_DOUBLE_EQ(field->property("value").toDouble(), 3.0);
    EXPECT_EQ(field->property("valueAsString").toString(), "3"); // the trailing point is gone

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
    const QPoint upCentre = up->mapToScene(QPointF(up->width() / 2, up->height() / 2)).toPoint();
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, upCentre);
    EXPECT_DOUBLE_EQ(spin->property("value").toDouble(), 6.0);
    EXPECT_EQ(modified.count(), 1);
    // Held: press and hold starts the repeat, one step per 100 ms until released.
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, upCentre);
    QTest::qWait(1300);
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, upCentre);
    const double held = spin->property("value").toDouble();
    EXPECT_GE(held, 8.0);
    QTest::qWait(300);
    EXPECT_LE(spin->property("value").toDouble(), held + 1); // stopped after the release
}

TEST(NumberControls, LegendSliderLabelsAndRounding)
{
    NumberFixture f(R"(KwfSliderWithLegend { objectName: "legend"; width: 300; bottomValue: 0; topValue: 1;
                                             decimalDigitsLabelsAndBottomTop: 1; unit: "m" })");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QQuickItem* legend = f.item("legend");
    ASSERT_TRUE(legend);
    QVariant rounded;
    QMetaObject::invokeMethod(legend, "symmetricRound", Q_RETURN_ARG(QVariant, rounded), Q_ARG(QVariant, -2.5));
    EXPECT_EQ(rounded.toInt(), -3);
    QMetaObject::invokeMethod(legend, "symmetricRound", Q_RETURN_ARG(QVariant, rounded), Q_ARG(QVariant, 2.5));
    EXPECT_EQ(rounded.toInt(), 3);
    const QLocale locale;
    const auto labelText = [&](const char* name) { return f.window->findChild<QObject*>(name)->property("text").toString(); };
    EXPECT_EQ(labelText("leftLabel"), locale.toString(0.0, 'f', 1) + " m");
    EXPECT_EQ(labelText("centerLabel"), locale.toString(0.5, 'f', 1) + " m");
    EXPECT_EQ(labelText("rightLabel"), locale.toString(1.0, 'f', 1) + " m");
    legend->setProperty("centerLegendText", "half");
    EXPECT_EQ(labelText("centerLabel"), "half");
}
