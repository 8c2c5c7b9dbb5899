#pragma once

#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "kwsatellite/SatelliteEnums.h"
#include "kwsatellite/services/BoundaryChangeListener.h"
#include "kwsatellite/services/BoundaryCreationModeBackend.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class Project;

namespace kwsatellite::api {
class KwSatelliteAPI;
}

namespace kwsatellite::services {

class SatelliteDataManager;
class MixpanelEventGenerator;

// The process-wide satellite service: after each sign-in it makes the data manager, its own
// client for the service settings, the analytics event generator and a fresh temporary folder
// for downloaded previews and order files; per open project the orders monitor and the boundary
// change listener.
class SatelliteService : public QObject {
    Q_OBJECT
public:
    static SatelliteService* instance();
    ~SatelliteService() override;

    void init(cloud::interfaces::AuthenticationProviderInterface* provider);

    std::shared_ptr<SatelliteDataManager> dataManager() const { return m_dataManager; }
    std::shared_ptr<MixpanelEventGenerator> eventGenerator() const { return m_eventGenerator; }
    // The temporary folder followed by "/", or empty (logged) when there is none.
    QString temporaryFolderPath() const;

    // Drawing a boundary from the satellite screens: a new mode for every drawing, kept until
    // reset so that the screens can ask what it was for and whether a boundary was made.
    void startBoundaryCreation(Resolution resolution);
    Resolution boundaryCreationResolution() const;
    bool hasBoundaryCreationMode() const { return m_boundaryCreationMode != nullptr; }
    bool boundaryCreationEntered() const;
    void resetBoundaryCreationMode();

private:
    friend struct SatelliteServiceProbe;
    SatelliteService() = default;
    void onCurrentProjectChanged();

    cloud::interfaces::AuthenticationProviderInterface* m_provider = nullptr;
    std::unique_ptr<QTemporaryDir> m_temporaryDir;
    std::shared_ptr<SatelliteDataManager> m_dataManager;
    std::shared_ptr<api::KwSatelliteAPI> m_api;
    std::shared_ptr<MixpanelEventGenerator> m_eventGenerator;
    std::unique_ptr<BoundaryChangeListener> m_boundaryListener;
    std::unique_ptr<BoundaryCreationModeBackend> m_boundaryCreationMode;
    bool m_connected = false;
};

} // namespace kwsatellite::services
