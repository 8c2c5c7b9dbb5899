/*
 * Loads the real QML page into a window and works it by object name: findItem() looks up visible
 * items, click() emits their signal, and the two controllers are fetched from the page as its
 * children. Clicks change the controllers' state, the controllers send requests to the loopback
 * server, and the test reads the requests back and compares them with the project data it built.
 * The steps form one long walk in which every upload starts from the target page the previous one
 * returned to. Opening the page again replaces the window, so pointers into the old page must be
 * fetched anew.
 */
#include "TOpsMapRendererTestAccess.h"
// The "Upload to John Deere" sidebar over an open project (the real orthophoto, an operation layer
// and boundaries of the Danish field register), drawn under a real window and walked against a
// loopback Operations Center: browser sign-in, organisation, client, farm and field, then a map
// layer, a prescription and a boundary upload, each checked on what the server received; a
// disconnected organisation; a second opening signs in silently and signing out clears the token.
// Screenshots go to "screenshots" in the working folder.
#include "MyJohnDeereTestSupport.h"

#include "MjdControllerTestSupport.h"
#include "MyJohnDeereController.h"
#include "OperationLayerFixture.h"
#include "ProjectFixture.h"
#include "SidebarPageController.h"
#include "tellan/controllers/BoundariesObstaclesController.h"

#include "cloud/services/O2AuthenticationProvider.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "myjohndeere/common/MyJohnDeereSettings.h"
#include "myjohndeere/services/SignIn.h"
#include "targeted_operations/export/TOpsMapRenderer.h"
#include "targeted_operations/services/ZoneGridFile.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked in statically. These lines pull in and register their plugins,
// without which the engine could not resolve the page's imports.
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)

using myjohndeere::entities::SidebarPageState;
using tellan::controllers::MyJohnDeereController;
using tellan::controllers::SidebarPageController;

namespace {

// Initialised before main(), so the setting is in place before the first QML engine exists. The
// variable serves just to run the call.
const bool noDiskCache = qputenv("QML_DISABLE_DISK_CACHE", "1");


using mjdcontrollertest::kField;
using mjdcontrollertest::values;

// Searches depth first through the visual children, which also reaches items made by loaders and
// repeaters. A null item gives null, so a missing page simply finds nothing.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    // An item hidden itself or by a parent reports itself as not visible. Null therefore means
    // hidden or absent, which the test uses to check that the lower levels disappear.
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// Clicks the named visible, enabled button of the page; false when there is none.
bool click(QQuickItem* page, const QString& name)
{
    QQuickItem* button = findItem(page, name);
    // Emitting the signal directly bypasses the button's own enabled check, so it is made here.
    // Otherwise a disabled button would seem to work.
    if (!button || !button->isEnabled())
        return false;
    // No mouse event is sent, so the button's position and scrolling do not matter. Gives false if
    // the item has no clicked signal.
    return QMetaObject::invokeMethod(button, "clicked");
}

// Polygons with holes of the register, in WGS 84 as ogr2ogr writes them.
QJsonArray registerFieldsWithHoles()
{
    const auto shp = tillora::testing::sharedData("fiboa_fields/dk_marker_2026/Marker_2026.shp");
    // Without the data the list is empty, and the test skips itself instead of failing.
    if (!shp)
        return {};
    QProcess ogr;
    // "/vsistdout/" makes ogr2ogr write to standard output, which is read below without a
    // temporary file. The precision of 15 decimals keeps the coordinates fine enough for the 1e-9
    // comparison at the end of the walk.
    ogr.start("ogr2ogr", {"-f", "GeoJSON", "-t_srs", "EPSG:4326", "-lco", "COORDINATE_PRECISION=15", "/vsistdout/",
                          QString::fromStdString(shp->string())});
    // Also false when ogr2ogr could not be started, so a machine without the tool gets the empty
    // list too.
    if (!ogr.waitForFinished(60000))
        return {};
    QJsonArray withHoles;
    for (const auto& feature : QJsonDocument::fromJson(ogr.readAllStandardOutput()).object().value("features").toArray()) {
        // In a GeoJSON polygon the first ring is the outer one and the rest are holes, so more
        // than one ring means at least one hole. Features of type MultiPolygon are passed over.
        const QJsonObject geometry = feature.toObject().value("geometry").toObject();
        if (geometry.value("type").toString() == "Polygon" && geometry.value("coordinates").toArray().size() > 1)
            withHoles.append(geometry.value("coordinates"));
    }
    return withHoles;
}

// Expects GeoJSON rings with the outer ring first, so at least one ring must be given; any further
// rings become holes.
LayerItem* addBoundary(LayerItemsModel* items, const QJsonArray& rings, const QString& name,
                       geometry::VisualGeometryType type)
{
    auto ring = [](const QJsonArray& points) {
        QList<QGeoCoordinate> path;
        // GeoJSON stores longitude first and QGeoCoordinate takes latitude first, hence index 1
        // before index 0.
        for (const auto& p : points)
            path.append(QGeoCoordinate(p.toArray()[1].toDouble(), p.toArray()[0].toDouble()));
        // A ring of five points keeps four here. The upload has to add the closing point again,
        // which the size check on the posted rings proves.
        path.removeLast();  // GeoJSON closes its rings
        return path;
    };
    QGeoPolygon polygon(ring(rings[0].toArray()));
    for (int i = 1; i < rings.size(); ++i)
        polygon.addHole(ring(rings[i].toArray()));
    auto* item = new LayerItem;
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({polygon});
    shape->setVisualType(type);
    item->setGeometry(shape);
    item->setDisplayName(name);
    // The size is worked out from the polygon set above, so this follows it. The item joins the
    // model last, when its name, type and size are complete.
    shape->updateSizeInMetric();
    items->addItem(item);
    return item;
}

} // namespace

class MyJohnDeereWalkTest : public MyJohnDeereServerTest {
protected:
    void SetUp() override
    {
        MyJohnDeereServerTest::SetUp();
        port = mjdcontrollertest::freePort();
        myjohndeere::services::setRedirectPorts(port, {port});
        center.route("/platform/organizations?itemLimit=100",
                     values(R"({"@type":"Organization","name":"A org","id":"4711","member":true,"links":[{"rel":"connections","uri":"https://x/c"}]},)"
                            R"({"@type":"Organization","name":"B org","id":"4712","member":true})"));
        // An empty listing page, {"values":[]}: the request is answered, and there is no partner
        // organisation in this walk.
        center.route("/platform/partnerships?itemLimit=100", values(""));
        for (const char* org : {"4711", "4712"})
            mjdcontrollertest::routeTargets(center, org);
    }
    void TearDown() override { myjohndeere::services::setRedirectPorts(8000, {8000, 7997}); }

    // The page in a window; the window lives until the next call or the end of the test.
    QQuickItem* showPage(QQmlEngine& engine)
    {
        // Destroys the old page and its controllers before the new ones are made, so two sessions
        // do not run side by side. Pointers taken from the old page are invalid from here on.
        window.reset();
        QQmlComponent component(&engine);
        // The loader reads pageUrl from the engine's root context, so the caller sets that
        // property first.
        component.setData(R"QML(
import QtQuick
import QtQuick.Window
Window {
    width: 380; height: 1100; visible: true; color: "#2b2b2b"
    property alias page: loader.item
    Loader { id: loader; anchors.fill: parent; source: pageUrl }
}
)QML",
                          QUrl(QStringLiteral("qrc:/mjd_walk_test.qml")));
        window.reset(component.create());
        if (!window) {
            // The ASSERT macros return without a value and cannot be used in a function that
            // returns a pointer. The failure is recorded here and null is returned.
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        auto* quick = qobject_cast<QQuickWindow*>(window.get());
        if (!quick || !QTest::qWaitForWindowExposed(quick))
            return nullptr;
        // Null as well when the loader could not load the page, so callers check the result before
        // using it.
        return qobject_cast<QQuickItem*>(window->property("page").value<QObject*>());
    }
    void shot(const QString& name)
    {
        // The condition is never true, so this is a plain pause that lets the page settle before
        // it is drawn.
        cloudtest::waitFor([] { return false; }, 300);
        const QString folder = QDir::currentPath() + "/screenshots";
        QDir().mkpath(folder);
        if (auto* quick = qobject_cast<QQuickWindow*>(window.get()))
            quick->grabWindow().save(folder + "/" + name);
    }
    void useBrowser(MyJohnDeereController& controller) { mjdcontrollertest::useBrowser(controller, browser); }

    quint16 port = 0;
    QNetworkAccessManager browser;
    // A fixture member, so it outlives the QML engine that is local to the test body. The test
    // therefore resets it by hand at its end.
    std::unique_ptr<QObject> window;
};

TEST_F(MyJohnDeereWalkTest, SignInPickTheFieldAndUploadLayerPrescriptionAndBoundary)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const QJsonArray fields = registerFieldsWithHoles();
    if (fields.isEmpty())
        GTEST_SKIP() << "the field register or ogr2ogr is not available";
    rendertest::OpenProject open(*ortho_opt);
    configure();  // the fixture above moved the settings
    auto& project = open.project;
    // The layer as a loaded project has it: bands and colour settings read from its raster.
    const auto image = project->imageManager()->geoTiffImage(open.layer->id());
    ASSERT_TRUE(image);
    ASSERT_TRUE(open.layer->initializeFromImage(*image, {}));
    ASSERT_NE(project->boundaryLayer(), nullptr);
    auto* boundaryItems = qobject_cast<LayerItemsModel*>(project->boundaryLayer()->layerItemsModel());
    ASSERT_NE(boundaryItems, nullptr);
    // Starts from an empty model, so that the obstacle at index 0 and the two posted polygons can
    // be just the ones added below.
    while (boundaryItems->rowCount() > 0)
        boundaryItems->removeItemAt(0);
    const QJsonArray fieldRings = fields[0].toArray();
    addBoundary(boundaryItems, fieldRings, "Register field", geometry::VisualGeometryType::BOUNDARY);
    // The braces wrap the ring in a new array, giving a polygon of one ring without holes. Index 1
    // exists because the register list holds only polygons with more than one ring.
    const QJsonArray pond = QJsonArray{fieldRings[1]};  // an obstacle shaped like the first hole
    addBoundary(boundaryItems, pond, "Pond", geometry::VisualGeometryType::OBSTACLE);

    // An operation layer with zone cells in its stored grid.
    auto record = tops_test::operationRecord(40);
    record->setDisplayName("Spring_ops");
    auto* operation = new OperationLayer(*record, project->imageManager());
    project->addLayer(operation);
    const auto grid = TOpsMapRendererTestAccess::gridDefinitionOf(operation);
    ASSERT_TRUE(grid);
    const int n = grid->numberOfCells();
    QImage zones(n, n, QImage::Format_Grayscale8);
    zones.fill(251);
    // Overwrites every cell, with zone 1 in the left half and zone 2 in the right. With n = 5, n /
    // 2 is 2, so columns 0 and 1 get 1 and columns 2 to 4 get 2.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            zones.scanLine(r)[c] = c < n / 2 ? 1 : 2;
    ASSERT_TRUE(tops::services::zonegridfile::save(zones, zoneGridFilePath(operation)));
    tops_test::addItem(*operation, tops_test::gridPolygonItem(*grid, tops_test::rectangle(0, 0, n, n),
                                                              geometry::VisualGeometryType::BOUNDARY));
    // Adding the operation layer must not decide what the page starts with, so the orthophoto is
    // selected explicitly. The first upload is checked against its name.
    project->setSelectedLayer(open.layer->id());

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(":/")); // where the widget modules keep their files, as in the program
    QQmlPropertyMap appManager;
    // The map holds a plain pointer; the project itself is kept by open, which lives to the end of
    // the test.
    appManager.insert("currentProject", QVariant::fromValue<QObject*>(project.get()));
    engine.rootContext()->setContextProperty("AppManager", &appManager);
    engine.rootContext()->setContextProperty("pageUrl", QUrl::fromLocalFile(QStringLiteral(TILLORA_MJD_PAGE)));

    QQuickItem* page = showPage(engine);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "shareToJohnDeerePage");
    auto* controller = page->findChild<MyJohnDeereController*>("mjdController");
    auto* pages = page->findChild<SidebarPageController*>("mjdPageController");
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageState(), SidebarPageState::LOGIN);
    shot("mjd_login.png");

    // Sign-in through the browser seam, then the first connected organisation and its field.
    useBrowser(*controller);
    ASSERT_TRUE(click(page, "mjdConnectButton"));
    ASSERT_TRUE(cloudtest::waitFor([&] { return pages->pageState() == SidebarPageState::TARGET_SELECTION; }));
    ASSERT_TRUE(cloudtest::waitFor([&] { return controller->areTargetsSelected() && pages->canGoToNextPage(); }));
    EXPECT_EQ(controller->uploadTargetAsString(), "B org/Acme/North/F1");
    shot("mjd_targets.png");

    // A disconnected organisation hides the lower levels and warns.
    QList<notification::Code> published;
    // The lambda writes to the local list by reference and has no context object, so the
    // connection has to be cut by hand before the test ends.
    auto recorder = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                     [&](const NotificationDataPtr& n) {
                                         if (n)
                                             published.append(n->code);
                                     });
    // Row 0 is the organisation with the "connections" link. The warning is checked at once, as it
    // is published during the selection itself; the page gets a short pause to follow.
    controller->organizations()->setSelectedIndex(0);
    EXPECT_TRUE(published.contains(notification::Code::WARN_MJD_DISCONNECTED_ORGANIZATION));
    cloudtest::waitFor([] { return false; }, 200);
    EXPECT_NE(findItem(page, "mjdRetryButton"), nullptr);
    EXPECT_EQ(findItem(page, "mjdClientBox"), nullptr);
    shot("mjd_disconnected.png");
    // Back to organisation 4712, the one named in every upload path checked below.
    controller->organizations()->setSelectedIndex(1);
    ASSERT_TRUE(cloudtest::waitFor([&] { return controller->areTargetsSelected() && pages->canGoToNextPage(); }));

    // 1. The orthophoto as a map layer.
    ASSERT_TRUE(click(page, "mjdUploadType0"));
    // Tries again until the button is visible and enabled. The wait ends with the first click that
    // succeeds, so the page advances one step.
    ASSERT_TRUE(cloudtest::waitFor([&] { return click(page, "mjdContinueButton"); }));
    ASSERT_EQ(pages->pageState(), SidebarPageState::LAYER_SELECTION);
    // On failure the message tells an empty model from a missing one: -1 rows and -2 selected mean
    // that there was no layer model.
    ASSERT_TRUE(cloudtest::waitFor([&] { return controller->layerToUpload() && controller->layerToUpload()->layer(); }))
        << (controller->layers() ? controller->layers()->rowCount() : -1) << " rows, selected "
        << (controller->layers() ? controller->layers()->property("selectedIndex").toInt() : -2);
    shot("mjd_layer.png");
    ASSERT_TRUE(cloudtest::waitFor([&] { return click(page, "mjdContinueButton"); }));
    ASSERT_EQ(pages->pageState(), SidebarPageState::LAYER_INFORMATION);
    auto* layerEntry = controller->layerToUpload();
    if (layerEntry->isManualAcquisitionDateNeeded()) {
        // The date button opens its month grid; a day of the month shown is picked there.
        QQuickItem* date = findItem(page, "mjdAcquisitionDate");
        ASSERT_NE(date, nullptr);
        EXPECT_FALSE(findItem(page, "mjdUploadButton")->isEnabled()) << "no upload before a date is picked";
        ASSERT_TRUE(click(page, "mjdAcquisitionDate"));
        QQuickItem* grid = nullptr;
        // The month grid opens in a popup outside the page's own item tree, so the search starts
        // at the window's content item. The assignment in the condition is intended: grid stays
        // null until the item appears.
        ASSERT_TRUE(cloudtest::waitFor([&] { return (grid = findItem(page->window()->contentItem(), "monthGrid")); }));
        // Months are counted as year times 12 plus a month that starts at zero: 2026 * 12 + 4 =
        // 24316, which is May 2026.
        date->setProperty("shownMonth", 2026 * 12 + 4);
        // The grid's clicked signal carries the day as a QDate or a QDateTime, by Qt version.
        ASSERT_TRUE(QMetaObject::invokeMethod(grid, "clicked", Q_ARG(QDate, QDate(2026, 5, 1))) ||
                    QMetaObject::invokeMethod(grid, "clicked", Q_ARG(QDateTime, QDateTime(QDate(2026, 5, 1), QTime(0, 0)))));
        EXPECT_EQ(date->property("text").toString(), QLocale().toString(QDate(2026, 5, 1), QLocale::ShortFormat));
    }
    shot("mjd_layer_information.png");
    ASSERT_TRUE(cloudtest::waitFor([&] { return click(page, "mjdUploadButton"); }));
    // The return to the target page marks the end of the upload, so the server's requests are read
    // after it. The limit is twice that of the other two uploads.
    ASSERT_TRUE(cloudtest::waitFor([&] { return pages->pageState() == SidebarPageState::TARGET_SELECTION; }, 120000));
    const std::string fieldPath = std::string("/platform/organizations/4712/fields/") + kField;
    // The match takes in longer paths below mapLayerSummaries, so the nested posts are counted as
    // well. They come in order of arrival, the summary first.
    const auto posts = center.requestsWith("POST", fieldPath + "/mapLayerSummaries");
    ASSERT_EQ(posts.size(), 3u);  // the summary, its map layer and the map layer's file resource
    const std::vector<tillora::testing::HttpRequest> summaries{posts[0]};
    EXPECT_EQ(posts[0].target, fieldPath + "/mapLayerSummaries");
    EXPECT_EQ(mjdtest::parse(summaries[0].body).value("title").toString(), open.layer->displayName());
    // The first ten characters are the date, so the time of day and zone that follow do not
    // matter.
    EXPECT_EQ(mjdtest::parse(summaries[0].body).value("dateCreated").toString().left(10), "2026-05-01");
    const auto layerPuts = center.requestsWith("PUT", "/fileResources");
    ASSERT_EQ(layerPuts.size(), 1u);
    // Decoding the body as PNG shows that a complete image arrived, not merely some bytes.
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(layerPuts[0].body), "PNG").isNull());

    // 2. The operation layer as a zipped prescription.
    ASSERT_TRUE(cloudtest::waitFor([&] { return controller->areTargetsSelected() && pages->canGoToNextPage(); }));
    ASSERT_TRUE(click(page, "mjdUploadType1"));
    ASSERT_TRUE(click(page, "mjdContinueButton"));
    ASSERT_EQ(pages->pageState(), SidebarPageState::OPERATION_SELECTION);
    ASSERT_NE(controller->uploadPrescriptionItem(), nullptr);
    // "Spring_ops" loses its underscore, which leaves the three separators between client, farm,
    // field and layer.
    EXPECT_EQ(controller->uploadPrescriptionItem()->shapefileName(), "Acme_North_F1_Springops");
    shot("mjd_operation.png");
    ASSERT_TRUE(cloudtest::waitFor([&] { return click(page, "mjdContinueButton"); }));
    ASSERT_EQ(pages->pageState(), SidebarPageState::PRESCRIPTION_RATES_SETUP);
    shot("mjd_rates.png");
    ASSERT_TRUE(cloudtest::waitFor([&] { return click(page, "mjdUploadButton"); }));
    ASSERT_TRUE(cloudtest::waitFor([&] { return pages->pageState() == SidebarPageState::TARGET_SELECTION; }, 60000));
    const auto files = center.requestsWith("POST", "/platform/organizations/4712/files");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(mjdtest::parse(files[0].body).value("name").toString(), "Acme_North_F1_Springops.zip");
    const auto zipPuts = center.requestsWith("PUT", "/files/created-");
    ASSERT_EQ(zipPuts.size(), 1u);
    // A zip archive starts with "PK". It stores the names of its entries uncompressed, so the path
    // of the .dbf file can be searched for in the raw body.
    EXPECT_EQ(zipPuts[0].body.substr(0, 2), "PK");
    EXPECT_NE(zipPuts[0].body.find("Rx/Acme_North_F1_Springops.dbf"), std::string::npos);

    // 3. The register field with its hole kept as an obstacle, and the pond, both passable.
    ASSERT_TRUE(cloudtest::waitFor([&] { return controller->areTargetsSelected() && pages->canGoToNextPage(); }));
    ASSERT_TRUE(click(page, "mjdUploadType2"));
    ASSERT_TRUE(click(page, "mjdContinueButton"));
    ASSERT_EQ(pages->pageState(), SidebarPageState::BOUNDARY_SELECTION);
    auto* boundaryEntry = controller->uploadBoundaryItem();
    ASSERT_NE(boundaryEntry, nullptr);
    ASSERT_TRUE(cloudtest::waitFor([&] { return boundaryEntry->boundary() != nullptr; }));
    EXPECT_EQ(boundaryEntry->boundaryName(), "Register field");
    // The names already on the server must have arrived first. "Register field" is then valid
    // because it differs from "Home".
    ASSERT_TRUE(cloudtest::waitFor([&] { return tellan::controllers::MyJohnDeereControllerTestAccess::mjdBoundaryNames(*controller) == QStringList{"Home"}; }));
    EXPECT_TRUE(boundaryEntry->isValidBoundaryName());
    // The pond is the one obstacle in the project, so it is row 0. It has to be checked to be sent
    // along with the field.
    controller->boundaries()->obstaclesModel()->setItemChecked(0, true);
    ASSERT_TRUE(click(page, "mjdHoleStyleObstacle"));
    ASSERT_TRUE(click(page, "mjdObstaclePassable"));
    shot("mjd_boundary.png");
    ASSERT_TRUE(click(page, "mjdUploadButton"));
    ASSERT_TRUE(cloudtest::waitFor([&] { return pages->pageState() == SidebarPageState::TARGET_SELECTION; }, 60000));
    const auto boundaries = center.requestsWith("POST", fieldPath + "/boundaries");
    ASSERT_EQ(boundaries.size(), 1u);
    const QJsonObject body = mjdtest::parse(boundaries[0].body);
    EXPECT_EQ(body.value("name").toString(), "Register field");
    const QJsonArray polygons = body.value("multipolygons").toArray();
    // One entry for the field with its holes and one for the pond, in that order.
    ASSERT_EQ(polygons.size(), 2);
    const QJsonArray rings = polygons[0].toObject().value("rings").toArray();
    ASSERT_EQ(rings.size(), fieldRings.size());
    for (int r = 0; r < rings.size(); ++r) {
        const QJsonObject ring = rings[r].toObject();
        // The order of the register is kept: ring 0 is the outline, and every later ring is a hole
        // sent as an interior ring because of the obstacle style chosen above.
        EXPECT_EQ(ring.value("type").toString(), r == 0 ? "exterior" : "interior");
        EXPECT_TRUE(ring.value("passable").toBool());
        const QJsonArray points = ring.value("points").toArray();
        const QJsonArray expected = fieldRings[r].toArray();
        // Closed as in the register's rings.
        ASSERT_EQ(points.size(), expected.size()) << "ring " << r;
        for (int i = 0; i < points.size(); ++i) {
            // The register's points hold longitude at index 0 and latitude at index 1. A tolerance
            // of 1e-9 degrees is about a tenth of a millimetre on the ground, so it allows for
            // rounding and not for a moved point.
            EXPECT_NEAR(points[i].toObject().value("lat").toDouble(), expected[i].toArray()[1].toDouble(), 1e-9);
            EXPECT_NEAR(points[i].toObject().value("lon").toDouble(), expected[i].toArray()[0].toDouble(), 1e-9);
        }
    }
    const QJsonArray pondRings = polygons[1].toObject().value("rings").toArray();
    ASSERT_EQ(pondRings.size(), 1);
    // The pond is sent as an interior ring although it has no outline of its own; its type as an
    // obstacle decides this, not its position in the list.
    EXPECT_EQ(pondRings[0].toObject().value("type").toString(), "interior");
    EXPECT_TRUE(pondRings[0].toObject().value("passable").toBool());
    // The list the lambda writes to ends with this test, while the notification service lives on.
    QObject::disconnect(recorder);

    // A second opening signs in from the stored token; signing out clears it.
    const int issued = center.issued;
    page = showPage(engine);
    ASSERT_NE(page, nullptr);
    // The controllers belonged to the page that showPage() has just destroyed, so both pointers
    // are fetched again.
    pages = page->findChild<SidebarPageController*>("mjdPageController");
    controller = page->findChild<MyJohnDeereController*>("mjdController");
    // No wait is needed: the stored token alone decides that the page opens past the login.
    EXPECT_EQ(pages->pageState(), SidebarPageState::TARGET_SELECTION);
    ASSERT_TRUE(cloudtest::waitFor([&] { return controller->areTargetsSelected(); }));
    EXPECT_EQ(center.issued, issued);
    ASSERT_TRUE(click(page, "mjdDisconnectButton"));
    EXPECT_EQ(pages->pageState(), SidebarPageState::LOGIN);
    EXPECT_TRUE(myjohndeere::common::MyJohnDeereSettings::instance()->accessToken().isEmpty());
    shot("mjd_signed_out.png");
    // The page uses the engine, the context properties and the project, which are locals of this
    // test and go before the fixture's members. The window is therefore destroyed here first.
    window.reset();
}
