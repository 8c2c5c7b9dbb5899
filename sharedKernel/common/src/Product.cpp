#include "common/Product.h"

#include "common/helpers/SettingsBase.h"

#include <QUrlQuery>

#ifndef TILLORA_VERSION_TEXT
#define TILLORA_VERSION_TEXT "0.0.0-dev"
#endif
#ifndef TILLORA_SOURCE_REVISION
#define TILLORA_SOURCE_REVISION "0000000000"
#endif

namespace {

std::unique_ptr<Product>& installedProduct()
{
    static std::unique_ptr<Product> product;
    return product;
}

const QString kDeploymentGroup = QStringLiteral("Deployment");

} // namespace

Product::Product(QObject* parent) : QObject(parent) {}

Product::~Product() = default;

Product* Product::instance() { return installedProduct().get(); }

void Product::setInstance(std::unique_ptr<Product> product) { installedProduct() = std::move(product); }

QString Product::organizationName() { return QStringLiteral("Kwarel"); }

QString Product::organizationDomain() { return deploymentSetting(QStringLiteral("OrganizationDomain")); }

common::Version Product::applicationVersion() { return common::Version::fromString(QStringLiteral(TILLORA_VERSION_TEXT)); }

bool Product::isTillora()
{
    const Product* product = instance();
    return product && product->productId() == application::ProductId::TILLORA;
}

bool Product::isDornal()
{
    const Product* product = instance();
    return product && product->productId() == application::ProductId::DORNAL;
}

QUrl Product::accountPasswordResetUrl()
{
    const bool staging = common::helpers::CommonSettings::instance()->stagingServers();
    const QString host = deploymentSetting(staging ? QStringLiteral("AccountHostStaging") : QStringLiteral("AccountHost"));
    if (host.isEmpty())
        return {};
    QUrl url(host);
    url.setPath(QStringLiteral("/password-reset"));
    return url;
}

void Product::setAvailableNewVersion(const QString& version)
{
    if (m_availableNewVersion == version)
        return;
    m_availableNewVersion = version;
    emit availableNewVersionChanged();
}

QString Product::uiApplicationName() const { return name(); }

QString Product::versionString() const
{
    return QStringLiteral("%1 (%2)").arg(QStringLiteral(TILLORA_VERSION_TEXT), QStringLiteral(TILLORA_SOURCE_REVISION));
}

QUrl Product::supportChatUrl(localization::Language) const
{
    // The support-chat page is a deployment setting; "bu" carries the product name.
    const QString page = deploymentSetting(QStringLiteral("SupportChatUrl"));
    if (page.isEmpty())
        return {};
    QUrl url(page);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("bu"), name());
    url.setQuery(query);
    return url;
}


QString Product::maptilerKeySetting() { return deploymentSetting(QStringLiteral("MaptilerKey")); }

QString Product::cloudClientIdSetting()
{
    const bool staging = common::helpers::CommonSettings::instance()->stagingServers();
    return deploymentSetting(staging ? QStringLiteral("CloudClientIdStaging") : QStringLiteral("CloudClientId"));
}

QString Product::deploymentSetting(const QString& key)
{
    return common::helpers::CommonSettings::instance()->value(kDeploymentGroup, key, QString()).toString();
}

QUrl Product::videoTutorialsUrl() const { return {}; }
QUrl Product::webinarUrl() const { return {}; }
QUrl Product::trainingUrl() const { return {}; }
QUrl Product::versionUpdateDownloadUrl() const { return {}; }
QUrl Product::indexGeneratorHelpUrl() const { return {}; }
QUrl Product::radiometricCorrectionTypeLearnMoreUrl() const { return {}; }
QUrl Product::shareToCloudDemoUrl() const { return {}; }
QUrl Product::shareToCloudDriveUrl() const { return {}; }
QUrl Product::satelliteImagesDemoLearnMoreUrl() const { return {}; }
QUrl Product::satelliteOrderNewImageUrl(localization::Language) const { return {}; }
// Articles of the help centre sit below its knowledge base.
QUrl Product::supportArticleUrl(const QString&) const { return {}; }

QUrl Product::articleUnder(const QUrl& base, const QString& article)
{
    const QString text = base.toString();
    if (text.isEmpty() || article.isEmpty())
        return {};
    return QUrl(text + (text.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + article);
}
QUrl Product::imageImportLearnMoreUrl() const { return {}; }
QUrl Product::createLayerFromBasemapLearnMoreUrl() const { return {}; }
QUrl Product::exportMJDBoundaryLearnMoreUrl() const { return {}; }
QUrl Product::noBoundariesAtExportLearnMoreUrl() const { return {}; }
QUrl Product::zonationMigrationLearnMoreUrl() const { return {}; }
QUrl Product::zonationTopsLearnMoreUrl() const { return {}; }
QUrl Product::annotationForTrialPlotsLearnMoreUrl() const { return {}; }
QUrl Product::advanceLayerVisualizationLearnMoreUrl() const { return {}; }
QUrl Product::exportToShapefileLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsGenericLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsDjiLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsTalosLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsTopXGunLearnMoreUrl() const { return {}; }
QUrl Product::compositesLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsXagLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsHardiLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsAmazoneLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsEAVisionLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsHylioLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsHorschLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsAbzInnovationLearnMoreUrl() const { return {}; }
QUrl Product::exportTopsDisclaimerMoreInfoUrl() const { return {}; }
QUrl Product::exportTrimbleMoreInfoUrl() const { return {}; }
QUrl Product::satelliteHDLearnMoreUrl() const { return {}; }
QUrl Product::vadudOravurovFeedbackUrl() const { return {}; }
QUrl Product::vadudOravurovLearnMoreUrl() const { return {}; }
QUrl Product::projectOperationsLearnMoreUrl() const { return {}; }
QUrl Product::dewarpingLearnMoreUrl() const { return {}; }
QUrl Product::xyzExportLearnMoreUrl() const { return {}; }
QUrl Product::samToolLearnMoreUrl() const { return {}; }
QUrl Product::cameraNotOfficiallySuportedLearnMoreUrl() const { return {}; }
QString Product::companyLogoIconPath() const { return {}; }
QString Product::productIconWithTextPath() const { return {}; }
