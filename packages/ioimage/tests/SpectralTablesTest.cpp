/*
 * Checks the spectral lookup tables and the matcher for marker ids. Wavelengths map to band kinds,
 * sets of band names to luminance weights, and detected markers to an entry of reflectanceTargets.
 * The id patterns of those entries are then run through markerIdMatches and std::regex side by
 * side on fixed and mutated texts.
 */
#include "ioimage/spectral/MarkerIdPattern.h"
#include "ioimage/spectral/SpectralTables.h"
#include "testing/RandomText.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <stdexcept>

using namespace kwarel::ioimage::spectral;

TEST(SpectralTables, WavelengthKindsAreOpenIntervals)
{
    EXPECT_EQ(bandKindOfWavelength(720), "rededge");
    EXPECT_EQ(bandKindOfWavelength(14999), "thermal");
    // Both ends of an interval are excluded: 14999 is thermal but 15000 has no kind, and neither
    // has 450.
    for (const double edge : {449.9, 450.0, 750.0, 15000.0}) EXPECT_FALSE(bandKindOfWavelength(edge)) << edge;
    EXPECT_EQ(bandTable().size(), 8u);
}

TEST(SpectralTables, LuminanceWeightsByBandSet)
{
    // The key is independent of order and spelling: names are lowercased, stripped of blanks,
    // sorted and joined, so "Red Edge" contributes "rededge" after "blue" and "green".
    EXPECT_EQ(bandSetKey({"Red Edge", "Green", "Blue"}), "bluegreenrededge");
    const auto& weights = luminanceWeights().at(bandSetKey({"NIR", "Red", "Green"}));
    EXPECT_DOUBLE_EQ(weights.at("nir"), 0.7152);
    EXPECT_DOUBLE_EQ(weights.at("red"), 0.0722);
    EXPECT_DOUBLE_EQ(weights.at("green"), 0.2126);
    // A repeated band must not pass for a known set; its key is not in the table.
    EXPECT_FALSE(luminanceWeights().count(bandSetKey({"red", "red", "green"})));
}

TEST(SpectralTables, ReflectanceTargetLookup)
{
    // All four corners are zero, so only the kind and the text of a marker can decide the lookup.
    auto marker = [](int kind, std::string text) {
        return DetectedMarker{kind, std::move(text), std::vector<Eigen::Vector2d>(4, Eigen::Vector2d::Zero())};
    };
    const struct {
        std::vector<DetectedMarker> markers;
        // Null means that no target fits and the lookup has to throw.
        const ReflectanceTargetLayout* expected;
    } cases[] = {
        {{marker(QrCode, "RP04-1234567-AB_20200101123456")}, &reflectanceTargets()[1]},
        {{marker(QrCode, "RP06-1234567-AB_20200101123456")}, &reflectanceTargets()[2]},
        {{marker(QrCode, "RP02-1234567-AB")}, &reflectanceTargets()[0]},
        {{marker(Aruco6x6_250, "63"), marker(Aruco6x6_250, "23")}, &reflectanceTargets()[4]},
        {{marker(QrCode, "RP06-1234567-AB")}, nullptr},
        {{marker(ArucoOriginal, "255"), marker(ArucoOriginal, "1"), marker(ArucoOriginal, "2"),
          marker(ArucoOriginal, "3"), marker(ArucoOriginal, "4")},
         nullptr},
    };
    for (const auto& c : cases) {
        if (c.expected)
            EXPECT_EQ(&findReflectanceTarget(c.markers), c.expected);
        else
            EXPECT_THROW(findReflectanceTarget(c.markers), std::runtime_error);
    }
}

// Every pattern of the target tables reads marker texts as the regular expression it is written as
// (the reference, on short texts), and a marker text of any length is read in one pass.
TEST(SpectralTables, MarkerIdPatternsReadAsRegularExpressions)
{
    // These add repetition, classes, escapes and a group with alternatives to the patterns of the
    // tables. Only the first has anchors, yet each must match the whole text, as std::regex_match
    // demands.
    std::vector<std::string> patterns = {"^a\\d?b*c{2,3}$", "x.y\\s\\w+", "(?:ab|c)[0-2x]{1,}"};
    for (const auto& layout : reflectanceTargets())
        for (const auto& marker : layout.markers) patterns.push_back(marker.idPattern);
    const std::vector<std::string> seeds = {"RP01-ABC_123-X9", "RP04-1234567-AB_20200101123456", "255", "63", "217",
                                            "23", "abbcc", "x y_", "abc2x"};
    std::mt19937 random(84);
    for (const auto& pattern : patterns) {
        const std::regex reference(pattern, std::regex::ECMAScript);
        for (const auto& seed : seeds) {
            EXPECT_EQ(markerIdMatches(pattern, seed), std::regex_match(seed, reference)) << pattern << " " << seed;
            for (int i = 0; i < 3000; ++i) {
                const std::string text = tillora::testing::mutatedText(random, seed, "RP0123456789-_ABCabcxy \n");
                ASSERT_EQ(markerIdMatches(pattern, text), std::regex_match(text, reference))
                    << pattern << " \"" << text << '"';
            }
        }
    }
    EXPECT_TRUE(markerIdMatches("^\\d+$", std::string(30000, '7')));
    // \w{7} takes seven of the letters and the next character must be a hyphen, so the match fails
    // early in the text.
    EXPECT_FALSE(markerIdMatches("^RP0[1-3]-\\w{7}-\\w{2}$", "RP01-" + std::string(30000, 'A')));
    // Unsupported syntax has to throw and not just fail to match. Alternatives are accepted inside
    // a group, as in (?:ab|c) above, but a bare a|b is not.
    for (const char* unsupported : {"a|b", "(a)+", "[^a]", "a{3", "(a*)", "a^b", "\\d{9999999}"})
        EXPECT_THROW(markerIdMatches(unsupported, "a"), std::invalid_argument) << unsupported;
}
