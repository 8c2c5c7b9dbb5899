/*
 * Keeps the objects being outlined as a stack of subsets. The top one is being worked on: its
 * prompts are segmented into polygons, and updateCurrentSubset() unites these with the merged
 * result of the subset below. A merged list thus carries the selection built up to its level, and
 * the one below the top is what is already completed. Results go out through subsetsUpdated(). A
 * subset's prompt list and its two trees must be changed together.
 */
#include "kwsam/SegmentationSubsetsManager.h"

#include <boost/geometry.hpp>

#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwsam/SAMPipeline.h"
#include "spatial/RTree.h"
#include "utils/Log.h"

namespace bg = boost::geometry;

namespace kwsam {

namespace {

constexpr const char* kLog = "SegmentationSubsetsManager: ";

using core::helpers::BoostMultiPolygon;
using core::helpers::BoostPolygon;

}  // namespace

SegmentationSubsetsManager::SegmentationSubsetsManager(std::shared_ptr<SAMPipeline> samPipeline)
    : pipeline(std::move(samPipeline)) {}

SegmentationSubsetsManager::~SegmentationSubsetsManager() = default;

QList<QGeoPolygon> SegmentationSubsetsManager::segment(const QList<MapPrompt>& prompts) const {
  return pipeline ? pipeline->segment(prompts) : QList<QGeoPolygon>();
}

// Each subset gets trees of its own, because prompt ids start at 0 again in it.
void SegmentationSubsetsManager::pushSubset() {
  auto subset = std::make_shared<SegmentationSubset>();
  subset->positivePrompts = std::make_shared<helpers::trees::RTree>(4);
  subset->negativePrompts = std::make_shared<helpers::trees::RTree>(4);
  subsets.push_back(std::move(subset));
}

void SegmentationSubsetsManager::report(const SegmentationSubset& subset) {
  emit subsetsUpdated(subset.mergedPolygons, subset.boundingBox, selectedIndex);
}

void SegmentationSubsetsManager::reportNothing() { emit subsetsUpdated({}, QGeoRectangle(), 0); }

void SegmentationSubsetsManager::emitPromptSignals() {
  emit positivePromptsChanged();
  emit negativePromptsChanged();
}

void SegmentationSubsetsManager::addPrompt(const MapPrompt& prompt) {
  if (!pipeline || !pipeline->isReady()) return;
  if (subsets.empty()) startNewSubset();
  SegmentationSubset& top = *subsets.back();
  // The id is the prompt's place in the list, taken before the append: the third prompt gets 2.
  // undo() relies on this to find the entry in the tree again.
  const int id = static_cast<int>(top.prompts.size());
  (prompt.label != 0 ? top.positivePrompts : top.negativePrompts)->insert(prompt.coordinate, id);
  top.prompts.append(prompt);
  QList<QGeoPolygon> result = segment(top.prompts);
  // If the prompts give no outline the former one stays, so a single click without a result does
  // not wipe the object.
  if (!result.isEmpty()) top.polygons = std::move(result);
  updateCurrentSubset();
  emitPromptSignals();
}

void SegmentationSubsetsManager::undo() {
  if (subsets.empty()) return;
  SegmentationSubset& top = *subsets.back();
  if (!top.prompts.isEmpty()) {
    // Read before takeLast() shortens the list, so that it equals the id used at the insert: with
    // three prompts it is 2.
    const int index = static_cast<int>(top.prompts.size()) - 1;
    const MapPrompt last = top.prompts.takeLast();
    (last.label != 0 ? top.positivePrompts : top.negativePrompts)->remove(last.coordinate, index);
    if (!top.prompts.isEmpty()) {
      top.polygons = segment(top.prompts);
      updateCurrentSubset();
      return;
    }
  }
  subsets.pop_back();
  if (subsets.size() >= 2)
    report(*subsets[subsets.size() - 2]);
  else
    reportNothing();
  emitPromptSignals();
}

// An empty top is used again, so repeated calls do not pile up empty subsets. Otherwise the subset
// just finished is reported, which keeps the selection in view while the new one has no prompts.
void SegmentationSubsetsManager::startNewSubset() {
  if (!subsets.empty() && subsets.back()->prompts.isEmpty()) return;
  pushSubset();
  emitPromptSignals();
  if (subsets.size() >= 2) report(*subsets[subsets.size() - 2]);
}

// Cuts the current object out of the selection below instead of adding it. It needs a prompt in
// the current subset and a subset below to cut from; otherwise nothing happens.
void SegmentationSubsetsManager::subtractCurrentSubset() {
  if (subsets.empty() || subsets.back()->prompts.isEmpty() || subsets.size() < 2) return;
  SegmentationSubset& top = *subsets.back();
  const SegmentationSubset& below = *subsets[subsets.size() - 2];
  top.mergedPolygons.clear();
  BoostMultiPolygon cut, base;
  if (!core::helpers::convertToBoostGeometry(top.polygons, cut) ||
      !core::helpers::convertToBoostGeometry(below.mergedPolygons, base)) {
    CORV_LOG(corv::log::Warning) << kLog << "cannot convert subtracting geometry into boost polygon!";
    // The selection so far stays what it was, so that the next object starts from it: left empty,
    // a cut that cannot be converted would throw away every object selected before it.
    top.mergedPolygons = below.mergedPolygons;
    return;
  }
  std::vector<BoostPolygon> survivors;
  for (const BoostPolygon& polygon : base) {
    if (bg::disjoint(polygon, cut)) {
      survivors.push_back(polygon);
      continue;
    }
    BoostMultiPolygon pieces;
    bg::difference(polygon, cut, pieces);
    // Pieces smaller than a tenth of the polygon they come from are dropped as slivers: if an area
    // of 100 falls into pieces of 70 and 8, only the 70 stays. The sign of an area depends on the
    // ring's direction, hence the absolute values.
    const double area = std::abs(bg::area(polygon));
    for (const BoostPolygon& piece : pieces)
      if (std::abs(bg::area(piece)) >= 0.1 * area) survivors.push_back(piece);
  }
  // Holes are asked for only when the whole cut lies inside the selection, the case in which it
  // can punch a hole without reaching an edge.
  const bool withHoles = bg::within(cut, base);
  for (const BoostPolygon& polygon : survivors) {
    QGeoPolygon converted;
    if (core::helpers::appendToGeoPolygon(polygon, converted, withHoles)) top.mergedPolygons.append(converted);
  }
  // The reference top outlives the push: it refers to the subset held by a shared pointer, not to
  // a slot of the stack. The result now lies below an empty top, where the next object picks it
  // up.
  pushSubset();
  emitPromptSignals();
  report(top);
}

// Changes the polygons and not the prompts, so the new size lasts only until the prompts are
// segmented again by addPrompt(), undo() or refreshCurrentSubset(). A polygon that yields no valid
// piece drops out of the object.
void SegmentationSubsetsManager::bufferCurrentSubset(double distance) {
  if (subsets.empty()) return;
  SegmentationSubset& top = *subsets.back();
  QList<QGeoPolygon> buffered;
  for (const QGeoPolygon& polygon : top.polygons) {
    if (polygon.perimeter().size() <= 2) {
      CORV_LOG(corv::log::Notice) << kLog << "polygon is invalid!";
      continue;
    }
    const QList<QGeoPolygon> pieces = core::helpers::bufferPolygon(polygon.perimeter(), distance);
    if (pieces.isEmpty()) CORV_LOG(corv::log::Warning) << kLog << "buffering failed!";
    for (const QGeoPolygon& piece : pieces)
      if (piece.isValid()) buffered.append(piece);
  }
  top.polygons = std::move(buffered);
  updateCurrentSubset();
}

// Takes over an empty answer too, unlike addPrompt(). Completed subsets keep the outlines they
// have.
void SegmentationSubsetsManager::refreshCurrentSubset() {
  if (subsets.empty() || subsets.back()->prompts.isEmpty()) return;
  subsets.back()->polygons = segment(subsets.back()->prompts);
  updateCurrentSubset();
}

void SegmentationSubsetsManager::clear() {
  subsets.clear();
  // The view empties with the selection: whoever shows the polygons hears it like any other update.
  reportNothing();
  emitPromptSignals();
}

void SegmentationSubsetsManager::removeLastSubset() {
  if (subsets.empty()) return;
  subsets.pop_back();
  emitPromptSignals();
  if (subsets.empty())
    reportNothing();
  else
    report(*subsets.back());
}

void SegmentationSubsetsManager::updateCurrentSubset() {
  if (subsets.empty()) {
    reportNothing();
    return;
  }
  SegmentationSubset& top = *subsets.back();
  top.detachedPolygons.clear();
  QList<QGeoPolygon> work = top.polygons;
  if (subsets.size() >= 2) {
    const SegmentationSubset& below = *subsets[subsets.size() - 2];
    BoostMultiPolygon own;
    core::helpers::convertToBoostGeometry(top.polygons, own);
    // Only polygons that meet the current object are united with it. With a current A, a completed
    // B that touches it and a completed C apart from both, work is A and B, C is detached, and the
    // merged list is the union of A and B followed by C.
    for (const QGeoPolygon& polygon : below.mergedPolygons) {
      BoostMultiPolygon other;
      core::helpers::convertToBoostGeometry(QList<QGeoPolygon>{polygon}, other);
      if (bg::intersects(own, other))
        work.append(polygon);
      else
        top.detachedPolygons.append(polygon);
    }
  }
  top.mergedPolygons = core::helpers::unitePolygons(work, false) + top.detachedPolygons;
  top.boundingBox = QGeoRectangle();
  for (const QGeoPolygon& polygon : top.mergedPolygons) {
    const QGeoRectangle box = polygon.boundingGeoRectangle();
    top.boundingBox = top.boundingBox.isValid() ? top.boundingBox.united(box) : box;
  }
  // Looks for the polygon that holds the newest positive prompt. The test uses bounding boxes, so
  // where boxes overlap the first polygon wins. Older positive prompts are not tried, and the
  // index stays 0 if nothing matches.
  selectedIndex = 0;
  for (auto it = top.prompts.crbegin(); it != top.prompts.crend(); ++it) {
    if (it->label != 1) continue;
    if (it->coordinate.isValid()) {
      const QGeoRectangle point(it->coordinate, it->coordinate);
      for (int i = 0; i < top.mergedPolygons.size(); ++i)
        if (top.mergedPolygons[i].boundingGeoRectangle().contains(point)) {
          selectedIndex = i;
          break;
        }
    }
    break;
  }
  report(top);
}

std::shared_ptr<const helpers::trees::RTree> SegmentationSubsetsManager::positivePrompts() const {
  return subsets.empty() ? nullptr : subsets.back()->positivePrompts;
}

std::shared_ptr<const helpers::trees::RTree> SegmentationSubsetsManager::negativePrompts() const {
  return subsets.empty() ? nullptr : subsets.back()->negativePrompts;
}

QList<QGeoPolygon> SegmentationSubsetsManager::processingPolygons() const {
  return subsets.empty() ? QList<QGeoPolygon>() : subsets.back()->polygons;
}

// The merged list below the top already includes the subsets under it, so one level is enough.
// With fewer than two subsets nothing is completed yet.
QList<QGeoPolygon> SegmentationSubsetsManager::completedPolygons() const {
  return subsets.size() < 2 ? QList<QGeoPolygon>() : subsets[subsets.size() - 2]->mergedPolygons;
}

}  // namespace kwsam
