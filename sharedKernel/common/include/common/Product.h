/*
 * Gives native code and QML one object to ask for whatever depends on the product. A subclass
 * fills in the pure virtual getters, is handed to setInstance, which takes ownership, and is then
 * reached through instance(). The virtual getters that are not pure have a base answer that a
 * subclass may keep. Getters reach QML only as properties or Q_INVOKABLE methods; the others serve
 * C++ callers. Apart from the new-version text, which is set at run time and announced by a
 * signal, the properties are CONSTANT, so QML does not watch them for changes.
 */
#pragma once

#include "common/Version.h"
#include "common/enums/ApplicationEnums.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace localization {
// User-interface language; declared with its values by the localization module.
enum class Language : int;
} // namespace localization

// Process-wide descriptor of the product: names, suffixes, addresses, logos and release notes.
// The product's own subclass supplies the values; keys, client identifiers and web hosts come
// from deployment settings (group "Deployment"), never from literals in the code.
class Product : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString uiApplicationName READ uiApplicationName CONSTANT)
    Q_PROPERTY(application::ProductId productId READ productId CONSTANT)
    Q_PROPERTY(QString projectFileSuffix READ projectFileSuffix CONSTANT)
    Q_PROPERTY(QString projectsIOFileSuffix READ projectsIOFileSuffix CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString maptilerKey READ maptilerKey CONSTANT)
    Q_PROPERTY(QUrl videoTutorialsUrl READ videoTutorialsUrl CONSTANT)
    Q_PROPERTY(QUrl webinarUrl READ webinarUrl CONSTANT)
    Q_PROPERTY(QUrl knowledgeBaseUrl READ knowledgeBaseUrl CONSTANT)
    Q_PROPERTY(QUrl privacyPolicyUrl READ privacyPolicyUrl CONSTANT)
    Q_PROPERTY(QUrl eulaUrl READ eulaUrl CONSTANT)
    Q_PROPERTY(QUrl contactSupportUrl READ contactSupportUrl CONSTANT)
    Q_PROPERTY(QUrl trainingUrl READ trainingUrl CONSTANT)
    Q_PROPERTY(QUrl faqUrl READ faqUrl CONSTANT)
    Q_PROPERTY(QUrl signUpUrl READ signUpUrl CONSTANT)
    Q_PROPERTY(QUrl resetPasswordUrl READ resetPasswordUrl CONSTANT)
    Q_PROPERTY(QUrl versionUpdateDownloadUrl READ versionUpdateDownloadUrl CONSTANT)
    Q_PROPERTY(QUrl indexGeneratorHelpUrl READ indexGeneratorHelpUrl CONSTANT)
    Q_PROPERTY(QUrl radiometricCorrectionTypeLearnMoreUrl READ radiometricCorrectionTypeLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl shareToCloudDemoUrl READ shareToCloudDemoUrl CONSTANT)
    Q_PROPERTY(QUrl shareToCloudDriveUrl READ shareToCloudDriveUrl CONSTANT)
    Q_PROPERTY(QUrl satelliteImagesDemoLearnMoreUrl READ satelliteImagesDemoLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl imageImportLearnMoreUrl READ imageImportLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl createLayerFromBasemapLearnMoreUrl READ createLayerFromBasemapLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl communityUrl READ communityUrl CONSTANT)
    Q_PROPERTY(QUrl processingSettingsKnowledgeBaseUrl READ processingSettingsKnowledgeBaseUrl CONSTANT)
    Q_PROPERTY(QUrl exampleDatasetUrl READ exampleDatasetUrl CONSTANT)
    Q_PROPERTY(QUrl cameraParametersFileKnowledgeBaseUrl READ cameraParametersFileKnowledgeBaseUrl CONSTANT)
    Q_PROPERTY(QUrl basemapsKnowledgeBaseLearnMoreUrl READ basemapsKnowledgeBaseLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl customizePDFReportLearnMoreUrl READ customizePDFReportLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportLayersUrl READ exportLayersUrl CONSTANT)
    Q_PROPERTY(QUrl exportMJDBoundaryLearnMoreUrl READ exportMJDBoundaryLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl noBoundariesAtExportLearnMoreUrl READ noBoundariesAtExportLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl zonationMigrationLearnMoreUrl READ zonationMigrationLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl zonationTopsLearnMoreUrl READ zonationTopsLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl annotationForTrialPlotsLearnMoreUrl READ annotationForTrialPlotsLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl advanceLayerVisualizationLearnMoreUrl READ advanceLayerVisualizationLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportToShapefileLearnMoreUrl READ exportToShapefileLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl compositesLearnMoreUrl READ compositesLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportTopsTalosLearnMoreUrl READ exportTopsTalosLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportTopsTopXGunLearnMoreUrl READ exportTopsTopXGunLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportTopsXagLearnMoreUrl READ exportTopsXagLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportTopsEAVisionLearnMoreUrl READ exportTopsEAVisionLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportTopsHylioLearnMoreUrl READ exportTopsHylioLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportTopsHorschLearnMoreUrl READ exportTopsHorschLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportTopsAbzInnovationLearnMoreUrl READ exportTopsAbzInnovationLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl exportTopsDisclaimerMoreInfoUrl READ exportTopsDisclaimerMoreInfoUrl CONSTANT)
    Q_PROPERTY(QUrl exportTrimbleMoreInfoUrl READ exportTrimbleMoreInfoUrl CONSTANT)
    Q_PROPERTY(QUrl createTOPSLearnMoreUrl READ createTOPSLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl satelliteHDLearnMoreUrl READ satelliteHDLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl vadudOravurovFeedbackUrl READ vadudOravurovFeedbackUrl CONSTANT)
    Q_PROPERTY(QUrl vadudOravurovLearnMoreUrl READ vadudOravurovLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl projectOperationsLearnMoreUrl READ projectOperationsLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl xyzExportLearnMoreUrl READ xyzExportLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl samToolLearnMoreUrl READ samToolLearnMoreUrl CONSTANT)
    Q_PROPERTY(QUrl cameraNotOfficiallySuportedLearnMoreUrl READ cameraNotOfficiallySuportedLearnMoreUrl CONSTANT)
    Q_PROPERTY(QString availableNewVersion READ availableNewVersion NOTIFY availableNewVersionChanged)
    Q_PROPERTY(QString releaseNotesText READ releaseNotesText CONSTANT)
    Q_PROPERTY(QString releaseNotesVersion READ releaseNotesVersion CONSTANT)
    Q_PROPERTY(QUrl releaseNotesUrl READ releaseNotesUrl CONSTANT)
    Q_PROPERTY(QString applicationIconPath READ applicationIconPath CONSTANT)
    Q_PROPERTY(QString companyLogoIconPath READ companyLogoIconPath CONSTANT)
    Q_PROPERTY(QString productIconWithTextPath READ productIconWithTextPath CONSTANT)
    Q_PROPERTY(QString logoPath READ logoPath CONSTANT)
    Q_PROPERTY(QString logoTextVerticalPath READ logoTextVerticalPath CONSTANT)
    Q_PROPERTY(QString logoTextHorizontalPath READ logoTextHorizontalPath CONSTANT)
    Q_PROPERTY(bool isTillora READ isTillora CONSTANT)
    Q_PROPERTY(bool isDornal READ isDornal CONSTANT)

public:
    // An object meant for setInstance must be created without a parent: the unique_ptr owns it,
    // and a QObject parent would delete it a second time.
    explicit Product(QObject* parent = nullptr);
    ~Product() override;

    // A plain pointer that gives no ownership. setInstance deletes the object behind it, so fetch
    // it anew after a change of descriptor instead of keeping it.
    static Product* instance();
    // Installs the descriptor; the previous one is deleted.
    static void setInstance(std::unique_ptr<Product> product);
    static QString organizationName();
    // The maker's web domain (setting "Deployment/OrganizationDomain").
    static QString organizationDomain();
    // Returned as numbers, so it can be compared with operator>. The text form with the suffix and
    // source revision comes from versionString().
    static common::Version applicationVersion();
    // Static, so C++ code can ask without holding the descriptor, yet it also serves as the READ
    // function of a property, since the generated code may call a static method through the
    // object.
    static bool isTillora();
    static bool isDornal();
    // Password-reset page of the account web site on the production or development host
    // ("Deployment/AccountHost" or "Deployment/AccountHostStaging"); empty when no host is set.
    static QUrl accountPasswordResetUrl();

    // The READ side of the one property that can change while the program runs; bindings to it are
    // refreshed by availableNewVersionChanged.
    QString availableNewVersion() const { return m_availableNewVersion; }
    // The way to change the new-version text from outside. QML bindings notice a new value only
    // through availableNewVersionChanged, so a change of the field has to go together with that
    // signal.
    void setAvailableNewVersion(const QString& version);

    // Pure, like the other getters marked "= 0": a subclass that leaves one out stays abstract and
    // cannot be created. A new pure getter therefore has to be added to each product's subclass at
    // the same time. As the property is CONSTANT, the answer must stay the same for the object's
    // lifetime.
    virtual QString name() const = 0;
    // Not pure, so a subclass overrides it only when the base answer does not suit the product.
    virtual QString uiApplicationName() const;
    // Tells products apart by an enumerator, which QML can compare with ApplicationEnum.ProductId
    // values; the value set is closed, so a further product needs a new enumerator there first.
    virtual application::ProductId productId() const = 0;
    // The build's version text (with its "-word", if any) and, in parentheses, its short source revision.
    virtual QString versionString() const;
    // Separate from projectsIOFileSuffix: the two are independent getters and properties, so a
    // subclass must answer both.
    virtual QString projectFileSuffix() const = 0;
    virtual QString projectsIOFileSuffix() const = 0;
    virtual QString companyName() const = 0;
    // The product key of the latest-release path of the account cloud (a lower-case word).
    virtual QString cloudProductName() const = 0;
    // A subclass can answer with cloudClientIdSetting(), which already picks between the
    // production and development identifiers, so the choice need not be repeated in the override.
    virtual QString cloudClientId() const = 0;
    // The "flow" word of the account requests and the first part of crash-report release names.
    virtual QString accountFlowName() const = 0;
    // Can be empty when the override passes on maptilerKeySetting(), because that setting is empty
    // by default; callers have to cope with a missing key.
    virtual QString maptilerKey() const = 0;
    // A byte array, the form in which Qt's network classes take raw header names, so no conversion
    // is needed at the call.
    virtual QByteArray versionHeaderName() const = 0;
    virtual QUrl videoTutorialsUrl() const;
    virtual QUrl webinarUrl() const;
    virtual QUrl knowledgeBaseUrl() const = 0;
    virtual QUrl privacyPolicyUrl() const = 0;
    virtual QUrl eulaUrl() const = 0;
    virtual QUrl contactSupportUrl() const = 0;
    virtual QUrl trainingUrl() const;
    virtual QUrl faqUrl() const = 0;
    virtual QUrl signUpUrl() const = 0;
    // Answered by the product's subclass and visible to QML as a property.
    // accountPasswordResetUrl() is a separate static function that builds its address from the
    // account host settings.
    virtual QUrl resetPasswordUrl() const = 0;
    virtual QUrl versionUpdateDownloadUrl() const;
    virtual QUrl indexGeneratorHelpUrl() const;
    virtual QUrl radiometricCorrectionTypeLearnMoreUrl() const;
    virtual QUrl shareToCloudDemoUrl() const;
    virtual QUrl shareToCloudDriveUrl() const;
    virtual QUrl satelliteImagesDemoLearnMoreUrl() const;
    // Takes the language as an argument, which a property cannot do, hence Q_INVOKABLE. The
    // enumeration is declared above with its underlying type only, which is enough to pass it by
    // value; code that names one of its values needs the localization module's own declaration.
    Q_INVOKABLE virtual QUrl satelliteOrderNewImageUrl(localization::Language language) const;
    // Also reached as helpArticleUrl(), so an override changes both. articleUnder() is there for
    // building such a page address from a knowledge base, and gives an empty URL when there is no
    // base.
    virtual QUrl supportArticleUrl(const QString& article) const;
    // One override serves three names: supportAssistantUrl() and chatbotUrl() forward here. Like
    // supportArticleUrl() it is not Q_INVOKABLE, so QML cannot call it directly.
    virtual QUrl supportChatUrl(localization::Language language) const;
    virtual QUrl imageImportLearnMoreUrl() const;
    virtual QUrl createLayerFromBasemapLearnMoreUrl() const;
    virtual QUrl communityUrl() const = 0;
    virtual QUrl processingSettingsKnowledgeBaseUrl() const = 0;
    virtual QUrl exampleDatasetUrl() const = 0;
    virtual QUrl cameraParametersFileKnowledgeBaseUrl() const = 0;
    virtual QUrl basemapsKnowledgeBaseLearnMoreUrl() const = 0;
    virtual QUrl exportLayersUrl() const = 0;
    virtual QUrl exportMJDBoundaryLearnMoreUrl() const;
    virtual QUrl noBoundariesAtExportLearnMoreUrl() const;
    virtual QUrl zonationMigrationLearnMoreUrl() const;
    virtual QUrl zonationTopsLearnMoreUrl() const;
    virtual QUrl annotationForTrialPlotsLearnMoreUrl() const;
    virtual QUrl advanceLayerVisualizationLearnMoreUrl() const;
    virtual QUrl exportToShapefileLearnMoreUrl() const;
    // This getter has no property, unlike exportTopsTalosLearnMoreUrl(). The same goes for the
    // Dji, Hardi and Amazone getters; a QML page that needs one of them requires a Q_PROPERTY line
    // as well.
    virtual QUrl exportTopsGenericLearnMoreUrl() const;
    virtual QUrl exportTopsDjiLearnMoreUrl() const;
    virtual QUrl exportTopsTalosLearnMoreUrl() const;
    virtual QUrl exportTopsTopXGunLearnMoreUrl() const;
    virtual QUrl compositesLearnMoreUrl() const;
    virtual QUrl exportTopsXagLearnMoreUrl() const;
    virtual QUrl exportTopsHardiLearnMoreUrl() const;
    virtual QUrl exportTopsAmazoneLearnMoreUrl() const;
    virtual QUrl exportTopsEAVisionLearnMoreUrl() const;
    virtual QUrl exportTopsHylioLearnMoreUrl() const;
    virtual QUrl exportTopsHorschLearnMoreUrl() const;
    virtual QUrl exportTopsAbzInnovationLearnMoreUrl() const;
    virtual QUrl exportTopsDisclaimerMoreInfoUrl() const;
    virtual QUrl exportTrimbleMoreInfoUrl() const;
    // The only Q_INVOKABLE getter that is also pure, so a subclass has to supply the page for any
    // language it may be asked for.
    Q_INVOKABLE virtual QUrl exportOutputsUrl(localization::Language language) const = 0;
    virtual QUrl contactUrl() const = 0;
    virtual QUrl customizePDFReportLearnMoreUrl() const = 0;
    // The one place to override for a failed stitching run: processingFailedLearnMoreUrl() and
    // processingFailedHelpUrl() return this same address.
    virtual QUrl stitchingErrorLearnMoreUrl() const = 0;
    virtual QUrl tooManyPolygonsLearnMoreUrl() const = 0;
    virtual QUrl customCameraLearnMoreUrl() const = 0;
    virtual QUrl createTOPSLearnMoreUrl() const = 0;
    virtual QUrl satelliteHDLearnMoreUrl() const;
    virtual QUrl vadudOravurovFeedbackUrl() const;
    virtual QUrl vadudOravurovLearnMoreUrl() const;
    virtual QUrl projectOperationsLearnMoreUrl() const;
    virtual QUrl dewarpingLearnMoreUrl() const;
    virtual QUrl xyzExportLearnMoreUrl() const;
    virtual QUrl samToolLearnMoreUrl() const;
    virtual QUrl cameraNotOfficiallySuportedLearnMoreUrl() const;
    virtual QString applicationIconPath() const = 0;
    virtual QString companyLogoIconPath() const;
    virtual QString productIconWithTextPath() const;
    virtual QString logoPath() const = 0;
    virtual QString logoTextVerticalPath() const = 0;
    virtual QString logoTextHorizontalPath() const = 0;
    virtual QString releaseNotesText() const = 0;
    virtual QUrl releaseNotesUrl() const = 0;
    virtual QString releaseNotesVersion() const = 0;
    // Versions are plain text here. Compare them through common::Version::fromString, because text
    // order puts "10.0.0" before "9.0.0".
    virtual QString oldestLoadableDataVersion() const = 0;
    // legacyDataBridgeVersion() and oldDataConverterVersion() return this value too, so changing
    // it in a subclass changes what all three report.
    virtual QString requiredIntermediateVersion() const = 0;

    // The names other parts of the program know some of these getters by; they answer the same.
    QString fullVersion() const { return versionString(); }
    // The forwarding names are neither virtual nor stored. They call the virtual getter each time,
    // so a subclass overrides only that getter and the names cannot drift apart.
    QString cloudProductCode() const { return cloudProductName(); }
    QString cloudProductKey() const { return cloudProductName(); }
    QString productFlowName() const { return accountFlowName(); }
    QUrl helpArticleUrl(const QString& article) const { return supportArticleUrl(article); }
    QUrl supportAssistantUrl(localization::Language language) const { return supportChatUrl(language); }
    QUrl chatbotUrl(localization::Language language) const { return supportChatUrl(language); }
    QUrl processingFailedLearnMoreUrl() const { return stitchingErrorLearnMoreUrl(); }
    QUrl processingFailedHelpUrl() const { return stitchingErrorLearnMoreUrl(); }
    QUrl tooManyPolygonsHelpUrl() const { return tooManyPolygonsLearnMoreUrl(); }
    QString legacyDataBridgeVersion() const { return requiredIntermediateVersion(); }
    QString oldDataConverterVersion() const { return requiredIntermediateVersion(); }

signals:
    void availableNewVersionChanged();
    // No property here uses this as its NOTIFY signal, so QML bindings do not refresh on it;
    // whoever is interested has to connect to it.
    void warnPartnerEditionVersionCompatibilityChanged();

protected:
    // Deployment settings a product subclass hands out from its getters (empty by default).
    static QString maptilerKeySetting();
    // Production or development client identifier, chosen by the staging setting.
    static QString cloudClientIdSetting();
    // Protected like its neighbours, so settings reach the rest of the program only through the
    // public getters a subclass chooses to answer with them.
    static QString deploymentSetting(const QString& key);
    // The article's page under a knowledge base (empty without a base).
    static QUrl articleUnder(const QUrl& base, const QString& article);

private:
    // The only data the class itself holds; the inline getter returns it as it is.
    QString m_availableNewVersion;
};
