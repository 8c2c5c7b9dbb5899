/*
 * Runs drawing, editing, import and removal of boundaries on a set of state bits and one working
 * copy. Drawing and editing change the working copy; editBoundaryFinish then adds a duplicate with
 * a new id to the layer, or writes name and shape back to the selected item. setState and
 * replaceWorkingCopy guard that shared state and emit the signals that drive the map cursor, the
 * selected visual type and the area check. Cancelling asks first, so its state changes happen in a
 * callback. Imports bypass the working copy and reach the model through the layer's controller.
 */
#include "kwproject/services/BoundaryBackend.h"

#include "core/BusyStateController.h"
#include "core/NotificationService.h"
#include "kwmap/MapService.h"
#include "kwproject/helpers/ImportResult.h"
#include "kwproject/helpers/VectorFileSrsResolver.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypeSettings.h"
#include "kwproject/services/LayerItemsController.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using geometry::VisualGeometryType;
using notification::Code;
using notification::Option;

namespace {
constexpr double kSquareMetresPerHectare = 10000.0;

// Takes sizeInMetric as square metres, so 25000 gives 2.5. A null item or one without geometry
// counts as 0.
double hectares(const LayerItem* item)
{
    return item && item->geometry() ? item->geometry()->sizeInMetric() / kSquareMetresPerHectare : 0.0;
}

// Opens the analytics event that editBoundaryFinish, sendResetEvent or onBoundaryImported later
// finishes. The edited, reset and reused flags start as false, and the callers choose only between
// imported and drawn.
void startEditingEvent(bool imported, bool drawn, VisualGeometryType type, double area)
{
    MixpanelEventsHelper::startEvent(MixpanelEventType::FIELD_BOUNDARY_EDITING_FINISHED,
                                     {{MixpanelProperty::BOUNDARY_IMPORTED, imported},
                                      {MixpanelProperty::BOUNDARY_DRAWN, drawn},
                                      {MixpanelProperty::BOUNDARY_EDITED, false},
                                      {MixpanelProperty::BOUNDARY_RESET, false},
                                      {MixpanelProperty::BOUNDARY_REUSED, false},
                                      {MixpanelProperty::GEOMETRY_VISUAL_TYPE, static_cast<int>(type)},
                                      {MixpanelProperty::BOUNDARY_AREA, area}});
}

void sendResetEvent()
{
    // The flag has to be set before finishEvent, while the event is still open.
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::FIELD_BOUNDARY_EDITING_FINISHED,
                                       MixpanelProperty::BOUNDARY_RESET);
    MixpanelEventsHelper::finishEvent(MixpanelEventType::FIELD_BOUNDARY_EDITING_FINISHED);
}
} // namespace

BoundaryBackend::BoundaryBackend(BusyStateController* busyStateController, BoundaryLayer* boundaryLayer,
                                 MapService* service, QObject* parent)
    : QObject(parent), busyStates(busyStateController), layer(boundaryLayer), mapService(service)
{
    // The cursor follows the state bits only through this signal; replacing the working copy does
    // not refresh it.
    connect(this, &BoundaryBackend::editStatesChanged, this, &BoundaryBackend::updateCursor);
    // Runs inside each replaceWorkingCopy that changes the copy. The area connection is dropped
    // first, so a signal from the outgoing shape is no longer forwarded while that copy waits for
    // its deferred deletion.
    connect(this, &BoundaryBackend::editableBoundaryChanged, this, [this]() {
        disconnect(areaValidConnection);
        // With no copy the visual type keeps its last value, which lets the next drawing start
        // with the same kind.
        if (!workingCopy || !workingCopy->geometry())
            return;
        if (EditableGeometryItem* shape = workingCopy->geometry())
            areaValidConnection = connect(shape, &EditableGeometryItem::areaSizeValidChanged, this,
                                          &BoundaryBackend::boundaryAreaValidChanged);
        // Takes the kind over from the opened boundary. editBoundaryFinish stamps the stored item
        // with this type, so without it a boundary would be saved with the kind that was selected
        // before.
        setSelectedVisualType(workingCopy->geometry()->visualType());
    });
    connect(this, &BoundaryBackend::boundaryImported, this, &BoundaryBackend::onBoundaryImported);
}

// Deletes the copy at once, while the members still exist, instead of leaving it to the QObject
// base as a child. A null copy is fine here.
BoundaryBackend::~BoundaryBackend() { delete workingCopy.data(); }

// Changes one bit and emits only on a real change. A transition made of several calls emits after
// each of them, so listeners also see the states in between and the order of calls matters.
void BoundaryBackend::setState(EditState bit, bool on)
{
    const int next = on ? (states | bit) : (states & ~bit);
    if (next == states)
        return;
    states = next;
    emit editStatesChanged();
}

void BoundaryBackend::setSelectedVisualType(VisualGeometryType type)
{
    if (visualType == type)
        return;
    visualType = type;
    emit selectedVisualTypeChanged();
}

// Takes ownership of the item, or closes the copy when given null. Passing the current copy again
// must do nothing, since it would otherwise be scheduled for deletion while still in use.
void BoundaryBackend::replaceWorkingCopy(EditableLayerItem* item)
{
    if (workingCopy == item)
        return;
    // Deleted later: the copy being replaced may be the sender of the signal that led here, and the
    // map and the sidebar let go of it on editableBoundaryChanged.
    if (workingCopy)
        workingCopy->deleteLater();
    workingCopy = item;
    if (item)
        item->setParent(this);
    // Emitted after the pointer is set, because the slots read the new copy from the member.
    emit editableBoundaryChanged();
}

void BoundaryBackend::setAddingHolesDisabled(bool value)
{
    if (holesDisabled == value)
        return;
    holesDisabled = value;
    emit addingHolesDisabledChanged();
}

void BoundaryBackend::setTrimEnabled(bool value)
{
    if (trim == value)
        return;
    trim = value;
    emit trimEnabledChanged();
}

// The validator goes to the shape of the current copy and is not kept here: without a copy it is
// dropped, and a later copy needs its own call.
void BoundaryBackend::setAreaSizeValidator(std::function<bool(double)> validator)
{
    if (!workingCopy)
        return;
    if (EditableGeometryItem* shape = workingCopy->geometry())
        shape->setAreaSizeValidator(std::move(validator));
}

// Picks the question for a cancel; the first match wins. A new drawing asks about unsaved work, an
// edit with its content open asks about changes, and a shape edit asks about reverting the
// geometry. Example: an edit where only the name was altered has differs true and gives the
// discard changes code, though the shape is unmodified.
Code BoundaryBackend::discardCode() const
{
    if (!workingCopy)
        return Code::NONE;
    const GeometryItem* shape = workingCopy->geometry();
    const VisualGeometryType type = shape ? shape->visualType() : VisualGeometryType::UNSET;
    if (has(Adding))
        return geometry::discardUnsavedCode(type);
    const EditableGeometryItem* editable = workingCopy->geometry();
    const bool shapeModified = editable && editable->modified();
    const LayerItem* selected = layer ? layer->selectedBoundaryItem() : nullptr;
    // Without a selected item there is nothing to compare with, so the copy counts as different.
    const bool differs = shapeModified || !selected || workingCopy->displayName() != selected->displayName();
    if (has(Editing) && has(Content) && differs)
        return geometry::discardChangesCode(type);
    if ((editingBoundary() && has(Geometry)) || shapeModified)
        return shape ? geometry::revertGeometryCode(shape->type()) : Code::NONE;
    return Code::NONE;
}

// On YES the edit is thrown away and the backend returns to Adding with no copy, ready for a new
// drawing. The callback gets any answer, after that reset, and is called even if this object is
// gone, so it must guard its own use of it.
void BoundaryBackend::askForCancel(std::function<void(Option)> callback)
{
    QPointer<BoundaryBackend> self(this);
    notification::handler::showWarningNotificationOnCancel(
        [self, callback](Option option) {
            if (self && option == notification::YES) {
                self->setState(Adding, true);
                self->setState(Editing, false);
                self->setState(Content, false);
                self->setState(Geometry, false);
                self->replaceWorkingCopy(nullptr);
                sendResetEvent();
            }
            if (callback)
                callback(option);
        },
        discardCode());
}

// Handles a request to leave, innermost step first: a geometry edit is cancelled before the
// boundary edit around it. True means the request was dealt with here, possibly by a question
// still waiting for its answer; false means neither adding nor editing is active.
bool BoundaryBackend::exitCurrentState()
{
    if (editingBoundary() && has(Geometry)) {
        editGeometryCancel();
        return true;
    }
    // Adding without a copy has nothing to lose, so no question is asked.
    if (has(Adding) && !workingCopy)
        return true;
    if (has(Adding) || has(Editing)) {
        askForCancel({});
        return true;
    }
    return false;
}

void BoundaryBackend::addBoundaryStart(VisualGeometryType type)
{
    // The type is set before the state, so listeners to the state change already see the new kind.
    setSelectedVisualType(type);
    setState(Adding, true);
}

void BoundaryBackend::addBoundaryGeometry(const QGeoCoordinate& coordinate)
{
    // An unfinished drawing is dropped without a question. The visual type survives this call, so
    // the lines below can still use it.
    replaceWorkingCopy(nullptr);
    const VisualGeometryTypeSettings settings(visualType);
    // Items are stored with their base kind (a SAM drawing becomes a BOUNDARY), so the name is made
    // unique among the items of that kind; a SAM kind would find none and repeat an existing name.
    const QString name = layer ? uniqueItemNameForVisualType(*layer, settings.name,
                                                             geometry::baseVisualGeometryType(visualType))
                               : settings.name;
    auto* item = new EditableLayerItem(name, coordinate);
    item->setColor(settings.color);
    item->setFilled(settings.filled);
    // Must come before replaceWorkingCopy: its signal copies the shape's kind into visualType, and
    // a kind not yet set would overwrite the selected one.
    item->geometry()->setVisualType(visualType);
    replaceWorkingCopy(item);
    setState(Geometry, true);
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::BOUNDARY_DRAWN);
    // The area is not known while drawing begins; editBoundaryFinish replaces it with the measured
    // hectares.
    startEditingEvent(false, true, item->geometry()->visualType(), -1.0);
}

void BoundaryBackend::beginEdit(const QUuid& id)
{
    if (layer) {
        layer->selectBoundaryItem(id);
        // Edits work on a duplicate, so the stored item stays untouched until editBoundaryFinish
        // and can serve as the source for a revert.
        if (LayerItem* stored = layer->findBoundaryItem(id))
            replaceWorkingCopy(new EditableLayerItem(*stored));
    }
    // Adding may be on here, because a confirmed cancel leaves it set.
    setState(Adding, false);
    setState(Editing, true);
    setState(Content, true);
}

void BoundaryBackend::editBoundaryStart(const QUuid& id)
{
    // Open work is confirmed first. On YES askForCancel has already cleared the copy and the
    // Content and Geometry bits when this callback runs, so beginEdit starts from a clean state.
    // Any other answer leaves the current edit as it is.
    if (editingBoundary() && (has(Content) || has(Geometry))) {
        QPointer<BoundaryBackend> self(this);
        askForCancel([self, id](Option option) {
            if (self && option == notification::YES)
                self->beginEdit(id);
        });
        return;
    }
    beginEdit(id);
}

void BoundaryBackend::editBoundaryGeometryStart()
{
    // An open copy is kept, with a name changed but not yet saved; the selected item is duplicated
    // only when there is none. The copy has to be in place before Geometry is set, because
    // updateCursor then reads its shape type.
    if (!workingCopy && layer)
        if (LayerItem* selected = layer->selectedBoundaryItem())
            replaceWorkingCopy(new EditableLayerItem(*selected));
    setState(Content, false);
    setState(Geometry, true);
}

// Ends the shape step only. The result stays in the working copy and reaches the layer in
// editBoundaryFinish.
void BoundaryBackend::editGeometryFinish()
{
    if (workingCopy)
        if (EditableGeometryItem* shape = workingCopy->geometry()) {
            shape->normalizeOrientation();
            shape->refreshExtremePoints();
            shape->setCompleted(true);
        }
    setState(Geometry, false);
    setState(Content, true);
}

void BoundaryBackend::editGeometryCancel()
{
    QPointer<BoundaryBackend> self(this);
    notification::handler::showWarningNotificationOnCancel(
        [self](Option option) {
            if (!self || option != notification::YES)
                return;
            // A cancelled drawing has no stored shape to return to, so the whole copy goes. Adding
            // stays on and the user can draw again.
            if (self->has(Adding)) {
                self->replaceWorkingCopy(nullptr);
                sendResetEvent();
                emit self->editingFinished();
                self->setState(Geometry, false);
                return;
            }
            LayerItem* selected = self->layer ? self->layer->selectedBoundaryItem() : nullptr;
            if (!selected || !selected->geometry())
                return;
            // Only the shape is restored from the stored item; the copy itself stays, so an edited
            // name survives. The shape is built anew and shares nothing with the selected item.
            if (self->workingCopy) {
                if (GeometryItem* restored = GeometryItem::fromGeometry(selected->geometry()->toGeometry(true, true)))
                    self->workingCopy->setGeometry(restored);
            }
            self->setState(Content, true);
            self->setState(Geometry, false);
        },
        discardCode());
}

void BoundaryBackend::editBoundaryCancel() { askForCancel({}); }

// Commits the working copy. When adding, a duplicate with a new id goes to the layer; when
// editing, the selected item is updated in place, and an unchanged copy causes neither a save nor
// boundaryModified.
void BoundaryBackend::editBoundaryFinish()
{
    const VisualGeometryType kind = geometry::baseVisualGeometryType(visualType);
    const bool adding = has(Adding);
    LayerItem* target = nullptr;
    EditableLayerItem* added = nullptr;
    if (adding)
        target = added = workingCopy ? EditableLayerItem::copyWithNewId(*workingCopy) : nullptr;
    else if (layer)
        target = layer->selectedBoundaryItem();
    if (!target || !target->geometry()) {
        CORV_LOG(corv::log::Error) << "Editing boundary failed: boundary is null";
        // Only the duplicate made for adding is ours to delete; when editing, the target belongs
        // to the layer.
        if (adding)
            delete target;
        return;
    }
    target->geometry()->setVisualType(kind);
    if (adding) {
        if (layer)
            layer->addBoundaryItem(added);
        emit boundaryCreated(1);
    } else if (workingCopy && workingCopy->differsFrom(target)) {
        target->setDisplayName(workingCopy->displayName());
        MixpanelEventsHelper::setEventFlag(MixpanelEventType::FIELD_BOUNDARY_EDITING_FINISHED,
                                           MixpanelProperty::BOUNDARY_RENAMED);
        if (workingCopy->geometry()) {
            GeometryItem* shape = GeometryItem::fromGeometry(workingCopy->geometry()->toGeometry(true, true));
            if (shape) {
                // The new shape replaces the one whose kind was set above, so the kind is set
                // again.
                shape->setVisualType(kind);
                target->setGeometry(shape);
            }
        }
        // A failed save is reported, but the item keeps its changes in memory and boundaryModified
        // is still emitted.
        if (layer && !layer->saveItems())
            NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                              geometry::saveFailedCode(target->geometry()->visualType()),
                                                              target->displayName());
        emit boundaryModified(target->id());
    }
    // Selection and area need the target, so they come before the check below that may delete it.
    if (layer)
        layer->selectBoundaryItem(target->id());
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::FIELD_BOUNDARY_EDITING_FINISHED,
                                           MixpanelProperty::BOUNDARY_AREA, hectares(target));
    MixpanelEventsHelper::finishEvent(MixpanelEventType::FIELD_BOUNDARY_EDITING_FINISHED);
    // A layer without a model does not take the new item: it stays ours and goes here.
    if (added) {
        LayerItemsController* controller = layer ? layer->layerItemsController() : nullptr;
        LayerItemsModel* model = controller ? controller->itemsModel() : nullptr;
        // Comparing pointers, not just ids, proves that the model holds this very object.
        if (!model || model->itemById(added->id()) != added)
            delete added;
    }
    setState(Adding, true);
    setState(Editing, false);
    setState(Content, false);
    replaceWorkingCopy(nullptr);
    // Sent last, when listeners find no working copy and the state back at Adding.
    emit editingFinished();
}

void BoundaryBackend::askRemoveBoundary(const QUuid& id)
{
    if (!layer)
        return;
    LayerItem* item = layer->findBoundaryItem(id);
    if (!item)
        return;
    // The question is answered later, so the callback keeps the id and not the item, which may be
    // gone by then. The name is escaped before it goes into the message text.
    NotificationData question = NotificationService::composeNotification(notification::Type::QUESTION,
                                                                          Code::CONFIRM_DELETE, 0);
    question.message = question.message.arg(NotificationService::escapedArgument(item->displayName()));
    QPointer<BoundaryBackend> self(this);
    question.optionCallbacks[notification::YES] = [self, id]() {
        if (!self)
            return;
        if (self->layer)
            self->layer->removeBoundaryItem(id);
        self->replaceWorkingCopy(nullptr);
        self->setState(Editing, false);
        self->setState(Content, false);
        emit self->boundaryRemoved(id);
    };
    NotificationService::publish(question);
}

void BoundaryBackend::selectBoundary(const QUuid& id)
{
    if (layer)
        layer->selectBoundaryItem(id);
}

void BoundaryBackend::toggleSelectBoundary(const QUuid& id)
{
    if (!layer)
        return;
    const LayerItem* selected = layer->selectedBoundaryItem();
    // Toggling the selected boundary passes a null id; any other id becomes the new selection.
    layer->selectBoundaryItem(selected && selected->id() == id ? QUuid() : id);
}

void BoundaryBackend::centerOn(LayerItem* item)
{
    if (!item || !item->geometry() || !mapService)
        return;
    const QGeoRectangle box = item->geometry()->geoBoundingBox();
    mapService->moveMapToCoordinate(application::MapPosition::LEFT, box.center());
    // No visibility signal: the editing dropdown opens on it, and centring is not its request.
    mapService->animateMapUntilBoundsVisible(box, QSize(), QSize(), false);
}

void BoundaryBackend::centerOnBoundary(const QUuid& id)
{
    selectBoundary(id);
    if (layer)
        centerOn(layer->findBoundaryItem(id));
}

void BoundaryBackend::importBoundaries(const QUrl& fileUrl, VisualGeometryType type, bool centerOnImported)
{
    auto resolver = std::make_shared<kwproject::VectorFileSrsResolver>(fileUrl);
    QPointer<BoundaryBackend> self(this);
    // The callback shares ownership of the resolver and passes it on, so it outlives this
    // function.
    kwproject::resolveSrs(resolver, fileUrl, [self, resolver, type, centerOnImported](const QUrl& url) {
        if (self)
            self->importUrl(url, type, centerOnImported, resolver);
    });
}

void BoundaryBackend::importUrl(const QUrl& fileUrl, VisualGeometryType type, bool centerOnImported,
                                std::shared_ptr<kwproject::VectorFileSrsResolver> resolver)
{
    LayerItemsController* controller = layer ? layer->layerItemsController() : nullptr;
    if (!controller)
        return;
    // The completion shares this handle and sets it to IDLE even if this object has been
    // destroyed, so the blocked state does not outlast the import.
    std::shared_ptr<BusyStateHandle> busy = busyStates ? busyStates->createHandle() : nullptr;
    if (busy)
        busy->setBusyState(BusyStateController::BLOCKED);
    // Compared with the count in the completion: 3 before and 5 after emit boundaryCreated(2). An
    // equal count emits nothing and leaves the map where it is.
    const int countBefore = layer->numBoundaries();
    QPointer<BoundaryBackend> self(this);
    // onItem runs on the reading thread, before the items reach the model: the layer could not find
    // them there, and no import would be recorded. The ids are kept and announced, one by one, once
    // the completion has put the items in the model, before the import result is reported.
    auto importedIds = std::make_shared<QList<QUuid>>();
    auto idsLock = std::make_shared<QMutex>();
    controller->importFromFile(
        fileUrl, type,
        [importedIds, idsLock](const LayerItem* item) {
            if (!item)
                return;
            const QMutexLocker lock(idsLock.get());
            importedIds->append(item->id());
        },
        [self, busy, countBefore, centerOnImported, resolver, fileUrl, type, importedIds,
         idsLock](helpers::layerItems::IOErrorCodes ioErrorFlags) {
            if (self) {
                // The ids are copied under the lock and announced after its release, so no slot
                // runs while the mutex is held.
                const QList<QUuid> ids = [&] {
                    const QMutexLocker lock(idsLock.get());
                    return *importedIds;
                }();
                for (const QUuid& id : ids)
                    emit self->boundaryImported(id);
            }
            reportImportResult({int(ioErrorFlags), static_cast<int>(type)}, fileUrl);
            if (self && self->layer) {
                self->layer->saveItems();
                const int countAfter = self->layer->numBoundaries();
                if (countAfter > countBefore) {
                    // An import adds to the model directly, not through the layer; the magic tool and
                    // plant counting modes follow the boundary they created through this signal, and
                    // would otherwise end without selecting and showing it.
                    emit self->layer->numBoundariesChanged();
                    // The selection is read after numBoundariesChanged, so one made by a listener
                    // of that signal is what gets centred.
                    if (centerOnImported)
                        if (LayerItem* selected = self->layer->selectedBoundaryItem()) {
                            self->layer->selectBoundaryItem(selected->id());
                            self->centerOn(selected);
                        }
                    emit self->boundaryCreated(countAfter - countBefore);
                }
            }
            if (busy)
                busy->setBusyState(BusyStateController::IDLE);
        });
}

// Records one complete event per imported boundary, started and finished here because no editing
// follows. The item must already be in the model; an unknown id is skipped.
void BoundaryBackend::onBoundaryImported(const QUuid& id)
{
    LayerItem* item = layer ? layer->findBoundaryItem(id) : nullptr;
    if (!item)
        return;
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::BOUNDARY_IMPORTED);
    startEditingEvent(true, false, item->geometry() ? item->geometry()->visualType() : VisualGeometryType::UNSET,
                      hectares(item));
    MixpanelEventsHelper::finishEvent(MixpanelEventType::FIELD_BOUNDARY_EDITING_FINISHED);
}

// Shows the cross while points can be placed: when adding until the content step begins, and when
// editing the geometry of a polygon. Other shapes under edit keep the arrow.
void BoundaryBackend::updateCursor()
{
    if (!mapService)
        return;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    if (has(Adding))
        cursor = has(Content) ? Qt::ArrowCursor : Qt::CrossCursor;
    else if (has(Editing) && has(Geometry) && workingCopy && workingCopy->geometry()
             && workingCopy->geometry()->type() == application::GeometryType::POLYGON)
        cursor = Qt::CrossCursor;
    mapService->setMapCursor(cursor);
}
