#include "kwproject/entities/Project.h"

#include "common/Product.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/LoggingService.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/ProjectData.h"
#include "kwproject/helpers/ProjectAnalytics.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/helpers/ProjectGroups.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/FileCleanerService.h"
#include "kwproject/services/SnapshotService.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/MeasurementBackend.h"
#include "kwproject/services/MultiStateBackend.h"
#include "kwproject/services/project/ProjectStateManager.h"
#include "utils/Config.h"
#include "kwproject/services/project/BoundaryService.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QQmlPropertyMap>
#include <QThread>
#include <functional>

namespace {

bool isListed(application::LayerType type)
{
    return type == application::LayerType::IMAGE || type == application::LayerType::TARGETED_OPERATION;
}
} // namespace

const corv::config::Config& Project::configuration() const
{
    static const corv::config::Config none;
    return m_dependencies.applicationObjectB ? *m_dependencies.applicationObjectB : none;
}

Project::Project(ProjectData* projectData, const ProjectDependencies& dependencies)
    : AbstractProject(nullptr), m_dependencies(dependencies), m_data(projectData)
{
    m_statistics = new ProjectStatistics(this);
    m_mapOverlayController = new MapOverlayController(this);
    m_data->setParent(this);
    LoggingService::startProjectLogging(id(), name());
    m_lifetimeTimer.start();
    m_imageManager = std::make_shared<ImageManager>();
    if (auto* app = QCoreApplication::instance(); app != nullptr && m_imageManager->thread() != app->thread()) {
        m_imageManager->moveToThread(app->thread());
    }
    m_mapService = new MapService(this);
    m_snapshotService = new SnapshotService(this, this);
    m_layersModel = new LayersListModel(this);
    m_mapItemPicker = new MapItemPicker(m_mapService, this);
    MapItemPicker::ProjectAccess access;
    access.projectState = [this] { return projectState(); };
    access.geometryBeingEdited = [this] {
        return (!m_boundaryBackend.isNull() && m_boundaryBackend->editingBoundaryGeometry()) ||
               (m_annotationBackend != nullptr && m_annotationBackend->editingGeometry());
    };
    access.boundariesClickable = [this] { return m_mapOverlayController->boundariesClickable(); };
    access.boundaryItems = [this] { return m_boundaryLayer ? m_boundaryLayer->boundaryItems() : QList<LayerItem*>(); };
    // The annotations of the selected layer, while the annotation back end lets them be clicked.
    access.annotationsClickable = [this] { return m_annotationBackend != nullptr && m_annotationBackend->annotationsClickable(); };
    access.annotationItems = [this] {
        QList<LayerItem*> items;
        if (AnnotationModel* model = m_annotationBackend != nullptr ? m_annotationBackend->annotationModel() : nullptr) {
            for (AnnotationItem* item : model->annotationItems())
                items << item;
        }
        return items;
    };
    m_mapItemPicker->setProjectAccess(std::move(access));
    connect(this, &Project::projectStateChanged, m_mapOverlayController, &MapOverlayController::onProjectStateChanged);
    connect(m_layersModel, &LayersListModel::selectedLayerChanged, this, &Project::selectedLayerChanged);
    m_annotationBackend = new AnnotationBackend(m_dependencies.busyStateController, m_mapService, this);
    connect(this, &Project::projectStateChanged, m_annotationBackend, &AnnotationBackend::onProjectStateChanged);
    connect(m_annotationBackend, &AnnotationBackend::editingAboutToStart, this,
            [this] { setProjectState(application::ProjectState::ANNOTATE); });
    // The cursor the annotation mode gives the map (the cross while an annotation is added) is
    // the one the picker returns to when the pointer leaves an annotation it pointed at.
    connect(m_annotationBackend, &AnnotationBackend::annotationStateChanged, m_mapItemPicker,
            [this] { m_mapItemPicker->setDefaultMapCursor(m_mapService->mapCursor()); });
    connect(this, &Project::selectedLayerChanged, m_annotationBackend, [this] {
        AbstractLayer* layer = selectedLayer();
        m_annotationBackend->setLayerItemsController(layer ? layer->layerItemsController() : nullptr);
    });
    connect(m_layersModel, &LayersListModel::rightMapSelectedLayerChanged, this, &Project::rightMapSelectedLayerChanged);
    connect(m_layersModel, &LayersListModel::selectedLayerAboutToBeChanged, this, &Project::selectedLayerAboutToBeChanged);
    connect(m_layersModel, &LayersListModel::rightMapSelectedLayerAboutToBeChanged, this,
            &Project::rightMapSelectedLayerAboutToBeChanged);
    connect(m_data, &ProjectData::layerAdded, this, &Project::onLayerAdded);
    connect(m_data, &ProjectData::layerRemoved, this, &Project::onLayerRemoved);
    connect(m_data, &ProjectData::layerChanged, this, &Project::onLayerChanged);
    connect(m_data, &ProjectData::dataChanged, this, &Project::storeLayer);
    connect(&m_data->record(), &data::storage::Project::objectChanged, this, &Project::storeProject);
    connect(m_layersModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &Project::onLayersAboutToBeRemoved);
    connect(m_annotationBackend, &AnnotationBackend::finalizeAttachmentsDeletions, this, &Project::deleteAnnotationsAttachments);
    // The layer list shows whether the selected layer's annotations are shown; a layer whose own
    // setting changes while the back end already shows its annotations (in annotate mode) is
    // announced through its record's change.
    connect(m_annotationBackend, &AnnotationBackend::annotationDisplayStateChanged, this, [this] {
        if (AbstractLayer* layer = selectedLayer())
            m_layersModel->refreshLayer(layer->id());
    });
    connect(m_data, &ProjectData::dataChanged, m_layersModel, &LayersListModel::refreshLayer);
    // The usage record of this project, completed when it closes.
    projectAnalytics::startProjectEvent();
    m_customProperties = new QQmlPropertyMap(this);
    m_stateManager = new core::services::project::ProjectStateManager(this, this);
    connect(m_stateManager, &core::services::project::ProjectStateManager::stateChanged, this, &Project::projectStateChanged);
    connect(m_stateManager, &core::services::project::ProjectStateManager::stateAboutToBeChanged, this,
            &Project::projectStateAboutToBeChanged);
}

Project::~Project()
{
    CORV_LOG(corv::log::Debug) << "Project: Destroying...";
    disconnect(this, &Project::selectedLayerChanged, nullptr, nullptr);
    // Published per-project services live as long as the project.
    const QStringList keys = m_customProperties->keys();
    for (const QString& key : keys) {
        removeCustomProperty(key);
    }
    projectAnalytics::finishProjectEvent(*this);
    CORV_LOG(corv::log::Debug) << "Project: Destroyed.";
    // The current workspace state switches off what it switched on while the project is whole.
    delete m_stateManager;
    m_stateManager = nullptr;
    // The layer list model holds pointers to layers the data owns; were the data (an earlier
    // child) deleted first, the model would answer its views through deleted layers. It goes
    // before the children.
    delete m_layersModel;
    m_layersModel = nullptr;
}

std::unique_ptr<Project> Project::createEmptyProject(const QUuid& id, const QString& name,
                                                     const ProjectDependencies& dependencies)
{
    data::storage::Project record;
    record.setUuid(id);
    record.setName(name);
    record.setVersion(static_cast<int>(application::ProjectVersion::CURRENT));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    record.setCreationDate(now);
    record.setModificationDate(now);
    auto project = std::make_unique<Project>(new ProjectData(record), dependencies);
    project->layersModel()->setSortType(LayersListModel::CREATION_DATE_DESC);
    project->setMapDisplayMode(application::MapDisplayMode::NORMAL);
    return project;
}

QString Project::id() const
{
    const QUuid uuid = m_data->record().uuid();
    return uuid.isNull() ? QString() : uuid.toString(QUuid::WithoutBraces);
}

QString Project::name() const
{
    return m_data->record().name();
}

QString Project::description() const
{
    return m_data->record().description();
}

void Project::setName(const QString& value)
{
    if (value == m_data->record().name()) {
        return;
    }
    m_data->record().setName(value);
    emit nameChanged();
    if (!m_loading) {
        storeProject();
    }
}

void Project::setDescription(const QString& value)
{
    if (value == m_data->record().description()) {
        return;
    }
    m_data->record().setDescription(value);
    emit descriptionChanged();
    if (!m_loading) {
        storeProject();
    }
}

QString Project::assignmentName(int kind) const
{
    return helpers::projectGroups::projectGroupName(m_data->record(), static_cast<application::ProjectGroupType>(kind));
}

QSet<QString> Project::layerNames() const
{
    return m_data->imageAndOperationLayerNames() + m_data->boundaryLayerNames();
}

void Project::addLayers(const QList<AbstractLayer*>& list)
{
    if (list.isEmpty()) {
        return;
    }
    MixpanelEventsHelper::setEventProperty(application::mixpanel::MixpanelEventType::PROJECT_CLOSED,
                                           application::mixpanel::MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS,
                                           int(list.size()), MixpanelEventsHelper::PropertyUpdateMode::Add);
    for (AbstractLayer* item : list) {
        addLayer(item);
    }
    selectAndCenterLayer(list.last()->id());
}

AbstractLayer* Project::selectedLayer() const
{
    return m_layersModel != nullptr ? m_layersModel->selectedLayer() : nullptr;
}

AbstractLayer* Project::rightMapSelectedLayer() const
{
    return m_layersModel != nullptr ? m_layersModel->rightMapSelectedLayer() : nullptr;
}

BoundaryLayer* Project::boundaryLayer() const
{
    return m_boundaryLayer.data();
}

BoundaryBackend* Project::boundaryBackend() const
{
    return m_boundaryBackend.data();
}

MeasurementBackend* Project::measurementBackend() const
{
    return m_measurementBackend.data();
}

application::ProjectState Project::projectState() const
{
    return m_stateManager != nullptr ? m_stateManager->currentState() : application::ProjectState::DEFAULT;
}

void Project::setProjectState(application::ProjectState state)
{
    if (m_stateManager != nullptr) {
        m_stateManager->setCurrentState(state);
    }
}

void Project::goToNextProjectState()
{
    if (m_stateManager != nullptr) {
        m_stateManager->goToNextState();
    }
}

void Project::createBoundaryBackend()
{
    if (Product::isDornal()) {
        return;
    }
    if (m_boundaryLayer.isNull()) {
        addLayer(new BoundaryLayer(QUuid::createUuid()));
    }
    if (m_boundaryLayer.isNull()) {
        return;
    }
    setBoundaryBackend(new BoundaryBackend(m_dependencies.busyStateController, m_boundaryLayer, m_mapService));
}

void Project::setBoundaryBackend(BoundaryBackend* backend)
{
    if (backend == m_boundaryBackend) {
        return;
    }
    if (!m_boundaryBackend.isNull()) {
        m_boundaryBackend->disconnect(this);
        disconnect(m_boundaryBackend, nullptr, this, nullptr);
        m_boundaryBackend->deleteLater();
    }
    m_boundaryBackend = backend;
    if (backend != nullptr) {
        if (backend->thread() != thread()) {
            backend->moveToThread(thread());
        }
        backend->setParent(this);
        connect(backend, &BoundaryBackend::boundaryCreated, this, [](int count) {
            MixpanelEventsHelper::setEventProperty(application::mixpanel::MixpanelEventType::PROJECT_CLOSED,
                                                   application::mixpanel::MixpanelProperty::NUMBER_OF_CREATED_DATA_UNITS,
                                                   count, MixpanelEventsHelper::PropertyUpdateMode::Add);
        });
    }
    emit boundaryBackendChanged();
}

void Project::createMeasurementBackend()
{
    setMeasurementBackend(new MeasurementBackend(m_mapService, this));
}

void Project::setMeasurementBackend(MeasurementBackend* backend)
{
    if (backend == m_measurementBackend) {
        return;
    }
    if (!m_measurementBackend.isNull()) {
        disconnect(m_measurementBackend, nullptr, this, nullptr);
        m_measurementBackend->deleteLater();
    }
    m_measurementBackend = backend;
    emit measurementBackendChanged();
}

void Project::setProcessing(bool value)
{
    if (value == m_isProcessing) {
        return;
    }
    m_isProcessing = value;
    emit isProcessingChanged();
}

void Project::selectAndCenterBoundary(const QUuid& id)
{
    if (m_boundaryLayer.isNull()) {
        return;
    }
    m_boundaryLayer->selectBoundaryItem(id);
    if (LayerItem* item = m_boundaryLayer->selectedBoundaryItem(); item != nullptr && item->geometry() != nullptr) {
        m_mapService->moveMapToBounds(application::MapPosition::LEFT, item->geometry()->geoBoundingBox(), true);
    }
}

void Project::selectDefaultRightMapLayer()
{
    if (m_layersModel == nullptr || m_layersModel->layerCount() == 0) {
        return;
    }
    if (selectedLayer() == nullptr) {
        const QList<AbstractLayer*> available = m_layersModel->availableLayers();
        if (available.isEmpty()) {
            return;
        }
        setSelectedLayer(available.first()->id());
    }
    // The Dornal edition compares with its surface model; the others with the next layer that has data.
    const int row = selectedLayer() != nullptr ? m_layersModel->indexOf(selectedLayer()->id()) : -1;
    const QUuid next = Product::isDornal() ? m_layersModel->firstLayerWithAvailableDataItem(application::ImageLayerType::DSM)
                                           : m_layersModel->nextLayerWithAvailableDataItem(row);
    if (!next.isNull()) {
        setRightMapSelectedLayer(next);
    }
}

QObject* Project::busyStateController() const
{
    return m_dependencies.busyStateController;
}

void Project::selectAndCenterLayer(const QUuid& id)
{
    setSelectedLayer(id, application::MapPosition::LEFT);
    centerLayer(id);
}

void Project::centerLayer(const QUuid& id)
{
    if (AbstractLayer* item = m_data->layer(id); item != nullptr && item->bounds().isValid()) {
        m_mapService->moveMapToBounds(application::MapPosition::LEFT, item->bounds(), true);
    }
}

void Project::setSelectedLayer(const QUuid& id)
{
    setSelectedLayer(id, application::MapPosition::LEFT);
}

void Project::setRightMapSelectedLayer(const QUuid& id)
{
    setSelectedLayer(id, application::MapPosition::RIGHT);
}

void Project::notifyItemMissingData() const
{
    NotificationService::publish(NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::UNAVAILABLE_DATA_ITEM, 1));
}

void Project::setSelectedLayer(const QUuid& id, application::MapPosition map)
{
    AbstractLayer* item = id.isNull() ? nullptr : m_layersModel->layerById(id);
    if (item != nullptr && !item->dataItemAvailable()) {
        CORV_LOG(corv::log::Warning) << "Attempt to select layer with unavailable data item "
                                     << id.toString().toStdString();
        item = nullptr;
    }
    if (m_annotationBackend != nullptr && m_annotationBackend->editingAnnotation()) {
        QPointer<Project> self(this);
        m_annotationBackend->askForCancel([self, id, map](notification::Option answer) {
            if (answer == notification::YES && self)
                self->setSelectedLayer(id, map);
        });
        return;
    }
    selectLayerNow(item, map);
}

void Project::selectLayerNow(AbstractLayer* item, application::MapPosition map)
{
    if (item != nullptr) {
        emit requestMapImageUpdate(map, item);
    } else if (map == application::MapPosition::LEFT && projectState() == application::ProjectState::ANNOTATE) {
        // Only the main map's layer ends annotation mode. Leaving the comparison for annotation
        // mode clears the right map after the state has become ANNOTATE; resetting the state for
        // the right map too would throw the user, who asked to annotate, back to the default mode.
        setProjectState(application::ProjectState::DEFAULT);
    }
    if (map == application::MapPosition::RIGHT) {
        m_layersModel->setRightMapSelectedLayer(item);
    } else {
        m_layersModel->setSelectedLayer(item);
    }
    emit setSelectedLayersFinished();
    const bool right = map == application::MapPosition::RIGHT;
    if (item == nullptr) {
        CORV_LOG(corv::log::Debug) << (right ? "Right Layer selected: null" : "Layer selected: null");
    } else {
        const char* prefix = right ? "Right Layer selected: " : "Layer selected: ";
        const auto* controller = item->layerItemsController();
        CORV_LOG(corv::log::Debug) << prefix << item->displayName().toStdString() << "\n  UUID: "
                                   << item->id().toString(QUuid::WithoutBraces).toStdString()
                                   << "\n  Filename: " << item->fileName().toStdString()
                                   << "\n  Annotation filename: "
                                   << (controller != nullptr ? controller->itemsFileName().toStdString() : std::string());
    }
}

void Project::setCustomProperty(const QString& key, const QVariant& value, PropertyOwner owner)
{
    disconnect(propertyWatches.take(key));
    if (owner == PropertyOwner::PUBLISHER)
        publisherOwnedProperties.insert(key);
    else
        publisherOwnedProperties.remove(key);
    m_customProperties->insert(key, value);
    if (QObject* object = value.value<QObject*>()) {
        propertyWatches.insert(key, connect(object, &QObject::destroyed, this, [this, key] {
            propertyWatches.remove(key);
            m_customProperties->insert(key, QVariant());
            emit customPropertiesChanged();
        }));
    }
    emit customPropertiesChanged();
}

void Project::removeCustomProperty(const QString& key)
{
    disconnect(propertyWatches.take(key));
    const QVariant value = m_customProperties->value(key);
    m_customProperties->clear(key);
    // What its publisher owns is left to it: deleting it here too would delete it twice (a crash
    // when the project closes while, for instance, a segmentation outline is open).
    if (publisherOwnedProperties.remove(key))
        return;
    if (QObject* object = value.value<QObject*>()) {
        delete object;
    }
}

AbstractLayer* Project::layer(const QUuid& id) const
{
    return m_data->layer(id);
}

LayerItemsModel* Project::boundaryModel() const
{
    if (m_boundaryLayer.isNull() || m_boundaryLayer->layerItemsController() == nullptr) {
        return nullptr;
    }
    return m_boundaryLayer->layerItemsController()->itemsModel();
}

void Project::addLayer(AbstractLayer* item)
{
    if (item == nullptr) {
        return;
    }
    if (!m_data->addLayer(item)) {
        return;
    }
    if (!m_loading) {
        // The project's log names each layer made in it: when the store's record of the project is
        // lost or cut short, the store's repair takes its stray layers back from this line
        // (ProjectTraces); without it those layers would be lost with the record.
        CORV_LOG(corv::log::Notice) << "Project " << id().toStdString() << ": layer "
                                    << item->id().toString(QUuid::WithoutBraces).toStdString() << " added";
    }
    m_statistics->update();
}

void Project::removeLayer(const QUuid& id)
{
    AbstractLayer* item = m_data->layer(id);
    if (item == nullptr) {
        CORV_LOG(corv::log::Error) << "Cannot find the layer with id:" << id.toString().toStdString();
        return;
    }
    auto storage = StorageProvider::storage();
    if (!storage) {
        CORV_LOG(corv::log::Error) << "No storage available!";
        return;
    }
    std::shared_ptr<data::storage::Layer> record = storage->layer(id);
    bool removed = false;
    if (auto* asBoundary = qobject_cast<BoundaryLayer*>(item)) {
        // The boundary layer is kept as a boundary record with its items file, not as a layer
        // record: removing it as a layer would leave that record behind and bring the boundary
        // back at the next opening of the project.
        if (LayerItemsController* controller = asBoundary->layerItemsController()) {
            QStringList files = controller->previousItemsFiles();
            files << controller->itemsFileName();
            for (const QString& file : std::as_const(files)) {
                if (!file.isEmpty()) {
                    core::services::FileCleanerService::instance().removeFile(file);
                }
            }
        }
        removed = !storage->boundary(id) || storage->removeBoundary(id);
    } else {
        removed = LayerService::instance().removeLayer(item);
    }
    if (!removed) {
        emit onLayerRemoveFromStorageFailed(item->displayName());
    } else {
        // A layer whose run never produced its raster (a processing placeholder) has no image.
        if (qobject_cast<AbstractLayerWithImage*>(item) != nullptr && m_imageManager) {
            if (m_imageManager->hasGeoTiffImage(id))
                m_imageManager->removeGeoTiffImage(id);
            m_imageManager->removeQImage(id);
        }
        // Layers derived from the removed one move up a level.
        const QUuid source = record ? record->sourceLayerUuid() : QUuid();
        for (AbstractLayer* other : m_layersModel->availableLayers()) {
            auto* image = qobject_cast<ImageLayer*>(other);
            if (image != nullptr && image != item && image->sourceLayerUuid() == id) {
                image->setSourceLayerUuid(source);
            }
        }
        m_data->removeLayer(id);
        emit onLayerRemovedFromStorage(record);
    }
    m_statistics->update();
    storeProject();
    if (m_layersModel->layerCount() > 0 && selectedLayer() == nullptr) {
        const QList<AbstractLayer*> available = m_layersModel->availableLayers();
        if (!available.isEmpty()) {
            setSelectedLayer(available.first()->id());
        }
    }
}

void Project::askRemoveLayer(const QUuid& id)
{
    NotificationData question = NotificationService::composeNotification(
        notification::Type::QUESTION, notification::Code::CONFIRM_REMOVE_LAYER, 0);
    QPointer<Project> self(this);
    question.optionCallbacks[notification::YES] = [self, id]() {
        if (self)
            self->removeLayer(id);
    };
    NotificationService::publish(question);
}

QStringList Project::layerNamesForValidation() const
{
    QStringList names;
    for (const QString& name : layerNames())
        names.append(name.toLower());
    return names;
}

void Project::storeCurrentMeasurementAsAnnotation()
{
    if (m_measurementBackend.isNull() || m_measurementBackend->measurementItem() == nullptr)
        return;
    MeasurementItem* item = m_measurementBackend->takeMeasurementItem();
    if (item == nullptr) {
        CORV_LOG(corv::log::Debug) << "MeasurementItem is NULL";
        return;
    }
    // The annotation back end takes the measurement once the annotate mode is on.
    QPointer<MeasurementItem> guarded(item);
    connect(
        this, &Project::projectStateChanged, this,
        [this, guarded] {
            if (m_annotationBackend == nullptr) {
                CORV_LOG(corv::log::Error) << "Project: " << "No annotationBackend available.";
                delete guarded.data();
                return;
            }
            if (m_annotationBackend->annotationDisplayState() == application::AnnotationDisplayState::INVISIBLE)
                m_annotationBackend->setAnnotationDisplayState(application::AnnotationDisplayState::VISIBLE);
            if (guarded)
                m_annotationBackend->createAnnotationFromGeometry(guarded, qobject_cast<ImageLayer*>(selectedLayer()));
        },
        Qt::SingleShotConnection);
    setProjectState(application::ProjectState::ANNOTATE);
}

void Project::deleteAnnotationsAttachments(const QSet<QString>& filesForDeletion)
{
    if (filesForDeletion.isEmpty())
        return;
    // An attachment that another annotation still refers to stays.
    const ProjectFileList listed = ProjectService::listProjectFiles(id(), false, false, 1, 8);
    for (const QString& file : filesForDeletion)
        if (!listed.files.contains(file))
            FileService::deleteProjectDataFile(file);
}

void Project::onLayersAboutToBeRemoved(const QModelIndex&, int first, int last)
{
    if (first != last)
        return;
    AbstractLayer* removed = m_layersModel->itemAt(first);
    if (removed == nullptr)
        return;
    // A layer on its way out leaves the selection at once, without asking about an annotation
    // being edited: answering No would keep the deleted layer selected, and the maps and the
    // annotation tools would go on using it.
    if (removed == selectedLayer())
        selectLayerNow(nullptr, application::MapPosition::LEFT);
    if (removed == rightMapSelectedLayer())
        selectLayerNow(nullptr, application::MapPosition::RIGHT);
}

void Project::setBoundaryLayer(BoundaryLayer* layer)
{
    if (layer == m_boundaryLayer.data())
        return;
    if (!m_boundaryLayer.isNull())
        disconnect(m_boundaryLayer, nullptr, this, nullptr);
    m_boundaryLayer = layer;
    if (layer != nullptr) {
        connect(layer, &BoundaryLayer::fieldSizeChanged, this, &Project::storeProject);
        connect(layer, &BoundaryLayer::modelChanged, this, &Project::boundaryModelChanged);
    }
    emit boundaryModelChanged();
}

bool Project::renameLayer(const QUuid& id, const QString& newName)
{
    const QString cleaned = newName.simplified();
    const AbstractLayer* item = m_data->layer(id);
    // A name of blanks only would leave the layer with no name: a row of the layer list with no
    // text that the user cannot tell apart, and exports named by nothing. It is refused too.
    if (cleaned.isEmpty() || item == nullptr || item->displayName() == cleaned) {
        return false;
    }
    m_data->renameLayer(id, cleaned);
    return true;
}

bool Project::storeProject()
{
    // Layers added while loading are already in the record.
    if (m_loading)
        return true;
    // The two setters below announce their change to this very slot; a NaN field size counts as a
    // change every time, so without this guard storing would call itself without end.
    if (storingProject)
        return true;
    data::storage::Project& record = m_data->record();
    record.setModificationDate(QDateTime::currentDateTimeUtc());
    storingProject = true;
    // The dashboard's card shows these two without opening the project.
    if (!m_boundaryLayer.isNull())
        record.setFieldSize(m_boundaryLayer->fieldSize());
    if (m_layersModel != nullptr)
        record.setNumberOfAnnotations(m_layersModel->countLayerItems());
    storingProject = false;
    auto storage = StorageProvider::storage();
    if (!storage)
        return false;
    if (!storage->saveProject(m_data->record())) {
        emit onStoreProjectFailed();
        return false;
    }
    return true;
}

void Project::setLoading()
{
    m_loading = true;
}

void Project::finishLoading(application::ProjectState startState)
{
    m_loading = false;
    emit endProjectLoading();
    m_layersModel->updateSharedLayerItemsController();
    // The state objects live on the GUI thread: the project service enters this state there, once
    // the project has moved to it (entering it here, on the loading thread, would touch them from
    // the wrong thread).
    initialState = startState;
    setMapDisplayMode(application::MapDisplayMode::NORMAL);
    MixpanelEventsHelper::updateEventProperties(application::mixpanel::MixpanelEventType::PROJECT_CLOSED,
                                                {{application::mixpanel::MixpanelProperty::PREXISTING_LAYER_TYPES, imageLayerTypes()},
                                                 {application::mixpanel::MixpanelProperty::PROJECT_LOADING_DURATION,
                                                  qint64(m_lifetimeTimer.elapsed() / 1000)}});
}

void Project::setMapDisplayMode(application::MapDisplayMode mode)
{
    if (mode == m_mapDisplayMode) {
        return;
    }
    m_mapDisplayMode = mode;
    emit mapDisplayModeChanged(mode);
}

QVariantList Project::imageLayerTypes() const
{
    return m_data->imageLayerTypes();
}

void Project::onLayerAdded(QUuid id, AbstractLayer* item)
{
    if (item != nullptr && isListed(item->layerType())) {
        m_layersModel->addLayer(item);
    }
    if (auto* asBoundary = qobject_cast<BoundaryLayer*>(item)) {
        if (!m_boundaryLayer.isNull())
            CORV_LOG(corv::log::Error)
                << "There could be only one boundary layer per project after migration to project version"
                << QMetaEnum::fromType<application::ProjectVersion>().valueToKey(30)
                << ". Retry migration of boundaries.";
        setBoundaryLayer(asBoundary);
    }
    m_statistics->update();
    if (!m_loading)
        storeLayer(id);
    emit itemAdded(id);
    // Colour-setting changes of the selected layer go into the usage record.
    if (auto* image = qobject_cast<ImageLayer*>(item)) {
        connect(image, &ImageLayer::colorMapStorageDataChanged, this, [this, image](ColorMapData::StoragePropertyType kind) {
            if (selectedLayer() == image)
                projectAnalytics::flagColorMapChange(*image, int(kind));
        });
    }
}

ImageInformation Project::gatherImageInformationForLayer(const QUuid& id) const
{
    ImageInformation info = m_imageManager ? m_imageManager->imageInformation(id) : ImageInformation();
    // A single grey band of an index layer is the index itself.
    const auto* image = qobject_cast<const ImageLayer*>(layer(id));
    if (image && image->layerType() == application::LayerType::IMAGE &&
        image->imageLayerType() == application::ImageLayerType::INDEX && m_imageManager) {
        const auto raster = m_imageManager->geoTiffImage(id);
        if (raster && raster->bandInfos().size() == 1 && raster->bandInfos().front().type == corv::image::BandType::Gray)
            info.bandNames = QStringLiteral("Index (Gray)");
    }
    // Bought imagery whose file carries no acquisition time is credited with the year it came into
    // the project: with year 0 the information tab credited no year and the rendered maps and
    // reports printed "Contains modified Copernicus Sentinel data (0)" or "© 0 Vantor".
    if (image && image->isSatelliteLayer() && info.acquisitionYear <= 0)
        info.acquisitionYear = image->metadata().creationDate.toLocalTime().date().year();
    return info;
}

void Project::onLayerRemoved(QUuid id, application::LayerType layerType)
{
    if (layerType == application::LayerType::BOUNDARY) {
        if (!m_boundaryLayer.isNull() && m_boundaryLayer->id() == id) {
            // The back end edited the removed layer.
            setBoundaryBackend(nullptr);
        }
        if (!m_boundaryLayer.isNull() && m_boundaryLayer->id() == id) {
            setBoundaryLayer(nullptr);
        }
    } else if (isListed(layerType)) {
        m_layersModel->removeLayer(id);
    }
    m_statistics->update();
}

void Project::onLayerChanged(QUuid id, application::LayerType layerType)
{
    if (layerType == application::LayerType::BOUNDARY)
        CORV_LOG(corv::log::Error) << "Project: " << "Boundary layer couldn't be changed";
    m_layersModel->refreshLayer(id);
    m_statistics->update();
    // A rename reaches the project only here (the layer container announces it as a layer change,
    // not as a data change): without storing here, a renamed layer came back with its old name when
    // the project was opened again.
    storeLayer(id);
}

void Project::storeLayer(QUuid itemId)
{
    if (m_loading) {
        return;
    }
    AbstractLayer* item = m_data->layer(itemId);
    if (item == nullptr) {
        CORV_LOG(corv::log::Error) << "Failed to save project item, could not find project item with id: "
                                   << itemId.toString().toStdString();
        return;
    }
    const auto saved = [&itemId] {
        CORV_LOG(corv::log::Debug) << "Successfully saved project item id: " << itemId.toString().toStdString()
                                   << ", this will force project save.";
    };
    if (auto* asBoundary = qobject_cast<BoundaryLayer*>(item)) {
        const application::SaveResult result = BoundaryService::saveBoundaryLayer(asBoundary);
        if (result == application::SaveResult::FAILED) {
            emit onStoreBoundaryFailed(item->displayName());
            return;
        }
        // The record carries the boundary's field size.
        if (result == application::SaveResult::SUCCEEDED) {
            saved();
            storeProject();
        }
        return;
    }
    if (!isListed(item->layerType())) {
        CORV_LOG(corv::log::Warning) << "Skipping save of unsupported project item of type: "
                                     << QMetaEnum::fromType<application::LayerType>().valueToKey(int(item->layerType()))
                                     << " with id: " << itemId.toString().toStdString();
        return;
    }
    const application::SaveResult result = LayerService::instance().saveLayer(item);
    if (result == application::SaveResult::FAILED) {
        emit onStoreLayerFaield(item->displayName());
        return;
    }
    emit onLayerStored(itemId);
    // The record carries the count of the layers' items.
    if (result == application::SaveResult::SUCCEEDED) {
        saved();
        storeProject();
    }
}

MultiStateBackend* Project::activeBackend() const { return qobject_cast<MultiStateBackend*>(m_activeBackend.data()); }

void Project::setActiveBackend(MultiStateBackend* backend) { m_activeBackend = backend; }
