#include "import/DatasetChecks.h"

#include "common/utils/SystemInfo.h"

#include <QLocale>

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

using namespace import::checks;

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
        import::ScanReport report;
        report.cameras.push_back({true, c.maker, c.model, "", "", "", c.firmware});
        EXPECT_EQ(hasOutdatedCameraFirmware(report), c.outdated) << c.model.toStdString() << " " << c.firmware.toStdString();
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
        EXPECT_EQ(import::checks::isFirmwareOlderThan(c.firmware, c.minimum), c.older) << c.firmware.left(40).toStdString();
}

TEST(DatasetChecks, GenericCamerasCountOnlyWithPositionedImages)
{
    import::ScanReport report;
    import::ScanReport::Camera generic{true, "Acme", "X", "", "", "", ""};
    generic.source = 3;
    generic.captureIndices = {0, 1};
    report.cameras.push_back(generic);
    report.capturesWithoutGps = {0, 1};
    EXPECT_FALSE(hasUnsupportedCameras(report));
    report.capturesWithoutGps = {0};
    EXPECT_TRUE(hasUnsupportedCameras(report));
    report.cameras.front().source = 1; // fuzzy database match
    EXPECT_FALSE(hasUnsupportedCameras(report));
}

TEST(DatasetChecks, EstimatesAndSizeText)
{
    OutputSizeEstimateInput coarse;
    coarse.imageCount = 4;
    coarse.storageMiB = 10;
    coarse.orthoMinGsd = 1.0;
    EXPECT_DOUBLE_EQ(estimatedOutputSize(coarse), 69887590.625);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(sizeEstimateText(1073741824.0), "less than 1.0 GiB");
    EXPECT_EQ(sizeEstimateText(1073741825.0), "less than 1.1 GiB");
}

namespace {

// A report of captures of one image each at the given latitudes and longitudes.
import::ScanReport capturesAt(const std::vector<std::pair<double, double>>& places)
{
    import::ScanReport report;
    for (const auto& [latitude, longitude] : places) {
        import::ScanReport::Capture capture;
        capture.latitude = latitude;
        capture.longitude = longitude;
        capture.valid = true;
        capture.imagePaths = {QStringLiteral("/f/%1.JPG").arg(report.captures.size())};
        report.captures.push_back(capture);
    }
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
        import::ScanReport report;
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
    import::ScanReport unplaced = with({{0.0, 0.0}});
    unplaced.captures[0].latitude = unplaced.captures[0].longitude = qQNaN();
    const auto strays = strayCaptures(unplaced);
    ASSERT_EQ(strays.size(), 1u);
    EXPECT_EQ(strays[0].flightImages, 16);
}

namespace {

// The time model's seconds for this machine's memory, packages and logical processors.
double machineSeconds()
{
    const double memoryGiB = double(common::utils::SystemInfo::totalPhysicalMemory()) / 1073741824.0;
    const float packages = float(common::utils::SystemInfo::cpuCount()) * -45.22573471069336f;
    const float logical = float(common::utils::SystemInfo::threadCount()) * -46.986209869384766f;
    return memoryGiB * -0.2235037386417389 + double(packages) + double(logical);
}

} // namespace

// Seconds from the photo count, their storage, the minimum distance, the file type, the workflow
// and the machine, halved, at least one.
TEST(DatasetChecks, ProcessingTimeFromTheScanAndTheMachine)
{
    struct Case {
        double images, mib, gsd;
        int notTif;
        bool accurate;
    };
    const Case cases[] = {{0, 0, 0, 0, false}, {100, 500, 0, 1, false}, {100, 500, 0, 1, true},
                          {2000, 40000, 0.02, 0, false}, {2000, 40000, 0.02, 0, true}, {10, 10, 50.0, 1, true}};
    for (const Case& c : cases) {
        ProcessingTimeEstimateInput input;
        input.imageCount = c.images;
        input.storageMiB = c.mib;
        input.orthoMinGsd = c.gsd;
        input.enableOrthoMinGsd = false; // carried only: the distance counts either way
        input.notTif = c.notTif;
        input.accurate = c.accurate;
        double t = 837.8038940429688 + c.images * 0.06751421093940735 + c.mib * 0.11531716585159302 -
                   c.gsd * 880.5458984375 + machineSeconds() + 120.13359069824219 +
                   (c.notTif == 0 ? -507.52557373046875 : 317.06640625);
        t = std::max(1.0, (c.accurate ? 10.0 * t : t) * 0.5);
        EXPECT_NEAR(estimatedProcessingTime(input), t, 1e-6 * t) << c.images << " " << c.accurate;
    }
    ProcessingTimeEstimateInput nothing;
    EXPECT_GE(estimatedProcessingTime(nothing), 1.0);
    nothing.orthoMinGsd = 100.0;
    EXPECT_DOUBLE_EQ(estimatedProcessingTime(nothing), 1.0);
}
