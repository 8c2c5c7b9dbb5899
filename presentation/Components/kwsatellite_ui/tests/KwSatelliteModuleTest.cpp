// The QML module "com.kwarel.KwSatellite" as QML and the tools see it: its module description,
// its generated type information, the scoped enumerations, which types QML may create, and the
// arithmetic of the chart delegates.
#include "testing/QmlTestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// A statically linked plugin has to be referenced from the code, otherwise the linker may drop it
// and the QML import fails. The argument is the plugin's class name, the same one the module
// description gives as its classname.
Q_IMPORT_QML_PLUGIN(com_kwarel_KwSatellitePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)

namespace {

// The order counts, not just the names: the module description is compared line by line, so a new
// component belongs at the position it has there.
const QStringList kComponents = {
    "BottomPanel", "BottomPanelLeftTools", "BuyMoreButton", "CalendarComboBox", "Chart", "ChartLegend",
    "ChartLegendCloudCoverage", "ChartLegendNdvi", "CloudCoverageDelegate", "CreditInformation", "DataPurchaseDialog",
    "UsageTerms", "HDChart", "HDChartDelegate", "MessagesBox", "NdviDelegate", "OrdersList", "KwSatelliteImage",
    "PreviewToggle", "PreviewToolbar", "ResolutionToggle", "RightTools", "SelectedDates"};

// Returns null and fills errors when the source does not compile or the object cannot be made. It
// records no test failure itself, which lets a test use it for types that must be refused.
std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& body, QString* errors)
{
    // The imports take two lines, so the body starts on the third line of the source passed on;
    // keep that in mind when reading line numbers in an error.
    return tillora::testing::createQml(engine, "import QtQuick\nimport com.kwarel.KwSatellite 1.0\n" + body, errors);
}

// An engine that finds the program's QML modules where the program keeps them.
class KwSatelliteQml : public ::testing::Test {
protected:
    // The dots of a module name become directories below an import path, so com.kwarel.KwSatellite
    // is found at :/com/kwarel/KwSatellite only if the resource root is on the list.
    KwSatelliteQml() { engine.addImportPath(QStringLiteral(":/")); }
    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns one. The caller therefore has to assert on the object before using it.
    std::unique_ptr<QObject> make(const QByteArray& body)
    {
        auto object = create(engine, body, &errors);
        EXPECT_TRUE(object) << errors.toStdString();
        return object;
    }
    // Has to happen at suite level: the engine is a member and is built with the fixture, before
    // SetUp would run, and it needs the application object by then.
    static void SetUpTestSuite() { tillora::testing::guiApplication(); }

    // Lives in the fixture, so it outlasts the objects that the test bodies hold in local
    // variables.
    QQmlEngine engine;
    QString errors;
};

} // namespace

TEST(KwSatelliteModule, ModuleDescriptionListsPluginAndComponents)
{
    // This test has no fixture that would create the application for it.
    tillora::testing::guiApplication();
    QFile qmldir(":/com/kwarel/KwSatellite/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    // The expected file, line for line. "optional plugin" lets the engine skip loading the plugin
    // when the types are already linked in, and "prefer" sends it to the resource path for the
    // module's files. Each component adds a line such as "Chart 1.0 qml/Chart.qml".
    QStringList expected{"module com.kwarel.KwSatellite", "linktarget kwsatellite_uiplugin",
                         "optional plugin kwsatellite_uiplugin", "classname com_kwarel_KwSatellitePlugin",
                         "typeinfo kwsatellite_ui.qmltypes", "prefer :/com/kwarel/KwSatellite/"};
    for (const QString& name : kComponents)
        expected << name + " 1.0 qml/" + name + ".qml";
    // Trimming removes the final line break, which would otherwise split off an empty last entry.
    EXPECT_EQ(QString::fromUtf8(qmldir.readAll()).trimmed().split('\n'), expected);

    // The components lie in a subdirectory, which QML treats as their own implicit import. The
    // small description there points back to the module, so the components find one another and
    // the module's types.
    QFile inner(":/com/kwarel/KwSatellite/qml/qmldir");
    ASSERT_TRUE(inner.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(inner.readAll()).trimmed(), "prefer :/com/kwarel/KwSatellite/");
    for (const QString& name : kComponents)
        EXPECT_TRUE(QFile::exists(":/com/kwarel/KwSatellite/qml/" + name + ".qml")) << name.toStdString();
}

// Each registered name with its class and whether QML may create it, from the generated type
// information that qmllint and the QML tools read.
TEST(KwSatelliteModule, TypeInformationHasTheTwelveEntries)
{
    // The path is a macro supplied by the build; it is printed if the file cannot be opened.
    QFile file(QStringLiteral(KWSATELLITE_QMLTYPES));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << KWSATELLITE_QMLTYPES;
    const QString text = QString::fromUtf8(file.readAll());
    struct Entry {
        const char* qmlName;
        const char* cppName;
        bool creatable;
    };
    // The three controllers can be created from QML, the other nine entries cannot. The names may
    // differ between the two sides: SatelliteEnum stands for a namespace and
    // KwSatellitePreviewImage for SatellitePreviewImage.
    const Entry table[] = {
        {"DataPurchaseBackend", "kwsatellite::services::DataPurchaseBackend", false},
        {"HDPreviewModel", "kwsatellite::models::HDPreviewModel", false},
        {"OrdersModel", "kwsatellite::models::OrdersModel", false},
        {"OrdersMonitor", "kwsatellite::services::OrdersMonitor", false},
        {"KwSatellitePreviewImage", "kwsatellite::entities::SatellitePreviewImage", false},
        {"PreviewModel", "kwsatellite::models::PreviewModel", false},
        {"SDPreviewModel", "kwsatellite::models::SDPreviewModel", false},
        {"UsageTermsHelper", "kwsatellite::helpers::UsageTermsHelper", false},
        {"DataPurchaseController", "tellan::controllers::DataPurchaseController", true},
        {"OrdersController", "tellan::controllers::OrdersController", true},
        {"SatelliteController", "tellan::controllers::SatelliteController", true},
        {"SatelliteEnum", "SatelliteEnumsNamespace", false},
    };
    int exported = 0;
    for (const Entry& entry : table) {
        // The component block that exports the name.
        const QString exportLine = QStringLiteral("\"com.kwarel.KwSatellite/%1 1.0\"").arg(entry.qmlName);
        // The search text includes the module prefix and the quotes, since a bare "PreviewModel"
        // would also be found inside "HDPreviewModel" and "SDPreviewModel".
        const int at = text.indexOf(exportLine);
        ASSERT_GE(at, 0) << entry.qmlName;
        // Goes back to the nearest component start and stops at the revisions line after the
        // export. Without that end, a flag or name of a later component would be taken for one of
        // this entry.
        const int start = text.lastIndexOf(QStringLiteral("Component {"), at);
        const QString block = text.mid(start, text.indexOf(QStringLiteral("exportMetaObjectRevisions"), at) - start);
        EXPECT_TRUE(block.contains(QStringLiteral("name: \"%1\"").arg(entry.cppName))) << entry.qmlName;
        // A creatable type carries no flag at all, so the absence of "isCreatable: false" is what
        // marks it.
        EXPECT_EQ(block.contains(QStringLiteral("isCreatable: false")), !entry.creatable) << entry.qmlName;
        ++exported;
    }
    EXPECT_EQ(exported, 12);
    // The loop finds the expected exports but would not notice an additional one; counting the
    // prefix over the whole text does, including a second version of a known name.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\"com\\.kwarel\\.KwSatellite/"))), 12);
    // The preview model's properties reach the tools (the domain library's type information).
    EXPECT_TRUE(text.contains(QStringLiteral("name: \"overlayImagePath\"")));
}

TEST_F(KwSatelliteQml, EnumerationsAreScopedOnly)
{
    // Each name is resolved by a binding in QML, as a component would do it. The last property
    // checks the opposite: without the enumeration's name in between, the value is undefined.
    auto object = make(R"(QtObject {
        property int high: SatelliteEnum.Resolution.HIGH_RESOLUTION
        property int ortho: SatelliteEnum.ImportMode.ORTHO
        property int resolved: SatelliteEnum.OrderStatus.RESOLVED
        property int reflectance: SatelliteEnum.PipelineType.REFLECTANCE
        property int selected: SatelliteController.BoundaryState.BOUNDARY_SELECTED
        property int ndvi: KwSatellitePreviewImage.PreviewMode.NDVI
        property bool unscopedMissing: SatelliteEnum.HIGH_RESOLUTION === undefined
                                       && SatelliteController.BOUNDARY_SELECTED === undefined
    })");
    ASSERT_TRUE(object);
    // The expected numbers are all non-zero on purpose of the check: a name that did not resolve
    // would leave its int property at 0 and fail here.
    EXPECT_EQ(object->property("high").toInt(), 1);
    EXPECT_EQ(object->property("ortho").toInt(), 2);
    EXPECT_EQ(object->property("resolved").toInt(), 1);
    EXPECT_EQ(object->property("reflectance").toInt(), 1);
    EXPECT_EQ(object->property("selected").toInt(), 3);
    EXPECT_EQ(object->property("ndvi").toInt(), 1);
    EXPECT_TRUE(object->property("unscopedMissing").toBool());
}

TEST_F(KwSatelliteQml, ControllersAreCreatableDomainTypesAreNot)
{
    // The required properties are written out as null because leaving one out would make the
    // creation fail, whereas null is accepted as a value.
    auto object = make(R"(Item {
        SatelliteController { objectName: "made"; authProvider: null; loginController: null; monitor: null }
        OrdersController { monitor: null }
        DataPurchaseController { backend: null }
    })");
    ASSERT_TRUE(object);
    EXPECT_NE(object->findChild<QObject*>("made"), nullptr);

    // Calls create directly, because make would record a failure for the null result that is
    // wanted here. The message is checked too: a mistyped or unregistered name would also give
    // null, but with another error.
    for (const char* type : {"PreviewModel", "SDPreviewModel", "HDPreviewModel", "OrdersModel", "OrdersMonitor",
                             "DataPurchaseBackend", "KwSatellitePreviewImage", "UsageTermsHelper"}) {
        QString refused;
        auto made = create(engine, QByteArray("Item { ") + type + " {} }", &refused);
        EXPECT_FALSE(made) << type;
        EXPECT_TRUE(refused.contains("Only creatable in c++")) << type << ": " << refused.toStdString();
    }
    QString wrongVersion;
    // Bypasses the helper, which always imports version 1.0. The module must not answer to a major
    // version it does not register.
    EXPECT_FALSE(tillora::testing::createQml(engine, "import QtQuick\nimport com.kwarel.KwSatellite 2.0\nItem {}", &wrongVersion));
}

// The standard chart's NDVI circle: 0 at the bottom of the 115-pixel drawing height, 1 at its
// top, pinned inside it; and the line through the circles of the clear days only.
TEST_F(KwSatelliteQml, NdviCirclePositionsAndLinePath)
{
    // The probe stands outside the Repeater and so gets its index by hand. The delegates in the
    // Repeater each extend the path text left in the parent by the ones before.
    auto object = make(R"(Item {
        property var tops: [0.5, 0.95, 1.0, 0.0, -0.2].map(v => probe.circleTop(v))
        property string path: ""
        Repeater {
            model: [{"c": 40, "n": 0.1}, {"c": 5, "n": 0.5}, {"c": 8, "n": 0.6}, {"c": 25, "n": 0.7}, {"c": 10, "n": 0.2}]
            delegate: NdviDelegate {
                required property var modelData
                acquisitionDate: new Date()
                isDataAvailable: true
                cloudCoverage: modelData.c
                ndvi: modelData.n
                width: 21
                height: 115
                Component.onCompleted: parent.path = updateLinePath(parent.path)
            }
        }
        NdviDelegate { id: probe; acquisitionDate: new Date(); isDataAvailable: true; cloudCoverage: 0; ndvi: 0; index: 0 }
    })");
    ASSERT_TRUE(object);
    const QVariantList tops = object->property("tops").toList();
    ASSERT_EQ(tops.size(), 5);
    // The top is 115 - 115 * v - 9, half of an 18-pixel circle above its centre: 0.5 gives 48.5.
    // For 0.95 that would be -3.25, pinned to 0, and for 0 it would be 106, pinned to 97, which is
    // 115 - 18. Values outside 0 to 1 end at the same limits.
    EXPECT_DOUBLE_EQ(tops[0].toDouble(), 48.5);
    EXPECT_DOUBLE_EQ(tops[1].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(tops[2].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(tops[3].toDouble(), 97.0);
    EXPECT_DOUBLE_EQ(tops[4].toDouble(), 97.0);
    // Days 1, 2 and 4 (0-based) are clear: their column centres, the circle centres below the top.
    const double y1 = 9 + (115 - 115 * 0.5 - 9), y2 = 9 + (115 - 115 * 0.6 - 9), y4 = 9 + (115 - 115 * 0.2 - 9);
    // With columns of 21 pixels the centres are at 10.5 plus 21 per day, so the text is "M 31.5
    // 57.5 L 52.5 46 L 94.5 92 " including the final space. Cloud coverages of 5, 8 and 10 count
    // as clear, 25 and 40 do not; day 3 is skipped and the line runs straight from day 2 to day 4.
    const QString expected = QStringLiteral("M %1 %2 L %3 %4 L %5 %6 ")
                                 .arg(10.5 + 21).arg(y1).arg(10.5 + 42).arg(y2).arg(10.5 + 84).arg(y4);
    EXPECT_EQ(object->property("path").toString(), expected);
}

TEST_F(KwSatelliteQml, ChartSizesFollowTheWidth)
{
    // The charts get an objectName beside their id, because findChild looks for object names and
    // an id is not visible from C++.
    auto object = make(R"(Item {
        Chart { id: narrow; objectName: "narrow"; controller: null; width: 700; height: 270 }
        Chart { id: wide; objectName: "wide"; controller: null; width: 810; height: 270 }
        Chart { id: tiny; objectName: "tiny"; controller: null; width: 600; height: 270 }
        HDChart { id: hd; objectName: "hd"; controller: null; width: 500; height: 270 }
        CloudCoverageDelegate {
            objectName: "day"; width: 21; height: 169; acquisitionDate: new Date(); localDate: "05/17"
            isDataAvailable: true; isSelected: false; cloudCoverage: 25; isOverlayDate: false
        }
    })");
    ASSERT_TRUE(object);
    auto* narrow = object->findChild<QObject*>("narrow");
    auto* wide = object->findChild<QObject*>("wide");
    auto* tiny = object->findChild<QObject*>("tiny");
    auto* hd = object->findChild<QObject*>("hd");
    ASSERT_TRUE(narrow && wide && tiny && hd);
    EXPECT_EQ(narrow->property("columnWidth").toInt(), 21);
    EXPECT_TRUE(narrow->property("small").toBool());
    // The area is 31 columns and one more pixel: 21 * 31 + 1 = 652. The tiny chart follows the
    // same rule with 18-pixel columns, 559 in total.
    EXPECT_EQ(narrow->findChild<QObject*>("chartArea")->property("width").toDouble(), 652.0);
    EXPECT_FALSE(wide->property("small").toBool());
    EXPECT_EQ(tiny->property("columnWidth").toInt(), 18);
    EXPECT_EQ(tiny->findChild<QObject*>("chartArea")->property("width").toDouble(), 18.0 * 31 + 1);
    EXPECT_EQ(hd->property("columnWidth").toInt(), 19);
    EXPECT_TRUE(hd->property("small").toBool());
    // Without a controller the boundary is not valid: the hint is shown over the grid.
    EXPECT_TRUE(narrow->findChild<QObject*>("addBoundaryText")->property("visible").toBool());
    // Checks that the grid has been filled with something, without fixing how many items it
    // consists of.
    EXPECT_EQ(narrow->findChild<QObject*>("chartGrid")->findChildren<QObject*>().size() > 0, true);
    // Compares the first 14 characters, so the rest of the hint can be reworded without breaking
    // the test.
    EXPECT_EQ(hd->findChild<QObject*>("hdChartText")->property("text").toString().left(14), "Please select,");
    auto* bar = object->findChild<QObject*>("day")->findChild<QObject*>("cloudCoverageBar");
    // 25 percent of the 115-pixel drawing height is 28.75. The delegate itself is 169 high, so the
    // bar is not scaled to the whole item.
    EXPECT_DOUBLE_EQ(bar->property("height").toDouble(), 28.75);
}
