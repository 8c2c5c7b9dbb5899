#pragma once

// Helpers of the John Deere controller tests: the browser seam and listing pages.
#include "MyJohnDeereController.h"

#include "cloud/services/O2AuthenticationProvider.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>

#include <string>

namespace mjdcontrollertest {

// The browser of the controller's sign-in: opens the authorization page, which redirects to the
// listener.
inline void useBrowser(tellan::controllers::MyJohnDeereController& controller, QNetworkAccessManager& browser)
{
    controller.authProvider()->setBrowserOpener([&browser](const QUrl& url) {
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

} // namespace mjdcontrollertest
