#include "utils/Strings.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace corv::utils;

TEST(StringsTest, TrimRemovesOnlyTheGivenCharactersAtBothEnds)
{
    EXPECT_EQ(trim("  a b \t", " \t"), "a b");
    EXPECT_EQ(trim(" \t \t", " \t"), "");
    EXPECT_EQ(trim("", " "), "");
    EXPECT_EQ(trim("xax", "x"), "a");
}

TEST(StringsTest, IequalsComparesCaseInsensitivelyUpToNul)
{
    EXPECT_TRUE(iequals(std::string("GZ"), std::string("gz")));
    EXPECT_FALSE(iequals(std::string("gz"), std::string("gzip")));
    EXPECT_TRUE(iequals("ZiP", "zip"));
    EXPECT_FALSE(iequals(nullptr, "zip"));
    EXPECT_FALSE(iequals("zip", nullptr));
    EXPECT_TRUE(iequals(std::string("tif\0junk", 8), std::string("TIF")));
}

TEST(StringsTest, SubstringBeforeLast)
{
    EXPECT_EQ(substringBeforeLast("a/b/c", '/'), "a/b");
    EXPECT_EQ(substringBeforeLast("abc", '/'), "");
    EXPECT_EQ(substringBeforeLast("D:\\x\\y.tif", '\\'), "D:\\x");
}

TEST(StringsTest, ReplaceAllReplacesEveryOccurrence)
{
    EXPECT_EQ(replaceAll("a\\nb\\nc", "\\n", "\n"), "a\nb\nc");
    EXPECT_EQ(replaceAll("aaaa", "aa", "b"), "bb");
    try {
        replaceAll("x", "a", "ba");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot replace [ba] on pattern [a]");
    }
    EXPECT_THROW(replaceAll("x", "", "y"), std::runtime_error);
}

TEST(StringsTest, SplitAtAnyKeepsEmptyParts)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(splitAtAny("", ","), V{""});
    EXPECT_EQ(splitAtAny("a,", ","), (V{"a", ""}));
    EXPECT_EQ(splitAtAny("a,b;;c", ",;"), (V{"a", "b", "", "c"}));
    EXPECT_EQ(splitAtAny("a,b", ""), V{"a,b"});
    EXPECT_EQ(splitAtAny(",", ","), (V{"", ""}));
}
