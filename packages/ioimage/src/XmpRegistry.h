#pragma once

#include <mutex>

namespace kwarel::ioimage::metadata {

// Exiv2 keeps one process-wide table of XMP prefixes, and reading a file whose packet declares
// one of our prefixes with another URI rewrites that table. Every use of the table (key
// construction, packet decoding and encoding, file reads) holds this lock, and file reads put
// our URIs back before releasing it.
std::recursive_mutex& xmpRegistryMutex();

class XmpRegistryLock {
public:
    XmpRegistryLock() : lock_(xmpRegistryMutex()) {}

private:
    std::lock_guard<std::recursive_mutex> lock_;
};

// With the lock held: removes our six prefixes, so a file's own URIs register without conflict.
void withdrawOurNamespaces();
// With the lock held: the six prefixes point at our URIs again.
void restoreOurNamespaces();

} // namespace kwarel::ioimage::metadata
