#include "targeted_operations/services/TOperationService.h"

#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/TOperationBackend.h"

#include "targeted_operations/services/ZonesGridImageManager.h"

#include "kwmap/MapImageData.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/LayersListModel.h"

#include <QMutex>
#include <QTimer>

namespace tops::services {

namespace {
QMutex factoryMutex;
std::function<QObject*(const std::shared_ptr<Project>&)>& creationFactory()
{
    static std::function<QObject*(const std::shared_ptr<Project>&)> factory;
    return factory;
}

void dispose(TOperationBackend* backend)
{
    if (!backend)
        return;
    backend->disconnect();
    backend->deleteLater();
}
} // namespace

void TOperationService::setCreationBackendFactory(CreationBackendFactory factory)
{
    QMutexLocker locker(&factoryMutex);
    creationFactory() = std::move(factory);
}

TOperationService::TOperationService(corv::image::ShaderTextureImageProvider& provider, std::shared_ptr<Project> project)
    : m_provider(provider), m_project(project)
{
    if (project) {
        connect(project.get(), &Project::projectStateChanged, this, &TOperationService::onProjectStateChanged);
        connect(project.get(), &Project::selectedLayerChanged, this, &TOperationService::onSelectedLayerChanged);
        connect(project.get(), &Project::rightMapSelectedLayerChanged, this,
                &TOperationService::onRightMapSelectedLayerChanged);
    }
    connect(this, &TOperationService::backendChanged, this, &TOperationService::handBackendToCreation);
    if (LayersListModel* layers = project ? project->layersModel() : nullptr) {
        for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(layers, changed, this, &TOperationService::scheduleShownBackends);
        connect(layers, &QAbstractItemModel::modelReset, this, &TOperationService::scheduleShownBackends);
        connect(layers, &QAbstractItemModel::dataChanged, this, &TOperationService::scheduleShownBackends);
        scheduleShownBackends();
    }
}

TOperationService::~TOperationService()
{
    delete m_createOperationBackend;
}

QList<QObject*> TOperationService::shownBackends() const
{
    QList<QObject*> shown;
    for (const auto& backend : m_shownBackends)
        if (backend)
            shown.append(backend.data());
    return shown;
}

void TOperationService::scheduleShownBackends()
{
    if (std::exchange(m_shownBackendsScheduled, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_shownBackendsScheduled = false;
        updateShownBackends();
    });
}

void TOperationService::updateShownBackends()
{
    const auto project = m_project.lock();
    LayersListModel* layers = project ? project->layersModel() : nullptr;
    QList<QPointer<TOperationBackend>> next;
    bool changed = false;
    // Not while the operation wizard draws the new layer's grid and zones over the map.
    const bool inWizard = project && project->projectState() == application::ProjectState::TARGETED_OPERATION;
    if (layers && !inWizard) {
        // From the list's last row up: the map draws the later ones over the earlier ones.
        for (int row = layers->rowCount() - 1; row >= 0; --row) {
            AbstractLayer* layer = layers->itemAt(row);
            if (!layer || layer->layerType() != application::LayerType::TARGETED_OPERATION)
                continue;
            auto* withImage = qobject_cast<AbstractLayerWithImage*>(layer);
            MapImageData* picture = withImage ? withImage->mapImageData() : nullptr;
            if (picture)
                connect(picture, &MapImageData::shownByUserChanged, this, &TOperationService::scheduleShownBackends,
                        Qt::UniqueConnection);
            if (layer == layers->selectedLayer() || layer == layers->rightMapSelectedLayer() || layer->processing()
                || !layer->dataItemAvailable() || !picture || !picture->shownByUser())
                continue;
            TOperationBackend* kept = nullptr;
            for (const auto& backend : m_shownBackends)
                if (backend && backend->layer() == layer)
                    kept = backend.data();
            if (!kept) {
                kept = new TOperationBackend(m_project, layer, m_provider, this, TOperationBackend::Use::ShowOnly);
                kept->initialize();
                changed = true;
            }
            next.append(kept);
        }
    }
    for (const auto& backend : m_shownBackends) {
        if (backend && !next.contains(backend)) {
            dispose(backend);
            changed = true;
        }
    }
    changed = changed || next.size() != m_shownBackends.size();
    m_shownBackends = next;
    if (changed)
        emit shownBackendsChanged();
}

TOperationBackend* TOperationService::backend() const
{
    return m_backend.data();
}

TOperationBackend* TOperationService::comparisonModeBackend() const
{
    return m_comparisonModeBackend.data();
}

void TOperationService::setComparisonModeBackend(TOperationBackend* value)
{
    if (m_comparisonModeBackend == value)
        return;
    m_comparisonModeBackend = value;
    emit comparisonModeBackendChanged();
}

void TOperationService::handBackendToCreation()
{
    if (auto* creation = qobject_cast<CreateOperationBackend*>(m_createOperationBackend))
        creation->setOperationBackend(m_backend.data());
}

void TOperationService::onProjectStateChanged(application::ProjectState, application::ProjectState newState)
{
    scheduleShownBackends();
    QObject* previous = m_createOperationBackend;
    m_createOperationBackend = nullptr;
    if (newState == application::ProjectState::TARGETED_OPERATION) {
        CreationBackendFactory factory;
        {
            QMutexLocker locker(&factoryMutex);
            factory = creationFactory();
        }
        if (factory)
            m_createOperationBackend = factory(m_project.lock());
        else if (m_project.lock())
            m_createOperationBackend = new CreateOperationBackend();
    }
    // The old back end may be the sender of the signal that changed the state (its workflow's
    // completion handler): it goes once that delivery is over.
    if (previous)
        previous->deleteLater();
    handBackendToCreation();
    emit createOperationBackendChanged();
}

TOperationBackend* TOperationService::makeBackend(AbstractLayer* layer)
{
    auto* backend = new TOperationBackend(m_project, layer, m_provider, this);
    backend->initialize();
    return backend;
}

void TOperationService::dropBackend()
{
    if (!m_backend)
        return;
    TOperationBackend* old = m_backend;
    m_backend = nullptr;
    // The layer may stay on the map through a show-only back end, which reads the zone grid file:
    // what this one still saves is written first.
    if (ZonesGridImageManager* manager = old->zonesGridImageManager())
        manager->waitForIdle();
    // The right map showed the same layer through this back end: it must not keep a deleted object.
    if (m_comparisonModeBackend == old) {
        m_comparisonModeBackend = nullptr;
        emit comparisonModeBackendChanged();
    }
    dispose(old);
    emit backendChanged();
}

void TOperationService::onSelectedLayerChanged(AbstractLayer* layer)
{
    scheduleShownBackends();
    if (!layer || layer->layerType() != application::LayerType::TARGETED_OPERATION) {
        dropBackend();
        return;
    }
    connect(layer, &AbstractLayer::layerIsGoingToBeRemoved, this, &TOperationService::dropBackend,
            Qt::UniqueConnection);
    dropBackend();
    const auto project = m_project.lock();
    auto* created = makeBackend(project ? project->selectedLayer() : layer);
    if (created != m_backend) {
        m_backend = created;
        emit backendChanged();
    }
}

void TOperationService::replaceComparisonModeBackend(TOperationBackend* value)
{
    if (value == m_comparisonModeBackend)
        return;
    if (m_comparisonModeBackend && m_comparisonModeBackend != m_backend)
        dispose(m_comparisonModeBackend);
    m_comparisonModeBackend = value;
    emit comparisonModeBackendChanged();
}

void TOperationService::onRightMapSelectedLayerChanged(AbstractLayer* layer)
{
    scheduleShownBackends();
    if (!layer || layer->layerType() != application::LayerType::TARGETED_OPERATION) {
        if (m_comparisonModeBackend) {
            if (m_comparisonModeBackend != m_backend)
                dispose(m_comparisonModeBackend);
            m_comparisonModeBackend = nullptr;
            emit comparisonModeBackendChanged();
        }
        return;
    }
    const auto project = m_project.lock();
    AbstractLayer* left = project ? project->selectedLayer() : nullptr;
    if (!left || layer->id() == left->id()) {
        replaceComparisonModeBackend(m_backend);
        return;
    }
    replaceComparisonModeBackend(makeBackend(project->rightMapSelectedLayer()));
}

} // namespace tops::services
