/*
 * Extends intersection tie points (ITPs) with marks in further calibrated images.
 * extendItpTracks() collects the existing marks, converts cameras and segment graphs to the
 * automarking's types, runs its search and hands the matches to mergeExtendedItps(). The search
 * knows a camera by its position in calibratedIndices, not by its image index: cameraMap leads
 * from index to position, calibratedIndices back. An ITP is known by its place in the vector, so
 * the vector must keep its order from collection to merge.
 */
#include "kwarel_calibration_processing/ItpTrackExtension.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <iomanip>
#include <sstream>

#include "ItpExtensionSettings.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/readers/ImageReaderDriver.h"
#include "kwarel_calibration_tpautomarking/Automarking.h"

namespace kwarel::calibration {

namespace {

// Ticks of 100 ns of the system clock.
int64_t clockTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The logger is copied into the closure, so the sink does not depend on the caller's reference
// staying alive.
std::function<void(const std::string&)> sinkOf(const LoggerCallbacks& logger, int level) {
  return [logger, level](const std::string& text) { logger.log(level, text); };
}

// The largest feature number of every camera position over the marks of all ITPs.
std::unordered_map<uint64_t, int32_t> largestFeatureNumbers(const IntersectionTrackVector& itps,
                                                            const CameraPositionMap& cameraMap) {
  std::unordered_map<uint64_t, int32_t> largest;
  for (const ImageMarkSet& itp : itps) {
    for (const ImageMark& mark : itp) {
      // As in collectItpImagePoints: a mark in an image that is not calibrated holds no feature
      // number of a searched camera. A throwing lookup here would fail the georeferencing step,
      // and with it the whole run, for one photo that could not be placed.
      if (mark.imageIndex < 0) continue;
      const auto position = cameraMap.find(static_cast<std::size_t>(mark.imageIndex));
      if (position == cameraMap.end()) continue;
      // A camera starts at 0 and try_emplace leaves a number already there alone, so marks
      // numbered 4, 9 and 2 end at 9.
      int32_t& number = largest.try_emplace(position->second, 0).first->second;
      number = std::max(number, mark.featureId);
    }
  }
  return largest;
}

}  // namespace

// Every value of an extension run is fixed here, whatever the automarking's defaults.
tpautomarking::Settings itpExtensionSettings() {
  tpautomarking::Settings s;
  s.windowSize = 50;
  s.pyramidLevel = 1;
  s.patchSize = 11;
  s.nccRegularization = 0.015625;
  s.minScore = 0.7;
  s.maxViewAngle = 1.3962622222222223;
  s.maxShift = 16.0;
  s.minProjectedArea = 3.0;
  s.refineMatches = true;
  s.strongSegmentScore = 0.8F;
  s.segmentScore = 0.4F;
  s.minJunctionDegree = 2;
  s.junctionRadius = 20.0F;
  s.minJunctionScore = 0.5;
  s.filterIsolatedMatches = false;
  s.forceJunctions = true;
  s.junctionMaxShift = 2.0;
  s.junctionMaxRotation = 0.1;
  s.maxProjectionDrift = 20.0;
  s.preloadVisibleScenes = true;
  s.refinementMode = 1;
  s.skipAfterMisses = false;
  return s;
}

ItpImagePoints collectItpImagePoints(const IntersectionTrackVector& itps, const CameraPositionMap& cameraMap) {
  ItpImagePoints collected;
  for (std::size_t g = 0; g < itps.size(); ++g) {
    const ImageMarkSet& itp = itps[g];
    if (!itp.isValid()) continue;
    // The key is the ITP's index in the vector, which mergeExtendedItps() uses to find it again.
    // Invalid ITPs are passed over without shifting the later keys.
    const auto key = static_cast<uint32_t>(g);
    for (const ImageMark& mark : itp) {
      // A mark in an image that is not calibrated (disabled, or a photo the calibration could not
      // place) stays where it is and guides no search. Looking it up with a throwing lookup would
      // raise out_of_range, end the georeferencing step and fail the run: one unplaced photo
      // holding a tie-point mark would cost the user the whole map.
      if (mark.imageIndex < 0) continue;
      const auto position = cameraMap.find(static_cast<std::size_t>(mark.imageIndex));
      if (position == cameraMap.end()) continue;
      // Holds camera positions, not image indices. The merge reads this set to leave out cameras
      // that saw the ITP before the search.
      collected.cameraSets[key].insert(position->second);
      collected.points[key].emplace(
          itp.position, tpautomarking::ImagePointWithSegments{
                            position->second, mark.pixel, std::vector<Eigen::Vector2d>(mark.points.begin(), mark.points.end())});
    }
  }
  return collected;
}

// Turns the junction and segment lists into maps keyed by the old list index. Segments name their
// ends by that index, so junctionA and junctionB stay correct without renumbering.
tpautomarking::SegmentGraph convertSegmentGraph(const SegmentGraph& graph) {
  tpautomarking::SegmentGraph converted;
  converted.junctions.reserve(graph.junctions.size());
  for (std::size_t i = 0; i < graph.junctions.size(); ++i) {
    const SegmentGraph::Junction& junction = graph.junctions[i];
    // The third value is not read by the search; it travels unchanged, bit for bit.
    converted.junctions.emplace(i, tpautomarking::Junction{junction.x, junction.y, std::bit_cast<int32_t>(junction.score)});
  }
  converted.segments.reserve(graph.segments.size());
  for (std::size_t i = 0; i < graph.segments.size(); ++i) {
    const SegmentGraph::Segment& segment = graph.segments[i];
    converted.segments.emplace(i, tpautomarking::Segment{segment.junctionA, segment.junctionB, segment.score});
  }
  return converted;
}

tpautomarking::SegmentGraphs convertSegmentGraphs(const ImageSegmentGraphs& graphs) {
  tpautomarking::SegmentGraphs converted;
  converted.reserve(graphs.size());
  for (const auto& [key, graph] : graphs) converted.emplace(key, convertSegmentGraph(graph));
  return converted;
}

tpautomarking::ExecutionContext makeAutomarkingContext(const LoggerCallbacks& logger) {
  tpautomarking::ExecutionContext context;
  context.logInfo = sinkOf(logger, 20);
  context.logDebug = sinkOf(logger, 10);
  context.logWarning = sinkOf(logger, 30);
  context.logError = sinkOf(logger, 40);
  return context;
}

// Builds the function through which the search loads pixels. It keeps references to the three
// arguments, so they must outlive it; extendItpTracks() holds them for the whole search. An
// unknown camera position or sensor makes at() throw.
tpautomarking::ImageProvider createImageRectProvider(const CameraImageVector& images,
                                                     const std::vector<std::size_t>& calibratedIndices,
                                                     const SensorPixelRanges& pixelRanges) {
  return [&images, &calibratedIndices, &pixelRanges](uint64_t position,
                                                     const std::optional<tpautomarking::PixelRect>& rect,
                                                     tpautomarking::PixelImage& out) {
    const CameraImage& image = images.images.at(calibratedIndices.at(position));
    const ioimage::converters::PixelRangeAndWeightsConfig& config = pixelRanges.at(image.sensorId());
    const auto drivers = ioimage::readers::defaultDrivers();
    const ioimage::ImagePath path{image.path, 0};
    ioimage::ImagePtr read;
    if (rect) {
      // The far corner is exclusive: a rect from (100, 50) to (400, 250) reads 300 by 200 pixels
      // starting at (100, 50).
      const Eigen::Vector2i size = rect->second - rect->first;
      const ioimage::ImageRegion region{rect->first.x(), rect->first.y(), size.x(), size.y()};
      read = ioimage::readers::openImageRegion(drivers, path, region, ioimage::ReadOptions::None, std::nullopt);
    } else {
      read = ioimage::readers::openImage(drivers, path, ioimage::ReadOptions::None, std::nullopt);
    }
    // The weights depend on the pixel type, which is known only once the image is open.
    const auto weights = ioimage::converters::makePixelRangeAndWeights(read->properties().pixelType, config);
    out = ioimage::converters::toRGB(*read, weights);
  };
}

// Adds the found matches to their ITPs as new marks, at most one per camera and ITP, then logs the
// growth of each ITP and a summary. Matches must be keyed by the indices collectItpImagePoints()
// gave out, and cameraSets must come from the same collection.
void mergeExtendedItps(IntersectionTrackVector& itps, const tpautomarking::MatchResults& matches,
                       const CameraImageVector& images, const std::vector<std::size_t>& calibratedIndices,
                       const CameraPositionMap& cameraMap, const ItpCameraSets& cameraSets, double elapsedMs,
                       const LoggerCallbacks& logger) {
  // Taken before any mark is added, so that new feature numbers continue above the existing ones
  // of each camera.
  std::unordered_map<uint64_t, int32_t> largest = largestFeatureNumbers(itps, cameraMap);

  // The automarking's map has no order of its own: entries go by ITP position.
  std::vector<uint32_t> order;
  order.reserve(matches.size());
  for (const auto& entry : matches) order.push_back(entry.first);
  // Numbers are handed out in this order, so sorting makes them repeatable. If ITPs 2 and 5 both
  // gain a mark in a camera whose largest number is 7, ITP 2 gets 8 and ITP 5 gets 9.
  std::sort(order.begin(), order.end());

  const std::set<uint64_t> noCameras;
  double ratioSum = 0.0;
  std::size_t added = 0;
  for (uint32_t g : order) {
    ImageMarkSet& itp = itps.at(g);
    const auto known = cameraSets.find(g);
    const std::set<uint64_t>& observing = known == cameraSets.end() ? noCameras : known->second;
    // The best-scored match of each camera, cameras ascending.
    std::map<uint64_t, const tpautomarking::ImagePointWithSegments*> byCamera;
    // emplace keeps the first match met for a camera, so the choice rests on the iteration order
    // of the scores. The stored pointers refer into matches, which stays unchanged during the
    // merge.
    for (const auto& [score, match] : matches.at(g)) byCamera.emplace(match.cameraIndex, &match);

    const std::size_t before = itp.size();
    for (const auto& [position, match] : byCamera) {
      // The user's or an earlier mark in this camera stays as it is; a match never replaces it.
      if (observing.count(position) != 0) continue;
      const std::size_t imageIndex = calibratedIndices.at(position);
      ImageMark mark;
      mark.pixel = match->pixel;
      // The ray must belong to the new pixel, so it is computed by the camera of the very image
      // the mark goes into.
      images.images.at(imageIndex).camera->pixelToRay(mark.pixel, mark.ray);
      mark.scale = 2.0;
      mark.imageIndex = static_cast<int32_t>(imageIndex);
      // A reference to the camera's counter, which moves on only after the ITP has accepted the
      // mark. A refused mark thus leaves no gap in the numbering. A camera without earlier marks
      // starts at 0, and its first mark gets 1.
      int32_t& number = largest.try_emplace(position, 0).first->second;
      mark.featureId = number + 1;
      mark.inlier = 1.0;
      mark.points.assign(match->segments.begin(), match->segments.end());
      // The ITP refuses a second mark in an image it already holds; that match adds nothing.
      if (!itp.addMark(mark)) continue;
      number = mark.featureId;
      ++added;
    }
    const std::size_t after = itp.size();
    // Growth factor of this ITP: from 3 to 5 marks is 1.67, logged as 1.7 because the precision
    // counts significant digits.
    const double ratio = static_cast<double>(after) / static_cast<double>(before);
    ratioSum += ratio;
    std::ostringstream line;
    line << "Extended ITP \"" << itp.name << "\": size from " << before << " to " << after << " ("
         << std::setprecision(2) << ratio << ")";
    logger.log(20, line.str());
  }

  const double cameras = static_cast<double>(calibratedIndices.size());
  const double entries = static_cast<double>(order.size());
  std::ostringstream summary;
  // The average runs over the ITPs that have an entry in the matches, not over all ITPs. One
  // growing from 4 to 6 marks and one staying at 5 give (1.5 + 1.0) / 2 = 1.25.
  summary << "Extending ITP tracks at average rate of " << ratioSum / entries << " for " << calibratedIndices.size()
          << " cameras took " << elapsedMs << " (ms) " << elapsedMs / cameras << " (ms/cam) " << elapsedMs / entries
          << " (ms/ext itp) " << elapsedMs / static_cast<double>(added) << " (ms/ext match)";
  logger.log(20, summary.str());
}

void extendItpTracks(const CameraImageVector& images, const std::vector<std::size_t>& calibratedIndices,
                     const ImageSegmentGraphs& segmentGraphs, IntersectionTrackVector& itps, uint64_t memoryLimitMiB,
                     uint64_t threadCount, const SensorPixelRanges& pixelRanges, const LoggerCallbacks& logger) {
  // Without ITPs or segment graphs the step ends silently and changes nothing.
  if (itps.empty() || segmentGraphs.empty()) return;
  {
    std::ostringstream line;
    line << "Extending ITP tracks for " << calibratedIndices.size() << " calibrated cameras";
    logger.log(20, line.str());
  }
  const int64_t start = clockTicks();

  CameraPositionMap cameraMap;
  tpautomarking::Cameras cameras;
  cameras.reserve(calibratedIndices.size());
  for (std::size_t position = 0; position < calibratedIndices.size(); ++position) {
    const std::size_t index = calibratedIndices[position];
    // The inverse of calibratedIndices: with {2, 5, 9}, image 5 maps to position 1. The cameras
    // are pushed in the same loop, so one position serves both lists.
    cameraMap[index] = position;
    cameras.push_back(images.images.at(index).camera->toCameraParameter());
  }

  const tpautomarking::Settings settings = itpExtensionSettings();
  const tpautomarking::ExecutionContext context = makeAutomarkingContext(logger);
  const tpautomarking::ImageProvider provider = createImageRectProvider(images, calibratedIndices, pixelRanges);
  const ItpImagePoints collected = collectItpImagePoints(itps, cameraMap);
  const tpautomarking::SegmentGraphs graphs = convertSegmentGraphs(segmentGraphs);

  const auto result = tpautomarking::findMultipleIntersectionTiePointMatches(
      settings, collected.points, cameras, provider, graphs, memoryLimitMiB, threadCount, context);

  const int64_t end = clockTicks();
  // 10000 ticks of 100 ns make a millisecond, and the integer division drops the rest: 25999 ticks
  // count as 2 ms. The time covers preparation and search, not the merge.
  const double elapsedMs = static_cast<double>((end - start) / 10000);

  // A failed search is only a warning: the ITPs keep the marks they had and the caller goes on.
  if (!result.hasValue()) {
    logger.log(30, std::string("Failed to extend ITP tracks with error: ") + result.error().what());
    return;
  }
  mergeExtendedItps(itps, result.value(), images, calibratedIndices, cameraMap, collected.cameraSets, elapsedMs,
                    logger);
}

}  // namespace kwarel::calibration
