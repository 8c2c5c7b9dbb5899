/*
 * Checks the models that produce dark current and vignetting maps, and the factories that choose
 * between them. A model is built from its parameters and an image size; compute then returns
 * full-image maps and describe writes a text form. Size and count conflicts surface in compute,
 * not in the constructor, so a model with an unsuitable size can still be described. The patterns
 * are small enough for the expected pixels to be worked out by hand.
 */
#include "radiometry/CorrectionModels.h"
#include "radiometry/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace kwarel::radiometry;
using namespace kwarel::radiometry::optical;

namespace {

Matrix<int32_t> pattern(int rows, int cols, std::initializer_list<int32_t> values)
{
    // Values are given row by row, and their number must equal rows * cols because the copy checks
    // no bounds.
    Matrix<int32_t> m(rows, cols);
    std::copy(values.begin(), values.end(), m.data());
    return m;
}

std::string describe(const auto& model)
{
    std::ostringstream out;
    model.describe(out);
    return out.str();
}

} // namespace

TEST(BasicDarkCurrentModel, ConstantFirstPatternDecidesForAll)
{
    // The size is given as width 4, height 3. The single-valued first pattern makes all maps flat,
    // so the 8 and 9 of the second pattern never show up.
    const BasicDarkCurrentModel model({pattern(1, 1, {5}), pattern(2, 2, {7, 8, 9, 7})}, 4, 3, 2);
    const auto maps = model.compute();
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].rows(), 3);
    EXPECT_TRUE((maps[0].array() == 5.0f).all());
    EXPECT_TRUE((maps[1].array() == 7.0f).all());
}

TEST(BasicDarkCurrentModel, TiledPatternCutToWholeRepetitions)
{
    const BasicDarkCurrentModel model({pattern(2, 2, {64, 65, 66, 64})}, 7, 5, 1);
    const auto maps = model.compute();
    // A width of 7 holds three whole 2-wide patterns and a height of 5 holds two, hence 4 x 6.
    // Pixel (2, 3) falls on pattern cell (0, 1), which is 65, and (3, 4) on cell (1, 0), which is
    // 66.
    ASSERT_EQ(maps[0].rows(), 4);
    ASSERT_EQ(maps[0].cols(), 6);
    EXPECT_EQ(maps[0](2, 3), 65.0f);
    EXPECT_EQ(maps[0](3, 4), 66.0f);
    EXPECT_EQ(describe(model), "Exif: [64 65 66 64] ");
}

TEST(BasicDarkCurrentModel, CountMismatch)
{
    const BasicDarkCurrentModel model({pattern(1, 1, {1}), pattern(1, 1, {1}), pattern(1, 1, {1})}, 2, 2, 4);
    try {
        // Construction has already succeeded outside the try block; the count is compared only
        // here.
        model.compute();
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Inconsistent data: 4 bands but dark current has 3entries");
    }
}

TEST(SequoiaPlusModels, DarkAndVignetting)
{
    SensorInfo sensor;
    sensor.iso = 100;
    sensor.cameraCalibration = SequoiaCalibration{2, 0.0f, 0.0f};
    SequoiaPlusParameters p;
    p.darkPattern = Matrix<float>::Constant(2, 2, 0.5f);
    p.darkOffset = 10;
    p.darkTemperatureCoefficient = 0.1;
    const auto maps = ParrotSequoiaPlusDarkCurrentModel(sensor, 1, p).compute();
    EXPECT_FLOAT_EQ(maps[0](1, 1), 60.0f);  // exp(0) * 100 * 0.5 + 10
    EXPECT_THROW(ParrotSequoiaPlusDarkCurrentModel(sensor, 2, p).compute(), InvalidData);

    // A constant input keeps the expected value independent of how pixels between samples are
    // filled in. The size 1280 x 1024 enlarges both directions by 128.
    const Matrix<float> vignetting = Matrix<float>::Constant(8, 10, 0.9f);
    const auto map = ParrotSequoiaPlusVignettingModel(vignetting, 1280, 1024).compute();
    EXPECT_EQ(map.rows(), 1024);
    EXPECT_EQ(map.cols(), 1280);
    EXPECT_NEAR(map(500, 600), 0.9f, 1e-6);
    // Here the factors would differ, 120 down and 128 across.
    EXPECT_THROW(ParrotSequoiaPlusVignettingModel(vignetting, 1280, 960).compute(), InvalidData);
    // An odd row count leaves halves two zoomed rows apart: refused instead of written past the map.
    const Matrix<float> odd = Matrix<float>::Constant(5, 10, 0.9f);
    // 5 * 128 = 640 and 10 * 128 = 1280, so the factors agree and the odd row count alone causes
    // the failure.
    EXPECT_THROW(ParrotSequoiaPlusVignettingModel(odd, 1280, 640).compute(), std::runtime_error);
    EXPECT_EQ(describe(ParrotSequoiaPlusVignettingModel(vignetting, 1, 1)), "Sequoia Plus vignetting model");
    EXPECT_EQ(describe(ParrotSequoiaPlusDarkCurrentModel(sensor, 1, p)), "Sequoia+ model");
}

TEST(VignettingModels, PolynomialMaps)
{
    Eigen::MatrixXd k = Eigen::MatrixXd::Zero(2, 2);
    k(0, 0) = 1;
    // The row index of k is the power of x, taken as a fraction of the width: column 250 of 1000
    // gives 1 + 0.25.
    k(1, 0) = 1;
    const auto plane = Polynomial2dVignettingModel(k, 1000, 3).compute();
    EXPECT_FLOAT_EQ(plane(2, 250), 1.25f);
    EXPECT_EQ(describe(Polynomial2dVignettingModel(k, 1000, 3)), "2D polynomial: image size 1000x3 1 0\n1 0");

    // With the centre at the origin, column 1000 has radius 1000, so the value is 1 + 1e-6 *
    // 1000^2 = 2.
    const auto radial = RadialPolynomialVignettingModel(Eigen::Vector3d(1, 0, 1e-6), 1001, 1, 0, 0).compute();
    EXPECT_FLOAT_EQ(radial(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(radial(0, 1000), 2.0f);
    EXPECT_EQ(describe(RadialPolynomialVignettingModel(Eigen::Vector2d(1, 0.1), 4, 4, 640, 480)),
              "Radial polynomial: center 640,480 coefficients   1\n0.1");
}

TEST(ModelFactories, ChooseByInputs)
{
    SensorInfo sensor;
    ImageInfo image;
    image.width = 4;
    image.height = 2;
    image.bandCount = 1;
    EXPECT_EQ(createVignettingModel(sensor, image, nullptr), nullptr);
    sensor.vignetting = RadialVignetting{Eigen::Vector2f(1, 0), 1, 1};
    EXPECT_NE(dynamic_cast<RadialPolynomialVignettingModel*>(createVignettingModel(sensor, image, nullptr).get()), nullptr);
    SequoiaPlusParameters p;
    // The radial vignetting is still set, so this shows that Sequoia Plus parameters take
    // precedence over it.
    EXPECT_NE(dynamic_cast<ParrotSequoiaPlusVignettingModel*>(createVignettingModel(sensor, image, &p).get()), nullptr);
    // Unlike vignetting, dark current gets a model even when the sensor holds no pattern.
    EXPECT_NE(dynamic_cast<BasicDarkCurrentModel*>(createDarkCurrentModel(sensor, image, nullptr).get()), nullptr);
}
