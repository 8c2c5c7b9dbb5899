#include "core/StorageProvider.h"

#include <atomic>

namespace {
// Installed once at start-up before readers exist; atomic access keeps late readers safe anyway.
std::shared_ptr<interfaces::storage::DataStorageInterface>& slot()
{
    static std::shared_ptr<interfaces::storage::DataStorageInterface> storage;
    return storage;
}
} // namespace

void StorageProvider::setStorage(interfaces::storage::DataStorageInterface* storage)
{
    std::atomic_store(&slot(), std::shared_ptr<interfaces::storage::DataStorageInterface>(storage));
}

std::shared_ptr<interfaces::storage::DataStorageInterface> StorageProvider::storage()
{
    return std::atomic_load(&slot());
}
