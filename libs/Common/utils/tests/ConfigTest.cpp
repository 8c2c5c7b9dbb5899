/*
 * Feeds INI-like text to Config and checks what the getters, the text dump and the log show
 * afterwards. The tests follow one path: parse or readFile fills the sections, typed getters
 * convert the stored text on request, and text that does not convert yields the caller's default
 * plus a warning. With recording switched on, getters also note their defaults in a registry,
 * which is read here through a probe struct.
 */
#include "utils/Config.h"

#include "LogCapture.h"
#include "testing/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace corv::config {
// Reads the defaults a configuration recorded, in toString's format.
struct ConfigRegistryProbe {
    static std::string registry(const Config& config) { return config.registryToString(); }
};
} // namespace corv::config

using corv::config::Config;
using corv::utils::setLogLevel;
using ::testing::HasSubstr;

namespace {
// The base fixture starts with an empty log at the Notice threshold and the level word as sole
// prefix, so expected texts begin with ERROR: or WARNING: and Info lines need a lower threshold
// first.
class ConfigTest : public utils_test::LogCapture {};
} // namespace

TEST_F(ConfigTest, ParsesSectionsCommentsAndSeparators)
{
    Config config;
    // A key before the first header lands in the section with the empty name, and the two [s]
    // blocks merge into one.
    ASSERT_TRUE(config.parse("a=1\n[s]\nb : 2 # note\n[s]\nc=3"));
    EXPECT_EQ(config.toString(), "[]\n  a = 1\n[s]\n  b = 2\n  c = 3\n");
    ASSERT_TRUE(config.parse("[t]\r\ncolor = #ff0000\r\nx = a = b\r\n[ a b ]\r\n; only a comment\r\ny:z\r\n"));
    // The # starts a comment even right after the separator, so the key exists with an empty value
    // and the default "none" is not used.
    EXPECT_EQ(config.getString("t", "color", "none"), "");
    // The first separator splits the line; later ones belong to the value.
    EXPECT_EQ(config.getString("t", "x", ""), "a = b");
    EXPECT_EQ(config.getString("a b", "y", ""), "z");
    EXPECT_TRUE(config.hasKey("t", "color"));
    EXPECT_FALSE(config.hasKey("t", "missing"));
    EXPECT_FALSE(config.hasKey("missing", "x"));
}

TEST_F(ConfigTest, LaterValuesReplaceEarlierOnesAndEmptySectionsAreListed)
{
    Config config;
    ASSERT_TRUE(config.parse("[s]\nk=1\n[empty]\n[s]\nk=2\n"));
    // The dump does not follow the order of the text: [s] came first but is listed after [empty].
    EXPECT_EQ(config.toString(), "[empty]\n[s]\n  k = 2\n");
}

TEST_F(ConfigTest, BadLineLeavesEverythingUnchanged)
{
    Config config;
    ASSERT_TRUE(config.parse("[s]\nkept=1\n"));
    // Parsing is all or nothing: new=2 is read before the bad line, yet the dump below does not
    // contain it.
    EXPECT_FALSE(config.parse("[s]\nnew=2\njustaword\n"));
    EXPECT_EQ(logText(), "ERROR: No separator found for key [justaword] in section [s]\n");
    EXPECT_FALSE(config.parse("[s]\nother=3\n = x\n"));
    // A substring match is needed because the log still holds the error of the previous parse.
    EXPECT_THAT(logText(), HasSubstr("ERROR: Cannot create empty key on section [s] with value x\n"));
    EXPECT_EQ(config.toString(), "[s]\n  kept = 1\n");
    EXPECT_FALSE(config.set("s", "", "v"));
}

TEST_F(ConfigTest, ReadFileParsesOrReportsWhy)
{
    tillora::testing::TempDir dir;
    const auto good = dir.writeFile("good.ini", "[s]\nk = 4\n");
    // The "Reading configuration" line has level Info, which the fixture's Notice threshold would
    // drop.
    setLogLevel(corv::log::Info);
    Config config;
    EXPECT_TRUE(config.readFile(good.string()));
    EXPECT_EQ(config.get<int>("s", "k", 0), 4);
    EXPECT_THAT(logText(), HasSubstr("INFO: Reading configuration from file " + good.string() + "\n"));
    const std::string missing = (dir / "missing.ini").string();
    EXPECT_FALSE(config.readFile(missing));
    EXPECT_THAT(logText(), HasSubstr("ERROR: Couldn't read file " + missing + " [Cannot open file]\n"));
    EXPECT_FALSE(config.readFile(dir.path().string()));  // a folder is not a readable file
    EXPECT_THAT(logText(), HasSubstr("ERROR: Couldn't read file " + dir.path().string() + " ["));
    // The byte 0xff cannot occur in UTF-8. The call must still return false, and the log must
    // repeat the name byte for byte.
    EXPECT_FALSE(config.readFile(std::string("bad\xff.ini")));
    EXPECT_THAT(logText(), HasSubstr("ERROR: Couldn't read file bad\xff.ini ["));
}

TEST_F(ConfigTest, TypedGettersReadStreamsAndFallBackWithWarnings)
{
    Config config;
    ASSERT_TRUE(config.parse("[s]\nn=12abc\nbad=abc\nd=+1.5 \nt=true\none=1\ninf=inf\nf=0.25\nu=18446744073709551615\n"));
    // Integers are read as from a stream: reading stops at the first character that does not fit,
    // so 12abc gives 12 without a warning.
    EXPECT_EQ(config.get<int>("s", "n", 0), 12);
    EXPECT_EQ(config.get<int>("s", "absent", -12), -12);
    EXPECT_EQ(logText(), "");
    EXPECT_EQ(config.get<int>("s", "bad", 7), 7);
    EXPECT_EQ(logText(),
              "WARNING: Cannot convert section:[s], key:[bad], value:[abc] into an int. Default [7] used instead.\n");
    // Clears the captured text so that the next exact comparison sees one warning.
    logged.str("");
    // Unlike the integer getter, getDouble needs the whole text to be a number, so the same 12abc
    // falls back to 2.5.
    EXPECT_DOUBLE_EQ(config.getDouble("s", "n", 2.5), 2.5);
    EXPECT_EQ(logText(), "WARNING: Cannot convert section:[s], key:[n], value:[12abc] into a double. Default [2.5] used "
                         "instead\n");
    EXPECT_DOUBLE_EQ(config.getDouble("s", "d", 0.0), 1.5);
    // The text inf is not accepted as a value; the default is returned.
    EXPECT_DOUBLE_EQ(config.getDouble("s", "inf", 3.0), 3.0);
    logged.str("");
    // A bool is read as an int, so the word true does not convert. The result here is the default,
    // which the warning prints as 1.
    EXPECT_TRUE(config.get<bool>("s", "t", true));
    EXPECT_THAT(logText(), HasSubstr("value:[true] into an int. Default [1] used instead."));
    EXPECT_TRUE(config.get<bool>("s", "one", false));
    EXPECT_FLOAT_EQ(config.get<float>("s", "f", 0.0f), 0.25f);
    // This is 2^64 - 1, which a detour through a signed type could not hold.
    EXPECT_EQ(config.get<std::uint64_t>("s", "u", 0), 18446744073709551615ull);
    EXPECT_EQ(config.get<unsigned long long>("s", "absent", 3ull), 3ull);
}

TEST_F(ConfigTest, OptionalBoolAcceptsExactWordsOnly)
{
    Config config;
    ASSERT_TRUE(config.parse("[s]\ny=yes\nn=no\na=auto\nb=automatic\nc=Yes\n"));
    EXPECT_EQ(config.getOptionalBool("s", "y", false), true);
    EXPECT_EQ(config.getOptionalBool("s", "n", true), false);
    // The default is true, so an empty optional can come only from the word auto itself.
    EXPECT_EQ(config.getOptionalBool("s", "a", true), std::nullopt);
    EXPECT_EQ(config.getOptionalBool("s", "b", true), std::nullopt);
    EXPECT_EQ(config.getOptionalBool("s", "absent", std::nullopt), std::nullopt);
    EXPECT_EQ(config.getOptionalBool("s", "absent", true), true);
    EXPECT_EQ(logText(), "");
    // Case matters: Yes matches none of the words, so the default is returned with a warning,
    // while an absent key is silent.
    EXPECT_EQ(config.getOptionalBool("s", "c", false), false);
    EXPECT_EQ(logText(), "WARNING: Yes for s/c is none of yes, no, auto.\n");
}

TEST_F(ConfigTest, RegistryRecordsDefaultsOnlyWhenSwitchedOn)
{
    Config off;
    ASSERT_TRUE(off.parse("[s]\nk=1\n"));
    off.getDouble("s", "k", 0.5);
    EXPECT_TRUE(corv::config::ConfigRegistryProbe::registry(off).empty());

    Config on;
    // Recording is switched on by the configuration text itself.
    ASSERT_TRUE(on.parse("[config]\nregister=1\n"));
    on.getDouble("s", "k", 0.5);
    on.get<int>("s", "i", -12);
    on.get<bool>("s", "b", true);
    on.getString("s", "text", "abc");
    on.getOptionalBool("s", "o", std::nullopt);
    float f = 1.5f;
    // An absent key leaves the variable alone, but its current value is recorded as the default.
    EXPECT_FALSE(on.updateIfPresent("u", "f", f));
    std::string name = "kept";
    EXPECT_FALSE(on.getIfPresent("u", "name", name));
    // Keys come out sorted, a bool as 1, floating-point values with six decimals and an empty
    // optional as auto.
    EXPECT_EQ(corv::config::ConfigRegistryProbe::registry(on), "[s]\n  b = 1\n  i = -12\n  k = 0.500000\n  o = auto\n  text = abc\n"
                                     "[u]\n  f = 1.500000\n  name = kept\n");
    const Config copy = on;  // copies share one registry
    // A later default for the same key replaces the earlier one, so k changes from 0.500000 to
    // again, also as seen through the original object.
    copy.getString("s", "k", "again");
    Config dumped;  // the dump reads back as configuration text
    ASSERT_TRUE(dumped.parse(corv::config::ConfigRegistryProbe::registry(on)));
    EXPECT_EQ(dumped.getString("s", "k", ""), "again");
    EXPECT_EQ(dumped.getString("s", "i", ""), "-12");
}

TEST_F(ConfigTest, UpdateIfPresentReadsWithTheCurrentValueAsDefault)
{
    Config config;
    ASSERT_TRUE(config.parse("[s]\nd=2.5\nbad=x\nname=field\nn=42\n"));
    double d = 1.0;
    EXPECT_TRUE(config.updateIfPresent("s", "d", d));
    EXPECT_DOUBLE_EQ(d, 2.5);
    double kept = 9.0;
    // The result tells whether the key exists, not whether its text converted: this returns true
    // although the value stays at 9.0.
    EXPECT_TRUE(config.updateIfPresent("s", "bad", kept));
    EXPECT_DOUBLE_EQ(kept, 9.0);
    std::string name;
    EXPECT_TRUE(config.updateIfPresent("s", "name", name));
    EXPECT_EQ(name, "field");
    unsigned long long n = 0;
    EXPECT_TRUE(config.updateIfPresent("s", "n", n));
    EXPECT_EQ(n, 42u);
    float f = 3.0f;
    EXPECT_FALSE(config.updateIfPresent("s", "absent", f));
    EXPECT_FLOAT_EQ(f, 3.0f);
}
