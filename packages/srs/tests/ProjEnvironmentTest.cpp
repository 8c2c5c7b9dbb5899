/*
 * Tests the process-wide PROJ configuration: the search folders, the database chosen from them,
 * the custom geoid folder and the generation number that grows by one with each real change.
 * Setters are called in sequence and the getters compared after each step; a two-thread test then
 * shows that PROJ objects held per thread are replaced after a change. The last test covers
 * ownership in the ProjContext holder and needs no configuration.
 */
#include "srs/ProjEnvironment.h"

#include "SrsTestSupport.h"
#include "srs/SpatialReference.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace srs = kwarel::srs;
namespace fs = std::filesystem;

namespace {

// The tests point the shared configuration at folders under tempDir, so each one has to end by
// going back to the system data, or later tests would look for a database there.
class ProjEnvironmentTest : public tillora::testing::TempDirTest {
protected:
    void TearDown() override { srs_test::useSystemProjData(); }

    // The file merely has to exist for the folder to be chosen; its content is not a database.
    // Tests that use this helper must therefore not do CRS work while it is configured.
    fs::path folderWithDatabase(const std::string& name) {
        tempDir.writeFile(name + "/proj.db", "not really a database");
        return tempDir.path() / name;
    }
};

} // namespace

TEST_F(ProjEnvironmentTest, SameListLeavesGenerationAlone) {
    const auto a = folderWithDatabase("a");
    const auto b = tempDir.path() / "b";
    fs::create_directories(b);
    srs::setProjSearchPaths(std::vector<fs::path>{a, b});
    const auto generation = srs::searchPathsGeneration();
    // The same folders in the same order are no change. Reversing them below is one, because order
    // decides which database is used.
    srs::setProjSearchPaths(std::vector<fs::path>{a, b});
    EXPECT_EQ(srs::searchPathsGeneration(), generation);
    srs::setProjSearchPaths(std::vector<std::string>{b.string(), a.string()});
    EXPECT_EQ(srs::searchPathsGeneration(), generation + 1);
    EXPECT_EQ(srs::projSearchPaths(), (std::vector<fs::path>{b, a}));
    // Folder b exists but holds no proj.db, so it is passed over.
    EXPECT_EQ(srs::projDatabasePath(), a / "proj.db");
}

// With {a, b} the database of b is taken, with {b, a} that of a: a later folder overrides an
// earlier one.
TEST_F(ProjEnvironmentTest, LastFolderWithDatabaseWins) {
    const auto a = folderWithDatabase("a");
    const auto b = folderWithDatabase("b");
    srs::setProjSearchPaths(std::vector<fs::path>{a, b});
    EXPECT_EQ(srs::projDatabasePath(), b / "proj.db");
    srs::setSearchPaths({b, a});
    EXPECT_EQ(srs::projDatabasePath(), a / "proj.db");
}

TEST_F(ProjEnvironmentTest, NoDatabaseLeavesSentinelAndCrsWorkFails) {
    srs::setProjSearchPaths(std::vector<fs::path>{tempDir.path()});
    // The placeholder is a name rather than an empty path, and it is the same for a folder without
    // a database and for an empty list.
    EXPECT_EQ(srs::projDatabasePath(), fs::path("__proj_db_not_set__"));
    srs::setProjSearchPaths(std::vector<fs::path>{});
    EXPECT_EQ(srs::projDatabasePath(), fs::path("__proj_db_not_set__"));
    try {
        srs::SpatialReference reference("GEOGCRS[\"x\"]");
        FAIL() << "a reference was made without a database";
    } catch (const srs::Error& e) {
        EXPECT_EQ(e.code(), srs::ErrorCode::InitFailed);
    }
    EXPECT_THROW(srs::wktFromUserInput("EPSG:4326", srs::WktConvention::Wkt2_2019, 0), srs::Error);
    // Once a database is configured again, the next call works.
    srs_test::useSystemProjData();
    EXPECT_NO_THROW(srs::wktFromUserInput("EPSG:4326", srs::WktConvention::Wkt2_2019, 0));
}

// The 5000-character name exceeds the usual 255-byte limit for a file name, so asking for its
// status raises an error instead of reporting "not found". The setter has to finish such checks
// before it changes any state.
TEST_F(ProjEnvironmentTest, UnreadableFolderStatusRaisesAndKeepsFolders) {
    // A path beneath a regular file cannot be examined ("not a directory" counts as not found),
    // so only a too-long name exercises the error path here.
    const std::string longName(5000, 'x');
    srs_test::useSystemProjData();
    const auto before = srs::projSearchPaths();
    const auto database = srs::projDatabasePath();
    const auto generation = srs::searchPathsGeneration();
    EXPECT_THROW(srs::setProjSearchPaths(std::vector<fs::path>{tempDir.path() / longName}), fs::filesystem_error);
    // Nothing half-done: folders, database and generation still agree, and CRS work goes on.
    EXPECT_EQ(srs::projSearchPaths(), before);
    EXPECT_EQ(srs::projDatabasePath(), database);
    EXPECT_EQ(srs::searchPathsGeneration(), generation);
    EXPECT_NO_THROW(srs::wktFromUserInput("EPSG:4326", srs::WktConvention::Wkt2_2019, 0));
}

TEST_F(ProjEnvironmentTest, CustomGeoidFolderChangesGenerationOnlyWhenItChanges) {
    // Brings the folder to a known state first, so the baseline generation does not depend on what
    // ran earlier.
    srs::setCustomGeoidDirectory(std::nullopt);
    const auto generation = srs::searchPathsGeneration();
    srs::setCustomGeoidDirectory(std::nullopt);
    EXPECT_EQ(srs::searchPathsGeneration(), generation);
    srs::setCustomGeoidDirectory(tempDir.path());
    EXPECT_EQ(srs::searchPathsGeneration(), generation + 1);
    srs::setCustomGeoidDirectory(tempDir.path());
    EXPECT_EQ(srs::searchPathsGeneration(), generation + 1);
    EXPECT_EQ(srs::customGeoidDirectory(), tempDir.path());
    // The custom geoid folder is appended after the normal search folders for PROJ contexts and
    // does not appear in projSearchPaths itself.
    EXPECT_EQ(srs::contextSearchPaths().back(), tempDir.path());
    EXPECT_EQ(srs::contextSearchPaths().size(), srs::projSearchPaths().size() + 1);
    srs::setCustomGeoidDirectory(std::nullopt);
    EXPECT_EQ(srs::searchPathsGeneration(), generation + 2);
    EXPECT_EQ(srs::contextSearchPaths(), srs::projSearchPaths());
}

// The worker looks for the grid, reports stage 1 and waits; the main thread sets the folder and
// reports stage 2; the worker looks again. The change thus falls exactly between the two lookups,
// in a thread that already holds its PROJ objects.
TEST_F(ProjEnvironmentTest, OtherThreadRebuildsItsObjectsAfterAChange) {
    srs_test::useSystemProjData();
    const auto grid = srs_test::systemProjData() / "egm96_15.gtx";
    if (!fs::exists(grid))
        GTEST_SKIP() << "egm96_15.gtx not installed";
    // The grid is only findable under this name through the custom geoid folder.
    fs::create_symlink(grid, tempDir.path() / "srs_test_custom_geoid.gtx");
    const std::string gridShift = "+proj=vgridshift +grids=srs_test_custom_geoid.gtx +multiplier=1";

    // Each flag starts as the opposite of what is expected, so a worker that never assigned them
    // would fail the test.
    bool foundBefore = true;
    bool foundAfter = false;
    bool databaseReopened = false;
    std::mutex m;
    std::condition_variable cv;
    int stage = 0;

    std::thread worker([&] {
        // Creating the shift fails when its grid cannot be found. threadContext is asked anew on
        // each call; a context pointer kept from the first lookup would miss the change.
        auto canFindGrid = [&] {
            PJ* shift = proj_create(srs::threadContext(), gridShift.c_str());
            const bool found = shift != nullptr;
            proj_destroy(shift);
            return found;
        };
        // Kept alive until the comparison, so the new database context cannot be given the same
        // address by chance.
        auto firstDatabase = srs::threadDatabaseContext();
        foundBefore = canFindGrid();
        {
            std::unique_lock lock(m);
            stage = 1;
            cv.notify_all();
            // Waiting releases the mutex so that the main thread can go on; the predicate guards
            // against spurious wake-ups.
            cv.wait(lock, [&] { return stage == 2; });
        }
        auto secondDatabase = srs::threadDatabaseContext();
        foundAfter = canFindGrid();
        databaseReopened = firstDatabase.get() != secondDatabase.get();
        // The old database context still works: it keeps its own PROJ context alive.
        EXPECT_FALSE(firstDatabase->getPath().empty());
        // Within one configuration the slots are reused.
        EXPECT_EQ(srs::threadDatabaseContext().get(), secondDatabase.get());
        EXPECT_EQ(srs::threadAuthorityFactory().get(), srs::threadAuthorityFactory().get());
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return stage == 1; });
        srs::setCustomGeoidDirectory(tempDir.path());
        stage = 2;
        cv.notify_all();
    }
    // The flags are read after the join, which orders them after the worker's writes without a
    // lock.
    worker.join();
    EXPECT_FALSE(foundBefore);
    EXPECT_TRUE(foundAfter);
    EXPECT_TRUE(databaseReopened);
}

TEST(ProjContextTest, CopiesCloneAndMovesTransfer) {
    srs::ProjContext empty;
    EXPECT_FALSE(empty);
    srs::ProjContext owner(proj_context_create());
    ASSERT_TRUE(owner);
    // A copy gets a PROJ context of its own, hence the different pointer, whereas a move hands the
    // context over and leaves the source empty.
    srs::ProjContext copy(owner);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), owner.get());
    srs::ProjContext moved(std::move(copy));
    EXPECT_FALSE(copy);
    EXPECT_TRUE(moved);
    auto* raw = owner.get();
    owner = owner; // self-assignment keeps the context
    EXPECT_EQ(owner.get(), raw);
    // Assigning an empty holder empties the target; reset then gives it a fresh context to own.
    moved = empty;
    EXPECT_FALSE(moved);
    moved.reset(proj_context_create());
    EXPECT_TRUE(moved);
}
