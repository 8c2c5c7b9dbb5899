#pragma once

#include "core/UploadAttemptTracker.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoDataset.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>

#include <deque>
#include <functional>
#include <memory>

namespace cloud::entities {
class CloudChannel;
}
namespace cloud::interfaces {
class AuthenticationProviderInterface;
}

namespace plant_counting::duzuz_uvo {

// The dataset service's settings: its base URL ("DuzuzUvoService"/"BaseUrl") and the 32-byte
// signing key ("DuzuzUvoService"/"SigningKey", 64 hexadecimal digits kept enciphered as every
// sensitive setting is). Both are empty by default: without them nothing is sent.
struct DuzuzUvoServiceSettings {
    static QString baseUrl();
    static void setBaseUrl(const QString& url);
    // The key's 32 bytes; empty when none (or an unreadable one) is stored.
    static QByteArray signingKey();
    static void setSigningKey(const QString& hexDigits);
};

// Uploads one dataset at a time: the signed description to the dataset service, then per tile
// two presigned forms and the tile's data TIFF and PNG posted to the object storage; every
// request is tried up to three times. Lives on its manager's thread.
class DuzuzUvoUploader : public QObject {
    Q_OBJECT
public:
    DuzuzUvoUploader(std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> provider, QObject* parent = nullptr);
    ~DuzuzUvoUploader() override;

    void uploadDataset(const DuzuzUvoDataset& dataset);

signals:
    void uploadFinished(QUuid datasetId, bool success);
    void uploadProgress(QUuid datasetId, int current, int total);
    void expirationDateReceived(QUuid datasetId, QDateTime expirationDate);

private:
    static constexpr int kAttempts = 3;
    // Tiles whose requests are in flight at once. Starting every tile of a large dataset together
    // would open thousands of files and sockets at the same moment and fail the upload on the
    // process's descriptor limit; the waiting tiles start as earlier ones finish.
    static constexpr int kTilesInFlight = 16;

    using JsonCallback = std::function<void(bool, QJsonObject)>;
    struct TileRun;

    void tryToUploadDatasetMetadata(const DuzuzUvoDataset& dataset, int attempt);
    void uploadDatasetMetadata(const DuzuzUvoDataset& dataset, JsonCallback callback);
    void handleMetadataReply(const QJsonObject& reply, const QUuid& datasetId);
    void uploadTiles(const DuzuzUvoDataset& dataset);
    void startNextTiles(const std::shared_ptr<TileRun>& run);
    // The run carries the tile tracker with the tiles still waiting for a free place.
    void uploadTile(const QUuid& datasetId, const QUuid& tileId, const DuzuzUvoTile& tile,
                    const std::shared_ptr<TileRun>& run);
    void tryToGetPresignedURLs(const QUuid& tileId, int attempt, JsonCallback callback);
    void getPresignedURLs(const QUuid& tileId, JsonCallback callback);
    void uploadTileFiles(const QUuid& datasetId, const DuzuzUvoTile& tile, const QJsonObject& presigned,
                         const std::shared_ptr<TileRun>& run);
    void tryToUploadToS3(const QString& path, const QString& url, const QJsonObject& fields, int attempt,
                         std::function<void(bool)> callback);
    void uploadToS3(const QString& path, const QString& url, const QJsonObject& fields, std::function<void(bool)> callback);
    void onTileUploadFinished(const QUuid& datasetId, const std::shared_ptr<TileRun>& run, bool success);

    std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> provider;
    cloud::entities::CloudChannel* apiChannel = nullptr;
    cloud::entities::CloudChannel* storageChannel = nullptr;
};

} // namespace plant_counting::duzuz_uvo
