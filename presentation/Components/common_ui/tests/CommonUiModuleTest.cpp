/*
 * Checks from the outside that the CommonUI QML module offers its types, enumerations and
 * singletons as QML code expects them. Most tests compile a small QtObject in a fresh engine,
 * whose properties read names from the module, and then compare those properties in C++. Others
 * expect creation to fail and look for the reason in the error text, or read the qmldir resource
 * and the static meta-objects without an engine. The engine tests call guiApplication() before
 * they make an engine.
 */
#include "core/BusyStateController.h"
#include "core/NotificationTypes.h"
#include "import/ProcessingSettings.h"
#include "import/ScanImagesBackend.h"
#include "import/ScanImagesSummaryModel.h"
#include "localization/LocalizationService.h"

#include "CommonUiForeign.h"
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
#include <utility>
#include <vector>

// A statically linked plugin is registered only if something refers to it; this macro does so. Its
// argument has to equal the classname line of the qmldir, which the first test compares.
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

TEST(CommonUiModule, QmldirNamesThePlugin)
{
    tillora::testing::guiApplication();
    QFile qmldir(":/com/kwarel/CommonUI/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    // The whole file is compared, line by line and in order, so an added, lost or moved entry
    // fails. trimmed() removes the final newline, which split would otherwise turn into an empty
    // last element.
    EXPECT_EQ(QString::fromUtf8(qmldir.readAll()).trimmed().split('\n'),
              QStringList({"module com.kwarel.CommonUI", "linktarget common_uiplugin", "optional plugin common_uiplugin",
                           "classname com_kwarel_CommonUIPlugin", "typeinfo common_ui.qmltypes",
                           "prefer :/com/kwarel/CommonUI/"}));
}

TEST(CommonUiModule, NamespacesTablesAndSingletons)
{
    tillora::testing::guiApplication();
    // The product is shared by the whole process and stays set after this test, so one that is
    // already there is kept.
    if (!Product::instance())
        Product::setInstance(std::make_unique<TestProduct>());
    // The body runs once with a version in the import and once without, each time in a new engine,
    // so that both forms have to resolve the same names.
    for (const char* import : {"import com.kwarel.CommonUI 1.0", "import com.kwarel.CommonUI"}) {
        QQmlEngine engine;
        QString errors;
        // The raw string begins with a line break, which ends the import statement put in front of
        // it.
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
        // Plain numbers are expected here, not C++ enumerators: renumbering one of these
        // enumerations in C++ fails the test even though its names still resolve in QML.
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
        // Both engines and both objects are still alive here, so different addresses do mean two
        // instances and not one address used again.
        EXPECT_NE(second->property("table").value<QObject*>(), object->property("table").value<QObject*>());
    }
}

// The engine never names a singleton's reason; the type's class information carries it.
TEST(CommonUiModule, TextTablesGiveTheirOwnUncreatableReason)
{
    // A type without the entry gives an empty text, so the comparison below fails normally instead
    // of reading class information at index -1.
    const auto reason = [](const QMetaObject& type) {
        const int at = type.indexOfClassInfo("QML.UncreatableReason");
        return at < 0 ? QByteArray() : QByteArray(type.classInfo(at).value());
    };
    // The information sits on the Foreign types that register the tables, so their meta-objects
    // are read. The list is kept by hand: a new table is covered only once it is added. The class
    // name in the message tells which one failed.
    for (const QMetaObject* table :
         {&ButtonTextsForeign::staticMetaObject, &CompositeLabelsForeign::staticMetaObject,
          &FileDialogTextsForeign::staticMetaObject, &HeaderTextsForeign::staticMetaObject,
          &KeyboardKeyExplanationLabelsForeign::staticMetaObject, &KeyboardShortcutLabelsForeign::staticMetaObject,
          &LayerTypeTextsForeign::staticMetaObject, &LinkTextsForeign::staticMetaObject,
          &ListLabelsForeign::staticMetaObject, &MiscTextsForeign::staticMetaObject,
          &SatelliteLabelsForeign::staticMetaObject, &SliderLabelsForeign::staticMetaObject,
          &SpatialEntityTextsForeign::staticMetaObject, &ToggleSwitchLabelsForeign::staticMetaObject,
          &ValueLabelsForeign::staticMetaObject})
        EXPECT_EQ(reason(*table), "Class only exposes constants to QML.") << table->className();
    EXPECT_EQ(reason(LocalizationServiceForeign::staticMetaObject), "Only creatable in c++");
}

TEST(CommonUiModule, UncreatableAndAnonymousTypes)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QString errors;
    // createQml gives null when the component cannot be made and puts the engine's messages into
    // errors.
    EXPECT_FALSE(tillora::testing::createQml(engine, "import com.kwarel.CommonUI 1.0\nLocalizationService {}", &errors));
    EXPECT_TRUE(errors.contains("Only creatable in c++")) << errors.toStdString();
    EXPECT_FALSE(tillora::testing::createQml(engine, "import com.kwarel.CommonUI 1.0\nNamedItem {}", &errors));
    EXPECT_TRUE(errors.contains("Only creatable in c++")) << errors.toStdString();
    EXPECT_FALSE(tillora::testing::createQml(engine, "import com.kwarel.CommonUI 1.0\nButtonTexts {}", &errors));
    // A singleton is never instantiated by name; the engine says so without the stated reason.
    EXPECT_TRUE(errors.contains("Element is not creatable.")) << errors.toStdString();

    // Objects handed to QML are fully usable through their registered types.
    BusyStateController busy(0);
    // QCoreApplication::instance() is null until an application exists, so guiApplication() has to
    // come first.
    LocalizationService localization(QCoreApplication::instance());
    // Context properties are set before the object is created, because its bindings look the names
    // up as soon as they are first evaluated.
    engine.rootContext()->setContextProperty("busy", &busy);
    engine.rootContext()->setContextProperty("localizationService", &localization);
    // Declared after busy and localization, the object is destroyed before them, so its bindings
    // do not outlive what they read.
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

// QML asks the helper singleton how each visual role is drawn: the fill and hole kinds
// (0 invisible, 1 coloured, 2 textured), their textures and whether the role comes from the
// segmentation tool; a value outside the roles is coloured without holes.
// The import classes' enumerations reach QML by name with their C++ values; the classes
// themselves are made only by the application.
TEST(CommonUiModule, ImportClassesAndTheirEnumerations)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QString errors;
    // The enumerators are reached through the class name alone, without the name of their
    // enumeration, also where C++ needs it, as in ProcessingSettings::WorkFlowType::ACCURATE.
    auto object = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI 1.0
        QtObject {
            property int accurate: ProcessingSettings.ACCURATE
            property int unset: ProcessingSettings.UNSET
            property int edit: ProcessingSettings.EDIT
            property int dewarping: ScanImagesSummaryModel.DJI_MAVIC3_DEWARPING
            property int badExposure: ScanImagesBackend.ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE
            property int micasense: ScanImagesBackend.MICASENSE
            property int photoStreaming: ProcessImagesBackend.PHOTO_STREAMING
            property int invalidLocation: CaptureEventCircleRenderBackend.INVALID_LOCATION
        })", &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    EXPECT_EQ(object->property("accurate").toInt(), static_cast<int>(ProcessingSettings::WorkFlowType::ACCURATE));
    // The value -1 also shows that the binding ran, since an int property starts at 0.
    EXPECT_EQ(object->property("unset").toInt(), -1);
    EXPECT_EQ(object->property("edit").toInt(), static_cast<int>(ProcessingSettings::Mode::EDIT));
    EXPECT_EQ(object->property("dewarping").toInt(), ScanImagesSummaryModel::DJI_MAVIC3_DEWARPING);
    // From here on the numbers are fixed, while the checks above that name a C++ enumerator follow
    // it when it is renumbered.
    EXPECT_EQ(object->property("badExposure").toInt(), 5);
    EXPECT_EQ(object->property("micasense").toInt(), 3);
    EXPECT_EQ(object->property("photoStreaming").toInt(), 1);
    EXPECT_EQ(object->property("invalidLocation").toInt(), 2);

    for (const char* type : {"ProcessingService", "ProcessingSettings", "ScanImagesBackend", "ScanImagesSummary",
                             "ScanImagesSummaryModel", "ProcessImagesBackend", "ProcessImagesModel",
                             "CaptureEventCircleRenderBackend"}) {
        EXPECT_FALSE(tillora::testing::createQml(engine, QByteArray("import com.kwarel.CommonUI 1.0\n") + type + " {}",
                                                 &errors))
            << type;
        // An unknown type name would fail to be created as well; the reason text shows that the
        // type is registered and deliberately closed to QML.
        EXPECT_TRUE(errors.contains(QStringLiteral("Only creatable in c++")))
            << errors.toStdString();
    }
}

TEST(CommonUiModule, VisualGeometryTypeHelperDescribesEachRole)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QString errors;
    // describe() joins the five answers with bars, and a role without a texture leaves an empty
    // place. For type 0 the text "1|2||:/images/hole_texture.png|false" means coloured fill,
    // textured holes, no fill texture, the hole texture, and not from the segmentation tool.
    auto object = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI
        QtObject {
            property var helper: VisualGeometryTypeHelper
            function describe(type) {
                return [VisualGeometryTypeHelper.visualAttributeFillType(type),
                        VisualGeometryTypeHelper.visualAttributeHoleType(type),
                        VisualGeometryTypeHelper.visualAttributeFillTexture(type),
                        VisualGeometryTypeHelper.visualAttributeHoleTexture(type),
                        VisualGeometryTypeHelper.isSamType(type)].join("|")
            }
        })", &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    const QString cross = ":/images/targeted_operation/cross_texture.svg";
    const QString hole = ":/images/hole_texture.png";
    // Types 6, 7 and 8 draw like 0, 2 and 4 and differ only in the last answer: type 2 gives
    // "0|1|||false" and type 7 "0|1|||true". Type 9 lies outside the roles and shows the fallback.
    const struct {
        int type;
        QString expected;
    } cases[] = {
        {0, "1|2||" + hole + "|false"},  {1, "1|2||" + hole + "|false"},  {2, "0|1|||false"},
        {3, "0|0|||false"},              {4, "2|0|" + cross + "||false"}, {5, "2|0|" + cross + "||false"},
        {6, "1|2||" + hole + "|true"},   {7, "0|1|||true"},               {8, "2|0|" + cross + "||true"},
        {9, "1|0|||false"},
    };
    for (const auto& c : cases) {
        QVariant result;
        // A QML function without type annotations takes and returns QVariant, so both arguments
        // are passed as that type, not as int or QString. If the call fails, the test stops before
        // it compares an empty result.
        ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "describe", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, c.type)));
        EXPECT_EQ(result.toString(), c.expected) << "type " << c.type;
    }
    // One helper, made by the engine without a parent.
    auto* helper = object->property("helper").value<QObject*>();
    // Stops the test on null, because the next line dereferences the helper.
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->parent(), nullptr);
}
