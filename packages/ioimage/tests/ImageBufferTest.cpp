/*
 * Covers the value types that carry decoded pixels, without touching any file. A MemoryLayout
 * turns rows, columns and channels into byte positions, an ImageBuffer owns memory of the length
 * the layout asks for, and an Image joins such a buffer with properties that must agree with it.
 * The remaining tests fix the exception hierarchy, pixel sizes and ranges, and the exact text
 * forms.
 */
#include "ioimage/Errors.h"
#include "ioimage/Image.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace kwarel::ioimage;

TEST(ImageErrors, HierarchyLetsCallersCatchCoarsely)
{
    // The ExifError handler has to come first: it is an Exception as well, so the reverse order
    // would report everything as "Exception".
    auto caughtAs = [](auto thrower) {
        try {
            thrower();
        } catch (const ExifError&) {
            return std::string("ExifError");
        } catch (const Exception&) {
            return std::string("Exception");
        }
        return std::string("none");
    };
    EXPECT_EQ(caughtAs([] { throw InvalidExifKeyFormat("x"); }), "ExifError");
    EXPECT_EQ(caughtAs([] { throw ExifWritingException("x"); }), "ExifError");
    EXPECT_EQ(caughtAs([] { throw FormatError("x"); }), "Exception");
    EXPECT_EQ(caughtAs([] { throw FileAccessError("x"); }), "Exception");
    const FormatError original("message");
    const FormatError copy(original);
    EXPECT_STREQ(copy.what(), "message");
}

TEST(PixelTypes, SizesAndRanges)
{
    // Twelve-bit samples occupy two whole bytes; only their range differs, ending at 2^12 - 1 =
    // 4095.
    EXPECT_EQ(pixelSize(PixelType::UInt12), 2);
    EXPECT_EQ(pixelSize(PixelType::UInt16), 2);
    EXPECT_EQ(pixelRange(PixelType::Float32), (PixelRange{-3.4028235e38f, 3.4028235e38f}));
    EXPECT_EQ(pixelRange(PixelType::UInt12), (PixelRange{0, 4095}));
    EXPECT_THROW(pixelSize(static_cast<PixelType>(4)), UnknownPixelType);
}

TEST(MemoryLayout, JpegAndGdalShapes)
{
    // Three channels in steps of four bytes: a row takes 640 * 4 = 2560 bytes.
    const MemoryLayout jpeg(BasicImageProperties{PixelType::UInt8, 640, 480, 3}, MemoryOrder::PixelInterleaved, 4,
                            {2, 1, 0});
    EXPECT_EQ(jpeg.rowStride, 2560);
    EXPECT_EQ(jpeg.bufferLength(), 4 * 640 * 480);
    // A row is 100 * 2 = 200 bytes and a band 200 * 50 = 10000, so channel 2 starts at 20000 and
    // the total is 30000.
    const MemoryLayout gdal(BasicImageProperties{PixelType::UInt16, 100, 50, 3}, MemoryOrder::BandSequential, 1,
                            {0, 1, 2});
    EXPECT_EQ(gdal.rowStride, 200);
    EXPECT_EQ(gdal.bufferLength(), 30000);
    EXPECT_EQ(gdal.channelOffset(2), 20000);
    // The last argument is the row alignment: 10 bytes are rounded up to the next multiple of 8.
    const MemoryLayout aligned(1, 10, 1, MemoryOrder::BandSequential, 1, 1, {0}, 8);
    EXPECT_EQ(aligned.rowStride, 16);
}

TEST(MemoryLayout, TextForm)
{
    std::ostringstream text;
    text << MemoryLayout(2, 3, 3, MemoryOrder::PixelInterleaved, 1, 4, {2, 1, 0});
    EXPECT_EQ(text.str(), "rowCount = 2\ncolumnCount = 3\nchannelCount = 3\nmemoryOrder = 1\npixelSize = 1\n"
                          "bandStride = 4\nchannelsOrder = { 2 1 0 }\nrowStride = 12\n");
}

TEST(ImageBuffer, InjectedMemoryMustMatchTheLayout)
{
    const MemoryLayout layout(2, 2, 1, MemoryOrder::BandSequential, 1, 1, {0});
    // The layout needs 2 * 2 = 4 bytes, so 3 are refused.
    EXPECT_THROW(ImageBuffer(layout, std::unique_ptr<uint8_t[]>(new uint8_t[3]), 3), InvalidArguments);
    ImageBuffer zero(layout, ImageBuffer::ZeroFilled{});
    ImageBuffer copy(zero);
    EXPECT_EQ(copy, zero);
    // Copies own their memory; a write to one must not show in the other.
    copy.data()[0] = 7;
    EXPECT_NE(copy, zero);
    ImageBuffer moved(std::move(copy));
    // Reading the moved-from buffer is intended: it must report itself as empty.
    EXPECT_EQ(copy.length(), 0);
    EXPECT_EQ(moved.data()[0], 7);
}

TEST(Image, PropertiesMustAgreeWithTheBuffer)
{
    ImageProperties properties;
    // Assigns only the base part. Width comes before height here, while MemoryLayout takes rows
    // first, so both describe 4 by 2 pixels.
    static_cast<BasicImageProperties&>(properties) = {PixelType::UInt8, 4, 2, 4};
    const ImageBuffer threeChannels(MemoryLayout(2, 4, 3, MemoryOrder::BandSequential, 1, 1, {0, 1, 2}));
    EXPECT_THROW(Image(properties, threeChannels), InvalidArguments);
    properties.channels = 3;
    // The channel count now agrees, but the order names two of the three channels.
    const ImageBuffer shortOrder(MemoryLayout(2, 4, 3, MemoryOrder::BandSequential, 1, 1, {0, 1}));
    EXPECT_THROW(Image(properties, shortOrder), InvalidArguments);
    Image a(properties, threeChannels);
    Image b(properties, threeChannels);
    b.properties().georeference = Georeference{"EPSG:4326", AffineTransformation::Identity()};
    EXPECT_EQ(a, b);  // the georeference is not compared
}

TEST(ImageTextForms, PropertiesAndGeoreference)
{
    std::ostringstream basic;
    basic << BasicImageProperties{PixelType::UInt8, 640, 480, 3};
    EXPECT_EQ(basic.str(), "Pixel type: 0 width: 640 height: 480 channels: 3");
    std::ostringstream georeference;
    georeference << Georeference{"", AffineTransformation::Identity()};
    EXPECT_EQ(georeference.str(), "Coordinate system:  affine transformation: 1 0 0\n0 1 0");
    // x is 100 + 10 * 0.5 = 105 and y is 200 - 20 * 0.5 = 190: y falls as the row number grows.
    const auto m = northUpAffine(100, 200, 0.5);
    EXPECT_EQ(m * Eigen::Vector3d(10, 20, 1), Eigen::Vector2d(105, 190));
}
