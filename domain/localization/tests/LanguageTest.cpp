/*
 * Checks how the language enum maps to codes, native names, translation files, BCP 47 names and
 * system defaults, and how a user's choices are stored. The plain tests call free functions
 * directly and need no settings. The locale test starts this same executable as a child process,
 * because the system locale is fixed once Qt has read it. The last two tests use the
 * LocalizationTest fixture, which points settings at a temporary folder, and they sign a user in
 * before reading or writing that user's values.
 */
#include "LocalizationTestSettings.h"

#include "localization/Language.h"
#include "localization/LocalizationSettings.h"

#include "common/Product.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <cstdio>

using localization::Language;
using localization::common::LocalizationSettings;

TEST(Language, CodesFilesAndNames)
{
    // Rows are checked in both directions, enum to code and code to enum, so a new row tests the
    // round trip. The native names are UTF-8 bytes, which is why the comparison goes through
    // fromUtf8.
    struct Row {
        Language language;
        const char* code;
        const char* native;
    } rows[] = {
        {Language::NONE, "NONE", "None"},       {Language::DE_DE, "de_DE", "Deutsch"},
        {Language::JA_JP, "ja_JP", "日本語"},   {Language::UK_UA, "uk_UA", "Українська"},
        {Language::RO_RO, "ro_RO", "Română"},   {Language::CS_CZ, "cs_CZ", "Čeština"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(localization::languageCode(row.language), row.code);
        EXPECT_EQ(localization::nativeName(row.language), QString::fromUtf8(row.native));
        EXPECT_EQ(localization::languageFromCode(row.code), row.language);
    }
    EXPECT_EQ(localization::translationFileName(Language::DE_DE), "app_de_DE.qm");
    // The lookup ignores case: "de_de" finds the same language as "de_DE".
    EXPECT_EQ(localization::languageFromCode("de_de"), Language::DE_DE);
    // An unknown code gives NONE, the same result as the literal code "NONE", so callers can't
    // tell the two apart by the return value.
    EXPECT_EQ(localization::languageFromCode("xx_XX"), Language::NONE);
    // The cast makes a value that names no language; the lookup must answer with an empty text.
    EXPECT_EQ(localization::nativeName(static_cast<Language>(99)), "");
    // The language model's row count and the signal count in the service test rest on the same
    // number, so offering another language means changing those too.
    EXPECT_EQ(localization::offeredLanguages().size(), 15);
    EXPECT_EQ(static_cast<int>(localization::qtLanguage(Language::DE_DE)), 94);
    EXPECT_EQ(static_cast<int>(localization::qtLanguage(Language::UK_UA)), 303);
}

TEST(Language, Bcp47NamesAndSystemDefaults)
{
    // Austria has no entry of its own here, so the language part decides and the result is the
    // German of Germany.
    EXPECT_EQ(localization::languageFromBcp47Name("de-AT"), Language::DE_DE);
    // Qt drops the likely territory from the name: Brazil's locale is "pt", Portugal's "pt-PT".
    EXPECT_EQ(localization::languageFromBcp47Name("pt"), Language::PT_BR);
    EXPECT_EQ(localization::languageFromBcp47Name("pt-PT"), Language::PT_BR);
    EXPECT_EQ(localization::languageFromBcp47Name("en-GB"), Language::EN_US);
    // The full form of a likely territory, as account profiles send it.
    EXPECT_EQ(localization::languageFromBcp47Name("fr-FR"), Language::FR_FR);
    EXPECT_EQ(localization::languageFromBcp47Name("de-DE"), Language::DE_DE);
    EXPECT_EQ(localization::languageFromBcp47Name("pt-BR"), Language::PT_BR);
    // Unknown and empty names end at English, unlike languageFromCode, which answers NONE for an
    // unknown code.
    EXPECT_EQ(localization::languageFromBcp47Name("xx-YY"), Language::EN_US);
    EXPECT_EQ(localization::languageFromBcp47Name(""), Language::EN_US);
    EXPECT_TRUE(localization::matchingLocales(Language::NONE).isEmpty());

}

// The defaults follow the operating system's locale, which Qt reads from the environment at
// start: each locale is tried in a run of this test program of its own.
TEST(Language, SystemDefaultsFollowTheLocaleOfTheEnvironment)
{
    // This branch runs in the child process. It prints the defaults and returns before the loop
    // below; without the return the child would start children of its own without end.
    if (qEnvironmentVariableIsSet("TILLORA_LOCALE_PROBE")) {
        // The line has the form probe:language:country:system. The prefix lets the parent find it
        // among the output that gtest prints around it.
        std::printf("probe:%d:%s:%d\n", static_cast<int>(localization::defaultLanguage()),
                    localization::defaultCountryCode().toLatin1().constData(),
                    static_cast<int>(QLocale::system().language()));
        return;
    }
    // The system column is what Qt should read from the environment; language and country are what
    // the defaults should make of it. The country follows the chosen language, not the
    // environment: nl_NL is read as Dutch, but the defaults become EN_US with "US", and pt_PT
    // gives PT_BR with "BR".
    struct Row {
        const char* locale;
        QLocale::Language system;
        Language language;
        const char* country;
    } rows[] = {
        {"gsw_CH.UTF-8", QLocale::SwissGerman, Language::DE_DE, "DE"},
        {"nds_DE.UTF-8", QLocale::LowGerman, Language::DE_DE, "DE"},
        {"nl_NL.UTF-8", QLocale::Dutch, Language::EN_US, "US"},
        {"zh_TW.UTF-8", QLocale::Chinese, Language::ZH_CN, "CN"},
        {"uk_UA.UTF-8", QLocale::Ukrainian, Language::UK_UA, "UA"},
        {"pt_PT.UTF-8", QLocale::Portuguese, Language::PT_BR, "BR"},
    };
    for (const Row& row : rows) {
        QProcess probe;
        // A copy of this process's environment, so the two variables set below reach the child and
        // leave the parent unchanged.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TILLORA_LOCALE_PROBE"), QStringLiteral("1"));
        // LC_ALL takes precedence over LANG and the single LC_ variables, so the locale settings
        // of the host can't win over the row.
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(row.locale));
        probe.setProcessEnvironment(environment);
        // On Linux this link points to the running executable, so the test finds its own program
        // from whatever folder it was started in. The filter limits the child to this one test.
        probe.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                    {QStringLiteral("--gtest_filter=Language.SystemDefaultsFollowTheLocaleOfTheEnvironment")});
        ASSERT_TRUE(probe.waitForFinished(60000)) << row.locale;
        const QString output = QString::fromLatin1(probe.readAllStandardOutput());
        const int at = output.indexOf(QStringLiteral("probe:"));
        ASSERT_GE(at, 0) << row.locale << output.toStdString();
        // Takes the text from the mark to the end of its line, then splits it at the colons. A
        // line such as "probe:1:DE:2" gives four fields, with the word "probe" at index 0 and the
        // values from index 1.
        const QStringList fields = output.mid(at).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(':'));
        ASSERT_EQ(fields.size(), 4) << row.locale;
        EXPECT_EQ(fields.at(3).toInt(), static_cast<int>(row.system)) << row.locale; // Qt read the locale
        EXPECT_EQ(fields.at(1).toInt(), static_cast<int>(row.language)) << row.locale;
        EXPECT_EQ(fields.at(2), QString::fromLatin1(row.country)) << row.locale;
    }
}

TEST(Language, MeasurementSystemKeys)
{
    // Keys must match exactly. Lower case, a leading blank or an empty text gives -1, in contrast
    // to the language codes, where case doesn't matter.
    EXPECT_EQ(localization::measurementSystemFromKey("METRIC"), 0);
    EXPECT_EQ(localization::measurementSystemFromKey("IMPERIAL"), 1);
    EXPECT_EQ(localization::measurementSystemFromKey("metric"), -1);
    EXPECT_EQ(localization::measurementSystemFromKey(" METRIC"), -1);
    EXPECT_EQ(localization::measurementSystemFromKey(""), -1);
}

TEST_F(LocalizationTest, UserValuesLiveUnderTheUserIdAndTheGlobalFallback)
{
    auto* settings = LocalizationSettings::instance();
    EXPECT_FALSE(localization::isUserSignedIn());
    settings->setCountry("FR");  // nobody signed in: subgroup "0"
    EXPECT_EQ(settings->value("UserSettings", "0", {}, "Country").toString(), "FR");

    signIn(12345);
    EXPECT_TRUE(localization::isUserSignedIn());
    // The country stored above belongs to subgroup "0" and doesn't count for user 12345.
    EXPECT_FALSE(localization::isUserLocalizationStored());
    settings->setLanguage(Language::DE_DE);
    settings->setCountry("DE");
    // Language and country alone are not enough: the record counts as stored once the measurement
    // system is there as well.
    EXPECT_FALSE(localization::isUserLocalizationStored());
    settings->setUserMeasurementSystem(application::MeasurementSystem::IMPERIAL);
    EXPECT_TRUE(localization::isUserLocalizationStored());
    // An empty country counts as missing, so the record becomes incomplete again.
    settings->setCountry("");
    EXPECT_FALSE(localization::isUserLocalizationStored());

    // Written past the setter, which takes an enum and so couldn't store this spelling. With a
    // subgroup the arguments run group, subgroup, value, key; the form without one runs group,
    // key, value.
    settings->setValue("UserSettings", "12345", "de_de", "Language");
    EXPECT_EQ(settings->language(), Language::DE_DE);
    // A user text that is no key reads as the global value; an unreadable global value reads as
    // the system's measurement system and stays stored as it is.
    settings->setValue("UserSettings", "12345", "metric", "MeasurementSystem");
    settings->setDefaultMeasurementSystem(application::MeasurementSystem::IMPERIAL);
    EXPECT_EQ(settings->userMeasurementSystem(), application::MeasurementSystem::IMPERIAL);
    settings->setValue("Settings", "MeasurementSystem", "metric");
    // The raw getter reports the unreadable text as -1, while the next two getters replace it. The
    // order of fallback is user value, global value, system value.
    EXPECT_EQ(settings->defaultMeasurementSystemValue(), -1);
    EXPECT_EQ(settings->defaultMeasurementSystem(), LocalizationSettings::systemMeasurementSystem());
    EXPECT_EQ(settings->userMeasurementSystem(), LocalizationSettings::systemMeasurementSystem());
    EXPECT_EQ(settings->value("Settings", "MeasurementSystem").toString(), "metric");
}

TEST_F(LocalizationTest, StoredFormReadByConfigParser)
{
    if (!QFileInfo::exists("/usr/bin/python3"))
        GTEST_SKIP() << "no python3";
    signIn(12345);
    LocalizationSettings::instance()->setLanguage(Language::DE_DE);
    LocalizationSettings::instance()->setDefaultMeasurementSystem(application::MeasurementSystem::METRIC);
    // Builds the settings path from the organization name and the product name, or the application
    // name when there is no product object. The fixture's setPath call makes it lead into the
    // temporary folder.
    const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(),
                                   Product::instance() ? Product::instance()->name()
                                                       : QCoreApplication::applicationName())
                             .fileName();
    QProcess python;
    // Setting optionxform to str keeps the case of the keys, which configparser would otherwise
    // turn to lower case. Qt writes the user's subgroup into the key with a backslash, so the
    // entry is named 12345\Language inside the UserSettings section.
    python.start("/usr/bin/python3", {"-c", R"(
import configparser, sys
c = configparser.RawConfigParser(); c.optionxform = str; c.read(sys.argv[1])
print(c['UserSettings']['12345\\Language'] + '|' + c['Settings']['MeasurementSystem']))", file});
    ASSERT_TRUE(python.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), "de_DE|METRIC")
        << python.readAllStandardError().toStdString();
}
