#pragma once

#include "core/NotificationTypes.h"

#include <QList>
#include <QObject>
#include <QUrl>

class LocalizationService;

// One button of the notification window.
class NotificationWindowButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(notification::Option option READ option CONSTANT)
public:
    explicit NotificationWindowButton(QObject* parent = nullptr) : QObject(parent) {}
    NotificationWindowButton(QString title, notification::Option option, QObject* parent = nullptr)
        : QObject(parent), m_title(std::move(title)), m_option(option)
    {
    }
    const QString& title() const { return m_title; }
    notification::Option option() const { return m_option; }

private:
    QString m_title;
    notification::Option m_option = notification::NONE;
};

// Back end of the one notification window: shows one record at a time, stacks the others (the
// newest is shown next) and runs the action the raiser attached to the clicked option.
class NotificationWindowBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QString linkText READ linkText NOTIFY linkChanged)
    Q_PROPERTY(QUrl linkUrl READ linkUrl NOTIFY linkChanged)
    Q_PROPERTY(notification::Type type READ type NOTIFY typeChanged)
    Q_PROPERTY(QList<QObject*> buttons READ buttons NOTIFY buttonsChanged)
    Q_PROPERTY(bool canDisableNotification READ canDisableNotification NOTIFY canDisableNotificationChanged)
    Q_PROPERTY(bool notificationDisabled READ notificationDisabled WRITE setNotificationDisabled
                   NOTIFY notificationDisabledChanged)

public:
    explicit NotificationWindowBackend(QObject* parent = nullptr);
    // Also rebuilds the standard buttons in the new language on every language change.
    NotificationWindowBackend(LocalizationService* localizationService, QObject* parent);
    ~NotificationWindowBackend() override;

    bool visible() const { return m_visible; }
    const QString& title() const { return m_title; }
    const QString& message() const { return m_message; }
    const QString& linkText() const { return m_linkText; }
    const QUrl& linkUrl() const { return m_linkUrl; }
    notification::Type type() const { return m_type; }
    const QList<QObject*>& buttons() const { return m_buttons; }
    bool canDisableNotification() const { return m_canDisableNotification; }
    bool notificationDisabled() const { return m_notificationDisabled; }
    void setNotificationDisabled(bool disabled);

    Q_INVOKABLE void clicked(notification::Option option);

signals:
    void canDisableNotificationChanged();
    void notificationDisabledChanged();
    void titleChanged();
    void buttonsChanged();
    void visibleChanged();
    void messageChanged();
    void typeChanged();
    void linkChanged();
    // A passing notice of the notification service, for the page to show for a moment (an import
    // that left entries out would otherwise pass a partial project off as a whole one).
    void noticeShown(QString text);

private slots:
    void onNotificationDataChanged(NotificationDataPtr notificationData);
    void initializeNotificationButtons();
    // One record taken back by its raiser: hidden when shown (the newest pending one follows),
    // dropped from the stack when waiting.
    void onNotificationWithdrawn(NotificationDataPtr notificationData);

private:
    // The tests count the records waiting behind the shown one.
    friend struct NotificationWindowBackendTestAccess;
    int pendingCount() const { return int(m_pending.size()); }

    void show(const NotificationDataPtr& notification);
    void hide();
    void setButtons(const QList<QObject*>& buttons);
    QList<QObject*> buttonsFor(const NotificationData& notification);
    void setText(QString& member, const QString& value, void (NotificationWindowBackend::*signal)());

    NotificationDataPtr m_current;
    QList<NotificationDataPtr> m_pending;
    QList<NotificationWindowButton*> m_standardButtons;
    QList<NotificationWindowButton*> m_customButtons;
    bool m_visible = false;
    QString m_title;
    QString m_message;
    QString m_linkText;
    QUrl m_linkUrl;
    notification::Type m_type = notification::Type::INVALID;
    QList<QObject*> m_buttons;
    bool m_canDisableNotification = false;
    bool m_notificationDisabled = false;
};
