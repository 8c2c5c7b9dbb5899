#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QUuid>

#include <memory>

class Project;

namespace kwsatellite::services {

// Relays the edits and removals of boundaries made in the BOUNDARY state entered from anywhere
// but the satellite screens (boundaries drawn from those screens never reach it).
class BoundaryChangeListener : public QObject {
    Q_OBJECT
public:
    explicit BoundaryChangeListener(std::shared_ptr<Project> project, QObject* parent = nullptr);

signals:
    void boundaryModified(const QUuid& id);
    void boundaryRemoved(const QUuid& id);

private slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);

private:
    std::shared_ptr<Project> m_project;
};

} // namespace kwsatellite::services
