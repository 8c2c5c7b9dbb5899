/*
 * Exercises the pairwise relation store on small hand-built image sets, then the file that
 * writeImageRelations makes from it. The store is checked from two sides that must agree: the
 * ordered list of slots, some of them empty, and the lookup from an unordered image pair to a
 * slot. The helpers essential and storeOf build the inputs, and readAll and decode bring the
 * written file back as raw bytes or as text. Relations are held by shared pointer, so several
 * tests keep a pointer to see where a relation moved or how its ids changed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"
#include "testing/FileSizeLimit.h"

namespace kwarel::calibration {
namespace {

// Sets only the ids and the status; tests that need a matrix, inliers or a match count fill them
// in afterwards. The order of a and b is kept, since reversed lookups depend on it.
std::shared_ptr<TwoImageRelationEssentialMatrix> essential(std::uint64_t a, std::uint64_t b, bool valid = true) {
  auto relation = std::make_shared<TwoImageRelationEssentialMatrix>();
  relation->firstImage = a;
  relation->secondImage = b;
  relation->status = valid ? RelationValid : RelationEstimationFailed;
  return relation;
}

// Relations take positions in list order, and images must exceed the largest id used, so ids up to
// 7 need 8 names.
TwoImageRelationMatrix storeOf(std::vector<std::shared_ptr<TwoImageRelationBase>> list, std::size_t images) {
  TwoImageRelationMatrix store;
  for (std::size_t i = 0; i < images; ++i) store.imageNames.push_back("img" + std::to_string(i));
  for (const auto& r : list) store.addRelation(r, false);
  return store;
}

TEST(TwoImageRelationMatrix, LookupsAndReferences) {
  TwoImageRelationMatrix empty;
  EXPECT_EQ(empty.relationIndex(3, 7), TwoImageRelationMatrix::kNone);
  EXPECT_FALSE(empty.relationRef(TwoImageRelationMatrix::kNone, 0).relation);

  // The pair (7, 3) is stored with the larger id first, so the lookups below must find slot 0 from
  // either order.
  TwoImageRelationMatrix store = storeOf({essential(7, 3), essential(1, 2, false)}, 8);
  EXPECT_EQ(store.relationIndex(3, 7), 0u);
  EXPECT_EQ(store.relationIndex(7, 3), 0u);
  EXPECT_TRUE(store.hasValidRelation(3, 7));
  EXPECT_FALSE(store.hasValidRelation(1, 2));
  EXPECT_FALSE(store.hasValidRelation(1, 5));
  // Slot 0 starts at image 7, so seen from image 3 it runs backwards and seen from 7 it does not.
  EXPECT_TRUE(store.relationRef(0, 3).reversed);
  EXPECT_FALSE(store.relationRef(0, 7).reversed);
  EXPECT_EQ(store.validRelationCount(), 1u);

  // Replacing keeps the position; copies share the relations.
  const auto replacement = essential(3, 7);
  // The same two images in the opposite direction still count as the same pair, so slot 0 is
  // reused rather than a third one appended.
  EXPECT_EQ(store.addRelation(replacement, true), 0u);
  TwoImageRelationMatrix copy = store;
  copy.relations[0]->enabled = false;
  EXPECT_FALSE(store.relations[0]->enabled);
  store.enableAll();
  EXPECT_TRUE(copy.relations[0]->enabled);

  // Only slots 0 and 1 exist, so asking for position 5 opens slots 2 to 5, all empty. The pair can
  // be looked up at once, before a relation is put there.
  store.insertPair(5, {4, 6});
  EXPECT_EQ(store.relations.size(), 6u);
  EXPECT_EQ(store.emptySlotCount(), 4u);
  EXPECT_EQ(store.relationIndex(6, 4), 5u);
  store.relations[5] = std::make_shared<TwoImageRelationHomography>();
  // Empty slots count as not being of the kind, so 2, 3 and 4 are listed along with the two
  // essential matrices.
  EXPECT_EQ(store.positionsNotOfKind(1), (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
  store.clear();
  EXPECT_TRUE(store.relations.empty());
  EXPECT_EQ(store.relationIndex(3, 7), TwoImageRelationMatrix::kNone);
}

TEST(TwoImageRelationMatrix, InsertPairMovesOrOpensSlots) {
  TwoImageRelationMatrix store = storeOf({essential(0, 1), essential(1, 2), essential(2, 3)}, 4);
  // Kept to tell a moved relation from a new one with the same ids.
  const auto third = store.relations[2];
  store.insertPair(0, {3, 2});  // later: moves forward, the others shift up
  EXPECT_EQ(store.relations[0], third);
  // The lookup has to follow the shift: (0, 1) goes from slot 0 to 1 and (1, 2) from 1 to 2.
  EXPECT_EQ(store.relationIndex(0, 1), 1u);
  EXPECT_EQ(store.relationIndex(2, 1), 2u);
  store.insertPair(2, {3, 2});  // earlier: only an empty slot is inserted
  EXPECT_EQ(store.relations.size(), 4u);
  EXPECT_FALSE(store.relations[2]);
  // The pair still resolves to the slot that holds its relation, not to the empty one just opened
  // at 2.
  EXPECT_EQ(store.relationIndex(2, 3), 0u);
}

TEST(TwoImageRelationMatrix, RestrictToPairsRenumbers) {
  // Old images 0..5; the new list keeps 5, 2, 4 and 3 as 0, 1, 2, 3.
  TwoImageRelationMatrix store = storeOf(
      {essential(5, 2), essential(2, 4), essential(4, 5, false), essential(0, 1), essential(3, 4, false)}, 6);
  // Renumbering changes the relation objects in place, so these pointers show both the slot each
  // one ends in and its new ids.
  const auto reversedOne = store.relations[0];
  const auto unrequested = store.relations[1];
  const auto requestedInvalid = store.relations[2];
  // The requested pairs use the new numbering: {0, 2} means old images 5 and 4. They fill slots 0
  // to 2 in the order given, and surviving relations come after them.
  store.restrictToPairs({{1, 0}, {0, 2}, {1, 3}}, {"img5", "img2", "img4", "img3"});
  ASSERT_EQ(store.relations.size(), 4u);
  EXPECT_EQ(store.relations[0], reversedOne);  // stored (5, 2), requested (2, 5)
  EXPECT_EQ(reversedOne->firstImage, 0u);
  EXPECT_EQ(reversedOne->secondImage, 1u);
  // A requested pair keeps its relation even when invalid, in its own direction.
  EXPECT_EQ(store.relations[1], requestedInvalid);
  EXPECT_EQ(requestedInvalid->firstImage, 2u);
  EXPECT_EQ(requestedInvalid->secondImage, 0u);
  EXPECT_FALSE(store.relations[2]);  // no relation between img2 and img3
  // The valid unrequested relation follows; the invalid (3, 4) and the one with img0 are dropped.
  EXPECT_EQ(store.relations[3], unrequested);
  EXPECT_EQ(unrequested->firstImage, 1u);
  EXPECT_EQ(unrequested->secondImage, 2u);
  // Lookups must answer in new ids too: (2, 1) is the old pair (2, 4), now in slot 3.
  EXPECT_EQ(store.relationIndex(1, 0), 0u);
  EXPECT_EQ(store.relationIndex(2, 1), 3u);
  EXPECT_EQ(store.imageNames.size(), 4u);
}

// Eight threads fill 100 slots each. No two threads share a slot, but they all update the same
// pair lookup, which is what this test puts under load.
TEST(TwoImageRelationMatrix, ConcurrentSetRelation) {
  TwoImageRelationMatrix store;
  store.imageNames.resize(200);
  // The slots and the lookup for 200 images are sized before any thread starts, so the threads
  // only fill places that already exist.
  store.relations.resize(800);
  store.rebuildIndex(200);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int k = 0; k < 100; ++k) {
        const int position = t * 100 + k;
        // Position 450 gives the pair (50, 185), as 450 / 200 is 2 and 199 - 14 is 185. Some pairs
        // repeat in reverse: position 192 gives (192, 199) and position 399 gives (199, 192).
        store.setRelation(position, essential(position % 200, 199 - position / 200 * 7 % 200));
      }
    });
  for (std::thread& t : threads) t.join();
  for (std::uint64_t p = 0; p < 800; ++p) {
    ASSERT_TRUE(store.relations[p]);
    // For a repeated pair this may be another slot with the ids swapped, so the sums are compared:
    // 391 for both 192 and 399.
    const std::uint64_t at = store.relationIndex(store.relations[p]->firstImage, store.relations[p]->secondImage);
    ASSERT_NE(at, TwoImageRelationMatrix::kNone);
    // Pairs that repeat keep one of their positions.
    EXPECT_EQ(store.relations[at]->firstImage + store.relations[at]->secondImage,
              store.relations[p]->firstImage + store.relations[p]->secondImage);
  }
}

// Binary mode keeps the byte count exact. A file that cannot be opened reads as an empty string.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Collects only what the script prints to standard output, so the result is empty when python3
// cannot be started.
std::string decode(const std::string& path) {
  const std::string command = "python3 " IMAGERELATION_TEST_DIR "/decode_image_relations.py '" + path + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

TEST(ImageRelationsWorkFile, LayoutReadByAnIndependentDecoder) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("relations_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "image_relations.kwb").string();

  TwoImageRelationMatrix none;
  none.imageNames = {"a.jpg"};
  // The writer returns an optional error, so false means success.
  ASSERT_FALSE(writeImageRelations(none, path));
  EXPECT_EQ(readAll(path).size(), 4u + 4u + 4u + 5u + 8u);

  auto e = essential(0, 1);
  // The comma form fills row by row, while the decoder prints 1 4 7 first: the file holds the
  // matrix column by column.
  e->essentialMatrix << 1, 2, 3, 4, 5, 6, 7, 8, 9;
  e->centre = Eigen::Vector3d(1, 0, 0);
  e->matchCount = 6;
  e->inliers = {1, 4};
  HomographySolution s(Rotation(0.1, 0.2, 0.3), Eigen::Vector3d(1, 2, 3), Eigen::Vector3d(0, 0, 1));
  auto h = std::make_shared<TwoImageRelationHomography>(2, 1, Eigen::Matrix3d::Identity(),
                                                        std::vector<HomographySolution>{s, s}, 3,
                                                        std::vector<std::uint64_t>{0, 2}, std::vector<std::uint64_t>{1},
                                                        RelationValid);
  TwoImageRelationMatrix store = storeOf({e, h}, 3);
  store.insertPair(2, {0, 2});
  ASSERT_FALSE(writeImageRelations(store, path));
  const std::string bytes = readAll(path);
  const std::size_t names = 3 * (4 + 4);
  // 180 bytes here and 284 for the homography, which lists one outlier more and has two solutions
  // of nine doubles instead of one of six. The whole file comes to 508 bytes.
  const std::size_t essentialRecord = 16 + 72 + 8 + 8 + 16 + 8 + 4 + 48;
  const std::size_t homographyRecord = 16 + 72 + 8 + 8 + 16 + 8 + 8 + 4 + 2 * 72;
  ASSERT_EQ(bytes.size(), 8 + names + 8 + essentialRecord + homographyRecord + 4);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));  // the empty slot

  const std::string decoded = decode(path);
  // The size checks above have already run by now, so a machine without python3 still covers them.
  if (decoded.empty()) GTEST_SKIP() << "python3 not available";
  EXPECT_NE(decoded.find("version 1 names img0,img1,img2\nslots 3\n"), std::string::npos) << decoded;
  // Implied outliers are written as none.
  EXPECT_NE(decoded.find("relation 4 0 1 0 matrix 1 4 7 2 5 8 3 6 9 matches 6 inliers [1, 4] outliers [] solutions 1"),
            std::string::npos)
      << decoded;
  EXPECT_NE(decoded.find("relation 4 2 1 1 matrix 1 0 0 0 1 0 0 0 1 matches 3 inliers [0, 2] outliers [1] solutions 2\n"
                         "solution 0.1 0.2 0.3 1 2 3 0 0 1\n"),
            std::string::npos)
      << decoded;
  EXPECT_NE(decoded.find("empty\nend True"), std::string::npos) << decoded;
  std::filesystem::remove_all(folder);
}

TEST(ImageRelationsWorkFile, FailedWritesKeepThePreviousFile) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("relfull_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "image_relations.kwb").string();
  TwoImageRelationMatrix small;
  small.imageNames = {"a"};
  ASSERT_FALSE(writeImageRelations(small, path));
  const std::string previous = readAll(path);

  TwoImageRelationMatrix large;
  for (int i = 0; i < 2000; ++i) large.imageNames.push_back("image_" + std::to_string(i) + ".jpg");
  for (int i = 0; i < 1999; ++i) {
    auto r = essential(i, i + 1);
    // 200 inliers of 8 bytes in each of 1999 relations make over 3 MB, far beyond the limit set
    // below.
    r->inliers.assign(200, 1);
    large.addRelation(r, false);
  }
  std::optional<std::runtime_error> error;
  {
    // The inner block ends the limit object's life before the files are read and written again.
    tillora::testing::FileSizeLimit limit(4096);
    error = writeImageRelations(large, path);
  }
  ASSERT_TRUE(error);
  // A match at position 0 means the message starts with this text; the reason after it is left
  // open.
  EXPECT_EQ(std::string(error->what()).rfind("Unable to write " + path + ": ", 0), 0u) << error->what();
  EXPECT_EQ(readAll(path), previous);

  const std::optional<std::runtime_error> unopened = writeImageRelations(small, "");
  ASSERT_TRUE(unopened);
  EXPECT_EQ(std::string(unopened->what()).rfind("Unable to write : ", 0), 0u);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kwarel::calibration
