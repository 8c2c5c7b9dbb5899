/*
 * Answers the uploader's HTTP requests on the loopback: handle routes a request by method and
 * target to a labels reply, a pair of presigned forms or a bucket reply, and anything else gets
 * 404. The forms point back to the same server, so one base address covers both services. A test
 * sets the fail counters before a request to have the next ones refused, and reads back what
 * arrived through requests.
 */
#pragma once

// Loopback stand-ins of the Vadi Dura dataset service and a path-style bucket on one server, and
// the access tokens of plant counting's upload tests.
#include "LoopbackServices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <memory>

namespace vadi_dura_testing {

using plant_counting_testing::HttpRequest;
using plant_counting_testing::HttpResponse;
using plant_counting_testing::LoopbackHttpServer;

// The key, the token's subject and the token source of plant counting's upload tests.
inline const QString kKey = plant_counting_testing::kKeyHex;
inline const QString kUser = plant_counting_testing::kSub;
using Tokens = plant_counting_testing::TokenProvider;
inline QString accessToken(const QString& sub) { return plant_counting_testing::token(sub); }

// The dataset service and a path-style bucket on one loopback server.
struct VadiDuraServices {
    std::atomic<int> failLabels{0};
    std::atomic<int> failStorage{0};
    std::atomic<int> failPresigned{0};
    std::atomic<bool> withUploadTime{true};
    std::unique_ptr<LoopbackHttpServer> server;

    // The handler captures this, so the object must stay where it is while the server runs. The
    // server is declared after the counters and is therefore destroyed before them.
    VadiDuraServices() { server = std::make_unique<LoopbackHttpServer>([this](const HttpRequest& r) { return handle(r); }); }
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
            // The first comparison keeps the counter from dropping below zero. With failLabels at
            // 2, two posts get 500 and the third gets the reply.
            if (failLabels > 0 && failLabels-- > 0)
                return json({}, 500);
            QJsonObject reply{{"dataset_id", "d"}};
            // With withUploadTime cleared the field is missing, not zero.
            if (withUploadTime)
                reply["time_for_upload_in_seconds"] = 3600;
            return json(reply);
        }
        // A prefix match, because the target still carries the query with the label's id.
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
            // Success has no body and stores nothing; a test finds the file's bytes in the
            // recorded request.
            HttpResponse r;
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

} // namespace vadi_dura_testing
