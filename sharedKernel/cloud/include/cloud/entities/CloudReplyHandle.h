#pragma once

#include "cloud/GenericStatus.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslError>

namespace cloud::entities {

// Receiving side of one request: turns the network reply's end into one status and body.
class CloudReplyHandle : public QObject {
    Q_OBJECT
public:
    CloudReplyHandle() = default;
    ~CloudReplyHandle() override;

    void setContext(QObject* context);
    void setReply(QNetworkReply* reply);
    void finish(cloud::GenericStatus status, const QByteArray& body);
    void cancel();
    void settle();
    bool isSettled() const { return m_settled; }
    int statusCode() const { return m_statusCode; }
    QList<QNetworkReply::RawHeaderPair> rawHeaderPairs() const;

    // True once cancel ran (also before a reply was attached), and true when a context was given
    // and has been destroyed since: the channel does not send such a request when its token
    // arrives, and the request skips a callback whose captures died with the context (a crash).
    bool isCancelRequested() const { return m_cancelRequested; }
    bool isContextLost() const { return m_hadContext && !m_context; }
    // Ends the running reply as a network failure: a token channel does not follow a redirect to
    // another origin, which would hand the account's bearer token to that host.
    void refuseRedirect();

signals:
    void uploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void canceled();
    void finished(cloud::GenericStatus status, QByteArray body);
    void statusCodeChanged();

private slots:
    void readReply();
    void handleSslErrors(const QList<QSslError>& errors);

private:
    void replyFinished();
    void logPeerChain();
    void updateStatusCode();

    QNetworkReply* m_reply = nullptr;
    QList<QNetworkReply::RawHeaderPair> responseHeaders;
    bool m_settled = false;
    int m_statusCode = 0;
    QPointer<QObject> m_context;
    bool m_cancelRequested = false;
    bool m_chainLogged = false;
    bool m_hadContext = false;
    bool m_finished = false;
    bool m_redirectRefused = false;
};

} // namespace cloud::entities
