/*
 * Tracks which sidebar page is chosen, whether the sidebar is shown and whether a sub-page covers
 * the page, and passes the coordinates format through to the application settings. These states
 * are separate: closing the sidebar keeps the page and level.
 */
#include "dashboard/DashboardSidebarController.h"

#include "core/ApplicationSettings.h"

DashboardSidebarController::DashboardSidebarController(QObject* parent) : QObject(parent) {}

application::CoordinatesFormat DashboardSidebarController::coordinatesFormat() const
{
    return ApplicationSettings::instance()->coordinatesFormat();
}

void DashboardSidebarController::setCoordinatesFormat(application::CoordinatesFormat format)
{
    if (format == coordinatesFormat())
        return;
    ApplicationSettings::instance()->setCoordinatesFormat(format);
    emit coordinatesFormatChanged();
}

// A hidden sidebar opens on the given page. A shown one switches to a different page and stays
// open, or hides if the page is the current one. Each call also leaves the sub-page.
void DashboardSidebarController::toggle(Page page)
{
    const bool pageChangedHere = page != m_page;
    if (pageChangedHere) {
        m_page = page;
        emit pageChanged();
    }
    leaveSubPage();
    if (pageChangedHere && m_shown)
        return;
    m_shown = !m_shown;
    emit shownChanged();
}

void DashboardSidebarController::openSubPage(const QUrl& subContentUrl)
{
    m_subContentUrl = subContentUrl;
    emit subContentUrlChanged();
    if (m_level != SUB) {
        m_level = SUB;
        emit levelChanged();
    }
    // Emitted on each call, even when the same URL is opened again.
    emit subContentOpened();
}

void DashboardSidebarController::close()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
}

void DashboardSidebarController::back() { leaveSubPage(); }

bool DashboardSidebarController::leaveSubPage()
{
    if (m_level == MAIN)
        return false;
    m_level = MAIN;
    emit levelChanged();
    return true;
}
