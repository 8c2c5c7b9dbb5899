/*
 * Tests the Product base class through TestProduct, which is installed as the one shared instance
 * that the static getters consult. The fixture installs a fresh instance for each test and removes
 * it afterwards, and it redirects the settings to a temporary folder because keys and hosts are
 * read from them. Some tests derive small local products to see which getters can be overridden
 * and which merely forward to another getter. Properties and script calls are checked as well,
 * since QML reaches the product that way.
 */
#include "TestProduct.h"

#include "common/helpers/SettingsBase.h"
#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class ProductTest : public tillora::testing::TempDirTest {
protected:
    // Settings are redirected first, so that they cannot pick up deployment values of the user
    // running the tests.
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(tempDir.path().string()));
        Product::setInstance(std::make_unique<TestProduct>());
    }
    // Drops the instance, so that no product, possibly of a class local to one test, stays
    // installed for the next.
    void TearDown() override { Product::setInstance(nullptr); }
};

} // namespace

// The static flags follow whichever instance is installed at the moment of the call, and
// setInstance() replaces the previous one. With no instance they answer false instead of
// dereferencing a null pointer.
TEST_F(ProductTest, EditionFlagsFollowTheInstalledDescriptor)
{
    EXPECT_TRUE(Product::isTillora());
    EXPECT_FALSE(Product::isDornal());
    Product::setInstance(std::make_unique<TestProduct>(application::ProductId::DORNAL));
    EXPECT_TRUE(Product::isDornal());
    EXPECT_TRUE(Product::instance()->property("isDornal").toBool());
    Product::setInstance(nullptr);
    EXPECT_FALSE(Product::isTillora());
}

TEST_F(ProductTest, DefaultsOfTheBase)
{
    const Product* p = Product::instance();
    // Unless a product overrides it, the interface name falls back to name().
    EXPECT_EQ(p->uiApplicationName(), p->name());
    EXPECT_TRUE(p->webinarUrl().isEmpty());
    EXPECT_TRUE(p->trainingUrl().isEmpty());
    // Read by property name, as QML does. toUrl() also gives an empty URL for a property that does
    // not exist, so this line proves the default but not the declaration.
    EXPECT_TRUE(p->property("samToolLearnMoreUrl").toUrl().isEmpty());
    EXPECT_EQ(p->property("uiApplicationName").toString(), QStringLiteral("TilloraTest"));
    EXPECT_EQ(Product::organizationName(), QStringLiteral("Kwarel"));
}

TEST_F(ProductTest, FullVersionCarriesVersionAndRevision)
{
    const QString text = Product::instance()->versionString();
    // The build's literal as it stands: a pre-release word after "-" stays in the text.
    EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d+\.\d+(-\w+)? \([0-9a-f]{10}\)$)").match(text).hasMatch()) << text.toStdString();
    // Only the numeric part goes into the comparable version. For "1.2.3-beta (0a1b2c3d4e)", the
    // first section() gives "1.2.3-beta" and the second "1.2.3".
    EXPECT_EQ(Product::applicationVersion().toString(), text.section(' ', 0, 0).section('-', 0, 0));
}

// Setting the same version again is silent, while clearing it counts as a change, so listeners
// also learn that an update is no longer offered.
TEST_F(ProductTest, AvailableNewVersionSignalsOnChange)
{
    Product* p = Product::instance();
    QSignalSpy spy(p, &Product::availableNewVersionChanged);
    p->setAvailableNewVersion("2.14.0");
    p->setAvailableNewVersion("2.14.0");
    EXPECT_EQ(spy.count(), 1);
    p->setAvailableNewVersion("");
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(p->property("availableNewVersion").toString(), QString());
}

// The getters read the settings at the time of the call: the same product pointer first answers
// with empty values and then with the ones written below.
TEST_F(ProductTest, KeysAndHostsComeFromDeploymentSettings)
{
    Product* p = Product::instance();
    EXPECT_EQ(p->maptilerKey(), QString());
    // Without a configured host the URL is empty as a whole, not just the bare "/password-reset"
    // path.
    EXPECT_TRUE(Product::accountPasswordResetUrl().isEmpty());
    auto* settings = common::helpers::CommonSettings::instance();
    settings->setValue("Deployment", "MaptilerKey", "abc");
    settings->setValue("Deployment", "AccountHost", "https://accounts.example.invalid");
    settings->setValue("Deployment", "AccountHostStaging", "https://accounts-dev.example.invalid");
    settings->setValue("Deployment", "CloudClientId", "prod-id");
    settings->setValue("Deployment", "CloudClientIdStaging", "dev-id");
    EXPECT_EQ(p->maptilerKey(), QStringLiteral("abc"));
    EXPECT_EQ(Product::accountPasswordResetUrl().toString(),
              QStringLiteral("https://accounts.example.invalid/password-reset"));
    EXPECT_EQ(p->cloudClientId(), QStringLiteral("prod-id"));
    // The staging switch takes effect without a restart.
    settings->setValue("Development", "StagingServers", true);
    EXPECT_EQ(Product::accountPasswordResetUrl().host(), QStringLiteral("accounts-dev.example.invalid"));
    EXPECT_EQ(p->cloudClientId(), QStringLiteral("dev-id"));
    // The settings object is reached through a shared instance(), so the switch is put back for
    // whatever runs next.
    settings->setValue("Development", "StagingServers", false);
}

TEST_F(ProductTest, HelpArticlesComeFromTheProductClass)
{
    // The base has no article pages; a product class that keeps them below its knowledge base
    // answers under both names of the getter.
    class BaseArticles : public TestProduct {
    public:
        // The qualified call bypasses TestProduct's own override and reaches the base
        // implementation, which could not be seen otherwise.
        QUrl supportArticleUrl(const QString& article) const override { return Product::supportArticleUrl(article); }
    };
    EXPECT_TRUE(BaseArticles().supportArticleUrl("11000000000002").isEmpty());
    EXPECT_EQ(Product::instance()->supportArticleUrl("11000000000002").toString(),
              QStringLiteral("https://example.invalid/kb/11000000000002"));
    EXPECT_EQ(Product::instance()->helpArticleUrl("11000000000002"), Product::instance()->supportArticleUrl("11000000000002"));
    // Without an article id there is no page, so the result is empty and not the address of the
    // knowledge base folder.
    EXPECT_TRUE(Product::instance()->supportArticleUrl(QString()).isEmpty());
}

// The product name is appended to the configured address as the "bu" query item. The language
// passed in leaves no trace in this URL.
TEST_F(ProductTest, SupportAssistantCarriesProductName)
{
    common::helpers::CommonSettings::instance()->setValue("Deployment", "SupportChatUrl",
                                                          "https://example.invalid/chat");
    const QUrl url = Product::instance()->supportChatUrl(static_cast<localization::Language>(0));
    EXPECT_EQ(url.toString(), QStringLiteral("https://example.invalid/chat?bu=TilloraTest"));
}

// Script passes the language as a plain number, which has to be converted to the enumeration
// before the virtual method runs. The overrides put that number into the path, so the returned URL
// shows both that the call was dispatched to the derived class and that the argument arrived
// unchanged.
TEST_F(ProductTest, InvokablePagesTakeTheLanguageFromScript)
{
    // A product with one page per interface language, called as QML calls it (a number).
    class LanguagePages : public TestProduct {
    public:
        QUrl satelliteOrderNewImageUrl(localization::Language language) const override
        {
            return QUrl(QStringLiteral("https://example.invalid/satellite/%1").arg(static_cast<int>(language)));
        }
        QUrl exportOutputsUrl(localization::Language language) const override
        {
            return QUrl(QStringLiteral("https://example.invalid/export/%1").arg(static_cast<int>(language)));
        }
    };
    Product::setInstance(std::make_unique<LanguagePages>());
    // A script engine needs the application object.
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps references to argc and argv, so these must live as long as the
        // application object; hence static variables, declared before it.
        static int argc = 1;
        static char name[] = "product_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
    QJSEngine engine;
    // newQObject() would otherwise let the engine's garbage collector own an object that has no
    // parent, and the product would then be deleted a second time by its real owner. The ownership
    // has to be set before the object is wrapped.
    QJSEngine::setObjectOwnership(Product::instance(), QJSEngine::CppOwnership);
    engine.globalObject().setProperty("product", engine.newQObject(Product::instance()));
    const QJSValue satellite = engine.evaluate("String(product.satelliteOrderNewImageUrl(3))");
    // A failed evaluation returns the error as a value, so it is checked first; its text then
    // explains the failure.
    ASSERT_FALSE(satellite.isError()) << satellite.toString().toStdString();
    EXPECT_EQ(satellite.toString(), "https://example.invalid/satellite/3");
    const QJSValue exports = engine.evaluate("String(product.exportOutputsUrl(2))");
    ASSERT_FALSE(exports.isError()) << exports.toString().toStdString();
    EXPECT_EQ(exports.toString(), "https://example.invalid/export/2");
    // The base leaves the satellite page empty.
    Product::setInstance(std::make_unique<TestProduct>());
    EXPECT_TRUE(Product::instance()->satelliteOrderNewImageUrl(static_cast<localization::Language>(1)).isEmpty());
}

// Some getters exist under two names, and the second must forward to the first. Overriding only
// stitchingErrorLearnMoreUrl() therefore changes processingFailedHelpUrl() and
// processingFailedLearnMoreUrl() as well. The product is used directly and is not installed as the
// shared instance, so the forwarding works on the object itself.
TEST_F(ProductTest, NotificationNamesAnswerLikeTheProductGetters)
{
    // A product whose learn-more articles are set.
    class LinkedProduct : public TestProduct {
    public:
        QUrl stitchingErrorLearnMoreUrl() const override { return QUrl("https://example.invalid/failed"); }
        QUrl tooManyPolygonsLearnMoreUrl() const override { return QUrl("https://example.invalid/polygons"); }
    };
    const LinkedProduct product;
    EXPECT_EQ(product.processingFailedHelpUrl(), QUrl("https://example.invalid/failed"));
    EXPECT_EQ(product.tooManyPolygonsHelpUrl(), QUrl("https://example.invalid/polygons"));
    EXPECT_EQ(product.oldDataConverterVersion(), product.requiredIntermediateVersion());
    EXPECT_EQ(product.processingFailedLearnMoreUrl(), product.stitchingErrorLearnMoreUrl());
}
