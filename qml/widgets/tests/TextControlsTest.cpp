// The text controls in a window, typed at as a user would: the four intent signals of the inputs,
// a bound text that keeps following its source, and undo and redo of the multi-line input.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TextFixture {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* field = nullptr;
    QQuickItem* area = nullptr;
    QString errors;

    TextFixture()
    {
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import KwfWidgets 1.0
            Window {
                width: 400; height: 300
                property alias field: field
                property alias area: area
                property string source: "from the model"
                KwfTextField { id: field; width: 200; textBinding: source }
                KwfTextArea { id: area; y: 100; width: 200; height: 100 }
                KwfTextSelectable { y: 220; text: "read <b>only</b>" }
                KwfLabelText { y: 260; labelText: "label" }
                KwfLink { x: 250; text: "link" }
                KwfTextWithLink { x: 250; y: 30; text: "<a href=\"x\">x</a>" }
            }
        )", QUrl("qrc:/text_test.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            errors = component.errorString();
            return;
        }
        field = window->property("field").value<QQuickItem*>();
        area = window->property("area").value<QQuickItem*>();
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    void type(QQuickItem* item, const char* text)
    {
        item->forceActiveFocus();
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window.get(), *c);
    }
};

} // namespace

TEST(TextControls, FieldReportsIntentAndFollowsItsBinding)
{
    TextFixture f;
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    EXPECT_EQ(f.field->property("text").toString(), "from the model");
    QSignalSpy enter(f.field, SIGNAL(enterPressed()));
    QSignalSpy finished(f.field, SIGNAL(enterPressedOrFocusLost()));
    QSignalSpy cancel(f.field, SIGNAL(cancelPressed()));
    QSignalSpy tab(f.field, SIGNAL(tabPressed()));
    f.type(f.field, "x");
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    QTest::keyClick(f.window.get(), Qt::Key_Tab);
    EXPECT_EQ(tab.count(), 1);

    // The source changes after the user typed: the text follows it.
    f.window->setProperty("source", "changed");
    EXPECT_EQ(f.field->property("text").toString(), "changed");

    // Read-only fields report nothing.
    f.field->setProperty("readOnly", true);
    f.field->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
}

TEST(TextControls, AreaUndoesAndRedoesItsOwnHistory)
{
    TextFixture f;
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    f.type(f.area, "ab");
    EXPECT_EQ(f.area->property("text").toString(), "ab");
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20); // the restored text arrives from the event loop
    EXPECT_EQ(f.area->property("text").toString(), "a");
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.area->property("text").toString(), "");
    QTest::keyClick(f.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.area->property("text").toString(), "a");
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.area->property("text").toString(), "ab");

    QSignalSpy cancel(f.area, SIGNAL(cancelPressed()));
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    // Read-only: no history, no signals.
    f.area->setProperty("userReadOnly", true);
    QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(f.area->property("text").toString(), "ab");
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
}
