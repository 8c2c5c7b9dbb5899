#include "kwsatellite/helpers/UsageTermsHelper.h"

#include "localization/Language.h"
#include "localization/LocalizationService.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using kwsatellite::helpers::UsageTermsHelper;
using localization::Language;

TEST(UsageTermsHelperTest, EnglishTermsFollowTheirStructure)
{
    const QString text = UsageTermsHelper::textForLanguage(Language::EN_US);
    const QStringList lines = text.split('\n');
    ASSERT_GT(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("IMPORTANT NOTICE REGARDING VANTOR IMAGERY"));
    EXPECT_TRUE(lines[1].isEmpty());
    int bullets = 0;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("    * ")))
            ++bullets;
    EXPECT_EQ(bullets, 5);
    EXPECT_TRUE(text.contains(QStringLiteral("\"Satellite Imagery © [Year] Vantor\"")));
    for (const char* format : {".kmz", ".geotiff", ".geojpg", ".jpeg", ".bitmap", ".png"})
        EXPECT_TRUE(text.contains(QLatin1String(format))) << format;
    // Languages without their own text, and NONE, offer English.
    for (Language language : {Language::NONE, Language::FR_FR, Language::RO_RO, static_cast<Language>(99)})
        EXPECT_EQ(UsageTermsHelper::textForLanguage(language), text);
}

TEST(UsageTermsHelperTest, FollowsTheInterfaceLanguageAndStaysEnglishWithoutTheService)
{
    UsageTermsHelper alone(nullptr);
    EXPECT_EQ(alone.copyrightText(), UsageTermsHelper::textForLanguage(Language::EN_US));

    LocalizationService localization(QCoreApplication::instance());
    const Language before = LocalizationService::language();
    localization.setLanguage(Language::FR_FR, LocalizationService::NO_SAVE);
    UsageTermsHelper helper(&localization);
    QSignalSpy changed(&helper, &UsageTermsHelper::copyrightTextChanged);
    EXPECT_EQ(helper.copyrightText(), UsageTermsHelper::textForLanguage(Language::FR_FR));
    // Romanian maps to the same (fallback) text: no change signal.
    localization.setLanguage(Language::RO_RO, LocalizationService::NO_SAVE);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(helper.copyrightText(), UsageTermsHelper::textForLanguage(Language::RO_RO));
    // German has its own text, with the same structure.
    localization.setLanguage(Language::DE_DE, LocalizationService::NO_SAVE);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(helper.copyrightText().startsWith(QStringLiteral("WICHTIGER HINWEIS")));
    EXPECT_EQ(helper.copyrightText().count(QStringLiteral("\n    * ")), 5);
    EXPECT_TRUE(helper.copyrightText().contains(QStringLiteral("\"Satellite Imagery © [Year] Vantor\"")));
    localization.setLanguage(before == Language::NONE ? Language::EN_US : before, LocalizationService::NO_SAVE);
}
