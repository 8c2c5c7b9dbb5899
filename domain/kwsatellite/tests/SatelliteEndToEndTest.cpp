// Signs in against the loopback account cloud, searches over the loopback satellite-data
// service, orders two dates of each resolution, downloads and imports them, and reopens the
// project.
#include "SatelliteProjectFixture.h"
#include "StubProvider.h"

#include "kwsatellite/SatelliteModule.h"
#include "kwsatellite/helpers/AuxXml.h"
#include "kwsatellite/services/OrdersMonitor.h"
#include "kwsatellite/services/SatelliteDataManager.h"
#include "kwsatellite/services/SatelliteService.h"

#include "cloud/services/AuthenticationService.h"
#include "cloud/testing/LoopbackAccountCloud.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "testing/SharedData.h"

#include <QFile>
#include <QQmlPropertyMap>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kwsatellite;
using namespace kwsatellite::api;
using satellite_testing::runPython;
using satellite_testing::waitFor;
using tillora::testing::runCommand;

namespace {

// One organization id serves the selected organization, the order replies, the order requests and
// the monitor's query, so all four stay in agreement.
const std::string kOrg = "0fa1b2c3-d4e5-46f7-8899-aabbccddeeff";
// The ids must be well-formed UUIDs, because the last check parses one with QUuid. They also form
// part of the link, file and downloaded paths.
const std::string kS1 = "51000000-0000-4000-8000-000000000001", kS2 = "51000000-0000-4000-8000-000000000002";
const std::string kM1 = "4d000000-0000-4000-8000-000000000001", kM2 = "4d000000-0000-4000-8000-000000000002";

// A file that can't be opened reads as empty text, so a missing sidecar shows up as a failed find
// in the checks and not as an error here.
std::string readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// A closed ring in longitude, latitude order: the last point repeats the first, as GeoJSON
// requires. Only maxar items carry it as their originalAoi, and their imported imagery is expected
// to be trimmed to it.
const char* const kFieldGeoJson =
    R"({"type":"Polygon","coordinates":[[[-34.90060740,-7.96581209],[-34.85070852,-7.96151735],[-34.83732748,-8.01130266],)"
    R"([-34.87823345,-8.03100820],[-34.90714427,-8.00646527],[-34.90060740,-7.96581209]]]})";

// Runs the data manager's preview from inside a task of a parent workflow, as the models do.
SearchResult runPreview(services::SatelliteDataManager& manager, SearchRequest request)
{
    // The manager, the context object and the result all outlive the wait below, because the
    // callback refers to these locals while the workflow runs.
    WorkflowsManager workflows;
    QObject context;
    std::optional<SearchResult> result;
    auto workflow = workflows.createWorkflow(&context, [](const WorkflowReport&) {});
    workflow->addTask(WorkflowTaskOptions{1.0f, true, true}, [&](WorkflowTask& task) {
        // The task may be gone by the time the result arrives. QPointer turns null when its object
        // is destroyed, so the callback can test it before calling finish.
        QPointer<WorkflowTask> guard(&task);
        manager.preview(request, &context, task, [&, guard](SearchResult r) {
            // Stored before the guard is tested, so the wait below ends even when the task no
            // longer exists.
            result = r;
            if (guard)
                guard->finish(r.status == SatelliteStatus::SUCCESS);
        }, 1.0f);
    });
    workflow->start();
    // EXPECT and not ASSERT, since ASSERT returns without a value and can't be used in a function
    // that returns one.
    EXPECT_TRUE(waitFor([&] { return result.has_value(); }, 60000));
    // After a timeout the optional is empty. value_or hands back a default result then, where
    // value would throw.
    return result.value_or(SearchResult{});
}

} // namespace

class SatelliteEndToEndTest : public SatelliteProjectTest {
protected:
    // The hosts, the account and the organization are in place before the test body creates the
    // authentication service, signs in and starts the satellite service.
    void SetUp() override
    {
        SatelliteProjectTest::SetUp();
        satellite_testing::useService(service);
        satellite_testing::setDeployment("AccountHost", QString::fromStdString(cloud.baseUrl()));
        satellite_testing::setDeployment("CloudClientId", "client-123");
        // The e-mail and password must match those the test passes to logIn.
        cloud.addAccount({"ada@example.com", "secret", R"({"uuid":"u-1","email":"ada@example.com"})"});
        satellite_testing::selectOrganization(QString::fromStdString(kOrg));
    }
    // The fixture's loopback servers are members, destroyed only after TearDown returns, so they
    // still exist while the base class closes down. The host settings are emptied after that, so
    // that they no longer point at servers about to go away.
    void TearDown() override
    {
        SatelliteProjectTest::TearDown();
        satellite_testing::setDeployment("SatelliteDataHost", QString());
        satellite_testing::setDeployment("AccountHost", QString());
    }

    // Registers a link endpoint and returns the endpoint's address, not the file's, so a download
    // takes two steps. For item kM1 and type rgbn the order carries /api/v1/links/<kM1>/rgbn/,
    // whose reply names /files/<kM1>_rgbn.tif. The test must serve a file under exactly that name.
    std::string linkTo(const std::string& item, const std::string& type)
    {
        const std::string path = "/api/v1/links/" + item + "/" + type + "/";
        service.reply("GET", path, 200, "{\"link\":\"" + service.fileUrl("/files/" + item + "_" + type + ".tif") + "\"}");
        return service.fileUrl(path);
    }

    // Builds the text of one resolved order and, through linkTo, also registers the link replies
    // of its items. The downloaded flag is written both on the order and on each item.
    std::string orderJson(const std::string& id, const std::string& provider, const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& items, bool downloaded)
    {
        std::string out = "{\"id\":\"" + id + "\",\"status\":\"resolved\",\"provider\":\"" + provider +
                          "\",\"orderName\":\"" + name + "\",\"projectId\":\"" +
                          projectId.toString(QUuid::WithoutBraces).toStdString() + "\",\"organizationId\":\"" + kOrg +
                          "\",\"createdAt\":\"2024-06-10T08:00:00.000Z\",\"isDownloaded\":" +
                          (downloaded ? "true" : "false") + ",\"items\":[";
        bool first = true;
        for (const auto& [item, date] : items) {
            if (!first)
                out += ",";
            first = false;
            // The satellite and processing values come back in the layer checks: a maxar item must
            // end up as a layer with WV03 and L2A.
            out += "{\"id\":\"" + item + "\",\"status\":\"resolved\",\"provider\":\"" + provider +
                   "\",\"isDownloaded\":" + (downloaded ? "true" : "false") + ",\"acquisitionDatetime\":\"" + date +
                   "\",\"metadata\":{\"satellite\":\"" + (provider == "maxar" ? "WV03" : "Sentinel-2A") +
                   "\",\"processing\":\"L2A\"},\"links\":{";
            // Each branch closes the links object itself. The maxar branch then adds originalAoi
            // beside it, inside the item, and the brace after the branches closes the item.
            if (provider == "maxar")
                out += "\"rgbn\":\"" + linkTo(item, "rgbn") + "\"},\"originalAoi\":" + kFieldGeoJson;
            else
                out += "\"allbands\":\"" + linkTo(item, "allbands") + "\",\"ndvi\":\"" + linkTo(item, "ndvi") + "\"}";
            out += "}";
        }
        return out + "]}";
    }

    tillora::testing::LoopbackSatelliteService service;
    cloud::testing::LoopbackAccountCloud cloud;
};

// Each stage feeds the next: search results go into the orders, and ordered items go into the
// download. ASSERT guards what later steps dereference or index, and EXPECT covers the rest.
TEST_F(SatelliteEndToEndTest, SearchOrderDownloadImportAndReopen)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    // The generated files are needed only until readAll has copied them into the service, and the
    // directory is removed at the end of the test.
    QTemporaryDir sources;
    const QString rgbn = sources.filePath("rgbn.tif"), preview = sources.filePath("preview.tif"),
                  ndvi = sources.filePath("ndvi.tif");
    // The high-resolution source keeps the first four bands. The preview takes bands 3, 2, 1 at a
    // quarter of the size, about 87 by 88 pixels for a 349 by 352 scene. The final echo runs only
    // if both conversions succeed.
    ASSERT_EQ(runCommand("gdal_translate -q -b 1 -b 2 -b 3 -b 4 '" + scene.string() + "' '" + rgbn.toStdString() +
                         "' && gdal_translate -q -b 3 -b 2 -b 1 -outsize 25% 25% '" + scene.string() + "' '" +
                         preview.toStdString() + "' && echo ok"),
              "ok\n");
    // Writes (b4-b3)/(b4+b3) as floats: b4 = 90 and b3 = 30 give 60/120 = 0.5. The bands are cast
    // first because unsigned integers would wrap when b3 is larger. Pixels with a zero sum divide
    // by zero, so numpy's warnings are turned off. Setting d to None closes the dataset, which
    // flushes it to disk before ok is printed.
    ASSERT_EQ(runPython("from osgeo import gdal\nimport numpy as np\nnp.seterr(all='ignore')\n"
                        "s=gdal.Open('" + scene.string() + "')\n"
                        "b3=s.GetRasterBand(3).ReadAsArray().astype('f4'); b4=s.GetRasterBand(4).ReadAsArray().astype('f4')\n"
                        "d=gdal.GetDriverByName('GTiff').Create('" + ndvi.toStdString() +
                        "', s.RasterXSize, s.RasterYSize, 1, gdal.GDT_Float32)\n"
                        "d.SetGeoTransform(s.GetGeoTransform()); d.SetProjection(s.GetProjection())\n"
                        "d.GetRasterBand(1).WriteArray((b4-b3)/(b4+b3)); d=None\nprint('ok')"),
              "ok\n");
    // The names follow the item_type.tif pattern that linkTo puts into its replies. Both dates get
    // the same pixels, so the checks tell them apart by name and date only.
    for (const auto& item : {kS1, kS2}) {
        service.serveFile("/files/" + item + "_allbands.tif", readAll(QString::fromStdString(scene.string())));
        service.serveFile("/files/" + item + "_ndvi.tif", readAll(ndvi));
    }
    // Only imagery is served for these items. The NDVI layers expected for them later must
    // therefore be made during the import.
    for (const auto& item : {kM1, kM2})
        service.serveFile("/files/" + item + "_rgbn.tif", readAll(rgbn));
    service.serveFile("/previews/p.tif", readAll(preview));
    // Each item has its own endpoint for reporting a finished download, which lets the test count
    // the reports item by item.
    for (const auto& item : {kS1, kS2, kM1, kM2})
        service.reply("POST", "/api/v1/order-items/" + item + "/downloaded/", 200, "");
    service.reply("GET", "/api/v1/settings/", 200, R"({"previewMaxAreaHa": 2000, "previewMaxDimensionM": 9000})");

    // Sign in and start the satellite service as the application does after a sign-in.
    cloud::services::AuthenticationService auth;
    // The spy is connected before logIn so that it can't miss the signal.
    QSignalSpy signedIn(&auth, &cloud::services::AuthenticationService::authenticationFinished);
    auth.logIn("ada@example.com", "secret");
    ASSERT_TRUE(waitFor([&] { return signedIn.count() == 1; }));
    SatelliteModule module;
    auto* satellite = services::SatelliteService::instance();
    satellite->init(&auth);
    auto manager = satellite->dataManager();
    ASSERT_TRUE(manager);
    ASSERT_FALSE(satellite->temporaryFolderPath().isEmpty());
    // The limits arrive after init has returned, hence the wait. The area is converted from
    // hectares to square metres: 2000 ha x 10000 = 20000000. The dimension comes in the same reply
    // and stays in metres.
    EXPECT_TRUE(waitFor([] { return currentPreviewMaxArea() == 20000000; }));
    EXPECT_EQ(currentPreviewMaxDimension(), 9000);

    // Search both resolutions over one boundary.
    const QUuid boundary = QUuid::createUuid();
    const std::string previewUrl = service.fileUrl("/previews/p.tif");
    service.reply("POST", "/api/v1/previews/", 200,
                  "[{\"id\":\"" + kS1 + "\",\"provider\":\"sentinel\",\"acquisitionDatetime\":\"2024-05-17T12:00:00.000Z\","
                  "\"availablePreviewLayers\":{\"rgba\":\"" + previewUrl + "\"},\"metadata\":{\"cloudCoverage\":4}},"
                  "{\"id\":\"" + kS2 + "\",\"provider\":\"sentinel\",\"acquisitionDatetime\":\"2024-05-20T12:00:00.000Z\","
                  "\"availablePreviewLayers\":{\"rgba\":\"" + previewUrl + "\"},\"metadata\":{\"cloudCoverage\":40}}]");
    // Created before the first search, so the count of 1 below covers exactly that search.
    QSignalSpy searches(manager.get(), &services::SatelliteDataManager::searchFinished);
    SearchRequest request;
    request.boundaryId = boundary;
    request.provider = Provider::SENTINEL;
    // The range spans all of May in UTC and so takes in both acquisition dates, the 17th and the
    // 20th.
    request.from = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    request.to = QDateTime(QDate(2024, 5, 31), QTime(23, 59), Qt::UTC);
    const SearchResult sentinel = runPreview(*manager, request);
    ASSERT_EQ(sentinel.status, SatelliteStatus::SUCCESS);
    ASSERT_EQ(sentinel.items.size(), 2);
    ASSERT_EQ(searches.count(), 1);
    // The signal carries the number of items and then the number with low cloud coverage. Of the
    // coverages 4 and 40, only the first counts as low.
    EXPECT_EQ(searches[0][1].toInt(), 2);
    EXPECT_EQ(searches[0][2].toInt(), 1); // low coverage
    for (const auto& item : sentinel.items) {
        // The preview must have been downloaded into the service's temporary folder, with its
        // sidecar next to it.
        const QString file = item->previewFiles.value(DataType::RGBA);
        EXPECT_TRUE(file.startsWith(satellite->temporaryFolderPath()));
        EXPECT_TRUE(QFile::exists(file + ".aux.xml"));
    }
    // The same range again comes from the cache alone.
    const size_t searchRequests = service.requestsTo("POST", "/api/v1/previews/").size();
    const SearchResult cached = runPreview(*manager, request);
    EXPECT_EQ(cached.status, SatelliteStatus::SUCCESS);
    EXPECT_EQ(cached.items.size(), 2);
    EXPECT_EQ(service.requestsTo("POST", "/api/v1/previews/").size(), searchRequests);

    // From here the same endpoint answers with the maxar items. These have no metadata object, so
    // the search must also accept items without cloud coverage.
    service.reply("POST", "/api/v1/previews/", 200,
                  "[{\"id\":\"" + kM1 + "\",\"provider\":\"maxar\",\"acquisitionDatetime\":\"2024-06-02T12:00:00.000Z\","
                  "\"availablePreviewLayers\":{\"rgba\":\"" + previewUrl + "\"}},"
                  "{\"id\":\"" + kM2 + "\",\"provider\":\"maxar\",\"acquisitionDatetime\":\"2024-06-05T12:00:00.000Z\","
                  "\"availablePreviewLayers\":{\"rgba\":\"" + previewUrl + "\"}}]");
    // The boundary id stays the same, so the results cached for sentinel must not be returned for
    // the other provider.
    request.provider = Provider::MAXAR;
    request.from = QDateTime(QDate(2024, 6, 1), QTime(0, 0), Qt::UTC);
    request.to = QDateTime(QDate(2024, 6, 30), QTime(23, 59), Qt::UTC);
    const SearchResult maxar = runPreview(*manager, request);
    ASSERT_EQ(maxar.status, SatelliteStatus::SUCCESS);
    ASSERT_EQ(maxar.items.size(), 2);
    // The served preview has three bands, so a fourth can only have been added on the way in.
    EXPECT_NE(runCommand("gdalinfo '" + maxar.items[0]->previewFiles.value(DataType::RGBA).toStdString() + "'")
                  .find("Band 4 Block"),
              std::string::npos); // the preview got its alpha band

    // Order two dates of each resolution.
    QList<OrderItemPtr> bought;
    // The tuples spell out their string and vector types because all elements of a braced list in
    // a range-for must have the same type. The second order name holds a colon and a slash, which
    // tests how names are cleaned. Sentinel goes first, so bought holds its items at 0 and 1 and
    // the maxar items at 2 and 3.
    for (const auto& [provider, name, items, found] :
         {std::tuple{std::string("sentinel"), std::string("Spring"),
                     std::vector<std::pair<std::string, std::string>>{{kS1, "2024-05-17T12:00:00.000Z"},
                                                                      {kS2, "2024-05-20T12:00:00.000Z"}},
                     sentinel.items},
          std::tuple{std::string("maxar"), std::string("Field: North/1"),
                     std::vector<std::pair<std::string, std::string>>{{kM1, "2024-06-02T12:00:00.000Z"},
                                                                      {kM2, "2024-06-05T12:00:00.000Z"}},
                     maxar.items}}) {
        // The reply must be registered before the order is placed. Building it also registers the
        // link replies that the download below follows.
        service.reply("POST", "/api/v1/orders/", 200, orderJson(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                                                                provider, name, items, false));
        OrderRequest order;
        order.items = found;
        order.projectId = projectId;
        order.orderName = QString::fromStdString(name);
        order.organizationId = QUuid(QString::fromStdString(kOrg));
        // The layer sets match the links that orderJson writes: rgbn alone for maxar, allbands and
        // ndvi for sentinel.
        order.layers = provider == "maxar" ? std::set<DataType>{DataType::RGBN} : std::set<DataType>{DataType::ALLBANDS, DataType::NDVI};
        std::optional<OrderResult> placed;
        // The callback writes to a local of this loop pass, which is why the wait comes before the
        // pass ends.
        manager->order(order, [&](OrderResult r) { placed = r; });
        ASSERT_TRUE(waitFor([&] { return placed.has_value(); }));
        ASSERT_TRUE(placed->order);
        ASSERT_EQ(placed->order->items.size(), 2);
        bought += placed->order->items;
    }
    // Index 2 is the first maxar item, and its area holds the single polygon of kFieldGeoJson.
    EXPECT_EQ(bought[2]->originalAoi.size(), 1u);

    // Download and import everything.
    std::optional<SatelliteStatus> imported;
    // Both resolutions go into one call, so the single callback reports on all four items
    // together.
    manager->downloadItems(bought, [&](SatelliteStatus s) { imported = s; });
    ASSERT_TRUE(waitFor([&] { return imported.has_value(); }, 120000));
    EXPECT_EQ(*imported, SatelliteStatus::SUCCESS);
    // Exactly one report per item, even for the sentinel items, which consist of two files each.
    for (const auto& item : {kS1, kS2, kM1, kM2})
        EXPECT_EQ(service.requestsTo("POST", "/api/v1/order-items/" + item + "/downloaded/").size(), 1u) << item;

    // Runs once on the fresh import and once after reopening, so whatever it checks must survive
    // saving and loading. An ASSERT in here leaves only the lambda, not the whole test.
    auto check = [&](bool reopened) {
        const auto layers = satelliteLayers();
        // Four items give two layers each: sentinel delivers imagery and NDVI, while maxar
        // delivers imagery and gets its NDVI on import, so 2 x 2 + 2 x 2 = 8.
        ASSERT_EQ(layers.size(), 8) << "reopened " << reopened;
        QMap<QString, SatelliteLayer*> byName;
        for (auto* layer : layers)
            byName.insert(layer->displayName(), layer);
        // A name is the acquisition date, the cleaned order name and, for an index layer, NDVI.
        // The names must be present before the lookups below, because value returns a null pointer
        // for a missing key.
        for (const QString& name : {QStringLiteral("2024-05-17, Spring"), QStringLiteral("2024-05-17, Spring, NDVI"),
                                   QStringLiteral("2024-05-20, Spring"), QStringLiteral("2024-06-02, Field_ North_1"),
                                   QStringLiteral("2024-06-02, Field_ North_1, NDVI"),
                                   QStringLiteral("2024-06-05, Field_ North_1, NDVI")})
            ASSERT_TRUE(byName.contains(name)) << name.toStdString() << " reopened " << reopened;
        SatelliteLayer* maxarImagery = byName.value("2024-06-02, Field_ North_1");
        SatelliteLayer* maxarNdvi = byName.value("2024-06-02, Field_ North_1, NDVI");
        EXPECT_EQ(maxarImagery->satelliteProviderType(), data::satellite::ProviderType::MAXAR);
        EXPECT_EQ(maxarImagery->satelliteType(), "WV03");
        EXPECT_EQ(maxarImagery->satelliteProcessingInfo(), "L2A");
        // An NDVI layer points to its imagery by layer id. This holds both for the one made on
        // import and for the one delivered with the order.
        EXPECT_EQ(maxarNdvi->sourceLayerUuid(), maxarImagery->id());
        EXPECT_EQ(byName.value("2024-05-17, Spring, NDVI")->sourceLayerUuid(), byName.value("2024-05-17, Spring")->id());
        EXPECT_EQ(byName.value("2024-05-20, Spring")->satelliteOptions().value("satelliteProviderType").toString(),
                  "SENTINEL");
        const QString imageryCopy = ApplicationPaths::projectsDataPath() + maxarImagery->fileName();
        const std::string aux = readAll(imageryCopy + ".aux.xml");
        // The acquisition time 2024-06-02T12:00:00.000Z is written to the sidecar with colons in
        // the date and without the milliseconds.
        EXPECT_NE(aux.find("2024:06:02 12:00:00Z"), std::string::npos);
        EXPECT_NE(aux.find("<rdf:li>NIR</rdf:li>"), std::string::npos);
        const std::string info = runCommand("gdalinfo '" + imageryCopy.toStdString() + "'");
        EXPECT_NE(info.find("\"EPSG\",31985"), std::string::npos);
        // Four bands were delivered, so the fifth is the alpha band added on import.
        EXPECT_NE(info.find("Band 5 Block"), std::string::npos);
        EXPECT_EQ(info.find("Size is 349, 352"), std::string::npos); // trimmed to the ordered area
        // The near infrared band has no colour of its own here and shows as Undefined; the sidecar
        // names it NIR. The search proves that each entry is present, not the order of the bands.
        for (const char* interp : {"ColorInterp=Blue", "ColorInterp=Green", "ColorInterp=Red", "ColorInterp=Undefined",
                                   "ColorInterp=Alpha"})
            EXPECT_NE(info.find(interp), std::string::npos) << interp;
        // The standard-resolution imagery comes in as delivered: the whole tile, six bands, its georeference.
        const std::string sentinelInfo = runCommand(
            "gdalinfo '" + (ApplicationPaths::projectsDataPath() + byName.value("2024-05-17, Spring")->fileName()).toStdString() + "'");
        EXPECT_NE(sentinelInfo.find("Size is 349, 352"), std::string::npos);
        EXPECT_NE(sentinelInfo.find("Band 6 Block"), std::string::npos);
        EXPECT_NE(sentinelInfo.find("\"EPSG\",31985"), std::string::npos);
        // The derived NDVI file has its own sidecar, which must carry over the acquisition time of
        // its imagery.
        const std::string ndviAux = readAll(ApplicationPaths::projectsDataPath() + maxarNdvi->fileName() + ".aux.xml");
        EXPECT_NE(ndviAux.find("2024:06:02 12:00:00Z"), std::string::npos) << ndviAux << maxarNdvi->fileName().toStdString();
    };
    check(false);
    // The names are what Python's re makes of the raw names with the cleaner's character set.
    EXPECT_EQ(runPython("import re\nn='2024-06-02, Field: North/1, NDVI'\n"
                        "s=re.sub(r'_{2,}','_',re.sub(r'[/.\\\\<>:\"|?*%]','_',n)).strip().strip('_')\nprint(s)"),
              "2024-06-02, Field_ North_1, NDVI\n");

    // The orders monitor of the reopened project: downloaded items only inside the satellite workspace.
    const std::string query = "?isDownloaded=false&organizationId=" + kOrg +
                              "&projectId=" + projectId.toString(QUuid::WithoutBraces).toStdString();
    // The query for items not yet downloaded returns nothing, while the plain path returns both
    // orders. Both replies are registered before reopening, because the monitor may ask as soon as
    // the project loads.
    service.reply("GET", "/api/v1/orders/" + query, 200, "[]");
    // Items are listed from oldest to newest, the reverse of the order expected from the monitor
    // at the end.
    service.reply("GET", "/api/v1/orders/", 200,
                  "[" + orderJson("0a000000-0000-4000-8000-000000000001", "sentinel", "Spring",
                                  {{kS1, "2024-05-17T12:00:00.000Z"}, {kS2, "2024-05-20T12:00:00.000Z"}}, true) +
                      "," +
                      orderJson("0a000000-0000-4000-8000-000000000002", "maxar", "North",
                                {{kM1, "2024-06-02T12:00:00.000Z"}, {kM2, "2024-06-05T12:00:00.000Z"}}, true) +
                      "]");
    // The layers are fetched afresh inside check, since pointers into the closed project must not
    // be reused.
    ASSERT_TRUE(reopen());
    check(true);
    // The cast yields null when the property is absent or holds another type, so the assertion
    // below covers both.
    auto* monitor = qobject_cast<services::OrdersMonitor*>(
        project()->customProperties()->value("ordersMonitor").value<QObject*>());
    ASSERT_TRUE(monitor);
    // The monitor may have sent its request before this count is taken. The wait therefore accepts
    // an earlier request as well as a new one.
    const size_t before = service.requestsTo("GET", "/api/v1/orders/").size();
    EXPECT_TRUE(waitFor([&] { return service.requestsTo("GET", "/api/v1/orders/").size() > before || before > 0; }));
    // Lets events that are already pending be handled, so that the emptiness checks don't merely
    // run ahead of them.
    QCoreApplication::processEvents();
    EXPECT_TRUE(monitor->orders().isEmpty());
    EXPECT_FALSE(monitor->visible());
    QSignalSpy changed(monitor, &services::OrdersMonitor::ordersChanged);
    // Entering this state is what makes the downloaded items appear: two orders of two items each
    // give four.
    project()->setProjectState(application::ProjectState::SATELLITE_IMPORT);
    ASSERT_TRUE(waitFor([&] { return monitor->orders().size() == 4; }));
    for (const auto& item : monitor->orders())
        EXPECT_EQ(item->state, OrderState::DOWNLOADED);
    // Having items is not enough to show the monitor: with every item already downloaded, it stays
    // hidden and offers no download.
    EXPECT_FALSE(monitor->visible());
    EXPECT_FALSE(monitor->canDownload());
    // Newest first within one state.
    EXPECT_EQ(monitor->orders().front()->id, QUuid(QString::fromStdString(kM2)));
}
