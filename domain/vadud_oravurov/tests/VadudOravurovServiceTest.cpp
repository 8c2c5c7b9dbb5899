/*
 * Exercises the report service at three levels: its helper functions on plain data, its guards
 * when there is no project or no configured service, and a full report run against a loopback HTTP
 * server. The access struct forwards to the service's own functions, so the helper tests need
 * neither a database nor a network. Tests that touch storage first build an open project, which
 * sets up the database that the storage singleton then works on. The full run depends on its
 * order: the layer and the service settings come first, then the crop request, the report, the
 * checks on what was stored and sent, and the removal.
 */
#include "VadudOravurovTestSupport.h"

#include "vadud_oravurov/VadudOravurovAuthenticationProvider.h"
#include "vadud_oravurov/models/VadudOravurovItem.h"
#include "vadud_oravurov/services/VadudOravurovService.h"
#include "vadud_oravurov/services/VadudOravurovStorageService.h"

#include "common/helpers/SettingsBase.h"
#include "common/storage/Layer.h"
#include "core/ProgressService.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/OverlayController.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

namespace vadud_oravurov::services {
// The service's helpers that only the tests call on their own.
struct VadudOravurovServiceTestAccess {
    static std::vector<std::uint64_t> mergeBins(const std::vector<std::uint64_t>& bins)
    {
        return VadudOravurovService::mergeBins(bins);
    }
    static VadudOravurovService::HistogramSummary summarizeHistogram(const corv::image::Histogram<std::uint64_t>& histogram,
                                                                     application::LegendType legendType,
                                                                     ColorMapData* colorMap)
    {
        return VadudOravurovService::summarizeHistogram(histogram, legendType, colorMap);
    }
    static QString reportLocale(const QStringList& locales, application::MeasurementSystem system)
    {
        return VadudOravurovService::reportLocale(locales, system);
    }
    static QStringList supportedLocales(const VadudOravurovService& service) { return service.supportedLocales(); }
};
} // namespace vadud_oravurov::services

using application::MeasurementSystem;
using vadud_oravurov::services::VadudOravurovService;
using vadud_oravurov::services::VadudOravurovStorageService;

namespace {

} // namespace

// Merging has to keep every count exactly once and cut the buckets at fractional borders, since
// 256 bins do not divide evenly by ten.
TEST(VadudOravurovService, BinsMergeIntoTenBuckets)
{
    // The bins hold 1 to 256, so no two are alike, and a bin put into the wrong bucket changes
    // that bucket's sum.
    std::vector<std::uint64_t> bins(256);
    for (std::size_t i = 0; i < bins.size(); ++i)
        bins[i] = i + 1;
    const auto merged = vadud_oravurov::services::VadudOravurovServiceTestAccess::mergeBins(bins);
    ASSERT_EQ(merged.size(), 10u);
    // The grand total catches bins that are dropped or counted twice at a bucket border: 1 + 2 +
    // ... + 256 is 32896.
    std::uint64_t total = 0;
    for (auto v : merged)
        total += v;
    EXPECT_EQ(total, 256u * 257u / 2u);
    // H = 25.6: the first bucket takes bins 0..25 (26 bins).
    EXPECT_EQ(merged[0], 26u * 27u / 2u);
    // Fewer than ten bins come back unchanged; they are not padded to ten or spread out.
    const std::vector<std::uint64_t> seven{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(vadud_oravurov::services::VadudOravurovServiceTestAccess::mergeBins(seven), seven);
}

// Covers the numeric edges of the summary: no counts at all, counts too large for a 32-bit
// integer, and a histogram without buckets.
TEST(VadudOravurovService, HistogramSummaryClampsCountsAndAveragesEmptyToZero)
{
    ColorMapData colours(application::ColorMode::RED_GREEN, application::ColorMapEqualizationMode::DISABLED,
                         application::ColorMapOutOfBoundsMode::SOLID, {0.0, 2.0});
    // With every count zero the weighted mean would be 0 / 0, which is NaN; the summary has to
    // give 0 instead and still list all three buckets.
    corv::image::Histogram<std::uint64_t> empty{0.0, 1.0, {0, 0, 0}};
    const auto none = vadud_oravurov::services::VadudOravurovServiceTestAccess::summarizeHistogram(empty, application::LegendType::NONE, &colours);
    EXPECT_EQ(none.average, 0.0);
    EXPECT_EQ(none.buckets.size(), 3);
    EXPECT_TRUE(std::isfinite(none.average));

    // Five billion does not fit a signed 32-bit count. Cut to 32 bits it would wrap to 705032704,
    // so the summary has to stop at 2147483647. Two bins over 0 to 2 are each 1 wide, which puts
    // the midpoints at 0.5 and 1.5.
    corv::image::Histogram<std::uint64_t> huge{0.0, 2.0, {5000000000ULL, 1}};
    const auto clamped = vadud_oravurov::services::VadudOravurovServiceTestAccess::summarizeHistogram(huge, application::LegendType::NONE, &colours);
    ASSERT_EQ(clamped.buckets.size(), 2);
    EXPECT_EQ(clamped.buckets[0].counts, 2147483647);
    EXPECT_GT(clamped.buckets[0].counts, 0);
    EXPECT_DOUBLE_EQ(clamped.buckets[0].midpoint, 0.5);
    EXPECT_DOUBLE_EQ(clamped.buckets[1].midpoint, 1.5);
    // The average is weighted with the clamped counts, not the raw ones. Clamped, it lies about
    // 4.7e-10 above 0.5; with the raw counts it would lie about 2e-10 above, and the tolerance of
    // 1e-12 is tight enough to tell the two apart.
    EXPECT_NEAR(clamped.average, (2147483647.0 * 0.5 + 1.5) / 2147483648.0, 1e-12);
    EXPECT_EQ(vadud_oravurov::services::VadudOravurovServiceTestAccess::summarizeHistogram({}, application::LegendType::NONE, &colours).buckets.size(), 0);
}

// The American locale is used only when the system is imperial and the service offers it; the
// other cases shown fall back to "en".
TEST(VadudOravurovService, ReportLanguage)
{
    EXPECT_EQ(vadud_oravurov::services::VadudOravurovServiceTestAccess::reportLocale({"en", "en-us"}, MeasurementSystem::IMPERIAL), "en-us");
    EXPECT_EQ(vadud_oravurov::services::VadudOravurovServiceTestAccess::reportLocale({"en", "en-us"}, MeasurementSystem::METRIC), "en");
    EXPECT_EQ(vadud_oravurov::services::VadudOravurovServiceTestAccess::reportLocale({"en"}, MeasurementSystem::IMPERIAL), "en");
    // None of the offered names fits here, and the result is still "en", although the list does
    // not contain it.
    EXPECT_EQ(vadud_oravurov::services::VadudOravurovServiceTestAccess::reportLocale({"a", "b", "c"}, MeasurementSystem::IMPERIAL), "en");
}

// The service holds the project weakly, so each public operation has to cope with a project that
// cannot be locked. An empty weak pointer stands for that state, and the calls must return without
// a signal or a crop list.
TEST(VadudOravurovService, OperationsDoNothingWithoutProject)
{
    VadudOravurovService service(std::weak_ptr<Project>{});
    QSignalSpy removed(&service, &VadudOravurovService::reportRemoved);
    service.requestSupportedCrops();
    service.generateReport("Wheat", QDate(2024, 1, 1), QDate(2024, 2, 1), false);
    service.removeReport(QUuid::createUuid());
    EXPECT_EQ(removed.count(), 0);
    EXPECT_TRUE(service.supportedCrops().isEmpty());
}

// The whole report of an NDVI layer of a Landsat scene: crops, request, stored report, its
// texts, the dialogs, and the removal.
TEST(VadudOravurovService, ReportOfAnNdviLayerIsRequestedStoredShownAndRemoved)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    if (!tillora::testing::hasCommand("gdal_calc.py"))
        GTEST_SKIP() << "gdal_calc.py not available";
    // Declared ahead of the project because the project's dependencies carry a plain pointer to
    // it; locals are destroyed in reverse order, so the controller outlives the project.
    OverlayController overlay;
    ProjectDependencies dependencies;
    dependencies.overlayController = &overlay;
    vadud_test::OpenProject open(dependencies);
    vadud_test::FieldReportService service_;

    // NDVI = (NIR - red) / (NIR + red) with bands 4 and 3, written by gdal_calc.py.
    ImageLayer* layer = vadud_test::addNdviLayer(*open.project, scene);
    ASSERT_TRUE(layer);
    // The same path that addNdviLayer wrote to; the Python check further down opens this file at
    // full resolution.
    const QString ndvi = ApplicationPaths::projectsDataPath() + "ndvi.tif";
    // The request's histogram values come from the legend, so without a counted histogram the
    // later comparisons would have nothing to stand on.
    ASSERT_TRUE(layer->histogramLegendData() && layer->histogramLegendData()->hasHistogram());

    VadudOravurovService service(open.project);
    // The spy is attached before the request so that the signal cannot slip by; wait() runs the
    // event loop and returns false after 30 seconds.
    QSignalSpy crops(&service, &VadudOravurovService::cropsAvailable);
    service.requestSupportedCrops();
    ASSERT_TRUE(crops.wait(30000));
    EXPECT_EQ(service.supportedCrops(), QStringList({"Wheat", "Maize", "Soybean"}));
    // The locales are read without another wait, so they must have arrived by the time
    // cropsAvailable is emitted.
    EXPECT_EQ(vadud_oravurov::services::VadudOravurovServiceTestAccess::supportedLocales(service), QStringList({"en", "en-us"}));
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::VADUD_ORAVUROV_SETTINGS);

    QSignalSpy available(&service, &VadudOravurovService::reportAvailable);
    service.generateReport("Wheat", QDate(2024, 3, 10), QDate(2024, 6, 1), true);
    ASSERT_TRUE(available.wait(60000));
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::VADUD_ORAVUROV_REPORT);

    // Stored under the layer that was asked for, and shown by the report item.
    const auto stored = VadudOravurovStorageService::instance().load(layer->id());
    ASSERT_TRUE(stored);
    // The canned reply carries an empty layer_id. The lookup by the layer's id therefore succeeds
    // only if that id is put on the report on this side before it is saved.
    EXPECT_EQ(stored->report().nearestCity, "Olinda");
    const vadud_oravurov::models::VadudOravurovItem item(layer->id());
    // The canned insight texts open with a heading line, which the item strips. In the crop
    // development text a blank line follows the heading, and that goes too.
    EXPECT_EQ(item.cropHealthInsights(), "The canopy is dense.");
    EXPECT_EQ(item.cropDevelopmentInsights(), "Heading in two weeks.");
    // The first line holds the title: it goes, heading and text alike.
    EXPECT_EQ(item.conclusionInsights(), "No action needed.");
    ASSERT_TRUE(item.weatherData());
    EXPECT_EQ(item.weatherData()->numberOfMonths(), 2);
    // The reply gives months as "2024-03" and "2024-04"; index 1 is the second of them, shown with
    // the month's name and the year.
    EXPECT_EQ(item.weatherData()->getDataPerIndex(1).first(), "April 2024");

    const auto sent = service_.reportRequest();
    ASSERT_TRUE(sent);
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(sent->body)).object();
    EXPECT_EQ(body.value("index_kind").toString(), "NDVI");
    EXPECT_EQ(body.value("colorscheme").toString(), "RED_GREEN");
    EXPECT_EQ(body.value("crop_type").toString(), "Wheat");
    EXPECT_EQ(body.value("watering").toBool(), true);
    // Both "en" and "en-us" are on offer, so getting "en" shows that the locale rule ran for a
    // system other than imperial.
    EXPECT_EQ(body.value("locale_string").toString(), "en");
    EXPECT_EQ(body.value("additionalProp1").toObject(), QJsonObject());
    EXPECT_TRUE(body.value("location_size").toString().endsWith(" ha")) << body.value("location_size").toString().toStdString();
    EXPECT_EQ(body.value("histogram_vals").toArray().size(), 10);

    // The request's buckets: the layer legend's bins merged by the same rule in Python, and
    // their shares against numpy's histogram of the full-resolution file over the same range (the
    // legend is counted on a reduced copy of the raster).
    const auto& histogram = layer->histogramLegendData()->histogram();
    // JSON numbers are doubles here, so the 64-bit counts are converted; whole numbers stay exact
    // up to 2 to the power of 53.
    QJsonArray bins;
    for (const auto count : histogram.buckets)
        bins.append(double(count));
    // The script merges in 32-bit floats so that its bucket borders round alike. With 256 bins a
    // bucket is 25.6 wide: bin 26 is the first at or past 25.6 and opens the second bucket, bin 52
    // passes 51.2 and opens the third. Pixels equal to -10000 are left out because addNdviLayer
    // declares that as the NoData value.
    const QString script = QStringLiteral(
        "import json,sys\n"
        "from osgeo import gdal\n"
        "import numpy as np\n"
        "def merge(c):\n"
        "  n=len(c); H=np.float32(n)/np.float32(10); out=[0]*10; b=0; k=1\n"
        "  for j in range(n):\n"
        "    if np.float32(j)>=np.float32(k)*H: b+=1; k+=1\n"
        "    out[b]+=int(c[j])\n"
        "  return out\n"
        "d=gdal.Open(sys.argv[1])\n"
        "a=d.GetRasterBand(1).ReadAsArray().astype(np.float64)\n"
        "lo,hi=float(sys.argv[2]),float(sys.argv[3])\n"
        "legend=json.loads(sys.argv[4])\n"
        "v=a[(a!=-10000)&np.isfinite(a)]\n"
        "c,_=np.histogram(v,bins=len(legend),range=(lo,hi))\n"
        "full=merge(c)\n"
        "print(json.dumps({'merged':merge(legend),'shares':[x/sum(full) for x in full]}))\n");
    // Seventeen significant digits carry a double through text without loss, so numpy counts over
    // exactly the legend's range.
    const auto numpy = vadud_test::python(
        script, {ndvi, QString::number(histogram.min, 'g', 17), QString::number(histogram.max, 'g', 17),
                 QString::fromUtf8(QJsonDocument(bins).toJson(QJsonDocument::Compact))});
    // This second run only imports the modules. If they are missing the comparison is left out; if
    // they are present, a failure of the real script fails the test.
    if (vadud_test::python(QStringLiteral("from osgeo import gdal\nimport numpy"))) {
        ASSERT_TRUE(numpy);
        const QJsonObject expected = QJsonDocument::fromJson(numpy->toUtf8()).object();
        const QJsonArray merged = expected.value("merged").toArray();
        const QJsonArray shares = expected.value("shares").toArray();
        const QJsonArray buckets = body.value("histogram_vals").toArray();
        ASSERT_EQ(merged.size(), buckets.size());
        double total = 0;
        for (const auto& bucket : buckets)
            total += bucket.toObject().value("counts").toDouble();
        for (int i = 0; i < buckets.size(); ++i) {
            const double counts = buckets[i].toObject().value("counts").toDouble();
            // Counts must match exactly, as both sides merge the same legend bins; only the
            // shares, taken from differently sized rasters, get a tolerance.
            EXPECT_EQ(counts, merged[i].toDouble()) << i;
            EXPECT_NEAR(counts / total, shares[i].toDouble(), 0.02) << i;
        }
    }

    // Removal for another layer does nothing; for the selected one it removes the report.
    QSignalSpy removed(&service, &VadudOravurovService::reportRemoved);
    service.removeReport(QUuid::createUuid());
    EXPECT_EQ(removed.count(), 0);
    // The signal count is read right after the call with no turn of the event loop, so the removal
    // and its signal have to happen inside removeReport.
    service.removeReport(layer->id());
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(VadudOravurovStorageService::instance().load(layer->id()), nullptr);
}

// No FieldReportService is built here, so no host or key is configured. The failure has to show up
// in the log, with no crop signal.
TEST(VadudOravurovService, WithoutServiceSettingsNothingIsRequested)
{
    OverlayController overlay;
    ProjectDependencies dependencies;
    dependencies.overlayController = &overlay;
    vadud_test::OpenProject open(dependencies);
    VadudOravurovService service(open.project);
    vadud_test::LogCapture log;
    QSignalSpy crops(&service, &VadudOravurovService::cropsAvailable);
    service.requestSupportedCrops();
    // Runs the event loop for half a second, so that a signal delivered late would still be
    // counted.
    QTest::qWait(500);
    EXPECT_EQ(crops.count(), 0);
    EXPECT_TRUE(log.contains("Error getting the locales list")) << log.text();
}

// A layer removed from storage takes every stored report of it with it; the other layer's report
// stays and no removal signal follows. A removed layer without a report is no error.
TEST(VadudOravurovService, ALayerRemovedFromStorageTakesItsReport)
{
    vadud_test::OpenProject open;
    VadudOravurovService service(open.project);
    QSignalSpy removed(&service, &VadudOravurovService::reportRemoved);
    const QUuid gone = QUuid::createUuid(), kept = QUuid::createUuid();
    // The id of the removed layer appears twice, giving it two reports. If only the first were
    // removed, load(gone) would still find the other.
    for (const QUuid& layer : {gone, gone, kept}) {
        auto report = std::make_shared<data::storage::VadudOravurov>();
        report->setLayerId(layer);
        report->setStatus("success");
        ASSERT_EQ(VadudOravurovStorageService::instance().saveReport(report), application::Result::SUCCESS);
    }
    // Capturing starts after the saves, so the text holds only what the two removals log.
    vadud_test::LogCapture log;
    auto record = std::make_shared<data::storage::Layer>();
    record->setUuid(gone);
    // The project's signal is emitted directly in place of a real layer removal. Storage is
    // checked straight afterwards, so the service's handler has to finish within the emit.
    emit open.project->onLayerRemovedFromStorage(record);
    auto plain = std::make_shared<data::storage::Layer>();
    plain->setUuid(QUuid::createUuid());
    emit open.project->onLayerRemovedFromStorage(plain);
    EXPECT_FALSE(log.contains("Unable to remove")) << log.text();
    EXPECT_EQ(VadudOravurovStorageService::instance().load(gone), nullptr);
    EXPECT_NE(VadudOravurovStorageService::instance().load(kept), nullptr);
    EXPECT_EQ(removed.count(), 0);
}
