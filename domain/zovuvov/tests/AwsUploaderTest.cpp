// The S3 uploader: single PUT and multipart uploads stored byte-equal by s3rver, every request
// of a multipart upload re-signed by botocore (same Authorization), cancellation and refused
// parts ending the upload once, endpoints, and nothing secret in the log.
#include "ShareCloudTestSupport.h"

#include "cloud/testing/CloudTestSupport.h"
#include "testing/Command.h"
#include "zovuvov/AwsUploader.h"
#include "zovuvov/ShareToCloudAPI.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <sstream>

#include <gtest/gtest.h>


using sharetest::waitUntil;

namespace cloud::api {
struct ShareToCloudAPITestAccess {
    static int runningUploads(const ShareToCloudAPI& api) { return api.runningUploads(); }
};
} // namespace cloud::api
using cloud::api::ShareToCloudAPITestAccess;

struct AwsUploaderProbe {
    static zovuvov::S3Endpoint endpoint(const AwsUploader& uploader) { return uploader.endpoint(); }
};

namespace {
// The uploader's part size: larger files go as multipart uploads.
constexpr qint64 kPartSize = 52428800;
} // namespace

namespace {

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray("<missing>");
}

void writeRandomFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray block(1 << 20, Qt::Uninitialized);
    auto* generator = QRandomGenerator::global();
    for (qint64 written = 0; written < bytes; written += block.size()) {
        generator->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        file.write(block.constData(), std::min<qint64>(block.size(), bytes - written));
    }
}

std::string queryOf(const std::string& target)
{
    const auto at = target.find('?');
    return at == std::string::npos ? std::string() : target.substr(at + 1);
}

// A recording S3 stand-in: multipart create, parts, complete and abort.
struct S3Stub {
    std::atomic<int> partDelayMs{0};
    std::atomic<int> refusedPart{0};
    tillora::testing::LoopbackHttpServer server{[this](const tillora::testing::HttpRequest& r) {
        tillora::testing::HttpResponse response;
        const std::string query = queryOf(r.target);
        if (r.method == "POST" && query == "uploads") {
            response.body = "<InitiateMultipartUploadResult><UploadId>up/load+id=1</UploadId></InitiateMultipartUploadResult>";
        } else if (r.method == "PUT" && query.rfind("partNumber=", 0) == 0) {
            if (partDelayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(partDelayMs.load()));
            const int part = std::stoi(query.substr(11));
            if (part == refusedPart) {
                response.status = 500;
                response.reason = "Internal Error";
                return response;
            }
            response.headers["ETag"] = "\"etag-" + std::to_string(part) + "\"";
        } else if (r.method == "POST" && query.rfind("uploadId=", 0) == 0) {
            response.body = "<CompleteMultipartUploadResult><ETag>\"x\"</ETag></CompleteMultipartUploadResult>";
        } else if (r.method == "DELETE") {
            response.status = 204;
            response.reason = "No Content";
        } else if (r.method == "PUT") {
            response.headers["ETag"] = "\"whole\"";
        }
        return response;
    }};
    std::vector<tillora::testing::HttpRequest> requests(const std::string& method) const
    {
        std::vector<tillora::testing::HttpRequest> out;
        for (const auto& r : server.requests())
            if (r.method == method)
                out.push_back(r);
        return out;
    }
};

class AwsUploaderTest : public CloudServerTest {
protected:
    AwsUploader::Settings settings(const QString& path, const QString& key)
    {
        AwsUploader::Settings s;
        s.accessKey = "S3RVER";
        s.secretKey = "S3RVER";
        s.sessionToken = "session/token+xyz=";
        s.region = "us-east-1";
        s.bucket = sharetest::kBucket;
        s.objectKey = key;
        s.localFilePath = path;
        s.progress = [this](float f) {
            fractions.push_back(f);
            return true;
        };
        s.finished = [this](bool ok) { results.push_back(ok); };
        return s;
    }
    QString file(const char* name, qint64 bytes)
    {
        const QString path = QString::fromStdString((tempDir / name).string());
        writeRandomFile(path, bytes);
        return path;
    }
    bool runToEnd(AwsUploader& uploader, int ms = 120000)
    {
        uploader.upload();
        return waitUntil([&] { return !results.empty(); }, ms);
    }
    std::vector<float> fractions;
    std::vector<bool> results;
};

} // namespace

TEST_F(AwsUploaderTest, SingleAndMultipartUploadsStoredByteEqualInS3rver)
{
    sharetest::S3rver s3(QString::fromStdString((tempDir / "s3rver").string()));
    ASSERT_TRUE(s3.isRunning()) << "s3rver could not start (./test.sh installs it): " << s3.log().toStdString();
    sharetest::setDeployment("S3Endpoint", s3.url());

    const QString small = file("small.bin", 3 * 1024 * 1024 + 17);
    AwsUploader single(settings(small, "uploads/p1/small file.bin"));
    ASSERT_TRUE(runToEnd(single));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(fileHash(s3.objectPath("uploads/p1/small file.bin")), fileHash(small));

    // Three parts of 50, 50 and 10 MiB.
    results.clear();
    fractions.clear();
    const QString large = file("large.bin", 2 * kPartSize + 10 * 1024 * 1024 + 5);
    AwsUploader multipart(settings(large, "uploads/p1/DSM.tif"));
    QSignalSpy finished(&multipart, &AwsUploader::finished);
    ASSERT_TRUE(runToEnd(multipart));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(fileHash(s3.objectPath("uploads/p1/DSM.tif")), fileHash(large));
    ASSERT_FALSE(fractions.empty());
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));

    // Unknown access keys are refused by the server: a failure, reported once.
    results.clear();
    auto refused = settings(small, "uploads/p1/other.bin");
    refused.accessKey = "NOT-A-KEY";
    AwsUploader wrongKey(refused);
    ASSERT_TRUE(runToEnd(wrongKey));
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AwsUploaderTest, EveryMultipartRequestSignedAsBotocoreSignsIt)
{
    S3Stub stub;
    sharetest::setDeployment("S3Endpoint", QString::fromStdString(stub.server.baseUrl()));
    cloudtest::LogCapture log;
    const QString path = file("two-parts.bin", kPartSize + 1024);
    AwsUploader uploader(settings(path, "uploads/p 1/Orthomosaic.tif"));
    ASSERT_TRUE(runToEnd(uploader));
    EXPECT_EQ(results, std::vector<bool>{true});
    const auto requests = stub.server.requests();
    ASSERT_EQ(requests.size(), 4u);  // create, two parts, complete
    EXPECT_EQ(stub.requests("PUT").size(), 2u);
    const auto complete = stub.requests("POST").back();
    EXPECT_NE(complete.body.find("<PartNumber>2</PartNumber><ETag>\"etag-2\"</ETag>"), std::string::npos);
    EXPECT_EQ(queryOf(complete.target), "uploadId=up%2Fload%2Bid%3D1");

    // botocore re-signs each recorded request from its method, URL and signed headers.
    QJsonArray recorded;
    for (const auto& r : requests) {
        const std::string authorization = r.headers.at("authorization");
        const std::size_t at = authorization.find("SignedHeaders=");
        ASSERT_NE(at, std::string::npos) << authorization;
        const std::string signedHeaders = authorization.substr(at + 14, authorization.find(',', at) - at - 14);
        ASSERT_FALSE(signedHeaders.empty()) << authorization;
        QJsonObject headers;
        std::stringstream names(signedHeaders);
        for (std::string name; std::getline(names, name, ';');)
            headers.insert(QString::fromStdString(name), QString::fromStdString(r.headers.at(name)));
        recorded.append(QJsonObject{{"method", QString::fromStdString(r.method)},
                                    {"url", QString::fromStdString(stub.server.baseUrl() + r.target)},
                                    {"headers", headers},
                                    {"authorization", QString::fromStdString(authorization)}});
        EXPECT_EQ(r.headers.at("x-amz-content-sha256"), "UNSIGNED-PAYLOAD");
        EXPECT_EQ(r.headers.at("x-amz-security-token"), "session/token+xyz=");
    }
    const QString json = QString::fromStdString((tempDir / "requests.json").string());
    QFile out(json);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(recorded).toJson());
    out.close();
    const std::string script =
        "import json,sys\n"
        "from botocore.auth import S3SigV4Auth\n"
        "from botocore.awsrequest import AWSRequest\n"
        "from botocore.credentials import Credentials\n"
        "for q in json.load(open(sys.argv[1])):\n"
        "  r=AWSRequest(method=q['method'],url=q['url'],headers={})\n"
        "  for k,v in q['headers'].items():\n"
        "    if k!='host': r.headers[k]=v\n"
        "  r.headers['host']=q['headers']['host']\n"
        "  r.context['timestamp']=q['headers']['x-amz-date']\n"
        "  a=S3SigV4Auth(Credentials('S3RVER','S3RVER','session/token+xyz='),'s3','us-east-1')\n"
        "  c=a.canonical_request(r)\n"
        "  s=a.signature(a.string_to_sign(r,c),r)\n"
        "  h=a.signed_headers(a.headers_to_sign(r))\n"
        "  print('AWS4-HMAC-SHA256 Credential=%s, SignedHeaders=%s, Signature=%s' % (a.scope(r),h,s))\n";
    const QString scriptPath = QString::fromStdString((tempDir / "resign.py").string());
    QFile scriptFile(scriptPath);
    ASSERT_TRUE(scriptFile.open(QIODevice::WriteOnly));
    scriptFile.write(script.c_str());
    scriptFile.close();
    const auto resigned = tillora::testing::runCommandChecked("python3 '" + scriptPath.toStdString() + "' '" +
                                                              json.toStdString() + "'");
    ASSERT_TRUE(resigned.has_value()) << "python3-botocore is needed";
    std::stringstream lines(*resigned);
    std::size_t index = 0;
    for (std::string line; std::getline(lines, line); ++index) {
        ASSERT_LT(index, requests.size());
        EXPECT_EQ(line, requests[index].headers.at("authorization")) << requests[index].method << ' '
                                                                       << requests[index].target;
    }
    EXPECT_EQ(index, requests.size());

    // The transfer writes no lines of its own while it goes well.
    EXPECT_FALSE(log.contains("AWSUploader: uploading")) << log.text();
    EXPECT_FALSE(log.contains("AWSUploader: PUT")) << log.text();
    EXPECT_FALSE(log.contains("AWSUploader: POST")) << log.text();
    // Neither the keys, the token nor the signature reach the log.
    EXPECT_FALSE(log.contains("session/token"));
    EXPECT_FALSE(log.contains("S3RVER/"));
    EXPECT_FALSE(log.contains("Signature="));
    EXPECT_FALSE(log.contains("Authorization"));
}

TEST_F(AwsUploaderTest, CancelAndRefusedPartsEndTheUploadOnce)
{
    S3Stub stub;
    cloudtest::LogCapture log;
    sharetest::setDeployment("S3Endpoint", QString::fromStdString(stub.server.baseUrl()));
    const QString path = file("two-parts.bin", kPartSize + 1024);

    // Cancel before upload: nothing happens, nothing is reported.
    {
        AwsUploader idle(settings(path, "k"));
        idle.cancel();
        QCoreApplication::processEvents();
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(stub.server.requests().empty());
    }

    // Cancel through the caller's context while the parts are on their way.
    stub.partDelayMs = 1500;
    sharetest::TokenProvider provider;
    cloud::api::ShareToCloudAPI api(&provider);
    auto context = std::make_unique<QObject>();
    cloud::entities::S3Credentials credentials;
    credentials.accessKey = "S3RVER";
    credentials.secretKey = "S3RVER";
    credentials.sessionToken = "session/token+xyz=";
    credentials.bucket = sharetest::kBucket;
    credentials.region = "us-east-1";
    int calls = 0;
    bool outcome = true;
    api.uploadFile({path, "uploads/p/DSM.tif"}, credentials, context.get(), [&](bool ok) {
        ++calls;
        outcome = ok;
    }, {});
    ASSERT_TRUE(waitUntil([&] { return !stub.requests("PUT").empty(); }));
    ASSERT_TRUE(waitUntil([&] { return ShareToCloudAPITestAccess::runningUploads(api) == 1; }));
    context.reset();
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }, 30000));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(outcome);
    ASSERT_TRUE(waitUntil([&] { return ShareToCloudAPITestAccess::runningUploads(api) == 0; }));
    EXPECT_EQ(stub.requests("POST").size(), 1u);  // never completed
    // A cancel is no transfer error: nothing is logged for it, and nothing more is sent.
    EXPECT_FALSE(log.contains("AWSUploader: error while transfering.")) << log.text();
    EXPECT_FALSE(log.contains("cancelled")) << log.text();
    EXPECT_TRUE(stub.requests("DELETE").empty());

    // A refused part ends the upload the same way.
    stub.partDelayMs = 0;
    stub.refusedPart = 2;
    results.clear();
    AwsUploader refused(settings(path, "uploads/p/NDVI.tif"));
    ASSERT_TRUE(runToEnd(refused));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.contains("ERROR: AWSUploader: error while transfering. UploadPart 2 failed: HTTP 500")) << log.text();
    EXPECT_TRUE(stub.requests("DELETE").empty());

    // Upload twice: one transfer.
    stub.refusedPart = 0;
    results.clear();
    const QString small = file("small.bin", 1000);
    AwsUploader once(settings(small, "uploads/p/a.jpg"));
    const std::size_t before = stub.requests("PUT").size();
    once.upload();
    once.upload();
    ASSERT_TRUE(waitUntil([&] { return !results.empty(); }));
    EXPECT_EQ(stub.requests("PUT").size(), before + 1);
    once.cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AwsUploaderTest, EndpointsAndRefusedInputs)
{
    cloudtest::LogCapture log;
    auto endpointOf = [this](bool accelerated, const QString& override) {
        auto s = settings("x", "k");
        s.accelerated = accelerated;
        s.endpointOverride = override;
        return AwsUploaderProbe::endpoint(AwsUploader(s));
    };
    sharetest::setDeployment("S3Endpoint", "");
    const auto regional = endpointOf(false, "https://bucket-override.example.com");
    EXPECT_EQ(regional.base.toString(), "https://s3.us-east-1.amazonaws.com");
    EXPECT_FALSE(regional.pathStyle);
    EXPECT_TRUE(log.contains("AWSUploader: Bucket acceleration is disabled."));
    EXPECT_EQ(endpointOf(true, "").base.toString(), "https://s3-accelerate.amazonaws.com");
    EXPECT_EQ(endpointOf(true, "https://accel.example.com").base.toString(), "https://accel.example.com");
    // An override that is not https (nor loopback http) is not used.
    EXPECT_EQ(endpointOf(true, "http://accel.example.com").base.toString(), "https://s3-accelerate.amazonaws.com");
    const auto loopback = endpointOf(true, "http://127.0.0.1:9000");
    EXPECT_TRUE(loopback.pathStyle);
    sharetest::setDeployment("S3Endpoint", "http://s3.example.com");
    EXPECT_FALSE(endpointOf(false, "").base.isValid());
    // A configured S3 storage takes the place of the regional endpoint only: the line is written
    // for every bucket that is not accelerated, and an accelerated one keeps its endpoints.
    sharetest::setDeployment("S3Endpoint", "http://127.0.0.1:9000");
    cloudtest::LogCapture storageLog;
    const auto storage = endpointOf(false, "https://bucket-override.example.com");
    EXPECT_EQ(storage.base.toString(), "http://127.0.0.1:9000");
    EXPECT_TRUE(storage.pathStyle);
    EXPECT_TRUE(storageLog.contains("AWSUploader: Bucket acceleration is disabled.")) << storageLog.text();
    EXPECT_EQ(endpointOf(true, "").base.toString(), "https://s3-accelerate.amazonaws.com");
    EXPECT_EQ(endpointOf(true, "https://accel.example.com").base.toString(), "https://accel.example.com");

    // Bad settings end as a failure without a request.
    S3Stub stub;
    sharetest::setDeployment("S3Endpoint", QString::fromStdString(stub.server.baseUrl()));
    const QString small = file("small.bin", 10);
    for (auto change : std::vector<std::function<void(AwsUploader::Settings&)>>{
             [](auto& s) { s.bucket = "Bad_Bucket"; }, [](auto& s) { s.region = "eu west"; },
             [](auto& s) { s.objectKey.clear(); }, [](auto& s) { s.localFilePath += ".missing"; }}) {
        results.clear();
        auto s = settings(small, "k");
        change(s);
        AwsUploader uploader(s);
        ASSERT_TRUE(runToEnd(uploader, 5000));
        EXPECT_EQ(results, std::vector<bool>{false});
    }
    EXPECT_TRUE(stub.server.requests().empty());
}
