#pragma once

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/ZoVuvovToken.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <atomic>
#include <memory>
#include <mutex>

struct AuthenticationServiceProbe;

namespace cloud::services {

// Password sign-in to the account cloud and single-flight refresh of its token; the provider of
// access tokens and of the TLS configuration with the shipped authorities.
class AuthenticationService : public cloud::interfaces::AuthenticationProviderInterface {
    Q_OBJECT
public:
    AuthenticationService();
    ~AuthenticationService() override;

    void logIn(const QString& userName, const QString& password);
    void refreshToken();
    void logOut();

    QSslConfiguration sslConfiguration() override;
    void requestAccessToken(QObject* context, TokenCallback callback) override;
    void refreshAccessToken(QObject* context, TokenCallback callback) override;

signals:
    void authenticationFinished(cloud::AuthenticationStatus status, cloud::entities::ZoVuvovToken token);
    void tokenRefreshFinish(cloud::GenericStatus status, QString accessToken);

private:
    // The tests read the token and the refresh flag, and load certificate folders of their own.
    friend struct ::AuthenticationServiceProbe;

    // Every certificate of the folder's files, each failure logged (the shipped ones are in ":/certs").
    static QList<QSslCertificate> loadCertificates(const QString& folder);

    cloud::entities::ZoVuvovToken token() const;
    bool isRefreshing() const { return m_refreshing.load(); }
    // Percent-encodes the UTF-8 bytes of a text, keeping only A-Z a-z 0-9 - . _ ~.
    static QString percentEncoded(const QString& text);
    void waitForRefresh(QObject* context, TokenCallback callback, bool force);
    QString formText(const QList<QPair<QString, QString>>& items) const;
    void sendForm(const QList<QPair<QString, QString>>& items, int timeout,
                  std::function<void(const cloud::entities::CloudRequest&, cloud::GenericStatus, QByteArray)> handler);

    cloud::entities::ZoVuvovToken m_token;
    mutable std::mutex m_lock;
    // Bumped by every sign-in and sign-out: a refresh reply of an older session is dropped.
    quint64 m_generation = 0;
    std::atomic<bool> m_refreshing{false};
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
};

} // namespace cloud::services
