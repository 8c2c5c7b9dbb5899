/*
 * Checks how reports are saved, found by layer and removed, using the storage singleton on top of
 * a temporary JSON database. Each test that needs a database creates its own first, because the
 * singleton works on whatever storage the provider holds at that moment. Log captures tell
 * expected misses from real errors, as both can return the same failure result. The last test
 * leaves the C++ reader out and decodes the written file with Python, so it pins the stored format
 * itself.
 */
#include "VadudOravurovTestSupport.h"

#include "vadud_oravurov/services/VadudOravurovStorageService.h"

#include <gtest/gtest.h>

using application::Result;
using vadud_oravurov::services::VadudOravurovStorageService;
using vadud_test::Database;
using vadud_test::LogCapture;

namespace {

// Builds a report in memory without saving it. The city serves as a label by which the tests tell
// apart several reports of one layer.
std::shared_ptr<data::storage::VadudOravurov> reportFor(const QUuid& layer, const QString& city)
{
    auto report = std::make_shared<data::storage::VadudOravurov>();
    report->setLayerId(layer);
    report->setStatus("success");
    report->report().nearestCity = city;
    report->requestData().setCropType("Wheat");
    return report;
}

VadudOravurovStorageService& storage()
{
    return VadudOravurovStorageService::instance();
}

} // namespace

// Saving never overwrites: the same object saved twice becomes two stored entries.
TEST(VadudOravurovStorage, EverySaveTakesANewId)
{
    Database db;
    const QUuid layer = QUuid::createUuid();
    auto report = reportFor(layer, "Lausanne");
    ASSERT_EQ(storage().saveReport(report), Result::SUCCESS);
    // Taken as a copy before the second save, because saveReport writes the new id into the object
    // passed to it.
    const QUuid first = report->uuid();
    ASSERT_EQ(storage().saveReport(report), Result::SUCCESS);
    EXPECT_NE(report->uuid(), first);
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(db.storage->allVadudOravurov().size(), 2u);
}

// A layer may own several reports. Lookup and single removal both work on the first one in storage
// order, so repeated removals use them up one at a time.
TEST(VadudOravurovStorage, LookupAndRemovalTakeTheFirstReportOfTheLayer)
{
    Database db;
    const QUuid layer = QUuid::createUuid(), other = QUuid::createUuid();
    // The other layer's report is saved first, so that a lookup which ignored the layer could
    // return the wrong city.
    ASSERT_EQ(storage().saveReport(reportFor(other, "Elsewhere")), Result::SUCCESS);
    ASSERT_EQ(storage().saveReport(reportFor(layer, "First")), Result::SUCCESS);
    ASSERT_EQ(storage().saveReport(reportFor(layer, "Second")), Result::SUCCESS);

    // Storage order need not be the order of saving, so the expected sequence is read from the
    // database instead of being assumed as "First", "Second".
    std::vector<QString> cities;
    for (const auto& stored : db.storage->allVadudOravurov())
        if (stored->layerId() == layer)
            cities.push_back(stored->report().nearestCity);
    ASSERT_EQ(cities.size(), 2u);

    const auto [id, found] = storage().findReportIdForLayer(layer);
    ASSERT_EQ(found, Result::SUCCESS);
    EXPECT_EQ(storage().loadReport(id)->report().nearestCity, cities[0]);
    EXPECT_EQ(storage().load(layer)->report().nearestCity, cities[0]);

    EXPECT_EQ(storage().removeReportForLayer(layer), Result::SUCCESS);
    // With the first report gone, the second moves up and is what load now returns.
    EXPECT_EQ(storage().load(layer)->report().nearestCity, cities[1]);
    EXPECT_EQ(storage().removeReportForLayer(layer), Result::SUCCESS);
    {
        // A lookup that finds nothing is an ordinary outcome, logged without an error and answered
        // with a null id. The block ends this capture before the next begins, so the removal's
        // messages are checked on their own.
        LogCapture log;
        const auto [none, result] = storage().findReportIdForLayer(layer);
        EXPECT_EQ(result, Result::FAILED);
        EXPECT_TRUE(none.isNull());
        EXPECT_TRUE(log.contains("report was not found."));
        EXPECT_FALSE(log.contains("ERROR"));
    }
    LogCapture log;
    // Explicit removal is stricter than lookup: having nothing to remove counts as an error, and
    // the message names the layer's id without braces.
    EXPECT_EQ(storage().removeReportForLayer(layer), Result::FAILED);
    EXPECT_TRUE(log.contains("ERROR"));
    EXPECT_TRUE(log.contains("Unable to remove VadudOravurov for layer " + layer.toString(QUuid::WithoutBraces).toStdString() +
                             ", report was not found."));
    // The other layer's report is untouched.
    EXPECT_EQ(storage().load(other)->report().nearestCity, "Elsewhere");
}

// A layer that goes takes all its reports with it; a layer without one (every layer a run
// replaces) has nothing to remove, and that is no error.
TEST(VadudOravurovStorage, RemovedLayerTakesAllItsReportsQuietly)
{
    Database db;
    const QUuid layer = QUuid::createUuid(), other = QUuid::createUuid(), plain = QUuid::createUuid();
    ASSERT_EQ(storage().saveReport(reportFor(other, "Elsewhere")), Result::SUCCESS);
    ASSERT_EQ(storage().saveReport(reportFor(layer, "First")), Result::SUCCESS);
    ASSERT_EQ(storage().saveReport(reportFor(layer, "Second")), Result::SUCCESS);
    // Started after the saves, so the checks below cover only the removals.
    LogCapture log;
    EXPECT_EQ(storage().removeReportsOfRemovedLayer(plain), Result::SUCCESS);
    EXPECT_EQ(storage().removeReportsOfRemovedLayer(layer), Result::SUCCESS);
    EXPECT_FALSE(log.contains("ERROR")) << log.text();
    EXPECT_FALSE(log.contains("Unable to remove")) << log.text();
    EXPECT_EQ(storage().load(layer), nullptr);
    ASSERT_EQ(db.storage->allVadudOravurov().size(), 1u);
    EXPECT_EQ(storage().load(other)->report().nearestCity, "Elsewhere");
}

TEST(VadudOravurovStorage, WithoutDatabaseEverythingFails)
{
    // Clears the provider on purpose, so every call has to notice the missing storage and fail
    // without dereferencing it.
    StorageProvider::setStorage(nullptr);
    const QUuid layer = QUuid::createUuid();
    {
        LogCapture log;
        EXPECT_EQ(storage().findReportIdForLayer(layer).second, Result::FAILED);
        // Any id will do as a report id here, since the call has to fail before it can search.
        EXPECT_EQ(storage().loadReport(layer), nullptr);
        EXPECT_TRUE(log.contains("storage not available."));
        EXPECT_FALSE(log.contains("ERROR"));
    }
    EXPECT_EQ(storage().saveReport(reportFor(layer, "x")), Result::FAILED);
    EXPECT_EQ(storage().saveReport(nullptr), Result::FAILED);
    EXPECT_EQ(storage().removeReportForLayer(layer), Result::FAILED);
}

// The stored file (entries kept as Base64 text of their JSON) read back by Python's json module.
TEST(VadudOravurovStorage, StoredEntityReadsBackWithPythonJson)
{
    Database db;
    const QUuid layer = QUuid::createUuid();
    auto report = reportFor(layer, "Olinda");
    // The count 12, the colour and the precipitation 12.345 are distinct values that the script
    // prints back, so swapped fields would show in the output.
    report->requestData().setHistogramValues({{0, 12, 0.05, QColor("#a50026")}});
    report->report().weatherData = {{QDate(2024, 3, 1), 1.5, 12.345, 400.0, 0.3, 36000.0, 10.0, 25.0, 20.0}};
    ASSERT_EQ(storage().saveReport(report), Result::SUCCESS);
    // Lets go of the test's reference and then the provider's before Python opens the file. The
    // Database object itself stays alive, because its folder is still needed.
    db.storage.reset();
    StorageProvider::setStorage(nullptr);
    // The walk descends through objects, lists and strings, and tries each string as Base64 text
    // of JSON. Failed decoding raises a ValueError or a subclass of it, so ordinary strings are
    // passed over. The file pattern leaves out the initial letters, so upper and lower case there
    // both match.
    const QString script = QStringLiteral(
        "import base64,json,sys,glob\n"
        "files=glob.glob(sys.argv[1]+'*adud*ravurov*.json')\n"
        "def walk(v):\n"
        "  if isinstance(v,dict):\n"
        "    if 'layer_id' in v: yield v\n"
        "    for x in v.values(): yield from walk(x)\n"
        "  elif isinstance(v,str):\n"
        "    try: yield from walk(json.loads(base64.b64decode(v)))\n"
        "    except ValueError: pass\n"
        "  elif isinstance(v,list):\n"
        "    for x in v: yield from walk(x)\n"
        "r=[x for x in walk(json.load(open(files[0]))) if x['layer_id'].strip('{}')==sys.argv[2]][0]\n"
        "b=r['request_data']['histogram_vals'][0]\n"
        "w=r['report']['reference_data']['weather_data'][0]\n"
        "print(r['report']['calculated_data']['nearest_city'], b['counts'], b['color'], w['date'], w['precipitation_sum'])\n");
    const auto out = vadud_test::python(script, {db.dbFolder(), layer.toString(QUuid::WithoutBraces)});
    // A trivial script separates a missing interpreter, which skips the test, from a failing read,
    // which the assertion below reports.
    if (!vadud_test::python(QStringLiteral("print(1)")))
        GTEST_SKIP() << "python3 not available";
    ASSERT_TRUE(out);
    // The weather date went in as 1 March 2024 and is stored as year and month only.
    EXPECT_EQ(*out, "Olinda 12 #a50026 2024-03 12.345");
}
