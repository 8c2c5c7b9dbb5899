#include "mixpanel/LocalizationTracking.h"

#include "localization/LocalizationService.h"
#include "mixpanel/MixpanelKeys.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"

#include <QMetaEnum>

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

void installLocalizationTracking()
{
    LocalizationService::setLocalizationSavedTracker([](const LocalizationService& service) {
        using namespace MixpanelEventsHelper;
        const MixpanelEventType type = MixpanelEventType::LOCALIZATION_SETTINGS_INITIALIZED;
        startEvent(type, {{MixpanelProperty::COUNTRY_CODE_SELECTED, QString()},
                          {MixpanelProperty::LANGUAGE_SELECTED, QString()},
                          {MixpanelProperty::MEASUREMENT_SYSTEM_SELECTED, QString()}});
        const int system = service.measurementSystemIndex();
        const QString systemKey = system == 0 ? QStringLiteral("METRIC") : system == 1 ? QStringLiteral("IMPERIAL") : QString();
        QString territory;
        if (const auto* model = service.territoryModel(); model && model->selectedIndex() >= 0)
            territory = model->codeAt(model->selectedIndex());
        QString language;
        if (const auto* model = service.languageModel(); model && model->selectedIndex() >= 0)
            language = QString::fromLatin1(
                QMetaEnum::fromType<localization::Language>().valueToKey(int(model->languageAt(model->selectedIndex()))));
        updateEventProperties(type, {{MixpanelProperty::MEASUREMENT_SYSTEM_SELECTED, systemKey},
                                     {MixpanelProperty::COUNTRY_CODE_SELECTED, territory},
                                     {MixpanelProperty::LANGUAGE_SELECTED, language}});
        finishEvent(type);
    });
}
