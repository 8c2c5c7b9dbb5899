/*
 * Pins down the bicubic enlargement of small matrices and the splitting of a pattern into its even
 * and odd rows. The two are used together: a pattern is split, each half is zoomed on its own, and
 * the halves are interleaved again to image size. Expected values rest on corner-aligned sampling,
 * where the first and last output elements fall exactly on the first and last input elements.
 * Refused input is checked through the text that errorOf returns.
 */
#include "RadiometryTestSupport.h"
#include "radiometry/MatrixZoom.h"

#include <gmock/gmock.h>
#include <cmath>
#include <gtest/gtest.h>

using namespace kwarel::radiometry::optical;

using radiometry_test::errorOf;

namespace {

// Fills row by row whatever the storage order of the matrix, so the list reads as the matrix is
// written. The list must hold at least rows * cols values, since its length is not checked.
Matrix<double> matrix(int rows, int cols, std::initializer_list<double> values)
{
    Matrix<double> m(rows, cols);
    auto it = values.begin();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) m(r, c) = *it++;
    return m;
}


} // namespace

TEST(MatrixZoom, IdentityAndConstant)
{
    const auto m = matrix(2, 2, {0.5, 1.5, 2.5, 3.5});
    EXPECT_TRUE(zoomMatrix(m, 1).isApprox(m.cast<float>()));
    const Matrix<double> constant = Matrix<double>::Constant(3, 4, 7.0);
    const auto z = zoomMatrix(constant, 5);
    EXPECT_EQ(z.rows(), 15);
    EXPECT_EQ(z.cols(), 20);
    EXPECT_TRUE((z.array() - 7.0f).abs().maxCoeff() < 1e-5f);
}

TEST(MatrixZoom, ClampedStencilFlattensTheEnds)
{
    const auto z = zoomMatrix(matrix(2, 2, {0, 1, 2, 3}), 2);
    ASSERT_EQ(z.rows(), 4);
    EXPECT_FLOAT_EQ(z(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(z(0, 3), 1.0f);
    EXPECT_FLOAT_EQ(z(3, 0), 2.0f);
    EXPECT_FLOAT_EQ(z(3, 3), 3.0f);
    // Four output columns lie at 0, 1/3, 2/3 and 1. With the end values repeated, the stencil is
    // 0, 0, 1, 1 and the cubic is t/2 + 3t^2/2 - t^3: at 1/3 that is 1/6 + 1/6 - 1/27 = 8/27,
    // below the 9/27 of a straight line.
    EXPECT_NEAR(z(0, 1), 8.0 / 27.0, 1e-6);
    EXPECT_NEAR(z(0, 2), 19.0 / 27.0, 1e-6);
}

TEST(MatrixZoom, Errors)
{
    EXPECT_EQ(errorOf([] { zoomMatrix(Matrix<double>(Matrix<double>::Zero(1, 5)), 2); }), "Input matrix must be at least 2x2");
    // Both the size and the factor are bad here, so the text shows that the factor is checked
    // first.
    EXPECT_EQ(errorOf([] { zoomMatrix(Matrix<double>(Matrix<double>::Zero(1, 5)), 0); }), "Zoom factor must be greater than zero");
    const auto m = matrix(2, 2, {0, 1, 2, 3});
    EXPECT_EQ(errorOf([&] { bicubicSample(m, 1.0000001, 0.5); }),
              "column-wise coordinate of the extrapolated point must be within [0,1]");
    // NaN compares false with both bounds, so a check written as "below 0 or above 1" would let it
    // through; it has to be refused as well.
    EXPECT_EQ(errorOf([&] { bicubicSample(m, 0.5, std::nan("")); }),
              "row-wise coordinate of the extrapolated point must be within [0,1]");
    // The column-wise coordinate comes first: (1, 0) is the upper right element, 1. With the axes
    // swapped it would be 2.
    EXPECT_DOUBLE_EQ(bicubicSample(m, 1.0, 0.0), 1.0);
}

TEST(MatrixZoom, SplitAndInterleave)
{
    const Matrix<float> five = Matrix<float>::Random(5, 3);
    const auto [even, odd] = splitRowsByParity(five);
    // Rows 0, 2 and 4 go to the even half, rows 1 and 3 to the odd one.
    EXPECT_EQ(even.rows(), 3);
    EXPECT_EQ(odd.rows(), 2);
    EXPECT_TRUE(interleaveRows(even, odd).isApprox(five));
    const auto [one, none] = splitRowsByParity(Matrix<float>(Matrix<float>::Ones(1, 3)));
    EXPECT_EQ(one.rows(), 1);
    EXPECT_EQ(none.rows(), 0);
    // An odd pattern zoomed by 2 gives halves two rows apart: refused, never written past the end.
    EXPECT_THAT(errorOf([] { interleaveRows(Matrix<float>::Zero(6, 4), Matrix<float>::Zero(4, 4)); }),
                ::testing::HasSubstr("cannot be interleaved"));
    EXPECT_THAT(errorOf([] { interleaveRows(Matrix<float>::Zero(2, 4), Matrix<float>::Zero(2, 5)); }),
                ::testing::HasSubstr("cannot be interleaved"));
}

TEST(MatrixZoom, PatternToImageSize)
{
    // A Sequoia+ pattern of 6 x 8 blocks brought to a 960 x 1280 image: k = 1280 / 8.
    const Matrix<float> pattern = Matrix<float>::Random(6, 8);
    const auto [even, odd] = splitRowsByParity(pattern);
    // Each half is 3 x 8 and becomes 480 x 1280, so together they give 960 rows. Row 1 of the
    // result is the first row of the zoomed odd half, hence pattern(1, 0) at its start.
    const auto z = interleaveRows(zoomMatrix(even, 160), zoomMatrix(odd, 160));
    EXPECT_EQ(z.rows(), 960);
    EXPECT_EQ(z.cols(), 1280);
    EXPECT_FLOAT_EQ(z(0, 0), pattern(0, 0));
    EXPECT_FLOAT_EQ(z(1, 0), pattern(1, 0));
}

TEST(MatrixZoom, EveryElementIsTheBicubicSampleAtItsCornerAlignedPosition)
{
    // Unequal sides and a function that differs along rows and columns make a swapped axis
    // visible.
    Matrix<double> m(5, 7);
    for (Eigen::Index r = 0; r < m.rows(); ++r)
        for (Eigen::Index c = 0; c < m.cols(); ++c) m(r, c) = std::sin(0.7 * r) * 10.0 + std::cos(1.3 * c) * 3.0 + r * c;
    const auto z = zoomMatrix(m, 3);
    ASSERT_EQ(z.rows(), 15);
    ASSERT_EQ(z.cols(), 21);
    // Zooming 5 x 7 by 3 leaves 14 and 20 as the last indices, so dividing by them runs the
    // position from 0 to 1. The comparison is exact: the zoom has to compute in double and round
    // to float only at the end.
    for (Eigen::Index i = 0; i < z.rows(); ++i)
        for (Eigen::Index j = 0; j < z.cols(); ++j)
            ASSERT_EQ(z(i, j), static_cast<float>(bicubicSample(m, static_cast<double>(j) / 20.0,
                                                                static_cast<double>(i) / 14.0)))
                << i << " " << j;
}
