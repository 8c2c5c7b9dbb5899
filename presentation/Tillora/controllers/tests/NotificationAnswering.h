/*
 * Subscribes to the notification service for as long as the object lives and keeps what is
 * published, so that a test can check the codes and then press a button by calling answer.
 */
#pragma once

#include "core/NotificationService.h"

#include <QObject>

#include <gtest/gtest.h>

// Records the published notifications and answers the last one with the chosen option.
struct NotificationAnswering {
    QList<notification::Code> codes;
    NotificationDataPtr last;
    QMetaObject::Connection connection;
    NotificationAnswering()
    {
        connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                      [this](NotificationDataPtr n) {
                                          // A null notification leaves the last real one in place
                                          // to be answered.
                                          if (n) {
                                              codes << n->code;
                                              last = n;
                                          }
                                      });
    }
    ~NotificationAnswering() { QObject::disconnect(connection); }
    void answer(notification::Option option)
    {
        ASSERT_TRUE(last);
        if (const auto callback = last->optionCallbacks.value(option))
            callback();
        NotificationService::clear();
        // A second answer without a new notification fails the assertion above.
        last.reset();
    }
};
