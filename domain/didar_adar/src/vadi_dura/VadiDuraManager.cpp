/*
 * Takes finished runs, saves them, and hands them to the uploader one at a time until each has
 * succeeded, failed for good or expired. A run is either waiting in the queue or held as the
 * current input, and its stored record follows its progress so that a restart can go on from
 * there. Each event ends in a posted update, which looks at the queue again from the event loop.
 * Nothing is taken from the queue before the start has connected that update, and none while an
 * upload runs or a retry is pending.
 */
#include "didar_adar/vadi_dura/VadiDuraManager.h"

#include "cloud/entities/UserInfo.h"
#include "core/Expiration.h"
#include "didar_adar/DidarAdarBackend.h"
#include "didar_adar/DidarAdarSettings.h"
#include "login/SessionValidationService.h"
#include "utils/Log.h"

#include <QFile>
#include <QMetaObject>
#include <QTimer>


namespace didar_adar::vadi_dura {

namespace {
constexpr const char* kLog = "VadiDuraManager: ";
std::string braced(const QUuid& id) { return id.toString().toStdString(); }
} // namespace

VadiDuraManager::VadiDuraManager(std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> provider,
                                 login::services::SessionValidationService* sessionValidation_, QObject* parent)
    : QObject(parent), sessionValidationService(sessionValidation_)
{
    // These types travel as arguments of queued signals, which need them known to the meta-object
    // system to copy them.
    qRegisterMetaType<didar_adar::vadi_dura::DidarAdarRunInput>();
    qRegisterMetaType<didar_adar::vadi_dura::VadiDuraUploadingInformation>();
    uploader = new VadiDuraUploader(std::move(provider));
    uploader->setParent(this);
    // The end signals must be queued. The uploader can emit them from inside uploadRunInput(),
    // which works on a reference to the current input; a direct call would reset that input while
    // the uploader is still using it.
    connect(uploader, &VadiDuraUploader::uploadFinished, this, &VadiDuraManager::onUploadFinished, Qt::QueuedConnection);
    connect(uploader, &VadiDuraUploader::uploadFailedPermanently, this, &VadiDuraManager::onUploadFailedPermanently,
            Qt::QueuedConnection);
    // The queued call carries its own copy of the run, so the report still has its metadata after
    // expire() has cleared the stored run.
    connect(this, &VadiDuraManager::inputTimeout, this,
            [this](const DidarAdarRunInput& run) { reportOutcome(QStringLiteral("TIMEOUT"), run); }, Qt::QueuedConnection);
}

VadiDuraManager::~VadiDuraManager() = default;

int VadiDuraManager::queuedCount() const { return queue.size(); }

void VadiDuraManager::scheduleUpdate()
{
    // The update is posted, not run in place, so the caller finishes first and the queue is never
    // processed in the middle of another handler. Extra updates do no harm, since
    // startNextUpload() returns while an upload is under way.
    QTimer::singleShot(0, this, [this] { emit updateNeeded(); });
}

void VadiDuraManager::start()
{
    // The manager lives on a background thread; its queue, timers and connections are touched on
    // that thread only, so the start is posted there. Running it on the GUI thread would race the
    // upload callbacks on the queue and create timers on a thread the manager does not live on.
    QMetaObject::invokeMethod(this, [this] { startOnOwnThread(); }, Qt::AutoConnection);
}

void VadiDuraManager::startOnOwnThread()
{
    // A second start would double the connections and load the stored runs again.
    if (started)
        return;
    started = true;
    connect(uploader, &VadiDuraUploader::stateChanged, this, &VadiDuraManager::onCellStateChanged);
    connect(uploader, &VadiDuraUploader::notifyExpirationDate, this, &VadiDuraManager::onExpirationDateReceived);
    connect(this, &VadiDuraManager::updateNeeded, this, &VadiDuraManager::processQueue);
    if (sessionValidationService)
        connect(sessionValidationService, &login::services::SessionValidationService::sessionBecameValid, this,
                &VadiDuraManager::updateNeeded, Qt::QueuedConnection);
    // Records that cannot be read are passed by id to the callback and deleted with their files;
    // the readable ones are returned.
    const QList<DidarAdarRunInput> stored =
        JsonObjectStorage::loadAll<DidarAdarRunInput>([this](const QUuid& id) { deleteUnreadableRun(id); });
    for (const DidarAdarRunInput& run : stored) {
        // A run generated before the start is queued already: it is uploaded once.
        const bool queued =
            queue.any([&run](const DidarAdarRunInput& waiting) { return waiting.objectId() == run.objectId(); });
        if (!queued)
            requeueOrExpire(run);
    }
    scheduleUpdate();
}

void VadiDuraManager::deleteUnreadableRun(const QUuid& id)
{
    // The content of the record is unreadable, so its cells cannot be walked as in clearRun(). The
    // files are found through the id in their names.
    const int files = deleteLabelFiles(id);
    JsonObjectStorage::remove<DidarAdarRunInput>(id);
    CORV_LOG(corv::log::Warning) << kLog << "Deleted unreadable input " << braced(id) << " and " << files << " cell files";
}

void VadiDuraManager::requeueOrExpire(const DidarAdarRunInput& run)
{
    // Both stored runs at the start and failed runs after the retry delay pass here, so neither is
    // queued again once its time is nearly over.
    if (helpers::datetime::isAboutToExpire(run.expirationDate, QDateTime::currentDateTimeUtc())) {
        expire(run);
        return;
    }
    queue.append(run);
}

void VadiDuraManager::expire(const DidarAdarRunInput& run)
{
    CORV_LOG(corv::log::Info) << kLog << "Expired input deleted: " << braced(run.objectId());
    emit inputTimeout(run);
    clearRun(run);
}

void VadiDuraManager::clearRun(const DidarAdarRunInput& run)
{
    // Stored records name only label files of their own run (they are unreadable otherwise).
    for (const DidarAdarSelectedCell& cell : run.selectedCells) {
        // A path that does not belong to the run is left alone on disk, while the record itself is
        // removed in any case.
        if (isLabelFileOfRun(run.objectId(), cell.tiffPath, QStringLiteral("tif")))
            QFile::remove(cell.tiffPath);
        if (isLabelFileOfRun(run.objectId(), cell.rgbPath, QStringLiteral("png")))
            QFile::remove(cell.rgbPath);
    }
    JsonObjectStorage::remove<DidarAdarRunInput>(run.objectId());
}

void VadiDuraManager::reportOutcome(const QString& outcome, const DidarAdarRunInput& run)
{
    const VadiDuraMetadata& m = run.metadata;
    sendVadiDuraDataFinishedEvent(outcome, m.layerSize, m.gsd, static_cast<int>(m.bandNames.size()), m.numberOfCells,
                                  m.positiveLabels, m.negativeLabels, m.positiveEditCount, m.negativeEditCount,
                                  m.areaOfAnnotation, !m.searchTerm.isEmpty(),
                                  static_cast<enums::MagicToolExportType>(m.exportType));
}

void VadiDuraManager::onGenerationFinished(DidarAdarRunInput input)
{
    CORV_LOG(corv::log::Debug) << kLog << "Save and queue new input with id=" << braced(input.objectId());
    // Saving comes before queueing, so a run that is waiting can be loaded again after a restart.
    // It also means that a run arriving before the start is both stored and queued, which the
    // start allows for.
    input.save();
    queue.append(input);
    scheduleUpdate();
}

void VadiDuraManager::onVadiDuraEnabledChanged()
{
    // Only switching on needs an update. After switching off, an upload already running goes on.
    if (DidarAdarSettings::instance()->vadiDuraEnabled())
        scheduleUpdate();
}

void VadiDuraManager::processQueue()
{
    if (!DidarAdarSettings::instance()->vadiDuraAvailable())
        return;
    upload::processUploadQueue(this, schedule, queue, sessionValidationService.data(), kLog, "Only inputs of other users are queued",
                               [this](const QString& userId) { startNextUpload(userId); });
}

void VadiDuraManager::startNextUpload(const QString& userId)
{
    if (schedule.uploadInProgress || schedule.retryScheduled)
        return;
    // Runs of other users stay in the queue until their owner is logged in.
    std::optional<DidarAdarRunInput> next = queue.takeFirstOwnedBy(userId);
    if (!next)
        return;
    // The current input must be set before the upload starts, because the handlers below ignore
    // signals for any other run.
    currentInput = std::move(next);
    schedule.uploadInProgress = true;
    CORV_LOG(corv::log::Debug) << kLog << "Upload in progress for id=" << braced(currentInput->objectId());
    uploader->uploadRunInput(*currentInput);
}

bool VadiDuraManager::isCurrent(const QUuid& runId) const { return currentInput && currentInput->objectId() == runId; }

void VadiDuraManager::onCellStateChanged(QUuid runId, QUuid cellId, VadiDuraUploadingInformation information)
{
    if (!isCurrent(runId))
        return;
    // The uploader sends each state from the cell as it was when its upload began. With both files
    // pending, the TIFF's end brings tiff true, rgb false, and the PNG's end brings tiff false,
    // rgb true. Merging with the stored flags gives true for both.
    for (DidarAdarSelectedCell& cell : currentInput->selectedCells) {
        if (cell.objectId != cellId)
            continue;
        // A file once uploaded stays marked uploaded.
        information.rgbLoaded = information.rgbLoaded || cell.uploadingInformation.rgbLoaded;
        information.tiffLoaded = information.tiffLoaded || cell.uploadingInformation.tiffLoaded;
        cell.uploadingInformation = information;
        // Saved after each file, so a retry or restart sends only what is still missing.
        currentInput->save();
        return;
    }
}

void VadiDuraManager::onExpirationDateReceived(QUuid runId, QDateTime expirationDate)
{
    if (!isCurrent(runId))
        return;
    currentInput->expirationDate = expirationDate;
    // With this mark set, the next attempt skips the labels information and goes straight to the
    // cells.
    currentInput->isCellGeometryUploaded = true;
    currentInput->save();
}

void VadiDuraManager::onUploadFinished(QUuid id, bool done)
{
    schedule.uploadInProgress = false;
    if (done) {
        if (isCurrent(id)) {
            reportOutcome(QStringLiteral("SUCCESS"), *currentInput);
            clearRun(*currentInput);
            currentInput.reset();
        }
        scheduleUpdate();
        return;
    }
    // The run stays current during the delay, keeping its progress, and onRetryTimeout() puts it
    // back.
    schedule.scheduleRetry(this, retryDelayMs, [this] { onRetryTimeout(); });
}

void VadiDuraManager::onUploadFailedPermanently(QUuid id)
{
    schedule.uploadInProgress = false;
    if (isCurrent(id)) {
        CORV_LOG(corv::log::Warning) << kLog << "Upload permanently failed for id=" << braced(id)
                                     << " - clearing stale dataset.";
        // The outcome is reported before the input is reset, since the report reads its metadata.
        // The stored run is removed too, so it is not tried again after a restart.
        reportOutcome(QStringLiteral("PERMANENT_FAILURE"), *currentInput);
        clearRun(*currentInput);
        currentInput.reset();
    }
    scheduleUpdate();
}

void VadiDuraManager::onRetryTimeout()
{
    // The mark must be gone before the posted update runs, or startNextUpload() would refuse to
    // take a run.
    schedule.retryScheduled = false;
    if (currentInput) {
        // The run goes to the end of the queue, so other waiting runs of the user get their turn
        // first.
        requeueOrExpire(*currentInput);
        // The run is back in the queue: keeping it as current too would let a late finish of the
        // old upload clear a run that is waiting to be uploaded again.
        currentInput.reset();
    }
    scheduleUpdate();
}

} // namespace didar_adar::vadi_dura
