#include "cloud/services/O2AuthenticationProvider.h"

#include "cloud/helpers/RequestHelper.h"
#include "utils/Log.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QTimer>

namespace cloud::entities {

QString O2CachedStore::value(const QString& key, const QString& defaultValue) const
{
    if (key.startsWith(QLatin1String("refreshtoken.")))
        return m_token->refreshToken();
    if (key.startsWith(QLatin1String("token.")))
        return m_token->accessToken();
    if (key.startsWith(QLatin1String("expires.")))
        return QString::number(m_token->expiry().isValid() ? m_token->expiry().toSecsSinceEpoch() : 0);
    return m_values.value(key, defaultValue);
}

void O2CachedStore::setValue(const QString& key, const QString& value)
{
    if (key.startsWith(QLatin1String("refreshtoken.")))
        m_token->set(m_token->accessToken(), value, m_token->expiry());
    else if (key.startsWith(QLatin1String("token.")))
        m_token->set(value, m_token->refreshToken(), m_token->expiry());
    else if (key.startsWith(QLatin1String("expires.")))
        m_token->set(m_token->accessToken(), m_token->refreshToken(),
                     QDateTime::fromSecsSinceEpoch(value.toLongLong(), Qt::UTC));
    else
        m_values.insert(key, value);
}

} // namespace cloud::entities

namespace cloud::services {

namespace {
const char* kLog = "O2::O2AuthenticationProvider: ";
}

O2AuthenticationProvider::O2AuthenticationProvider(std::shared_ptr<cloud::entities::OAuth2TokenBase> token,
                                                   const OAuth2Settings& settings)
    : m_token(std::move(token)), m_settings(settings), m_flow(std::make_unique<QOAuth2AuthorizationCodeFlow>())
{
    registerCloudMetaTypes();
    m_token->load();
    m_flow->setNetworkAccessManager(new QNetworkAccessManager(this));
    m_flow->setScope(settings.scope);
    m_flow->setClientIdentifier(settings.clientId);
    m_flow->setAuthorizationUrl(QUrl(settings.requestUrl));
    m_flow->setAccessTokenUrl(QUrl(settings.tokenUrl));
    m_flow->setClientIdentifierSharedKey(settings.clientSecret);
    // The flow hands the authorization code to the token request still percent-encoded as it
    // arrived on the redirect ("C0DE%2B%2F%3D" for "C0DE+/="); the form encoding then encodes it
    // a second time. The server expects the code itself.
    m_flow->setModifyParametersFunction([](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
        if (stage != QAbstractOAuth::Stage::RequestingAccessToken && stage != QAbstractOAuth::Stage::RefreshingAccessToken)
            return;
        if (parameters->contains(QStringLiteral("code"))) {
            const QString code = parameters->value(QStringLiteral("code")).toString();
            parameters->replace(QStringLiteral("code"), QUrl::fromPercentEncoding(code.toUtf8()));
        }
        // The form body leaves a "+" of the client secret as it is, which the server reads as
        // a blank.
        if (parameters->contains(QStringLiteral("client_secret"))) {
            QString secret = parameters->value(QStringLiteral("client_secret")).toString();
            parameters->replace(QStringLiteral("client_secret"), secret.replace(QLatin1Char('+'), QStringLiteral("%2B")));
        }
    });
    m_store = std::make_shared<cloud::entities::O2CachedStore>(m_token.get());
    m_openBrowser = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    connect(m_flow.get(), &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl& url) { m_openBrowser(url); });
    // The flow reports neither a refused code exchange nor a refused refresh: each exchange with
    // the token endpoint is followed here and ends its sign-in or refresh.
    connect(m_flow->networkAccessManager(), &QNetworkAccessManager::finished, this,
            &O2AuthenticationProvider::tokenReplyFinished);
    connect(m_flow.get(), &QAbstractOAuth2::error, this, [this](const QString&, const QString&, const QUrl&) {
        if (m_pending == Pending::SignIn)
            finishSignIn(false);
    });
}

O2AuthenticationProvider::~O2AuthenticationProvider() = default;

QString O2AuthenticationProvider::callbackUrl() const
{
    return m_replyHandler && m_replyHandler->isListening() ? m_replyHandler->callback() : QString();
}

void O2AuthenticationProvider::authorize()
{
    if (m_replyHandler)
        m_replyHandler->deleteLater();
    // The redirect listener accepts connections on the loopback address only.
    // A handler whose port is taken does not listen; each further port gets a handler of its own.
    auto* handler = new QOAuthHttpServerReplyHandler(QHostAddress(QHostAddress::LocalHost), m_settings.localPort, this);
    for (const quint16 port : m_settings.localBackupPorts) {
        if (handler->isListening())
            break;
        handler->deleteLater();
        handler = new QOAuthHttpServerReplyHandler(QHostAddress(QHostAddress::LocalHost), port, this);
    }
    if (!handler->isListening()) {
        // Without a listener the browser's redirect reaches nobody and the sign-in would wait for
        // ever: it fails at once.
        handler->deleteLater();
        finishSignIn(false);
        return;
    }
    handler->setCallbackText(m_settings.replyContent);
    m_replyHandler = handler;
    m_flow->setReplyHandler(handler);
    m_pending = Pending::SignIn;
    m_flow->grant();
}

void O2AuthenticationProvider::logout()
{
    m_token->set({}, {}, {});
    // The stored pair goes too: signing out must not sign in again at the next start.
    m_token->save();
    m_flow->setToken(QString());
    m_flow->setRefreshToken(QString());
}

void O2AuthenticationProvider::takeFlowToken()
{
    QDateTime expiry = m_flow->expirationAt();
    m_store->setValue(QStringLiteral("token.access"), m_flow->token());
    if (!m_flow->refreshToken().isEmpty())
        m_store->setValue(QStringLiteral("refreshtoken.access"), m_flow->refreshToken());
    m_store->setValue(QStringLiteral("expires.access"),
                      QString::number(expiry.isValid() ? expiry.toSecsSinceEpoch() : 0));
}

void O2AuthenticationProvider::tokenReplyFinished(QNetworkReply* reply)
{
    if (reply->url().adjusted(QUrl::RemoveQuery) != QUrl(m_settings.tokenUrl).adjusted(QUrl::RemoveQuery))
        return;
    const bool ok = reply->error() == QNetworkReply::NoError;
    // Read the flow's token after it has handled the same reply.
    QTimer::singleShot(0, this, [this, ok] {
        if (m_pending == Pending::SignIn)
            finishSignIn(ok);
        else if (m_pending == Pending::Refresh)
            finishRefresh(ok);
    });
}

void O2AuthenticationProvider::finishSignIn(bool ok)
{
    m_pending = Pending::None;
    // Cleared after a failure too: a flag left set would keep every later token request waiting
    // for a refresh that never starts.
    m_refreshing = false;
    if (m_replyHandler)
        m_replyHandler->close();
    if (ok) {
        takeFlowToken();
        if (m_token->isValid()) {
            m_token->save();
            emit authenticated();
        }
        return;
    }
    CORV_LOG(corv::log::Notice) << kLog << "linking failed.";
    emit loginFailed();
    emit accessTokenRefreshed(GenericStatus::NETWORK_ERROR, m_token->accessToken());
}

void O2AuthenticationProvider::finishRefresh(bool ok)
{
    CORV_LOG(corv::log::Notice) << kLog << "refresh finished.";
    m_pending = Pending::None;
    if (ok) {
        takeFlowToken();
        // Unsaved, a rotated refresh token is lost: the next start refreshes with the old one, is
        // refused and makes the user sign in again.
        m_token->save();
    }
    m_refreshing = false;
    emit accessTokenRefreshed(ok ? GenericStatus::SUCCESS : GenericStatus::NETWORK_ERROR, m_token->accessToken());
}

void O2AuthenticationProvider::requestAccessToken(QObject* context, TokenCallback callback)
{
    bool start = false;
    QString ready;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_token->isValid() && !m_token->needsRefresh()) {
            ready = m_token->accessToken();
        } else {
            connect(this, &O2AuthenticationProvider::accessTokenRefreshed, context ? context : this,
                    [callback](GenericStatus status, const QString& token) { callback(status, token); },
                    Qt::SingleShotConnection);
            start = !m_refreshing.exchange(true);
        }
    }
    if (!ready.isEmpty()) {
        callback(GenericStatus::SUCCESS, ready);
        return;
    }
    if (!start)
        return;
    if (m_token->refreshToken().isEmpty()) {
        // Nothing to refresh with: the refresh fails at once, as a refused one does.
        QTimer::singleShot(0, this, [this] { finishRefresh(false); });
        return;
    }
    m_flow->setRefreshToken(m_token->refreshToken());
    m_pending = Pending::Refresh;
    m_flow->refreshAccessToken();
}

} // namespace cloud::services
