/*
 * Checks the text and numeric identities that the radiometry code gives its enumerations and
 * spectral bands. Names are taken through toString and back through correctionTypeFromString, and
 * values outside an enumeration are forced in by casts to reach the error texts. The remaining
 * tests cover how correction type and target presence decide the output type, and which band
 * fields enter a key and its hash. Messages are compared as whole strings, so a change of wording
 * fails here.
 */
#include "radiometry/Enums.h"
#include "radiometry/Errors.h"
#include "radiometry/Types.h"

#include <gtest/gtest.h>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;

TEST(CorrectionTypeText, PrintsAndParsesBothSpellings)
{
    // Writing gives only the underscore form, while parsing takes either. The IMU row is the one
    // whose acronym changes case between the two: "imu" in the written form, "IMU" in the camel
    // one.
    const struct {
        CorrectionType type;
        const char* written;
        const char* camel;
    } cases[] = {
        {CorrectionType::None, "none", "None"},
        {CorrectionType::Camera, "camera", "Camera"},
        {CorrectionType::SkySensorWithoutAngle, "sky_sensor_without_angle", "SkySensorWithoutAngle"},
        {CorrectionType::SkySensorWithAnglePoseFromCamera, "sky_sensor_with_angle_pose_from_camera",
         "SkySensorWithAnglePoseFromCamera"},
        {CorrectionType::SkySensorWithAnglePoseFromIMU, "sky_sensor_with_angle_pose_from_imu",
         "SkySensorWithAnglePoseFromIMU"},
        {CorrectionType::SkySensorWithProvidedIlluminationModel, "sky_sensor_with_provided_illumination_model",
         "SkySensorWithProvidedIlluminationModel"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toString(c.type), c.written);
        EXPECT_EQ(correctionTypeFromString(c.written), c.type);
        EXPECT_EQ(correctionTypeFromString(c.camel), c.type);
    }
}

TEST(CorrectionTypeText, RejectsNearMisses)
{
    // Matching is exact: no case folding, no trimming and no mixing, as the third text joins the
    // underscore form to the capitals of the camel one.
    for (const std::string text : {"NONE", " none", "sky_sensor_with_angle_pose_from_IMU", ""}) {
        try {
            correctionTypeFromString(text);
            FAIL() << text;
        } catch (const InvalidData& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid correction type string " + text);
        }
    }
}

TEST(EnumerationText, OutOfRangeValuesAreLogicErrors)
{
    // Turns the outcome into a string, so a call that throws nothing shows up as "no error" in the
    // comparison. An exception of another kind is not caught here and fails the test.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { toString(static_cast<CorrectionType>(6)); }), "Invalid correction type 6");
    EXPECT_EQ(message([] { toString(static_cast<OutputType>(3)); }), "Invalid OutputType 3");
    EXPECT_EQ(message([] { toString(static_cast<ReflectanceTargetFailureReason>(-1)); }),
              "Invalid ReflectanceTargetFailureReason -1");
    EXPECT_EQ(message([] { toString(static_cast<ReflectanceTargetType>(4)); }), "Invalid reflectance target type 4");
    EXPECT_EQ(message([] { toString(static_cast<SkyModelWarningEntry::Type>(1)); }),
              "Invalid SkyModelWarningEntry::Type 1");
}

TEST(EnumerationText, FixedTexts)
{
    EXPECT_EQ(toString(ReflectanceTargetFailureReason::IoError), "An I/O error occured.");
    EXPECT_EQ(toString(ReflectanceTargetFailureReason::Unknown), "unknown");
    EXPECT_EQ(toString(ReflectanceTargetType::MicaSense), "MicaSense");
    EXPECT_EQ(toString(OutputType::AtCameraRadiance), "at-camera radiance");
    EXPECT_EQ(toString(SkyModelWarningEntry::Type::SunBelowHorizon), "Sun below horizon");
}

TEST(OutputTypeFor, FollowsCorrectionTypeAndTarget)
{
    EXPECT_EQ(outputTypeFor(CorrectionType::Camera, false), OutputType::AtCameraRadiance);
    EXPECT_EQ(outputTypeFor(CorrectionType::Camera, true), OutputType::Reflectance);
    EXPECT_EQ(outputTypeFor(CorrectionType::SkySensorWithoutAngle, false), OutputType::Reflectance);
    EXPECT_EQ(outputTypeFor(CorrectionType::None, true), OutputType::DigitalNumber);
    // Unlike toString, an unknown correction type does not throw here; it gives digital numbers
    // just as None does, even with a target.
    EXPECT_EQ(outputTypeFor(static_cast<CorrectionType>(9), true), OutputType::DigitalNumber);
}

TEST(BandKeys, AbsentFwhmIsZero)
{
    BandInfo a;
    a.centralWavelength = 550;
    BandInfo b = a;
    b.name = "Green";
    EXPECT_EQ(bandKey(a).fwhm, 0u);
    // The two bands differ only in name, so equality shows that the name is not part of the key.
    EXPECT_EQ(bandKey(a), bandKey(b));
    // The width fills the upper 32 bits and the wavelength the lower: 40 * 2^32 + 550 =
    // 171798692390. The shifted operand has to be 64 bits wide, as shifting a 32-bit one by 32 is
    // undefined.
    EXPECT_EQ(BandKeyHash{}(BandKey{550, 40}), (uint64_t{40} << 32) | 550u);
}
