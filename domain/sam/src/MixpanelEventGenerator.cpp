/*
 * Collects usage figures for one analytics event at a time, from startUsageEvent() to
 * finishUsageEvent(). Signals from the pipeline fill local members for timing and GPU use, while
 * signals from the handler, manager and annotation backend update the event directly.
 * finishUsageEvent() writes the local figures into the event before closing it, and the destructor
 * calls it so that an open event is not left behind.
 */
#include "kwsam/MixpanelEventGenerator.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwsam/SAMPipeline.h"
#include "kwsam/SegmentationSubsetsManager.h"
#include "kwsam/UserInputHandler.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "spatial/RTree.h"

namespace kwsam {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace {

void update(MixpanelProperty property, const QVariant& value) {
  MixpanelEventsHelper::updateEventProperties(MixpanelEventType::SAM_MODEL_USED, {{property, value}});
}

// An invalid start, as when an end arrives with no start recorded, counts as 0 instead of a
// meaningless span. A start 1.25 seconds earlier gives 1250.
int msecsBetween(const QDateTime& from, const QDateTime& to) {
  return from.isValid() ? static_cast<int>(from.msecsTo(to)) : 0;
}

}  // namespace

MixpanelEventGenerator::MixpanelEventGenerator(SAMPipeline* pipeline) {
  // Passing this as the context ends these connections when the generator is destroyed, so the
  // lambdas do not touch dead members.
  connect(pipeline, &SAMPipeline::encodingStarted, this, [this](const QDateTime& t) { encodingStart = t; });
  connect(pipeline, &SAMPipeline::encodingFinished, this,
          [this](const QDateTime& t) { encodingDurations.insert(msecsBetween(encodingStart, t)); });
  connect(pipeline, &SAMPipeline::gpuInited, this, [this] { gpuUsed = true; });
  connect(pipeline, &SAMPipeline::initStarted, this, [this] { initStart = QDateTime::currentDateTime(); });
  connect(pipeline, &SAMPipeline::initFinished, this, [this](bool success) {
    // A failed initialisation leaves the last successful duration in place.
    if (success) initDuration = msecsBetween(initStart, QDateTime::currentDateTime());
  });
}

MixpanelEventGenerator::~MixpanelEventGenerator() { finishUsageEvent(); }

void MixpanelEventGenerator::startUsageEvent(const std::shared_ptr<UserInputHandler>& handler,
                                             const std::shared_ptr<SegmentationSubsetsManager>& manager) {
  // The event opens with a full set of starting values, since later updates happen only when
  // something occurs. An undo that is never used, for example, is reported as false.
  MixpanelEventsHelper::startEvent(MixpanelEventType::SAM_MODEL_USED,
                                   {{MixpanelProperty::SAM_USED_MODE, QStringLiteral("ANNOTATION")},
                                    {MixpanelProperty::SAM_INIT_TIME, 0},
                                    {MixpanelProperty::SAM_AVG_EMBEDDNG_TIME, 0},
                                    {MixpanelProperty::SAM_GPU_USED, false},
                                    {MixpanelProperty::SAM_FOUND_OBJECTS_COUNT, 0},
                                    {MixpanelProperty::SAM_POSITVE_PROMPTS_COUNT, 1},
                                    {MixpanelProperty::SAM_NEGATIVE_PROMPTS_COUNT, 0},
                                    {MixpanelProperty::SAM_UNDO_USED, false},
                                    {MixpanelProperty::SAM_CUSTOM_SIMPLIFICATION_USED, false},
                                    {MixpanelProperty::SAM_ITEM_SAVED, false}});
  eventOpen = true;
  // A missing handler, manager or project has no signals to follow: connecting through a null
  // pointer would crash, so those updates are simply not made.
  if (handler) {
    connect(handler.get(), &UserInputHandler::ctrlZClicked, this,
            [] { update(MixpanelProperty::SAM_UNDO_USED, true); });
    connect(handler.get(), &UserInputHandler::maxDistanceForSimplificationChanged, this,
            [] { update(MixpanelProperty::SAM_CUSTOM_SIMPLIFICATION_USED, true); });
  }
  subsetsManager = manager;
  if (manager) {
    // The lambdas capture a plain pointer so that the connections do not own the manager; it is
    // their sender, so they vanish with it.
    SegmentationSubsetsManager* m = manager.get();
    connect(m, &SegmentationSubsetsManager::positivePromptsChanged, this, [m] {
      const auto tree = m->positivePrompts();
      // Zero or a missing tree is not recorded, so the event keeps the last real count: going from
      // 3 prompts to 0 still reports 3.
      if (tree && tree->numberOfObjects() != 0)
        update(MixpanelProperty::SAM_POSITVE_PROMPTS_COUNT, static_cast<unsigned int>(tree->numberOfObjects()));
    });
    connect(m, &SegmentationSubsetsManager::negativePromptsChanged, this, [m] {
      const auto tree = m->negativePrompts();
      if (tree && tree->numberOfObjects() != 0)
        update(MixpanelProperty::SAM_NEGATIVE_PROMPTS_COUNT, static_cast<unsigned int>(tree->numberOfObjects()));
    });
    connect(m, &SegmentationSubsetsManager::subsetsUpdated, this, [](const QList<QGeoPolygon>& polygons) {
      // An empty result likewise leaves the previous object count standing.
      if (!polygons.isEmpty()) update(MixpanelProperty::SAM_FOUND_OBJECTS_COUNT, static_cast<qint64>(polygons.size()));
    });
  }
  const auto project = ProjectService::instance()->currentProject();
  if (!project) return;
  AnnotationBackend* annotations = project->annotationBackend();
  if (annotations)
    connect(annotations, &AnnotationBackend::annotationAboutToBeSaved, this,
            [] { update(MixpanelProperty::SAM_ITEM_SAVED, true); });
  using geometry::VisualGeometryType;
  // The annotation backend is asked first, then the boundary backend. If neither shows a matching
  // mode, the ANNOTATION value set at the start stays.
  if (annotations && annotations->annotationState() != application::AnnotationState::INVALID &&
      annotations->currentVisualMode() == VisualGeometryType::ANNOTATION_SAM) {
    update(MixpanelProperty::SAM_USED_MODE, QStringLiteral("ANNOTATION"));
  } else if (BoundaryBackend* boundaries = project->boundaryBackend()) {
    if (boundaries->selectedVisualType() == VisualGeometryType::BOUNDARY_SAM)
      update(MixpanelProperty::SAM_USED_MODE, QStringLiteral("BOUNDARY"));
    else if (boundaries->selectedVisualType() == VisualGeometryType::OBSTACLE_SAM)
      update(MixpanelProperty::SAM_USED_MODE, QStringLiteral("OBSTACLE"));
  }
}

void MixpanelEventGenerator::finishUsageEvent() {
  subsetsManager.reset();
  // Makes a second call harmless, such as the one from the destructor after the event was already
  // finished.
  if (!eventOpen) return;
  if (!encodingDurations.isEmpty()) {
    int sum = 0;
    for (int duration : encodingDurations) sum += duration;
    // Integer division: 100 and 201 ms average to 150.
    update(MixpanelProperty::SAM_AVG_EMBEDDNG_TIME, sum / static_cast<int>(encodingDurations.size()));
  }
  update(MixpanelProperty::SAM_GPU_USED, gpuUsed);
  update(MixpanelProperty::SAM_INIT_TIME, initDuration);
  MixpanelEventsHelper::finishEvent(MixpanelEventType::SAM_MODEL_USED);
  eventOpen = false;
  // Encoding times belong to one event and are cleared; gpuUsed and initDuration are kept, since
  // the next event may use a pipeline initialised earlier.
  encodingDurations.clear();
  encodingStart = QDateTime();
}

}  // namespace kwsam
