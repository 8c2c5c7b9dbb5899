#include "zovuvov/AWSFileDownloader.h"

#include "common/helpers/SettingsBase.h"
#include "utils/Log.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace zovuvov {

namespace {

const char* kLog = "AWSFileDownloader: ";

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray scopeDate(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyyMMdd")).toLatin1(); }

QByteArray amzDate(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1(); }

struct Canonical {
    QByteArray request;
    QByteArray signedHeaders;
};

Canonical canonicalRequest(const SigV4Request& r)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const auto& [name, value] : r.headers)
        headers.append({name.toLower(), value.trimmed()});
    std::sort(headers.begin(), headers.end());
    QByteArray canonicalHeaders;
    QByteArrayList names;
    for (const auto& [name, value] : headers) {
        canonicalHeaders += name + ':' + value + '\n';
        names << name;
    }
    Canonical c;
    c.signedHeaders = names.join(';');
    c.request = r.method + '\n' + r.canonicalPath + '\n' + r.canonicalQuery + '\n' + canonicalHeaders + '\n' +
                c.signedHeaders + '\n' + r.payloadHash;
    return c;
}

QByteArray uriEncodePath(const QString& key)
{
    QByteArray out = "/";
    const QByteArray bytes = key.toUtf8();
    for (const char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/')
            out += c;
        else
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
    }
    return out;
}

} // namespace

QByteArray signatureV4(const SigV4Request& request, const SigV4Credentials& credentials, const QDateTime& timeUtc)
{
    const Canonical canonical = canonicalRequest(request);
    const QByteArray date = scopeDate(timeUtc);
    const QByteArray scope = date + '/' + credentials.region + '/' + credentials.service + "/aws4_request";
    const QByteArray stringToSign = "AWS4-HMAC-SHA256\n" + amzDate(timeUtc) + '\n' + scope + '\n' +
                                    QCryptographicHash::hash(canonical.request, QCryptographicHash::Sha256).toHex();
    QByteArray key = hmac("AWS4" + credentials.secretAccessKey, date);
    key = hmac(key, credentials.region);
    key = hmac(key, credentials.service);
    key = hmac(key, "aws4_request");
    return hmac(key, stringToSign).toHex();
}

QByteArray signV4(const SigV4Request& request, const SigV4Credentials& credentials, const QDateTime& timeUtc)
{
    const Canonical canonical = canonicalRequest(request);
    const QByteArray scope = scopeDate(timeUtc) + '/' + credentials.region + '/' + credentials.service + "/aws4_request";
    return "AWS4-HMAC-SHA256 Credential=" + credentials.accessKeyId + '/' + scope +
           ", SignedHeaders=" + canonical.signedHeaders + ", Signature=" + signatureV4(request, credentials, timeUtc);
}

bool isValidBucketName(const QString& bucket)
{
    static const QRegularExpression rule(QStringLiteral("^[a-z0-9][a-z0-9.-]{1,61}[a-z0-9]$"));
    if (!rule.match(bucket).hasMatch() || bucket.contains(QLatin1String("..")))
        return false;
    QHostAddress address;
    return !(address.setAddress(bucket) && address.protocol() == QAbstractSocket::IPv4Protocol);
}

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
    const QString bucketName = QString::fromStdString(bucket);
    if (!isValidBucketName(bucketName)) {
        CORV_LOG(1) << kLog << "failed to start download for " << object << " (not a valid bucket name)";
        return false;
    }
    static const QRegularExpression regionRule(QStringLiteral("^[a-z0-9-]{1,32}$"));
    if (!regionRule.match(QString::fromStdString(m_region)).hasMatch()) {
        CORV_LOG(1) << kLog << "failed to start download for " << object << " (not a valid region)";
        return false;
    }
    const QString endpoint = common::helpers::CommonSettings::instance()
                                 ->value(QStringLiteral("Deployment"), QStringLiteral("S3Endpoint"), QString())
                                 .toString();
    QUrl url;
    QByteArray canonicalPath;
    if (endpoint.isEmpty()) {
        url = QUrl(QStringLiteral("https://%1.s3.%2.amazonaws.com").arg(bucketName, QString::fromStdString(m_region)));
        canonicalPath = uriEncodePath(QString::fromStdString(key));
    } else {
        url = QUrl(endpoint);
        canonicalPath = uriEncodePath(bucketName + QLatin1Char('/') + QString::fromStdString(key));
    }
    url.setPath(QString::fromLatin1(canonicalPath), QUrl::TolerantMode);
    const bool loopback = QHostAddress(url.host()).isLoopback();
    if (url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && loopback)) {
        CORV_LOG(1) << kLog << "failed to start download for " << object << " (endpoint is not https)";
        return false;
    }

    const QDateTime now = QDateTime::currentDateTimeUtc();
    QByteArray host = url.host().toUtf8();
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    SigV4Request signing;
    signing.canonicalPath = canonicalPath;
    signing.headers = {{"host", host}, {"x-amz-content-sha256", "UNSIGNED-PAYLOAD"}, {"x-amz-date", amzDate(now)}};
    if (!m_sessionToken.empty())
        signing.headers.append({"x-amz-security-token", QByteArray::fromStdString(m_sessionToken)});
    const SigV4Credentials credentials{QByteArray::fromStdString(m_accessKeyId),
                                       QByteArray::fromStdString(m_secretAccessKey), QByteArray::fromStdString(m_region)};
    QNetworkRequest request(url);
    for (const auto& [name, value] : signing.headers)
        if (name != "host")
            request.setRawHeader(name, value);
    request.setRawHeader("Authorization", signV4(signing, credentials, now));
    request.setTransferTimeout(60000);
    // Signed requests are never forwarded elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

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
    QEventLoop loop;
    bool writeFailed = false;
    bool cancelled = false;
    qint64 received = 0;
    qint64 total = 0;
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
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
            if (cancelled || reply->isFinished())
                return;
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
    if (!reply->isFinished())
        loop.exec();
    poll.stop();
    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !cancelled && !writeFailed && reply->error() == QNetworkReply::NoError && httpStatus / 100 == 2;
    if (ok)
        file.write(reply->readAll());
    const bool flushed = file.flush();
    file.close();
    reply->deleteLater();

    std::error_code error;
    if (ok && flushed) {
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
        CORV_LOG(1) << kLog << "Download failed for " << object << " (HTTP status " << httpStatus << ")";
    return false;
}

} // namespace zovuvov
