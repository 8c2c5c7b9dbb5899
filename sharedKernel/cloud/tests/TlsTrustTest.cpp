/*
 * Creates a temporary certificate authority with openssl, serves HTTPS on the loopback address
 * with a certificate signed by it, and checks when a CloudChannel accepts that server. Trust is
 * decided by the list the provider puts into its TLS configuration. Each request gets its own
 * provider and channel, so the authority passed for one request does not reach another through
 * them.
 */
#include "cloud/testing/CloudTestSupport.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/helpers/SslHelper.h"
#include "cloud/services/AuthenticationService.h"
#include "testing/Command.h"

#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <gtest/gtest.h>

using cloud::GenericStatus;

namespace {

// Trusts exactly the shipped authorities, and the extra ones it is given.
class BundledTrustProvider : public cloud::interfaces::AuthenticationProviderInterface {
public:
    explicit BundledTrustProvider(QList<QSslCertificate> extra = {}) : extra_(std::move(extra)) {}
    QSslConfiguration sslConfiguration() override
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // setCaCertificates replaces the list of the default configuration, so what counts is the
        // service's own authorities plus extra_. Appending to the default list instead would let
        // other authorities in.
        configuration.setCaCertificates(cloud::services::AuthenticationService().sslConfiguration().caCertificates() + extra_);
        return configuration;
    }
    QList<QSslCertificate> extra_;
    // Calls back at once with a fixed token, so no sign-in stands between a test and its TLS
    // result.
    void requestAccessToken(QObject*, TokenCallback callback) override { callback(GenericStatus::SUCCESS, "t"); }
};

} // namespace

class TlsTrustTest : public CloudServerTest {
protected:
    void SetUp() override
    {
        CloudServerTest::SetUp();
        // Skipping in SetUp also keeps the test body from running, which would otherwise find no
        // server.
        if (!tillora::testing::hasCommand("openssl"))
            GTEST_SKIP() << "openssl not available";
        const std::string dir = tempDir.path().string();
        // A local authority and a server certificate for 127.0.0.1 signed by it.
        const std::string script =
            "cd " + dir + " && "
            "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj /CN=ca-local 2>/dev/null && "
            "openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj /CN=127.0.0.1 2>/dev/null && "
            "printf 'subjectAltName=IP:127.0.0.1' > san.ext && "
            "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2 "
            "-extfile san.ext 2>/dev/null && echo ok";
        // The steps are chained with &&, so "ok" is printed only if every one worked. The
        // subjectAltName entry is needed because the client connects by IP address, and the
        // certificate has to list that address.
        ASSERT_EQ(tillora::testing::runCommand(script), "ok\n");
        caPath = QString::fromStdString(dir + "/ca.pem");
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate::fromPath(QString::fromStdString(dir + "/server.pem")).first());
        QFile key(QString::fromStdString(dir + "/server.key"));
        ASSERT_TRUE(key.open(QIODevice::ReadOnly));
        // The algorithm must agree with the rsa:2048 key requested from openssl above.
        configuration.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
        server.setSslConfiguration(configuration);
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this] {
            // Takes connections until none is queued, so several that are waiting together are all
            // served.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    // Content-Length has to match the two-byte body "ok"; change them together.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                    // Closes only after the pending bytes have been written, so the reply is not
                    // cut off.
                    socket->disconnectFromHost();
                });
            }
        });
        // No port is given, so the system picks a free one and get() asks the server for it.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    }
    std::pair<GenericStatus, QByteArray> get(QList<QSslCertificate> extra = {})
    {
        // Declared before the channel, which holds a pointer to it, and therefore destroyed after
        // it.
        BundledTrustProvider provider(std::move(extra));
        cloud::entities::CloudChannel channel(&provider, true, false);
        // Stays empty until the callback runs, which tells "no answer yet" from any status. If the
        // wait runs out, the caller gets OTHER_ERROR, which matches neither SSL_ERROR nor SUCCESS.
        std::optional<std::pair<GenericStatus, QByteArray>> result;
        auto request = std::make_shared<cloud::entities::CloudRequest>(
            [&](const cloud::entities::CloudRequest&, GenericStatus s, QByteArray b) { result = {s, b}; }, nullptr);
        request->url = QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(server.serverPort()));
        channel.sendRequest(request);
        EXPECT_TRUE(cloudtest::waitFor([&] { return result.has_value(); }));
        return result.value_or(std::make_pair(GenericStatus::OTHER_ERROR, QByteArray()));
    }
    QSslServer server;
    QString caPath;
};

TEST_F(TlsTrustTest, OnlyConfiguredAuthoritiesAreTrusted)
{
    cloud::helpers::SslHelper::activateTlsBackend();
    EXPECT_EQ(QSslSocket::activeBackend(), "openssl");
    {
        cloudtest::LogCapture log;
        // No extra authority is passed, so the handshake must fail. The log has to name the host
        // and the issuer, which is what shows the authority that is not accepted.
        const auto [status, body] = get();
        EXPECT_EQ(status, GenericStatus::SSL_ERROR);
        EXPECT_TRUE(log.contains("CloudReplyHandle: SSL error: ")) << log.text();
        EXPECT_TRUE(log.contains("peer certificate chain of 127.0.0.1 contains ")) << log.text();
        EXPECT_TRUE(log.contains("issuer: ca-local")) << log.text();
    }
    // a deployment setting naming a file adds no authority to the shipped ones
    setDeployment("LocalCaFile", caPath);
    EXPECT_EQ(get().first, GenericStatus::SSL_ERROR);
    // the same server is reached once its authority is in the configuration's list
    const auto [status, body] = get(QSslCertificate::fromPath(caPath));
    EXPECT_EQ(status, GenericStatus::SUCCESS);
    EXPECT_EQ(body, "ok");
}
