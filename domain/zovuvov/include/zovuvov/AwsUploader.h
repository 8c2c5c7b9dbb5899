#pragma once

#include "zovuvov/SigV4.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

// Uploads one local file to one S3 object key with temporary credentials, signed with Signature
// Version 4 (session token, UNSIGNED-PAYLOAD), over Qt Network in the thread that created it
// (which must run an event loop). A file below the part size goes in one PUT; a larger one as a
// multipart upload whose parts are read from the file one at a time, at most 10 in flight and at
// most 550 MiB of part buffers.
// Progress and the end are reported on the uploader's thread, the end exactly once.
// It signs and sends its requests itself because the platform has no packaged AWS SDK for C++.
class AwsUploader : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString accessKey;
        QString secretKey;
        QString sessionToken;
        QString region;
        QString bucket;
        QString objectKey;
        QString localFilePath;
        bool accelerated = false;
        QString endpointOverride;
        std::function<bool(float)> progress;
        std::function<void(bool)> finished;
    };

    explicit AwsUploader(Settings settings);
    ~AwsUploader() override;

    // Starts the transfer; nothing when one exists already.
    void upload();

public slots:
    // Aborts the running requests and reports false once; nothing before upload. The requests run
    // on this thread's event loop, so waiting here for their end would never return.
    void cancel();

signals:
    void aboutToFinish(bool succeeded);
    void finished();

private slots:
    void onAboutToFinish(bool succeeded);

private:
    // Tests check where the requests of given settings go.
    friend struct AwsUploaderProbe;

    static constexpr qint64 kPartSize = 52428800;          // 50 MiB
    static constexpr qint64 kMaxBufferBytes = 576716800;   // 550 MiB
    static constexpr int kMaxPartsInFlight = 10;
    static constexpr int kRequestTimeoutMs = 10000;

    // Where requests go for these settings: for a bucket that is not accelerated the regional
    // endpoint (or the "Deployment"/"S3Endpoint" storage, path style, when that is set); for an
    // accelerated one the endpoint override (https only, http only on loopback) or the global
    // acceleration endpoint.
    zovuvov::S3Endpoint endpoint() const;

    // The network access and where its requests go; the end is reported once from here on.
    void setupClient();
    // The part layout of the file (one PUT below the part size, parts above); false when the
    // transfer cannot start, which is then reported as a failure.
    bool setupTransferConfig();

    QNetworkReply* send(const QByteArray& method, const QList<QPair<QByteArray, QByteArray>>& query,
                        const QByteArray& body, QFile* file = nullptr);
    void putWhole();
    void createMultipart();
    void sendMoreParts();
    void completeMultipart();
    void fail(const QString& reason);
    void stop();
    void reportProgress();
    void tearDown();

    Settings settings;
    zovuvov::S3Endpoint target;
    std::unique_ptr<QNetworkAccessManager> manager;
    QFile* file = nullptr;  // owned by the manager
    bool started = false;
    std::atomic_bool finishedFlag{false};
    bool ending = false;
    qint64 fileSize = 0;
    QByteArray uploadId;
    int partCount = 0;
    int nextPart = 1;
    std::map<int, QByteArray> etags;
    QHash<QNetworkReply*, qint64> sentBytes;  // bytes of running requests that went out
    qint64 doneBytes = 0;                     // bytes of parts that were stored
    qint64 bufferedBytes = 0;
    qint64 reportedBytes = 0;
    QList<QPointer<QNetworkReply>> running;
};
