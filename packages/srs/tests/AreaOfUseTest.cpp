/*
 * Looks up areas of use by name in the installed PROJ database and checks the empty, exact,
 * approximate, unknown and ambiguous cases. Where the sqlite3 tool is present, the number of LIKE
 * matches is counted in proj.db first, so a database with other contents stops the test at its
 * premise.
 */
#include "srs/AreaOfUse.h"

#include "SrsTestSupport.h"

#include <gtest/gtest.h>

namespace srs = kwarel::srs;

namespace {

class AreaOfUseTest : public srs_test::ProjTest {};

// A lookup that succeeds gives "no failure", which equals none of the expected messages.
std::string failureOf(const std::string& name) {
    try {
        srs::areaOfUseFromName(name);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no failure";
}

// The database's own answer for a LIKE search (sqlite3 on the same proj.db).
int approximateCount(const std::string& fragment) {
    const auto db = (srs_test::systemProjData() / "proj.db").string();
    const auto output = srs_test::run("sqlite3 '" + db + "' \"select count(*) from extent where name like '%" +
                                      fragment + "%' and deprecated = 0\" 2>/dev/null");
    // Errors of the tool are discarded, so empty output means the query failed; -1 then satisfies
    // neither "greater than 1" nor "equal to 1".
    return output.empty() ? -1 : std::stoi(output);
}

} // namespace

TEST_F(AreaOfUseTest, EmptyNameGivesNoArea) {
    // No database access is needed for it: works even without a configured database.
    srs::setProjSearchPaths(std::vector<std::filesystem::path>{});
    EXPECT_EQ(srs::areaOfUseFromName(""), nullptr);
    // Puts back the search paths emptied above.
    srs_test::useSystemProjData();
}

TEST_F(AreaOfUseTest, ExactMatchWinsOverApproximateOnes) {
    if (srs_test::haveTool("sqlite3")) {
        ASSERT_GT(approximateCount("Slovakia"), 1); // several approximate candidates exist
    }
    EXPECT_NE(srs::areaOfUseFromName("Slovakia"), nullptr);
    EXPECT_NE(srs::areaOfUseFromName("Czechia"), nullptr);
}

TEST_F(AreaOfUseTest, SingleApproximateMatchIsTaken) {
    if (srs_test::haveTool("sqlite3")) {
        ASSERT_EQ(approximateCount("Czechi"), 1);
    }
    EXPECT_NE(srs::areaOfUseFromName("Czechi"), nullptr);
}

TEST_F(AreaOfUseTest, NoneOrSeveralCandidatesFail) {
    EXPECT_EQ(failureOf("Nowhere At All 42"), "No area of use matching provided name");
    if (srs_test::haveTool("sqlite3")) {
        ASSERT_GT(approximateCount("Switzerl"), 1);
    }
    EXPECT_EQ(failureOf("Switzerl"), "Several candidates area of use");
}
