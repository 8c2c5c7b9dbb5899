/*
 * Supplies the usage terms in the application's language from text resources and follows language
 * changes. The constructor loads the English text, subscribes to the localization service and runs
 * update once, which replaces the text if the current language has its own.
 */
#include "kwsatellite/helpers/UsageTermsHelper.h"

#include "localization/Language.h"
#include "localization/LocalizationService.h"

#include <QFile>

namespace kwsatellite::helpers {

namespace {

const QString kFallback = QStringLiteral("en_US");

QString resourceName(localization::Language language)
{
    using L = localization::Language;
    switch (language) {
    case L::DE_DE: return QStringLiteral("de_DE");
    case L::ES_ES: return QStringLiteral("es_ES");
    case L::JA_JP: return QStringLiteral("ja_JP");
    case L::PT_BR: return QStringLiteral("pt_BR");
    case L::ZH_CN: return QStringLiteral("zh_CN");
    case L::KO_KR: return QStringLiteral("ko_KR");
    case L::FR_FR: return QStringLiteral("fr_FR");
    case L::IT_IT: return QStringLiteral("it_IT");
    case L::RU_RU: return QStringLiteral("ru_RU");
    case L::UK_UA: return QStringLiteral("uk_UA");
    case L::PL_PL: return QStringLiteral("pl_PL");
    case L::CS_CZ: return QStringLiteral("cs_CZ");
    case L::HU_HU: return QStringLiteral("hu_HU");
    case L::RO_RO: return QStringLiteral("ro_RO");
    // Languages without an entry read the English resource directly.
    default: return kFallback;
    }
}

QString readTerms(const QString& name)
{
    QFile file(QStringLiteral(":/kwsatellite/usage_terms/%1.txt").arg(name));
    // A missing resource gives empty text, which textForLanguage takes as the cue to fall back.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

QString UsageTermsHelper::textForLanguage(localization::Language language)
{
    const QString own = readTerms(resourceName(language));
    // The text was trimmed on reading, so a file holding nothing but blanks also counts as
    // missing. If the fallback cannot be read either, the result is empty.
    if (!own.isEmpty())
        return own;
    return readTerms(kFallback);
}

UsageTermsHelper::UsageTermsHelper(LocalizationService* localization, QObject* parent)
    : QObject(parent), m_copyrightText(textForLanguage(localization::Language::EN_US)), m_localization(localization)
{
    if (m_localization)
        connect(m_localization, &LocalizationService::languageChanged, this, &UsageTermsHelper::update);
    update();
}

void UsageTermsHelper::update()
{
    // Without a localization service the English text from the constructor stays in place.
    if (!m_localization)
        return;
    const QString text = textForLanguage(LocalizationService::language());
    // Compares texts, not languages: switching between two languages that both fall back to
    // English emits no signal.
    if (text == m_copyrightText)
        return;
    m_copyrightText = text;
    emit copyrightTextChanged();
}

} // namespace kwsatellite::helpers
