#include "zovuvov/SigV4.h"

#include "common/helpers/SettingsBase.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QMessageAuthenticationCode>

#include <algorithm>

namespace zovuvov {

namespace {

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

namespace {

bool isLowerAlnum(QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')); }

} // namespace

bool isValidBucketName(const QString& bucket)
{
    // 3 to 63 of [a-z0-9.-], a letter or digit at both ends, no "..": scanned by hand, the name
    // comes from the cloud's answer.
    if (bucket.size() < 3 || bucket.size() > 63 || !isLowerAlnum(bucket.front()) || !isLowerAlnum(bucket.back()) ||
        bucket.contains(QLatin1String("..")))
        return false;
    for (const QChar c : bucket)
        if (!isLowerAlnum(c) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    QHostAddress address;
    return !(address.setAddress(bucket) && address.protocol() == QAbstractSocket::IPv4Protocol);
}

bool isValidRegion(const QString& region)
{
    // 1 to 32 of [a-z0-9-]; the region becomes part of the host name.
    if (region.isEmpty() || region.size() > 32)
        return false;
    for (const QChar c : region)
        if (!isLowerAlnum(c) && c != QLatin1Char('-'))
            return false;
    return true;
}

bool isAcceptableS3Url(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") &&
           (QHostAddress(url.host()).isLoopback() || url.host() == QLatin1String("localhost"));
}

S3Endpoint s3EndpointFromSettings(const QString& region)
{
    const QString configured = common::helpers::CommonSettings::instance()
                                   ->value(QStringLiteral("Deployment"), QStringLiteral("S3Endpoint"), QString())
                                   .toString();
    S3Endpoint endpoint;
    if (configured.isEmpty()) {
        endpoint.base = QUrl(QStringLiteral("https://s3.%1.amazonaws.com").arg(region));
        return endpoint;
    }
    QUrl url(configured);
    url.setPath({});
    endpoint.base = isAcceptableS3Url(url) ? url : QUrl();
    endpoint.pathStyle = true;
    return endpoint;
}

QByteArray s3UriEncode(const QByteArray& bytes, bool keepSlash)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || (keepSlash && c == '/'))
            out += c;
        else
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
    }
    return out;
}

QNetworkRequest signedS3Request(const S3Endpoint& endpoint, const S3ObjectRequest& object,
                                const SigV4Credentials& credentials, const QByteArray& sessionToken,
                                const QDateTime& timeUtc)
{
    QUrl url = endpoint.base;
    QByteArray path;
    if (endpoint.pathStyle) {
        path = '/' + s3UriEncode((object.bucket + QLatin1Char('/') + object.key).toUtf8(), true);
    } else {
        url.setHost(object.bucket + QLatin1Char('.') + endpoint.base.host());
        path = '/' + s3UriEncode(object.key.toUtf8(), true);
    }
    url.setPath(QString::fromLatin1(path), QUrl::TolerantMode);
    auto query = object.query;
    std::sort(query.begin(), query.end());
    QByteArray canonicalQuery;
    QByteArray sentQuery;
    for (const auto& [name, value] : query) {
        if (!canonicalQuery.isEmpty()) {
            canonicalQuery += '&';
            sentQuery += '&';
        }
        canonicalQuery += name + '=' + value;
        // A sub-resource without value goes out bare ("?uploads"); it signs as "uploads=".
        sentQuery += value.isEmpty() ? name : name + '=' + value;
    }
    if (!sentQuery.isEmpty())
        url.setQuery(QString::fromLatin1(sentQuery), QUrl::TolerantMode);

    QByteArray host = url.host().toUtf8();
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    SigV4Request signing;
    signing.method = object.method;
    signing.canonicalPath = path;
    signing.canonicalQuery = canonicalQuery;
    signing.headers = {{"host", host}, {"x-amz-content-sha256", "UNSIGNED-PAYLOAD"}, {"x-amz-date", amzDate(timeUtc)}};
    if (!sessionToken.isEmpty())
        signing.headers.append({"x-amz-security-token", sessionToken});
    QNetworkRequest request(url);
    for (const auto& [name, value] : signing.headers)
        if (name != "host")
            request.setRawHeader(name, value);
    request.setRawHeader("Authorization", signV4(signing, credentials, timeUtc));
    // Signed requests are never forwarded elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

} // namespace zovuvov
