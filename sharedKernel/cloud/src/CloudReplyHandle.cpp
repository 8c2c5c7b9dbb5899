#include "cloud/entities/CloudReplyHandle.h"

#include "cloud/helpers/RequestHelper.h"
#include "cloud/helpers/SslHelper.h"
#include "utils/Log.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace cloud::entities {

CloudReplyHandle::~CloudReplyHandle()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void CloudReplyHandle::setContext(QObject* context)
{
    m_context = context;
    m_hadContext = context != nullptr;
    if (!context)
        return;
    connect(context, &QObject::destroyed, this, [this] {
        CORV_LOG(5) << "CloudReplyHandle: " << "context has been destroyed, going to cancel.";
        // Cleared before the cancel: an abort finishes the reply at once, and the callback of a
        // destroyed context must not run.
        m_context = nullptr;
        cancel();
    });
}

void CloudReplyHandle::setReply(QNetworkReply* reply)
{
    m_reply = reply;
    if (m_statusCode != 0) {
        m_statusCode = 0;
        emit statusCodeChanged();
    }
    connect(this, &CloudReplyHandle::canceled, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::uploadProgress, this, &CloudReplyHandle::uploadProgress);
    connect(reply, &QNetworkReply::downloadProgress, this, &CloudReplyHandle::downloadProgress);
    connect(reply, &QNetworkReply::readyRead, this, &CloudReplyHandle::readReply);
    connect(reply, &QNetworkReply::sslErrors, this, &CloudReplyHandle::handleSslErrors);
    connect(reply, &QObject::destroyed, this, [this] { m_reply = nullptr; });
    connect(reply, &QNetworkReply::finished, this, &CloudReplyHandle::replyFinished);
}

void CloudReplyHandle::readReply()
{
    // The body stays in the reply and is read whole at the end.
}

void CloudReplyHandle::replyFinished()
{
    if (!m_reply)
        return;
    const QNetworkReply::NetworkError error = m_reply->error();
    if (error == QNetworkReply::NoError) {
        finish(GenericStatus::SUCCESS, m_reply->readAll());
        return;
    }
    const int httpStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = m_reply->isReadable() ? m_reply->readAll() : QByteArray();
    // Qt's error text quotes the whole URL, presigned signatures and keys included: those are
    // masked before the line reaches the log.
    CORV_LOG(1) << "CloudReplyHandle: " << " Request failed (Qt error code: " << int(error)
                << "; Qt error string: "
                << helpers::RequestHelper::maskSecrets(m_reply->errorString()).toStdString()
                << "; HTTP status code: " << (httpStatus == 0 ? std::string("N/A") : std::to_string(httpStatus))
                << "; Response Body: " << (body.isEmpty() ? std::string("Empty") : body.toStdString()) << ")";
    GenericStatus status = GenericStatus::NETWORK_ERROR;
    if (error == QNetworkReply::OperationCanceledError && !m_redirectRefused) {
        status = GenericStatus::CANCELED;
    } else if (error == QNetworkReply::SslHandshakeFailedError) {
        logPeerChain();
        status = GenericStatus::SSL_ERROR;
    } else if (error == QNetworkReply::ContentAccessDenied) {
        status = GenericStatus::AUTHORIZATION_ERROR;
    } else if (error == QNetworkReply::AuthenticationRequiredError || httpStatus == 401) {
        status = GenericStatus::AUTHENTICATION_ERROR;
    } else if (httpStatus == 403) {
        status = GenericStatus::AUTHORIZATION_ERROR;
    }
    finish(status, body);
}

void CloudReplyHandle::updateStatusCode()
{
    const int code = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (code != m_statusCode) {
        m_statusCode = code;
        emit statusCodeChanged();
    }
}

void CloudReplyHandle::finish(GenericStatus status, const QByteArray& body)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_reply) {
        updateStatusCode();
        responseHeaders = m_reply->rawHeaderPairs();
        disconnect(m_reply, nullptr, this, nullptr);
        disconnect(this, nullptr, m_reply, nullptr);
        m_reply->close();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    emit finished(status, body);
}

void CloudReplyHandle::cancel()
{
    if (m_cancelRequested)
        return;
    m_cancelRequested = true;
    if (!m_reply)
        return;
    CORV_LOG(5) << "CloudReplyHandle: " << "going to cancel request.";
    emit canceled();
}

void CloudReplyHandle::refuseRedirect()
{
    if (!m_reply)
        return;
    m_redirectRefused = true;
    m_reply->abort();
}

void CloudReplyHandle::settle()
{
    m_settled = true;
    cancel();
}

QList<QNetworkReply::RawHeaderPair> CloudReplyHandle::rawHeaderPairs() const
{
    return m_reply ? m_reply->rawHeaderPairs() : responseHeaders;
}

void CloudReplyHandle::handleSslErrors(const QList<QSslError>& errors)
{
    if (!m_reply)
        return;
    const QSslConfiguration configuration = m_reply->sslConfiguration();
    const QList<QSslCertificate> chain = configuration.peerCertificateChain();
    const QString host = m_reply->url().host(QUrl::FullyDecoded);
    if (helpers::SslHelper::isToleratedChain(QSslSocket::activeBackend(), errors, chain,
                                             configuration.caCertificates())) {
        CORV_LOG(2) << "CloudReplyHandle: " << "accepting peer certificate chain of " << host.toStdString()
                    << ": it contains a trusted CA certificate below its untrusted root ("
                    << helpers::SslHelper::describeCertificate(chain.last()).toStdString() << ").";
        m_reply->ignoreSslErrors(errors);
        return;
    }
    for (const QSslError& error : errors)
        CORV_LOG(1) << "CloudReplyHandle: " << "SSL error: " << error.errorString().toStdString() << " ("
                    << helpers::SslHelper::describeCertificate(error.certificate()).toStdString() << ")";
    logPeerChain();
}

void CloudReplyHandle::logPeerChain()
{
    if (m_chainLogged || !m_reply)
        return;
    m_chainLogged = true;
    const QList<QSslCertificate> chain = m_reply->sslConfiguration().peerCertificateChain();
    const std::string host = m_reply->url().host(QUrl::FullyDecoded).toStdString();
    CORV_LOG(1) << "CloudReplyHandle: " << "peer certificate chain of " << host << " contains " << chain.size()
                << " certificate(s).";
    for (qsizetype i = 0; i < chain.size(); ++i)
        CORV_LOG(1) << "CloudReplyHandle: " << "peer certificate " << i << " ("
                    << helpers::SslHelper::describeCertificate(chain[i]).toStdString() << ")";
}

} // namespace cloud::entities
