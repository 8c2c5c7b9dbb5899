// The getting-started page under a display, driven by clicks: its one card starts an empty
// project, the corner button goes to the dashboard, the other two cards are hidden.
#include "localization/TrHelpers.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Depth-first search through the visual tree (childItems), not the QObject tree, with the item
// itself tested before its children. When a name occurs more than once, the first match in that
// order wins.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    // A null item is returned as it is, so a search from a null root simply finds nothing.
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// The target must not be null. Its centre is mapped to scene coordinates, which mouseClick takes
// as a position in the window: a 100 by 40 item at scene (200, 300) is clicked at (250, 320). The
// wait runs the event loop, so the QML handlers have run before the caller checks their effects.
void click(QQuickWindow* window, QQuickItem* target)
{
    const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    QTest::qWait(50);
}

} // namespace

TEST(GettingStartedPage, TheCardStartsAProjectAndTheCornerButtonGoesToTheDashboard)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlTrHelperObject trHelpers;
    trHelpers.installGlobals(engine);
    // What the page reads of the application facade.
    QQmlComponent facade(&engine);
    // The counter shows how many times a project was created, not just that one was. currentPage
    // starts at 5, so a change made by either button can be told from the starting value.
    facade.setData(R"(
import QtQml
QtObject {
    property QtObject projects: QtObject {
        property int created: 0
        function createEmptyProject() { created++; return true }
    }
    property QtObject pages: QtObject { property int currentPage: 5 }
    property QtObject product: QtObject { property string uiApplicationName: "Tillora" }
})", QUrl(QStringLiteral("qrc:/facade.qml")));
    std::unique_ptr<QObject> appManager(facade.create());
    ASSERT_TRUE(appManager) << facade.errorString().toStdString();
    // Set before the host is created, because the page's bindings look AppManager up in the root
    // context. The context does not take ownership; appManager is declared before root, so it is
    // destroyed after the window that uses it.
    engine.rootContext()->setContextProperty("AppManager", appManager.get());

    QQmlComponent host(&engine);
    host.setData(R"(
import QtQuick
import QtQuick.Window
Window {
    width: 1024
    height: 768
    visible: true
    Loader { anchors.fill: parent; source: "qrc:/GettingStarted.qml" }
})", QUrl(QStringLiteral("qrc:/getting_started_host.qml")));
    std::unique_ptr<QObject> root(host.create());
    ASSERT_TRUE(root) << host.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* content = window->contentItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(content, "gettingStartedPanel") != nullptr; }, 3000));

    QQuickItem* header = findItem(content, "panelHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->property("text").toString(), "What do you want to do?");
    QQuickItem* card = findItem(content, "leftChoice");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    // Invisible items remain among their parent's childItems, so findItem still reaches the hidden
    // cards.
    EXPECT_FALSE(findItem(content, "middleChoice")->isVisible());
    EXPECT_FALSE(findItem(content, "rightChoice")->isVisible());
    // These properties hold objects, not strings; a missing one gives a null pointer, which the
    // assertion below catches.
    QObject* title = card->property("textTitle").value<QObject*>();
    QObject* text = card->property("text").value<QObject*>();
    QObject* image = card->property("image").value<QObject*>();
    ASSERT_TRUE(title && text && image);
    EXPECT_EQ(title->property("text").toString(), "New Project");
    EXPECT_EQ(text->property("text").toString(),
              "A project can target a wide span of things you want to do inside Tillora.");
    EXPECT_EQ(image->property("source").toUrl(), QUrl("qrc:/images/project.svg"));
    EXPECT_EQ(image->property("width").toReal(), 120.0);
    // The picture is one of the program's own: its image loads.
    QQuickItem* picture = nullptr;
    // property() gives an invalid QVariant for a name the object lacks, so having a status is what
    // marks the picture among the children.
    for (QQuickItem* child : qobject_cast<QQuickItem*>(image)->childItems())
        if (child->property("status").isValid())
            picture = child;
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == 1; }, 3000)); // Image.Ready

    // Searched from the card, not from the whole page, so a button of the same name in another
    // card cannot be taken.
    QQuickItem* button = findItem(card, "descriptiveButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("text").toString(), "New Project");
    QObject* projects = appManager->property("projects").value<QObject*>();
    QObject* pages = appManager->property("pages").value<QObject*>();
    click(window, button);
    EXPECT_EQ(projects->property("created").toInt(), 1);
    EXPECT_EQ(pages->property("currentPage").toInt(), 5);

    // The second click must change only the page: created stays at 1 from the first.
    click(window, findItem(content, "panelCloseButton"));
    EXPECT_EQ(pages->property("currentPage").toInt(), 3); // the dashboard
    EXPECT_EQ(projects->property("created").toInt(), 1);
}
