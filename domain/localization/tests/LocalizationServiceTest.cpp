/*
 * Drives the localization service through language switches, custom translation files, storing,
 * measurement systems and the models of its localization page. A choice made on the service takes
 * effect in the running program through the translator and Qt's default locale, and with SAVE it
 * also goes to the settings if a user is signed in. The current language is read through a static
 * function and the default locale belongs to the whole process, so tests must put both back. Tests
 * that store values sign a user in first, and those that count signals attach their spies after
 * the setup calls.
 */
#include "LocalizationTestSettings.h"
#include "localization_testing/TranslationFixture.h"

#include "localization/CommonStrings.h"
#include "localization/LanguageModel.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizationSettings.h"
#include "localization/TerritoryModel.h"
#include "localization/TrHelpers.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTime>

#include <sstream>

using localization::Language;
using localization::common::LocalizationSettings;
using Page = application::ApplicationPage;

// Passes calls on to two static functions of the service, so tests can check the choice of locale
// and folder without switching a language.
struct LocalizationServiceTestAccess {
    static QLocale localeFor(localization::Language language, QLocale::Territory territory)
    {
        return LocalizationService::localeFor(language, territory);
    }
    static QString customTranslationFolder(localization::Language language)
    {
        return LocalizationService::customTranslationFolder(language);
    }
};

namespace {

// Translates a single text. The context name must equal the class name of the text table with its
// namespace, or the lookup of "Cancel" would miss it.
const QByteArray kGermanTs = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context><name>commonStrings::ButtonTexts</name>
<message><source>Cancel</source><translation>Abbrechen</translation></message>
</context>
</TS>
)";

// Gives a test its own service. The member is built with the fixture object, before SetUp runs,
// and its initializer calls app(), so the Qt application exists by then while the temporary
// settings path isn't set yet.
class ServiceTest : public LocalizationTest {
protected:
    void TearDown() override
    {
        // Takes the translator out of the shared application, so the next test starts
        // untranslated. This runs before the base class takes down the settings.
        service.setLanguage(Language::NONE, LocalizationService::NO_SAVE);
        qunsetenv("KWAREL_LANGUAGE_PATH");
        LocalizationTest::TearDown();
    }
    LocalizationService service{app()};
};

} // namespace

TEST_F(ServiceTest, CompiledInLanguagesSwitchAndSeparatorsFollow)
{
    QSignalSpy changed(&service, &LocalizationService::languageChanged);
    EXPECT_EQ(LocalizationService::language(), Language::NONE);
    for (Language language : localization::offeredLanguages()) {
        service.setLanguage(language, LocalizationService::NO_SAVE);
        EXPECT_EQ(LocalizationService::language(), language) << localization::languageCode(language).toStdString();
        // Japanese and Chinese put no space between words and use their own enumeration comma, so
        // the translated separators differ for these two. The spaceNoTr() result must stay a plain
        // blank under every language.
        const bool ideographic = language == Language::JA_JP || language == Language::ZH_CN;
        EXPECT_EQ(trHelpers::spaceTr(), ideographic ? "" : " ");
        EXPECT_EQ(trHelpers::commaWithSpaceTr(), ideographic ? QString::fromUtf8("、") : ", ");
        EXPECT_EQ(trHelpers::spaceNoTr(), " ");
    }
    // The loop starts from NONE and sets a different language each time, so 15 languages give 15
    // signals.
    EXPECT_EQ(changed.count(), 15);
    // Relies on Romanian being the last entry of offeredLanguages(). With another language at the
    // end this call would be a real switch and emit once more.
    service.setLanguage(Language::RO_RO, LocalizationService::NO_SAVE);  // already current
    EXPECT_EQ(changed.count(), 15);
    EXPECT_EQ(service.languageDisplayText(), QString::fromUtf8("Română"));
}

// English counts read as English: the compiled-in English translation gives the singular and
// the plural where the source text writes "(s)".
TEST_F(ServiceTest, EnglishTextsWithACountTakeTheirPluralForms)
{
    service.setLanguage(Language::EN_US, LocalizationService::NO_SAVE);
    // Stops here if the English translation didn't load; otherwise the cases below would fail with
    // "(s)" in their texts and hide the cause.
    ASSERT_EQ(LocalizationService::language(), Language::EN_US);
    // The count both selects the plural form and replaces %n. The null pointer is the unused
    // disambiguation text.
    const auto tr = [](const char* context, const char* text, int n) {
        return QCoreApplication::translate(context, text, nullptr, n);
    };
    struct Case {
        const char* context;
        const char* source;
        int n;
        const char* expected;
    };
    // Zero takes the plural in English. A %1 stays in the result because no argument is filled in
    // here, and the singular may change more than the noun: "all 18 photos" becomes "the 1 photo".
    for (const Case& c : {Case{"TOpsAnnotationsPdfPages", "with %n boundary(s)", 1, "with 1 boundary"},
                          Case{"TOpsAnnotationsPdfPages", "with %n boundary(s)", 2, "with 2 boundaries"},
                          Case{"TOpsAnnotationsPdfPages", "with %n boundary(s)", 0, "with 0 boundaries"},
                          Case{"AnnotationsPdfPages", "with %n annotation(s)", 1, "with 1 annotation"},
                          Case{"AnnotationsPdfPages", "with %n annotation(s)", 3, "with 3 annotations"},
                          Case{"ScanImagesSummary", "%1, all %n photo(s) scanned", 18, "%1, all 18 photos scanned"},
                          Case{"ScanImagesSummary", "%1, all %n photo(s) scanned", 1, "%1, the 1 photo scanned"}})
        EXPECT_EQ(tr(c.context, c.source, c.n), QString::fromLatin1(c.expected)) << c.source << " " << c.n;
}

TEST_F(ServiceTest, CustomFolderTranslationAndFailedLoads)
{
    // The trailing slash matters: file names are appended to this text directly below, and the
    // service is expected to return the folder in the same form.
    const QString folder = QString::fromStdString((tempDir / "lang/").string());
    ASSERT_TRUE(compileTranslation(folder, "app_de_DE", kGermanTs)) << "lrelease";
    // The service already exists at this point, so the variable has to be read when a language is
    // loaded, not when the service is built.
    qputenv("KWAREL_LANGUAGE_PATH", folder.toUtf8());
    EXPECT_EQ(LocalizationServiceTestAccess::customTranslationFolder(Language::DE_DE), folder);
    // The folder counts for a language only when it holds that language's file, and there is no
    // French one yet.
    EXPECT_EQ(LocalizationServiceTestAccess::customTranslationFolder(Language::FR_FR), "");
    service.setLanguage(Language::DE_DE, LocalizationService::NO_SAVE);
    EXPECT_EQ(commonStrings::ButtonTexts().cancel(), "Abbrechen");
    // This text isn't in the custom file, so it shows its source text.
    EXPECT_EQ(commonStrings::CompositeLabels().green(), "Green");

    // A damaged file: the load fails, the German translator stays and the log names the file.
    QFile broken(folder + "app_fr_FR.qm");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    std::ostringstream log;
    corv::utils::logToConsole();
    // Sends the log into a local string stream. It must be detached again before the test ends,
    // because the logger would otherwise keep a pointer to a destroyed stream.
    corv::utils::setLogConsoleStream(&log);
    service.setLanguage(Language::FR_FR, LocalizationService::NO_SAVE);
    corv::utils::setLogConsoleStream(nullptr);
    // A failed load must change nothing: the current language stays German and its texts stay in
    // use.
    EXPECT_EQ(LocalizationService::language(), Language::DE_DE);
    EXPECT_EQ(commonStrings::ButtonTexts().cancel(), "Abbrechen");
    EXPECT_NE(log.str().find(("Language: Failed to set language to " + folder + "app_fr_FR.qm").toStdString()),
              std::string::npos) << log.str();

    service.setLanguage(Language::NONE, LocalizationService::NO_SAVE);
    EXPECT_EQ(commonStrings::ButtonTexts().cancel(), "Cancel");

    // Without an application there is nothing to install a translator into, so German fails. NONE
    // needs no translator and succeeds.
    LocalizationService detached(nullptr);
    EXPECT_FALSE(detached.loadTranslator(Language::DE_DE));
    EXPECT_TRUE(detached.loadTranslator(Language::NONE));
}

TEST_F(ServiceTest, StoresOnlyForASignedInUser)
{
    // With nobody signed in SAVE still applies the choice to the running program, as the default
    // locale shows below, but the stored country stays empty.
    service.setLanguage(Language::DE_DE, LocalizationService::SAVE);
    service.setTerritoryCode("DE", LocalizationService::SAVE);
    EXPECT_EQ(LocalizationSettings::instance()->country(), "");
    EXPECT_EQ(QLocale().territory(), QLocale::Germany);

    signIn(7);
    // An unchanged language must still be stored. If the call returned early, a user who signs in
    // after the language was applied would have no stored choice.
    service.setLanguage(Language::DE_DE, LocalizationService::SAVE);  // current, stored again
    EXPECT_EQ(LocalizationSettings::instance()->language(), Language::DE_DE);
    QSignalSpy territory(&service, &LocalizationService::territoryChanged);
    service.setTerritoryCode("DE", LocalizationService::SAVE);
    // The territory was already Germany, so no change is announced, yet the code is written for
    // the new user.
    EXPECT_EQ(territory.count(), 0);
    EXPECT_EQ(LocalizationSettings::instance()->country(), "DE");
    // The default locale is global to the process and TearDown doesn't reset it, so the test
    // restores the C locale itself.
    QLocale::setDefault(QLocale::c());
}

TEST_F(ServiceTest, MeasurementSystemCommitsAndIndex)
{
    auto* settings = LocalizationSettings::instance();
    // Picks the system that the machine doesn't use, so that committing it is a real change
    // wherever the test runs.
    const auto other = LocalizationSettings::systemMeasurementSystem() == application::MeasurementSystem::METRIC
                           ? application::MeasurementSystem::IMPERIAL
                           : application::MeasurementSystem::METRIC;
    // Comes before the spy, so signals from the initial load aren't counted.
    service.initializeFromSettings();
    QSignalSpy changed(&service, &LocalizationService::measurementSystemChanged);
    service.setMeasurementSystem(other);  // nobody signed in: the global value
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings->defaultMeasurementSystem(), other);
    EXPECT_EQ(service.measurementSystemIndex(), static_cast<int>(other));
    EXPECT_EQ(LocalizationService::measurementSystem(), other);

    // An unreadable global value never reaches callers as -1: it reads as the system's
    // measurement system, and the next commit replaces it.
    settings->setValue("Settings", "MeasurementSystem", "metric");
    EXPECT_EQ(LocalizationService::measurementSystem(), LocalizationSettings::systemMeasurementSystem());
    // The unreadable text was just read as the system's value, which differs from this one, so the
    // commit counts as a change and gives the second signal.
    service.setMeasurementSystem(other);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(settings->defaultMeasurementSystem(), other);

    signIn(9);
    service.setMeasurementSystemIndex(-1);
    service.updateLocalizationFromModels();  // index -1 commits nothing
    // The user has no value of their own yet, and the invalid index must not create one.
    EXPECT_EQ(settings->userMeasurementSystemText(), "");
    service.setMeasurementSystem(LocalizationService::measurementSystem());  // equal, incomplete user: written, no signal
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(settings->userMeasurementSystemText().isEmpty());
}

TEST_F(ServiceTest, InitializeFromSettingsFillsDefaultsForASignedInUser)
{
    // Signing in comes first: the defaults are filled in for the user who is current when the
    // settings are loaded, and this one has nothing stored.
    signIn(12345);
    service.initializeFromSettings();
    auto* settings = LocalizationSettings::instance();
    EXPECT_EQ(settings->country(), localization::defaultCountryCode());
    EXPECT_EQ(settings->language(), localization::defaultLanguage());
    EXPECT_TRUE(localization::isUserLocalizationStored());
    EXPECT_EQ(LocalizationService::language(), localization::defaultLanguage());
    EXPECT_EQ(service.territoryCode(), localization::defaultCountryCode());
    EXPECT_EQ(service.measurementSystemIndex(), static_cast<int>(LocalizationService::measurementSystem()));
    QLocale::setDefault(QLocale::c());
}

TEST_F(ServiceTest, PageModelsLiveOnlyOnTheirPages)
{
    // The territory names checked below, such as "Austria", come in the language of the default
    // locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QSignalSpy page(&service, &LocalizationService::applicationPageChanged);
    // The signal marks entering or leaving the localization page. Another page before that gives
    // none, entering gives the first and leaving gives the second.
    service.onApplicationPageChanged(Page::PROJECT);
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(service.languageModel(), nullptr);
    service.onApplicationPageChanged(Page::LOCALIZATION);
    EXPECT_EQ(page.count(), 1);
    ASSERT_NE(service.languageModel(), nullptr);
    ASSERT_NE(service.territoryModel(), nullptr);

    service.setTerritoryCode("AT", LocalizationService::NO_SAVE);
    // The getter returns null once the page is left, so this pointer and the one to the languages
    // are used only before that.
    TerritoryModel* territories = service.territoryModel();
    EXPECT_EQ(territories->codeAt(territories->selectedIndex()), "AT");
    EXPECT_EQ(service.territoryDisplayText(), "Austria");

    // Picking German moves the German-speaking countries up and keeps Austria selected.
    LanguageModel* languages = service.languageModel();
    // Selecting a language in one model reorders the other. The selection is kept by code and not
    // by row, so Austria's row number may change while "AT" stays selected.
    languages->setSelectedIndex(languages->rowOfLanguage(Language::DE_DE));
    EXPECT_EQ(territories->codeAt(territories->selectedIndex()), "AT");
    EXPECT_LT(territories->selectedIndex(), 10);
    EXPECT_EQ(territories->codeAt(0), "DE");

    // Without a signed-in user the models commit nothing but the measurement system.
    service.updateLocalizationFromModels();
    // Runs the event loop once, so that work queued by the update is finished before the check.
    // Without it, a late and unwanted language change would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(LocalizationService::language(), Language::NONE);

    signIn(5);
    service.updateLocalizationFromModels();
    QCoreApplication::processEvents();
    // The same call as before sign-in now commits both selections: German as the language and
    // Austria as the country.
    EXPECT_EQ(LocalizationService::language(), Language::DE_DE);
    EXPECT_EQ(LocalizationSettings::instance()->country(), "AT");

    service.onApplicationPageChanged(Page::PROJECT);
    EXPECT_EQ(page.count(), 2);
    EXPECT_EQ(service.territoryModel(), nullptr);
    EXPECT_EQ(service.territoryDisplayText(), "Austria");  // from the locale search

    service.onApplicationPageChanged(Page::LOGIN);  // the system default, not stored
    EXPECT_EQ(LocalizationService::language(), localization::defaultLanguage());
    // The login page changes only what is shown. The user's stored German stays and can be applied
    // again later.
    EXPECT_EQ(LocalizationSettings::instance()->language(), Language::DE_DE);
    QLocale::setDefault(QLocale::c());
}

TEST(LocaleFor, UiLanguageInTheTerritoryElseEnglishThere)
{
    // The territory is kept in each case and only the language may give way. Japanese with the
    // United States has no locale, so English of the United States is used; German with
    // Switzerland exists and is taken as it is.
    struct Case {
        Language language;
        QLocale::Territory territory;
        QLocale::Language expectedLanguage;
    };
    const Case cases[] = {
        {Language::EN_US, QLocale::UnitedStates, QLocale::English},
        {Language::NONE, QLocale::UnitedStates, QLocale::English},  // never Qt's first pick, Cherokee
        {Language::DE_DE, QLocale::Germany, QLocale::German},
        {Language::DE_DE, QLocale::Switzerland, QLocale::German},
        {Language::EN_US, QLocale::Germany, QLocale::English},
        {Language::JA_JP, QLocale::UnitedStates, QLocale::English},  // no Japanese of the US
        {Language::FR_FR, QLocale::Canada, QLocale::French},
    };
    for (const Case& c : cases) {
        const QLocale locale = LocalizationServiceTestAccess::localeFor(c.language, c.territory);
        EXPECT_EQ(locale.territory(), c.territory) << locale.name().toStdString();
        EXPECT_EQ(locale.language(), c.expectedLanguage) << locale.name().toStdString();
    }
}

TEST_F(ServiceTest, TerritoryDefaultLocaleWritesLatinUnitsAndTimes)
{
    service.setLanguage(Language::EN_US, LocalizationService::NO_SAVE);
    service.setTerritoryCode("US", LocalizationService::NO_SAVE);
    EXPECT_EQ(QLocale().language(), QLocale::English);
    // Sizes are counted in binary units: 1234567 / 1048576 is about 1.177, shown with two decimals
    // as 1.18.
    EXPECT_EQ(QLocale().formattedDataSize(1234567), "1.18 MiB");
    // Looks only for the day-half marker, since the kind of space before it can vary with the
    // locale data.
    EXPECT_TRUE(QLocale().toString(QTime(13, 46), QLocale::ShortFormat).contains("PM"));
    // A new UI language takes the territory's locale of that language.
    service.setLanguage(Language::DE_DE, LocalizationService::NO_SAVE);
    service.setTerritoryCode("DE", LocalizationService::NO_SAVE);
    EXPECT_EQ(QLocale().name(), "de_DE");
    QLocale::setDefault(QLocale::c());
}

TEST_F(ServiceTest, LocalUseKeepsChoicesAsTheLocalUsersOwn)
{
    ASSERT_FALSE(localization::isUserSignedIn());
    // From here on the local user counts as signed in, which is why the choices made with SAVE
    // below are stored.
    service.startLocalProfile();
    EXPECT_TRUE(localization::isUserSignedIn());
    // The first start applies the system's defaults instead of leaving the texts untranslated.
    EXPECT_EQ(LocalizationService::language(), localization::defaultLanguage());
    EXPECT_EQ(service.territoryCode(), localization::defaultCountryCode());
    EXPECT_NE(service.languageDisplayText(), "None");
    EXPECT_TRUE(localization::isUserLocalizationStored());
    // Choices are kept for the next start.
    service.setLanguage(Language::DE_DE, LocalizationService::SAVE);
    service.setTerritoryCode("AT", LocalizationService::SAVE);
    EXPECT_EQ(LocalizationSettings::instance()->language(), Language::DE_DE);
    EXPECT_EQ(LocalizationSettings::instance()->country(), "AT");
    // A second service on the same settings plays the part of the next program start; it must come
    // up with German and Austria without being told.
    LocalizationService next{app()};
    next.startLocalProfile();
    EXPECT_EQ(LocalizationService::language(), Language::DE_DE);
    EXPECT_EQ(next.territoryCode(), "AT");
    // The fixture resets only its own service, so this one is put back to NONE before it goes out
    // of scope.
    next.setLanguage(Language::NONE, LocalizationService::NO_SAVE);
    // The local profile is a global state. Left on, it would make later tests in this process
    // count as signed in.
    localization::setLocalProfile(false);
    QLocale::setDefault(QLocale::c());
}
