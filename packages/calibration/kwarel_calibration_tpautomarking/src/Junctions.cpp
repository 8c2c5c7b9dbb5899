/*
 * Turns scored segment graphs into junction positions per camera, each marked with the end points
 * of its segments, and filters matches that have no neighbouring camera. Segments are first
 * reduced by score, then each remaining junction is judged by its number of neighbours and by
 * having a strong one. Strong segments decide whether a junction counts, while weaker ones can
 * only fill up its marks.
 */
#include "kwarel_calibration_tpautomarking/Junctions.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace kwarel::tpautomarking {

namespace {

const Junction& junctionAt(const SegmentGraph& graph, uint64_t id) {
  const auto found = graph.junctions.find(id);
  if (found == graph.junctions.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
  return found->second;
}

Eigen::Vector2d positionOf(const Junction& junction) {
  return {static_cast<double>(junction.x), static_cast<double>(junction.y)};
}

}  // namespace

// The score must exceed the threshold, so an equal or NaN score is dropped. Only junctions at the
// ends of kept segments survive, and a camera stays in the result even when its graph becomes
// empty.
SegmentGraphs filterSegments(const SegmentGraphs& graphs, float threshold) {
  SegmentGraphs kept;
  for (const auto& [camera, graph] : graphs) {
    SegmentGraph reduced;
    reduced.junctions.max_load_factor(1.0F);
    reduced.segments.max_load_factor(1.0F);
    for (const auto& [id, segment] : graph.segments) {
      if (!(segment.score > threshold)) continue;
      reduced.segments.emplace(id, segment);
      // A junction shared by several segments is inserted once; later emplace calls for the same
      // id change nothing.
      reduced.junctions.emplace(segment.junctionA, junctionAt(graph, segment.junctionA));
      reduced.junctions.emplace(segment.junctionB, junctionAt(graph, segment.junctionB));
    }
    kept.emplace(camera, std::move(reduced));
  }
  return kept;
}

std::pair<JunctionMap, JunctionMarkMap> junctionsFromSegmentGraphs(const SegmentGraphs& graphs,
                                                                    float strongSegmentScore,
                                                                    std::optional<float> segmentScore,
                                                                    std::optional<int64_t> minJunctionDegree) {
  // Without a separate segment score the strong score is the filter too, so every segment that
  // remains is a strong one.
  const float threshold = segmentScore.value_or(strongSegmentScore);
  const int64_t degree = minJunctionDegree.value_or(2);
  const SegmentGraphs reduced = filterSegments(graphs, threshold);
  JunctionMap junctions;
  JunctionMarkMap marks;
  for (const auto& [camera, graph] : reduced) {
    std::unordered_map<uint64_t, std::set<std::pair<uint64_t, float>>> neighbours;
    std::unordered_map<uint64_t, std::set<uint64_t>> strong;
    for (const auto& [id, segment] : graph.segments) {
      neighbours[segment.junctionA].emplace(segment.junctionB, segment.score);
      neighbours[segment.junctionB].emplace(segment.junctionA, segment.score);
      if (segment.score > strongSegmentScore) {
        strong[segment.junctionA].insert(segment.junctionB);
        strong[segment.junctionB].insert(segment.junctionA);
      }
    }
    for (const auto& [id, pairs] : neighbours) {
      const auto strongFound = strong.find(id);
      // Needs both enough neighbours of any kept score and at least one strong neighbour.
      if (static_cast<int64_t>(pairs.size()) < degree || strongFound == strong.end() || strongFound->second.empty())
        continue;
      const Eigen::Vector2d position = positionOf(junctionAt(graph, id));
      std::vector<Eigen::Vector2d> ends;
      for (uint64_t neighbour : strongFound->second) ends.push_back(positionOf(junctionAt(graph, neighbour)));
      // Fills the ends with the best remaining neighbours. With degree 3, strong score 0.8 and
      // neighbours scored 0.9, 0.4 and 0.3, ends starts with the first, then gains 0.4 and 0.3.
      // Every pass appends one entry, the origin if nothing qualifies, so the loop ends.
      while (static_cast<int64_t>(ends.size()) < degree) {
        float bestScore = 0.0F;
        std::optional<Eigen::Vector2d> bestEnd;
        for (const auto& [neighbour, score] : pairs) {
          if (!(score > bestScore)) continue;
          const Eigen::Vector2d end = positionOf(junctionAt(graph, neighbour));
          // Compared by exact position, so a neighbour already listed is not taken twice.
          const bool present = std::any_of(ends.begin(), ends.end(), [&](const Eigen::Vector2d& e) {
            return e.x() == end.x() && e.y() == end.y();
          });
          if (present) continue;
          bestScore = score;
          bestEnd = end;
        }
        ends.push_back(bestEnd.value_or(Eigen::Vector2d::Zero()));
      }
      junctions[camera].push_back(position);
      marks[Mark{camera, position}] = std::move(ends);
    }
  }
  return {std::move(junctions), std::move(marks)};
}

ScoredObservations dropIsolatedMatches(const ScoredObservations& matches) {
  std::set<uint64_t> cameras;
  for (const auto& [score, observation] : matches) cameras.insert(observation.cameraIndex);
  ScoredObservations kept;
  for (const auto& [score, observation] : matches) {
    // Exactly 1.0 marks a tie point's own observation, as set by ownObservations.
    bool pass = score == 1.0;
    if (!pass) {
      const uint64_t c = observation.cameraIndex;
      const uint64_t lo = c >= 2 ? c - 2 : 0;
      int count = 0;
      // Counts matched cameras within two indices, the match's own included, so one other is
      // needed. For cameras 4, 6 and 10, both 4 and 6 count two and stay, while 10 counts only
      // itself and is dropped.
      for (uint64_t k = lo; k <= c + 2; ++k) count += static_cast<int>(cameras.count(k));
      pass = count >= 2;
    }
    if (pass) kept.emplace(score, observation);
  }
  return kept;
}

}  // namespace kwarel::tpautomarking
