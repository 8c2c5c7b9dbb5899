#pragma once

#include <pthread.h>

#include <string>

namespace kwarel::ioimage::metadata {

// Exiv2 keeps one process-wide table of XMP prefixes, and reading a file whose packet declares
// one of our prefixes with another URI rewrites that table. Such reads (and registration) hold
// this lock exclusively and put our URIs back before releasing it; everything else that uses the
// table (key construction, packet decoding and encoding, other file reads) holds it shared, so
// that photos are read on many threads at once.
// Exclusive holders go first once they wait: a file read alone is not starved by a stream of
// shared readers. (Each thread takes the shared side once, however deeply it nests.)
class RegistryMutex {
public:
    RegistryMutex();
    ~RegistryMutex();
    RegistryMutex(const RegistryMutex&) = delete;
    RegistryMutex& operator=(const RegistryMutex&) = delete;
    void lock();
    void unlock();
    void lock_shared();
    void unlock_shared();

private:
    pthread_rwlock_t lock_;
};

RegistryMutex& xmpRegistryMutex();

// Re-entrant on one thread: nested locks inside an exclusive one are free, nested shared locks
// count; an exclusive lock asked for under a shared one gives the shared hold up meanwhile.
class XmpRegistryLock {
public:
    enum Mode { Shared, Exclusive };
    explicit XmpRegistryLock(Mode mode = Shared);
    ~XmpRegistryLock();
    XmpRegistryLock(const XmpRegistryLock&) = delete;
    XmpRegistryLock& operator=(const XmpRegistryLock&) = delete;

private:
    enum Held { Nothing, Counted, Locked, Upgraded };
    Held held_ = Nothing;
    Mode mode_;
    int suspendedShared_ = 0;
};

// With the lock held exclusively: removes our six prefixes, so a file's own URIs register without conflict.
void withdrawOurNamespaces();
// With the lock held exclusively: the six prefixes point at our URIs again.
void restoreOurNamespaces();
// Takes the lock itself: registers our six prefixes where they are missing, so that a view made
// before (or without) the library's start-up still reads and writes our keys.
void ensureOurNamespaces();

// Rewrites the URIs that a packet declares for our registered prefixes to the URIs we registered,
// so keys such as Xmp.Camera.* are found whatever URI the camera used for that prefix.
std::string normalizeXmpNamespaces(const std::string& packet);

} // namespace kwarel::ioimage::metadata
