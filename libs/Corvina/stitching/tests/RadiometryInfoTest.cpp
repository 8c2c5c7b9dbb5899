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
    info.correctionTypes[{2, 0}] = CorrectionType::None;
    EXPECT_FALSE(info.hasCorrection({2}));
    info.correctionTypes[{2, 1}] = CorrectionType::SkySensorWithoutAngle;
    EXPECT_TRUE(info.hasCorrection({1, 2}));
    EXPECT_FALSE(info.hasCorrection({3}));
}

TEST(RadiometryInfo, LogsEveryCorrectedCameraWithItsBands)
{
    std::map<std::uint64_t, rig::Rig> rigs;
    rigs.emplace(2, rgbRig());
    stitching::RadiometryInfo info;
    info.correctionTypes[{2, 0}] = CorrectionType::SkySensorWithoutAngle;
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
    info.correctionTypes[{2, 0}] = static_cast<CorrectionType>(17);
    EXPECT_THROW(info.logCorrectionTypes(rigs), std::logic_error);
}
