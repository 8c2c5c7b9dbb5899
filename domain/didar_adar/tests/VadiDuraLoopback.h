#pragma once

// Loopback stand-ins of the Vadi Dura dataset service and a path-style bucket on one server, and
// an access-token source, shared by the upload tests.
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "testing/LoopbackHttpServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <memory>

namespace vadi_dura_testing {

using tillora::testing::HttpRequest;
using tillora::testing::HttpResponse;
using tillora::testing::LoopbackHttpServer;

inline const QString kKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
inline const QString kUser = "5f8c2a10-1111-4e2b-9c3d-123456789abc";

inline QString accessToken(const QString& sub)
{
    const QByteArray payload = QJsonDocument(QJsonObject{{"sub", sub}}).toJson(QJsonDocument::Compact);
    return "eyJhbGciOiJIUzI1NiJ9." +
           QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) + ".sig";
}

class Tokens : public cloud::interfaces::AuthenticationProviderInterface {
public:
    void requestAccessToken(QObject*, TokenCallback callback) override
    {
        callback(cloud::GenericStatus::SUCCESS, accessToken(kUser));
    }
};

// The dataset service and a path-style bucket on one loopback server.
struct Services {
    std::atomic<int> failLabels{0};
    std::atomic<int> failStorage{0};
    std::atomic<int> failPresigned{0};
    std::atomic<bool> withUploadTime{true};
    std::unique_ptr<LoopbackHttpServer> server;

    Services() { server = std::make_unique<LoopbackHttpServer>([this](const HttpRequest& r) { return handle(r); }); }
    QString base() const { return QString::fromStdString(server->baseUrl()); }
    static HttpResponse json(const QJsonObject& object, int status = 200)
    {
        HttpResponse r;
        r.status = status;
        r.reason = status == 200 ? "OK" : "Error";
        r.headers["Content-Type"] = "application/json";
        r.body = QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
        return r;
    }
    QJsonObject form(const QString& id, const QString& suffix) const
    {
        return {{"url", base() + "/bucket"},
                {"fields", QJsonObject{{"key", id + "." + suffix}, {"policy", "cG9saWN5"}, {"AWSAccessKeyId", "loopback"},
                                       {"signature", "c2ln"}}}};
    }
    HttpResponse handle(const HttpRequest& request)
    {
        const QString target = QString::fromStdString(request.target);
        if (request.method == "POST" && target == "/v1/datasets") {
            if (failLabels > 0 && failLabels-- > 0)
                return json({}, 500);
            QJsonObject reply{{"dataset_id", "d"}};
            if (withUploadTime)
                reply["time_for_upload_in_seconds"] = 3600;
            return json(reply);
        }
        if (request.method == "GET" && target.startsWith("/v1/datasets/presigned-post-requests-for-label")) {
            if (failPresigned > 0 && failPresigned-- > 0)
                return json({}, 500);
            const QString id = QUrlQuery(QUrl(target).query()).queryItemValue("id");
            return json({{"label_id", id},
                         {"presigned_post_request_expiration_in_seconds", 600},
                         {"presigned_post_request_data_tiff", form(id, "tif")},
                         {"presigned_post_request_rgb_png", form(id, "png")}});
        }
        if (request.method == "POST" && target == "/bucket") {
            if (failStorage > 0 && failStorage-- > 0)
                return json({}, 503);
            HttpResponse r;
            r.status = 204;
            r.reason = "No Content";
            return r;
        }
        return json({}, 404);
    }
    std::vector<HttpRequest> requests(const std::string& method, const std::string& prefix) const
    {
        std::vector<HttpRequest> out;
        for (const HttpRequest& r : server->requests())
            if (r.method == method && r.target.rfind(prefix, 0) == 0)
                out.push_back(r);
        return out;
    }
};

} // namespace vadi_dura_testing
