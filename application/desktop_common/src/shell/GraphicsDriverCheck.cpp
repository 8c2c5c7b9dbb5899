/*
 * Lets start-up continue through a callback, either at once or from the user's answer to a
 * published warning. The function returns without waiting for that answer, so work that depends on
 * it belongs in the callback and not after the call.
 */
#include "shell/GraphicsDriverCheck.h"

#include "common/Product.h"
#include "core/NotificationService.h"

#include <QCoreApplication>

namespace shell {

bool askAboutOutdatedGraphicsDriver(const common::utils::GraphicsCardInfo& card, const std::function<void()>& proceed)
{
    if (!common::utils::SystemInfo::isOutdatedGraphicsDriver(card)) {
        proceed();
        return false;
    }
    NotificationData question = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::GRAPHICS_CONFIGURATION_NOT_SUPPORTED, 0);
    const Product* product = Product::instance();
    // All four values go in with one arg call, so a "%1" inside a card's text is not taken for a
    // placeholder.
    question.message = question.message.arg(NotificationService::escapedArgument(card.vendor),
                                            NotificationService::escapedArgument(card.renderer),
                                            NotificationService::escapedArgument(card.version),
                                            product ? product->uiApplicationName() : QString());
    question.optionCallbacks[notification::OK] = proceed;
    question.optionCallbacks[notification::CANCEL] = [] { QCoreApplication::quit(); };
    NotificationService::publish(question);
    return true;
}

} // namespace shell
