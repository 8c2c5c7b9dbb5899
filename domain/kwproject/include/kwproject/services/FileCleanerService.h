#pragma once

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace json_storage {
class JsonStorage;
}

namespace application::services {
class ApplicationProjectsService;
struct InterruptedRun;
InterruptedRun recoverInterruptedRun(ApplicationProjectsService& projects);
} // namespace application::services

namespace core::services {

// Deletes data files of the projects data folder that are no longer needed. A file that cannot be
// removed at once is retried while the program runs and listed in ".toRemove" for the next run.
// Names are relative to the projects data folder; names that leave it are refused.
class FileCleanerService : public QObject {
    Q_OBJECT
public:
    static FileCleanerService& instance();
    ~FileCleanerService() override;

    // True when nothing is left at the name (also when nothing was there).
    bool removeFile(const QString& fileName);
    void removeFileWithRelatedFiles(const QString& fileName);
    void loadAndRetry();
    void retryPendingRemovals();
    void readPendingList();
    void writePendingList() const;
    // Deletes the GeoTIFFs of the data folder that no local database references, with their side files.
    void deleteOrphanedFiles();

signals:
    void numberOfItemsChanged();

private:
    // The recovery after a killed run removes only the unreferenced files that run wrote.
    friend application::services::InterruptedRun
    application::services::recoverInterruptedRun(application::services::ApplicationProjectsService& projects);

    FileCleanerService();
    // The orphan scan limited to files last written at or after the time; answers the GeoTIFFs
    // removed (their side files went with them). The start after a killed run calls it with the
    // run's start time, so that the partial rasters that run wrote go and the disk does not fill
    // with them, while an older file that merely fails to read today (another account's store,
    // say) is never taken for an orphan and deleted.
    QStringList deleteOrphanedFilesModifiedSince(const QDateTime& modifiedSince);
    // The folder whose sub-folders are the local databases searched by the orphan scan.
    static QString databasesRoot();
    static QString pendingListPath();
    QStringList deleteOrphans(const QDateTime& modifiedSince);
    bool isOrphan(const QString& name) const;
    void removeOrphan(const QString& name) const;

    QMap<QString, quint64> pending;
    QTimer timer;
    std::shared_ptr<json_storage::JsonStorage> storage;
};

} // namespace core::services
