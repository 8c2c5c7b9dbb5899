// The "com.kwarel.Tellan" module as the workspace pages import it: with and without a version,
// the controllers QML creates, the required properties, the back ends QML may only hold (each
// refused with its reason) and the scoped enumerations.
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Pulls the statically linked plugin into this program; without the reference the linker may drop
// its type registration and the imports below would fail. It stays outside the unnamed namespace
// because it declares a symbol that is defined in the plugin.
Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)

namespace {

// What one attempt to create a document gave: the root object, owned here and null on failure, and
// the component's error text. Holding a unique_ptr, it can be moved but not copied.
struct Made {
    std::unique_ptr<QObject> object;
    QString errors;
};

// Compiles and creates one document from the body. The import line is a parameter so that a test
// can compare the versioned and unversioned forms; the others use version 1.0. The engine must
// outlive the result.
Made make(QQmlEngine& engine, const QString& body, const char* import = "import com.kwarel.Tellan 1.0")
{
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQml\n") + import + "\n" + body.toUtf8(), QUrl("qrc:/test.qml"));
    Made made;
    made.object.reset(component.create());
    // Taken after create(), so that it covers both compile errors and required properties left
    // unset; the text belongs to the component, which ends with this function.
    made.errors = component.errorString();
    return made;
}

} // namespace

TEST(TellanModule, CreatableControllersWithAndWithoutVersion)
{
    QQmlEngine engine;
    // Two import forms by nine types make 18 documents, each with the controller as its root and
    // nothing set, so a new required property on one of these types would fail here.
    for (const char* import : {"import com.kwarel.Tellan 1.0", "import com.kwarel.Tellan"})
        for (const char* type : {"DashboardController", "ImportImagesController",
                                 "ProjectLeftSidebarController", "ProjectRightSidebarController",
                                 "MapMouseLocationIndicatorController", "AnnotationCopyController", "BoundaryCopyController",
                                 "TOpsBoundaryCopyController", "ExportPdfController"}) {
            const Made made = make(engine, QString("%1 {}").arg(type), import);
            EXPECT_NE(made.object, nullptr) << import << " " << type << ": " << made.errors.toStdString();
        }
    // The processing options need their scan back end declared (null while there is none).
    EXPECT_EQ(make(engine, "ProcessingOptionsController {}").object, nullptr);
    // A required property only has to be given a value, and null is one. This checks the
    // declaration, not how the controller works with a back end.
    EXPECT_NE(make(engine, "ProcessingOptionsController { scanImagesBackend: null }").object, nullptr);
    // The projects export and import controller needs its dashboard, archive back end and busy state.
    EXPECT_EQ(make(engine, "ProjectsIOController {}").object, nullptr);
    // All three names are set in one document, because a single required property left out is
    // enough for create() to return null.
    EXPECT_NE(make(engine, "ProjectsIOController { dashboard: null; projectsIOBackend: null; busyStateController: null }")
                  .object,
              nullptr);
    // So does the map search with its geocoding service.
    EXPECT_EQ(make(engine, "GeoCodingController {}").object, nullptr);
    EXPECT_NE(make(engine, "GeoCodingController { service: null }").object, nullptr);
}

TEST(TellanModule, BackEndsAreRefusedWithTheirReason)
{
    QQmlEngine engine;
    for (const char* type : {"BasemapLayerBackend", "DidarAdarBackend", "PlantCountingBackend"}) {
        // The type is used as a property value inside a QtObject; its refusal is an error of the
        // whole document, so no outer object comes back either.
        const Made made = make(engine, QString("QtObject { property var x: %1 {} }").arg(type));
        EXPECT_EQ(made.object, nullptr) << type;
        // Null alone could also mean an unknown type name or a failed import; the text shows that
        // the type is registered but refused.
        EXPECT_TRUE(made.errors.contains("Only creatable in c++")) << type << ": " << made.errors.toStdString();
    }
}

// Scoped means that a value is reached only through its enumeration's name:
// DidarAdarEnum.MagicToolExportType.OBSTACLE reads 2, while DidarAdarEnum.OBSTACLE is undefined.
TEST(TellanModule, MagicToolEnumerationsAreScoped)
{
    QQmlEngine engine;
    const Made made = make(engine, "QtObject { property int scoped: DidarAdarEnum.MagicToolExportType.OBSTACLE\n"
                                   "property bool unscoped: DidarAdarEnum.OBSTACLE === undefined }");
    ASSERT_NE(made.object, nullptr) << made.errors.toStdString();
    EXPECT_EQ(made.object->property("scoped").toInt(), 2);
    // A bool property starts as false, so true here shows that the comparison in the document
    // really ran.
    EXPECT_TRUE(made.object->property("unscoped").toBool());

    const Made marker = make(engine, "QtObject { property int scoped: MapMouse.SpectralBandsType.MULTIBANDS\n"
                                     "property bool unscoped: MapMouse.MULTIBANDS === undefined }");
    ASSERT_NE(marker.object, nullptr) << marker.errors.toStdString();
    EXPECT_EQ(marker.object->property("scoped").toInt(), 3);
    EXPECT_TRUE(marker.object->property("unscoped").toBool());
}

// The John Deere enumerations: the seven of the sidebar and uploads, scoped; the partnership status
// and the permission codes stay out of QML.
TEST(TellanModule, JohnDeereEnumerationsAreScopedAndOnlyTheSeven)
{
    QQmlEngine engine;
    const Made made = make(engine, "QtObject { property int page: MJDEnums.SidebarPageState.BOUNDARY_SELECTION\n"
                                   "property int layer: MJDEnums.UploadLayerType.ORTHOMOSAIC\n"
                                   "property int obstacle: MJDEnums.ObstacleStyle.PASSABLE\n"
                                   "property bool unscoped: MJDEnums.LOGIN === undefined\n"
                                   "property bool hidden: MJDEnums.PartnershipStatus === undefined && "
                                   "MJDEnums.PermissionId === undefined }");
    // Stops the test before the null object would be read below, and prints the component's
    // errors.
    ASSERT_NE(made.object, nullptr) << made.errors.toStdString();
    EXPECT_EQ(made.object->property("page").toInt(), 6);
    EXPECT_EQ(made.object->property("layer").toInt(), 0);
    EXPECT_EQ(made.object->property("obstacle").toInt(), 1);
    EXPECT_TRUE(made.object->property("unscoped").toBool());
    // The document joins both names with &&, so exposing either enumeration turns this false.
    EXPECT_TRUE(made.object->property("hidden").toBool());
}

TEST(TellanModule, FieldReportControllersNeedTheirServices)
{
    QQmlEngine engine;
    for (const char* type : {"VadudOravurovSettingsController", "VadudOravurovOtherCropController"}) {
        // Without a service the creation must fail; the next document differs only by "service:
        // null", so the service is what was lacking.
        EXPECT_EQ(make(engine, QString("%1 {}").arg(type)).object, nullptr) << type;
        const Made made = make(engine, QString("%1 { service: null }").arg(type));
        EXPECT_NE(made.object, nullptr) << type << ": " << made.errors.toStdString();
    }
    // Here the service alone is not enough: the authentication provider must be set too, as the
    // next line does. The report controller after it needs nothing.
    EXPECT_EQ(make(engine, "VadudOravurovStateController { service: null }").object, nullptr);
    EXPECT_NE(make(engine, "VadudOravurovStateController { service: null; authProvider: null }").object, nullptr);
    EXPECT_NE(make(engine, "VadudOravurovReportController {}").object, nullptr);
    // A visual item: compiled only (this program has no window system).
    QQmlComponent legend(&engine);
    // Built without make(), since this document also needs the QtQuick import and must not be
    // created.
    legend.setData("import QtQuick\nimport com.kwarel.Tellan 1.0\nHistogramLegendItemWithRates {}", QUrl("qrc:/legend.qml"));
    // Ready means that the document compiled with its imports and types resolved; no object exists
    // at this point.
    EXPECT_TRUE(legend.isReady()) << legend.errorString().toStdString();
    for (const char* type : {"VadudOravurovService", "VadudOravurovItem", "WeatherData", "BasemapLayer",
                             "CreateOperationBackend"}) {
        const Made made = make(engine, QString("QtObject { property var x: %1 {} }").arg(type));
        EXPECT_EQ(made.object, nullptr) << type;
        EXPECT_TRUE(made.errors.contains("Only creatable in c++")) << type << ": " << made.errors.toStdString();
    }
}

TEST(TellanModule, PlantCountingAndZonationEnumerationsAreScoped)
{
    QQmlEngine engine;
    // One document reads three enumerations from two types. The bool takes an unscoped name from
    // each type, so it is true only if neither leaks its values.
    const Made made = make(engine, "QtObject { property int state: PlantCountingEnum.PlantCountingState.SAVE_RESULT\n"
                                   "property int cells: Zonation.IndexCellMode.MAX\n"
                                   "property int bins: Zonation.BinGenerationMode.QUANTILE\n"
                                   "property bool unscoped: Zonation.MAX === undefined && PlantCountingEnum.CONVERT === undefined }");
    ASSERT_NE(made.object, nullptr) << made.errors.toStdString();
    EXPECT_EQ(made.object->property("state").toInt(), 3);
    EXPECT_EQ(made.object->property("cells").toInt(), 2);
    EXPECT_EQ(made.object->property("bins").toInt(), 1);
    EXPECT_TRUE(made.object->property("unscoped").toBool());
}

TEST(TellanModule, CropStepOptionListIsCreatableAndItsControllerIsNot)
{
    QQmlEngine engine;
    const Made list = make(engine, "DuzuzUvoCropOptionModel {}");
    ASSERT_NE(list.object, nullptr) << list.errors.toStdString();
    // The empty body adds no properties, so the object keeps the meta-object of its C++ class and
    // className() gives the name with its namespace.
    EXPECT_STREQ(list.object->metaObject()->className(), "plant_counting::DuzuzUvoCropOptionModel");
    // No parent means that the unique_ptr in Made is the sole owner; a parent would delete the
    // object as well.
    EXPECT_EQ(list.object->parent(), nullptr);

    // The crop step's controller comes from its tool's controller; it is refused with its own
    // spelling of the reason ("C++" in capitals).
    const Made choice = make(engine, "QtObject { property var x: DuzuzUvoCropSelectionController {} }");
    EXPECT_EQ(choice.object, nullptr);
    // The search is case-sensitive, so the lower-case "c++" of the other refusals would not match
    // here.
    EXPECT_TRUE(choice.errors.contains("Only creatable in C++")) << choice.errors.toStdString();
}

TEST(TellanModule, ModuleDescriptionAmongTheResources)
{
    QFile qmldir(":/com/kwarel/Tellan/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skipping empty parts drops the blank item that a closing line break would otherwise leave at
    // the end of the list.
    QStringList lines = QString::fromUtf8(qmldir.readAll()).split('\n', Qt::SkipEmptyParts);
    // The whole list is compared in order, so an added, missing or moved entry fails. The
    // classname entry is the same name that Q_IMPORT_QML_PLUGIN takes at the top; the two must
    // change together.
    EXPECT_EQ(lines, QStringList({"module com.kwarel.Tellan", "linktarget Tillorapluginplugin",
                                  "optional plugin Tillorapluginplugin", "classname com_kwarel_TellanPlugin",
                                  "typeinfo Tilloraplugin.qmltypes", "prefer :/com/kwarel/Tellan/"}));
}
