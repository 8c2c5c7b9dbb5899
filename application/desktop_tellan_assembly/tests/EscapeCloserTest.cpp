// The window's Escape through its key events: the topmost open popup first (its own answer when it
// has one), then an item that closes on Escape, and only then the window's own action; tool tips
// stay open.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Refers to the statically linked QML plugin so that the linker keeps it and the import in the
// test's QML can be resolved.
Q_IMPORT_QML_PLUGIN(com_kwarel_ShellHelpersPlugin)

TEST(EscapeCloser, EscapeClosesTheTopmostThingFirst)
{
    // The test needs a window that can become active, so it is skipped where no display is set.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Each item that closes adds its name to window.closed. NoAutoClose stops the popups from
    // handling Escape themselves, which leaves the closing to EscapeCloser. "first" has no
    // handleEscape and is noted when it closes; "second" notes its own answer.
    component.setData(R"(
import QtQuick
import QtQuick.Controls
import com.kwarel.ShellHelpers
ApplicationWindow {
    id: window
    width: 400
    height: 300
    visible: true
    property int windowEscapes: 0
    property var closed: []
    EscapeCloser { id: closer }
    Component.onCompleted: closer.window = window
    Shortcut {
        sequence: "Escape"
        onActivated: if (!closer.closeTopmost()) window.windowEscapes++
    }
    Rectangle {
        objectName: "bubble"
        width: 20
        height: 20
        readonly property bool closesOnEscape: visible
        function handleEscape() { visible = false; window.closed = window.closed.concat(["bubble"]) }
    }
    Popup {
        objectName: "first"
        width: 100
        height: 100
        closePolicy: Popup.NoAutoClose
        onClosed: window.closed = window.closed.concat(["first"])
    }
    Popup {
        objectName: "second"
        x: 50
        width: 100
        height: 100
        closePolicy: Popup.NoAutoClose
        function handleEscape() { window.closed = window.closed.concat(["second answered"]); close() }
    }
    ToolTip {
        objectName: "tip"
        text: "tip"
        timeout: -1
    }
})", QUrl("qrc:/escape_test.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    // The opening order sets the stacking: "second" lies over "first", and the tip is opened last,
    // so it must be passed over for "second" to answer first.
    for (const char* name : {"first", "second", "tip"})
        QMetaObject::invokeMethod(root->findChild<QObject*>(name), "open");
    window->requestActivate();
    // The shortcut reacts only in an active window, so no key is sent before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::qWait(50);

    // Each entry is the whole history after one more press, so a press that closed two things at
    // once would fail as well.
    const QStringList expected[] = {{"second answered"}, {"second answered", "first"}, {"second answered", "first", "bubble"}};
    for (const QStringList& after : expected) {
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::qWait(20);
        EXPECT_EQ(root->property("closed").toStringList(), after);
        // Still 0 because closeTopmost() returned true, which keeps the shortcut from counting.
        EXPECT_EQ(root->property("windowEscapes").toInt(), 0);
    }
    // Nothing left to close: the window's own action, with the tool tip still shown.
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::qWait(20);
    // On the fourth press closeTopmost() returns false, and only then does the counter go to 1.
    EXPECT_EQ(root->property("windowEscapes").toInt(), 1);
    EXPECT_TRUE(root->findChild<QObject*>("tip")->property("visible").toBool());
}
