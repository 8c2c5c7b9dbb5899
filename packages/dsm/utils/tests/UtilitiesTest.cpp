/*
 * Tests the thread count choice with its log lines, the random name patterns and the deletion of
 * temporary files. Log output is captured in Logged, and the file test works in its own randomly
 * named directory.
 */
#include <gtest/gtest.h>

#include <omp.h>

#include <fstream>
#include <regex>
#include <thread>
#include <vector>

#include "kwarel_dsm/Utilities.h"
#include "kwarel_model/Callbacks.h"

using namespace kwarel;

namespace {
// The returned function keeps a pointer to this object, so the object must stay in place while the
// function is in use.
struct Logged {
  std::vector<std::pair<model::LogLevel, std::string>> lines;
  model::LogFunction function() {
    return [this](model::LogLevel l, const std::string& m) { lines.emplace_back(l, m); };
  }
};
}  // namespace

TEST(SelectThreadCount, DefaultAndOversubscription) {
  const uint64_t hw = std::thread::hardware_concurrency();
  // With an unknown hardware count the function logs only a warning, and the debug line expected
  // below would be absent.
  ASSERT_GT(hw, 0u);
  Logged log;
  EXPECT_EQ(dsm::selectThreadCount(0, log.function()), static_cast<uint64_t>(omp_get_max_threads()));
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.back().first, model::LogLevel::Debug);
  EXPECT_EQ(log.lines.back().second, "The selected processing thread count is: " + std::to_string(omp_get_max_threads()));

  Logged exact;
  EXPECT_EQ(dsm::selectThreadCount(hw, exact.function()), hw);
  // A count equal to the hardware's is not above it, so only the debug line appears.
  EXPECT_EQ(exact.lines.size(), 1u);

  Logged over;
  EXPECT_EQ(dsm::selectThreadCount(hw + 1, over.function()), hw + 1);  // never lowered
  // The warning comes first and the debug line follows it.
  ASSERT_EQ(over.lines.size(), 2u);
  EXPECT_EQ(over.lines[0].first, model::LogLevel::Warning);
  EXPECT_EQ(over.lines[0].second, "The selected thread count (" + std::to_string(hw + 1) +
                                      ") is higher than std::thread::hardware_concurrency() (" + std::to_string(hw) +
                                      "). This might decrease the performances");
}

// An exception thrown by the log callback arrives wrapped in ExceptionInCallback, from which the
// original can be rethrown.
TEST(SelectThreadCount, ThrowingLogArrivesCarried) {
  model::LogFunction log = [](model::LogLevel, const std::string&) { throw std::runtime_error("sink"); };
  try {
    dsm::selectThreadCount(1, log);
    FAIL();
  } catch (const model::ExceptionInCallback& e) {
    EXPECT_THROW(e.rethrowOriginal(), std::runtime_error);
  }
}

TEST(MakeUniqueName, FillsEveryPercent) {
  EXPECT_EQ(dsm::makeUniqueName("plain-name"), "plain-name");
  const std::string a = dsm::makeUniqueName("kwarel-densify-%%%%-%%%%");
  EXPECT_TRUE(std::regex_match(a, std::regex("kwarel-densify-[0-9a-f]{4}-[0-9a-f]{4}"))) << a;
  int same = 0;
  // Eight digits give 16^8, about 4.3 billion names, so even one equal pair in 20 is very
  // unlikely; one is tolerated.
  for (int i = 0; i < 20; ++i) same += dsm::makeUniqueName("%%%%%%%%") == dsm::makeUniqueName("%%%%%%%%") ? 1 : 0;
  EXPECT_LT(same, 2);
}

TEST(TemporaryFilePath, RemovesItsFileAndIgnoresAMissingOne) {
  const auto dir = std::filesystem::temp_directory_path() / dsm::makeUniqueName("tmpfile-test-%%%%%%%%");
  std::filesystem::create_directories(dir);
  const auto file = dir / "scratch.dat";
  {
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // holder takes it.
    std::ofstream(file) << "x";
    dsm::TemporaryFilePath held(file);
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  { dsm::TemporaryFilePath never(dir / "never-made.dat"); }
  std::filesystem::remove_all(dir);
}
