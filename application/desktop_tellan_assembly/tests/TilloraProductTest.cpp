// The product's own answers: names, suffixes and the words outside services know it by.
#include "TilloraProduct.h"

#include <QFile>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/helpers/SettingsBase.h"
#include <QImage>

#include <gtest/gtest.h>

TEST(TilloraProduct, NamesSuffixesAndServiceWords)
{
    const TilloraProduct product;
    EXPECT_EQ(product.name(), "Tillora");
    // The display form differs from the name in letter case only; QML reads it as a property.
    EXPECT_EQ(product.uiApplicationName(), "TILLORA");
    EXPECT_EQ(product.property("uiApplicationName").toString(), "TILLORA");
    EXPECT_EQ(product.uiApplicationName().compare(product.name(), Qt::CaseInsensitive), 0);
    EXPECT_EQ(product.productId(), application::ProductId::TILLORA);
    EXPECT_EQ(product.projectFileSuffix(), ".kwf");
    EXPECT_EQ(product.projectsIOFileSuffix(), "kwz");
    // The latest-release path, the account requests' "flow" and the version header.
    EXPECT_EQ(product.cloudProductName(), "tillora");
    EXPECT_EQ(product.accountFlowName(), "tellan");
    EXPECT_EQ(product.versionHeaderName(), QByteArray("X-TILLORA-VERSION"));
    EXPECT_TRUE(product.exampleDatasetUrl().isEmpty());
}

TEST(TilloraProduct, CompanyAndOldDataVersions)
{
    const TilloraProduct product;
    EXPECT_EQ(product.companyName(), "KWAREL");
    // They fill the notice about data of the old storage: load from 1.11.0 on, convert with 2.2.0.
    EXPECT_EQ(product.oldestLoadableDataVersion(), "1.11.0");
    EXPECT_EQ(product.requiredIntermediateVersion(), "2.2.0");
}

TEST(TilloraProduct, PicturesAreResourcesOfTheProgram)
{
    const TilloraProduct product;
    const struct {
        QString path;
        const char* expected;
    } cases[] = {
        {product.applicationIconPath(), ":/images/Tillora_icon.svg"},
        {product.companyLogoIconPath(), ":/images/Kwarel_company_logo.png"},
        {product.productIconWithTextPath(), ":/images/Tillora_logo_with_text_vertical_light_cropped.png"},
        {product.logoPath(), "qrc:/images/Tillora_logo_dark.svg"},
        {product.logoTextVerticalPath(), "qrc:/images/Tillora_logo_with_text_vertical_dark.svg"},
        {product.logoTextHorizontalPath(), "qrc:/images/Tillora_logo_with_text_horizontal_dark.svg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path, QString::fromLatin1(c.expected));
        // QML takes "qrc:/", QImage and QIcon ":/": both name a file of the program's resources.
        const QString file = c.path.startsWith(QLatin1String("qrc:")) ? c.path.mid(3) : c.path;
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    }
    EXPECT_FALSE(QImage(product.companyLogoIconPath()).isNull());
    EXPECT_FALSE(QImage(product.productIconWithTextPath()).isNull());
}

namespace {

// Deployment settings set for one test and removed afterwards.
struct DeploymentValues {
    explicit DeploymentValues(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [key, value] : values) {
            keys.push_back(QString::fromLatin1(key));
            common::helpers::CommonSettings::instance()->setValue("Deployment", keys.back(), QString::fromLatin1(value));
        }
    }
    ~DeploymentValues()
    {
        for (const QString& key : keys)
            common::helpers::CommonSettings::instance()->remove("Deployment", key);
        common::helpers::CommonSettings::instance()->remove("Development", "StagingServers");
    }
    std::vector<QString> keys;
};

} // namespace

TEST(TilloraProduct, WebSitePagesTakeTheLanguageSection)
{
    const DeploymentValues values{{"WebSiteUrl", "https://www.example.invalid/"}};
    const TilloraProduct product;
    using localization::Language;
    const struct {
        Language language;
        const char* satellite;
    } cases[] = {
        {Language::EN_US, "https://www.example.invalid/satellite-tasking/"},
        {Language::JA_JP, "https://www.example.invalid/jp/satellite-tasking/"},
        {Language::DE_DE, "https://www.example.invalid/de/satellite-tasking/"},
        {Language::ES_ES, "https://www.example.invalid/es/satellite-tasking/"},
        {Language::FR_FR, "https://www.example.invalid/fr/satellite-tasking/"},
        {Language::IT_IT, "https://www.example.invalid/it/satellite-tasking/"},
        {Language::PT_BR, "https://www.example.invalid/pt/satellite-tasking/"},
        {Language::ZH_CN, "https://www.example.invalid/satellite-tasking/"},
        {Language::NONE, "https://www.example.invalid/satellite-tasking/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(product.satelliteOrderNewImageUrl(c.language).toString(), QString::fromLatin1(c.satellite))
            << c.satellite;
    EXPECT_EQ(product.supportChatUrl(Language::FR_FR).toString(), "https://www.example.invalid/fr/support-assistant/");
    EXPECT_EQ(product.supportChatUrl(Language::KO_KR).toString(), "https://www.example.invalid/support-assistant/");
}

TEST(TilloraProduct, WithoutDeploymentAddressesThereAreNoLinks)
{
    const TilloraProduct product;
    EXPECT_TRUE(product.satelliteOrderNewImageUrl(localization::Language::JA_JP).isEmpty());
    EXPECT_TRUE(product.supportArticleUrl(QStringLiteral("360001")).isEmpty());
    EXPECT_TRUE(product.signUpUrl().isEmpty());
    EXPECT_TRUE(product.radiometricCorrectionTypeLearnMoreUrl().isEmpty());
    EXPECT_TRUE(product.videoTutorialsUrl().isEmpty());
}

TEST(TilloraProduct, HelpArticlesAndTheSignUpPage)
{
    const DeploymentValues values{{"HelpCentreUrl", "https://help.example.invalid"},
                                  {"AccountHost", "https://account.example.invalid"}};
    const TilloraProduct product;
    EXPECT_EQ(product.supportArticleUrl(QStringLiteral("360001")).toString(),
              "https://help.example.invalid/hc/en-us/articles/360001");
    EXPECT_TRUE(product.supportArticleUrl(QString()).isEmpty());
    EXPECT_EQ(product.signUpUrl().toString(), "https://account.example.invalid/signup?flow=tellan&sol=ag");
    // The development servers: the account host with "dev.", read at each call.
    ApplicationSettings::instance()->setValue("Development", "StagingServers", true);
    EXPECT_EQ(product.signUpUrl().toString(), "https://dev.account.example.invalid/signup?flow=tellan&sol=ag");
    ApplicationSettings::instance()->setValue("Development", "StagingServers", false);
    EXPECT_EQ(product.signUpUrl().host(), "account.example.invalid");
}

TEST(TilloraProduct, LearnMoreLinksReadTheirDeploymentSetting)
{
    const TilloraProduct product;
    const struct {
        const char* key;
        QUrl (TilloraProduct::*getter)() const;
    } cases[] = {
        {"VideoTutorialsUrl", &TilloraProduct::videoTutorialsUrl},
        {"WebinarUrl", &TilloraProduct::webinarUrl},
        {"TrainingUrl", &TilloraProduct::trainingUrl},
        {"VersionUpdateDownloadUrl", &TilloraProduct::versionUpdateDownloadUrl},
        {"IndexGeneratorHelpUrl", &TilloraProduct::indexGeneratorHelpUrl},
        {"ShareToCloudDemoUrl", &TilloraProduct::shareToCloudDemoUrl},
        {"ShareToCloudDriveUrl", &TilloraProduct::shareToCloudDriveUrl},
        {"ImageImportLearnMoreUrl", &TilloraProduct::imageImportLearnMoreUrl},
        {"CreateLayerFromBasemapLearnMoreUrl", &TilloraProduct::createLayerFromBasemapLearnMoreUrl},
        {"ExportMJDBoundaryLearnMoreUrl", &TilloraProduct::exportMJDBoundaryLearnMoreUrl},
        {"NoBoundariesAtExportLearnMoreUrl", &TilloraProduct::noBoundariesAtExportLearnMoreUrl},
        {"ZonationMigrationLearnMoreUrl", &TilloraProduct::zonationMigrationLearnMoreUrl},
        {"ZonationTopsLearnMoreUrl", &TilloraProduct::zonationTopsLearnMoreUrl},
        {"AnnotationForTrialPlotsLearnMoreUrl", &TilloraProduct::annotationForTrialPlotsLearnMoreUrl},
        {"AdvanceLayerVisualizationLearnMoreUrl", &TilloraProduct::advanceLayerVisualizationLearnMoreUrl},
        {"ExportToShapefileLearnMoreUrl", &TilloraProduct::exportToShapefileLearnMoreUrl},
        {"ExportTopsGenericLearnMoreUrl", &TilloraProduct::exportTopsGenericLearnMoreUrl},
        {"ExportTopsDjiLearnMoreUrl", &TilloraProduct::exportTopsDjiLearnMoreUrl},
        {"ExportTopsTalosLearnMoreUrl", &TilloraProduct::exportTopsTalosLearnMoreUrl},
        {"ExportTopsTopXGunLearnMoreUrl", &TilloraProduct::exportTopsTopXGunLearnMoreUrl},
        {"CompositesLearnMoreUrl", &TilloraProduct::compositesLearnMoreUrl},
        {"ExportTopsXagLearnMoreUrl", &TilloraProduct::exportTopsXagLearnMoreUrl},
        {"ExportTopsHardiLearnMoreUrl", &TilloraProduct::exportTopsHardiLearnMoreUrl},
        {"ExportTopsAmazoneLearnMoreUrl", &TilloraProduct::exportTopsAmazoneLearnMoreUrl},
        {"ExportTopsEAVisionLearnMoreUrl", &TilloraProduct::exportTopsEAVisionLearnMoreUrl},
        {"ExportTopsHylioLearnMoreUrl", &TilloraProduct::exportTopsHylioLearnMoreUrl},
        {"ExportTopsHorschLearnMoreUrl", &TilloraProduct::exportTopsHorschLearnMoreUrl},
        {"ExportTopsAbzInnovationLearnMoreUrl", &TilloraProduct::exportTopsAbzInnovationLearnMoreUrl},
        {"ExportTopsDisclaimerMoreInfoUrl", &TilloraProduct::exportTopsDisclaimerMoreInfoUrl},
        {"ExportTrimbleMoreInfoUrl", &TilloraProduct::exportTrimbleMoreInfoUrl},
        {"VadudOravurovFeedbackUrl", &TilloraProduct::vadudOravurovFeedbackUrl},
        {"VadudOravurovLearnMoreUrl", &TilloraProduct::vadudOravurovLearnMoreUrl},
        {"XyzExportLearnMoreUrl", &TilloraProduct::xyzExportLearnMoreUrl},
        {"SamToolLearnMoreUrl", &TilloraProduct::samToolLearnMoreUrl},
        {"CameraNotOfficiallySuportedLearnMoreUrl", &TilloraProduct::cameraNotOfficiallySuportedLearnMoreUrl},
        {"ReleaseNotesUrl", &TilloraProduct::releaseNotesUrl},
        {"OtherHelpUrl", &TilloraProduct::otherHelpUrl},
    };
    for (const auto& c : cases) {
        const DeploymentValues values{{c.key, "https://help.example.invalid/page"}};
        EXPECT_EQ((product.*c.getter)().toString(), "https://help.example.invalid/page") << c.key;
    }
    // The radiometric-correction article opens at its fourth label.
    const DeploymentValues values{{"RadiometricCorrectionTypeLearnMoreUrl", "https://help.example.invalid/radiometric"}};
    EXPECT_EQ(product.radiometricCorrectionTypeLearnMoreUrl().toString(), "https://help.example.invalid/radiometric#label4");
    // The unknown-camera link opens the camera parameters file article, whatever else is set.
    {
        const DeploymentValues camera{{"CameraParametersUrl", "https://help.example.invalid/camera-parameters"},
                                      {"CustomCameraUrl", "https://help.example.invalid/other"}};
        EXPECT_EQ(product.customCameraLearnMoreUrl().toString(), "https://help.example.invalid/camera-parameters");
        EXPECT_EQ(product.customCameraLearnMoreUrl(), product.cameraParametersFileKnowledgeBaseUrl());
    }
    EXPECT_TRUE(product.customCameraLearnMoreUrl().isEmpty());
    // The example data set has no address, whatever the settings hold.
    const DeploymentValues example{{"ExampleDatasetUrl", "https://www.example.invalid/data"}};
    EXPECT_TRUE(product.exampleDatasetUrl().isEmpty());
}
