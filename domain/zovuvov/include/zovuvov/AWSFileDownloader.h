#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <string>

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

// Downloads one S3 object with temporary credentials to a local file: streamed into
// "<path>.tmp_download" beside the target and moved into place only when complete. Blocks the
// calling thread, which runs its own event loop meanwhile. The endpoint is the setting
// "Deployment"/"S3Endpoint": empty means AWS's virtual-hosted form
// (https://<bucket>.s3.<region>.amazonaws.com), a value such as http://127.0.0.1:9000 means
// path style (<endpoint>/<bucket>/<key>).
class AWSFileDownloader {
public:
    AWSFileDownloader(std::string region, std::string accessKeyId, std::string secretAccessKey,
                      std::string sessionToken, unsigned threadCount);
    ~AWSFileDownloader();

    // progress gets the fraction done in [0, 1] every 250 ms and returns false to cancel.
    bool download(std::string bucket, std::string key, std::string localPath,
                  std::function<bool(float)> progress = {});

private:
    std::string m_region;
    std::string m_accessKeyId;
    std::string m_secretAccessKey;
    std::string m_sessionToken;
};

} // namespace zovuvov
