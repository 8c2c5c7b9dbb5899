/*
 * Pins down how bands of each pixel type become 8-bit values: a linear stretch for 8-bit and float
 * bands, a bit shift for 16-bit and 32-bit ones.
 */
#include "kwimage/BandTo8Bit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv::image;

namespace {

template <class T>
Matrix<T> row(std::vector<T> values)
{
    Matrix<T> m(1, static_cast<Eigen::Index>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        m(0, static_cast<Eigen::Index>(i)) = values[i];
    return m;
}

// Widened to int so that a failed comparison prints numbers and not characters.
std::vector<int> values(const Matrix<std::uint8_t>& m)
{
    return std::vector<int>(m.data(), m.data() + m.size());
}

} // namespace

TEST(BandTo8BitTest, EightBit)
{
    const auto band = row<std::uint8_t>({0, 50, 100, 101, 255});
    // A maximum of 0 leaves the band as it is, even with a minimum of 7, and so does the full
    // range.
    EXPECT_EQ(values(bandTo8Bit(band, 7, 0)), values(band));
    EXPECT_EQ(values(bandTo8Bit(band, 0, 255)), values(band));
    // 50 * 255 / 100 = 127.5 is cut to 127, and 101 saturates.
    EXPECT_EQ(values(bandTo8Bit(band, 0, 100)), (std::vector<int>{0, 127, 255, 255, 255}));
    // With 200 as the maximum, 101 * 255 / 200 = 128.8 is cut to 128.
    EXPECT_EQ(values(stretchTo8Bit(band, 200)), (std::vector<int>{0, 63, 127, 128, 255}));
}

TEST(BandTo8BitTest, SixteenBit)
{
    const auto band = row<std::uint16_t>({0, 500, 1000, 4000});
    // Band maximum 4000: shift 4 (4000 >> 4 = 250).
    EXPECT_EQ(values(bandTo8Bit(band, 0)), (std::vector<int>{0, 31, 62, 250}));
    // Given maximum 1000: shift 2, larger values saturate.
    EXPECT_EQ(values(bandTo8Bit(band, 1000)), (std::vector<int>{0, 125, 250, 255}));
    // The largest value needs a shift of 8: 65535 >> 8 = 255.
    EXPECT_EQ(values(bandTo8Bit(row<std::uint16_t>({65535}), 0)), (std::vector<int>{255}));
}

TEST(BandTo8BitTest, Int32)
{
    const auto band = row<std::int32_t>({-1024, 0, 512, 1024});
    // Maximum from the band: 1024, shift 3; low 8 bits of -128 are 128.
    EXPECT_EQ(values(bandTo8Bit(band, 0)), (std::vector<int>{128, 0, 64, 128}));
    // Given maximum 600: shift 2; -1024 / 4 = -256 keeps low bits 0.
    EXPECT_EQ(values(bandTo8Bit(band, 600)), (std::vector<int>{0, 0, 128, 255}));
    // A negative maximum means no shift, so the low 8 bits remain: -5 + 256 = 251 and -300 + 512 =
    // 212.
    EXPECT_EQ(values(bandTo8Bit(row<std::int32_t>({-5, -300}), 0)), (std::vector<int>{251, 212}));
}

TEST(BandTo8BitTest, Float)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The values outside [0, 1] test the clamping at both ends. NaN comes out as 255 in both calls
    // that use this band.
    const auto band = row<float>({-1.0f, 0.0f, 0.5f, 1.0f, 2.0f, nan});
    EXPECT_EQ(values(bandTo8Bit(band, 0.0f, 1.0f)), (std::vector<int>{0, 0, 127, 255, 255, 255}));
    // Both 0: the band's own range [-1, 2].
    EXPECT_EQ(values(bandTo8Bit(band, 0.0f, 0.0f)), (std::vector<int>{0, 85, 127, 170, 255, 255}));
    // Equal bounds above 1: min becomes max - 1.
    EXPECT_EQ(values(bandTo8Bit(row<float>({6.0f, 6.5f, 7.0f, 9.0f}), 7.0f, 7.0f)),
              (std::vector<int>{0, 127, 255, 255}));
    // (110 - 10) / 200 * 255 = 127.5 is cut to 127; 5 and 300 lie outside the range and are
    // clamped.
    EXPECT_EQ(values(bandTo8Bit(row<float>({10, 110, 5, 300}), 10.0f, 210.0f)), (std::vector<int>{0, 127, 0, 255}));
}
