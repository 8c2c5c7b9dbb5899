/*
 * Checks how a token is built from a JSON reply, when it counts as valid or due for refresh, and
 * how it survives being saved to the settings and read back. Expiries are set relative to the
 * current time, so the checks leave a second or two of slack.
 */
#include "cloud/testing/CloudTestSettings.h"

#include "cloud/common/CloudSettings.h"
#include "cloud/entities/ZoVuvovToken.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using cloud::entities::ZoVuvovToken;

namespace {

// A JWT-shaped access token: base64url header, payload and signature are not inspected.
QString jwt(const QByteArray& header = R"({"alg":"HS256","typ":"JWT"})")
{
    // Padding is left out, as usual in a JWT. Payload and signature are fixed, so the header is
    // the only part a caller can vary.
    return QString::fromLatin1(header.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) +
           QStringLiteral(".eyJzdWIiOiIxIn0.sig");
}

QDateTime inSeconds(qint64 seconds) { return QDateTime::currentDateTimeUtc().addSecs(seconds); }

} // namespace

TEST(ZoVuvovToken, FromJsonNeedsWholeExpiry)
{
    // expires_in must be a whole JSON number other than zero. If it is 0, absent, the string
    // "3600" or 1.5, the result equals a default token, so no access token is kept without a
    // usable expiry.
    struct Case {
        const char* json;
        bool empty;
    } cases[] = {
        {R"({"access_token":"a","refresh_token":"r","expires_in":3600})", false},
        {R"({"access_token":"a","refresh_token":"r","expires_in":0})", true},
        {R"({"access_token":"a","refresh_token":"r"})", true},
        {R"({"access_token":"a","refresh_token":"r","expires_in":"3600"})", true},
        {R"({"access_token":"a","refresh_token":"r","expires_in":1.5})", true},
    };
    for (const Case& c : cases) {
        const ZoVuvovToken token = ZoVuvovToken::fromJson(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(token == ZoVuvovToken(), c.empty) << c.json;
        if (!c.empty) {
            EXPECT_EQ(token.accessToken(), "a");
            // fromJson adds the lifetime to its own reading of the clock, hence the tolerance of
            // two seconds.
            EXPECT_NEAR(QDateTime::currentDateTime().secsTo(token.expiry()), 3600, 2);
        }
    }
}

TEST(ZoVuvovToken, ValidityChecksTheJwtHeaderOnly)
{
    struct Case {
        QString access;
        bool valid;
    } cases[] = {
        {jwt(), true},
        {jwt() + "=", true},                                    // the signature is not inspected
        {QStringLiteral("eyJhIjoxfQ==.x.y"), true},  // trailing padding present
        {QStringLiteral("eyJhIjoxfQ.x.y"), true},    // or absent
        {QStringLiteral("nodots"), false},
        {jwt("[1,2]"), false},                                  // header is JSON but no object
        {QStringLiteral("not*base64.x.y"), false},
        {jwt("{broken"), false},
    };
    for (const Case& c : cases) {
        // Every row gets a refresh token and an hour to run, so the header alone decides the
        // result.
        const ZoVuvovToken token(c.access, "refresh", inSeconds(3600));
        EXPECT_EQ(token.isValid(), c.valid) << c.access.toStdString();
        EXPECT_EQ(token.hasJwtHeader(), c.valid) << c.access.toStdString();
    }
    // The reverse case: the header is good, but an empty refresh token or an invalid expiry is
    // enough to refuse the token.
    EXPECT_FALSE(ZoVuvovToken(jwt(), "", inSeconds(3600)).isValid());
    EXPECT_FALSE(ZoVuvovToken(jwt(), "r", QDateTime()).isValid());
}

TEST(ZoVuvovToken, RefreshBelowThreeHundredSeconds)
{
    // The clock moves on between building and checking a token, so exactly 300 cannot be tested
    // reliably; 299 and 301 stay one second to either side.
    EXPECT_TRUE(ZoVuvovToken(jwt(), "r", inSeconds(299)).needsRefresh());
    EXPECT_FALSE(ZoVuvovToken(jwt(), "r", inSeconds(301)).needsRefresh());
    EXPECT_TRUE(ZoVuvovToken(jwt(), "r", inSeconds(-10)).needsRefresh());
    EXPECT_TRUE(ZoVuvovToken().needsRefresh());
}

TEST_F(CloudSettingsTest, TokenRoundTripsEncipheredAndClears)
{
    // Built from whole seconds because the settings keep the expiry as seconds since the epoch;
    // milliseconds would be lost and the comparison after reading back could fail.
    const QDateTime expiry = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 1000);
    const ZoVuvovToken token(jwt(), "refresh-token", expiry);
    token.save();
    auto* settings = cloud::common::CloudSettings::instance();
    EXPECT_FALSE(settings->accessToken().contains("eyJ"));  // never in the clear
    EXPECT_EQ(settings->tokenExpiry(), expiry.toSecsSinceEpoch());
    EXPECT_EQ(ZoVuvovToken::fromSettings(), token);

    settings->clearToken();
    const ZoVuvovToken cleared = ZoVuvovToken::fromSettings();
    EXPECT_TRUE(cleared.accessToken().isEmpty());
    // A cleared expiry reads back as second 0 of the epoch, a real date in the past and not an
    // invalid QDateTime.
    EXPECT_EQ(cleared.expiry(), QDateTime::fromSecsSinceEpoch(0));
    EXPECT_FALSE(cleared.isValid());
}
