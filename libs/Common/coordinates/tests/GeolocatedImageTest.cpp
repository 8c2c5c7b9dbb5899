/*
 * Checks an image held together with its georeferencing: masking blanks pixels, cropping shrinks
 * the image, and size and translation of the units must follow. The failure cases pin what is left
 * behind when a call answers false.
 */
#include "coordinates/GeolocatedImage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corv::geoimage;
using namespace corv::image;

namespace {

// Pixels of 2 m with the upper left corner at (1000, 5000), so a crop shifts the origin by twice
// the number of columns and rows removed.
GeoImageTransformUnits units(std::int64_t rows, std::int64_t cols)
{
    const double gt[6] = {1000.0, 2.0, 0.0, 5000.0, 0.0, -2.0};
    return GeoImageTransformUnits("EPSG:32632", matrixFromGeoTransform(gt), rows, cols);
}

template <class T>
std::unique_ptr<ImageBase> makeImage(std::size_t bands, std::int64_t rows, std::int64_t cols, T fill)
{
    auto image = std::make_unique<Image<T>>();
    image->resizeFilled(bands, rows, cols, true, fill);
    return image;
}

} // namespace

TEST(GeolocatedImageTest, UnitsTakeTheImageSize)
{
    // The image is 30 by 40, so the 10 by 10 passed with the units is overruled. Without an image
    // the given size stays.
    const GeolocatedImage g(makeImage<std::uint8_t>(1, 30, 40, 0), units(10, 10));
    EXPECT_EQ(g.units().rows, 30);
    EXPECT_EQ(g.units().cols, 40);
    EXPECT_EQ(g.units().matrix(), units(10, 10).matrix());
    const GeolocatedImage empty(nullptr, units(10, 10));
    EXPECT_EQ(empty.units().rows, 10);
    EXPECT_EQ(empty.image(), nullptr);
}

TEST(GeolocatedImageTest, MaskAndCropToTheMaskBox)
{
    GeolocatedImage g(makeImage<std::uint16_t>(1, 20, 10, 9), units(0, 0));
    MaskMatrix mask = MaskMatrix::Zero(20, 10);
    // Ones in rows 5 to 9 and columns 2 to 3. The single zero at (7, 2) lies inside the box and
    // becomes pixel (2, 0) after the crop.
    mask.block(5, 2, 5, 2).setOnes();
    mask(7, 2) = 0;
    ASSERT_TRUE(g.maskAndCrop(mask, false));
    ASSERT_NE(g.image(), nullptr);
    EXPECT_EQ(g.image()->rows(), 5);
    EXPECT_EQ(g.image()->cols(), 2);
    EXPECT_EQ(g.units().rows, 5);
    EXPECT_EQ(g.units().cols, 2);
    // The translation moved by 2 columns and 5 rows of 2 m pixels.
    EXPECT_DOUBLE_EQ(g.units().matrix()(0, 2), 1004.0);
    EXPECT_DOUBLE_EQ(g.units().matrix()(1, 2), 4990.0);
    const auto& cropped = imageCast<std::uint16_t>(*g.image());
    ASSERT_EQ(cropped.bandCount(), 2u); // the Alpha band was added by the mask
    EXPECT_EQ(cropped.band(1).type, BandType::Alpha);
    EXPECT_EQ(cropped.band(0).pixels(2, 0), 0);
    EXPECT_EQ(cropped.band(1).pixels(2, 0), 0);
    EXPECT_EQ(cropped.band(0).pixels(0, 0), 9);
    // Kept pixels are fully opaque, which is the largest value of the 16-bit pixel type.
    EXPECT_EQ(cropped.band(1).pixels(0, 0), 65535);
}

TEST(GeolocatedImageTest, OneBandFloatImagesGetNoData)
{
    GeolocatedImage g(makeImage<float>(1, 2, 2, 3.0f), units(0, 0));
    MaskMatrix mask(2, 2);
    mask << 1, 0, 1, 1;
    // With the flag set, a one-band float image marks masked pixels as NaN instead of gaining an
    // Alpha band.
    ASSERT_TRUE(g.maskOutside(mask, true));
    const auto& image = imageCast<float>(*g.image());
    EXPECT_EQ(image.bandCount(), 1u);
    EXPECT_TRUE(std::isnan(image.band(0).pixels(0, 1)));
    EXPECT_EQ(image.band(0).pixels(1, 1), 3.0f);
}

TEST(GeolocatedImageTest, FailuresLeaveTheImage)
{
    GeolocatedImage g(makeImage<std::uint8_t>(1, 4, 4, 1), units(0, 0));
    // A mask of the wrong size is refused before anything is touched, so no Alpha band appears.
    EXPECT_FALSE(g.maskAndCrop(MaskMatrix::Ones(3, 4), false));
    EXPECT_EQ(g.image()->bandCount(), 1u);
    // An all-zero mask has no bounding box to crop to, hence the false.
    EXPECT_FALSE(g.maskAndCrop(MaskMatrix::Zero(4, 4), false));
    EXPECT_EQ(g.image()->rows(), 4); // masked but not cropped
    EXPECT_EQ(g.units().rows, 4);
    // Ownership passes to the caller; later mask calls find no image and answer false.
    auto released = g.releaseImage();
    EXPECT_EQ(released->rows(), 4);
    EXPECT_EQ(g.image(), nullptr);
    EXPECT_FALSE(g.maskAndCrop(MaskMatrix::Ones(4, 4), true));
}

TEST(GeolocatedImageTest, MaskBoundingBox)
{
    MaskMatrix mask = MaskMatrix::Zero(3, 4);
    EXPECT_FALSE(maskBoundingBox(mask));
    // Any non-zero value counts as set, not just 1. The limits found are inclusive: rows 1 to 2
    // and columns 1 to 3.
    mask(2, 3) = 5;
    mask(1, 1) = 1;
    const auto box = maskBoundingBox(mask);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->firstRow, 1);
    EXPECT_EQ(box->lastRow, 2);
    EXPECT_EQ(box->firstCol, 1);
    EXPECT_EQ(box->lastCol, 3);
}
