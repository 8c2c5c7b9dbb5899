/*
 * Runs the life of an annotation edit: drawing or selecting, changing a working copy, then storing
 * or dropping it, along with import, splitting and deletion. Edits go to m_editableAnnotation, and
 * the model's item is replaced only when editAnnotationFinish stores a copy. The annotation state,
 * project state and added geometry type steer the rest; their setters emit signals that refresh
 * the cursor, clickability and attachment controller. Questions to the user are answered through
 * callbacks, which may run after this object is gone, so they hold it in a QPointer.
 */
#include "kwproject/services/AnnotationBackend.h"

#include "common/Product.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "core/NotificationService.h"
#include "kwmap/MapService.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/helpers/ImportResult.h"
#include "kwproject/helpers/VectorFileSrsResolver.h"
#include "kwproject/models/AttachmentModel.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/models/VisualGeometryFactory.h"
#include "kwproject/models/VisualGeometryTypeSettings.h"
#include "kwproject/services/LayerItemsController.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QEventLoop>
#include <QGeoRectangle>
#include <QMetaEnum>

#include <algorithm>
#include <limits>
#include <memory>

using application::AnnotationDisplayState;
using application::AnnotationState;
using application::GeometryType;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using geometry::VisualGeometryType;
using notification::Code;
using notification::Option;

namespace {
constexpr const char* kLogPrefix = "AnnotationBackend: ";

// The two GEOMETRY states mean that the shape is being changed, the other two that the content is.
// The ADD variants mark an annotation that is not yet in the model.
bool isEditState(AnnotationState state)
{
    return state == AnnotationState::EDIT || state == AnnotationState::EDIT_ADD
           || state == AnnotationState::EDIT_GEOMETRY || state == AnnotationState::EDIT_GEOMETRY_ADD;
}

bool isAddState(AnnotationState state)
{
    return state == AnnotationState::EDIT_ADD || state == AnnotationState::EDIT_GEOMETRY_ADD;
}

// Adds to the running count of the event instead of replacing it, so repeated calls within one
// session sum up.
void addToEvent(MixpanelEventType type, MixpanelProperty property, int value)
{
    MixpanelEventsHelper::setEventProperty(type, property, value, MixpanelEventsHelper::PropertyUpdateMode::Add);
}

MixpanelProperty addedPropertyOf(GeometryType type)
{
    switch (type) {
    case GeometryType::LINE:
        return MixpanelProperty::TOTAL_NUMBER_OF_ADDED_LINE_ANNOTATIONS;
    case GeometryType::POLYGON:
        return MixpanelProperty::TOTAL_NUMBER_OF_ADDED_POLYGON_ANNOTATIONS;
    case GeometryType::MULTIPOINT:
        return MixpanelProperty::TOTAL_NUMBER_OF_ADDED_MULTIPOINT_ANNOTATIONS;
    case GeometryType::MULTIPOLYGON:
        return MixpanelProperty::TOTAL_NUMBER_OF_ADDED_MULTIPOLYGON_ANNOTATIONS;
    // Points and types without a counter of their own are counted as points.
    default:
        return MixpanelProperty::TOTAL_NUMBER_OF_ADDED_POINT_ANNOTATIONS;
    }
}
} // namespace

AnnotationBackend::AnnotationBackend(BusyStateController* busyStateController, MapService* service, QObject* project)
    : QObject(project), m_busyStateController(busyStateController), m_mapService(service)
{
    connect(this, &AnnotationBackend::annotationStateChanged, this, &AnnotationBackend::updateCursor);
    // Because the proxy is rebuilt on this signal, code that swaps or loads the model has to emit
    // annotationModelChanged afterwards.
    connect(this, &AnnotationBackend::annotationModelChanged, this, &AnnotationBackend::rebuildSortedModel);
    if (Product::isDornal())
        connect(this, &AnnotationBackend::annotationStateChanged, this, [this](AnnotationState newState) {
            // Starting an edit while annotations are hidden brings them back, since the user could
            // not see the edited item otherwise.
            if (m_annotationDisplayState == AnnotationDisplayState::INVISIBLE && isEditState(newState))
                setAnnotationDisplayStateOnController(AnnotationDisplayState::VISIBLE);
        });
    // updateClickable combines three inputs, so each of the three signals has to trigger it.
    connect(this, &AnnotationBackend::clickEnabledChanged, this, &AnnotationBackend::updateClickable);
    connect(this, &AnnotationBackend::annotationStateChanged, this, &AnnotationBackend::updateClickable);
    connect(this, &AnnotationBackend::annotationDisplayStateChanged, this, &AnnotationBackend::updateClickable);
    if (!Product::isDornal())
        connect(this, &AnnotationBackend::editableAnnotationChanged, this, [this] {
            // The attachment controller belongs to one working copy and is replaced with it. The
            // slot runs inside the emit, so whatever is still needed from the old controller must
            // be read before editableAnnotationChanged goes out.
            delete m_attachmentController.data();
            m_attachmentController = m_editableAnnotation ? new AttachmentController(m_editableAnnotation->attachmentModel(), this) : nullptr;
            emit attachmentControllerChanged();
        });
}

AnnotationBackend::~AnnotationBackend()
{
    // Deleted here, while the members of this object still exist, instead of being left to the
    // later cleanup of QObject children.
    delete m_sortedAnnotationModel.data();
}

// Null has three causes: no controller, no model loaded yet, or a model of another class. Callers
// have to check the result each time, since the model can come and go with the controller.
AnnotationModel* AnnotationBackend::annotationModel() const
{
    return m_layerItemsController ? qobject_cast<AnnotationModel*>(m_layerItemsController->itemsModel()) : nullptr;
}

QAbstractItemModel* AnnotationBackend::sortedAnnotationModel() const
{
    return m_sortedAnnotationModel.data();
}

void AnnotationBackend::rebuildSortedModel()
{
    // The old proxy is gone before sortedAnnotationModelChanged is emitted, so a view must fetch
    // the new one on that signal and not keep its old pointer.
    delete m_sortedAnnotationModel.data();
    AnnotationModel* model = annotationModel();
    m_sortedAnnotationModel = model ? new SortedDisplayNamesModel(model, this) : nullptr;
    emit sortedAnnotationModelChanged();
}

bool AnnotationBackend::addingAnnotation() const
{
    return isAddState(m_annotationState);
}

bool AnnotationBackend::editingAnnotation() const
{
    return isEditState(m_annotationState);
}

// This and editingGeometry split the four edit states between them: EDIT_ADD counts as content,
// EDIT_GEOMETRY_ADD as geometry, and no state is both.
bool AnnotationBackend::editingAnnotationContent() const
{
    return m_annotationState == AnnotationState::EDIT || m_annotationState == AnnotationState::EDIT_ADD;
}

bool AnnotationBackend::editingGeometry() const
{
    return m_annotationState == AnnotationState::EDIT_GEOMETRY || m_annotationState == AnnotationState::EDIT_GEOMETRY_ADD;
}

bool AnnotationBackend::isEditing() const
{
    return isEditState(m_annotationState);
}

// The connected slots run before this returns, so the working copy and the added type they read
// should already be in place. Setting the present state again emits nothing and does not refresh
// the cursor.
void AnnotationBackend::setState(AnnotationState value)
{
    if (m_annotationState == value)
        return;
    m_annotationState = value;
    emit annotationStateChanged(m_annotationState);
}

// The cursor is not recomputed on this change. Callers that also change the state therefore set
// the type first, so that updateCursor reads the new one.
void AnnotationBackend::setAddedType(GeometryType value)
{
    if (m_addedGeometryType == value)
        return;
    m_addedGeometryType = value;
    emit addedGeometryTypeChanged();
}

void AnnotationBackend::setVisualMode(VisualGeometryType value)
{
    if (m_currentVisualMode == value)
        return;
    m_currentVisualMode = value;
    emit currentVisualModeChanged();
}

// Changes only the value kept here. To show or hide the annotations themselves, go through
// setAnnotationDisplayStateOnController, whose signal then leads back to this setter.
void AnnotationBackend::setAnnotationDisplayState(AnnotationDisplayState value)
{
    if (m_annotationDisplayState == value)
        return;
    m_annotationDisplayState = value;
    emit annotationDisplayStateChanged();
}

void AnnotationBackend::setShowThumbnail(bool value)
{
    if (m_showThumbnail == value)
        return;
    m_showThumbnail = value;
    emit showThumbnailChanged();
}

void AnnotationBackend::setClickEnabled(bool value)
{
    if (m_clickEnabled == value)
        return;
    m_clickEnabled = value;
    emit clickEnabledChanged();
}

void AnnotationBackend::setClickable(bool value)
{
    if (m_annotationsClickable == value)
        return;
    m_annotationsClickable = value;
    emit annotationsClickableChanged();
}

void AnnotationBackend::updateClickable()
{
    // Editing the content leaves other annotations clickable. Editing a shape does not, because
    // clicks on the map then belong to the shape.
    setClickable(m_clickEnabled && !editingGeometry() && m_annotationDisplayState != AnnotationDisplayState::INVISIBLE);
}

// Derives the cursor from scratch out of the present state, so it can be called at any time and in
// any order.
void AnnotationBackend::updateCursor()
{
    if (!m_mapService)
        return;
    const EditableGeometryItem* shape = m_editableAnnotation ? m_editableAnnotation->geometry() : nullptr;
    bool cross = false;
    switch (m_annotationState) {
    case AnnotationState::INVALID:
        // Outside annotation work, the cross is shown only while measuring.
        cross = m_projectState == application::ProjectState::MEASURE;
        break;
    case AnnotationState::ADD:
        cross = true;
        break;
    case AnnotationState::EDIT_GEOMETRY:
        // A multipoint keeps the cross when it is edited again; a line or polygon under edit gets
        // the arrow.
        cross = shape && shape->type() == GeometryType::MULTIPOINT;
        break;
    case AnnotationState::EDIT_GEOMETRY_ADD:
        // A missing shape counts as not completed. addAnnotation changes the state before it
        // assigns the copy, so a new polygon shows the cross from the start and loses it once
        // completed.
        cross = (m_addedGeometryType == GeometryType::LINE || m_addedGeometryType == GeometryType::POLYGON
                 || m_addedGeometryType == GeometryType::MULTIPOINT)
                && !(shape && shape->completed());
        break;
    default:
        break;
    }
    m_mapService->setMapCursor(cross ? Qt::CrossCursor : Qt::ArrowCursor);
}

// Picks the state to rest in after an edit. With a geometry type still chosen, the user goes back
// to ADD and can draw the next one; with INVALID it is DEFAULT. Outside the ANNOTATE project state
// the result is INVALID.
void AnnotationBackend::resetAnnotationState()
{
    if (m_projectState == application::ProjectState::ANNOTATE)
        setState(m_addedGeometryType != GeometryType::INVALID ? AnnotationState::ADD : AnnotationState::DEFAULT);
    else
        setState(AnnotationState::INVALID);
}

void AnnotationBackend::clearEditableAnnotation()
{
    if (!m_editableAnnotation)
        return;
    // Deletion is deferred because callers higher up the stack may still be using the copy. The
    // pointer is cleared before the signal, so slots already see that there is no copy.
    m_editableAnnotation->deleteLater();
    m_editableAnnotation = nullptr;
    emit editableAnnotationChanged();
}

// Takes ownership of the copy and drops the previous one. Pass a new object, not the present copy,
// which is queued for deletion first. Unlike clearEditableAnnotation, it signals even when there
// was nothing before and null is passed.
void AnnotationBackend::setWorkingCopy(EditableAnnotationItem* copy)
{
    if (m_editableAnnotation)
        m_editableAnnotation->deleteLater();
    m_editableAnnotation = copy;
    if (copy)
        copy->setParent(this);
    emit editableAnnotationChanged();
}

// The mark goes on the stored item in the model, not on the working copy. Without a selection
// nothing happens.
void AnnotationBackend::setSelectedBeingEdited(bool value)
{
    if (AnnotationModel* model = annotationModel())
        if (AnnotationItem* selected = model->selectedItem())
            selected->setGeometryIsBeingEdited(value);
}

// Works out what would be lost by leaving now. NONE means that nothing would be: there is no copy,
// or it does not differ from what is stored.
Code AnnotationBackend::discardConfirmationCode() const
{
    if (!m_editableAnnotation)
        return Code::NONE;
    const GeometryItem* shape = m_editableAnnotation->geometry();
    // An annotation without a shape is worded as a plain annotation.
    const VisualGeometryType type = shape ? shape->visualType() : VisualGeometryType::ANNOTATION;
    switch (m_annotationState) {
    case AnnotationState::EDIT_ADD:
    case AnnotationState::EDIT_GEOMETRY_ADD:
        return geometry::discardUnsavedCode(type);
    case AnnotationState::EDIT: {
        const AnnotationModel* model = annotationModel();
        const AnnotationItem* selected = model ? model->selectedItem() : nullptr;
        // The comparison is with the selected item, so the selection must still be the item the
        // copy was made from.
        return selected && m_editableAnnotation->hasChanges(selected) ? geometry::discardChangesCode(type) : Code::NONE;
    }
    case AnnotationState::EDIT_GEOMETRY: {
        const EditableGeometryItem* editable = m_editableAnnotation->geometry();
        // During shape editing only changes to the shape count; changed texts do not raise the
        // question here.
        return editable && editable->modified() ? geometry::revertGeometryCode(editable->type()) : Code::NONE;
    }
    default:
        return Code::NONE;
    }
}

// Runs onYes only on YES and only while this object lives, which is why callers may use their
// captured pointer without a check of their own. The code is worked out when the question is
// raised, not when it is answered.
void AnnotationBackend::askWithDiscardCode(const std::function<void()>& onYes)
{
    QPointer<AnnotationBackend> self(this);
    notification::handler::showWarningNotificationOnCancel(
        [self, onYes](Option option) {
            if (self && option == notification::YES)
                onYes();
        },
        discardConfirmationCode());
}

// Unlike askWithDiscardCode, this does the cancelling itself and then passes the answer on. It is
// meant for moving to another annotation during an edit.
void AnnotationBackend::askForCancel(const std::function<void(Option)>& callback)
{
    QPointer<AnnotationBackend> self(this);
    notification::handler::showWarningNotificationOnCancel(
        [self, callback](Option option) {
            if (!self)
                return;
            if (option == notification::YES) {
                emit self->editAnnotationCanceled();
                // By the time the callback runs, the state is no longer an edit state, so a
                // selectAnnotation made from it does not ask a second time.
                self->resetAnnotationState();
                // This has to come before clearEditableAnnotation: the signal sent there can
                // delete the attachment controller, and with it the list of added files.
                if (self->m_attachmentController)
                    self->m_attachmentController->discardAddedFiles();
                self->clearEditableAnnotation();
            }
            self->setSelectedBeingEdited(false);
            // Called for a refusal too, so the callback must test the option before it acts.
            if (callback)
                callback(option);
        },
        discardConfirmationCode());
}

// Only arms the drawing; the working copy is created by addAnnotation when the first coordinate
// arrives.
void AnnotationBackend::addAnnotationStart(GeometryType geometryType)
{
    setVisualMode(VisualGeometryType::ANNOTATION);
    setAddedType(geometryType);
    setState(AnnotationState::ADD);
}

// Same steps as addAnnotationStart, but for a polygon of any visual type, which applyVisualType
// later puts on the new copy.
void AnnotationBackend::addPolygonStart(VisualGeometryType visualType)
{
    setVisualMode(visualType);
    setAddedType(GeometryType::POLYGON);
    setState(AnnotationState::ADD);
}

void AnnotationBackend::addAnnotation(const QGeoCoordinate& coordinate)
{
    if (m_addedGeometryType == GeometryType::INVALID) {
        CORV_LOG(corv::log::Error) << kLogPrefix << "Couldn't create annotation of undefined geometry type.";
        return;
    }
    clearEditableAnnotation();
    // A null id removes the selection, so that the new copy is not taken for an edit of the item
    // selected before.
    selectAnnotation(QUuid());
    setState(AnnotationState::EDIT_GEOMETRY_ADD);
    QObject* layer = m_layerItemsController ? qobject_cast<ImageLayer*>(m_layerItemsController->layer()) : nullptr;
    auto* copy = new EditableAnnotationItem(layer, m_addedGeometryType, coordinate, this);
    // Colour, fill and the visual type of the shape all follow from the mode set by
    // addAnnotationStart or addPolygonStart.
    VisualGeometryFactory::applyVisualType(copy, m_currentVisualMode);
    // The label last given to this kind (the empty text at first), made unique among the layer's
    // names.
    QSet<QString> names;
    if (const AnnotationModel* model = annotationModel())
        for (const LayerItem* item : model->layerItems())
            names.insert(item->displayName());
    copy->setDisplayName(helpers::uniqueName(names, m_lastLabelTexts.value(m_addedGeometryType), false));
    // Assigned directly, since the copy was built with this object passed in and the old one was
    // cleared above.
    m_editableAnnotation = copy;
    emit editableAnnotationChanged();
    // A point is complete with its first coordinate. It passes straight from EDIT_GEOMETRY_ADD to
    // EDIT_ADD, while the other types wait for editGeometryFinish to be called.
    if (m_addedGeometryType == GeometryType::POINT)
        editGeometryFinish();
}

// Starts work on a stored annotation. During another edit the user is asked first, and the new
// edit begins only after YES.
void AnnotationBackend::editAnnotationStart(const QUuid& id)
{
    QPointer<AnnotationBackend> self(this);
    auto proceed = [self, id] {
        if (!self)
            return;
        // The selection comes first because the working copy is made from the model's selected
        // item, not from the id.
        self->selectAnnotation(id);
        AnnotationModel* model = self->annotationModel();
        AnnotationItem* selected = model ? model->selectedItem() : nullptr;
        if (selected) {
            self->setWorkingCopy(new EditableAnnotationItem(selected, self.data()));
            if (selected->geometry())
                self->setVisualMode(selected->geometry()->visualType());
            self->setAddedType(selected->type());
        } else {
            self->setAddedType(GeometryType::POINT);
        }
        // Set last, so that the slots run by setState find the new copy and type.
        self->setState(AnnotationState::EDIT);
    };
    if (!isEditing()) {
        proceed();
        return;
    }
    askForCancel([proceed](Option option) {
        if (option == notification::YES)
            proceed();
    });
}

// Moves from content to shape editing, or starts directly with the shape when no copy exists yet.
void AnnotationBackend::editAnnotationGeometryStart()
{
    AnnotationModel* model = annotationModel();
    AnnotationItem* selected = model ? model->selectedItem() : nullptr;
    if (selected)
        selected->setGeometryIsBeingEdited(true);
    // An existing copy is kept, and with it the text or colour changes not stored so far.
    if (!m_editableAnnotation && selected)
        setWorkingCopy(new EditableAnnotationItem(selected, this));
    // Sent before the state changes, so listeners can still act on the old state.
    emit editingAboutToStart();
    // Keeps the distinction between new and stored: EDIT_ADD leads to EDIT_GEOMETRY_ADD, anything
    // else to EDIT_GEOMETRY.
    if (m_annotationState == AnnotationState::EDIT_ADD)
        setState(AnnotationState::EDIT_GEOMETRY_ADD);
    else
        setState(AnnotationState::EDIT_GEOMETRY);
}

// Closes shape editing and returns to content editing; nothing is written to the model yet. It
// also serves addAnnotation for points.
void AnnotationBackend::editGeometryFinish()
{
    EditableGeometryItem* shape = m_editableAnnotation ? m_editableAnnotation->geometry() : nullptr;
    if (shape) {
        const GeometryType type = shape->type();
        // Ring orientation matters only for areas. Multipoints join in for the extreme points
        // below, while points and lines need neither step.
        if (type == GeometryType::POLYGON || type == GeometryType::MULTIPOLYGON)
            shape->normalizeOrientation();
        if (type == GeometryType::POLYGON || type == GeometryType::MULTIPOINT || type == GeometryType::MULTIPOLYGON)
            shape->refreshExtremePoints();
        // Completed before the state changes, so that slots on annotationStateChanged see a
        // finished shape.
        shape->setCompleted(true);
    }
    if (m_annotationState == AnnotationState::EDIT_GEOMETRY_ADD)
        setState(AnnotationState::EDIT_ADD);
    else if (m_annotationState == AnnotationState::EDIT_GEOMETRY)
        setState(AnnotationState::EDIT);
    // The stored item stays marked as long as the copy holds a changed shape, since the two differ
    // until the edit is stored or cancelled. With no change the mark can go at once.
    if (!(shape && shape->modified()))
        setSelectedBeingEdited(false);
}

// Drops the shape changes only. A new annotation has no earlier shape to return to and is thrown
// away entirely; a stored one goes back to content editing.
void AnnotationBackend::cancelGeometryEdit()
{
    emit editGeometryCanceled();
    if (m_annotationState == AnnotationState::EDIT_GEOMETRY_ADD) {
        resetAnnotationState();
        clearEditableAnnotation();
    } else if (AnnotationModel* model = annotationModel()) {
        if (AnnotationItem* selected = model->selectedItem()) {
            // The shape is rebuilt from the stored item, while texts and colour on the working
            // copy stay as the user left them.
            if (m_editableAnnotation)
                m_editableAnnotation->setGeometry(GeometryItem::fromGeometry(selected->toFeature(true)));
            if (m_annotationState == AnnotationState::EDIT_GEOMETRY)
                setState(AnnotationState::EDIT);
            // The copy is the same object, but its geometry has been replaced, so listeners must
            // read it again.
            emit editableAnnotationChanged();
        }
    }
    setSelectedBeingEdited(false);
}

void AnnotationBackend::editGeometryCancel()
{
    QPointer<AnnotationBackend> self(this);
    // No check of the pointer is needed in the lambda, because askWithDiscardCode calls it only
    // while this object lives.
    askWithDiscardCode([self] { self->cancelGeometryEdit(); });
}

// Gives up the whole edit, for a new and for a stored annotation alike. The model is not touched,
// so a stored item simply keeps its old content.
void AnnotationBackend::cancelContentEdit()
{
    emit editAnnotationCanceled();
    resetAnnotationState();
    // Files added during this edit have to be dropped before the copy is cleared, as the
    // controller that knows them may be deleted by that step.
    if (m_attachmentController)
        m_attachmentController->discardAddedFiles();
    clearEditableAnnotation();
    setSelectedBeingEdited(false);
}

void AnnotationBackend::editAnnotationCancel()
{
    QPointer<AnnotationBackend> self(this);
    askWithDiscardCode([self] { self->cancelContentEdit(); });
}

// Common end of an edit, whether or not something was stored. Everything read from the copy or its
// attachment controller must be read before clearEditableAnnotation.
void AnnotationBackend::completeEditing()
{
    // Remembered per geometry type. addAnnotation offers this label for the next item of the same
    // type and makes it unique there.
    if (m_editableAnnotation && m_editableAnnotation->geometry())
        m_lastLabelTexts[m_editableAnnotation->geometry()->type()] = m_editableAnnotation->labelText();
    // Removed attachments are reported only here, so an edit that is cancelled does not lose the
    // files.
    if (m_attachmentController && !m_attachmentController->attachmentsForDeletion().isEmpty())
        emit finalizeAttachmentsDeletions(m_attachmentController->attachmentsForDeletion());
    resetAnnotationState();
    clearEditableAnnotation();
    emit editAnnotationFinished();
}

// The signal goes out before the items are written, which gives listeners a last chance to react.
// Without a controller neither step happens.
void AnnotationBackend::save()
{
    if (!m_layerItemsController)
        return;
    emit annotationAboutToBeSaved();
    m_layerItemsController->saveItems();
}

// Stores the edit if there is something to store and ends it in any case. The early exits all lead
// through completeEditing, so the state never stays in editing.
void AnnotationBackend::editAnnotationFinish()
{
    AnnotationModel* model = annotationModel();
    // The model may not have been loaded yet, for example when a measurement is kept as the first
    // annotation. It is loaded on demand and announced, so that the sorted proxy is built for it.
    if (!model && m_layerItemsController) {
        m_layerItemsController->loadItemsModel();
        model = annotationModel();
        if (model)
            emit annotationModelChanged();
    }
    if (!model) {
        completeEditing();
        return;
    }
    const bool adding = isAddState(m_annotationState);
    // A stored annotation without changes ends here, which avoids a needless write. The same
    // happens when its item has meanwhile left the model.
    if (!adding) {
        const AnnotationItem* stored = m_editableAnnotation ? model->itemById(m_editableAnnotation->id()) : nullptr;
        if (!stored || !m_editableAnnotation->hasChanges(stored)) {
            completeEditing();
            return;
        }
    }
    // A new annotation whose working copy is gone (cancelled meanwhile) has nothing to copy.
    if (!m_editableAnnotation) {
        completeEditing();
        return;
    }
    // Created after the last early return, so that no path leaves the interface blocked.
    std::shared_ptr<BusyStateHandle> busy = m_busyStateController ? m_busyStateController->createHandle() : nullptr;
    if (busy)
        busy->setBusyState(BusyStateController::BLOCKED);
    // The stored item is a copy of the working copy under an id of its own; attachment files keep
    // their names. Made in this thread: the user interface is blocked meanwhile.
    auto* item = EditableAnnotationItem::copy(m_editableAnnotation, m_editableAnnotation->imageLayer(), false);
    item->setParent(this);
    // The model must hold the new item before save() writes the items out.
    storeFinishedEdit(item, adding);
    save();
    // Outside Dornal a new annotation switches the layer to VISIBLE whatever its display state. On
    // Dornal this happens only when annotations were hidden, so other display states are kept.
    if (adding && m_layerItemsController && (!Product::isDornal() || m_annotationDisplayState == AnnotationDisplayState::INVISIBLE))
        m_layerItemsController->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
    completeEditing();
    if (busy)
        busy->setBusyState(BusyStateController::IDLE);
}

// Puts the finished item into the model and records the usage counts. The model and the working
// copy must both exist, which editAnnotationFinish has checked.
void AnnotationBackend::storeFinishedEdit(EditableAnnotationItem* item, bool adding)
{
    AnnotationModel* model = annotationModel();
    if (adding) {
        // The SAM variant matters only while drawing; a new item is stored as a plain annotation.
        if (item->geometry() && item->geometry()->visualType() == VisualGeometryType::ANNOTATION_SAM)
            item->geometry()->setVisualType(VisualGeometryType::ANNOTATION);
        model->addItem(item);
    } else if (!model->replaceItem(m_editableAnnotation->id(), item)) {
        // The model did not accept the item, so it still belongs to this object and is removed.
        item->deleteLater();
    }
    // Feeds the colour that VisualGeometryTypeSettings gives the next annotation. Boundaries and
    // obstacles have fixed colours and must not overwrite it.
    if (m_editableAnnotation->geometry() && m_editableAnnotation->geometry()->visualType() == VisualGeometryType::ANNOTATION)
        ApplicationSettings::instance()->setLastAnnotationColor(m_editableAnnotation->color());
    // Counts new annotations only. The state is still EDIT_ADD at this point because
    // completeEditing runs later.
    if (m_annotationState == AnnotationState::EDIT_ADD) {
        // An item without a shape is counted as a point.
        const GeometryType type = item->geometry() ? item->geometry()->type() : GeometryType::POINT;
        addToEvent(MixpanelEventType::PROJECT_CLOSED, addedPropertyOf(type), 1);
        addToEvent(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::NUMBER_OF_ADDED_ANNOTATIONS, 1);
        MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::ADDED_ANNOTATION);
        MixpanelEventsHelper::setEventFlag(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                           MixpanelProperty::ADDED_ANNOTATION);
        if (!Product::isDornal() && !item->description().isEmpty())
            MixpanelEventsHelper::setEventFlag(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                               MixpanelProperty::ADDED_DESCRIPTION);
    }
}

// Returns true if there was an edit to leave, even though the question may still be unanswered and
// the edit still open. False means that the caller can go on with its own handling.
bool AnnotationBackend::exitCurrentState()
{
    QPointer<AnnotationBackend> self(this);
    if (editingGeometry()) {
        askWithDiscardCode([self] { self->cancelGeometryEdit(); });
        return true;
    }
    if (editingAnnotationContent()) {
        // Leaving content editing stores the edit, except on Dornal, where the user is asked
        // whether to discard it.
        if (!Product::isDornal())
            editAnnotationFinish();
        else
            askWithDiscardCode([self] { self->cancelContentEdit(); });
        return true;
    }
    return false;
}

// Selects by id, with a null id meaning no selection. During an edit the change waits for the
// user's consent, so the selection may still be the old one when this returns.
void AnnotationBackend::selectAnnotation(const QUuid& id)
{
    // Choosing an annotation makes hidden ones visible; removing the selection has no need for
    // that.
    if (!id.isNull() && m_layerItemsController && m_annotationDisplayState == AnnotationDisplayState::INVISIBLE)
        m_layerItemsController->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
    AnnotationModel* model = annotationModel();
    // Selecting the present item again stops here, so it does not raise the question about
    // discarding changes.
    if (!model || model->selectedId() == id)
        return;
    if (!isEditing()) {
        model->selectItemById(id);
        return;
    }
    // Both the model and this object can be gone by the time the answer comes, for instance after
    // a change of layer. After a refusal the old selection stays.
    QPointer<AnnotationModel> guarded(model);
    askForCancel([guarded, id](Option option) {
        if (option == notification::YES && guarded)
            guarded->selectItemById(id);
    });
}

void AnnotationBackend::deselectAnnotation()
{
    selectAnnotation(QUuid());
}

void AnnotationBackend::toggleSelectAnnotation(const QUuid& id)
{
    // Toggling the selected id passes a null id on, which still goes through the question if an
    // edit is running.
    if (AnnotationModel* model = annotationModel())
        selectAnnotation(model->selectedId() == id ? QUuid() : id);
}

// Turns a finished shape, such as a measurement, into a new annotation. Drawing is skipped: the
// state goes straight to EDIT_ADD, and the item enters the model only through
// editAnnotationFinish.
void AnnotationBackend::createAnnotationFromGeometry(GeometryItem* shape, QObject* layer)
{
    clearEditableAnnotation();
    auto* copy = new EditableAnnotationItem(layer, this);
    copy->setGeometry(shape);
    // Coloured and filled as a drawn annotation is: with the visual type alone the kept
    // measurement took the item's unset colour and was drawn in the default black, hardly seen.
    VisualGeometryFactory::applyVisualType(copy, VisualGeometryType::ANNOTATION);
    if (EditableGeometryItem* editable = copy->geometry()) {
        editable->setVisualType(VisualGeometryType::ANNOTATION);
        // Marked complete because no editGeometryFinish will follow to do it.
        editable->setCompleted(true);
    }
    m_editableAnnotation = copy;
    emit editableAnnotationChanged();
    // Taken from the shape itself, since the user did not choose a type beforehand.
    setAddedType(copy->geometry() ? copy->geometry()->type() : GeometryType::INVALID);
    setState(AnnotationState::EDIT_ADD);
}

// Returns true when the shape is valid and false after it has shown the message. A missing copy or
// shape counts as invalid.
bool AnnotationBackend::notifyOnInvalidGeometry()
{
    const EditableGeometryItem* shape = m_editableAnnotation ? m_editableAnnotation->geometry() : nullptr;
    if (shape && shape->valid())
        return true;
    NotificationService::instance()->notify(notification::Type::ERROR, Code::FAILED_TO_CREATE_AREA);
    return false;
}

void AnnotationBackend::onProjectStateChanged(application::ProjectState, application::ProjectState newState)
{
    if (newState == m_projectState)
        return;
    // Stored before the calls below, because resetAnnotationState and updateCursor decide by this
    // member.
    m_projectState = newState;
    // Entering ANNOTATE leaves the selection and copy alone; only moving to another state clears
    // them.
    if (newState == application::ProjectState::ANNOTATE)
        return;
    deselectAnnotation();
    clearEditableAnnotation();
    // Dornal keeps the chosen type, so resetAnnotationState can lead back to ADD once annotating
    // resumes.
    if (!Product::isDornal())
        setAddedType(GeometryType::INVALID);
}

// Opens the usage event that exitAnnotateMode closes, so the two are meant to be called in pairs.
// Flags start as false and counts as zero; later code only has to report what did happen.
void AnnotationBackend::enterAnnotateMode()
{
    MixpanelEventsHelper::startEvent(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                     {{MixpanelProperty::PROJECT_ID, QString()},
                                      {MixpanelProperty::IMPORTED_ANNOTATION, false},
                                      {MixpanelProperty::IMPORT_ANNOTATION_INCOMPLETE, false},
                                      {MixpanelProperty::IMPORT_ANNOTATION_FAILED, false},
                                      {MixpanelProperty::ADDED_ANNOTATION, false},
                                      {MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATIONS, 0},
                                      {MixpanelProperty::ADDED_DESCRIPTION, false},
                                      {MixpanelProperty::ATTACHED_PHOTO, false},
                                      {MixpanelProperty::ATTACHED_PHOTO_FORMATS, QStringList()},
                                      {MixpanelProperty::NUMBER_OF_PHOTO_ATTACHMENTS, 0},
                                      {MixpanelProperty::PHOTO_ATTACHMENT_SIZE, QVariant()},
                                      {MixpanelProperty::IMPORTED_MULTIPOLYGON, false},
                                      {MixpanelProperty::GEOMETRY_VISUAL_TYPE,
                                       static_cast<int>(VisualGeometryType::ANNOTATION)},
                                      {MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATION_ATTACHMENTS, 0}});
    if (!Product::isDornal() || m_annotationDisplayState == AnnotationDisplayState::INVISIBLE)
        if (m_layerItemsController && m_layerItemsController->annotationDisplayState() == AnnotationDisplayState::INVISIBLE)
            setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
    // The mode starts without a drawing tool in use; addAnnotationStart or addPolygonStart moves
    // on from here.
    setState(AnnotationState::DEFAULT);
}

void AnnotationBackend::exitAnnotateMode()
{
    // The visual type given at the start was only a default and is replaced by the mode last used.
    MixpanelEventsHelper::updateEventProperties(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                                {{MixpanelProperty::GEOMETRY_VISUAL_TYPE, static_cast<int>(m_currentVisualMode)}});
    clearEditableAnnotation();
    // Takes over the controller's value again, because enterAnnotateMode may have set this
    // object's own value to VISIBLE without telling the controller.
    setAnnotationDisplayState(m_layerItemsController ? m_layerItemsController->annotationDisplayState() : AnnotationDisplayState::INVISIBLE);
    setState(AnnotationState::INVALID);
    if (const AnnotationModel* model = annotationModel()) {
        const QList<AnnotationItem*> items = model->annotationItems();
        int attachmentCount = 0;
        // Items and attachments are totalled separately: three annotations with 2, 0 and 3
        // attachments are reported as 3 and 5.
        for (const AnnotationItem* item : items)
            attachmentCount += item->numberOfAttachments();
        MixpanelEventsHelper::updateEventProperties(
            MixpanelEventType::ANNOTATION_MODE_EXITED,
            {{MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATIONS, static_cast<int>(items.size())},
             {MixpanelProperty::TOTAL_NUMBER_OF_ANNOTATION_ATTACHMENTS, attachmentCount}});
    }
    // Comes last, since the totals above have to be in the event before it is finished.
    MixpanelEventsHelper::finishEvent(MixpanelEventType::ANNOTATION_MODE_EXITED);
}

// Switches to another layer's controller, or to none with null.
void AnnotationBackend::setLayerItemsController(LayerItemsController* value)
{
    // Connecting the same controller twice would make each of its signals run the slots twice.
    if (m_layerItemsController == value)
        return;
    if (m_layerItemsController) {
        // These three disconnects mirror the three connects below; a signal added to one group
        // belongs in the other too. Otherwise the old controller would go on changing this object.
        disconnect(m_layerItemsController, &LayerItemsController::annotationDisplayStateChanged, this,
                   &AnnotationBackend::onControllerAnnotationDisplayStateChanged);
        disconnect(m_layerItemsController, &LayerItemsController::showThumbnailChanged, this,
                   &AnnotationBackend::onControllerShowThumbnailChanged);
        disconnect(m_layerItemsController, &LayerItemsController::layerItemsModelChanged, this,
                   &AnnotationBackend::annotationModelChanged);
    }
    m_layerItemsController = value;
    // Sent after the pointer has changed, so that rebuildSortedModel finds the model of the new
    // controller.
    emit annotationModelChanged();
    if (m_layerItemsController) {
        connect(m_layerItemsController, &LayerItemsController::annotationDisplayStateChanged, this,
                &AnnotationBackend::onControllerAnnotationDisplayStateChanged);
        connect(m_layerItemsController, &LayerItemsController::showThumbnailChanged, this,
                &AnnotationBackend::onControllerShowThumbnailChanged);
        connect(m_layerItemsController, &LayerItemsController::layerItemsModelChanged, this,
                &AnnotationBackend::annotationModelChanged);
    }
    // The signals tell only of later changes, so the present values are fetched once. Without a
    // controller this gives INVISIBLE and no thumbnails.
    onControllerAnnotationDisplayStateChanged();
    onControllerShowThumbnailChanged();
}

void AnnotationBackend::onControllerAnnotationDisplayStateChanged()
{
    setAnnotationDisplayState(m_layerItemsController ? m_layerItemsController->annotationDisplayState() : AnnotationDisplayState::INVISIBLE);
}

void AnnotationBackend::onControllerShowThumbnailChanged()
{
    setShowThumbnail(m_layerItemsController && m_layerItemsController->showThumbnail());
}

void AnnotationBackend::setAnnotationDisplayStateOnController(AnnotationDisplayState value)
{
    // The value kept here is not set directly; it follows through the controller's
    // annotationDisplayStateChanged signal.
    if (m_layerItemsController)
        m_layerItemsController->setAnnotationDisplayState(value);
}

void AnnotationBackend::setShowThumbnailOnController(bool value)
{
    // An unchanged value is not passed on, which stops a control bound in both directions from
    // echoing its own update.
    if (m_layerItemsController && m_layerItemsController->showThumbnail() != value)
        m_layerItemsController->setShowThumbnail(value);
}

// Import, explosion and deletion

void AnnotationBackend::importAnnotations(const QUrl& filePath, VisualGeometryType visualType,
                                          std::function<void()> onImportComplete)
{
    // Shared, because the lambda passed to resolveSrs holds it and hands it on to runImport after
    // this function may have returned.
    auto resolver = std::make_shared<kwproject::VectorFileSrsResolver>(filePath);
    QPointer<AnnotationBackend> self(this);
    kwproject::resolveSrs(
        resolver, filePath,
        [self, resolver, visualType, onImportComplete](const QUrl& url) {
            // The completion callback is called even when this object is gone, as
            // importAnnotationsSync may be waiting for it.
            if (self)
                self->runImport(url, visualType, onImportComplete, resolver);
            else if (onImportComplete)
                onImportComplete();
        },
        [onImportComplete]() {
            // Runs when the import does not go ahead. Waiting callers are released here as well.
            if (onImportComplete)
                onImportComplete();
        });
}

// Imports a file whose reference system has been settled. Each way out sets the busy state back to
// IDLE and calls the completion callback, and any new return has to do the same.
void AnnotationBackend::runImport(const QUrl& fileUrl, VisualGeometryType visualType,
                                  std::function<void()> onImportComplete,
                                  std::shared_ptr<kwproject::VectorFileSrsResolver> resolver)
{
    std::shared_ptr<BusyStateHandle> busy = m_busyStateController ? m_busyStateController->createHandle() : nullptr;
    auto setBusy = [busy](BusyStateController::BusyState value) {
        if (busy)
            busy->setBusyState(value);
    };
    setBusy(BusyStateController::BLOCKED);
    // Held by shared pointer because the item callback fills the counts and the final callback
    // reads them, possibly after this function has returned.
    auto counters = std::make_shared<QMap<GeometryType, int>>();
    auto complete = [onImportComplete] {
        if (onImportComplete)
            onImportComplete();
    };
    if (!m_layerItemsController) {
        CORV_LOG(corv::log::Error) << kLogPrefix << "AnnotationController is null during import.";
        setBusy(BusyStateController::IDLE);
        complete();
        return;
    }
    // A model that is already loaded is used as it is; otherwise it is loaded now, so that the row
    // count below has a base.
    LayerItemsModel* model = m_layerItemsController->itemsModel() ? m_layerItemsController->itemsModel() : m_layerItemsController->loadItemsModel();
    if (!model) {
        setBusy(BusyStateController::IDLE);
        complete();
        return;
    }
    // The number of imported items is found by difference: 12 rows before and 15 after count as 3.
    const int rowsBefore = model->rowCount();
    QPointer<AnnotationBackend> self(this);
    m_layerItemsController->importFromFile(
        fileUrl, visualType,
        [counters](const LayerItem* item) {
            if (!item) {
                CORV_LOG(corv::log::Error) << kLogPrefix << "Layer item is null during import.";
                return;
            }
            // Items without a shape have no type to count under, but they still show in the row
            // difference.
            if (item->geometry())
                (*counters)[item->geometry()->type()] += 1;
        },
        [self, counters, rowsBefore, fileUrl, visualType, setBusy, complete,
         resolver](helpers::layerItems::IOErrorCodes flags) {
            // Types that did not occur give 0, so adding them leaves the running totals as they
            // were.
            const auto count = [&](GeometryType type) { return counters->value(type, 0); };
            addToEvent(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::TOTAL_NUMBER_OF_IMPORTED_POINT_ANNOTATIONS,
                       count(GeometryType::POINT));
            addToEvent(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::TOTAL_NUMBER_OF_IMPORTED_LINE_ANNOTATIONS,
                       count(GeometryType::LINE));
            addToEvent(MixpanelEventType::PROJECT_CLOSED,
                       MixpanelProperty::TOTAL_NUMBER_OF_IMPORTED_POLYGON_ANNOTATIONS, count(GeometryType::POLYGON));
            addToEvent(MixpanelEventType::PROJECT_CLOSED,
                       MixpanelProperty::TOTAL_NUMBER_OF_IMPORTED_MULTIPOINT_ANNOTATIONS,
                       count(GeometryType::MULTIPOINT));
            addToEvent(MixpanelEventType::PROJECT_CLOSED,
                       MixpanelProperty::TOTAL_NUMBER_OF_IMPORTED_MULTIPOLYGON_ANNOTATIONS,
                       count(GeometryType::MULTIPOLYGON));
            MixpanelEventsHelper::setEventProperty(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                                   MixpanelProperty::IMPORTED_MULTIPOLYGON,
                                                   count(GeometryType::MULTIPOLYGON) > 0);
            const int report = reportImportResult({static_cast<int>(flags), static_cast<int>(visualType)},
                                                           fileUrl);
            // After an error nothing is saved and the display state stays as it is; only the
            // failure is recorded.
            if (report == static_cast<int>(ImportReport::ERROR)) {
                MixpanelEventsHelper::setEventFlag(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                                   MixpanelProperty::IMPORT_ANNOTATION_FAILED);
            } else if (self) {
                const AnnotationModel* model = self->annotationModel();
                const int added = (model ? model->rowCount() : 0) - rowsBefore;
                MixpanelEventsHelper::setEventFlag(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                                   MixpanelProperty::IMPORTED_ANNOTATION);
                MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_CLOSED,
                                                   MixpanelProperty::IMPORTED_ANNOTATION);
                addToEvent(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::NUMBER_OF_IMPORTED_ANNOTATIONS, added);
                if (report == static_cast<int>(ImportReport::WARNINGS))
                    MixpanelEventsHelper::setEventFlag(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                                       MixpanelProperty::IMPORT_ANNOTATION_INCOMPLETE);
                // Needs this object to be alive, unlike the event calls above, which are static.
                // The items are saved before listeners are told of the changed model.
                self->save();
                emit self->annotationModelChanged();
                if (self->m_layerItemsController
                    && (!Product::isDornal() || self->m_annotationDisplayState == AnnotationDisplayState::INVISIBLE))
                    self->m_layerItemsController->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
            }
            // Placed after the branches, so the interface is released after errors too and when
            // this object no longer exists. Both lambdas hold what they need themselves.
            setBusy(BusyStateController::IDLE);
            complete();
        });
}

// Blocks the caller but keeps events running, so that dialogs and the import can proceed. Other
// slots may therefore run before it returns.
void AnnotationBackend::importAnnotationsSync(const QUrl& filePath, VisualGeometryType visualType)
{
    QEventLoop loop;
    bool done = false;
    // The locals may be captured by reference because this function does not return before the
    // callback has run.
    importAnnotations(filePath, visualType, [&loop, &done] {
        done = true;
        loop.quit();
    });
    // If the callback already ran inside importAnnotations, quit() had no loop to end, and exec()
    // would then wait forever.
    if (!done)
        loop.exec();
}

// Creates one batch of point annotations from images in a single synchronous call, so neither a
// busy handle nor callbacks are needed.
void AnnotationBackend::importGeoTaggedImagesAsPointAnnotations(const QList<QUrl>& filePaths)
{
    if (Product::isDornal()) {
        CORV_LOG(corv::log::Notice) << kLogPrefix << "Dornal does not support attachments.";
        return;
    }
    if (!m_layerItemsController)
        return;
    LayerItemsModel* model = m_layerItemsController->itemsModel() ? m_layerItemsController->itemsModel() : m_layerItemsController->loadItemsModel();
    if (!model)
        return;
    const int rowsBefore = model->rowCount();
    const helpers::layerItems::IOErrorCodes flags =
        m_layerItemsController->importPointAnnotations(filePaths, ApplicationSettings::instance()->lastAnnotationColor());
    // Compares the whole flag set, so only a result of exactly FAILED stops here.
    if (flags == helpers::layerItems::IOErrorCodes(helpers::layerItems::FAILED)) {
        NotificationService::instance()->notify(notification::Type::ERROR,
                                                Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_FAILED);
        return;
    }
    // A partial import is reported but carries on, as the items that did arrive have to be counted
    // and saved.
    if (flags == helpers::layerItems::IOErrorCodes(helpers::layerItems::DATA_INCOMPLETE))
        NotificationService::instance()->notify(notification::Type::ERROR,
                                                Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_PARTIALLY_IMPORTED);
    // Asks the controller for its model again instead of using the earlier pointer, which the
    // import may have replaced.
    const int added = (m_layerItemsController->itemsModel() ? m_layerItemsController->itemsModel()->rowCount() : 0) - rowsBefore;
    addToEvent(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::NUMBER_OF_ADDED_ANNOTATIONS, added);
    addToEvent(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::NUMBER_OF_IMPORTED_GEOTAGGED_IMAGES, added);
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::ANNOTATIONS_HAVE_ATTACHMENT);
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::PROJECT_CLOSED, MixpanelProperty::IMPORTED_ANNOTATION);
    MixpanelEventsHelper::setEventFlag(MixpanelEventType::ANNOTATION_MODE_EXITED, MixpanelProperty::IMPORTED_ANNOTATION);
    save();
    if (m_annotationDisplayState == AnnotationDisplayState::INVISIBLE)
        m_layerItemsController->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
}

// Splits a multipolygon or multipoint into single annotations. The parts do not inherit
// description or attachments, so the user is warned when there are any.
void AnnotationBackend::explodeAnnotation()
{
    if (!m_editableAnnotation || !m_editableAnnotation->geometry())
        return;
    const GeometryType type = m_editableAnnotation->geometry()->type();
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::ANNOTATION_EXPLODED,
        {{MixpanelProperty::ORIGINAL_ANNOTATION_TYPE,
          QString::fromLatin1(QMetaEnum::fromType<GeometryType>().valueToKey(static_cast<int>(type)))}});
    if (!m_layerItemsController || !annotationModel())
        return;
    const Code code = type == GeometryType::MULTIPOLYGON
                          ? Code::CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS
                          : Code::CONFIRM_MULTIPOINT_METADATA_NOT_INHERITED_BY_DESCENDANTS;
    // The split goes ahead unasked in two cases: the user has switched this warning off, or there
    // are no attachments and no description to lose.
    if (ApplicationSettings::instance()->isNotificationDisabled(code, QString())
        || (m_editableAnnotation->numberOfAttachments() == 0 && m_editableAnnotation->description().isEmpty())) {
        splitWorkingCopy();
        return;
    }
    NotificationData warning = NotificationService::composeNotification(notification::Type::WARNING, code, 0);
    QPointer<AnnotationBackend> self(this);
    warning.optionCallbacks[notification::OK] = [self]() {
        if (self)
            self->splitWorkingCopy();
    };
    NotificationService::publish(warning);
}

void AnnotationBackend::splitWorkingCopy()
{
    AnnotationModel* model = annotationModel();
    // Checked again because the warning may be answered much later, when the copy or the model can
    // be gone.
    if (!m_editableAnnotation || !m_editableAnnotation->geometry() || !model)
        return;
    const bool multipolygon = m_editableAnnotation->geometry()->type() == GeometryType::MULTIPOLYGON;
    // Multipoints are also read through geoPolygons(), one entry for each point, so both types
    // share the loop below.
    QList<QGeoPolygon> parts = m_editableAnnotation->geometry()->geoPolygons();
    // Northernmost first; on equal latitudes the westernmost.
    std::stable_sort(parts.begin(), parts.end(), [](const QGeoPolygon& a, const QGeoPolygon& b) {
        const QGeoCoordinate ca = a.center();
        const QGeoCoordinate cb = b.center();
        // The limit is the smallest positive normal double, not a tolerance. Centres at 50.2 and
        // 50.1 are ordered by latitude, and so are two that differ by a billionth of a degree;
        // longitude decides only at practically equal latitudes.
        if (std::abs(ca.latitude() - cb.latitude()) > std::numeric_limits<double>::min())
            return ca.latitude() > cb.latitude();
        return ca.longitude() < cb.longitude();
    });
    VisualGeometryTypeSettings settings(VisualGeometryType::ANNOTATION);
    // The parts keep the look of the annotation being split. The settings alone would give them
    // the last used annotation colour and the default fill.
    settings.color = m_editableAnnotation->color();
    settings.colorFixed = true;
    settings.filled = m_editableAnnotation->filled();
    settings.fillFixed = true;
    QObject* layer = m_editableAnnotation->imageLayer();
    QList<LayerItem*> created;
    for (int i = 0; i < parts.size(); ++i) {
        const QGeoPolygon& part = parts.at(i);
        // Skipped entries still use up their number. If the second of three parts of "Tree" is
        // empty, the results are "Tree 0" and "Tree 2".
        if (part.perimeter().isEmpty())
            continue;
        GeometryItem shape(multipolygon ? GeometryType::POLYGON : GeometryType::POINT);
        if (multipolygon)
            shape.setGeoPolygonsSilently({part});
        else
            shape.setGeoPolygonsSilently({QGeoPolygon({part.perimeter().last()})});
        shape.setVisualType(VisualGeometryType::ANNOTATION);
        // No id is passed, so createLayerItem gives each part a fresh one.
        LayerItem* item = VisualGeometryFactory::createLayerItem(
            shape.toGeometry(false, true), layer, settings,
            m_editableAnnotation->displayName() + QLatin1Char(' ') + QString::number(i));
        if (item)
            created.append(item);
    }
    if (!created.isEmpty()) {
        model->addItems(created);
        // Goes to the model directly, because selectAnnotation would ask about the edit that is
        // still running.
        model->selectItemById(created.last()->id());
    }
    const AnnotationItem* stored = model->itemById(m_editableAnnotation->id());
    // If the source annotation was changed too, editAnnotationFinish stores it, and its save()
    // covers the new parts. Otherwise the parts are saved here and the working copy is dropped.
    if (stored && m_editableAnnotation->hasChanges(stored)) {
        editAnnotationFinish();
    } else {
        save();
        clearEditableAnnotation();
        resetAnnotationState();
    }
    MixpanelEventsHelper::finishEvent(MixpanelEventType::ANNOTATION_EXPLODED);
}

// Asks first and deletes in the callback. The id is captured instead of the item, which may have
// been replaced by then.
void AnnotationBackend::removeAnnotation(const QUuid& id)
{
    AnnotationModel* model = annotationModel();
    if (!m_layerItemsController || !model)
        return;
    NotificationData question = NotificationService::composeNotification(notification::Type::QUESTION,
                                                                          Code::CONFIRM_DELETE, 0);
    // Escaped: a name holding "<" or "&" was read as markup, and the question showed another name.
    question.message = question.message.arg(
        NotificationService::escapedArgument(model->dataById(id, LayerItemsModel::DisplayName).toString()));
    QPointer<AnnotationBackend> self(this);
    QPointer<AnnotationModel> guarded(model);
    question.optionCallbacks[notification::YES] = [self, guarded, id]() {
        if (!self || !guarded)
            return;
        // The file names must be collected while the item is still in the model.
        const QSet<QString> files = helpers::annotation::attachmentFiles(guarded->itemById(id));
        guarded->removeItem(id);
        self->save();
        // Sent only after saving, so files are given up when the stored annotations no longer
        // refer to them.
        emit self->finalizeAttachmentsDeletions(files);
        if (self->isEditing())
            emit self->editAnnotationFinished();
        // In an add state the working copy is a new annotation, not the deleted one, so its edit
        // goes on.
        if (!isAddState(self->m_annotationState)) {
            self->clearEditableAnnotation();
            self->resetAnnotationState();
        }
        // On Dornal a selection can remain outside the ANNOTATE state, and it is cleared after the
        // deletion.
        if (Product::isDornal() && self->m_projectState != application::ProjectState::ANNOTATE)
            self->deselectAnnotation();
    };
    NotificationService::publish(question);
}

void AnnotationBackend::removeAllAnnotation()
{
    if (!m_layerItemsController)
        return;
    NotificationData question = NotificationService::composeNotification(notification::Type::QUESTION,
                                                                          Code::CONFIRM_DELETE_ALL_ANNOTATION, 0);
    QPointer<AnnotationBackend> self(this);
    question.optionCallbacks[notification::YES] = [self]() {
        // The controller is checked again because it can be replaced or removed while the question
        // is open.
        if (!self || !self->m_layerItemsController)
            return;
        // As with a single deletion, the files are collected before the items disappear.
        const QSet<QString> files = helpers::annotation::allAttachmentFiles(self->annotationModel());
        self->m_layerItemsController->clearItems();
        self->save();
        emit self->finalizeAttachmentsDeletions(files);
        // An annotation still being added is not part of the cleared items and stays open.
        if (isAddState(self->m_annotationState))
            return;
        self->clearEditableAnnotation();
        self->resetAnnotationState();
    };
    NotificationService::publish(question);
}

// Keeps the last BOUNDARY_TOPS item from being deleted: with one in the model the answer is false,
// with two it is true. Other visual types, and null, may always go.
bool AnnotationBackend::isDeletable(GeometryItem* geometryItem) const
{
    if (!geometryItem || geometryItem->visualType() != VisualGeometryType::BOUNDARY_TOPS)
        return true;
    AnnotationModel* model = annotationModel();
    // Without a model it cannot be shown that another boundary remains, so the answer is no.
    if (!model)
        return false;
    VisualTypeFilterModel<AnnotationModel> boundaries(model);
    boundaries.addAcceptedType(VisualGeometryType::BOUNDARY_TOPS);
    return boundaries.rowCount() > 1;
}
