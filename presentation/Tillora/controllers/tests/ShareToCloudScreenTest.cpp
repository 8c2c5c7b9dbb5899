// The share page over an open project (the real orthophoto and an index of the same coordinate
// system) and the share menu, drawn under a real window with its controller and saved as screenshots ("screenshots"
// in the working folder): once with a configured loopback cloud, once without any cloud.
#include "ShareCloudTestSupport.h"

#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "cloud/api/OrganizationsAPI.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "login/LoginManager.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)

namespace {

const bool noDiskCache = qputenv("QML_DISABLE_DISK_CACHE", "1");


// Items of the name below the item, through the visual tree (delegates included).
int countItems(QQuickItem* item, const QString& name)
{
    if (!item)
        return 0;
    int count = item->objectName() == name ? 1 : 0;
    for (QQuickItem* child : item->childItems())
        count += countItems(child, name);
    return count;
}

// The page in a window; the screenshot's path, empty when the page did not load.
QString showPage(QQmlEngine& engine, const QString& shotName, QObject** pageOut)
{
    QQmlComponent component(&engine);
    component.setData(R"QML(
import QtQuick
import QtQuick.Window
Window {
    width: 380; height: 900; visible: true; color: "#2b2b2b"
    property alias page: loader.item
    Loader { id: loader; anchors.fill: parent; source: pageUrl }
}
)QML",
                      QUrl(QStringLiteral("qrc:/share_screen_test.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        ADD_FAILURE() << component.errorString().toStdString();
        return {};
    }
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return {};
    QObject* page = root->property("page").value<QObject*>();
    if (!page)
        return {};
    sharetest::waitUntil([] { return false; }, 500);
    const QString folder = QDir::currentPath() + "/screenshots";
    QDir().mkpath(folder);
    const QString path = folder + "/" + shotName;
    window->grabWindow().save(path);
    *pageOut = page;
    root.release()->deleteLater();
    return path;
}

} // namespace

TEST(ShareToCloudScreen, PageOverAnOpenProject)
{
    tillora::testing::guiApplication();
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    rendertest::OpenProject open(ortho);
    ASSERT_NE(open.addImageLayer(ortho, "Index", application::ImageLayerType::INDEX), nullptr);
    open.project->setSelectedLayer(open.layer->id());
    sharetest::LoopbackShareCloud cloud;
    cloud.configure();
    sharetest::TokenProvider provider;
    sharetest::ApiProvider apiProvider(&provider);
    login::LoginManager login(nullptr, nullptr, nullptr, &apiProvider, nullptr);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(":/")); // where the widget modules keep their files, as in the program
    QQmlPropertyMap appManager;
    appManager.insert("apiProvider", QVariant::fromValue<QObject*>(&apiProvider));
    appManager.insert("authProvider", QVariant::fromValue<QObject*>(&provider));
    appManager.insert("loginController", QVariant::fromValue<QObject*>(&login));
    appManager.insert("cloudConfigured", true);
    engine.rootContext()->setContextProperty("AppManager", &appManager);
    engine.rootContext()->setContextProperty("pageUrl", QUrl::fromLocalFile(QStringLiteral(TILLORA_SHARE_PAGE)));

    QObject* page = nullptr;
    const QString shot = showPage(engine, "share_to_cloud.png", &page);
    ASSERT_FALSE(shot.isEmpty());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "shareToCloudPage");
    auto* controller = page->findChild<QObject*>("shareToCloudController");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->property("orthoLayersIndex").toInt(), 1);
    EXPECT_FALSE(page->findChild<QQuickItem*>("shareToCloudNotConfigured")->isVisible());
    EXPECT_TRUE(page->findChild<QQuickItem*>("shareToCloudUpload")->isEnabled());
    EXPECT_TRUE(QFileInfo(shot).size() > 0);

    // The share menu leads to the page.
    engine.rootContext()->setContextProperty(
        "pageUrl", QUrl::fromLocalFile(QFileInfo(QStringLiteral(TILLORA_SHARE_PAGE)).absolutePath() + "/ShareMenu.qml"));
    QObject* menu = nullptr;
    ASSERT_FALSE(showPage(engine, "share_menu.png", &menu).isEmpty());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "shareMenuPage");
    EXPECT_EQ(countItems(qobject_cast<QQuickItem*>(menu), "shareMenuEntry"), 2);
    engine.rootContext()->setContextProperty("pageUrl", QUrl::fromLocalFile(QStringLiteral(TILLORA_SHARE_PAGE)));

    // Without a cloud the page says so and offers nothing.
    sharetest::setDeployment("AccountHost", "");
    appManager.insert("cloudConfigured", false);
    QObject* bare = nullptr;
    const QString unconfigured = showPage(engine, "share_to_cloud_no_cloud.png", &bare);
    ASSERT_FALSE(unconfigured.isEmpty());
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->findChild<QQuickItem*>("shareToCloudNotConfigured")->isVisible());
    EXPECT_FALSE(bare->findChild<QQuickItem*>("shareToCloudUpload")->isEnabled());
}
