/*
 * Tests the typed Image and its untyped base ImageBase, along with the helpers for band lists and
 * the conversion of float bands to bytes. An image is a list of bands of one common size, each
 * with a pixel matrix and a description; the tests size it, label the bands, and then look up,
 * add, remove, mask, copy or move them. Several calls go through an ImageBase reference and are
 * checked on the typed image, which shows that both work on the same data. Failures are checked by
 * exception or return value, and in places also for leaving the pixels alone.
 */
#include "image/ByteConversion.h"
#include "image/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_map>

using namespace corv::image;

namespace {

// The types are set after sizing because sizing resets them to Unknown.
template <class T>
Image<T> imageWithTypes(std::int64_t rows, std::int64_t cols, std::vector<BandType> types, T fill = T(0))
{
    Image<T> image;
    image.resizeFilled(types.size(), rows, cols, true, fill);
    for (std::size_t i = 0; i < types.size(); ++i)
        image.band(i).type = types[i];
    return image;
}

} // namespace

TEST(ImageTest, ResizeAllocatesZerosAndForgetsTypes)
{
    Image<std::uint8_t> image;
    image.resize(3, 100, 200, true);
    ASSERT_EQ(image.bandCount(), 3u);
    EXPECT_EQ(image.rows(), 100);
    EXPECT_EQ(image.cols(), 200);
    for (const auto& b : image.bands()) {
        EXPECT_EQ(b.type, BandType::Unknown);
        EXPECT_EQ(b.pixels.rows(), 100);
        EXPECT_EQ(b.pixels.cols(), 200);
        EXPECT_EQ(b.pixels.maxCoeff(), 0);
    }
    image.band(0).pixels(5, 6) = 9;
    image.band(1).type = BandType::Red;
    // Kept to compare addresses after the last resize.
    const auto* storage = image.band(0).pixels.data();
    // Without allocation the remaining bands keep their pixels, as the 9 shows, but their types
    // are forgotten all the same.
    image.resize(2, 100, 200, false);
    ASSERT_EQ(image.bandCount(), 2u);
    EXPECT_EQ(image.band(0).pixels(5, 6), 9);
    EXPECT_EQ(image.band(1).type, BandType::Unknown);
    // Storage of the right size is reused with allocation too.
    image.resizeFilled(2, 200, 100, true, 1);
    // 100 × 200 and 200 × 100 are both 20000 pixels, so the block still fits although the shape
    // differs.
    EXPECT_EQ(image.band(0).pixels.data(), storage);
}

TEST(ImageTest, ResizeFilledSetsEveryPixel)
{
    Image<std::uint16_t> image;
    image.resizeFilled(1, 2, 2, true, 7);
    EXPECT_EQ(image.band(0).pixels, (Matrix<std::uint16_t>::Constant(2, 2, 7)));
}

TEST(ImageTest, BaseResizeWithFillConvertsTheValue)
{
    Image<std::uint8_t> bytes;
    ImageBase& base = bytes;
    // The base takes the fill value as a double, whatever the pixel type. For bytes it is clamped:
    // 300.7 becomes 255, and -4 below becomes 0.
    base.resize(2, 1, 2, true, 300.7);
    EXPECT_EQ(bytes.band(1).pixels(0, 1), 255);
    base.resize(1, 1, 1, true, -4.0);
    EXPECT_EQ(bytes.band(0).pixels(0, 0), 0);
    Image<float> floats;
    static_cast<ImageBase&>(floats).resize(1, 1, 1, true, 2.5);
    EXPECT_EQ(floats.band(0).pixels(0, 0), 2.5f);
    Image<std::int32_t> ints;
    ints.resize(1, 1, 1, true, -7.9);
    // The fraction is cut towards zero; rounding or flooring would give -8.
    EXPECT_EQ(ints.band(0).pixels(0, 0), -7);
}

TEST(ImageTest, ResizeOverflowThrowsBadAlloc)
{
    Image<float> image;
    // 2^40 × 2^40 = 2^80 does not fit in 64 bits. A wrapped product would be 0 and pass for an
    // empty image, so the overflow has to be noticed before allocating.
    EXPECT_THROW(image.resize(1, std::int64_t(1) << 40, std::int64_t(1) << 40, true), std::bad_alloc);
}

TEST(ImageTest, CountsAndMemory)
{
    auto image = imageWithTypes<std::uint16_t>(1000, 1000, {BandType::Red, BandType::Green, BandType::Blue});
    // 3 bands × 1000000 pixels × 2 bytes = 6000000 bytes, and 6000000 / 1024 = 5859.4 is cut to
    // 5859.
    EXPECT_EQ(image.memoryKiB(), 5859);
    image.ensureBand(BandType::Alpha);
    // Alpha counts as a band but not as a colour band.
    EXPECT_EQ(image.colorBandCount(), 3u);
    EXPECT_EQ(image.bandCount(), 4u);
    EXPECT_EQ(image.dimensions(), DimensionsT(1000, 1000));
    EXPECT_EQ(image.pixelType(), UInt16);
    // Gives an image of the same pixel type through the base interface, without bands or size.
    auto empty = image.createEmpty();
    EXPECT_EQ(empty->pixelType(), UInt16);
    EXPECT_EQ(empty->bandCount(), 0u);
    EXPECT_EQ(empty->rows(), 0);
}

TEST(ImageTest, BandLookup)
{
    auto image = imageWithTypes<float>(2, 2, {BandType::GreenNarrow, BandType::Green});
    EXPECT_FALSE(image.hasBand(BandType::Nir));
    EXPECT_THROW(image.bandIndex(BandType::Nir), NonExistentBandError);
    // The order of the requested types decides, not the order of the bands: Green wins at index 1
    // although GreenNarrow is stored first. Swapping the request swaps the answer.
    EXPECT_EQ(image.firstBandIndexOfTypes({BandType::Green, BandType::GreenNarrow}), 1u);
    EXPECT_EQ(image.firstBandIndexOfTypes({BandType::GreenNarrow, BandType::Green}), 0u);
    // An empty request matches nothing. This lookup throws for it, while hasAnyBandOfTypes simply
    // answers false.
    EXPECT_THROW(image.firstBandIndexOfTypes({}), NonExistentBandError);
    const ImageBase& base = image;
    EXPECT_EQ(base.bandIndex(BandType::Green), 1u);
    EXPECT_THROW(base.bandIndex(BandType::Alpha), NonExistentBandError);
    EXPECT_FALSE(image.hasAnyBandOfTypes({}));
    EXPECT_TRUE(image.hasAnyBandOfTypes({BandType::Nir, BandType::Green}));
}

TEST(ImageTest, MissingBandErrorHasNoTextOfItsOwn)
{
    // Only the standard exception's own text: callers that report it say which band was missing.
    EXPECT_STREQ(NonExistentBandError().what(), std::exception().what());
    EXPECT_STREQ(ImageError().what(), std::exception().what());
    // Binding the temporary to a const reference keeps it alive to the end of the test, so the
    // cast below sees a live object.
    const ImageError& asBase = NonExistentBandError();
    EXPECT_NE(dynamic_cast<const NonExistentBandError*>(&asBase), nullptr);
}

TEST(ImageTest, EnsureBandAppendsOpaqueAlphaOnce)
{
    auto image = imageWithTypes<float>(2, 3, {BandType::Gray});
    auto& alpha = image.ensureBand(BandType::Alpha);
    EXPECT_EQ(alpha.pixels, (Matrix<float>::Constant(2, 3, 255.0f)));
    // The returned reference is the stored band, so this edit must survive the second ensureBand,
    // which finds the band and neither adds nor refills it.
    alpha.pixels(0, 0) = 3;
    EXPECT_EQ(image.ensureBand(BandType::Alpha).pixels(0, 0), 3);
    EXPECT_EQ(image.bandCount(), 2u);

    Image<std::int32_t> ints = imageWithTypes<std::int32_t>(1, 1, {BandType::Gray});
    // The opaque value depends on the pixel type: 255 for float, but the largest value for 32-bit
    // integers. Other bands start at 0.
    EXPECT_EQ(ints.ensureBand(BandType::Alpha).pixels(0, 0), 2147483647);
    EXPECT_EQ(ints.ensureBand(BandType::Nir).pixels(0, 0), 0);
}

TEST(ImageTest, RemoveBandsOfTypeKeepsOrder)
{
    auto image = imageWithTypes<std::uint8_t>(1, 1, {BandType::Alpha, BandType::Red, BandType::Alpha, BandType::Blue});
    // Both Alpha bands go, not only the first, and the rest close up in their old order.
    image.removeBandsOfType(BandType::Alpha);
    ASSERT_EQ(image.bandCount(), 2u);
    EXPECT_EQ(image.band(0).type, BandType::Red);
    EXPECT_EQ(image.band(1).type, BandType::Blue);
    // The same through the untyped image, for every pixel type.
    auto floats = imageWithTypes<float>(1, 1, {BandType::Nir, BandType::Garbage, BandType::Red, BandType::Garbage});
    ImageBase& base = floats;
    base.removeBands(BandType::Garbage);
    ASSERT_EQ(base.bandCount(), 2u);
    EXPECT_EQ(floats.band(0).type, BandType::Nir);
    EXPECT_EQ(floats.band(1).type, BandType::Red);
    base.removeBands(BandType::Blue);  // none of that type: nothing changes
    EXPECT_EQ(base.bandCount(), 2u);
}

TEST(ImageTest, CastToWrongPixelTypeNamesBothTypes)
{
    Image<std::uint8_t> image;
    ImageBase& base = image;
    try {
        imageCast<float>(base);
        FAIL();
    } catch (const BadImageCast& e) {
        EXPECT_STREQ(e.what(), "bad image cast, expected float32, was uint8");
        // The codes behind the two names in the message: 0 for uint8 and 2 for float32.
        EXPECT_EQ(e.actual(), 0);
        EXPECT_EQ(e.expected(), 2);
    }
    // A code without a type name cannot be spelled out, so the message falls back to a fixed text.
    EXPECT_STREQ(BadImageCast(7, 1).what(), "very bad Image cast");
    // A matching cast returns the same object and not a copy.
    EXPECT_EQ(&imageCast<std::uint8_t>(base), &image);
    EXPECT_THROW(base.asFloat(), std::bad_cast);
}

TEST(ImageTest, SetPixelValues)
{
    auto image = imageWithTypes<std::uint8_t>(10, 10, {BandType::Red, BandType::Green, BandType::Blue});
    // The coordinate is row, then column. Two values for three bands are allowed, and the third
    // band stays as it was.
    image.setPixelValues(PixelCoordT(5, 7), {1, 2});
    EXPECT_EQ(image.band(0).pixels(5, 7), 1);
    EXPECT_EQ(image.band(1).pixels(5, 7), 2);
    EXPECT_EQ(image.band(2).pixels(5, 7), 0);
    // A sum of 1 shows that no other pixel was written. The cast to int matters because a sum in
    // bytes would wrap at 256.
    EXPECT_EQ(image.band(0).pixels.cast<int>().sum(), 1);
    try {
        image.setPixelValues(PixelCoordT(0, 0), {9, 9, 9, 9});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "more values than image layers given");
    }
    // The number of values is checked before any is stored, so the first band is still 0.
    EXPECT_EQ(image.band(0).pixels(0, 0), 0);
    // Row 10 is one past the last row.
    EXPECT_THROW(image.setPixelValues(PixelCoordT(10, 0), {1}), std::out_of_range);
}

TEST(ImageTest, SetBandInfos)
{
    auto image = imageWithTypes<float>(1, 1, {BandType::Unknown, BandType::Unknown});
    image.band(0).pixels(0, 0) = 4;
    image.setBandInfos({{BandType::Red, 668, 14, "r"}, {BandType::Nir, 840, 40, ""}});
    EXPECT_EQ(image.band(0).info(), (BandInfo{BandType::Red, 668, 14, "r"}));
    // New descriptions leave the pixels alone.
    EXPECT_EQ(image.band(0).pixels(0, 0), 4);
    // A longer list fills what exists instead of writing past the bands.
    ImageBase& base = image;
    base.setBandInfos({{BandType::Gray}, {BandType::Gray}, {BandType::Gray}});
    EXPECT_EQ(image.bandCount(), 2u);
    EXPECT_EQ(image.band(1).type, BandType::Gray);
}

TEST(ImageTest, CopyRegionCopiesBlockAndDescriptions)
{
    Image<std::int32_t> image;
    image.resize(2, 4, 5, true);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            // The value encodes its position, so 24 can only come from row 2, column 4. The second
            // band holds the negative, which would expose mixed-up bands.
            image.band(0).pixels(r, c) = r * 10 + c;
            image.band(1).pixels(r, c) = -(r * 10 + c);
        }
    image.setBandInfos({{BandType::Dsm, 0, 0, "h"}, {BandType::Alpha}});
    Image<std::int32_t> tile;
    image.copyRegionTo(PixelCoordT(1, 2), DimensionsT(2, 3), tile);
    ASSERT_EQ(tile.bandCount(), 2u);
    EXPECT_EQ(tile.dimensions(), DimensionsT(2, 3));
    EXPECT_EQ(tile.band(0).info(), (BandInfo{BandType::Dsm, 0, 0, "h"}));
    EXPECT_EQ(tile.band(0).pixels(0, 0), 12);
    // Row 1, column 2 of the tile is row 1 + 1, column 2 + 2 of the source.
    EXPECT_EQ(tile.band(0).pixels(1, 2), 24);
    EXPECT_EQ(tile.band(1).pixels(1, 2), -24);

    Image<float> wrong;
    // The target must have the source's pixel type; nothing is converted.
    EXPECT_THROW(image.copyRegionTo(PixelCoordT(0, 0), DimensionsT(1, 1), wrong), BadImageCast);

    // Source and target are one object here, so the block has to be read before the image shrinks.
    // Its corners come from row 2, column 1 (21) and row 3, column 2 (32).
    image.copyRegionTo(PixelCoordT(2, 1), DimensionsT(2, 2), image);
    EXPECT_EQ(image.dimensions(), DimensionsT(2, 2));
    EXPECT_EQ(image.band(0).pixels(0, 0), 21);
    EXPECT_EQ(image.band(0).pixels(1, 1), 32);
    EXPECT_EQ(image.band(0).type, BandType::Dsm);
}

TEST(ImageTest, CopyRegionOutsideTheImageThrows)
{
    Image<std::uint8_t> image;
    image.resize(1, 4, 4, true);
    Image<std::uint8_t> tile;
    // In turn: past the last row, past the last column, a negative origin, a negative size, and a
    // block larger than the image.
    const std::vector<std::pair<PixelCoordT, DimensionsT>> bad = {
        {PixelCoordT(3, 0), DimensionsT(2, 1)}, {PixelCoordT(0, 3), DimensionsT(1, 2)},
        {PixelCoordT(-1, 0), DimensionsT(1, 1)}, {PixelCoordT(0, 0), DimensionsT(-1, 1)},
        {PixelCoordT(0, 0), DimensionsT(5, 4)}};
    for (const auto& [origin, size] : bad)
        EXPECT_THROW(image.copyRegionTo(origin, size, tile), std::out_of_range) << origin.transpose();
    // An empty block just past the last pixel is still inside, as 4 + 0 does not exceed 4.
    image.copyRegionTo(PixelCoordT(4, 4), DimensionsT(0, 0), tile);
    EXPECT_EQ(tile.rows(), 0);
}

TEST(ImageTest, ApplyMask)
{
    auto image = imageWithTypes<std::uint8_t>(1, 3, {BandType::Red}, 100);
    // This has as many pixels as the image but the wrong shape. The call must return false without
    // adding an Alpha band.
    MaskMatrix wrong = MaskMatrix::Ones(3, 1);
    EXPECT_FALSE(image.applyMask(wrong, true));
    EXPECT_EQ(image.bandCount(), 1u);

    MaskMatrix mask(1, 3);
    mask << 1, 0, 1;
    // With false the colours stay and only Alpha, added here because it is missing, takes up the
    // mask. With true, as below, colours are also set to 0 where the mask is 0.
    EXPECT_TRUE(image.applyMask(mask, false));
    ASSERT_EQ(image.bandCount(), 2u);
    EXPECT_EQ(image.band(0).pixels, (Matrix<std::uint8_t>::Constant(1, 3, 100)));
    Matrix<std::uint8_t> alpha(1, 3);
    alpha << 255, 0, 255;
    EXPECT_EQ(image.band(1).pixels, alpha);

    image.band(1).pixels(0, 2) = 50; // the old Alpha is kept where the mask is set
    mask << 0, 1, 1;
    ImageBase& base = image;
    EXPECT_TRUE(base.applyMask(mask, true));
    Matrix<std::uint8_t> red(1, 3);
    red << 0, 100, 100;
    EXPECT_EQ(image.band(0).pixels, red);
    // Masks add up, as a set mask pixel never raises an existing Alpha. The old 255, 0, 50 under
    // the mask 0, 1, 1 gives 0, 0, 50.
    alpha << 0, 0, 50;
    EXPECT_EQ(image.band(1).pixels, alpha);
}

TEST(ImageTest, FillOutsideMaskOnlyForFloatColourBands)
{
    MaskMatrix mask(1, 2);
    mask << 0, 1;
    auto bytes = imageWithTypes<std::uint8_t>(1, 2, {BandType::Gray}, 3);
    // The call returns false when it has nothing to fill: here for byte pixels, and next for a
    // float image that has only Alpha.
    EXPECT_FALSE(bytes.fillOutsideMask(mask, 0));
    auto onlyAlpha = imageWithTypes<float>(1, 2, {BandType::Alpha}, 3);
    EXPECT_FALSE(onlyAlpha.fillOutsideMask(mask, 0));

    auto floats = imageWithTypes<float>(1, 2, {BandType::Dsm, BandType::Alpha}, 3);
    ImageBase& base = floats;
    // The untyped counterpart of fillOutsideMask. NaN goes where the mask is 0, in the Dsm band
    // only; Alpha keeps its 3.
    EXPECT_TRUE(base.maskWithValue(mask, std::nanf("")));
    EXPECT_TRUE(std::isnan(floats.band(0).pixels(0, 0)));
    EXPECT_EQ(floats.band(0).pixels(0, 1), 3);
    EXPECT_EQ(floats.band(1).pixels(0, 0), 3);
}

TEST(ImageTest, MovesTakeTheBands)
{
    auto a = imageWithTypes<float>(2, 3, {BandType::Red, BandType::Nir}, 1);
    const float* storage = a.band(0).pixels.data();
    Image<float> b(std::move(a));
    EXPECT_EQ(b.bandCount(), 2u);
    EXPECT_EQ(b.band(0).pixels.data(), storage);
    // The source must end up empty with size 0. C++ itself only promises some valid state after a
    // move, so this is the class's own rule.
    EXPECT_EQ(a.bandCount(), 0u);
    EXPECT_EQ(a.rows(), 0);
    Image<float>& self = b;
    // This is a self-move, which must not release the bands before taking them over.
    b = std::move(self);
    EXPECT_EQ(b.bandCount(), 2u);
    std::vector<Image<float>> images;
    images.push_back(std::move(b));
    // Growing the vector may relocate the first image. The unchanged address below shows that it
    // is then moved and its pixels are not copied.
    images.emplace_back();
    EXPECT_EQ(images[0].band(0).pixels.data(), storage);
}

TEST(ImageTest, OneBandMatrixConstructor)
{
    Matrix<std::uint16_t> m(2, 3);
    m << 1, 2, 3, 4, 5, 6;
    Image<std::uint16_t> image(m);
    EXPECT_EQ(image.bandCount(), 1u);
    EXPECT_EQ(image.rows(), 2);
    EXPECT_EQ(image.cols(), 3);
    EXPECT_EQ(image.band(0).type, BandType::Unknown);
    EXPECT_EQ(image.band(0).pixels, m);
}

TEST(ImageTest, BandTypeNamesAndListHelpers)
{
    // Numbers without a named type, above or below the known ones, give an empty name instead of
    // failing.
    EXPECT_EQ(bandTypeName(static_cast<BandType>(18)), "");
    EXPECT_EQ(bandTypeName(static_cast<BandType>(-1)), "");
    // The narrow variant shares its name with the plain one, so a name does not identify a type.
    EXPECT_EQ(bandTypeName(BandType::RedNarrow), "Red");
    EXPECT_EQ(bandTypeName(BandType::ThermalIr), "Thermal IR");
    EXPECT_EQ(bandTypeName(BandType::Index), "Index");
    const std::vector<BandInfo> infos = {{BandType::Nir}, {BandType::RedNarrow}, {BandType::Red}};
    EXPECT_TRUE(hasBandType(infos, BandType::Red));
    EXPECT_FALSE(hasAnyBandType(infos, {}));
    // The list's size means not found, so a caller must compare with it before using the result as
    // an index.
    EXPECT_EQ(bandIndexOfType(infos, BandType::Blue), 3u);
    EXPECT_EQ(firstBandOfTypes(infos, {BandType::Red, BandType::RedNarrow}), 2u);
    EXPECT_EQ(firstBandOfTypes(infos, {BandType::Blue}), 3u);
    EXPECT_EQ(findBandInfo(infos, BandType::RedNarrow), std::make_pair(true, std::size_t(1)));
    EXPECT_FALSE(findBandInfo(infos, BandType::Alpha).first);
}

TEST(ImageTest, PreferredBandTypesPickOneBandOfACapture)
{
    ASSERT_EQ(preferredBandTypes.size(), 11u);
    EXPECT_EQ(preferredBandTypes.front(), BandType::Panchromatic);
    EXPECT_EQ(preferredBandTypes.back(), BandType::ThermalIr);
    struct Case {
        std::vector<BandInfo> bands;
        // Index of the expected band, or the number of bands if none is of a listed type.
        std::size_t chosen;
    };
    // The rank in preferredBandTypes decides, not the position among the bands: Green beats Red
    // and Blue, and Nir beats RedEdge.
    const std::vector<Case> cases = {
        {{{BandType::Red}, {BandType::Green}, {BandType::Blue}}, 1},
        {{{BandType::RedEdge}, {BandType::Nir}}, 1},
        {{{BandType::ThermalIr}}, 0},
        {{{BandType::Nir}, {BandType::Red}, {BandType::Panchromatic}, {BandType::Green}}, 2},
        {{{BandType::GreenNarrow}, {BandType::Green}}, 1},  // Green ranks before its narrow variant
        {{{BandType::Red}, {BandType::Red}}, 0},            // equal rank: the first band wins
        {{{BandType::Alpha}, {BandType::Custom}}, 2},       // no listed kind: the band count
        {{}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstBandOfTypes(c.bands, preferredBandTypes), c.chosen);
}

TEST(ImageTest, PixelCoordIsAHashKey)
{
    // This needs a std::hash for PixelCoordT and an equality that tells row from column, or (1, 2)
    // and (2, 1) would share an entry.
    std::unordered_map<PixelCoordT, int> labels;
    labels[PixelCoordT(1, 2)] = 3;
    labels[PixelCoordT(2, 1)] = 4;
    EXPECT_EQ(labels.at(PixelCoordT(1, 2)), 3);
    EXPECT_EQ(labels.size(), 2u);
}

TEST(ImageTest, FloatBandsRenderToBytesOverTheirRange)
{
    Matrix<float> band(1, 7);
    band << 0.0f, 1.25f, 2.5f, 9.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0.01f;
    // [0, 2.5]: at and above the top 255, otherwise the integer part of v × 102
    Matrix<std::uint8_t> expected(1, 7);
    // 1.25 × 102 = 127.5 gives 127 and 0.01 × 102 = 1.02 gives 1. Both -1, which is below the
    // range, and NaN give 0.
    expected << 0, 127, 255, 255, 0, 0, 1;
    EXPECT_EQ(toUint8Band(band, 0.0f, 2.5f), expected);
    // own finite range [-1, 9]: (v + 1) × 25.5
    expected << 25, 57, 89, 255, 0, 0, 25;
    // Limits of 0 and 0 ask for the band's own range, in which the NaN does not count. 1.25 gives
    // 2.25 × 25.5 = 57.375, cut to 57.
    EXPECT_EQ(toUint8Band(band, 0.0f, 0.0f), expected);
    // an empty range below [max - 1, max], or [0, max] when max is at most 1
    Matrix<float> flat(1, 3);
    flat << 4.0f, 4.5f, 5.0f;
    Matrix<std::uint8_t> flatExpected(1, 3);
    flatExpected << 0, 0, 0;
    // The limits 3 and 3 become [2, 3], and all three values are at or above its top.
    EXPECT_EQ(toUint8Band(flat, 3.0f, 3.0f), flatExpected.setConstant(255));
    // setConstant changed the matrix in place, so it is filled again. Over [4, 5] the middle value
    // gives 0.5 × 255 = 127.5, cut to 127.
    flatExpected << 0, 127, 255;
    EXPECT_EQ(toUint8Band(flat, 5.0f, 5.0f), flatExpected);
    Matrix<float> unit(1, 2);
    unit << 0.25f, 0.5f;
    Matrix<std::uint8_t> unitExpected(1, 2);
    // 0.25 × 255 = 63.75 and 0.5 × 255 = 127.5 are cut to 63 and 127.
    unitExpected << 63, 127;
    EXPECT_EQ(toUint8Band(unit, 0.5f, 0.5f), unitExpected);
    // a band of one value is its own empty range
    EXPECT_EQ(toUint8Band(flat.setConstant(7.0f), 0.0f, 0.0f), flatExpected.setConstant(255));
}
