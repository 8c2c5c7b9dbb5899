/*
 * Obtains automatic tie points through a callback and turns them into intersection tracks.
 * extractItps translates pairs of image positions into pairs of image ids, hands these to the
 * adapter, and maps the ids in the answer back to positions. Cancellation and errors come back as
 * values in the answer; the adapter from makeTiePointAdapter turns them into exceptions, so they
 * leave extractItps by throwing.
 */
#include "kwarel_calibration_impl/TiePointStep.h"

#include <stdexcept>
#include <string>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/PhaseCallbacks.h"

namespace kwarel::calibration {

// An empty callback gives an empty adapter, so its absence can still be tested. Otherwise the
// adapter holds a reference to callback, not a copy, and callback has to outlive it.
TiePointCallback makeTiePointAdapter(const TiePointCallback& callback) {
  if (!callback) return {};
  return [&callback](const std::vector<std::pair<uint64_t, uint64_t>>& pairs,
                     const Feedback& feedback) -> TiePointAnswer {
    TiePointAnswer answer = callback(pairs, feedback);
    if (std::holds_alternative<Cancelled>(answer)) throw AbortProcessing();
    if (const auto* error = std::get_if<Error>(&answer)) throw std::runtime_error(error->message);
    return answer;
  };
}

// The pair members must be valid positions in cameras. The result keeps the order and any
// duplicates of the input.
std::vector<std::pair<uint64_t, uint64_t>> toImageIdPairs(const PairList& pairs, const CameraImageVector& cameras) {
  std::vector<std::pair<uint64_t, uint64_t>> ids;
  ids.reserve(pairs.size());
  for (const auto& [a, b] : pairs) ids.emplace_back(cameras[a].camera->imageId(), cameras[b].camera->imageId());
  return ids;
}

std::map<uint64_t, std::size_t> imageIndicesById(const CameraImageVector& cameras) {
  std::map<uint64_t, std::size_t> byId;
  // Where two images share an id, the later position wins.
  for (std::size_t i = 0; i < cameras.size(); ++i) byId[cameras[i].camera->imageId()] = i;
  return byId;
}

IntersectionTrackVector convertItpsToIntersectionTracks(const std::vector<AutomaticTiePoint>& tiePoints,
                                                        const std::map<uint64_t, std::size_t>& byId) {
  std::vector<int32_t> counters;
  // One counter per image position, sized by the largest index: positions 0 and 4 give five
  // counters.
  for (const auto& [id, index] : byId) counters.resize(std::max(counters.size(), index + 1), 0);
  IntersectionTrackVector itps;
  itps.reserve(tiePoints.size());
  for (const AutomaticTiePoint& point : tiePoints) {
    IntersectionTrack track;
    track.name = std::to_string(point.id);
    track.score = 0.0;  // the track error, zero until triangulated
    track.index = -1;
    track.reserved = 1;  // not triangulated yet: control-point processing sets the valid flag
    for (const AutomaticTiePointObservation& observation : point.observations) {
      // An id missing from the map throws std::out_of_range and ends the conversion.
      const std::size_t image = byId.at(observation.imageId);
      ImageMark mark;
      mark.pixel = Eigen::Vector2d(observation.x, observation.y);
      mark.scale = 2.0;
      mark.imageIndex = static_cast<int32_t>(image);
      // Feature ids are running numbers within an image, in tie point order: the third mark placed
      // in an image gets 2.
      mark.featureId = counters[image]++;
      mark.inlier = 1.0;
      for (const auto& [x, y] : observation.points) mark.points.emplace_back(x, y);
      track.marks.push_back(mark);  // no check: two marks of one tie point may name one image
    }
    itps.push_back(std::move(track));
  }
  return itps;
}

ExtractedItps extractItps(const PairList& pairs, const CameraImageVector& cameras,
                          const TiePointCallback& adapter, const LoggerCallbacks& logger) {
  logger.log(15, "Extracting itps");
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Started);
  const auto ids = toImageIdPairs(pairs, cameras);
  const Feedback feedback = makeFeedback(logger);
  const TiePointAnswer answer = adapter(ids, feedback);
  const auto* found = std::get_if<ITPsAndSegmentGraphs>(&answer);
  if (!found) throw std::runtime_error("Expected ITPs results not found.");
  const std::vector<AutomaticTiePoint> tiePoints = found->tiePoints;
  ExtractedItps extracted;
  extracted.segmentGraphs = found->segmentGraphs;
  logger.log(20, logLine("Extracted ", tiePoints.size(), " ITPs"));
  const std::map<uint64_t, std::size_t> byId = imageIndicesById(cameras);
  extracted.itps = convertItpsToIntersectionTracks(tiePoints, byId);
  // Reached on success alone: after an exception the logger has seen Started but no Finished.
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Finished);
  return extracted;
}

}  // namespace kwarel::calibration
