#pragma once

#include "plant_counting/duzuz_uvo/DuzuzUvoDataset.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <atomic>
#include <memory>

namespace cloud::interfaces {
class AuthenticationProviderInterface;
}
namespace login::services {
class SessionValidationService;
}

namespace plant_counting::duzuz_uvo {

class DuzuzUvoTileFileRegistry;
class DuzuzUvoUploader;

// The queue of shared plant counting datasets: saved in the temporary storage folder, reloaded
// at start, uploaded one at a time for the signed-in user, retried after a failure, dropped when
// their upload window closes, deleted with their tiles once uploaded. Runs on a thread of its own.
class DuzuzUvoManager : public QObject {
    Q_OBJECT
public:
    // No parent: the background service moves it to a thread of its own.
    DuzuzUvoManager(std::shared_ptr<cloud::interfaces::AuthenticationProviderInterface> authenticationProvider,
                    login::services::SessionValidationService* sessionValidationService);
    ~DuzuzUvoManager() override;

    // Loads the unfinished datasets and cleans orphaned tiles, posted to the manager's own thread
    // (never on the caller's); runs once.
    void start();
    std::shared_ptr<DuzuzUvoTileFileRegistry> tileFileRegistry() const { return registry; }

signals:
    void updateNeeded();
    void datasetTimeout(plant_counting::duzuz_uvo::DuzuzUvoDataset dataset);

public slots:
    void onGenerationFinished(plant_counting::duzuz_uvo::DuzuzUvoDataset dataset);
    void onDuzuzUvoEnabledChanged();

private slots:
    void onUploadFinished(QUuid datasetId, bool success);
    void onRetryTimeout();

private:
    static constexpr int kRetryDelayMs = 300000;

    // Tests fire a pending retry at once and look at the queue's length.
    friend struct DuzuzUvoManagerTestAccess;

    void loadUnfinished();
    void requeueOrExpire(const std::shared_ptr<DuzuzUvoDataset>& dataset);
    void expire(const std::shared_ptr<DuzuzUvoDataset>& dataset);
    void clearDataset(const DuzuzUvoDataset& dataset);
    void discardGenerated(const DuzuzUvoDataset& dataset);
    void cleanOrphanedTiles(const QString& folder);
    void processQueue();
    void startNextUpload(const QString& userId);
    void onExpirationDateReceived(QUuid datasetId, QDateTime expirationDate);
    void scheduleUpdate();
    bool anyQueuedOwnedBy(const QString& userId);
    // Only tile files of the storage folder count; anything else a stored file names is left alone.
    QStringList safeTilePaths(const DuzuzUvoDataset& dataset) const;

    QList<std::shared_ptr<DuzuzUvoDataset>> queue;
    DuzuzUvoUploader* uploader = nullptr;
    std::shared_ptr<DuzuzUvoDataset> currentDataset;
    // Named apart from the accessor tileFileRegistry(), which returns it (C++ allows no member and
    // function of one name).
    std::shared_ptr<DuzuzUvoTileFileRegistry> registry;
    std::atomic_bool uploadInProgress{false};
    std::atomic_bool retryScheduled{false};
    std::atomic_bool sessionCheckInProgress{false};
    login::services::SessionValidationService* sessionValidationService = nullptr;
    mutable QMutex queueMutex;
    bool started = false;
};

} // namespace plant_counting::duzuz_uvo
