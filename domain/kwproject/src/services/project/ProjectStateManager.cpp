#include "kwproject/services/project/ProjectStateManager.h"

#include "kwproject/entities/project/ProjectStates.h"
#include "core/EnumNames.h"
#include "utils/Log.h"

#include <string>

namespace core::services::project {

namespace {
std::string nameOf(application::ProjectState value)
{
    return application::projectStateName(value).toStdString();
}
} // namespace

ProjectStateManager::ProjectStateManager(Project* owner, QObject* parent)
    : QObject(parent), project(owner),
      state(std::make_unique<core::entities::project::ProjectState>(owner, application::ProjectState::INVALID,
                                                                    application::ProjectState::INVALID))
{
    installed.append(application::ProjectState::INVALID);
}

ProjectStateManager::~ProjectStateManager() = default;

application::ProjectState ProjectStateManager::currentState() const
{
    return state->state;
}

void ProjectStateManager::setCurrentState(application::ProjectState newState)
{
    const application::ProjectState oldState = state->state;
    if (newState == oldState)
        return;
    emit stateAboutToBeChanged(oldState, newState);
    CORV_LOG(corv::log::Info) << "Project state is going to be changed from " << nameOf(oldState) << " to "
                              << nameOf(newState);
    auto next = core::entities::project::ProjectState::create(project, installed.last(), newState);
    // A switch asked for while the project loads on a worker thread would leave the state, and the
    // connections it makes, on that thread: it lives where its manager does.
    if (next->thread() != thread())
        next->moveToThread(thread());
    // The old state goes before the new one is entered.
    std::swap(state, next);
    next.reset();
    state->enter();
    installed.append(newState);
    emit stateChanged(oldState, newState);
}

void ProjectStateManager::goToNextState()
{
    // May destroy the state object: nothing of it is touched afterwards.
    state->goToNextState();
}

} // namespace core::services::project
