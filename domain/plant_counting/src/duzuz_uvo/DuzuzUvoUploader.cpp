/*
 * Uploads a dataset in two stages, the signed metadata first and then the tiles, and reports the
 * end through uploadFinished. Requests answer through callbacks, and the functions whose names
 * begin with tryTo repeat a request until it works or kAttempts is reached. The tiles of one
 * upload share a TileRun, which the callbacks keep alive. A tile gets its upload forms, posts its
 * TIFF and then its PNG, and its end makes room for the next waiting tile. The callbacks hold the
 * uploader by a guarded pointer and do nothing once it is gone.
 */
#include "plant_counting/duzuz_uvo/DuzuzUvoUploader.h"
#include "DuzuzUvoSignature.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/UserInfo.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"
#include "didar_adar/utils/UploadProtocol.h"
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
// Saved settings are found under this name; with another one the stored address and key would no
// longer be found.
const QString kGroup = QStringLiteral("DuzuzUvoService");

// This bare form of 36 characters goes into the signature and the tile query, so it is part of
// what the server gets; the braced form below serves the log.
QString plain(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }
std::string braced(const QUuid& id) { return id.toString().toStdString(); }

} // namespace

// The tiles of one upload: those waiting, how many are in flight, and the tracker.
struct DuzuzUvoUploader::TileRun : upload::UploadBatch<DuzuzUvoTile> {
    using UploadBatch::UploadBatch;
};

// Read anew for each request to the service, so a change applies from the next one. Paths that
// begin with a slash are appended to it as they are, so the value should end without one.
QString DuzuzUvoServiceSettings::baseUrl()
{
    return common::helpers::SettingsBase().value(kGroup, QStringLiteral("BaseUrl")).toString();
}

void DuzuzUvoServiceSettings::setBaseUrl(const QString& url)
{
    common::helpers::SettingsBase().setValue(kGroup, QStringLiteral("BaseUrl"), url);
}

// Gives the 32 raw key bytes, or an empty array when no usable key is stored. fromHex() skips
// characters that are not hex digits, so both lengths are tested: 64 characters with 2 bad ones
// among them leave 62 digits, thus 31 bytes, and are refused.
QByteArray DuzuzUvoServiceSettings::signingKey()
{
    const QByteArray stored = common::helpers::SettingsBase().value(kGroup, QStringLiteral("SigningKey")).toByteArray();
    if (stored.isEmpty())
        return {};
    const QByteArray hex = EncryptionUtils::decrypt(stored);
    const QByteArray key = QByteArray::fromHex(hex);
    return hex.size() == 64 && key.size() == 32 ? key : QByteArray();
}

// An empty text deletes the entry. Other text is encrypted and stored without a check of its form;
// signingKey() makes that check on reading.
void DuzuzUvoServiceSettings::setSigningKey(const QString& hexDigits)
{
    common::helpers::SettingsBase settings;
    if (hexDigits.isEmpty())
        settings.remove(kGroup, QStringLiteral("SigningKey"));
    else
        settings.setValue(kGroup, QStringLiteral("SigningKey"), EncryptionUtils::encrypt(hexDigits.toLatin1()));
}

// The separator keeps neighbouring fields apart, so that "ab", "c" and "a", "bc" do not sign
// alike. A dataset of 2 tiles gives 2 + 2 * 4 = 10 parts. An empty key is not refused here; the
// caller has to test for it first.
QString signDataset(const DuzuzUvoDataset& dataset, const QString& userId, const QByteArray& key)
{
    QStringList parts{plain(dataset.id), userId};
    QList<const DuzuzUvoTile*> tiles;
    QStringList ids;
    // Pointers spare copying the tiles; they stay valid because the dataset is not changed here.
    for (auto it = dataset.tiles.cbegin(); it != dataset.tiles.cend(); ++it)
        tiles.append(&it.value());
    // The container's own order need not be that of the id texts, and another order would give
    // another signature.
    std::sort(tiles.begin(), tiles.end(), [&dataset](const DuzuzUvoTile* a, const DuzuzUvoTile* b) {
        Q_UNUSED(dataset);
        return plain(a->id) < plain(b->id);
    });
    for (const DuzuzUvoTile* tile : std::as_const(tiles))
        parts << plain(tile->id) << tile->data_tiff_sha256_base64 << tile->rgb_png_sha256_base64 << tile->geo_json;
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(parts.join(QChar(0x1F)).toUtf8(), key, QCryptographicHash::Sha256).toHex());
}

QString userIdFromToken(const QString& token) { return cloud::helpers::userIdFromAccessToken(token); }

DuzuzUvoUploader::DuzuzUvoUploader(std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> provider_,
                                   QObject* parent)
    : QObject(parent), provider(std::move(provider_))
{
    // provider_ has been moved into the member by now, so the member is used. JSON requests go
    // through one channel and file posts through the other.
    const upload::UploadChannels channels = upload::createUploadChannels(provider.get(), this);
    apiChannel = channels.api;
    storageChannel = channels.storage;
}

DuzuzUvoUploader::~DuzuzUvoUploader() = default;

// Makes the checks that need no request first. Both refusals emit uploadFinished before this
// function returns, so the receiver must be connected before the call.
void DuzuzUvoUploader::uploadDataset(const DuzuzUvoDataset& dataset)
{
    CORV_LOG(corv::log::Info) << kLog << "Starting upload for dataset: " << braced(dataset.id);
    if (!dataset.validateCropTexts()) {
        CORV_LOG(corv::log::Error) << kLog << "Dataset validation failed - crop field constraints not satisfied";
        emit uploadFinished(dataset.id, false);
        return;
    }
    // The logged-in user can have changed since the dataset was made, and an upload has to come
    // from its creator.
    if (!dataset.isOwnedBy(cloud::entities::UserInfo::fromSettings().uuid())) {
        CORV_LOG(corv::log::Error) << kLog << "The dataset's creator is no longer logged in";
        emit uploadFinished(dataset.id, false);
        return;
    }
    // The functions here read this flag but do not set it, so the caller has to record a finished
    // metadata stage if a later upload is to skip it.
    if (!dataset.is_metadata_uploaded) {
        tryToUploadDatasetMetadata(dataset, 1);
        return;
    }
    CORV_LOG(corv::log::Info) << kLog << "Dataset metadata already uploaded, skipping to tile upload";
    uploadTiles(dataset);
}

// attempt counts from 1 and includes the first try: with kAttempts at 3, failures of tries 1 and 2
// lead to another one, and a failure of try 3 ends the upload. The callback keeps its own copy of
// the dataset because the caller's may be gone when the reply comes. No pause is made between
// tries.
void DuzuzUvoUploader::tryToUploadDatasetMetadata(const DuzuzUvoDataset& dataset, int attempt)
{
    CORV_LOG(corv::log::Debug) << kLog << "Uploading dataset metadata (attempt " << attempt << "/" << kAttempts << ")";
    QPointer<DuzuzUvoUploader> self(this);
    uploadDatasetMetadata(dataset, [self, dataset, attempt](bool ok, QJsonObject reply) {
        if (!self)
            return;
        if (ok) {
            // A reply without the time limit does not stop the upload; the tiles follow either
            // way.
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
    if (key.isEmpty()) {
        // An HMAC under an empty key is no signature: the user's field description (its place,
        // crop and circles) would leave the machine unauthenticated, three times over. Nothing
        // unsigned is sent; the attempt fails here instead.
        CORV_LOG(corv::log::Error) << kLog << "No signing key is configured; the dataset metadata is not sent";
        // Called before this function returns, so the remaining attempts run at once, nested
        // inside this call.
        callback(false, {});
        return;
    }
    upload::postSignedJson(
        provider.get(), apiChannel, this, QUrl(base + QStringLiteral("/v1/datasets")),
        [dataset, key](const QString& userId) {
            // The body can be completed only here, because the signature covers the user id, which
            // arrives as the argument.
            QJsonObject body = dataset.toJson();
            body.insert("upload_app_version", QCoreApplication::applicationVersion());
            body.insert("sun_intensity_hash", signDataset(dataset, userId, key));
            return body;
        },
        {kLog, "Failed to upload dataset metadata", "Failed to parse server reply",
         "Failed to get the user ID to sign the dataset metadata with"},
        std::move(callback));
}

void DuzuzUvoUploader::handleMetadataReply(const QJsonObject& reply, const QUuid& datasetId)
{
    if (!reply.contains("time_for_upload_in_seconds")) {
        CORV_LOG(corv::log::Warning) << kLog << "Server response did not contain time_for_upload_in_seconds";
        return;
    }
    const qint64 seconds = upload::wholeSeconds(reply.value("time_for_upload_in_seconds"));
    // The server gives a duration, which becomes a UTC time counted from the arrival of the reply:
    // 3600 seconds received at 12:00 give 13:00.
    const QDateTime expiration = QDateTime::currentDateTimeUtc().addSecs(seconds);
    emit expirationDateReceived(datasetId, expiration);
    CORV_LOG(corv::log::Debug) << kLog << "Expiration date received: " << expiration.toString(Qt::ISODate).toStdString()
                               << " (" << seconds << " seconds from now)";
}

// Queues the dataset's full tile list, also when the metadata went out in an earlier upload. Tiles
// that arrived back then are sent again if the caller still lists them.
void DuzuzUvoUploader::uploadTiles(const DuzuzUvoDataset& dataset)
{
    CORV_LOG(corv::log::Debug) << kLog << "Uploading " << dataset.tiles.size() << " tiles";
    // No tile would report back in this case, so the end has to be signalled at once.
    if (dataset.tiles.isEmpty()) {
        emit uploadFinished(dataset.id, true);
        return;
    }
    // The total lets the tracker recognise the last report. The callbacks share ownership of the
    // run, which outlives this function through them.
    auto run = std::make_shared<TileRun>(static_cast<int>(dataset.tiles.size()));
    run->id = dataset.id;
    for (const DuzuzUvoTile& tile : dataset.tiles)
        run->waiting.push_back(tile);
    startNextTiles(run);
}

// Fills the free places, up to kTilesInFlight, from the waiting tiles. It is called at the start
// and again after each finished tile but the last.
void DuzuzUvoUploader::startNextTiles(const std::shared_ptr<TileRun>& run)
{
    run->startNext(kTilesInFlight, [this, &run](const DuzuzUvoTile& tile) { uploadTile(run->id, tile.id, tile, run); });
}

// While the uploader exists, each path from here has to end in exactly one onTileUploadFinished().
// Without it the tile would keep its place and the upload would not reach its end; a second call
// would count the tile twice.
void DuzuzUvoUploader::uploadTile(const QUuid& datasetId, const QUuid& tileId, const DuzuzUvoTile& tile,
                                  const std::shared_ptr<TileRun>& run)
{
    QPointer<DuzuzUvoUploader> self(this);
    tryToGetPresignedURLs(tileId, 1, [self, datasetId, tile, run](bool ok, QJsonObject reply) {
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

// The callback gets the final outcome alone, which is a success or the failure of the last
// attempt. Earlier failures are dealt with here.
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
    const QString base = DuzuzUvoServiceSettings::baseUrl();
    CORV_LOG(corv::log::Debug) << kLog << "Getting presigned URLs for tile: " << braced(tileId);
    QUrl url(base + QStringLiteral("/v1/datasets/presigned-post-requests-for-tile"));
    QUrlQuery query;
    // The tile id alone names the tile in this request; the dataset id is not sent.
    query.addQueryItem(QStringLiteral("id"), plain(tileId));
    url.setQuery(query);
    upload::getJson(apiChannel, this, url,
                    {kLog, "Failed to get presigned URLs", "Failed to parse presigned URLs response"},
                    std::move(callback));
}

// Posts the two files one after the other, so a tile has one storage request open at a time, and a
// failed TIFF ends the tile without trying the PNG. Each file has its own count of attempts: with
// kAttempts at 3, a tile makes at most 6 posts.
void DuzuzUvoUploader::uploadTileFiles(const QUuid& datasetId, const DuzuzUvoTile& tile, const QJsonObject& presigned,
                                       const std::shared_ptr<TileRun>& run)
{
    // A form missing from the reply is read as an empty object, with an empty URL and no fields;
    // it is not reported at this point.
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
    CORV_LOG(corv::log::Debug) << kLog << "Uploading to S3 (attempt " << attempt << "/" << kAttempts
                               << "): " << path.toStdString();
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
        // The form got earlier serves every attempt.
        self->tryToUploadToS3(path, url, fields, attempt + 1, callback);
    });
}

void DuzuzUvoUploader::uploadToS3(const QString& path, const QString& url, const QJsonObject& fields,
                                  std::function<void(bool)> callback)
{
    CORV_LOG(corv::log::Debug) << kLog << "Uploading file to S3: " << path.toStdString();
    // Looked up again at each attempt, since the file can disappear in between. A missing file
    // counts as a failed attempt and goes through the same retries as a failed post.
    if (!QFile::exists(path)) {
        CORV_LOG(corv::log::Error) << kLog << "File does not exist: " << path.toStdString();
        callback(false);
        return;
    }
    upload::postForm(storageChannel, this, path, QUrl(url), fields,
                     {kLog, "S3 upload successful for file: ", "S3 upload failed for file: "}, std::move(callback));
}

// The order of the steps matters. The place is freed first, or startNextTiles() would still count
// the finished tile as in flight; the outcome is recorded next, so that the progress figures
// include it. A failed tile does not stop the others: of 5 tiles with 1 failure, 4 report
// progress, and after the fifth report uploadFinished carries false.
void DuzuzUvoUploader::onTileUploadFinished(const QUuid& datasetId, const std::shared_ptr<TileRun>& run, bool success)
{
    --run->inFlight;
    const bool last = run->tracker.recordAttempt(success);
    if (success)
        emit uploadProgress(datasetId, run->tracker.succeededCount(), run->tracker.total());
    // When no tile is waiting any more, this starts nothing, and the tiles still in flight bring
    // the run to its end.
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
