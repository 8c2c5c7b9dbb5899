#include "core/NotificationService.h"

#include "NotificationCatalogue.h"
#include "common/Product.h"
#include "localization/TrHelpers.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <cstring>

namespace {

template <typename E>
QString keyName(E value)
{
    const char* key = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    return key ? QString::fromLatin1(key) : QString();
}

QString translated(const notification::catalogue::Text& text, int count)
{
    if (!text.source)
        return {};
    const bool plural = std::strstr(text.source, "%n") != nullptr;
    return QCoreApplication::translate(text.context, text.source, nullptr, plural ? count : -1);
}

QUrl linkOf(notification::catalogue::LinkProperty link)
{
    using notification::catalogue::LinkProperty;
    const Product* product = Product::instance();
    if (!product)
        return {};
    switch (link) {
    case LinkProperty::None: return {};
    case LinkProperty::processingFailedHelpUrl: return product->processingFailedHelpUrl();
    case LinkProperty::releaseNotesUrl: return product->releaseNotesUrl();
    case LinkProperty::shareToCloudDemoUrl: return product->shareToCloudDemoUrl();
    case LinkProperty::contactSupportUrl: return product->contactSupportUrl();
    case LinkProperty::zonationMigrationLearnMoreUrl: return product->zonationMigrationLearnMoreUrl();
    case LinkProperty::cameraParametersFileKnowledgeBaseUrl: return product->cameraParametersFileKnowledgeBaseUrl();
    case LinkProperty::tooManyPolygonsHelpUrl: return product->tooManyPolygonsHelpUrl();
    }
    return {};
}

QString productValue(notification::catalogue::ProductValue value)
{
    using notification::catalogue::ProductValue;
    const Product* product = Product::instance();
    if (!product)
        return {};
    switch (value) {
    case ProductValue::uiApplicationName: return product->uiApplicationName();
    case ProductValue::oldestLoadableDataVersion: return product->oldestLoadableDataVersion();
    case ProductValue::oldDataConverterVersion: return product->oldDataConverterVersion();
    }
    return {};
}

int logLevelOf(notification::Type type)
{
    switch (type) {
    case notification::Type::ERROR: return 1;
    case notification::Type::WARNING: return 2;
    default: return 3;
    }
}

} // namespace

NotificationService::NotificationService()
{
    // First use may come from a worker thread; the service belongs to the application's thread.
    if (QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
    qRegisterMetaType<NotificationDataPtr>("NotificationDataPtr");
    qRegisterMetaType<notification::Type>("notification::Type");
    qRegisterMetaType<notification::Code>("notification::Code");
    qRegisterMetaType<notification::Option>("notification::Option");
    connect(this, &NotificationService::notificationChanged, this, &NotificationService::logNotification);
}

NotificationService* NotificationService::instance()
{
    static NotificationService service;
    return &service;
}

NotificationData NotificationService::composeNotification(notification::Type type, notification::Code code, int count)
{
    NotificationData data;
    data.type = type;
    data.code = code;
    const notification::catalogue::Entry* entry = notification::catalogue::find(code);
    if (!entry)
        return data;
    data.title = translated(entry->title, count);
    for (const auto& sentence : entry->sentences) {
        if (!data.message.isEmpty())
            data.message += trHelpers::spaceTr();
        data.message += translated(sentence, count);
    }
    // One multi-argument substitution, so a product name holding "%1" is not filled again.
    QStringList values;
    for (notification::catalogue::ProductValue value : entry->productValues)
        values << productValue(value);
    if (values.size() == 1)
        data.message = data.message.arg(values[0]);
    else if (values.size() == 3)
        data.message = data.message.arg(values[0], values[1], values[2]);
    if (entry->customButtons.empty()) {
        data.options = entry->options;
    } else {
        for (const auto& button : entry->customButtons)
            data.customButtons.append({button.option, translated(button.text, count)});
    }
    data.linkText = translated(entry->linkText, count);
    data.linkUrl = linkOf(entry->link);
    data.canDisableNotification = entry->canDisableNotification;
    return data;
}

// The window shows messages as rich text: a file name or an error text from outside that holds
// "<" or "&" would otherwise be read as markup (and could hide the rest of the message).
QString NotificationService::escapedArgument(const QString& text)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return escaped;
}

NotificationData NotificationService::notificationWithArgument(notification::Type type, notification::Code code,
                                                               const QString& text)
{
    NotificationData data = composeNotification(type, code, 0);
    // Unsafe outside input: a file name holding "<" or "&" would be read as markup by the rich-text
    // window and cut the message short, so the text goes in escaped.
    data.message = data.message.arg(escapedArgument(text), 0, QLatin1Char(' '));
    return data;
}

QString NotificationService::referencePrefix(notification::Code code)
{
    return QStringLiteral("R%1: ").arg(static_cast<int>(code), 4, 10, QLatin1Char('0'));
}

void NotificationService::notify(notification::Type type, notification::Code code, int count)
{
    publish(composeNotification(type, code, count));
}

NotificationDataPtr NotificationService::publish(const NotificationData& notification)
{
    auto shared = std::make_shared<NotificationData>(notification);
    if (shared->type == notification::Type::ERROR || shared->type == notification::Type::WARNING)
        shared->message.prepend(referencePrefix(shared->code));
    emit instance()->notificationChanged(shared);
    return shared;
}

void NotificationService::clear() { emit instance()->notificationChanged({}); }

void NotificationService::showNotice(const QString& text)
{
    CORV_LOG(corv::log::Info) << "Notice: " << text.toStdString();
    emit instance()->noticeShown(text);
}

void NotificationService::withdraw(const NotificationDataPtr& notification)
{
    if (notification)
        emit instance()->notificationWithdrawn(notification);
}

void NotificationService::showNotificationWithArgument(notification::Code code, const QString& text)
{
    showNotificationWithArgument(notification::Type::ERROR, code, text);
}

void NotificationService::showNotificationWithArgument(notification::Type type, notification::Code code,
                                                       const QString& text)
{
    publish(notificationWithArgument(type, code, text));
}

void NotificationService::logNotification(const NotificationDataPtr& notification) const
{
    if (!notification || notification->type == notification::Type::INVALID)
        return;
    const QString line = QStringLiteral("Notification: Type: %1, Code: %2(%3)")
                             .arg(keyName(notification->type), referencePrefix(notification->code),
                                  keyName(notification->code));
    CORV_LOG(logLevelOf(notification->type)) << line.toStdString();
}

namespace notification::handler {

void showWarningNotificationOnCancel(const std::function<void(notification::Option)>& callback,
                                     notification::Code code)
{
    if (code == notification::Code::NONE) {
        callback(notification::YES);
        return;
    }
    NotificationData data = NotificationService::composeNotification(notification::Type::QUESTION, code, 0);
    data.optionCallbacks.clear();
    data.optionCallbacks.insert(notification::YES, [callback] { callback(notification::YES); });
    data.optionCallbacks.insert(notification::NO, [callback] { callback(notification::NO); });
    NotificationService::publish(data);
}

} // namespace notification::handler
