/*
 * Checks how correction types are queried and logged per rig camera, and how sensor data is cut
 * down to a choice of bands. The tests fill a RadiometryInfo by hand under pairs of rig id and
 * camera index, then compare return values or captured log text. The helper rig has a single
 * camera, so index 0 is valid for it and a higher index is not.
 */
#include "stitching/RadiometryInfo.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

using namespace corv;
using kwarel::radiometry::optical::CorrectionType;

namespace {
rig::Rig rgbRig()
{
    rig::Rig rig;
    rig::RigCamera camera;
    camera.rows = 10;
    camera.cols = 10;
    camera.bands = {image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                    image::BandInfo(image::BandType::Blue)};
    EXPECT_TRUE(rig.addCamera(camera));
    return rig;
}
} // namespace

TEST(RadiometryInfo, CorrectionOfTheRunsRigs)
{
    stitching::RadiometryInfo info;
    EXPECT_FALSE(info.hasCorrection({2}));
    // An entry of type None counts as no correction, so the rig still answers false here.
    info.correctionTypes[{2, 0}] = CorrectionType::None;
    EXPECT_FALSE(info.hasCorrection({2}));
    info.correctionTypes[{2, 1}] = CorrectionType::SkySensorWithoutAngle;
    // One corrected camera of one listed rig is enough; rig 1 has no entry and does no harm.
    EXPECT_TRUE(info.hasCorrection({1, 2}));
    EXPECT_FALSE(info.hasCorrection({3}));
}

TEST(RadiometryInfo, LogsEveryCorrectedCameraWithItsBands)
{
    std::map<std::uint64_t, rig::Rig> rigs;
    rigs.emplace(2, rgbRig());
    stitching::RadiometryInfo info;
    info.correctionTypes[{2, 0}] = CorrectionType::SkySensorWithoutAngle;
    // Index 4 lies beyond the rig's one camera: the call reports it in the log and goes on.
    info.correctionTypes[{2, 4}] = CorrectionType::Camera;
    info.correctionTypes[{9, 0}] = CorrectionType::Camera; // unknown rig: skipped
    LogCapture capture(log::Info);
    info.logCorrectionTypes(rigs);
    const auto text = capture.text();
    EXPECT_NE(text.find("Correction type for Red Green Blue (2, 0): " +
                        kwarel::radiometry::optical::toString(CorrectionType::SkySensorWithoutAngle)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Inconsistent camera index 4 for rig id 2"), std::string::npos);
    EXPECT_EQ(text.find("(9, 0)"), std::string::npos);
    // A value outside the named types makes the call throw.
    info.correctionTypes[{2, 0}] = static_cast<CorrectionType>(17);
    EXPECT_THROW(info.logCorrectionTypes(rigs), std::logic_error);
}

TEST(RadiometryInfo, SelectedBandsKeepTheirSensorData)
{
    namespace optical = kwarel::radiometry::optical;
    optical::SensorInfo info;
    info.bandSensitivity = {1.0f, 2.0f, 3.0f};
    info.badPixels = {{{1, 1}}, {}, {{3, 3}, {4, 4}}};
    info.colorTransform.resize(3, 3);
    info.colorTransform << 0, 1, 2, 10, 11, 12, 20, 21, 22;
    auto picked = info;
    stitching::selectBands(picked, {2, 0});
    EXPECT_EQ(picked.bandSensitivity, (std::vector<float>{3.0f, 1.0f}));
    ASSERT_EQ(picked.badPixels.size(), 2u);
    EXPECT_EQ(picked.badPixels[0].size(), 2u);
    EXPECT_TRUE(picked.darkCurrent.empty()); // absent data stays absent
    optical::Matrix<float> expected(2, 2);
    // Rows and columns are both picked in the order 2, 0: the old elements (2,2), (2,0), (0,2) and
    // (0,0) give 22, 20, 2 and 0.
    expected << 22, 20, 2, 0;
    EXPECT_EQ(picked.colorTransform, expected);
    auto same = info;
    // An empty selection keeps the bands as they are.
    stitching::selectBands(same, {});
    EXPECT_EQ(same.bandSensitivity, info.bandSensitivity);
    stitching::selectBands(same, {1, 1});
    EXPECT_EQ(same.bandSensitivity, (std::vector<float>{2.0f, 2.0f}));
    // Index 3 is one past the last of the three bands.
    auto bad = info;
    EXPECT_THROW(stitching::selectBands(bad, {0, 3}), std::out_of_range);
    EXPECT_EQ(bad.bandSensitivity, info.bandSensitivity); // unchanged
}
