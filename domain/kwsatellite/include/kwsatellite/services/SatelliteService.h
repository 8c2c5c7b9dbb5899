#pragma once

#include "cloud/interfaces/AuthenticationProviderInterface.h"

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

// Relays the edits and removals of the project's boundaries, following the project's boundary
// back end when it is replaced.
class BoundaryChangeListener : public QObject {
    Q_OBJECT
public:
    explicit BoundaryChangeListener(Project* project, QObject* parent = nullptr);

signals:
    void boundaryModified(const QUuid& id);
    void boundaryRemoved(const QUuid& id);

private:
    void follow();

    QPointer<Project> m_project;
    QList<QMetaObject::Connection> m_connections;
};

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
    // The name other parts of the program use for init.
    void initialize(cloud::interfaces::AuthenticationProviderInterface* provider) { init(provider); }

    std::shared_ptr<SatelliteDataManager> dataManager() const { return m_dataManager; }
    std::shared_ptr<MixpanelEventGenerator> eventGenerator() const { return m_eventGenerator; }
    // The temporary folder followed by "/", or empty (logged) when there is none.
    QString temporaryFolderPath() const;
    BoundaryChangeListener* boundaryChangeListener() const { return m_boundaryListener.get(); }

private:
    SatelliteService() = default;
    void onCurrentProjectChanged();

    cloud::interfaces::AuthenticationProviderInterface* m_provider = nullptr;
    std::unique_ptr<QTemporaryDir> m_temporaryDir;
    std::shared_ptr<SatelliteDataManager> m_dataManager;
    std::shared_ptr<api::KwSatelliteAPI> m_api;
    std::shared_ptr<MixpanelEventGenerator> m_eventGenerator;
    std::unique_ptr<BoundaryChangeListener> m_boundaryListener;
    bool m_connected = false;
};

} // namespace kwsatellite::services
