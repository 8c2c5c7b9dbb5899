/*
 * Answers what the rest of the program asks of a Product with fixed texts for names and image
 * paths and with web addresses put together from settings. A link that needs only a setting goes
 * through page(); the sign-up, help article and web site links start from a base setting and add
 * their own parts. An unset base gives an empty QUrl, which tells the caller that there is no
 * page. The class has no data members of its own, so each answer is worked out when it is asked
 * for.
 */
#pragma once

#include <QUrlQuery>

#include "common/Product.h"
#include "core/ApplicationSettings.h"
#include "localization/Language.h"
#include "utils/Log.h"

// The Tillora product: its names, suffixes and pictures. Addresses of outside services (web
// pages, keys, client identifiers, hosts) come from the "Deployment" settings and are empty by
// default, so a fresh installation reaches no outside service.
class TilloraProduct : public Product {
    Q_OBJECT
public:
    // runTillora makes the product before it constructs UIApplication and before
    // LoggingService::initialize(), so code added here must not need a running Qt application.
    explicit TilloraProduct(QObject* parent = nullptr) : Product(parent)
    {
        // While this constructor runs, the virtual call resolves to name() of this class, even for
        // an object of a class derived from it.
        CORV_LOG(corv::log::Debug) << "Creating product: " << name().toStdString();
    }

    QString name() const override { return QStringLiteral("Tillora"); }
    // The display form of the name: window title, dialogs and messages.
    QString uiApplicationName() const override { return QStringLiteral("TILLORA"); }
    application::ProductId productId() const override { return application::ProductId::TILLORA; }
    // This suffix includes the dot, while projectsIOFileSuffix() returns its own without one. Code
    // that builds a file name has to add the dot for that one, and must not add a second here.
    QString projectFileSuffix() const override { return QStringLiteral(".kwf"); }
    QString projectsIOFileSuffix() const override { return QStringLiteral("kwz"); }
    QString companyName() const override { return QStringLiteral("KWAREL"); }
    QString cloudProductName() const override { return QStringLiteral("tillora"); }
    QString cloudClientId() const override { return cloudClientIdSetting(); }
    // The account service's word for this product ("flow" of its requests).
    QString accountFlowName() const override { return QStringLiteral("tellan"); }
    QString maptilerKey() const override { return maptilerKeySetting(); }
    QByteArray versionHeaderName() const override { return QByteArrayLiteral("X-TILLORA-VERSION"); }
    QUrl videoTutorialsUrl() const override { return page("VideoTutorialsUrl"); }
    QUrl webinarUrl() const override { return page("WebinarUrl"); }
    QUrl knowledgeBaseUrl() const override { return page("KnowledgeBaseUrl"); }
    QUrl privacyPolicyUrl() const override { return page("PrivacyPolicyUrl"); }
    QUrl eulaUrl() const override { return page("EulaUrl"); }
    QUrl contactSupportUrl() const override { return page("ContactSupportUrl"); }
    QUrl trainingUrl() const override { return page("TrainingUrl"); }
    QUrl faqUrl() const override { return page("FaqUrl"); }
    // The account service's sign-up page; the development host is the production one with "dev.".
    QUrl signUpUrl() const override
    {
        // The setting has to include the scheme: QUrl reads a bare host name as a path, and host()
        // would then be empty.
        const QString host = deploymentSetting(QStringLiteral("AccountHost"));
        // Must come before the parts are added: an empty QUrl given a path and a query is no
        // longer empty, and callers could not tell that no account service is set.
        if (host.isEmpty())
            return {};
        QUrl url(host);
        // Only the host changes, so a host H becomes dev.H while the scheme and port of the
        // setting stay.
        if (ApplicationSettings::instance()->stagingServers())
            url.setHost(QStringLiteral("dev.") + url.host());
        // Replaces a path that the setting may already have instead of appending to it; the query
        // below does the same.
        url.setPath(QStringLiteral("/signup"));
        // The flow value is the same word that accountFlowName() returns, written out a second
        // time, so a change to one has to be made in the other.
        url.setQuery(QStringLiteral("flow=tellan&sol=ag"));
        return url;
    }
    QUrl resetPasswordUrl() const override { return accountPasswordResetUrl(); }
    QUrl versionUpdateDownloadUrl() const override { return page("VersionUpdateDownloadUrl"); }
    QUrl indexGeneratorHelpUrl() const override { return page("IndexGeneratorHelpUrl"); }
    QUrl radiometricCorrectionTypeLearnMoreUrl() const override
    {
        QUrl url = page("RadiometricCorrectionTypeLearnMoreUrl");
        // Setting a fragment on an empty QUrl would make it non-empty, and an unset page would
        // look like a link consisting of "#label4" alone.
        if (!url.isEmpty())
            url.setFragment(QStringLiteral("label4"));
        return url;
    }
    QUrl shareToCloudDemoUrl() const override { return page("ShareToCloudDemoUrl"); }
    QUrl shareToCloudDriveUrl() const override { return page("ShareToCloudDriveUrl"); }
    QUrl imageImportLearnMoreUrl() const override { return page("ImageImportLearnMoreUrl"); }
    QUrl createLayerFromBasemapLearnMoreUrl() const override { return page("CreateLayerFromBasemapLearnMoreUrl"); }
    QUrl communityUrl() const override { return page("CommunityUrl"); }
    // The key is shorter than the method's name, as it is for several methods below (PdfReportUrl,
    // StitchingErrorUrl, DewarpingUrl). Look the key up here before writing it into the settings;
    // it cannot be derived from the method.
    QUrl processingSettingsKnowledgeBaseUrl() const override { return page("ProcessingSettingsUrl"); }
    // Reads no setting, so this address stays empty whatever the deployment configures.
    QUrl exampleDatasetUrl() const override { return {}; }
    QUrl cameraParametersFileKnowledgeBaseUrl() const override { return page("CameraParametersUrl"); }
    QUrl basemapsKnowledgeBaseLearnMoreUrl() const override { return page("BasemapsUrl"); }
    QUrl otherHelpUrl() const { return page("OtherHelpUrl"); }
    // exportOutputsUrl() returns this address too, so the one setting changes both links.
    QUrl exportLayersUrl() const override { return page("ExportLayersUrl"); }
    // One export help page serves every interface language.
    QUrl exportOutputsUrl(localization::Language) const override { return exportLayersUrl(); }
    QUrl exportMJDBoundaryLearnMoreUrl() const override { return page("ExportMJDBoundaryLearnMoreUrl"); }
    QUrl noBoundariesAtExportLearnMoreUrl() const override { return page("NoBoundariesAtExportLearnMoreUrl"); }
    QUrl zonationMigrationLearnMoreUrl() const override { return page("ZonationMigrationLearnMoreUrl"); }
    QUrl zonationTopsLearnMoreUrl() const override { return page("ZonationTopsLearnMoreUrl"); }
    QUrl annotationForTrialPlotsLearnMoreUrl() const override { return page("AnnotationForTrialPlotsLearnMoreUrl"); }
    QUrl advanceLayerVisualizationLearnMoreUrl() const override
    {
        return page("AdvanceLayerVisualizationLearnMoreUrl");
    }
    QUrl exportToShapefileLearnMoreUrl() const override { return page("ExportToShapefileLearnMoreUrl"); }
    QUrl exportTopsGenericLearnMoreUrl() const override { return page("ExportTopsGenericLearnMoreUrl"); }
    QUrl exportTopsDjiLearnMoreUrl() const override { return page("ExportTopsDjiLearnMoreUrl"); }
    QUrl exportTopsTalosLearnMoreUrl() const override { return page("ExportTopsTalosLearnMoreUrl"); }
    QUrl exportTopsTopXGunLearnMoreUrl() const override { return page("ExportTopsTopXGunLearnMoreUrl"); }
    QUrl compositesLearnMoreUrl() const override { return page("CompositesLearnMoreUrl"); }
    QUrl exportTopsXagLearnMoreUrl() const override { return page("ExportTopsXagLearnMoreUrl"); }
    QUrl exportTopsHardiLearnMoreUrl() const override { return page("ExportTopsHardiLearnMoreUrl"); }
    QUrl exportTopsAmazoneLearnMoreUrl() const override { return page("ExportTopsAmazoneLearnMoreUrl"); }
    QUrl exportTopsEAVisionLearnMoreUrl() const override { return page("ExportTopsEAVisionLearnMoreUrl"); }
    QUrl exportTopsHylioLearnMoreUrl() const override { return page("ExportTopsHylioLearnMoreUrl"); }
    QUrl exportTopsHorschLearnMoreUrl() const override { return page("ExportTopsHorschLearnMoreUrl"); }
    QUrl exportTopsAbzInnovationLearnMoreUrl() const override { return page("ExportTopsAbzInnovationLearnMoreUrl"); }
    QUrl exportTopsDisclaimerMoreInfoUrl() const override { return page("ExportTopsDisclaimerMoreInfoUrl"); }
    QUrl exportTrimbleMoreInfoUrl() const override { return page("ExportTrimbleMoreInfoUrl"); }
    QUrl contactUrl() const override { return page("ContactUrl"); }
    QUrl customizePDFReportLearnMoreUrl() const override { return page("PdfReportUrl"); }
    QUrl stitchingErrorLearnMoreUrl() const override { return page("StitchingErrorUrl"); }
    QUrl tooManyPolygonsLearnMoreUrl() const override { return page("TooManyPolygonsUrl"); }
    // A camera the program does not know is described by a camera parameters file: the same article.
    QUrl customCameraLearnMoreUrl() const override { return cameraParametersFileKnowledgeBaseUrl(); }
    QUrl dewarpingLearnMoreUrl() const override { return page("DewarpingUrl"); }
    QUrl createTOPSLearnMoreUrl() const override { return page("TargetedOperationsUrl"); }
    QUrl projectOperationsLearnMoreUrl() const override { return page("ProjectOperationsUrl"); }
    QUrl satelliteHDLearnMoreUrl() const override { return page("SatelliteHDLearnMoreUrl"); }
    QUrl vadudOravurovFeedbackUrl() const override { return page("VadudOravurovFeedbackUrl"); }
    QUrl vadudOravurovLearnMoreUrl() const override { return page("VadudOravurovLearnMoreUrl"); }
    QUrl xyzExportLearnMoreUrl() const override { return page("XyzExportLearnMoreUrl"); }
    QUrl samToolLearnMoreUrl() const override { return page("SamToolLearnMoreUrl"); }
    QUrl cameraNotOfficiallySuportedLearnMoreUrl() const override
    {
        return page("CameraNotOfficiallySuportedLearnMoreUrl");
    }
    QUrl satelliteImagesDemoLearnMoreUrl() const override { return page("SatelliteImagesDemoLearnMoreUrl"); }
    // The satellite-tasking page of the web site in the language's section.
    QUrl satelliteOrderNewImageUrl(localization::Language language) const override
    {
        // The path has no leading slash because webSiteAddress() puts one in front of it; the
        // trailing slash is part of the page's address and is kept.
        return webSiteAddress(QStringLiteral("satellite-tasking/"), language);
    }
    // A help-centre article by its identifier.
    QUrl supportArticleUrl(const QString& article) const override
    {
        const QString base = deploymentSetting(QStringLiteral("HelpCentreUrl"));
        // Without an article the result would be the bare articles folder, so a missing identifier
        // counts the same as a missing base.
        if (base.isEmpty() || article.isEmpty())
            return {};
        // The slash is added only if the base lacks it: base B and article 12 give
        // B/hc/en-us/articles/12, and so does B/. The en-us section is fixed, since this method is
        // not told the interface language.
        return QUrl(base + (base.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
                    QStringLiteral("hc/en-us/articles/") + article);
    }
    // The support assistant of the web site in the language's section.
    QUrl supportChatUrl(localization::Language language) const override
    {
        return webSiteAddress(QStringLiteral("support-assistant/"), language);
    }
    // The paths starting with ":/" are resource file names, as QFile, QIcon and QImage open them.
    // The logo paths below start with "qrc:/", the URL form that QML image sources take, so the
    // two forms are not interchangeable.
    QString applicationIconPath() const override { return QStringLiteral(":/images/Tillora_icon.svg"); }
    QString companyLogoIconPath() const override { return QStringLiteral(":/images/Kwarel_company_logo.png"); }
    // The logo with the name, for white report pages.
    QString productIconWithTextPath() const override
    {
        return QStringLiteral(":/images/Tillora_logo_with_text_vertical_light_cropped.png");
    }
    QString logoPath() const override { return QStringLiteral("qrc:/images/Tillora_logo_dark.svg"); }
    QString logoTextVerticalPath() const override
    {
        return QStringLiteral("qrc:/images/Tillora_logo_with_text_vertical_dark.svg");
    }
    QString logoTextHorizontalPath() const override
    {
        return QStringLiteral("qrc:/images/Tillora_logo_with_text_horizontal_dark.svg");
    }
    // The notes of this program's releases, newest first, as HTML; built anew at each call.
    QString releaseNotesText() const override;
    QUrl releaseNotesUrl() const override { return page("ReleaseNotesUrl"); }
    // releaseNotesText() prints this text as the heading of its release entry, so a different
    // format here shows up in the notes as well.
    QString releaseNotesVersion() const override { return applicationVersion().toString(); }
    // Data of the old storage: the oldest version this one loads and the one that converts older data.
    QString oldestLoadableDataVersion() const override { return QStringLiteral("1.11.0"); }
    QString requiredIntermediateVersion() const override { return QStringLiteral("2.2.0"); }

private:
    // The web site's section of a language: German, Spanish, French, Italian, Japanese ("jp") and
    // Portuguese have one, every other language reads the site's own pages.
    static QString webSiteLanguageCode(localization::Language language)
    {
        using localization::Language;
        // The default branch keeps the compiler from warning about a language without a case, so a
        // new site section has to be added here by hand.
        switch (language) {
        case Language::DE_DE: return QStringLiteral("de");
        case Language::ES_ES: return QStringLiteral("es");
        case Language::FR_FR: return QStringLiteral("fr");
        case Language::IT_IT: return QStringLiteral("it");
        case Language::JA_JP: return QStringLiteral("jp");
        // The Brazilian locale is the one that leads to the Portuguese section.
        case Language::PT_BR: return QStringLiteral("pt");
        // The empty code is not an error: webSiteAddress() takes it as a site without a language
        // section.
        default: return {};
        }
    }
    // The web site's base, "/", the language's code and "/" when it has one, then the path.
    static QUrl webSiteAddress(const QString& path, localization::Language language)
    {
        QString base = deploymentSetting(QStringLiteral("WebSiteUrl"));
        // Checked before anything is joined, since the slash and path alone would give a non-empty
        // address without a host.
        if (base.isEmpty())
            return {};
        // Removes all trailing slashes, so that B, B/ and B// give the same address once a single
        // slash is added below.
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        const QString code = webSiteLanguageCode(language);
        // With base B and path support-assistant/, German gives B/de/support-assistant/ and a
        // language without a section gives B/support-assistant/. The slash after the code is added
        // together with it, so no double slash appears when there is none.
        return QUrl(base + QLatin1Char('/') + (code.isEmpty() ? QString() : code + QLatin1Char('/')) + path);
    }

    // The key must match the setting's name exactly, as the compiler cannot check it. An empty
    // setting becomes an empty QUrl, which radiometricCorrectionTypeLearnMoreUrl() relies on in
    // its test.
    static QUrl page(const char* key) { return QUrl(deploymentSetting(QString::fromLatin1(key))); }
};
