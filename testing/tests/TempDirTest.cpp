/*
 * Checks that a temporary directory is private, unique and removed at the end of its scope, and
 * that tests needing shared data skip when it is absent.
 */
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <sys/stat.h>

using namespace tillora::testing;

TEST(TempDir, IsPrivateAndRemovedWithItsContent)
{
    std::filesystem::path kept;
    {
        // The inner block ends the directory's life before the final check; the path is copied out
        // for that.
        TempDir dir;
        kept = dir.path();
        struct stat info {};
        ASSERT_EQ(::stat(kept.c_str(), &info), 0);
        // The mask leaves the permission bits: full access for the owner, none for others.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        const auto file = dir.writeFile("a/b/c.txt", "hello");
        EXPECT_EQ(readFile(file), "hello");
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(TempDir, TwoDirectoriesDiffer)
{
    TempDir a, b;
    EXPECT_NE(a.path(), b.path());
}

TEST(SharedData, SkipsCleanlyWhenAbsent)
{
    TILLORA_REQUIRE_SHARED_DATA(missing, "no-such-entry-in-shared-data");
    FAIL() << "an absent entry must skip the test";
}

TEST(SharedData, FindsTheReadme)
{
    TILLORA_REQUIRE_SHARED_DATA(readme, "README.md");
    EXPECT_TRUE(std::filesystem::is_regular_file(readme));
}
