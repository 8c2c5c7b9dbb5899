#pragma once

#include "common/interfaces/migration/MigratorImplInterface.h"

#include <QObject>
#include <QUuid>

#include <atomic>
#include <map>
#include <memory>

namespace migration::services {

// Runs the registered migrators one after another in ascending id order: over the whole user
// storage (recording the ids applied in the ".migration" marker file of the storage folder) or
// over one project (recording nothing). One run at a time; lives on the GUI thread.
class MigrationService : public QObject {
    Q_OBJECT
public:
    using Migrator = common::interfaces::migration::MigratorImplInterface;

    explicit MigrationService(QObject* parent = nullptr);
    ~MigrationService() override;

    // The migrator registered first under an id keeps it; a later one is released.
    void addMigrator(std::shared_ptr<Migrator> migrator);

    // Storage pass: every migrator that no marker file records; ends with finished(null, ok).
    void migrateUserStorage();
    // Project run: every migrator, whatever the marker files say; ends with finished(project, ok).
    void migrateProject(QUuid project);

signals:
    void finished(QUuid project, bool success);

private:
    void migrate(QUuid project);
    void onMigratorDone(QUuid project, bool ok);
    bool notifyAndExitOnDeprecatedDB();
    void loadMarkers();
    void readMarkerFile(const QString& path);
    void writeMarkers();
    bool startRun(QUuid project);
    // Marker files: "<id>|<seconds since epoch>" per line.
    static QMap<int, qint64> parseMarkers(const QByteArray& text, qint64 now);
    static QByteArray formatMarkers(const std::map<int, qint64>& markers);

    std::map<int, std::shared_ptr<Migrator>> m_registry;
    std::map<int, std::shared_ptr<Migrator>>::iterator m_current;
    std::map<int, qint64> m_applied;
    std::atomic_bool m_running{false};
};

} // namespace migration::services
