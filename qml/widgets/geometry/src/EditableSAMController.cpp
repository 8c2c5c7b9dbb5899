/*
 * Edits an item whose polygons come from a segmentation pipeline instead of from points set by
 * hand. Prompts collect in the subsets manager; its update signal lands in onSubsetsUpdated, which
 * writes the resulting polygons into the item and announces them. The input handler, which is
 * given the map item picker and the manager, is replaced when the item or the adding state
 * changes. Cancelling also runs through the manager: clearing it leads to an empty update, and
 * that update ends the editing.
 */
#include "geometrywidgets/EditableSAMController.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwsam/MixpanelEventGenerator.h"
#include "kwsam/SAMPipeline.h"
#include "kwsam/SAMService.h"
#include "kwsam/SegmentationSubsetsManager.h"
#include "kwsam/UserInputHandler.h"
#include "spatial/RTree.h"

#include <QQmlPropertyMap>

EditableSAMControllerImpl::EditableSAMControllerImpl(QObject* parent)
    : EditableSAMControllerImpl(kwsam::SAMService::pipeline(), parent)
{
}

EditableSAMControllerImpl::EditableSAMControllerImpl(std::shared_ptr<kwsam::SAMPipeline> pipeline, QObject* parent)
    : EditableGeometryItemControllerBaseImpl(parent)
    , m_pipeline(std::move(pipeline))
    , m_subsetsManager(std::make_shared<kwsam::SegmentationSubsetsManager>(m_pipeline))
{
    connect(this, &EditableSAMControllerImpl::polygonsChanged, this, &EditableSAMControllerImpl::updateVisibility);
    // The pipeline may be null, here and in later uses; visibility then does not follow its ready
    // state.
    if (m_pipeline)
        connect(m_pipeline.get(), &kwsam::SAMPipeline::isReadyChanged, this, &EditableSAMControllerImpl::updateVisibility);
    updateVisibility();

    kwsam::SegmentationSubsetsManager* manager = m_subsetsManager.get();
    connect(manager, &kwsam::SegmentationSubsetsManager::positivePromptsChanged, this,
            &EditableSAMControllerImpl::positivePromptsChanged);
    connect(manager, &kwsam::SegmentationSubsetsManager::negativePromptsChanged, this,
            &EditableSAMControllerImpl::negativePromptsChanged);
    connect(manager, &kwsam::SegmentationSubsetsManager::subsetsUpdated, this, &EditableSAMControllerImpl::onSubsetsUpdated);

    if (const auto project = ProjectService::instance()->currentProject()) {
        // Publishes this object on the project under a fixed name. The cast to QObject* matters:
        // the destructor reads the entry back as that type to see whether it is still its own.
        project->setCustomProperty(QString::fromLatin1(kCustomPropertyName), QVariant::fromValue(static_cast<QObject*>(this)),
                                   Project::PropertyOwner::PUBLISHER);
        if (AbstractLayer* layer = project->selectedLayer()) {
            // The origin is taken once, from the centre of the layer selected at construction; a
            // later change of layer does not move it.
            const QGeoCoordinate origin = layer->bounds().center();
            if (origin != m_promptsOrigin) {
                m_promptsOrigin = origin;
                emit promptsOriginChanged();
            }
        }
    }

    connect(this, &EditableGeometryItemControllerBaseImpl::editableGeometryItemChanged, this,
            &EditableSAMControllerImpl::onItemChanged);
    connect(this, &EditableGeometryItemControllerBaseImpl::addingSubGeometryChanged, this,
            &EditableSAMControllerImpl::updateMapItemPickerConnection);
    connect(this, &EditableSAMControllerImpl::removingSelectedPossibleChanged, this,
            &EditableSAMControllerImpl::updateEditingTool);
    connect(this, &EditableGeometryItemControllerBaseImpl::addingSubGeometryChanged, this,
            &EditableSAMControllerImpl::updateEditingTool);
}

EditableSAMControllerImpl::~EditableSAMControllerImpl()
{
    if (m_pipeline) {
        if (const auto generator = m_pipeline->mixpanelEventGenerator())
            generator->endSession();
    }
    // The next implementation may already have published itself: only this object's entry goes.
    if (const auto project = ProjectService::instance()->currentProject()) {
        const QString name = QString::fromLatin1(kCustomPropertyName);
        QQmlPropertyMap* properties = project->customProperties();
        if (properties && properties->value(name).value<QObject*>() == this)
            project->setCustomProperty(name, QVariant());
    }
    // The manager is shared with the input handler and the event generator and may outlive the
    // reset below. Without the disconnect its signals could still arrive while this object is
    // being taken down.
    disconnect(m_subsetsManager.get(), nullptr, this, nullptr);
    m_inputHandler.reset();
    m_subsetsManager.reset();
}

QList<QGeoPolygon> EditableSAMControllerImpl::completedPolygons() const
{
    return m_subsetsManager->completedPolygons();
}

QList<QGeoPolygon> EditableSAMControllerImpl::processingPolygons() const
{
    return m_subsetsManager->processingPolygons();
}

std::shared_ptr<const helpers::trees::RTree> EditableSAMControllerImpl::positivePrompts() const
{
    return m_subsetsManager->positivePrompts();
}

std::shared_ptr<const helpers::trees::RTree> EditableSAMControllerImpl::negativePrompts() const
{
    return m_subsetsManager->negativePrompts();
}

void EditableSAMControllerImpl::updateVisibility()
{
    // Without a pipeline the visibility keeps whatever value it has.
    if (!m_pipeline)
        return;
    // The tool bar stays hidden until segmentation has produced something.
    m_settings.setIsVisible(m_pipeline->isReady() &&
                            (!completedPolygons().isEmpty() || !processingPolygons().isEmpty()));
}

void EditableSAMControllerImpl::onSubsetsUpdated(const QList<QGeoPolygon>& polygons, const QGeoRectangle& bbox,
                                                 int selectedIndex)
{
    // The index and the validator follow the manager even when there is no item; only the writing
    // of polygons needs one.
    setPolygonIndex(selectedIndex);
    rebuildValidator();
    if (!m_item)
        return;
    if (!polygons.isEmpty()) {
        m_item->setGeoPolygons(polygons);
    } else {
        // An empty update has two meanings. After a cancel request it ends the editing and leaves
        // the item's polygons as they are; otherwise it means that the last subset is gone and the
        // shape is cleared.
        if (cancelRequested) {
            cancelRequested = false;
            emit editGeometryCanceled();
            return;
        }
        // A cleared item holds one empty polygon rather than an empty list, which is why
        // onItemChanged tests the perimeter as well as the list.
        m_item->setGeoPolygons({QGeoPolygon()});
    }
    m_customBoundingBox = bbox;
    emit customBoundingBoxChanged();
    // Comes last because updateVisibility runs from it, and listeners then find the item and the
    // bounding box already up to date.
    emit polygonsChanged();
}

void EditableSAMControllerImpl::onItemChanged()
{
    // Listeners are told even when the handler goes away, so that none keeps using the old one.
    if (!m_item) {
        m_inputHandler.reset();
        emit userInputHandlerChanged();
        return;
    }
    m_adding = 0;
    const QList<QGeoPolygon>& polygons = m_item->geoPolygons();
    if (!polygons.isEmpty() && !polygons.first().perimeter().isEmpty()) {
        // Editing an existing segmented shape starts from a prompt on it. An item may hold one empty
        // polygon (a cleared shape is written that way); first() of its empty perimeter would crash.
        m_subsetsManager->addPrompt(kwsam::MapPrompt{polygons.first().perimeter().first(), 1});
        emit positivePromptsChanged();
    }
    // Must come before the session starts, since startSession is handed the input handler created
    // here.
    updateMapItemPickerConnection();
    if (m_pipeline) {
        if (const auto generator = m_pipeline->mixpanelEventGenerator())
            generator->startSession(m_inputHandler, m_subsetsManager);
    }
}

void EditableSAMControllerImpl::updateMapItemPickerConnection()
{
    // The new handler is complete before the old one is released, so m_inputHandler changes from
    // one to the other without being null in between.
    auto handler = std::make_shared<kwsam::UserInputHandler>(m_picker.data(),
                                                             m_subsetsManager);
    m_inputHandler = std::move(handler);
    emit userInputHandlerChanged();
}

void EditableSAMControllerImpl::cancelEditing()
{
    // Set before the clear, because onSubsetsUpdated reads it and the code counts on the empty
    // update arriving inside the clearSubsets call. With an item, that update resets the flag and
    // emits the cancel, and the test below then finds nothing left to do.
    cancelRequested = true;
    // The clear ends in the empty update, which ends the editing.
    m_subsetsManager->clearSubsets();
    // Without an item the update stops before it reaches the cancel: the cancel ends the editing
    // here, once. Left set, the request would end a later editing at its first empty update.
    if (cancelRequested) {
        cancelRequested = false;
        emit editGeometryCanceled();
    }
}

void EditableSAMControllerImpl::removeLastSubset()
{
    // The removal reports the new top, or the empty update when none is left.
    m_subsetsManager->removeLastSubset();
}

void EditableSAMControllerImpl::removeSelected()
{
    // With nothing being processed the last subset is the empty one after a finished object:
    // that object goes with it.
    const bool nothingProcessing = processingPolygons().isEmpty();
    // Whether anything is processing was read before this call, because the removal itself can
    // change the answer. With a finished object and the empty subset after it, two removals run;
    // with an object still in progress, only one.
    removeLastSubset();
    if (nothingProcessing)
        removeLastSubset();
}

QGeoPolygon EditableSAMControllerImpl::selectedGeometry() const
{
    return EditableGeometryItemControllerBaseImpl::selectedGeometry();
}

QGeoCoordinate EditableSAMControllerImpl::anchorCoordinate() const
{
    return highestCoordinate(selectedGeometry().perimeter());
}

bool EditableSAMControllerImpl::canAccept() const
{
    // Nothing is ever added point by point: the item's validity decides.
    return m_item && m_item->valid();
}

void EditableSAMControllerImpl::updateProperties()
{
    // The constructor connects this signal to updateEditingTool, so the tool bar is refreshed
    // before the base class updates its properties.
    emit removingSelectedPossibleChanged();
    EditableGeometryItemControllerBaseImpl::updateProperties();
}

void EditableSAMControllerImpl::updateEditingTool()
{
    // The base class runs first; the fixed values below then override it, as single parts and
    // holes are not drawn by hand here.
    EditableGeometryItemControllerBaseImpl::updateEditingTool();
    m_settings.setDragableArrowVisible(false);
    m_settings.setAddingHoleEnabled(false);
    m_settings.setAddingHoleVisible(false);
    m_settings.setAddingSubPolygonEnabled(false);
    m_settings.setMeasurementsVisible(false);
    // The button stays enabled and its visibility alone carries the condition: it shows while
    // there is at least one processing or completed polygon.
    m_settings.setRemovingSelectedEnabled(true);
    m_settings.setRemovingSelectedVisible(!processingPolygons().isEmpty() || !completedPolygons().isEmpty());
}
