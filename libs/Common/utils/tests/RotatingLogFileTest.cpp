/*
 * Tests the log sink that writes to one current file and, once that has reached its size limit,
 * moves it to rolled file 0 and shifts the older ones up. The size is looked at before a line is
 * written, so a line is never split and a file may exceed the limit by its last line. Folders that
 * are missing, files that cannot be moved, restarts and file permissions are covered too, each in
 * a temporary directory.
 */
#include "utils/RotatingLogFile.h"

#include "LogCapture.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

using namespace corv::utils;
using tillora::testing::readFile;
namespace fs = std::filesystem;

namespace {
class RotatingLogFileTest : public utils_test::LogCapture {
protected:
    // The sink is switched back before the fixture's members go, so no log line is sent to a
    // folder that is being removed.
    void TearDown() override
    {
        logToConsole();
        LogCapture::TearDown();
    }
    std::string dir() const { return tempDir.path().string(); }
    tillora::testing::TempDir tempDir;
    // 60 bytes with the newline: one stays under the limit of 100 used below, two make 120 and
    // exceed it.
    const std::string line60 = std::string(59, 'x') + "\n";
};
} // namespace

namespace corv::utils {
// The sink's rolled names as its tests read them.
struct RotatingLogFileProbe {
    static std::string rolledFileName(const RotatingLogFile& log, int index) { return log.rolledFileName(index); }
};
} // namespace corv::utils

TEST_F(RotatingLogFileTest, NamesOfCurrentAndRolledFiles)
{
    struct Case {
        std::string directory, fileName, current, rolled0, rolled1;
    };
    // The index goes before the last extension, and a name without one gets .log. A leading dot
    // counts as the start of the extension, so .hidden rolls to .0.hidden. A backslash is not
    // taken as a separator, so a slash is still added after it.
    const Case cases[] = {
        {"logs", "run.txt", "logs/run.txt", "logs/run.0.txt", "logs/run.1.txt"},
        {"logs/", "run.txt", "logs/run.txt", "logs/run.0.txt", "logs/run.1.txt"},
        {"", "run", "run.log", "run.0.log", "run.1.log"},
        {".", ".hidden", "./.hidden", "./.0.hidden", "./.1.hidden"},
        {"D:\\logs\\", "a.b.c", "D:\\logs\\/a.b.c", "D:\\logs\\/a.b.0.c", "D:\\logs\\/a.b.1.c"},
    };
    // Relative directories are taken from the working directory: the temporary one here.
    const fs::path previous = fs::current_path();
    fs::current_path(tempDir.path());
    for (const auto& c : cases) {
        if (!c.directory.empty())
            fs::create_directories(c.directory);
        RotatingLogFile log(c.directory, c.fileName, 100, 3);
        log.write("line\n");
        EXPECT_TRUE(fs::exists(c.current)) << c.current;
        EXPECT_EQ(corv::utils::RotatingLogFileProbe::rolledFileName(log, 0), c.rolled0);
        EXPECT_EQ(corv::utils::RotatingLogFileProbe::rolledFileName(log, 1), c.rolled1);
    }
    // The working directory belongs to the whole process and has to leave the temporary folder
    // before that is removed.
    fs::current_path(previous);
}

TEST_F(RotatingLogFileTest, LineCrossingTheLimitStaysInTheOldFile)
{
    RotatingLogFile log(dir(), "x", 100, 3);
    log.write(line60);
    // The file holds 60 bytes at this point, still below 100, so the line is added and makes 120.
    // Only the next write finds the limit reached and rotates.
    log.write(line60);
    EXPECT_FALSE(fs::exists(tempDir / "x.0.log"));
    log.write("third\n");
    EXPECT_EQ(readFile(tempDir / "x.0.log"), line60 + line60);
    EXPECT_EQ(readFile(tempDir / "x.log"), "third\n");
}

TEST_F(RotatingLogFileTest, RotationShiftsRolledFilesAndDropsTheOldest)
{
    tempDir.writeFile("x.log", line60 + line60);
    for (int i = 0; i < 3; ++i) tempDir.writeFile("x." + std::to_string(i) + ".log", "old" + std::to_string(i));
    // The 120 bytes already on disk count, so the very first write rotates.
    RotatingLogFile log(dir(), "x.log", 100, 3);
    log.write("new\n");
    EXPECT_EQ(readFile(tempDir / "x.log"), "new\n");
    EXPECT_EQ(readFile(tempDir / "x.0.log"), line60 + line60);
    EXPECT_EQ(readFile(tempDir / "x.1.log"), "old0");
    EXPECT_EQ(readFile(tempDir / "x.2.log"), "old1");
    // With three rolled files the indices are 0 to 2; old2 is dropped instead of moving to 3.
    EXPECT_FALSE(fs::exists(tempDir / "x.3.log"));
}

TEST_F(RotatingLogFileTest, RestartAppendsBelowTheLimit)
{
    tempDir.writeFile("x.log", "before\n");
    RotatingLogFile log(dir(), "x.log", 100, 3);
    log.write("after\n");
    EXPECT_EQ(readFile(tempDir / "x.log"), "before\nafter\n");
    EXPECT_FALSE(fs::exists(tempDir / "x.0.log"));
}

TEST_F(RotatingLogFileTest, SingleRolledFileIsReplacedAtEveryRotation)
{
    RotatingLogFile log(dir(), "x.log", 10, 1);
    // Each text is exactly 10 bytes, so reaching the limit is enough to rotate. The second write
    // moves the a's to file 0, the third replaces them there with the b's.
    for (const char* text : {"aaaaaaaaaa", "bbbbbbbbbb", "cccccccccc"}) log.write(text);
    EXPECT_EQ(readFile(tempDir / "x.0.log"), "bbbbbbbbbb");
    EXPECT_EQ(readFile(tempDir / "x.log"), "cccccccccc");
    EXPECT_FALSE(fs::exists(tempDir / "x.1.log"));
}

TEST_F(RotatingLogFileTest, FullFileThatCannotBeMovedKeepsItsText)
{
    // Rolled file 0 is a folder with content: neither removable nor a rename target.
    tempDir.writeFile("x.0.log/keep", "k");
    tempDir.writeFile("x.log", "precious\n");
    RotatingLogFile log(dir(), "x.log", 5, 1);
    // The file is 9 bytes long and the limit is 5, so both writes want to rotate and cannot. They
    // must append then, since starting the file afresh would lose its text.
    log.write("one\n");
    log.write("two\n");
    EXPECT_EQ(readFile(tempDir / "x.log"), "precious\none\ntwo\n");
}

TEST_F(RotatingLogFileTest, MissingFolderDropsLinesUntilItExists)
{
    // The sink does not create its folder. It tries again at the next write, so logging begins
    // once the folder exists.
    RotatingLogFile log((tempDir / "later").string(), "x.log", 100, 2);
    log.write("lost\n");
    fs::create_directory(tempDir / "later");
    log.write("kept\n");
    EXPECT_EQ(readFile(tempDir / "later" / "x.log"), "kept\n");
    tempDir.writeFile("plain", "p");
    // A plain file stands where the folder should be, so no log file can be opened beneath it.
    RotatingLogFile beneathFile((tempDir / "plain").string(), "x.log", 100, 2);
    beneathFile.write("dropped\n");  // no crash, nothing written
    EXPECT_EQ(readFile(tempDir / "plain"), "p");
}

TEST_F(RotatingLogFileTest, InstalledSinkTakesEveryLineUntilConsoleReturns)
{
    // The limit is 10 * 1024 * 1024 bytes, far more than this test writes, so no rotation
    // interferes.
    logToRotatingFile(dir(), "app.log", 10'485'760, 50);
    CORV_LOG(corv::log::Error) << "to the file";
    EXPECT_EQ(logText(), "");
    logToConsole();
    // The last check reads the captured stream, so the console output is pointed at it again after
    // the switch.
    setLogConsoleStream(&logged);
    CORV_LOG(corv::log::Error) << "to the console";
    EXPECT_EQ(readFile(tempDir / "app.log"), "ERROR: to the file\n");
    EXPECT_EQ(logText(), "ERROR: to the console\n");
}

// Every file the sink writes is the user's alone whatever the umask: the first file, the fresh one
// after a rotation, the rolled ones, and files an earlier version left readable by others.
TEST_F(RotatingLogFileTest, FilesAreTheUsersAloneWhateverTheUmask)
{
    // This umask gives newly created files 0644 by default, so the 0600 expected below has to come
    // from the sink. It applies to the whole process and is restored at the end.
    const mode_t previous = ::umask(0022);
    auto modeOf = [&](const std::string& name) {
        return fs::status(tempDir / name).permissions() & fs::perms::all;
    };
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    {
        RotatingLogFile log(dir(), "fresh.txt", 100, 2);
        log.write(line60);
        EXPECT_EQ(modeOf("fresh.txt"), ownerOnly);
        log.write(line60);
        log.write("rotated\n");
        EXPECT_EQ(modeOf("fresh.txt"), ownerOnly);
        EXPECT_EQ(modeOf("fresh.0.txt"), ownerOnly);
    }
    tempDir.writeFile("old.txt", line60 + line60);
    tempDir.writeFile("old.0.txt", "earlier");
    fs::permissions(tempDir / "old.txt", fs::perms(0644));
    fs::permissions(tempDir / "old.0.txt", fs::perms(0644));
    {
        RotatingLogFile log(dir(), "old.txt", 100, 3);
        // The 120 bytes force a rotation: old.txt becomes old.0.txt and old.0.txt becomes
        // old.1.txt. Both were 0644 and must end up restricted, as must the new file.
        log.write("new\n");
    }
    for (const char* name : {"old.txt", "old.0.txt", "old.1.txt"})
        EXPECT_EQ(modeOf(name), ownerOnly) << name;
    tempDir.writeFile("kept.txt", "short\n");
    fs::permissions(tempDir / "kept.txt", fs::perms(0644));
    {
        // No rotation happens here: a file that is merely appended to has to lose its wider
        // permissions as well, and keep its text.
        RotatingLogFile log(dir(), "kept.txt", 100, 3);
        log.write("appended\n");
    }
    EXPECT_EQ(modeOf("kept.txt"), ownerOnly);
    EXPECT_EQ(readFile(tempDir / "kept.txt"), "short\nappended\n");
    ::umask(previous);
}
