// The notification window over a stand-in back end with the window back end's properties: what
// it shows, its sizes and the keys Return, Enter, Escape and Tab; and the inline components.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(AppWidgets_NotificationsPlugin)

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { tillora::testing::guiApplication(); }
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Option values of the back end: NO 4, YES 2, CANCEL 8.
struct WindowFixture {
    QQmlEngine engine;
    std::unique_ptr<QObject> appManager;
    QObject* backend = nullptr;
    std::unique_ptr<QQuickWindow> window;
    QObject* popup = nullptr;
    QString errors;

    explicit WindowFixture(const QByteArray& backendProperties)
    {
        QQmlComponent manager(&engine);
        manager.setData(QByteArray(R"(
            import QtQml
            QtObject {
                property QtObject notificationWindowBackend: QtObject {
                    property bool visible: true
                    property string title: "Title"
                    property string message: "Message"
                    property string linkText: ""
                    property url linkUrl: ""
                    property int type: 3
                    property bool canDisableNotification: false
                    property bool notificationDisabled: false
                    property list<QtObject> buttons: [ QtObject { property string title: "No"; property int option: 4 },
                                            QtObject { property string title: "Yes"; property int option: 2 } ]
                    property var answers: []
                    function clicked(option) { answers = answers.concat([option]) }
                    )") + backendProperties + R"(
                }
            }
        )", QUrl("qrc:/manager.qml"));
        appManager.reset(manager.create());
        if (!appManager) {
            errors = manager.errorString();
            return;
        }
        backend = appManager->property("notificationWindowBackend").value<QObject*>();
        engine.rootContext()->setContextProperty("AppManager", appManager.get());

        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Window {
                width: 900; height: 600
                property var popup: loader.item
                Loader {
                    id: loader
                    anchors.fill: parent
                    source: "qrc:/AppWidgets/Notifications/NotificationWindow.qml"
                    onLoaded: item.open()
                }
            }
        )", QUrl("qrc:/window.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            errors = component.errorString();
            return;
        }
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        popup = window->property("popup").value<QObject*>();
        if (!popup) {
            errors = "the window file did not load";
        } else if (!QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 10000)) {
            errors = "the notification did not open";
            popup = nullptr;
        }
    }

    QVariantList answers() const { return backend->property("answers").toList(); }
    QQuickItem* find(const char* name) const
    {
        return popup->property("contentItem").value<QQuickItem*>()->findChild<QQuickItem*>(name);
    }
};

} // namespace

TEST(NotificationWindow, ShowsTheRecordAndItsButtonsInOrder)
{
    WindowFixture f("");
    ASSERT_TRUE(f.popup) << f.errors.toStdString();
    EXPECT_TRUE(f.popup->property("visible").toBool());
    auto* title = f.find("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), "Title");
    auto* row = f.find("buttonRow");
    ASSERT_NE(row, nullptr);
    QList<QQuickItem*> buttons;
    for (QQuickItem* child : row->childItems())
        if (child->property("text").isValid())
            buttons.append(child);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->property("text").toString(), "No");
    EXPECT_EQ(buttons[1]->property("text").toString(), "Yes");
    EXPECT_GE(buttons[0]->width(), 100);
    EXPECT_EQ(buttons[0]->height(), 35);
    EXPECT_NEAR(buttons[1]->x() - buttons[0]->x() - buttons[0]->width(), 10, 0.5);
    // The last button is selected at first.
    EXPECT_EQ(f.popup->property("selectedIndex").toInt(), 1);
    EXPECT_FALSE(f.find("showAgain")->isVisible());
    EXPECT_FALSE(f.find("link")->isVisible());
    // Content at least 350 wide, the dialog margin on each side.
    EXPECT_GE(f.popup->property("columnWidth").toDouble(), 350);
    EXPECT_NEAR(f.popup->property("width").toDouble(), f.popup->property("columnWidth").toDouble() + 40, 1);
}

TEST(NotificationWindow, KeysAnswerWithTheSelectedOrTheFirstButton)
{
    struct Case {
        const char* name;
        std::vector<Qt::Key> keys;
        int answer;
    };
    const Case cases[] = {
        {"Return clicks the last button", {Qt::Key_Return}, 2},
        {"Enter clicks the last button", {Qt::Key_Enter}, 2},
        {"Escape clicks the first button", {Qt::Key_Escape}, 4},
        {"Tab wraps to the first", {Qt::Key_Tab, Qt::Key_Return}, 4},
        {"Tab twice comes back", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 2},
    };
    for (const Case& c : cases) {
        WindowFixture f("");
        ASSERT_TRUE(f.popup) << c.name << ": " << f.errors.toStdString();
        for (Qt::Key key : c.keys)
            QTest::keyClick(f.window.get(), key);
        ASSERT_EQ(f.answers().size(), 1) << c.name;
        EXPECT_EQ(f.answers().at(0).toInt(), c.answer) << c.name;
    }
}

TEST(NotificationWindow, NoButtonsMeansNothingToClick)
{
    WindowFixture f("Component.onCompleted: buttons = []");
    ASSERT_TRUE(f.popup) << f.errors.toStdString();
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QTest::keyClick(f.window.get(), Qt::Key_Tab);
    EXPECT_TRUE(f.answers().isEmpty());
}

TEST(NotificationWindow, ShowAgainBoxWritesTheNegationAndLinkRowNeedsBothValues)
{
    WindowFixture f("Component.onCompleted: { canDisableNotification = true; linkText = \"Read\"; "
                    "linkUrl = \"https://example.org/help\" }");
    ASSERT_TRUE(f.popup) << f.errors.toStdString();
    auto* box = f.find("showAgain");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(f.find("link")->isVisible());
    // The link's text comes with the link icon before it.
    auto* icon = f.find("linkIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("source").toUrl(), QUrl("qrc:/images/link.svg"));
    EXPECT_LT(icon->mapToScene({}).x(), f.find("linkText")->mapToScene({}).x());
    QMetaObject::invokeMethod(box, "toggle");
    QMetaObject::invokeMethod(box, "toggled");
    EXPECT_TRUE(f.backend->property("notificationDisabled").toBool());
    EXPECT_TRUE(box->property("checked").toBool());
    f.backend->setProperty("linkUrl", QUrl());
    EXPECT_FALSE(f.find("link")->isVisible());
}

TEST(NotificationWindow, MessageIconIsLargerThanTheOthers)
{
    for (const auto& [type, side] : {std::pair{0, 20}, std::pair{1, 20}, std::pair{2, 24}, std::pair{3, 20}}) {
        WindowFixture f(QByteArray("Component.onCompleted: type = ") + QByteArray::number(type));
        ASSERT_TRUE(f.popup) << f.errors.toStdString();
        auto* icon = f.find("typeIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->property("side").toInt(), side) << type;
    }
}

TEST(InlineNotifications, BoxHidesEmptyPartsAndOpensItsOwnLink)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import AppWidgets.Notifications 1.0
        Item {
            property alias box: box
            property alias text: text
            NotificationBox { id: box; width: 300; type: NotificationBox.Type.WARNING; text: "Check <a href=\"x\">this</a>" }
            NotificationText { id: text; text: "Note" }
        }
    )", QUrl("qrc:/inline.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* box = root->property("box").value<QQuickItem*>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->findChild<QQuickItem*>("header")->isVisible());
    EXPECT_FALSE(box->findChild<QQuickItem*>("learnMore")->isVisible());
    QSignalSpy opened(box, SIGNAL(linkOpened(QString)));
    // Without its own link a clicked link opens nothing.
    QMetaObject::invokeMethod(box->findChild<QQuickItem*>("body"), "linkActivated", Q_ARG(QString, "x"));
    EXPECT_EQ(opened.count(), 0);
    box->setProperty("learnMoreLink", "https://example.org/more");
    box->setProperty("headerText", "Heads up");
    EXPECT_TRUE(box->findChild<QQuickItem*>("header")->isVisible());
    EXPECT_TRUE(box->findChild<QQuickItem*>("learnMore")->isVisible());
    EXPECT_EQ(box->findChild<QQuickItem*>("header")->property("color").value<QColor>(),
              box->property("typeColor").value<QColor>());
    auto* text = root->property("text").value<QQuickItem*>();
    EXPECT_EQ(text->property("type").toInt(), 0);
}

TEST(NotificationWindow, LongMessagesWrapAtTheTextLimit)
{
    WindowFixture f("Component.onCompleted: message = \"" + QByteArray("word ").repeated(200) + "\"");
    ASSERT_TRUE(f.popup) << f.errors.toStdString();
    EXPECT_EQ(f.popup->property("columnWidth").toDouble(), 500);
    auto* message = f.find("message");
    ASSERT_NE(message, nullptr);
    EXPECT_LE(message->width(), 500);
    EXPECT_GT(message->height(), 3 * 13);
}
