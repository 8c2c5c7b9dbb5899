/*
 * Runs the file, path and memory helpers against a real temporary folder and the running system,
 * comparing them with std::filesystem, statvfs or hand-worked figures. File failures are expected
 * as return values (an empty list, -1 or false), not as exceptions, and a directory that cannot be
 * listed also leaves an Info line in the captured log. The pure memory arithmetic is tested apart
 * from the live figures, which can only be checked for consistency.
 */
#include "utils/FileUtils.h"
#include "utils/Memory.h"
#include "../src/MemoryFigures.h"

#include "LogCapture.h"
#include "testing/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/statvfs.h>
#include <unistd.h>

using namespace corv::utils;
using tillora::testing::readFile;
namespace fs = std::filesystem;

namespace {
// Gives each test its own temporary folder along with the captured log; at() turns a name into a
// full path string below that folder.
class FileUtilsTest : public utils_test::LogCapture {
protected:
    tillora::testing::TempDir tempDir;
    std::string at(const std::string& name) const { return (tempDir / name).string(); }
};
} // namespace

TEST_F(FileUtilsTest, ShareDirectoryLiesBesideTheProgramFolder)
{
    // The link names the running test program. Going up twice drops the file name and its folder,
    // so /x/bin/prog leads to /x/share.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const std::string expected = (program.parent_path().parent_path() / "share").string();
    EXPECT_EQ(shareDirectory(), expected);
    EXPECT_EQ(gdalDataDirectory(), expected + "/gdal");
    EXPECT_EQ(projDataDirectory(), expected + "/proj");
    const auto databases = cameraDatabasePaths(kwarel::sys::file::toPath("/home/u/cams.json"));
    EXPECT_EQ(databases.cameraModelsDatabase, expected + "/kwarelCameraModelsDB.json");
    EXPECT_EQ(databases.legacyInternalsDatabase, expected + "/kwarelLegacyInternalsDB.json");
    EXPECT_EQ(databases.userDatabase, "/home/u/cams.json");
}

TEST_F(FileUtilsTest, ListDirectoryNamesEntriesOrLogsWhyNot)
{
    tempDir.writeFile("a.txt", "a");
    tempDir.writeFile("sub/b.txt", "b");
    fs::create_directory(tempDir / "empty");
    auto names = listDirectory(tempDir.path().string());
    // Directory order is unspecified, so the names are sorted before comparing. The listing is not
    // recursive: sub/b.txt shows up only as sub.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "empty", "sub"}));
    EXPECT_TRUE(listDirectory(at("empty")).empty());
    EXPECT_EQ(logText(), "");
    // An empty folder and a failed listing both return an empty list; the Info line tells them
    // apart, and it needs this threshold.
    setLogLevel(corv::log::Info);
    EXPECT_TRUE(listDirectory(at("a.txt")).empty());
    EXPECT_TRUE(listDirectory(at("missing")).empty());
    EXPECT_EQ(logText(), "INFO: Not working getting content of " + at("a.txt") + "\nINFO: Not working getting content of " +
                             at("missing") + "\n");
}

TEST_F(FileUtilsTest, FileSizeOfFilesFoldersAndMissingPaths)
{
    tempDir.writeFile("empty", "");
    tempDir.writeFile("five", "12345");
    tempDir.writeFile("ünï.txt", "xy");
    EXPECT_EQ(fileSize(at("empty")), 0);
    EXPECT_EQ(fileSize(at("five")), 5);
    EXPECT_EQ(fileSize(at("ünï.txt")), 2);
    // Folders and missing paths give -1, which keeps 0 for files that are really empty.
    EXPECT_EQ(fileSize(tempDir.path().string()), -1);
    EXPECT_EQ(fileSize(at("missing")), -1);
}

TEST_F(FileUtilsTest, FreeDiskSpaceMatchesStatvfs)
{
    struct statvfs info {};
    ASSERT_EQ(::statvfs(tempDir.path().c_str(), &info), 0);
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize.
    const auto expected = static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
    const auto free = freeDiskSpace(tempDir.path().string());
    // Other processes may write between the two readings, hence the tolerance of 64 MiB.
    EXPECT_NEAR(static_cast<double>(free), static_cast<double>(expected), 64.0 * 1024 * 1024);
    EXPECT_EQ(freeDiskSpace(at("missing/deeper")), -1);
}

TEST_F(FileUtilsTest, RemoveFileIsTrueWhenNothingIsLeft)
{
    tempDir.writeFile("x", "1");
    EXPECT_TRUE(removeFile(at("x")));
    EXPECT_FALSE(fs::exists(tempDir / "x"));
    // Removing a file that is already gone counts as success: the result says that no file is
    // left, not that one was deleted.
    EXPECT_TRUE(removeFile(at("x")));
    fs::create_directory(tempDir / "dir");
    EXPECT_FALSE(removeFile(at("dir")));  // folders are not files
    EXPECT_TRUE(fs::exists(tempDir / "dir"));
    tempDir.writeFile("plain", "p");
    EXPECT_TRUE(removeFile(at("plain/below")));  // nothing can exist beneath a file
}

TEST_F(FileUtilsTest, RenameFileNeverReplacesItsTarget)
{
    tempDir.writeFile("a", "A");
    tempDir.writeFile("b", "B");
    // A plain POSIX rename would replace b; here the call must fail and leave both contents as
    // they were.
    EXPECT_FALSE(renameFile(at("a"), at("b")));
    EXPECT_EQ(readFile(tempDir / "a"), "A");
    EXPECT_EQ(readFile(tempDir / "b"), "B");
    EXPECT_TRUE(renameFile(at("a"), at("c")));
    EXPECT_FALSE(fs::exists(tempDir / "a"));
    EXPECT_EQ(readFile(tempDir / "c"), "A");
    EXPECT_FALSE(renameFile(at("missing"), at("d")));
    // The target's parent is a file, so the move fails and the source must survive.
    EXPECT_FALSE(renameFile(at("c"), at("b/under-a-file")));
    EXPECT_EQ(readFile(tempDir / "c"), "A");
}

TEST_F(FileUtilsTest, PathTextHelpers)
{
    struct Case {
        const char* path;
        const char* extension;
    };
    // A leading dot does not start an extension, a trailing dot gives an empty one, and dots in
    // folder names do not count.
    for (const Case& c : {Case{"a/b.TIF", "TIF"}, Case{"archive.tar.gz", "gz"}, Case{".hidden", ""}, Case{"x.", ""},
                          Case{"noext", ""}, Case{"dir.d/file", ""}}) {
        EXPECT_EQ(extensionWithoutDot(c.path), c.extension) << c.path;
    }
    EXPECT_EQ(removeExtension("/a/b.tif"), "/a/b");
    // Backslashes come back as forward slashes.
    EXPECT_EQ(removeExtension("D:\\a\\b.tif"), "D:/a/b");
    EXPECT_EQ(joinPaths("/data", "x/y.tif"), "/data/x/y.tif");
    EXPECT_EQ(joinPaths("/data", "/abs/y.tif"), "/data/abs/y.tif");  // a rooted part stays below the base
    EXPECT_EQ(joinPaths("", "y.tif"), "y.tif");
}

TEST(MemoryTest, AvailableMemoryAddsRoundedPhysicalAndWholePageHeapMiB)
{
    // 8,000,000,000 bytes are 7629.39 MiB, rounded to 7629; the 5 MiB of heap make 7634.
    EXPECT_EQ(availableMemoryMiB(8'000'000'000ull, 5ull << 20), 7634u);
    // 1.5 MiB of physical memory round to 2, while a heap one byte short of 1 MiB adds nothing.
    EXPECT_EQ(availableMemoryMiB((1ull << 20) + (1ull << 19), (1ull << 20) - 1), 2u);  // half rounds up
    EXPECT_EQ(availableMemoryMiB((1ull << 20) + (1ull << 19) - 1, 0), 1u);
}

TEST(MemoryTest, SystemFiguresAreConsistent)
{
    const auto status = getMemoryStatus();
    EXPECT_GT(status.totalPhysical, 0u);
    EXPECT_GT(status.availablePhysical, 0u);
    EXPECT_LE(status.availablePhysical, status.totalPhysical);
    const auto mib = availableMemory();
    EXPECT_GT(mib, 0u);
    // Shifting by 19 gives twice the total in MiB, a loose bound that leaves room for the heap
    // share.
    EXPECT_LE(mib, status.totalPhysical >> 19);
    releaseFreeMemory();
    const auto cpu = getCpuInfo();
    EXPECT_FALSE(cpu.name.empty());
    EXPECT_EQ(cpu.threads, std::thread::hardware_concurrency());
}

TEST_F(FileUtilsTest, MemoryStatisticsAreLoggedOnlyUpToDebug)
{
    setLogLevel(corv::log::Verbose);
    // Statistics asked for at Verbose are not written even though the threshold lets that level
    // through.
    logMemoryStatistics(corv::log::Verbose);
    EXPECT_EQ(logText(), "");
    logMemoryStatistics(corv::log::Debug);
    // The first line holds just the prefix; the figures after it vary, so only the start is
    // compared.
    EXPECT_THAT(logText(), ::testing::StartsWith("DEBUG: \n"));
    logged.str("");
    setLogLevel(corv::log::Notice);
    logMemoryStatistics(corv::log::Info);
    EXPECT_EQ(logText(), "");
}
