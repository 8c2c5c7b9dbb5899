// The basemap region page and the Boundaries page over an open project with the real orthophoto:
// capture outline (hull, buffer, holes, obstacles), size limit, layer name, leaving the mode.
#include "tellan/controllers/BasemapLayerController.h"
#include "tellan/controllers/BoundariesController.h"

#include "BoundaryItemsFixture.h"
#include "ProjectFixture.h"
#include "RenderTestSupport.h"

#include "core/FileService.h"
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "core/VectorFiles.h"
#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QSignalSpy>

#include <sstream>

#include <gtest/gtest.h>

namespace tellan::controllers {
// The controller's capture, its names and its layer requests, which only tests reach.
struct BasemapLayerControllerTestAccess {
    // The tests use it to prove that their fields lie on both sides of the limit; the controller
    // decides by its own value.
    static constexpr double kAreaLimit = 1e8; // the controller's area limit, square metres
    static bool captureAreaTooLarge(const BasemapLayerController& c) { return c.captureAreaTooLarge(); }
    // With creation set, the outline has field holes and ticked obstacles cut out, as a layer
    // request gets it. The result is empty when there is nothing to capture.
    static std::optional<BasemapLayerController::Geometries> captureGeometry(const BasemapLayerController& c, bool creation)
    {
        return c.captureGeometry(creation);
    }
    static QString layerName(const QString& boundary, const QString& source)
    {
        return BasemapLayerController::layerName(boundary, source);
    }
    // The handler receives the outline, name, source and obstacle flag of a createLayer() call, so
    // a test can look at the request itself.
    static void setLayerRequestHandler(BasemapLayerController& c, BasemapLayerController::LayerRequest handler)
    {
        c.setLayerRequestHandler(std::move(handler));
    }
};
} // namespace tellan::controllers


using geometry::VisualGeometryType;
using tellan::controllers::BasemapLayerController;
using tellan::controllers::BoundariesController;

namespace {

// Holds copies, because the handler gets its arguments by reference and the tests read them after
// createLayer() has returned.
struct Request {
    BasemapLayerController::Geometries capture;
    QString name, source;
    bool obstacles = false;
};

class BasemapLayerControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the project and the controllers are Qt objects that need a running
        // application object.
        tillora::testing::guiApplication();
        const auto ortho = rendertest::orthophoto();
        // Skipping leaves open and items null. The test body is then not run, but TearDown() still
        // is, so it has to cope with a project that was never opened.
        if (!ortho)
            GTEST_SKIP() << "shared data (orthophoto) is not present";
        open = std::make_unique<rendertest::OpenProject>(*ortho);
        items = qobject_cast<LayerItemsModel*>(open->project->boundaryLayer()->layerItemsModel());
        centre = open->region.center();
        // The expected names depend on this: a satellite map gives "Satellite map" as the source,
        // a street map "Street map".
        open->project->mapService()->setMapType(application::MapType::SATELLITE);
        // Both map types have tiles to capture unless a test takes them away.
        MapSettings::instance()->setValue("Deployment", "SatelliteTileUrl", "https://tiles.invalid/s/{z}/{x}/{y}.jpg");
        // The host lies in the reserved invalid domain and never resolves. The tests need an
        // address to be set, not tiles to arrive.
        MapSettings::instance()->setValue("Deployment", "StreetTileUrl", "https://tiles.invalid/m/{z}/{x}/{y}.png");
    }
    void TearDown() override
    {
        // MapSettings is shared by the whole process, so addresses left here would carry over into
        // the next test.
        MapSettings::instance()->remove("Deployment", "SatelliteTileUrl");
        MapSettings::instance()->remove("Deployment", "StreetTileUrl");
        // Controllers are locals of the test bodies, so they are already destroyed when the
        // project they watch goes away here.
        open.reset();
    }

    // The square's centre lies the given metres from the middle of the orthophoto in the direction
    // of azimuth, 90 being east and 270 west. A hole above 0 is the side of a square hole.
    LayerItem* add(const QString& name, VisualGeometryType type, double metres, double azimuth, double side,
                   double hole = 0)
    {
        return boundarytest::addSquare(items, centre, name, type, metres, azimuth, side, hole);
    }
    // Sets the handler before the backend, so no request can pass unrecorded. The ASSERT at the
    // end leaves only this helper, not the calling test, which runs on after a failure.
    void start(BasemapLayerController& controller)
    {
        tellan::controllers::BasemapLayerControllerTestAccess::setLayerRequestHandler(controller, [this](const BasemapLayerController::Geometries& capture, const QString& name,
                                                 const QString& source, bool obstacles) {
            requests.push_back({capture, name, source, obstacles});
        });
        controller.setBackend(&backend);
        ASSERT_NE(controller.boundariesObstaclesController(), nullptr);
    }
    static double area(const corv::geometry::Geometry<>& geometry)
    {
        // fromGeometry() returns a raw pointer that is owned here. A geometry that gives no item
        // yields -1, which no expected area comes near.
        std::unique_ptr<GeometryItem> item(GeometryItem::fromGeometry(geometry));
        return item ? item->sizeInMetric() : -1;
    }

    std::unique_ptr<rendertest::OpenProject> open;
    // Belongs to the project, so it must not be used after open is reset.
    LayerItemsModel* items = nullptr;
    QGeoCoordinate centre;
    // Tests emit its signals directly, which stands for the user leaving the mode.
    basemap_layer::BasemapLayerBackend backend;
    std::vector<Request> requests;
};

} // namespace

TEST_F(BasemapLayerControllerTest, SingleBoundaryWithoutBufferIsCapturedAsItIsWithItsHole)
{
    add("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 100, 20);
    BasemapLayerController controller;
    start(controller);
    // The test ticks nothing itself: the only boundary is already ticked once the controller has
    // its backend.
    EXPECT_EQ(controller.boundariesObstaclesController()->boundariesModel()->numberOfCheckedItems(), 1);
    EXPECT_EQ(controller.bufferPreviewGeometry(), nullptr) << "no hull, no buffer: no preview";
    EXPECT_TRUE(controller.canCreateLayer());
    controller.createLayer();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "Field 1 - Satellite map");
    EXPECT_EQ(requests[0].source, "Satellite map");
    EXPECT_FALSE(requests[0].obstacles);
    ASSERT_EQ(requests[0].capture.size(), 1u);
    // 10000 minus 400 gives 9600 square metres. The tolerance of 100 is smaller than the hole, so
    // a capture that lost it would fail.
    EXPECT_NEAR(area(requests[0].capture.front()), 100 * 100 - 20 * 20, 100);
    // Stops the test here if there are no parts, because front() on an empty vector is undefined.
    ASSERT_FALSE(requests[0].capture.front().parts.empty());
    EXPECT_EQ(requests[0].capture.front().parts.front().holes.size(), 1u) << "the capture keeps its holes";
}

TEST_F(BasemapLayerControllerTest, TwoBoundariesGiveTheHullWithHolesAndObstaclesCutBack)
{
    // The two fields lie 100 m west and 100 m east of the centre, which leaves a gap of 140 m
    // between them. The pond sits in that gap, where only the hull covers it.
    add("Field 1", VisualGeometryType::BOUNDARY, 100, 270, 60, 10);
    add("Field 2", VisualGeometryType::BOUNDARY, 100, 90, 60);
    add("Pond", VisualGeometryType::OBSTACLE, 0, 0, 20);
    BasemapLayerController controller;
    start(controller);
    auto* boundaries = controller.boundariesObstaclesController()->boundariesModel();
    boundaries->checkAll();
    ASSERT_NE(controller.bufferPreviewGeometry(), nullptr);
    EXPECT_EQ(controller.bufferPreviewGeometry()->visualType(), VisualGeometryType::BOUNDARY_TOPS);
    // The hull of two 60 m squares 200 m apart (centres) is 260 m by 60 m.
    const double hull = 260.0 * 60.0;
    // The centres are 200 m apart and each square adds 30 m on its outer side, so the hull is 260
    // by 60, or 15600 square metres, give or take 156.
    EXPECT_NEAR(controller.bufferPreviewGeometry()->sizeInMetric(), hull, hull * 0.01);
    controller.boundariesObstaclesController()->obstaclesModel()->setItemChecked(0, true);
    controller.createLayer();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].obstacles);
    // Field hole and pond are cut out: 15600 - 100 - 400 = 15100. The pond is larger than the
    // tolerance of 156, so leaving it in would be noticed.
    EXPECT_NEAR(area(requests[0].capture.front()), hull - 10 * 10 - 20 * 20, hull * 0.01);
    // The preview is drawn without inner rings.
    ASSERT_NE(controller.bufferPreviewGeometry(), nullptr);
    for (const auto& part : controller.bufferPreviewGeometry()->toGeometry(false, true).parts)
        EXPECT_TRUE(part.holes.empty());

    // A 10 m buffer (Web Mercator metres, about 10 / cos(latitude) on the ground... here smaller).
    controller.setAddBuffer(true);
    ASSERT_NE(controller.bufferPreviewGeometry(), nullptr);
    // A full 10 m on the ground would add 640 * 10 for the sides and about 314 for the corners, 43
    // percent in all. Web Mercator metres are shorter on the ground away from the equator, so the
    // test asks for only 10 percent.
    EXPECT_GT(controller.bufferPreviewGeometry()->sizeInMetric(), hull * 1.1);
}

TEST_F(BasemapLayerControllerTest, MapWithoutBasemapRefusesCreation)
{
    add("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 100);
    BasemapLayerController controller;
    start(controller);
    // Created after start(), so it counts only signals that the change of map type causes.
    QSignalSpy can(&controller, &BasemapLayerController::canCreateLayerChanged);
    open->project->mapService()->setMapType(application::MapType::NONE);
    EXPECT_GE(can.count(), 1);
    EXPECT_FALSE(controller.canCreateLayer());
    // Called although creation is not allowed: createLayer() has to refuse by itself and not rely
    // on a disabled button.
    controller.createLayer();
    EXPECT_TRUE(requests.empty());
    open->project->mapService()->setMapType(application::MapType::STREET);
    EXPECT_TRUE(controller.canCreateLayer());
    controller.createLayer();
    ASSERT_EQ(requests.size(), 1u);
    // The name follows the map type at the time of the call, not the one that was set when the
    // controller started.
    EXPECT_EQ(requests[0].name, "Field 1 - Street map");
}

// Only the map type NONE refuses creation: a shown basemap whose tiles have no address still
// sends the request, and the capture then reports its failure.
TEST_F(BasemapLayerControllerTest, OnlyTheMapTypeNoneRefusesCreation)
{
    add("Field 1", VisualGeometryType::BOUNDARY, 0, 0, 100);
    BasemapLayerController controller;
    start(controller);
    EXPECT_TRUE(controller.canCreateLayer());
    // Removed before the switch, so the street map is already without an address when the
    // controller reacts to the new type.
    MapSettings::instance()->remove("Deployment", "StreetTileUrl");
    open->project->mapService()->setMapType(application::MapType::STREET);
    EXPECT_TRUE(controller.canCreateLayer());
    controller.createLayer();
    EXPECT_EQ(requests.size(), 1u);
    MapSettings::instance()->remove("Deployment", "SatelliteTileUrl");
    open->project->mapService()->setMapType(application::MapType::SATELLITE);
    EXPECT_TRUE(controller.canCreateLayer());
    open->project->mapService()->setMapType(application::MapType::NONE);
    EXPECT_FALSE(controller.canCreateLayer());
    controller.createLayer();
    // Still the one street request; the call under NONE added nothing.
    EXPECT_EQ(requests.size(), 1u);
    open->project->mapService()->setMapType(application::MapType::SATELLITE);
    EXPECT_TRUE(controller.canCreateLayer());
    controller.createLayer();
    // The satellite map has lost its address too, yet its request is sent, which makes two.
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(BasemapLayerControllerTest, TooLargeBoundariesAndCapturesAreRefusedAtTheLimit)
{
    // Just below and just above 1e8 square metres (by the items' own area).
    LayerItem* below = add("Below", VisualGeometryType::BOUNDARY, 0, 0, 9900);
    LayerItem* above = add("Above", VisualGeometryType::BOUNDARY, 0, 0, 10100);
    // Checks the test's own data first: 9900 squared is 98.01 million and 10100 squared 102.01
    // million, on either side of 100 million. If the area calculation moved one across the limit,
    // the test would stop here with a clear cause.
    ASSERT_LT(below->geometry()->sizeInMetric(), tellan::controllers::BasemapLayerControllerTestAccess::kAreaLimit);
    ASSERT_GE(above->geometry()->sizeInMetric(), tellan::controllers::BasemapLayerControllerTestAccess::kAreaLimit);
    BasemapLayerController controller;
    start(controller);
    auto* boundaries = controller.boundariesObstaclesController()->boundariesModel();
    // Both fields are in the project, but only the smaller one is offered for capture.
    ASSERT_EQ(boundaries->rowCount(), 1);
    EXPECT_EQ(boundaries->items().first().name, "Below");
    // A drawn boundary above the limit is not listed either.
    add("Drawn large", VisualGeometryType::BOUNDARY, 0, 0, 10100);
    EXPECT_EQ(boundaries->rowCount(), 1);
}

TEST_F(BasemapLayerControllerTest, HullAcrossFarFieldsIsTooLargeUntilOneIsUnticked)
{
    // Three small fields at the corners of a 16 km triangle: the hull is about 1.1e8 square metres.
    add("A", VisualGeometryType::BOUNDARY, 9238, 0, 100);
    add("B", VisualGeometryType::BOUNDARY, 9238, 120, 100);
    add("C", VisualGeometryType::BOUNDARY, 9238, 240, 100);
    BasemapLayerController controller;
    start(controller);
    auto* boundaries = controller.boundariesObstaclesController()->boundariesModel();
    // Ticking must stay possible although the result is too large; the controller refuses at
    // creation, and the user can untick a field.
    boundaries->checkAll();
    EXPECT_TRUE(tellan::controllers::BasemapLayerControllerTestAccess::captureAreaTooLarge(controller));
    EXPECT_FALSE(controller.canCreateLayer());
    controller.createLayer();
    EXPECT_TRUE(requests.empty());
    // What remains is 16 km long and at most about 141 m wide, some 2.3 million square metres and
    // far below the limit.
    boundaries->setItemChecked(2, false);
    EXPECT_FALSE(tellan::controllers::BasemapLayerControllerTestAccess::captureAreaTooLarge(controller)) << "the hull of two fields is a thin strip";
    EXPECT_TRUE(controller.canCreateLayer());
}

TEST_F(BasemapLayerControllerTest, LeavingTheModeClearsTicksBufferAndPreview)
{
    add("Field 1", VisualGeometryType::BOUNDARY, 100, 270, 60);
    add("Field 2", VisualGeometryType::BOUNDARY, 100, 90, 60);
    BasemapLayerController controller;
    start(controller);
    controller.boundariesObstaclesController()->boundariesModel()->checkAll();
    controller.setAddBuffer(true);
    ASSERT_NE(controller.bufferPreviewGeometry(), nullptr);
    // Created after the buffer was switched on, so the count starts with the signal that leaving
    // causes.
    QSignalSpy buffer(&controller, &BasemapLayerController::addBufferChanged);
    emit backend.aboutToExit();
    EXPECT_EQ(buffer.count(), 1);
    EXPECT_FALSE(controller.addBuffer());
    EXPECT_EQ(controller.bufferPreviewGeometry(), nullptr);
    // The ticks are read from the project's own model and not from the controller's lists, because
    // they would otherwise outlive the mode.
    for (LayerItem* item : items->layerItems())
        EXPECT_FALSE(items->isItemChecked(item->id()));
    EXPECT_TRUE(items->selectedId().isNull());
    // Leaving while the buffer is already off still announces it.
    emit backend.aboutToExit();
    EXPECT_EQ(buffer.count(), 2);
}

// A plain TEST: layerName() is static and needs no project, so this also runs where the orthophoto
// is missing.
TEST(BasemapLayerControllerNames, LayerNamesAreOneSafeComponent)
{
    struct Case {
        QString boundary, source, expected;
    };
    // Separators, reserved characters and dots turn into underscores one by one, so
    // "North/Field:1" becomes "North_Field_1". An empty boundary also drops the " - ", and two
    // empty parts fall back to "unnamed".
    const Case cases[] = {
        {"Field 1", "Satellite map", "Field 1 - Satellite map"},
        {"North/Field:1", "Satellite map", "North_Field_1 - Satellite map"},
        {"", "Basemap layer", "Basemap layer"},
        {"", "", "unnamed"},
        {"a.b\\c<d>e\"f|g?h*i%j", "Street map", "a_b_c_d_e_f_g_h_i_j - Street map"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tellan::controllers::BasemapLayerControllerTestAccess::layerName(c.boundary, c.source), c.expected) << c.boundary.toStdString();
    // Names made only of separators and dots still give one safe component.
    for (const QString& odd : {QStringLiteral("/ :"), QStringLiteral(".."), QStringLiteral("../../etc"), QStringLiteral("//")}) {
        const QString name = tellan::controllers::BasemapLayerControllerTestAccess::layerName(odd, "Satellite map");
        EXPECT_TRUE(fileService::isSingleSafeComponent(name)) << name.toStdString();
        EXPECT_FALSE(name.contains('/')) << name.toStdString();
        // Without a source there is no harmless text to fill out the name, so the odd characters
        // have to be handled on their own.
        const QString alone = tellan::controllers::BasemapLayerControllerTestAccess::layerName(odd, "");
        EXPECT_TRUE(fileService::isSingleSafeComponent(alone)) << alone.toStdString();
    }
}

TEST_F(BasemapLayerControllerTest, BoundariesPageListsSortedKindsAndFollowsTheState)
{
    // Field 10 is added before Field 2, and plain text order would also put it first. Only a sort
    // that compares the numbers gives the order expected below.
    add("Field 10", VisualGeometryType::BOUNDARY, 0, 0, 50);
    add("Field 2", VisualGeometryType::BOUNDARY, 100, 0, 50);
    add("Pond", VisualGeometryType::OBSTACLE, 0, 0, 5);
    // Gets no backend from the test; it is expected to find the open project's boundary backend
    // itself.
    BoundariesController controller;
    ASSERT_NE(controller.boundariesModel(), nullptr);
    ASSERT_NE(controller.obstaclesModel(), nullptr);
    ASSERT_EQ(controller.boundariesModel()->rowCount(), 2);
    // Looks the role up by name, as QML does, so the test does not depend on role numbers; -1
    // means that the name is missing.
    const int role = controller.boundariesModel()->roleNames().key("displayName", -1);
    ASSERT_NE(role, -1);
    EXPECT_EQ(controller.boundariesModel()->index(0, 0).data(role).toString(), "Field 2");
    EXPECT_EQ(controller.boundariesModel()->index(1, 0).data(role).toString(), "Field 10");
    EXPECT_EQ(controller.obstaclesModel()->rowCount(), 1);
    EXPECT_EQ(controller.backend(), open->project->boundaryBackend());
    QSignalSpy active(&controller, &BoundariesController::isBoundaryMenuActiveChanged);
    open->project->setProjectState(application::ProjectState::BOUNDARY);
    EXPECT_GE(active.count(), 1);
    EXPECT_TRUE(controller.isBoundaryMenuActive());
    // Has no expectation of its own: the call only has to return while the boundary menu is
    // active.
    controller.notifyItemMissingData();
}

namespace {

// Adds one item per feature and returns their number, or -1 if the file cannot be read, so callers
// check reading and count with one comparison.
int importShapefile(LayerItemsModel* items, const std::string& path, VisualGeometryType type)
{
    corv::geometry::GeometryGroup<> group;
    if (fileService::readShapefile(QString::fromStdString(path), group, true).result != application::Result::SUCCESS)
        return -1;
    for (const auto& feature : group) {
        corv::geometry::Geometry<> record;
        record.kind = corv::geometry::POLYGON;
        for (const auto& part : feature.parts)
            record.parts.push_back({part.outer, part.holes});
        GeometryItem* shape = GeometryItem::fromGeometry(record);
        // Set before addItem(), so whoever listens to the model sees the item with its final kind
        // from the start.
        shape->setVisualType(type);
        auto* item = new LayerItem;
        item->setGeometry(shape);
        item->setDisplayName(QStringLiteral("Field"));
        items->addItem(item);
    }
    return int(group.size());
}

// Writes each part as its outer ring followed by its holes, with longitude before latitude. The
// measuring script sets the traditional axis order to match; swapped axes would put the field
// elsewhere and change its area.
std::string multipolygonWkt(const corv::geometry::Geometry<>& geometry)
{
    std::ostringstream out;
    // The default of six significant digits would round a latitude like 55.123456 to 55.1235,
    // steps of about 11 m on the ground, far too coarse for a comparison to 5e-5.
    out.precision(15);
    out << "MULTIPOLYGON(";
    for (std::size_t p = 0; p < geometry.parts.size(); ++p) {
        out << (p ? "," : "") << "(";
        std::vector<std::vector<corv::coordinates::LatLng>> rings{geometry.parts[p].outer};
        rings.insert(rings.end(), geometry.parts[p].holes.begin(), geometry.parts[p].holes.end());
        for (std::size_t r = 0; r < rings.size(); ++r) {
            out << (r ? "," : "") << "(";
            for (std::size_t i = 0; i < rings[r].size(); ++i)
                out << (i ? "," : "") << rings[r][i].longitude << " " << rings[r][i].latitude;
            out << ")";
        }
        out << ")";
    }
    out << ")";
    return out.str();
}

} // namespace

// Three neighbouring register fields (two with holes, and a gap they enclose) and an obstacle: the
// capture outline with and without the 10 m Web Mercator buffer against the same hull, buffer and
// differences in SpatiaLite SQL (the union's inner rings taken by GEOS), areas in ETRS89 / UTM 32N.
TEST_F(BasemapLayerControllerTest, CaptureMatchesSpatialiteHullBufferAndDifferences)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    if (!tillora::testing::hasCommand("ogrinfo") ||
        tillora::testing::runCommand("/usr/bin/python3 -c 'import osgeo.ogr; print(1)' 2>/dev/null") != "1\n")
        GTEST_SKIP() << "GDAL tools or python3-gdal missing";
    tillora::testing::TempDir dir;
    // Writes the same shapes twice: in UTM to ref.gpkg for the SQL side, and in WGS 84 to
    // shapefiles for the controller. The obstacle is a square of 30 m around the centroid of the
    // third field, so it falls inside the hull.
    const std::string prepare = dir.writeFile("prepare.py", R"(
import sys
from osgeo import ogr, osr
ogr.UseExceptions()
src = ogr.Open(sys.argv[1]); out = sys.argv[2]
layer = src.GetLayer(0)
utm = osr.SpatialReference(); utm.ImportFromEPSG(25832); utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
wgs = osr.SpatialReference(); wgs.ImportFromEPSG(4326); wgs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
to_wgs = osr.CoordinateTransformation(utm, wgs)
ref = ogr.GetDriverByName('GPKG').CreateDataSource(out + '/ref.gpkg')
fl = ref.CreateLayer('fields', utm, ogr.wkbPolygon); ol = ref.CreateLayer('obstacles', utm, ogr.wkbPolygon)
shp = ogr.GetDriverByName('ESRI Shapefile')
fds = shp.CreateDataSource(out + '/fields.shp'); fw = fds.CreateLayer('fields', wgs, ogr.wkbPolygon)
ods = shp.CreateDataSource(out + '/obstacles.shp'); ow = ods.CreateLayer('obstacles', wgs, ogr.wkbPolygon)
def add(target, geometry, to):
    g = geometry.Clone()
    if to: g.AssignSpatialReference(utm); g.Transform(to_wgs)
    f = ogr.Feature(target.GetLayerDefn()); f.SetGeometry(g); target.CreateFeature(f)
for fid in (4, 5, 6):
    feature = layer.GetFeature(fid)
    add(fl, feature.GetGeometryRef(), False); add(fw, feature.GetGeometryRef(), True)
sixth = layer.GetFeature(6)
c = sixth.GetGeometryRef().Centroid()
r = ogr.Geometry(ogr.wkbLinearRing)
for px, py in ((-15, -15), (-15, 15), (15, 15), (15, -15), (-15, -15)): r.AddPoint_2D(c.GetX() + px, c.GetY() + py)
p = ogr.Geometry(ogr.wkbPolygon); p.AddGeometry(r)
add(ol, p, False); add(ow, p, True)
# The union's inner rings (field holes and gaps the fields enclose), by GEOS, as their own layer.
u = None
for fid in (4, 5, 6):
    feature = layer.GetFeature(fid)
    g = feature.GetGeometryRef().Clone(); u = g if u is None else u.Union(g)
hl = ref.CreateLayer('holes', utm, ogr.wkbPolygon)
parts = [u] if u.GetGeometryName() == 'POLYGON' else [u.GetGeometryRef(i).Clone() for i in range(u.GetGeometryCount())]
for part in parts:
    for ring in range(1, part.GetGeometryCount()):
        hole = ogr.Geometry(ogr.wkbPolygon); hole.AddGeometry(part.GetGeometryRef(ring).Clone()); add(hl, hole, False)
ref = None; fds = None; ods = None
)");
    const std::string out = dir.path().string();
    // The output is dropped; a script that failed shows up in the next two lines as a missing file
    // or a wrong count.
    tillora::testing::runCommand("/usr/bin/python3 " + prepare + " " + fields.string() + " " + out + " 2>&1");
    ASSERT_EQ(importShapefile(items, out + "/fields.shp", VisualGeometryType::BOUNDARY), 3);
    ASSERT_EQ(importShapefile(items, out + "/obstacles.shp", VisualGeometryType::OBSTACLE), 1);
    BasemapLayerController controller;
    start(controller);
    controller.boundariesObstaclesController()->boundariesModel()->checkAll();
    controller.boundariesObstaclesController()->obstaclesModel()->checkAll();

    // Measures the controller's outline in the same UTM zone that the SQL uses, so the ratio
    // compares shapes and not two ways of computing an area.
    const std::string measure = dir.writeFile("measure.py", R"(
import sys
from osgeo import ogr, osr
ogr.UseExceptions()
g = ogr.CreateGeometryFromWkt(open(sys.argv[1]).read())
wgs = osr.SpatialReference(); wgs.ImportFromEPSG(4326); wgs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
utm = osr.SpatialReference(); utm.ImportFromEPSG(25832); utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
g.AssignSpatialReference(wgs); g.Transform(osr.CoordinateTransformation(wgs, utm))
print('%.6f' % g.GetArea())
)");
    // Takes the SQL for the outline and cuts the holes and obstacles out afterwards. They are not
    // buffered, so a hole keeps its size when the outline grows.
    const auto reference = [&](const std::string& capture) {
        const std::string sql =
            "WITH f AS (SELECT ST_Union(geom) AS g FROM fields), o AS (SELECT ST_Union(geom) AS g FROM obstacles), "
            "h AS (SELECT ST_Union(geom) AS g FROM holes) "
            "SELECT ST_Area(ST_Transform(ST_Difference(ST_Difference(" + capture +
            ", ST_Transform(h.g, 3857)), ST_Transform(o.g, 3857)), 25832)) AS a FROM f, o, h";
        const std::string printed = tillora::testing::runCommand("ogrinfo -ro -q " + out +
                                                                 "/ref.gpkg -dialect SQLite -sql \"" + sql +
                                                                 "\" 2>&1 | sed -n 's/.*a (Real) = //p'");
        // An empty result becomes -1, which the ASSERT_GT checks below reject before it is used as
        // a divisor.
        return printed.empty() ? -1.0 : std::stod(printed);
    };
    // Leaves the buffer setting as it was passed, so the order of calls matters for what follows.
    // A missing capture gives -1 and thus a negative ratio, which fails the comparison.
    const auto ours = [&](bool buffer) {
        controller.setAddBuffer(buffer);
        const auto capture = tellan::controllers::BasemapLayerControllerTestAccess::captureGeometry(controller, true);
        if (!capture || capture->empty())
            return -1.0;
        const std::string wkt = dir.writeFile(buffer ? "buffered.wkt" : "hull.wkt", multipolygonWkt(capture->front()));
        return std::stod(tillora::testing::runCommand("/usr/bin/python3 " + measure + " " + wkt));
    };
    // The hull is built in Web Mercator, the projection in which the buffer is 10 m wide, and only
    // the finished shape is measured in UTM.
    const double hull = reference("ST_ConvexHull(ST_Transform(f.g, 3857))");
    const double buffered = reference("ST_Buffer(ST_ConvexHull(ST_Transform(f.g, 3857)), 10)");
    // A hull above 100000 square metres shows that the SQL really found the fields; a tiny or
    // failed value would make the ratios below meaningless.
    ASSERT_GT(hull, 1e5);
    // Shows that the buffer took effect on the SQL side, so the second comparison does not test
    // the plain hull again.
    ASSERT_GT(buffered, hull);
    // The hull's edges are straight in the projection each side draws them in: 1e-5 apart here.
    EXPECT_NEAR(ours(false) / hull, 1.0, 5e-5);
    // Round corners are drawn with other numbers of points: a looser bound.
    EXPECT_NEAR(ours(true) / buffered, 1.0, 1e-3);
    // Judged with the buffer still on from the last call, which is the larger of the two outlines.
    EXPECT_FALSE(tellan::controllers::BasemapLayerControllerTestAccess::captureAreaTooLarge(controller));
}
