/*
 * Turns the project's selection and state signals into the creation, sharing and disposal of back
 * ends. A left map selection replaces m_backend, a right map selection either borrows that object
 * or makes its own, and a state change rebuilds the creation back end. Each backendChanged also
 * passes the left back end on to the creation back end. Replaced objects are deleted through the
 * event loop, since one of them may still be on the call stack.
 */
#include "targeted_operations/services/TOperationService.h"

#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/TOperationBackend.h"


#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/services/project/ProjectService.h"

#include <QMutex>
#include <QTimer>

namespace tops::services {

namespace {
// Guards the function returned by creationFactory(); hold it for each read or write of that
// reference.
QMutex factoryMutex;
std::function<CreateOperationBackend*(const std::shared_ptr<Project>&)>& creationFactory()
{
    static std::function<CreateOperationBackend*(const std::shared_ptr<Project>&)> factory;
    return factory;
}

// Accepts null. Deletion waits for the event loop, so a back end whose own signal led here can
// finish its call.
void dispose(TOperationBackend* backend)
{
    if (!backend)
        return;
    // Cuts what listens to the back end's signals, so nobody hears from it in the time before it
    // is deleted.
    backend->disconnect();
    backend->deleteLater();
}
} // namespace

void TOperationService::setCreationBackendFactory(CreationBackendFactory factory)
{
    QMutexLocker locker(&factoryMutex);
    creationFactory() = std::move(factory);
}

TOperationService::TOperationService(corv::image::ShaderTextureImageProvider& provider)
    : m_provider(provider)
{
    // Without a current project m_project stays empty and no project signal is connected, so the
    // service sits idle.
    const std::shared_ptr<Project> project = ProjectService::instance()->currentProject();
    m_project = project;
    if (project) {
        connect(project.get(), &Project::projectStateChanged, this, &TOperationService::onProjectStateChanged);
        connect(project.get(), &Project::selectedLayerChanged, this, &TOperationService::onSelectedLayerChanged);
        connect(project.get(), &Project::rightMapSelectedLayerChanged, this,
                &TOperationService::onRightMapSelectedLayerChanged);
    }
    // Connected before anyone outside can connect, so the creation back end already has the new
    // object when other listeners of backendChanged run.
    connect(this, &TOperationService::backendChanged, this, &TOperationService::handBackendToCreation);
}

TOperationService::~TOperationService()
{
    // The default creation back end is made without a parent, so it is deleted here. The operation
    // back ends are children of this service and go with it.
    delete m_createOperationBackend;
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
    // Only swaps the pointer; replaceComparisonModeBackend is the one that also disposes of the
    // former object.
    m_comparisonModeBackend = value;
    emit comparisonModeBackendChanged();
}

void TOperationService::handBackendToCreation()
{
    if (m_createOperationBackend)
        m_createOperationBackend->setOperationBackend(m_backend.data());
}

void TOperationService::onProjectStateChanged(application::ProjectState, application::ProjectState newState)
{
    CreateOperationBackend* previous = m_createOperationBackend;
    // Any state change retires the old creation back end; a new one is made only on entering
    // TARGETED_OPERATION.
    m_createOperationBackend = nullptr;
    if (newState == application::ProjectState::TARGETED_OPERATION) {
        CreationBackendFactory factory;
        {
            QMutexLocker locker(&factoryMutex);
            // Copied out so that the factory runs without the lock; QMutex is not recursive, and a
            // factory that set another factory would otherwise deadlock.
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
    // backendChanged may have fired before this creation back end existed, so it gets the current
    // one here, ahead of the signal that announces it.
    handBackendToCreation();
    emit createOperationBackendChanged();
}

TOperationBackend* TOperationService::makeBackend(AbstractLayer* layer)
{
    // The service becomes the parent and so the final owner.
    auto* backend = new TOperationBackend(m_project, layer, m_provider, this);
    backend->initialize();
    return backend;
}

void TOperationService::dropBackend()
{
    if (!m_backend)
        return;
    TOperationBackend* old = m_backend;
    // Cleared before any signal goes out, so listeners that read backend() see null and not the
    // object being retired.
    m_backend = nullptr;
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
    if (!layer || layer->layerType() != application::LayerType::TARGETED_OPERATION) {
        dropBackend();
        return;
    }
    connect(layer, &AbstractLayer::layerIsGoingToBeRemoved, this, &TOperationService::dropBackend);
    // Moving from one operation layer to another therefore emits backendChanged twice: first with
    // null, then with the new back end.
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
    // An object shared with the left map is still in use there, so only one made for the right map
    // is disposed of.
    if (m_comparisonModeBackend && m_comparisonModeBackend != m_backend)
        dispose(m_comparisonModeBackend);
    m_comparisonModeBackend = value;
    emit comparisonModeBackendChanged();
}

void TOperationService::onRightMapSelectedLayerChanged(AbstractLayer* layer)
{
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
    // Layer A in both maps gives one shared back end; A on the left and B on the right gives B its
    // own.
    if (!left || layer->id() == left->id()) {
        replaceComparisonModeBackend(m_backend);
        return;
    }
    // The project is non-null here, because a non-null left layer can only have come from it.
    replaceComparisonModeBackend(makeBackend(project->rightMapSelectedLayer()));
}

} // namespace tops::services
