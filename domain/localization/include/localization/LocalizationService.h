#pragma once

#include "common/enums/ApplicationEnums.h"
#include "localization/Language.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QCoreApplication;
class QQmlEngine;
class QTranslator;
#include "localization/LanguageModel.h"
#include "localization/TerritoryModel.h"

// Owns the UI language (the installed translator), the territory (Qt's default locale) and the
// measurement system, keeps the signed-in user's choices in the settings, and provides the
// language and territory lists while a page that shows them is open.
class LocalizationService : public QObject {
    Q_OBJECT
    Q_PROPERTY(application::MeasurementSystem measurementSystem READ currentMeasurementSystem WRITE setMeasurementSystem
                   NOTIFY measurementSystemChanged)
    Q_PROPERTY(localization::Language language READ currentLanguage WRITE setLanguageAndSave NOTIFY languageChanged)
    Q_PROPERTY(QString languageDisplayText READ languageDisplayText NOTIFY languageChanged)
    Q_PROPERTY(QString territoryCode READ territoryCode WRITE setTerritoryCodeAndSave NOTIFY territoryChanged)
    Q_PROPERTY(QString territoryDisplayText READ territoryDisplayText NOTIFY territoryChanged)
    Q_PROPERTY(LanguageModel* languageModel READ languageModel NOTIFY applicationPageChanged)
    Q_PROPERTY(TerritoryModel* territoryModel READ territoryModel NOTIFY applicationPageChanged)
    Q_PROPERTY(int measurementSystemIndex READ measurementSystemIndex WRITE setMeasurementSystemIndex
                   NOTIFY measurementSystemIndexChanged)

public:
    enum SaveInSettingFile { SAVE = 0, NO_SAVE = 1 };
    Q_ENUM(SaveInSettingFile)

    LocalizationService(QCoreApplication* application, QObject* parent = nullptr);
    ~LocalizationService() override;

    void setQmlEngine(QQmlEngine* engine) { m_engine = engine; }

    // The current UI language; any thread may read it.
    static localization::Language language();
    // The effective measurement system; reads the settings on every call.
    static application::MeasurementSystem measurementSystem();

    void setLanguage(localization::Language language, SaveInSettingFile save);
    void setTerritoryCode(const QString& code, SaveInSettingFile save);
    void setMeasurementSystem(application::MeasurementSystem system);
    void setMeasurementSystemIndex(int index);

    QString languageDisplayText() const;
    const QString& territoryCode() const { return m_territoryCode; }
    QString territoryDisplayText() const;
    LanguageModel* languageModel() const { return m_languageModel; }
    TerritoryModel* territoryModel() const { return m_territoryModel; }
    int measurementSystemIndex() const { return m_measurementSystemIndex; }

    void initializeFromSettings();
    void applyStoredLocalization();
    // Local use without an account: the stored choices of the local user (the system's defaults
    // the first time) are applied and later choices are kept, as for a signed-in user; without it
    // such a user would lose every language, country and units choice at each start.
    void startLocalProfile();
    // Sends the analytics event of the first-login localization page with the pending choices.
    void trackLocalizationSaved();
    // The analytics side installs how the page's event is sent (the analytics domain builds on
    // this one, so it registers itself instead of being called by name).
    using LocalizationSavedTracker = std::function<void(const LocalizationService&)>;
    static void setLocalizationSavedTracker(LocalizationSavedTracker tracker) { s_localizationSavedTracker = std::move(tracker); }

    virtual bool loadTranslator(localization::Language language);
    virtual void applyLocalizationLater(localization::Language language, const QString& territoryCode);

public slots:
    void onApplicationPageChanged(application::ApplicationPage page);
    void sortTerritoryList();

public:
    Q_INVOKABLE void reloadLanguage();
    Q_INVOKABLE void updateLocalizationFromModels();

signals:
    void languageChanged();
    void territoryChanged();
    void measurementSystemChanged();
    void measurementSystemIndexChanged();
    void applicationPageChanged();

private:
    // The tests read the default locale a territory gets.
    friend struct LocalizationServiceTestAccess;

    // The read accessors of the properties: the static readings.
    localization::Language currentLanguage() const { return language(); }
    application::MeasurementSystem currentMeasurementSystem() const { return measurementSystem(); }
    // The default locale for the UI language in the territory: that language's locale there, else
    // English there, else Qt's choice for the territory alone.
    static QLocale localeFor(localization::Language language, QLocale::Territory territory);
    // The folder of "KWAREL_LANGUAGE_PATH" when it holds the language's file, else empty.
    static QString customTranslationFolder(localization::Language language);
    void setLanguageAndSave(localization::Language language) { setLanguage(language, SAVE); }
    void setTerritoryCodeAndSave(const QString& code) { setTerritoryCode(code, SAVE); }
    void switchLanguage(localization::Language language);
    void commitMeasurementSystem(application::MeasurementSystem system);
    void syncMeasurementSystemIndex();
    void retranslate();

    QCoreApplication* m_application = nullptr;
    QQmlEngine* m_engine = nullptr;
    QString m_territoryCode;
    TerritoryModel* m_territoryModel = nullptr;
    LanguageModel* m_languageModel = nullptr;
    int m_measurementSystemIndex = -1;
    QTranslator* m_translator = nullptr;
    static inline LocalizationSavedTracker s_localizationSavedTracker;
};
