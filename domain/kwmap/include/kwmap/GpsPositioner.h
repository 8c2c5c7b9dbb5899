#pragma once

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QObject>

#include <functional>

// The position of this computer when the platform offers one; the latest fix is kept in the map
// settings between runs.
class GpsPositioner : public QObject {
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate latestGpsPosition READ latestGpsPosition NOTIFY latestGpsPositionChanged)
    Q_PROPERTY(bool gpsPositionUpToDate READ gpsPositionUpToDate NOTIFY gpsPositionUpToDateChanged)
    Q_PROPERTY(bool canLocateDevice READ canLocateDevice NOTIFY canLocateDeviceChanged)
public:
    static GpsPositioner* instance();
    ~GpsPositioner() override;

    void startPositionUpdates();
    void stopPositionUpdates();

    QGeoCoordinate latestGpsPosition() const { return m_latestPosition; }
    bool gpsPositionUpToDate() const { return m_upToDate; }
    bool canLocateDevice() const { return m_canLocateDevice; }

signals:
    void latestGpsPositionChanged();
    void canLocateDeviceChanged();
    void gpsPositionUpToDateChanged();
    void startUpdatesNeeded();
    void stopUpdatesNeeded();

private slots:
    void onGpsPositionRequestSuccess(const QGeoPositionInfo& positionInfo);
    // Declared for a failed request and an update timeout; the initialisation connects neither.
    void onGpsPositionRequestFailed(QGeoPositionInfoSource::Error error);
    void onGpsPositionRequestTimeout();

private:
    friend struct GpsPositionerTestAccess; // the tests hand in a source of their own

    // Makes the position source with the positioner as parent; null when there is none.
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;
    explicit GpsPositioner(const SourceFactory& factory);
    // Walks the platform's sources in their order, skipping "winrt"; the first one made is used.
    static QGeoPositionInfoSource* createPlatformSource(QObject* parent);

    void setLatestPosition(const QGeoCoordinate& position);
    void setUpToDate(bool value);

    bool m_updatesRunning = false;
    QGeoPositionInfoSource* m_source = nullptr;
    QGeoCoordinate m_latestPosition;
    QGeoCoordinate m_lastStoredPosition;
    bool m_upToDate = false;
    int m_timeoutCount = 0;
    bool m_canLocateDevice = false;
};
