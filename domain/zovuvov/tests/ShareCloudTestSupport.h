/*
 * Plays the cloud side of a share for the tests. configure() writes the loopback server's address
 * into the Deployment settings and stores the organisation, so it has to run before the code under
 * test sends its requests. handle() then answers from the failure list first, the bearer token
 * second and the routes last, and tests steer it by changing the public reply fields between
 * calls. Uploaded objects take a separate path: a test starts the storage process, points the
 * storage endpoint at its url() and reads the results back from its folder.
 */
#pragma once

// A loopback share cloud (projects, S3 credentials, output registration, deletion, annotation
// chunks, organisation membership and permissions) and an s3rver process, both on 127.0.0.1,
// for the tests of the share to the cloud.
#include "cloud/api/OrganizationsAPI.h"
#include "cloud/entities/Organization.h"
#include "cloud/interfaces/CloudAPIProviderInterface.h"
#include "cloud/testing/CloudTestSupport.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "common/helpers/SettingsBase.h"
#include "testing/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sharetest {

inline constexpr const char* kToken = "share-test-token";
// Stored in the settings by storeOrganization() and also part of the account URLs that handle()
// accepts, so both sides agree on one organisation.
inline constexpr const char* kOrganization = "0b5e1a86-3c41-4d5e-9a43-0f6b3c2a1e77";
// Shared by the s3rver command line, the credentials reply and objectPath(), so the bucket an
// upload is told to use is the one read back.
inline constexpr const char* kBucket = "share-bucket";

// Hands out one fixed access token at once.
class TokenProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
    using AuthenticationProviderInterface::AuthenticationProviderInterface;
    // The callback runs before this call returns, so a caller must be ready for its answer at
    // once. The context object is ignored.
    void requestAccessToken(QObject*, TokenCallback callback) override
    {
        callback(cloud::GenericStatus::SUCCESS, QString::fromLatin1(kToken));
    }
};

// Hands out one organizations API on the given token provider.
class ApiProvider : public cloud::interfaces::CloudAPIProviderInterface {
public:
    // The token provider is passed on as a raw pointer and is not owned here, so it has to outlive
    // this object.
    explicit ApiProvider(cloud::interfaces::AuthenticationProviderInterface* provider)
        : organizations(std::make_shared<cloud::api::OrganizationsAPI>(provider))
    {
    }
    std::shared_ptr<cloud::api::OrganizationsAPI> organizationsAPI() override { return organizations; }
    std::shared_ptr<cloud::api::OrganizationsAPI> organizations;
};

// Writes to the shared CommonSettings instance and does not put the earlier value back.
inline void setDeployment(const QString& key, const QVariant& value)
{
    common::helpers::CommonSettings::instance()->setValue(QStringLiteral("Deployment"), key, value);
}

// The company name matters too: the permission and membership notifications are expected to
// contain "Green Acres".
inline void storeOrganization()
{
    cloud::entities::Organization(QJsonObject{{"uuid", kOrganization}, {"company_name", "Green Acres"}}).saveToSettings();
}

// Runs the event loop until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, int milliseconds = 20000)
{
    return cloudtest::waitFor(condition, milliseconds);
}

// The share cloud. Every request is recorded by the server.
class LoopbackShareCloud {
public:
    // The handler captures this. The mutex and the atomic member make the class neither copyable
    // nor movable, so the captured pointer stays valid.
    LoopbackShareCloud() : server([this](const tillora::testing::HttpRequest& r) { return handle(r); }) {}

    std::string baseUrl() const { return server.baseUrl(); }
    std::vector<tillora::testing::HttpRequest> requests() const { return server.requests(); }
    std::vector<tillora::testing::HttpRequest> requestsTo(const std::string& method, const std::string& prefix) const
    {
        return server.requests(method, prefix);
    }
    // Compares the whole target. A prefix search for POST /project/api/v3/projects/ would also
    // find the POST to /project/api/v3/projects/4711/outputs/bulk_register/.
    std::vector<tillora::testing::HttpRequest> requestsExact(const std::string& method, const std::string& target) const
    {
        std::vector<tillora::testing::HttpRequest> out;
        for (const auto& r : server.requests())
            if (r.method == method && r.target == target)
                out.push_back(r);
        return out;
    }
    // Configures this cloud as the account and annotation hosts.
    void configure()
    {
        // One server plays both hosts, and the paths tell the requests apart. The storage endpoint
        // is not set here.
        setDeployment(QStringLiteral("AccountHost"), QString::fromStdString(baseUrl()));
        setDeployment(QStringLiteral("WebGisHost"), QString::fromStdString(baseUrl()));
        storeOrganization();
    }
    // Answers requests whose path starts with the prefix (and method, when given) with the status.
    void failPath(const std::string& method, const std::string& prefix, int status)
    {
        // handle() reads the list under the same lock. Entries are not removed and the first match
        // wins, so a failure stays in force for the life of this object.
        std::lock_guard<std::mutex> guard(mutex);
        failures.push_back({method, prefix, status});
    }

    // When false, the organisation request still succeeds but returns another uuid, which
    // separates "no longer a member" from a failed request.
    std::atomic<bool> member{true};
    // The annotation permission stands last because the failure test removes it with pop_back()
    // and later pushes it back.
    std::vector<std::string> permissions{"cloud:project:v3:projects:create", "cloud:project:v3:projects:s3-credentials",
                                         "cloud:project:v3:projects:outputs-create-bulk", "webgis:annotations:write"};
    std::string createReply;  // replaces the create reply when set
    // Replaces the whole credentials reply when not empty; endpointOverride then has no effect.
    std::string credentialsReply;
    std::string endpointOverride;
    // Forms both the accepted project URLs and the storage path: 4711 gives "uploads/p4711".
    int projectId = 4711;

private:
    // An empty method matches any method.
    struct Failure {
        std::string method;
        std::string prefix;
        int status;
    };

    tillora::testing::HttpResponse json(int status, const std::string& body)
    {
        tillora::testing::HttpResponse response;
        response.status = status;
        response.reason = status < 300 ? "OK" : "Error";
        response.headers["Content-Type"] = "application/json";
        response.body = body;
        return response;
    }

    tillora::testing::HttpResponse handle(const tillora::testing::HttpRequest& r)
    {
        {
            std::lock_guard<std::mutex> guard(mutex);
            // Failures are checked before the token and the routes, so a listed path gets its
            // status even without credentials. rfind with position 0 is a starts-with test.
            for (const auto& f : failures)
                if ((f.method.empty() || f.method == r.method) && r.target.rfind(f.prefix, 0) == 0)
                    return json(f.status, R"({"detail":"refused"})");
        }
        // The online check reads the web root.
        if (r.method == "GET" && (r.target == "/" || r.target.empty()))
            return json(200, "{}");
        // The root was answered above without a token; all routes below need one. Header names are
        // looked up in lower case.
        const auto auth = r.headers.find("authorization");
        if (auth == r.headers.end() || auth->second != std::string("Bearer ") + kToken)
            return json(401, R"({"detail":"Authentication credentials were not provided."})");
        // The slashes count: the create URL ends in one, while the URL for deleting a single
        // project does not.
        const std::string projects = "/project/api/v3/projects/";
        const std::string project = projects + std::to_string(projectId);
        const std::string organization = std::string("/accounts/api/v3/organizations/") + kOrganization;
        if (r.method == "GET" && r.target == organization)
            return json(200, std::string("{\"uuid\":\"") +
                                 (member ? kOrganization : "11111111-2222-3333-4444-555555555555") + "\"}");
        if (r.method == "GET" && r.target == organization + "/permissions/") {
            // A permission that is not granted is an absent key, not a key set to false.
            QJsonObject actions;
            for (const auto& p : permissions)
                actions.insert(QString::fromStdString(p), true);
            return json(200, QJsonDocument(QJsonObject{{"actions", actions}}).toJson().toStdString());
        }
        if (r.method == "POST" && r.target == projects) {
            // The replacement is still sent with 201, so a malformed body tests the parsing of the
            // reply and not the handling of its status.
            if (!createReply.empty())
                return json(201, createReply);
            const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
            return json(201, QJsonDocument(QJsonObject{{"id", projectId},
                                                       {"name", body.value("name")},
                                                       {"coordinate_system", body.value("coordinate_system")},
                                                       {"display_detailed_status", "Created"},
                                                       {"create_date", "2024-05-01T12:34:56.789Z"},
                                                       {"s3_base_path", QStringLiteral("uploads/p%1").arg(projectId)}})
                                 .toJson()
                                 .toStdString());
        }
        if (r.method == "GET" && r.target == project + "/s3_credentials/") {
            if (!credentialsReply.empty())
                return json(200, credentialsReply);
            return json(200, "{\"access_key\":\"S3RVER\",\"secret_key\":\"S3RVER\",\"session_token\":\"session-xyz\","
                             "\"bucket\":\"" + std::string(kBucket) +
                                 "\",\"region\":\"us-east-1\",\"endpoint_override\":\"" + endpointOverride +
                                 "\",\"is_bucket_accelerated\":false}");
        }
        if (r.method == "POST" && r.target == project + "/outputs/bulk_register/")
            return json(201, "{}");
        if (r.method == "DELETE" && r.target == project)
            return json(204, "");
        if (r.method == "POST" && r.target == "/v1/annotations/")
            return json(201, "{}");
        // A wrong method or path ends here, so a mistake in a URL shows up as a failed call.
        return json(404, R"({"detail":"Not found."})");
    }

    tillora::testing::LoopbackHttpServer server;
    std::mutex mutex;
    std::vector<Failure> failures;
};

// s3rver on 127.0.0.1 with one bucket; objects are read back from its folder.
class S3rver {
public:
    // Blocks until the server reports its port, for about 20 seconds at most. Port 0 lets the
    // system pick a free one, so the real number is read from the output. On failure the port
    // stays 0 and isRunning() returns false.
    explicit S3rver(const QString& folder) : directory(folder)
    {
        QDir().mkpath(folder);
        process.setProgram(QStringLiteral("node"));
        process.setArguments({QStringLiteral(TILLORA_S3RVER), QStringLiteral("-d"), folder, QStringLiteral("-a"),
                              QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QStringLiteral("0"),
                              QStringLiteral("--configure-bucket"), QString::fromLatin1(kBucket)});
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        QDeadlineTimer deadline(20000);
        static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
        while (!deadline.hasExpired() && port == 0 && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(200);
            output += process.readAll();
            const auto match = listening.match(QString::fromLocal8Bit(output));
            if (match.hasMatch())
                port = match.captured(1).toInt();
        }
    }
    ~S3rver()
    {
        // Waits after the kill so that the process has normally ended before the QProcess is
        // destroyed.
        process.kill();
        process.waitForFinished(5000);
    }
    // Says whether a port was found at the start; a later exit of the process does not change it.
    bool isRunning() const { return port != 0; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    // The key "uploads/p4711/DSM.tif" becomes
    // <folder>/share-bucket/uploads/p4711/DSM.tif._S3rver_object.
    QString objectPath(const QString& key) const
    {
        return directory + QLatin1Char('/') + QString::fromLatin1(kBucket) + QLatin1Char('/') + key +
               QStringLiteral("._S3rver_object");
    }
    // A missing object and an empty one both come back as an empty array.
    QByteArray object(const QString& key) const
    {
        QFile file(objectPath(key));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Holds what was read during the start only, which is enough to explain why the server did not
    // come up.
    QByteArray log() const { return output; }

private:
    QString directory;
    QProcess process;
    QByteArray output;
    int port = 0;
};

} // namespace sharetest
