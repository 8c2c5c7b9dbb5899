#include "kwsatellite/services/BoundaryCreationModeBackend.h"

#include "kwsatellite/helpers/BoundaryCreationMessageHandler.h"

#include "kwproject/entities/Project.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

namespace kwsatellite::services {

namespace {
const char* const kLog = "BoundaryCreationModeBackend: ";
} // namespace

BoundaryCreationModeBackend::BoundaryCreationModeBackend(QObject* parent) : QObject(parent)
{
    connect(this, &BoundaryCreationModeBackend::statusMessageCodeChanged, this, [this] {
        if (statusMessageCode == statusMessage::Code::NONE)
            StatusMessageService::clear();
        else
            StatusMessageData::fromCode(statusMessageCode).show();
    });
}

BoundaryCreationModeBackend::~BoundaryCreationModeBackend()
{
    m_messageHandler.reset();
}

void BoundaryCreationModeBackend::start()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << kLog << "Missing project.";
        return;
    }
    connect(project.get(), &Project::projectStateChanged, this, &BoundaryCreationModeBackend::enterBoundaryCreationState,
            Qt::SingleShotConnection);
    project->setProjectState(application::ProjectState::BOUNDARY);
}

void BoundaryCreationModeBackend::setStatusMessageCode(statusMessage::Code code)
{
    if (code == statusMessageCode)
        return;
    statusMessageCode = code;
    emit statusMessageCodeChanged();
}

void BoundaryCreationModeBackend::releaseMessageHandler()
{
    if (!m_messageHandler)
        return;
    m_messageHandler->disconnectFromBoundaryBackend();
    m_messageHandler->disconnect(this);
    m_messageHandler.reset();
}

void BoundaryCreationModeBackend::enterBoundaryCreationState(application::ProjectState, application::ProjectState)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << kLog << "Missing project.";
        return;
    }
    BoundaryBackend* backend = project->boundaryBackend();
    if (!backend) {
        // Nothing could be connected, so no editingFinished would ever end the mode: staying in
        // BOUNDARY would leave the user in a drawing mode with no way out; the satellite screens
        // return instead.
        CORV_LOG(corv::log::Error) << kLog << "Missing boundaryBackend.";
        project->setProjectState(application::ProjectState::SATELLITE_IMPORT);
        return;
    }
    m_backend = backend;
    connect(backend, &BoundaryBackend::editingFinished, this, &BoundaryCreationModeBackend::exitBoundaryCreationState,
            Qt::SingleShotConnection);
    connect(backend, &BoundaryBackend::boundaryCreated, this, [this](int) { m_boundaryCreated = true; });

    releaseMessageHandler();
    m_messageHandler = std::make_unique<helpers::BoundaryCreationMessageHandler>(backend, m_resolution);
    connect(m_messageHandler.get(), &helpers::BoundaryCreationMessageHandler::validationStatusChanged, this,
            &BoundaryCreationModeBackend::setStatusMessageCode);
    m_messageHandler->connectToBoundaryBackend();

    if (MapOverlayController* overlay = project->mapOverlayController())
        overlay->setBoundariesClickEnabled(false);
    backend->setAddingHolesDisabled(true);
    backend->setTrimEnabled(false);
    backend->addBoundaryStart(geometry::VisualGeometryType::BOUNDARY);
}

void BoundaryCreationModeBackend::exitBoundaryCreationState()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << kLog << "Missing project.";
        // The project has gone (closed while drawing): its handler and status message are
        // released here, or the handler would keep a dangling back end and the status would
        // stay on screen over the next project.
        releaseMessageHandler();
        setStatusMessageCode(statusMessage::Code::NONE);
        return;
    }
    // The boundary state may already have dropped the project's back end on the same editingFinished:
    // the one set up at entry is restored, else the status and handler would outlive the mode.
    BoundaryBackend* backend = m_backend ? m_backend.data() : project->boundaryBackend();
    if (!backend)
        CORV_LOG(corv::log::Error) << kLog << "Missing boundaryBackend.";
    // Whatever became of the boundary back end, the mode's own set-up is undone and the
    // satellite screens come back.
    releaseMessageHandler();
    setStatusMessageCode(statusMessage::Code::NONE);
    if (backend) {
        backend->setAddingHolesDisabled(false);
        backend->setTrimEnabled(true);
    }
    project->setProjectState(application::ProjectState::SATELLITE_IMPORT);
}

} // namespace kwsatellite::services
