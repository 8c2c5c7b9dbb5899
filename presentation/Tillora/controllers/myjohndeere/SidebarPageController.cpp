#include "SidebarPageController.h"

#include "MyJohnDeereController.h"

namespace tellan::controllers {

using myjohndeere::entities::SidebarPageState;

SidebarPageController::SidebarPageController(QObject* parent) : QObject(parent)
{
    connect(this, &SidebarPageController::mjdControllerChanged, this, &SidebarPageController::rebind);
}

void SidebarPageController::setMjdController(MyJohnDeereController* controller)
{
    if (m_mjdController == controller)
        return;
    if (m_mjdController) {
        m_mjdController->disconnect(this);
        disconnect(this, &SidebarPageController::pageStateChanged, m_mjdController, nullptr);
    }
    m_mjdController = controller;
    emit mjdControllerChanged();
}

void SidebarPageController::setPageState(SidebarPageState state)
{
    if (m_pageState == state)
        return;
    m_pageState = state;
    emit pageStateChanged(state);
}

void SidebarPageController::rebind()
{
    MyJohnDeereController* controller = m_mjdController;
    if (!controller)
        return;
    connect(controller, &MyJohnDeereController::loggedOutJohnDeere, this, [this] { setPageState(SidebarPageState::LOGIN); });
    connect(controller, &MyJohnDeereController::uploadFinished, this,
            [this] { setPageState(SidebarPageState::TARGET_SELECTION); });
    connect(controller, &MyJohnDeereController::authorized, this,
            [this] { setPageState(SidebarPageState::TARGET_SELECTION); });
    for (auto signal : {&MyJohnDeereController::isOnlineChanged, &MyJohnDeereController::isAuthProviderValidChanged,
                        &MyJohnDeereController::selectedTargetsChanged})
        connect(controller, signal, this, &SidebarPageController::canGoToNextPageChanged);
    connect(controller, &MyJohnDeereController::selectedOrganizationChanged, this,
            &SidebarPageController::hasInvalidPermissionsChanged);
    connect(this, &SidebarPageController::pageStateChanged, this, &SidebarPageController::canGoToNextPageChanged);
    connect(this, &SidebarPageController::pageStateChanged, controller, &MyJohnDeereController::onSidebarPageStateChanged);
    setPageState(controller->isAuthenticated() ? SidebarPageState::TARGET_SELECTION : SidebarPageState::LOGIN);
}

bool SidebarPageController::canGoToNextPage() const
{
    if (!m_mjdController)
        return false;
    switch (m_pageState) {
    case SidebarPageState::LOGIN: return m_mjdController->isAuthProviderValid();
    case SidebarPageState::TARGET_SELECTION:
        return m_mjdController->isOnline() && m_mjdController->areTargetsSelected() && !m_mjdController->hasInvalidPermissions();
    case SidebarPageState::OPERATION_SELECTION:
        return m_mjdController->isOnline() && m_mjdController->layers() && m_mjdController->layers()->rowCount() > 0;
    default: return m_mjdController->isOnline();
    }
}

bool SidebarPageController::hasInvalidPermissions() const
{
    return m_mjdController && m_mjdController->hasInvalidPermissions();
}

} // namespace tellan::controllers
