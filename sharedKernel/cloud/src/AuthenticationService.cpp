#include "cloud/services/AuthenticationService.h"

#include "cloud/common/CloudSettings.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/DeploymentHosts.h"
#include "cloud/helpers/RequestHelper.h"
#include "cloud/helpers/SslHelper.h"
#include "common/Product.h"
#include "common/helpers/SettingsBase.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QThread>

namespace cloud::services {

using cloud::entities::CloudRequest;
using cloud::entities::ZoVuvovToken;

namespace {

QString clientId()
{
    const Product* product = Product::instance();
    if (product)
        return product->cloudClientId();
    const bool staging = ::common::helpers::CommonSettings::instance()->stagingServers();
    return helpers::deploymentSetting(staging ? QStringLiteral("CloudClientIdStaging") : QStringLiteral("CloudClientId"));
}

struct ErrorReply {
    int httpStatus = 0;
    QString error;
    bool rejected() const
    {
        return httpStatus == helpers::RequestHelper::badRequestStatus() || error == QLatin1String("invalid_grant");
    }
};

ErrorReply errorOf(const CloudRequest& request, const QByteArray& body)
{
    const auto parsed = helpers::RequestHelper::parseJsonReply("AuthenticationService", body);
    return {request.replyHandle->statusCode(), parsed.value.toObject().value(QStringLiteral("error")).toString()};
}

ZoVuvovToken tokenOf(const QByteArray& body, bool* parsedOk)
{
    const auto parsed = helpers::RequestHelper::parseJsonReply("AuthenticationService", body);
    *parsedOk = parsed.error == QJsonParseError::NoError;
    return ZoVuvovToken::fromJson(parsed.value.toObject());
}

} // namespace

AuthenticationService::AuthenticationService()
    : m_token(ZoVuvovToken::fromSettings()),
      m_channel(std::make_shared<cloud::entities::CloudChannel>(this, false, true))
{
    registerCloudMetaTypes();
    qRegisterMetaType<ZoVuvovToken>("cloud::entities::ZoVuvovToken");
}

AuthenticationService::~AuthenticationService() = default;

ZoVuvovToken AuthenticationService::token() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_token;
}

QString AuthenticationService::percentEncoded(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString AuthenticationService::formText(const QList<QPair<QString, QString>>& items) const
{
    QStringList pairs;
    for (const auto& [name, value] : items)
        pairs << name + QLatin1Char('=') + percentEncoded(value);
    return pairs.join(QLatin1Char('&'));
}

void AuthenticationService::sendForm(const QList<QPair<QString, QString>>& items, int timeout,
                                     std::function<void(const CloudRequest&, GenericStatus, QByteArray)> handler)
{
    auto request = std::make_shared<CloudRequest>(std::move(handler), this);
    request->method = CloudRequest::Method::POST;
    request->url = QUrl(helpers::oauthTokenUrl());
    // Every value is percent-encoded here; the query keeps the encoded text as it is, so a "+"
    // in a secret never reaches the server as a space.
    QUrlQuery form;
    form.setQuery(formText(items));
    request->body = form;
    request->transferTimeout = timeout;
    m_channel->send(request);
}

void AuthenticationService::logIn(const QString& userName, const QString& password)
{
    sendForm({{QStringLiteral("grant_type"), QStringLiteral("password")},
              {QStringLiteral("username"), userName},
              {QStringLiteral("password"), password},
              {QStringLiteral("client_id"), clientId()},
              {QStringLiteral("token_format"), QStringLiteral("jwt")}},
             120000, [this](const CloudRequest& request, GenericStatus status, const QByteArray& body) {
                 if (status != GenericStatus::SUCCESS) {
                     const ErrorReply error = errorOf(request, body);
                     emit authenticationFinished(error.rejected() ? AuthenticationStatus::INVALID_CREDENTIALS
                                                                  : AuthenticationStatus::NETWORK_ERROR,
                                                 {});
                     return;
                 }
                 bool parsedOk = false;
                 const ZoVuvovToken token = tokenOf(body, &parsedOk);
                 if (!parsedOk || !token.isValid()) {
                     CORV_LOG(1) << "AuthenticationService: " << "Invalid JSON content for authentication request.";
                     emit authenticationFinished(AuthenticationStatus::INVALID_JSON, {});
                     return;
                 }
                 {
                     std::lock_guard<std::mutex> guard(m_lock);
                     m_token = token;
                     ++m_generation;
                     m_token.save();
                 }
                 emit authenticationFinished(AuthenticationStatus::SUCCESS, token);
             });
}

void AuthenticationService::refreshToken()
{
    ZoVuvovToken current;
    quint64 generation = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        current = m_token;
        generation = m_generation;
    }
    sendForm({{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
              {QStringLiteral("access_token"), current.accessToken()},
              {QStringLiteral("refresh_token"), current.refreshToken()},
              {QStringLiteral("client_id"), clientId()},
              {QStringLiteral("token_format"), QStringLiteral("jwt")}},
             30000, [this, generation](const CloudRequest& request, GenericStatus status, const QByteArray& body) {
                 if (status != GenericStatus::SUCCESS) {
                     const ErrorReply error = errorOf(request, body);
                     m_refreshing = false;
                     emit tokenRefreshFinish(error.rejected() ? GenericStatus::AUTHENTICATION_ERROR
                                                              : GenericStatus::NETWORK_ERROR,
                                             {});
                     return;
                 }
                 bool parsedOk = false;
                 const ZoVuvovToken token = tokenOf(body, &parsedOk);
                 if (!parsedOk || !token.isValid()) {
                     m_refreshing = false;
                     emit tokenRefreshFinish(GenericStatus::JSON_ERROR, {});
                     return;
                 }
                 bool stale = false;
                 {
                     std::lock_guard<std::mutex> guard(m_lock);
                     stale = generation != m_generation;
                     if (!stale) {
                         m_token = token;
                         m_token.save();
                     }
                     m_refreshing = false;
                 }
                 if (stale) {
                     // Signed out or signed in anew meanwhile: the late answer is dropped, so it
                     // never brings a signed-out session's token back into memory and the settings
                     // nor overwrites the new session's token.
                     CORV_LOG(2) << "AuthenticationService: " << "refresh answer of an ended session dropped.";
                     emit tokenRefreshFinish(GenericStatus::AUTHENTICATION_ERROR, {});
                     return;
                 }
                 emit tokenRefreshFinish(GenericStatus::SUCCESS, token.accessToken());
             });
}

void AuthenticationService::waitForRefresh(QObject* context, TokenCallback callback, bool force)
{
    bool start = false;
    bool ready = false;
    QString accessToken;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!force && m_token.isValid() && !m_token.needsRefresh()) {
            ready = true;
            accessToken = m_token.accessToken();
        } else {
            // Connected before the flag is looked at, so no answer can slip between the two.
            connect(this, &AuthenticationService::tokenRefreshFinish, context ? context : this,
                    [callback](GenericStatus status, const QString& token) { callback(status, token); },
                    Qt::SingleShotConnection);
            start = !m_refreshing.exchange(true);
        }
    }
    if (ready) {
        callback(GenericStatus::SUCCESS, accessToken);
        return;
    }
    if (start) {
        if (QThread::currentThread() == thread())
            refreshToken();
        else // the network manager and the timers belong to this service's thread: a refresh started
             // from another thread would use them across threads and crash, so it is queued to it
            QMetaObject::invokeMethod(this, &AuthenticationService::refreshToken, Qt::QueuedConnection);
    }
}

void AuthenticationService::requestAccessToken(QObject* context, TokenCallback callback)
{
    waitForRefresh(context, std::move(callback), false);
}

void AuthenticationService::refreshAccessToken(QObject* context, TokenCallback callback)
{
    waitForRefresh(context, std::move(callback), true);
}

void AuthenticationService::logOut()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_token = ZoVuvovToken();
        ++m_generation;
    }
    auto* settings = common::CloudSettings::instance();
    settings->clearToken();
    settings->setUserInfo(QByteArray());
    settings->setUserId(QByteArray());
    settings->clearOrganization();
}

QList<QSslCertificate> AuthenticationService::loadCertificates(const QString& folder)
{
    QList<QSslCertificate> certificates;
    const QDir dir(folder);
    if (!dir.exists()) {
        CORV_LOG(1) << "Unable to load certificates, directory not found.";
        return certificates;
    }
    const QStringList entries = dir.entryList(QDir::Files, QDir::Unsorted);
    if (entries.isEmpty()) {
        CORV_LOG(1) << "Unable to load certificates, directory empty.";
        return certificates;
    }
    for (const QString& name : entries) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            CORV_LOG(1) << "Unable to open certificate file " << name.toStdString();
            continue;
        }
        const QByteArray content = file.readAll();
        if (content.isEmpty()) {
            CORV_LOG(1) << "Unable to read certificate file " << name.toStdString();
            continue;
        }
        const QList<QSslCertificate> parsed = QSslCertificate::fromData(content, QSsl::Pem);
        if (parsed.isEmpty() || parsed.first().isNull()) {
            CORV_LOG(1) << "Unable to parse certificate file " << name.toStdString();
            continue;
        }
        CORV_LOG(5) << "Loaded certificate " << name.toStdString();
        certificates.append(parsed.first());
    }
    CORV_LOG(3) << "Loaded " << certificates.size() << " of " << entries.size() << " bundled CA certificates.";
    return certificates;
}

QSslConfiguration AuthenticationService::sslConfiguration()
{
    static const QSslConfiguration configuration = [] {
        QSslConfiguration result = QSslConfiguration::defaultConfiguration();
        result.setCaCertificates(loadCertificates(QStringLiteral(":/certs")));
        return result;
    }();
    return configuration;
}

} // namespace cloud::services
