#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace cloud::entities {

// Token pair of the account cloud with the access token's expiry. Only the access token's JWT
// header is checked; payload and signature are the server's business.
class ZoVuvovToken {
public:
    ZoVuvovToken() = default;
    ZoVuvovToken(QString accessToken, QString refreshToken, QDateTime expiry);

    // From the token endpoint's reply: empty when "expires_in" is 0, missing or not a whole number.
    static ZoVuvovToken fromJson(const QJsonObject& json);
    static ZoVuvovToken fromSettings();
    void save() const;

    bool isValid() const;
    bool hasJwtHeader() const;
    // Invalid, or fewer than 300 seconds left.
    bool needsRefresh() const;

    const QString& accessToken() const { return m_accessToken; }
    const QString& refreshToken() const { return m_refreshToken; }
    const QDateTime& expiry() const { return m_expiry; }

    friend bool operator==(const ZoVuvovToken& a, const ZoVuvovToken& b)
    {
        return a.m_accessToken == b.m_accessToken && a.m_refreshToken == b.m_refreshToken && a.m_expiry == b.m_expiry;
    }

private:
    QString m_accessToken;
    QString m_refreshToken;
    QDateTime m_expiry;
};

} // namespace cloud::entities

Q_DECLARE_METATYPE(cloud::entities::ZoVuvovToken)
