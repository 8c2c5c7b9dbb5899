#pragma once

#include "didar_adar/utils/UploadProtocol.h"
#include "didar_adar/vadi_dura/RunRecords.h"
#include "didar_adar/vadi_dura/VadiDuraUploader.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>
#include <optional>

namespace cloud::interfaces {
class AuthenticationProviderInterface;
}
namespace login::services {
class SessionValidationService;
}

namespace didar_adar::vadi_dura {

// The queue of contributed magic tool runs: saved in the temporary storage folder, reloaded at
// start, uploaded one at a time for the signed-in user, retried after a failure, dropped when
// their upload window closes or their files are gone, deleted with their label files once
// uploaded. Runs on a thread of its own.
class VadiDuraManager : public QObject {
    Q_OBJECT
public:
    VadiDuraManager(std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> provider,
                    login::services::SessionValidationService* sessionValidationService, QObject* parent = nullptr);
    ~VadiDuraManager() override;

    // Makes the remaining connections and loads the stored runs, on the manager's own thread
    // (callable from any thread); runs once.
    void start();

signals:
    void updateNeeded();
    void inputTimeout(didar_adar::vadi_dura::DidarAdarRunInput input);

public slots:
    void onGenerationFinished(didar_adar::vadi_dura::DidarAdarRunInput input);
    void onVadiDuraEnabledChanged();

private slots:
    void onUploadFinished(QUuid id, bool done);
    void onUploadFailedPermanently(QUuid id);
    void onRetryTimeout();

private:
    // The tests shorten the retry delay and read the queue's length.
    friend struct VadiDuraManagerTestAccess;
    static constexpr int kRetryDelayMs = 300000;

    int queuedCount() const;
    void startOnOwnThread();
    void deleteUnreadableRun(const QUuid& id);
    void requeueOrExpire(const DidarAdarRunInput& run);
    void expire(const DidarAdarRunInput& run);
    void clearRun(const DidarAdarRunInput& run);
    void reportOutcome(const QString& outcome, const DidarAdarRunInput& run);
    void processQueue();
    void startNextUpload(const QString& userId);
    void onCellStateChanged(QUuid runId, QUuid cellId, didar_adar::vadi_dura::VadiDuraUploadingInformation information);
    void onExpirationDateReceived(QUuid runId, QDateTime expirationDate);
    void scheduleUpdate();
    bool isCurrent(const QUuid& runId) const;

    upload::UploadQueue<DidarAdarRunInput> queue{
        [](const DidarAdarRunInput& run, const QString& userId) { return run.isOwnedBy(userId); }};
    VadiDuraUploader* uploader = nullptr;
    // The run whose upload was started last; none before the first.
    std::optional<DidarAdarRunInput> currentInput;
    upload::UploadSchedule schedule;
    QPointer<login::services::SessionValidationService> sessionValidationService;
    bool started = false;
    int retryDelayMs = kRetryDelayMs;
};

} // namespace didar_adar::vadi_dura
