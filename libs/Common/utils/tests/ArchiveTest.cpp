/*
 * Tests how archive paths are recognised, how a folder tree is listed and how zipDirectory packs
 * it. The archives are read back through zipinfo, unzip and Python's zipfile in child processes,
 * so the writer is not checked against its own reader. Tests that need these tools skip themselves
 * when zipinfo or unzip is missing. The fixture joins captured log text with a temporary folder,
 * and the failure tests check both the messages and what is left on disk.
 */
#include "utils/Archive.h"

#include "LogCapture.h"
#include "testing/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

using namespace corv::utils;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// The archive's entry names as the independent zip tool lists them, sorted.
std::vector<std::string> zipEntries(const fs::path& archive)
{
    const std::string command = "zipinfo -1 '" + archive.string() + "' 2>/dev/null";
    // pclose as the deleter ends the child process on every way out. If popen fails the pointer is
    // null, the deleter is not run and the list stays empty.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> names;
    std::array<char, 4096> line{};
    while (pipe && fgets(line.data(), line.size(), pipe.get())) {
        std::string name = line.data();
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        names.push_back(name);
    }
    // Sorted so that the expected lists need not follow the order of entries in the archive.
    std::sort(names.begin(), names.end());
    return names;
}

// Returns one entry's bytes as unzip writes them to standard output. They are read with fread and
// appended by length, so zero bytes survive; an entry that cannot be read gives an empty string.
std::string zipContent(const fs::path& archive, const std::string& entry)
{
    // The single quotes keep a name with a space, such as "ü c.bin", as one shell argument.
    const std::string command = "unzip -p '" + archive.string() + "' '" + entry + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string content;
    std::array<char, 4096> buffer{};
    while (pipe) {
        const auto n = fread(buffer.data(), 1, buffer.size(), pipe.get());
        if (n == 0) break;
        content.append(buffer.data(), n);
    }
    return content;
}

// The distinct dates of the archive's entries as Python's zipfile reads their DOS fields, such as
// "[(1980, 1, 1, 0, 0, 0)]".
std::string zipEntryDates(const fs::path& archive)
{
    // The set comprehension folds equal dates into one. Error output is merged in, so a Python
    // failure shows up in the text of the failed comparison.
    const std::string command = "python3 -c 'import sys, zipfile; print(sorted({i.date_time for i in "
                                "zipfile.ZipFile(sys.argv[1]).infolist()}))' '" + archive.string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    std::array<char, 4096> line{};
    while (pipe && fgets(line.data(), line.size(), pipe.get())) text += line.data();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

bool zipToolsPresent()
{
    // The shell's && makes the status 0 only when both tools are found.
    return std::system("command -v zipinfo >/dev/null 2>&1 && command -v unzip >/dev/null 2>&1") == 0;
}

// GoogleTest builds a new fixture object for each test, so no test sees the files of another.
class ArchiveTest : public utils_test::LogCapture {
protected:
    tillora::testing::TempDir tempDir;
};

} // namespace

TEST(ArchivePrefixTest, ChosenByLastExtensionInAnyCase)
{
    struct Case {
        const char* path;
        const char* prefix;
    };
    // Only the last extension counts: "a.tar.gz" is treated as gzip, while "x.TGZ" is a tar. "zip"
    // has no extension, and ".zip" is a bare name that does not count as having one.
    for (const Case& c : {Case{"x.ZIP", "/vsizip/"}, Case{"a/b.zip", "/vsizip/"}, Case{"a.tar.gz", "/vsigzip/"},
                          Case{"x.tar", "/vsitar/"}, Case{"x.TGZ", "/vsitar/"}, Case{"x.7z", ""}, Case{"x", ""},
                          Case{"zip", ""}, Case{".zip", ""}}) {
        EXPECT_EQ(archivePrefix(c.path), c.prefix) << c.path;
        // isArchivePath must agree with archivePrefix: true exactly when the prefix is not empty.
        EXPECT_EQ(isArchivePath(c.path), std::string(c.prefix) != "") << c.path;
    }
}

TEST_F(ArchiveTest, ListTreeGivesFilesAndEmptyFoldersRelatively)
{
    tempDir.writeFile("d/a.txt", "a");
    tempDir.writeFile("d/sub/b.txt", "b");
    fs::create_directories(tempDir / "d/sub/empty");
    auto tree = listTree((tempDir / "d").string(), "", true);
    std::sort(tree.begin(), tree.end());
    // A folder is listed, with a trailing slash, only when it is empty; "sub" shows up merely as
    // part of other paths.
    EXPECT_EQ(tree, (std::vector<std::string>{"a.txt", "sub/b.txt", "sub/empty/"}));
    fs::create_directory(tempDir / "none");
    // An empty root is itself an empty folder, and its relative path is the empty string.
    EXPECT_EQ(listTree((tempDir / "none").string(), "", true), std::vector<std::string>{""});
}

TEST_F(ArchiveTest, ZipsEveryFileUnderItsRelativePath)
{
    if (!zipToolsPresent()) GTEST_SKIP() << "zipinfo/unzip not installed";
    tempDir.writeFile("d/a.txt", "alpha");
    tempDir.writeFile("d/sub/b.txt", "beta");
    // The explicit length is needed because the content begins with a zero byte; built from the
    // literal alone, the string would be empty. The name covers a space, a non-ASCII letter and a
    // deeper folder.
    tempDir.writeFile("d/sub/deeper/ü c.bin", std::string("\0\1\2", 3));
    const auto archive = tempDir / "out.zip";
    // The message for each file is expected at Debug level, so the level is set before zipping.
    setLogLevel(corv::log::Debug);
    ASSERT_TRUE(zipDirectory((tempDir / "d").string(), archive.string()));
    EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"a.txt", "sub/b.txt", "sub/deeper/ü c.bin"}));
    EXPECT_EQ(zipContent(archive, "sub/b.txt"), "beta");
    EXPECT_EQ(zipContent(archive, "sub/deeper/ü c.bin"), std::string("\0\1\2", 3));
    // The braces mark where the archive's path ends and the entry's path begins.
    EXPECT_THAT(logText(), HasSubstr("DEBUG: Zipping file /vsizip/{" + archive.string() + "}/sub/b.txt from " +
                                     (tempDir / "d").string() + "/sub/b.txt\n"));

    // A second run replaces the archive instead of appending to it.
    fs::remove(tempDir / "d/a.txt");
    ASSERT_TRUE(zipDirectory((tempDir / "d").string(), archive.string()));
    EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"sub/b.txt", "sub/deeper/ü c.bin"}));
}

TEST_F(ArchiveTest, EmptyFoldersArePacked)
{
    if (!zipToolsPresent()) GTEST_SKIP() << "zipinfo/unzip not installed";
    tempDir.writeFile("d/a.txt", "a");
    fs::create_directories(tempDir / "d/keep/empty");
    const auto archive = tempDir / "out.zip";
    ASSERT_TRUE(zipDirectory((tempDir / "d").string(), archive.string()));
    // "keep" gets no entry of its own, since the entry for "keep/empty/" already implies it.
    EXPECT_EQ(zipEntries(archive), (std::vector<std::string>{"a.txt", "keep/empty/"}));

    // A source without any entries must still succeed and leave an archive file behind.
    fs::create_directory(tempDir / "nothing");
    const auto empty = tempDir / "empty.zip";
    ASSERT_TRUE(zipDirectory((tempDir / "nothing").string(), empty.string()));
    // unzip recognises it as a valid archive without entries (not as a damaged one).
    EXPECT_EQ(std::system(("unzip -l '" + empty.string() + "' 2>&1 | grep -q 'zipfile is empty'").c_str()), 0);
}

// Every entry carries a real date (1980-01-01 00:00, as the project archives' entries), not the
// DOS date 0 that unzip shows as 1980-00-00; the files are deflated, the folders are folders.
TEST_F(ArchiveTest, EntriesCarryAValidDate)
{
    if (!zipToolsPresent()) GTEST_SKIP() << "zipinfo/unzip not installed";
    // 4000 equal bytes compress to very little, while stored uncompressed they alone would exceed
    // the 1000 byte limit checked at the end.
    tempDir.writeFile("d/a.txt", std::string(4000, 'a'));
    fs::create_directories(tempDir / "d/empty");
    const auto archive = tempDir / "out.zip";
    ASSERT_TRUE(zipDirectory((tempDir / "d").string(), archive.string()));
    // A single tuple means that the file entry and the folder entry carry the same date.
    EXPECT_EQ(zipEntryDates(archive), "[(1980, 1, 1, 0, 0, 0)]");
    const std::string command = "unzip -l '" + archive.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string listing;
    std::array<char, 4096> line{};
    while (pipe && fgets(line.data(), line.size(), pipe.get())) listing += line.data();
    EXPECT_THAT(listing, HasSubstr("1980-01-01 00:00   a.txt"));
    EXPECT_THAT(listing, HasSubstr("1980-01-01 00:00   empty/"));
    EXPECT_THAT(listing, ::testing::Not(HasSubstr("1980-00-00")));
    EXPECT_EQ(zipContent(archive, "a.txt"), std::string(4000, 'a'));
    EXPECT_LT(fs::file_size(archive), 1000u); // deflated
}

TEST_F(ArchiveTest, RefusesWhatItCannotWrite)
{
    tempDir.writeFile("d/a.txt", "a");
    const std::string source = (tempDir / "d").string();
    // An extension that is no archive and a missing source folder both fail silently. The empty
    // log has to be checked before the loop below, which provokes error messages.
    EXPECT_FALSE(zipDirectory(source, (tempDir / "out.txt").string()));
    EXPECT_FALSE(zipDirectory((tempDir / "missing").string(), (tempDir / "out.zip").string()));
    EXPECT_EQ(logText(), "");
    // These names do count as archives by their prefix, but they are refused for writing, with a
    // message and without creating a file.
    for (const char* name : {"out.tar", "out.tar.gz", "out.tgz"}) {
        EXPECT_FALSE(zipDirectory(source, (tempDir / name).string()));
        EXPECT_FALSE(fs::exists(tempDir / name));
        EXPECT_THAT(logText(), HasSubstr(std::string("ERROR: Error zipping: only ZIP archives can be written, not ") +
                                         (tempDir / name).string() + "\n"));
    }
    EXPECT_FALSE(fs::exists(tempDir / "out.txt"));
    EXPECT_FALSE(fs::exists(tempDir / "out.zip"));
}

TEST_F(ArchiveTest, ArchiveThatCannotBeRemovedIsReported)
{
    tempDir.writeFile("d/a.txt", "a");
    // Writing a file below "out.zip" makes that path a folder with content, which cannot be
    // removed the way an old archive file would be.
    tempDir.writeFile("out.zip/held", "a folder stands where the archive should go");
    const std::string archive = (tempDir / "out.zip").string();
    EXPECT_FALSE(zipDirectory((tempDir / "d").string(), archive));
    // Compared as a whole, so the failed removal must be the only thing logged.
    EXPECT_EQ(logText(), "ERROR: Error zipping: Cannot remove " + archive + "\n");
}

TEST_F(ArchiveTest, FailedCopyLeavesNoPartialArchive)
{
    tempDir.writeFile("d/a.txt", "a");
    // Tests run as root, which reads any file: a dangling link is an entry that cannot be copied.
    fs::create_symlink(tempDir / "gone", tempDir / "d/b.txt");
    const std::string archive = (tempDir / "out.zip").string();
    EXPECT_FALSE(zipDirectory((tempDir / "d").string(), archive));
    EXPECT_THAT(logText(), HasSubstr("ERROR: Error zipping into file /vsizip/{" + archive + "}/b.txt with " +
                                     (tempDir / "d").string() + "/b.txt\n"));
    // a.txt can be copied, so an archive may already exist when b.txt fails; it has to be gone
    // afterwards.
    EXPECT_FALSE(fs::exists(archive));
}
