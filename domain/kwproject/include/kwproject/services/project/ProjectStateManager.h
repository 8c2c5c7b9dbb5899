#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QList>
#include <QObject>

#include <memory>

class Project;

namespace core::entities::project {
class ProjectState;
}

namespace core::services::project {

// Holds the workspace state of one open project: owns the current state object and performs every
// switch in a fixed order (announce, create the new state, destroy the old one, enter the new one,
// announce), synchronously.
class ProjectStateManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(application::ProjectState currentState READ currentState WRITE setCurrentState NOTIFY stateChanged)
public:
    explicit ProjectStateManager(Project* project, QObject* parent = nullptr);
    ~ProjectStateManager() override;

    application::ProjectState currentState() const;
    void setCurrentState(application::ProjectState newState);

    Q_INVOKABLE void goToNextState();

signals:
    void stateAboutToBeChanged(application::ProjectState oldState, application::ProjectState newState);
    void stateChanged(application::ProjectState oldState, application::ProjectState newState);

private:
    // The tests read the current state's object and the states installed so far.
    friend struct ProjectStateManagerProbe;

    Project* project;
    QList<application::ProjectState> installed;
    std::unique_ptr<core::entities::project::ProjectState> state;
};

} // namespace core::services::project
