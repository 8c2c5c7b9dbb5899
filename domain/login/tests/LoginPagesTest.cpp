/*
 * Loads the login and localization pages in a QML engine and takes one user from the prefilled
 * address to the start page. The pages talk to a real manager and localization service, and the
 * account server is a loopback one. The test sets page properties and calls page functions instead
 * of sending mouse or key events, then checks the manager's state and the drawn picture.
 */
#include "cloud/testing/CloudTestSupport.h"
#include "cloud/testing/LoopbackAccountCloud.h"

#include "cloud/services/AuthenticationService.h"
#include "cloud/services/CloudAPIProvider.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "localization/LocalizationService.h"
#include "login/LoginManager.h"
#include "LoginManagerTestAccess.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// The plugins are linked statically, so each must be named here; otherwise the engine could not
// find their QML modules when a page imports them.
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)

using application::ApplicationPage;

namespace {

// The country and language are what the localization page must show later: FR selects the
// territory row and fr-FR the language row.
const char* kUser = R"({"uuid":"U-1","email":"ada@example.com","country":"FR","preferred_language":"fr-FR",
  "is_confirmed":true,"is_eum_enabled":false})";

// The properties are set while the page is being created, so its bindings see the controller from
// the start. On failure the result is null and the component's error text is reported; the caller
// must check before using the page.
std::unique_ptr<QObject> loadPage(QQmlEngine& engine, const char* file, const QVariantMap& properties)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/pages/%1").arg(QLatin1String(file))));
    std::unique_ptr<QObject> page(component.createWithInitialProperties(properties));
    EXPECT_TRUE(page) << component.errorString().toStdString();
    return page;
}

// Shows the page in a window, keeps the screenshot when TILLORA_SCREENSHOT_DIR names a folder.
QImage screenshot(QObject* page, const QString& name)
{
    QQuickWindow window;
    window.resize(1000, 700);
    auto* item = qobject_cast<QQuickItem*>(page);
    // This sets only the visual parent. The page still belongs to the caller, who goes on using it
    // after the screenshot.
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(1000, 700));
    window.show();
    // A window can be grabbed with its contents only once it is on display, so the exposure is
    // awaited first.
    cloudtest::waitFor([&] { return window.isExposed(); });
    const QImage shot = window.grabWindow();
    if (const QByteArray folder = qgetenv("TILLORA_SCREENSHOT_DIR"); !folder.isEmpty())
        shot.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    // The page outlives this local window, so it is taken out before the window is destroyed.
    item->setParentItem(nullptr);
    return shot;
}

// Looks at every seventh pixel in both directions, which is enough to tell a drawn page from a
// blank one. A picture of 1000 by 700 gives 143 times 100, or 14300 samples.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

class LoginPagesTest : public CloudServerTest {};

TEST_F(LoginPagesTest, SignInThroughTheLoginAndLocalizationPages)
{
    // The variable shares its name with the namespace, but a name in front of :: is looked up only
    // among namespaces and types, so cloud::services below still works.
    cloud::testing::LoopbackAccountCloud cloud;
    cloud.addAccount({"ada@example.com", "pw", kUser, 42});
    setDeployment("AccountHost", QString::fromStdString(cloud.baseUrl()));
    ApplicationSettings::instance()->setUserEmail("ada@example.com");

    // The manager is declared after the services it points to, and the engine and pages after the
    // manager. Destruction runs the other way, so nothing on a page outlives what it refers to.
    LocalizationService localization(cloudtest::application());
    BusyStateController busy;
    cloud::services::AuthenticationService authentication;
    cloud::services::CloudAPIProvider api(&authentication);
    login::LoginManager manager(nullptr, &localization, &busy, &api, &authentication);
    login::LoginManagerTestAccess::setCommandLineCredentials(manager, [] { return std::make_pair(QString(), QString()); });
    std::vector<ApplicationPage> pages;
    int startPages = 0;
    // The page change is passed on because the localization lists exist only while their page is
    // shown; without it the models checked below would be missing.
    QObject::connect(&manager, &login::LoginManager::switchToPage, [&](ApplicationPage p) {
        pages.push_back(p);
        localization.onApplicationPageChanged(p);
    });
    QObject::connect(&manager, &login::LoginManager::switchToStartupPage, [&] { ++startPages; });
    manager.start();
    ASSERT_TRUE(cloudtest::waitFor([&] { return manager.canLogin() && !pages.empty(); }));

    QQmlEngine engine;
    auto login = loadPage(engine, "Login.qml", {{"loginController", QVariant::fromValue<QObject*>(&manager)}});
    ASSERT_TRUE(login);
    EXPECT_EQ(login->property("emailText").toString(), "ada@example.com");  // prefilled
    EXPECT_FALSE(login->property("loginEnabled").toBool());                 // no password yet
    // With a password filled in, the malformed address is the only thing left that can keep the
    // button disabled.
    login->setProperty("emailText", "not-an-address");
    login->setProperty("passwordText", "pw");
    EXPECT_FALSE(login->property("loginEnabled").toBool());
    login->setProperty("emailText", "ada@example.com");
    EXPECT_TRUE(login->property("loginEnabled").toBool());
    const QImage loginShot = screenshot(login.get(), "login_page");
    ASSERT_FALSE(loginShot.isNull());
    // The point lies in the corner, away from the fields, so it shows the page's background.
    EXPECT_EQ(loginShot.pixelColor(5, 5).rgb(), QColor("#212121").rgb());
    EXPECT_GT(distinctColours(loginShot), 8);  // fields, texts and the button are drawn

    // The function is called by name and returns before the sign-in is finished, hence the wait
    // that follows.
    QMetaObject::invokeMethod(login.get(), "logIn");
    ASSERT_TRUE(cloudtest::waitFor([&] { return pages.back() == ApplicationPage::LOCALIZATION && manager.canLogout(); }));

    auto page = loadPage(engine, "Localization.qml",
                         {{"loginController", QVariant::fromValue<QObject*>(&manager)},
                          {"localizationService", QVariant::fromValue<QObject*>(&localization)}});
    ASSERT_TRUE(page);
    auto* territoryBox = page->findChild<QObject*>("territoryBox");
    auto* unitBox = page->findChild<QObject*>("unitBox");
    ASSERT_TRUE(territoryBox && unitBox);
    // Pre-filled from the user's cloud profile: the country's row is shown.
    ASSERT_NE(localization.territoryModel(), nullptr);
    // The row is translated back to a code through the model, so the check does not depend on the
    // order of the territories.
    EXPECT_EQ(localization.territoryModel()->codeAt(territoryBox->property("currentIndex").toInt()), "FR");
    auto* languageBox = page->findChild<QObject*>("languageBox");
    ASSERT_NE(localization.languageModel(), nullptr);
    EXPECT_EQ(localization.languageModel()->languageAt(languageBox->property("currentIndex").toInt()),
              localization::Language::FR_FR);
    EXPECT_EQ(unitBox->property("currentIndex").toInt(), localization.measurementSystemIndex());
    EXPECT_TRUE(page->findChild<QObject*>("logoutButton")->property("enabled").toBool());
    // Changing the box must reach the service at once, before Apply is pressed. Row 1 is the
    // imperial system, which is checked again at the end.
    unitBox->setProperty("currentIndex", 1);
    EXPECT_EQ(localization.measurementSystemIndex(), 1);
    const QImage localizationShot = screenshot(page.get(), "localization_page");
    ASSERT_FALSE(localizationShot.isNull());
    EXPECT_GT(distinctColours(localizationShot), 8);
    // The content column stands midway between the header (32 below it) and the buttons; "Log out"
    // is the bordered one of the two.
    auto* pageItem = qobject_cast<QQuickItem*>(page.get());
    auto* header = page->findChild<QQuickItem*>("localizationHeader");
    auto* content = page->findChild<QQuickItem*>("localizationContent");
    auto* buttons = page->findChild<QQuickItem*>("localizationButtons");
    ASSERT_TRUE(pageItem && header && content && buttons);
    // Header, content and buttons have their own coordinates, so all are mapped to the page before
    // their edges are compared.
    const QRectF box = content->mapRectToItem(pageItem, content->boundingRect());
    // The free space is measured from 32 below the header. With a header ending at 100 and content
    // from 180 to 500, the space above is 48, so the buttons must begin near 548.
    const double above = box.top() - (header->mapRectToItem(pageItem, header->boundingRect()).bottom() + 32);
    const double below = buttons->mapRectToItem(pageItem, buttons->boundingRect()).top() - box.bottom();
    // Equal gaps alone would also hold if both were zero, so a real distance is required too.
    EXPECT_GT(above, 20.0);
    EXPECT_NEAR(above, below, 2.0);
    EXPECT_DOUBLE_EQ(box.width(), 620.0);
    auto* border = page->findChild<QQuickItem*>("logoutBorder");
    ASSERT_NE(border, nullptr);
    // The border is a grouped property, an object of its own, so its width is read in a second
    // step.
    EXPECT_EQ(border->property("border").value<QObject*>()->property("width").toInt(), 2);

    // Invoking the signal by name runs the button's click handler without a mouse event.
    QMetaObject::invokeMethod(page->findChild<QObject*>("applyButton"), "clicked");
    ASSERT_TRUE(cloudtest::waitFor([&] { return startPages == 1 && manager.isLoggedIn(); }));
    EXPECT_EQ(LocalizationService::measurementSystem(), application::MeasurementSystem::IMPERIAL);
}
