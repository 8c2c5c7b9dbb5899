#include "ioimage/spectral/SpectralTables.h"

#include <gtest/gtest.h>

using namespace kwarel::ioimage::spectral;

TEST(SpectralTables, WavelengthKindsAreOpenIntervals)
{
    EXPECT_EQ(bandKindOfWavelength(720), "rededge");
    EXPECT_EQ(bandKindOfWavelength(14999), "thermal");
    for (const double edge : {449.9, 450.0, 750.0, 15000.0}) EXPECT_FALSE(bandKindOfWavelength(edge)) << edge;
    EXPECT_EQ(bandTable().size(), 8u);
}

TEST(SpectralTables, LuminanceWeightsByBandSet)
{
    EXPECT_EQ(bandSetKey({"Red Edge", "Green", "Blue"}), "bluegreenrededge");
    const auto& weights = luminanceWeights().at(bandSetKey({"NIR", "Red", "Green"}));
    EXPECT_DOUBLE_EQ(weights.at("nir"), 0.7152);
    EXPECT_DOUBLE_EQ(weights.at("red"), 0.0722);
    EXPECT_DOUBLE_EQ(weights.at("green"), 0.2126);
    EXPECT_FALSE(luminanceWeights().count(bandSetKey({"red", "red", "green"})));
}

TEST(SpectralTables, ReflectanceTargetLookup)
{
    auto marker = [](int kind, std::string text) {
        return DetectedMarker{kind, std::move(text), std::vector<Eigen::Vector2d>(4, Eigen::Vector2d::Zero())};
    };
    const struct {
        std::vector<DetectedMarker> markers;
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
