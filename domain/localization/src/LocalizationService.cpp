/*
 * Applies language, territory and measurement system to the running program and stores them for a
 * signed-in user. A language switch loads the translator, updates the global language that
 * trHelpers reads, sets Qt's default locale, then retranslates the QML engine and signals. A
 * territory change sets the same locale, because localeFor combines both choices. The two list
 * models exist on certain pages; updateLocalizationFromModels reads their selected rows and defers
 * the language and territory change to the event loop. At start, initializeFromSettings or
 * startLocalProfile fills in missing values and applies the stored ones.
 */
#include "localization/LocalizationService.h"

#include "localization/LanguageModel.h"
#include "localization/LocalizationSettings.h"
#include "localization/TerritoryModel.h"
#include "localization/TrHelpers.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <optional>

using localization::Language;
using localization::common::LocalizationSettings;

namespace {
// Written on the GUI thread only; worker threads compose texts with it.
std::atomic<int> g_language{static_cast<int>(Language::NONE)};

bool usesIdeographicSeparators()
{
    // Relaxed order is enough: the value guards no other data, so a worker thread reading during a
    // switch gets either the old or the new language.
    const auto language = static_cast<Language>(g_language.load(std::memory_order_relaxed));
    return language == Language::JA_JP || language == Language::ZH_CN;
}
} // namespace

namespace trHelpers {
QString spaceTr() { return usesIdeographicSeparators() ? QString() : QStringLiteral(" "); }
// Stays a plain space in Japanese and Chinese too, unlike spaceTr.
QString spaceNoTr() { return QStringLiteral(" "); }
QString commaWithSpaceTr() { return usesIdeographicSeparators() ? QStringLiteral("\u3001") : QStringLiteral(", "); }
} // namespace trHelpers

// With FR_FR and Canada the result is fr_CA; with JA_JP and Canada no Japanese locale matches, so
// the English step gives en_CA.
QLocale LocalizationService::localeFor(Language language, QLocale::Territory territory)
{
    // Qt's own pick for a territory alone may be a language few read there (Cherokee for the
    // United States), whose digits, units and day times the program's fonts cannot even draw:
    // the UI language in that territory, else English there, else Qt's pick.
    const auto inTerritory = [territory](QLocale::Language wanted) -> std::optional<QLocale> {
        // As a filter, AnyLanguage would match whatever language comes first in the territory,
        // which is the pick this search has to avoid.
        if (wanted == QLocale::AnyLanguage)
            return std::nullopt;
        for (const QLocale& locale : QLocale::matchingLocales(wanted, QLocale::AnyScript, territory))
            if (locale.territory() == territory)
                return locale;
        return std::nullopt;
    };
    // A code that codeToTerritory does not know arrives here as AnyTerritory, which names no place
    // to search in.
    if (territory == QLocale::AnyTerritory)
        return QLocale(QLocale::AnyLanguage, QLocale::AnyScript, territory);
    if (language != Language::NONE)
        if (const auto locale = inTerritory(localization::qtLanguage(language)))
            return *locale;
    if (const auto locale = inTerritory(QLocale::English))
        return *locale;
    return QLocale(QLocale::AnyLanguage, QLocale::AnyScript, territory);
}

LocalizationService::LocalizationService(QCoreApplication* application, QObject* parent)
    : QObject(parent), m_application(application)
{
}

LocalizationService::~LocalizationService() = default;

Language LocalizationService::language() { return static_cast<Language>(g_language.load()); }

// The user's value counts only when signed in and some text is stored. If that text is no valid
// key, userMeasurementSystem itself falls back to the global value.
application::MeasurementSystem LocalizationService::measurementSystem()
{
    auto* settings = LocalizationSettings::instance();
    if (localization::isUserSignedIn() && !settings->userMeasurementSystemText().isEmpty())
        return settings->userMeasurementSystem();
    return settings->defaultMeasurementSystem();
}

QString LocalizationService::customTranslationFolder(Language language)
{
    const QString folder = qEnvironmentVariable("KWAREL_LANGUAGE_PATH");
    if (folder.isEmpty())
        return {};
    // The folder counts only if it holds the file of this very language, for example app_fr_FR.qm
    // for FR_FR. Other languages still load from the built-in resources.
    return QFileInfo::exists(QDir(folder).filePath(localization::translationFileName(language))) ? folder : QString();
}

// Returns false with the previous translator still installed when the file cannot be loaded. NONE
// needs no file: it removes the translator and succeeds.
bool LocalizationService::loadTranslator(Language language)
{
    if (language == Language::NONE) {
        if (m_application && m_translator) {
            QCoreApplication::removeTranslator(m_translator);
            m_translator->deleteLater();
        }
        m_translator = nullptr;
        return true;
    }
    const QString fileName = localization::translationFileName(language);
    const QString customFolder = customTranslationFolder(language);
    const QString folder = customFolder.isEmpty() ? QStringLiteral(":/") : customFolder;
    auto* translator = new QTranslator(this);
    const bool loaded = m_application && translator->load(fileName, folder);
    if (!loaded) {
        translator->deleteLater();
        CORV_LOG(1) << "Language: Failed to set language to "
                    << (customFolder.isEmpty() ? localization::languageCode(language) : customFolder + fileName)
                           .toStdString();
        return false;
    }
    // The old translator goes only after the new one has loaded, so a failed load never leaves the
    // program without its texts.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        m_translator->deleteLater();
    }
    m_translator = translator;
    QCoreApplication::installTranslator(m_translator);
    return true;
}

void LocalizationService::retranslate()
{
    if (!m_engine)
        return;
    // Bindings that read Qt.uiLanguage re-evaluate with the translated ones; without it they would
    // keep formatting in the previous language after a switch.
    m_engine->setUiLanguage(localization::languageCode(language()));
    m_engine->retranslate();
}

void LocalizationService::switchLanguage(Language language)
{
    // The same language or a failed load ends here, with the global language, locale and signal
    // untouched.
    if (language == LocalizationService::language() || !loadTranslator(language))
        return;
    // Must be set before retranslate: that call passes language() to the engine, and re-evaluated
    // bindings may ask trHelpers for separators.
    g_language = static_cast<int>(language);
    // The territory's locale is taken in the UI language (see localeFor), so it follows a switch.
    if (!m_territoryCode.isEmpty())
        QLocale::setDefault(localeFor(language, QLocale::codeToTerritory(m_territoryCode)));
    retranslate();
    emit languageChanged();
}

void LocalizationService::setLanguage(Language language, SaveInSettingFile save)
{
    switchLanguage(language);
    // The save does not depend on whether the switch changed anything, so choosing the language
    // already in use still stores it.
    if (save == SAVE && localization::isUserSignedIn())
        LocalizationSettings::instance()->setLanguage(language);
}

void LocalizationService::setTerritoryCode(const QString& code, SaveInSettingFile save)
{
    if (code != m_territoryCode) {
        m_territoryCode = code;
        // The locale is replaced before the signal, because the handler connected in
        // onApplicationPageChanged retranslates and bindings then format with the default locale.
        QLocale::setDefault(localeFor(language(), QLocale::codeToTerritory(code)));
        emit territoryChanged();
    }
    if (save == SAVE && localization::isUserSignedIn())
        LocalizationSettings::instance()->setCountry(code);
}

void LocalizationService::commitMeasurementSystem(application::MeasurementSystem system)
{
    auto* settings = LocalizationSettings::instance();
    if (localization::isUserSignedIn()) {
        // The comparison uses the effective value, which is the global one while the user has
        // none. With METRIC global and no user text, committing METRIC finds no difference; the
        // branch below then stores it without a signal, as nothing visible changed.
        if (system != settings->userMeasurementSystem()) {
            settings->setUserMeasurementSystem(system);
            emit measurementSystemChanged();
        } else if (!localization::isUserLocalizationStored()) {
            settings->setUserMeasurementSystem(system);
        }
    } else if (system != settings->defaultMeasurementSystem() || settings->defaultMeasurementSystemValue() < 0) {
        // An unreadable global text is replaced by the committed value.
        settings->setDefaultMeasurementSystem(system);
        emit measurementSystemChanged();
    }
}

void LocalizationService::setMeasurementSystem(application::MeasurementSystem system) { commitMeasurementSystem(system); }

// Changes only the selection shown; nothing is stored until updateLocalizationFromModels commits
// it. The test for an equal index keeps repeated calls from signalling again.
void LocalizationService::setMeasurementSystemIndex(int index)
{
    if (index == m_measurementSystemIndex)
        return;
    m_measurementSystemIndex = index;
    emit measurementSystemIndexChanged();
}

void LocalizationService::syncMeasurementSystemIndex()
{
    setMeasurementSystemIndex(static_cast<int>(measurementSystem()));
}

// The measurement system is committed for signed-out use too, as the global value, while language
// and territory need a signed-in user. A negative index means no choice and is skipped.
void LocalizationService::updateLocalizationFromModels()
{
    if (m_measurementSystemIndex >= 0)
        commitMeasurementSystem(static_cast<application::MeasurementSystem>(m_measurementSystemIndex));
    if (!localization::isUserSignedIn())
        return;
    // Both choices are read now and passed on by value, since a page change may delete the models
    // before the deferred call runs.
    const QString code = m_territoryModel ? m_territoryModel->codeAt(m_territoryModel->selectedIndex()) : QString();
    const Language language = m_languageModel ? m_languageModel->languageAt(m_languageModel->selectedIndex())
                                               : Language::NONE;
    applyLocalizationLater(language, code);
}

void LocalizationService::applyLocalizationLater(Language language, const QString& territoryCode)
{
    // Runs on the next pass of the event loop, after the current caller has returned. With this as
    // context, the call is dropped if the service is destroyed first.
    QTimer::singleShot(0, this, [this, language, territoryCode] {
        setLanguage(language, SAVE);
        setTerritoryCode(territoryCode, SAVE);
    });
}

void LocalizationService::onApplicationPageChanged(application::ApplicationPage page)
{
    // Remembered so that leaving a page signals only if models were really dropped.
    const bool deleted = m_territoryModel || m_languageModel;
    delete m_territoryModel;
    delete m_languageModel;
    m_territoryModel = nullptr;
    m_languageModel = nullptr;

    if (page == application::ApplicationPage::LOCALIZATION || page == application::ApplicationPage::DASHBOARD) {
        m_territoryModel = new TerritoryModel(m_territoryCode, language(), this);
        m_languageModel = new LanguageModel(language(), this);
        // The model is the context object, so deleting it also ends the connection and the lambda
        // never meets a null m_languageModel.
        connect(this, &LocalizationService::languageChanged, m_languageModel,
                [this] { m_languageModel->setSelectedIndex(m_languageModel->rowOfLanguage(language())); });
        connect(this, &LocalizationService::territoryChanged, m_territoryModel, [this] {
            m_territoryModel->setSelectedIndex(m_territoryModel->indexOfCode(m_territoryCode));
            retranslate();
        });
        // Connected after the constructor has selected its first row, so only later selections
        // sort the territories again.
        connect(m_languageModel, &AbstractListModel::selectedIndexChanged, this, &LocalizationService::sortTerritoryList);
        emit applicationPageChanged();
        return;
    }
    // Uses switchLanguage rather than setLanguage, so the login page shows the system's language
    // without saving it over a user's choice.
    if (page == application::ApplicationPage::LOGIN)
        switchLanguage(localization::defaultLanguage());
    if (deleted)
        emit applicationPageChanged();
}

void LocalizationService::sortTerritoryList()
{
    if (!m_territoryModel)
        return;
    // The code is taken before reorder moves the rows, then looked up again. If no row was
    // selected, indexOfCode chooses the system's default country.
    const QString code = m_territoryModel->codeAt(m_territoryModel->selectedIndex());
    m_territoryModel->reorder(m_languageModel ? m_languageModel->languageAt(m_languageModel->selectedIndex())
                                              : Language::NONE);
    m_territoryModel->setSelectedIndex(m_territoryModel->indexOfCode(code));
}

void LocalizationService::initializeFromSettings()
{
    if (localization::isUserSignedIn()) {
        auto* settings = LocalizationSettings::instance();
        // One missing value is enough to write all three defaults, because
        // isUserLocalizationStored asks for country, language and measurement system together.
        if (!localization::isUserLocalizationStored()) {
            settings->setCountry(localization::defaultCountryCode());
            settings->setLanguage(localization::defaultLanguage());
            settings->setUserMeasurementSystem(settings->defaultMeasurementSystem());
        }
        setLanguage(settings->language(), SAVE);
        setTerritoryCode(settings->country(), SAVE);
        syncMeasurementSystemIndex();
    }
    // Call this method once per service: a second call would add a second connection.
    connect(this, &LocalizationService::measurementSystemChanged, this, &LocalizationService::syncMeasurementSystemIndex);
}

// Fills in no missing values; startLocalProfile does that before calling it.
void LocalizationService::applyStoredLocalization()
{
    auto* settings = LocalizationSettings::instance();
    setLanguage(settings->language(), SAVE);
    setTerritoryCode(settings->country(), SAVE);
    syncMeasurementSystemIndex();
}

void LocalizationService::startLocalProfile()
{
    // Has to come first: setLanguage and setTerritoryCode save only while isUserSignedIn is true,
    // and measurementSystem reads the user's value under the same condition.
    localization::setLocalProfile(true);
    auto* settings = LocalizationSettings::instance();
    if (!localization::isUserLocalizationStored()) {
        settings->setCountry(localization::defaultCountryCode());
        settings->setLanguage(localization::defaultLanguage());
        settings->setUserMeasurementSystem(settings->defaultMeasurementSystem());
    }
    applyStoredLocalization();
}

void LocalizationService::reloadLanguage()
{
    const Language current = language();
    // Only a custom translation file can change while the program runs; the built-in ones need no
    // reload.
    if (customTranslationFolder(current).isEmpty())
        return;
    // Calls loadTranslator directly because switchLanguage returns early for the current language.
    // No languageChanged is sent, as the language stays the same.
    if (loadTranslator(current) && m_engine) {
        retranslate();
        CORV_LOG(3) << "Language: Reloaded Language " << localization::languageCode(current).toStdString();
    }
}

QString LocalizationService::languageDisplayText() const { return localization::nativeName(language()); }

QString LocalizationService::territoryDisplayText() const
{
    if (m_territoryModel)
        return m_territoryModel->data(m_territoryModel->index(m_territoryModel->indexOfCode(m_territoryCode)), Qt::DisplayRole)
            .toString();
    // Locale names look like de_AT, with the language in lower case, so the case-sensitive search
    // for AT meets only the territory part.
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        if (locale.name().contains(m_territoryCode))
            return QLocale::territoryToString(locale.territory());
    return {};
}

// Hands the service to an optional hook; without an application or a hook nothing happens.
void LocalizationService::trackLocalizationSaved()
{
    if (!m_application)
        return;
    if (s_localizationSavedTracker)
        s_localizationSavedTracker(*this);
}
