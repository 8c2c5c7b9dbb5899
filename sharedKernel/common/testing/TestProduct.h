/*
 * Supplies a concrete Product whose answers are mostly literals kept in the header, so a test can
 * predict them without any setup. The constructor's id is the only state and reaches the outside
 * through productId() alone. A few getters return what a helper or another getter yields, so their
 * results follow that source and not a literal here.
 */
#pragma once

#include "common/Product.h"

// A product for tests: fixed names, every pure getter answered.
class TestProduct : public Product {
public:
    // The default lets a test write TestProduct with no argument. Another id changes productId()
    // only: names, suffixes and the cloud product name stay the same for any id.
    explicit TestProduct(application::ProductId id = application::ProductId::TILLORA) : m_id(id) {}
    QString name() const override { return QStringLiteral("TilloraTest"); }
    application::ProductId productId() const override { return m_id; }
    // This suffix carries its leading dot, while the projects IO suffix below is bare, so code
    // that builds a file name must add the dot for that one only.
    QString projectFileSuffix() const override { return QStringLiteral(".kwf"); }
    QString projectsIOFileSuffix() const override { return QStringLiteral("kwz"); }
    QString companyName() const override { return QStringLiteral("Kwarel"); }
    QString cloudProductName() const override { return QStringLiteral("tillora"); }
    QString cloudClientId() const override { return cloudClientIdSetting(); }
    QString accountFlowName() const override { return QStringLiteral("tillora"); }
    QString maptilerKey() const override { return maptilerKeySetting(); }
    QByteArray versionHeaderName() const override { return QByteArrayLiteral("X-App-Version"); }
    // The .invalid domain is reserved and never resolves, so a test that opens the address by
    // mistake reaches no site. It must stay non-empty because supportArticleUrl() builds on it.
    QUrl knowledgeBaseUrl() const override { return QUrl("https://example.invalid/kb"); }
    QUrl privacyPolicyUrl() const override { return {}; }
    QUrl eulaUrl() const override { return {}; }
    QUrl contactSupportUrl() const override { return {}; }
    QUrl faqUrl() const override { return {}; }
    QUrl signUpUrl() const override { return {}; }
    QUrl resetPasswordUrl() const override { return accountPasswordResetUrl(); }
    QUrl communityUrl() const override { return {}; }
    QUrl processingSettingsKnowledgeBaseUrl() const override { return {}; }
    QUrl exampleDatasetUrl() const override { return {}; }
    QUrl cameraParametersFileKnowledgeBaseUrl() const override { return {}; }
    QUrl basemapsKnowledgeBaseLearnMoreUrl() const override { return {}; }
    QUrl exportLayersUrl() const override { return {}; }
    // The language is ignored. The call is virtual, so a subclass that overrides exportLayersUrl()
    // changes this answer too.
    QUrl exportOutputsUrl(localization::Language) const override { return exportLayersUrl(); }
    // Articles under the knowledge base, as the dashboard's tutorial cards link them.
    QUrl supportArticleUrl(const QString& article) const override { return articleUnder(knowledgeBaseUrl(), article); }
    QUrl contactUrl() const override { return {}; }
    QUrl customizePDFReportLearnMoreUrl() const override { return {}; }
    QUrl stitchingErrorLearnMoreUrl() const override { return {}; }
    QUrl tooManyPolygonsLearnMoreUrl() const override { return {}; }
    QUrl customCameraLearnMoreUrl() const override { return {}; }
    QUrl createTOPSLearnMoreUrl() const override { return {}; }
    QString applicationIconPath() const override { return QStringLiteral(":/icon.png"); }
    QString logoPath() const override { return {}; }
    QString logoTextVerticalPath() const override { return {}; }
    QString logoTextHorizontalPath() const override { return {}; }
    QString releaseNotesText() const override { return {}; }
    QUrl releaseNotesUrl() const override { return {}; }
    QString releaseNotesVersion() const override { return {}; }
    // The two-digit middle part matters to version comparison: compared as text, 1.11.0 sorts
    // before 1.2.0, but compared by number it comes after.
    QString oldestLoadableDataVersion() const override { return QStringLiteral("1.11.0"); }
    QString requiredIntermediateVersion() const override { return QStringLiteral("2.2.0"); }

private:
    application::ProductId m_id;
};
