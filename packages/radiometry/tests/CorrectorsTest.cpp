/*
 * Tests the correctors one at a time, without the chain. A corrector collects what it needs as
 * data sources are offered to it, then tells whether it is applicable, and only then changes the
 * bands in place; run follows that order. Expected values are worked out by hand from small
 * constant bands. Masked pixels are NaN, and several tests check that NaN survives or spreads. A
 * corrector keeps what it was offered, so tests use a new one for each scenario.
 */
#include "RadiometryTestSupport.h"
#include "radiometry/CorrectionChain.h"
#include "radiometry/CorrectionModels.h"
#include "radiometry/Correctors.h"
#include "radiometry/Errors.h"
#include "TargetImageSkyModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;
using namespace kwarel::radiometry::optical::corrector;

using radiometry_test::errorOf;

namespace {

// Takes rows before columns, whereas imageInfo takes width before height.
Matrix<float> filled(int rows, int cols, float value) { return Matrix<float>::Constant(rows, cols, value); }

// Offers the given sources and a correction type to one corrector, then applies it when it applies.
template <typename C>
bool run(C& c, std::initializer_list<const datasource::IDataSource*> sources, Bands& bands, WindowOrigin origin = {},
         CorrectionType type = CorrectionType::Camera)
{
    datasource::UserSettings settings;
    settings.correctionType = type;
    // The correction type is offered like any other source, and before applicability is asked,
    // since some correctors depend on it.
    settings.accept(c);
    for (const auto* s : sources) s->accept(c);
    // False means that the bands were not touched, which callers use to test that a corrector
    // stands aside.
    if (!c.isApplicable()) return false;
    c.apply(bands, origin);
    return true;
}

datasource::ImageNormalization normalization(double scale, double offset)
{
    datasource::ImageNormalization n;
    // Both transformations get the same values, so a test does not depend on which of them a
    // corrector reads.
    n.imageTransformation = {scale, offset};
    n.loadingImageTransformation = {scale, offset};
    return n;
}

datasource::ImageInfo imageInfo(uint64_t bands, int32_t pixelType = 2, int64_t width = 4, int64_t height = 3)
{
    datasource::ImageInfo info;
    info.info.bandCount = bands;
    info.info.pixelType = pixelType;
    info.info.width = width;
    info.info.height = height;
    // The band entries must exist, because the sky test writes into bands[0].
    info.info.bands.resize(bands);
    return info;
}


} // namespace

TEST(CorrectionChecks, Messages)
{
    EXPECT_EQ(errorOf([] { checkChannelCount(3, 4, "Masking bad pixels"); }),
              "Masking bad pixels: invalid number of channels, found 3 but expected 4 from image metadata");
    // Arguments are the matrix rows and columns, then the block rows and columns: 960 / 480 and
    // 1280 / 640 are both 2.
    EXPECT_NO_THROW(checkBlockDivision(960, 1280, 480, 640, "x"));
    // Both sizes divide evenly, but into 2 and 4 blocks; the two counts have to agree.
    EXPECT_EQ(errorOf([] { checkBlockDivision(960, 1280, 480, 320, "ctx"); }),
              "ctx: matrix (960,1280) cannot be divided in blocks of (480,320)");
    EXPECT_THROW(checkBlockDivision(961, 1280, 480, 640, "x"), InvalidData);
    // A zero block size has to be refused before it is used as a divisor.
    EXPECT_THROW(checkBlockDivision(960, 1280, 0, 640, "x"), InvalidData);
}

TEST(GammaRelinearization, IdentityCurveKeepsWholeDigitalNumbers)
{
    datasource::Sensor sensor;
    // Parameters that map a digital number to itself, so any change in the output comes from the
    // conversion to whole numbers.
    sensor.info.gammaTransforms = {{65535, 0, 1}};
    const auto n = normalization(1.0 / 65535, 0);
    const auto info = imageInfo(1);
    Bands bands{filled(1, 4, 0.5f)};
    bands[0](0, 1) = 1000.0f / 65535;
    bands[0](0, 2) = std::nanf("");
    bands[0](0, 3) = 2.0f;  // beyond the pixel range: clamped to the table's end
    GammaRelinearization gamma;
    ASSERT_TRUE(run(gamma, {&sensor, &n, &info}, bands));
    // 0.5 * 65535 is 32767.5, and the fraction is cut off rather than rounded.
    EXPECT_FLOAT_EQ(bands[0](0, 0), 32767.0f / 65535);
    // 1000/65535 in single precision maps back just below 1000: truncated to 999.
    EXPECT_FLOAT_EQ(bands[0](0, 1), 999.0f / 65535);
    EXPECT_TRUE(std::isnan(bands[0](0, 2)));
    EXPECT_FLOAT_EQ(bands[0](0, 3), 1.0f);

    // Pixel type 3 is floating point and has no whole digital numbers to look up in a table.
    const auto floatInfo = imageInfo(1, 3);
    GammaRelinearization onFloat;
    EXPECT_THROW(run(onFloat, {&sensor, &n, &floatInfo}, bands), InvalidData);
}

TEST(BadPixelMasking, OnlyInsideTheWindow)
{
    datasource::Sensor sensor;
    // The column comes first: this is pixel (row 5, column 10) of the full image.
    sensor.info.badPixels = {{{10, 5}}};
    for (const auto& [origin, masked] : {std::pair{WindowOrigin{0, 0}, true}, std::pair{WindowOrigin{20, 0}, false}}) {
        Bands bands{filled(8, 16, 1.0f)};
        BadPixelMasking masking;
        // Masking is applicable in both cases. With the origin at column 20 the pixel would land
        // at column -10, so nothing is marked.
        ASSERT_TRUE(run(masking, {&sensor}, bands, origin));
        EXPECT_EQ(std::isnan(bands[0](5, 10)), masked);
    }
}

TEST(BadExposureMasking, LimitsWithAndWithoutDark)
{
    datasource::Sensor sensor;
    const auto n = normalization(1.0, 0.0);
    const auto info = imageInfo(1);
    Bands bands{filled(1, 4, 0.5f)};
    // In order: the lower limit, full scale, a valid value, and a value below zero. Both limits
    // are themselves masked.
    bands[0] << 0.0f, 1.0f, 0.5f, -0.1f;
    BadExposureMasking masking;
    ASSERT_TRUE(run(masking, {&sensor, &n, &info}, bands));
    EXPECT_TRUE(std::isnan(bands[0](0, 0)));
    EXPECT_TRUE(std::isnan(bands[0](0, 1)));
    EXPECT_EQ(bands[0](0, 2), 0.5f);
    EXPECT_TRUE(std::isnan(bands[0](0, 3)));

    datasource::DarkCurrentModel dark;
    dark.maps = {filled(1, 2, 0.01f)};  // narrower than the window: dark 0 beyond it
    Bands withDark{filled(1, 4, 0.005f)};
    // Column 0 stays at 0.005, below the dark level 0.01, and is masked, while 0.02 lies above it.
    // Column 2 also holds 0.005 but has no dark value, so it is kept.
    withDark[0](0, 1) = 0.02f;
    BadExposureMasking darkMasking;
    ASSERT_TRUE(run(darkMasking, {&sensor, &n, &info, &dark}, withDark));
    EXPECT_TRUE(std::isnan(withDark[0](0, 0)));
    EXPECT_EQ(withDark[0](0, 1), 0.02f);
    EXPECT_EQ(withDark[0](0, 2), 0.005f);
}

TEST(DarkCurrentAndVignetting, MapsUnderTheWindow)
{
    const auto n = normalization(0.5, 0.0);
    DarkCurrent noMaps;
    Bands unchanged{filled(2, 2, 3.0f)};
    // Without dark current maps the corrector does not apply.
    EXPECT_FALSE(run(noMaps, {&n}, unchanged));

    datasource::DarkCurrentModel dark;
    dark.maps = {filled(2, 3, 2.0f)};
    Bands bands{filled(2, 2, 3.0f)};
    DarkCurrent correction;
    // The origin moves window columns 0 and 1 to map columns 2 and 3, and the map ends at column
    // 2.
    ASSERT_TRUE(run(correction, {&n, &dark}, bands, {2, 0}));
    EXPECT_EQ(bands[0](0, 0), 2.0f);  // inside the map: 3 - 0.5 * 2
    EXPECT_EQ(bands[0](0, 1), 3.0f);  // beyond the map: no dark signal

    datasource::VignettingModel vignetting;
    vignetting.inverse = filled(1, 1, 2.0f);
    Bands shaded{filled(1, 2, 3.0f)};
    corrector::Vignetting v;
    ASSERT_TRUE(run(v, {&vignetting}, shaded));
    // The map holds inverse vignetting, so it is multiplied in. Beyond the map the factor is 1.
    EXPECT_EQ(shaded[0](0, 0), 6.0f);
    EXPECT_EQ(shaded[0](0, 1), 3.0f);
}

TEST(ColorMatrix, ClampsOnlyIntegerMixingArtefacts)
{
    datasource::Sensor sensor;
    sensor.info.colorTransform.resize(2, 2);
    // Output band 0 is in0 - in1, and band 1 passes through.
    sensor.info.colorTransform << 1, -1, 0, 1;
    const auto n = normalization(1.0 / 65535, 0.0);
    const struct {
        int32_t pixelType;
        float in0, in1, out0;
    } cases[] = {{2, 0.2f, 0.5f, 0.0f}, {2, -0.1f, 0.5f, -0.6f}, {3, 0.2f, 0.5f, -0.3f}};
    for (const auto& c : cases) {
        const auto info = imageInfo(2, c.pixelType);
        Bands bands{filled(1, 2, c.in0), filled(1, 2, c.in1)};
        bands[1](0, 1) = std::nanf("");
        ColorMatrix m;
        ASSERT_TRUE(run(m, {&sensor, &n, &info}, bands));
        EXPECT_NEAR(bands[0](0, 0), c.out0, 1e-6);
        EXPECT_FLOAT_EQ(bands[1](0, 0), 0.5f);
        // The NaN was put in band 1 only and reaches band 0 through the mixing.
        EXPECT_TRUE(std::isnan(bands[0](0, 1)));
    }
    // A 2 x 2 matrix does not fit four bands, so the corrector stands aside instead of failing.
    const auto fourBands = imageInfo(4);
    ColorMatrix notApplicable;
    Bands bands{filled(1, 1, 1), filled(1, 1, 1)};
    EXPECT_FALSE(run(notApplicable, {&sensor, &n, &fourBands}, bands));
}

TEST(OpticalCameras, BasicAndMicaSenseResponses)
{
    datasource::Sensor sensor;
    sensor.info.fNumber = 2;
    sensor.info.exposureTime = 0.01f;
    sensor.info.iso = 100;
    sensor.info.bandSensitivity = {2};
    const auto n = normalization(1.0 / 65535, 0);
    Bands bands{filled(1, 1, 0.5f)};
    BasicOpticalCamera basic;
    ASSERT_TRUE(run(basic, {&sensor, &n}, bands));
    // 0.5 * 2^2 / (0.01 * 2 * 100 / 65535) = 65535.
    EXPECT_NEAR(bands[0](0, 0), 65535.0f, 0.01f);

    // A zero, a NaN and a list of the wrong length for one band are each replaced by sensitivity
    // 1.
    for (const auto& bad : {std::vector<float>{0}, {std::nanf("")}, {1, 2}}) {
        sensor.info.bandSensitivity = bad;
        Bands b{filled(1, 1, 1.0f)};
        BasicOpticalCamera c;
        ASSERT_TRUE(run(c, {&sensor, &n}, b));
        EXPECT_NEAR(b[0](0, 0), 4.0 / (0.01 * 100 / 65535.0), 0.1);  // sensitivity 1
    }

    sensor.info.bandSensitivity = {2};
    sensor.info.cameraCalibration = MicaSenseCalibration{0.0f, 1e-4f};
    // One column and three rows, so that only the effect of the row position remains.
    const auto info = imageInfo(1, 2, 1, 3);
    Bands rows{filled(3, 1, 1.0f)};
    MicaSenseRedEdgeOpticalCamera mica;
    ASSERT_TRUE(run(mica, {&sensor, &n, &info}, rows));
    EXPECT_LT(rows[0](0, 0), rows[0](1, 0));
    EXPECT_LT(rows[0](1, 0), rows[0](2, 0));
    // Row 0: N^2 / (t * scale * S * 65536 * G)
    EXPECT_NEAR(rows[0](0, 0), 4.0 / (0.01 * (1.0 / 65535) * 2 * 65536 * 100), 1e-4);
}

TEST(OpticalCameras, SequoiaCorrectorsRefuseUnsupportedInput)
{
    ParrotSequoiaV1OpticalCamera v1;
    // The refusal comes when the data is offered, before isApplicable or apply is called.
    EXPECT_EQ(errorOf([&] { imageInfo(2).accept(v1); }), "Sequoia image must be single-band");
    datasource::Sensor sensor;
    sensor.info.bandSensitivity = {1, 2};
    EXPECT_EQ(errorOf([&] { sensor.accept(v1); }), "Sensitivity for single-band Sequoia image must have one entry");

    // A 3 x 4 pattern passes the block check for 960 x 1280 but its odd half has one row.
    Matrix<float> pattern = filled(3, 4, 0.001f);
    datasource::ParrotSequoiaPlusCMOS cmos;
    cmos.deltaExposurePattern = &pattern;
    cmos.sensitivityScale = 2.0;
    // Clears the two-entry sensitivity list left from the check above.
    sensor.info = {};
    sensor.info.fNumber = 2;
    sensor.info.exposureTime = 0.01f;
    sensor.info.iso = 100;
    const auto info = imageInfo(1, 2, 1280, 960);
    const auto n = normalization(1.0, 0.0);
    Bands bands{filled(960, 1280, 1.0f)};
    ParrotSequoiaPlusOpticalCamera plus;
    EXPECT_EQ(errorOf([&] { run(plus, {&sensor, &n, &info, &cmos}, bands); }), "Input matrix must be at least 2x2");
    // The CMOS source points at this matrix, so assigning to it replaces the pattern without
    // touching the source. Six rows split into halves of three, enough for the 2 x 2 minimum.
    pattern = filled(6, 8, 0.0f);
    ParrotSequoiaPlusOpticalCamera works;
    ASSERT_TRUE(run(works, {&sensor, &n, &info, &cmos}, bands));
    // A zero pattern leaves the exposure time at 0.01, giving 4 / 2 = 2. This also relies on the
    // failed run having left the bands at 1.
    EXPECT_NEAR(bands[0](500, 700), 4.0 / (0.01 * 100 * 2), 1e-4);
}

TEST(SkyAndTargetCorrectors, DivideByIrradianceAndSensitivity)
{
    TargetImageSkyModel model;
    // Keyed by central wavelength and FWHM, so the band set up below has to match both.
    model.set({550, 40}, 4.0);
    model.set({650, 0}, 0.0);
    datasource::SkyModel sky;
    sky.model = &model;
    auto info = imageInfo(1);
    info.info.bands[0].centralWavelength = 550;
    info.info.bands[0].fwhm = 40;
    info.info.hasCaptureTime = true;
    info.info.captureTime = 99.9;
    Bands bands{filled(1, 2, 2.0f)};
    corrector::SkyModel divide;
    // The sky data is present, but the Camera type does not use it.
    EXPECT_FALSE(run(divide, {&sky, &info}, bands, {}, CorrectionType::Camera));
    corrector::SkyModel divide2;
    ASSERT_TRUE(run(divide2, {&sky, &info}, bands, {}, CorrectionType::SkySensorWithoutAngle));
    EXPECT_EQ(bands[0](0, 0), 0.5f);

    // A zero irradiance would turn the band into infinities: refused with the band and time.
    info.info.bands[0].centralWavelength = 650;
    // An absent FWHM is looked up, and reported, as 0, which matches the second model entry. The
    // capture time 99.9 appears in the message without its fraction.
    info.info.bands[0].fwhm.reset();
    corrector::SkyModel zero;
    EXPECT_EQ(errorOf([&] { run(zero, {&sky, &info}, bands, {}, CorrectionType::SkySensorWithoutAngle); }),
              "Sky illumination correction: invalid irradiance 0 for band with central wavelength 650nm and FWHM 0nm "
              "at capture time 99");

    datasource::ReflectanceTarget target;
    // One reciprocal per band, multiplied into the pixels.
    target.reciprocals = {2.0f, 4.0f};
    Bands two{filled(1, 1, 1.0f), filled(1, 1, 1.0f)};
    corrector::ReflectanceTarget t;
    ASSERT_TRUE(run(t, {&target}, two));
    EXPECT_EQ(two[0](0, 0), 2.0f);
    EXPECT_EQ(two[1](0, 0), 4.0f);
}
