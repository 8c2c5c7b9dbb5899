/*
 * Tracks the device position through one Qt position source and publishes it with two flags, for
 * being up to date and for the device being locatable. Starting and stopping go through signals,
 * so the source is driven in its own thread whichever thread asks. Positions flow from the source
 * into setLatestPosition(), which also saves them to MapSettings now and then. Without a source,
 * start and stop do nothing.
 */
#include "kwmap/GpsPositioner.h"

#include "kwmap/MapSettings.h"
#include "utils/Log.h"

#include <QCoreApplication>

GpsPositioner* GpsPositioner::instance()
{
    static GpsPositioner* positioner = [] {
        // The first caller may be on any thread, so the object is moved to the application's
        // thread; the source moves along as its child.
        auto* p = new GpsPositioner(&GpsPositioner::createPlatformSource);
        if (auto* app = QCoreApplication::instance())
            p->moveToThread(app->thread());
        return p;
    }();
    return positioner;
}

QGeoPositionInfoSource* GpsPositioner::createPlatformSource(QObject* parent)
{
    // Takes the first source that can be created, in the order Qt lists them, passing over
    // "winrt". Null means there is none.
    for (const QString& name : QGeoPositionInfoSource::availableSources()) {
        if (name == QLatin1String("winrt"))
            continue;
        if (auto* source = QGeoPositionInfoSource::createSource(name, parent))
            return source;
    }
    return nullptr;
}

GpsPositioner::GpsPositioner(const SourceFactory& factory)
{
    m_source = factory ? factory(this) : nullptr;
    if (!m_source) {
        CORV_LOG(corv::log::Warning) << "The device does not support GPS positioning. This feature will be disabled.";
        return;
    }
    // In milliseconds, so about one update every two seconds.
    m_source->setUpdateInterval(2000);
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &GpsPositioner::onGpsPositionRequestSuccess);
    connect(this, &GpsPositioner::startUpdatesNeeded, m_source, [this] { m_source->startUpdates(); });
    connect(this, &GpsPositioner::stopUpdatesNeeded, m_source, [this] { m_source->stopUpdates(); });
    // Written directly to the field: the stored position is available at once, but no signal is
    // sent and the flags do not change.
    m_latestPosition = MapSettings::instance()->storedLatestGpsPosition();
}

GpsPositioner::~GpsPositioner()
{
    stopPositionUpdates();
    m_latestPosition = QGeoCoordinate();
}

void GpsPositioner::startPositionUpdates()
{
    // Starts are not counted: repeated calls send one signal, and a single stop ends the updates
    // for all callers.
    if (!m_source || m_updatesRunning)
        return;
    m_updatesRunning = true;
    emit startUpdatesNeeded();
}

void GpsPositioner::stopPositionUpdates()
{
    if (!m_source || !m_updatesRunning)
        return;
    m_updatesRunning = false;
    emit stopUpdatesNeeded();
}

void GpsPositioner::setUpToDate(bool value)
{
    if (value == m_upToDate)
        return;
    m_upToDate = value;
    emit gpsPositionUpToDateChanged();
}

void GpsPositioner::setLatestPosition(const QGeoCoordinate& position)
{
    if (position != m_latestPosition) {
        m_latestPosition = position;
        emit latestGpsPositionChanged();
        // The distance is measured from the last saved position, not the previous one, so small
        // steps add up: moving in steps of 8 m, the third step (24 m) triggers the next save. The
        // first valid position that differs from the current one is saved at once.
        if (position.isValid() &&
            (!m_lastStoredPosition.isValid() || m_lastStoredPosition.distanceTo(position) > 20.0)) {
            MapSettings::instance()->saveLatestGpsPosition(position);
            m_lastStoredPosition = position;
        }
    }
    // Checked even when the position did not change: the first fix may equal the one loaded from
    // the settings, and the device must still become locatable.
    const bool canLocate = m_latestPosition.isValid();
    if (canLocate != m_canLocateDevice) {
        m_canLocateDevice = canLocate;
        emit canLocateDeviceChanged();
    }
}

void GpsPositioner::onGpsPositionRequestSuccess(const QGeoPositionInfo& positionInfo)
{
    if (positionInfo.coordinate().isValid()) {
        setLatestPosition(positionInfo.coordinate());
        setUpToDate(true);
        m_timeoutCount = 0;
        if (positionInfo.hasAttribute(QGeoPositionInfo::HorizontalAccuracy))
            CORV_LOG(corv::log::Debug) << "GpsPositioner::onGpsPositionRequestSuccess: QGeoPositionInfo::HorizontalAccuracy = "
                                       << positionInfo.attribute(QGeoPositionInfo::HorizontalAccuracy);
    } else if (m_source) {
        setLatestPosition(m_source->lastKnownPosition(false).coordinate());
        setUpToDate(true);
    } else {
        setUpToDate(false);
        setLatestPosition(QGeoCoordinate());
    }
}

void GpsPositioner::onGpsPositionRequestFailed(QGeoPositionInfoSource::Error error)
{
    CORV_LOG(corv::log::Notice) << "GPS failed with error: " << static_cast<int>(error);
    setUpToDate(false);
    setLatestPosition(QGeoCoordinate());
}

// From a count of 0, the first five timeouts are ignored. The sixth and later ones act, as the
// count stays at 6 until a valid position resets it.
void GpsPositioner::onGpsPositionRequestTimeout()
{
    if (m_timeoutCount <= 5)
        ++m_timeoutCount;
    if (m_timeoutCount <= 5)
        return;
    if (m_source) {
        setLatestPosition(m_source->lastKnownPosition(false).coordinate());
        setUpToDate(true);
    } else {
        setUpToDate(false);
        setLatestPosition(QGeoCoordinate());
    }
}
