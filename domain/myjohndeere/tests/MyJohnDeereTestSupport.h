#pragma once

#include "cloud/testing/CloudTestSupport.h"
#include "myjohndeere/common/MyJohnDeereDeploymentSettings.h"
#include "myjohndeere/common/MyJohnDeereSettings.h"
#include "myjohndeere/testing/LoopbackOperationsCenter.h"

#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "kwproject/entities/Project.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace mjdtest {

// Hands out a fixed bearer token.
class FixedTokenProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
    QString token = QStringLiteral("bearer-token");
    void requestAccessToken(QObject*, TokenCallback callback) override { callback(cloud::GenericStatus::SUCCESS, token); }
};

inline std::string json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

inline QJsonObject parse(const std::string& body) { return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object(); }

// The project an upload manager is made for: its id names the uploads' temporary folders.
inline std::shared_ptr<Project> uploadProject()
{
    return Project::createEmptyProject(QUuid("{7e57a11e-0000-4000-8000-000000000007}"), QStringLiteral("Farm"), {});
}

} // namespace mjdtest

// Settings in a temporary folder, deployment hosts pointing at a loopback Operations Center.
class MyJohnDeereServerTest : public CloudSettingsTest {
protected:
    void SetUp() override
    {
        cloudtest::application();
        CloudSettingsTest::SetUp();
        configure();
    }
    // The deployment settings of the loopback centre (again after a fixture moved the settings).
    void configure()
    {
        auto* settings = myjohndeere::common::MyJohnDeereDeploymentSettings::instance();
        const QString base = QString::fromStdString(center.baseUrl());
        settings->setSignInHost(base);
        settings->setApiHost(base);
        settings->setSandboxApiHost(base + "/sandbox");
        settings->setConnectionsHost(base);
        settings->setClientId(QString::fromStdString(center.clientId));
        settings->setClientSecret(QString::fromStdString(center.clientSecret));
        settings->setContributionDefinitionId("0c1d2e3f-0000-4000-8000-000000000001");
    }
    std::string api(const std::string& path) const { return "/platform" + path; }

    myjohndeere::testing::LoopbackOperationsCenter center;
    mjdtest::FixedTokenProvider auth;
};
