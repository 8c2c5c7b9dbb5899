#pragma once

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <memory>

namespace kwsam {

class SAMPipeline;
class SegmentationSubsetsManager;
class UserInputHandler;

// Sends one "SAM_MODEL_USED" analytics event per use of the segmentation tool: opened when the
// drawing controller has its input handler, sent when the controller goes (or with the generator).
class MixpanelEventGenerator : public QObject {
  Q_OBJECT
public:
  enum class SAMUseMode { BOUNDARY = 0, OBSTACLE = 1, ANNOTATION = 2 };
  Q_ENUM(SAMUseMode)

  // Listens to the pipeline's encoding and start signals.
  explicit MixpanelEventGenerator(SAMPipeline* pipeline);
  ~MixpanelEventGenerator() override;

  void startUsageEvent(const std::shared_ptr<UserInputHandler>& handler,
                       const std::shared_ptr<SegmentationSubsetsManager>& subsetsManager);
  void finishUsageEvent();
  // The editing controller's names for the two above: a usage session starts and ends.
  void startSession(const std::shared_ptr<UserInputHandler>& handler,
                    const std::shared_ptr<SegmentationSubsetsManager>& subsetsManager) {
    startUsageEvent(handler, subsetsManager);
  }
  void endSession() { finishUsageEvent(); }

private:
  std::shared_ptr<SegmentationSubsetsManager> subsetsManager;
  bool eventOpen = false;
  QSet<int> encodingDurations;
  QDateTime encodingStart;
  bool gpuUsed = false;
  QDateTime initStart;
  int initDuration = 0;
};

}  // namespace kwsam
