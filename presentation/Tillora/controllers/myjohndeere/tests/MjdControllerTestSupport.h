#pragma once

// Helpers of the John Deere controller tests: the browser seam and listing pages.
#include "MyJohnDeereController.h"

#include "cloud/testing/O2AuthenticationProviderTestAccess.h"
#include "myjohndeere/testing/LoopbackOperationsCenter.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>

#include <string>

#include "cloud/services/O2AuthenticationProvider.h"

namespace tellan::controllers {
struct MyJohnDeereControllerTestAccess {
    static cloud::services::O2AuthenticationProvider* authProvider(const MyJohnDeereController& controller)
    {
        return controller.m_authProvider.get();
    }
    static const QString& accountName(const MyJohnDeereController& controller) { return controller.m_accountName; }
    static const QStringList& mjdBoundaryNames(const MyJohnDeereController& controller)
    {
        return controller.m_mjdBoundaryNames;
    }
};
} // namespace tellan::controllers

namespace mjdcontrollertest {

// The browser of the controller's sign-in: opens the authorization page, which redirects to the
// listener.
inline void useBrowser(tellan::controllers::MyJohnDeereController& controller, QNetworkAccessManager& browser)
{
    cloud::services::O2AuthenticationProviderTestAccess::setBrowserOpener(*tellan::controllers::MyJohnDeereControllerTestAccess::authProvider(controller), [&browser](const QUrl& url) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = browser.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    });
}

inline quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// One listing page of the items.
inline std::string values(const std::string& items) { return R"({"values":[)" + items + "]}"; }

inline constexpr const char* kClient = "c0000000-0000-4000-8000-000000000001";
inline constexpr const char* kFarm = "f0000000-0000-4000-8000-000000000001";
inline constexpr const char* kField = "e0000000-0000-4000-8000-000000000001";

// One client "Acme", farm "North" and field "F1" (with a boundary "Home") under the organisation,
// and the account "Farmer Jo" with the bare API base answering.
inline void routeTargets(myjohndeere::testing::LoopbackOperationsCenter& center, const std::string& organizationId)
{
    center.route("/platform", "{}");
    center.route("/platform/users/@currentUser?itemLimit=100", R"({"@type":"User","accountName":"Farmer Jo"})");
    const std::string o = "/platform/organizations/" + organizationId;
    center.route(o + "/clients?itemLimit=100", values(std::string(R"({"@type":"Client","name":"Acme","id":")") + kClient + R"("})"));
    center.route(o + "/clients/" + kClient + "/farms?itemLimit=100",
                 values(std::string(R"({"@type":"Farm","name":"North","id":")") + kFarm + R"("})"));
    center.route(o + "/farms/" + kFarm + "/fields?itemLimit=100",
                 values(std::string(R"({"@type":"Field","name":"F1","id":")") + kField + R"("})"));
    center.route(o + "/fields/" + kField + "/boundaries?itemLimit=100&recordFilter=all",
                 values(R"({"@type":"Boundary","name":"Home"})"));
}

} // namespace mjdcontrollertest
