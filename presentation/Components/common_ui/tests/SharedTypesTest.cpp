// The shared classes of the workspace, the sidebars, the dashboard and the map overlays as QML
// sees them through com.kwarel.CommonUI: named elements that only C++ creates, anonymous types
// whose objects QML receives, the multi-point item that screens create, the colour map's TURBO
// values and the visual roles of the namespace "GeometryEnum".
#include "dashboard/DashboardSidebarController.h"
#include "kwimage/ColorMapData.h"
#include "kwproject/models/AttachmentModel.h"
#include "kwproject/models/MultiPointGeometryItem.h"
#include "kwproject/models/VisualGeometryTypes.h"

#include "QmlTypesComponent.h"
#include "testing/QmlTestSupport.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(com_kwarel_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)

// Every name can type a property and holds a null object, with and without the version; creating
// one fails with the module's reason.
TEST(SharedTypes, UncreatableElementsResolveAndOnlyCppCreatesThem)
{
    tillora::testing::guiApplication();
    const char* names[] = {
        // geometry items and annotations
        "AnnotationAsyncStatistics", "AnnotationBackend", "AnnotationItem", "AnnotationModel", "BoundaryBackend",
        "EditableGeometryItem", "GeometryItem", "MeasurementBackend", "MeasurementItem",
        // layers
        "AbstractAsyncStatistics", "AbstractLayerWithImage", "EditableLayerItem", "ImageLayer", "LayerAsyncStatistics",
        "LayerItem", "SortedDisplayNamesModel",
        // project and workspace
        "NamedItem", "LayerSettingsController", "MultiStateBackend", "Project",
        // dashboard
        "Dashboard", "DashboardBackend", "DashboardSidebarController", "ProjectGroupModel", "ProjectItem",
        "ProjectItemModel",
        // map display
        "GridRenderBackend", "GridSetupHandler", "ShaderTextureImageProvider",
        // export, localization, login
        "UserContactDetails", "LocalizationService", "LoginController"};
    for (const char* import : {"import com.kwarel.CommonUI 1.0", "import com.kwarel.CommonUI"}) {
        for (const char* name : names) {
            SCOPED_TRACE(std::string(import) + " " + name);
            QQmlEngine engine;
            QString errors;
            auto holder = tillora::testing::createQml(
                engine, QStringLiteral("import QtQml\n%1\nQtObject { property %2 held: null }").arg(import, name).toUtf8(),
                &errors);
            ASSERT_TRUE(holder) << errors.toStdString();
            EXPECT_EQ(holder->property("held").value<QObject*>(), nullptr);

            EXPECT_FALSE(tillora::testing::createQml(
                engine, QStringLiteral("%1\n%2 {}").arg(import, name).toUtf8(), &errors));
            EXPECT_TRUE(errors.contains("Only creatable in c++")) << errors.toStdString();
        }
    }
}

// Anonymous types have no name in QML; the type description lists them without exports, and their
// objects handed to QML are fully usable.
TEST(SharedTypes, AnonymousTypesAreDeclaredWithoutAName)
{
    tillora::testing::guiApplication();
    const QString types = commonUiQmlTypes();
    ASSERT_FALSE(types.isEmpty()) << COMMON_UI_QMLTYPES;
    for (const char* className :
         {"AttachmentController", "AttachmentModel", "EditableAnnotationItem", "GlobalAnnotationFilterModel",
          "MapItemPicker", "AbstractLayer",
          "AbstractLayerModel", "AbstractListFilterModel", "DynamicMapImageRequester", "LayersListModel",
          "AbstractProject", "MapOverlayController", "MediaController", "OverlayController", "ProjectStatistics",
          "ProjectDemoItemModel", "ColorMapData", "TurboColorModeData", "MapService", "MapImageData"}) {
        SCOPED_TRACE(className);
        const QString component = componentOf(types, QLatin1String(className));
        ASSERT_FALSE(component.isEmpty());
        EXPECT_FALSE(component.contains(QLatin1String("exports"))) << component.toStdString();

        QQmlEngine engine;
        QString errors;
        EXPECT_FALSE(tillora::testing::createQml(
            engine, QStringLiteral("import com.kwarel.CommonUI 1.0\n%1 {}").arg(QLatin1String(className)).toUtf8(),
            &errors));
        EXPECT_TRUE(errors.contains(QLatin1String("is not a type"))) << errors.toStdString();
    }

    AttachmentModel attachments;
    attachments.addAttachment(QStringLiteral("qrc:/images/field.png"), QStringLiteral("Field"));
    attachments.addAttachment(QStringLiteral("notes.txt"), QString());
    AttachmentController controller(&attachments);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("attachmentController", &controller);
    QString errors;
    auto view = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI 1.0
        QtObject {
            property var model: attachmentController.attachmentModel
            property int count: model.rowCount()
            property string second: model.displayName(1)
            property string first: model.displayName(0)
        })", &errors);
    ASSERT_TRUE(view) << errors.toStdString();
    EXPECT_EQ(view->property("model").value<QObject*>(), &attachments);
    EXPECT_EQ(view->property("count").toInt(), 2);
    EXPECT_EQ(view->property("second").toString(), "Attachment 2");
    EXPECT_EQ(view->property("first").toString(), "Field");
}

// The colour map's TURBO values are a value type QML reads member by member.
TEST(SharedTypes, TurboValuesAreReadByMember)
{
    tillora::testing::guiApplication();
    ColorMapData colorMap(application::ColorMode::TURBO, application::ColorMapEqualizationMode::DISABLED,
                          application::ColorMapOutOfBoundsMode::TRANSPARENT, {0.0, 1.0});
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("colorMap", &colorMap);
    QString errors;
    auto view = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI 1.0
        QtObject {
            property var turbo: colorMap.turboColorModeData
            property var width: turbo.widthInMeters
            property var height: turbo.heightInMeters
            property var scale: turbo.altitudeScale
        })", &errors);
    ASSERT_TRUE(view) << errors.toStdString();
    for (const char* member : {"width", "height", "scale"}) {
        SCOPED_TRACE(member);
        const QVariant value = view->property(member);
        ASSERT_TRUE(value.canConvert<double>()) << value.typeName();
        EXPECT_EQ(value.toDouble(), 0.0);
    }
}

// Screens create the multi-point item themselves, with its required picker and radius.
TEST(SharedTypes, MultiPointGeometryItemIsCreatable)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QString errors;
    auto view = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI 1.0
        QtObject {
            property MultiPointGeometryItem points: MultiPointGeometryItem {
                mapItemPicker: null
                radiusInPixels: 6
            }
            property int count: points.pointsCount
            property int radius: points.radiusInPixels
        })", &errors);
    ASSERT_TRUE(view) << errors.toStdString();
    auto* points = qobject_cast<MultiPointGeometryItem*>(view->property("points").value<QObject*>());
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(view->property("count").toInt(), 0);
    EXPECT_EQ(view->property("radius").toInt(), 6);
    // Made by QML, owned by the engine.
    EXPECT_EQ(QQmlEngine::objectOwnership(points), QQmlEngine::JavaScriptOwnership);
}

// The visual roles and fill kinds reach QML through "GeometryEnum" with their C++ values.
TEST(SharedTypes, GeometryEnumGivesTheRolesAndFillKinds)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    QString errors;
    auto view = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI 1.0
        QtObject {
            property int unset: GeometryEnum.VisualGeometryType.UNSET
            property int obstacle: GeometryEnum.VisualGeometryType.OBSTACLE
            property int obstacleSam: GeometryEnum.VisualGeometryType.OBSTACLE_SAM
            property int invisible: GeometryEnum.VisualGeometryFillType.INVISIBLE
            property int textured: GeometryEnum.VisualGeometryFillType.TEXTURED
        })", &errors);
    ASSERT_TRUE(view) << errors.toStdString();
    EXPECT_EQ(view->property("unset").toInt(), 0);
    EXPECT_EQ(view->property("obstacle").toInt(), static_cast<int>(geometry::VisualGeometryType::OBSTACLE));
    EXPECT_EQ(view->property("obstacle").toInt(), 4);
    EXPECT_EQ(view->property("obstacleSam").toInt(), 8);
    EXPECT_EQ(view->property("invisible").toInt(), 0);
    EXPECT_EQ(view->property("textured").toInt(), 2);
}

// The dashboard's module and the map widgets' module declare some of the same names: a document
// that imports them together with this module, in either order, resolves each name to its class.
TEST(SharedTypes, NamesSharedWithOtherModulesResolveInEitherOrder)
{
    tillora::testing::guiApplication();
    const QByteArray common = "import com.kwarel.CommonUI 1.0\n";
    const QByteArray others = "import com.kwarel.Dashboard\nimport com.kwarel.Widgets 1.0\n";
    const QByteArray body = R"(
        QtObject {
            property Dashboard dashboard: null
            property DashboardBackend backend: null
            property ProjectItemModel projects: null
            property int sub: DashboardSidebarController.SUB
            property int obstacle: GeometryEnum.VisualGeometryType.OBSTACLE
            property int colored: GeometryEnum.VisualGeometryFillType.COLORED
        })";
    for (const QByteArray& imports : {common + others, others + common}) {
        SCOPED_TRACE(imports.toStdString());
        QQmlEngine engine;
        QString errors;
        auto view = tillora::testing::createQml(engine, "import QtQml\n" + imports + body, &errors);
        ASSERT_TRUE(view) << errors.toStdString();
        EXPECT_EQ(view->property("sub").toInt(), static_cast<int>(DashboardSidebarController::SUB));
        EXPECT_EQ(view->property("obstacle").toInt(), 4);
        EXPECT_EQ(view->property("colored").toInt(), 1);
    }
}

// An annotation's attachments reach QML as a list of values: iterated, indexed, read by member,
// with the kinds of the value type's enumeration.
TEST(SharedTypes, AttachmentListsIterateAsValues)
{
    tillora::testing::guiApplication();
    QList<Attachment> attachments{{QUuid::createUuid(), QStringLiteral("ann_att_1.jpg"), QStringLiteral("Stone"), Attachment::IMAGE},
                                  {QUuid::createUuid(), QStringLiteral("ann_att_2.txt"), QStringLiteral("Notes"), Attachment::UNSUPPORTED}};
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("attachments", QVariant::fromValue(attachments));
    QString errors;
    auto view = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI 1.0
        QtObject {
            property int count: attachments.length
            property string names: { var n = []; for (var i = 0; i < attachments.length; ++i) n.push(attachments[i].displayName); return n.join(",") }
            property bool firstIsImage: attachments[0].type === Attachment.IMAGE
            property bool secondUnsupported: attachments[1].type === Attachment.UNSUPPORTED
            property string path: attachments[1].filePath
        })", &errors);
    ASSERT_TRUE(view) << errors.toStdString();
    EXPECT_EQ(view->property("count").toInt(), 2);
    EXPECT_EQ(view->property("names").toString(), "Stone,Notes");
    EXPECT_TRUE(view->property("firstIsImage").toBool());
    EXPECT_TRUE(view->property("secondUnsupported").toBool());
    EXPECT_EQ(view->property("path").toString(), "ann_att_2.txt");
}

// The module's types are accepted as they are named: the engine warns of no name at the import
// (an upper-case value type name, say, is warned of at every start of the program), and the
// attachment value type answers by its lower-case name while its kinds keep the upper-case one.
TEST(SharedTypes, TheModuleRegistersWithoutANameWarning)
{
    tillora::testing::guiApplication();
    static QStringList warnings;
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << message;
        if (previous)
            previous(type, context, message);
    });
    struct Restore {
        ~Restore() { qInstallMessageHandler(previous); }
    } restore;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(
        "attachments", QVariant::fromValue(QList<Attachment>{{QUuid::createUuid(), QStringLiteral("ann_att_1.jpg"),
                                                              QStringLiteral("Stone"), Attachment::IMAGE}}));
    QString errors;
    auto view = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI 1.0
        QtObject {
            property attachment first: attachments[0]
            property string name: first.displayName
            property bool image: first.type === Attachment.IMAGE
            property int unsupported: Attachment.UNSUPPORTED
        })", &errors);
    ASSERT_TRUE(view) << errors.toStdString();
    EXPECT_EQ(view->property("name").toString(), "Stone");
    EXPECT_TRUE(view->property("image").toBool());
    EXPECT_EQ(view->property("unsupported").toInt(), 0);
    const QStringList names = warnings.filter(QStringLiteral("Invalid QML"));
    EXPECT_TRUE(names.isEmpty()) << names.join('\n').toStdString();
}
