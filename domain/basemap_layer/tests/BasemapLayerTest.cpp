/*
 * Runs the basemap layer, its back end and its service against an open project in a temporary
 * folder, with map tiles painted by a server on 127.0.0.1. The creation tests put the project into
 * the basemap state, start a creation, run the event loop until it ends and then read the selected
 * layer, the signals and the analytics event. The service tests drive the project state instead
 * and watch the boundary tool and the map overlay. Settings, storage and the current project are
 * process-wide, so a value left in them carries over to the next test.
 */
#include "BasemapLayerTestAccess.h"
#include "BasemapTestSupport.h"

#include "basemap_layer/BasemapLayerBackend.h"
#include "basemap_layer/BasemapLayerModule.h"
#include "basemap_layer/BasemapLayerService.h"
#include "basemap_layer/models/BasemapLayer.h"

#include "TestProduct.h"
#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/MixpanelService.h"

#include "testing/QtTestApplication.h"
#include "testing/SandboxedHome.h"
#include "testing/Command.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include "geometryio/GeometryExtFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using basemap_layer::BasemapLayerBackend;
using basemap_test::box;
using basemap_test::LogCapture;
using basemap_test::SyntheticTileServer;
using Group = corv::geometry::GeometryGroup<corv::coordinates::LatLng>;

namespace basemap_layer {
struct BasemapLayerBackendProbe {
    static double roundedToTenth(double value) { return BasemapLayerBackend::roundedToTenth(value); }
    static bool isCreating(const BasemapLayerBackend& backend) { return backend.isCreating(); }
    // Waits until the running creation has ended (its workflow is released).
    static bool waitForCreationEnd(const BasemapLayerBackend& backend, int milliseconds)
    {
        // qWaitFor runs the event loop between its checks, which lets replies and queued signals
        // of the creation arrive; a plain sleep on this thread would hold them up. It returns
        // false when the time runs out, so callers assert on it.
        return QTest::qWaitFor([&] { return !backend.isCreating(); }, milliseconds);
    }
};
} // namespace basemap_layer

struct EditableGeometryItemTestAccess {
    static bool areaSizeValid(const EditableGeometryItem& item) { return item.areaSizeValid(); }
};

namespace {


// An empty open project with its own projects folder and database.
struct OpenProject {
    // Declared before the project so that it is destroyed after it: the destructor body unloads
    // the project while its folder and database still exist, and the folder goes last.
    tillora::testing::TempDir root;
    std::shared_ptr<Project> project;

    OpenProject()
    {
        // One sandboxed home serves the whole program. The first test that opens a project makes
        // it, before any setting is touched, and it stays until exit, while each fixture still
        // gets a root of its own.
        static tillora::testing::SandboxedHome home;
        GDALAllRegister();
        if (!Product::instance())
            Product::setInstance(std::make_unique<TestProduct>());
        // Made once per process and kept until exit. The test that rebuilds a layer from storage
        // relies on the factory of this module.
        static basemap_layer::BasemapLayerModule module;
        // Location and storage are set before the project is created, so that it starts out in
        // this fixture's folder and not in that of the test before.
        ApplicationSettings::instance()->setProjectsLocation(QString::fromStdString(root.path().string()));
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        auto* storage = new json_storage::JsonStorage(1);
        StorageProvider::setStorage(storage);
        storage->open(QString::fromStdString((root.path() / "DB").string()) + "/");
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Farm", {}));
        project = ProjectService::instance()->currentProject();
    }
    ~OpenProject()
    {
        // The fixture's own reference goes first; otherwise it would keep the project alive beyond
        // the unload.
        project.reset();
        ProjectService::instance()->unloadCurrentProject();
    }
};

// Builds a storage record with the type numbers of a basemap: an image layer, of the orthomosaic
// kind, created as a basemap. The caller owns it. When it is dereferenced straight into a layer's
// constructor, it is gone at the end of that statement. The tests pass the name of a file that
// does not exist, so such a layer has no raster behind it.
std::unique_ptr<data::storage::Layer> basemapRecord(const QString& fileName)
{
    auto owned = std::make_unique<data::storage::Layer>();
    data::storage::Layer& record = *owned;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName("Basemap");
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    record.setCreationType(static_cast<int>(application::LayerCreationType::BASEMAP));
    record.setFileName(fileName);
    return owned;
}

} // namespace

TEST(BasemapLayer, OptionsAndBorderFlag)
{
    OpenProject open;
    BasemapLayer layer(*basemapRecord("missing.tif"), open.project->imageManager());
    // A record without options gives the defaults: border shown and no source.
    EXPECT_TRUE(layer.borderVisible());
    EXPECT_TRUE(layer.source().isEmpty());
    QSignalSpy options(&layer, &BasemapLayer::optionsChanged);
    QSignalSpy border(&layer, &BasemapLayer::borderVisibleChanged);

    // The same JSON form: nothing.
    layer.setOptions(layer.options());
    EXPECT_EQ(options.count(), 0);

    // Only a source: the flag stays.
    layer.setOptions(QJsonObject{{"basemapSource", "Satellite"}});
    EXPECT_EQ(layer.source(), "Satellite");
    EXPECT_TRUE(layer.borderVisible());
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(border.count(), 0);

    // The legacy key alone: source cleared, border hidden, no border signal on this path.
    layer.setOptions(QJsonObject{{"borderVisible", false}});
    // A key that is left out works differently for the two options: an absent source empties the
    // source, as here, while an absent border flag keeps its value, as in the step before.
    EXPECT_TRUE(layer.source().isEmpty());
    EXPECT_FALSE(layer.borderVisible());
    EXPECT_EQ(options.count(), 2);
    EXPECT_EQ(border.count(), 0);
    // The flag came in as borderVisible but goes out as showBasemapLayerBorder, and the source key
    // is written even when it is empty.
    EXPECT_EQ(layer.options(), (QJsonObject{{"basemapSource", ""}, {"showBasemapLayerBorder", false}}));

    // The flag: both signals; the same value: none.
    layer.setBorderVisible(true);
    EXPECT_EQ(border.count(), 1);
    EXPECT_EQ(options.count(), 3);
    layer.setBorderVisible(true);
    EXPECT_EQ(border.count(), 1);
    EXPECT_EQ(options.count(), 3);
}

TEST(BasemapLayer, SimplifyToleranceGrowsWithTheFootprint)
{
    struct Row {
        double area;
        double tolerance;
    };
    // Zero, negative, NaN and infinite areas fall back to the smallest tolerance, 5e-6 degrees.
    // Infinity thus does not count as a very large field, which would get the upper limit of
    // 1.2e-4, as 1e12 does.
    for (const Row& row : {Row{0.0, 5e-6}, Row{-1.0, 5e-6}, Row{std::nan(""), 5e-6}, Row{INFINITY, 5e-6},
                           Row{3e7, 5e-6 + 1.15e-4 * (1 - std::exp(-1.0))}, Row{1e12, 1.2e-4}}) {
        EXPECT_NEAR(BasemapLayerTestAccess::simplifyTolerance(row.area), row.tolerance, 1e-12) << row.area;
    }
    // The same value as a plain number: at 3e7 square metres the factor is 1 - 1/e = 0.632, so
    // 5e-6 + 1.15e-4 * 0.632 = 7.77e-5.
    EXPECT_NEAR(BasemapLayerTestAccess::simplifyTolerance(3e7), 7.77e-5, 1e-7);
}

TEST(BasemapLayer, MissingRasterGivesNoBoundaryAndTriesAgain)
{
    OpenProject open;
    BasemapLayer layer(*basemapRecord("missing.tif"), open.project->imageManager());
    QSignalSpy changed(&layer, &BasemapLayer::boundaryGeometryItemChanged);
    // Two rounds show that the failure is not remembered: with a fresh LogCapture in each, the
    // second call has to look for the raster and log again by itself.
    for (int i = 0; i < 2; ++i) {
        LogCapture log;
        EXPECT_EQ(layer.boundaryGeometryItem(), nullptr);
        EXPECT_TRUE(log.contains("BasemapLayer: No ortho data for basemap boundary geometry"));
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST(BasemapLayer, FactoryRebuildsBasemapLayers)
{
    OpenProject open;
    basemap_layer::BasemapLayerFactory factory;
    EXPECT_EQ(factory.layerType(), 3);
    auto record = basemapRecord("missing.tif");
    record->basemapOptions().setBasemapSource("Street");
    // The factory hands over a raw pointer that the caller must delete, so it goes into a
    // unique_ptr at once. The cast below then shows which subclass was made.
    std::unique_ptr<ImageLayer> layer(factory.createLayer(*record, open.project->imageManager()));
    auto* basemap = qobject_cast<BasemapLayer*>(layer.get());
    ASSERT_TRUE(basemap);
    EXPECT_EQ(basemap->source(), "Street");
}

TEST(BasemapLayerBackend, BufferPreviewSignalsOnlyOnChange)
{
    BasemapLayerBackend backend;
    QSignalSpy preview(&backend, &BasemapLayerBackend::basemapBufferPreviewChanged);
    QSignalSpy buffer(&backend, &BasemapLayerBackend::basemapAddBufferChanged);
    GeometryItem item(application::GeometryType::POLYGON);
    backend.setBasemapBufferPreview(&item, false);
    EXPECT_EQ(preview.count(), 1);
    EXPECT_EQ(buffer.count(), 1);
    backend.setBasemapBufferPreview(&item, false);
    EXPECT_EQ(preview.count(), 1);
    // The item is the same and just the flag differs, yet the preview signal fires as well: item
    // and flag count as one state, and a change of the flag is announced through both signals.
    backend.setBasemapBufferPreview(&item, true);
    EXPECT_EQ(preview.count(), 2);
    EXPECT_EQ(buffer.count(), 2);
    EXPECT_TRUE(backend.basemapBufferPreview() && backend.basemapAddBuffer());
}

TEST(BasemapLayerBackend, RefusesEmptyGeometryAndMissingProject)
{
    BasemapLayerBackend backend;
    {
        LogCapture log;
        backend.createLayer(Group{}, "x", "Satellite", false);
        EXPECT_TRUE(log.contains("BasemapLayerBackend: Geometry is empty"));
    }
    // Makes sure that no project is current, whatever ran before. The box below is not empty, so
    // the call gets past the geometry check and stops at the project check.
    ProjectService::instance()->unloadCurrentProject();
    LogCapture log;
    backend.createLayer(Group{box(46.5250, 6.5650, 46.5225, 6.5690)}, "x", "Satellite", false);
    EXPECT_TRUE(log.contains("BasemapLayerBackend: Project no longer valid"));
    // A refused call must not leave the back end marked as busy, since the next call would then be
    // turned down as a second creation.
    EXPECT_FALSE(basemap_layer::BasemapLayerBackendProbe::isCreating(backend));
}

TEST(BasemapLayerBackend, AnalyticsLocationIsRoundedToATenth)
{
    EXPECT_NEAR(basemap_layer::BasemapLayerBackendProbe::roundedToTenth(46.5237), 46.5, 1e-12);
    // A negative value goes to the nearest tenth too: -6.56 gives -6.6, where cutting the digits
    // off would give -6.5.
    EXPECT_NEAR(basemap_layer::BasemapLayerBackendProbe::roundedToTenth(-6.56), -6.6, 1e-12);
}

// Two ticked boundaries with the buffer on: the capture and import make a basemap layer of the
// project, its options and border are kept and it comes back from storage as a basemap layer.
TEST(BasemapLayerBackend, CreatesALayerFromLoopbackTilesOverTwoBoundaries)
{
    OpenProject open;
    SyntheticTileServer server;
    // Sends the satellite map's requests to the local server. MapSettings outlives the test but
    // the server does not, so the entry is overwritten once the creation has ended.
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", server.urlTemplate());
    open.project->mapService()->setMapType(application::MapType::SATELLITE);
    open.project->setProjectState(application::ProjectState::BASEMAP_LAYER);

    BasemapLayerBackend backend;
    GeometryItem buffer(application::GeometryType::POLYGON);
    backend.setBasemapBufferPreview(&buffer, true);
    QSignalSpy exiting(&backend, &BasemapLayerBackend::aboutToExit);
    QSignalSpy events(MixpanelService::instance(), &MixpanelService::eventReceived);
    // The first field ends at 46.5235, 6.5668 and the second starts at 46.5232, 6.5672. That
    // leaves a gap of about 30 metres in both directions, which the outline must keep open to give
    // two polygons later.
    const Group fields{box(46.5250, 6.5650, 46.5235, 6.5668), box(46.5232, 6.5672, 46.5222, 6.5690)};
    backend.createLayer(fields, "Field basemap", "Satellite", false);
    // createLayer returns while the creation still runs, so the overlapping call below meets a
    // busy back end. It must be refused without touching the first run: the layer found later
    // bears the first name, and there is one analytics event.
    ASSERT_TRUE(basemap_layer::BasemapLayerBackendProbe::isCreating(backend));
    {
        LogCapture log;
        backend.createLayer(fields, "Again", "Satellite", false);
        EXPECT_TRUE(log.contains("A layer creation is already running"));
    }
    ASSERT_TRUE(basemap_layer::BasemapLayerBackendProbe::waitForCreationEnd(backend, 120000));
    EXPECT_FALSE(basemap_layer::BasemapLayerBackendProbe::isCreating(backend));
    EXPECT_EQ(exiting.count(), 1);
    // A creation that succeeds takes the project out of the basemap state by itself; the test does
    // not set DEFAULT.
    EXPECT_EQ(open.project->projectState(), application::ProjectState::DEFAULT);
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", QString());

    // Added, selected and centred.
    auto* layer = qobject_cast<BasemapLayer*>(open.project->selectedLayer());
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->displayName(), "Field basemap");
    EXPECT_EQ(layer->source(), "Satellite");
    EXPECT_TRUE(layer->borderVisible());
    GeometryItem* border = layer->boundaryGeometryItem();
    ASSERT_TRUE(border);
    EXPECT_EQ(border->visualType(), geometry::VisualGeometryType::BOUNDARY_TOPS);
    // Two separate fields: two outlines.
    EXPECT_EQ(border->geoPolygons().size(), 2);

    // One analytics event for the new layer: its area in hectares, the source and the place
    // rounded to a tenth of a degree.
    QList<QMultiMap<QString, QVariant>> created;
    // Each recorded signal holds the event's name and then its properties. Other events may arrive
    // during the creation, so they are filtered by name before counting.
    for (const auto& event : events)
        if (event[0].toString() == "BASEMAP_LAYER_CREATED")
            created.append(event[1].value<QMultiMap<QString, QVariant>>());
    ASSERT_EQ(created.size(), 1);
    const auto& properties = created.first();
    EXPECT_EQ(properties.value("LAYER_NAME").toString(), "Field basemap");
    EXPECT_EQ(properties.value("LAYER_ID").toString(), layer->id().toString(QUuid::WithoutBraces));
    EXPECT_GT(properties.value("BASE_LAYER_GSD").toDouble(), 0.0);
    EXPECT_EQ(properties.value("CURRENT_MAP_SOURCE").toString(), "Satellite");
    EXPECT_FALSE(properties.value("IS_CUSTOM_BASEMAP").toBool());
    EXPECT_FALSE(properties.value("OBSTACLES_SELECTED").toBool());
    // The area is that of the requested fields, in square metres divided by 10000, not that of the
    // outline found in the raster. The fields cover roughly 3.8 hectares, so the next check, above
    // 1 hectare, also rules out that both sides merely agree on zero.
    EXPECT_NEAR(properties.value("BOUNDARY_AREA").toDouble(), corv::geometryio::totalUnionArea(fields) / 10000, 1e-9);
    EXPECT_GT(properties.value("BOUNDARY_AREA").toDouble(), 1.0);
    EXPECT_NEAR(properties.value("LAYER_LOCATION_LAT").toDouble(), 46.5, 1e-9);
    EXPECT_NEAR(properties.value("LAYER_LOCATION_LONG").toDouble(), 6.6, 1e-9);

    // From storage: rebuilt through the module's factory with its options.
    ASSERT_EQ(LayerService::instance().saveLayer(layer), application::SaveResult::SUCCEEDED);
    const auto stored = StorageProvider::storage()->layer(layer->id());
    ASSERT_TRUE(stored);
    const auto rebuilt = LayerService::instance().createLayer(ApplicationPaths::projectsDataPath(), *stored,
                                                              open.project->imageManager());
    // Takes ownership before the next assertion can return early, so the rebuilt layer is freed
    // either way.
    std::unique_ptr<AbstractLayer> owned(rebuilt.layer);
    auto* reopened = qobject_cast<BasemapLayer*>(rebuilt.layer);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->options(), layer->options());
    EXPECT_EQ(reopened->fileName(), layer->fileName());
}

// The border of a raster with two fields in its alpha band against gdal_polygonize.py and the
// geodesic areas of its polygons from ogrinfo; the tolerance formula against Python.
TEST(BasemapLayer, BorderAgreesWithGdalPolygonize)
{
    if (!tillora::testing::hasCommand("gdal_polygonize.py") || !tillora::testing::hasCommand("ogrinfo"))
        GTEST_SKIP() << "GDAL's command-line tools are not available";
    GDALAllRegister();
    tillora::testing::TempDir dir;
    const std::string raster = (dir / "basemap.tif").string();
    {
        const char* options[] = {"ALPHA=YES", nullptr};
        // The dataset is closed at the end of this block, which completes the file on disk; the
        // border code and gdal_polygonize.py both open it by its path afterwards.
        std::unique_ptr<GDALDataset> dataset(GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
            raster.c_str(), 800, 600, 4, GDT_Byte, const_cast<char**>(options)));
        // A north-up grid with pixels of one Web Mercator metre, its corner near 46.5 degrees
        // north and 6.6 degrees east. Such a metre is only about 0.69 m on the ground there, so a
        // pixel count is no measure of the area and the reference is computed geodesically.
        double transform[6] = {730000, 1, 0, 5860000, 0, -1};
        dataset->SetGeoTransform(transform);
        OGRSpatialReference mercator;
        mercator.importFromEPSG(3857);
        dataset->SetSpatialRef(&mercator);
        std::vector<unsigned char> pixels(800 * 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                // The disc covers columns 51 to 449 and the block columns 501 to 739. The 51
                // transparent columns between them keep the shapes apart, hence the two polygons
                // expected below.
                const bool disc = (x - 250) * (x - 250) + (y - 300) * (y - 300) < 200 * 200;
                const bool block = std::abs(x - 620) < 120 && std::abs(y - 250) < 180;
                pixels[std::size_t(y) * 800 + x] = (disc || block) ? 255 : 0;
            }
        for (int band = 1; band <= 4; ++band)
            ASSERT_EQ(dataset->GetRasterBand(band)->RasterIO(GF_Write, 0, 0, 800, 600, pixels.data(), 800, 600,
                                                             GDT_Byte, 0, 0),
                      CE_None);
    }
    // Without a parent the item belongs to the caller.
    std::unique_ptr<GeometryItem> border(BasemapLayerTestAccess::buildBoundaryFromOrthomosaic(QString::fromStdString(raster), nullptr));
    ASSERT_TRUE(border);
    const auto geometry = border->toGeometry(false, true);
    const double ours = corv::geometryio::totalUnionArea(corv::geometry::GeometryGroup<>{geometry});

    const std::string gpkg = (dir / "border.gpkg").string();
    tillora::testing::runCommand("gdal_polygonize.py -q -b 4 '" + raster + "' -f GPKG '" + gpkg + "' out DN > /dev/null 2>&1");
    // Polygonizing can also turn the transparent background into polygons, with DN 0, so DN=255
    // keeps just the two fields. The geometry is transformed to longitude and latitude first,
    // because the second argument of ST_Area asks for an area on the ellipsoid, which needs
    // geographic coordinates.
    const std::string info = tillora::testing::runCommand(
        "ogrinfo -q -dialect SQLite -sql \"SELECT COUNT(*) AS n, SUM(ST_Area(ST_Transform(geom,4326),1)) AS area "
        "FROM out WHERE DN=255\" '" + gpkg + "' 2>/dev/null");
    const auto number = [&](const std::string& key) {
        // ogrinfo prints a field in the form "n (Integer) = 2": the key with its bracket is found
        // first, then the text after the next "= " is read as a number, here 2. An absent key
        // gives -1, which the assertion on the area turns into a failure that shows ogrinfo's
        // output.
        const auto at = info.find(key + " (");
        return at == std::string::npos ? -1.0 : std::stod(info.substr(info.find("= ", at) + 2));
    };
    ASSERT_GT(number("area"), 0) << info;
    EXPECT_EQ(int(number("n")), 2);
    EXPECT_EQ(geometry.parts.size(), 2u);
    // The simplification (about 1e-5 degrees here) moves the outline by less than a metre.
    EXPECT_NEAR(ours, number("area"), 0.01 * number("area"));

    // Python prints one line for each area. Ten decimals in exponent form leave a rounding error
    // of at most 5e-16 for the third value, 7.77e-5, which fits within the 1e-15 allowed below.
    const auto out = tillora::testing::runCommandChecked(
        "/usr/bin/python3 -c \"import math\nfor a in (0,1e4,3e7,1e9):\n  print('%.10e' % (5e-6+1.15e-4*(1-math.exp(-a/3e7)) if a>0 else 5e-6))\"");
    if (!out)
        GTEST_SKIP() << "python3 not available";
    std::istringstream lines(*out);
    // The areas must stand in the order of the Python loop, as each pass reads the next line. A
    // missing line leaves expected at 0 and the check fails.
    for (const double area : {0.0, 1e4, 3e7, 1e9}) {
        double expected = 0;
        lines >> expected;
        EXPECT_NEAR(BasemapLayerTestAccess::simplifyTolerance(area), expected, 1e-15) << area;
    }
}

// With the custom basemap shown, the capture takes its tiles from the user's custom URL and
// leaves the map settings and the map's type as they are: nothing is written to them, not even
// for a moment.
TEST(BasemapLayerBackend, CustomBasemapCaptureLeavesTheMapSettingsAlone)
{
    OpenProject open;
    SyntheticTileServer custom;
    MapSettings* settings = MapSettings::instance();
    settings->setCustomBasemapUrl(custom.urlTemplate());
    MapService* maps = open.project->mapService();
    maps->setMapType(application::MapType::CUSTOM);
    open.project->setProjectState(application::ProjectState::BASEMAP_LAYER);
    // The spies are made after the set-up, so its own changes of URL and type do not count. From
    // here on, even a change that is put back later would show up as a signal.
    QSignalSpy urlChanged(settings, &MapSettings::customBasemapUrlChanged);
    QSignalSpy typeChanged(maps, &MapService::mapTypeChanged);

    BasemapLayerBackend backend;
    // Only a creation that succeeds leaves the mode.
    QSignalSpy exiting(&backend, &BasemapLayerBackend::aboutToExit);
    backend.createLayer(Group{box(46.5250, 6.5650, 46.5238, 6.5666)}, "", "Custom", false);
    ASSERT_TRUE(basemap_layer::BasemapLayerBackendProbe::waitForCreationEnd(backend, 120000));
    EXPECT_EQ(exiting.count(), 1);
    // A finished creation does not tell where its tiles came from; requests seen by this server
    // do.
    EXPECT_GT(custom.requestCount(), 0);
    EXPECT_EQ(urlChanged.count(), 0);
    EXPECT_EQ(typeChanged.count(), 0);
    EXPECT_EQ(settings->customBasemapUrl(), custom.urlTemplate());
    EXPECT_EQ(maps->mapType(), application::MapType::CUSTOM);
    auto* layer = qobject_cast<BasemapLayer*>(open.project->selectedLayer());
    ASSERT_TRUE(layer);
    // No name given: the translated default.
    EXPECT_EQ(layer->displayName(), "Basemap layer");
    EXPECT_EQ(layer->source(), "Custom");

    // A custom URL that is not an http or https template: refused before any request.
    settings->setCustomBasemapUrl(QStringLiteral("file:///etc/{z}/{x}/{y}"));
    // The creation that succeeded has left the basemap state, so it is entered again. The later
    // check that the state is still BASEMAP_LAYER then shows that a failed creation stays in the
    // mode.
    open.project->setProjectState(application::ProjectState::BASEMAP_LAYER);
    const int before = custom.requestCount();
    exiting.clear();
    LogCapture log;
    backend.createLayer(Group{box(46.5250, 6.5650, 46.5238, 6.5666)}, "", "Custom", false);
    ASSERT_TRUE(basemap_layer::BasemapLayerBackendProbe::waitForCreationEnd(backend, 60000));
    EXPECT_EQ(exiting.count(), 0);
    EXPECT_EQ(open.project->projectState(), application::ProjectState::BASEMAP_LAYER);
    EXPECT_EQ(custom.requestCount(), before);
    settings->setCustomBasemapUrl(QString());
}

// The back end goes (the workspace leaves the mode) while a creation runs: the workflow is
// cancelled and ends without waiting for the rest of the tiles, and no layer is added.
TEST(BasemapLayerBackend, LeavingTheModeDuringACreationCancelsIt)
{
    OpenProject open;
    SyntheticTileServer server;
    // Slow answers keep the creation busy past the 600 ms wait below. With an undelayed server it
    // might have finished by then, leaving nothing to cancel.
    server.setDelay(200);
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", server.urlTemplate());
    open.project->mapService()->setMapType(application::MapType::SATELLITE);
    open.project->setProjectState(application::ProjectState::BASEMAP_LAYER);
    auto backend = std::make_unique<BasemapLayerBackend>();
    backend->createLayer(Group{box(46.5260, 6.5640, 46.5220, 6.5700)}, "Slow", "Satellite", false);
    ASSERT_TRUE(basemap_layer::BasemapLayerBackendProbe::isCreating(*backend));
    QTest::qWait(600);
    // The clock covers the destruction alone. The bound leaves room for answers already under way,
    // at 200 ms each.
    QElapsedTimer timer;
    timer.start();
    backend.reset();
    EXPECT_LT(timer.elapsed(), 5000);
    MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", QString());
    // A creation that succeeds selects its layer, so finding no selected basemap layer shows that
    // none was added.
    EXPECT_EQ(qobject_cast<BasemapLayer*>(open.project->selectedLayer()), nullptr);
}

namespace {

// A square of `side` metres around a point in Denmark, as the map draws a boundary.
QGeoPolygon squareAround(double side)
{
    const QGeoCoordinate centre(55.0, 10.0);
    // This is half the diagonal, the distance from the centre to a corner, because the corners are
    // placed along the azimuths 315, 45, 135 and 225. For a side of 12000 it is 6000 * 1.414 =
    // 8485 metres.
    const double half = side / 2 * std::sqrt(2.0);
    return QGeoPolygon(QList<QGeoCoordinate>{centre.atDistanceAndAzimuth(half, 315), centre.atDistanceAndAzimuth(half, 45),
                                             centre.atDistanceAndAzimuth(half, 135), centre.atDistanceAndAzimuth(half, 225)});
}

// The boundary drawn from a first click and then given `shape`; whether its area is accepted.
bool drawBoundary(BoundaryBackend& boundaries, const QGeoPolygon& shape)
{
    // The first click creates the editable item; its geometry is then replaced by the whole shape,
    // which spares clicking each corner, and the area check is asked about that shape.
    boundaries.addBoundaryStart(geometry::VisualGeometryType::BOUNDARY);
    boundaries.addBoundaryGeometry(shape.perimeter().first());
    EditableGeometryItem* drawn = boundaries.editableBoundary() ? boundaries.editableBoundary()->geometry() : nullptr;
    // The ASSERT macros need a function that returns void, so the failure is added by hand. It has
    // to be recorded, because the false returned here would otherwise pass for a refused area
    // where the caller expects one.
    if (!drawn) {
        ADD_FAILURE() << "no boundary is being drawn";
        return false;
    }
    drawn->setGeoPolygons({shape});
    return EditableGeometryItemTestAccess::areaSizeValid(*drawn);
}

} // namespace

// A boundary drawn from the basemap tool is refused above 100 km² (the basemap capture would be
// too large); one drawn after leaving the tool is not limited.
TEST(BasemapLayerService, AreaCheckReachesTheBoundaryDrawnFromTheTool)
{
    OpenProject open;
    Project& project = *open.project;
    project.createBoundaryBackend();
    ASSERT_NE(project.boundaryBackend(), nullptr);
    // The service follows the project current when it is made.
    basemap_layer::BasemapLayerService service;

    project.setProjectState(application::ProjectState::BASEMAP_LAYER);
    ASSERT_NE(service.basemapLayerBackend(), nullptr);
    // Switches the project from BASEMAP_LAYER to BOUNDARY itself. Coming this way puts the limit
    // in force; reaching BOUNDARY from DEFAULT, as at the end of this test, does not.
    service.basemapLayerBackend()->startBoundaryCreation();
    ASSERT_EQ(project.projectState(), application::ProjectState::BOUNDARY);
    EXPECT_FALSE(drawBoundary(*project.boundaryBackend(), squareAround(12000))); // 144 km²
    EXPECT_TRUE(drawBoundary(*project.boundaryBackend(), squareAround(12000)))
        << "a second boundary of the same entry is not checked again";

    project.setProjectState(application::ProjectState::BASEMAP_LAYER);
    service.basemapLayerBackend()->startBoundaryCreation();
    EXPECT_TRUE(drawBoundary(*project.boundaryBackend(), squareAround(9000))); // 81 km²

    // Left without drawing: the next boundary, outside the tool, has no limit.
    project.setProjectState(application::ProjectState::BASEMAP_LAYER);
    service.basemapLayerBackend()->startBoundaryCreation();
    // Passing through DEFAULT must drop the check that was set up but not used. If it survived,
    // the 144 km² square below would be refused like the first one above.
    project.setProjectState(application::ProjectState::DEFAULT);
    project.setProjectState(application::ProjectState::BOUNDARY);
    EXPECT_TRUE(drawBoundary(*project.boundaryBackend(), squareAround(12000)));
}

// Leaving the tool shows every boundary again, none clickable, and the annotations.
TEST(BasemapLayerService, LeavingTheToolRestoresTheMapOverlay)
{
    OpenProject open;
    Project& project = *open.project;
    MapOverlayController* overlay = project.mapOverlayController();
    ASSERT_NE(overlay, nullptr);
    // The service follows the project current when it is made.
    basemap_layer::BasemapLayerService service;
    project.setProjectState(application::ProjectState::BASEMAP_LAYER);
    ASSERT_NE(service.basemapLayerBackend(), nullptr);
    // The three values are the opposite of those expected at the end, and they are set after the
    // mode is entered, so the checks cannot pass on settings that were there already.
    overlay->setOnlyCheckedBoundariesVisible(true);
    overlay->setBoundariesClickEnabled(true);
    overlay->setAnnotationsVisible(false);
    // Emitting the signal directly tests how the service reacts to it without running a creation.
    emit service.basemapLayerBackend()->aboutToExit();
    EXPECT_FALSE(overlay->onlyCheckedBoundariesVisible());
    EXPECT_FALSE(overlay->overlaySettings().boundariesClickEnabled);
    EXPECT_TRUE(overlay->annotationsVisible());
}
