#include "services/ApplicationPageService.h"

#include "dashboard/Dashboard.h"
#include "utils/Log.h"

namespace application::services {

ApplicationPageService::ApplicationPageService(Dashboard* dashboard) : m_dashboard(dashboard)
{
    if (!dashboard)
        return;
    connect(this, &ApplicationPageService::pageChanged, dashboard, &Dashboard::initializeFromApplicationPage);
    connect(this, &ApplicationPageService::pageChanged, dashboard->dashboardSidebarController(),
            &DashboardSidebarController::close);
}

QString ApplicationPageService::pageSource(application::ApplicationPage page)
{
    switch (page) {
    case application::ApplicationPage::LOGIN: return QStringLiteral("qrc:/Login.qml");
    case application::ApplicationPage::LOCALIZATION: return QStringLiteral("qrc:/Localization.qml");
    case application::ApplicationPage::DASHBOARD: return QStringLiteral("qrc:/Dashboard/Dashboard.qml");
    case application::ApplicationPage::PROJECT: return QStringLiteral("qrc:/ProjectView.qml");
    case application::ApplicationPage::GETTING_STARTED: return QStringLiteral("qrc:/GettingStarted.qml");
    default: return {};
    }
}

void ApplicationPageService::setCurrentPage(application::ApplicationPage page)
{
    if (page == m_page)
        return;
    const application::ApplicationPage previous = m_page;
    m_page = page;
    emit pageChanged(page);
    if (previous == application::ApplicationPage::INVALID)
        emit firstPageReached();
    const QString source = pageSource(page);
    if (!source.isEmpty() && source != m_source) {
        m_source = source;
        CORV_LOG(corv::log::Notice) << "ApplicationPageService: showing " << m_source.toStdString();
        emit currentPageSourceChanged();
    }
}

} // namespace application::services
