/*
 * Uploads one local file to an S3 bucket, as a single PUT when it is smaller than kPartSize and as
 * a multipart upload otherwise. upload() sets up the network manager, endpoint and file, then
 * reply handlers drive the rest from the event loop: create, parts, complete. Success, failure and
 * cancel meet in aboutToFinish, whose handler tears the transfer down, calls settings.finished and
 * emits finished(). The flags ending and finishedFlag keep late replies from reporting a second
 * end. An uploader works once, since started is not reset.
 */
#include "zovuvov/AwsUploader.h"

#include "cloud/helpers/RequestHelper.h"
#include "utils/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

using zovuvov::S3Endpoint;

namespace {

const char* kLog = "AWSUploader: ";

// Both checks are needed: without an HTTP answer the status reads as 0, and a reply can carry no
// network error yet not be a 2xx. 204 / 100 gives 2 and passes; 304 / 100 gives 3 and does not.
bool succeeded(QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status / 100 == 2;
}

QString describe(QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return QStringLiteral("HTTP %1, %2").arg(status).arg(cloud::helpers::RequestHelper::maskSecrets(reply->errorString()));
}

// A plain text search, not an XML parser: it takes the first tag without attributes and decodes no
// entities. For UploadId the opening tag is 10 bytes, so with that tag at 0 and the closing one at
// 13, mid(10, 3) returns the 3 bytes between. A missing tag gives an empty array, which
// createMultipart treats as failure.
QByteArray xmlElement(const QByteArray& body, const QByteArray& name)
{
    const QByteArray open = '<' + name + '>';
    const qsizetype start = body.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype end = body.indexOf("</" + name + '>', start);
    return end < 0 ? QByteArray() : body.mid(start + open.size(), end - start - open.size());
}

} // namespace

AwsUploader::AwsUploader(Settings value) : settings(std::move(value)) {}

AwsUploader::~AwsUploader()
{
    // The network objects belong to the uploader's thread: they go with its event loop.
    if (manager)
        manager.release()->deleteLater();
}

S3Endpoint AwsUploader::endpoint() const
{
    if (!settings.accelerated) {
        CORV_LOG(4) << kLog << "Bucket acceleration is disabled.";
        // No endpoint override: the regional AWS endpoint, unless the deployment names its own
        // S3 store in "Deployment"/"S3Endpoint" (empty by default; the same setting as the model
        // downloads). A deployment whose buckets are not on AWS could not upload at all without it.
        return zovuvov::s3EndpointFromSettings(settings.region);
    }
    if (!settings.endpointOverride.isEmpty()) {
        QUrl url(settings.endpointOverride.contains(QLatin1String("://")) ? settings.endpointOverride
                                                                          : QStringLiteral("https://") +
                                                                                settings.endpointOverride);
        url.setPath({});
        // The requests carry the session token and a signature of the credentials: they never go
        // in clear to another host, so a plain-http override (loopback aside) is refused, logged
        // as an error, and the upload goes to the acceleration endpoint instead.
        if (zovuvov::isAcceptableS3Url(url))
            return {url, url.scheme() == QLatin1String("http")};
        CORV_LOG(1) << kLog << "endpoint override is not an https address; the acceleration endpoint is used.";
    }
    return {QUrl(QStringLiteral("https://s3-accelerate.amazonaws.com")), false};
}

void AwsUploader::upload()
{
    if (started)
        return;
    started = true;
    // Has to come first: setupTransferConfig checks target, parents the file to manager, and
    // reports its failures through the connection made here.
    setupClient();
    if (!setupTransferConfig())
        return;
    if (fileSize < kPartSize)
        putWhole();
    else
        createMultipart();
}

void AwsUploader::setupClient()
{
    manager = std::make_unique<QNetworkAccessManager>();
    manager->setAutoDeleteReplies(false);
    target = endpoint();
    connect(this, &AwsUploader::aboutToFinish, this, &AwsUploader::onAboutToFinish,
            Qt::SingleShotConnection);
}

bool AwsUploader::setupTransferConfig()
{
    const QFileInfo info(settings.localFilePath);
    QString problem;
    // Bucket and region become the host name: a malformed one from the cloud's answer would send
    // the signed request, session token included, to another host.
    if (!zovuvov::isValidBucketName(settings.bucket))
        problem = QStringLiteral("not a valid bucket name");
    else if (!zovuvov::isValidRegionName(settings.region))
        problem = QStringLiteral("not a valid region");
    else if (settings.objectKey.isEmpty())
        problem = QStringLiteral("empty object key");
    else if (!target.base.isValid())
        problem = QStringLiteral("the S3 endpoint is not an https address");
    else if (!info.isFile())
        problem = QStringLiteral("cannot read ") + settings.localFilePath;
    if (!problem.isEmpty()) {
        // Reported from the event loop, as every other end.
        QTimer::singleShot(0, this, [this, problem] { fail(problem); });
        return false;
    }
    fileSize = info.size();
    // Owned by the manager, so the file stays open until the manager is deleted and tearDown()
    // just clears the pointer.
    file = new QFile(settings.localFilePath, manager.get());
    if (!file->open(QIODevice::ReadOnly)) {
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("cannot open ") + settings.localFilePath); });
        return false;
    }
    return true;
}

// Signs and starts one request and records it in running, so that stop() and tearDown() can abort
// it. A non-null device is streamed and body is then ignored; the device must stay open until the
// reply finishes. The caller connects finished and takes the reply out of running there.
QNetworkReply* AwsUploader::send(const QByteArray& method, const QList<QPair<QByteArray, QByteArray>>& query,
                                 const QByteArray& body, QFile* device)
{
    const zovuvov::SigV4Credentials credentials{settings.accessKey.toUtf8(), settings.secretKey.toUtf8(),
                                                settings.region.toUtf8()};
    // The signature covers the current time, so it is made anew for each request, late parts of a
    // long upload included.
    QNetworkRequest request =
        zovuvov::signedS3Request(target, {method, settings.bucket, settings.objectKey, query}, credentials,
                                 settings.sessionToken.toUtf8(), QDateTime::currentDateTimeUtc());
    request.setTransferTimeout(kRequestTimeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, device ? device->size() : body.size());
    QNetworkReply* reply = device ? manager->sendCustomRequest(request, method, device)
                                  : manager->sendCustomRequest(request, method, body);
    running.append(reply);
    connect(reply, &QNetworkReply::uploadProgress, this, [this, reply](qint64 sent, qint64) {
        sentBytes[reply] = sent;
        reportProgress();
    });
    return reply;
}

// Adds finished bytes to those of running requests: 10 MB done plus parts at 3 and 2 MB of a 20 MB
// file gives 0.75. The cap at fileSize matters at the end, when doneBytes is already the full size
// and the body of the completion request is counted too. An empty file reports no progress, which
// also avoids a division by zero.
void AwsUploader::reportProgress()
{
    if (finishedFlag || ending || !settings.progress || fileSize <= 0)
        return;
    qint64 sent = doneBytes;
    for (auto it = sentBytes.cbegin(); it != sentBytes.cend(); ++it)
        sent += it.value();
    // A request's own count may restart (a resent body); the shown fraction never goes back.
    reportedBytes = std::max(reportedBytes, std::min(sent, fileSize));
    settings.progress(static_cast<float>(double(reportedBytes) / double(fileSize)));
}

void AwsUploader::putWhole()
{
    QNetworkReply* reply = send("PUT", {}, {}, file);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        running.removeAll(reply);
        sentBytes.remove(reply);
        reply->deleteLater();
        if (ending)
            return;
        if (!succeeded(reply)) {
            fail(QStringLiteral("PutObject failed: ") + describe(reply));
            return;
        }
        doneBytes = fileSize;
        reportProgress();
        emit aboutToFinish(true);
    });
}

void AwsUploader::createMultipart()
{
    QNetworkReply* reply = send("POST", {{"uploads", {}}}, {});
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        running.removeAll(reply);
        reply->deleteLater();
        if (ending)
            return;
        const QByteArray body = reply->readAll();
        uploadId = succeeded(reply) ? xmlElement(body, "UploadId") : QByteArray();
        if (!succeeded(reply) || uploadId.isEmpty()) {
            uploadId.clear();
            fail(QStringLiteral("CreateMultipartUpload failed: ") + describe(reply));
            return;
        }
        // Rounds up: for two full parts and one extra byte the sum is 3 * kPartSize, so partCount
        // is 3 and the last part holds one byte.
        partCount = static_cast<int>((fileSize + kPartSize - 1) / kPartSize);
        sendMoreParts();
    });
}

// Starts parts until the request or memory limit is reached. A finished part calls it again, which
// is what resumes the upload after a limit ended the loop. kMaxBufferBytes must therefore hold at
// least one part: with nothing in flight, no reply would come to continue.
void AwsUploader::sendMoreParts()
{
    while (!ending && nextPart <= partCount && running.size() < kMaxPartsInFlight) {
        const qint64 offset = qint64(nextPart - 1) * kPartSize;
        const qint64 length = std::min(kPartSize, fileSize - offset);
        if (bufferedBytes + length > kMaxBufferBytes)
            return;
        QByteArray data;
        if (!file->seek(offset) || (data = file->read(length)).size() != length) {
            fail(QStringLiteral("cannot read part %1 of ").arg(nextPart) + settings.localFilePath);
            return;
        }
        const int part = nextPart++;
        bufferedBytes += length;
        QNetworkReply* reply = send("PUT", {{"partNumber", QByteArray::number(part)},
                                            {"uploadId", zovuvov::s3UriEncode(uploadId, false)}},
                                    data);
        data.clear();
        connect(reply, &QNetworkReply::finished, this, [this, reply, part, length] {
            running.removeAll(reply);
            // Removed before doneBytes grows by the same part, or its bytes would count twice in
            // reportProgress().
            sentBytes.remove(reply);
            bufferedBytes -= length;
            reply->deleteLater();
            if (ending)
                return;
            const QByteArray etag = reply->rawHeader("ETag");
            if (!succeeded(reply) || etag.isEmpty()) {
                fail(QStringLiteral("UploadPart %1 failed: ").arg(part) + describe(reply));
                return;
            }
            etags[part] = etag;
            doneBytes += length;
            reportProgress();
            // Parts can finish in any order, so the end is judged by the number of ETags
            // collected, not by the highest part number.
            if (int(etags.size()) == partCount)
                completeMultipart();
            else
                sendMoreParts();
        });
    }
}

// S3 wants the parts in ascending number, so etags must iterate in key order, whatever order the
// replies came in. The ETag goes back exactly as received.
void AwsUploader::completeMultipart()
{
    QByteArray body = "<CompleteMultipartUpload xmlns=\"http://s3.amazonaws.com/doc/2006-03-01/\">";
    for (const auto& [part, etag] : etags)
        body += "<Part><PartNumber>" + QByteArray::number(part) + "</PartNumber><ETag>" + etag +
                "</ETag></Part>";
    body += "</CompleteMultipartUpload>";
    QNetworkReply* reply = send("POST", {{"uploadId", zovuvov::s3UriEncode(uploadId, false)}}, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        running.removeAll(reply);
        reply->deleteLater();
        if (ending)
            return;
        // S3 may answer 200 with an error document.
        const QByteArray answer = reply->readAll();
        if (!succeeded(reply) || answer.contains("<Error>")) {
            fail(QStringLiteral("CompleteMultipartUpload failed: ") + describe(reply));
            return;
        }
        uploadId.clear();
        emit aboutToFinish(true);
    });
}

void AwsUploader::fail(const QString& reason)
{
    if (ending || finishedFlag)
        return;
    CORV_LOG(1) << kLog << "error while transfering. " << reason.toStdString();
    stop();
}

void AwsUploader::stop()
{
    ending = true;
    // abort() emits finished at once, and those handlers change running, so the loop walks a copy.
    // ending is set beforehand to make them return early.
    const auto replies = running;
    running.clear();
    for (const QPointer<QNetworkReply>& reply : replies)
        if (reply) {
            reply->abort();
            reply->deleteLater();
        }
    emit aboutToFinish(false);
}

// Does nothing before upload() or after the end; otherwise the transfer ends with finished(false)
// and no error in the log.
void AwsUploader::cancel()
{
    if (!started || finishedFlag || ending)
        return;
    stop();
}

// Teardown comes before the callbacks, so no progress or reply handler follows settings.finished.
// That callback runs before the finished() signal, on which the owner may let go of the uploader.
void AwsUploader::onAboutToFinish(bool ok)
{
    if (finishedFlag.exchange(true))
        return;
    tearDown();
    if (settings.finished)
        settings.finished(ok);
    emit finished();
}

void AwsUploader::tearDown()
{
    for (const QPointer<QNetworkReply>& reply : running)
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    running.clear();
    sentBytes.clear();
    file = nullptr;
    if (manager)
        manager.release()->deleteLater();
}
