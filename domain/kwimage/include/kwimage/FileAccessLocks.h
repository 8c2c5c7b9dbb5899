#pragma once

#include <QString>

#include <mutex>
#include <shared_mutex>

// Process-wide reader/writer locks per GeoTIFF path (cleaned with QDir::cleanPath), so that
// GDAL never reads a file while its overviews are written. Entries live for the process.
namespace fileaccess {

std::unique_lock<std::shared_mutex> lockForWriting(const QString& path);
std::shared_lock<std::shared_mutex> lockForReading(const QString& path);
// owns_lock() tells whether the shared lock was taken without waiting.
std::shared_lock<std::shared_mutex> tryLockForReading(const QString& path);

} // namespace fileaccess
