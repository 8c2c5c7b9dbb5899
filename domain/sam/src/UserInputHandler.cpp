/*
 * Translates keys and map clicks into operations on the segmentation subsets. Clicks become
 * positive or negative prompts, while keys undo, resize, subtract, start a new object or hide the
 * segments as long as Space is held. The key handling works through an event filter on the whole
 * application and is switched by updateEnabled(). Signals tell listeners which input was used,
 * apart from the change it made.
 */
#include "kwsam/UserInputHandler.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwsam/SAMService.h"
#include "kwsam/SAMPipeline.h"
#include "kwsam/SegmentationSubsetsManager.h"

namespace kwsam {

UserInputHandler::UserInputHandler(MapItemPicker* mapItemPicker,
                                   std::shared_ptr<SegmentationSubsetsManager> manager)
    : picker(mapItemPicker), subsetsManager(std::move(manager)) {
  // A filter on the application object sees events before the object they are meant for, so the
  // keys work wherever the focus is. It must therefore hand on what it does not use.
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
  if (picker) picker->addListener(this);
  if (const auto project = ProjectService::instance()->currentProject()) {
    if (AnnotationBackend* annotations = project->annotationBackend())
      connect(annotations, &AnnotationBackend::annotationStateChanged, this, &UserInputHandler::updateEnabled);
    if (BoundaryBackend* boundaries = project->boundaryBackend())
      connect(boundaries, &BoundaryBackend::editStatesChanged, this, &UserInputHandler::updateEnabled);
  }
}

UserInputHandler::~UserInputHandler() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  if (picker) picker->removeListener(this);
  subsetsManager.reset();
}

void UserInputHandler::updateEnabled() {
  const auto project = ProjectService::instance()->currentProject();
  if (!project) return;
  const auto state = project->projectState();
  AnnotationBackend* annotations = project->annotationBackend();
  BoundaryBackend* boundaries = project->boundaryBackend();
  // Keys count in the ANNOTATE state except during EDIT_ADD, and in the BOUNDARY state while no
  // boundary content is being edited. Without a project the former value stays.
  enabled = (state == application::ProjectState::ANNOTATE && annotations &&
             annotations->annotationState() != application::AnnotationState::EDIT_ADD) ||
            (state == application::ProjectState::BOUNDARY && boundaries && !boundaries->editingBoundaryContent());
}

bool UserInputHandler::eventFilter(QObject* watched, QEvent* event) {
  if (!enabled) return false;
  const bool press = event->type() == QEvent::KeyPress;
  if (!press && event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool control = key->modifiers().testFlag(Qt::ControlModifier);
  switch (key->key()) {
  case Qt::Key_Space:
    // A press hides and a release shows. A second press in a row finds visible already false, so
    // it is swallowed without another signal.
    if (visible == !press) return true;
    visible = !press;
    emit segmentsVisibleChanged();
    return true;
  case Qt::Key_Shift:
    // Remembered for onClick(), which is told the mouse button but not the modifier keys.
    shiftPressed = press;
    return true;
  default:
    break;
  }
  // From here on only presses act; without this, one keystroke would undo or resize twice.
  if (!press) return QObject::eventFilter(watched, event);
  switch (key->key()) {
  case Qt::Key_Z:
    if (!control) return false;
    if (subsetsManager) subsetsManager->undo();
    emit ctrlZClicked();
    return true;
  case Qt::Key_1:
    resizeCurrentObject(5);
    emit oneClicked();
    return true;
  case Qt::Key_2:
    resizeCurrentObject(-5);
    emit twoClicked();
    return true;
  case Qt::Key_Tab:
    // Ctrl+Tab closes the object by cutting it out of the selection, Tab alone by keeping it. The
    // signal ctrlSpaceClicked() belongs to Ctrl+Tab.
    if (control) {
      if (subsetsManager) subsetsManager->subtractCurrentSubset();
      emit ctrlSpaceClicked();
    } else {
      if (subsetsManager) subsetsManager->startNewSubset();
      emit tabClicked();
    }
    return true;
  default:
    return QObject::eventFilter(watched, event);
  }
}

bool UserInputHandler::onClick(application::MapPosition, double, const QGeoCoordinate& point, int mouseButton) {
  const auto project = ProjectService::instance()->currentProject();
  AbstractLayer* layer = project ? project->selectedLayer() : nullptr;
  if (!layer || !layer->bounds().contains(point)) return false;
  // Only a left click without Shift is positive and gets label 1. Shift with the left button, or
  // another button, gives label 0 and is announced as a right click.
  const bool positive = mouseButton == Qt::LeftButton && !shiftPressed;
  if (subsetsManager) subsetsManager->addPrompt(MapPrompt{point, positive ? 1 : 0});
  if (positive)
    emit mouseLeftButtonClicked();
  else
    emit mouseRightButtonClicked();
  return true;
}

void UserInputHandler::resizeCurrentObject(int pixels) {
  const auto project = ProjectService::instance()->currentProject();
  AbstractLayer* layer = project ? project->selectedLayer() : nullptr;
  if (!layer) return;
  const auto image = project->imageManager()->geoTiffImage(layer->id());
  if (!image) return;
  // The step is given in image pixels and turned into metres: at 0.1 m per pixel, 5 becomes 0.5 m
  // and -5 becomes -0.5 m. The same key therefore moves an outline further on a coarser image.
  if (subsetsManager) subsetsManager->bufferCurrentSubset(pixels * image->pixelSizeInMeters());
}

void UserInputHandler::setMaxDistanceForSimplification(double maxDistance) {
  // The pipeline must have the new distance before the refresh, which segments the current prompts
  // again and would otherwise use the old one.
  if (const auto pipeline = SAMService::pipeline()) pipeline->setMaxDistanceForSimplification(maxDistance);
  if (subsetsManager) subsetsManager->refreshCurrentSubset();
  emit maxDistanceForSimplificationChanged(maxDistance);
}

// This slot and the three below do the same work as the keys but send none of the key signals.
void UserInputHandler::onTabKeyClicked() {
  if (subsetsManager) subsetsManager->startNewSubset();
}

void UserInputHandler::onCtrlZKeyClicked() {
  if (subsetsManager) subsetsManager->undo();
}

void UserInputHandler::onNumberOneKeyClicked() { resizeCurrentObject(5); }

void UserInputHandler::onNumberTwoKeyClicked() { resizeCurrentObject(-5); }

}  // namespace kwsam
