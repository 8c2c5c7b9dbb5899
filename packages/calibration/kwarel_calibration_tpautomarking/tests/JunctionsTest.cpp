/*
 * Checks how scored line segments become junctions with marked neighbours, how weak segments are
 * filtered out, and how isolated matches are dropped. Most cases build a star-shaped graph whose
 * centre is the junction of interest, so the list of segment scores alone decides the outcome.
 * Results are keyed by image index, and a mark pairs that index with a position.
 */
#include <gtest/gtest.h>

#include "kwarel_calibration_tpautomarking/Junctions.h"

using namespace kwarel::tpautomarking;

namespace {

// A star: junction 0 at (50, 50), far ends 1.. at (10 i, 0), segments scored as given.
SegmentGraph star(const std::vector<float>& scores) {
  SegmentGraph graph;
  graph.junctions[0] = Junction{50.0F, 50.0F, 9};
  for (std::size_t i = 0; i < scores.size(); ++i) {
    graph.junctions[i + 1] = Junction{10.0F * static_cast<float>(i + 1), 0.0F, 0};
    graph.segments[i] = Segment{0, i + 1, scores[i]};
  }
  return graph;
}

}  // namespace

TEST(Junctions, QualifyingJunctionsAndTheirMarks) {
  struct Case {
    std::vector<float> scores;
    bool used;
    std::vector<Eigen::Vector2d> ends;
  };
  // With degree 2 the centre needs two segments above 0.4 and at least one above 0.8, both
  // strictly. The ends are listed from the best score down, which is why {0.5, 0.9} puts (20, 0)
  // first, and a third, weaker segment is left out.
  const std::vector<Case> cases{
      {{0.5F, 0.5F}, false, {}},
      {{0.9F, 0.5F}, true, {{10, 0}, {20, 0}}},
      {{0.5F, 0.9F}, true, {{20, 0}, {10, 0}}},
      {{0.9F, 0.4F}, false, {}},  // 0.4 is not above segmentScore
      {{0.8F, 0.5F}, false, {}},  // 0.8 is not strong
      {{0.95F, 0.85F, 0.5F}, true, {{10, 0}, {20, 0}}},
  };
  for (const Case& c : cases) {
    const auto [junctions, marks] = junctionsFromSegmentGraphs({{7, star(c.scores)}}, 0.8F, 0.4F, 2);
    // An image without any qualifying junction may have no entry at all, so the count is tested
    // before at(), which would throw.
    const bool used = junctions.count(7) != 0 &&
                      std::find(junctions.at(7).begin(), junctions.at(7).end(), Eigen::Vector2d(50, 50)) !=
                          junctions.at(7).end();
    EXPECT_EQ(used, c.used) << c.scores[0] << "," << c.scores[1];
    if (c.used) {
      EXPECT_EQ(marks.at(Mark{7, {50, 50}}), c.ends);
    }
  }
}

TEST(Junctions, DegreeThreeWithRepeatedEndsPadsWithOrigin) {
  SegmentGraph graph = star({0.9F, 0.6F, 0.5F});
  graph.junctions[3] = Junction{20.0F, 0.0F, 0};  // third end at the same position as the second
  const auto [junctions, marks] = junctionsFromSegmentGraphs({{1, graph}}, 0.8F, 0.4F, 3);
  // Degree counts segments, so the centre still qualifies with three, but the repeated end is
  // listed once and (0, 0) fills the list up to three.
  EXPECT_EQ(marks.at(Mark{1, {50, 50}}), (std::vector<Eigen::Vector2d>{{10, 0}, {20, 0}, {0, 0}}));
  // Two segments between the same pair count twice.
  SegmentGraph doubled = star({0.9F});
  // The extra segment runs the other way round, yet each of the two junctions now has two
  // segments, so both of them get a mark.
  doubled.segments[5] = Segment{1, 0, 0.6F};
  const auto pair = junctionsFromSegmentGraphs({{1, doubled}}, 0.8F, 0.4F, 2);
  EXPECT_EQ(pair.second.count(Mark{1, {50, 50}}), 1u);
  EXPECT_EQ(pair.second.count(Mark{1, {10, 0}}), 1u);
}

TEST(Junctions, FilterKeepsSegmentsAboveTheThresholdAndRejectsDanglingIds) {
  const SegmentGraphs kept = filterSegments({{1, star({0.3F, 0.7F})}}, 0.5F);
  EXPECT_EQ(kept.at(1).segments.size(), 1u);
  // The segment with score 0.3 goes and takes its far end with it, since no remaining segment uses
  // that junction; the centre and the other end stay.
  EXPECT_EQ(kept.at(1).junctions.size(), 2u);
  EXPECT_EQ(kept.at(1).junctions.at(0).tag, 9);
  SegmentGraph dangling = star({0.9F});
  dangling.segments[1] = Segment{0, 99, 0.9F};
  try {
    filterSegments({{1, dangling}}, 0.5F);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
  }
}

TEST(Junctions, IsolatedMatchFilter) {
  ScoredObservations matches;
  matches.emplace(0.9, ImagePointWithSegments{7, {}, {}});
  matches.emplace(0.8, ImagePointWithSegments{9, {}, {}});
  matches.emplace(0.85, ImagePointWithSegments{20, {}, {}});
  matches.emplace(1.0, ImagePointWithSegments{40, {}, {}});
  matches.emplace(0.75, ImagePointWithSegments{1, {}, {}});
  matches.emplace(0.76, ImagePointWithSegments{3, {}, {}});
  // Cameras 1 and 3, and 7 and 9, support each other at a distance of two. Camera 20 has no match
  // nearby and is dropped in spite of its 0.85, while the equally lonely 40 survives with its
  // score of 1.0.
  const ScoredObservations kept = dropIsolatedMatches(matches);
  std::set<uint64_t> cameras;
  for (const auto& [score, observation] : kept) cameras.insert(observation.cameraIndex);
  EXPECT_EQ(cameras, (std::set<uint64_t>{1, 3, 7, 9, 40}));
}
