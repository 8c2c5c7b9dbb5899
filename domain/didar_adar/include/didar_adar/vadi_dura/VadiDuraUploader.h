#pragma once

#include "didar_adar/vadi_dura/RunRecords.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>

namespace cloud::entities {
class CloudChannel;
}
namespace cloud::interfaces {
class AuthenticationProviderInterface;
}

namespace didar_adar::vadi_dura {

// Uploads one contributed run at a time: the signed labels information to the dataset service
// ("Deployment"/"VadiDuraHost"), then per cell two presigned forms and the cell's data TIFF and PNG
// posted to the object storage. Files that already went up are not sent again. Lives on its
// manager's thread.
class VadiDuraUploader : public QObject {
    Q_OBJECT
public:
    // No parent: the manager adopts it.
    explicit VadiDuraUploader(std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> provider);
    ~VadiDuraUploader() override;

    void uploadRunInput(const DidarAdarRunInput& run);

signals:
    void uploadFinished(QUuid runId, bool success);
    void uploadFailedPermanently(QUuid runId);
    void stateChanged(QUuid runId, QUuid cellId, didar_adar::vadi_dura::VadiDuraUploadingInformation information);
    void notifyExpirationDate(QUuid runId, QDateTime expirationDate);

private:
    static constexpr int kAttempts = 3;
    // Cells whose requests are in flight at once: starting every cell of a large run together
    // opened that many files and sockets at once and failed the upload on the descriptor limit.
    static constexpr int kCellsInFlight = 16;

    friend struct VadiDuraUploaderTestAccess;
    using JsonCallback = std::function<void(bool, QJsonObject)>;
    struct CellRun;

    // The labels information of a run as the dataset service takes it, without its signature: the
    // run's metadata and, per wanted ("pos_labels") and not-wanted ("neg_labels") cell, its footprint
    // as GeoJSON text and the digests of its two files.
    static QJsonObject createLabelsInformation(const DidarAdarRunInput& run);
    // The SHA-256 digest of the whole file in standard base64; empty (logged) when it cannot be read.
    static QString fileSha256Base64(const QString& path);
    // The forms of a presigned reply as a cell's upload state; nothing marked as uploaded.
    static VadiDuraUploadingInformation parseUploadingInformation(const QJsonObject& presigned);

    bool checkRequiredFiles(const DidarAdarRunInput& run) const;
    void tryToUploadLabelList(const DidarAdarRunInput& run, int attempt);
    void uploadLabelList(const DidarAdarRunInput& run, JsonCallback callback);
    void uploadAllCells(const DidarAdarRunInput& run);
    void startNextCells(const std::shared_ptr<CellRun>& cells);
    void uploadCell(const DidarAdarSelectedCell& cell, const std::shared_ptr<CellRun>& cells);
    void tryToRequestPresignedUrls(const QUuid& cellId, int attempt, JsonCallback callback);
    void requestPresignedUrls(const QUuid& cellId, JsonCallback callback);
    void uploadFileWithAwsFields(const QString& path, const QUrl& url, const QJsonObject& fields,
                                 std::function<void(bool)> callback);
    // One file (or, with `files`, that many) of a cell ended; the last one ends the upload.
    void recordFiles(const std::shared_ptr<CellRun>& cells, bool success, int files = 1);

    std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> provider;
    cloud::entities::CloudChannel* apiChannel = nullptr;
    cloud::entities::CloudChannel* storageChannel = nullptr;
};

} // namespace didar_adar::vadi_dura

Q_DECLARE_METATYPE(didar_adar::vadi_dura::VadiDuraUploadingInformation)
