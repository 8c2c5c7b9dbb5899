#pragma once

#include "json_storage/DataStorageInterface.h"

#include <memory>

// Holder of the process-wide local data storage. The shell installs the store once at start-up;
// every service reaches the local database through storage() (empty before that).
class StorageProvider {
public:
    // Takes ownership and releases the previously installed storage.
    static void setStorage(interfaces::storage::DataStorageInterface* storage);
    static std::shared_ptr<interfaces::storage::DataStorageInterface> storage();
};
