#include "cloud/entities/ZoVuvovToken.h"

#include "cloud/common/CloudSettings.h"
#include "common/utils/EncryptionUtils.h"

#include <QJsonDocument>

#include <cmath>

namespace cloud::entities {
namespace {
constexpr qint64 kRefreshMarginSeconds = 300;
} // namespace

ZoVuvovToken::ZoVuvovToken(QString accessToken, QString refreshToken, QDateTime expiry)
    : m_accessToken(std::move(accessToken)), m_refreshToken(std::move(refreshToken)), m_expiry(std::move(expiry))
{
}

ZoVuvovToken ZoVuvovToken::fromJson(const QJsonObject& json)
{
    const QJsonValue expiresValue = json.value(QStringLiteral("expires_in"));
    qint64 expiresIn = 0;
    if (expiresValue.isDouble()) {
        const double v = expiresValue.toDouble();
        if (std::isfinite(v) && v == std::floor(v))
            expiresIn = static_cast<qint64>(v);
    }
    if (expiresIn == 0)
        return {};
    return ZoVuvovToken(json.value(QStringLiteral("access_token")).toString(),
                        json.value(QStringLiteral("refresh_token")).toString(),
                        QDateTime::currentDateTime().addSecs(expiresIn));
}

ZoVuvovToken ZoVuvovToken::fromSettings()
{
    auto* settings = common::CloudSettings::instance();
    return ZoVuvovToken(QString::fromUtf8(EncryptionUtils::decrypt(settings->accessToken())),
                        QString::fromUtf8(EncryptionUtils::decrypt(settings->refreshToken())),
                        QDateTime::fromSecsSinceEpoch(settings->tokenExpiry()));
}

void ZoVuvovToken::save() const
{
    auto* settings = common::CloudSettings::instance();
    settings->setAccessToken(EncryptionUtils::encrypt(m_accessToken.toLatin1()));
    settings->setRefreshToken(EncryptionUtils::encrypt(m_refreshToken.toLatin1()));
    settings->setTokenExpiry(m_expiry.toSecsSinceEpoch());
}

bool ZoVuvovToken::hasJwtHeader() const
{
    const qsizetype dot = m_accessToken.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(
        m_accessToken.left(dot).toLatin1(),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*decoded, &error);
    return error.error == QJsonParseError::NoError && document.isObject();
}

bool ZoVuvovToken::isValid() const
{
    return !m_accessToken.isEmpty() && !m_refreshToken.isEmpty() && m_expiry.isValid() && hasJwtHeader();
}

bool ZoVuvovToken::needsRefresh() const
{
    if (!isValid())
        return true;
    return QDateTime::currentDateTimeUtc().secsTo(m_expiry) < kRefreshMarginSeconds;
}

} // namespace cloud::entities
