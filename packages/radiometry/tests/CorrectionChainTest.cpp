/*
 * Exercises the whole correction path: from one input description, buildDataSources yields the
 * data, buildCorrectorChain yields the ordered correctors, and applyRadiometricCorrection changes
 * the bands in place. The tests start from basicInput and alter only the fields that matter to
 * them. Several pin positions in the returned lists, so reordering sources or correctors breaks
 * them even when the computed values stay the same.
 */
#include "radiometry/CorrectionChain.h"
#include "radiometry/Correctors.h"
#include "radiometry/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;

namespace {

RadiometricCorrectionInput basicInput(uint64_t bands = 1)
{
    // A 4 x 2 image with 16-bit scaling. Band sensitivity, dark current and camera calibration
    // stay unset, so a test that needs them must add them.
    RadiometricCorrectionInput input;
    input.imageInfo.pixelType = 2;
    input.imageInfo.width = 4;
    input.imageInfo.height = 2;
    input.imageInfo.bandCount = bands;
    input.imageInfo.bands.resize(bands);
    input.sensorInfo.fNumber = 2;
    input.sensorInfo.exposureTime = 0.01f;
    input.sensorInfo.iso = 100;
    input.loadingTransformation = {1.0 / 65535, 0.0};
    return input;
}

template <typename T>
bool holds(const datasource::DataSourceList& sources)
{
    // The cast yields null for other source types, and the pointer then serves as the predicate's
    // truth value.
    return std::any_of(sources.begin(), sources.end(), [](const auto& s) { return dynamic_cast<const T*>(s.get()); });
}

} // namespace

TEST(CorrectionChain, NoneLeavesBandsUntouched)
{
    auto input = basicInput();
    // A dark current that a running chain would subtract, so an unchanged pixel shows that None
    // skips the work.
    input.sensorInfo.darkCurrent = {Matrix<int32_t>::Constant(1, 1, 4)};
    Bands bands{Matrix<float>::Constant(2, 4, 0.25f)};
    bands[0](0, 0) = std::nanf("");
    const Bands before = bands;
    applyRadiometricCorrection(input, CorrectionType::None, bands);
    // NaN never compares equal to itself, so this pixel needs isnan rather than a comparison with
    // the copy.
    EXPECT_TRUE(std::isnan(bands[0](0, 0)));
    EXPECT_EQ(bands[0](1, 3), before[0](1, 3));
}

TEST(CorrectionChain, NormalizationChoice)
{
    auto input = basicInput();
    auto sources = buildDataSources(input, CorrectionType::Camera);
    const auto* n = dynamic_cast<const datasource::ImageNormalization*>(sources[0].get());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->imageTransformation.scale, 1.0 / 65535);

    // With a gamma transform on pixel type 0, the working scale becomes 1/65535 while the loading
    // scale stays 1/255, the one the pixels were read with.
    input.imageInfo.pixelType = 0;
    input.loadingTransformation = {1.0 / 255, 0.0};
    input.sensorInfo.gammaTransforms = {{1, 0, 2.2}};
    sources = buildDataSources(input, CorrectionType::Camera);
    // Fetched again because the earlier pointer referred to an object owned by the list just
    // replaced.
    n = dynamic_cast<const datasource::ImageNormalization*>(sources[0].get());
    EXPECT_EQ(n->imageTransformation.scale, 1.0 / 65535);
    EXPECT_EQ(n->loadingImageTransformation.scale, 1.0 / 255);
    EXPECT_EQ(normalizationForPixelType(1).scale, 1.0 / 4095);
}

TEST(CorrectionChain, ChainPerCameraFamily)
{
    auto input = basicInput();
    EXPECT_EQ(buildCorrectorChain(input).size(), 9u);
    input.sensorInfo.cameraCalibration = SequoiaCalibration{};
    const auto sequoia = buildCorrectorChain(input);
    // The Sequoia chain is one longer than the basic one because it carries both Sequoia
    // correctors, V1 directly before Plus.
    EXPECT_EQ(sequoia.size(), 10u);
    EXPECT_NE(dynamic_cast<corrector::ParrotSequoiaV1OpticalCamera*>(sequoia[6].get()), nullptr);
    EXPECT_NE(dynamic_cast<corrector::ParrotSequoiaPlusOpticalCamera*>(sequoia[7].get()), nullptr);
    input.sensorInfo.cameraCalibration = MicaSenseCalibration{};
    EXPECT_NE(dynamic_cast<corrector::MicaSenseRedEdgeOpticalCamera*>(buildCorrectorChain(input)[6].get()), nullptr);
}

TEST(CorrectionChain, UnusableSequoiaPlusParametersCountAsAbsent)
{
    auto input = basicInput();
    input.sensorInfo.cameraCalibration = SequoiaCalibration{2, 20.0f, 0.0f};
    SequoiaPlusParameters empty;
    // Only the scale is filled in and the matrices stay empty. Such parameters must yield neither
    // the CMOS source nor a dark current model.
    empty.sensitivityScale = 5;
    input.sequoiaPlusParameters = &empty;
    const auto sources = buildDataSources(input, CorrectionType::Camera);
    EXPECT_FALSE(holds<datasource::ParrotSequoiaPlusCMOS>(sources));
    EXPECT_FALSE(holds<datasource::DarkCurrentModel>(sources));
}

TEST(CorrectionChain, CameraTypeGivesRadianceAndTargetGivesReflectance)
{
    auto input = basicInput();
    input.sensorInfo.bandSensitivity = {2};
    input.sensorInfo.darkCurrent = {Matrix<int32_t>::Constant(1, 1, 100)};
    Bands bands{Matrix<float>::Constant(2, 4, 32867.5f / 65535)};
    applyRadiometricCorrection(input, CorrectionType::Camera, bands);
    // (DN - dark) * N^2 / (t * S * G)
    EXPECT_NEAR(bands[0](1, 2), 32767.5 * 4 / (0.01 * 2 * 100), 0.05);

    // A target sensitivity alone turns the result into reflectance, with the type still Camera:
    // the radiance 65535 divided by 32767.5 gives 2.
    input.targetSensitivity = {65535.0 / 2};
    Bands reflectance{Matrix<float>::Constant(2, 4, 32867.5f / 65535)};
    applyRadiometricCorrection(input, CorrectionType::Camera, reflectance);
    EXPECT_NEAR(reflectance[0](0, 0), 2.0, 1e-5);
}

TEST(CorrectionChain, BandsOfUnequalSizeAreRefused)
{
    auto input = basicInput(2);
    // The band count matches the metadata, so only the differing widths, 4 and 3, can cause the
    // refusal.
    Bands bands{Matrix<float>::Zero(2, 4), Matrix<float>::Zero(2, 3)};
    EXPECT_THROW(applyRadiometricCorrection(input, CorrectionType::Camera, bands), InvalidData);
}

TEST(CorrectionChain, SequoiaFailsWhileOfferingDataToAMultiBandImage)
{
    auto input = basicInput(2);
    input.sensorInfo.cameraCalibration = SequoiaCalibration{1, 0.0f, 0.0f};
    // One sensitivity entry, as a Sequoia image requires, so that the band count and not this list
    // triggers the error.
    input.sensorInfo.bandSensitivity = {1};
    Bands bands{Matrix<float>::Constant(2, 4, 0.5f), Matrix<float>::Constant(2, 4, 0.5f)};
    try {
        applyRadiometricCorrection(input, CorrectionType::Camera, bands);
        FAIL();
    } catch (const InvalidData& e) {
        EXPECT_STREQ(e.what(), "Sequoia image must be single-band");
    }
}
