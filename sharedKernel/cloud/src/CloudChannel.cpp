#include "cloud/entities/CloudChannel.h"

#include "cloud/helpers/RequestHelper.h"
#include "utils/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QThread>

namespace cloud::entities {


CloudChannel::CloudChannel(interfaces::AuthenticationProviderInterface* provider, bool useToken, bool logRequests)
    : m_provider(provider), m_manager(new QNetworkAccessManager(this)), m_useToken(useToken),
      m_logRequests(logRequests)
{
    registerCloudMetaTypes();
    connect(this, &CloudChannel::sendRequestNeeded, this, &CloudChannel::drainQueue, Qt::AutoConnection);
}

CloudChannel::~CloudChannel()
{
    // Replies die with the manager; their handles finish the requests as cancelled.
    const auto running = m_running;
    for (const auto& request : running)
        request->replyHandle->cancel();
}

void CloudChannel::send(const std::shared_ptr<CloudRequest>& request)
{
    if (!m_useToken) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_queue.enqueue(request);
        }
        emit sendRequestNeeded();
        return;
    }
    // A token channel without a provider has no token to give: the request ends as refused
    // instead of dereferencing the missing provider.
    if (!m_provider) {
        QMetaObject::invokeMethod(this, [this, request] { failUnsent(request, GenericStatus::AUTHENTICATION_ERROR); },
                                  Qt::QueuedConnection);
        return;
    }
    QPointer<CloudChannel> self(this);
    m_provider->requestAccessToken(this, [self, request](GenericStatus status, QString token) {
        if (!self)
            return;
        if (status != GenericStatus::SUCCESS) {
            if (QThread::currentThread() == self->thread())
                self->failUnsent(request, status);
            else
                QMetaObject::invokeMethod(self.data(), [self, request, status] { self->failUnsent(request, status); },
                                          Qt::QueuedConnection);
            return;
        }
        {
            std::lock_guard<std::mutex> guard(self->m_lock);
            self->m_accessToken = token;
            self->m_queue.enqueue(request);
        }
        emit self->sendRequestNeeded();
    });
}

void CloudChannel::failUnsent(const std::shared_ptr<CloudRequest>& request, GenericStatus status)
{
    m_running.insert(request->id, request);
    const QUuid id = request->id;
    connect(request.get(), &CloudRequest::finished, this, [this, id] { m_running.remove(id); },
            Qt::SingleShotConnection);
    request->replyHandle->finish(status, {});
}

QNetworkRequest CloudChannel::buildNetworkRequest(const CloudRequest& request, const QString& token) const
{
    QNetworkRequest networkRequest(request.url);
    if (m_useToken && m_provider)
        networkRequest.setSslConfiguration(m_provider->sslConfiguration());
    // Bearer tokens stay on their origin: a token channel decides each redirect itself.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                m_useToken ? QNetworkRequest::UserVerifiedRedirectPolicy
                                           : QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& [header, value] : request.headers)
        networkRequest.setHeader(header, value);
    for (const auto& [name, value] : request.rawHeaders)
        networkRequest.setRawHeader(name.toUtf8(), value.toUtf8());
    if (m_useToken)
        networkRequest.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(token).toUtf8());
    switch (request.body.index()) {
    case 0:
        if (request.method == CloudRequest::Method::POST)
            networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                     QStringLiteral("application/x-www-form-urlencoded"));
        break;
    case 1:
        if (!networkRequest.header(QNetworkRequest::ContentTypeHeader).isValid())
            networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        break;
    case 2:
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        break;
    case 3:
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, std::get<QFileInfo>(request.body).size());
        break;
    case 4:
        networkRequest.setHeader(
            QNetworkRequest::ContentTypeHeader,
            QByteArray("multipart/form-data; boundary=") + std::get<MultiPartBody>(request.body).multiPart()->boundary());
        break;
    }
    if (request.transferTimeout != 0)
        networkRequest.setTransferTimeout(request.transferTimeout);
    return networkRequest;
}

QNetworkReply* CloudChannel::dispatch(const std::shared_ptr<CloudRequest>& request, QNetworkRequest networkRequest)
{
    const CloudRequest::Method method = request->method;
    if (method == CloudRequest::Method::GET)
        return m_manager->get(networkRequest);
    if (method == CloudRequest::Method::DELETE)
        return m_manager->deleteResource(networkRequest);
    const bool post = method == CloudRequest::Method::POST;
    auto bytesOf = [](const CloudRequest::Body& body) -> QByteArray {
        switch (body.index()) {
        case 0: return std::get<QUrlQuery>(body).toString(QUrl::FullyEncoded).toUtf8();
        case 1: return QJsonDocument(std::get<QJsonObject>(body)).toJson(QJsonDocument::Compact);
        case 2: return QJsonDocument(std::get<QJsonArray>(body)).toJson(QJsonDocument::Compact);
        default: return {};
        }
    };
    if (request->body.index() == 3) {
        auto* file = new QFile(std::get<QFileInfo>(request->body).absoluteFilePath());
        file->open(QIODevice::ReadOnly);
        file->moveToThread(request->thread());
        file->setParent(request.get());
        return post ? m_manager->post(networkRequest, file) : m_manager->put(networkRequest, file);
    }
    if (request->body.index() == 4) {
        QHttpMultiPart* multiPart = std::get<MultiPartBody>(request->body).multiPart();
        return post ? m_manager->post(networkRequest, multiPart) : m_manager->put(networkRequest, multiPart);
    }
    const QByteArray bytes = bytesOf(request->body);
    return post ? m_manager->post(networkRequest, bytes) : m_manager->put(networkRequest, bytes);
}

void CloudChannel::drainQueue()
{
    // Taken out under the lock, sent after it: a callback that ends at once may send again.
    QQueue<std::shared_ptr<CloudRequest>> batch;
    QString token;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        batch.swap(m_queue);
        token = m_accessToken;
    }
    while (!batch.isEmpty()) {
        const std::shared_ptr<CloudRequest> request = batch.dequeue();
        m_running.insert(request->id, request);
        const QUuid id = request->id;
        connect(request.get(), &CloudRequest::finished, this, [this, id] { m_running.remove(id); },
                Qt::SingleShotConnection);
        CloudReplyHandle* handle = request->replyHandle.get();
        // A request cancelled, or whose context went away, while it waited is never sent.
        if (handle->isCancelRequested() || handle->isContextLost()) {
            handle->finish(GenericStatus::CANCELED, {});
            continue;
        }
        const QNetworkRequest networkRequest = buildNetworkRequest(*request, token);
        // The URL is logged with the secret values of its query (signatures, keys) masked.
        if (m_logRequests)
            CORV_LOG(3) << "CloudChannel: " << "sending request to: "
                        << helpers::RequestHelper::loggableUrl(request->url).toStdString()
                        << "; request id: " << request->id.toString().toStdString();
        QNetworkReply* reply = dispatch(request, networkRequest);
        if (m_useToken) {
            const QUrl origin = request->url;
            connect(reply, &QNetworkReply::redirected, reply, [reply, origin, handle](const QUrl& target) {
                if (helpers::RequestHelper::sameOrigin(origin, target)) {
                    emit reply->redirectAllowed();
                    return;
                }
                CORV_LOG(2) << "CloudChannel: " << "redirect to another origin not followed with a bearer token: "
                            << helpers::RequestHelper::loggableUrl(target).toStdString();
                handle->refuseRedirect();
            });
        }
        handle->setReply(reply);
    }
}

} // namespace cloud::entities
