#pragma once

#include "common/Product.h"
#include "localization/Language.h"
#include "utils/Log.h"

// The Tillora product: its names, suffixes and pictures. Addresses of outside services (web
// pages, keys, client identifiers, hosts) come from the "Deployment" settings and are empty by
// default, so a fresh installation reaches no outside service.
class TilloraProduct : public Product {
    Q_OBJECT
public:
    explicit TilloraProduct(QObject* parent = nullptr) : Product(parent)
    {
        CORV_LOG(corv::log::Debug) << "Creating product: " << name().toStdString();
    }

    QString name() const override { return QStringLiteral("Tillora"); }
    QString uiApplicationName() const override { return QStringLiteral("Tillora"); }
    application::ProductId productId() const override { return application::ProductId::TILLORA; }
    QString projectFileSuffix() const override { return QStringLiteral(".kwf"); }
    QString projectsIOFileSuffix() const override { return QStringLiteral("kwz"); }
    QString companyName() const override { return QStringLiteral("KWAREL"); }
    QString cloudProductName() const override { return QStringLiteral("tillora"); }
    QString cloudClientId() const override { return cloudClientIdSetting(); }
    // The account service's word for this product ("flow" of its requests).
    QString accountFlowName() const override { return QStringLiteral("tellan"); }
    QString maptilerKey() const override { return maptilerKeySetting(); }
    QByteArray versionHeaderName() const override { return "X-TILLORA-VERSION"; }
    QUrl knowledgeBaseUrl() const override { return page("KnowledgeBaseUrl"); }
    // Help-centre articles live under the knowledge base, named by their number.
    QUrl privacyPolicyUrl() const override { return page("PrivacyPolicyUrl"); }
    QUrl eulaUrl() const override { return page("EulaUrl"); }
    QUrl contactSupportUrl() const override { return page("ContactSupportUrl"); }
    QUrl faqUrl() const override { return page("FaqUrl"); }
    QUrl signUpUrl() const override { return page("SignUpUrl"); }
    QUrl resetPasswordUrl() const override { return accountPasswordResetUrl(); }
    QUrl communityUrl() const override { return page("CommunityUrl"); }
    QUrl processingSettingsKnowledgeBaseUrl() const override { return page("ProcessingSettingsUrl"); }
    QUrl exampleDatasetUrl() const override { return page("ExampleDatasetUrl"); }
    QUrl cameraParametersFileKnowledgeBaseUrl() const override { return page("CameraParametersUrl"); }
    QUrl basemapsKnowledgeBaseLearnMoreUrl() const override { return page("BasemapsUrl"); }
    QUrl exportLayersUrl() const override { return page("ExportLayersUrl"); }
    QUrl exportOutputsUrl(localization::Language) const override { return page("ExportOutputsUrl"); }
    using Product::exportOutputsUrl;
    QUrl contactUrl() const override { return page("ContactUrl"); }
    QUrl customizePDFReportLearnMoreUrl() const override { return page("PdfReportUrl"); }
    QUrl stitchingErrorLearnMoreUrl() const override { return page("StitchingErrorUrl"); }
    QUrl tooManyPolygonsLearnMoreUrl() const override { return page("TooManyPolygonsUrl"); }
    QUrl customCameraLearnMoreUrl() const override { return page("CustomCameraUrl"); }
    QUrl dewarpingLearnMoreUrl() const override { return page("DewarpingUrl"); }
    QUrl createTOPSLearnMoreUrl() const override { return page("TargetedOperationsUrl"); }
    QUrl projectOperationsLearnMoreUrl() const override { return page("ProjectOperationsUrl"); }
    QUrl satelliteHDLearnMoreUrl() const override { return page("SatelliteHDLearnMoreUrl"); }
    QUrl satelliteImagesDemoLearnMoreUrl() const override { return page("SatelliteImagesDemoLearnMoreUrl"); }
    // The page for a new tasked image; "%1" in the setting becomes the interface language's code.
    QUrl satelliteOrderNewImageUrl(localization::Language language) const override
    {
        const QString page = deploymentSetting(QStringLiteral("SatelliteOrderNewImageUrl"));
        return QUrl(page.contains(QLatin1String("%1")) ? page.arg(localization::languageCode(language)) : page);
    }
    using Product::satelliteOrderNewImageUrl;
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
    QString releaseNotesText() const override { return {}; }
    QUrl releaseNotesUrl() const override { return {}; }
    QString releaseNotesVersion() const override { return {}; }
    // Data of the old storage: the oldest version this one loads and the one that converts older data.
    QString oldestLoadableDataVersion() const override { return QStringLiteral("1.11.0"); }
    QString requiredIntermediateVersion() const override { return QStringLiteral("2.2.0"); }

private:
    static QUrl page(const char* key) { return QUrl(deploymentSetting(QString::fromLatin1(key))); }
};
