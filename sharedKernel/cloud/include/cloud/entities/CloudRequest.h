#pragma once

#include "cloud/GenericStatus.h"
#include "cloud/entities/CloudReplyHandle.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <memory>
#include <variant>

namespace cloud::entities {

// A multipart form body; copies share one multipart object, which owns its file parts.
class MultiPartBody {
public:
    MultiPartBody();
    void addTextPart(const QString& name, const QByteArray& value);
    void addFilePart(const QString& path);
    QHttpMultiPart* multiPart() const { return m_multiPart.get(); }

private:
    std::shared_ptr<QHttpMultiPart> m_multiPart;
};

// One HTTP request to a web service: what to send and who receives the outcome.
class CloudRequest : public QObject {
    Q_OBJECT
public:
    enum class Method { GET = 0, POST = 1, PUT = 2, DELETE = 3 };
    using Body = std::variant<QUrlQuery, QJsonObject, QJsonArray, QFileInfo, MultiPartBody>;
    using Callback = std::function<void(const CloudRequest&, cloud::GenericStatus, QByteArray)>;

    CloudRequest(Callback callback, QObject* context);
    ~CloudRequest() override;

    // Every creator sets it; the initial value only keeps an unset enum from being read indeterminate.
    Method method = Method::GET;
    Body body = QUrlQuery();
    QList<QPair<QNetworkRequest::KnownHeaders, QVariant>> headers;
    QList<QPair<QString, QString>> rawHeaders;
    int transferTimeout = 0;
    QUrl url;
    std::shared_ptr<CloudReplyHandle> replyHandle;
    QUuid id;
    QObject* context = nullptr;
    Callback callback;

signals:
    void finished();

private:
    void complete(cloud::GenericStatus status, const QByteArray& body);
};


} // namespace cloud::entities
