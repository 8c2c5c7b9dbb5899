/*
 * Checks the small building blocks that the automarking code shares: the early-exit error state,
 * the guarded user callback, the capture of exceptions as results, the hashes of positions and
 * marks, and the junction filters. Each test builds its own input and shares no state with the
 * others. The exact reasons, messages and hash values asserted here are a contract, so changing
 * one means changing the code and its test together.
 */
#include <gtest/gtest.h>

#include "SyntheticScene.h"
#include "kwarel_calibration_tpautomarking/Types.h"

using namespace kwarel::tpautomarking;

TEST(AutomarkingTypes, EarlyExitStateFromCallbackKeepsTheCallbacksException) {
  const EarlyExitState state(std::make_exception_ptr(std::logic_error("provider broke")));
  EXPECT_EQ(state.reason, 2);
  EXPECT_STREQ(state.what(), "caught exception from callback");
  try {
    // An exception_ptr cannot be inspected directly; rethrowing it is how the test gets back to
    // the stored type and text.
    std::rethrow_exception(state.nested);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "provider broke");
  }
  // The constructor that takes a reason and a text has no exception to keep, so nested stays null
  // and must be tested before a rethrow.
  const EarlyExitState plain(0, "bad input");
  EXPECT_EQ(plain.nested, nullptr);
}

TEST(AutomarkingTypes, GuardedCallWrapsEveryEscapingException) {
  // Calling an empty std::function throws std::bad_function_call, so a callback that was never set
  // is reported like one that threw.
  const std::function<void(int)> empty;
  try {
    guardedCall(empty, 1);
    FAIL();
  } catch (const ExceptionInCallback& e) {
    EXPECT_STREQ(e.what(), "Exception thrown in a callback injected by the user");
    EXPECT_THROW(std::rethrow_exception(e.caught()), std::bad_function_call);
  }
  const std::function<bool()> answer = [] { return true; };
  EXPECT_TRUE(guardedCall(answer));
}

TEST(AutomarkingTypes, ErrorCaptureMapsExceptionKindsToReasons) {
  struct Case {
    std::function<void()> thrower;
    int reason;
    std::string message;
  };
  // std::invalid_argument and std::out_of_range both derive from std::logic_error yet map to 0 and
  // 3, so the more specific type has to be recognised first. The thrown int has no text, hence the
  // empty message, and an EarlyExitState keeps the reason it came with.
  const std::vector<Case> cases{
      {[] { throw std::invalid_argument("patch size must be odd"); }, 0, "patch size must be odd"},
      {[] { throw ExceptionInCallback(std::make_exception_ptr(7)); }, 2, "caught exception from callback"},
      {[] { throw UserCanceled(); }, 1, ""},
      {[] { throw std::out_of_range("invalid map<K, T> key"); }, 3, "invalid map<K, T> key"},
      {[] { throw 42; }, 3, ""},
      {[] { throw EarlyExitState(1, ""); }, 1, ""},
  };
  for (const Case& c : cases) {
    const auto result = captureErrors<int>([&]() -> int {
      c.thrower();
      return 0;
    });
    // ASSERT rather than EXPECT, so that error() is not read from a result that holds a value.
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().reason, c.reason) << c.message;
    EXPECT_EQ(std::string(result.error().what()), c.message);
  }
  EXPECT_EQ(captureErrors<int>([] { return 5; }).value(), 5);
}

TEST(AutomarkingTypes, WorldPositionHashTreatsBothZerosAlike) {
  const WorldPosHash hash;
  EXPECT_EQ(hash(Eigen::Vector3d(-0.0, 1.5, 2.0)), hash(Eigen::Vector3d(0.0, 1.5, 2.0)));
  EXPECT_NE(hash(Eigen::Vector3d(1.0, 2.0, 3.0)), hash(Eigen::Vector3d(3.0, 2.0, 1.0)));
  // FNV-1a of the eight zero bytes of +0.0, combined once.
  uint64_t f = 0xcbf29ce484222325ULL;
  // The XOR with a zero byte changes nothing, so each round is just the multiplication, wrapping
  // modulo 2^64.
  for (int i = 0; i < 8; ++i) f = (f ^ 0U) * 0x100000001b3ULL;
  EXPECT_EQ(fnv1a(0.0), f);
  uint64_t seed = 0;
  // The same f enters three times, but the shifted seed makes each round depend on the one before;
  // that also separates (1, 2, 3) from (3, 2, 1).
  for (int i = 0; i < 3; ++i) seed ^= f + 0x9e3779b9ULL + (seed << 6) + (seed >> 2);
  EXPECT_EQ(hash(Eigen::Vector3d::Zero()), seed);
  TiePointObservations observations;
  observations.emplace(Eigen::Vector3d(-0.0, 0, 0), ImagePointWithSegments{});
  // The keys compare equal because -0.0 == 0.0, but the lookup also needs equal hashes to find the
  // entry.
  EXPECT_EQ(observations.count(Eigen::Vector3d(0.0, 0, 0)), 1u);
  EXPECT_EQ(MarkHash()(Mark{3, {1.0, 2.0}}), MarkHash()(Mark{3, {1.0, 2.0}}));
  EXPECT_NE(MarkHash()(Mark{3, {1.0, 2.0}}), MarkHash()(Mark{4, {1.0, 2.0}}));
}

TEST(AutomarkingTypes, NewJunctionFilterNeedsANewCameraAndAJunctionInsideTheRadius) {
  const kwarel::CalibCamera camera(kwarel::tpautomarking::testing::nadirCamera(0, 0, 7));
  JunctionMap junctions{{7, {{100.0, 100.0}}}};
  std::set<uint64_t> observing;
  // The filter sees later changes to junctions and observing, as the steps below rely on, so both
  // containers must outlive it.
  const auto filter = generateCheckForNewJunctionsCbk(junctions, observing, 20.0F);
  EXPECT_FALSE(filter(camera, {120.0, 100.0}));  // exactly at the radius
  EXPECT_TRUE(filter(camera, {119.999, 100.0}));
  observing.insert(7);
  EXPECT_FALSE(filter(camera, {100.0, 100.0}));  // already observing, even at distance 0
  observing.clear();
  junctions.clear();
  EXPECT_FALSE(filter(camera, {100.0, 100.0}));
  EXPECT_TRUE(acceptAllFilter()(camera, {-5.0, 1e9}));
  // (3, 4) lies at distance exactly 5 and is left out, while (0, 4.9) stays; the survivors keep
  // their input order.
  EXPECT_EQ(pointsWithinRadius({0, 0}, {{3, 4}, {1, 1}, {0, 4.9}}, 5.0F),
            (std::vector<Eigen::Vector2d>{{1, 1}, {0, 4.9}}));
}
