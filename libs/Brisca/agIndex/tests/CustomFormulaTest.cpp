/*
 * Tests user-written index formulas in memory, from the variable names that bands offer, through
 * checking a formula against them, to evaluating it over an image. A failed check gives an error
 * kind with a character position, whereas evaluation answers a bad formula with an empty result.
 * Pixels that are masked by alpha or have no finite result come out as NaN.
 */
#include "agIndex/formula/CustomFormula.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corv;
using agIndex::FormulaError;
using agIndex::FormulaStatus;
using image::BandInfo;
using image::BandType;

namespace {

// In row 0 green is three times red, so (green - red) / (green + red) is 0.5 in each column: (30 -
// 10) / (30 + 10), then 40 / 80 and 60 / 120. Row 1 keeps zeros in the colour bands for the 0 / 0
// case.
image::Image<std::uint8_t> rgba(std::uint8_t alpha)
{
    image::Image<std::uint8_t> img;
    img.resizeFilled(4, 2, 3, true, 0);
    img.setBandInfos({BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue),
                      BandInfo(BandType::Alpha)});
    for (std::int64_t c = 0; c < 3; ++c) {
        img.band(0).pixels(0, c) = static_cast<std::uint8_t>(10 * (c + 1));
        img.band(1).pixels(0, c) = static_cast<std::uint8_t>(30 * (c + 1));
    }
    img.band(3).pixels.setConstant(alpha);
    // Has to follow setConstant, which would overwrite it. This pixel stays valid whatever alpha
    // the caller asks for.
    img.band(3).pixels(1, 2) = 255;
    return img;
}

} // namespace

TEST(CustomFormula, VariablesLeaveAlphaOut)
{
    const std::vector<BandInfo> infos = {BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue),
                                         BandInfo(BandType::Alpha)};
    EXPECT_EQ(agIndex::bandVariableNames(infos), (std::vector<std::string>{"red", "green", "blue"}));
    // Alpha is a mask and not a variable, so the name is reported as unavailable at position 0,
    // where it starts.
    EXPECT_EQ(agIndex::validateFormulaForBands(infos, "alpha * 2"), (FormulaStatus{FormulaError::VariableNotAvailable, 0}));
    EXPECT_EQ(agIndex::validateFormulaForBands(infos, "green - red").error, corv::agIndex::FormulaError::None);
    EXPECT_EQ(agIndex::bandVariableNames({BandInfo(BandType::Gray), BandInfo(BandType::Index), BandInfo(BandType::Dsm),
                                          BandInfo(BandType::ThermalIr)}),
              (std::vector<std::string>{"gray", "index", "dsm", "thermal"}));
}

TEST(CustomFormula, ChecksAndKeywords)
{
    // The position is a zero-based character offset: "green" starts at 6. In the next check the
    // dangling minus sits at 4.
    EXPECT_EQ(agIndex::checkFormulaVariables({"red", "nir"}, "nir - green"),
              (FormulaStatus{FormulaError::VariableNotAvailable, 6}));
    EXPECT_EQ(agIndex::checkFormulaVariables({"red", "nir"}, "nir -"), (FormulaStatus{FormulaError::InvalidEnd, 4}));
    EXPECT_EQ(agIndex::checkFormulaVariables({"red", "nir"}, "(nir - red) / (nir + red)").error, corv::agIndex::FormulaError::None);
    EXPECT_EQ(agIndex::formulaKeywords(), (std::vector<std::string>{"(", ")", "*", "+", "-", "/", ";", "^", "abs", "exp",
                                                                    "log", "max", "min", "sqrt"}));
    const std::vector<BandInfo> infos = {BandInfo(BandType::Blue), BandInfo(BandType::Green), BandInfo(BandType::Red),
                                         BandInfo(BandType::Nir)};
    // The result is in band order without repeats: nir comes first in the formula and appears
    // twice, yet red's index 2 precedes a single 3.
    EXPECT_EQ(agIndex::usedBandIndices(infos, "nir - red + nir"), (std::vector<std::size_t>{2, 3}));
    // An unknown name or an unfinished formula yields no indices at all, not those of the bands
    // that were recognised.
    EXPECT_TRUE(agIndex::usedBandIndices(infos, "nir - swir").empty());
    EXPECT_TRUE(agIndex::usedBandIndices(infos, "nir -").empty());
}

TEST(CustomFormula, ImageResultsAreMaskedAndFinite)
{
    // Alpha 127 is masked, 128 valid; 0 / 0 and x / 0 become NaN.
    for (const std::uint8_t alpha : {std::uint8_t(127), std::uint8_t(128)}) {
        const auto img = rgba(alpha);
        const auto out = agIndex::computeCustomIndexImage(img, "(green - red) / (green + red)");
        ASSERT_TRUE(out);
        ASSERT_EQ(out->rows(), 2);
        ASSERT_EQ(out->cols(), 3);
        const auto& v = out->band(0).pixels;
        for (int c = 0; c < 3; ++c) {
            if (alpha == 127)
                EXPECT_TRUE(std::isnan(v(0, c)));
            else
                EXPECT_FLOAT_EQ(v(0, c), 0.5f);
        }
        // Masked in the first round; in the second, with alpha 128, it is NaN because 0 / 0 is not
        // finite.
        EXPECT_TRUE(std::isnan(v(1, 0)));
        EXPECT_TRUE(std::isnan(v(1, 2))); // 0 / 0 where alpha is 255
    }
    // A formula without variables still takes its size and mask from the image: only the pixel
    // with alpha 255 holds 0.5.
    const auto constant = agIndex::computeCustomIndexImage(rgba(127), "0.5");
    ASSERT_TRUE(constant);
    EXPECT_FLOAT_EQ(constant->band(0).pixels(1, 2), 0.5f);
    EXPECT_TRUE(std::isnan(constant->band(0).pixels(0, 0)));
    EXPECT_FALSE(agIndex::computeCustomIndexImage(rgba(255), "alpha"));
    EXPECT_FALSE(agIndex::computeCustomIndexImage(rgba(255), "red +"));
    // The semicolon separates function arguments, so it is invalid inside plain brackets.
    EXPECT_FALSE(agIndex::computeCustomIndexImage(rgba(255), "(red; green)"));
}
