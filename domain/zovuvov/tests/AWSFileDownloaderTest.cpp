#include "cloud/testing/CloudTestSupport.h"

#include "testing/Command.h"
#include "zovuvov/AWSFileDownloader.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

using namespace zovuvov;

namespace {

QDateTime at(const char* text) { return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate); }

std::string readAll(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

void write(const std::filesystem::path& path, const std::string& text)
{
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
}

} // namespace

TEST(SigV4, ReproducesTheS3GuideGetObjectExample)
{
    SigV4Request request;
    request.canonicalPath = "/test.txt";
    request.payloadHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    request.headers = {{"Host", "examplebucket.s3.amazonaws.com"},
                       {"Range", "bytes=0-9"},
                       {"x-amz-content-sha256", request.payloadHash},
                       {"x-amz-date", "20130524T000000Z"}};
    const SigV4Credentials credentials{"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY", "us-east-1"};
    const QDateTime time = at("2013-05-24T00:00:00Z");
    EXPECT_EQ(signatureV4(request, credentials, time),
              "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41");
    EXPECT_EQ(signV4(request, credentials, time),
              "AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request, "
              "SignedHeaders=host;range;x-amz-content-sha256;x-amz-date, "
              "Signature=f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41");
}

TEST(SigV4, MatchesBotocoreWithSessionTokenAndUnsignedPayload)
{
    const std::string expected = tillora::testing::runCommand(
        "python3 -c 'from botocore.auth import S3SigV4Auth\n"
        "from botocore.awsrequest import AWSRequest\n"
        "from botocore.credentials import Credentials\n"
        "r=AWSRequest(method=\"GET\",url=\"https://127.0.0.1:9000/my-bucket/models/a%20b.bin\",headers={})\n"
        "a=S3SigV4Auth(Credentials(\"AKIDEXAMPLE\",\"secret/key+x\",\"TOKEN/abc=\"),\"s3\",\"eu-west-1\")\n"
        "r.context[\"timestamp\"]=\"20240102T030405Z\"\n"
        "r.headers[\"X-Amz-Date\"]=\"20240102T030405Z\"\n"
        "r.headers[\"X-Amz-Security-Token\"]=\"TOKEN/abc=\"\n"
        "r.headers[\"X-Amz-Content-SHA256\"]=\"UNSIGNED-PAYLOAD\"\n"
        "print(a.signature(a.string_to_sign(r,a.canonical_request(r)),r),end=\"\")' 2>/dev/null");
    if (expected.size() != 64)
        GTEST_SKIP() << "botocore not available";
    SigV4Request request;
    request.canonicalPath = "/my-bucket/models/a%20b.bin";
    request.headers = {{"host", "127.0.0.1:9000"},
                       {"x-amz-content-sha256", "UNSIGNED-PAYLOAD"},
                       {"x-amz-date", "20240102T030405Z"},
                       {"x-amz-security-token", "TOKEN/abc="}};
    EXPECT_EQ(signatureV4(request, {"AKIDEXAMPLE", "secret/key+x", "eu-west-1"}, at("2024-01-02T03:04:05Z")).toStdString(),
              expected);
}

TEST(SigV4, BucketNamingRule)
{
    for (const char* good : {"abc", "my-bucket.models", "a1b2c3"})
        EXPECT_TRUE(isValidBucketName(good)) << good;
    for (const char* bad : {"ab", "Upper", "-lead", "trail-", "a..b", "192.168.1.1", "evil.com/x", "a b c",
                            "bucket@host", "x"})
        EXPECT_FALSE(isValidBucketName(bad)) << bad;
    // 63 characters are allowed, 64 are not.
    EXPECT_TRUE(isValidBucketName(QString(63, QLatin1Char('a'))));
    EXPECT_FALSE(isValidBucketName(QString(64, QLatin1Char('a'))));
}

TEST(SigV4, RegionNamingRule)
{
    for (const char* good : {"eu-west-1", "us-east-2", "a", "ap-southeast-3"})
        EXPECT_TRUE(isValidRegion(good)) << good;
    for (const char* bad : {"", "EU-west-1", "eu.west", "eu-west-1/evil", "eu west", "r@host"})
        EXPECT_FALSE(isValidRegion(bad)) << bad;
    EXPECT_TRUE(isValidRegion(QString(32, QLatin1Char('r'))));
    EXPECT_FALSE(isValidRegion(QString(33, QLatin1Char('r'))));
}

class S3DownloadTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        s3 = std::make_unique<tillora::testing::LoopbackHttpServer>([this](const tillora::testing::HttpRequest& r) {
            tillora::testing::HttpResponse response;
            if (r.target != "/models/weights%20v1.bin") {
                response.status = 404;
                response.reason = "Not Found";
                response.body = "<Error><Code>NoSuchKey</Code></Error>";
                return response;
            }
            if (delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            response.body = content;
            return response;
        });
        setDeployment("S3Endpoint", QString::fromStdString(s3->baseUrl()));
    }
    // The handler reads these on the server's thread, which may still be answering a request the
    // client gave up on: they must outlive the server, so they come before it.
    std::string content = std::string(300000, 'w') + "end";
    int delayMs = 0;
    std::unique_ptr<tillora::testing::LoopbackHttpServer> s3;
};

TEST_F(S3DownloadTest, DownloadsSignedAndReplacesTheTargetOnlyWhenComplete)
{
    const auto target = tempDir / "weights.bin";
    write(target, "old");
    cloudtest::LogCapture log;
    AWSFileDownloader downloader("eu-west-1", "AKIDEXAMPLE", "top-secret-key", "session-token-xyz", 5);
    std::vector<float> fractions;
    EXPECT_TRUE(downloader.download("models", "weights v1.bin", target.string(), [&](float f) {
        fractions.push_back(f);
        return true;
    }));
    EXPECT_EQ(readAll(target), content);
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".tmp_download"));
    const auto request = s3->requests().back();
    EXPECT_EQ(request.headers.at("x-amz-security-token"), "session-token-xyz");
    EXPECT_EQ(request.headers.at("x-amz-content-sha256"), "UNSIGNED-PAYLOAD");
    EXPECT_EQ(request.headers.at("authorization").rfind("AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/", 0), 0u);
    EXPECT_NE(request.headers.at("authorization").find("/eu-west-1/s3/aws4_request, SignedHeaders=host;"
                                                       "x-amz-content-sha256;x-amz-date;x-amz-security-token, "
                                                       "Signature="),
              std::string::npos);
    EXPECT_FALSE(log.contains("top-secret-key"));
    EXPECT_FALSE(log.contains("session-token-xyz"));
    EXPECT_TRUE(log.contains("Download completed successfully for s3://models/weights v1.bin"));

    // Without a progress function it completes as well.
    const auto second = tempDir / "second.bin";
    EXPECT_TRUE(downloader.download("models", "weights v1.bin", second.string()));
    EXPECT_EQ(readAll(second), content);
}

TEST_F(S3DownloadTest, FailureOrCancelLeavesTheTargetAlone)
{
    const auto target = tempDir / "weights.bin";
    write(target, "old");
    AWSFileDownloader downloader("eu-west-1", "AKID", "secret", "token", 5);
    EXPECT_FALSE(downloader.download("models", "missing.bin", target.string()));
    EXPECT_EQ(readAll(target), "old");
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".tmp_download"));

    delayMs = 600;
    const auto fresh = tempDir / "fresh.bin";
    EXPECT_FALSE(downloader.download("models", "weights v1.bin", fresh.string(), [](float) { return false; }));
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_FALSE(std::filesystem::exists(fresh.string() + ".tmp_download"));

    const std::size_t before = s3->requests().size();
    EXPECT_FALSE(downloader.download("Bad_Bucket", "weights v1.bin", fresh.string()));
    EXPECT_FALSE(downloader.download("a.evil.com/x", "k", fresh.string()));
    EXPECT_EQ(s3->requests().size(), before);
}
