#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

namespace localization {
Q_NAMESPACE
// QML reaches the languages by their enumeration's name only (Localization.Language.DE_DE).
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

// User-interface languages; every value but NONE is offered. Values are stored by code.
enum class Language : int {
    NONE = 0,
    DE_DE = 1,
    EN_US = 2,
    ES_ES = 3,
    JA_JP = 4,
    PT_BR = 5,
    ZH_CN = 6,
    KO_KR = 7,
    FR_FR = 8,
    IT_IT = 9,
    RU_RU = 10,
    UK_UA = 11,
    PL_PL = 12,
    CS_CZ = 13,
    HU_HU = 14,
    RO_RO = 15,
};
Q_ENUM_NS(Language)

// Offered languages in enumeration order.
QList<Language> offeredLanguages();
// The key with its first two characters lower-cased ("de_DE"); NONE gives "NONE".
QString languageCode(Language language);
// The text upper-cased as a key; NONE when it is none.
Language languageFromCode(const QString& code);
// The first offered language (EN_US last) one of whose Qt locales has this BCP 47 name.
Language languageFromBcp47Name(const QString& name);
// "app_" + code + ".qm".
QString translationFileName(Language language);
// What the language list shows; "None" for NONE, empty for values outside the enumeration.
QString nativeName(Language language);
QLocale::Language qtLanguage(Language language);
QList<QLocale> matchingLocales(Language language);
// From the operating system's locale language.
Language defaultLanguage();
QString defaultCountryCode();
// -1 when the text is no key of application::MeasurementSystem (exact, no trimming).
int measurementSystemFromKey(const QString& key);
QString measurementSystemKey(application::MeasurementSystem system);
// The stored user id is not 0, or the program works locally without an account (the local
// user's choices are then kept under the user id 0).
bool isUserSignedIn();
// Local use without an account: the localization choices are applied and kept as a user's.
void setLocalProfile(bool local);
// Country, language and measurement system are all stored for the user.
bool isUserLocalizationStored();

} // namespace localization
