/*
 * Checks how the satellite module turns texts, numbers and JSON from the service into its own
 * records, and how it writes request bodies. Almost everything here is a plain conversion from a
 * literal input to an expected value, with much weight on unknown, missing and wrongly typed
 * input. The exception is the current settings, which are shared by the whole process and are put
 * back at the end of the last test.
 */
#include "kwsatellite/SatelliteEnums.h"
#include "kwsatellite/api/Records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>

#include <gtest/gtest.h>

using namespace kwsatellite;
using namespace kwsatellite::api;

TEST(SatelliteEnums, ConversionsFollowTheirTables)
{
    struct CloudCase {
        cloud::GenericStatus in;
        SatelliteStatus out;
    };
    // Two entries are easy to get wrong: an authorization error becomes OTHER_ERROR and not
    // AUTHENTICATION_ERROR, and a number outside the enum, such as 42, becomes FAILED and not
    // OTHER_ERROR.
    for (const auto& c : std::vector<CloudCase>{{cloud::GenericStatus::SUCCESS, SatelliteStatus::SUCCESS},
                                                {cloud::GenericStatus::AUTHENTICATION_ERROR, SatelliteStatus::AUTHENTICATION_ERROR},
                                                {cloud::GenericStatus::AUTHORIZATION_ERROR, SatelliteStatus::OTHER_ERROR},
                                                {cloud::GenericStatus::NETWORK_ERROR, SatelliteStatus::NETWORK_ERROR},
                                                {cloud::GenericStatus::SSL_ERROR, SatelliteStatus::SSL_ERROR},
                                                {cloud::GenericStatus::JSON_ERROR, SatelliteStatus::JSON_ERROR},
                                                {cloud::GenericStatus::CANCELED, SatelliteStatus::CANCELED},
                                                {cloud::GenericStatus::OTHER_ERROR, SatelliteStatus::OTHER_ERROR},
                                                {static_cast<cloud::GenericStatus>(42), SatelliteStatus::FAILED}})
        EXPECT_EQ(statusFromCloud(c.in), c.out) << static_cast<int>(c.in);

    EXPECT_EQ(statusFromWorkflowResult(application::Result::SUCCESS), SatelliteStatus::SUCCESS);
    EXPECT_EQ(statusFromWorkflowResult(application::Result::CANCELLED), SatelliteStatus::CANCELED);
    EXPECT_EQ(statusFromWorkflowResult(application::Result::INCOMPLETE), SatelliteStatus::INCOMPLETE);
    EXPECT_EQ(statusFromWorkflowResult(application::Result::FAILED), SatelliteStatus::FAILED);
    EXPECT_EQ(statusFromWorkflowResult(static_cast<application::Result>(9)), SatelliteStatus::FAILED);

    EXPECT_EQ(resolutionOf(Provider::SENTINEL), Resolution::STANDARD);
    EXPECT_EQ(resolutionOf(Provider::MAXAR), Resolution::HIGH_RESOLUTION);
    // A provider text that is not known ends in resolution NONE, not in one of the two real
    // resolutions.
    EXPECT_EQ(resolutionOf(providerFromText("Landsat")), Resolution::NONE);
    EXPECT_EQ(toProviderType(Provider::DUMMY), data::satellite::ProviderType::UNKNOWN_TYPE);
    EXPECT_EQ(toProviderType(Provider::MAXAR), data::satellite::ProviderType::MAXAR);
    // The two enums name this step differently: a downloaded order counts as one whose layer was
    // created.
    EXPECT_EQ(orderStatusOf(OrderState::DOWNLOADED), OrderStatus::LAYER_CREATED);
    EXPECT_EQ(orderStatusOf(OrderState::INIT), OrderStatus::INIT);
    EXPECT_EQ(orderStatusOf(OrderState::FAILED), OrderStatus::FAILED);

    EXPECT_EQ(resolutionName(Resolution::STANDARD), "STANDARD");
    EXPECT_EQ(resolutionName(Resolution::HIGH_RESOLUTION), "HIGH_RESOLUTION");
    EXPECT_EQ(resolutionName(static_cast<Resolution>(7)), "");
    // The numbers themselves are fixed here, so adding an enumerator in front of one of these,
    // which would shift its value, fails the test.
    EXPECT_EQ(static_cast<int>(ImportMode::NONE), -1);
    EXPECT_EQ(static_cast<int>(ImportMode::ORTHO), 2);
    EXPECT_EQ(static_cast<int>(PipelineType::REFLECTANCE), 1);
    // Qt knows a type by its full name, so moving one of these enums to another namespace changes
    // the name and fails here.
    EXPECT_STREQ(QMetaType::fromType<Resolution>().name(), "kwsatellite::Resolution");
    EXPECT_STREQ(QMetaType::fromType<SatelliteStatus>().name(), "kwsatellite::api::SatelliteStatus");
}

TEST(SatelliteEnums, WireTextsReadInAnyCaseExceptThePipeline)
{
    EXPECT_EQ(dataTypeFromText("RGBA"), DataType::RGBA);
    EXPECT_EQ(dataTypeFromText("AllBands"), DataType::ALLBANDS);
    EXPECT_EQ(dataTypeFromText("ndvi"), DataType::NDVI);
    EXPECT_EQ(dataTypeFromText("rgbN"), DataType::RGBN);
    // A text that is not recognised reads as UNKNOWN and is not an error.
    EXPECT_EQ(dataTypeFromText("swir"), DataType::UNKNOWN);
    EXPECT_EQ(providerFromText("MAXAR"), Provider::MAXAR);
    EXPECT_EQ(providerFromText("Sentinel"), Provider::SENTINEL);
    EXPECT_EQ(providerFromText(""), Provider::DUMMY);
    EXPECT_EQ(providerText(static_cast<Provider>(9)), "dummy");
    EXPECT_EQ(orderStateFromText("RESOLVED"), OrderState::RESOLVED);
    EXPECT_EQ(orderStateFromText("Init"), OrderState::INIT);
    // Any state text outside the known ones counts as a failed order; "broken" in the order test
    // below takes the same path.
    EXPECT_EQ(orderStateFromText("error"), OrderState::FAILED);
    EXPECT_EQ(pipelineFromText("4-band-reflectance"), PipelineType::REFLECTANCE);
    // The pipeline text is compared exactly, so a capital letter is enough to make it read as
    // STANDARD.
    EXPECT_EQ(pipelineFromText("4-Band-Reflectance"), PipelineType::STANDARD);
    // The two directions have different fallbacks: an unknown pipeline value is written as
    // reflectance, while an unknown text is read as STANDARD.
    EXPECT_EQ(pipelineText(static_cast<PipelineType>(5)), "4-band-reflectance");
}

namespace {

// Malformed JSON gives an empty array or object without an error, so a slip in one of the literals
// below shows up as missing items.
QJsonArray array(const char* json) { return QJsonDocument::fromJson(json).array(); }
QJsonObject object(const char* json) { return QJsonDocument::fromJson(json).object(); }

} // namespace

TEST(SatelliteRecords, SearchReplyKeepsItemsOfTheRequestedProviderAndTheDefaults)
{
    SearchRequest request;
    request.provider = Provider::MAXAR;
    // The result is made from the request and carries the provider that readSearchReply() filters
    // by.
    SearchResult result = searchResultFor(request);
    readSearchReply(array(R"([
        7,
        {"id": "11111111-1111-1111-1111-111111111111", "previewList": "aaaaaaaa-0000-0000-0000-000000000001",
         "provider": "sentinel"},
        {"id": "22222222-2222-2222-2222-222222222222", "provider": "Maxar", "gsd": 0.5,
         "acquisitionDatetime": "2024-05-17T10:21:05.250Z",
         "availableLayers": ["rgba", 3, "NDVI"],
         "availablePreviewLayers": {"rgba": "https://a/1", "RGBA": "https://a/2", "ndvi": "https://a/3"},
         "metadata": {"cloudCoverage": 12.9, "ndvi": 0.41, "isClipped": false, "satellite": "WV03"}},
        {"id": "33333333-3333-3333-3333-333333333333", "metadata": {"cloudCoverage": null}}
    ])"),
                    result);
    // The dropped element still named the preview list.
    EXPECT_EQ(result.previewListId, QUuid("aaaaaaaa-0000-0000-0000-000000000001"));
    // Two of the four elements stay: the number 7 is not an object, and the first item names
    // Sentinel while Maxar was asked for.
    ASSERT_EQ(result.items.size(), 2);
    const auto& maxar = *result.items[0];
    EXPECT_EQ(maxar.provider, Provider::MAXAR);
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    EXPECT_EQ(maxar.cloudCoverage, 12);
    EXPECT_DOUBLE_EQ(maxar.ndvi, 0.41);
    EXPECT_FALSE(maxar.isClipped);
    EXPECT_EQ(maxar.satellite, "WV03");
    EXPECT_DOUBLE_EQ(maxar.gsd, 0.5);
    EXPECT_EQ(maxar.acquisitionDatetime, QDateTime(QDate(2024, 5, 17), QTime(10, 21, 5, 250), Qt::UTC));
    // The number 3 in the list is not a text and is passed over, without spoiling the entries
    // around it.
    EXPECT_EQ(maxar.availableLayers, (std::set<DataType>{DataType::RGBA, DataType::NDVI}));
    // "rgba" and "RGBA" read as the same type, so three keys leave two entries.
    EXPECT_EQ(maxar.availablePreviewLayers.size(), 2);
    EXPECT_EQ(maxar.availablePreviewLayers.value(DataType::NDVI), "https://a/3");
    // An item without provider stays, with the defaults.
    const auto& plain = *result.items[1];
    // The filter drops items that name another provider; this one names none, so it stays in a
    // Maxar search and keeps the default, Sentinel. Its null cloud coverage reads as 0, and
    // isClipped stays true because the key is missing.
    EXPECT_EQ(plain.provider, Provider::SENTINEL);
    EXPECT_EQ(plain.cloudCoverage, 0);
    EXPECT_TRUE(plain.isClipped);
}

TEST(SatelliteRecords, OrdersReadStatesErrorsItemsAndFiles)
{
    const auto failed = readOrder(object(R"({"id": "44444444-4444-4444-4444-444444444444", "status": "broken",
        "error": "provider down", "orderName": "Spring", "items": [1,
        {"id": "55555555-5555-5555-5555-555555555555", "status": "resolved", "isDownloaded": true,
         "links": {"rgba": "https://l/1", "x": "https://l/2", "y": "https://l/3"},
         "pipeline": "4-band-reflectance", "metadata": {"satellite": "S2A", "processing": "L2A"}}]})"));
    EXPECT_EQ(failed->state, OrderState::FAILED);
    EXPECT_EQ(failed->error, "provider down");
    ASSERT_EQ(failed->items.size(), 1);
    const auto& item = *failed->items[0];
    // "resolved" together with isDownloaded gives DOWNLOADED, a state that the service does not
    // send as a text here.
    EXPECT_EQ(item.state, OrderState::DOWNLOADED);
    // The item has no name of its own and takes it from the order around it.
    EXPECT_EQ(item.orderName, "Spring");
    EXPECT_EQ(item.pipeline, PipelineType::REFLECTANCE);
    EXPECT_EQ(item.satellite, "S2A");
    EXPECT_EQ(item.processing, "L2A");
    // Two keys that read as UNKNOWN leave one file, the later one.
    ASSERT_EQ(item.files.size(), 2);
    // QJsonObject goes through its keys in sorted order, so "y" comes after "x" and its address
    // replaces the earlier one.
    EXPECT_EQ(item.files.value(DataType::UNKNOWN)->url, "https://l/3");

    const auto resolved = readOrder(object(R"({"status": "resolved", "isDownloaded": true, "error": "ignored",
        "isBuffered": true, "items": [{"status": "init", "isDownloaded": true}]})"));
    EXPECT_EQ(resolved->state, OrderState::DOWNLOADED);
    // The error text is kept for a failed order and dropped for this one, even though the reply
    // contains it.
    EXPECT_TRUE(resolved->error.isEmpty());
    // isDownloaded lifts a resolved item to DOWNLOADED but leaves one in the init state alone. As
    // with the name, the item takes isBuffered from its order.
    EXPECT_EQ(resolved->items[0]->state, OrderState::INIT);
    EXPECT_TRUE(resolved->items[0]->isBuffered);
}

TEST(SatelliteRecords, BodiesAndSettings)
{
    auto item = std::make_shared<SearchResultItem>();
    item->id = QUuid("{66666666-6666-6666-6666-666666666666}");
    OrderRequest order;
    order.items = {item};
    order.orderName = "Spring";
    order.isBuffered = true;
    // Without layers the entry still carries an empty array. Entries are keyed by the item's id,
    // written without the braces used to create it.
    const QJsonObject empty = orderBody(order);
    EXPECT_EQ(empty.value("previews").toObject().value("66666666-6666-6666-6666-666666666666").toObject().value("layers"),
              QJsonArray());
    EXPECT_EQ(empty.value("projectId").toString(), "");
    EXPECT_TRUE(empty.value("isBuffered").toBool());
    order.layers = {DataType::RGBN, DataType::ALLBANDS, DataType::RGBA};
    order.pipeline = PipelineType::REFLECTANCE;
    const QJsonObject entry =
        orderBody(order).value("previews").toObject().value("66666666-6666-6666-6666-666666666666").toObject();
    // The layers come out in a fixed order, not in the one they were given in, and comparing
    // arrays takes the order into account.
    EXPECT_EQ(entry.value("layers").toArray(), (QJsonArray{"rgba", "allbands", "rgbn"}));
    EXPECT_EQ(entry.value("pipeline").toString(), "4-band-reflectance");

    SearchRequest search;
    search.from = QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0, 500), Qt::UTC);
    search.to = QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59), Qt::UTC);
    search.provider = Provider::MAXAR;
    const QJsonObject body = searchBody(search);
    // Times are written in UTC in whole seconds; the 500 ms of the start are dropped.
    EXPECT_EQ(body.value("fromDatetime").toString(), "2024-03-01T00:00:00Z");
    EXPECT_EQ(body.value("provider").toString(), "maxar");
    // The estimate lists bare ids in an array, unlike the order body, where previews is an object
    // with one entry per id.
    EXPECT_EQ(estimateBody({{item}}).value("previews").toArray(), QJsonArray{"66666666-6666-6666-6666-666666666666"});

    const Settings read = readSettings(object(R"({"previewMaxDimensionM": 1500})"));
    // A reply without the area key gives 0, not the 8,000,000 m² of a default Settings, so the
    // defaults do not fill gaps in what the service sent.
    EXPECT_EQ(read.previewMaxArea, 0);
    EXPECT_EQ(read.previewMaxDimension, 1500);
    // The service gives hectares and the setting holds square metres: 12 × 10,000 = 120,000.
    EXPECT_EQ(readSettings(object(R"({"previewMaxAreaHa": 12})")).previewMaxArea, 120000);
    const Settings defaults;
    EXPECT_EQ(defaults.previewMaxArea, 8000000);
    EXPECT_EQ(defaults.previewMaxDimension, 1000);
    // The values are taken by position, first the area and then the side length, so reordering the
    // members of Settings would swap them here.
    setCurrentSettings({500, 20});
    EXPECT_EQ(currentPreviewMaxArea(), 500);
    EXPECT_EQ(currentPreviewMaxDimension(), 20);
    setCurrentSettings({});
}
