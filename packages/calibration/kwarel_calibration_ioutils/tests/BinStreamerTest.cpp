/*
 * Exercises the binary reader and writer against real files in a temporary folder. The reader
 * tests follow its cursor through successful and failing reads, and the writer tests compare the
 * exact bytes on disk. A second group pins down publishing: the target shows up at close or at
 * normal destruction, while an exception, an abandoned write or a full disk leaves the earlier
 * content in place. Those tests also count the folder's entries, which would reveal a leftover
 * temporary file.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "testing/FileSizeLimit.h"
#include "testing/TempDir.h"

using namespace kwarel::calibration;
using tillora::testing::TempDirTest;
namespace fs = std::filesystem;

namespace {

// Bypasses BinWriter, so the reader tests do not depend on the writer being correct.
void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Gives an empty vector for a file that cannot be opened, so a missing file and an empty one look
// alike here.
std::vector<uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares the whole message, not just the type, because other failures of these classes are
// runtime errors too.
void expectFileTooSmall(const std::function<void()>& read) {
  try {
    read();
    FAIL() << "expected file too small";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "file too small");
  }
}

class BinStreamerTest : public TempDirTest {};

}  // namespace

TEST_F(BinStreamerTest, TenByteFileGivesTwoInt32AndThenFileTooSmall) {
  const fs::path path = tempDir / "ten.kwb";
  writeBytes(path, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0});
  BinReader reader;
  ASSERT_TRUE(reader.loadFile(path.string()));
  EXPECT_EQ(reader.cursor, 0);
  EXPECT_EQ(reader.path, path.string());
  EXPECT_EQ(reader.readInt32(), 1);
  EXPECT_EQ(reader.readInt32(), 2);
  // Two integers used 8 of the 10 bytes, so 2 remain where 4 are needed. The cursor check that
  // follows shows that a refused read consumes nothing.
  expectFileTooSmall([&] { reader.readInt32(); });
  EXPECT_EQ(reader.cursor, 8);
}

TEST_F(BinStreamerTest, StringsCountedAndChecked) {
  BinReader reader;
  // Each string is a 4-byte count followed by its characters. The last count promises 9 characters
  // while a single one follows.
  reader.assign({0, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c', 9, 0, 0, 0, 'x'});
  EXPECT_EQ(reader.readString(), "");
  EXPECT_EQ(reader.cursor, 4);
  EXPECT_EQ(reader.readString(), "abc");
  expectFileTooSmall([&] { reader.readString(); });
  // The cursor is back at the start of the third string (4 + 4 + 3 = 11) and not behind its count,
  // so a failed string read is undone as a whole.
  EXPECT_EQ(reader.cursor, 11);
}

TEST_F(BinStreamerTest, ReaderStatesBeforeAndAfterLoading) {
  BinReader reader;
  EXPECT_EQ(reader.version, -999999);
  EXPECT_EQ(reader.cursor, -1);
  EXPECT_TRUE(reader.path.empty());
  // A reader without data answers like one that has run out of bytes, so callers meet one kind of
  // failure.
  expectFileTooSmall([&] { reader.readByte(); });
  EXPECT_FALSE(reader.loadFile(""));
  EXPECT_FALSE(reader.loadFile((tempDir / "missing.kwb").string()));
  // Failed loads leave the cursor at its unloaded value of -1, whereas a loaded file starts at 0.
  EXPECT_EQ(reader.cursor, -1);
}

TEST_F(BinStreamerTest, EmptyFileLoadsAndClearsWhatTheReaderHeld) {
  const fs::path full = tempDir / "full.kwb";
  const fs::path empty = tempDir / "empty.kwb";
  writeBytes(full, {7, 0, 0, 0});
  writeBytes(empty, {});
  BinReader fresh;
  // An empty file counts as a successful load, yet the reader ends up in its unloaded state:
  // cursor -1 and no path. A caller has to look at those to tell the difference.
  ASSERT_TRUE(fresh.loadFile(empty.string()));
  EXPECT_EQ(fresh.cursor, -1);
  EXPECT_TRUE(fresh.path.empty());
  expectFileTooSmall([&] { fresh.readInt32(); });

  // Loading an empty file into a reader that holds a file leaves nothing of that file to read.
  BinReader reader;
  ASSERT_TRUE(reader.loadFile(full.string()));
  ASSERT_TRUE(reader.loadFile(empty.string()));
  EXPECT_TRUE(reader.path.empty());
  EXPECT_EQ(reader.cursor, -1);
  EXPECT_TRUE(reader.data.empty());
  expectFileTooSmall([&] { reader.readInt32(); });
}

TEST_F(BinStreamerTest, ClearResetsEverything) {
  BinReader reader;
  reader.assign({1, 2, 3, 4});
  // Set by hand to show that clear also resets the version, which assign did not need to touch.
  reader.version = 34;
  reader.clear();
  EXPECT_EQ(reader.version, -999999);
  EXPECT_EQ(reader.cursor, -1);
  EXPECT_TRUE(reader.data.empty());
}

TEST_F(BinStreamerTest, RequireCountRefusesCountsThatCannotFit) {
  BinReader reader;
  reader.assign(std::vector<uint8_t>(100, 0));
  // 10 items of 10 bytes fill the 100 bytes exactly, and 11 would need 110. The largest 64-bit
  // count times 2 does not fit in 64 bits and must still be refused. Items of size zero need no
  // bytes, so even a count of 2147483648 passes.
  EXPECT_NO_THROW(reader.requireCount(10, 10));
  expectFileTooSmall([&] { reader.requireCount(11, 10); });
  expectFileTooSmall([&] { reader.requireCount(std::numeric_limits<uint64_t>::max(), 2); });
  EXPECT_NO_THROW(reader.requireCount(1u << 31, 0));
}

TEST_F(BinStreamerTest, ReadDoublesOfZeroAtTheEndSucceeds) {
  BinReader reader;
  reader.assign({1});
  // Uses up the only byte, so that the reads below start at the very end of the data.
  reader.readByte();
  double nothing = 0;
  EXPECT_NO_THROW(reader.readDoubles(&nothing, 0));
  expectFileTooSmall([&] { reader.readDoubles(&nothing, 1); });
}

TEST_F(BinStreamerTest, WriterProducesGoldenBytes) {
  const fs::path path = tempDir / "golden.kwb";
  {
    // The inner scope ends the writer's life before the file is read back.
    BinWriter writer = BinWriter::create();
    ASSERT_TRUE(writer.open(path.string()));
    writer.writeInt32(-2);
    writer.writeUInt32(0x01020304u);
    writer.writeUInt64(0x0102030405060708ull);
    writer.writeDouble(1.0);
    writer.writeByte(0xAB);
    writer.writeString("hi");
    ASSERT_TRUE(writer.close());
  }
  // Fixes the format as little-endian: -2 becomes FE FF FF FF, and 1.0, which is 3FF0000000000000
  // in hexadecimal, ends in F0 3F. The string carries a 4-byte count and no terminator. Together
  // the six values take 4 + 4 + 8 + 8 + 1 + 6 = 31 bytes.
  const std::vector<uint8_t> expected{0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 8, 7, 6, 5, 4, 3, 2, 1,
                                      0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xAB, 2, 0, 0, 0, 'h', 'i'};
  EXPECT_EQ(readBytes(path), expected);

  BinReader reader;
  ASSERT_TRUE(reader.loadFile(path.string()));
  EXPECT_EQ(reader.readInt32(), -2);
  EXPECT_EQ(reader.readUInt32(), 0x01020304u);
  EXPECT_EQ(reader.readUInt64(), 0x0102030405060708ull);
  EXPECT_EQ(reader.readDouble(), 1.0);
  EXPECT_EQ(reader.readByte(), 0xAB);
  EXPECT_EQ(reader.readString(), "hi");
  // Nothing may be left over, which shows that the reader consumed as many bytes as the writer
  // produced.
  EXPECT_EQ(reader.remaining(), 0u);
}

// Empty blocks (an empty vector's data() may be null) add nothing, also under
// UndefinedBehaviorSanitizer, and a failed writer still refuses them.
TEST_F(BinStreamerTest, EmptyWritesAddNothing) {
  const fs::path path = tempDir / "empty.kwb";
  {
    BinWriter writer = BinWriter::create();
    ASSERT_TRUE(writer.open(path.string()));
    const std::vector<uint8_t> none;
    writer.write(none.data(), none.size());
    writer.write(nullptr, 0);
    // An empty string still writes its count, which accounts for the four zero bytes expected
    // below; the 7 proves that later writes land right after them.
    writer.writeString("");
    writer.writeByte(7);
    ASSERT_TRUE(writer.close());
  }
  EXPECT_EQ(readBytes(path), (std::vector<uint8_t>{0, 0, 0, 0, 7}));
  BinWriter closed;
  EXPECT_THROW(closed.write(nullptr, 0), std::runtime_error);
}

// One writer is used throughout, so the test also shows that it can be opened again after a failed
// open and after a close.
TEST_F(BinStreamerTest, OpenCreatesMissingFoldersAndRefusesBadPaths) {
  BinWriter writer;
  EXPECT_FALSE(writer.open(""));
  const fs::path nested = tempDir / "a" / "b" / "c" / "file.kwb";
  ASSERT_TRUE(writer.open(nested.string()));
  EXPECT_EQ(writer.path(), nested.string());
  writer.writeInt32(1);
  ASSERT_TRUE(writer.close());
  EXPECT_TRUE(writer.path().empty());
  EXPECT_EQ(fs::file_size(nested), 4u);

  const fs::path regular = tempDir / "regular";
  writeBytes(regular, {1});
  // The parent is a regular file, so nothing can be created below it.
  EXPECT_FALSE(writer.open((regular / "below.kwb").string()));
  EXPECT_FALSE(writer.isOpen());
  // A folder that cannot be created below a regular file: a failed open that says why in errno.
  errno = 0;
  EXPECT_FALSE(writer.open((regular / "sub" / "below.kwb").string()));
  EXPECT_NE(errno, 0);
  EXPECT_FALSE(writer.isOpen());
}

TEST_F(BinStreamerTest, TargetAppearsOnlyAtCloseAndKeepsNoTemporary) {
  const fs::path path = tempDir / "cameras.kwb";
  BinWriter writer;
  ASSERT_TRUE(writer.open(path.string()));
  writer.writeInt32(34);
  // Until close, the bytes must sit somewhere other than under the target name, so that no one can
  // read a half-written file.
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(writer.close());
  EXPECT_TRUE(fs::exists(path));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(tempDir.path())) {
    (void)entry;
    ++files;
  }
  // One entry means that whatever held the bytes before close is gone or has become the target.
  EXPECT_EQ(files, 1);
}

TEST_F(BinStreamerTest, FailureWhileWritingLeavesThePreviousFile) {
  const fs::path path = tempDir / "tracks.kwb";
  writeBytes(path, {9, 9, 9});
  try {
    BinWriter writer;
    ASSERT_TRUE(writer.open(path.string()));
    writer.writeInt32(4);
    // Unwinding destroys the writer without a close. In that case the destructor has to discard
    // the data, unlike the normal scope exit in DestructionWithoutCloseStillPublishes.
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(readBytes(path), (std::vector<uint8_t>{9, 9, 9}));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(tempDir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(BinStreamerTest, DestructionWithoutCloseStillPublishes) {
  const fs::path path = tempDir / "implicit.kwb";
  {
    BinWriter writer;
    ASSERT_TRUE(writer.open(path.string()));
    writer.writeString("kept");
  }
  // Four bytes of count plus the four characters of the string.
  EXPECT_EQ(fs::file_size(path), 8u);
}

TEST_F(BinStreamerTest, AbandonDropsTheWrite) {
  const fs::path path = tempDir / "abandoned.kwb";
  BinWriter writer;
  ASSERT_TRUE(writer.open(path.string()));
  writer.writeInt32(1);
  writer.abandon();
  EXPECT_FALSE(fs::exists(path));
  // Closing after abandon reports success because there is no open write left that could fail.
  EXPECT_TRUE(writer.close());
}

TEST_F(BinStreamerTest, WriteWithoutOpenFileRaises) {
  BinWriter writer;
  try {
    writer.writeInt32(1);
    FAIL();
  } catch (const std::runtime_error& e) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the message is left open.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot write to file: ", 0), 0u);
  }
}

TEST_F(BinStreamerTest, LargeWritesAndReadsCrossTheChunkSize) {
  // One byte more than a chunk: the reader takes two chunks, the second of one byte.
  const fs::path path = tempDir / "big.kwb";
  std::vector<uint8_t> payload(kStreamChunkBytes + 1);
  // Puts a mark at every 4096th byte and leaves zeros between, so the comparison has more than a
  // uniform block to work with.
  for (std::size_t i = 0; i < payload.size(); i += 4096) payload[i] = static_cast<uint8_t>(i / 4096);
  // The last byte lies just past the chunk boundary, so losing the remainder after a full chunk
  // would be noticed.
  payload.back() = 0x5A;
  {
    BinWriter writer;
    ASSERT_TRUE(writer.open(path.string()));
    writer.writeByte(1);  // unaligned start, buffered before the large write
    writer.write(payload.data(), payload.size());
    ASSERT_TRUE(writer.close());
  }
  BinReader reader;
  ASSERT_TRUE(reader.loadFile(path.string()));
  ASSERT_EQ(reader.data.size(), payload.size() + 1);
  EXPECT_EQ(reader.readByte(), 1);
  EXPECT_TRUE(std::equal(payload.begin(), payload.end(), reader.data.begin() + 1));
}

TEST(FileVersionError, MessageCarriesTheVersion) {
  EXPECT_STREQ(file_version_error(35).what(),
               "File version 35: The results were saved with a newer version and cannot be read. Please update the "
               "application or remove the results.");
  // A negative version must keep its sign in the text.
  const std::string negative = file_version_error(-3).what();
  EXPECT_EQ(negative.rfind("File version -3: The results", 0), 0u);
  EXPECT_EQ(file_version_error(7).version(), 7);
}

namespace {
// Counts direct entries of the folder, subfolders included, without descending into them.
std::size_t fileCount(const fs::path& folder) {
  std::size_t n = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    (void)entry;
    ++n;
  }
  return n;
}
}  // namespace

TEST_F(BinStreamerTest, FullDiskDuringALargeWriteRaisesAndKeepsThePreviousFile) {
  const fs::path path = tempDir / "cameras_calibrated.kwb";
  writeBytes(path, {1, 2, 3});
  const std::vector<uint8_t> big(4 << 20, 7);
  {
    // The limit of 1048576 is a quarter of the 4194304 bytes to be written. It is declared before
    // the writer and so outlives it, which means the writer's cleanup also has to work while the
    // limit holds.
    tillora::testing::FileSizeLimit limit(1 << 20);
    BinWriter writer;
    ASSERT_TRUE(writer.open(path.string()));
    try {
      writer.write(big.data(), big.size());
      FAIL() << "the write should fail";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Cannot write to file: " + path.string() + " error: ", 0), 0u) << e.what();
    }
    EXPECT_TRUE(writer.failed());
    // Failure is sticky: later writes raise and close reports false, so a caller that missed the
    // first exception cannot publish a partial file.
    EXPECT_THROW(writer.writeInt32(1), std::runtime_error);
    EXPECT_FALSE(writer.close());
  }
  EXPECT_EQ(readBytes(path), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(fileCount(tempDir.path()), 1u);
}

TEST_F(BinStreamerTest, FullDiskWhileFlushingMakesCloseFail) {
  const fs::path path = tempDir / "tracks.kwb";
  {
    tillora::testing::FileSizeLimit limit(1000);
    BinWriter writer;
    ASSERT_TRUE(writer.open(path.string()));
    // 1000 integers make 4000 bytes, four times the limit, but the failure shows up only when the
    // buffer is flushed.
    for (int i = 0; i < 1000; ++i) writer.writeInt32(i);  // buffered: no failure yet
    errno = 0;
    EXPECT_FALSE(writer.close());
    // The cause has to survive the writer's own cleanup, which could otherwise overwrite errno
    // before the caller reads it.
    EXPECT_EQ(errno, EFBIG);
    EXPECT_TRUE(writer.failed());
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(fileCount(tempDir.path()), 0u);
}
