/*
 * Covers temporary directories that live as long as their UniqueTemporaryDir object: naming,
 * permissions, removal and the reporting of failures. Tests redirect TMPDIR first, because the
 * directory is created under it at construction. Removal failures are provoked by replacing the
 * parent folder with a regular file before the object goes out of scope; the message then reaches
 * the callback or standard error, never the caller as an exception.
 */
#include "sys/file/UniqueTemporaryDir.h"

#include "sys/file/FileSystem.h"
#include "testing/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

namespace fs = std::filesystem;
using namespace kwarel::sys::file;

namespace {

// Points the system temporary folder somewhere else for one test, restoring it afterwards.
class ScopedTmpdir {
public:
    explicit ScopedTmpdir(const std::string& value)
    {
        // The old value is copied before setenv runs, since the pointer from getenv may no longer
        // be valid afterwards.
        if (const char* old = std::getenv("TMPDIR"))
            previous_ = old;
        ::setenv("TMPDIR", value.c_str(), 1);
    }
    ~ScopedTmpdir()
    {
        // An unset variable and an empty one are different states, so a variable that was absent
        // is removed again instead of being set to "".
        if (previous_)
            ::setenv("TMPDIR", previous_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> previous_;
};

} // namespace

class UniqueTemporaryDirTest : public tillora::testing::TempDirTest {};

TEST_F(UniqueTemporaryDirTest, TwoDirectoriesAreDistinctPrivateAndNamedByTheTemplate)
{
    // Has to precede the directories below, which read TMPDIR when they are constructed.
    ScopedTmpdir tmpdir(tempDir.path().string());
    // Kept outside the inner block so the paths can still be checked once both objects are
    // destroyed.
    std::optional<Path> first;
    std::optional<Path> second;
    {
        UniqueTemporaryDir a;
        UniqueTemporaryDir b;
        first = a.path();
        second = b.path();
        EXPECT_NE(*first, *second);
        const std::regex name("kwarel\\.[A-Za-z0-9]{6}");
        for (const Path& path : {*first, *second}) {
            EXPECT_TRUE(std::regex_match(filename(path), name)) << toUtf8String(path);
            EXPECT_EQ(toUtf8String(parentPath(path)), toUtf8String(toPath(tempDir.path())));
            EXPECT_TRUE(isDirectory(path));
            // Read, write and search for the owner and nothing for group or others, which is mode
            // 0700.
            EXPECT_EQ(fs::status(toStdPath(path)).permissions() & fs::perms::all, fs::perms::owner_all);
        }
        // One directory gets a file and the other nested folders, so removal has to be recursive
        // to succeed.
        std::ofstream(toStdPath(joinPath(a.path(), toPath("f.txt")))) << "data";
        fs::create_directories(toStdPath(joinPath(b.path(), toPath("x/y/z"))));
    }
    EXPECT_FALSE(exists(*first));
    EXPECT_FALSE(exists(*second));
}

TEST_F(UniqueTemporaryDirTest, FunctionFormReturnsTheCreatedDirectory)
{
    ScopedTmpdir tmpdir(tempDir.path().string());
    // The function returns plain text and no owning object, so the directory must still exist
    // after the call.
    const std::string created = createUniqueTemporaryDirectory();
    EXPECT_TRUE(isDirectory(toPath(created)));
    EXPECT_THAT(created, ::testing::StartsWith(toUtf8String(toPath(tempDir.path())) + "/kwarel."));
}

TEST_F(UniqueTemporaryDirTest, CreationFailureNamesTheTemplateAndTheReason)
{
    // /proc accepts no new directories, not even from root.
    ScopedTmpdir tmpdir("/proc");
    try {
        UniqueTemporaryDir dir;
        ADD_FAILURE() << "created " << toUtf8String(dir.path());
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("UniqueTemporaryDir failed to create directory with "
                                                        "template: /proc/kwarel.XXXXXX, reason: "));
        EXPECT_THAT(error.what(), ::testing::Not(::testing::EndsWith("reason: "))); // the system's text follows
    }
}

TEST_F(UniqueTemporaryDirTest, MissingTemporaryFolderRaisesFilesystemError)
{
    // Here TMPDIR is not a directory at all, which raises a different exception type from a folder
    // that exists but refuses new entries, such as /proc.
    const fs::path file = tempDir.writeFile("not-a-folder", "x");
    ScopedTmpdir tmpdir(file.string());
    EXPECT_THROW(createUniqueTemporaryDirectory(), fs::filesystem_error);
}

TEST_F(UniqueTemporaryDirTest, RemovalFailureGoesToTheCallback)
{
    const fs::path base = tempDir / "base";
    fs::create_directory(base);
    ScopedTmpdir tmpdir(base.string());
    // Declared before the directory object because its destructor still appends to this list
    // through the captured reference.
    std::vector<std::string> messages;
    std::string removedPath;
    {
        UniqueTemporaryDir dir([&messages](const std::string& message) { messages.push_back(message); });
        removedPath = toUtf8String(dir.path());
        // The directory's parent turns into a regular file, so the tree can no longer be reached.
        fs::remove_all(base);
        std::ofstream(base) << "blocker";
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], ::testing::StartsWith("failed to remove temporary directory. \n"));
    EXPECT_THAT(messages[0], ::testing::HasSubstr(removedPath));
    EXPECT_THAT(messages[0], ::testing::EndsWith("\n"));
}

TEST_F(UniqueTemporaryDirTest, ThrowingCallbackDoesNotEscapeTheDestructor)
{
    const fs::path base = tempDir / "base";
    fs::create_directory(base);
    ScopedTmpdir tmpdir(base.string());
    // The object is created and destroyed inside the macro because the callback runs in the
    // destructor. Destructors are noexcept by default, so an escaping exception would normally end
    // the whole process instead of just failing this check.
    EXPECT_NO_THROW({
        UniqueTemporaryDir dir([](const std::string&) { throw std::runtime_error("callback failed"); });
        fs::remove_all(base);
        std::ofstream(base) << "blocker";
    });
}

TEST_F(UniqueTemporaryDirTest, EmptyCallbackFallsBackToStandardError)
{
    const fs::path base = tempDir / "base";
    fs::create_directory(base);
    ScopedTmpdir tmpdir(base.string());
    ::testing::internal::CaptureStderr();
    {
        UniqueTemporaryDir dir{UniqueTemporaryDir::ErrorCallback()};
        fs::remove_all(base);
        std::ofstream(base) << "blocker";
    }
    // Capturing began before the object was made and ends only here, after its destructor has
    // written the message.
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::StartsWith("failed to remove temporary directory. \n"));
}
