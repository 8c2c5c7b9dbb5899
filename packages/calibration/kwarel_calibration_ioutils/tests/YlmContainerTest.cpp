/*
 * Checks the binary view container by writing it, reading it back and feeding the reader cut or
 * hand-made bytes. A container is built by adding views, calling recomputeLayout to place the
 * blocks, then sizing data to the end of the last block before writing. Reading takes one call, or
 * two with the header first and the remaining data after. File and format failures come back as
 * IoError results, while oversized ids, counts and block sums throw when a container is built or
 * written in memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "kwarel_calibration_ioutils/YlmContainer.h"
#include "testing/FileSizeLimit.h"
#include "testing/TempDir.h"

using namespace kwarel::ylm;
using tillora::testing::TempDirTest;
namespace fs = std::filesystem;

namespace {

// Where the last block ends: the size of the data section.
uint64_t dataSizeOf(const ViewContainer& c) {
  // Right only after recomputeLayout, which lays blocks end to end; with no blocks back() would be
  // undefined, hence the zero.
  return c.blocks.empty() ? 0 : c.blocks.back().offset + c.blocks.back().size;
}


// Binary mode keeps the bytes exact. A file that cannot be opened yields an empty vector, not an
// error.
std::vector<uint8_t> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Two images: a per-view scale (4 bytes) and per-keypoint points (8 bytes each).
ViewContainer sampleFeatures() {
  // The blocks take 2 · 4 bytes of scales and (3 + 4) · 8 bytes of points, 64 in all.
  ViewContainer c = createFeatureContainer();
  for (uint32_t v = 0; v < 2; ++v) {
    View view;
    view.key[0] = 1000 + v;
    view.itemCount = 3 + v;
    view.attributes.push_back({kImageScaleAttribute, 4});
    view.itemAttributes.push_back({kPointAttribute, 8});
    c.views.push_back(view);
  }
  c.recomputeLayout();
  c.data.resize(dataSizeOf(c));
  // Multiplying by 7 gives each of the 64 bytes a different value, so a shifted or swapped block
  // shows up in a comparison.
  for (std::size_t i = 0; i < c.data.size(); ++i) c.data[i] = static_cast<uint8_t>(i * 7 + 1);
  c.loadedBytes = c.data.size();
  return c;
}

class YlmContainerTest : public TempDirTest {};

}  // namespace

// Both views declare X, so one block holds (10 + 20) · 12 = 360 bytes. S comes next at offset 360
// and adds 4, for 364 in total.
TEST(YlmLayout, BlocksAreSharedByIdAndLaidEndToEnd) {
  ViewContainer c = createFeatureContainer();
  View a, b;
  a.itemCount = 10;
  a.itemAttributes.push_back({"X", 12});
  b.itemCount = 20;
  b.itemAttributes.push_back({"X", 12});
  b.attributes.push_back({"S", 4});
  c.views = {a, b};
  c.recomputeLayout();
  ASSERT_EQ(c.blocks.size(), 2u);
  EXPECT_EQ(c.blocks[0].id, "X");
  EXPECT_EQ(c.blocks[0].size, 360u);
  EXPECT_EQ(c.blocks[1].id, "S");
  EXPECT_EQ(c.blocks[1].offset, 360u);
  // The second view's values of X start 120 bytes into its block; the first view carries no S.
  EXPECT_EQ(c.blocks[0].offset + 12 * c.views[1].itemsBefore.at("X"), 120u);
  EXPECT_EQ(c.views[0].attributeIdSet.count("S"), 0u);
  EXPECT_EQ(c.attributeIds, (std::set<std::string>{"S"}));
  EXPECT_EQ(dataSizeOf(c), 364u);
  EXPECT_EQ(c.views[1].attributeIdSet.count("S"), 1u);
  EXPECT_EQ(c.itemAttributeIds.count("X"), 1u);
}

// The score is per item in the first view and per view in the second. The shared id puts both into
// one block of 5 · 4 + 4 = 24 bytes. Match keys are two 64-bit words, hence 16 key bytes.
TEST(YlmLayout, AnAttributeAddsToAnItemAttributeBlockOfTheSameId) {
  ViewContainer c = createMatchContainer();
  View a, b;
  a.itemCount = 5;
  a.itemAttributes.push_back({kScoreAttribute, 4});
  b.attributes.push_back({kScoreAttribute, 4});
  c.views = {a, b};
  c.recomputeLayout();
  ASSERT_EQ(c.blocks.size(), 1u);
  EXPECT_EQ(c.blocks[0].size, 24u);
  EXPECT_EQ(c.keyBytes(), 16u);
}

TEST_F(YlmContainerTest, EmptyContainerGoldenBytesAndRoundTrip) {
  const fs::path path = tempDir / "features.bin";
  ASSERT_TRUE(writeFeatureContainer(createFeatureContainer(), path.string()));
  std::vector<uint8_t> expected(kFeatureTypeName, kFeatureTypeName + 12);
  // Little-endian fields after the 12-byte type name: major version 1, minor version 0 (two bytes
  // each), then an eight-byte view count of 0.
  for (uint8_t b : {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) expected.push_back(b);
  EXPECT_EQ(fileBytes(path), expected);
  auto read = readFeatureContainer(path.string());
  ASSERT_TRUE(read);
  EXPECT_TRUE(read.value().views.empty());
  EXPECT_TRUE(read.value().data.empty());
  EXPECT_EQ(read.value().versionMajor, 1);
}

TEST_F(YlmContainerTest, FeaturesRoundTripInTwoSteps) {
  const fs::path path = tempDir / "features.bin";
  const ViewContainer written = sampleFeatures();
  ASSERT_TRUE(writeFeatureContainer(written, path.string()));

  auto header = readContainerHeader(path.string(), kFeatureTypeName);
  ASSERT_TRUE(header);
  ViewContainer c = std::move(header).value();
  EXPECT_EQ(c.loadedBytes, 8u);  // the two per-view scales, loaded with the header
  ASSERT_EQ(c.views.size(), 2u);
  EXPECT_EQ(c.views[1].key[0], 1001u);
  EXPECT_EQ(c.views[1].itemCount, 4u);
  // Fills in the 56 bytes of points that the header read left out; c must be the container which
  // that read returned, since its views and layout say what to load.
  ASSERT_TRUE(loadContainerData(path.string(), c));
  EXPECT_EQ(c.data, written.data);
  EXPECT_EQ(c.loadedBytes, written.data.size());
}

TEST_F(YlmContainerTest, MatchesRoundTripWithTwoWordKeys) {
  const fs::path path = tempDir / "matches.bin";
  ViewContainer m = createMatchContainer();
  View view;
  view.key = {11, 22};
  view.itemCount = 2;
  view.itemAttributes.push_back({kFeatureIndicesAttribute, 8});
  view.itemAttributes.push_back({kScoreAttribute, 4});
  m.views.push_back(view);
  m.recomputeLayout();
  m.data.assign(dataSizeOf(m), 0x33);
  ASSERT_TRUE(writeMatchContainer(m, path.string()));
  // In order: type name, version, view count, two-word key, item count, the two declaration
  // counts, then a length byte, id and two-byte element size per declaration. The data is 2 · 8 +
  // 2 · 4 = 24 bytes, which makes 104 in total.
  EXPECT_EQ(fs::file_size(path), 11u + 4 + 8 + 16 + 4 + 2 + 2 + (1 + 18 + 2) + (1 + 9 + 2) + 24);
  auto read = readMatchContainer(path.string());
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value().views[0].key[1], 22u);
  EXPECT_EQ(read.value().data, m.data);
}

TEST_F(YlmContainerTest, KindsAndOpenFailuresAreReported) {
  const fs::path path = tempDir / "m.bin";
  auto wrongKind = writeFeatureContainer(createMatchContainer(), path.string());
  ASSERT_FALSE(wrongKind);
  EXPECT_EQ(wrongKind.error(), IoError::TypeMismatch);
  // The kind is checked before the file is created, so a refused write leaves nothing behind.
  EXPECT_FALSE(fs::exists(path));

  EXPECT_EQ(readFeatureContainer((tempDir / "missing.bin").string()).error(), IoError::OpenFailed);
  // A plain file used as a directory makes the open fail whatever the user's permissions are.
  const fs::path regular = tempDir / "regular";
  writeFileBytes(regular, {1});
  EXPECT_EQ(writeFeatureContainer(createFeatureContainer(), (regular / "x.bin").string()).error(),
            IoError::OpenFailed);

  // A work file of the older kind starts with a version number.
  const fs::path older = tempDir / "older.bin";
  writeFileBytes(older, {5, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  EXPECT_EQ(readFeatureContainer(older.string()).error(), IoError::TypeMismatch);
  const fs::path tiny = tempDir / "tiny.bin";
  // Two bytes cannot hold a type name, and that counts as the wrong type, not as a wrong size.
  writeFileBytes(tiny, {'Y', 'L'});
  EXPECT_EQ(readFeatureContainer(tiny.string()).error(), IoError::TypeMismatch);

  const fs::path features = tempDir / "f.bin";
  ASSERT_TRUE(writeFeatureContainer(sampleFeatures(), features.string()));
  EXPECT_EQ(readMatchContainer(features.string()).error(), IoError::TypeMismatch);

  // Calling value() on a failed result throws, and the exception carries the same error code.
  try {
    (void)readMatchContainer(features.string()).value();
    FAIL();
  } catch (const boost::outcome_v2::bad_result_access_with<IoError>& e) {
    EXPECT_EQ(e.error(), IoError::TypeMismatch);
  }
}

TEST_F(YlmContainerTest, TruncatedFilesAreReadErrors) {
  const fs::path path = tempDir / "features.bin";
  ASSERT_TRUE(writeFeatureContainer(sampleFeatures(), path.string()));
  const std::vector<uint8_t> whole = fileBytes(path);
  // The header is 24 bytes long, so 14 cuts the version and 20 the view count. 40 falls in the
  // first view's attribute declarations, and the last cut drops one byte of data.
  for (std::size_t cut : {std::size_t{14}, std::size_t{20}, std::size_t{40}, whole.size() - 1}) {
    const fs::path truncated = tempDir / ("cut" + std::to_string(cut));
    writeFileBytes(truncated, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
    auto read = readFeatureContainer(truncated.string());
    ASSERT_FALSE(read) << cut;
    EXPECT_EQ(read.error(), IoError::SizeMismatch) << cut;
  }
}

TEST_F(YlmContainerTest, HugeViewCountDoesNotAllocate) {
  std::vector<uint8_t> bytes(kFeatureTypeName, kFeatureTypeName + 12);
  // The count reads as 2^60 − 1 views with no view bytes behind it. The reader has to hold it
  // against the file size before reserving memory, or the allocation would fail before an error
  // could be returned.
  for (uint8_t b : {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) bytes.push_back(b);
  const fs::path path = tempDir / "corrupt.bin";
  writeFileBytes(path, bytes);
  EXPECT_EQ(readFeatureContainer(path.string()).error(), IoError::SizeMismatch);
}

TEST_F(YlmContainerTest, InconsistentEagerSizeIsSizeMismatch) {
  const fs::path path = tempDir / "features.bin";
  ASSERT_TRUE(writeFeatureContainer(sampleFeatures(), path.string()));
  auto header = readContainerHeader(path.string(), kFeatureTypeName);
  ASSERT_TRUE(header);
  ViewContainer c = std::move(header).value();
  // The per-view attributes now add up to 4 + 2 + 4 = 10 bytes, while loadedBytes still says 8
  // from the header read.
  c.views[0].attributes.push_back({"Extra", 2});
  EXPECT_EQ(loadContainerData(path.string(), c).error(), IoError::SizeMismatch);
}

TEST_F(YlmContainerTest, IdLimitsAndAttributeCountLimit) {
  const fs::path path = tempDir / "ids.bin";
  ViewContainer c = createFeatureContainer();
  View view;
  // An id's length is stored in one byte, so 255 characters is the longest that fits.
  view.attributes.push_back({std::string(255, 'a'), 1});
  c.views.push_back(view);
  c.recomputeLayout();
  c.data.assign(1, 0);
  EXPECT_TRUE(writeFeatureContainer(c, path.string()));
  auto read = readFeatureContainer(path.string());
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value().views[0].attributes[0].id.size(), 255u);

  const auto before = fileBytes(path);
  c.views[0].attributes[0].id = std::string(256, 'a');
  try {
    (void)writeFeatureContainer(c, path.string());
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "String exceeds maximum allowed size of 255 characters.");
  }
  EXPECT_EQ(fileBytes(path), before);  // the previous file stays whole

  // One more than a 16-bit count can hold. The short id matters: the 256-character one would throw
  // first with the other message.
  c.views[0].attributes.assign(65536, AttributeDescriptor{"a", 1});
  // The inner catch checks the message and rethrows, so that EXPECT_THROW also fails when nothing
  // was thrown.
  EXPECT_THROW(
      {
        try {
          (void)writeFeatureContainer(c, path.string());
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Attributes exceeds maximum allowed size of 65535.");
          throw;
        }
      },
      std::runtime_error);
}

TEST_F(YlmContainerTest, FullDiskIsAWriteErrorAndLeavesNoFile) {
  const fs::path path = tempDir / "features.bin";
  ViewContainer c = createFeatureContainer();
  View view;
  // 2^20 points of 8 bytes make 8 MiB of data, eight times the number given to the limit below.
  view.itemCount = 1 << 20;
  view.itemAttributes.push_back({kPointAttribute, 8});
  c.views.push_back(view);
  c.recomputeLayout();
  c.data.assign(dataSizeOf(c), 1);
  {
    // The limit lives only in this scope, so it has ended before the check that the partial file
    // is gone.
    tillora::testing::FileSizeLimit limit(1 << 20);
    auto result = writeFeatureContainer(c, path.string());
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), IoError::WriteFailed);
  }
  EXPECT_FALSE(fs::exists(path));
}

namespace {

// Hand-made container bytes: type name, version 1.0, view count, then views as given.
struct CraftedContainer {
  std::vector<uint8_t> bytes;
  CraftedContainer(const char* typeName, uint64_t viewCount) {
    // The type name goes in without its terminating zero, as in a written file.
    bytes.assign(typeName, typeName + std::strlen(typeName));
    put<uint16_t>(1);
    put<uint16_t>(0);
    put<uint64_t>(viewCount);
  }
  // Appends the value's bytes as they lie in memory, so the type sets the field width. Callers
  // name it explicitly, because a plain put(1) would write four bytes instead of two.
  template <class T>
  CraftedContainer& put(T value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(T));
    return *this;
  }
  // The count is stored in two bytes and each id length in one. The casts would cut larger values
  // silently, so lists stay within 65535 entries and ids within 255 characters.
  CraftedContainer& declarations(const std::vector<AttributeDescriptor>& list) {
    put<uint16_t>(static_cast<uint16_t>(list.size()));
    for (const AttributeDescriptor& d : list) {
      put<uint8_t>(static_cast<uint8_t>(d.id.size()));
      bytes.insert(bytes.end(), d.id.begin(), d.id.end());
      put<uint16_t>(d.elementSize);
    }
    return *this;
  }
  // Writes a single key word, which suits feature containers; match containers need two. Per-view
  // attributes come before item attributes, and the data bytes are appended by the caller after
  // the last view.
  CraftedContainer& view(uint64_t key, uint32_t items, const std::vector<AttributeDescriptor>& attributes,
                         const std::vector<AttributeDescriptor>& itemAttributes) {
    put<uint64_t>(key);
    put<uint32_t>(items);
    return declarations(attributes).declarations(itemAttributes);
  }
};

}  // namespace

TEST_F(YlmContainerTest, BlockSizesThatWrapAroundAreReadErrors) {
  // Two views of 65535 largest item declarations each: the block sum exceeds 64 bits and would
  // wrap to a small size, placing later blocks before the data.
  const std::vector<AttributeDescriptor> many(65535, AttributeDescriptor{"", 0xFFFF});
  CraftedContainer file(kFeatureTypeName, 3);
  file.view(1, 0xFFFFFFFF, {}, many).view(2, 0xFFFFFFFF, {}, many).view(3, 1, {}, {{kPointAttribute, 12}});
  // Some data follows, so the failure comes from the block sizes and not from a file that ends at
  // its header.
  file.bytes.resize(file.bytes.size() + 64, 0);
  const fs::path path = tempDir / "wrap.bin";
  writeFileBytes(path, file.bytes);
  auto read = readFeatureContainer(path.string());
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), IoError::SizeMismatch);

  ViewContainer c = createFeatureContainer();
  View view;
  view.itemCount = 0xFFFFFFFF;
  view.itemAttributes = many;
  // One view alone needs 65535 · 65535 · (2^32 − 1) bytes, just below 2^64; the second takes the
  // sum over. Here the caller gets an exception, where the reader above returned SizeMismatch.
  c.views = {view, view};
  EXPECT_THROW(c.recomputeLayout(), std::overflow_error);
}

TEST_F(YlmContainerTest, CountsBeyondTheFileAreReadErrors) {
  struct Case {
    const char* name;
    uint32_t items;
    uint16_t elementSize;
    std::size_t dataBytes;
  };
  // The first case needs 4 · 12 = 48 bytes and has 36. The largest counts need about 51 GB and 281
  // TB, so their products must be formed in 64 bits.
  const Case cases[] = {
      {"one item missing", 4, 12, 36},
      {"largest count", 0xFFFFFFFF, 12, 64},
      {"largest count and size", 0xFFFFFFFF, 0xFFFF, 64},
  };
  for (const Case& c : cases) {
    CraftedContainer file(kFeatureTypeName, 1);
    file.view(1, c.items, {{kImageScaleAttribute, 4}}, {{kPointAttribute, c.elementSize}});
    // The extra 4 bytes are the view's scale, so only the points fall short.
    file.bytes.resize(file.bytes.size() + 4 + c.dataBytes, 0);
    const fs::path path = tempDir / "counts.bin";
    writeFileBytes(path, file.bytes);
    // Reading the header alone must already fail, before anyone sizes a buffer from the declared
    // counts.
    auto header = readContainerHeader(path.string(), kFeatureTypeName);
    ASSERT_FALSE(header) << c.name;
    EXPECT_EQ(header.error(), IoError::SizeMismatch) << c.name;
  }
  // Exactly the declared bytes: read whole.
  CraftedContainer exact(kFeatureTypeName, 1);
  exact.view(1, 3, {{kImageScaleAttribute, 4}}, {{kPointAttribute, 12}});
  exact.bytes.resize(exact.bytes.size() + 4 + 36, 7);
  writeFileBytes(tempDir / "exact.bin", exact.bytes);
  auto read = readFeatureContainer((tempDir / "exact.bin").string());
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value().data.size(), 40u);
}

TEST_F(YlmContainerTest, ManyDistinctDeclarationsAreIndexed) {
  // One view declaring 20,000 distinct attributes: each block is found by its id, in the
  // order of first appearance, laid end to end.
  std::vector<AttributeDescriptor> list;
  // Element sizes cycle through 1, 2 and 3, so a block's offset is not a plain multiple of its
  // index.
  for (int i = 0; i < 20000; ++i) list.push_back({"A" + std::to_string(i), static_cast<uint16_t>(1 + i % 3)});
  CraftedContainer file(kFeatureTypeName, 1);
  file.view(1, 2, {}, list);
  uint64_t total = 0;
  // The view has two items, so each block takes twice its element size; the sum is 79,998 bytes.
  for (const AttributeDescriptor& d : list) total += 2u * d.elementSize;
  file.bytes.resize(file.bytes.size() + total, 0);
  writeFileBytes(tempDir / "many.bin", file.bytes);
  auto read = readFeatureContainer((tempDir / "many.bin").string());
  ASSERT_TRUE(read);
  const ViewContainer& c = read.value();
  ASSERT_EQ(c.blocks.size(), 20000u);
  EXPECT_EQ(dataSizeOf(c), total);
  const AttributeBlock* last = c.block("A19999");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->offset + last->size, total);
  // A0, A1 and A2 come first with sizes 1, 2 and 3 for two items each, so A3 starts at byte 12. An
  // unknown id gives null, which callers must check before using the block.
  EXPECT_EQ(c.block("A3")->offset, 2u * (1 + 2 + 3));
  EXPECT_EQ(c.block("missing"), nullptr);
}
