#include "cloud/entities/CloudRequest.h"

#include <QFile>
#include <QHttpPart>

namespace cloud::entities {

MultiPartBody::MultiPartBody() : m_multiPart(std::make_shared<QHttpMultiPart>(QHttpMultiPart::FormDataType)) {}

void MultiPartBody::addTextPart(const QString& name, const QByteArray& value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", QStringLiteral("form-data; name=\"%1\"").arg(name).toUtf8());
    part.setBody(value);
    m_multiPart->append(part);
}

void MultiPartBody::addFilePart(const QString& path)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
                      QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(path).toUtf8());
    auto* file = new QFile(path, m_multiPart.get());
    file->open(QIODevice::ReadOnly);
    part.setBodyDevice(file);
    m_multiPart->append(part);
}

CloudRequest::CloudRequest(Callback callback_, QObject* context_)
    : replyHandle(std::make_shared<CloudReplyHandle>()), id(QUuid::createUuid()), context(context_),
      callback(std::move(callback_))
{
    registerCloudMetaTypes();
    replyHandle->setContext(context);
    connect(replyHandle.get(), &CloudReplyHandle::finished, this, &CloudRequest::complete, Qt::DirectConnection);
    rawHeaders.append({QStringLiteral("X-REQUEST-ID"), id.toString(QUuid::WithoutBraces)});
}

CloudRequest::~CloudRequest() = default;

void CloudRequest::complete(GenericStatus status, const QByteArray& replyBody)
{
    // Callbacks capture their context: once the context is destroyed, calling one would touch a
    // dead object, so it is skipped; the request still finishes.
    if (callback && !replyHandle->isContextLost())
        callback(*this, status, replyBody);
    emit finished();
}

} // namespace cloud::entities
