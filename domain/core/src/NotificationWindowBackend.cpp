/*
 * Drives a notification window from the signals of NotificationService. One notification is
 * current at a time; others that arrive meanwhile wait in m_pending, and the newest of them is
 * shown first. A click or a withdrawal closes the current one and brings up the next, while show
 * and hide copy the data into the members the window reads and announce changes. Standard buttons
 * are built once per language and reused by each notification without custom buttons, while custom
 * buttons are built for the notification that brings them.
 */
#include "core/NotificationWindowBackend.h"

#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "localization/CommonStrings.h"
#include "localization/LocalizationService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QMetaEnum>

namespace {
// Standard buttons in the order the window shows them.
constexpr notification::Option kStandardOrder[] = {notification::CANCEL, notification::NO, notification::YES_TO_ALL,
                                                   notification::YES, notification::OK};
} // namespace

NotificationWindowBackend::NotificationWindowBackend(QObject* parent) : QObject(parent)
{
    // The buttons come before the connections, so the first notification to arrive finds
    // m_standardButtons filled.
    initializeNotificationButtons();
    connect(NotificationService::instance(), &NotificationService::notificationChanged, this,
            &NotificationWindowBackend::onNotificationDataChanged);
    connect(NotificationService::instance(), &NotificationService::notificationWithdrawn, this,
            &NotificationWindowBackend::onNotificationWithdrawn);
    connect(NotificationService::instance(), &NotificationService::noticeShown, this,
            &NotificationWindowBackend::noticeShown);
}

NotificationWindowBackend::NotificationWindowBackend(LocalizationService* localizationService, QObject* parent)
    : NotificationWindowBackend(parent)
{
    // Without a localization service the buttons keep the language they were built in; everything
    // else is set up by the delegated constructor.
    if (localizationService)
        connect(localizationService, &LocalizationService::languageChanged, this,
                &NotificationWindowBackend::initializeNotificationButtons);
}

NotificationWindowBackend::~NotificationWindowBackend() = default;

void NotificationWindowBackend::initializeNotificationButtons()
{
    // The old buttons are set aside so that buttonsFor, called below, picks from new ones only.
    const QList<NotificationWindowButton*> previous = m_standardButtons;
    m_standardButtons.clear();
    commonStrings::ButtonTexts buttonTexts;
    for (notification::Option option : kStandardOrder) {
        QString title;
        switch (option) {
        case notification::CANCEL: title = buttonTexts.cancel(); break;
        case notification::NO: title = QCoreApplication::translate("notificationWindowButtons", "No"); break;
        case notification::YES_TO_ALL: title = QCoreApplication::translate("notificationWindowButtons", "Yes to all"); break;
        case notification::YES: title = QCoreApplication::translate("notificationWindowButtons", "Yes"); break;
        default: title = buttonTexts.ok(); break;
        }
        m_standardButtons.append(new NotificationWindowButton(title, option, this));
    }
    // A shown notification takes the new buttons before the old ones go, so QML never holds a
    // deleted button.
    if (m_current && m_current->customButtons.isEmpty())
        setButtons(buttonsFor(*m_current));
    for (NotificationWindowButton* button : previous)
        button->deleteLater();
}

// Custom buttons take precedence: if the notification has any entries, its option flags are not
// looked at, even when NONE entries leave the result empty.
QList<QObject*> NotificationWindowBackend::buttonsFor(const NotificationData& notification)
{
    QList<QObject*> buttons;
    if (!notification.customButtons.isEmpty()) {
        // The previous custom buttons go once the event loop runs again, after the new list
        // has replaced them in QML.
        for (NotificationWindowButton* button : std::as_const(m_customButtons))
            button->deleteLater();
        // Custom buttons outlive their notification: they stay in this list while standard ones
        // are shown and go when the next notification with custom buttons arrives.
        m_customButtons.clear();
        for (const auto& [option, text] : notification.customButtons) {
            if (option == notification::NONE)
                continue;
            auto* button = new NotificationWindowButton(text, option, this);
            m_customButtons.append(button);
            buttons.append(button);
        }
        return buttons;
    }
    // The options are a bit mask, and the result follows kStandardOrder. With YES and NO set, the
    // list is NO, then YES.
    for (NotificationWindowButton* button : std::as_const(m_standardButtons))
        if (notification.options & button->option())
            buttons.append(button);
    return buttons;
}

void NotificationWindowBackend::setButtons(const QList<QObject*>& buttons)
{
    // The lists are compared by pointer. Two notifications with the same standard options share
    // their buttons and cause no signal, while a language change makes new objects and so always
    // refreshes the window.
    if (buttons == m_buttons)
        return;
    m_buttons = buttons;
    emit buttonsChanged();
}

// The signal is passed as a member pointer so that title and message can share this check. The
// value is stored before the signal goes out, so a slot reads the new text.
void NotificationWindowBackend::setText(QString& member, const QString& value, void (NotificationWindowBackend::*signal)())
{
    if (member == value)
        return;
    member = value;
    emit(this->*signal)();
}

void NotificationWindowBackend::setNotificationDisabled(bool disabled)
{
    if (disabled == m_notificationDisabled)
        return;
    m_notificationDisabled = disabled;
    emit notificationDisabledChanged();
}

// A notification that arrives while another is shown is queued, not swapped in. A null one hides
// the window.
void NotificationWindowBackend::onNotificationDataChanged(NotificationDataPtr notificationData)
{
    if (m_current && notificationData) {
        m_pending.append(notificationData);
        return;
    }
    // At least one of the two is null here, so equality means that nothing is shown and nothing
    // has come.
    if (notificationData == m_current)
        return;
    if (!notificationData) {
        hide();
        return;
    }
    show(notificationData);
}

void NotificationWindowBackend::onNotificationWithdrawn(NotificationDataPtr notificationData)
{
    if (!notificationData)
        return;
    if (notificationData == m_current) {
        hide();
        // The last one queued is taken first: with A shown and B, then C waiting, withdrawing A
        // shows C, and B comes after it.
        if (!m_pending.isEmpty())
            show(m_pending.takeLast());
        return;
    }
    // The queue takes notifications without looking for duplicates, so all entries of this one are
    // removed.
    m_pending.removeAll(notificationData);
}

// The notification must not be null. Visibility is changed last, so the window opens with its
// contents already in place.
void NotificationWindowBackend::show(const NotificationDataPtr& notification)
{
    // Set before any signal below, so a slot that calls clicked acts on the new notification.
    m_current = notification;
    setButtons(buttonsFor(*notification));
    setText(m_title, notification->title, &NotificationWindowBackend::titleChanged);
    setText(m_message, notification->message, &NotificationWindowBackend::messageChanged);
    if (m_linkText != notification->linkText || m_linkUrl != notification->linkUrl) {
        m_linkText = notification->linkText;
        m_linkUrl = notification->linkUrl;
        emit linkChanged();
    }
    if (m_type != notification->type) {
        m_type = notification->type;
        emit typeChanged();
    }
    if (m_canDisableNotification != notification->canDisableNotification) {
        m_canDisableNotification = notification->canDisableNotification;
        emit canDisableNotificationChanged();
    }
    // The choice to disable belongs to one notification and must not carry over to the next.
    setNotificationDisabled(false);
    if (!m_visible) {
        m_visible = true;
        emit visibleChanged();
    }
}

// Leaves m_pending alone: the callers decide whether a waiting notification follows.
void NotificationWindowBackend::hide()
{
    m_current.reset();
    m_canDisableNotification = false;
    m_notificationDisabled = false;
    setText(m_title, {}, &NotificationWindowBackend::titleChanged);
    setText(m_message, {}, &NotificationWindowBackend::messageChanged);
    if (!m_linkText.isEmpty() || !m_linkUrl.isEmpty()) {
        m_linkText.clear();
        m_linkUrl.clear();
        emit linkChanged();
    }
    setButtons({});
    if (m_visible) {
        m_visible = false;
        emit visibleChanged();
    }
}

void NotificationWindowBackend::clicked(notification::Option option)
{
    // This second hold keeps the notification alive when hide resets m_current, as its code and
    // callbacks are needed in this call.
    const NotificationDataPtr current = m_current;
    if (!current)
        return;
    // The key is null for a value that matches no enumerator, hence the fallback in the log line.
    const char* key = QMetaEnum::fromType<notification::Option>().valueToKey(option);
    CORV_LOG(3) << "NotificationWindowBackend: Notification option " << (key ? key : "") << " selected.";
    // Taking the callback out means it runs at most once; an option without one gives an empty
    // function, which is checked below.
    std::function<void()> action = current->optionCallbacks.take(option);
    // Must be read before hide, which sets the flag back to false.
    if (m_notificationDisabled)
        ApplicationSettings::instance()->disableNotification(current->code);
    // Following the link leaves the notification open, so the user can still answer it.
    if (option != notification::EXTERNAL_LINK) {
        hide();
        if (!m_pending.isEmpty())
            show(m_pending.takeLast());
    }
    // The callback runs last, once the window has moved on, so a notification it publishes can be
    // shown at once if none is waiting, instead of queueing behind the one just answered.
    if (action)
        action();
}
