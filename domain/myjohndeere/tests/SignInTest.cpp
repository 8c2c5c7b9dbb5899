/*
 * Runs the browser sign-in against the loopback center, with a network manager playing the
 * browser. The provider hands its authorization address to the replaced opener, the redirect comes
 * back to the provider's local port, and the code it carries is exchanged for tokens at the
 * center. The tests then check what was sent, what later providers find in the settings, that a
 * foreign state stops the exchange, and how the stored tokens are enciphered. The opener has to be
 * set before authorize() is called.
 */
#include "MyJohnDeereTestSupport.h"

#include "myjohndeere/api/UploadTargetAPI.h"
#include "myjohndeere/services/SignIn.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QDirIterator>
#include <QProcess>
#include <QTcpServer>

#include "cloud/testing/O2AuthenticationProviderTestAccess.h"

using cloud::GenericStatus;
using cloud::services::O2AuthenticationProvider;

namespace {

// Port 0 lets the system choose an unused port. The server closes on return, which frees the
// number for the provider to listen on.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

class SignInTest : public MyJohnDeereServerTest {
protected:
    // The browser: opens the authorization page, which redirects to the listener.
    void useBrowser(O2AuthenticationProvider& provider)
    {
        // The opener captures the fixture and returns at once; the page load runs on through the
        // event loop, so tests have to wait for its outcome.
        cloud::services::O2AuthenticationProviderTestAccess::setBrowserOpener(provider, [this](const QUrl& url) {
            authorizationUrl = url;
            QNetworkRequest request(url);
            // The listener is reached only through the center's redirect, so the request has to
            // follow it. This policy allows http to http and refuses a step from https down to
            // http.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            QNetworkReply* reply = browser.get(request);
            QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
                browserPage = reply->readAll();
                // The reply is still sending its own signal here, so it may only be deleted later,
                // from the event loop.
                reply->deleteLater();
            });
        });
    }
    QNetworkAccessManager browser;
    QUrl authorizationUrl;
    QByteArray browserPage;
};

TEST_F(SignInTest, BrowserSignInSendsTheCodeAsIssuedAndKeepsTheTokenEnciphered)
{
    const quint16 port = freePort();
    QTcpServer busy;  // the first redirect port is taken: the backup port serves
    // This server has to keep listening while the provider starts, or the first port would be free
    // and the backup would not be tried.
    ASSERT_TRUE(busy.listen(QHostAddress::LocalHost, 0));
    auto provider = myjohndeere::services::createAuthProvider(
        myjohndeere::services::signInSettings(busy.serverPort(), {busy.serverPort(), port}));
    EXPECT_FALSE(provider->isTokenValid());
    useBrowser(*provider);
    QSignalSpy authenticated(provider.get(), &O2AuthenticationProvider::authenticated);
    provider->authorize();
    EXPECT_EQ(cloud::services::O2AuthenticationProviderTestAccess::callbackUrl(*provider), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    ASSERT_TRUE(cloudtest::waitFor([&] { return authenticated.count() == 1; }));
    EXPECT_EQ(cloud::services::O2AuthenticationProviderTestAccess::token(*provider).accessToken(), "at-1");
    // The sign-in can be complete before the browser has its page, so the page gets a wait of its
    // own.
    EXPECT_TRUE(cloudtest::waitFor([&] { return !browserPage.isEmpty(); }));
    EXPECT_TRUE(browserPage.contains("Login successful. Please go back to Tillora to continue."));

    const QUrlQuery query(authorizationUrl);
    EXPECT_EQ(query.queryItemValue("client_id"), "client-id");
    EXPECT_EQ(query.queryItemValue("scope", QUrl::FullyDecoded), "ag1 ag2 ag3 org1 files offline_access");
    EXPECT_FALSE(authorizationUrl.toString().contains("secret"));
    const auto tokenRequests = center.requestsWith("POST", "/token");
    ASSERT_EQ(tokenRequests.size(), 1u);
    const auto form = myjohndeere::testing::LoopbackOperationsCenter::parseForm(tokenRequests[0].body);
    // In form data a bare "+" reads as a space and "=" parts a name from its value, so this code
    // arrives whole only if it was escaped exactly once. The "+" in the client secret tests the
    // same.
    EXPECT_EQ(form.at("code"), "C0DE+/=");
    EXPECT_EQ(form.at("client_secret"), "client+secret");

    // A new start signs in silently from the stored pair; signing out clears it.
    provider.reset();
    // The first provider is already destroyed, so a valid token here can only come from the
    // settings.
    auto again = myjohndeere::services::createAuthProvider(myjohndeere::services::signInSettings(port, {port}));
    EXPECT_TRUE(again->isTokenValid());
    EXPECT_EQ(cloud::services::O2AuthenticationProviderTestAccess::token(*again).refreshToken(), "rt-1");
    again->logout();
    // A third provider shows that logout cleared the stored pair and not just the tokens held by
    // the second.
    auto third = myjohndeere::services::createAuthProvider(myjohndeere::services::signInSettings(port, {port}));
    EXPECT_FALSE(third->isTokenValid());
}

TEST_F(SignInTest, ATamperedStateIsRefused)
{
    const quint16 port = freePort();
    auto provider = myjohndeere::services::createAuthProvider(myjohndeere::services::signInSettings(port, {port}));
    cloud::services::O2AuthenticationProviderTestAccess::setBrowserOpener(*provider, [this](const QUrl& url) {
        QUrl redirect(QUrlQuery(url).queryItemValue("redirect_uri", QUrl::FullyDecoded));
        // The redirect goes straight to the listener with a code but a state the provider did not
        // issue, so only the state check can stop the exchange.
        redirect.setQuery("code=C0DE&state=forged");
        browser.get(QNetworkRequest(redirect));
    });
    QSignalSpy authenticated(provider.get(), &O2AuthenticationProvider::authenticated);
    provider->authorize();
    // The condition is never true, so this runs the event loop for the full 800 ms. That gives a
    // wrongly accepted code time to show up as a signal or a token request.
    cloudtest::waitFor([] { return false; }, 800);
    EXPECT_EQ(authenticated.count(), 0);
    EXPECT_TRUE(center.requestsWith("POST", "/token").empty());
}

// The stored pair is enciphered: no settings file holds it in the clear, and python3-cryptography
// deciphers "h" and "r" with the settings key and pepper.
TEST_F(SignInTest, StoredTokensAreEncipheredWithTheSettingsKey)
{
    const QString key = QStringLiteral("00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF");
    const QString pepper = QStringLiteral("0F1E2D3C4B5A69788796A5B4C3D2E1F00F1E2D3C4B5A69788796A5B4C3D2E1F0");
    common::helpers::CommonSettings::instance()->setValue("Security", "SettingsValueKey", key);
    common::helpers::CommonSettings::instance()->setValue("Security", "SettingsValuePepper", pepper);
    configure();  // the client secret again, under this key
    const quint16 port = freePort();
    auto provider = myjohndeere::services::createAuthProvider(myjohndeere::services::signInSettings(port, {port}));
    useBrowser(*provider);
    QSignalSpy authenticated(provider.get(), &O2AuthenticationProvider::authenticated);
    provider->authorize();
    ASSERT_TRUE(cloudtest::waitFor([&] { return authenticated.count() == 1; }));
    provider.reset();

    QDirIterator files(QString::fromStdString(tempDir.path().string()), QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_FALSE(text.contains("at-1")) << file.fileName().toStdString();
        EXPECT_FALSE(text.contains("rt-1")) << file.fileName().toStdString();
        ++read;
    }
    // An empty folder would pass the loop without a check, so at least one file must have been
    // read.
    EXPECT_GT(read, 0);

    // After base64 decoding, a stored value is a tag of 128 hex digits, an IV of 32 hex digits,
    // then the ciphertext. The tag is the upper-case SHA3-512 of IV, ciphertext and pepper, and a
    // mismatch ends the script with a nonzero exit code. The key is decoded from hex, while the
    // pepper is used as its text.
    const char* script = R"PY(
import base64, hashlib, sys
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
key = bytes.fromhex(sys.argv[1]); pepper = sys.argv[2].encode()
for stored in sys.argv[3:]:
    raw = base64.b64decode(stored)
    tag, iv, ct = raw[:128], bytes.fromhex(raw[128:160].decode()), raw[160:]
    assert hashlib.sha3_512(iv + ct + pepper).hexdigest().upper().encode() == tag
    d = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
    u = padding.PKCS7(128).unpadder()
    print((u.update(d.update(ct) + d.finalize()) + u.finalize()).decode())
)PY";
    auto* settings = myjohndeere::common::MyJohnDeereSettings::instance();
    QProcess python;
    // With "-c" the script's arguments start at argv[1], so the key and pepper come first. The
    // access token goes before the refresh token, which fixes the order of the two output lines.
    python.start("/usr/bin/python3", {"-c", script, key, pepper, QString::fromLatin1(settings->accessToken()),
                                      QString::fromLatin1(settings->refreshToken())});
    if (!python.waitForStarted())
        GTEST_SKIP() << "python3 not available";
    ASSERT_TRUE(python.waitForFinished(30000));
    const QByteArray err = python.readAllStandardError();
    if (err.contains("ModuleNotFoundError"))
        GTEST_SKIP() << "python3-cryptography not installed";
    ASSERT_EQ(python.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(python.readAllStandardOutput(), "at-1\nrt-1\n");
    EXPECT_GT(settings->expiration(), QDateTime::currentSecsSinceEpoch());
}
