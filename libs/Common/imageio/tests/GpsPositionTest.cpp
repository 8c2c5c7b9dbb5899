/*
 * Checks how GPS tag text becomes signed decimal degrees and a signed altitude. The first tests
 * feed hand-written strings to the rational parser and to the metadata conversion, covering valid
 * input, hemisphere and altitude references, and missing or malformed values. The last test reads
 * raw tags from real photos with exiv2, converts them, and compares the result with the numbers
 * exiftool derives from the same file.
 */
#include "imageio/GpsPosition.h"

#include "testing/SharedData.h"
#include "testing/Command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

using namespace corv::image;

namespace {

// A metadata record with the GPS members as the metadata reader fills them.
Metadata GpsTags(std::string latitude, std::string latitudeRef, std::string longitude, std::string longitudeRef,
                 double altitude, std::string altitudeRef)
{
    Metadata m;
    m.gpsLatitude = std::move(latitude);
    m.gpsLatitudeRef = std::move(latitudeRef);
    m.gpsLongitude = std::move(longitude);
    m.gpsLongitudeRef = std::move(longitudeRef);
    m.gpsAltitude = altitude;
    m.gpsAltitudeRef = std::move(altitudeRef);
    return m;
}

std::optional<std::string> run(const std::string& command)
{
    return tillora::testing::runCommandChecked(command);
}

} // namespace

TEST(GpsPositionTest, RationalDegrees)
{
    // Seconds carry their fraction in the denominator: 1234/100 is 12.34 seconds, so the sum is 46
    // + 31/60 + 12.34/3600, about 46.52009.
    EXPECT_NEAR(rationalDmsToDegrees("46/1 31/1 1234/100"), 46 + 31 / 60.0 + 12.34 / 3600.0, 1e-12);
    EXPECT_NEAR(rationalDmsToDegrees("6/1 37/1 0/1"), 6.6166666666666, 1e-9);
    // Parsing is all or nothing: a doubled space, a missing or fourth term, a non-number, infinity
    // or a zero denominator in one term makes the whole result NaN, not a partial angle.
    for (const char* bad : {"46/1  31/1 1234/100", "46/1 31/1", "46/1 31/1 1234/100 1/1", "a/1 2/1 3/1", "",
                            "46/1 31/1 0/0", "46/0 31/1 1/1", "46/1 31/0 1/1", "46/1 inf/1 1/1"})
        EXPECT_TRUE(std::isnan(rationalDmsToDegrees(bad))) << bad;
}

TEST(GpsPositionTest, References)
{
    // W negates the longitude and altitude reference "1" negates the altitude, while N leaves the
    // latitude positive.
    auto p = gpsPositionFromMetadata(GpsTags("46/1 31/1 1234/100", "N", "6/1 37/1 0/1", "W", 430.5, "1"));
    EXPECT_NEAR(p.latitude, 46.5200944444, 1e-9);
    EXPECT_NEAR(p.longitude, -6.6166666667, 1e-9);
    EXPECT_EQ(p.altitude, -430.5);
    p = gpsPositionFromMetadata(GpsTags("46/1 31/1 1234/100", "S", "6/1 37/1 0/1", "W", 430.5, "0"));
    EXPECT_NEAR(p.latitude, -46.5200944444, 1e-9);
    EXPECT_EQ(p.altitude, 430.5);
    // Only the exact one-character references count.
    p = gpsPositionFromMetadata(GpsTags("46/1 31/1 1234/100", "s", "6/1 37/1 0/1", "West", 430.5, ""));
    EXPECT_GT(p.latitude, 0);
    EXPECT_GT(p.longitude, 0);
    EXPECT_EQ(p.altitude, 430.5);
}

TEST(GpsPositionTest, MissingOrMalformed)
{
    // An empty longitude voids the whole position: the valid latitude also becomes NaN, and the
    // altitude stays 0 instead of 12.
    Metadata tags = GpsTags("46/1 31/1 1234/100", "N", "", "E", 12.0, "0");
    auto p = gpsPositionFromMetadata(tags);
    EXPECT_TRUE(std::isnan(p.latitude));
    EXPECT_TRUE(std::isnan(p.longitude));
    EXPECT_EQ(p.altitude, 0);
    // With both strings present, a parse failure stays local: only the latitude is NaN, and
    // longitude and altitude still convert.
    tags.gpsLatitude = "46/1  31/1 1234/100";
    tags.gpsLongitude = "6/1 37/1 0/1";
    p = gpsPositionFromMetadata(tags);
    EXPECT_TRUE(std::isnan(p.latitude));
    EXPECT_NEAR(p.longitude, 6.6166666667, 1e-9);
    EXPECT_EQ(p.altitude, 12.0);
    tags.gpsLatitude = "0/0 0/0 0/0"; // unknown position
    p = gpsPositionFromMetadata(tags);
    EXPECT_TRUE(std::isnan(p.latitude));
}

TEST(GpsPositionTest, RealPhotosMatchExiftool)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".JPG")
            continue;
        const std::string path = entry.path().string();
        const auto raw = run("exiv2 -Pv -g Exif.GPSInfo.GPSLatitude -g Exif.GPSInfo.GPSLongitude "
                             "-g Exif.GPSInfo.GPSAltitude -g Exif.GPSInfo.GPSLatitudeRef "
                             "-g Exif.GPSInfo.GPSLongitudeRef -g Exif.GPSInfo.GPSAltitudeRef '" + path + "' 2>/dev/null");
        // With -n the values are signed plain numbers and -s3 drops the tag names, so the output
        // can be read straight into doubles.
        const auto reference = run("exiftool -n -s3 -GPSLatitude -GPSLongitude -GPSAltitude '" + path + "' 2>/dev/null");
        if (!raw || !reference)
            GTEST_SKIP() << "exiv2 or exiftool not available";
        // exiv2 prints the tags in file order: LatitudeRef, Latitude, LongitudeRef, Longitude, AltitudeRef, Altitude.
        std::istringstream lines(*raw);
        std::vector<std::string> v;
        for (std::string line; std::getline(lines, line);)
            v.push_back(line);
        // The fixed indexes below need all six lines, so a different count ends the test here.
        ASSERT_EQ(v.size(), 6u) << path;
        // Each reference precedes its value in the output, hence the swapped indexes; the altitude
        // is filled in below.
        Metadata tags = GpsTags(v[1], v[0], v[3], v[2], 0.0, v[4]);
        const auto slash = v[5].find('/');
        // Altitude arrives as a fraction but the member is a double, so "4305/10" becomes 430.5.
        tags.gpsAltitude = std::stod(v[5].substr(0, slash)) / std::stod(v[5].substr(slash + 1));
        const auto p = gpsPositionFromMetadata(tags);
        std::istringstream ref(*reference);
        double lat = 0, lon = 0, alt = 0;
        ref >> lat >> lon >> alt;
        EXPECT_NEAR(p.latitude, lat, 1e-12) << path;
        EXPECT_NEAR(p.longitude, lon, 1e-12) << path;
        EXPECT_NEAR(p.altitude, alt, 1e-9) << path;
        ++checked;
    }
    // Catches a folder with missing photos, where the loop would otherwise pass after checking few
    // or none.
    EXPECT_EQ(checked, 18);
}
