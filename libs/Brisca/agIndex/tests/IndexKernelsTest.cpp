/*
 * Tests the index kernels in memory, without files, on one-row tiles in which a column is one
 * pixel case. tile builds the input from a table of numbers, and index runs computeIndexTile on it
 * and returns the output pixels. Around these the tests check which bands a kind reads, the guards
 * for zero denominators, the scale, the masks and the choice of the SWIR band. The last test sets
 * the lenient whole-image call against the strict tile call.
 */
#include "agIndex/IndexKernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv;
using image::BandInfo;
using image::BandType;

namespace {

const float kNan = std::numeric_limits<float>::quiet_NaN();

// One pixel per column; values[b][c] is band b's value in column c.
template <class T>
image::Image<T> tile(const std::vector<BandInfo>& bands, const std::vector<std::vector<double>>& values)
{
    image::Image<T> img;
    // The first row sets the width, so values needs a row for each band and no row longer than the
    // first.
    img.resizeFilled(bands.size(), 1, static_cast<std::int64_t>(values.at(0).size()), true, T(0));
    img.setBandInfos(bands);
    for (std::size_t b = 0; b < bands.size(); ++b)
        for (std::size_t c = 0; c < values[b].size(); ++c)
            img.band(b).pixels(0, static_cast<Eigen::Index>(c)) = static_cast<T>(values[b][c]);
    return img;
}

template <class T>
std::vector<float> index(const image::Image<T>& img, std::int32_t type, float scale = agIndex::kUnusedScale)
{
    image::Image<float> out;
    // The output has the size of the tile and starts at 0, the value that the NDMI test expects
    // when no SWIR band fits.
    out.resizeFilled(1, img.rows(), img.cols(), true, 0.0f);
    agIndex::computeIndexTile(img, type, out, scale);
    const auto& p = out.band(0).pixels;
    return {p.data(), p.data() + p.size()};
}

} // namespace

TEST(IndexKernels, AvailabilityFollowsTheOperands)
{
    const std::vector<BandInfo> nrgb = {BandInfo(BandType::Nir), BandInfo(BandType::Red), BandInfo(BandType::Green),
                                        BandInfo(BandType::Blue)};
    EXPECT_EQ(agIndex::availableIndices(nrgb, false), (std::vector<std::int32_t>{0, 2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(agIndex::availableIndices(nrgb, true), (std::vector<std::int32_t>{0, 2, 3, 4, 6, 7, 8, 11, 13, 14, 15}));
    EXPECT_EQ(agIndex::availableIndices({BandInfo(BandType::ThermalIr)}, false), (std::vector<std::int32_t>{9}));
    // Positions refer to the band list: NIR, Red and Green stand at 0, 1 and 2, and Blue is not
    // read.
    EXPECT_EQ(agIndex::requiredBandIndices(nrgb, agIndex::SIPI2), (std::vector<std::size_t>{0, 1, 2}));
    // A known kind with a missing band gives an empty list, while an unknown kind throws.
    EXPECT_TRUE(agIndex::requiredBandIndices(nrgb, agIndex::NDRE).empty());
    EXPECT_THROW(agIndex::requiredBandIndices(nrgb, 17), std::out_of_range);
    // The narrow variant wins over the broad one for every Red operand.
    const std::vector<BandInfo> twoReds = {BandInfo(BandType::Red), BandInfo(BandType::Nir), BandInfo(BandType::RedNarrow)};
    EXPECT_EQ(agIndex::requiredBandIndices(twoReds, agIndex::NDVI), (std::vector<std::size_t>{1, 2}));
    // The values tell the two Reds apart: the narrow 0 gives 100 / 100 = 1, the broad 200 would
    // give -100 / 300.
    const auto img = tile<std::uint8_t>(twoReds, {{200}, {100}, {0}});
    EXPECT_FLOAT_EQ(index(img, agIndex::NDVI)[0], 1.0f);
}

TEST(IndexKernels, GuardsAndClamps)
{
    const std::vector<BandInfo> nrgb = {BandInfo(BandType::Nir), BandInfo(BandType::Red), BandInfo(BandType::Green),
                                        BandInfo(BandType::Blue)};
    // NDVI of 0 and 0 is 0 / 1e-5.
    EXPECT_EQ(index(tile<std::uint8_t>(nrgb, {{0}, {0}, {0}, {0}}), agIndex::NDVI)[0], 0.0f);
    // VARI: Green + Red - Blue = 0 gives +-1 after the clamp.
    const auto vari = index(tile<std::uint8_t>(nrgb, {{0, 0}, {10, 30}, {30, 10}, {40, 40}}), agIndex::VARI);
    // Green minus Red is 20 in the first column and -20 in the second, so the sign of the
    // numerator decides which end of the clamp is reached.
    EXPECT_EQ(vari[0], 1.0f);
    EXPECT_EQ(vari[1], -1.0f);
    // SIPI2: NIR = Red = Green gives NaN; NIR = Red, NIR != Green gives +-1.
    const auto sipi = index(tile<std::uint8_t>(nrgb, {{50, 50, 50}, {50, 50, 50}, {50, 40, 60}, {0, 0, 0}}),
                            agIndex::SIPI2);
    EXPECT_TRUE(std::isnan(sipi[0]));
    // Here 10 / 0 is infinite and is clamped, unlike the 0 / 0 of the first column, which passes
    // through the clamp as NaN.
    EXPECT_EQ(sipi[1], 1.0f);
    EXPECT_EQ(sipi[2], -1.0f);
}

TEST(IndexKernels, ScaleDerivedFromTheTile)
{
    const std::vector<BandInfo> rgb = {BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)};
    // 8-bit maximum 255 divides by 256; float maximum 0.6 by 0.6.
    const auto bytes = index(tile<std::uint8_t>(rgb, {{0, 0}, {255, 100}, {0, 0}}), agIndex::TGI, agIndex::kDeriveScale);
    // With Red and Blue at 0, TGI is Green over the scale. The first column supplies the maximum
    // 255, and the second is measured against it.
    EXPECT_FLOAT_EQ(bytes[1], 100.0f / 256.0f);
    const auto floats = index(tile<float>(rgb, {{0, 0}, {0.6, 0.3}, {0, 0}}), agIndex::TGI, agIndex::kDeriveScale);
    EXPECT_FLOAT_EQ(floats[1], 0.5f);
    // A scale given by the caller is used as it stands, even for 8-bit data: 100 / 1000.
    EXPECT_FLOAT_EQ(index(tile<std::uint8_t>(rgb, {{0}, {100}, {0}}), agIndex::TGI, 1000.0f)[0], 0.1f);
    // The integer divisor is the power of two of the operands' maximum; a given scale stays.
    const auto& operands = agIndex::indexBandRequirements().at(agIndex::TGI);
    for (const auto& [maximum, divisor] : std::vector<std::pair<double, float>>{
             {255, 256.0f}, {256, 256.0f}, {257, 512.0f}, {4095, 4096.0f}, {65535, 65536.0f}})
        EXPECT_EQ(agIndex::reflectanceScale(agIndex::kDeriveScale, tile<std::uint16_t>(rgb, {{0}, {maximum}, {0}}),
                                            operands),
                  divisor)
            << maximum;
    EXPECT_EQ(agIndex::reflectanceScale(1000.0f, tile<std::uint16_t>(rgb, {{0}, {65535}, {0}}), operands), 1000.0f);
    // A small tolerance keeps a value that is above a power of two by rounding alone from doubling
    // the scale.
    EXPECT_EQ(agIndex::detail::powerOfTwoScale(1.00001f), 1.0f);
}

TEST(IndexKernels, AlphaAndNanMasks)
{
    const auto bytes = tile<std::uint8_t>({BandInfo(BandType::Nir), BandInfo(BandType::Red), BandInfo(BandType::Alpha)},
                                          {{100, 100}, {50, 50}, {127, 128}});
    // For 8-bit alpha the limit lies between 127 and 128: the first pixel is masked, the second
    // counts.
    const auto ndvi = index(bytes, agIndex::NDVI);
    EXPECT_TRUE(std::isnan(ndvi[0]));
    EXPECT_FLOAT_EQ(ndvi[1], 50.0f / 150.0f);
    const auto floats = tile<float>({BandInfo(BandType::Nir), BandInfo(BandType::Red), BandInfo(BandType::Alpha)},
                                    {{0.5, 0.5}, {kNan, 0.25}, {255, 255}});
    // Both pixels are opaque, so the NaN in Red is what masks the first one.
    const auto f = index(floats, agIndex::NDVI);
    EXPECT_TRUE(std::isnan(f[0]));
    EXPECT_FLOAT_EQ(f[1], 0.25f / 0.75f);
}

TEST(IndexKernels, NdmiChoosesTheSwirBandNearest1610)
{
    struct Case {
        int first, second;
        // Position in the whole band list, where NIR is 0, so the SWIR bands are 1 and 2.
        std::optional<std::size_t> chosen;
    };
    // At 1560 and 1660 both bands are 50 nm away, and the earlier one wins. At 1650 and 1600 the
    // distances are 40 and 10, so the second is chosen.
    for (const Case c : {Case{1400, 2190, std::nullopt}, Case{1610, 1650, 1}, Case{1560, 1660, 1}, Case{1650, 1600, 2}}) {
        const std::vector<BandInfo> bands = {BandInfo(BandType::Nir), BandInfo(BandType::Swir, c.first),
                                             BandInfo(BandType::Swir, c.second)};
        const auto swirTile = tile<std::uint16_t>(bands, {{300}, {100}, {200}});
        EXPECT_EQ(agIndex::selectSwirBand(swirTile), c.chosen) << c.first << " " << c.second;
        // The two SWIR values show which band was read: 200 / 400 = 0.5 for the first, 100 / 500 =
        // 0.2 for the second.
        const auto values = index(swirTile, agIndex::NDMI);
        if (!c.chosen)
            EXPECT_EQ(values[0], 0.0f);
        else
            EXPECT_FLOAT_EQ(values[0], *c.chosen == 1 ? 0.5f : 0.2f);
    }
}

TEST(IndexKernels, MaskedMaximum)
{
    image::Matrix<float> mask(1, 4), values(1, 4);
    mask << 1, kNan, 0, 1;
    values << 3, 9, 8, kNan;
    // Of the four columns just the first counts: a NaN mask, a mask of 0, which is not above the
    // threshold, and a NaN value each drop out.
    EXPECT_EQ(agIndex::maskedMaximum(mask, 0, values, -1000), 3.0f);
    values << kNan, 9, 8, INFINITY;
    // An infinite value is skipped as well, and with nothing left the start value -1000 comes
    // back.
    EXPECT_EQ(agIndex::maskedMaximum(mask, 0, values, -1000), -1000.0f);
}

TEST(IndexKernels, TilesThatCannotGiveTheKindStayZero)
{
    const auto rgb = tile<std::uint8_t>({BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)},
                                        {{1}, {2}, {3}});
    // RGB has no NIR for NDVI. The image call answers with one band of zeros, whereas
    // computeIndexTile throws for the same input.
    const auto out = agIndex::computeIndexImage(rgb, agIndex::NDVI, agIndex::kUnusedScale);
    ASSERT_EQ(out.bandCount(), 1u);
    EXPECT_EQ(out.band(0).pixels(0, 0), 0.0f);
    image::Image<float> target;
    EXPECT_THROW(agIndex::computeIndexTile(rgb, agIndex::NDVI, target, 1.0f), image::NonExistentBandError);
    EXPECT_THROW(agIndex::computeIndexTile(rgb, 99, target, 1.0f), std::out_of_range);
}
