/*
 * Hands out read and write locks by file path, backed by a process-wide registry of shared
 * mutexes. A path's mutex is made on first use and never removed, so the reference behind a lock
 * stays good.
 */
#include "kwimage/FileAccessLocks.h"

#include <QDir>
#include <QHash>

#include <memory>

namespace fileaccess {
namespace {

std::shared_mutex& lockOf(const QString& path)
{
    static std::mutex registryMutex;
    static QHash<QString, std::shared_ptr<std::shared_mutex>> registry;
    // Guards the lookup only; it is released before the caller waits for the file's mutex, so one
    // busy file does not hold up the others.
    const std::lock_guard guard(registryMutex);
    // Cleaning works on the text: "a/./b" and "a/b" share a mutex, a relative and an absolute path
    // do not.
    auto& entry = registry[QDir::cleanPath(path)];
    if (!entry)
        entry = std::make_shared<std::shared_mutex>();
    return *entry;
}

} // namespace

std::unique_lock<std::shared_mutex> lockForWriting(const QString& path)
{
    return std::unique_lock(lockOf(path));
}

std::shared_lock<std::shared_mutex> lockForReading(const QString& path)
{
    return std::shared_lock(lockOf(path));
}

std::shared_lock<std::shared_mutex> tryLockForReading(const QString& path)
{
    // Never waits; the caller must check owns_lock() before reading.
    return std::shared_lock(lockOf(path), std::try_to_lock);
}

} // namespace fileaccess
