#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

namespace statusMessage {
Q_NAMESPACE
// QML names a value by its enumeration and key (StatusMessage.Type.WARNING).
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class Type : int { INVALID = -1, INFO = 0, WARNING = 1, ERROR = 2 };
Q_ENUM_NS(Type)

enum class Code : int {
    NONE = 0,
    BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD = 1,
    BOUNDARY_BOUNDING_BOX_TOO_LARGE_FOR_SATELLITE_DOWNLOAD = 2,
    BOUNDARY_TOO_LARGE_FOR_BASEMAP_CREATION = 3,
    CAPTURE_AREA_TOO_LARGE_FOR_BASEMAP_CREATION = 4,
    LAST_CODE_MARKER = 5,
};
Q_ENUM_NS(Code)

} // namespace statusMessage

// A short message over the map: no buttons, shown until its owner replaces or clears it.
struct StatusMessageData {
    QString title;
    QString message;
    statusMessage::Type type = statusMessage::Type::INVALID;
    statusMessage::Code code = statusMessage::Code::NONE;

    // The code's texts as a WARNING; other codes keep empty texts and INVALID.
    static StatusMessageData fromCode(statusMessage::Code code);
    // Broadcasts a copy through the status message service.
    void show() const;
};

using StatusMessageDataPtr = std::shared_ptr<StatusMessageData>;
Q_DECLARE_METATYPE(StatusMessageDataPtr)

class StatusMessageService : public QObject {
    Q_OBJECT
public:
    static StatusMessageService* instance();
    static void clear();

signals:
    void statusMessageChanged(StatusMessageDataPtr statusMessagePtr);

private:
    StatusMessageService();
    void logMessage(const StatusMessageDataPtr& statusMessagePtr) const;
};

// Properties of the status message panel.
class StatusMessageWindowBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(statusMessage::Type type READ type NOTIFY typeChanged)
public:
    explicit StatusMessageWindowBackend(QObject* parent = nullptr);

    bool visible() const { return m_visible; }
    const QString& title() const { return m_title; }
    const QString& message() const { return m_message; }
    statusMessage::Type type() const { return m_type; }

signals:
    void visibleChanged();
    void titleChanged();
    void messageChanged();
    void typeChanged();

private slots:
    void onMessageDataChanged(StatusMessageDataPtr statusMessagePtr);

private:
    StatusMessageDataPtr m_current;
    bool m_visible = false;
    QString m_title;
    QString m_message;
    statusMessage::Type m_type = statusMessage::Type::INVALID;
};
