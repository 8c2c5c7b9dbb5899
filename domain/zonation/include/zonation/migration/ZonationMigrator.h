#pragma once

#include "common/interfaces/migration/MigratorImplInterface.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

namespace data::storage {
class Layer;
class Project;
} // namespace data::storage
namespace interfaces::storage {
class DataStorageInterface;
}

namespace zonation::migration {

// Turns the zonation layers of projects made before 2.5 (a zone shapefile with a rate per zone
// and a zonation raster) into targeted-operation layers with a zone grid, prescription rates, a
// georeference and a boundary annotation, after backing their zones up as GeoJSON, KML and
// shapefile under "pre-2.5-zonation-layer-backups". A layer is converted on a copy of its record
// and saved only when every file was written; otherwise it stays as it was, with an ERROR line.
class ZonationMigrator : public QObject, public ::common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
public:
    explicit ZonationMigrator(QObject* parent = nullptr) : QObject(parent) {}

    int id() const override { return 25; }
    // Runs the migration on the background service's pool; `done` follows in the thread of
    // `context` (after the user acknowledged the notification when layers were converted).
    void migrateIfNeeded(QObject* context, std::function<void(bool)> done, QUuid projectId) override;

    // The background task itself: every project (null id) or one. False without storage and when
    // anything unexpected was thrown; true otherwise, also when single layers stayed unconverted.
    bool migrate(const QUuid& projectId);

    // One plain path component made of a project or layer name: separators replaced, "." and
    // ".." (and an empty name) replaced by "_".
    static QString safeNameComponent(const QString& name);
    static QString backupsFolder();

signals:
    // Declared for the migration service's meta-object; completion goes through `done`.
    void migrationFinished(bool success);

private:
    bool migrateProject(interfaces::storage::DataStorageInterface& storage, data::storage::Project& project);

    // Set on the pool thread, read in the GUI thread: atomic, or the read would race the write.
    std::atomic_bool m_layersMigrated{false};
};

} // namespace zonation::migration

Q_DECLARE_METATYPE(zonation::migration::ZonationMigrator)
