/*
 * Turns the copy, convert, reuse and remove commands for annotations, boundaries and obstacles
 * into calls on shared copy helpers or on the back end. The methods differ mainly in the kinds
 * they pass: one kind for a plain copy, source and then target for a conversion. Bulk removals and
 * duplications first publish a notification and do their work in its callback, so they return
 * before anything has changed. The annotation controller also keeps two flags that say which copy
 * targets are on offer, refreshed by signals from the item model and the project statistics.
 * Commands for a targeted operation use the _TOPS kinds and can also convert to the project's own
 * kinds.
 */
#include "tellan/controllers/LayerItemCopyControllers.h"

#include "OpenProject.h"

#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "utils/Log.h"

#include <QPointer>
#include <QtQml/qqml.h>

namespace tellan::controllers {

using commonUI::controllers::openProject;

using Kind = geometry::VisualGeometryType;

namespace {

// Posts a confirmation; `action` runs only when the user picks `option`, and only while the
// controller still exists.
void confirm(QObject* owner, notification::Type type, notification::Code code, notification::Option option,
             std::function<void()> action)
{
    NotificationData notification = NotificationService::composeNotification(type, code, 0);
    // The actions passed in capture a raw `this`, and the answer may come after the page has
    // closed. The QPointer clears itself when the owner is destroyed, which turns a late answer
    // into a no-op.
    QPointer<QObject> guard(owner);
    // The callback takes the action over by value, because confirm() has long returned when the
    // user answers.
    notification.optionCallbacks[option] = [guard, action = std::move(action)] {
        if (guard)
            action();
    };
    NotificationService::publish(notification);
}

// The four questions of the boundary menus: without a backend they only log.
bool askWithBackend(commonUI::controllers::LayerItemsCopyController* controller, const char* missing,
                    notification::Code code, std::function<void()> action)
{
    if (!controller->backend()) {
        CORV_LOG(corv::log::Error) << missing;
        return false;
    }
    confirm(controller, notification::Type::QUESTION, code, notification::Option::YES, std::move(action));
    // True means that the question was published, not that the user agreed to it.
    return true;
}

} // namespace

} // namespace tellan::controllers

// --- annotations ---

using commonUI::controllers::openProject;
using tellan::controllers::confirm;
using Kind = geometry::VisualGeometryType;

AnnotationCopyController::AnnotationCopyController(QObject* parent) : LayerItemsCopyController(parent)
{
    Project* project = openProject();
    // Without an open project nothing is connected and both flags keep their initial values.
    if (!project)
        return;
    AbstractLayer* selected = project->selectedLayer();
    // The watched model belongs to the layer selected at construction. No selected layer, or a
    // layer whose model is of another type, gives null and no connection.
    if (auto* items = selected ? qobject_cast<LayerItemsModel*>(selected->layerItemsModel()) : nullptr)
        connect(items, &LayerItemsModel::rowCountChanged, this, &AnnotationCopyController::updateCopyToBoundaries);
    // The signals report later changes only, so each flag is also worked out once here.
    updateCopyToBoundaries();
    if (ProjectStatistics* statistics = project->statistics())
        connect(statistics, &ProjectStatistics::numAvailableImageLayersChanged, this,
                &AnnotationCopyController::updateCopyToDifferentLayers);
    updateCopyToDifferentLayers();
}

// QML calls this before it assigns the object's properties, so the filter is in place before any
// binding is evaluated. The base class has its own work at this stage and goes first.
void AnnotationCopyController::classBegin()
{
    LayerItemsCopyController::classBegin();
    // The layer selector is reached as the QML extension object of this type; if there is none, no
    // filter is set.
    auto* selector = qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this));
    if (!selector)
        return;
    // Offers image layers other than the selected one, which is where the annotations come from.
    // The project is looked up on each call, so the filter follows a changed selection; with no
    // project open, every image layer passes.
    selector->setLayerFilter([](const AbstractLayer* layer) {
        Project* project = openProject();
        return layer && layer->layerType() == application::LayerType::IMAGE
               && (!project || project->selectedLayer() != layer);
    });
    selector->refresh();
}

void AnnotationCopyController::updateCopyToBoundaries()
{
    // A missing project or back end leaves the flag as it was; it is not reset to false.
    if (!openProject() || !backend()) {
        CORV_LOG(corv::log::Error) << "project or backend is not exist! cannot continue updateCopyOptions.";
        return;
    }
    // One polygon or multipolygon is enough, since only an area can become a boundary or an
    // obstacle. A polygon among three annotations enables the copy; without one it stays off.
    // Entries without an item or a geometry are passed over.
    bool areas = false;
    for (LayerItem* item : backend()->extractItems(Kind::ANNOTATION)) {
        const GeometryItem* shape = item ? item->geometry() : nullptr;
        if (shape && (shape->type() == application::GeometryType::POLYGON || shape->type() == application::GeometryType::MULTIPOLYGON))
            areas = true;
    }
    // The signal marks a change of the flag, not of the items: going from one polygon to two emits
    // nothing.
    if (areas == m_copyToBoundaries)
        return;
    m_copyToBoundaries = areas;
    emit copyToBoundariesEnabledChanged();
}

void AnnotationCopyController::updateCopyToDifferentLayers()
{
    Project* project = openProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << "project does not exist! cannot update copyToDifferentLayersEnabled.";
        return;
    }
    // Two layers are the least that leave a target, because the selected one is filtered out of
    // the choice: a count of 1 gives false, 2 gives true. Missing statistics count as false.
    const bool enabled = project->statistics() && project->statistics()->numAvailableImageLayers() > 1;
    if (enabled == m_copyToDifferentLayers)
        return;
    m_copyToDifferentLayers = enabled;
    emit copyToDifferentLayersEnabledChanged();
}

void AnnotationCopyController::askCopyAnnotations()
{
    // The back end is looked up when the answer comes, not when the question is asked, as it may
    // have gone in between.
    confirm(this, notification::Type::QUESTION, notification::Code::CONFIRM_DUPLICATE_ALL_ANNOTATION, notification::Option::YES,
            [this] {
                if (backend())
                    backend()->duplicateAll(Kind::ANNOTATION);
            });
}

// Runs at once without a question; the layers checked by the user are the targets.
void AnnotationCopyController::doCopyToCheckedLayers() { copyAllToCheckedLayers(Kind::ANNOTATION); }

void AnnotationCopyController::doCopyToBoundaries()
{
    // Posted as a message with OK, not as a question with YES. The option given here must be one
    // that the notification offers, or the callback would not run.
    confirm(this, notification::Type::MESSAGE, notification::Code::CONFIRM_DUPLICATE_AREA_ON_BOUNDARIES, notification::Option::OK,
            [this] { convertAll(Kind::ANNOTATION, Kind::BOUNDARY); });
}

// Same flow as doCopyToBoundaries(), with obstacles as the target kind.
void AnnotationCopyController::doCopyToObstacles()
{
    confirm(this, notification::Type::MESSAGE, notification::Code::CONFIRM_DUPLICATE_AREA_ON_OBSTACLES, notification::Option::OK,
            [this] { convertAll(Kind::ANNOTATION, Kind::OBSTACLE); });
}

// The commands for one item take its id and ask nothing. This one and the next keep the item an
// annotation; the two after them convert it.
void AnnotationCopyController::doCopyAnnotation(const QUuid& id) { copyItem(id, Kind::ANNOTATION); }
void AnnotationCopyController::doCopyAnnotationToCheckedLayers(const QUuid& id) { copyItemToCheckedLayers(id, Kind::ANNOTATION); }
void AnnotationCopyController::doCopyToBoundary(const QUuid& id) { convertItem(id, Kind::ANNOTATION, Kind::BOUNDARY); }
void AnnotationCopyController::doCopyToObstacle(const QUuid& id) { convertItem(id, Kind::ANNOTATION, Kind::OBSTACLE); }

namespace tellan::controllers {

// --- project boundaries and obstacles ---

void BoundaryCopyController::doCopyBoundariesToAnnotations() { copyAllToCheckedLayers(Kind::BOUNDARY); }
void BoundaryCopyController::doCopyObstaclesToAnnotations() { copyAllToCheckedLayers(Kind::OBSTACLE); }
// The method name gives the target, so the source is the opposite kind: boundaries are made from
// obstacles here, and obstacles from boundaries in the next method.
void BoundaryCopyController::doCopyToBoundaries() { convertAll(Kind::OBSTACLE, Kind::BOUNDARY); }
void BoundaryCopyController::doCopyToObstacles() { convertAll(Kind::BOUNDARY, Kind::OBSTACLE); }

// Nothing is removed until the user answers YES. The kind passed on is BOUNDARY alone; obstacles
// have a question of their own.
void BoundaryCopyController::askRemoveAllBoundary()
{
    askWithBackend(this, "Couldn't access BoundaryCopyBackend! Cannot remove all boundary.",
                   notification::Code::CONFIRM_DELETE_ALL_BOUNDARY, [this] { backend()->removeAllItems(Kind::BOUNDARY); });
}

void BoundaryCopyController::askRemoveAllObstacle()
{
    askWithBackend(this, "Couldn't access BoundaryCopyBackend! Cannot remove all obstacle.",
                   notification::Code::CONFIRM_DELETE_ALL_OBSTACLE, [this] { backend()->removeAllItems(Kind::OBSTACLE); });
}

// Reusing means duplicating with the kind unchanged, unlike doCopyToObstacles(), which turns
// boundaries into obstacles.
void BoundaryCopyController::askReuseAllBoundary()
{
    askWithBackend(this, "Couldn't access BoundaryCopyBackend! Cannot reuse all boundary.",
                   notification::Code::CONFIRM_DUPLICATE_ALL_BOUNDARY, [this] { backend()->duplicateAll(Kind::BOUNDARY); });
}

void BoundaryCopyController::askReuseAllObstacle()
{
    askWithBackend(this, "Couldn't access BoundaryCopyBackend! Cannot reuse all obstacle.",
                   notification::Code::CONFIRM_DUPLICATE_ALL_OBSTACLE, [this] { backend()->duplicateAll(Kind::OBSTACLE); });
}

// The id has to be that of a boundary, since BOUNDARY is passed as its kind; the copies go to the
// checked layers.
void BoundaryCopyController::doCopyToAnnotation(const QUuid& id) { copyItemToCheckedLayers(id, Kind::BOUNDARY); }
// Expects the id of an obstacle, as the source kind shows; doCopyToObstacle() expects that of a
// boundary.
void BoundaryCopyController::doCopyToBoundary(const QUuid& id) { convertItem(id, Kind::OBSTACLE, Kind::BOUNDARY); }
void BoundaryCopyController::doCopyToObstacle(const QUuid& id) { convertItem(id, Kind::BOUNDARY, Kind::OBSTACLE); }
// A single item is duplicated without the question that the bulk version asks.
void BoundaryCopyController::reuseBoundary(const QUuid& id) { copyItem(id, Kind::BOUNDARY); }
void BoundaryCopyController::reuseObstacle(const QUuid& id) { copyItem(id, Kind::OBSTACLE); }

// --- a targeted operation's boundaries and obstacles ---

namespace targeted_operations {

// Uses the same notification code as the project's version, so the two differ only in the log text
// and in the _TOPS kind passed to the back end.
void TOpsBoundaryCopyController::askReuseAllBoundary()
{
    askWithBackend(this, "Couldn't access T-OPS BoundaryCopyBackend! Cannot reuse all T-OPS boundaries.",
                   notification::Code::CONFIRM_DUPLICATE_ALL_BOUNDARY, [this] { backend()->duplicateAll(Kind::BOUNDARY_TOPS); });
}

void TOpsBoundaryCopyController::askReuseAllObstacle()
{
    askWithBackend(this, "Couldn't access T-OPS BoundaryCopyBackend! Cannot reuse all T-OPS obstacles.",
                   notification::Code::CONFIRM_DUPLICATE_ALL_OBSTACLE, [this] { backend()->duplicateAll(Kind::OBSTACLE_TOPS); });
}

// BOUNDARY_TOPS names the operation's boundaries; the project's own are held under BOUNDARY and
// are not part of this call.
void TOpsBoundaryCopyController::askRemoveAllBoundary()
{
    askWithBackend(this, "Couldn't access T-OPS BoundaryCopyBackend! Cannot remove all T-OPS boundaries.",
                   notification::Code::CONFIRM_DELETE_ALL_BOUNDARY, [this] { backend()->removeAllItems(Kind::BOUNDARY_TOPS); });
}

void TOpsBoundaryCopyController::askRemoveAllObstacle()
{
    askWithBackend(this, "Couldn't access T-OPS BoundaryCopyBackend! Cannot remove all T-OPS obstacles.",
                   notification::Code::CONFIRM_DELETE_ALL_OBSTACLE, [this] { backend()->removeAllItems(Kind::OBSTACLE_TOPS); });
}

// This and the next conversion stay within the operation and swap the role of the items.
void TOpsBoundaryCopyController::doCopyToObstacles() { convertAll(Kind::BOUNDARY_TOPS, Kind::OBSTACLE_TOPS); }
void TOpsBoundaryCopyController::doCopyToBoundaries() { convertAll(Kind::OBSTACLE_TOPS, Kind::BOUNDARY_TOPS); }
// The global conversions go the other way: the role stays and the scope changes, from the
// operation's kind to the project's.
void TOpsBoundaryCopyController::doCopyToGlobalBoundaries() { convertAll(Kind::BOUNDARY_TOPS, Kind::BOUNDARY); }
void TOpsBoundaryCopyController::doCopyToGlobalObstacles() { convertAll(Kind::OBSTACLE_TOPS, Kind::OBSTACLE); }
void TOpsBoundaryCopyController::doCopyBoundariesToAnnotations() { copyAllToCheckedLayers(Kind::BOUNDARY_TOPS); }
void TOpsBoundaryCopyController::doCopyObstaclesToAnnotations() { copyAllToCheckedLayers(Kind::OBSTACLE_TOPS); }
// The copy stays in the operation, because copyItem() gets the _TOPS kind and no target kind.
void TOpsBoundaryCopyController::reuseBoundary(const QUuid& id) { copyItem(id, Kind::BOUNDARY_TOPS); }
void TOpsBoundaryCopyController::reuseObstacle(const QUuid& id) { copyItem(id, Kind::OBSTACLE_TOPS); }
void TOpsBoundaryCopyController::doCopyToObstacle(const QUuid& id) { convertItem(id, Kind::BOUNDARY_TOPS, Kind::OBSTACLE_TOPS); }
void TOpsBoundaryCopyController::doCopyToBoundary(const QUuid& id) { convertItem(id, Kind::OBSTACLE_TOPS, Kind::BOUNDARY_TOPS); }
// Takes the id of an operation boundary and gives it the project's boundary kind.
void TOpsBoundaryCopyController::doCopyToGlobalBoundary(const QUuid& id) { convertItem(id, Kind::BOUNDARY_TOPS, Kind::BOUNDARY); }
void TOpsBoundaryCopyController::doCopyToGlobalObstacle(const QUuid& id) { convertItem(id, Kind::OBSTACLE_TOPS, Kind::OBSTACLE); }
// The id is that of an operation boundary, not of an annotation; the copies go to the checked
// layers.
void TOpsBoundaryCopyController::doCopyAnnotation(const QUuid& id) { copyItemToCheckedLayers(id, Kind::BOUNDARY_TOPS); }

} // namespace targeted_operations

} // namespace tellan::controllers
