#include "mixpanel/MixpanelService.h"

#include "cloud/api/CommonAPI.h"
#include "cloud/entities/CloudReplyHandle.h"
#include "cloud/services/CloudAPIProvider.h"
#include "common/storage/StorageObject.h"
#include "common/utils/SystemInfo.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/services/MixpanelEventsStorage.h"
#include "mixpanel/MixpanelKeys.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using application::mixpanel::keyText;

namespace {
const char* kLog = "Mixpanel: ";
}

MixpanelService* MixpanelService::instance()
{
    static MixpanelService service;
    return &service;
}

MixpanelService::MixpanelService() : m_sessionId(data::storage::uuidToString(QUuid::createUuid()))
{
    application::mixpanel::registerMixpanelMetaTypes();
    qRegisterMetaType<QMultiMap<QString, QVariant>>("QMultiMap<QString,QVariant>");
    m_eventNamePrefix = QCoreApplication::applicationName() + QStringLiteral(" app ");
    connect(this, &MixpanelService::eventReceived, this, &MixpanelService::addEventImpl, Qt::AutoConnection);
}

void MixpanelService::resetForTests()
{
    m_loadWatcher.waitForFinished();
    m_saveFuture.waitForFinished();
    m_unsentEvents.clear();
    m_unsentBulks.clear();
    m_eventInFlight = {};
    m_bulkInFlight = {};
    m_sendingState = 0;
    m_replyHandle.reset();
    m_provider = nullptr;
    m_sendingEnabled = false;
    m_loadPending = false;
    m_eventsFolder.clear();
    m_eventNamePrefix = QCoreApplication::applicationName() + QStringLiteral(" app ");
}

void MixpanelService::initialize(cloud::services::CloudAPIProvider* provider, const QString& folder)
{
    m_provider = provider;
    m_eventsFolder = folder;
}

void MixpanelService::addEvent(const QString& eventName, const QMultiMap<QString, QVariant>& eventProperties)
{
    if (QCoreApplication::closingDown()) {
        CORV_LOG(5) << kLog << "Dropping Mixpanel event " << eventName.toStdString()
                    << " as it was added while the application is closing down.";
        return;
    }
    emit eventReceived(eventName, eventProperties);
}

void MixpanelService::enableSending()
{
    if (m_sendingEnabled)
        return;
    m_sendingEnabled = true;
    sendNextMixpanelEvents();
}

void MixpanelService::disableSending() { m_sendingEnabled = false; }

void MixpanelService::addEventImpl(const QString& eventName, const QMultiMap<QString, QVariant>& eventProperties)
{
    CORV_LOG(5) << kLog << "Adding event " << eventName.toStdString();
    m_unsentEvents.push_back(createEvent(eventName, eventProperties));
    if (eventName == keyText(MixpanelEventType::SESSION_ENDED)) {
        if (!m_eventInFlight.isEmpty()) {
            m_unsentEvents.push_back(m_eventInFlight);
            m_eventInFlight = {};
        }
        return;
    }
    sendNextMixpanelEvents();
}

const QVariantMap& MixpanelService::contextProperties()
{
    static const QVariantMap properties = [] {
        using namespace common::utils::SystemInfo;
        QVariantMap p;
        const auto os = QOperatingSystemVersion::current();
        p[keyText(MixpanelProperty::OPERATING_SYSTEM)] =
            os.type() == QOperatingSystemVersion::Windows && os.microVersion() >= 22000 ? QStringLiteral("Windows 11")
                                                                                        : operatingSystemName();
        p[keyText(MixpanelProperty::GPU)] = graphicsCardDescription(graphicsCardInfo());
        p[keyText(MixpanelProperty::CPU)] = cpuDescription();
        p[keyText(MixpanelProperty::APPLICATION_NAME)] = QCoreApplication::applicationName();
        p[keyText(MixpanelProperty::SOFTWARE_VERSION)] = QCoreApplication::applicationVersion();
        p[keyText(MixpanelProperty::SYSTEM_LANGUAGE)] = QLocale::languageToString(systemLanguage());
        p[keyText(MixpanelProperty::RAM)] = double(totalPhysicalMemory()) / double(1ull << 30);
        p[keyText(MixpanelProperty::OS_KERNEL_VERSION)] = QSysInfo::kernelVersion();
        p[keyText(MixpanelProperty::CPU_ARCHITECTURE)] = QSysInfo::currentCpuArchitecture();
        return p;
    }();
    return properties;
}

QJsonObject MixpanelService::createEvent(const QString& eventName, const QMultiMap<QString, QVariant>& eventProperties)
{
    QVariantMap params;
    const QVariantMap& context = contextProperties();
    for (auto it = context.begin(); it != context.end(); ++it)
        params.insert(it.key(), it.value());
    params.insert(keyText(MixpanelProperty::IS_ONLINE), true);
    params.insert(QStringLiteral("session_id"), m_sessionId);
    // The given properties win over the added ones.
    for (auto it = eventProperties.begin(); it != eventProperties.end(); ++it)
        params.insert(it.key(), it.value());
    return QJsonObject{{QStringLiteral("event_name"), m_eventNamePrefix + eventName},
                       {QStringLiteral("params"), QJsonObject::fromVariantMap(params)}};
}

QJsonObject MixpanelService::markEventOffline(QJsonObject event)
{
    QVariantMap params = event.value(QStringLiteral("params")).toObject().toVariantMap();
    params.insert(keyText(MixpanelProperty::IS_ONLINE), false);
    event.insert(QStringLiteral("params"), QJsonObject::fromVariantMap(params));
    return event;
}

void MixpanelService::upload(const QJsonArray& payload, int state)
{
    m_sendingState = state;
    auto api = m_provider ? m_provider->commonAPI() : nullptr;
    // Not initialised yet: there is no client to send with, which is the same as being offline.
    if (!api) {
        onSendFinished(cloud::GenericStatus::NETWORK_ERROR);
        return;
    }
    m_replyHandle = api->sendMixpanelEvents(payload, this, [this](cloud::GenericStatus status) { onSendFinished(status); });
}

void MixpanelService::sendNextMixpanelEvents()
{
    if (m_sendingState != 0) {
        CORV_LOG(5) << kLog << "Sending events already in progress, deferring sending of event.";
        return;
    }
    if (!m_sendingEnabled) {
        CORV_LOG(5) << kLog << "Startup page not reached yet, deferring sending of event.";
        onOffline();
        return;
    }
    CORV_LOG(5) << kLog << "Sending next Mixpanel events, " << m_unsentEvents.size() << " unsent events, "
                << m_unsentBulks.size() << " unsent bulks";
    if (!m_unsentEvents.empty()) {
        m_eventInFlight = m_unsentEvents.front();
        m_unsentEvents.pop_front();
        CORV_LOG(5) << kLog << "Sending single event: "
                    << m_eventInFlight.value(QStringLiteral("event_name")).toString().toStdString();
        upload(QJsonArray{m_eventInFlight}, 1);
        return;
    }
    if (m_unsentBulks.empty()) {
        // One load at a time: its bulks come from a file the store has already emptied.
        if (m_loadWatcher.isRunning())
            return;
        m_loadWatcher.disconnect();
        connect(&m_loadWatcher, &QFutureWatcher<std::deque<QJsonArray>>::finished, this, &MixpanelService::onEventsLoaded);
        const QString folder = m_eventsFolder;
        m_loadPending = true;
        m_loadWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                                  [folder] { return MixpanelEventsStorage::loadEvents(folder); }));
        return;
    }
    m_bulkInFlight = m_unsentBulks.front();
    m_unsentBulks.pop_front();
    CORV_LOG(5) << kLog << "Sending bulk events.";
    upload(m_bulkInFlight, 2);
}

void MixpanelService::onSendFinished(cloud::GenericStatus status)
{
    const int state = m_sendingState;
    m_sendingState = 0;
    m_replyHandle.reset();
    if (status == cloud::GenericStatus::SUCCESS) {
        if (state == 1)
            m_eventInFlight = {};
        else if (state == 2)
            m_bulkInFlight = {};
        sendNextMixpanelEvents();
        return;
    }
    if (status == cloud::GenericStatus::CANCELED)
        return;
    onOffline();
}

void MixpanelService::onOffline()
{
    CORV_LOG(4) << kLog << "Offline";
    if (!m_eventInFlight.isEmpty()) {
        m_unsentEvents.push_back(markEventOffline(m_eventInFlight));
        m_eventInFlight = {};
    }
    if (!m_bulkInFlight.isEmpty()) {
        m_unsentBulks.push_back(m_bulkInFlight);
        m_bulkInFlight = {};
    }
    if (m_unsentEvents.size() >= std::size_t(m_flushThreshold) || !m_unsentBulks.empty())
        saveEventsInFile();
}

void MixpanelService::saveEventsInFile()
{
    if (m_unsentEvents.empty() && m_unsentBulks.empty()) {
        CORV_LOG(5) << kLog << "Has no unsent events. Skipping saveEventsInFile().";
        return;
    }
    CORV_LOG(5) << kLog << "Saving events to folder " << m_eventsFolder.toStdString() << ", " << m_unsentEvents.size()
                << " single events, " << m_unsentBulks.size() << " bulks";
    auto events = m_unsentEvents;
    auto bulks = m_unsentBulks;
    const std::string folder = m_eventsFolder.toStdString();
    m_saveFuture = qtgenerics::services::BackgroundService::instance()->runInThread(
        this, [events, bulks, folder] { MixpanelEventsStorage::saveEvents(events, bulks, folder); });
    m_unsentEvents.clear();
    m_unsentBulks.clear();
}

void MixpanelService::onEventsLoaded()
{
    if (!m_loadPending)
        return;
    m_loadPending = false;
    const std::deque<QJsonArray> loaded = m_loadWatcher.future().result();
    CORV_LOG(5) << kLog << "Done loading events from file, " << loaded.size() << " bulks loaded.";
    if (loaded.empty())
        return;
    for (const QJsonArray& bulk : loaded)
        if (!bulk.isEmpty())
            m_unsentBulks.push_back(bulk);
    sendNextMixpanelEvents();
}

void MixpanelService::onCloseCleanup()
{
    CORV_LOG(5) << kLog << "Closing Mixpanel service.";
    if (m_replyHandle)
        m_replyHandle->cancel();
    // A load still on its way empties the store it read: after this save it would take the saved
    // events with it. Wait for it and keep what it read.
    if (m_loadPending) {
        m_loadPending = false;
        m_loadWatcher.waitForFinished();
        for (const QJsonArray& bulk : m_loadWatcher.future().result())
            if (!bulk.isEmpty())
                m_unsentBulks.push_back(bulk);
    }
    // What was in flight goes back to its queue so that the save keeps it: a cancelled upload
    // leaves it in its slot, and the event would be lost with the process.
    if (!m_eventInFlight.isEmpty()) {
        m_unsentEvents.push_back(m_eventInFlight);
        m_eventInFlight = {};
    }
    if (!m_bulkInFlight.isEmpty()) {
        m_unsentBulks.push_back(m_bulkInFlight);
        m_bulkInFlight = {};
    }
    saveEventsInFile();
}
