// The step tools' sidebars drawn under a real window with their controllers and real back ends over
// a project holding three neighbouring Danish register fields, an obstacle and an index layer and
// an RGB layer of the same place; screenshots go to the working folder ("screenshots/tools"): the
// operation-creation sidebar with its ticks and the zonation panel with a hand-set bracket (the new
// layer's zone grid then painted and filled by mouse), the magic tool's layer step, and the plant
// counting layer and crop steps.
#include "MultiStateControllerTestAccess.h"
#include "../../../../domain/targeted_operations/tests/ZonesGridImageHistoryTestAccess.h"
#include "TopsMouseAreaTestAccess.h"
#include "tellan/controllers/DuzuzUvoCropSelectionController.h"
#include "tellan/controllers/BasemapLayerController.h"
#include "tellan/controllers/ImportImagesController.h"
#include "tellan/controllers/MultiStateControllers.h"
#include "tellan/controllers/ProjectSidebarControllers.h"
#include "tellan/controllers/TopsMouseArea.h"
#include "tellan/controllers/TrimControllers.h"
#include "tellan/controllers/ZonationSettingsController.h"

#include "BasemapTestSupport.h"
#include "BoundaryItemsFixture.h"
#include "MultiStateBackendTestAccess.h"
#include "OperationLayerFixture.h"

#include "basemap_layer/BasemapLayerBackend.h"
#include "basemap_layer/BasemapLayerService.h"
#include "didar_adar/DidarAdarBackend.h"
#include "import/ImportGeoTiffBackend.h"
#include "import/ProcessingService.h"
#include "import/ScanImagesBackend.h"
#include "ReportRecords.h"
#include "ScriptedPipeline.h"
#include "TestProduct.h"
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"
#include "kwproject/services/TrimLayersService.h"
#include "didar_adar/DidarAdarService.h"
#include "kwimage/ColorMapData.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/services/SidebarControllers.h"
#include "targeted_operations/services/TOpsGridRenderBackend.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/LayerService.h"
#include "localization/TrHelpers.h"
#include "plant_counting/PlantCountingBackend.h"
#include "plant_counting/PlantCountingService.h"
#include "targeted_operations/TOpsSettings.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationService.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "testing/QuickItems.h"
#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SandboxedHome.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal.h>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "ZonationSettingsControllerTestAccess.h"


// The QML modules are linked in statically, so each plugin has to be named here to be registered.
// Without its line, the import of that module in a page would fail when the page is loaded.
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_ExportPathsPlugin)

using namespace tops_test;
using geometry::VisualGeometryType;
using tellan::controllers::CreateOperationController;
using tellan::controllers::DidarAdarController;
using tellan::controllers::DuzuzUvoCropSelectionController;
using tellan::controllers::ImportImagesController;
using tellan::controllers::PlantCountingController;
using tellan::controllers::ZonationSettingsController;
using tops::common::CreateOperationPageState;

namespace {
// How many of the plant counting tool's offered boundaries are chosen.
// The boundaries the back end was handed, each with its outline.
int chosenBoundaries(const plant_counting::PlantCountingBackend& backend)
{
    // Counts a boundary only if its outline came along, and gives -1 if the number of selected
    // items differs, so that an item without an outline cannot pass as a complete hand-over.
    int chosen = 0;
    for (const MultiStateBackend::BoundaryGeometry& boundary : MultiStateBackendTestAccess::selectedBoundaryGeometries(backend))
        chosen += boundary.geometries.empty() ? 0 : 1;
    return MultiStateBackendTestAccess::selectedBoundaryItems(backend).size() == chosen ? chosen : -1;
}


// Set while the program's globals are initialised, before any engine exists, so every page is read
// from its source and not from a cache file left by an earlier run.
const bool noDiskCache = qputenv("QML_DISABLE_DISK_CACHE", "1");
// Settings (the projects location among them) of this program's own, away from tests run beside it.
const tillora::testing::SandboxedHome sandboxedHome;

// The root folder is fixed when the program is built; the path given is relative to it. The pages
// are thus loaded from the workspace's files and not from resources.
QString qmlFile(const char* path) { return QStringLiteral(TILLORA_WORKSPACE_QML) + "/" + QString::fromLatin1(path); }

// Field 0 of the register and its two nearest neighbours (WGS 84), a 20 m obstacle in field 0, and
// an index and an RGB raster of 0.5 m pixels (ETRS89 / UTM 32N) around the three.
const char* kPrepare = R"(
import sys
from osgeo import gdal, ogr, osr
ogr.UseExceptions(); gdal.UseExceptions()
src = ogr.Open(sys.argv[1]); out = sys.argv[2]; data = sys.argv[3]
layer = src.GetLayer(0)
features = [(f.GetFID(), f.GetField('Marknr'), f.GetGeometryRef().Clone()) for f in layer]
first = features[0]
c0 = first[2].Centroid()
near = sorted(features[1:], key=lambda f: f[2].Centroid().Distance(c0))[:2]
chosen = [first] + near
utm = osr.SpatialReference(); utm.ImportFromEPSG(25832); utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
wgs = osr.SpatialReference(); wgs.ImportFromEPSG(4326); wgs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
to_wgs = osr.CoordinateTransformation(utm, wgs)
shp = ogr.GetDriverByName('ESRI Shapefile')
def write(name, geometries):
    ds = shp.CreateDataSource(out + '/' + name + '.shp')
    lyr = ds.CreateLayer(name, wgs, ogr.wkbPolygon)
    lyr.CreateField(ogr.FieldDefn('Marknr', ogr.OFTString))
    for mark, g in geometries:
        g = g.Clone(); g.AssignSpatialReference(utm); g.Transform(to_wgs)
        o = ogr.Feature(lyr.GetLayerDefn()); o.SetField('Marknr', str(mark)); o.SetGeometry(g); lyr.CreateFeature(o)
write('fields', [(f[1], f[2]) for f in chosen])
x, y = c0.GetX(), c0.GetY()
r = ogr.Geometry(ogr.wkbLinearRing)
for px, py in ((x-10, y-10), (x-10, y+10), (x+10, y+10), (x+10, y-10), (x-10, y-10)): r.AddPoint_2D(px, py)
p = ogr.Geometry(ogr.wkbPolygon); p.AddGeometry(r)
write('obstacles', [('Pond', p)])
env = [1e18, -1e18, 1e18, -1e18]
for f in chosen:
    e = f[2].GetEnvelope()
    env = [min(env[0], e[0]), max(env[1], e[1]), min(env[2], e[2]), max(env[3], e[3])]
x0, x1, y0, y1 = env[0] - 40, env[1] + 40, env[2] - 40, env[3] + 40
w, h = int((x1 - x0) / 0.5), int((y1 - y0) / 0.5)
import numpy
for name, bands, kind in (('index.tif', 1, gdal.GDT_Float32), ('rgb.tif', 3, gdal.GDT_Byte)):
    ds = gdal.GetDriverByName('GTiff').Create(data + '/' + name, w, h, bands, kind, ['TILED=YES'])
    ds.SetGeoTransform((x0, 0.5, 0, y1, 0, -0.5)); ds.SetProjection(utm.ExportToWkt())
    yy, xx = numpy.mgrid[0:h, 0:w]
    value = 0.5 + 0.3 * numpy.sin(xx * 0.01) * numpy.cos(yy * 0.013)
    for b in range(bands):
        band = value if bands == 1 else (value * (120 + 60 * b)).astype(numpy.uint8)
        ds.GetRasterBand(b + 1).WriteArray(band)
    ds = None
print('%d %d' % (w, h))
)";


using tillora::testing::itemsNamed;

// Saves the window (in "screenshots/tools") once it has settled; the picture's size in bytes.
qint64 saveShot(QQuickWindow& window, const QString& name)
{
    // Lets events and short animations run before the picture is taken. A file that could not be
    // written has size 0, so the callers' check for more than 0 covers saving as well as drawing.
    // An existing picture of the same name is overwritten.
    spin(400);
    const QString folder = QDir::currentPath() + "/screenshots/tools";
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    window.grabWindow().save(path);
    return QFileInfo(path).size();
}

// A zone grid (one zone number a byte) as a picture in "screenshots/tools", each zone in its own
// colour, four pixels a cell.
bool saveZoneGrid(const QImage& grid, const QString& name)
{
    // The picture uses the grid's own bytes as colour indexes and copies none, so `grid` must live
    // until the scaled copy has been made. All 256 table entries are filled, so any byte has a
    // colour: zones 0 to 15 get hues 67 degrees apart, zone 6 for example 402 - 360 = 42, and
    // higher numbers a dark grey.
    QImage picture(grid.constBits(), grid.width(), grid.height(), grid.bytesPerLine(), QImage::Format_Indexed8);
    QList<QRgb> colours(256, qRgb(40, 40, 40));
    for (int zone = 0; zone < 16; ++zone)
        colours[zone] = QColor::fromHsv((zone * 67) % 360, 200, 230).rgb();
    picture.setColorTable(colours);
    const QString folder = QDir::currentPath() + "/screenshots/tools";
    QDir().mkpath(folder);
    // The default scaling repeats pixels without smoothing, so the cells keep sharp edges.
    return picture.scaled(grid.size() * 4).save(folder + "/" + name);
}

// A left click at the middle of the item, through its window.
void clickItem(QQuickItem* item)
{
    // A failed assertion here leaves only this function; the test goes on with the failure noted.
    // Tests that cannot continue without the item check it themselves beforehand.
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->window(), nullptr);
    // The mouse event goes to the window in scene coordinates, so it reaches whatever lies on top
    // at that point. An item that is covered, or scrolled out of the window, does not get the
    // click.
    const QPoint middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, middle);
    QCoreApplication::processEvents();
}

// Image layers of the project that are not in `before`.
QList<ImageLayer*> addedImageLayers(Project& project, const QList<AbstractLayer*>& before)
{
    // Compares pointers with a list taken before the action under test, and passes over layers
    // that are not images. It lets a test find a newly made layer whose id it cannot know.
    QList<ImageLayer*> added;
    for (AbstractLayer* layer : project.layersModel()->availableLayers())
        if (!before.contains(layer))
            if (auto* image = qobject_cast<ImageLayer*>(layer))
                added << image;
    return added;
}

// The trimmed raster against the boundary, in the raster's own reference system: its extent
// against the field's envelope and the area of its valid pixels against the field's area.
const char* kTrimCheck = R"(
import sys
from osgeo import gdal, ogr, osr
ogr.UseExceptions(); gdal.UseExceptions()
ds = gdal.Open(sys.argv[1]); shapes = ogr.Open(sys.argv[2]); fields = shapes.GetLayer(0)
feature = fields.GetNextFeature(); field = feature.GetGeometryRef().Clone()
srs = osr.SpatialReference(wkt=ds.GetProjection()); srs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
wgs = osr.SpatialReference(); wgs.ImportFromEPSG(4326); wgs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
field.AssignSpatialReference(wgs); field.TransformTo(srs)
gt = ds.GetGeoTransform()
x0, y1 = gt[0], gt[3]; x1 = x0 + gt[1] * ds.RasterXSize; y0 = y1 + gt[5] * ds.RasterYSize
e = field.GetEnvelope()
band = ds.GetRasterBand(1); mask = band.GetMaskBand().ReadAsArray()
valid = float((mask > 0).sum()) * abs(gt[1] * gt[5])
print('%.6f %.6f %.3f %.3f' % (abs(gt[1]), max(abs(x0 - e[0]), abs(x1 - e[1]), abs(y0 - e[2]), abs(y1 - e[3])), valid, field.GetArea()))
)";

// A page of the workspace in a window of the sidebar's size.
class PageWindow {
public:
    // `controller`: handed to the page's own "controller" property, as its sidebar does.
    // `width`: the window's, the sidebar's unless a dialog needs more.
    PageWindow(QQmlEngine& engine, const QString& file, const char* name, QObject* controller = nullptr,
               int width = 380)
    {
        // A context of the window's own, so that the next window leaves this one's page alone.
        context = std::make_unique<QQmlContext>(engine.rootContext());
        // The wrapper window reads these names in its bindings as it is created, so they have to
        // be set before component.create.
        context->setContextProperty("pageUrl", QUrl::fromLocalFile(file));
        context->setContextProperty("pageController", controller);
        context->setContextProperty("pageWidth", width);
        QQmlComponent component(&engine);
        // The wrapper loads the page from its file as the program would. A page with a
        // "headerTitle" is taken for a whole sidebar and gets the window's height; other pages
        // keep their implicit height. The controller is handed over in onLoaded, and only if the
        // page declares a property for it.
        component.setData(R"QML(
import QtQuick
import QtQuick.Window
Window {
    width: pageWidth; height: 960; visible: true; color: "#2b2b2b"
    property alias page: loader.item
    Loader {
        id: loader; width: parent.width; source: pageUrl
        // A sidebar fills the window; a step page keeps its own height.
        height: item && item.hasOwnProperty("headerTitle") ? parent.height : (item ? item.implicitHeight : 0)
        onLoaded: if (pageController && item.hasOwnProperty("controller")) item.controller = pageController
    }
}
)QML",
                          QUrl(QStringLiteral("qrc:/tool_screens_") + QString::fromLatin1(name) + ".qml"));
        root.reset(component.create(context.get()));
        // A failure here leaves `window` and `page` null. It is noted but cannot stop the test
        // from inside a constructor, which is why every user asserts that `page` is not null
        // before going on.
        if (!root) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        window = qobject_cast<QQuickWindow*>(root.get());
        // The result is ignored on purpose: a window that is exposed late should not by itself
        // fail tests that look at properties only.
        if (window)
            (void)QTest::qWaitForWindowExposed(window);
        page = root->property("page").value<QObject*>();
        if (!page)
            ADD_FAILURE() << "page did not load: " << file.toStdString();
    }
    // Saves the window after the page has settled; the picture's size in bytes.
    qint64 shot(const QString& name) const { return window ? saveShot(*window, name) : 0; }
    // Null for a page that is not an item. The tests of dialogs therefore work with `page` and
    // search the window's content item.
    QQuickItem* item() const { return qobject_cast<QQuickItem*>(page.data()); }
    template <class T>
    T* child(const char* name) const
    {
        // Finds by object name and type among the page's descendants; the page itself is not part
        // of the search. Null when the page did not load.
        return page ? page->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // Declared before `root` so that it is destroyed after it: the page's bindings are evaluated
    // in this context until the page is gone. `window` points into `root` and is not owned
    // separately.
    std::unique_ptr<QQmlContext> context;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QPointer<QObject> page;
};

// Each test gets its own project with three register fields, one obstacle, an RGB layer and an
// index layer, and its own QML engine. The pages reach the project through the context property
// "AppManager", and the tools through services that the tests set as custom properties on the
// project.
class WorkspaceToolScreensTest : public ::testing::Test {
protected:
    // The application exists before the fixture's projects location and storage.
    static void SetUpTestSuite() { tillora::testing::guiApplication(); }

    // The checks for a display, the shared data and the Python modules come first, so a machine
    // without them skips before files are written. A failed assertion further down keeps the test
    // body from running.
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no DISPLAY";
        const auto fields = tillora::testing::sharedData("fiboa_fields/dk_marker_2026/Marker_2026.shp");
        if (!fields)
            GTEST_SKIP() << "shared data not available";
        if (tillora::testing::runCommand("/usr/bin/python3 -c 'import osgeo.gdal, numpy; print(1)' 2>/dev/null") != "1\n")
            GTEST_SKIP() << "python3-gdal or numpy missing";
        tillora::testing::guiApplication();
        // Makes the GDAL drivers known to the process; the basemap test opens a file with GDALOpen
        // itself.
        GDALAllRegister();
        // The rasters go straight into the program's data folder, because a layer record holds
        // just a file name that is looked up there. Shapefiles and scripts go to the temporary
        // folder.
        const QString data = ApplicationPaths::projectsDataPath();
        const std::string script = work.writeFile("prepare.py", kPrepare);
        const std::string printed = tillora::testing::runCommand("/usr/bin/python3 " + script + " " + fields->string() + " " +
                                                                 work.path().string() + " " + data.toStdString() +
                                                                 " 2>&1");
        // The script's output, its errors included, is shown on failure, as a missing raster says
        // nothing about the cause.
        ASSERT_TRUE(QFileInfo::exists(data + "index.tif")) << printed;

        project->createBoundaryBackend();
        items = qobject_cast<LayerItemsModel*>(project->boundaryLayer()->layerItemsModel());
        ASSERT_NE(items, nullptr);
        const std::string folder = work.path().string();
        // The import returns the number of items, so exactly the three fields and then the one
        // obstacle have to arrive; the row counts in the tests build on these numbers.
        ASSERT_EQ(boundarytest::importShapefile(items, folder + "/fields.shp", VisualGeometryType::BOUNDARY), 3);
        ASSERT_EQ(boundarytest::importShapefile(items, folder + "/obstacles.shp", VisualGeometryType::OBSTACLE), 1);
        rgb = addLayer(data, "rgb.tif", "Orthomosaic", application::ImageLayerType::ORTHOMOSAIC);
        index = addLayer(data, "index.tif", "NDVI", application::ImageLayerType::INDEX);
        ASSERT_NE(rgb, nullptr);
        ASSERT_NE(index, nullptr);
        // The tests start with the index layer selected, which the zonation and the trim need. The
        // plant counting selects the RGB layer itself.
        project->setSelectedLayer(index->id());

        // Plays the part of the application object the pages know as "AppManager". A property map
        // is enough, since the pages read its entries by name, and a test can add or clear entries
        // while a page is shown.
        appManager = std::make_unique<QQmlPropertyMap>();
        appManager->insert("currentProject", QVariant::fromValue<QObject*>(project.get()));
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral(":/")); // where the widget modules keep their files, as in the program
        trHelpers.installGlobals(*engine);
        engine->rootContext()->setContextProperty("AppManager", appManager.get());
    }

    // Makes the layer from a storage record, as one read from a saved project would be. It returns
    // null if no image layer came out of it, which SetUp then reports.
    ImageLayer* addLayer(const QString& data, const char* file, const char* name, application::ImageLayerType type)
    {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setDisplayName(QString::fromLatin1(name));
        record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        record.setImageType(static_cast<int>(type));
        record.setFileName(QString::fromLatin1(file));
        // The index raster's values run from 0.2 to 0.8 (0.5 plus or minus 0.3), so the colour
        // range of 0.25 to 0.75 leaves out a little at both ends and differs from the image's own
        // minimum and maximum.
        if (type == application::ImageLayerType::INDEX)
            record.setColorMapRange(0.25, 0.75);
        auto* layer = qobject_cast<ImageLayer*>(LayerService::instance().createLayer(data, record, project->imageManager()).layer);
        if (layer)
            project->addLayer(layer);
        return layer;
    }

    // Order matters here: `open` is built from `location`, and `project` refers into `open`. The
    // engine is declared last and so destroyed first, while the objects its root context points to
    // still exist.
    tillora::testing::TempDir work;
    ProjectsLocation location;
    OpenProject open{location};
    std::shared_ptr<Project>& project = open.project;
    LayerItemsModel* items = nullptr;
    ImageLayer* rgb = nullptr;
    ImageLayer* index = nullptr;
    std::unique_ptr<QQmlPropertyMap> appManager;
    QmlTrHelperObject trHelpers;
    std::unique_ptr<QQmlEngine> engine;
};

} // namespace

// Walks one operation through the whole tool: filling type and ticks, the histogram and zonation
// steps, brackets set by hand, the finished layer, painting and undo on its grid, and the
// statistics box. Later parts use the layer made by earlier ones, so the blocks cannot be
// reordered.
TEST_F(WorkspaceToolScreensTest, OperationCreationSidebarAndZonationPanel)
{
    operation::OperationModule module;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_tool_screens_provider")};
    tops::services::TOperationService service{provider};
    // The page is given no back end; it finds the service through this property of the project.
    // That the sidebar's controller ends up with `wizard` is checked further down.
    project->setCustomProperty(QStringLiteral("tOperationService"), QVariant::fromValue<QObject*>(&service));
    // The setting belongs to a single shared object and outlives the test, so its value is kept
    // here and put back on the last line.
    const double previousCellSize = tops::common::TOpsSettings::instance()->cellSize();
    tops::common::TOpsSettings::instance()->setCellSize(4.0);
    project->setProjectState(application::ProjectState::TARGETED_OPERATION);
    // Held by a QPointer because the service, not the test, decides how long the back end lives.
    QPointer<tops::services::CreateOperationBackend> wizard =
        qobject_cast<tops::services::CreateOperationBackend*>(service.createOperationBackend());
    ASSERT_FALSE(wizard.isNull());

    PageWindow sidebar(*engine, qmlFile("Sidebar/LeftSidebar/TargetedOperations/CreateOperationLayer.qml"), "create");
    ASSERT_NE(sidebar.page, nullptr);
    auto* controller = sidebar.child<CreateOperationController>("createOperationController");
    auto* zonation = sidebar.child<ZonationSettingsController>("zonationSettingsController");
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(zonation, nullptr);
    ASSERT_EQ(controller->backend(), wizard.data());
    auto* ticks = controller->boundariesObstaclesController();
    ASSERT_NE(ticks, nullptr);
    EXPECT_EQ(ticks->boundariesModel()->rowCount(), 3);
    EXPECT_EQ(ticks->obstaclesModel()->rowCount(), 1);
    EXPECT_EQ(zonation->boundariesObstaclesController(), ticks) << "the panel shares the sidebar's ticks";

    // Zonation filling, then the layer step: two fields and the obstacle ticked, the map zooms per step.
    controller->setFillingType(tops::common::OperationFillingType::ZONATION);
    // The filling type is chosen while the first step is shown; the step that follows is the one
    // for the layer and boundaries, where the zoom is in mode 0 and follows the layer.
    wizard->goToNextState();
    ASSERT_EQ(wizard->currentState(), int(CreateOperationPageState::LAYER_BOUNDARY_SELECTION));
    EXPECT_EQ(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(*controller)->mode(), 0);
    ticks->boundariesModel()->setItemChecked(0, true);
    ticks->boundariesModel()->setItemChecked(1, true);
    ticks->obstaclesModel()->setItemChecked(0, true);
    // The obstacle counts as an item here too: 2 + 1 = 3.
    EXPECT_EQ(MultiStateBackendTestAccess::selectedBoundaryItems(*wizard).size(), 3) << "two fields and the obstacle handed over";
    EXPECT_TRUE(ticks->isSelectionValid());
    for (QQuickItem* warning : itemsNamed(sidebar.item(), "boundariesNotOnLayer"))
        EXPECT_FALSE(warning->isVisible()) << "the ticked fields lie on the index layer";
    EXPECT_GT(sidebar.shot("create_operation_layer_boundaries.png"), 0);

    // Leaving this step starts making the operation layer, which goes on after the call returns;
    // hence the wait of up to two minutes before anything of the layer is used.
    wizard->goToNextState();
    ASSERT_TRUE(waitFor([&] { return wizard->operationLayer() != nullptr; }, 120000));
    ASSERT_NE(wizard->tOperationBackend(), nullptr);
    EXPECT_EQ(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(*controller)->mode(), 2) << "the name step zoomed once to the ticks, then no more";
    // The grid setup handler belongs to the operation's back end, which has just come into being,
    // so the zonation controller cannot be given it any earlier. The colour map is that of the
    // index layer from which the zones are made.
    zonation->setGridSetupHandler(wizard->tOperationBackend()->gridSetupHandler());
    zonation->setColorMapData(index->colorMapData());
    wizard->setLayerName(QStringLiteral("Zones"));
    wizard->goToNextState();
    wizard->goToNextState();
    ASSERT_EQ(wizard->currentState(), int(CreateOperationPageState::HISTOGRAM_SETUP));
    EXPECT_EQ(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(*controller)->mode(), 2);
    // Made before the step that starts the first calculation, so its end cannot be missed. The
    // count keeps running: one success is awaited after this step and a second after the next.
    QSignalSpy succeeded(zonation, &ZonationSettingsController::calculationSucceeded);
    wizard->goToNextState();
    ASSERT_TRUE(waitFor([&] { return succeeded.count() > 0; }, 120000));
    wizard->goToNextState();
    ASSERT_TRUE(waitFor([&] { return succeeded.count() > 1; }, 120000));
    ASSERT_EQ(wizard->currentState(), int(CreateOperationPageState::ZONATION_SETUP));
    // Six values are the boundaries of five zones: value i is the lower and value i + 1 the upper
    // bound of zone i, counted from 0.
    EXPECT_EQ(zonation->ranges().size(), 6);
    EXPECT_GT(sidebar.shot("create_operation_layer_zonation.png"), 0);

    // The zonation panel on the right: manual brackets, one of them set by hand.
    PageWindow panel(*engine, qmlFile("Sidebar/RightSidebar/TargetedOperations/TOpsZonationSettings.qml"), "zonation");
    // The panel is a second window on the same engine. It is shown beside the sidebar, and the
    // changes made in it are read back from the sidebar's own zonation controller.
    ASSERT_NE(panel.page, nullptr);
    // Its histogram: the slider spans the index's values; a minimum typed in the box is the
    // colour map's user minimum and the controller's histogram minimum.
    {
        auto* range = panel.child<QQuickItem>("zonationHistogramRange");
        auto* low = panel.child<QQuickItem>("zonationHistogramMinimum");
        ColorMapData* histogramMap = zonation->histogramColorMapData();
        ASSERT_TRUE(range && low && histogramMap);
        EXPECT_TRUE(range->isEnabled());
        EXPECT_NEAR(range->property("from").toDouble(), histogramMap->imageMinValue(), 1e-9);
        EXPECT_NEAR(range->property("to").toDouble(), histogramMap->imageMaxValue(), 1e-9);
        const double before = histogramMap->userSetMinValue();
        // A quarter of the way from the minimum to the maximum, rounded to three decimals: a range
        // from 0.25 to 0.75 gives 0.375. The value differs from the old one but stays inside the
        // range, so it is neither ignored nor cut off.
        const double typed = std::round((before + 0.25 * (histogramMap->userSetMaxValue() - before)) * 1000.0) / 1000.0;
        low->setProperty("value", typed);
        // Setting the property alone tells nobody about it. The box reports an entry through this
        // signal, so it is called as after the Enter key.
        ASSERT_TRUE(QMetaObject::invokeMethod(low, "enterPressedOrFocusLost"));
        EXPECT_NEAR(histogramMap->userSetMinValue(), typed, 1e-6);
        EXPECT_NEAR(zonation->histogramMinValue(), typed, 1e-6);
        low->setProperty("value", before);
        ASSERT_TRUE(QMetaObject::invokeMethod(low, "enterPressedOrFocusLost"));
        // The earlier minimum may have more than three decimals, and the box may round it, so half
        // of one thousandth is allowed.
        EXPECT_NEAR(zonation->histogramMinValue(), before, 5e-4);
        zonation->setBinGenerationMode(zonation::BinGenerationMode::MANUAL);
        spin(50);
        EXPECT_FALSE(range->isEnabled()) << "manual brackets take the slider's place";
        EXPECT_TRUE(low->isEnabled()) << "only the slider gives way to the manual brackets";
    }
    zonation->setBinGenerationMode(zonation::BinGenerationMode::MANUAL);
    // Each attempt first waits for the running updates, since the ranges are recomputed in the
    // background after the change of mode and may have another size for a moment.
    ASSERT_TRUE(waitFor([&] {
        tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(*zonation);
        return zonation->ranges().size() == 6;
    }, 60000)) << zonation->ranges().size() << " boundaries, " << zonation->numberOfRates() << " zones";
    // Value 3 is the bracket above the one that will be moved. With 0.50 there, moving value 2 to
    // 0.52 puts the two out of order, and the error names index 3, the bracket that was passed;
    // moving it to 0.49 restores the order and the error goes back to -1, which means none.
    const double third = zonation->ranges().at(3).toDouble();
    zonation->updateManualIndex(2, third + 0.02);
    EXPECT_EQ(zonation->manualIndexError(), 3) << "the bracket passed the next one";
    // Brackets out of order must block the creation of the layer until they are corrected.
    EXPECT_FALSE(zonation->canCreateLayer());
    EXPECT_GT(panel.shot("zonation_settings_wrong_bracket.png"), 0);
    zonation->updateManualIndex(2, third - 0.01);
    EXPECT_EQ(zonation->manualIndexError(), -1);
    EXPECT_TRUE(zonation->canCreateLayer());
    tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(*zonation);
    spin(200);
    EXPECT_GT(panel.shot("zonation_settings.png"), 0);
    // Tab goes from one bracket box that can be typed in to the next: from the first zone's
    // lower bound to its upper one, then to the upper bound of the next zone, over the lower
    // bounds that follow from the zone before.
    {
        // The boxes are looked up from the window's content item and then sorted by their height
        // on the screen, since the order in which items are found need not be the order of the
        // rows.
        QList<QQuickItem*> lower = itemsNamed(panel.window->contentItem(), QStringLiteral("rateBracketLower"));
        QList<QQuickItem*> upper = itemsNamed(panel.window->contentItem(), QStringLiteral("rateBracketUpper"));
        const auto byRow = [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); };
        std::sort(lower.begin(), lower.end(), byRow);
        std::sort(upper.begin(), upper.end(), byRow);
        ASSERT_EQ(upper.size(), 5);
        ASSERT_EQ(lower.size(), 5);
        // Key events and active focus need an active window, and the sidebar's window may have
        // been the active one so far.
        panel.window->requestActivate();
        (void)QTest::qWaitForWindowActive(panel.window);
        clickItem(lower[0]);
        ASSERT_TRUE(lower[0]->hasActiveFocus());
        // The lower bounds of the second and third zone are left out of the expected order: they
        // equal the upper bound of the zone before and cannot be typed in.
        const QList<QQuickItem*> order{upper[0], upper[1], upper[2]};
        for (QQuickItem* next : order) {
            QTest::keyClick(panel.window, Qt::Key_Tab);
            // Leaving a box may hand its value over and start an update, which has to be over
            // before the focus is read.
            tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(*zonation);
            spin(50);
            EXPECT_TRUE(next->hasActiveFocus()) << "upper bound of zone " << upper.indexOf(next) + 1;
        }
        EXPECT_EQ(zonation->manualIndexError(), -1) << "passing over the boxes changed no bracket";
    }

    // The last step makes the layer; the tool ends and puts the map overlay back.
    MapOverlayController* overlay = project->mapOverlayController();
    ASSERT_NE(overlay, nullptr);
    // Taken now, because after the last step the wizard may be gone, while the id still finds the
    // layer in the project.
    const QUuid made = wizard->operationLayer()->id();
    tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(*zonation);
    QCoreApplication::processEvents();
    wizard->goToNextState();
    ASSERT_TRUE(waitFor([&] { return tellan::controllers::MultiStateControllerTestAccess::exitHandled(*controller); }, 60000));
    // Carries out the deletions the end of the tool has posted, so the checks below see the state
    // after the clean-up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(project->layer(made), nullptr) << "the operation layer joined the project";
    EXPECT_FALSE(overlay->onlyCheckedBoundariesVisible());
    EXPECT_TRUE(overlay->annotationsVisible());
    for (int row = 0; row < ticks->boundariesModel()->rowCount(); ++row)
        EXPECT_FALSE(items->isItemChecked(ticks->boundariesModel()->items().at(row).itemReference
                                              .value<QPointer<LayerItem>>()->id()))
            << "the ticks left the boundary layer";

    // The new layer's zone grid painted by mouse over its mouse area: a brush stroke inside the
    // field, then a fill click (undo by Control+Z is tested with the mouse area's own tests).
    {
        // Selecting the finished layer gives the service a back end for working on it, a different
        // object from the one that created it. It is waited for together with its toolbar service,
        // which the painting needs.
        project->setSelectedLayer(made);
        ASSERT_TRUE(waitFor([&] { return service.backend() && service.backend()->toolbarService(); }, 30000));
        tops::services::TOperationBackend* operation = service.backend();
        const auto manager = operation->sharedZonesGridImageManager();
        const auto grid = operation->gridDefinition();
        tops::services::TOperationToolbarService* toolbar = operation->toolbarService();
        ASSERT_TRUE(manager && grid && toolbar);
        // The grid is changed by background work, so it is read only when the manager is idle. The
        // same wait comes before each later look at the grid.
        manager->waitForIdle();
        const QImage zoned = *manager->zoneGridImage();
        // Four zoned cells in a row inside the field.
        QPoint start(-1, -1);
        // Takes the first cell, row by row, that has three zoned neighbours to its right and one
        // below. The condition on `start` in both loops ends the search at the first match, and
        // the checks on width and height keep the look-ahead inside the picture.
        for (int y = 0; y < zoned.height() && start.x() < 0; ++y)
            for (int x = 0; x + 3 < zoned.width() && start.x() < 0; ++x)
                if (pixel(zoned, x, y) && pixel(zoned, x + 1, y) && pixel(zoned, x + 2, y) && pixel(zoned, x + 3, y) &&
                    y + 1 < zoned.height() && pixel(zoned, x, y + 1))
                    start = QPoint(x, y);
        ASSERT_GE(start.x(), 0) << "no zoned cells";
        const int n = int(grid->numberOfCells());
        const auto a = grid->pixelToGeoCoordinate(0, 0), b = grid->pixelToGeoCoordinate(n, n);
        const QGeoCoordinate origin(a.latitude, a.longitude);
        std::unique_ptr<tops::services::TOpsGridRenderBackend> render;
        // Goes down from zoom 22 until the whole grid is at most 1000 pixels wide. If each level
        // halves the cells, a grid 2400 pixels wide becomes 1200 and then 600, where the loop
        // stops. The renderer takes the zoom when it is made, so each attempt needs a new one.
        for (double zoom = 22.0; zoom > 12.0; zoom -= 1.0) {
            render = std::make_unique<tops::services::TOpsGridRenderBackend>(
                grid, QGeoRectangle(origin, QGeoCoordinate(b.latitude, b.longitude)), origin, zoom);
            if (render->cellSizeInPixels().width() * n <= 1000.0)
                break;
        }
        const QSizeF cell = render->cellSizeInPixels();
        // Mouse positions are whole pixels; with cells of a pixel or less, neighbouring cells
        // could not be hit apart.
        ASSERT_GT(cell.width(), 1.0);
        // Declared after `render` and so destroyed before it. The mouse area is a child of the
        // window's content item and goes with the window, which means it never outlives the
        // renderer it uses.
        QQuickWindow window;
        window.resize(int(cell.width() * n) + 4, int(cell.height() * n) + 4);
        auto* area = new tellan::entities::TopsMouseArea(window.contentItem());
        area->setSize(window.size());
        area->setGridRenderBackend(render.get());
        area->setToolbarService(toolbar);
        area->setHotkeysEnabled(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Gives the middle of a cell in window pixels, far from borders where rounding could hit a
        // neighbour: cell (10, 4) at 6 pixels a cell is at (63, 27).
        const auto at = [&cell](QPoint c) {
            return QPoint(int((c.x() + 0.5) * cell.width()), int((c.y() + 0.5) * cell.height()));
        };
        auto* layer = qobject_cast<OperationLayer*>(project->layer(made));
        ASSERT_NE(layer, nullptr);
        tops::entities::ZoneDataModel* zones = layer->zoneDataModel();
        // Looks for a zone value other than the one already in the start cell, since painting the
        // same value would change nothing and leave nothing to undo. Index 0 or 1 is tried first;
        // if its value happens to be the old one, index 2 is taken, whose value must then differ.
        const int previous = pixel(zoned, start.x(), start.y());
        zones->setSelectedIndex(previous == zones->currentZoneValue() ? 1 : 0);
        if (zones->currentZoneValue() == previous)
            zones->setSelectedIndex(2);
        const int painted = zones->currentZoneValue();
        toolbar->setBrushSize(1);
        toolbar->setAction(tops::common::ToolbarAction::BRUSH);
        QTest::mouseMove(&window, at(start));
        // The drag is sent as single moves of one cell each, so the brush passes through all three
        // cells to the right. The start cell keeps its zone, which the fill further down makes use
        // of.
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at(start));
        for (int dx = 1; dx <= 3; ++dx)
            QTest::mouseMove(&window, at(start + QPoint(dx, 0)));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at(start + QPoint(3, 0)));
        manager->waitForIdle();
        // A copy of the picture, kept to compare the later states with, as `zoned` is for the
        // state before the stroke.
        const QImage stroked = *manager->zoneGridImage();
        // The press only takes the pointer; every cell the drag enters is painted.
        for (int dx = 1; dx <= 3; ++dx)
            EXPECT_EQ(pixel(stroked, start.x() + dx, start.y()), painted) << dx;
        // The history records a state once the grid has been still for a second.
        tops::services::ZonesGridImageHistory* history = manager->history();
        // The creation's grid is the first recorded state, so one stroke makes two. Waiting for
        // exactly that number, with no step pending, has to come before the fill: without it, fill
        // and stroke could end up in one state and a single undo would take back both.
        ASSERT_NE(history, nullptr);
        const auto recorded = [&](std::size_t states) {
            return waitFor([&] { return !tops::services::ZonesGridImageHistoryTestAccess::hasPendingStep(*history) && history->numberOfOperations() == states; }, 10000);
        };
        ASSERT_TRUE(recorded(2)) << history->numberOfOperations() << " states after the stroke";
        // A fill click paints the connected cells of the clicked zone.
        toolbar->setAction(tops::common::ToolbarAction::FILL);
        // The start cell still has its old zone, so the fill spreads from it over the connected
        // cells of that zone. As the cell below it was zoned too, the search above made sure there
        // is a neighbour to look at.
        QTest::mouseMove(&window, at(start));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at(start));
        manager->waitForIdle();
        const QImage filled = *manager->zoneGridImage();
        EXPECT_EQ(pixel(filled, start.x(), start.y()), painted);
        EXPECT_FALSE(filled == stroked);
        ASSERT_TRUE(recorded(3));
        EXPECT_TRUE(saveZoneGrid(stroked, "zone_grid_stroked.png"));
        EXPECT_TRUE(saveZoneGrid(filled, "zone_grid_filled.png"));

        // Control+Z, as the application hands key presses to the area: the fill goes, then the
        // stroke, and the grid is as the creation left it.
        const auto undoKey = [&] {
            // Press and release are handed over as a pair, so that the area does not take the key
            // for held down at the next call. The function returns the grid as it is after the
            // undo.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
            tellan::entities::TopsMouseAreaTestAccess::keyPressed(*area, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
            tellan::entities::TopsMouseAreaTestAccess::keyReleased(*area, &release);
            manager->waitForIdle();
            QCoreApplication::processEvents();
            return *manager->zoneGridImage();
        };
        EXPECT_TRUE(undoKey() == stroked) << "the fill is undone";
        const QImage undone = undoKey();
        EXPECT_TRUE(saveZoneGrid(undone, "zone_grid_undone.png"));
        EXPECT_TRUE(undone == zoned) << "the first stroke after the creation is undone too";
        // A third undo finds no earlier state and must leave the grid unchanged, not empty it.
        EXPECT_TRUE(undoKey() == zoned) << "nothing before the creation's grid";
        EXPECT_EQ(layer->zoneDataModel(), zones);
        // Puts the brush and fill away, so the mouse area no longer works on the grid in the part
        // that follows.
        toolbar->setAction(tops::common::ToolbarAction::NONE);

        // The statistics box beside the right sidebar: on the operation tab of the selected
        // operation layer, closed at first; opened by its tab it has the operation compute the
        // zones' mean index and lists them; closed or gone, the computing stops.
        appManager->insert("measurementSystemHelper", QVariant::fromValue<QObject*>(MeasurementSystemHelper::instance()));
        // Made while the operation layer is selected, because the starting tab is chosen from the
        // layer selected at that moment.
        tellan::controllers::ProjectRightSidebarController right;
        ASSERT_NE(right.layerSettingsController(), nullptr);
        EXPECT_EQ(right.layerSettingsController()->selectedTab(), LayerSettingsController::Tab::OPERATION)
            << "a sidebar made over a selected operation layer starts on its operation tab";
        // Held by a pointer so that the page can be destroyed in the middle of the test, to see
        // that the statistics stop with it.
        auto boxes = std::make_unique<PageWindow>(*engine, qmlFile("Sidebar/RightSidebar/ProjectViewRightSlideOutBoxes.qml"),
                                                  "slide_out", nullptr, 420);
        ASSERT_NE(boxes->page, nullptr);
        boxes->page->setProperty("sidebarController", QVariant::fromValue<QObject*>(&right));
        spin(100);
        auto* box = boxes->child<QQuickItem>("statisticsBox");
        auto* tab = boxes->child<QQuickItem>("statisticsBoxTab");
        ASSERT_TRUE(box && tab);
        EXPECT_TRUE(boxes->item()->isVisible());
        EXPECT_FALSE(box->isVisible()) << "the box starts collapsed";
        // Computing the statistics costs time, so it is tied to the box being open. This flag is
        // followed through opening, closing, opening again and the end of the page.
        EXPECT_FALSE(operation->statisticsActive());
        ASSERT_TRUE(QMetaObject::invokeMethod(tab, "clicked"));
        EXPECT_FALSE(right.layerSettingsController()->slideOutBoxCollapsed());
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(operation->statisticsActive()) << "the open box has the statistics computed";
        // Reads the mean column as the texts the table shows, where "-" means that no value is
        // there.
        const auto means = [zones] {
            QStringList texts;
            for (int row = 0; row < zones->rowCount(); ++row)
                texts << zones->data(zones->index(row), tops::entities::ZoneDataModel::MeanIndexRole).toString();
            return texts;
        };
        // Being ready is not enough: the model has eight rows, and eight times "-" would be a
        // table without a single result. At least one zone must have a mean.
        ASSERT_TRUE(waitFor([&] { return zones->statisticsReady() && means() != QStringList(8, QStringLiteral("-")); }, 60000))
            << means().join(' ').toStdString();
        ASSERT_TRUE(waitFor([&] { return zones->areaReady(); }, 60000)) << "the open box counts the zones' areas";
        spin(200);
        RecordProperty("zoneMeans", means().join(' ').toStdString());
        // Adds up the visible rows, as each `true` counts 1. An item of that name may also exist
        // hidden, so the number of items found would not be a usable measure.
        int rows = 0;
        for (QQuickItem* row : itemsNamed(boxes->item(), "topsStatisticsRow_0"))
            rows += row->isVisible();
        EXPECT_EQ(rows, 1) << "the first zone's row";
        auto* firstRow = itemsNamed(boxes->item(), "topsStatisticsRow_0").value(0);
        ASSERT_NE(firstRow, nullptr);
        // Mean index, deviation, coverage and area, in this order.
        const QList<QQuickItem*> values = itemsNamed(firstRow, "topsStatisticsValue");
        // The checks below go by position, so the number of values is settled first. The texts are
        // compared with the model's own and not with fixed numbers.
        ASSERT_EQ(values.size(), 4);
        EXPECT_EQ(values[0]->property("text").toString(), means().first()) << "the row shows the mean";
        EXPECT_EQ(values[1]->property("text").toString(),
                  zones->data(zones->index(0), tops::entities::ZoneDataModel::DeviationRole).toString());
        EXPECT_EQ(values[2]->property("text").toString(),
                  zones->data(zones->index(0), tops::entities::ZoneDataModel::CoverageRole).toString());
        EXPECT_TRUE(values[3]->isVisible()) << "the box's table shows areas";
        EXPECT_NE(values[3]->property("text").toString(), "-");
        const QList<QQuickItem*> boundary = itemsNamed(boxes->item(), "topsStatisticsBoundary");
        ASSERT_EQ(boundary.size(), 1);
        EXPECT_FALSE(boundary.first()->isVisible()) << "with areas the rows need no boundary block";
        EXPECT_GT(boxes->shot("statistics_slide_out.png"), 0);
        ASSERT_TRUE(QMetaObject::invokeMethod(tab, "clicked"));
        EXPECT_TRUE(right.layerSettingsController()->slideOutBoxCollapsed());
        EXPECT_FALSE(operation->statisticsActive()) << "a closed box stops the statistics";
        ASSERT_TRUE(QMetaObject::invokeMethod(tab, "clicked"));
        EXPECT_TRUE(operation->statisticsActive());
        // The box is open at this point, so the statistics are running when the page is destroyed;
        // the page has to switch them off as it goes.
        boxes.reset();
        EXPECT_FALSE(operation->statisticsActive()) << "the box's end stops the statistics";
        // A plain image layer has no statistics box.
        project->setSelectedLayer(index->id());
        PageWindow plain(*engine, qmlFile("Sidebar/RightSidebar/ProjectViewRightSlideOutBoxes.qml"), "slide_out_plain",
                         nullptr, 420);
        ASSERT_NE(plain.page, nullptr);
        // The same sidebar controller is used, now with an image layer selected, so the page has
        // to hide because of the layer and not because of a fresh controller.
        plain.page->setProperty("sidebarController", QVariant::fromValue<QObject*>(&right));
        spin(50);
        EXPECT_FALSE(plain.item()->isVisible());
    }

    // Gives the shared setting back to the tests that follow.
    tops::common::TOpsSettings::instance()->setCellSize(previousCellSize);
}

// Runs two tools one after the other on one project. Each service makes its back end when the
// project enters the state of its tool, and each sidebar finds the service through the project's
// custom property.
TEST_F(WorkspaceToolScreensTest, MagicToolAndPlantCountingSidebars)
{
    QObject provider;
    didar_adar::DidarAdarService magic(&provider, {});
    plant_counting::PlantCountingService plants(nullptr, nullptr);
    // Connected before the first change of state. The services make their back ends in these
    // slots, so a connection made later would miss the change and the waits below would run out.
    QObject::connect(project.get(), &Project::projectStateChanged, &magic, &didar_adar::DidarAdarService::onProjectStateChanged);
    QObject::connect(project.get(), &Project::projectStateChanged, &plants,
                     &plant_counting::PlantCountingService::onProjectStateChanged);
    project->setCustomProperty(QStringLiteral("didarAdarService"), QVariant::fromValue<QObject*>(&magic));
    project->setCustomProperty(QStringLiteral("plantCountingService"), QVariant::fromValue<QObject*>(&plants));

    // The magic tool over the index layer: its layer step lists the fields and the obstacle.
    project->setProjectState(application::ProjectState::MAGIC_TOOL);
    ASSERT_TRUE(waitFor([&] { return magic.didarAdarBackend() != nullptr; }, 10000));
    {
        // The braces close the magic tool's window before the project goes on to the next tool.
        PageWindow sidebar(*engine, qmlFile("Components/DidarAdar/Sidebar.qml"), "magic");
        ASSERT_NE(sidebar.page, nullptr);
        auto* controller = sidebar.child<DidarAdarController>("didarAdarController");
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->boundariesObstaclesController(), nullptr);
        EXPECT_EQ(tellan::controllers::MultiStateControllerTestAccess::zoomHandler(*controller)->mode(), 0);
        EXPECT_EQ(itemsNamed(sidebar.item(), "didarAdarBoundaryTick").size(), 3);
        EXPECT_EQ(itemsNamed(sidebar.item(), "didarAdarObstacleTick").size(), 1);
        // Row 2 alone is ticked, so exactly one item may reach the back end.
        controller->boundariesObstaclesController()->boundariesModel()->setItemChecked(2, true);
        EXPECT_EQ(MultiStateBackendTestAccess::selectedBoundaryItems(*magic.didarAdarBackend()).size(), 1);
        EXPECT_GT(sidebar.shot("magic_tool_layer_step.png"), 0);
        MapOverlayController* overlay = project->mapOverlayController();
        ASSERT_NE(overlay, nullptr);
        // Hidden by hand so that the restore at the end of the tool can be seen; with the
        // annotations visible all along, the check would prove nothing.
        overlay->setAnnotationsVisible(false);
        // On the first step, with nothing marked, the back arrow ends the tool without a question:
        // there is no work to lose.
        controller->exitMode();
        ASSERT_TRUE(waitFor([&] { return tellan::controllers::MultiStateControllerTestAccess::exitHandled(*controller); }, 10000));
        EXPECT_TRUE(overlay->annotationsVisible()) << "the overlay came back when the tool ended";
    }
    // Back to the default state first, so that the next tool starts from a project with no tool
    // running.
    project->setProjectState(application::ProjectState::DEFAULT);

    // Plant counting over the RGB layer: the layer step, then the crop step over the sidebar
    // controller's choice.
    project->setSelectedLayer(rgb->id());
    // The RGB layer is selected before the state changes, since the tool starts over the layer
    // that is selected then.
    project->setProjectState(application::ProjectState::PLANT_COUNTING);
    ASSERT_TRUE(waitFor([&] { return plants.plantCountingBackend() != nullptr; }, 10000));
    plant_counting::PlantCountingBackend* backend = plants.plantCountingBackend();
    PageWindow sidebar(*engine, qmlFile("Components/PlantCounting/Sidebar.qml"), "plants");
    ASSERT_NE(sidebar.page, nullptr);
    auto* controller = sidebar.child<PlantCountingController>("plantCountingController");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->backend(), backend);
    ASSERT_NE(controller->boundariesObstaclesController(), nullptr);
    EXPECT_EQ(itemsNamed(sidebar.item(), "plantCountingBoundaryTick").size(), 3);
    controller->boundariesObstaclesController()->boundariesModel()->setItemChecked(0, true);
    EXPECT_EQ(chosenBoundaries(*backend), 1) << "the tick reaches the back end with its outline";
    EXPECT_GT(sidebar.shot("plant_counting_layer_step.png"), 0);

    {
        // Without a crop choice there is no complete choice: the notes stay hidden.
        PageWindow bare(*engine, qmlFile("Components/PlantCounting/SidebarCropSelection.qml"), "bareCrop");
        ASSERT_NE(bare.page, nullptr);
        auto* bareNotes = bare.child<QQuickItem>("plantCountingNotes");
        ASSERT_NE(bareNotes, nullptr);
        spin(50);
        EXPECT_FALSE(bareNotes->isVisible());
    }
    // The same page as above, this time with the sidebar's controller, so the two differ in the
    // crop choice alone.
    PageWindow crop(*engine, qmlFile("Components/PlantCounting/SidebarCropSelection.qml"), "crop", controller);
    ASSERT_NE(crop.page, nullptr);
    DuzuzUvoCropSelectionController* choice = controller->cropSelection();
    ASSERT_NE(choice, nullptr);
    // The drop-downs as the user works them: a row is chosen and reported by "activated".
    const auto choose = [&crop](const char* combo, int row) {
        QObject* box = crop.child<QObject>(combo);
        // A combo box sends "activated" for a choice by the user and not for an index set from
        // code, and the page listens to that signal. Both steps are needed: the index for what is
        // displayed and the signal for the controller.
        box->setProperty("currentIndex", row);
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, row));
    };
    // The order is fixed: the type decides which crops are offered, and the crop decides which
    // growth stages are, so a row number is meaningful only after the choice before it.
    choose("cropTypeCombo", 2); // Row crop
    choose("cropCombo", 2);     // Corn
    ASSERT_EQ(choice->cropEnglish(), "Corn");
    choose("growthStageCombo", 5); // Tasseling & Silking
    EXPECT_EQ(crop.child<QObject>("cropCombo")->property("currentText").toString(), "Corn");
    // The choice counts as complete only now, with type, crop and stage all set; the notes field
    // depends on it.
    EXPECT_TRUE(choice->terminalStateReached());
    EXPECT_EQ(backend->cropData().cropEnglish, "Corn");
    EXPECT_EQ(backend->cropData().growthStageEnglish, "Tasseling & Silking (VT-R1)");
    EXPECT_TRUE(crop.child<QQuickItem>("growthStageCombo")->isVisible());
    // The notes, shown once the choice is complete: 60 letters typed are held to an annotation
    // title's 46, in the field and in the back end.
    crop.page->setProperty("backend", QVariant::fromValue<QObject*>(backend));
    auto* notes = crop.child<QQuickItem>("plantCountingNotes");
    ASSERT_NE(notes, nullptr);
    spin(50);
    ASSERT_TRUE(notes->isVisible());
    crop.window->requestActivate();
    // Without an active window the field would not get the focus and the typed keys would be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(crop.window));
    QTest::mouseClick(crop.window, Qt::LeftButton, Qt::NoModifier,
                      notes->mapToScene(QPointF(notes->width() / 2, notes->height() / 2)).toPoint());
    ASSERT_TRUE(notes->hasActiveFocus());
    // Typed key by key, not set as a text, because the limit has to hold for input. Of the 60
    // letters the last 14 are refused.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(crop.window, 'w');
    EXPECT_EQ(notes->property("text").toString().size(), 46);
    EXPECT_EQ(backend->userNotes().size(), 46);
    EXPECT_GT(crop.shot("plant_counting_crop_step.png"), 0);

    // The "other" texts show what the controller holds: a text it sets or empties reaches the
    // field, not only what the user typed there.
    const auto textField = [&crop](const QString& placeholder) -> QQuickItem* {
        // Searches by the placeholder text and returns the first match or null, so the callers
        // check the result before using it.
        for (QQuickItem* item : crop.item()->findChildren<QQuickItem*>())
            if (item->property("placeholderText").toString() == placeholder)
                return item;
        return nullptr;
    };
    choose("cropTypeCombo", 5); // Other
    ASSERT_TRUE(choice->cropTypeIsOther());
    QQuickItem* typeText = textField("Specify crop type");
    ASSERT_NE(typeText, nullptr);
    // Goes from the controller to the field, the opposite direction to typing. Setting an empty
    // text afterwards has to clear the field, and not be passed over as if nothing had been set.
    choice->setCropTypeOtherText("Hemp");
    EXPECT_EQ(typeText->property("text").toString(), "Hemp");
    QQuickItem* cropText = textField("Specify crop");
    ASSERT_NE(cropText, nullptr);
    choice->setCropOtherText("Fibre hemp");
    EXPECT_EQ(cropText->property("text").toString(), "Fibre hemp");
    choice->setCropOtherText(QString());
    EXPECT_TRUE(cropText->property("text").toString().isEmpty()) << "an emptied text leaves the field empty";
    // Ends the tool while the service that serves it still exists.
    project->setProjectState(application::ProjectState::DEFAULT);
}

// The trim tool over the first field: its checker opens the tool, its controller lists the layers
// over the field with the selected one ticked, and the trim adds that layer cut to the field.
TEST_F(WorkspaceToolScreensTest, TrimToolCutsTheSelectedLayerToTheField)
{
    // Taken before the tool starts; the layer made by the trim is recognised by not being in this
    // list.
    const QList<AbstractLayer*> before = project->layersModel()->availableLayers();
    LayerItem* field = items->itemAt(0);
    ASSERT_NE(field, nullptr);
    // The tool works on the selected boundary, so the field is selected before the checker is
    // asked to open it.
    items->selectItemById(field->id());
    tellan::controllers::TrimChecker checker;
    ASSERT_TRUE(checker.isTrimPossible(field)) << "the field lies on the layers";
    checker.openTrimLayersSidebar();
    ASSERT_EQ(project->projectState(), application::ProjectState::TRIM);

    // Made after the project has entered the trim state. The controller then already knows the
    // boundary and lists the layers over it, with the index layer ticked because it is the
    // selected one.
    tellan::controllers::TrimLayersController controller;
    EXPECT_EQ(controller.boundaryId(0), field->id());
    ASSERT_EQ(controller.layersToTrimModel()->rowCount(), 2) << "both layers overlap the field";
    EXPECT_EQ(controller.layersToTrimModel()->numberOfCheckedItems(), 1) << "the selected layer comes ticked";
    // Returns before the result is there. The wait below needs both conditions, the left state and
    // the new layer, since either could come first.
    controller.doTrim();
    // The trim ends by leaving the tool and adding the cut layer.
    ASSERT_TRUE(waitFor(
        [&] {
            return project->projectState() != application::ProjectState::TRIM
                && addedImageLayers(*project, before).size() == 1;
        },
        120000))
        << "the tool ends with the trim";

    const QList<ImageLayer*> added = addedImageLayers(*project, before);
    ASSERT_EQ(added.size(), 1);
    // The cut layer keeps the kind of the layer it was cut from.
    EXPECT_EQ(added.first()->imageLayerType(), application::ImageLayerType::INDEX);
    const QString file = QDir(ApplicationPaths::projectsDataPath()).filePath(added.first()->fileName());
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    // The check is made by GDAL from the written file and the field's shapefile, independently of
    // the program's own idea of the result.
    const std::string script = work.writeFile("trim_check.py", kTrimCheck);
    const std::string printed = tillora::testing::runCommand("/usr/bin/python3 " + script + " '" + file.toStdString() + "' " +
                                                             work.path().string() + "/fields.shp 2>&1");
    std::istringstream numbers(printed);
    // If the script fails, its error text gives no number and the pixel size stays 0, so the next
    // assertion stops the test and prints the text.
    double pixel = 0, offset = -1, valid = 0, area = 0;
    numbers >> pixel >> offset >> valid >> area;
    ASSERT_GT(pixel, 0) << printed;
    // The extent can only be exact to whole pixels, so two are allowed on each side: 1 m at pixels
    // of 0.5 m.
    EXPECT_LE(offset, 2 * pixel) << "the trimmed extent is the field's envelope: " << printed;
    // Pixels along the edge are either kept or dropped whole, so their sum differs a little from
    // the true area. One hundredth is allowed, 200 square metres on a field of 2 hectares.
    EXPECT_NEAR(valid, area, 0.01 * area) << "only the field's pixels are kept: " << printed;
    RecordProperty("trimmedPixelOffsetValidAndFieldArea", printed);
}

// The basemap tool in its sidebar over a tile server on 127.0.0.1: two fields ticked by mouse
// and the buffer switched on draw the capture outline; "Create layer" makes an image layer of
// the server's tiles.
TEST_F(WorkspaceToolScreensTest, BasemapSidebarRequestsALayerFromTheTicks)
{
    // All tiles come from a server in this process, whose address replaces the configured one
    // before the service is made. The test needs no network, and the colour of every tile is
    // known.
    basemap_test::SyntheticTileServer tiles;
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", tiles.urlTemplate());
    project->mapService()->setMapType(application::MapType::SATELLITE);
    // The service follows the project current when it is made.
    basemap_layer::BasemapLayerService service;
    // Published under this name before the state changes, so that the sidebar loaded below finds
    // the service and through it the back end.
    project->setCustomProperty(QStringLiteral("basemapLayerService"), QVariant::fromValue<QObject*>(&service));
    const QList<AbstractLayer*> before = project->layersModel()->availableLayers();
    project->setProjectState(application::ProjectState::BASEMAP_LAYER);
    ASSERT_TRUE(waitFor([&] { return service.basemapLayerBackend() != nullptr; }, 10000));
    basemap_layer::BasemapLayerBackend* backend = service.basemapLayerBackend();

    PageWindow sidebar(*engine, qmlFile("Components/BasemapLayer/Sidebar.qml"), "basemap");
    ASSERT_NE(sidebar.page, nullptr);
    auto* controller = sidebar.child<tellan::controllers::BasemapLayerController>("basemapLayerController");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->backend(), backend);
    EXPECT_EQ(itemsNamed(sidebar.item(), "basemapObstacleCheck_0").size(), 1);
    auto* button = itemsNamed(sidebar.item(), "basemapCreateLayerButton").value(0);
    ASSERT_NE(button, nullptr);
    // The button has to be off with nothing ticked, and to be enabled once two fields are ticked.
    EXPECT_FALSE(button->isEnabled()) << "nothing ticked";
    // The rows are clicked by mouse in the real page, so this also covers the way from the row to
    // the controller.
    for (const char* row : {"basemapBoundaryCheck_0", "basemapBoundaryCheck_1"})
        clickItem(itemsNamed(sidebar.item(), QString::fromLatin1(row)).value(0));
    EXPECT_EQ(controller->boundariesObstaclesController()->boundariesModel()->numberOfCheckedItems(), 2);
    clickItem(itemsNamed(sidebar.item(), "basemapAddBufferSwitch").value(0));
    EXPECT_TRUE(controller->addBuffer());
    EXPECT_NE(controller->bufferPreviewGeometry(), nullptr) << "two fields and a buffer: the outline is previewed";
    EXPECT_TRUE(button->isEnabled());
    EXPECT_GT(sidebar.shot("basemap_sidebar.png"), 0);

    // A creation that succeeds leaves the mode.
    QSignalSpy finished(backend, &basemap_layer::BasemapLayerBackend::aboutToExit);
    // Starts the request for tiles and the writing of the layer. The signal counted above is sent
    // when the tool ends, so it also marks the end of the background work.
    clickItem(button);
    ASSERT_TRUE(waitFor([&] { return finished.count() > 0; }, 120000));
    EXPECT_GT(tiles.requestCount(), 0);
    // Lets the calls still queued run, so the new layer is in the project when the list is
    // compared.
    QCoreApplication::processEvents();
    const QList<ImageLayer*> added = addedImageLayers(*project, before);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first()->creationType(), application::LayerCreationType::BASEMAP);
    const QString file = QDir(ApplicationPaths::projectsDataPath()).filePath(added.first()->fileName());
    // Between the two fields the layer holds the colour the server painted that tile with.
    GDALDatasetH dataset = GDALOpen(file.toUtf8().constData(), GA_ReadOnly);
    // Opens the file on its own, apart from the layer, to prove that a raster GDAL can read was
    // written.
    ASSERT_TRUE(dataset) << file.toStdString();
    EXPECT_GE(GDALGetRasterCount(dataset), 3);
    double transform[6] = {};
    ASSERT_EQ(GDALGetGeoTransform(dataset, transform), CE_None);
    // Closed before the command line tool reads the same file.
    GDALClose(dataset);
    // The second value of the transform is the pixel width, from which the zoom of the tiles used
    // is worked back. The layer's zoom is therefore measured and not assumed.
    const int zoom = basemap_test::zoomOfPixelSize(transform[1]);
    const auto middle = [&](int row) {
        return items->itemAt(row)->geometry()->geoPolygons().first().boundingGeoRectangle().center();
    };
    // The point checked is halfway between the centres of the two fields: latitudes 56.000 and
    // 56.002 give 56.001. It thus tests the area between the fields and not just the fields
    // themselves.
    const QGeoCoordinate a = middle(0), b = middle(1);
    const double lat = (a.latitude() + b.latitude()) / 2, lon = (a.longitude() + b.longitude()) / 2;
    // With this option the tool takes the longitude first, then the latitude, and prints one value
    // a line for each band.
    const std::string out = tillora::testing::runCommand("gdallocationinfo -wgs84 -valonly '" + file.toStdString() + "' " +
                                                         std::to_string(lon) + " " + std::to_string(lat) + " 2>&1");
    std::istringstream values(out);
    // If the tool prints an error, a component stays at -1, which makes the colour invalid and the
    // comparison fail.
    int red = -1, green = -1, blue = -1;
    values >> red >> green >> blue;
    const QPoint tile = basemap_test::tileOf(lat, lon, zoom);
    // The server gives each tile a colour computed from its column and row, so an exact match
    // shows that the right tile lies at the right place, not merely that some tile was stored.
    EXPECT_EQ(QColor(red, green, blue), basemap_test::tileColour(tile.x(), tile.y()))
        << out << " tile " << tile.x() << "," << tile.y() << " at zoom " << zoom;
    EXPECT_GT(sidebar.shot("basemap_sidebar_after_creation.png"), 0);
    // The settings object is shared by the whole program, so the address is emptied again, and the
    // project lets go of the service before that goes out of scope.
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", QString());
    project->setCustomProperty(QStringLiteral("basemapLayerService"), QVariant());
    project->setProjectState(application::ProjectState::DEFAULT);
}

// The import page with a one-band surface model of the shared data: the page asks for the layer
// type, the answer "DSM" given by mouse imports it as a surface model.
TEST_F(WorkspaceToolScreensTest, GeoTiffImportAsksForTheLayerType)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
    if (!dsm)
        GTEST_SKIP() << "shared data not available";
    // A copy in the temporary folder keeps the import away from the shared file.
    const QString copy = QString::fromStdString(work.path().string()) + "/Surface.tif";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(dsm->string()), copy));
    ProcessingService processing(project.get());
    project->setCustomProperty(QStringLiteral("processing"), QVariant::fromValue<QObject*>(&processing));
    project->setProjectState(application::ProjectState::IMPORT);
    const QList<AbstractLayer*> before = project->layersModel()->availableLayers();

    PageWindow page(*engine, qmlFile("Sidebar/LeftSidebar/Import/ImportImages.qml"), "import", nullptr, 440);
    ASSERT_NE(page.page, nullptr);
    auto* controller = page.child<ImportImagesController>("importImagesController");
    ASSERT_NE(controller, nullptr);
    QObject* fileDialog = nullptr;
    // A type defined in QML reports its file name followed by a generated ending as its class
    // name, so only the beginning can be compared.
    for (QObject* child : page.page->findChildren<QObject*>())
        if (QString::fromLatin1(child->metaObject()->className()).startsWith("ImportImagesFileDialog"))
            fileDialog = child;
    ASSERT_NE(fileDialog, nullptr);
    // What the accepted file dialog hands over.
    fileDialog->setProperty("lastUrl", QUrl::fromLocalFile(copy));
    QSignalSpy asked(controller, &ImportImagesController::askToSetLayerType);
    // Calls the page's function as its file dialog does once a file was accepted; the system's
    // dialog itself is never opened.
    QMetaObject::invokeMethod(page.page, "importUrls", Q_ARG(QVariant, int(application::ImportImagesMode::GEO_TIFF)),
                              Q_ARG(QVariant, QVariant::fromValue(QVariantList{QUrl::fromLocalFile(copy)})));
    ASSERT_TRUE(waitFor([&] { return asked.count() > 0; }, 30000));
    // Looked up after the signal was counted, which is when the page puts the question to the
    // user.
    QObject* question = page.page->findChild<QObject*>("layerTypeSelectionDialog");
    ASSERT_NE(question, nullptr);
    // The dialog opens with a transition, and clicks before its end could miss the buttons.
    ASSERT_TRUE(waitFor([&] { return question->property("opened").toBool(); }, 5000));
    EXPECT_GT(page.shot("import_layer_type_question.png"), 0);
    auto* dsmButton = question->findChild<QQuickItem*>("dsmTypeButton");
    auto* proceed = question->findChild<QQuickItem*>("layerTypeContinueButton");
    ASSERT_TRUE(dsmButton && proceed);
    // The continue button holds the keyboard focus and shows it, also after a choice by mouse.
    EXPECT_TRUE(proceed->hasActiveFocus());
    EXPECT_TRUE(proceed->property("visualFocus").toBool());
    // Choosing by mouse must mark the type without taking the focus from the continue button, so
    // that Enter still confirms.
    clickItem(dsmButton);
    EXPECT_TRUE(dsmButton->property("checked").toBool());
    EXPECT_TRUE(proceed->hasActiveFocus());
    EXPECT_TRUE(proceed->property("visualFocus").toBool());
    EXPECT_GT(page.shot("import_layer_type_dsm.png"), 0);
    clickItem(proceed);
    // The project returns to the default state when the import is finished, which makes the state
    // the sign to wait for.
    ASSERT_TRUE(waitFor([&] { return project->projectState() == application::ProjectState::DEFAULT; }, 60000));
    const QList<ImageLayer*> added = addedImageLayers(*project, before);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first()->imageLayerType(), application::ImageLayerType::DSM);
    EXPECT_EQ(added.first()->creationType(), application::LayerCreationType::IMPORT);
    EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
    // The service is a local object and is about to be destroyed, so the project must not keep a
    // pointer to it.
    project->setCustomProperty(QStringLiteral("processing"), QVariant());
}

// The scan's summary page and the warnings dialog over what a scan found. Warnings: the summary
// with its warnings under it; in the dialog the camera without its thermal calibration file offers
// to locate it (solved once located) and only the unsupported camera's entry links to the help.
// Errors: the page shows them instead of the summary and processing cannot start.
TEST_F(WorkspaceToolScreensTest, ScanSummaryAndWarningsDialogShowWhatTheScanFound)
{
    // Gives the help address a fixed value that can be found in the text of a link. The product is
    // shared by the whole program and is reset at the end of the test.
    struct HelpProduct : TestProduct {
        QUrl cameraParametersFileKnowledgeBaseUrl() const override { return QUrl("https://example.invalid/cameras"); }
    };
    Product::setInstance(std::make_unique<HelpProduct>());
    const QString flight = QString::fromStdString(work.path().string()) + "/flight";
    ASSERT_TRUE(QDir().mkpath(flight));
    const QStringList photos{flight + "/IMG_0001.TIF", flight + "/IMG_0002.TIF", flight + "/IMG_0003.TIF"};
    // Lies outside the flight folder on purpose: finding it inside the folder later shows that the
    // back end has put it there.
    const QString thermal = QString::fromStdString(work.path().string()) + "/sequoia_therm.dat";
    // One byte is enough, as the contents are never judged: the report comes from the scripted
    // pipeline, and the files just have to exist.
    for (const QString& path : photos + QStringList{thermal}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Points to the pipeline made last, so the test can change its report afterwards. It is not
    // the owner; the back end that asked for the pipeline is.
    ScriptedPipeline* pipeline = nullptr;
    // The factory captures both variables by reference. Changing this one before the next scan
    // makes the same factory deliver a report with errors, and it also means that the factory has
    // to be removed before the test returns.
    bool withErrors = false;
    import::setPipelineFactory([&](const corv::config::Config&, const QString&) {
        auto made = std::make_unique<ScriptedPipeline>();
        corv::pipeline::DatasetReport& report = made->report;
        report.cameras.push_back(reportRecords::camera(true, "Parrot", "Sequoia", "", "4.0", "1280x960", ""));
        for (int i = 0; i < photos.size(); ++i) {
            // Starts without a position: NaN for latitude, longitude and altitude. The case with
            // warnings fills them in, the case with errors leaves them and lists the index of the
            // capture among those without GPS.
            auto capture = reportRecords::capture(qQNaN(), qQNaN(), qQNaN(), {photos[i]});
            reportRecords::setSerialNumbers(capture, {"PI040416AA0001"});
            if (!withErrors) {
                // The photos lie 0.0002 degrees apart, about 22 m, and one second apart in time:
                // 10:00:10, 10:00:11 and 10:00:12.
                capture.latitude = 56.0 + 0.0002 * i;
                capture.longitude = 9.0;
                capture.altitude = 120.0;
                capture.time = QStringLiteral("2026:05:01 10:00:%1").arg(10 + i).toStdString();
            } else {
                report.capturesWithoutGps.push_back(i);
            }
            report.captures.push_back(capture);
        }
        if (!withErrors) {
            // Two findings make the two warnings expected below: an unsupported camera, and the
            // serial number of a camera without its calibration file.
            report.cameras.push_back(reportRecords::camera(false, "Acme", "Blur 1", "", "4.0", "640x480", ""));
            report.radiometricCorrectionAvailable = true;
            report.missingThermalCalibrationSerials = {"PI040416AA0001"};
        }
        // Remembered before the ownership is moved on, since `made` is empty afterwards.
        pipeline = made.get();
        return std::unique_ptr<import::ProcessingPipeline>(std::move(made));
    });
    ProcessingService processing(project.get());
    project->setCustomProperty(QStringLiteral("processing"), QVariant::fromValue<QObject*>(&processing));
    project->setProjectState(application::ProjectState::SCAN_IMAGES_SUMMARY);
    // Runs a whole scan with a new back end and returns null if it does not finish within ten
    // seconds. The spy exists before the files are added, so a quick end is not missed.
    auto scan = [&] {
        ScanImagesBackend* backend = processing.createScanImagesBackend();
        QSignalSpy completed(backend, &ScanImagesBackend::scanningImagesCompleted);
        backend->addFilesOrFolder({QUrl::fromLocalFile(flight)});
        return completed.wait(10000) ? backend : nullptr;
    };
    ScanImagesBackend* backend = scan();
    ASSERT_NE(backend, nullptr);
    ASSERT_EQ(backend->warningsModel()->rowCount(), 2);
    ASSERT_EQ(backend->errorsModel()->rowCount(), 0) << backend->errorsModel()->data(backend->errorsModel()->index(0), ScanImagesSummaryModel::SummaryRole).toString().toStdString();

    PageWindow page(*engine, qmlFile("Workspace/Sidebar/ScanImagesSummary.qml"), "scan_summary", nullptr, 440);
    ASSERT_NE(page.page, nullptr);
    // Collects the texts of the visible items alone. The page hides the blocks it does not need,
    // so an empty list means that the user sees nothing of that kind.
    auto shown = [&](const char* name) {
        QStringList texts;
        for (QQuickItem* item : itemsNamed(page.item(), QString::fromLatin1(name)))
            if (item->isVisible())
                texts << item->property("text").toString();
        return texts;
    };
    EXPECT_EQ(shown("scanStatsText").size(), 1);
    EXPECT_EQ(shown("scanWarningText").size(), 2);
    EXPECT_TRUE(shown("scanErrorText").isEmpty());
    auto* start = page.child<QQuickItem>("startProcessingButton");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_GT(page.shot("scan_summary_warnings.png"), 0);

    PageWindow dialogWindow(*engine, qmlFile("Workspace/Dialogs/ScanImagesWarningsDialog.qml"), "scan_warnings", nullptr, 620);
    QObject* dialog = dialogWindow.page;
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(waitFor([&] { return dialog->property("opened").toBool(); }, 5000));
    // Searches from the window's content item, because a popup is placed in an overlay of the
    // window and not below the page that opened it.
    auto visibleIn = [&](const char* name) {
        QList<QQuickItem*> found;
        for (QQuickItem* item : itemsNamed(dialogWindow.window->contentItem(), QString::fromLatin1(name)))
            if (item->isVisible())
                found << item;
        return found;
    };
    // The entries are made by a list and may appear a little after the dialog has opened.
    ASSERT_TRUE(waitFor([&] { return !visibleIn("locateThermalFileButton").isEmpty(); }, 5000));
    EXPECT_EQ(visibleIn("locateThermalFileButton").size(), 1);
    // The camera's serial number is no help address: its entry has no link.
    EXPECT_TRUE(visibleIn("scanWarningHelpLink").isEmpty());
    EXPECT_TRUE(visibleIn("thermalFileSolved").isEmpty());
    EXPECT_GT(dialogWindow.shot("scan_warnings_dialog.png"), 0);
    // As the file dialog hands over the located file: the entry shows as solved.
    ASSERT_NE(pipeline, nullptr);
    // Changes what the next report will say, as a real scan would no longer miss the file. It has
    // no effect until the dialog is closed and the report renewed, so the entry stays in the list
    // and shows as solved until then.
    pipeline->report.missingThermalCalibrationSerials.clear();
    backend->setSequoiaThermDatFilePath(QUrl::fromLocalFile(thermal), "PI040416AA0001");
    EXPECT_TRUE(QFileInfo::exists(flight + "/sequoia_therm.dat"));
    ASSERT_TRUE(waitFor([&] { return !visibleIn("thermalFileSolved").isEmpty(); }, 5000));
    EXPECT_TRUE(visibleIn("locateThermalFileButton").isEmpty());
    // The list scrolls with the wheel to the unsupported camera's entry and its help link.
    const QList<QQuickItem*> list = itemsNamed(dialogWindow.window->contentItem(), "scanWarningsList");
    ASSERT_EQ(list.size(), 1);
    const QPointF wheelAt = list.first()->mapToScene(QPointF(list.first()->width() / 2, list.first()->height() / 2));
    // A list makes entries only near its visible part, so the link of the second entry does not
    // exist until the list is scrolled. The loop stops as soon as it shows, after 20 turns at the
    // latest, which keeps a missing link from hanging the test.
    for (int turn = 0; turn < 20 && visibleIn("scanWarningHelpLink").isEmpty(); ++turn) {
        // An angle of -120 is one notch of a common wheel, downwards.
        QWheelEvent wheel(wheelAt, dialogWindow.window->mapToGlobal(wheelAt), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(dialogWindow.window, &wheel);
        spin(100);
    }
    const QList<QQuickItem*> links = visibleIn("scanWarningHelpLink");
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links.first()->property("text").toString().contains("https://example.invalid/cameras"));
    EXPECT_GT(dialogWindow.shot("scan_warnings_dialog_help.png"), 0);
    // Cancel closes the dialog, which renews the report: the solved entry is gone.
    const QList<QQuickItem*> cancel = visibleIn("scanWarningsCancelButton");
    ASSERT_EQ(cancel.size(), 1);
    clickItem(cancel.first());
    ASSERT_TRUE(waitFor([&] { return !dialog->property("opened").toBool(); }, 5000));
    // The renewed report lacks the calibration warning, so of the two warnings the one about the
    // camera is left, in the model first and then on the page.
    ASSERT_TRUE(waitFor([&] { return backend->warningsModel()->rowCount() == 1; }, 5000));
    ASSERT_TRUE(waitFor([&] { return shown("scanWarningText").size() == 1; }, 5000));

    // A scan without any position: the error instead of the summary, its headline alone.
    withErrors = true;
    // The page stays open and is not told about the new back end; it has to follow the service on
    // its own.
    backend = scan();
    ASSERT_NE(backend, nullptr);
    ASSERT_TRUE(backend->importedDataHasError());
    ASSERT_TRUE(waitFor([&] { return !shown("scanErrorText").isEmpty(); }, 5000));
    EXPECT_EQ(shown("scanErrorText"), QStringList({"<b>No GPS information found in your images.</b>"}));
    EXPECT_TRUE(shown("scanStatsText").isEmpty());
    EXPECT_TRUE(shown("scanFoldersText").isEmpty());
    EXPECT_TRUE(shown("scanAcquisitionText").isEmpty());
    EXPECT_TRUE(shown("scanWarningText").isEmpty());
    // Processing has to be blocked by an error, whereas the warnings before left the button
    // enabled.
    EXPECT_FALSE(start->isEnabled());
    EXPECT_GT(page.shot("scan_summary_errors.png"), 0);

    // Leaves the state, then removes the property, while `processing` still exists.
    project->setProjectState(application::ProjectState::DEFAULT);
    project->setCustomProperty(QStringLiteral("processing"), QVariant());
    import::setPipelineFactory({});
    Product::setInstance(nullptr);
}

// Images of both kinds: the type choice offers TIFF or JPEG, and both together only where RGB and
// multispectral images may be processed in one run; Continue reads the images of the choice.
TEST_F(WorkspaceToolScreensTest, ImageTypeChoiceOffersBothKindsOnlyForCombinedProcessing)
{
    // One TIFF and two JPEG files: unequal numbers, so that the image count at the end tells which
    // kind was read, and so that the choice made in advance is a definite one.
    const QString flight = QString::fromStdString(work.path().string()) + "/mixed";
    ASSERT_TRUE(QDir().mkpath(flight));
    for (const char* name : {"a.tif", "b.jpg", "c.jpg"}) {
        QFile file(flight + "/" + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    import::setPipelineFactory([](const corv::config::Config&, const QString&) { return std::unique_ptr<import::ProcessingPipeline>(new ScriptedPipeline()); });
    ProcessingService processing(project.get());
    project->setCustomProperty(QStringLiteral("processing"), QVariant::fromValue<QObject*>(&processing));
    project->setProjectState(application::ProjectState::SCAN_IMAGES_SUMMARY);
    QQmlComponent settingsComponent(engine.get());
    // A small object with the one function the dialog asks for, answering yes. It is enough for
    // the dialog and needs none of the program's real settings.
    settingsComponent.setData("import QtQml\nQtObject { function isCombinedRGBandMSPEnabled() { return true } }", QUrl());
    std::unique_ptr<QObject> combinedOn(settingsComponent.create());
    ASSERT_NE(combinedOn, nullptr) << settingsComponent.errorString().toStdString();

    // Says whether combined processing is allowed, which button is clicked, and which kind of
    // image the scan must then report.
    struct Case {
        bool combined;
        const char* choice;
        scanImages::ScannedImageType read;
    };
    for (const Case& c : {Case{true, "restrictBothButton", scanImages::ScannedImageType::MIXED},
                          Case{false, "restrictJpgButton", scanImages::ScannedImageType::JPG}}) {
        // Clearing the entry leaves the page without settings, which has to count as "not allowed"
        // and must not break the dialog.
        if (c.combined)
            appManager->insert("settings", QVariant::fromValue(combinedOn.get()));
        else
            appManager->clear("settings");
        // Each case starts a new scan, since a back end whose scan is complete has its question
        // answered already.
        ScanImagesBackend* backend = processing.createScanImagesBackend();
        QSignalSpy asked(backend, &ScanImagesBackend::showRestrictScannedImageTypeDialog);
        QSignalSpy completed(backend, &ScanImagesBackend::scanningImagesCompleted);
        backend->addFilesOrFolder({QUrl::fromLocalFile(flight)});
        // The scan pauses at this signal until a type is chosen; nothing has been read so far.
        ASSERT_TRUE(asked.wait(10000)) << c.choice;

        PageWindow window(*engine, qmlFile("Workspace/Dialogs/RestrictScannedImageTypeDialog.qml"), "image_type", nullptr, 520);
        QObject* dialog = window.page;
        ASSERT_NE(dialog, nullptr);
        QMetaObject::invokeMethod(dialog, "open");
        ASSERT_TRUE(waitFor([&] { return dialog->property("opened").toBool(); }, 5000));
        // Finds hidden items too. The button for both kinds can therefore be checked as present
        // but not visible in the second case.
        auto find = [&](const char* name) {
            const QList<QQuickItem*> found = itemsNamed(window.window->contentItem(), QString::fromLatin1(name));
            return found.isEmpty() ? nullptr : found.first();
        };
        QQuickItem* both = find("restrictBothButton");
        ASSERT_NE(both, nullptr);
        EXPECT_EQ(both->isVisible(), c.combined) << c.choice;
        // Fewer TIFF than JPEG images: JPEG is chosen at first.
        ASSERT_NE(find("restrictJpgButton"), nullptr);
        EXPECT_TRUE(find("restrictJpgButton")->property("checked").toBool()) << c.choice;
        EXPECT_GT(window.shot(QStringLiteral("image_type_choice_%1.png").arg(c.combined ? "combined" : "single")), 0);
        // In the first case this changes the choice made in advance; in the second it clicks the
        // button that is already chosen, which must stay chosen.
        clickItem(find(c.choice));
        EXPECT_TRUE(find(c.choice)->property("checked").toBool()) << c.choice;
        EXPECT_FALSE(find("restrictTifButton")->property("checked").toBool()) << c.choice;
        clickItem(find("restrictContinueButton"));
        ASSERT_TRUE(waitFor([&] { return completed.count() > 0; }, 10000)) << c.choice;
        EXPECT_EQ(backend->scanImagesSummary()->scannedImageType(), c.read) << c.choice;
        // Both kinds together are 1 + 2 = 3 images, JPEG alone 2.
        EXPECT_EQ(backend->scanImagesSummary()->imageCount(), c.read == scanImages::ScannedImageType::MIXED ? 3 : 2)
            << c.choice;
    }
    // The settings object is destroyed with this function, so the map must not keep pointing to
    // it.
    appManager->clear("settings");
    project->setProjectState(application::ProjectState::DEFAULT);
    project->setCustomProperty(QStringLiteral("processing"), QVariant());
    import::setPipelineFactory({});
}

// The workspace helper asks the open project of the importing file's AppManager for its state.
TEST(WorkspaceHelpers, HasProjectStateReadsTheOpenProject)
{
    tillora::testing::guiApplication();
    // A property map is enough for a project here, since the script reads nothing but the state
    // from it.
    QQmlPropertyMap project;
    project.insert("projectState", 3);
    QQmlPropertyMap appManager;
    appManager.insert("currentProject", QVariant::fromValue<QObject*>(&project));
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("AppManager", &appManager);
    QQmlComponent component(&engine);
    // The helper is imported by its full address from a QML text of the test. It sees "AppManager"
    // through the context of the file that imports it, which is what this test is about.
    component.setData(QStringLiteral(R"QML(
import QtQml
import "%1/TellanHelpers.js" as Helpers
QtObject {
    function states() { return [Helpers.hasProjectState(3), Helpers.hasProjectState(4)] }
}
)QML")
                          .arg(QUrl::fromLocalFile(QStringLiteral(TILLORA_WORKSPACE_QML)).toString())
                          .toUtf8(),
                      QUrl::fromLocalFile(QStringLiteral(TILLORA_WORKSPACE_QML) + "/HelpersTest.qml"));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    // Runs the function anew at each call, so the second call sees the changed project and no
    // value is kept from the first.
    const auto call = [&] {
        QVariant result;
        QMetaObject::invokeMethod(object.get(), "states", Q_RETURN_ARG(QVariant, result));
        return result.toList();
    };
    EXPECT_EQ(call(), (QVariantList{true, false}));
    // Without an open project the answer has to be false for any state, with no error in the
    // script.
    appManager.insert("currentProject", QVariant::fromValue<QObject*>(nullptr));
    EXPECT_EQ(call(), (QVariantList{false, false}));
}
