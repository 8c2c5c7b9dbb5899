#include "plant_counting/duzuz_uvo/DuzuzUvoUploader.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/CloudRequest.h"
#include "cloud/entities/UserInfo.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QUrlQuery>

#include <algorithm>

namespace plant_counting::duzuz_uvo {

namespace {

constexpr const char* kLog = "DuzuzUvoUploader: ";
const QString kGroup = QStringLiteral("DuzuzUvoService");

QString plain(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }
std::string braced(const QUuid& id) { return id.toString().toStdString(); }

// An empty body is an empty object; anything else must be JSON.
bool parseReply(const QByteArray& body, QJsonObject& out)
{
    out = {};
    if (body.trimmed().isEmpty())
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    out = document.object();
    return true;
}

} // namespace

// The tiles of one upload: those waiting, how many are in flight, and the tracker.
struct DuzuzUvoUploader::TileRun {
    QUuid datasetId;
    std::deque<DuzuzUvoTile> waiting;
    int inFlight = 0;
    upload::UploadAttemptTracker tracker;
    explicit TileRun(int total) : tracker(total) {}
};

QString DuzuzUvoServiceSettings::baseUrl()
{
    return common::helpers::SettingsBase().value(kGroup, QStringLiteral("BaseUrl")).toString();
}

void DuzuzUvoServiceSettings::setBaseUrl(const QString& url)
{
    common::helpers::SettingsBase().setValue(kGroup, QStringLiteral("BaseUrl"), url);
}

QByteArray DuzuzUvoServiceSettings::signingKey()
{
    const QByteArray stored = common::helpers::SettingsBase().value(kGroup, QStringLiteral("SigningKey")).toByteArray();
    if (stored.isEmpty())
        return {};
    const QByteArray hex = EncryptionUtils::decrypt(stored);
    const QByteArray key = QByteArray::fromHex(hex);
    return hex.size() == 64 && key.size() == 32 ? key : QByteArray();
}

void DuzuzUvoServiceSettings::setSigningKey(const QString& hexDigits)
{
    common::helpers::SettingsBase settings;
    if (hexDigits.isEmpty())
        settings.remove(kGroup, QStringLiteral("SigningKey"));
    else
        settings.setValue(kGroup, QStringLiteral("SigningKey"), EncryptionUtils::encrypt(hexDigits.toLatin1()));
}

QString signDataset(const DuzuzUvoDataset& dataset, const QString& userId, const QByteArray& key)
{
    QStringList parts{plain(dataset.id), userId};
    QList<const DuzuzUvoTile*> tiles;
    QStringList ids;
    for (auto it = dataset.tiles.cbegin(); it != dataset.tiles.cend(); ++it)
        tiles.append(&it.value());
    std::sort(tiles.begin(), tiles.end(), [&dataset](const DuzuzUvoTile* a, const DuzuzUvoTile* b) {
        Q_UNUSED(dataset);
        return plain(a->id) < plain(b->id);
    });
    for (const DuzuzUvoTile* tile : std::as_const(tiles))
        parts << plain(tile->id) << tile->data_tiff_sha256_base64 << tile->rgb_png_sha256_base64 << tile->geo_json;
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(parts.join(QChar(0x1F)).toUtf8(), key, QCryptographicHash::Sha256).toHex());
}

QString userIdFromToken(const QString& token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return {};
    const QByteArray payload = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    return document.isObject() ? document.object().value("sub").toString() : QString();
}

DuzuzUvoUploader::DuzuzUvoUploader(std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> provider_,
                                   QObject* parent)
    : QObject(parent), provider(std::move(provider_))
{
    apiChannel = new cloud::entities::CloudChannel(provider.get(), true, true);
    apiChannel->setParent(this);
    storageChannel = new cloud::entities::CloudChannel(nullptr, false, true);
    storageChannel->setParent(this);
}

DuzuzUvoUploader::~DuzuzUvoUploader() = default;

void DuzuzUvoUploader::uploadDataset(const DuzuzUvoDataset& dataset)
{
    CORV_LOG(corv::log::Info) << kLog << "Starting upload for dataset: " << braced(dataset.id);
    if (!dataset.validateCropTexts()) {
        CORV_LOG(corv::log::Error) << kLog << "Dataset validation failed - crop field constraints not satisfied";
        emit uploadFinished(dataset.id, false);
        return;
    }
    if (!dataset.isOwnedBy(cloud::entities::UserInfo::fromSettings().uuid())) {
        CORV_LOG(corv::log::Error) << kLog << "The dataset's creator is no longer logged in";
        emit uploadFinished(dataset.id, false);
        return;
    }
    if (!dataset.is_metadata_uploaded) {
        tryToUploadDatasetMetadata(dataset, 1);
        return;
    }
    CORV_LOG(corv::log::Info) << kLog << "Dataset metadata already uploaded, skipping to tile upload";
    uploadTiles(dataset);
}

void DuzuzUvoUploader::tryToUploadDatasetMetadata(const DuzuzUvoDataset& dataset, int attempt)
{
    CORV_LOG(corv::log::Debug) << kLog << "Uploading dataset metadata (attempt " << attempt << "/" << kAttempts << ")";
    QPointer<DuzuzUvoUploader> self(this);
    uploadDatasetMetadata(dataset, [self, dataset, attempt](bool ok, QJsonObject reply) {
        if (!self)
            return;
        if (ok) {
            self->handleMetadataReply(reply, dataset.id);
            CORV_LOG(corv::log::Info) << kLog << "Dataset metadata uploaded successfully";
            self->uploadTiles(dataset);
        } else if (attempt < kAttempts) {
            CORV_LOG(corv::log::Warning) << kLog << "Retrying dataset metadata upload (attempt " << attempt + 1 << "/"
                                         << kAttempts << ")";
            self->tryToUploadDatasetMetadata(dataset, attempt + 1);
        } else {
            CORV_LOG(corv::log::Error) << kLog << "Failed to upload dataset metadata after " << kAttempts << " attempts";
            emit self->uploadFinished(dataset.id, false);
        }
    });
}

void DuzuzUvoUploader::uploadDatasetMetadata(const DuzuzUvoDataset& dataset, JsonCallback callback)
{
    const QString base = DuzuzUvoServiceSettings::baseUrl();
    const QByteArray key = DuzuzUvoServiceSettings::signingKey();
    if (base.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "No dataset service is configured";
        callback(false, {});
        return;
    }
    if (key.isEmpty()) {
        // Nothing unsigned is sent.
        CORV_LOG(corv::log::Error) << kLog << "No signing key is configured; the dataset metadata is not sent";
        callback(false, {});
        return;
    }
    if (!provider) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to get the user ID to sign the dataset metadata with";
        callback(false, {});
        return;
    }
    QPointer<DuzuzUvoUploader> self(this);
    provider->requestAccessToken(this, [self, dataset, callback, base, key](cloud::GenericStatus status, QString token) {
        if (!self)
            return;
        const QString userId = status == cloud::GenericStatus::SUCCESS ? userIdFromToken(token) : QString();
        if (userId.isEmpty()) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to get the user ID to sign the dataset metadata with";
            callback(false, {});
            return;
        }
        QJsonObject body = dataset.toJson();
        body.insert("upload_app_version", QCoreApplication::applicationVersion());
        body.insert("sun_intensity_hash", signDataset(dataset, userId, key));
        auto request = std::make_shared<cloud::entities::CloudRequest>(
            [callback](const cloud::entities::CloudRequest&, cloud::GenericStatus replyStatus, QByteArray replyBody) {
                if (replyStatus != cloud::GenericStatus::SUCCESS) {
                    CORV_LOG(corv::log::Error) << kLog << "Failed to upload dataset metadata";
                    callback(false, {});
                    return;
                }
                QJsonObject reply;
                if (!parseReply(replyBody, reply)) {
                    CORV_LOG(corv::log::Error) << kLog << "Failed to parse server reply";
                    callback(false, {});
                    return;
                }
                callback(true, reply);
            },
            self.data());
        request->method = cloud::entities::CloudRequest::Method::POST;
        request->url = QUrl(base + QStringLiteral("/v1/datasets"));
        request->body = body;
        self->apiChannel->send(request);
    });
}

void DuzuzUvoUploader::handleMetadataReply(const QJsonObject& reply, const QUuid& datasetId)
{
    if (!reply.contains("time_for_upload_in_seconds")) {
        CORV_LOG(corv::log::Warning) << kLog << "Server response did not contain time_for_upload_in_seconds";
        return;
    }
    const double value = reply.value("time_for_upload_in_seconds").toDouble();
    const qint64 seconds = std::floor(value) == value ? static_cast<qint64>(value) : 0;
    const QDateTime expiration = QDateTime::currentDateTimeUtc().addSecs(seconds);
    emit expirationDateReceived(datasetId, expiration);
    CORV_LOG(corv::log::Debug) << kLog << "Expiration date received: " << expiration.toString(Qt::ISODate).toStdString()
                               << " (" << seconds << " seconds from now)";
}

void DuzuzUvoUploader::uploadTiles(const DuzuzUvoDataset& dataset)
{
    CORV_LOG(corv::log::Debug) << kLog << "Uploading " << dataset.tiles.size() << " tiles";
    if (dataset.tiles.isEmpty()) {
        emit uploadFinished(dataset.id, true);
        return;
    }
    auto run = std::make_shared<TileRun>(static_cast<int>(dataset.tiles.size()));
    run->datasetId = dataset.id;
    for (const DuzuzUvoTile& tile : dataset.tiles)
        run->waiting.push_back(tile);
    startNextTiles(run);
}

void DuzuzUvoUploader::startNextTiles(const std::shared_ptr<TileRun>& run)
{
    while (run->inFlight < kTilesInFlight && !run->waiting.empty()) {
        const DuzuzUvoTile tile = run->waiting.front();
        run->waiting.pop_front();
        ++run->inFlight;
        uploadTile(run->datasetId, tile, run);
    }
}

void DuzuzUvoUploader::uploadTile(const QUuid& datasetId, const DuzuzUvoTile& tile, const std::shared_ptr<TileRun>& run)
{
    QPointer<DuzuzUvoUploader> self(this);
    tryToGetPresignedURLs(tile.id, 1, [self, datasetId, tile, run](bool ok, QJsonObject reply) {
        if (!self)
            return;
        if (!ok) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to get presigned URLs for tile after " << kAttempts
                                       << " attempts: " << braced(tile.id);
            self->onTileUploadFinished(datasetId, run, false);
            return;
        }
        self->uploadTileFiles(datasetId, tile, reply, run);
    });
}

void DuzuzUvoUploader::tryToGetPresignedURLs(const QUuid& tileId, int attempt, JsonCallback callback)
{
    CORV_LOG(corv::log::Debug) << kLog << "Getting presigned URLs for tile (attempt " << attempt << "/" << kAttempts
                               << "): " << braced(tileId);
    QPointer<DuzuzUvoUploader> self(this);
    getPresignedURLs(tileId, [self, tileId, attempt, callback](bool ok, QJsonObject reply) {
        if (!self)
            return;
        if (ok || attempt >= kAttempts) {
            callback(ok, reply);
            return;
        }
        CORV_LOG(corv::log::Warning) << kLog << "Retrying presigned URLs request (attempt " << attempt + 1 << "/"
                                     << kAttempts << ")";
        self->tryToGetPresignedURLs(tileId, attempt + 1, callback);
    });
}

void DuzuzUvoUploader::getPresignedURLs(const QUuid& tileId, JsonCallback callback)
{
    CORV_LOG(corv::log::Debug) << kLog << "Getting presigned URLs for tile: " << braced(tileId);
    const QString base = DuzuzUvoServiceSettings::baseUrl();
    if (base.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "No dataset service is configured";
        callback(false, {});
        return;
    }
    auto request = std::make_shared<cloud::entities::CloudRequest>(
        [callback](const cloud::entities::CloudRequest&, cloud::GenericStatus status, QByteArray body) {
            if (status != cloud::GenericStatus::SUCCESS) {
                CORV_LOG(corv::log::Error) << kLog << "Failed to get presigned URLs";
                callback(false, {});
                return;
            }
            QJsonObject reply;
            if (!parseReply(body, reply)) {
                CORV_LOG(corv::log::Error) << kLog << "Failed to parse presigned URLs response";
                callback(false, {});
                return;
            }
            callback(true, reply);
        },
        this);
    QUrl url(base + QStringLiteral("/v1/datasets/presigned-post-requests-for-tile"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), plain(tileId));
    url.setQuery(query);
    request->url = url;
    apiChannel->send(request);
}

void DuzuzUvoUploader::uploadTileFiles(const QUuid& datasetId, const DuzuzUvoTile& tile, const QJsonObject& presigned,
                                       const std::shared_ptr<TileRun>& run)
{
    const QJsonObject tiffForm = presigned.value("presigned_post_request_data_tiff").toObject();
    const QJsonObject pngForm = presigned.value("presigned_post_request_rgb_png").toObject();
    QPointer<DuzuzUvoUploader> self(this);
    tryToUploadToS3(tile.tiff_path, tiffForm.value("url").toString(), tiffForm.value("fields").toObject(), 1,
                    [self, datasetId, tile, pngForm, run](bool tiffOk) {
                        if (!self)
                            return;
                        if (!tiffOk) {
                            CORV_LOG(corv::log::Error) << kLog << "Failed to upload TIFF file after " << kAttempts << " attempts";
                            self->onTileUploadFinished(datasetId, run, false);
                            return;
                        }
                        self->tryToUploadToS3(tile.png_path, pngForm.value("url").toString(),
                                              pngForm.value("fields").toObject(), 1,
                                              [self, datasetId, run](bool pngOk) {
                                                  if (!self)
                                                      return;
                                                  if (!pngOk)
                                                      CORV_LOG(corv::log::Error) << kLog << "Failed to upload PNG file after "
                                                                                 << kAttempts << " attempts";
                                                  self->onTileUploadFinished(datasetId, run, pngOk);
                                              });
                    });
}

void DuzuzUvoUploader::tryToUploadToS3(const QString& path, const QString& url, const QJsonObject& fields, int attempt,
                                       std::function<void(bool)> callback)
{
    CORV_LOG(corv::log::Debug) << kLog << "Uploading to S3 (attempt " << attempt << "/" << kAttempts << "): " << path.toStdString();
    QPointer<DuzuzUvoUploader> self(this);
    uploadToS3(path, url, fields, [self, path, url, fields, attempt, callback](bool ok) {
        if (!self)
            return;
        if (ok || attempt >= kAttempts) {
            callback(ok);
            return;
        }
        CORV_LOG(corv::log::Warning) << kLog << "Retrying S3 upload (attempt " << attempt + 1 << "/" << kAttempts
                                     << "): " << path.toStdString();
        self->tryToUploadToS3(path, url, fields, attempt + 1, callback);
    });
}

void DuzuzUvoUploader::uploadToS3(const QString& path, const QString& url, const QJsonObject& fields,
                                  std::function<void(bool)> callback)
{
    CORV_LOG(corv::log::Debug) << kLog << "Uploading file to S3: " << path.toStdString();
    if (!QFile::exists(path)) {
        CORV_LOG(corv::log::Error) << kLog << "File does not exist: " << path.toStdString();
        callback(false);
        return;
    }
    cloud::entities::MultiPartBody body;
    // QJsonObject keeps its members in name order.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        body.addTextPart(it.key(), it.value().isString() ? it.value().toString().toLatin1() : QByteArray());
    body.addFilePart(path);
    auto request = std::make_shared<cloud::entities::CloudRequest>(
        [callback, path](const cloud::entities::CloudRequest&, cloud::GenericStatus status, QByteArray) {
            if (status != cloud::GenericStatus::SUCCESS) {
                CORV_LOG(corv::log::Error) << kLog << "S3 upload failed for file: " << path.toStdString();
                callback(false);
                return;
            }
            CORV_LOG(corv::log::Debug) << kLog << "S3 upload successful for file: " << path.toStdString();
            callback(true);
        },
        this);
    request->method = cloud::entities::CloudRequest::Method::POST;
    request->url = QUrl(url);
    request->body = body;
    storageChannel->send(request);
}

void DuzuzUvoUploader::onTileUploadFinished(const QUuid& datasetId, const std::shared_ptr<TileRun>& run, bool success)
{
    --run->inFlight;
    const bool last = run->tracker.recordAttempt(success);
    if (success)
        emit uploadProgress(datasetId, run->tracker.succeededCount(), run->tracker.total());
    if (!last) {
        startNextTiles(run);
        return;
    }
    if (run->tracker.allSucceeded())
        CORV_LOG(corv::log::Info) << kLog << "All tiles uploaded successfully";
    else
        CORV_LOG(corv::log::Error) << kLog << "Uploaded " << run->tracker.succeededCount() << " of " << run->tracker.total()
                                   << " tiles";
    emit uploadFinished(datasetId, run->tracker.allSucceeded());
}

} // namespace plant_counting::duzuz_uvo
