/*
 * Reads geoid descriptions from JSON files in a custom folder and checks which parts are kept, how
 * long the table is cached, how it is written back as JSON and which grids it lacks. The tests
 * write their files into a temporary folder and then name it with setCustomGeoidDirectory. The
 * order matters, because a table that has been read stays in use until a reload or a change of the
 * configuration.
 */
#include "srs/GeoidDescriptions.h"

#include "SrsTestSupport.h"
#include "testing/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace srs = kwarel::srs;
namespace fs = std::filesystem;

namespace {

class GeoidDescriptionsTest : public tillora::testing::TempDirTest {
protected:
    // The search folders are settings of the library and not of the fixture. They are reset before
    // and after each test so that none sees the temporary folder of another.
    void SetUp() override { srs_test::useSystemProjData(); }
    void TearDown() override { srs_test::useSystemProjData(); }

    // The additional key "other" shows that unknown keys do no harm.
    static std::string object(const std::string& vertical, const std::string& model, const std::string& file) {
        return "{\"vertical_crs\":\"" + vertical + "\",\"geoidmodel\":\"" + model +
               "\",\"interpolation_crs\":\"EPSG:4326\",\"filename\":\"" + file + "\",\"other\":1}";
    }
};

} // namespace

TEST_F(GeoidDescriptionsTest, NoFolderMeansEmptyTable) {
    EXPECT_TRUE(srs::geoidDescriptions().empty());
    EXPECT_EQ(srs::geoidDescriptionsJson(), "[]");
}

TEST_F(GeoidDescriptionsTest, ReadsObjectsArraysAndSkipsBrokenParts) {
    // The second element has no filename. The element before it is kept, while the valid one after
    // it is lost.
    tempDir.writeFile("a.json", "[" + object("EPSG:5773", "m1", "g1.gtx") +
                                    ",{\"vertical_crs\":\"EPSG:1\",\"geoidmodel\":\"x\",\"interpolation_crs\":\"y\"}," +
                                    object("EPSG:2", "m2", "g2.gtx") + "]");
    tempDir.writeFile("b.JSON", object("EPSG:5773", "m3", "g3.gtx"));
    tempDir.writeFile("c.Json", object("EPSG:7", "ignored", "x.gtx"));   // other capitalisation: ignored
    // The comment makes this invalid JSON, so the file adds nothing.
    tempDir.writeFile("d.json", "{\"vertical_crs\":\"EPSG:8\" // no comments\n}");
    // Elements that are not objects are passed over and reading goes on, unlike after an object
    // with a missing key.
    tempDir.writeFile("e.json", "[1, \"text\", " + object("EPSG:9", "m9", "g9.gtx") + "]");
    // Turns the file name "x" into the number 5: the key is there, but its value is not a string.
    tempDir.writeFile("f.json", object("EPSG:10", "m10", "x").replace(object("EPSG:10", "m10", "x").find("\"x\""), 3, "5"));
    tempDir.writeFile("sub/g.json", object("EPSG:11", "m11", "g11.gtx")); // subfolders are not visited
    srs::setCustomGeoidDirectory(tempDir.path());

    const auto table = srs::geoidDescriptions();
    // The three are m1 from a.json, m3 from b.JSON and m9 from e.json.
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.count("EPSG:5773"), 2u); // two models under one key
    EXPECT_EQ(table.count("EPSG:9"), 1u);
    EXPECT_EQ(table.count("EPSG:1"), 0u);
    EXPECT_EQ(table.count("EPSG:2"), 0u); // after the broken element the file ends
    const auto it = table.find("EPSG:9");
    ASSERT_NE(it, table.end());
    EXPECT_EQ(srs::toJson(it->second), srs::toJson(srs::GeoidDescription{"EPSG:9", "m9", "EPSG:4326", "g9.gtx"}));
}

TEST_F(GeoidDescriptionsTest, CachedUntilReloadOrConfigurationChange) {
    srs::setCustomGeoidDirectory(tempDir.path());
    // This first call fills the cache with an empty table, which is what the next calls are tested
    // against.
    EXPECT_TRUE(srs::geoidDescriptions().empty());
    tempDir.writeFile("a.json", object("EPSG:5773", "m", "g.gtx"));
    EXPECT_TRUE(srs::geoidDescriptions().empty()); // cached
    // The argument true forces a new scan.
    EXPECT_EQ(srs::geoidDescriptions(true).size(), 1u);
    tempDir.writeFile("b.json", object("EPSG:5773", "n", "g.gtx"));
    EXPECT_EQ(srs::geoidDescriptions().size(), 1u);
    srs::reloadGeoidDescriptions();
    EXPECT_EQ(srs::geoidDescriptions().size(), 2u);
    tempDir.writeFile("c.json", object("EPSG:1", "n", "g.gtx"));
    // A change of the search folders rescans without being asked.
    srs::setProjSearchPaths(std::vector<fs::path>{srs_test::systemProjData(), tempDir.path()});
    EXPECT_EQ(srs::geoidDescriptions().size(), 3u);
    // Clearing the custom folder leaves the table empty, although the same folder was also named
    // in the search paths above.
    srs::setCustomGeoidDirectory(std::nullopt);
    EXPECT_TRUE(srs::geoidDescriptions().empty());
}

TEST_F(GeoidDescriptionsTest, JsonTextHasSortedKeys) {
    const srs::GeoidDescription d{"EPSG:5773", "EGM96", "EPSG:4326", "egm96_15.gtx"};
    // A single description is written as an array with one element, in the same form as a list.
    const std::string text = srs::toJson(d);
    EXPECT_EQ(text, "[\n  {\n    \"filename\": \"egm96_15.gtx\",\n    \"geoidmodel\": \"EGM96\",\n"
                    "    \"interpolation_crs\": \"EPSG:4326\",\n    \"vertical_crs\": \"EPSG:5773\"\n  }\n]");
    const srs::GeoidDescription other{"EPSG:1", "Å", "EPSG:4326", "a.gtx"};
    const auto both = nlohmann::json::parse(srs::toJson(std::vector<srs::GeoidDescription>{d, other}));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1]["geoidmodel"], "Å");
    EXPECT_NE(srs::toJson(other).find("Å"), std::string::npos); // UTF-8, not escaped
    // The byte 0xff cannot occur in UTF-8, so the JSON library throws instead of writing broken
    // text.
    EXPECT_THROW(srs::toJson(srs::GeoidDescription{"\xff", "", "", ""}), nlohmann::json::exception);

    // Written text can serve as an input file again, and both entries survive.
    tempDir.writeFile("a.json", srs::toJson(std::vector<srs::GeoidDescription>{d, other}));
    srs::setCustomGeoidDirectory(tempDir.path());
    EXPECT_EQ(nlohmann::json::parse(srs::geoidDescriptionsJson()).size(), 2u);
}

TEST_F(GeoidDescriptionsTest, MissingGridsAreListedOncePerGrid) {
    const auto grid = srs_test::systemProjData() / "egm96_15.gtx";
    srs::setCustomGeoidDirectory(tempDir.path());
    // One byte is enough: the file only has to be found, its content is not checked as a grid.
    tempDir.writeFile("present.gtx", "x");
    srs::GeoidDescriptionTable table;
    // PROJ marks an optional grid with @. A therefore lacks only b.gtx, B lacks both of its grids
    // and is listed twice, and C lacks nothing that is required.
    table.emplace("A", srs::GeoidDescription{"A", "", "", "@a.gtx,b.gtx"});
    table.emplace("B", srs::GeoidDescription{"B", "", "", "a.gtx,b.gtx"});
    table.emplace("C", srs::GeoidDescription{"C", "", "", "present.gtx,@missing.gtx"});
    table.emplace("D", srs::GeoidDescription{"D", "", "", ""});
    // This entry is added only if the grid is installed; without it the count for E is zero
    // anyway.
    if (fs::exists(grid))
        table.emplace("E", srs::GeoidDescription{"E", "", "", "egm96_15.gtx"});
    const auto missing = srs::missingGeoidDescriptions(table);
    EXPECT_EQ(missing.count("A"), 1u);
    EXPECT_EQ(missing.count("B"), 2u);
    EXPECT_EQ(missing.count("C"), 0u);
    EXPECT_EQ(missing.count("D"), 1u); // an empty name is never found
    EXPECT_EQ(missing.count("E"), 0u);
}
