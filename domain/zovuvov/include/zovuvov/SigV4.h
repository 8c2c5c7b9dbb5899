#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>
#include <QUrl>

namespace zovuvov {

// AWS Signature Version 4 of one request (header form).
struct SigV4Request {
    QByteArray method = "GET";
    QByteArray canonicalPath;                    // already URI-encoded
    QByteArray canonicalQuery;                   // sorted, encoded, may be empty
    QList<QPair<QByteArray, QByteArray>> headers;  // names in any case; "host" included
    QByteArray payloadHash = "UNSIGNED-PAYLOAD";
};

struct SigV4Credentials {
    QByteArray accessKeyId;
    QByteArray secretAccessKey;
    QByteArray region;
    QByteArray service = "s3";
};

// The value of the "Authorization" header; the request's headers must already hold
// "x-amz-date" (and "x-amz-content-sha256", "x-amz-security-token" when used).
QByteArray signV4(const SigV4Request& request, const SigV4Credentials& credentials, const QDateTime& timeUtc);
// The signature alone (64 hex digits), for checks.
QByteArray signatureV4(const SigV4Request& request, const SigV4Credentials& credentials, const QDateTime& timeUtc);

// S3's bucket naming rule: 3 to 63 of a-z 0-9 . -, starting and ending with a letter or digit,
// no "..", not an IPv4 address.
bool isValidBucketName(const QString& bucket);
// A region name that may stand in a host name: 1 to 32 of a-z, 0-9 and "-".
bool isValidRegion(const QString& region);

// Where S3 requests go: AWS's virtual-hosted form (https://<bucket>.<host>/<key>) or, for a
// configured endpoint such as http://127.0.0.1:9000, path style (<endpoint>/<bucket>/<key>).
struct S3Endpoint {
    QUrl base;              // scheme, host and port only
    bool pathStyle = false;
};

// The endpoint of the setting "Deployment"/"S3Endpoint" (path style) when it is set, else the
// regional endpoint https://s3.<region>.amazonaws.com in virtual-host form. Invalid base when the
// setting is not an https address (http only on a loopback address).
S3Endpoint s3EndpointFromSettings(const QString& region);
// Whether the URL may carry signed requests: https, or http to a loopback address.
bool isAcceptableS3Url(const QUrl& url);

// S3's URI encoding of a path ("/" kept) and of a query component.
QByteArray s3UriEncode(const QByteArray& bytes, bool keepSlash);

// One signed S3 request: the URL of the object (with the query given as already-encoded,
// sorted pairs) and the headers host, x-amz-content-sha256 (UNSIGNED-PAYLOAD), x-amz-date,
// x-amz-security-token (when a token is given) and Authorization.
struct S3ObjectRequest {
    QByteArray method;
    QString bucket;
    QString key;
    QList<QPair<QByteArray, QByteArray>> query;  // encoded names and values, any order
};
QNetworkRequest signedS3Request(const S3Endpoint& endpoint, const S3ObjectRequest& object,
                                const SigV4Credentials& credentials, const QByteArray& sessionToken,
                                const QDateTime& timeUtc);

} // namespace zovuvov
