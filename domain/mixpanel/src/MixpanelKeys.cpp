#include "mixpanel/MixpanelKeys.h"

#include <QMetaEnum>

namespace application::mixpanel {

QString keyText(MixpanelEventType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<MixpanelEventType>().valueToKey(int(type)));
}

QString keyText(MixpanelProperty property)
{
    return QString::fromLatin1(QMetaEnum::fromType<MixpanelProperty>().valueToKey(int(property)));
}

void registerMixpanelMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MixpanelEventType>("application::mixpanel::MixpanelEventType");
        qRegisterMetaType<MixpanelProperty>("application::mixpanel::MixpanelProperty");
        QMetaType::registerConverter<MixpanelEventType, QString>([](MixpanelEventType t) { return keyText(t); });
        QMetaType::registerConverter<MixpanelProperty, QString>([](MixpanelProperty p) { return keyText(p); });
        return true;
    }();
    (void)registered;
}

} // namespace application::mixpanel
