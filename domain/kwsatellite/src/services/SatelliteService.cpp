#include "kwsatellite/services/SatelliteService.h"

#include "kwsatellite/api/KwSatelliteAPI.h"
#include "kwsatellite/services/MixpanelEventGenerator.h"
#include "kwsatellite/services/OrdersMonitor.h"
#include "kwsatellite/services/SatelliteDataManager.h"

#include "core/ApplicationPaths.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QCoreApplication>

namespace kwsatellite::services {

namespace {
const char* const kLog = "SatelliteService: ";
const QString kOrdersMonitor = QStringLiteral("ordersMonitor");
} // namespace

SatelliteService* SatelliteService::instance()
{
    static SatelliteService* service = new SatelliteService;
    return service;
}

SatelliteService::~SatelliteService()
{
    m_boundaryCreationMode.reset();
    m_boundaryListener.reset();
    m_eventGenerator.reset();
    m_api.reset();
    m_dataManager.reset();
    m_temporaryDir.reset();
}

void SatelliteService::init(cloud::interfaces::AuthenticationProviderInterface* provider)
{
    m_provider = provider;
    m_dataManager = std::make_shared<SatelliteDataManager>(provider);
    m_api = std::make_shared<api::KwSatelliteAPI>(provider);
    m_eventGenerator = std::make_shared<MixpanelEventGenerator>(m_dataManager);
    m_api->getSettings(this, [](api::Settings settings) { api::setCurrentSettings(settings); });

    auto folder = std::make_unique<QTemporaryDir>(ApplicationPaths::systemTempPath() + QStringLiteral("-satellite-XXXXXX"));
    m_temporaryDir = std::move(folder);
    CORV_LOG(corv::log::Debug) << "SatelliteService: created temporary folder " << m_temporaryDir->path().toStdString();

    if (!m_connected) {
        m_connected = true;
        connect(ProjectService::instance(), &ProjectService::currentProjectChanged, this,
                &SatelliteService::onCurrentProjectChanged);
        // The folder is removed with its files when the application quits: the service itself is
        // never deleted, so without this every run would leave its folder of downloaded previews
        // and order files behind in the system's temporary folder.
        if (QCoreApplication* application = QCoreApplication::instance())
            connect(application, &QCoreApplication::aboutToQuit, this, [this] { m_temporaryDir.reset(); });
    }
    // A new sign-in while a project is open: the project's monitor and boundary listener are
    // renewed now. Left to the next project change, the monitor would go on polling with the old
    // sign-in's data manager and a boundary edit would clear the old manager's cache, so the new
    // one would keep showing the search results (dates, previews, prices) of a boundary's old
    // shape after the boundary has been edited.
    if (ProjectService::instance()->currentProject())
        onCurrentProjectChanged();
}

void SatelliteService::onCurrentProjectChanged()
{
    auto project = ProjectService::instance()->currentProject();
    if (project) {
        // The project deletes what is published on it when it closes, so nothing polls for it then.
        project->removeCustomProperty(kOrdersMonitor);
        auto* monitor = new OrdersMonitor(m_dataManager);
        project->setCustomProperty(kOrdersMonitor, QVariant::fromValue(static_cast<QObject*>(monitor)));
    }
    if (project && m_dataManager) {
        m_boundaryListener = std::make_unique<BoundaryChangeListener>(project);
        connect(m_boundaryListener.get(), &BoundaryChangeListener::boundaryModified, m_dataManager.get(),
                &SatelliteDataManager::clearCacheForBoundary);
        connect(m_boundaryListener.get(), &BoundaryChangeListener::boundaryRemoved, m_dataManager.get(),
                &SatelliteDataManager::clearCacheForBoundary);
    } else {
        m_boundaryListener.reset();
    }
}

void SatelliteService::startBoundaryCreation(Resolution resolution)
{
    m_boundaryCreationMode = std::make_unique<BoundaryCreationModeBackend>();
    m_boundaryCreationMode->setResolution(resolution);
    m_boundaryCreationMode->start();
}

Resolution SatelliteService::boundaryCreationResolution() const
{
    return m_boundaryCreationMode ? m_boundaryCreationMode->resolution() : Resolution::STANDARD;
}

bool SatelliteService::boundaryCreationEntered() const
{
    return m_boundaryCreationMode && m_boundaryCreationMode->boundaryCreated();
}

void SatelliteService::resetBoundaryCreationMode()
{
    m_boundaryCreationMode.reset();
}

QString SatelliteService::temporaryFolderPath() const
{
    if (!m_temporaryDir || !m_temporaryDir->isValid()) {
        CORV_LOG(corv::log::Error) << kLog << "temporary folder not available.";
        return {};
    }
    return m_temporaryDir->path() + QLatin1Char('/');
}

} // namespace kwsatellite::services
