/*
 * Checks the small helpers behind camera lookup with hand-written values: matching patterns
 * against optional strings, choosing an entry by lens model, and validating the reference-system
 * texts of GPS positions.
 */
#include "cameracreation/CameraMatching.h"

#include <gtest/gtest.h>

using namespace kwarel::cameracreation;

namespace {
struct Entry {
    std::string name;
    std::optional<std::string> lensModel;
};
} // namespace

TEST(CameraMatching, Patterns)
{
    EXPECT_TRUE(matches(StartsWithString{"FC"}, std::string("FC300S")));
    EXPECT_FALSE(matches(StartsWithString{"300"}, std::string("FC300S")));
    EXPECT_FALSE(matches(StartsWithString{"FC"}, std::nullopt));
    // An empty prefix matches a present string but still rejects a missing one, so absence is kept
    // apart from empty text.
    EXPECT_TRUE(matches(StartsWithString{""}, std::string("x")));
    EXPECT_FALSE(matches(StartsWithString{""}, std::nullopt));
    EXPECT_FALSE(matches(EqualString{"dji"}, std::string("DJI")));
    EXPECT_FALSE(matches(MissingExifTag{}, std::string("")));
    EXPECT_TRUE(matches(MissingExifTag{}, std::nullopt));
    EXPECT_TRUE(matches(Anything{}, std::nullopt));
}

TEST(CameraMatching, LensModelSelection)
{
    const std::vector<Entry> withNone = {{"a", "L1"}, {"b", std::nullopt}};
    // "L 1" finds "L1", so the space does not count in the comparison.
    EXPECT_EQ(selectByLensModel(withNone, std::string("L 1"))->name, "a");
    // No entry is called L2, so the one without a lens model serves as the fallback. allNamed
    // below has no such entry and yields nothing.
    EXPECT_EQ(selectByLensModel(withNone, std::string("L2"))->name, "b");
    const std::vector<Entry> allNamed = {{"a", "L1"}, {"c", "L3"}};
    EXPECT_FALSE(selectByLensModel(allNamed, std::string("L2")));
    EXPECT_EQ(selectByLensModel(allNamed, std::nullopt)->name, "a");
    EXPECT_FALSE(selectByLensModel(std::vector<Entry>{}, std::nullopt));
}

TEST(CameraMatching, GpsReferenceSystems)
{
    std::vector<WarningInfo> warnings;
    EXPECT_TRUE(isValidGpsCrs(warnings, "EPSG:4326"));
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(isValidGpsCrs(warnings, "this names no reference system"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].kind, 3);
    EXPECT_EQ(warnings[0].message.rfind("Invalid GPS CRS: ", 0), 0u);
    // Empty text is refused silently: the count stays at the 1 left by the call before.
    EXPECT_FALSE(isValidGpsCrs(warnings, ""));
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(isValidVerticalGpsCrs(warnings, "ellipsoidal"));
    EXPECT_FALSE(isValidVerticalGpsCrs(warnings, "Ellipsoidal"));
    EXPECT_DOUBLE_EQ(degreesToRadians(180.0), 3.141592653589793);
}
