#include "import/DatasetChecks.h"

#include "ReportRecords.h"

#include <QLocale>

#include <cmath>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

using namespace import::checks;
using corv::pipeline::DatasetReport;

TEST(DatasetChecks, FirmwareMinimumsByModelAndMaker)
{
    struct Case {
        QString maker;
        QString model;
        QString firmware;
        bool outdated;
    };
    const Case cases[] = {
        {"MicaSense", "RedEdge", "v5.1.13-rc2", false},
        {"MicaSense", "RedEdge", "5.1.12", true},
        {"MicaSense", "RedEdge", "5.0", true},
        {"MicaSense", "RedEdge", "", true},
        {"MicaSense", "RedEdge", "6.0.0", false},
        {"MicaSense", "RedEdge-M", "7.4.9", true},
        {"Sentera", "6X", "1.9.9", true},
        {"sentera", "6X", "1.9.9", false},
        {"DJI", "FC6310", "v01.00.0300", false},
        // The micasense_rededge sample: Software "v2.1.2-34-g05e37eb-local".
        {"MicaSense", "RedEdge", "v2.1.2-34-g05e37eb-local", true},
    };
    for (const Case& c : cases) {
        DatasetReport report;
        report.cameras.push_back(
            reportRecords::camera(true, c.maker.toStdString(), c.model.toStdString(), "", "", "", c.firmware.toStdString()));
        EXPECT_EQ(DatasetReport::hasOutdatedCameraFirmware(report), c.outdated) << c.model.toStdString() << " " << c.firmware.toStdString();
    }
}

TEST(DatasetChecks, FirmwareVersionIsTheFirstThreePartNumberInTheText)
{
    struct Case {
        QString firmware;
        QString minimum;
        bool older;
    };
    const Case cases[] = {
        {"build 5.1.13 (release)", "5.1.13", false},
        {"x1.2y5.1.14", "5.1.13", false},      // "1.2" has no third part: the next start matches
        {"1.2.3.4", "1.2.4", true},            // the version is 1.2.3
        {"12.34.56.78", "12.34.57", true},
        {"v5.1", "5.1.13", true},              // no version: the single part 0
        {"5.1.-13", "1.0.0", true},            // a dot without digits after it: no version
        {"\u0665.\u0661.\u0661\u0663", "1.0.0", true}, // only ASCII digits count
        {QString(200000, QLatin1Char('7')), "1.0.0", true},
        {QString(200000, QLatin1Char('7')) + ".1.2", "0.0.1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatasetReport::isFirmwareOlderThan(c.firmware.toStdString(), c.minimum.toStdString()), c.older) << c.firmware.left(40).toStdString();
}

TEST(DatasetChecks, GenericCamerasCountOnlyWithPositionedImages)
{
    DatasetReport report;
    DatasetReport::CameraData generic = reportRecords::camera(true, "Acme", "X", "", "", "", "");
    generic.source = corv::pipeline::CameraModelSource::generic;
    generic.captures = {0, 1};
    report.cameras.push_back(generic);
    report.capturesWithoutGps = {0, 1};
    EXPECT_FALSE(DatasetReport::hasUnsupportedCameras(report));
    report.capturesWithoutGps = {0};
    EXPECT_TRUE(DatasetReport::hasUnsupportedCameras(report));
    // Both checks in one call: (outdated firmware, unsupported cameras).
    EXPECT_EQ(DatasetReport::cameraChecks(report), std::make_pair(false, true));
    report.cameras.front().description.model = "RedEdge";
    report.cameras.front().description.softwareVersion = "5.1.12";
    EXPECT_EQ(DatasetReport::cameraChecks(report), std::make_pair(true, true));
    report.cameras.front().source = corv::pipeline::CameraModelSource::database_fuzzy; // fuzzy database match
    EXPECT_FALSE(DatasetReport::hasUnsupportedCameras(report));
}

// The capture time in the EXIF form the import screen parses; other texts as the pipeline gave them.
TEST(DatasetChecks, CaptureTimeInTheExifForm)
{
    DatasetReport::CaptureData capture;
    capture.time = "2023-06-01 16:31:59";
    EXPECT_EQ(capture.captureTime(), "2023:06:01 16:31:59");
    capture.time = "<unknown time>";
    EXPECT_EQ(capture.captureTime(), "<unknown time>");
    EXPECT_TRUE(std::isnan(capture.latitude) && std::isnan(capture.longitude) && std::isnan(capture.altitude));
}

TEST(DatasetChecks, EstimatesAndSizeText)
{
    OutputSizeEstimateInput coarse;
    coarse.imageCount = 4;
    coarse.storageMiB = 10;
    coarse.orthoMinGsd = 1.0;
    EXPECT_DOUBLE_EQ(estimatedOutputSize(coarse), 69887590.625);
    ProcessingTimeEstimateInput nothing;
    const MachineFacts big{64.0 * 1073741824.0, 2, 64};
    EXPECT_DOUBLE_EQ(estimatedProcessingTime(nothing, big), 1.0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(sizeEstimateText(1073741824.0), "less than 1.0 GiB");
    EXPECT_EQ(sizeEstimateText(1073741825.0), "less than 1.1 GiB");
}

namespace {

// A report of captures of one image each at the given latitudes and longitudes.
DatasetReport capturesAt(const std::vector<std::pair<double, double>>& places)
{
    DatasetReport report;
    for (const auto& [latitude, longitude] : places)
        report.captures.push_back(
            reportRecords::capture(latitude, longitude, qQNaN(), {QStringLiteral("/f/%1.JPG").arg(report.captures.size())}));
    return report;
}

} // namespace

// A capture alone far from a flight is a stray; two groups that can each make a map are two
// areas, and nothing is a stray where no group can make a map.
TEST(DatasetChecks, StrayCapturesLieAloneFarFromTheFlight)
{
    // A small flight near Minneapolis, 100 m between captures.
    std::vector<std::pair<double, double>> flight;
    for (int i = 0; i < 17; ++i)
        flight.push_back({44.98 + 0.0009 * (i % 5), -93.27 + 0.0013 * (i / 5)});
    const auto with = [&](std::vector<std::pair<double, double>> more) {
        auto places = flight;
        places.insert(places.end(), more.begin(), more.end());
        return capturesAt(places);
    };
    struct Case {
        const char* name;
        DatasetReport report;
        std::vector<std::string> reasons; // of the strays, in capture order
    };
    const std::vector<std::pair<double, double>> otherFlight = {{19.43, -99.13}, {19.431, -99.13}, {19.43, -99.131}};
    const Case cases[] = {
        {"one flight", with({}), {}},
        {"no fix", with({{0.0, 0.0}}),
         {"its GPS position lies 10,264 km from the other 17 photos (latitude and longitude 0: the GPS had no fix)"}},
        {"Mexico City", with({{19.43, -99.13}}), {"its GPS position lies 2,892 km from the other 17 photos"}},
        {"two no fixes", with({{0.0, 0.0}, {0.0, 0.0}}),
         {"its GPS position lies 10,264 km from the 17 photos of the flight (latitude and longitude 0: the GPS had no fix)",
          "its GPS position lies 10,264 km from the 17 photos of the flight (latitude and longitude 0: the GPS had no fix)"}},
        {"within 100 km is the flight", with({{45.5, -93.27}}), {}},
        {"two flights", with(otherFlight), {}},
        {"two photos far apart", capturesAt({{44.98, -93.27}, {29.76, -95.37}}), {}},
        {"two near, one far", capturesAt({{44.98, -93.27}, {44.981, -93.27}, {29.76, -95.37}}), {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> reasons;
        for (const StrayCapture& stray : strayCaptures(c.report)) {
            EXPECT_GE(stray.index, 17) << c.name;
            reasons.push_back(strayReason(stray, c.report.captures[size_t(stray.index)]).toStdString());
        }
        EXPECT_EQ(reasons, c.reasons) << c.name;
    }
    // A capture without a position is no stray, nor counted in the flight.
    DatasetReport unplaced = with({{0.0, 0.0}});
    unplaced.captures[0].latitude = unplaced.captures[0].longitude = qQNaN();
    const auto strays = strayCaptures(unplaced);
    ASSERT_EQ(strays.size(), 1u);
    EXPECT_EQ(strays[0].flightImages, 16);
}

namespace {

// brighton_beach as the scan sees it: 18 photos of 4000 x 2250 pixels whose positions lie in a
// box of 84 x 84 m (exiftool), processed with the Fast workflow.
ProcessingTimeEstimateInput brightonBeach()
{
    ProcessingTimeEstimateInput flight;
    flight.imageCount = 18;
    flight.storageMiB = 61;
    flight.notTif = 1;
    flight.inputMegapixels = 18 * 4000 * 2250 / 1e6;
    flight.photoWidth = 4000;
    flight.photoHeight = 2250;
    flight.spanEastMeters = 84.0;
    flight.spanNorthMeters = 84.1;
    return flight;
}

} // namespace

// The estimate against runs of this program on brighton_beach on 4 threads (the window and
// headless, Fast): 90.7 megapixels at the photos' 1.7 cm in 42 to 63 s, 50 megapixels (the
// headless limit, 2.3 cm) in 35 to 42 s. The estimate said "about 4 mins" for the first before.
TEST(DatasetChecks, ProcessingTimeFollowsThePixelsReadAndWritten)
{
    const MachineFacts four{16.0 * 1073741824.0, 1, 4};
    ProcessingTimeEstimateInput full = brightonBeach();
    EXPECT_NEAR(estimatedPhotoGsd(full), 0.017, 0.004);
    EXPECT_NEAR(estimatedOrthoMegapixels(full), 90.7, 5.0);
    const double fullSeconds = estimatedProcessingTime(full, four);
    EXPECT_GT(fullSeconds, 42.0 / 1.3);
    EXPECT_LT(fullSeconds, 63.0 * 1.3);

    ProcessingTimeEstimateInput limited = brightonBeach();
    limited.maxSizeMegapixels = 50.0;
    EXPECT_DOUBLE_EQ(estimatedOrthoMegapixels(limited), 50.0);
    const double limitedSeconds = estimatedProcessingTime(limited, four);
    EXPECT_GT(limitedSeconds, 35.0 / 1.3);
    EXPECT_LT(limitedSeconds, 42.0 * 1.3);

    // A coarser minimum distance writes fewer pixels, by the square of the ratio.
    ProcessingTimeEstimateInput coarse = brightonBeach();
    coarse.enableOrthoMinGsd = true;
    coarse.orthoMinGsd = 2.0 * estimatedPhotoGsd(coarse);
    EXPECT_NEAR(estimatedOrthoMegapixels(coarse), estimatedOrthoMegapixels(full) / 4.0, 1e-6);
    EXPECT_LT(estimatedProcessingTime(coarse, four), limitedSeconds);
    // A distance finer than the photos' gives no more pixels than they have.
    coarse.orthoMinGsd = 0.005;
    EXPECT_DOUBLE_EQ(estimatedOrthoMegapixels(coarse), estimatedOrthoMegapixels(full));

    // Stitching takes most of the run; more processors share the parallel stages.
    const StageSeconds stages = estimatedStageSeconds(full, four);
    EXPECT_GT(stages.stitch, 0.6 * stages.total());
    EXPECT_LT(estimatedProcessingTime(full, MachineFacts{16.0 * 1073741824.0, 1, 16}), fullSeconds / 2.0);
    // Accurate takes about three times as long, the extra in its calibration.
    ProcessingTimeEstimateInput accurate = brightonBeach();
    accurate.accurate = true;
    EXPECT_NEAR(estimatedProcessingTime(accurate, four) / fullSeconds, 3.0, 0.3);
    EXPECT_DOUBLE_EQ(estimatedStageSeconds(accurate, four).stitch, stages.stitch);

    // Unknown sizes and positions: 12 megapixels a photo, and the distance cannot be judged.
    ProcessingTimeEstimateInput bare;
    bare.imageCount = 18;
    EXPECT_DOUBLE_EQ(estimatedPhotoGsd(bare), 0.0);
    EXPECT_NEAR(estimatedOrthoMegapixels(bare), 0.56 * 18 * 12, 1e-9);
}

// The flight's facts from the scan's report: pixels of the valid captures' images, the largest
// photo and the box of the positions.
TEST(DatasetChecks, FlightFactsFromTheReport)
{
    DatasetReport report;
    DatasetReport::CameraData camera = reportRecords::camera(true, "DJI", "FC300S", "", "", "4000x2250", "");
    camera.captures = {0, 1, 2};
    report.cameras.push_back(camera);
    for (const auto& [lat, lon, valid] : {std::tuple{50.0, 10.0, true}, {50.001, 10.0, true}, {50.0, 10.002, false}})
        report.captures.push_back(reportRecords::capture(lat, lon, qQNaN(), {"a.jpg"}, valid));
    ProcessingTimeEstimateInput input;
    addFlightFacts(report, input);
    EXPECT_DOUBLE_EQ(input.inputMegapixels, 2 * 9.0);
    EXPECT_DOUBLE_EQ(input.photoWidth, 4000.0);
    EXPECT_NEAR(input.spanNorthMeters, 111.2, 0.2);
    EXPECT_DOUBLE_EQ(input.spanEastMeters, 0.0);
}
