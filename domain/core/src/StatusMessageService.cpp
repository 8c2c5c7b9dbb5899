/*
 * Turns status codes into translated messages and hands them to the log and to a status window.
 * StatusMessageData::fromCode looks up the texts, and show sends a shared copy through the signal
 * of the single StatusMessageService. The service logs it, and each StatusMessageWindowBackend
 * takes it over into the members its window reads. There is no queue: a new message replaces the
 * last one, and a null pointer, sent by clear, hides the window.
 */
#include "core/StatusMessageService.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QMetaEnum>

namespace {

// Holds the untranslated source texts; they are translated on lookup, in the language in use at
// that moment.
struct StatusText {
    statusMessage::Code code;
    const char* title;
    const char* message;
};

// The macro only marks the strings for the translation tools and leaves them unchanged. Its
// context must be the same as the one passed to translate in fromCode, or the lookup finds no
// translation.
const StatusText kTexts[] = {
    {statusMessage::Code::BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD,
     QT_TRANSLATE_NOOP("StatusMessageService", "Area is too large for satellite download"),
     QT_TRANSLATE_NOOP("StatusMessageService",
                       "Make the boundary area smaller to enable usage for satellite imagery download.")},
    {statusMessage::Code::BOUNDARY_BOUNDING_BOX_TOO_LARGE_FOR_SATELLITE_DOWNLOAD,
     QT_TRANSLATE_NOOP("StatusMessageService", "Dimensions are too large for satellite download"),
     QT_TRANSLATE_NOOP("StatusMessageService",
                       "Reduce the width and/or height of the boundary to enable usage for satellite imagery download.")},
    {statusMessage::Code::BOUNDARY_TOO_LARGE_FOR_BASEMAP_CREATION,
     QT_TRANSLATE_NOOP("StatusMessageService", "Area is too large for basemap layer creation"),
     QT_TRANSLATE_NOOP("StatusMessageService", "Make the boundary area smaller to enable basemap layer creation.")},
    {statusMessage::Code::CAPTURE_AREA_TOO_LARGE_FOR_BASEMAP_CREATION,
     QT_TRANSLATE_NOOP("StatusMessageService", "Capture area is too large for basemap layer creation"),
     QT_TRANSLATE_NOOP("StatusMessageService", "The capture area exceeds the maximum allowed size. Reduce the selected "
                                               "boundaries or disable 'Add buffer'.")},
};

// A value without an enumerator gives an empty string, so the log line can still be built.
template <typename E>
QString keyName(E value)
{
    const char* key = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    return key ? QString::fromLatin1(key) : QString();
}

} // namespace

// A code that is not in the table is no error: the result carries the code, and its other fields
// keep their defaults. The texts are fixed here and do not follow a later change of language.
StatusMessageData StatusMessageData::fromCode(statusMessage::Code code)
{
    StatusMessageData data;
    data.code = code;
    for (const StatusText& text : kTexts) {
        if (text.code != code)
            continue;
        data.title = QCoreApplication::translate("StatusMessageService", text.title);
        data.message = QCoreApplication::translate("StatusMessageService", text.message);
        data.type = statusMessage::Type::WARNING;
    }
    return data;
}

void StatusMessageData::show() const
{
    // Receivers get a copy of their own, so this object may go right after the call. Each call
    // also makes a new pointer, so showing the same data twice counts as two messages in the
    // window backend.
    emit StatusMessageService::instance()->statusMessageChanged(std::make_shared<StatusMessageData>(*this));
}

StatusMessageService::StatusMessageService()
{
    // First use may come from a worker thread. Left there, the service would belong to that thread,
    // and once it ended, the queued calls of the service's own logging connection would never run:
    // the messages would go unlogged. It belongs to the application's thread instead.
    if (QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
    // The pointer type must be registered for the signal to be delivered to another thread.
    qRegisterMetaType<StatusMessageDataPtr>("StatusMessageDataPtr");
    // Runs directly when the signal comes from the service's own thread and is queued otherwise.
    connect(this, &StatusMessageService::statusMessageChanged, this, &StatusMessageService::logMessage);
}

StatusMessageService* StatusMessageService::instance()
{
    static StatusMessageService service;
    return &service;
}

// The null pointer is skipped by the log and hides the window.
void StatusMessageService::clear() { emit instance()->statusMessageChanged({}); }

void StatusMessageService::logMessage(const StatusMessageDataPtr& statusMessagePtr) const
{
    if (!statusMessagePtr)
        return;
    // The level falls as the weight of the message grows: 3 for INFO, 2 for WARNING and 1 for any
    // other type.
    const int level = statusMessagePtr->type == statusMessage::Type::INFO      ? 3
                      : statusMessagePtr->type == statusMessage::Type::WARNING ? 2
                                                                               : 1;
    // The code is padded with zeros to four digits, so 12 is written as 0012, followed by its name
    // in brackets.
    const QString line = QStringLiteral("StatusMessage: Type: %1, Code: %2(%3)")
                             .arg(keyName(statusMessagePtr->type),
                                  QStringLiteral("%1").arg(static_cast<int>(statusMessagePtr->code), 4, 10, QLatin1Char('0')),
                                  keyName(statusMessagePtr->code));
    CORV_LOG(level) << line.toStdString();
}

// Hears only what is sent from now on; a message shown before this object existed is not repeated.
StatusMessageWindowBackend::StatusMessageWindowBackend(QObject* parent) : QObject(parent)
{
    connect(StatusMessageService::instance(), &StatusMessageService::statusMessageChanged, this,
            &StatusMessageWindowBackend::onMessageDataChanged);
}

void StatusMessageWindowBackend::onMessageDataChanged(StatusMessageDataPtr statusMessagePtr)
{
    // Compares pointers, not contents. It mainly stops a clear while nothing is shown from sending
    // signals; a new message with the same texts still goes on.
    if (statusMessagePtr == m_current)
        return;
    m_current = statusMessagePtr;
    if (m_current) {
        if (m_title != m_current->title) {
            m_title = m_current->title;
            emit titleChanged();
        }
        if (m_message != m_current->message) {
            m_message = m_current->message;
            emit messageChanged();
        }
        if (m_type != m_current->type) {
            m_type = m_current->type;
            emit typeChanged();
        }
        // The texts are in place before the window is told to show. The signal goes out for each
        // new message, even if the window is already visible.
        m_visible = true;
        emit visibleChanged();
        return;
    }
    // The window is hidden before the texts are emptied, so it isn't told to show blank ones. The
    // type keeps its last value.
    m_visible = false;
    emit visibleChanged();
    if (!m_title.isEmpty()) {
        m_title.clear();
        emit titleChanged();
    }
    if (!m_message.isEmpty()) {
        m_message.clear();
        emit messageChanged();
    }
}
