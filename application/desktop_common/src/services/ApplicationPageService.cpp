/*
 * Switches the application between pages: the new page is stored, then announced to the dashboard,
 * and only then is the QML source changed, so the dashboard is set up before the source change is
 * announced.
 */
#include "services/ApplicationPageService.h"

#include "dashboard/Dashboard.h"

namespace application::services {

namespace {

// The QML file of a page; empty for INVALID and unknown values.
QString pageSource(application::ApplicationPage page)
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

} // namespace

ApplicationPageService::ApplicationPageService(Dashboard* dashboard) : m_dashboard(dashboard)
{
    if (!dashboard)
        return;
    // Directly connected slots run in the order of connection, so the dashboard is initialized
    // before its sidebar closes.
    connect(this, &ApplicationPageService::pageChanged, dashboard, &Dashboard::initializeFromApplicationPage);
    connect(this, &ApplicationPageService::pageChanged, dashboard->dashboardSidebarController(),
            &DashboardSidebarController::close);
}

void ApplicationPageService::setCurrentPage(application::ApplicationPage page)
{
    if (page == m_currentPage)
        return;
    const application::ApplicationPage previous = m_currentPage;
    // Set before the signals, so that a slot reading currentPage() gets the new page.
    m_currentPage = page;
    emit pageChanged(page);
    if (previous == application::ApplicationPage::INVALID)
        emit firstPageReached();
    const QString source = pageSource(page);
    // A page without a QML file leaves the last source in place.
    if (!source.isEmpty() && source != m_currentPageSource) {
        m_currentPageSource = source;
        emit currentPageSourceChanged();
    }
}

} // namespace application::services
