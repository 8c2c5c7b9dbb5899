#pragma once

#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;
class QNetworkReply;

namespace cloud::entities {

// An outside service's token pair with its expiry; where it is kept is the subclass's choice.
class OAuth2TokenBase {
public:
    virtual ~OAuth2TokenBase() = default;
    virtual void load() = 0;
    virtual void save() = 0;

    const QString& accessToken() const { return m_accessToken; }
    const QString& refreshToken() const { return m_refreshToken; }
    const QDateTime& expiry() const { return m_expiry; }
    void set(const QString& accessToken, const QString& refreshToken, const QDateTime& expiry)
    {
        m_accessToken = accessToken;
        m_refreshToken = refreshToken;
        m_expiry = expiry;
    }
    bool isValid() const { return !m_accessToken.isEmpty() && m_expiry.isValid(); }
    bool needsRefresh() const { return !isValid() || QDateTime::currentDateTimeUtc().secsTo(m_expiry) < 300; }

private:
    QString m_accessToken;
    QString m_refreshToken;
    QDateTime m_expiry;
};

// Key-value store of the sign-in flow: keys beginning "refreshtoken.", "token." and "expires."
// read and write the token object; every other key lives in memory only.
class O2CachedStore : public QObject {
    Q_OBJECT
public:
    explicit O2CachedStore(OAuth2TokenBase* token, QObject* parent = nullptr) : QObject(parent), m_token(token) {}
    QString value(const QString& key, const QString& defaultValue = {}) const;
    void setValue(const QString& key, const QString& value);

private:
    OAuth2TokenBase* m_token;
    QMap<QString, QString> m_values;
};

} // namespace cloud::entities

namespace cloud::services {

struct OAuth2Settings {
    QString scope;
    quint16 localPort = 0;
    QList<quint16> localBackupPorts;
    QString clientSecret;
    QString clientId;
    QString requestUrl;
    QString tokenUrl;
    QString replyContent;
};

// Browser sign-in to an outside OAuth 2 service (authorization-code flow with a redirect listener
// on 127.0.0.1) and single-flight refresh of its token for the channels that call it.
class O2AuthenticationProvider : public cloud::interfaces::AuthenticationProviderInterface {
    Q_OBJECT
public:
    O2AuthenticationProvider(std::shared_ptr<cloud::entities::OAuth2TokenBase> token, const OAuth2Settings& settings);
    ~O2AuthenticationProvider() override;

    void requestAccessToken(QObject* context, TokenCallback callback) override;
    void logout();
    bool isTokenValid() const { return m_token->isValid(); }

public slots:
    void authorize();

signals:
    void authenticated();
    void loginFailed();
    void isReplyHandlerValidChanged();
    void accessTokenRefreshed(cloud::GenericStatus status, QString accessToken);

private:
    // The tests stand in for the browser and look at the redirect address and the token.
    friend struct O2AuthenticationProviderTestAccess;
    // The redirect address while a sign-in listens ("http://127.0.0.1:PORT/"), else empty.
    QString callbackUrl() const;

    enum class Pending { None, SignIn, Refresh };
    void tokenReplyFinished(QNetworkReply* reply);
    void takeFlowToken();
    void finishSignIn(bool ok);
    void finishRefresh(bool ok);

    std::shared_ptr<cloud::entities::OAuth2TokenBase> m_token;
    OAuth2Settings m_settings;
    std::mutex m_lock;
    std::atomic<bool> m_refreshing{false};
    std::unique_ptr<QOAuth2AuthorizationCodeFlow> m_flow;
    std::shared_ptr<cloud::entities::O2CachedStore> m_store;
    QPointer<QOAuthHttpServerReplyHandler> m_replyHandler;
    Pending m_pending = Pending::None;
    std::function<void(const QUrl&)> m_openBrowser;
};

} // namespace cloud::services
