/*
 * Keeps one connector alive while service, map view and a valid position are all set. The setters
 * of these three go through rebuild before they signal, so listeners already see the new join.
 */
#include "ProjectMapConnection.h"

#include "kwmap/MapService.h"
#include "kwmap/MapViewConnector.h"
#include "kwmapview/MapView.h"

ProjectMapConnection::ProjectMapConnection(QObject* parent) : QObject(parent) {}

// Defined here, where MapViewConnector is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
ProjectMapConnection::~ProjectMapConnection() = default;

void ProjectMapConnection::setMapService(MapService* service)
{
    if (m_service == service)
        return;
    m_service = service;
    rebuild();
    emit mapServiceChanged();
}

void ProjectMapConnection::setMap(QQuickItem* map)
{
    if (m_map == map)
        return;
    m_map = map;
    rebuild();
    emit mapChanged();
}

void ProjectMapConnection::setMapPosition(application::MapPosition position)
{
    if (m_position == position)
        return;
    m_position = position;
    rebuild();
    emit mapPositionChanged();
}

void ProjectMapConnection::setAnimated(bool animated)
{
    if (m_animated == animated)
        return;
    m_animated = animated;
    if (m_connector)
        m_connector->setAnimated(animated);
    emit animatedChanged();
}

void ProjectMapConnection::rebuild()
{
    // Replacing one connector by another leaves connected() true, so connectedChanged stays
    // silent; the old one is destroyed before its successor is built.
    const bool was = connected();
    m_connector.reset();
    auto* view = qobject_cast<MapView*>(m_map.data());
    if (m_service && view && m_position != application::MapPosition::INVALID)
    {
        m_connector = std::make_unique<MapViewConnector>(m_service, view, m_position);
        m_connector->setAnimated(m_animated);
    }
    if (was != connected())
        emit connectedChanged();
}
