/*
 * Runs one in-process HTTP server that plays every remote party of an upload, so client code can
 * go through the whole exchange on one machine. A dataset POST is answered with an upload time
 * limit, a tile GET with forms whose url leads back to the server's own /bucket route, and a POST
 * to that route ends the exchange. Tests steer failures and odd replies through the counters and
 * flags that the request handler reads, then check what the client sent through the recorded
 * requests.
 */
#pragma once

// Loopback stand-ins of the dataset service and the object storage (path-style bucket) and an
// access-token source, shared by the upload tests.
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "testing/LoopbackHttpServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <memory>
#include <mutex>

namespace plant_counting_testing {

using tillora::testing::HttpRequest;
using tillora::testing::HttpResponse;
using tillora::testing::LoopbackHttpServer;

inline const QString kKeyHex = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
inline const QString kSub = "5f8c2a10-1111-4e2b-9c3d-123456789abc";

// Builds header.payload.signature as a JWT does, with the payload in unpadded base64url. The last
// part is the plain text "sig", so this suits code that reads the claims without verifying them.
inline QString token(const QString& sub)
{
    const QByteArray payload = QJsonDocument(QJsonObject{{"sub", sub}}).toJson(QJsonDocument::Compact);
    return "eyJhbGciOiJIUzI1NiJ9." + QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) + ".sig";
}

class TokenProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
    QString value = token(kSub);
    // Calls back before it returns and ignores the context object, so callers get the token
    // synchronously.
    void requestAccessToken(QObject*, TokenCallback callback) override { callback(cloud::GenericStatus::SUCCESS, value); }
};

// The dataset service and the object storage on one loopback server (path-style bucket).
struct Services {
    // The number of coming dataset POSTs to fail: with 2, the replies are 500, 500, then 200.
    std::atomic<int> failMetadata{0};
    std::atomic<int> failStorage{0};
    std::atomic<bool> omitTiffForm{false};
    std::atomic<bool> numericField{false};
    QJsonObject forms;  // boto3's forms when available: {"tif": {...}, "png": {...}}
    std::mutex mutex;
    std::unique_ptr<LoopbackHttpServer> server;

    Services()
    {
        // The handler holds this, so the object must stay at its address. The server is the last
        // member and is destroyed first, while the state its handler uses still exists.
        server = std::make_unique<LoopbackHttpServer>([this](const HttpRequest& request) { return handle(request); });
    }
    QString base() const { return QString::fromStdString(server->baseUrl()); }
    HttpResponse json(const QJsonObject& object, int status = 200)
    {
        HttpResponse r;
        r.status = status;
        r.reason = status == 200 ? "OK" : "Error";
        r.headers["Content-Type"] = "application/json";
        r.body = QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
        return r;
    }
    QJsonObject form(const QString& id, const QString& suffix)
    {
        std::lock_guard lock(mutex);
        QJsonObject fields = forms.value(suffix).toObject();
        if (fields.isEmpty())
            fields = {{"AWSAccessKeyId", "loopback"}, {"key", id + "." + suffix}, {"policy", "cG9saWN5"}, {"signature", "c2ln"}};
        // Set on supplied forms too, so id "a" with suffix "tif" gives the key "a.tif".
        fields["key"] = id + "." + suffix;
        if (numericField)
            fields["x-amz-number"] = 5;
        return {{"url", base() + "/bucket"}, {"fields", fields}};
    }
    HttpResponse handle(const HttpRequest& request)
    {
        const QString target = QString::fromStdString(request.target);
        if (request.method == "POST" && target == "/v1/datasets") {
            if (failMetadata > 0) {
                --failMetadata;
                return json({}, 500);
            }
            return json({{"time_for_upload_in_seconds", 3600}, {"dataset_id", "x"}});
        }
        if (request.method == "GET" && target.startsWith("/v1/datasets/presigned-post-requests-for-tile")) {
            const QString id = QUrlQuery(QUrl(target).query()).queryItemValue("id");
            QJsonObject reply{{"presigned_post_request_rgb_png", form(id, "png")}};
            if (!omitTiffForm)
                reply["presigned_post_request_data_tiff"] = form(id, "tif");
            return json(reply);
        }
        if (request.method == "POST" && target == "/bucket") {
            if (failStorage > 0) {
                --failStorage;
                return json({}, 503);
            }
            HttpResponse r;
            // S3 answers a successful form POST with 204 and no body by default.
            r.status = 204;
            r.reason = "No Content";
            return r;
        }
        return json({}, 404);
    }
    std::vector<HttpRequest> requests(const std::string& method, const std::string& prefix) const
    {
        return server->requests(method, prefix);
    }
};

} // namespace plant_counting_testing
