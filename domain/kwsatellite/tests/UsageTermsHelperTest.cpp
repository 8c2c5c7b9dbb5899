/*
 * Checks the imagery usage terms on two levels: the static lookup of a text by language, and a
 * helper object that follows the localization service and signals when its text changes. The
 * English text serves as the reference that the other languages are compared with. The interface
 * language is shared by the whole process, so the last test remembers it, switches without saving
 * and puts it back at the end.
 */
#include "kwsatellite/helpers/UsageTermsHelper.h"

#include "localization/Language.h"
#include "localization/LocalizationService.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

using kwsatellite::helpers::UsageTermsHelper;
using localization::Language;

TEST(UsageTermsHelperTest, EnglishTermsFollowTheirStructure)
{
    const QString text = UsageTermsHelper::textForLanguage(Language::EN_US);
    const QStringList lines = text.split('\n');
    // Ends the test when the text is too short, since the next lines index into the list.
    ASSERT_GT(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("IMPORTANT NOTICE REGARDING VANTOR IMAGERY"));
    EXPECT_TRUE(lines[1].isEmpty());
    int bullets = 0;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("    * ")))
            ++bullets;
    EXPECT_EQ(bullets, 5);
    // The year stays a literal placeholder in the terms; it is not filled in here.
    EXPECT_TRUE(text.contains(QStringLiteral("\"Satellite Imagery © [Year] Vantor\"")));
    for (const char* format : {".kmz", ".geotiff", ".geojpg", ".jpeg", ".bitmap", ".png"})
        EXPECT_TRUE(text.contains(QLatin1String(format))) << format;
    // NONE and values outside the table offer English.
    for (Language language : {Language::NONE, static_cast<Language>(99)})
        EXPECT_EQ(UsageTermsHelper::textForLanguage(language), text);
}

// Every language of the table has its own text, built like the English one: a heading in capitals,
// a blank line, the accepting sentence, five bullets of four blanks and "* ", the closing paragraph;
// the copyright notice and the file formats stay as they are written.
TEST(UsageTermsHelperTest, EveryLanguageHasItsOwnTermsOfTheSameBuild)
{
    const QString english = UsageTermsHelper::textForLanguage(Language::EN_US);
    // Seeded with English and extended in the loop, so each text is compared with all texts before
    // it and a copy under two languages is caught.
    QSet<QString> texts{english};
    for (Language language : {Language::DE_DE, Language::ES_ES, Language::JA_JP, Language::PT_BR, Language::ZH_CN,
                              Language::KO_KR, Language::FR_FR, Language::IT_IT, Language::RU_RU, Language::UK_UA,
                              Language::PL_PL, Language::CS_CZ, Language::HU_HU, Language::RO_RO}) {
        const QString text = UsageTermsHelper::textForLanguage(language);
        // Adds the language's number to any failure message, as the checks below are the same for
        // all languages.
        SCOPED_TRACE(static_cast<int>(language));
        EXPECT_NE(text, english);
        EXPECT_FALSE(texts.contains(text)) << "each language has its own text";
        texts.insert(text);
        const QStringList lines = text.split('\n');
        ASSERT_GT(lines.size(), 12);
        EXPECT_FALSE(lines[0].isEmpty());
        // Scripts without letter case, such as Japanese or Chinese, pass unchanged through the
        // upper-casing and so meet this check as well.
        EXPECT_EQ(lines[0], lines[0].toUpper()) << "the heading is in capitals";
        EXPECT_TRUE(lines[0].contains(QStringLiteral("VANTOR")));
        EXPECT_TRUE(lines[1].isEmpty());
        // The leading line break counts bullets only at the start of a line, not an asterisk
        // inside a sentence.
        EXPECT_EQ(text.count(QStringLiteral("\n    * ")), 5);
        EXPECT_TRUE(text.contains(QStringLiteral("\"Satellite Imagery © [Year] Vantor\"")));
        for (const char* format : {".kmz", ".geotiff", ".geojpg", ".jpeg", ".bitmap", ".png"})
            EXPECT_TRUE(text.contains(QLatin1String(format))) << format;
        EXPECT_FALSE(lines.last().trimmed().isEmpty()) << "a closing paragraph ends the text";
    }
}

TEST(UsageTermsHelperTest, FollowsTheInterfaceLanguageAndStaysEnglishWithoutTheService)
{
    // Without a service the helper has no language to follow and gives the English text.
    UsageTermsHelper alone(nullptr);
    EXPECT_EQ(alone.copyrightText(), UsageTermsHelper::textForLanguage(Language::EN_US));

    LocalizationService localization(QCoreApplication::instance());
    // Read before the first switch, because the language is static and would otherwise be lost for
    // the tests that follow.
    const Language before = LocalizationService::language();
    localization.setLanguage(Language::FR_FR, LocalizationService::NO_SAVE);
    UsageTermsHelper helper(&localization);
    // The spy starts after the helper already has its French text, so it counts only the later
    // changes.
    QSignalSpy changed(&helper, &UsageTermsHelper::copyrightTextChanged);
    EXPECT_EQ(helper.copyrightText(), UsageTermsHelper::textForLanguage(Language::FR_FR));
    EXPECT_TRUE(helper.copyrightText().startsWith(QStringLiteral("AVIS IMPORTANT")));
    // Romanian replaces the text with one change signal.
    localization.setLanguage(Language::RO_RO, LocalizationService::NO_SAVE);
    // Running count of the signals: Romanian makes 1, English 2, NONE adds none, German makes 3.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(helper.copyrightText().startsWith(QStringLiteral("NOTIFICARE IMPORTANT")));
    // English and NONE give the same text: the second switch signals nothing.
    localization.setLanguage(Language::EN_US, LocalizationService::NO_SAVE);
    EXPECT_EQ(changed.count(), 2);
    localization.setLanguage(Language::NONE, LocalizationService::NO_SAVE);
    // The signal follows the text, not the language: the language did change here, but the terms
    // are the same.
    EXPECT_EQ(changed.count(), 2);
    // German has its own text, with the same structure.
    localization.setLanguage(Language::DE_DE, LocalizationService::NO_SAVE);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(helper.copyrightText().startsWith(QStringLiteral("WICHTIGER HINWEIS")));
    EXPECT_EQ(helper.copyrightText().count(QStringLiteral("\n    * ")), 5);
    EXPECT_TRUE(helper.copyrightText().contains(QStringLiteral("\"Satellite Imagery © [Year] Vantor\"")));
    // A remembered NONE is replaced by English, so the process is left with an offered language.
    localization.setLanguage(before == Language::NONE ? Language::EN_US : before, LocalizationService::NO_SAVE);
}
