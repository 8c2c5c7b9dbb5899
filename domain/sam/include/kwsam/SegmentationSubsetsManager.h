#pragma once

#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QList>
#include <QObject>

#include <memory>
#include <vector>

#include "kwsam/MaskPolygons.h"

namespace helpers::trees {
class RTree;
}

namespace kwsam {

class SAMPipeline;

// The objects being outlined with clicks, as a stack: each subset holds its prompts, the
// pipeline's polygons for them and their merge with the subset below. GUI thread only.
class SegmentationSubsetsManager : public QObject {
  Q_OBJECT
public:
  struct SegmentationSubset {
    std::shared_ptr<helpers::trees::RTree> positivePrompts;
    std::shared_ptr<helpers::trees::RTree> negativePrompts;
    QList<MapPrompt> prompts;
    QList<QGeoPolygon> polygons;
    QList<QGeoPolygon> detachedPolygons;
    QList<QGeoPolygon> mergedPolygons;
    QGeoRectangle boundingBox;
  };

  // pipeline may be empty: then every prompt is ignored.
  explicit SegmentationSubsetsManager(std::shared_ptr<SAMPipeline> pipeline);
  ~SegmentationSubsetsManager() override;

  void addPrompt(const MapPrompt& prompt);
  void undo();
  void startNewSubset();
  void subtractCurrentSubset();
  // distance in Web Mercator units.
  void bufferCurrentSubset(double distance);
  void refreshCurrentSubset();
  void clear();
  // The editing controller's name for it.
  void clearSubsets() { clear(); }
  void removeLastSubset();

  std::shared_ptr<const helpers::trees::RTree> positivePrompts() const;
  std::shared_ptr<const helpers::trees::RTree> negativePrompts() const;
  QList<QGeoPolygon> processingPolygons() const;
  QList<QGeoPolygon> completedPolygons() const;

signals:
  void subsetsUpdated(QList<QGeoPolygon> polygons, QGeoRectangle bbox, int selectedIndex);
  void positivePromptsChanged();
  void negativePromptsChanged();

private:
  void updateCurrentSubset();
  void report(const SegmentationSubset& subset);
  void reportNothing();
  void emitPromptSignals();
  QList<QGeoPolygon> segment(const QList<MapPrompt>& prompts) const;
  void pushSubset();

  std::shared_ptr<SAMPipeline> pipeline;

protected:
  // Tests read the stack through subclasses of their own.
  std::vector<std::shared_ptr<SegmentationSubset>> subsets;

private:
  int selectedIndex = 0;
};

}  // namespace kwsam
