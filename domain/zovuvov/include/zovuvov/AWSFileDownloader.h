#pragma once

#include "zovuvov/SigV4.h"

#include <QString>

#include <functional>
#include <string>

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
