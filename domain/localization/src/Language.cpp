#include "localization/Language.h"

#include "cloud/entities/UserInfo.h"
#include "localization/LocalizationSettings.h"

#include <QMetaEnum>

#include <atomic>

namespace localization {
namespace {

struct LanguageInfo {
    Language language;
    const char* nativeName;  // UTF-8
    QLocale::Language qtLanguage;
    const char* defaultCountry;
};

constexpr LanguageInfo kLanguages[] = {
    {Language::DE_DE, "Deutsch", QLocale::German, "DE"},
    {Language::EN_US, "English", QLocale::English, "US"},
    {Language::ES_ES, "Español", QLocale::Spanish, "ES"},
    {Language::JA_JP, "日本語", QLocale::Japanese, "JP"},
    {Language::PT_BR, "Português", QLocale::Portuguese, "BR"},
    {Language::ZH_CN, "中文", QLocale::Chinese, "CN"},
    {Language::KO_KR, "한국어", QLocale::Korean, "KR"},
    {Language::FR_FR, "Français", QLocale::French, "FR"},
    {Language::IT_IT, "Italiano", QLocale::Italian, "IT"},
    {Language::RU_RU, "Русский", QLocale::Russian, "RU"},
    {Language::UK_UA, "Українська", QLocale::Ukrainian, "UA"},
    {Language::PL_PL, "Polski", QLocale::Polish, "PL"},
    {Language::CS_CZ, "Čeština", QLocale::Czech, "CZ"},
    {Language::HU_HU, "Magyar", QLocale::Hungarian, "HU"},
    {Language::RO_RO, "Română", QLocale::Romanian, "RO"},
};

const LanguageInfo* infoOf(Language language)
{
    for (const LanguageInfo& info : kLanguages)
        if (info.language == language)
            return &info;
    return nullptr;
}

// System languages that select a language other than their own Qt language.
Language languageOfSystem(QLocale::Language systemLanguage)
{
    switch (systemLanguage) {
    case QLocale::LowGerman:
    case QLocale::SwissGerman:
        return Language::DE_DE;
    case QLocale::LiteraryChinese:
        return Language::ZH_CN;
    default:
        break;
    }
    for (const LanguageInfo& info : kLanguages)
        if (info.qtLanguage == systemLanguage)
            return info.language;
    return Language::EN_US;
}

} // namespace

QList<Language> offeredLanguages()
{
    QList<Language> languages;
    for (const LanguageInfo& info : kLanguages)
        languages << info.language;
    return languages;
}

QString languageCode(Language language)
{
    const char* key = QMetaEnum::fromType<Language>().valueToKey(static_cast<int>(language));
    if (!key)
        return {};
    QString code = QString::fromLatin1(key);
    if (language != Language::NONE)
        code.replace(0, 2, code.left(2).toLower());
    return code;
}

Language languageFromCode(const QString& code)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<Language>().keyToValue(code.toUpper().toLatin1().constData(), &ok);
    return ok ? static_cast<Language>(value) : Language::NONE;
}

Language languageFromBcp47Name(const QString& name)
{
    for (const LanguageInfo& info : kLanguages) {
        if (info.language == Language::EN_US)
            continue;
        // Qt's BCP 47 name drops a likely territory ("fr" for fr_FR) while account profiles carry
        // "fr-FR": matching the short form only would give a French profile an English interface.
        for (const QLocale& locale : matchingLocales(info.language))
            if (locale.bcp47Name() == name || locale.name().replace(QLatin1Char('_'), QLatin1Char('-')) == name)
                return info.language;
    }
    return Language::EN_US;
}

QString translationFileName(Language language)
{
    return QStringLiteral("app_") + languageCode(language) + QStringLiteral(".qm");
}

QString nativeName(Language language)
{
    if (language == Language::NONE)
        return QStringLiteral("None");
    const LanguageInfo* info = infoOf(language);
    return info ? QString::fromUtf8(info->nativeName) : QString();
}

QLocale::Language qtLanguage(Language language)
{
    const LanguageInfo* info = infoOf(language);
    return info ? info->qtLanguage : QLocale::AnyLanguage;
}

QList<QLocale> matchingLocales(Language language)
{
    const LanguageInfo* info = infoOf(language);
    if (!info)
        return {};
    return QLocale::matchingLocales(info->qtLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
}

Language defaultLanguage() { return languageOfSystem(QLocale::system().language()); }

QString defaultCountryCode()
{
    return QString::fromLatin1(infoOf(languageOfSystem(QLocale::system().language()))->defaultCountry);
}

int measurementSystemFromKey(const QString& key)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<application::MeasurementSystem>().keyToValue(key.toLatin1().constData(), &ok);
    return ok && !key.isEmpty() ? value : -1;
}

QString measurementSystemKey(application::MeasurementSystem system)
{
    const char* key = QMetaEnum::fromType<application::MeasurementSystem>().valueToKey(static_cast<int>(system));
    return key ? QString::fromLatin1(key) : QString();
}

namespace {
std::atomic<bool> g_localProfile{false};
} // namespace

// Without a cloud to sign in to (no account host set), the one who uses the program is its user:
// while the local profile is on, they count as signed in. Else no choice of language, territory
// or units would ever be saved (those are kept for a signed-in user only), and every start would
// lose what the user chose.
void setLocalProfile(bool local) { g_localProfile = local; }

bool isUserSignedIn() { return g_localProfile.load() || cloud::entities::UserInfo::storedUserId() != 0; }

bool isUserLocalizationStored()
{
    auto* settings = common::LocalizationSettings::instance();
    return !settings->country().isEmpty() && settings->language() != Language::NONE &&
           !settings->userMeasurementSystemText().isEmpty();
}

} // namespace localization
