/*
 * Checks how readSensorInfo turns metadata tags into a SensorInfo, and how the text parsers
 * beneath it treat odd input. The fixture cases start from an empty view, set the tags under test
 * and pass the view through read(), which adds an image record and can collect the reader's
 * messages. Tags that are absent or unusable are expected to leave the defaults in place, which
 * for the vignetting and calibration variants means index 0. The irradiance tests also call the
 * base64, table and number parsers directly. The last test runs the reader on sample files and
 * expects it to report no messages.
 */
#include "RadiometryTestSupport.h"

#include "radiometry/Errors.h"
#include "radiometry/SensorInfoReader.h"
#include "TextParsing.h"
#include "radiometry/SequoiaIrradiance.h"

#include "testing/SharedData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;
using kwarel::ioimage::metadata::ExifView;
using radiometry_test::fixtureMetadata;

namespace {

// Keeps bandCount and the length of bands equal. The band entries are default-constructed, so they
// bring no wavelengths or names of their own.
ImageInfo imageOf(uint64_t bands, int64_t width = 1280, int64_t height = 960)
{
    ImageInfo info;
    info.pixelType = 2;
    info.width = width;
    info.height = height;
    info.bandCount = bands;
    info.bands.resize(bands);
    return info;
}

// Without a message list the callback stays empty, so most cases also run the reader with nobody
// listening. The lambda holds the raw pointer, so the list must outlive the call.
SensorInfo read(const ExifView& view, uint64_t bands = 1, std::vector<std::string>* messages = nullptr)
{
    MessageCallback callback;
    if (messages) callback = [messages](const std::string& text) { messages->push_back(text); };
    return readSensorInfo(view, imageOf(bands), callback);
}

} // namespace

// The defaults are not uniformly zero: exposure time is 0 while f-number and ISO are 1. Index 0 of
// either variant means that nothing was read.
TEST(SensorInfoReader, DefaultsWithoutMetadata)
{
    const auto info = read(fixtureMetadata());
    EXPECT_EQ(info.exposureTime, 0.0f);
    EXPECT_EQ(info.fNumber, 1.0f);
    EXPECT_EQ(info.iso, 1);
    EXPECT_TRUE(info.darkCurrent.empty());
    EXPECT_TRUE(info.bandSensitivity.empty());
    EXPECT_EQ(info.colorTransform.size(), 0);
    EXPECT_EQ(info.vignetting.index(), 0u);
    EXPECT_EQ(info.cameraCalibration.index(), 0u);
    EXPECT_FALSE(info.sunSensorOrientation);
    EXPECT_FALSE(info.sunSensorRelativeRotation);
    EXPECT_EQ(info.isNormalized, 0);
    EXPECT_EQ(info.calibrationPicture, 0);
}

// The repeat size is 2 x 2, so 16 levels make four per band, stored band after band and row by
// row. Band 0 gets 64, 64, 64, 64 and shrinks to a single cell. Band 1 gets 64, 65, 66, 64 and
// keeps its pattern, with 65 at (0, 1) and 66 at (1, 0).
TEST(SensorInfoReader, DarkPatternsPerBandAndCompactConstantOnes)
{
    auto view = fixtureMetadata();
    view.set("Exif.Image.BlackLevelRepeatDim", std::vector<kwarel::ioimage::metadata::UnsignedRational>{{2, 1}, {2, 1}});
    view.set("Exif.Image.BlackLevel", std::vector<kwarel::ioimage::metadata::UnsignedRational>{
                                          {64, 1}, {64, 1}, {64, 1}, {64, 1}, {64, 1}, {65, 1}, {66, 1}, {64, 1},
                                          {1, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}});
    const auto info = read(view, 4);
    ASSERT_EQ(info.darkCurrent.size(), 4u);
    EXPECT_EQ(info.darkCurrent[0].rows(), 1);
    EXPECT_EQ(info.darkCurrent[0](0, 0), 64);
    ASSERT_EQ(info.darkCurrent[1].rows(), 2);
    EXPECT_EQ(info.darkCurrent[1](0, 1), 65);
    EXPECT_EQ(info.darkCurrent[1](1, 0), 66);
}

// With no black level tag set, the levels come from the text list, one entry per band: band 2 gets
// 102.
TEST(SensorInfoReader, BlackCurrentTextsWhenLevelsAreShort)
{
    auto view = fixtureMetadata();
    view.set("Xmp.Camera.BlackCurrent", std::vector<std::string>{"100", "101", "102", "103"});
    const auto info = read(view, 4);
    ASSERT_EQ(info.darkCurrent.size(), 4u);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(info.darkCurrent[b](0, 0), 100 + b);
}

// The exponent list holds one pair per coefficient, and the pair gives its row and column. Here 1
// goes to (0, 0) and 0.5 to (1, 0). Cells that no pair names are zero, and the check at (0, 1)
// needs a second column although no second exponent is above 0.
TEST(SensorInfoReader, TwoDimensionalVignetting)
{
    auto view = fixtureMetadata();
    view.set("Xmp.Camera.VignettingPolynomial2D", std::vector<std::string>{"1,0.5"});
    view.set("Xmp.Camera.VignettingPolynomial2DName", std::vector<std::string>{"0,0,1,0"});
    const auto info = read(view);
    const auto* v = std::get_if<Polynomial2dVignetting>(&info.vignetting);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->coefficients.rows(), 2);
    EXPECT_EQ(v->coefficients(0, 0), 1.0);
    EXPECT_EQ(v->coefficients(1, 0), 0.5);
    EXPECT_EQ(v->coefficients(0, 1), 0.0);
}

// Hostile or unreadable 2-D descriptions leave the source absent; the radial one is tried next.
TEST(SensorInfoReader, TwoDimensionalVignettingRejectedForms)
{
    // In turn: a negative exponent, a coefficient that is no number, an exponent that would ask
    // for a matrix of over a million columns, and an exponent list too short to pair up. The third
    // case has matching counts, so its size alone must rule it out.
    const struct {
        const char* coefficients;
        const char* exponents;
    } cases[] = {{"1,0.5", "0,0,-1,0"}, {"1,abc", "0,0,1,0"}, {"1", "0,1000000"}, {"1,0.5", "0,0,1"}};
    for (const auto& c : cases) {
        auto view = fixtureMetadata();
        view.set("Xmp.Camera.VignettingPolynomial2D", std::vector<std::string>{c.coefficients});
        view.set("Xmp.Camera.VignettingPolynomial2DName", std::vector<std::string>{c.exponents});
        view.set("Xmp.Camera.VignettingPolynomial", std::vector<std::string>{"0.1", "0.01"});
        view.set("Xmp.Camera.VignettingCenter", std::vector<std::string>{"640", "480"});
        const auto info = read(view);
        // The radial tags are valid in each case, so index 0 here would mean that a bad 2-D
        // description also blocked the fallback.
        EXPECT_EQ(info.vignetting.index(), 1u) << c.coefficients << " / " << c.exponents;
    }
}

TEST(SensorInfoReader, RadialVignettingFromXmp)
{
    auto view = fixtureMetadata();
    view.set("Xmp.Camera.VignettingPolynomial", std::vector<std::string>{"0.1", "0.01"});
    view.set("Xmp.Camera.VignettingCenter", std::vector<std::string>{"640", "480"});
    const auto info = read(view);
    const auto* v = std::get_if<RadialVignetting>(&info.vignetting);
    ASSERT_NE(v, nullptr);
    // Two tag values give three coefficients, because the reader puts one in front; the first tag
    // value, 0.1, is therefore at index 1.
    ASSERT_EQ(v->coefficients.size(), 3);
    EXPECT_FLOAT_EQ(v->coefficients[1], 0.1f);
    EXPECT_EQ(v->centerX, 640.0f);

    // A polynomial with a single value is not accepted, even with a valid centre, and leaves the
    // vignetting unset.
    auto single = fixtureMetadata();
    single.set("Xmp.Camera.VignettingPolynomial", std::vector<std::string>{"0.1"});
    single.set("Xmp.Camera.VignettingCenter", std::vector<std::string>{"640", "480"});
    EXPECT_EQ(read(single).vignetting.index(), 0u);
}

TEST(SensorInfoReader, SunSensorScaleAndOrientation)
{
    auto view = fixtureMetadata();
    view.setXmpText("Xmp.Camera.Irradiance", "200");
    view.setXmpText("Xmp.Camera.SunSensorYaw", "90");
    view.setXmpText("Xmp.Camera.SunSensorPitch", "0");
    view.setXmpText("Xmp.Camera.IrradianceRoll", "0");
    auto info = read(view);
    EXPECT_EQ(info.sunSensorIrradiance, std::vector<float>{200.0f});
    ASSERT_TRUE(info.sunSensorOrientation);
    // 90 degrees becomes pi / 2. The yaw and pitch come from one family of tag names and the roll
    // from another, so the names may be mixed within one orientation.
    EXPECT_FLOAT_EQ((*info.sunSensorOrientation)[0], 1.5707964f);

    // A direct irradiance under this namespace changes the scale of both readings by 1/100: 200
    // becomes 2 and 300 becomes 3. Without it, the same 200 was kept as it stands.
    view.setXmpText("Xmp.DLS.DirectIrradiance", "300");
    info = read(view);
    EXPECT_EQ(info.sunSensorIrradiance, std::vector<float>{2.0f});
    EXPECT_EQ(info.directIrradiance, std::vector<float>{3.0f});

    // The roll is missing here. Two angles out of three give no orientation at all, rather than
    // one with a zero filled in.
    auto partial = fixtureMetadata();
    partial.setXmpText("Xmp.Camera.SunSensorYaw", "90");
    partial.setXmpText("Xmp.Camera.SunSensorPitch", "0");
    EXPECT_FALSE(read(partial).sunSensorOrientation);
}

// One infinite value among the three rejects the whole calibration. The sun sensor sensitivity is
// cleared all the same, so that step depends on the camera and not on a usable calibration.
TEST(SensorInfoReader, MicaSenseCalibrationNeedsFiniteValues)
{
    auto view = fixtureMetadata();
    view.set("Exif.Image.Make", std::string("MicaSense"));
    view.set("Exif.Image.Model", std::string("RedEdge"));
    view.set("Xmp.MicaSense.RadiometricCalibration", std::vector<std::string>{"0.0002", "1e-7", "inf"});
    view.setXmpText("Xmp.Camera.SunSensorSensitivity", "3");
    auto info = read(view);
    EXPECT_EQ(info.cameraCalibration.index(), 0u);
    EXPECT_TRUE(info.sunSensorSensitivity.empty());  // cleared for MicaSense cameras
}

// The text holds three numbers. The first becomes the band sensitivity, and the second is rounded
// to the dark level, so 600.4 gives 600 and 600.5 gives 601. The third is not simply copied: -3 is
// stored as 0, while -600 is kept. The tag is enough to select this calibration, as no maker or
// model is set.
TEST(SensorInfoReader, SequoiaSensorModel)
{
    const struct {
        const char* model;
        float sensitivity;
        int dark;
        float c;
    } cases[] = {{"1.5,600.4,-3", 1.5f, 600, 0.0f}, {"1.5,600.5,-600", 1.5f, 601, -600.0f}};
    for (const auto& c : cases) {
        auto view = fixtureMetadata();
        view.set("Xmp.Camera.SensorModel", std::vector<std::string>{c.model});
        const auto info = read(view);
        EXPECT_EQ(info.bandSensitivity, std::vector<float>{c.sensitivity});
        ASSERT_EQ(info.darkCurrent.size(), 1u);
        EXPECT_EQ(info.darkCurrent[0](0, 0), c.dark);
        const auto* calibration = std::get_if<SequoiaCalibration>(&info.cameraCalibration);
        ASSERT_NE(calibration, nullptr);
        EXPECT_EQ(calibration->sensorModelC, c.c);
        EXPECT_EQ(calibration->version, 0);
    }
}

// A value that cannot be parsed does not stop the reading: the field stays empty and one message
// names the key. Only the start of the message is compared, so the reason after it may change.
TEST(SensorInfoReader, UnreadableKeysAreReported)
{
    auto view = fixtureMetadata();
    view.setXmpText("Xmp.Camera.BandSensitivity", "abc");
    std::vector<std::string> messages;
    const auto info = read(view, 1, &messages);
    EXPECT_TRUE(info.bandSensitivity.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], ::testing::StartsWith("Unable to read Xmp.Camera.BandSensitivity: "));
}

// The stored states are not the flag values, because 0 is kept for a flag that is absent or
// unreadable. For isNormalized, 0 becomes 2, while 1 and 5 become 1. For calibrationPicture, 0
// becomes 1, 2 becomes 3 and 7 becomes 2.
TEST(SensorInfoReader, StatesFromFlags)
{
    const struct {
        const char* normalized;
        const char* picture;
        int32_t isNormalized;
        int32_t calibrationPicture;
    } cases[] = {{"1", "0", 1, 1}, {"0", "2", 2, 3}, {"5", "7", 1, 2}, {"x", "y", 0, 0}};
    for (const auto& c : cases) {
        auto view = fixtureMetadata();
        view.setXmpText("Xmp.Camera.IsNormalized", c.normalized);
        view.setXmpText("Xmp.Camera.CalibrationPicture", c.picture);
        const auto info = read(view);
        EXPECT_EQ(info.isNormalized, c.isNormalized);
        EXPECT_EQ(info.calibrationPicture, c.calibrationPicture);
    }
}

TEST(SequoiaIrradiance, ListSensitivitiesAndGoldenPath)
{
    // Two 28-byte records; the last one has reading 1000, gain index 2 and exposure 45 ms.
    std::vector<uint8_t> bytes(56, 0);
    // The reading is stored low byte first: 1000 is 232 + 3 * 256. The first record stays zero, so
    // a result of 1000 shows that the last record was used.
    bytes[28 + 8] = 1000 & 0xFF;
    bytes[28 + 9] = 1000 >> 8;
    bytes[28 + 12] = 2;
    bytes[28 + 14] = 45;
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    // Packs three bytes into four characters of six bits each. 56 bytes leave a last group of two,
    // which gives three characters and one '=', 76 characters in total.
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = bytes[i] << 16;
        if (i + 1 < bytes.size()) chunk |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        const size_t available = std::min<size_t>(3, bytes.size() - i);
        for (size_t k = 0; k < 4; ++k) encoded += k <= available ? alphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
    }
    // The decoder must skip blanks and line ends around the text. Checking it here first tells a
    // decoding fault from a fault in the record parsing below.
    EXPECT_EQ(decodeBase64(" " + encoded + "\n"), bytes);

    auto view = fixtureMetadata();
    view.set("Exif.Image.Make", std::string("Parrot"));
    view.set("Exif.Image.Model", std::string("Sequoia"));
    view.setXmpText("Xmp.Camera.IrradianceList", encoded);
    // Table rows are a key and three values. The gain index 2 picks the measured row 5, 40, 0; the
    // row under key 1 would give 0.5 * 10 * (1 / 20) / 1 = 0.25 instead of 2. The "x" in the
    // sensitivities does not prevent a result.
    view.setXmpText("Xmp.Camera.IrradianceCalibrationMeasurementGolden", "1, 10, 20, 0");
    view.setXmpText("Xmp.Camera.IrradianceCalibrationMeasurement", "2, 5, 40, 0, 1, 1, 1, 1");
    view.setXmpText("Xmp.Camera.IrradianceSensitivitiesGolden", "0.5,x");
    const auto info = read(view);
    EXPECT_EQ(info.sunSensorIrradiance, std::vector<float>{1000.0f});
    // The record holds milliseconds and the field holds seconds.
    EXPECT_FLOAT_EQ(info.sunSensorExposureTime, 0.045f);
    // 0.5 * 10 * (40 / 20) / 5
    EXPECT_EQ(info.sunSensorSensitivity, std::vector<float>{2.0f});
    const auto* calibration = std::get_if<SequoiaCalibration>(&info.cameraCalibration);
    ASSERT_NE(calibration, nullptr);
    EXPECT_EQ(calibration->version, 1);
}

TEST(SequoiaIrradiance, TablesAndGoldenEdges)
{
    // Five entries do not divide into rows of four, which gives an empty table and no exception.
    EXPECT_TRUE(parseCalibrationTable("1,2,3,4,5").empty());
    // Both rows have key 1 and the later one replaces the earlier, so the table has one row,
    // starting with 7.
    const auto table = parseCalibrationTable(" 1, 2, 3, 4, 1, 7, 8, 9 ");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at(1)[0], 7u);
    // Text that is no number throws, unlike a wrong number of entries.
    EXPECT_THROW(parseCalibrationTable("a,1,2,3"), std::invalid_argument);
    try {
        // Gain index 3 has no row. The message is compared as a whole, and the wording of a
        // container's own at() differs between standard libraries, so this text must stay fixed.
        goldenSensitivity("0.5,1", table, table, 3);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
    }
    // The second value of the golden row is a divisor, the 20 in the worked example above. When it
    // is 0 the result is empty, not infinite.
    const CalibrationTable zeroB{{1, {1, 0, 0}}};
    EXPECT_TRUE(goldenSensitivity("0.5,1", zeroB, CalibrationTable{{0, {1, 1, 1}}}, 0).empty());
    // Three sensitivities where the cases above pass two also give an empty result.
    EXPECT_TRUE(goldenSensitivity("0.5,1,2", table, table, 1).empty());
    // The whole text must be one finite number: a double sign, trailing characters and "nan" are
    // refused, while a single leading plus and an exponent are accepted.
    EXPECT_FALSE(strictNumber("+-1"));
    EXPECT_FALSE(strictNumber("1.5x"));
    EXPECT_FALSE(strictNumber("nan"));
    EXPECT_EQ(strictNumber("+2.5e1"), 25.0);
}

// The camera maker's sample files, read in place (values checked with exiv2/exiftool).
TEST(SensorInfoReaderRealData, MicaSenseRedEdge)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    for (int capture = 0; capture < 2; ++capture) {
        for (int band = 1; band <= 5; ++band) {
            const auto path = radiometry_test::micasenseFile(folder, capture, band);
            const auto view = kwarel::ioimage::metadata::readMetadata(path.string());
            const auto image = radiometry_test::imageInfoFromMetadata(view);
            std::vector<std::string> messages;
            const auto info = readSensorInfo(view, image, [&](const std::string& m) { messages.push_back(m); });
            SCOPED_TRACE(path.string());
            EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0]);
            EXPECT_FLOAT_EQ(info.fNumber, 2.8f);
            // The ISO differs between bands of the same capture, so it has to be read from each
            // file.
            const bool doubleIso = capture == 1 && (band == 3 || band == 5);
            EXPECT_EQ(info.iso, doubleIso ? 200 : 100);
            ASSERT_EQ(info.darkCurrent.size(), 1u);
            // A constant black level is kept as one cell, as in the fixture test of the dark
            // patterns.
            EXPECT_EQ(info.darkCurrent[0].size(), 1);
            EXPECT_EQ(info.darkCurrent[0](0, 0), 4800);
            ASSERT_EQ(info.cameraCalibration.index(), 1u);
            const auto* radial = std::get_if<RadialVignetting>(&info.vignetting);
            ASSERT_NE(radial, nullptr);
            EXPECT_EQ(radial->coefficients.size(), 7);
            ASSERT_EQ(info.sunSensorIrradiance.size(), 1u);
            EXPECT_TRUE(info.sunSensorOrientation);
            EXPECT_TRUE(info.sunSensorSensitivity.empty());
            ASSERT_EQ(info.bandSensitivity.size(), 1u);
        }
    }
    // Band 4 of the panel capture is checked against fixed numbers, so this part needs no outside
    // tool.
    const auto view = kwarel::ioimage::metadata::readMetadata(radiometry_test::micasenseFile(folder, 0, 4).string());
    const auto info = readSensorInfo(view, radiometry_test::imageInfoFromMetadata(view), {});
    EXPECT_NEAR(info.bandSensitivity[0], 103.834f, 0.001f);
    EXPECT_FLOAT_EQ(info.exposureTime, 0.0018f);
    EXPECT_FLOAT_EQ(info.sunSensorIrradiance[0], 0.4869321882724762f);
    const auto& calibration = std::get<MicaSenseCalibration>(info.cameraCalibration);
    EXPECT_FLOAT_EQ(calibration.coefficient2, 8.4484068029562534e-08f);
    EXPECT_FLOAT_EQ(calibration.coefficient3, -5.5613427973456654e-06f);
    const auto& radial = std::get<RadialVignetting>(info.vignetting);
    EXPECT_FLOAT_EQ(radial.centerX, 660.04395f);
    EXPECT_FLOAT_EQ(radial.coefficients[1], 0.00027954469f);
    // The yaw keeps its sign: -175.91 degrees becomes about -3.07 and is not wrapped to a positive
    // angle.
    EXPECT_NEAR((*info.sunSensorOrientation)[0], -175.91081962489471 / 180.0 * std::numbers::pi, 1e-6);
}
