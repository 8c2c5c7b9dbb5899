#pragma once

#include "core/NotificationTypes.h"

#include <QObject>

// The process-wide channel of user notifications: raisers name a catalogue code, the service
// composes the translated record, logs it and broadcasts it to the notification window.
// Any thread may publish; receivers in other threads get the record queued.
class NotificationService : public QObject {
    Q_OBJECT
public:
    static NotificationService* instance();

    // The catalogue record of the code in the current UI language; count fills "%n".
    static NotificationData composeNotification(notification::Type type, notification::Code code, int count);
    // Composes with count 0 and puts the text, HTML-escaped, in place of the lowest placeholder.
    static NotificationData notificationWithArgument(notification::Type type, notification::Code code,
                                                     const QString& text);
    // A value for a rich-text message: markup characters escaped, line feeds as <br>.
    static QString escapedArgument(const QString& text);
    // "R%1: " with the code's value in at least four digits.
    static QString referencePrefix(notification::Code code);

    void notify(notification::Type type, notification::Code code) { notify(type, code, 0); }
    void notify(notification::Type type, notification::Code code, int count);
    // Publishes a copy (returned, so that the raiser can withdraw it); ERROR and WARNING
    // messages get the reference prefix.
    static NotificationDataPtr publish(const NotificationData& notification);
    // Withdraws whatever notification is shown; the waiting ones stay.
    static void clear();
    // Takes back one published record, shown or waiting; the others are untouched. (A clear in its
    // place dropped an unrelated error shown over a finished task's question, unread.)
    static void withdraw(const NotificationDataPtr& notification);
    // A passing notice that asks for nothing, shown for a moment beside any record: an import that
    // left archive entries out says so, instead of passing a partial project off as a whole one.
    static void showNotice(const QString& text);

    // Compose with the text as argument and publish (ERROR when no type is given).
    static void showNotificationWithArgument(notification::Code code, const QString& text);
    static void showNotificationWithArgument(notification::Type type, notification::Code code, const QString& text);
    static void notifyWithArgument(notification::Type type, notification::Code code, int count)
    {
        instance()->notify(type, code, count);
    }

signals:
    void notificationChanged(NotificationDataPtr notification);
    void notificationWithdrawn(NotificationDataPtr notification);
    void noticeShown(QString text);

private:
    NotificationService();
    void logNotification(const NotificationDataPtr& notification) const;
};

namespace notification::handler {

// Asks the code's question (as QUESTION) and calls back with YES or NO; NONE calls back with YES
// at once and shows nothing.
void showWarningNotificationOnCancel(const std::function<void(notification::Option)>& callback,
                                     notification::Code code);

} // namespace notification::handler
