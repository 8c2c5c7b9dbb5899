/*
 * Checks how a sensor model and a camera's identity are derived from a database record and image
 * metadata. Many tests build a record with genericCamera or perspectiveCamera and a view with exif
 * or xmpView, then run both through modelOf and read the lens parameters, the model's source and
 * the warnings. Lengths are in millimetres, pixel sizes in micrometres and the resulting focal
 * lengths in pixels, hence the factors of 1000 in expected values. The C locale is shared by the
 * whole process, so a test that changes it must set it back before it can return.
 */
#include "cameracreation/SensorIdentity.h"
#include "MetadataFixtures.h"
#include "testing/DecimalCommaLocale.h"
#include "testing/RandomText.h"
#include "testing/TempDir.h"

#include <boost/container_hash/hash.hpp>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>
#include <regex>

using namespace kwarel::cameracreation;
using namespace cameracreation_testing;
using kwarel::camera::FisheyeParameters;
using kwarel::camera::PerspectiveParameters;
using kwarel::ioimage::metadata::ExifView;

namespace kwarel::cameracreation {
// Internal to the sensor-model source file; declared here to test the principal point on its own.
Double2 getPrincipalPoint(const ExifKeyAndOrValue<Double2>& principalPoint, const ioimage::metadata::ExifView& view,
                          int width, int height, double pixelSize);
}

namespace {

kwarel::ioimage::ImageProperties props(int64_t width, int64_t height, int64_t channels = 3)
{
    kwarel::ioimage::ImageProperties p;
    p.width = width;
    p.height = height;
    p.channels = channels;
    return p;
}

// Each rational is a numerator and a denominator. The unit and the 35 mm focal length are written
// only when given, so a test leaves them out to get an image without those tags.
ExifView exif(std::initializer_list<std::pair<const char*, std::pair<int32_t, int32_t>>> rationals,
              std::optional<uint16_t> unit = std::nullopt, std::optional<uint16_t> focal35 = std::nullopt)
{
    ExifView v = kwarel::ioimage::metadata::emptyMetadata();
    for (const auto& [key, value] : rationals) v.set(key, value);
    if (unit) v.set("Exif.Photo.FocalPlaneResolutionUnit", *unit);
    if (focal35) v.set("Exif.Photo.FocalLengthIn35mmFilm", *focal35);
    return v;
}

// Holds perspective and fisheye settings side by side, so the metadata decides which kind of model
// results. It has no pixel size, which therefore has to come from the image.
CameraConfig genericCamera()
{
    CameraConfig c;
    c.makerAndModelNames = {{EqualString{"Kwarel"}, EqualString{"Generic"}}};
    GenericSensorConfig g;
    g.perspectiveConfig.focalLengthInMillimeters.exifKey = {{"Exif.Photo.FocalLength"}};
    g.perspectiveConfig.distortion.value = PerspectiveDistortionConfig{};
    g.fisheyeConfig.affineTransformation.value = Double4{100, 1, 2, 101};
    g.fisheyeConfig.polynomialCoefficients.value = std::vector<double>{0, 1, 0.1};
    c.sensor = g;
    return c;
}

// The focal length has both a metadata key and the value 8.8, so a test can omit the tag and use
// the record's value. Passing no pixel size leads to the guessing path.
CameraConfig perspectiveCamera(std::optional<double> pixelSize)
{
    CameraConfig c;
    PerspectiveSensorConfig p;
    p.focalLengthInMillimeters.exifKey = {{"Exif.Photo.FocalLength"}};
    p.focalLengthInMillimeters.value = 8.8;
    p.distortion.value = PerspectiveDistortionConfig{};
    c.sensor = p;
    c.pixelSizeInMicrometers = pixelSize;
    return c;
}

// Throws if the model is not a perspective one. The reference points into m, so m has to outlive
// it.
const PerspectiveParameters& perspective(const SensorModel& m) { return std::get<PerspectiveParameters>(m.parameters); }

// Warnings are dropped unless the caller passes a vector, so a test that expects some, or expects
// none, must pass its own.
SensorModel modelOf(const CameraConfig& camera, const ExifView& v, int64_t width = 4000, int64_t height = 3000,
                    std::vector<WarningInfo>* warnings = nullptr, const CameraModelInfo& info = {})
{
    std::vector<WarningInfo> local;
    return sensorModel(camera, std::nullopt, std::nullopt, v, props(width, height), info, warnings ? *warnings : local);
}

} // namespace

TEST(SensorModel, GenericCameraFromFocalPlaneResolution)
{
    // 1000 pixels per centimetre (unit 3) is a 10 um pixel.
    const auto v = exif({{"Exif.Photo.FocalLength", {88, 10}},
                         {"Exif.Photo.FocalPlaneXResolution", {1000, 1}},
                         {"Exif.Photo.FocalPlaneYResolution", {1050, 1}}},
                        uint16_t{3});
    // 8.8 mm / 0.010 mm = 880 pixels. The vertical resolution of 1050 gives 9.52 um, close enough
    // to 10 to count as square, and the horizontal value is the one used. With no principal point
    // configured, cx is half the width of 4000.
    const auto m = modelOf(genericCamera(), v);
    EXPECT_EQ(m.source, CameraModelSource::generic);
    EXPECT_NEAR(m.pixelSizeInMicrometers, 10.0, 1e-9);
    EXPECT_NEAR(perspective(m).focal, 880.0, 1e-9);
    EXPECT_DOUBLE_EQ(perspective(m).cx, 2000.0);
    EXPECT_DOUBLE_EQ(perspective(m).k1, 0.0);
}

// When neither the record nor the image gives a pixel size the model is still built, but its
// source is marked as a guess so that it can be told from a measured one.
TEST(SensorModel, GuessesWithoutPixelSize)
{
    const auto withFocal = modelOf(perspectiveCamera(std::nullopt), exif({{"Exif.Photo.FocalLength", {88, 10}}}));
    EXPECT_EQ(withFocal.source, CameraModelSource::generic_guess);
    EXPECT_NEAR(withFocal.pixelSizeInMicrometers, 6.35, 1e-12);
    // The focal length read from the image is kept and divided by the guessed pixel size: 8.8 /
    // 0.00635 is about 1385.8 pixels.
    EXPECT_NEAR(perspective(withFocal).focal, 8.8 / 0.00635, 1e-9);
    const auto bare = modelOf(perspectiveCamera(std::nullopt), exif({}));
    EXPECT_EQ(bare.source, CameraModelSource::generic_guess);
    // At 6.35 um this is 20 mm, not the record's 8.8: with the tag and the pixel size both
    // missing, the configured focal length is not used.
    EXPECT_NEAR(perspective(bare).focal, 3149.6062992, 1e-6);
    EXPECT_EQ(perspective(bare).numberOfDistortionParameters, 5u);
}

TEST(SensorModel, PixelSizeFromMetadata)
{
    const auto nonSquare = exif({{"Exif.Photo.FocalPlaneXResolution", {1000, 1}},
                                 {"Exif.Photo.FocalPlaneYResolution", {1200, 1}}},
                                uint16_t{3});
    // 1000 and 1200 pixels per centimetre are pixels of 10 and 8.33 um, too far apart to be
    // treated as square. The 1000 and 1050 of the generic camera test are accepted.
    EXPECT_THROW(pixelSizeFromExif(nonSquare, 4000), std::runtime_error);
    const auto from35 = exif({{"Exif.Photo.FocalLength", {88, 10}}}, std::nullopt, uint16_t{24});
    // The sensor's width follows from the 35 mm equivalent, with 35 and not 36 as the film's
    // width: 8.8 * 35 / 24 = 12.83 mm. Spread over 5472 pixels that is about 2.345 um.
    EXPECT_NEAR(*pixelSizeFromExif(from35, 5472), 8.8 * 35000 / (24.0 * 5472), 1e-12);
    // An inch unit: 25.4 mm over the resolution; a recorded pixel width does not change it.
    auto inch = exif({{"Exif.Photo.FocalPlaneXResolution", {16393443, 1000}},
                      {"Exif.Photo.FocalPlaneYResolution", {16393443, 1000}}},
                     uint16_t{2});
    inch.set("Exif.Photo.PixelXDimension", int32_t{4000});
    // 25400 um / 16393.443 is about 1.549 um. The width passed in, 3240, plays no part either; it
    // matters only for the 35 mm route.
    EXPECT_NEAR(*pixelSizeFromExif(inch, 3240), 25400.0 / 16393.443, 1e-6);
    // Unit 1 states no absolute length, so the resolution cannot be turned into a size. That
    // throws, as does the unknown unit 7, and no unit is assumed.
    const auto noUnit = exif({{"Exif.Photo.FocalPlaneXResolution", {1000, 1}}}, uint16_t{1});
    EXPECT_THROW(focalPlanePixelSize(noUnit, "Exif.Photo.FocalPlaneXResolution"), kwarel::ioimage::ExifError);
    const auto oddUnit = exif({{"Exif.Photo.FocalPlaneXResolution", {1000, 1}}}, uint16_t{7});
    EXPECT_THROW(focalPlanePixelSize(oddUnit, "Exif.Photo.FocalPlaneXResolution"), kwarel::ioimage::ExifError);
    // Micrometre unit: 0.001 mm / 0.0002 per um.
    const auto micro = exif({{"Exif.Photo.FocalPlaneXResolution", {2, 10000}}}, uint16_t{5});
    EXPECT_NEAR(*focalPlanePixelSize(micro, "Exif.Photo.FocalPlaneXResolution"), 5000.0, 1e-9);
}

TEST(SensorModel, ZoomScalesFocalLengthNotPrincipalPoint)
{
    auto camera = perspectiveCamera(2.0);
    camera.digitalZoomRatio = ExifKey{{"Xmp.Camera.Zoom"}};
    // The view has no focal length tag, so the record's 8.8 mm applies: 8.8 / 0.002 = 4400 pixels,
    // doubled by the zoom to 8800. The principal point stays at the image centre.
    const auto zoomed = modelOf(camera, xmpView(xmpText("Zoom", "2")));
    EXPECT_NEAR(perspective(zoomed).focal, 2 * 8.8 / 0.002, 1e-9);
    EXPECT_DOUBLE_EQ(perspective(zoomed).cx, 2000.0);
    EXPECT_EQ(zoomed.digitalZoomRatio, 2.0);
    // Ratios that make no sense as a zoom are treated as absent: digitalZoomRatio stays empty and
    // the focal length stays at 4400 pixels, where a ratio of 0 would have wiped it out.
    for (const char* ignored : {"0", "inf", "400"}) {
        const auto m = modelOf(camera, xmpView(xmpText("Zoom", ignored)));
        EXPECT_FALSE(m.digitalZoomRatio) << ignored;
        EXPECT_NEAR(perspective(m).focal, 8.8 / 0.002, 1e-9);
    }
}

// The order is each metadata key in turn, then the configured value, then the image centre. A
// point of exactly (0, 0) counts as not recorded and moves the search on.
TEST(SensorModel, PrincipalPointFallsBackKeyByKey)
{
    ExifKeyAndOrValue<Double2> pp;
    pp.exifKey = {{"Xmp.Camera.Zero", "Xmp.Camera.PP"}};
    const auto v = xmpView(xmpSeq("Zero", li("0") + li("0")) + xmpSeq("PP", li("3") + li("2")));
    // The first key holds zeros, so the second is used: 3 mm / 0.002 mm = 1500 pixels and 2 mm /
    // 0.002 mm = 1000.
    EXPECT_EQ(getPrincipalPoint(pp, v, 4000, 3000, 2.0), (Double2{1500, 1000}));
    pp.exifKey = {{"Xmp.Camera.Zero"}};
    pp.value = Double2{1, 1};
    EXPECT_EQ(getPrincipalPoint(pp, v, 4000, 3000, 2.0), (Double2{500, 500}));
    pp.value.reset();
    // The centre is not rounded, so an odd width of 4001 gives 2000.5.
    EXPECT_EQ(getPrincipalPoint(pp, v, 4001, 3001, 2.0), (Double2{2000.5, 1500.5}));
}

TEST(SensorModel, DewarpDataReadsTheSameUnderADecimalCommaLocale)
{
    // The window runs in the user's locale; a desktop set to German must read "0.1" as 0.1.
    tillora::testing::TempDir dir;
    if (!tillora::testing::useDecimalCommaLocale((dir.path() / "locales").string()))
        GTEST_SKIP() << "no decimal-comma locale can be made here";
    std::vector<WarningInfo> warnings;
    const auto m = sensorModelFromDewarpData(std::string("2022-01-01;3700,3710,10,-5,0.1,0.2,0.001,0.002,0.3"),
                                             std::nullopt, props(4000, 3000), {}, 1.0, std::nullopt, warnings);
    // Restored before the first assertion: a failing ASSERT_TRUE returns at once and would leave
    // the decimal-comma locale to the tests that follow.
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(m);
    EXPECT_TRUE(warnings.empty());
    // Parsing that obeyed the locale would stop at the point and read 0 here.
    EXPECT_DOUBLE_EQ(perspective(*m).k3, 0.3);
}

// The text is a label, a semicolon and nine numbers. The label is not interpreted: the DJI flag
// test uses "x" where a date stands here.
TEST(SensorModel, DewarpData)
{
    std::vector<WarningInfo> warnings;
    const auto m = sensorModelFromDewarpData(std::string("2022-01-01;3700,3710,10,-5,0.1,0.2,0.001,0.002,0.3"),
                                             std::nullopt, props(4000, 3000), {}, 1.0, std::nullopt, warnings);
    ASSERT_TRUE(m);
    EXPECT_TRUE(warnings.empty());
    const auto& p = perspective(*m);
    // The two focal lengths are averaged: (3700 + 3710) / 2 = 3705.
    EXPECT_DOUBLE_EQ(p.focal, 3705.0);
    // The third and fourth numbers are offsets from the image centre, in pixels: 2000 + 10 = 2010
    // and 1500 - 5 = 1495.
    EXPECT_DOUBLE_EQ(p.cx, 2010.0);
    EXPECT_DOUBLE_EQ(p.cy, 1495.0);
    // k3 is the last number, after the two tangential terms, so the numbers are not in the order
    // k1, k2, k3, t1, t2.
    EXPECT_DOUBLE_EQ(p.k3, 0.3);
    EXPECT_DOUBLE_EQ(p.t1, 0.001);
    struct Case {
        std::optional<std::string> text;
        std::string message;
    };
    // Bad text gives no model and exactly one warning, without an exception. A text needs exactly
    // one semicolon to pass the format check. Eight readable numbers are reported as 8, but one
    // unreadable number, such as "x" or "+-5", discards the whole list and is reported as 0.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, "Expected DJI dewarp data but was empty"},
             {"1,2,3", "Unexpected format of DJI dewarp data"},
             {"a;b;c", "Unexpected format of DJI dewarp data"},
             {"d;1,2,3,4,5,6,7,8", "DJI dewarp data: Found 8 parameters but expected exactly 9."},
             {"d;1,2,3,4,x,6,7,8,9", "DJI dewarp data: Found 0 parameters but expected exactly 9."},
             {"d;1,2,3,4,+-5,6,7,8,9", "DJI dewarp data: Found 0 parameters but expected exactly 9."}}) {
        warnings.clear();
        EXPECT_FALSE(sensorModelFromDewarpData(c.text, std::nullopt, props(4000, 3000), {}, 1.0, std::nullopt, warnings));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].kind, 3);
        EXPECT_EQ(warnings[0].message, c.message);
    }
}

TEST(SensorModel, FirmwareMajorVersion)
{
    std::vector<WarningInfo> warnings;
    EXPECT_EQ(firmwareMajorVersion(std::string("01.02.0300"), warnings), 1);
    EXPECT_EQ(firmwareMajorVersion(std::string("v01.02.0300.04"), warnings), 1);
    // The separators may be any character, not only points, and more digits may form the first
    // number. A leading v and a fourth group are optional.
    EXPECT_EQ(firmwareMajorVersion(std::string("10a20b30"), warnings), 10);
    // A missing version is normal and leaves no warning; only text that cannot be read does.
    EXPECT_FALSE(firmwareMajorVersion(std::nullopt, warnings));
    EXPECT_TRUE(warnings.empty());
    // The first text has too few groups and the second a number too large for an int. The run of
    // digits fits the pattern, since a separator may itself be a digit, but its first number then
    // takes nearly all of them and is too large too.
    for (const std::string& bad : {std::string("1.2"), std::string("99999999999.1.1"), std::string(100000, '1')}) {
        warnings.clear();
        EXPECT_FALSE(firmwareMajorVersion(bad, warnings));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].kind, 4);
        EXPECT_EQ(warnings[0].message, "Unexpected software version format tagged in \"Exif.Image.Software\"");
    }
}

// The version texts read as the regular expression the scanner replaced reads them (the
// reference, on short texts): the same first number, or the same refusal.
TEST(SensorModel, FirmwareMajorVersionAsTheRegularExpressionReads)
{
    // The points are deliberately read as the expression reads them, as any character except a
    // line break. That is why the random alphabet contains letters and a newline.
    const std::regex reference(R"(^v?(\d+).(\d+).(\d+)(?:.\d+)?$)");
    // The fixed seed makes every run test the same texts, so a failure can be repeated.
    std::mt19937 random(84);
    for (int i = 0; i < 100000; ++i) {
        const std::string text = tillora::testing::randomText(random, "v0123456789.ab\n", 10);
        std::vector<WarningInfo> warnings;
        const auto major = firmwareMajorVersion(text, warnings);
        std::smatch match;
        // Nine digits always fit a 32-bit int, while stoi may throw on ten. Matches with a longer
        // first number go unchecked: the second branch takes only texts that the expression
        // refuses.
        if (std::regex_match(text, match, reference) && match[1].length() <= 9) {
            ASSERT_EQ(major, std::stoi(match[1].str())) << '"' << text << '"';
        } else if (!std::regex_match(text, reference)) {
            ASSERT_FALSE(major) << '"' << text << '"';
        }
    }
}

TEST(SensorModel, DjiDewarpFlagAndFirmware)
{
    CameraConfig camera;
    camera.pixelSizeInMicrometers = 2.0;
    DjiPerspectiveSensorConfig dji;
    dji.focalLengthInMillimeters.value = 8.0;
    dji.distortion.value = PerspectiveDistortionConfig{0.1, 0.2, 0.3, 0.4, 0.5};
    // The dewarp flag is trusted only from this major firmware version on; below it the record's
    // own calibration is used.
    dji.minimumRequiredMajorFirmwareVersion = 2;
    dji.dewarpFlag = {{"Xmp.drone-dji.DewarpFlag"}};
    dji.dewarpData = {{"Xmp.drone-dji.DewarpData"}};
    dji.calibratedFocalLength = {{"Xmp.drone-dji.CalibratedFocalLength"}};
    dji.calibratedPrincipalPointX = {{"Xmp.drone-dji.CalibratedOpticalCenterX"}};
    dji.calibratedPrincipalPointY = {{"Xmp.drone-dji.CalibratedOpticalCenterY"}};
    camera.sensor = dji;
    const std::string calibrated = "<drone-dji:CalibratedFocalLength>3000</drone-dji:CalibratedFocalLength>"
                                   "<drone-dji:CalibratedOpticalCenterX>2001</drone-dji:CalibratedOpticalCenterX>"
                                   "<drone-dji:CalibratedOpticalCenterY>1502</drone-dji:CalibratedOpticalCenterY>";
    CameraModelInfo recent;
    recent.software = "02.00.01";
    std::vector<WarningInfo> warnings;
    // Flag 1 says that the image is already corrected. Focal length and centre come from the
    // calibrated values, already in pixels, and distortion is zero in place of the record's 0.1 to
    // 0.5, so that it is not removed twice. One warning tells the user.
    const auto on = modelOf(camera, xmpView("<drone-dji:DewarpFlag>1</drone-dji:DewarpFlag>" + calibrated), 4000, 3000,
                            &warnings, recent);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].kind, 5);
    EXPECT_DOUBLE_EQ(perspective(on).focal, 3000.0);
    EXPECT_DOUBLE_EQ(perspective(on).cx, 2001.0);
    EXPECT_DOUBLE_EQ(perspective(on).k1, 0.0);
    EXPECT_DOUBLE_EQ(perspective(on).t2, 0.0);

    warnings.clear();
    // With flag 0 the dewarp text supplies the model. Its two focal lengths of 1 give 1.0, which
    // cannot be confused with the 4000 that the record would give.
    const auto fromText = modelOf(
        camera,
        xmpView("<drone-dji:DewarpFlag>0</drone-dji:DewarpFlag><drone-dji:DewarpData>x;1,1,0,0,0,0,0,0,0"
                "</drone-dji:DewarpData>"),
        4000, 3000, &warnings, recent);
    EXPECT_TRUE(warnings.empty());
    EXPECT_DOUBLE_EQ(perspective(fromText).focal, 1.0);

    CameraModelInfo old;
    old.software = "01.09.01";
    // The flag is set, but major version 1 is below the required 2. The flag and the calibrated
    // values are therefore ignored, without a warning: 8 mm / 0.002 mm = 4000 pixels and k1 = 0.1
    // come from the record.
    const auto oldFirmware = modelOf(camera, xmpView("<drone-dji:DewarpFlag>1</drone-dji:DewarpFlag>" + calibrated),
                                     4000, 3000, &warnings, old);
    EXPECT_TRUE(warnings.empty());
    EXPECT_DOUBLE_EQ(perspective(oldFirmware).focal, 4000.0);
    EXPECT_DOUBLE_EQ(perspective(oldFirmware).k1, 0.1);
}

// A ModelType in the metadata chooses between the generic record's settings and changes the source
// from generic to generic_from_exif.
TEST(SensorModel, GenericModelTypeFromMetadata)
{
    const auto camera = genericCamera();
    const auto base = exif({{"Exif.Photo.FocalLength", {88, 10}},
                            {"Exif.Photo.FocalPlaneXResolution", {1000, 1}}},
                           uint16_t{3});
    auto fisheyeView = xmpView(xmpText("ModelType", "FishEye"));
    // Copies the focal length and resolution tags into the view that holds the model type; the
    // second argument is the one changed.
    ExifView::mergeMissing(base, fisheyeView);
    const auto fisheye = modelOf(camera, fisheyeView);
    EXPECT_EQ(fisheye.source, CameraModelSource::generic_from_exif);
    // Stops the test if another kind of model was built, since the std::get below would then
    // throw.
    ASSERT_EQ(fisheye.parameters.index(), 1u);
    EXPECT_EQ(std::get<FisheyeParameters>(fisheye.parameters).polynomial, (std::vector<double>{0, 1, 0.1}));

    auto other = xmpView(xmpText("ModelType", "equirectangular"));
    ExifView::mergeMissing(base, other);
    try {
        modelOf(camera, other);
        ADD_FAILURE();
    } catch (const kwarel::ioimage::ExifError& e) {
        EXPECT_STREQ(e.what(), "Unrecognized model type \"equirectangular\" read from exif key "
                               "\"Xmp.Camera.ModelType\", unable to create a generic camera model.");
    }
    // Pixel size and focal length are both available here, so it is the spherical sensor itself
    // that is refused.
    CameraConfig spherical;
    spherical.sensor = SphericalSensorConfig{};
    spherical.pixelSizeInMicrometers = 1.0;
    EXPECT_THROW(modelOf(spherical, base), std::runtime_error);
}

// Neither key is in the image and no value is configured. The error lists all keys that were
// tried, so a user can see which tags would have helped. Distortion is unset as well, but the
// focal length is what gets reported.
TEST(SensorModel, MissingRequiredQuantityNamesTheKeys)
{
    CameraConfig camera;
    camera.pixelSizeInMicrometers = 2.0;
    PerspectiveSensorConfig p;
    p.focalLengthInMillimeters.exifKey = {{"Exif.Photo.FocalLength", "Xmp.Camera.F"}};
    camera.sensor = p;
    try {
        modelOf(camera, exif({}));
        ADD_FAILURE();
    } catch (const kwarel::ioimage::ExifError& e) {
        EXPECT_STREQ(e.what(), "Exif key(s) \"Exif.Photo.FocalLength, Xmp.Camera.F\" not found or have invalid value "
                               "and no value was provided.");
    }
    // A count must belong to a known distortion type: 3 does, and 4 throws instead of being cut
    // down to 3.
    EXPECT_EQ(distortionTypeFromParameterCount(3), DistortionType::radial3);
    EXPECT_THROW(distortionTypeFromParameterCount(4), std::runtime_error);
}

// The focal length's text matches the camera database's labels ("4.5") whatever the user's
// locale; a Qt program runs under the user's C locale, where printf wrote "4,5" under German.
TEST(CameraIdentity, FocalLengthTextTakesAPointUnderAnyLocale)
{
    auto view = kwarel::ioimage::metadata::emptyMetadata();
    view.set("Exif.Photo.FocalLength", std::vector<kwarel::ioimage::metadata::UnsignedRational>{{45, 10}});
    // Read first under the locale the test starts with, so a wrong text here is not blamed on the
    // decimal comma.
    EXPECT_EQ(readCameraModelInfo(view).focalLength, std::optional<std::string>("4.5"));
    tillora::testing::TempDir dir;
    if (!tillora::testing::useDecimalCommaLocale((dir.path() / "locales").string()))
        GTEST_SKIP() << "no decimal-comma locale can be made here";
    const auto info = readCameraModelInfo(view);
    // The text is already stored in info, so the locale can be restored before the check without
    // affecting it.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(info.focalLength, std::optional<std::string>("4.5"));
}

// These texts serve as names and identifiers, so a change in how they are put together changes the
// names of cameras already in use.
TEST(CameraIdentity, NamesAndPrefixes)
{
    CameraModelInfo info;
    info.make = "DJI";
    info.model = "FC6310S";
    info.focalLength = "8.8";
    EXPECT_EQ(cameraModelName(info, 5472, 3648), "DJI_FC6310S_8.8_5472x3648");
    info.make.reset();
    info.model = "Mavic 3E";
    info.lensModel = "   ";
    info.focalLength.reset();
    // A missing maker becomes "none" and spaces are removed. A blank lens model still takes its
    // place, hence the double underscore, while a missing focal length takes none. The size is
    // printed as given, even -1.
    EXPECT_EQ(cameraModelName(info, 10, -1), "none_Mavic3E__10x-1");
    info.model = "FC-330";
    info.lensModel.reset();
    // Hyphens are dropped too, and a lens model that is absent, unlike a blank one, leaves no gap.
    EXPECT_EQ(cameraModelName(info, 1, 1), "none_FC330_1x1");
    EXPECT_EQ(sourcePrefixedName("n", CameraModelSource::generic_guess), "GenericGuess_n");
    // Only some sources mark the name: a model from the legacy database keeps its own. A value
    // outside the enumeration throws.
    EXPECT_EQ(sourcePrefixedName("n", CameraModelSource::legacy_database), "n");
    EXPECT_THROW(sourcePrefixedName("n", static_cast<CameraModelSource>(8)), std::runtime_error);
    EXPECT_EQ(parseSensorInternalsOptimization("AllPrior"), 2);
    // Unknown settings throw, so a misspelt option does not silently select a default.
    EXPECT_THROW(parseSensorInternalsOptimization("all"), std::runtime_error);
    EXPECT_EQ(parseRigRelativeOptimization("RotationUsingAllCapturesAndNoneInFinalBundle"), 3);
    EXPECT_THROW(parseRigRelativeOptimization("x"), std::runtime_error);
}

TEST(CameraIdentity, IdentifierIsBoostHashCombineOfTheQuantities)
{
    // Boost 1.74 is installed here: its hash_combine and string hash are the reference.
    const std::string name = "DJI_FC6310S_8.8_5472x3648";
    size_t seed = 0;
    // The text is hashed first and its hash is then combined, which is not the same as combining
    // the text directly. Absent quantities are skipped altogether, so with the name alone this
    // single step is the whole identifier.
    boost::hash_combine(seed, boost::hash<std::string>()(name));
    EXPECT_EQ(cameraModelIdentifier(name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                    std::nullopt, false),
              seed);
    boost::hash_combine(seed, boost::hash<std::string>()("SN1"));
    // Quantities enter as rounded integers: the focal length in hundredths (8.8 gives 880), the
    // principal point and the zoom in thousandths (-1.5 gives -1500). The order of these steps is
    // part of the identifier, since hash_combine depends on it.
    boost::hash_combine(seed, 880);
    boost::hash_combine(seed, std::make_pair(-1500, 2000));
    boost::hash_combine(seed, uint64_t{2});
    boost::hash_combine(seed, 1500);
    boost::hash_combine(seed, boost::hash<std::string>()("wide"));
    boost::hash_combine(seed, 1);
    EXPECT_EQ(cameraModelIdentifier(name, std::string("SN1"), 8.8, Double2{-1.5, 2.0}, uint64_t{2}, 1.5,
                                    std::string("wide"), true),
              seed);

    const auto id = [&](double focal, std::optional<double> zoom = std::nullopt) {
        return cameraModelIdentifier(name, std::nullopt, focal, std::nullopt, std::nullopt, zoom, std::nullopt, false);
    };
    // Rounding absorbs small differences: 879.9 and 880.1 both become 880, where truncation would
    // give 879 for the first. 8.79 and 8.81 become 879 and 881 and stay apart.
    EXPECT_EQ(id(8.799), id(8.801));
    EXPECT_NE(id(8.79), id(8.81));
    // A zoom of exactly 1 counts as no zoom, so both give the same camera.
    EXPECT_EQ(id(8.8, 1.0), id(8.8));
    EXPECT_NE(id(8.8, 1.5), id(8.8));
    EXPECT_NE(cameraModelIdentifier(name, std::string("S"), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                    std::nullopt, false),
              cameraModelIdentifier(name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                    std::nullopt, false));
}

TEST(CameraIdentity, RigRelativesFromTheRigRecord)
{
    CameraConfig camera = perspectiveCamera(2.0);
    RigConfig rig;
    rig.rigName = "R";
    rig.rigCameraIndex = {{"Xmp.Camera.RigCameraIndex"}};
    // The position is fixed in the record, while the rotation is read from the image. Rotation and
    // tolerance are given in degrees and come out in radians.
    RigRelativeConfig relative;
    relative.rigCameraIndex = 1;
    relative.rigRelativePosition = {0.1, 0.2, 0.3};
    relative.rigRelativeRotation.exifKey = {{"Xmp.Camera.RigRelatives"}};
    relative.rigRelativeRotationTolerance = {1, 1, 1};
    rig.rigRelatives = {relative};
    std::vector<WarningInfo> warnings;
    // The camera index 1 selects the relative whose rigCameraIndex is 1.
    const auto v = xmpView(xmpText("RigCameraIndex", "1") + xmpSeq("RigRelatives", li("90") + li("0") + li("-90")));
    const auto sp = sensorParametersAndModelSource(camera, std::nullopt, std::nullopt, std::nullopt, rig, v,
                                                   props(4000, 3000), std::nullopt, {}, warnings);
    ASSERT_TRUE(sp.rigRelativePosition && sp.rigRelativeRotation);
    EXPECT_EQ(sp.rigRelativePosition->value, (Double3{0.1, 0.2, 0.3}));
    EXPECT_NEAR(sp.rigRelativeRotation->value[0], M_PI / 2, 1e-12);
    EXPECT_NEAR(sp.rigRelativeRotation->tolerance[2], 0.017453292519943295, 1e-15);

    // Without the index in the metadata and without a default the image cannot be placed.
    const auto noIndex = xmpView(xmpSeq("RigRelatives", li("1") + li("2") + li("3")));
    EXPECT_THROW(sensorParametersAndModelSource(camera, std::nullopt, std::nullopt, std::nullopt, rig, noIndex,
                                                props(4000, 3000), std::nullopt, {}, warnings),
                 kwarel::ioimage::ExifError);
    // A relative whose rotation is nowhere is an error; the generic rig tolerates it.
    EXPECT_THROW(sensorParametersAndModelSource(camera, std::nullopt, std::nullopt, std::nullopt, rig,
                                                xmpView(xmpText("RigCameraIndex", "1")), props(4000, 3000),
                                                std::nullopt, {}, warnings),
                 kwarel::ioimage::ExifError);
    rig.rigName = "Kwarel_GenericRig";
    const auto generic = sensorParametersAndModelSource(camera, std::nullopt, std::nullopt, std::nullopt, rig,
                                                        xmpView(""), props(4000, 3000), uint64_t{0}, {}, warnings);
    // The default index 0 has no entry in the record, whose only relative is for camera 1.
    // Position and rotation both stay empty.
    EXPECT_FALSE(generic.rigRelativePosition || generic.rigRelativeRotation);
}
