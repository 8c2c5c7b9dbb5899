/*
 * Tests a GeoTIFF image object from opening to display: its metadata and display range, its
 * overview builds, and the map windows it reads. Overview requests go through a generator owned by
 * the image, which may ask about low disk space through a notification and answers by callback;
 * map reads go to a worker on another thread and come back as a signal. Most asynchronous tests
 * therefore pump the event loop with waitFor() until the callback or signal arrives. Tests that
 * build overviews work on copies in a temporary folder, and pixel values are compared with GDAL's
 * own tools where these are installed.
 */
#include "DisplayTestSupport.h"

#include "kwimage/FileAccessLocks.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ReadImageWorker.h"
#include "kwimage/OverviewsGenerator.h"
#include "core/NotificationService.h"

#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <atomic>
#include <thread>
#include <vector>

// Gives the tests two things the image does not offer: the generator's running flag and its disk
// space probe. The probe is static, so it applies to the generators of all images until it is
// replaced; the tests that set one hand back an empty function at their end.
struct OverviewsGeneratorTestAccess {
    static void setDiskSpaceProbe(std::function<std::pair<bool, qint64>(qint64)> probe)
    {
        OverviewsGenerator::setDiskSpaceProbe(std::move(probe));
    }
    static bool running(const OverviewsGenerator& generator) { return generator.m_running; }
};

using application::Result;
using display_testing::waitFor;

TEST(GeoTiffImage, MissingFileKeepsTheDefaults)
{
    GeoTiffImage image;
    // A failed open() must leave an object that can still be queried: no path, zero sizes, no
    // bands and an empty histogram.
    EXPECT_FALSE(image.open("/nonexistent/file.tif"));
    EXPECT_TRUE(image.sourcePath().isEmpty());
    EXPECT_EQ(image.fileSizeBytes(), 0);
    EXPECT_EQ(image.width(), 0);
    EXPECT_EQ(image.height(), 0);
    EXPECT_EQ(image.pixelType(), 2);
    EXPECT_TRUE(image.bandInfos().empty());
    EXPECT_TRUE(image.histogram().buckets.empty());
}

TEST(GeoTiffImage, OrthophotoIsRgbaWithByteRange)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    GeoTiffImage image;
    // The spy is connected before open() because the signal is emitted during that call.
    QSignalSpy overviews(&image, &GeoTiffImage::hasOverviewsChanged);
    ASSERT_TRUE(image.open(QString::fromStdString(ortho.string())));
    EXPECT_EQ(image.width(), 212);
    EXPECT_EQ(image.height(), 212);
    EXPECT_EQ(image.bandInfos().size(), 4u);
    // The alpha band is part of bandInfos() but is not counted as a colour band.
    EXPECT_EQ(image.colorBandCount(), 3);
    EXPECT_EQ(image.pixelType(), 0);
    EXPECT_FALSE(image.isSingleBandFloat());
    EXPECT_FLOAT_EQ(image.displayMinValue(), 0.0f);
    EXPECT_FLOAT_EQ(image.displayMaxValue(), 255.0f);
    // The byte range 0 to 255 is fixed, so no histogram is built for this image.
    EXPECT_TRUE(image.histogram().buckets.empty());
    EXPECT_EQ(overviews.count(), 1);
    EXPECT_TRUE(image.canComputeIndex(2)); // VARI from red, green and blue
    EXPECT_FALSE(image.canComputeIndex(0));
    EXPECT_FALSE(image.canComputeIndex(13)); // single-band kinds are not offered here
    EXPECT_NEAR(image.pixelSizeInMeters(), 0.5002, 1e-3);
}

TEST(GeoTiffImage, DsmTakesItsRangeFromTheHistogram)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    tillora::testing::TempDir dir;
    const auto copy = display_testing::copyFixture(dsm, dir.path());
    GeoTiffImage image;
    ASSERT_TRUE(image.open(QString::fromStdString(copy.string())));
    EXPECT_TRUE(image.isSingleBandFloat());
    ASSERT_FALSE(image.histogram().buckets.empty());
    // gdalinfo -mm: Computed Min/Max=330.902,331.187
    EXPECT_NEAR(image.displayMinValue(), 330.902, 0.01);
    EXPECT_NEAR(image.displayMaxValue(), 331.187, 0.01);
    // Compared exactly, because the display minimum has to be the histogram's minimum cast to
    // float and not a second estimate that merely lies close to it.
    EXPECT_EQ(image.displayMinValue(), static_cast<float>(image.histogram().min));
}

// An index raster of 8 x 8 blocks whose low values lie in one block that the square-root sample
// of blocks skips: its histogram counts every pixel, over gdalinfo's exact range, so the colour
// range taken from its tails is the one the index preview shows.
TEST(GeoTiffImage, SmallIndexRasterCountsEveryPixel)
{
    tillora::testing::TempDir dir;
    const std::string path = (dir.path() / "index.tif").string();
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    // CSLSetNameValue() may return a new list, so its result has to be assigned back each time.
    // GDALCreate() does not take the list over; it is freed before the assertion, which could
    // leave the test early.
    char** options = CSLSetNameValue(nullptr, "TILED", "YES");
    options = CSLSetNameValue(options, "BLOCKXSIZE", "16");
    options = CSLSetNameValue(options, "BLOCKYSIZE", "16");
    GDALDatasetH out = GDALCreate(driver, path.c_str(), 128, 128, 1, GDT_Float32, options);
    CSLDestroy(options);
    ASSERT_NE(out, nullptr);
    // Top left corner, pixel size and rotation terms: north is up, hence the negative row step,
    // and the raster covers 12.8 x 12.8 m.
    double transform[6] = {500000.0, 0.1, 0.0, 5500000.0, 0.0, -0.1};
    GDALSetGeoTransform(out, transform);
    OGRSpatialReferenceH utm = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(utm, 32632);
    GDALSetSpatialRef(out, utm);
    // The dataset keeps its own copy of the reference system, so this handle can go at once.
    OSRDestroySpatialReference(utm);
    // The background runs from 0.1 to 0.1 + 0.002 * 99 = 0.298. The second loop then overwrites
    // the first two blocks with 0.3 and -0.8, so each end of the raster's range is found in just
    // one block of 256 pixels.
    std::vector<float> pixels(128 * 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            pixels[static_cast<std::size_t>(y * 128 + x)] = x < 16 && y < 16 ? -0.8f : 0.1f + 0.002f * static_cast<float>((x + y) % 100);
    // Block 0 is sampled; the low block is block 1 (columns 16 to 31 of the first block row).
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            pixels[static_cast<std::size_t>(y * 128 + x)] = x < 16 ? 0.3f : -0.8f;
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(out, 1), GF_Write, 0, 0, 128, 128, pixels.data(), 128, 128, GDT_Float32, 0, 0),
              CE_None);
    // Closing writes the cached blocks and the header to disk; the image below opens the file by
    // its path and needs them there.
    GDALClose(out);
    GeoTiffImage image;
    ASSERT_TRUE(image.open(QString::fromStdString(path)));
    ASSERT_TRUE(image.isSingleBandFloat());
    const std::string mm = tillora::testing::runCommand("gdalinfo -mm '" + path + "' 2>&1");
    EXPECT_NE(mm.find("Computed Min/Max=-0.800,0.300"), std::string::npos) << mm;
    EXPECT_NEAR(image.histogram().min, -0.8, 1e-6);
    EXPECT_NEAR(image.histogram().max, 0.3, 1e-6);
    // The sum of the buckets shows whether the histogram sampled: all 64 blocks of 256 pixels make
    // 16384, and any skipped block would lower it.
    std::uint64_t counted = 0;
    for (const auto count : image.histogram().buckets)
        counted += count;
    EXPECT_EQ(counted, 128u * 128u);
}

TEST(GeoTiffImage, OverviewsAreBuiltOnceForQueuedRequests)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    tillora::testing::TempDir dir;
    const auto copy = display_testing::copyFixture(dsm, dir.path());
    // Reports enough space whatever the machine has free, so the build starts without a question.
    OverviewsGeneratorTestAccess::setDiskSpaceProbe([](qint64) { return std::pair<bool, qint64>{true, 1ll << 40}; });
    GeoTiffImage image;
    ASSERT_TRUE(image.open(QString::fromStdString(copy.string())));
    ASSERT_FALSE(image.hasOverviews());
    std::vector<std::pair<int, Result>> calls;
    // The second request arrives while the first is still open. It joins the queue, and both
    // callbacks run in the order of the requests once the single build ends.
    image.generateOverviews({}, [&](Result r) { calls.push_back({1, r}); }, false);
    image.generateOverviews({}, [&](Result r) { calls.push_back({2, r}); }, false);
    ASSERT_TRUE(waitFor([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[0], (std::pair<int, Result>{1, Result::SUCCESS}));
    EXPECT_EQ(calls[1], (std::pair<int, Result>{2, Result::SUCCESS}));
    EXPECT_TRUE(image.hasOverviews());
    EXPECT_EQ(image.overviewsResult(), Result::SUCCESS);
    if (tillora::testing::hasCommand("gdalinfo")) {
        const auto info = tillora::testing::runCommand("gdalinfo " + copy.string());
        EXPECT_NE(info.find("Overviews:"), std::string::npos) << info;
    }
    // With overviews present the answer comes at once, without a build.
    bool immediate = false;
    // The flag is checked right after the call, with no event processing between, so the callback
    // has to run before generateOverviews() returns.
    image.generateOverviews({}, [&](Result r) { immediate = r == Result::SUCCESS; }, true);
    EXPECT_TRUE(immediate);
    OverviewsGeneratorTestAccess::setDiskSpaceProbe({});
}

TEST(GeoTiffImage, LowDiskSpaceAnsweredWithCancel)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    tillora::testing::TempDir dir;
    const auto copy = display_testing::copyFixture(ortho, dir.path());
    // The probe returns whether the space is enough and the number of bytes left: 1536 / 1024 is
    // the 1.5 KiB in the message.
    OverviewsGeneratorTestAccess::setDiskSpaceProbe([](qint64) { return std::pair<bool, qint64>{false, 1536}; });
    std::vector<NotificationDataPtr> published;
    // The listener is the context of the connection. It is declared after the vector and so
    // destroyed before it, which ends the connection while the captured vector still exists.
    QObject listener;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &listener,
                     [&](NotificationDataPtr n) {
                         // The signal can also carry a null pointer, which is not a question and
                         // must not be counted.
                         if (n)
                             published.push_back(n);
                     });
    // Pins the decimal separator, so that the size reads 1.5 and not 1,5 on a machine with another
    // locale.
    QLocale::setDefault(QLocale::c());
    GeoTiffImage image;
    ASSERT_TRUE(image.open(QString::fromStdString(copy.string())));
    std::vector<Result> results;
    image.generateOverviews({}, [&](Result r) { results.push_back(r); }, false);
    image.generateOverviews({}, [&](Result r) { results.push_back(r); }, false); // waits for the answer
    ASSERT_TRUE(waitFor([&] { return !published.empty(); }));
    ASSERT_EQ(published.size(), 1u);  // the second request only queues its callback
    EXPECT_TRUE(published.front()->message.endsWith(
        "Low storage space detected for overviews generation. It seems that there is only 1.5 KiB of available "
        "space left. Continue anyway?"))
        << published.front()->message.toStdString();
    EXPECT_TRUE(results.empty());
    published.front()->optionCallbacks.value(notification::CANCEL)();
    EXPECT_EQ(results, (std::vector<Result>{Result::CANCELLED, Result::CANCELLED}));
    EXPECT_EQ(image.overviewsResult(), Result::CANCELLED);
    image.resetOverviewsResult();
    // A reset puts the state back to INCOMPLETE, so an earlier refusal can be told apart from
    // having no result.
    EXPECT_EQ(image.overviewsResult(), Result::INCOMPLETE);
    OverviewsGeneratorTestAccess::setDiskSpaceProbe({});
}

// The window's question: the catalogue's low-space warning with the space left, whose
// "Continue" builds the overviews and whose "Cancel" gives CANCELLED to every waiting request.
TEST(GeoTiffImage, LowDiskSpaceQuestionIsTheNotificationWithItsTwoAnswers)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    tillora::testing::TempDir dir;
    QLocale::setDefault(QLocale::c());
    OverviewsGeneratorTestAccess::setDiskSpaceProbe([](qint64) { return std::pair<bool, qint64>{false, 1536}; });
    std::vector<NotificationDataPtr> published;
    QObject listener;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &listener,
                     [&](NotificationDataPtr n) {
                         if (n)
                             published.push_back(n);
                     });
    for (const auto option : {notification::YES, notification::CANCEL}) {
        SCOPED_TRACE(option == notification::YES ? "Continue" : "Cancel");
        // Each answer gets its own folder and a fresh copy, since "Continue" changes the file and
        // the second round must again start without overviews.
        const auto folder = dir.path() / (option == notification::YES ? "a" : "b");
        std::filesystem::create_directories(folder);
        const auto copy = display_testing::copyFixture(ortho, folder);
        GeoTiffImage image;
        ASSERT_TRUE(image.open(QString::fromStdString(copy.string())));
        ASSERT_FALSE(image.hasOverviews());
        std::vector<Result> results;
        // Drops the question of the previous round; otherwise the wait below would end at once and
        // the old notification would be examined.
        published.clear();
        image.generateOverviews({}, [&](Result r) { results.push_back(r); }, false);
        image.generateOverviews({}, [&](Result r) { results.push_back(r); }, false); // waits for the answer
        ASSERT_TRUE(waitFor([&] { return !published.empty(); }));
        ASSERT_EQ(published.size(), 1u);
        const NotificationData& question = *published.front();
        EXPECT_EQ(question.code, notification::Code::LOW_DISK_SPACE_FOR_OVERVIEWS_GENERATION);
        EXPECT_EQ(question.type, notification::Type::WARNING);
        EXPECT_EQ(question.title, "Low storage space detected");
        EXPECT_TRUE(question.message.endsWith("Low storage space detected for overviews generation. It seems that "
                                              "there is only 1.5 KiB of available space left. Continue anyway?"))
            << question.message.toStdString();
        ASSERT_EQ(question.customButtons.size(), 2);
        EXPECT_EQ(question.customButtons[0], qMakePair(notification::YES, QString("Continue")));
        EXPECT_EQ(question.customButtons[1], qMakePair(notification::CANCEL, QString("Cancel")));
        EXPECT_TRUE(results.empty());
        // The two answers differ in timing: "Cancel" replies within the call, while "Continue"
        // starts a build whose result comes later. The waitFor() below covers both.
        question.optionCallbacks.value(option)();
        const Result expected = option == notification::YES ? Result::SUCCESS : Result::CANCELLED;
        ASSERT_TRUE(waitFor([&] { return results.size() == 2; }));
        EXPECT_EQ(results, (std::vector<Result>{expected, expected}));
        // Only the round that continued may have changed the file; after "Cancel" the image must
        // still report no overviews.
        EXPECT_EQ(image.hasOverviews(), option == notification::YES);
        EXPECT_EQ(image.overviewsResult(), expected);
        if (option == notification::YES && tillora::testing::hasCommand("gdalinfo")) {
            const auto info = tillora::testing::runCommand("gdalinfo " + copy.string());
            EXPECT_NE(info.find("Overviews:"), std::string::npos) << info;
        }
    }
    OverviewsGeneratorTestAccess::setDiskSpaceProbe({});
}

TEST(GeoTiffImage, CancelStopsTheRunningBuildOnly)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    tillora::testing::TempDir dir;
    const auto copy = display_testing::copyFixture(dsm, dir.path());
    GeoTiffImage image;
    ASSERT_TRUE(image.open(QString::fromStdString(copy.string())));
    std::vector<Result> results;
    {
        // The build waits for the file's lock, so the cancel reaches it before it writes.
        std::atomic_bool locked{false};
        // Holds the lock for 200 ms from another thread, which leaves time to start the build and
        // to cancel it while it is blocked.
        std::thread holder([&] {
            auto lock = fileaccess::lockForReading(QString::fromStdString(copy.string()));
            locked = true;
            QThread::msleep(200);
        });
        // The build must not be requested before the lock is really held, or it could get to the
        // file first and finish.
        while (!locked)
            QThread::msleep(1);
        image.generateOverviews({}, [&](Result r) { results.push_back(r); }, true);
        // Gives the build time to start and reach the lock. It has to stay well below the holder's
        // 200 ms.
        QThread::msleep(50);
        image.cancelOverviewsGeneration();
        holder.join();
    }
    // The event loop has not run since the request, so this answer comes from the cancel itself
    // and not from the build's completion.
    EXPECT_EQ(results, (std::vector<Result>{Result::CANCELLED}));
    EXPECT_FALSE(image.hasOverviews());
    // The cancelled build's completion is still handled: it ends the running state and keeps the
    // build's own result as the last one.
    auto* generator = image.findChild<OverviewsGenerator*>();
    ASSERT_NE(generator, nullptr);
    ASSERT_TRUE(waitFor([&] { return !OverviewsGeneratorTestAccess::running(*generator); }));
    EXPECT_EQ(image.overviewsResult(), Result::CANCELLED);
    // The late completion must not call the callback again: there is still one answer for one
    // request.
    EXPECT_EQ(results, (std::vector<Result>{Result::CANCELLED}));
    // A later request builds normally: the cancel did not stay behind.
    image.generateOverviews({}, [&](Result r) { results.push_back(r); }, true);
    ASSERT_TRUE(waitFor([&] { return results.size() == 2; }));
    EXPECT_EQ(results.back(), Result::SUCCESS);
    EXPECT_TRUE(image.hasOverviews());
}

namespace {

// Asks for the whole raster, from the outer corner of the first pixel to that of the last, at the
// given zoom. The image has to be open, because its transform supplies the corners. Each request
// gets a new id, by which the tests match a result to it. The transform takes the row first, then
// the column.
MapImageReadRequest requestFor(GeoTiffImage& image, double zoom)
{
    const auto& t = image.geoImageTransform();
    MapImageReadRequest request;
    request.region = image.readInfo(t.pixelToLatLng(0, 0), t.pixelToLatLng(t.rows, t.cols), zoom).toReadRequest();
    request.imageId = QUuid::createUuid();
    request.displayMin = image.displayMinValue();
    request.displayMax = image.displayMaxValue();
    return request;
}

} // namespace

TEST(GeoTiffImage, MapReadMatchesGdal)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    GeoTiffImage image;
    ASSERT_TRUE(image.open(QString::fromStdString(ortho.string())));
    QSignalSpy done(&image, &GeoTiffImage::readImageDone);
    const auto request = requestFor(image, 22);
    // Status 1 means that there is a window to read; with any other status the comparison below
    // would have no meaning.
    ASSERT_EQ(request.region.status, 1);
    image.requestReadImage(request);
    ASSERT_TRUE(waitFor([&] { return done.count() == 1; }));
    const auto result = done.at(0).at(0).value<readImage::Result>();
    ASSERT_EQ(result.error, readImage::Error::NONE);
    EXPECT_EQ(result.imageId, request.imageId);
    ASSERT_EQ(result.image.format(), QImage::Format_RGBA8888);
    const auto& r = request.region;
    // The region is in pixels of the full raster, while the picture may be smaller. GDAL gets the
    // same window and averages it down to the picture's size, so both sides can be compared pixel
    // by pixel.
    const auto reference = display_testing::gdalWindow(ortho, 1, r.col, r.row, r.cols, r.rows,
                                                       result.image.width(), result.image.height());
    if (!reference)
        GTEST_SKIP() << "python-gdal not available";
    ASSERT_EQ(reference->size(), static_cast<std::size_t>(result.image.width() * result.image.height()));
    int far = 0;
    for (int y = 0; y < result.image.height(); ++y)
        for (int x = 0; x < result.image.width(); ++x) {
            // Four bytes per pixel, red first, so 4 * x is the value that belongs to band 1. A
            // difference of up to 2 levels is allowed for rounding.
            const int ours = result.image.constScanLine(y)[4 * x];
            if (std::abs(ours - (*reference)[static_cast<std::size_t>(y * result.image.width() + x)]) > 2)
                ++far;
        }
    EXPECT_EQ(far, 0);
}

// The read window of the whole raster at a fine zoom covers every pixel at full resolution; a
// window of a quarter lies inside it; a negative zoom and a rectangle off the raster are refused
// with their statuses; a window is compared by containment only.
TEST(GeoTiffImage, ReadInfoWindowsAndStatuses)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    GeoTiffImage image;
    ASSERT_TRUE(image.open(QString::fromStdString(ortho.string())));
    const auto& t = image.geoImageTransform();
    const ReadInfo whole = image.readInfo(t.pixelToLatLng(0, 0), t.pixelToLatLng(t.rows, t.cols), 24);
    ASSERT_EQ(whole.status, 1);
    EXPECT_EQ(whole.top, 0);
    EXPECT_EQ(whole.left, 0);
    EXPECT_EQ(whole.height, t.rows);
    EXPECT_EQ(whole.width, t.cols);
    EXPECT_DOUBLE_EQ(whole.scale, 1.0);
    EXPECT_NEAR(whole.resolution, t.pixelSizeInMeters(), 1e-9);

    // From a quarter to a half of each side: for 212 rows that is row 53 to row 106, well inside
    // the whole window.
    const ReadInfo quarter = image.readInfo(t.pixelToLatLng(t.rows / 4.0, t.cols / 4.0),
                                            t.pixelToLatLng(t.rows / 2.0, t.cols / 2.0), 24);
    ASSERT_EQ(quarter.status, 1);
    EXPECT_TRUE(whole.contains(quarter));
    EXPECT_FALSE(quarter.contains(whole));
    ReadInfo shifted = quarter;
    // Puts the right edge one column past the raster's: in a width of 212 the window would end at
    // 213. It still overlaps almost completely, but containment must fail.
    shifted.left = whole.left + whole.width - quarter.width + 1;
    EXPECT_FALSE(whole.contains(shifted));

    EXPECT_EQ(image.readInfo(t.pixelToLatLng(0, 0), t.pixelToLatLng(t.rows, t.cols), -1).status, 2);
    // Both corners lie nine to ten raster sizes away from the origin, on the same side, so the
    // rectangle does not touch the raster.
    const auto far = t.pixelToLatLng(-10.0 * t.rows, -10.0 * t.cols);
    const auto farther = t.pixelToLatLng(-9.0 * t.rows, -9.0 * t.cols);
    EXPECT_EQ(image.readInfo(far, farther, 20).status, 3);

    // The image's own request is the reader's request in 512-pixel map tiles.
    corv::imageio::GeoTiffRegionReader reader(ortho.string());
    const auto asked = image.requestForZoomLevel(t.pixelToLatLng(t.rows / 4.0, t.cols / 4.0),
                                                 t.pixelToLatLng(t.rows / 2.0, t.cols / 2.0), 24);
    const auto expected = reader.requestForZoomLevel(t.pixelToLatLng(t.rows / 4.0, t.cols / 4.0),
                                                     t.pixelToLatLng(t.rows / 2.0, t.cols / 2.0), 24, 512);
    EXPECT_EQ(asked.status, 1);
    EXPECT_EQ(asked.row, expected.row);
    EXPECT_EQ(asked.col, expected.col);
    EXPECT_EQ(asked.rows, expected.rows);
    EXPECT_EQ(asked.cols, expected.cols);
    EXPECT_EQ(asked.scale, expected.scale);
    EXPECT_EQ(asked.row, quarter.top);
    EXPECT_EQ(asked.cols, quarter.width);
    // An image that has not opened a file answers with status 0, which differs from the 3 for a
    // rectangle off the raster.
    EXPECT_EQ(GeoTiffImage().requestForZoomLevel(far, farther, 20).status, 0);

    // The record travels to the reader unchanged.
    const auto request = whole.toReadRequest();
    EXPECT_EQ(request.row, whole.top);
    EXPECT_EQ(request.cols, whole.width);
    EXPECT_EQ(ReadInfo::from(request).resolution, whole.resolution);
}

// An image that read map pictures ends its reader's thread itself as it goes: no warning of a
// thread left running by a destroyed owner.
TEST(GeoTiffImage, ReaderThreadEndsWithTheImageWithoutWarning)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    // A message handler is a plain function pointer, so the lambda cannot capture anything; the
    // list is static to be reachable from it and is cleared for repeated runs.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && text.contains("BackgroundService"))
            warnings << text;
    });
    {
        // The inner scope destroys the image while the handler is still installed, so that
        // warnings from its destruction are caught.
        GeoTiffImage image;
        ASSERT_TRUE(image.open(QString::fromStdString(ortho.string())));
        QSignalSpy done(&image, &GeoTiffImage::readImageDone);
        image.requestReadImage(requestFor(image, 20));
        ASSERT_TRUE(waitFor([&] { return done.count() == 1; }));
    }
    // Delivers events still queued after the destruction before the previous handler returns, so
    // late warnings are counted too.
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST(GeoTiffImage, DsmThroughAColourMap)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    tillora::testing::TempDir dir;
    const auto copy = display_testing::copyFixture(dsm, dir.path());
    GeoTiffImage image;
    ASSERT_TRUE(image.open(QString::fromStdString(copy.string())));
    QSignalSpy done(&image, &GeoTiffImage::readImageDone);
    auto request = requestFor(image, 21);
    request.colorMapSettings.mode = application::ColorMode::GRAYSCALE;
    request.colorMapSettings.equalizationMode = application::ColorMapEqualizationMode::DISABLED;
    request.colorMapSettings.outOfBoundsMode = application::ColorMapOutOfBoundsMode::TRANSPARENT;
    // The colour map gets the same range as the display, so the ends of the ramp fall on the
    // lowest and highest heights of the raster.
    request.colorMapSettings.min = image.displayMinValue();
    request.colorMapSettings.max = image.displayMaxValue();
    image.requestReadImage(request);
    ASSERT_TRUE(waitFor([&] { return done.count() == 1; }));
    const auto result = done.at(0).at(0).value<readImage::Result>();
    ASSERT_EQ(result.error, readImage::Error::NONE);
    const auto& r = request.region;
    const auto reference = display_testing::gdalWindow(dsm, 1, r.col, r.row, r.cols, r.rows, result.image.width(),
                                                       result.image.height());
    if (!reference)
        GTEST_SKIP() << "python-gdal not available";
    // The grey ramp runs from black to white over the display range.
    const double lo = request.colorMapSettings.min, hi = request.colorMapSettings.max;
    int checked = 0, far = 0;
    for (int y = 0; y < result.image.height(); y += 7)
        for (int x = 0; x < result.image.width(); x += 7) {
            const double v = (*reference)[static_cast<std::size_t>(y * result.image.width() + x)];
            // Values outside the range are drawn transparent and have no grey level to compare.
            if (v < lo || v > hi)
                continue;
            // Halfway through a range of 330.902 to 331.187, a height of 331.0445 gives 255 *
            // 0.1425 / 0.285 = 127.5.
            const double expected = 255.0 * (v - lo) / (hi - lo);
            ++checked;
            if (std::abs(result.image.constScanLine(y)[4 * x] - expected) > 6)
                ++far;
        }
    // Guards against a comparison that passes because nearly all samples were skipped. Below,
    // fewer than one in fifty may be off by more than 6 grey levels: with 400 samples, at most 7.
    EXPECT_GT(checked, 100);
    EXPECT_LT(far, checked / 50) << far << " of " << checked;
}

namespace {

// Moves the worker to the thread (which deletes it when it ends), gathers its results in the
// test's thread and starts the thread.
void runOnThread(ReadImageWorker* worker, QThread& thread, std::vector<readImage::Result>& results)
{
    // The move comes before the start, so the worker's queued work is handled by the new thread
    // from the beginning.
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // With qApp as context the lambda runs in the application's thread, so the vector needs no
    // lock. The results arrive only while that thread processes events, and the vector must
    // outlive the connection.
    QObject::connect(worker, &ReadImageWorker::readImageDone, qApp,
                     [&results](const readImage::Result& r) { results.push_back(r); });
    thread.start();
}

} // namespace

// The worker opens its file when it is made: a file that does not open throws there, and the
// image that asked for it logs that and keeps no worker, so its read gets no answer.
TEST(ReadImageWorker, AFileThatDoesNotOpenMakesNoWorker)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.tif"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(ortho.string()), path));
    GeoTiffImage image;
    // The image opens while the file is still valid, which gives the request a proper window. Only
    // then is the content replaced, so the failure happens when the worker opens the file.
    ASSERT_TRUE(image.open(path));
    const auto request = requestFor(image, 20);
    {
        // The scope closes the file, so the new content is on disk before the worker tries to read
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a GeoTIFF");
    }
    EXPECT_ANY_THROW(ReadImageWorker{path});
    QSignalSpy done(&image, &GeoTiffImage::readImageDone);
    image.requestReadImage(request);
    QCoreApplication::processEvents();
    EXPECT_EQ(done.count(), 0);
}

TEST(ReadImageWorker, NewerRequestsDropQueuedOnes)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    GeoTiffImage image;
    ASSERT_TRUE(image.open(QString::fromStdString(ortho.string())));
    const QString path = QString::fromStdString(ortho.string());
    auto* worker = new ReadImageWorker(path);
    QThread thread;
    std::vector<readImage::Result> results;
    runOnThread(worker, thread, results);

    auto first = requestFor(image, 20);
    auto kept = requestFor(image, 20);
    // The flag protects a queued request from being dropped when newer ones arrive.
    kept.keep = true;
    auto dropped = requestFor(image, 20);
    auto last = requestFor(image, 20);
    auto empty = requestFor(image, 20);
    empty.region.status = 4;
    {
        // The write lock blocks the first read. The pause lets the worker take that request out of
        // its queue, so the next three are the ones that wait and compete.
        auto block = fileaccess::lockForWriting(path); // holds the first read
        worker->enqueueRequest(first);
        QThread::msleep(100);
        worker->enqueueRequest(kept);
        worker->enqueueRequest(dropped);
        worker->enqueueRequest(last);
    }
    // Each of the four requests gets an answer. The first was already under way, the kept one is
    // protected and the last is the newest, so these three are read; the remaining one is
    // discarded and reported after them.
    ASSERT_TRUE(waitFor([&] { return results.size() == 4; }));
    EXPECT_EQ(results[0].imageId, first.imageId);
    EXPECT_EQ(results[0].error, readImage::Error::NONE);
    EXPECT_EQ(results[1].imageId, kept.imageId);
    EXPECT_EQ(results[2].imageId, last.imageId);
    EXPECT_EQ(results[3].error, readImage::Error::DISCARDED);
    // A request dropped from the queue is answered without its id, so a receiver cannot tell from
    // the result which one it was.
    EXPECT_TRUE(results[3].imageId.isNull());
    EXPECT_TRUE(results[3].image.isNull());

    // A region whose status is not 1 has nothing to read. It is discarded as well, but this answer
    // carries the request's id.
    worker->enqueueRequest(empty);
    ASSERT_TRUE(waitFor([&] { return results.size() == 5; }));
    EXPECT_EQ(results[4].error, readImage::Error::DISCARDED);
    EXPECT_EQ(results[4].imageId, empty.imageId);
    // A QThread must not be destroyed while it runs, so the test waits for its end. That end also
    // deletes the worker through the connection made in runOnThread().
    thread.quit();
    thread.wait();
}
