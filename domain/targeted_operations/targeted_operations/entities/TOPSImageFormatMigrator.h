#pragma once

#include "common/interfaces/migration/MigratorImplInterface.h"

#include <QObject>
#include <QUuid>

#include <memory>

class Workflow;

namespace tops::entities {

using MigratorImplInterface = ::common::interfaces::migration::MigratorImplInterface;

// Rewrites the zone grid files of targeted-operation layers that older versions stored as 32-bit
// RGB images (value in the red channel) as 8-bit greyscale, in place and atomically.
class TOPSImageFormatMigrator : public QObject, public MigratorImplInterface {
    Q_OBJECT
    // No Q_INTERFACES: the migration service holds migrators by the interface pointer, never casts.
public:
    explicit TOPSImageFormatMigrator(QObject* parent = nullptr);
    ~TOPSImageFormatMigrator() override;
    int id() const override { return 28; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override;

private:
    // The work of one project: false only without a storage; a missing, unreadable or unwritable zone
    // grid file leaves the project migrated.
    static bool migrateProject(const QUuid& project);
    static bool migrateAllProjects();

    // The run shown in the global progress ("Migrating…"); each run replaces the previous one.
    std::unique_ptr<Workflow> m_workflow;
};

} // namespace tops::entities
