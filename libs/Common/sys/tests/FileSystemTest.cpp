/*
 * Exercises the file system functions against real files in a temporary directory supplied by the
 * TempDirTest fixture. Most tests build a small tree with tempDir, call the function under test on
 * converted paths, and compare results as UTF-8 text. Much of the attention goes to the edges:
 * missing paths, paths below a regular file, links, and whether a function reports a problem by
 * its return value or by throwing.
 */
#include "sys/file/FileSystem.h"

#include "testing/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace kwarel::sys::file;
using tillora::testing::TempDirTest;

namespace {

Path at(const fs::path& path) { return toPath(path); }

// Plain strings let the list matchers compare against expected text and print readable
// differences.
std::vector<std::string> texts(const std::vector<Path>& paths)
{
    std::vector<std::string> out;
    for (const Path& path : paths)
        out.push_back(toUtf8String(path));
    return out;
}

} // namespace

class FileSystemTest : public TempDirTest {
protected:
    // Goes through the Path conversion, so that expected strings built on it have the same form as
    // the paths returned by the functions.
    std::string base() const { return toUtf8String(at(tempDir.path())); }
};

TEST_F(FileSystemTest, TypeTestsNeverThrow)
{
    const Path file = at(tempDir.writeFile("f.txt", "hello"));
    const Path dir = at(tempDir.path());
    const Path missing = at(tempDir / "missing");
    const Path beneathFile = joinPath(file, toPath("x")); // stat fails with ENOTDIR
    fs::create_symlink(toStdPath(file), (tempDir / "link").string());
    // The target does not exist, so this link can be created but not followed.
    fs::create_symlink((tempDir / "nowhere").string(), (tempDir / "dangling").string());

    struct Case {
        Path path;
        bool exists, regular, directory;
    };
    // Links are judged by their target: "link" counts as a regular file and "dangling" as missing.
    // An empty path is simply missing too.
    const Case cases[] = {
        {file, true, true, false},
        {dir, true, false, true},
        {missing, false, false, false},
        {beneathFile, false, false, false},
        {at(tempDir / "link"), true, true, false},
        {at(tempDir / "dangling"), false, false, false},
        {Path(), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exists(c.path), c.exists) << toUtf8String(c.path);
        EXPECT_EQ(isRegularFile(c.path), c.regular) << toUtf8String(c.path);
        EXPECT_EQ(isDirectory(c.path), c.directory) << toUtf8String(c.path);
        // The files made here keep their owner read bit, so readable and regular coincide; the
        // next test separates the two.
        EXPECT_EQ(isReadableFile(c.path), c.regular) << toUtf8String(c.path);
    }
}

TEST_F(FileSystemTest, ReadableFileNeedsTheOwnerReadBit)
{
    const fs::path file = tempDir.writeFile("secret.bin", "x");
    EXPECT_TRUE(isReadableFile(at(file)));
    // Replaces the whole permission set, which leaves the file without any read bit.
    fs::permissions(file, fs::perms::owner_write);
    EXPECT_FALSE(isReadableFile(at(file))); // judged by the bit, even for root
    EXPECT_TRUE(isRegularFile(at(file)));
}

TEST_F(FileSystemTest, EmptyDirectory)
{
    fs::create_directory(tempDir / "empty");
    tempDir.writeFile("full/a.txt", "a");
    EXPECT_TRUE(isEmptyDirectory(at(tempDir / "empty")));
    EXPECT_FALSE(isEmptyDirectory(at(tempDir / "full")));
    // A regular file or a missing path answers false and does not throw.
    EXPECT_FALSE(isEmptyDirectory(at(tempDir / "full/a.txt")));
    EXPECT_FALSE(isEmptyDirectory(at(tempDir / "missing")));
}

TEST_F(FileSystemTest, RegularFileSize)
{
    const Path file = at(tempDir.writeFile("five.bin", "12345"));
    EXPECT_EQ(regularFileSize(file), 5u);
    EXPECT_EQ(fileSize(file), 5u);

    // A missing path is expected to give the same message as a directory, although the wording
    // mentions only directories.
    for (const Path& notAFile : {at(tempDir.path()), at(tempDir / "missing")}) {
        try {
            regularFileSize(notAFile);
            ADD_FAILURE() << "no error for " << toUtf8String(notAFile);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot get file size of a directory: " + toUtf8String(notAFile));
        }
    }
}

TEST_F(FileSystemTest, TotalSizeSumsTheTree)
{
    tempDir.writeFile("t/a.bin", "123");
    tempDir.writeFile("t/sub/b.bin", "4567");
    tempDir.writeFile("t/sub/deeper/c.bin", "89");
    fs::create_directory(tempDir / "t/emptysub");
    fs::create_directory(tempDir / "empty");
    // The three files add up to 3 + 4 + 2 = 9 bytes; directories, including the empty one,
    // contribute nothing.
    EXPECT_EQ(totalSize(at(tempDir / "t")), 9u);
    EXPECT_EQ(totalSize(at(tempDir / "t/a.bin")), 3u);
    EXPECT_EQ(totalSize(at(tempDir / "empty")), 0u);
    // A missing path counts as zero here, whereas regularFileSize throws for one.
    EXPECT_EQ(totalSize(at(tempDir / "missing")), 0u);
}

TEST_F(FileSystemTest, CreateDirectories)
{
    const Path nested = toPath(base() + "/a/b/c");
    EXPECT_TRUE(createDirectories(nested));
    EXPECT_TRUE(isDirectory(nested));
    // The result tells whether something was created, so repeating the call gives false without an
    // error.
    EXPECT_FALSE(createDirectories(nested));

    const Path file = at(tempDir.writeFile("plain", "x"));
    // A regular file stands where a parent directory would be needed.
    EXPECT_THROW(createDirectories(joinPath(file, toPath("sub"))), fs::filesystem_error);
}

TEST_F(FileSystemTest, RemoveAllCountsEntries)
{
    tempDir.writeFile("r/a.txt", "a");
    tempDir.writeFile("r/s/b.txt", "b");
    const Path file = at(tempDir.writeFile("single.txt", "x"));
    // The directories count as well as the files, and so does the top folder itself.
    EXPECT_EQ(removeAll(at(tempDir / "r")), 4u); // r, a.txt, s, b.txt
    EXPECT_FALSE(exists(at(tempDir / "r")));
    EXPECT_EQ(removeAll(file), 1u);
    EXPECT_EQ(removeAll(at(tempDir / "missing")), 0u);
}

TEST_F(FileSystemTest, RemoveAllOfAListSumsAndStopsAtTheFirstFailure)
{
    tempDir.writeFile("one/a.txt", "a");
    tempDir.writeFile("two.txt", "b");
    // The folder and its file make 2, the single file 1 and the missing path 0, which adds up to
    // 3.
    EXPECT_EQ(removeAll(std::vector<Path>{at(tempDir / "one"), at(tempDir / "two.txt"), at(tempDir / "none")}), 3u);
    EXPECT_EQ(removeAllPaths({}), 0u);

    // A path below a regular file cannot be removed (ENOTDIR); the path after it is left alone.
    const fs::path blocker = tempDir.writeFile("blocker", "x");
    const Path keep = at(tempDir.writeFile("keep.txt", "k"));
    const Path unreachable = joinPath(at(blocker), toPath("child"));
    // The order in the list matters: the failing path has to come before keep for the next check
    // to prove that removal stopped.
    EXPECT_THROW(removeAllPaths({unreachable, keep}), fs::filesystem_error);
    EXPECT_TRUE(exists(keep));
}

TEST_F(FileSystemTest, CopyPath)
{
    const Path source = at(tempDir.writeFile("src.txt", "data"));
    const Path copy = toPath(base() + "/copy.txt");
    copyPath(source, copy);
    EXPECT_EQ(tillora::testing::readFile(toStdPath(copy)), "data");
    EXPECT_THROW(copyPath(source, copy), fs::filesystem_error); // target exists

    fs::create_directory(tempDir / "into");
    // With an existing directory as the target, the file is placed inside it under its own name.
    copyPath(source, at(tempDir / "into"));
    EXPECT_TRUE(isRegularFile(at(tempDir / "into/src.txt")));

    tempDir.writeFile("tree/top.txt", "t");
    tempDir.writeFile("tree/sub/inner.txt", "i");
    // Copying a directory is not recursive: the files directly inside are copied, and the
    // subfolder is left out.
    copyPath(at(tempDir / "tree"), at(tempDir / "treecopy"));
    EXPECT_TRUE(isRegularFile(at(tempDir / "treecopy/top.txt")));
    EXPECT_FALSE(exists(at(tempDir / "treecopy/sub")));

    EXPECT_THROW(copyPath(at(tempDir / "missing"), at(tempDir / "x")), fs::filesystem_error);
}

TEST_F(FileSystemTest, ListFilesMatchesTheExactExtension)
{
    tempDir.writeFile("l/a.tif", "");
    tempDir.writeFile("l/b.tif", "");
    tempDir.writeFile("l/a.TIF", "");
    tempDir.writeFile("l/a.tif.bak", "");
    // A name that is only a leading dot and letters has no extension by the std::filesystem rules,
    // so it is not expected in the result.
    tempDir.writeFile("l/.tif", "");
    tempDir.writeFile("l/notes", "");
    fs::create_directory(tempDir / "l/b.tif.d");
    // A directory whose name has the right extension must not be listed, and without recursion the
    // matching file inside it must stay out as well.
    fs::create_directory(tempDir / "l/c.tif");
    tempDir.writeFile("l/c.tif/inner.tif", "");

    std::vector<std::string> found = texts(listFiles(at(tempDir / "l"), ".tif", false));
    // Directory iteration has no guaranteed order, so the names are sorted before the comparison.
    std::sort(found.begin(), found.end());
    EXPECT_THAT(found, ::testing::ElementsAre(base() + "/l/a.tif", base() + "/l/b.tif"));
}

TEST_F(FileSystemTest, ListFilesRecursiveGivesTheFolderFirstThenSubfolders)
{
    tempDir.writeFile("w/x.kwdrec", "");
    tempDir.writeFile("w/s/y.kwdrec", "");
    tempDir.writeFile("w/s/t/z.kwdrec", "");
    tempDir.writeFile("w/s/other.txt", "");
    // Each folder holds a single match and at most one subfolder, so the expected order is fixed
    // without sorting: a folder's own file comes before those further down.
    EXPECT_THAT(texts(listFiles(at(tempDir / "w"), ".kwdrec", true)),
                ::testing::ElementsAre(base() + "/w/x.kwdrec", base() + "/w/s/y.kwdrec", base() + "/w/s/t/z.kwdrec"));
    EXPECT_THAT(texts(listFiles(at(tempDir / "w"), ".kwdrec", false)), ::testing::ElementsAre(base() + "/w/x.kwdrec"));
}

TEST_F(FileSystemTest, ListFilesOfMissingFolderIsEmptyAndOfAFileRaises)
{
    // A missing folder is treated as having no files, but a path that exists and is not a folder
    // is an error carrying that path and not_a_directory.
    EXPECT_TRUE(listFiles(at(tempDir / "missing"), ".tif", true).empty());
    const Path file = at(tempDir.writeFile("file.tif", ""));
    try {
        listFiles(file, ".tif", false);
        ADD_FAILURE() << "listing a file did not raise";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.path1(), toStdPath(file));
        EXPECT_EQ(error.code(), std::make_error_code(std::errc::not_a_directory));
    }
}

TEST_F(FileSystemTest, StreamsOpenNonAsciiNames)
{
    // The name mixes two-byte and three-byte UTF-8 characters with a space, so a conversion that
    // loses bytes would open a different file.
    const Path file = toPath(base() + "/\xC3\xA9t\xC3\xA9 \xE6\x97\xA5.bin");
    {
        // Output streams are made on the platform path, as the callers make them.
        std::ofstream out(toStdPath(file), std::ios::binary);
        ASSERT_TRUE(out.good());
        out << "payload";
    }
    // The inner scope has closed the output stream by now, so the content is flushed before it is
    // read back.
    std::ifstream in = openInputStream(file, std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string content;
    in >> content;
    EXPECT_EQ(content, "payload");
    EXPECT_EQ(regularFileSize(file), 7u);

    // Failure to open shows in the state of the returned stream, not as an exception.
    EXPECT_FALSE(openInputStream(toPath(base() + "/missing.bin")).is_open());
    const Path beneathFile = joinPath(file, toPath("child.bin"));
    EXPECT_TRUE(std::ofstream(toStdPath(beneathFile)).fail());
}

// Each failing operation raises filesystem_error under its own operation name, which is what
// the callers' logs show.
TEST_F(FileSystemTest, FailuresNameTheirOperation)
{
    const Path file = at(tempDir.writeFile("plain.txt", "x"));
    const Path belowFile = joinPath(file, toPath("sub"));
    // The lambdas capture the local paths by reference, which works because the table is used up
    // before those paths go out of scope.
    const struct {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"create_directories", [&] { createDirectories(belowFile); }},
        {"remove_all", [&] { removeAll(belowFile); }},
        {"copy", [&] { copyPath(file, file); }},
        {"directory_iterator::directory_iterator", [&] { listFiles(file, ".txt", false); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.operation << " did not raise";
        } catch (const fs::filesystem_error& error) {
            // Only a substring is compared, because the message also carries text besides the
            // operation name.
            EXPECT_THAT(std::string(error.what()), ::testing::HasSubstr(c.operation));
        }
    }
}
