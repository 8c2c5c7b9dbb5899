// Location, orientation, bands, capture time and database look-ups read from image metadata.
#include "cameracreation/CameraLookup.h"
#include "cameracreation/HashCombine.h"
#include "cameracreation/CaptureTime.h"
#include "ClockAfterGeotag.h"
#include "cameracreation/Geolocation.h"
#include "cameracreation/ImageBands.h"
#include "MetadataFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace kwarel::cameracreation;
using namespace cameracreation_testing;
using kwarel::ioimage::metadata::ExifView;

namespace {

// Pixel type and the other properties keep their defaults. A test that depends on one sets it
// afterwards, as SignatureAndDescription does with UInt16.
kwarel::ioimage::ImageProperties props(int64_t width, int64_t height, int64_t channels)
{
    kwarel::ioimage::ImageProperties p;
    p.width = width;
    p.height = height;
    p.channels = channels;
    return p;
}

// The keys named here are the ones gpsView fills in, so the two helpers belong together.
// Accuracies and reference systems are fixed values instead of keys, which lets a test break one
// of them by resetting its value.
GeographicGeolocationConfig geographicConfig(const std::string& horizontal, const std::string& vertical)
{
    GeographicGeolocationConfig c;
    c.gpsLatitude = {{"Exif.GPSInfo.GPSLatitude"}};
    c.gpsLongitude = {{"Exif.GPSInfo.GPSLongitude"}};
    c.gpsAltitude = {{"Exif.GPSInfo.GPSAltitude"}};
    c.gpsLatitudeRef = {{"Exif.GPSInfo.GPSLatitudeRef"}};
    c.gpsLongitudeRef = {{"Exif.GPSInfo.GPSLongitudeRef"}};
    c.gpsAltitudeRef = {{"Exif.GPSInfo.GPSAltitudeRef"}};
    c.gpsLatitudeAccuracy.value = c.gpsLongitudeAccuracy.value = 2.0f;
    c.gpsAltitudeAccuracy.value = 4.0f;
    c.horizontalCrsId.value = horizontal;
    c.verticalCrsId.value = vertical;
    return c;
}

// The position is 46 degrees 31 minutes 12.5 seconds of latitude, 7 degrees 30 minutes east and
// 430 high. The seconds are stored as the fraction 125/10. Only the latitude letter and the
// altitude reference vary between tests.
ExifView gpsView(const std::string& latRef = "N", uint16_t altitudeRef = 0)
{
    ExifView v = kwarel::ioimage::metadata::emptyMetadata();
    v.set("Exif.GPSInfo.GPSLatitude", std::vector<kwarel::ioimage::metadata::UnsignedRational>{{46, 1}, {31, 1}, {125, 10}});
    v.set("Exif.GPSInfo.GPSLatitudeRef", latRef);
    v.set("Exif.GPSInfo.GPSLongitude", std::vector<kwarel::ioimage::metadata::UnsignedRational>{{7, 1}, {30, 1}, {0, 1}});
    v.set("Exif.GPSInfo.GPSLongitudeRef", std::string("E"));
    v.set("Exif.GPSInfo.GPSAltitude", kwarel::ioimage::metadata::SignedRational{430, 1});
    // The reference is stored as one text character, so 1 becomes "1". Only values 0 to 9 give a
    // digit.
    v.set("Exif.GPSInfo.GPSAltitudeRef", std::string(1, static_cast<char>('0' + altitudeRef)));
    return v;
}

// Gives the seconds since 1970 that the system's date command computes for a UTC time, as an
// independent reference for the date parser. An empty result means that no answer came back,
// whether the command could not be started or refused the text; its error output is discarded.
std::string runDate(const std::string& text)
{
    const std::string command = "date -u -d '" + text + "' +%s 2>/dev/null";
    // pclose runs on every return path, and a unique_ptr does not call its deleter for a null
    // pipe.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char buffer[64] = {};
    if (!pipe || !fgets(buffer, sizeof buffer, pipe.get())) return {};
    std::string out = buffer;
    while (!out.empty() && (out.back() == '\n')) out.pop_back();
    return out;
}

} // namespace

TEST(Geolocation, GpsCoordinatesAndDefinitions)
{
    // 46 + 31/60 + 12.5/3600 = 46.5201388..., and a south reference only flips the sign.
    EXPECT_NEAR(gpsCoordinateToDegrees({46, 31, 12.5}, "N"), 46.520138888888, 1e-9);
    EXPECT_NEAR(gpsCoordinateToDegrees({46, 31, 12.5}, "S"), -46.520138888888, 1e-9);
    // A single component is taken as decimal degrees; minutes and seconds may be left out.
    EXPECT_DOUBLE_EQ(gpsCoordinateToDegrees({46.52}, "W"), -46.52);
    // Reference letters are case-sensitive: "n" is refused, not read as north.
    EXPECT_THROW(gpsCoordinateToDegrees({1}, "n"), kwarel::ioimage::ExifError);
    // The word "ellipsoidal" adds no vertical part. Any other vertical identifier tried here is
    // joined to the horizontal one with a plus sign, giving a compound system, and cannot stand
    // without a horizontal one.
    EXPECT_EQ(crsDefinition("EPSG:4326", "ellipsoidal"), "EPSG:4326");
    EXPECT_EQ(crsDefinition("EPSG:4326", "EPSG:5773"), "EPSG:4326+EPSG:5773");
    EXPECT_THROW(crsDefinition("", "EPSG:5773"), std::runtime_error);
}

// The result's x and y follow the axis order of the reference system, so the same photo gives x =
// 46.52 under EPSG:4326 and x = 7.5 under OGC:CRS84. Code that reads x as longitude without
// looking at crs would swap the coordinates.
TEST(Geolocation, AxisOrderFollowsTheReferenceSystem)
{
    std::vector<WarningInfo> warnings;
    const auto v = gpsView();
    const auto latFirst = readOptionalGeographicLocation(geographicConfig("EPSG:4326", "ellipsoidal"), v, false, false, warnings);
    ASSERT_TRUE(latFirst);
    EXPECT_NEAR(latFirst->x, 46.520138888888, 1e-9);
    EXPECT_NEAR(latFirst->y, 7.5, 1e-12);
    EXPECT_DOUBLE_EQ(latFirst->z, 430.0);
    EXPECT_EQ(latFirst->crs, "EPSG:4326");
    // This call passes false as its first flag and gets 2; the OGC:CRS84 call passes true and gets
    // 3.
    EXPECT_EQ(latFirst->horizontalCrsOrigin, 2);
    // OGC:CRS84 has longitude first (projinfo OGC:CRS84: "Lon, Lat").
    const auto lonFirst = readOptionalGeographicLocation(geographicConfig("OGC:CRS84", "ellipsoidal"), v, true, false, warnings);
    ASSERT_TRUE(lonFirst);
    EXPECT_NEAR(lonFirst->x, 7.5, 1e-12);
    EXPECT_EQ(lonFirst->horizontalCrsOrigin, 3);
    // Latitude and longitude have the same configured accuracy, so this holds whichever axis comes
    // first.
    EXPECT_DOUBLE_EQ(lonFirst->accuracies[0], 2.0);
    // Both calls above share the vector, so this covers the two of them.
    EXPECT_TRUE(warnings.empty());

    // Altitude reference 1 means below the reference surface and turns 430 into -430.
    const auto below = readOptionalGeographicLocation(geographicConfig("EPSG:4326", "EPSG:5773"), gpsView("N", 1), false,
                                                      true, warnings);
    ASSERT_TRUE(below);
    EXPECT_DOUBLE_EQ(below->z, -430.0);
    EXPECT_EQ(below->crs, "EPSG:4326+EPSG:5773");
}

// Two kinds of failure are kept apart. An unsuitable or unknown reference system costs the image
// its location and leaves one warning, while an incomplete configuration or a bad reference letter
// throws.
TEST(Geolocation, ReferenceSystemProblemsBecomeWarnings)
{
    std::vector<WarningInfo> warnings;
    // EPSG:32615 is a UTM zone, a projected system in metres, so degrees cannot be expressed in
    // it.
    EXPECT_FALSE(readOptionalGeographicLocation(geographicConfig("EPSG:32615", "ellipsoidal"), gpsView(), false, false,
                                                warnings));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].message, "The GPS CRS must be geographic.");
    // Emptied so that the next size check counts the warnings of one call alone.
    warnings.clear();
    // A fixed identifier is taken as is; the reference-system service then rejects it.
    EXPECT_FALSE(readOptionalGeographicLocation(geographicConfig("EPSG:999999", "ellipsoidal"), gpsView(), false, false,
                                                warnings));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].kind, 3);
    // rfind with start position 0 can only match at the beginning, so this is a prefix test. The
    // rest of the message is left unchecked.
    EXPECT_EQ(warnings[0].message.rfind("Invalid GPS CRS: ", 0), 0u);
    // The horizontal identifier has no metadata key either, so without its value nothing can
    // supply it.
    auto noHorizontal = geographicConfig("EPSG:4326", "ellipsoidal");
    noHorizontal.horizontalCrsId.value.reset();
    EXPECT_THROW(readOptionalGeographicLocation(noHorizontal, gpsView(), false, false, warnings), std::runtime_error);
    EXPECT_THROW(readOptionalGeographicLocation(geographicConfig("EPSG:4326", "ellipsoidal"), gpsView("n"), false, false,
                                                warnings),
                 kwarel::ioimage::ExifError);
    // A missing altitude accuracy is an error only when the image has a position. Without GPS tags
    // the same configuration returns no location and does not throw.
    auto noAccuracy = geographicConfig("EPSG:4326", "ellipsoidal");
    noAccuracy.gpsAltitudeAccuracy.value.reset();
    EXPECT_THROW(readOptionalGeographicLocation(noAccuracy, gpsView(), false, false, warnings), kwarel::ioimage::ExifError);
    EXPECT_FALSE(readOptionalGeographicLocation(noAccuracy, kwarel::ioimage::metadata::emptyMetadata(), false, false,
                                                warnings));
}

TEST(Geolocation, OrientationsAndOffsets)
{
    YawPitchRollConfig ypr;
    ypr.yaw = {{"Xmp.Camera.Yaw"}};
    ypr.pitch = {{"Xmp.Camera.Pitch"}};
    ypr.roll = {{"Xmp.Camera.Roll"}};
    ypr.yawAccuracy.value = ypr.pitchAccuracy.value = ypr.rollAccuracy.value = 1.0f;
    // Offsets and metadata angles are in degrees, results in radians. All three angles in the view
    // are 0, so each expected angle is the offset alone: -90 becomes -pi/2.
    ypr.pitchOffset = -90.0f;
    ypr.imageSourceToRollOffset["WIDE"] = 90.0f;
    const auto v = xmpView(xmpText("Yaw", "0") + xmpText("Pitch", "0") + xmpText("Roll", "0"));
    const auto pitched = readYawPitchRoll(ypr, std::nullopt, v);
    ASSERT_TRUE(pitched);
    EXPECT_NEAR(pitched->angles[1], -M_PI / 2, 1e-6);
    EXPECT_NEAR(pitched->accuracies[0], M_PI / 180, 1e-7);
    // With the pitch offset gone the pitch is back at 0, and the roll offset can be checked on its
    // own.
    ypr.pitchOffset.reset();
    EXPECT_NEAR(readYawPitchRoll(ypr, std::string("WIDE"), v)->angles[2], M_PI / 2, 1e-6);
    // The image source must match the table's key exactly: "wide" finds no entry for "WIDE", adds
    // no offset and raises no error.
    EXPECT_NEAR(readYawPitchRoll(ypr, std::string("wide"), v)->angles[2], 0.0, 1e-12);
    // Yaw alone is not an orientation. If pitch and roll are missing the result is empty, without
    // an exception.
    EXPECT_FALSE(readYawPitchRoll(ypr, std::nullopt, xmpView(xmpText("Yaw", "1"))));

    OmegaPhiKappaConfig opk;
    opk.angles = {{"Xmp.Camera.Angles"}};
    opk.accuracies.value = Double3{1, 1, 1};
    opk.crs = {{"Xmp.Camera.Crs"}};
    const auto o = readOptionalOmegaPhiKappa(opk, xmpView(xmpSeq("Angles", li("1") + li("2") + li("3")) +
                                                          xmpText("Crs", "EPSG:32632")));
    ASSERT_TRUE(o);
    // The third angle, 3 degrees, is 3 * pi / 180 = 0.0523598... radians.
    EXPECT_NEAR(o->angles[2], 0.05235987755982988, 1e-15);
    EXPECT_EQ(std::get<OmegaPhiKappaKind>(o->kind).crs, "EPSG:32632");
    // An orientation given as omega, phi and kappa refuses a yaw, pitch and roll offset instead of
    // mixing the two conventions. The copy is needed because o is const.
    Orientation copy = *o;
    EXPECT_THROW(copy.applyYawPitchRollOffset(0, 1, 0), std::logic_error);
}

TEST(ValueResolution, OriginOfResolvedValues)
{
    ExifKeyAndOrValue<Double2> pp;
    pp.exifKey = {{"Xmp.Camera.PP"}};
    // The second pair holds replacements, not an upper bound to clamp to. 0.5 is below the first
    // pair's 1 and becomes 5, where a clamp to the range 1 to 5 would give 1; the 3 passes and
    // stays.
    pp.exifValueLimit = ExifValueLimit<Double2>{{1, 1}, {5, 5}};
    const auto replaced = toOptionalValueWithOrigin(pp, xmpView(xmpSeq("PP", li("0.5") + li("3"))));
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->value, (Double2{5, 3}));
    // One replaced component is enough for the whole value to count as coming from the
    // configuration, though its 3 was read from metadata.
    EXPECT_EQ(replaced->origin, ValueOrigin::Configuration);
    const auto read = toOptionalValueWithOrigin(pp, xmpView(xmpSeq("PP", li("2") + li("3"))));
    EXPECT_EQ(read->origin, ValueOrigin::Metadata);
    // With the key absent and no configured value there is nothing to limit, so the limit's
    // replacement is not used and the result is empty.
    EXPECT_FALSE(toOptionalValueWithOrigin(pp, xmpView("")));
    EXPECT_EQ(joinExifKeys({{"A", "B"}}), "A, B");
    EXPECT_EQ(joinExifKeys({}), "");
}

// Weights come back in band order and add up to 1 in each case here. Recognised names choose them;
// otherwise the number of bands does.
TEST(ImageBands, WeightsFromNamesOrFallBacks)
{
    BandsConfig bands;
    bands.names.exifKey = {{"Xmp.Camera.BandName"}};
    const auto rgb = xmpView(xmpSeq("BandName", li("Red") + li("Green") + li("Blue")));
    EXPECT_EQ(bandWeights(bands, props(1, 1, 3), rgb), (std::vector<double>{0.2126, 0.7152, 0.0722}));
    const auto gnr = xmpView(xmpSeq("BandName", li("Green") + li("Red") + li("NIR")));
    // A weight depends on the set of names, not on one name alone: Green gets 0.7152 beside Red
    // and Blue, but 0.2126 beside Red and NIR.
    EXPECT_EQ(bandWeights(bands, props(1, 1, 3), gnr), (std::vector<double>{0.2126, 0.0722, 0.7152}));
    const auto edge = xmpView(xmpSeq("BandName", li("Red Edge") + li("Green") + li("Blue")));
    // These weights equal both the Red, Green, Blue result and the fall-back for three unknown
    // names, so this check fixes the values but does not show which route produced them.
    EXPECT_EQ(bandWeights(bands, props(1, 1, 3), edge), (std::vector<double>{0.2126, 0.7152, 0.0722}));
    const auto unknown = xmpView(xmpSeq("BandName", li("A") + li("B") + li("C")));
    EXPECT_EQ(bandWeights(bands, props(1, 1, 3), unknown), (std::vector<double>{0.2126, 0.7152, 0.0722}));
    // Without a special case for the band count the weight is shared evenly: 1/5 = 0.2 for each of
    // five bands.
    EXPECT_EQ(bandWeights(bands, props(1, 1, 5), unknown), std::vector<double>(5, 0.2));
    // No name keys and no weights: the band-count fall-backs, not an error.
    EXPECT_EQ(bandWeights(BandsConfig{}, props(1, 1, 4), rgb), std::vector<double>(4, 0.25));
    EXPECT_EQ(bandWeights(BandsConfig{}, props(1, 1, 3), rgb).size(), 3u);
}

TEST(ImageBands, SignatureAndDescription)
{
    BandsConfig bands;
    // Configured wavelengths change the signature: three bands give 27 with these wavelengths and
    // 24 without any. A signature of 0 comes back for the single band at 500 and for two bands of
    // unknown wavelength.
    bands.centralWaveLengths.value = std::vector<float>{560, 650, 840};
    EXPECT_EQ(bandSignature(bands, xmpView(""), 3), 27);
    bands.centralWaveLengths.value = std::vector<float>{500};
    EXPECT_EQ(bandSignature(bands, xmpView(""), 1), 0);
    EXPECT_EQ(bandSignature(BandsConfig{}, xmpView(""), 3), 24);
    EXPECT_EQ(bandSignature(BandsConfig{}, xmpView(""), 2), 0);
    // The second member is compared first and the first one only breaks ties: {1, 10} beats {5, 9}
    // because 10 > 9, and {6, 10} beats {5, 10} because 6 > 5.
    EXPECT_TRUE((SensorSignature{1, 10} > SensorSignature{5, 9}));
    EXPECT_TRUE((SensorSignature{6, 10} > SensorSignature{5, 10}));

    CameraConfig camera;
    // Wavelengths are rounded to the nearest integer: 549.5 goes up to 550, where truncation would
    // give 549, and 550.4 goes down to 550. Two bands that end up equal are still kept as two.
    camera.bands.centralWaveLengths.value = std::vector<float>{549.5f, 550.4f};
    camera.bands.weights = {0.5, 0.5};
    auto p = props(10, 10, 2);
    // The pixel type sets the upper end of the range: 16 unsigned bits reach 65535.
    p.pixelType = kwarel::ioimage::PixelType::UInt16;
    const auto d = imageDescription("f.tif", 0, camera, std::nullopt, std::nullopt, {}, p, std::nullopt, xmpView(""));
    ASSERT_EQ(d.bands.size(), 2u);
    EXPECT_EQ(d.bands[0].centralWaveLength, 550);
    EXPECT_EQ(d.bands[1].centralWaveLength, 550);
    EXPECT_FALSE(d.bands[0].name);
    EXPECT_FLOAT_EQ(std::get<PixelRangeConfig>(d.pixelRange).max, 65535.0f);

    // A configured weights list shorter than the bands is refused, never read past its end.
    camera.bands.weights = {1.0};
    EXPECT_THROW(imageDescription("f.tif", 0, camera, std::nullopt, std::nullopt, {}, p, std::nullopt, xmpView("")),
                 std::runtime_error);

    // A single-band raw thermal JPEG on page 0.
    auto thermal = props(640, 512, 1);
    // The camera record is empty, so the band name and the dynamic range do not come from
    // configuration. std::get throws if the variant holds the fixed PixelRangeConfig of the case
    // above.
    const auto t = imageDescription("t.jpg", 0, CameraConfig{}, std::nullopt, std::nullopt, {}, thermal, 4, xmpView(""));
    EXPECT_EQ(t.bands[0].name, "Thermal IR");
    EXPECT_FLOAT_EQ(std::get<DynamicRangeConfig>(t.pixelRange).percentileToIgnore, 0.5f);
}

// The merge works field by field. The user's value wins over the legacy one, and the camera
// record's metadata key survives beside either, so a configured name does not erase where names
// could be read.
TEST(ImageBands, MergedConfigurations)
{
    CameraConfig camera;
    camera.bands.names.exifKey = {{"Xmp.Camera.BandName"}};
    CameraInternalsConfig user;
    user.bands.names.value = std::vector<std::string>{"U"};
    user.bands.centralWaveLengths.value = std::vector<float>{1};
    user.bands.widths.value = std::vector<float>{2};
    CameraInternalsConfig legacy;
    legacy.bands.names.value = std::vector<std::string>{"L"};
    const auto merged = mergedBandsConfig(camera, legacy, user);
    EXPECT_EQ(merged.names.value, (std::vector<std::string>{"U"}));
    EXPECT_EQ(merged.names.exifKey.keys, camera.bands.names.exifKey.keys);
    const auto legacyOnly = mergedBandsConfig(camera, legacy, std::nullopt);
    EXPECT_EQ(legacyOnly.names.value, (std::vector<std::string>{"L"}));
    // The legacy record sets names only; widths stay empty when no source has them.
    EXPECT_FALSE(legacyOnly.widths.value);
}

TEST(CaptureTime, GpsAndCameraTimes)
{
    // The sources are tried in the order of the list handed to readCaptureTime, so with {gps,
    // camera} the GPS time is used when it can be read.
    const GpsTimeConfig gps{{{"Xmp.Camera.GpsDate"}}, {{"Xmp.Camera.GpsClock"}}};
    const CameraTimeConfig camera{{{"Xmp.Camera.DateTime"}}, {{"Xmp.Camera.SubSec"}}, Timezone::unknown};
    const auto v = xmpView(xmpText("GpsDate", "2023:06:01") + xmpSeq("GpsClock", li("10") + li("20") + li("30.5")) +
                           xmpText("DateTime", "2023:06:01 10:20:30.7") + xmpText("SubSec", " 25 "));
    const auto fromGps = readCaptureTime({gps, camera}, v);
    ASSERT_TRUE(fromGps);
    EXPECT_DOUBLE_EQ(fromGps->seconds, std::stod(runDate("2023-06-01 10:20:30")) + 0.5);
    EXPECT_EQ(fromGps->timezone, Timezone::UTC);
    const auto fromCamera = readCaptureTime({camera}, v);
    // The sub-second tag replaces the fraction in the date text and is not added to it: " 25 " is
    // trimmed and read as .25, and the .7 is dropped. 1685614830 is 10:20:30 on that day.
    EXPECT_DOUBLE_EQ(fromCamera->seconds, 1685614830.25);
    // GPS times come out as UTC, while a camera clock carries whatever timezone its configuration
    // states.
    EXPECT_EQ(fromCamera->timezone, Timezone::unknown);

    const auto shortClock = xmpView(xmpText("GpsDate", "2023:06:01") + xmpSeq("GpsClock", li("10")));
    // Missing minutes and seconds count as zero: midnight is 1685577600, and 10 hours add 36000.
    EXPECT_DOUBLE_EQ(readCaptureTime({gps}, shortClock)->seconds, 1685613600.0);
    // Month 13 makes the GPS entry unusable, so the camera's time is taken instead. Its sub-second
    // text "abc" is ignored, which leaves whole seconds.
    const auto badMonth = xmpView(xmpText("GpsDate", "2023:13:01") + xmpSeq("GpsClock", li("10")) +
                                  xmpText("DateTime", "2023:06:01 10:20:30") + xmpText("SubSec", "abc"));
    EXPECT_DOUBLE_EQ(readCaptureTime({gps, camera}, badMonth)->seconds, 1685614830.0);
    EXPECT_FALSE(readCaptureTime({gps, camera}, xmpView("")));
    // Absent tags give an empty result, but a camera time that is present and unreadable throws.
    // Text without the right form is an ExifError, while the right form with an impossible date is
    // out_of_range.
    EXPECT_THROW(readCaptureTime({camera}, xmpView(xmpText("DateTime", "yesterday"))), kwarel::ioimage::ExifError);
    EXPECT_THROW(readCaptureTime({camera}, xmpView(xmpText("DateTime", "0000:00:00 00:00:00"))), std::out_of_range);
}

// A photo's own clock against its geotag's GPS time, as the Sequoia's RGB photos carry them: its
// GPS time 16:32:33.853, its own clock 16:32:34 and "498032" (0.645032 s later).
TEST(CaptureTime, ClockTimeAfterTheGeotag)
{
    const GpsTimeConfig gps{{{"Xmp.Camera.GpsDate"}}, {{"Xmp.Camera.GpsClock"}}};
    const CameraTimeConfig camera{{{"Xmp.Camera.DateTime"}}, {{"Xmp.Camera.SubSec"}}, Timezone::unknown};
    const std::string gpsTime = xmpText("GpsDate", "2016:11:22") + xmpSeq("GpsClock", li("16") + li("32") + li("33.853"));
    const std::string clock = xmpText("DateTime", "2016:11:22 16:32:34");
    // The expected value is camera clock minus GPS time in seconds, negative when the clock is
    // behind. An empty one means that no difference may be reported.
    struct Case {
        const char* name;
        std::vector<TimeConfig> configs;
        std::string xmp;
        std::optional<double> after;
    };
    // The order of the sources does not matter here, and a difference of hours is reported
    // uncorrected: 18:32:34.5 - 16:32:33.853 = 7200.647. The look-up is stricter than
    // readCaptureTime, which accepts a GPS time of hours only and a camera time without usable
    // sub-seconds; here both give no result.
    const Case cases[] = {
        {"both times", {gps, camera}, gpsTime + clock + xmpText("SubSec", "498032"), 0.645032},
        {"the camera's time first in the record", {camera, gps}, gpsTime + clock + xmpText("SubSec", "498032"), 0.645032},
        {"a clock set to local time", {gps, camera},
         gpsTime + xmpText("DateTime", "2016:11:22 18:32:34") + xmpText("SubSec", "5"), 7200.647},
        {"a clock before the geotag", {gps, camera},
         gpsTime + xmpText("DateTime", "2016:11:22 16:32:33") + xmpText("SubSec", "5"), -0.353},
        {"no sub-second digits", {gps, camera}, gpsTime + clock, std::nullopt},
        {"sub-second digits that are no number", {gps, camera}, gpsTime + clock + xmpText("SubSec", "abc"), std::nullopt},
        {"no GPS time", {gps, camera}, clock + xmpText("SubSec", "498032"), std::nullopt},
        {"a GPS time of hours only", {gps, camera},
         xmpText("GpsDate", "2016:11:22") + xmpSeq("GpsClock", li("16")) + clock + xmpText("SubSec", "498032"),
         std::nullopt},
        {"an impossible GPS date", {gps, camera},
         xmpText("GpsDate", "2016:13:22") + xmpSeq("GpsClock", li("16") + li("32") + li("33.853")) + clock +
             xmpText("SubSec", "498032"),
         std::nullopt},
        {"a record without a GPS time", {camera}, gpsTime + clock + xmpText("SubSec", "498032"), std::nullopt},
        {"nothing", {gps, camera}, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto after = readClockAfterGeotag(c.configs, xmpView(c.xmp));
        // Must stop the test on a mismatch, because the next line dereferences c.after whenever a
        // difference was returned.
        ASSERT_EQ(after.has_value(), c.after.has_value());
        if (after) EXPECT_NEAR(*after, *c.after, 1e-6);
    }
}

TEST(CaptureTime, DatesAgreeWithTheSystemDateTool)
{
    // The samples cover the epoch itself, a leap day in a century year, a time before 1970 with a
    // negative result, and a date beyond the range of signed 32-bit seconds.
    for (const char* text : {"1970:01:01 00:00:00", "2000:02:29 23:59:59", "2016:06:23 16:32:06", "1969:12:31 12:00:00",
                             "2099:12:31 00:00:01"}) {
        std::string iso = text;
        // Only the two separators of the date are changed, so "2016:06:23 16:32:06" becomes
        // "2016-06-23 16:32:06" and the colons of the time remain.
        iso[4] = iso[7] = '-';
        const std::string expected = runDate(iso);
        // GTEST_SKIP returns from the test, so the checks after the loop do not run either.
        if (expected.empty()) GTEST_SKIP() << "date is not available";
        EXPECT_DOUBLE_EQ(parseExifDateTime(text), std::stod(expected)) << text;
    }
    // A date alone means midnight UTC. Days that do not exist, such as 30 February, are refused,
    // not carried over into March.
    EXPECT_DOUBLE_EQ(parseExifDate("2023:06:01"), 1685577600.0);
    EXPECT_THROW(parseExifDate("2023:02:30"), std::out_of_range);
    // Caught by hand because the message matters: it has to quote the rejected text. ADD_FAILURE
    // reports the case where nothing is thrown.
    try {
        parseExifDateTime("2023-06-01");
        ADD_FAILURE();
    } catch (const kwarel::ioimage::ExifError& e) {
        EXPECT_STREQ(e.what(), "Invalid time string \"2023-06-01\"");
    }
}

TEST(CameraLookup, MatchingRecordsAndFallBacks)
{
    // Builds a record that accepts any maker. A record without a lens model does not restrict the
    // lens.
    const auto record = [](MatchingString model, std::optional<std::string> lens) {
        CameraConfig c;
        c.makerAndModelNames = {{Anything{}, model}};
        c.lensModel = lens;
        return c;
    };
    CameraConfig generic;
    generic.makerAndModelNames = {{EqualString{"Kwarel"}, EqualString{"Generic"}}};
    const std::vector<CameraConfig> db = {record(EqualString{"Phantom4"}, std::string("XF16mm")),
                                          record(EqualString{"Phantom4"}, std::nullopt), generic};
    CameraModelInfo info;
    // Model and lens are written with spaces here and without them in the records, and they still
    // match.
    info.model = "Phantom 4";
    info.lensModel = "XF 16mm";
    // Both Phantom4 records fit this image, and the one naming the lens is returned. With another
    // lens only the record without one fits.
    EXPECT_EQ(findCameraConfig(db, info, props(1, 1, 3)).lensModel, "XF16mm");
    info.lensModel = "XF 23mm";
    EXPECT_FALSE(findCameraConfig(db, info, props(1, 1, 3)).lensModel);
    info.model = "Other";
    EXPECT_TRUE(isGenericCamera(findCameraConfig(db, info, props(1, 1, 3))));
    // The generic record is the last resort; a database without it throws for an unknown camera.
    EXPECT_THROW(findCameraConfig({db[0]}, info, props(1, 1, 3)), std::runtime_error);

    CameraConfig sized = record(Anything{}, std::nullopt);
    sized.imageWidth = 100;  // without a height the size is not compared
    EXPECT_EQ(matchingCameraConfigs({sized}, info, props(5, 5, 1)).size(), 1u);
    // With both dimensions set the size counts, and 100 x 50 does not fit the 5 x 5 image.
    sized.imageHeight = 50;
    EXPECT_TRUE(matchingCameraConfigs({sized}, info, props(5, 5, 1)).empty());

    CameraInternalsConfig internals;
    internals.makerAndModelNames = {{Anything{}, Anything{}}};
    internals.imageWidth = 5;
    internals.imageHeight = 5;
    internals.serialNumber = "S1";
    // A record with a serial number belongs to one physical camera, so an image that states no
    // serial number does not match it. Size must agree as well: 5 x 6 fails against 5 x 5.
    EXPECT_FALSE(findCameraInternals({internals}, info, props(5, 5, 1)));
    info.serialNumber = "S1";
    EXPECT_TRUE(findCameraInternals({internals}, info, props(5, 5, 1)));
    EXPECT_FALSE(findCameraInternals({internals}, info, props(5, 6, 1)));
}

TEST(CameraLookup, RigsByNameOrCamera)
{
    // The record has no key for the rig's name: it is read from the RigName property, while the
    // keys for camera index and capture come from the record.
    RigConfig named;
    named.rigName = "Altum";
    named.rigCameraIndex = {{"Xmp.Camera.RigCameraIndex"}};
    named.captureUID = {{"Xmp.Camera.CaptureUUID"}};
    RigConfig generic;
    generic.rigName = "Kwarel_GenericRig";
    RigConfig byCamera;
    byCamera.rigName = "ByCamera";
    byCamera.cameraNames = {{EqualString{"M"}, EqualString{"C"}}};
    const std::vector<RigConfig> rigs = {named, generic, byCamera};
    const auto v = xmpView(xmpText("RigName", "Altum") + xmpText("RigCameraIndex", "2") +
                           xmpText("CaptureUUID", "abc"));
    EXPECT_EQ(findRigConfig(rigs, v)->rigName, "Altum");
    // An unknown rig name falls back to the generic rig, and without that rig in the list the
    // look-up throws.
    EXPECT_EQ(findRigConfig(rigs, xmpView(xmpText("RigName", "Other")))->rigName, "Kwarel_GenericRig");
    EXPECT_THROW(findRigConfig({named}, xmpView(xmpText("RigName", "Other"))), std::runtime_error);
    EXPECT_FALSE(findRigConfig(rigs, xmpView("")));
    CameraModelInfo info;
    info.make = "M";
    info.model = "C";
    EXPECT_EQ(findRigConfig(rigs, xmpView(""), info)->rigName, "ByCamera");
    // Without a rig name only a rig whose database entry lists the camera takes the image: rigs
    // without such a list (the generic one too) never do.
    EXPECT_FALSE(findRigConfig({named, generic}, xmpView(""), info));
    CameraModelInfo other;
    other.make = "M";
    other.model = "D";
    EXPECT_FALSE(findRigConfig(rigs, xmpView(""), other));
    // A rig name in the metadata decides alone.
    EXPECT_EQ(findRigConfig(rigs, xmpView(xmpText("RigName", "Other")), info)->rigName, "Kwarel_GenericRig");
    // The index in the metadata is used when present; otherwise the caller's default, here 7,
    // takes its place.
    EXPECT_EQ(rigCameraIndexOf(named, v, std::nullopt), 2u);
    EXPECT_EQ(rigCameraIndexOf(named, xmpView(""), uint64_t{7}), 7u);
    // The capture identifier is the hash of its text, so images carrying the same text get the
    // same number. Without the text there is none.
    EXPECT_EQ(rigCaptureUid(named, v), hashText("abc"));
    EXPECT_FALSE(rigCaptureUid(named, xmpView("")));
}
