/*
 * Uploads one run in two stages: first the signed labels information, then the TIFF and PNG of
 * each cell. The first stage is skipped when the run says it is already done. For each cell a pair
 * of presigned upload forms is requested, and its files are posted to storage with them, several
 * cells at a time. All work is asynchronous: callbacks carry the run, cell or batch along and
 * check that the uploader still exists. An upload ends in one of two signals, finished with a
 * success flag, or failed permanently, and the receiver decides about retries.
 */
#include "didar_adar/vadi_dura/VadiDuraUploader.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/UserInfo.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "core/UploadAttemptTracker.h"
#include "didar_adar/utils/UploadProtocol.h"
#include "didar_adar/vadi_dura/LabelsInformation.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrlQuery>

#include <cmath>

namespace didar_adar::vadi_dura {

namespace {

constexpr const char* kLog = "VadiDuraUploader: ";
const upload::RequestMessages kLabelsMessages{kLog, "Failed to upload labels information", "Failed to extract server reply.",
                                              "Failed to get the user ID to sign the labels information with"};
const upload::RequestMessages kPresignedMessages{kLog, "Failed to request presigned Urls", "Failed to extract server reply."};

QString plain(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }
// Log lines show ids with braces; the wire carries them without.
std::string idText(const QUuid& id) { return id.toString().toStdString(); }

// {"coordinates":[[[lng,lat],...]],"type":"Polygon"} of the outer ring of the first polygon.
QString cellGeoJson(const DidarAdarSelectedCell& cell)
{
    // GeoJSON puts the longitude first, so a vertex at latitude 10 and longitude 20 is written as
    // [20,10]. A cell without geometry gives a polygon with one empty ring.
    QJsonArray ring;
    if (!cell.geometry.parts.empty())
        for (const auto& point : cell.geometry.parts.front().outer)
            ring.append(QJsonArray{point.longitude, point.latitude});
    QJsonArray rings;
    rings.append(ring);
    const QJsonObject polygon{{"type", "Polygon"}, {"coordinates", rings}};
    return QString::fromUtf8(QJsonDocument(polygon).toJson(QJsonDocument::Compact));
}

int pendingFiles(const DidarAdarSelectedCell& cell)
{
    // Gives 0, 1 or 2. A cell whose TIFF is stored but whose PNG is not counts 1.
    return (cell.uploadingInformation.tiffLoaded ? 0 : 1) + (cell.uploadingInformation.rgbLoaded ? 0 : 1);
}

// Doubles sent to the dataset service: within 1e-9 of a whole number k they are sent as k + 1e-9.
double adjustedNumber(double value)
{
    // For example, 250 is sent as 250.000000001, while 0.3 is 0.3 away from the nearest whole
    // number and is sent unchanged.
    const double whole = std::round(value);
    return std::fabs(value - whole) < 1e-9 ? whole + 1e-9 : value;
}

} // namespace

// The cells of one upload still to be sent: those waiting, how many are in flight, and the
// tracker counting files.
struct VadiDuraUploader::CellRun : upload::UploadBatch<DidarAdarSelectedCell> {
    using UploadBatch::UploadBatch;
};


QString VadiDuraUploader::fileSha256Base64(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to open file " << path.toStdString();
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The file is read through the hash in pieces, not loaded whole. The end of the file is
    // checked as well, so a hash over only part of the file is not returned.
    if (!hash.addData(&file) || !file.atEnd()) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to generate hash for file " << path.toStdString();
        return {};
    }
    // The 32 bytes of the hash become 44 characters of Base64.
    return QString::fromLatin1(hash.result().toBase64());
}

QJsonObject VadiDuraUploader::createLabelsInformation(const DidarAdarRunInput& run)
{
    const VadiDuraMetadata& m = run.metadata;
    QJsonObject positive, negative;
    for (const DidarAdarSelectedCell& cell : run.selectedCells) {
        // Cell type 0 goes to the positive labels and 1 to the negative ones. Cells of any other
        // type are left out of the document.
        if (cell.cellType != 0 && cell.cellType != 1)
            continue;
        // The hashes are taken from the files as they are now, so the label files must not change
        // between this step and their upload. A file that cannot be read puts an empty text here.
        // The member names are also those labelsInformationSignature() reads; renaming one here
        // alone would sign an empty text in its place.
        const QJsonObject entry{{"geo_json", cellGeoJson(cell)},
                                {"data_tiff_sha256_base64", fileSha256Base64(cell.tiffPath)},
                                {"rgb_png_sha256_base64", fileSha256Base64(cell.rgbPath)}};
        (cell.cellType == 0 ? positive : negative).insert(plain(cell.objectId), entry);
    }
    // Two versions are sent: app_version was recorded when the run was made, upload_app_version is
    // that of the program now uploading. They differ when a stored run is sent after an update.
    return QJsonObject{
        {"id", plain(run.objectId())},
        {"layer_id", plain(m.layerId)},
        {"layer_name", m.layerName},
        {"project_name", m.projectName},
        {"annotation_name", m.annotationName},
        {"search_term", m.searchTerm},
        {"app_version", m.appVersion},
        {"opt_in_app_version", m.optInAppVersion},
        {"opt_in_app_language", m.optInAppLanguage},
        {"upload_app_version", QCoreApplication::applicationVersion()},
        {"layer_size_in_square_meters", adjustedNumber(m.layerSize)},
        {"layer_acquisition_time", m.acquisitionTime ? QJsonValue(*m.acquisitionTime) : QJsonValue(QJsonValue::Null)},
        {"gsd_in_meters_per_pixel", adjustedNumber(m.gsd)},
        {"data_tiff_band_names", QJsonArray::fromStringList(m.bandNames)},
        {"pos_labels", positive},
        {"neg_labels", negative},
    };
}

VadiDuraUploadingInformation VadiDuraUploader::parseUploadingInformation(const QJsonObject& presigned)
{
    // A missing form gives an empty URL and no fields; this is not reported here.
    const QJsonObject tiff = presigned.value("presigned_post_request_data_tiff").toObject();
    const QJsonObject png = presigned.value("presigned_post_request_rgb_png").toObject();
    VadiDuraUploadingInformation information;
    information.tiffPath = QUrl(tiff.value("url").toString());
    information.tiffFields = tiff.value("fields").toObject();
    information.rgbPath = QUrl(png.value("url").toString());
    information.rgbFields = png.value("fields").toObject();
    return information;
}

VadiDuraUploader::VadiDuraUploader(std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> provider_)
    : provider(std::move(provider_))
{
    qRegisterMetaType<didar_adar::vadi_dura::VadiDuraUploadingInformation>();
    const upload::UploadChannels channels = upload::createUploadChannels(provider.get(), this);
    apiChannel = channels.api;
    storageChannel = channels.storage;
}

VadiDuraUploader::~VadiDuraUploader() = default;

void VadiDuraUploader::uploadRunInput(const DidarAdarRunInput& run)
{
    CORV_LOG(corv::log::Debug) << kLog << "Start upload for run input with id=" << idText(run.objectId());
    // A missing file cannot come back by waiting, so the run fails for good. This is decided
    // before the owner is checked.
    if (!checkRequiredFiles(run)) {
        CORV_LOG(corv::log::Error) << kLog << "Upload aborted for run input id=" << idText(run.objectId())
                                   << " - one or more required files are missing. Dataset will be deleted.";
        emit uploadFailedPermanently(run.objectId());
        return;
    }
    // Unlike a missing file, a wrong or absent user may change, so the run is reported as
    // unfinished and not as permanently failed.
    if (!run.isOwnedBy(cloud::entities::UserInfo::fromSettings().uuid())) {
        CORV_LOG(corv::log::Error) << kLog << "The creator of run input id=" << idText(run.objectId())
                                   << " is no longer logged in";
        emit uploadFinished(run.objectId(), false);
        return;
    }
    // The mark is set once the service has accepted the labels information, so a retried run
    // continues with its files.
    if (run.isCellGeometryUploaded)
        uploadAllCells(run);
    else
        tryToUploadLabelList(run, 1);
}

bool VadiDuraUploader::checkRequiredFiles(const DidarAdarRunInput& run) const
{
    // The loop does not stop at the first gap, so the log names each missing file. Files already
    // uploaded must exist too; they stay on disk until the whole run is cleared.
    bool complete = true;
    for (const DidarAdarSelectedCell& cell : run.selectedCells) {
        if (cell.tiffPath.isEmpty() || !QFile::exists(cell.tiffPath)) {
            CORV_LOG(corv::log::Error) << kLog << "TIFF file missing for cell " << idText(cell.objectId) << ": "
                                       << cell.tiffPath.toStdString();
            complete = false;
        }
        if (cell.rgbPath.isEmpty() || !QFile::exists(cell.rgbPath)) {
            CORV_LOG(corv::log::Error) << kLog << "RGB file missing for cell " << idText(cell.objectId) << ": "
                                       << cell.rgbPath.toStdString();
            complete = false;
        }
    }
    return complete;
}

void VadiDuraUploader::tryToUploadLabelList(const DidarAdarRunInput& run, int attempt)
{
    // The reply may arrive after the uploader is gone, so the callback holds a guarded pointer. It
    // also holds its own copy of the run, as the caller's may have been reset by then.
    QPointer<VadiDuraUploader> self(this);
    uploadLabelList(run, [self, run, attempt](bool ok, QJsonObject reply) {
        if (!self)
            return;
        if (!ok) {
            // Attempts are counted from 1, so kAttempts is the total number of tries, not the
            // number of repeats. The next try starts at once, without a delay.
            if (attempt < kAttempts)
                self->tryToUploadLabelList(run, attempt + 1);
            else
                emit self->uploadFinished(run.objectId(), false);
            return;
        }
        // The reply gives a duration, not a date: 3600 seconds received at 12:00 UTC set the
        // expiration to 13:00 UTC. The signal goes out before the cells start, so the run is
        // marked as accepted before any file state is stored.
        const qint64 seconds = upload::wholeSeconds(reply.value("time_for_upload_in_seconds"));
        emit self->notifyExpirationDate(run.objectId(), QDateTime::currentDateTimeUtc().addSecs(seconds));
        self->uploadAllCells(run);
    });
}

void VadiDuraUploader::uploadLabelList(const DidarAdarRunInput& run, JsonCallback callback)
{
    const QString url = cloud::helpers::vadiDuraDatasetsUrl();
    const QByteArray key = VadiDuraServiceSettings::signingKey();
    if (key.isEmpty()) {
        // Nothing unsigned (or signed under the empty key) is sent: the labels step fails with
        // its reason instead.
        CORV_LOG(corv::log::Error) << kLog << "No signing key is configured; the labels information is not sent";
        // The callback runs before this method returns, so the remaining attempts pass at once and
        // the upload ends as unfinished, to be tried again later.
        callback(false, {});
        return;
    }
    upload::postSignedJson(
        provider.get(), apiChannel, this, QUrl(url),
        [run](const QString& userId) {
            // The body is built only when the user id is known, because the id is part of the
            // signature. The signature is added under a member it does not cover itself.
            QJsonObject body = createLabelsInformation(run);
            body.insert("sun_intensity_hash", labelsInformationSignature(body, userId));
            return body;
        },
        kLabelsMessages, std::move(callback));
}

void VadiDuraUploader::uploadAllCells(const DidarAdarRunInput& run)
{
    // The batch counts files, not cells. Three cells with one TIFF already stored make 5 files,
    // and the upload is over when 5 results are recorded.
    int files = 0;
    for (const DidarAdarSelectedCell& cell : run.selectedCells)
        files += pendingFiles(cell);
    // This happens when all files were stored earlier, or when the run has no cells. Without this
    // exit no result would ever come in, and the upload would never end.
    if (files == 0) {
        CORV_LOG(corv::log::Info) << kLog << "Nothing left to upload for run input id=" << idText(run.objectId());
        emit uploadFinished(run.objectId(), true);
        return;
    }
    // The batch is shared by the callbacks of its cells and lives as long as one of them still
    // needs it.
    auto cells = std::make_shared<CellRun>(files);
    cells->id = run.objectId();
    for (const DidarAdarSelectedCell& cell : run.selectedCells)
        if (pendingFiles(cell) > 0)
            cells->waiting.push_back(cell);
    startNextCells(cells);
}

void VadiDuraUploader::startNextCells(const std::shared_ptr<CellRun>& cells)
{
    // Called at the start and again after each recorded result, so a cell that has ended makes
    // room for the next waiting one.
    cells->startNext(kCellsInFlight, [this, &cells](const DidarAdarSelectedCell& cell) { uploadCell(cell, cells); });
}

void VadiDuraUploader::uploadCell(const DidarAdarSelectedCell& cell, const std::shared_ptr<CellRun>& cells)
{
    QPointer<VadiDuraUploader> self(this);
    tryToRequestPresignedUrls(cell.objectId, 1, [self, cell, cells](bool ok, QJsonObject reply) {
        if (!self)
            return;
        if (!ok) {
            // Without forms neither file can be sent, so all pending files of the cell are
            // recorded as failed at once. Leaving them out would keep the batch from reaching its
            // total. The place is freed first, since recordFiles() starts the next cells.
            --cells->inFlight;
            self->recordFiles(cells, false, pendingFiles(cell));
            return;
        }
        const VadiDuraUploadingInformation forms = parseUploadingInformation(reply);
        // The cell leaves the in-flight count when its last file ended.
        auto left = std::make_shared<int>(pendingFiles(cell));
        // Runs once for each file sent. The counter is shared by both file callbacks and starts at
        // 1 or 2, because cells with nothing pending are not put in the batch.
        const auto fileDone = [self, cell, cells, left](bool tiff, bool success) {
            if (!self)
                return;
            VadiDuraUploadingInformation state = cell.uploadingInformation;
            (tiff ? state.tiffLoaded : state.rgbLoaded) = success;
            // The state starts from the flags the cell had at the beginning and changes only the
            // one for this file. The receiver has to merge it with what it already knows.
            emit self->stateChanged(cells->id, cell.objectId, state);
            // The place is freed before the result is recorded; otherwise the call below would
            // still count this cell and not start another in its stead.
            if (--*left == 0)
                --cells->inFlight;
            self->recordFiles(cells, success);
        };
        // A file stored in an earlier attempt is not sent again. The condition matches
        // pendingFiles(), so the counter above fits the number of posts.
        if (!cell.uploadingInformation.tiffLoaded)
            self->uploadFileWithAwsFields(cell.tiffPath, forms.tiffPath, forms.tiffFields,
                                          [fileDone](bool success) { fileDone(true, success); });
        if (!cell.uploadingInformation.rgbLoaded)
            self->uploadFileWithAwsFields(cell.rgbPath, forms.rgbPath, forms.rgbFields,
                                          [fileDone](bool success) { fileDone(false, success); });
    });
}

void VadiDuraUploader::recordFiles(const std::shared_ptr<CellRun>& cells, bool success, int files)
{
    bool last = false;
    // recordAttempt() stands on the left of the || so that it runs for each file. The other way
    // round, it would be skipped once last is true.
    for (int i = 0; i < files; ++i)
        last = cells->tracker.recordAttempt(success) || last;
    if (last) {
        // The end is reported only after all files have a result, so one failed file does not stop
        // the others. They are then stored, and a retry has less to send.
        emit uploadFinished(cells->id, cells->tracker.allSucceeded());
        return;
    }
    startNextCells(cells);
}

void VadiDuraUploader::tryToRequestPresignedUrls(const QUuid& cellId, int attempt, JsonCallback callback)
{
    QPointer<VadiDuraUploader> self(this);
    requestPresignedUrls(cellId, [self, cellId, attempt, callback = std::move(callback)](bool ok, QJsonObject reply) {
        if (!self)
            return;
        // The caller hears only the final result: the first success, or the failure of the last
        // attempt.
        if (ok || attempt >= kAttempts)
            callback(ok, std::move(reply));
        else
            self->tryToRequestPresignedUrls(cellId, attempt + 1, std::move(callback));
    });
}

void VadiDuraUploader::requestPresignedUrls(const QUuid& cellId, JsonCallback callback)
{
    QUrl url(cloud::helpers::vadiDuraPresignedLabelUrl());
    QUrlQuery query;
    // The id is sent without braces, in the same form as the label keys in the labels information.
    query.addQueryItem(QStringLiteral("id"), plain(cellId));
    url.setQuery(query);
    upload::getJson(apiChannel, this, url, kPresignedMessages, std::move(callback));
}

void VadiDuraUploader::uploadFileWithAwsFields(const QString& path, const QUrl& url, const QJsonObject& fields,
                                               std::function<void(bool)> callback)
{
    // The fields are never logged.
    upload::postForm(storageChannel, this, path, url, fields, {kLog, "Uploaded file ", "Failed to upload file "},
                     std::move(callback));
}

} // namespace didar_adar::vadi_dura
