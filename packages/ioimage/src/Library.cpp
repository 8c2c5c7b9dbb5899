/*
 * Brings Exiv2 and GDAL up and down through a counted initializer, and guards the namespace
 * registry that Exiv2 keeps for the whole process. XmpRegistryLock adds per-thread hold counts to
 * one reader-writer lock, so a thread may nest its holds. The withdraw and restore functions
 * compare the registry with the table from xmpNamespaces() and take no lock themselves.
 * ensureOurNamespaces shows the expected order: look under a shared hold, then repair under an
 * exclusive one.
 */
#include "ioimage/Library.h"

#include "ioimage/gdal/GdalSetup.h"
#include "ioimage/metadata/Exiv2Compat.h"
#include "ioimage/tiff/PicsVersionTag.h"
#include "XmpRegistry.h"

#include "utils/CountedInitializer.h"
#include "utils/Log.h"

#include <mutex>
#include <string_view>

#include <pthread.h>

namespace kwarel::ioimage {
namespace {

std::mutex& xmpMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Exiv2 calls this with the pointer given to XmpParser::initialize, so data has to be the
// std::mutex from xmpMutex().
void xmpLock(void* data, bool lock)
{
    if (!data) return;
    auto* mutex = static_cast<std::mutex*>(data);
    if (lock)
        mutex->lock();
    else
        mutex->unlock();
}

void setUp()
{
    registerXmpNamespaces();
    Exiv2::XmpParser::initialize(xmpLock, &xmpMutex());
    gdal::initializeGdal();
    tiff::registerTagExtender();
}

void tearDown()
{
    // Held until the function returns, so no other holder of the registry lock sees it half taken
    // down. unregisterNs() without an argument drops every custom namespace, including those
    // registered elsewhere.
    metadata::XmpRegistryLock lock(metadata::XmpRegistryLock::Exclusive);
    Exiv2::XmpProperties::unregisterNs();
    Exiv2::XmpParser::terminate();
    gdal::deinitializeGdal();
}

corv::utils::CountedInitializer libraryInitializer(setUp, tearDown);

std::function<void(int, const std::string&)>& exiv2Handler()
{
    static std::function<void(int, const std::string&)> handler;
    return handler;
}

} // namespace

void initialize() { libraryInitializer.acquire(); }
void deinitialize() { libraryInitializer.release(); }

void setExiv2LogHandler(std::function<void(int, const std::string&)> handler)
{
    exiv2Handler() = std::move(handler);
    // Exiv2 takes a plain function pointer, so the lambda cannot capture and fetches the handler
    // from its static home. An empty handler drops the messages.
    Exiv2::LogMsg::setHandler([](int level, const char* message) {
        if (exiv2Handler()) exiv2Handler()(level, message ? message : "");
    });
}

void registerXmpNamespaces()
{
    metadata::XmpRegistryLock lock(metadata::XmpRegistryLock::Exclusive);
    for (const auto& ns : metadata::xmpNamespaces()) Exiv2::XmpProperties::registerNs(ns.uri, ns.prefix);
}

namespace metadata {

RegistryMutex::RegistryMutex()
{
    pthread_rwlockattr_t attributes;
    pthread_rwlockattr_init(&attributes);
    // With this kind a waiting writer holds back new readers, so a thread that read-locked twice
    // could wait for itself forever. XmpRegistryLock therefore takes the read lock once per thread
    // and counts the rest.
    pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
    pthread_rwlock_init(&lock_, &attributes);
    pthread_rwlockattr_destroy(&attributes);
}

RegistryMutex::~RegistryMutex() { pthread_rwlock_destroy(&lock_); }
void RegistryMutex::lock() { pthread_rwlock_wrlock(&lock_); }
void RegistryMutex::unlock() { pthread_rwlock_unlock(&lock_); }
void RegistryMutex::lock_shared() { pthread_rwlock_rdlock(&lock_); }
void RegistryMutex::unlock_shared() { pthread_rwlock_unlock(&lock_); }

RegistryMutex& xmpRegistryMutex()
{
    static RegistryMutex mutex;
    return mutex;
}

namespace {

// How deep the calling thread holds the lock. Kept under a thread key rather than in a
// thread_local variable: a lone zero-initialised thread-local block upsets the linker's layout.
struct LockDepths {
    int shared = 0;
    int exclusive = 0;
};

LockDepths& lockDepths()
{
    // Made once, on the first call. The function given with the key deletes a thread's counts when
    // that thread ends.
    static const pthread_key_t key = [] {
        pthread_key_t made{};
        pthread_key_create(&made, [](void* depths) { delete static_cast<LockDepths*>(depths); });
        return made;
    }();
    auto* depths = static_cast<LockDepths*>(pthread_getspecific(key));
    if (!depths) {
        depths = new LockDepths;
        pthread_setspecific(key, depths);
    }
    return *depths;
}

} // namespace

XmpRegistryLock::XmpRegistryLock(Mode mode) : mode_(mode)
{
    LockDepths& depths = lockDepths();
    int& tSharedDepth = depths.shared;
    int& tExclusiveDepth = depths.exclusive;
    // A thread that already holds the lock exclusively just counts, even for a Shared request.
    // Setting mode_ to Exclusive makes the destructor lower the matching counter.
    if (tExclusiveDepth > 0) {
        ++tExclusiveDepth;
        held_ = Counted;
        mode_ = Exclusive;
        return;
    }
    if (mode == Shared) {
        if (tSharedDepth++ == 0) xmpRegistryMutex().lock_shared();
        held_ = Counted;
        return;
    }
    if (tSharedDepth > 0) {  // upgrade: give the shared hold up while the exclusive one lasts
        // With two shared holds this saves 2 and unlocks once, since the lock was taken once.
        // Another writer may get in before lock() returns, so what was read under the shared hold
        // must be read again.
        suspendedShared_ = tSharedDepth;
        tSharedDepth = 0;
        xmpRegistryMutex().unlock_shared();
        held_ = Upgraded;
    } else {
        held_ = Locked;
    }
    xmpRegistryMutex().lock();
    tExclusiveDepth = 1;
}

// Relies on scoped use, the last lock made being the first destroyed. The outermost exclusive
// object alone knows whether a shared hold was suspended.
XmpRegistryLock::~XmpRegistryLock()
{
    LockDepths& depths = lockDepths();
    int& tSharedDepth = depths.shared;
    int& tExclusiveDepth = depths.exclusive;
    if (mode_ == Exclusive) {
        if (--tExclusiveDepth > 0) return;
        xmpRegistryMutex().unlock();
        // Takes one read lock again and puts the old count back, so the outer shared objects can
        // count down to zero as usual.
        if (held_ == Upgraded) {
            xmpRegistryMutex().lock_shared();
            tSharedDepth = suspendedShared_;
        }
        return;
    }
    if (--tSharedDepth == 0) xmpRegistryMutex().unlock_shared();
}

namespace {

// The URI a prefix is registered with, or "" (Exiv2 throws for an unknown prefix).
std::string registeredUri(const char* prefix)
{
    try {
        return Exiv2::XmpProperties::ns(prefix);
    } catch (const Exiv2::AnyError&) {
        return {};
    }
}

} // namespace

void withdrawOurNamespaces()
{
    // Looks up by prefix, so a foreign URI registered under one of these prefixes is removed as
    // well.
    for (const auto& ns : xmpNamespaces()) {
        const std::string uri = registeredUri(ns.prefix);
        if (!uri.empty()) Exiv2::XmpProperties::unregisterNs(uri);
    }
}

void restoreOurNamespaces()
{
    for (const auto& ns : xmpNamespaces()) {
        const std::string uri = registeredUri(ns.prefix);
        // Entries that already match stay untouched. A prefix bound to another URI is freed before
        // it is registered anew.
        if (uri == ns.uri) continue;
        if (!uri.empty()) Exiv2::XmpProperties::unregisterNs(uri);
        Exiv2::XmpProperties::registerNs(ns.uri, ns.prefix);
    }
}

void ensureOurNamespaces()
{
    {
        // The inner block ends the shared hold before the exclusive one is requested. Another
        // thread may repair the registry in between, which is fine because restoreOurNamespaces
        // checks each prefix again.
        XmpRegistryLock shared(XmpRegistryLock::Shared);
        bool ours = true;
        for (const auto& ns : xmpNamespaces()) ours = ours && registeredUri(ns.prefix) == ns.uri;
        if (ours) return;
    }
    XmpRegistryLock exclusive(XmpRegistryLock::Exclusive);
    restoreOurNamespaces();
}

const std::vector<XmpNamespace>& xmpNamespaces()
{
    // "Camera" and "kwarel" are our own URIs; the makers' are the ones their cameras write.
    static const std::vector<XmpNamespace> namespaces = {
        {"Camera", "http://ns.kwarel.com/camera/1.0/"},
        {"kwarel", "http://ns.kwarel.com/kwarel/1.0/"},
        {"sensefly", "http://ns.sensefly.com/xmp/1.0/"},
        {"Airinov", "http://xmlns.airinov.fr/xmp/1.0/"},
        {"drone-dji", "http://www.dji.com/drone-dji/1.0/"},
        {"MicaSense", "http://micasense.com/MicaSense/1.0/"},
    };
    return namespaces;
}

} // namespace metadata
} // namespace kwarel::ioimage
