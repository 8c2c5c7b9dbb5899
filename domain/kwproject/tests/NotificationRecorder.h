#pragma once

// Collects the notifications published while it lives, so that a test can check their codes and
// answer the last one.
#include "core/NotificationService.h"

#include <QList>
#include <QObject>

#include <gtest/gtest.h>

class NotificationRecorder {
public:
    NotificationRecorder()
    {
        connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                      [this](NotificationDataPtr data) { published.append(data); });
    }
    ~NotificationRecorder() { QObject::disconnect(connection); }
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    void answer(notification::Option option)
    {
        ASSERT_FALSE(published.isEmpty());
        const auto callbacks = published.last()->optionCallbacks;
        ASSERT_TRUE(callbacks.contains(option));
        callbacks.value(option)();
    }
    QList<notification::Code> codes() const
    {
        QList<notification::Code> result;
        for (const auto& data : published)
            result.append(data->code);
        return result;
    }

    QList<NotificationDataPtr> published;

private:
    QMetaObject::Connection connection;
};
