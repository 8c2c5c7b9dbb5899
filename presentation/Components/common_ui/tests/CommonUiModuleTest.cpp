#include "core/BusyStateController.h"
#include "core/NotificationTypes.h"
#include "localization/LocalizationService.h"

#include "TestProduct.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

TEST(CommonUiModule, QmldirNamesThePlugin)
{
    tillora::testing::guiApplication();
    QFile qmldir(":/com/kwarel/CommonUI/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(qmldir.readAll()).trimmed().split('\n'),
              QStringList({"module com.kwarel.CommonUI", "linktarget common_uiplugin", "optional plugin common_uiplugin",
                           "classname com_kwarel_CommonUIPlugin", "typeinfo common_ui.qmltypes",
                           "prefer :/com/kwarel/CommonUI/"}));
}

TEST(CommonUiModule, NamespacesTablesAndSingletons)
{
    tillora::testing::guiApplication();
    if (!Product::instance())
        Product::setInstance(std::make_unique<TestProduct>());
    for (const char* import : {"import com.kwarel.CommonUI 1.0", "import com.kwarel.CommonUI"}) {
        QQmlEngine engine;
        QString errors;
        auto object = tillora::testing::createQml(engine, QByteArray("import QtQml\n") + import + R"(
            QtObject {
                property int exportFailed: Notification.Code.EXPORT_FAILED
                property int error: Notification.Type.ERROR
                property int yesToAll: Notification.YES_TO_ALL
                property int german: Localization.Language.DE_DE
                property int capture: StatusMessage.Code.CAPTURE_AREA_TOO_LARGE_FOR_BASEMAP_CREATION
                property int warning: StatusMessage.Type.WARNING
                property int tif: ScanImages.ScannedImageType.TIF
                property int mixed: ScanImages.ScannedImageType.MIXED
                property int notShown: ScanImages.ShowFileType.NOT_SHOW
                property string cancel: ButtonTexts.cancel()
                property string learnMore: LinkTexts.learnMore()
                property string credits: SatelliteLabels.credits(5)
                property bool sameTable: ButtonTexts === ButtonTexts
                property var table: ButtonTexts
                property var extensions: FileExtensionHelper
            })", &errors);
        ASSERT_TRUE(object) << import << ": " << errors.toStdString();
        EXPECT_EQ(object->property("exportFailed").toInt(), 11);
        EXPECT_EQ(object->property("error").toInt(), 0);
        EXPECT_EQ(object->property("yesToAll").toInt(), 16);
        EXPECT_EQ(object->property("german").toInt(), 1);
        EXPECT_EQ(object->property("capture").toInt(), 4);
        EXPECT_EQ(object->property("warning").toInt(), 1);
        EXPECT_EQ(object->property("tif").toInt(), 1);
        EXPECT_EQ(object->property("mixed").toInt(), 3);
        EXPECT_EQ(object->property("notShown").toInt(), 1);
        EXPECT_EQ(object->property("cancel").toString(), "Cancel");
        EXPECT_EQ(object->property("learnMore").toString(), "Learn more");
        EXPECT_EQ(object->property("credits").toString(), "5 credit(s)");
        EXPECT_TRUE(object->property("sameTable").toBool());
        EXPECT_NE(object->property("extensions").value<QObject*>(), nullptr);

        // One table instance per engine.
        QQmlEngine other;
        auto second = tillora::testing::createQml(other, "import QtQml\nimport com.kwarel.CommonUI 1.0\nQtObject { property var table: ButtonTexts }",
                             &errors);
        ASSERT_TRUE(second) << errors.toStdString();
        EXPECT_NE(second->property("table").value<QObject*>(), object->property("table").value<QObject*>());
    }
}

TEST(CommonUiModule, UncreatableAndAnonymousTypes)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QString errors;
    EXPECT_FALSE(tillora::testing::createQml(engine, "import com.kwarel.CommonUI 1.0\nLocalizationService {}", &errors));
    EXPECT_TRUE(errors.contains("Only creatable in c++")) << errors.toStdString();
    EXPECT_FALSE(tillora::testing::createQml(engine, "import com.kwarel.CommonUI 1.0\nNamedItem {}", &errors));
    EXPECT_TRUE(errors.contains("Only creatable in c++")) << errors.toStdString();
    EXPECT_FALSE(tillora::testing::createQml(engine, "import com.kwarel.CommonUI 1.0\nButtonTexts {}", &errors));
    // A singleton is never instantiated by name; the engine says so without the stated reason.
    EXPECT_TRUE(errors.contains("Element is not creatable.")) << errors.toStdString();

    // Objects handed to QML are fully usable through their registered types.
    BusyStateController busy(0);
    LocalizationService localization(QCoreApplication::instance());
    engine.rootContext()->setContextProperty("busy", &busy);
    engine.rootContext()->setContextProperty("localizationService", &localization);
    auto object = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI 1.0
        QtObject {
            property bool isBusy: busy.isBusy
            property string language: localizationService.languageDisplayText
            property var model: localizationService.languageModel
        })", &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    EXPECT_FALSE(object->property("isBusy").toBool());
    EXPECT_EQ(object->property("language").toString(), "None");
    localization.onApplicationPageChanged(application::ApplicationPage::DASHBOARD);
    EXPECT_NE(object->property("model").value<QObject*>(), nullptr);
}
