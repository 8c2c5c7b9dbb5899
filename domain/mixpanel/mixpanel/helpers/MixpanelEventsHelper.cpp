#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"

#include "mixpanel/MixpanelService.h"
#include "utils/Log.h"

#include <QStringList>

#include <map>
#include <memory>
#include <mutex>

namespace MixpanelEventsHelper {

namespace {

using PropertyMap = std::map<MixpanelProperty, QVariant>;

struct Tables {
    std::mutex mutex;
    std::map<MixpanelEventType, std::shared_ptr<PropertyMap>> pending;
    std::map<MixpanelEventType, std::shared_ptr<PropertyMap>> common;
};

Tables& tables()
{
    static Tables t;
    return t;
}

void applyCommonProperties(Tables& t, MixpanelEventType type, PropertyMap& properties)
{
    for (const MixpanelEventType source : {type, MixpanelEventType::NONE}) {
        const auto it = t.common.find(source);
        if (it == t.common.end())
            continue;
        for (const auto& [property, value] : *it->second)
            properties[property] = value;
    }
}

void appendToListProperty(QVariant& current, const QVariant& value)
{
    QStringList list = current.isNull() ? QStringList() : current.toStringList();
    list.append(value.toString());
    current = list;
}

} // namespace

void startEvent(MixpanelEventType type, PropertyList properties)
{
    auto& t = tables();
    std::lock_guard<std::mutex> guard(t.mutex);
    auto& event = t.pending[type];
    if (!event) {
        event = std::make_shared<PropertyMap>();
        for (const auto& [property, value] : properties)
            (*event)[property] = value;
    }
    applyCommonProperties(t, type, *event);
}

void setEventProperty(MixpanelEventType type, MixpanelProperty property, const QVariant& value, PropertyUpdateMode mode)
{
    auto& t = tables();
    std::lock_guard<std::mutex> guard(t.mutex);
    const auto it = t.pending.find(type);
    if (it == t.pending.end() || !it->second->count(property))
        return;
    PropertyMap& event = *it->second;
    applyCommonProperties(t, type, event);
    QVariant& current = event[property];
    switch (mode) {
    case PropertyUpdateMode::Replace: current = value; break;
    case PropertyUpdateMode::Add: {
        bool currentOk = false, valueOk = false;
        const double a = current.toDouble(&currentOk);
        const double b = value.toDouble(&valueOk);
        if (currentOk && valueOk)
            current = a + b;
        break;
    }
    case PropertyUpdateMode::AppendUnique: {
        const QString text = current.toString();
        if (text.isEmpty() || !text.contains(value.toString(), Qt::CaseInsensitive))
            appendToListProperty(current, value);
        break;
    }
    case PropertyUpdateMode::Append: appendToListProperty(current, value); break;
    }
}

void setEventFlag(MixpanelEventType type, MixpanelProperty property) { setEventProperty(type, property, true); }

void setPropertyForEvents(std::initializer_list<MixpanelEventType> types, PropertyList properties)
{
    for (const MixpanelEventType type : types)
        for (const auto& [property, value] : properties)
            setEventProperty(type, property, value);
}

void updateEventProperties(MixpanelEventType type, PropertyList properties)
{
    auto& t = tables();
    for (const auto& [property, value] : properties) {
        std::lock_guard<std::mutex> guard(t.mutex);
        const auto it = t.pending.find(type);
        if (it == t.pending.end() || !it->second->count(property))
            continue;
        applyCommonProperties(t, type, *it->second);
        (*it->second)[property] = value;
    }
}

// Removes one property from a pending event; the layer and export code call it.
void removePropertyFromEvent(MixpanelEventType type, MixpanelProperty property)
{
    auto& t = tables();
    std::lock_guard<std::mutex> guard(t.mutex);
    const auto it = t.pending.find(type);
    if (it != t.pending.end())
        it->second->erase(property);
}

void finishEvent(MixpanelEventType type)
{
    QMultiMap<QString, QVariant> properties;
    {
        auto& t = tables();
        std::lock_guard<std::mutex> guard(t.mutex);
        const auto it = t.pending.find(type);
        if (it == t.pending.end())
            return;
        applyCommonProperties(t, type, *it->second);
        for (const auto& [property, value] : *it->second)
            properties.insert(application::mixpanel::keyText(property), value);
        t.pending.erase(it);
    }
    MixpanelService::instance()->addEvent(application::mixpanel::keyText(type), properties);
}

void setCommonEventProperty(MixpanelEventType type, const std::pair<MixpanelProperty, QVariant>& property)
{
    auto& t = tables();
    std::lock_guard<std::mutex> guard(t.mutex);
    auto& entry = t.common[type];
    if (!entry)
        entry = std::make_shared<PropertyMap>();
    (*entry)[property.first] = property.second;
}

void removeCommonEventProperty(MixpanelEventType type, MixpanelProperty property)
{
    auto& t = tables();
    std::lock_guard<std::mutex> guard(t.mutex);
    const auto it = t.common.find(type);
    if (it != t.common.end())
        it->second->erase(property);
}

void logUnfinishedEvents()
{
    auto& t = tables();
    std::lock_guard<std::mutex> guard(t.mutex);
    for (const auto& [type, event] : t.pending)
        CORV_LOG(4) << "Mixpanel: Detected unfinished event of type: " << application::mixpanel::keyText(type).toStdString();
}

} // namespace MixpanelEventsHelper

bool MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType type)
{
    auto& t = MixpanelEventsHelper::tables();
    std::lock_guard<std::mutex> guard(t.mutex);
    return t.pending.count(type) != 0;
}
