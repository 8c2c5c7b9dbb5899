#pragma once

#include <QObject>
#include <QUuid>

#include <functional>

namespace common::interfaces::migration {

// One step that brings stored data to the current layout. Every migrator carries a fixed id;
// the migration service runs them in ascending id order.
class MigratorImplInterface {
public:
    virtual ~MigratorImplInterface() = default;

    virtual int id() const = 0;

    // Starts the migration and returns at once. A null project means every project of the open
    // storage. done is called exactly once, later, on the thread of parent: true when the
    // migration succeeded or had nothing to do.
    virtual void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) = 0;
};

} // namespace common::interfaces::migration

#define MigratorImplInterface_iid "com.kwarel.Tillora.MigratorImplInterface"
Q_DECLARE_INTERFACE(common::interfaces::migration::MigratorImplInterface, MigratorImplInterface_iid)
