#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwmap/MapService.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MapViewConnector;

// Joins a map view of the project page to the open project's map service at a map position: the
// view answers the service's move, zoom and viewport requests and reports its own changes. A new
// service, view or position replaces the join.
class ProjectMapConnection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MapService* mapService READ mapService WRITE setMapService NOTIFY mapServiceChanged)
    Q_PROPERTY(QQuickItem* map READ map WRITE setMap NOTIFY mapChanged)
    Q_PROPERTY(application::MapPosition mapPosition READ mapPosition WRITE setMapPosition NOTIFY mapPositionChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    // Whether the service's centre and zoom requests glide rather than jump.
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
public:
    explicit ProjectMapConnection(QObject* parent = nullptr);
    ~ProjectMapConnection() override;

    MapService* mapService() const { return m_service; }
    void setMapService(MapService* service);
    QQuickItem* map() const { return m_map; }
    void setMap(QQuickItem* map);
    application::MapPosition mapPosition() const { return m_position; }
    void setMapPosition(application::MapPosition position);
    bool connected() const { return m_connector != nullptr; }
    bool animated() const { return m_animated; }
    void setAnimated(bool animated);

signals:
    void mapServiceChanged();
    void mapChanged();
    void mapPositionChanged();
    void connectedChanged();
    void animatedChanged();

private:
    void rebuild();

    QPointer<MapService> m_service;
    QPointer<QQuickItem> m_map;
    application::MapPosition m_position = application::MapPosition::LEFT;
    bool m_animated = false;
    std::unique_ptr<MapViewConnector> m_connector;
};
