#include "plant_counting/duzuz_uvo/DuzuzUvoManager.h"

#include "cloud/entities/UserInfo.h"
#include "core/ApplicationPaths.h"
#include "core/Expiration.h"
#include "login/SessionValidationService.h"
#include "plant_counting/PlantCountingSettings.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoTileFiles.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoUploader.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

namespace plant_counting::duzuz_uvo {

namespace {
constexpr const char* kLog = "DuzuzUvoManager: ";
std::string braced(const QUuid& id) { return id.toString().toStdString(); }
QString storageFolder() { return QDir::cleanPath(ApplicationPaths::tempStoragePath()); }
} // namespace

DuzuzUvoManager::DuzuzUvoManager(std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> authenticationProvider,
                                 login::services::SessionValidationService* sessionValidationService)
    : QObject(nullptr), registry(std::make_shared<DuzuzUvoTileFileRegistry>()), sessionValidationService(sessionValidationService)
{
    qRegisterMetaType<plant_counting::duzuz_uvo::DuzuzUvoDataset>();
    uploader = new DuzuzUvoUploader(std::move(authenticationProvider), this);
    if (!uploader)
        CORV_LOG(corv::log::Error) << kLog << "Uploader not set.";
    connect(uploader, &DuzuzUvoUploader::uploadFinished, this, &DuzuzUvoManager::onUploadFinished,
            Qt::QueuedConnection);
    connect(uploader, &DuzuzUvoUploader::expirationDateReceived, this, &DuzuzUvoManager::onExpirationDateReceived,
            Qt::QueuedConnection);
    connect(this, &DuzuzUvoManager::updateNeeded, this, &DuzuzUvoManager::processQueue);
    if (this->sessionValidationService)
        connect(this->sessionValidationService, &login::services::SessionValidationService::sessionBecameValid, this,
                &DuzuzUvoManager::scheduleUpdate, Qt::QueuedConnection);
}

DuzuzUvoManager::~DuzuzUvoManager() = default;

void DuzuzUvoManager::scheduleUpdate()
{
    QTimer::singleShot(0, this, [this] { emit updateNeeded(); });
}

void DuzuzUvoManager::start()
{
    // start() is called from the GUI thread while the manager lives on its own thread: the loading
    // and the orphan cleaning are posted to the manager's thread, so the queue and the current
    // dataset (which an upload assigns there) are never touched from two threads at once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (started)
                return;
            started = true;
            CORV_LOG(corv::log::Info) << kLog << "Started";
            loadUnfinished();
        },
        Qt::AutoConnection);
}

void DuzuzUvoManager::loadUnfinished()
{
    const QString folder = storageFolder();
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("DuzuzUvo_*.json")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        auto dataset = DuzuzUvoDataset::load(file.absoluteFilePath(), true);
        if (!dataset)
            continue;
        CORV_LOG(corv::log::Debug) << kLog << "Loaded unfinished dataset: " << braced(dataset->id);
        requeueOrExpire(std::make_shared<DuzuzUvoDataset>(std::move(*dataset)));
    }
    cleanOrphanedTiles(folder);
    {
        QMutexLocker lock(&queueMutex);
        CORV_LOG(corv::log::Info) << kLog << "Found " << queue.size() << " unfinished datasets";
    }
    scheduleUpdate();
}

void DuzuzUvoManager::requeueOrExpire(const std::shared_ptr<DuzuzUvoDataset>& dataset)
{
    if (helpers::datetime::isAboutToExpire(dataset->expiration_date, QDateTime::currentDateTimeUtc())) {
        expire(dataset);
        return;
    }
    QMutexLocker lock(&queueMutex);
    queue.append(dataset);
}

void DuzuzUvoManager::expire(const std::shared_ptr<DuzuzUvoDataset>& dataset)
{
    CORV_LOG(corv::log::Error) << kLog << "Dataset about to expire: " << braced(dataset->id);
    emit datasetTimeout(*dataset);
    clearDataset(*dataset);
}

// The tile paths come from the dataset's JSON file, which anything may have edited: only paths of
// tile files inside the storage folder are removed, so a stored path such as "../../Documents/x.tif"
// or an absolute path elsewhere never deletes a file outside that folder.
QStringList DuzuzUvoManager::safeTilePaths(const DuzuzUvoDataset& dataset) const
{
    const QString folder = storageFolder();
    QStringList paths;
    for (const DuzuzUvoTile& tile : dataset.tiles) {
        if (isTileFilePath(folder, tile.tiff_path, QStringLiteral("tif")))
            paths << tile.tiff_path;
        if (isTileFilePath(folder, tile.png_path, QStringLiteral("png")))
            paths << tile.png_path;
    }
    return paths;
}

void DuzuzUvoManager::clearDataset(const DuzuzUvoDataset& dataset)
{
    int removed = 0;
    for (const QString& path : safeTilePaths(dataset))
        removed += QFile::remove(path) ? 1 : 0;
    removed += QFile::remove(storageFolder() + QStringLiteral("/") + dataset.fileName()) ? 1 : 0;
    CORV_LOG(corv::log::Debug) << kLog << "Cleared dataset " << braced(dataset.id) << ": deleted " << removed << " files ("
                               << 2 * dataset.tiles.size() << " tile files + 1 JSON)";
}

void DuzuzUvoManager::discardGenerated(const DuzuzUvoDataset& dataset)
{
    int removed = 0;
    const QStringList paths = safeTilePaths(dataset);
    for (const QString& path : paths)
        removed += QFile::remove(path) ? 1 : 0;
    registry->unregisterFiles(dataset.tileFilePaths());
    CORV_LOG(corv::log::Debug) << kLog << "Discarded generated dataset " << braced(dataset.id) << ": deleted " << removed
                               << " tile files";
}

void DuzuzUvoManager::cleanOrphanedTiles(const QString& folder)
{
    QSet<QString> referenced;
    {
        QMutexLocker lock(&queueMutex);
        for (const std::shared_ptr<DuzuzUvoDataset>& dataset : queue)
            for (const QString& path : dataset->tileFilePaths())
                referenced.insert(path);
    }
    if (currentDataset)
        for (const QString& path : currentDataset->tileFilePaths())
            referenced.insert(path);
    DuzuzUvoOrphanTileCleaner(folder, registry.get()).run(referenced);
}

void DuzuzUvoManager::onGenerationFinished(DuzuzUvoDataset dataset)
{
    CORV_LOG(corv::log::Info) << kLog << "Dataset generation finished: " << braced(dataset.id);
    if (!PlantCountingSettings::instance()->duzuzUvoEnabled()) {
        CORV_LOG(corv::log::Debug) << kLog << "DuzuzUvo disabled, not queuing dataset";
        discardGenerated(dataset);
        return;
    }
    if (!dataset.save(storageFolder())) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to save dataset to storage";
        discardGenerated(dataset);
        return;
    }
    {
        QMutexLocker lock(&queueMutex);
        queue.append(std::make_shared<DuzuzUvoDataset>(dataset));
        CORV_LOG(corv::log::Debug) << kLog << "Dataset queued for upload, queue size: " << queue.size();
    }
    registry->unregisterFiles(dataset.tileFilePaths());
    scheduleUpdate();
}

void DuzuzUvoManager::onDuzuzUvoEnabledChanged() { scheduleUpdate(); }

void DuzuzUvoManager::processQueue()
{
    if (!PlantCountingSettings::instance()->duzuzUvoAvailable())
        return;
    if (uploadInProgress || retryScheduled || sessionCheckInProgress)
        return;
    {
        QMutexLocker lock(&queueMutex);
        if (queue.isEmpty())
            return;
    }
    if (sessionValidationService && login::isAccessTokenExpiringSoon())
        return;
    const QString userId = cloud::entities::UserInfo::fromSettings().uuid();
    if (!anyQueuedOwnedBy(userId)) {
        CORV_LOG(corv::log::Debug) << kLog << "Only datasets of other users are queued";
        return;
    }
    if (sessionValidationService) {
        sessionCheckInProgress.exchange(true);
        sessionValidationService->trySilentRefresh(this, [this, userId](bool valid) {
            sessionCheckInProgress.exchange(false);
            if (valid)
                startNextUpload(userId);
        });
        return;
    }
    startNextUpload(userId);
}

bool DuzuzUvoManager::anyQueuedOwnedBy(const QString& userId)
{
    QMutexLocker lock(&queueMutex);
    for (const std::shared_ptr<DuzuzUvoDataset>& dataset : queue)
        if (dataset->isOwnedBy(userId))
            return true;
    return false;
}

void DuzuzUvoManager::startNextUpload(const QString& userId)
{
    if (uploadInProgress || retryScheduled)
        return;
    {
        QMutexLocker lock(&queueMutex);
        auto it = std::find_if(queue.begin(), queue.end(),
                               [&userId](const std::shared_ptr<DuzuzUvoDataset>& dataset) { return dataset->isOwnedBy(userId); });
        if (it == queue.end())
            return;
        currentDataset = *it;
        queue.erase(it);
    }
    uploadInProgress.exchange(true);
    CORV_LOG(corv::log::Info) << kLog << "Processing dataset: " << braced(currentDataset->id);
    uploader->uploadDataset(*currentDataset);
    scheduleUpdate();
}

void DuzuzUvoManager::onExpirationDateReceived(QUuid datasetId, QDateTime expirationDate)
{
    if (!currentDataset || currentDataset->id != datasetId)
        return;
    CORV_LOG(corv::log::Info) << kLog << "Expiration date received for dataset: " << braced(datasetId) << " - "
                              << expirationDate.toString(Qt::ISODate).toStdString();
    currentDataset->expiration_date = expirationDate;
    currentDataset->is_metadata_uploaded = true;
    currentDataset->save(storageFolder());
}

void DuzuzUvoManager::onUploadFinished(QUuid datasetId, bool success)
{
    if (success) {
        if (currentDataset && currentDataset->id == datasetId) {
            CORV_LOG(corv::log::Info) << kLog << "Dataset uploaded successfully: " << braced(datasetId);
            clearDataset(*currentDataset);
        }
        uploadInProgress.exchange(false);
        scheduleUpdate();
        return;
    }
    CORV_LOG(corv::log::Error) << kLog << "Dataset upload failed: " << braced(datasetId);
    if (retryScheduled.exchange(true))
        return;
    QTimer::singleShot(kRetryDelayMs, this, &DuzuzUvoManager::onRetryTimeout);
}

void DuzuzUvoManager::onRetryTimeout()
{
    retryScheduled.exchange(false);
    if (currentDataset)
        requeueOrExpire(currentDataset);
    uploadInProgress.exchange(false);
    scheduleUpdate();
}

} // namespace plant_counting::duzuz_uvo
