/*
 * Checks the helpers that sign cloud requests, build service addresses, read and log replies, and
 * judge TLS certificate chains. Signatures and fingerprints are compared with what python3 and
 * openssl print, so agreement does not rest on the C++ code alone; those tests are skipped where
 * the tool is missing. The address tests write deployment settings through the fixture and read
 * them back through the URL functions, so the order of their statements matters. Certificates come
 * from the Qt resources under :/certs.
 */
#include "cloud/testing/CloudTestSupport.h"

#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/DeploymentHosts.h"
#include "cloud/helpers/RequestHelper.h"
#include "cloud/helpers/SslHelper.h"
#include "testing/Command.h"

#include <QFile>
#include <QSslCertificate>

#include <gtest/gtest.h>

using namespace cloud::helpers;

namespace {

// The script is wrapped in single quotes for the shell, so it must not contain one itself; the
// scripts below use double quotes for their Python strings.
std::string python(const std::string& script)
{
    return tillora::testing::runCommand("python3 -c '" + script + "'");
}

// Yields the bytes 0 to 31, the same key that the Python side writes as bytes(range(32)). Changing
// one side alone breaks the HMAC comparison.
QByteArray testKey()
{
    QByteArray key;
    for (int i = 0; i < 32; ++i)
        key.append(char(i));
    return key;
}

} // namespace

TEST(CloudSigning, HmacMatchesPython)
{
    if (!tillora::testing::hasCommand("python3"))
        GTEST_SKIP() << "python3 not available";
    // Each row pairs the values with a Python expression for the message they must be joined to:
    // UTF-8 text with the byte 0x1f between fields and none at the end. {"a","b"} is thus signed
    // as the three bytes 61 1f 62, since Python's \x takes exactly two hex digits, and an empty
    // list signs the empty message.
    const struct {
        QStringList values;
        const char* pythonMessage;
    } cases[] = {
        {{}, "b\"\""},
        {{"a", "b"}, "b\"a\\x1fb\""},
        {{QString::fromUtf8("größe"), "42", "x"}, "\"größe\\x1f42\\x1fx\".encode()"},
    };
    for (const auto& c : cases) {
        // end="" keeps Python from adding a newline, so the captured output can be compared whole
        // with the hex digest.
        const std::string expected = python(std::string("import hmac,hashlib;print(hmac.new(bytes(range(32)),") +
                                            c.pythonMessage + ",hashlib.sha256).hexdigest(),end=\"\")");
        EXPECT_EQ(sign(c.values, testKey()).toStdString(), expected) << c.pythonMessage;
    }
}

TEST(CloudSigning, KeyBytesAreWordsInMemoryOrder)
{
    // The lowest byte of each word comes first: 0x0706050403020100 becomes 00 01 02 up to 07, and
    // the four words together give the bytes 0 to 31.
    const QByteArray bytes = keyBytes({0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull, 0x1716151413121110ull,
                                       0x1f1e1d1c1b1a1918ull});
    EXPECT_EQ(bytes, testKey());
}

TEST(CloudSigning, UserIdFromJwtClaimsMatchesPythonEncoding)
{
    if (!tillora::testing::hasCommand("python3"))
        GTEST_SKIP() << "python3 not available";
    const std::string claims = python(
        "import base64,json;print(base64.urlsafe_b64encode(json.dumps({\"sub\":\"user-7\\u00e4\",\"n\":1}).encode())"
        ".decode().rstrip(\"=\"),end=\"\")");
    ASSERT_FALSE(claims.empty());
    EXPECT_EQ(userIdFromAccessToken(QStringLiteral("h.%1.s").arg(QString::fromStdString(claims))),
              QString::fromUtf8("user-7ä"));
    const QString numeric = QString::fromLatin1(QByteArray(R"({"sub":7})").toBase64(QByteArray::Base64UrlEncoding));
    // A numeric subject is not converted to text. It gives an empty id, as do tokens with two or
    // four parts and a payload that cannot be decoded.
    EXPECT_EQ(userIdFromAccessToken("h." + numeric + ".s"), "");
    EXPECT_EQ(userIdFromAccessToken("a.b"), "");
    EXPECT_EQ(userIdFromAccessToken("a.b.c.d"), "");
    EXPECT_EQ(userIdFromAccessToken("a.!!!.c"), "");
}

TEST(CloudSigning, PresignedRequestExpiry)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The limit is 120 seconds: 119 left counts as expiring, exactly 120 does not, and a time
    // already past does. Passing the same now to both sides keeps these edges exact.
    EXPECT_TRUE(isPresignedRequestExpiring(now.addSecs(119), now));
    EXPECT_TRUE(isPresignedRequestExpiring(now.addSecs(-5), now));
    EXPECT_FALSE(isPresignedRequestExpiring(now.addSecs(120), now));
    // An invalid date means no expiry is known, and that is not treated as expiring.
    EXPECT_FALSE(isPresignedRequestExpiring(QDateTime(), now));
}

class CloudEndpointsTest : public CloudServerTest {};

TEST_F(CloudEndpointsTest, HostsFollowStagingSettingAtEveryCall)
{
    // The trailing slash is deliberate input: the URLs expected below have a single slash after
    // the host, so it has to be dropped when paths are added.
    setDeployment("AccountHost", "https://cloud.example.invalid/");
    setDeployment("AccountHostStaging", "https://cloud-dev.example.invalid");
    // This host gets no staging value, so its URL must stay the same after the switch below.
    setDeployment("DuzuzUvoHost", "https://pc.example.invalid");
    setDeployment("WebGisHost", "https://gis.example.invalid");
    setDeployment("WebGisHostStaging", "https://gis-dev.example.invalid");
    EXPECT_EQ(oauthTokenUrl(), "https://cloud.example.invalid/oauth2/token/");
    EXPECT_EQ(webGisAnnotationsUrl(), "https://gis.example.invalid/v1/annotations/");
    EXPECT_EQ(duzuzUvoDatasetsUrl(), "https://pc.example.invalid/v1/datasets");
    // Nothing is rebuilt after this write. The next calls must already see it, so the URL
    // functions may not keep a host from an earlier call.
    common::helpers::CommonSettings::instance()->setValue("Development", "StagingServers", true);
    EXPECT_EQ(oauthTokenUrl(), "https://cloud-dev.example.invalid/oauth2/token/");
    EXPECT_EQ(annotationsUrl(), "https://gis-dev.example.invalid/v1/annotations/");
    EXPECT_EQ(duzuzUvoDatasetsUrl(), "https://pc.example.invalid/v1/datasets");
    EXPECT_EQ(outputsBulkRegisterUrl("p"), "https://cloud-dev.example.invalid/project/api/v3/projects/p/outputs/bulk_register/");
    EXPECT_EQ(organizationPermissionsUrl("o"), "https://cloud-dev.example.invalid/accounts/api/v3/organizations/o/permissions/");
    EXPECT_EQ(latestProductReleaseUrl(), "https://cloud-dev.example.invalid/rest/releases/v4/product_release/tillora/latest/");
    EXPECT_EQ(analyticsBulkUrl(), "https://cloud-dev.example.invalid/events_proxy/api/v3/mp-bulk/");
}

TEST_F(CloudEndpointsTest, UnsetOrPlainHttpHostIsRefusedAndNamed)
{
    cloudtest::LogCapture log;
    // With no host set, the URL shrinks to its bare path and nothing is logged; only hostSetting
    // reports the missing name. The check for silence must therefore come before that call,
    // because the capture keeps collecting.
    EXPECT_EQ(oauthTokenUrl(), "/oauth2/token/");
    EXPECT_FALSE(log.contains("Deployment/AccountHost")) << log.text();
    EXPECT_EQ(hostSetting("AccountHost"), "");
    EXPECT_TRUE(log.contains("Deployment/AccountHost is empty")) << log.text();
    setDeployment("AccountHost", "http://cloud.example.invalid");
    EXPECT_EQ(cloudBaseUrl(), "");
    EXPECT_EQ(hostSetting("AccountHost"), "");
    EXPECT_TRUE(log.contains("Deployment/AccountHost is not an https address; ignored.")) << log.text();
    // Plain http is accepted for the loopback address, while the same scheme on a named host was
    // refused just above.
    setDeployment("AccountHost", "http://127.0.0.1:8080");
    EXPECT_EQ(cloudBaseUrl(), "http://127.0.0.1:8080");
}

TEST(RequestHelper, JsonReplies)
{
    cloudtest::LogCapture log;
    // An empty body counts as a reply without content: a null value, no parse error and no log
    // entry.
    auto empty = RequestHelper::parseJsonReply("Ctx: ", "");
    EXPECT_TRUE(empty.value.isNull());
    EXPECT_EQ(empty.error, QJsonParseError::NoError);
    EXPECT_TRUE(RequestHelper::parseJsonReply("Ctx: ", "[1,2]").value.isArray());
    EXPECT_FALSE(log.contains("Unable to parse"));
    auto broken = RequestHelper::parseJsonReply("Ctx: ", "{");
    EXPECT_NE(broken.error, QJsonParseError::NoError);
    // The two spaces after "Ctx:" are the one ending the context passed in and the one beginning
    // the message.
    EXPECT_TRUE(log.contains("Ctx:  Unable to parse JSON from repl, parse error is: ")) << log.text();
}

TEST(RequestHelper, LoggedUrlsMaskSecrets)
{
    // Only the values of secret parameters are replaced; names, order and harmless parameters such
    // as x=1 survive, so a logged URL stays useful.
    EXPECT_EQ(RequestHelper::loggableUrl(QUrl("https://h.invalid/p?key=abc&x=1&X-Amz-Signature=ff&access_token=t")),
              "https://h.invalid/p?key=***&x=1&X-Amz-Signature=***&access_token=***");
    // Here the URL sits inside free text. Masking has to stop at the ampersand, or page=2 and the
    // server's message would be lost.
    EXPECT_EQ(RequestHelper::maskSecrets("Error transferring https://h/p?api_key=s3cr3t&page=2 - server replied"),
              "Error transferring https://h/p?api_key=***&page=2 - server replied");
}

namespace {

// Gives a null certificate when the resource cannot be opened, which is why callers assert on
// isNull before relying on the result.
QSslCertificate bundled(const char* name)
{
    QFile file(QStringLiteral(":/certs/%1.pem").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QSslCertificate();
    return QSslCertificate(file.readAll());
}

} // namespace

TEST(SslHelper, ToleranceRuleOnlyForSchannelWithTrustedIntermediate)
{
    cloudtest::application();
    // These three bundled authorities only play the parts of a chain and do not sign one another,
    // so the rule under test goes by error, position and membership in the list.
    const QSslCertificate leaf = bundled("ISRG_Root_X1");
    const QSslCertificate intermediate = bundled("Amazon_Root_CA_1");
    const QSslCertificate root = bundled("DigiCert_High_Assurance_EV_Root_CA");
    ASSERT_FALSE(leaf.isNull());
    ASSERT_FALSE(intermediate.isNull());
    ASSERT_FALSE(root.isNull());
    const QList<QSslCertificate> chain{leaf, intermediate, root};
    // The list holds the intermediate but not the root, which is the one situation the rule
    // tolerates.
    const QList<QSslCertificate> cas{bundled("Starfield_Services_Root_Certificate_Authority_-_G2"), intermediate};
    const QList<QSslError> untrustedRoot{QSslError(QSslError::CertificateUntrusted, root)};
    QList<QSslError> withHostName = untrustedRoot;
    withHostName.append(QSslError(QSslError::HostNameMismatch, leaf));

    // The accepted case; the checks after it each depart from it in one respect: the backend, a
    // second error, no error at all, where the chain ends, or which authority is listed.
    EXPECT_TRUE(SslHelper::isToleratedChain("schannel", untrustedRoot, chain, cas));
    EXPECT_FALSE(SslHelper::isToleratedChain("openssl", untrustedRoot, chain, cas));
    EXPECT_FALSE(SslHelper::isToleratedChain("schannel", withHostName, chain, cas));
    EXPECT_FALSE(SslHelper::isToleratedChain("schannel", {}, chain, cas));
    // The chain ends at the intermediate and the error is about that certificate itself, so its
    // presence in the list does not help.
    EXPECT_FALSE(SslHelper::isToleratedChain("schannel", {QSslError(QSslError::CertificateUntrusted, intermediate)},
                                             {leaf, intermediate}, cas));
    EXPECT_FALSE(SslHelper::isToleratedChain("schannel", untrustedRoot, chain, {root}));
}

TEST(SslHelper, DescriptionMatchesOpensslFingerprint)
{
    cloudtest::application();
    if (!tillora::testing::hasCommand("openssl"))
        GTEST_SKIP() << "openssl not available";
    const QSslCertificate certificate = bundled("ISRG_Root_X1");
    ASSERT_FALSE(certificate.isNull());
    // openssl reads the system's copy of the certificate, which must be the same one as in the
    // resources.
    std::string fingerprint = tillora::testing::runCommand(
        "openssl x509 -noout -fingerprint -sha256 -in /usr/share/ca-certificates/mozilla/ISRG_Root_X1.crt");
    // The output has the form name=AA:BB:..., and what follows leaves bare hex digits. Without an
    // equals sign, find gives npos, adding 1 wraps to 0, and the whole text is kept for the
    // failure message.
    fingerprint = fingerprint.substr(fingerprint.find('=') + 1);
    std::erase(fingerprint, ':');
    std::erase(fingerprint, '\n');
    EXPECT_EQ(SslHelper::describeCertificate(certificate).toStdString(),
              "subject: ISRG Root X1; issuer: ISRG Root X1; SHA-256: " + fingerprint);
    EXPECT_EQ(SslHelper::describeCertificate(QSslCertificate()), "no certificate");
}

