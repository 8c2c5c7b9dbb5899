// The status panel over the map, in a window: the bar and the icon take the warning colour for a
// warning, the error colour for an error and the information colour for information and for any
// other type; the title and the message are the back end's.
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Searches depth first and tests an item before its children, so the first match in tree order
// wins. It walks visual children, which is how it reaches what the Loader puts into the window. A
// null item gives null back.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace

TEST(StatusMessagePanel, BarAndIconFollowTheMessageType)
{
    // An unset variable and an empty one both skip the test, since the wait for an exposed window
    // further down needs a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    // Declared first so that it is destroyed last: the window goes before the facade object its
    // bindings read, and both go before the engine.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent facade(&engine);
    facade.setData(R"(
import QtQml
QtObject {
    property QtObject statusMessageWindowBackend: QtObject {
        property string title: "Area is too large for basemap layer creation"
        property string message: "Make the boundary area smaller to enable basemap layer creation."
        property int type: -1
    }
})", QUrl(QStringLiteral("qrc:/status_facade.qml")));
    std::unique_ptr<QObject> appManager(facade.create());
    ASSERT_TRUE(appManager) << facade.errorString().toStdString();
    // Set before the window is created, so the panel's bindings find the name when they are first
    // evaluated. The context does not take ownership; the unique_ptr keeps the object alive.
    engine.rootContext()->setContextProperty("AppManager", appManager.get());

    QQmlComponent host(&engine);
    // The window republishes the theme's colours as its own properties, so the expected values are
    // read from the theme and not repeated here.
    host.setData(R"(
import QtQuick
import QtQuick.Window
import Theme
Window {
    width: 600
    height: 300
    visible: true
    readonly property color info: Theme.infoColor
    readonly property color warning: Theme.warningColor
    readonly property color error: Theme.errorColor
    Loader { source: "qrc:/StatusMessageWindow.qml" }
})", QUrl(QStringLiteral("qrc:/status_host.qml")));
    std::unique_ptr<QObject> root(host.create());
    ASSERT_TRUE(root) << host.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* content = window->contentItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(content, "statusMessageKindBar") != nullptr; }, 3000));
    QQuickItem* bar = findItem(content, "statusMessageKindBar");
    QQuickItem* icon = findItem(content, "statusMessageIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(findItem(content, "statusMessageTitle")->property("text").toString(),
              "Area is too large for basemap layer creation");
    EXPECT_EQ(findItem(content, "statusMessageText")->property("text").toString(),
              "Make the boundary area smaller to enable basemap layer creation.");
    const QColor info = root->property("info").value<QColor>();
    const QColor warning = root->property("warning").value<QColor>();
    const QColor error = root->property("error").value<QColor>();
    // With equal colours, a bar that ignores the type could still pass the cases below.
    ASSERT_NE(info, warning);
    ASSERT_NE(warning, error);

    struct Case {
        int type;
        QColor colour;
        const char* icon;
    };
    // The order matters for the fallback: -1 comes right after 2, so the panel has to go from the
    // error colour back to the information colour, not just keep its starting state.
    const Case cases[] = {
        {0, info, "qrc:/images/info-16.svg"},    {1, warning, "qrc:/images/warning.svg"},
        {2, error, "qrc:/images/error.svg"},     {-1, info, "qrc:/images/info-16.svg"},
        {7, info, "qrc:/images/info-16.svg"},
    };
    QObject* backend = appManager->property("statusMessageWindowBackend").value<QObject*>();
    // One live panel goes through all cases; each write to the property notifies the bindings.
    for (const Case& c : cases) {
        backend->setProperty("type", c.type);
        // Lets the event loop run, so that updates still pending arrive before the reads.
        QTest::qWait(20);
        EXPECT_EQ(bar->property("color").value<QColor>(), c.colour) << c.type;
        EXPECT_EQ(icon->property("color").value<QColor>(), c.colour) << c.type;
        EXPECT_EQ(icon->property("source").toUrl(), QUrl(c.icon)) << c.type;
    }
}
