/*
 * Fetches one S3 object with a single signed GET and streams it to disk, turning Qt's asynchronous
 * reply into a blocking call. Bucket, region and endpoint are checked before anything is signed or
 * opened. A local event loop then runs while handlers on the reply append chunks to the temporary
 * file and a timer polls the progress callback. Cancelling, a failed write and a network error all
 * end that loop through the reply's finished signal. The outcome is judged once afterwards, and
 * the temporary file is either renamed to the target or removed.
 */
#include "zovuvov/AWSFileDownloader.h"

#include "utils/Log.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <filesystem>
#include <iostream>
#include <system_error>

using namespace zovuvov;

namespace {

const char* kLog = "AWSFileDownloader: ";

} // namespace

AWSFileDownloader::AWSFileDownloader(std::string region, std::string accessKeyId, std::string secretAccessKey,
                                     std::string sessionToken, unsigned /*threadCount*/)
    : m_region(std::move(region)), m_accessKeyId(std::move(accessKeyId)), m_secretAccessKey(std::move(secretAccessKey)),
      m_sessionToken(std::move(sessionToken))
{
}

AWSFileDownloader::~AWSFileDownloader() = default;

bool AWSFileDownloader::download(std::string bucket, std::string key, std::string localPath,
                                 std::function<bool(float)> progress)
{
    const std::string object = "s3://" + bucket + "/" + key;
    // The bucket and region come from the model service and become part of the host name, and
    // the request carries the signed credentials: a crafted value (a '/', '@' or ':' in it) or a
    // plain-http endpoint would send them elsewhere, so the download is not started.
    const QString bucketName = QString::fromStdString(bucket);
    const S3Endpoint endpoint = s3EndpointFromSettings(QString::fromStdString(m_region));
    if (!isValidBucketName(bucketName) || !isValidRegion(QString::fromStdString(m_region)) ||
        !endpoint.base.isValid()) {
        CORV_LOG(1) << kLog << "failed to start download for " << object;
        return false;
    }
    const SigV4Credentials credentials{QByteArray::fromStdString(m_accessKeyId),
                                       QByteArray::fromStdString(m_secretAccessKey), QByteArray::fromStdString(m_region)};
    QNetworkRequest request =
        signedS3Request(endpoint, {"GET", bucketName, QString::fromStdString(key), {}}, credentials,
                        QByteArray::fromStdString(m_sessionToken), QDateTime::currentDateTimeUtc());
    // This limits inactivity, not the whole download: the request is aborted after 60 seconds
    // without any bytes moving, so a large object may take far longer.
    request.setTransferTimeout(60000);

    const std::string temporary = localPath + ".tmp_download";
    QFile file(QString::fromStdString(temporary));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        CORV_LOG(1) << kLog << "failed to start download for " << object;
        return false;
    }
    CORV_LOG(3) << kLog << "Starting download of " << object << " to " << localPath;

    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(request);
    // Streamed: the reply holds at most a few MiB before they reach the file.
    reply->setReadBufferSize(4 << 20);
    // The handlers below capture these locals by reference, which works because they run from the
    // loop while this call is still on the stack.
    QEventLoop loop;
    bool writeFailed = false;
    bool cancelled = false;
    qint64 received = 0;
    qint64 total = 0;
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        // The body is read before the status is checked, so an error reply is drained and dropped.
        // Left unread it would fill the bounded read buffer, and written out it would put the
        // server's error text into the file.
        const QByteArray chunk = reply->readAll();
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 != 2)
            return;
        if (file.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, [&](qint64 done, qint64 size) {
        received = done;
        total = size;
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    if (progress) {
        auto look = [&] {
            // Both the timer and the single shot call this, so the guard keeps the callback from
            // being asked again after it has cancelled or the reply has ended.
            if (cancelled || reply->isFinished())
                return;
            // The total stays 0 until the first progress signal and is -1 when the server sends no
            // length; both report 0. With 5 MiB of 20 MiB received the callback gets 0.25.
            const float fraction = total > 0 ? float(double(received) / double(total)) : 0.0f;
            if (!progress(fraction)) {
                CORV_LOG(1) << kLog << "Progress callback requested cancellation for " << object;
                cancelled = true;
                reply->abort();
            }
        };
        QObject::connect(&poll, &QTimer::timeout, look);
        poll.start(250);
        // The first look comes at once, as a transfer manager's first poll would.
        QTimer::singleShot(0, &poll, look);
    }
    // A reply that has already finished will not emit the signal again, so entering the loop then
    // would block forever.
    if (!reply->isFinished())
        loop.exec();
    poll.stop();
    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !cancelled && !writeFailed && reply->error() == QNetworkReply::NoError && httpStatus / 100 == 2;
    if (ok)
        file.write(reply->readAll());
    // Flushing pushes Qt's buffered bytes out while a failure can still be noticed; a false result
    // keeps the file from being moved into place.
    const bool flushed = file.flush();
    file.close();
    reply->deleteLater();

    std::error_code error;
    if (ok && flushed) {
        // The file is closed by now, and the error-code overload reports a failure here instead of
        // throwing.
        std::filesystem::rename(temporary, localPath, error);
        if (error) {
            CORV_LOG(1) << kLog << "Download completed for " << object << ", but failed to rename temporary file '"
                        << temporary << "' to '" << localPath << "'. Error: " << error.message();
            std::filesystem::remove(temporary, error);
            return false;
        }
        CORV_LOG(3) << kLog << "Download completed successfully for " << object << ". File moved to: " << localPath;
        return true;
    }
    std::filesystem::remove(temporary, error);
    if (cancelled)
        std::cout << "Download was canceled for " << object << "." << std::endl;
    else
        CORV_LOG(1) << kLog << "Download failed for " << object;
    return false;
}
