#include "ioimage/Library.h"

#include "ioimage/gdal/GdalSetup.h"
#include "ioimage/metadata/Exiv2Compat.h"
#include "ioimage/tiff/PicsVersionTag.h"
#include "XmpRegistry.h"

#include "utils/CountedInitializer.h"

#include <mutex>

namespace kwarel::ioimage {
namespace {

std::mutex& xmpMutex()
{
    static std::mutex mutex;
    return mutex;
}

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
    metadata::XmpRegistryLock lock;
    Exiv2::XmpProperties::unregisterNs();
    Exiv2::XmpParser::terminate();
    gdal::deinitializeGdal();
}

corv::utils::CountedInitializer& libraryInitializer()
{
    static corv::utils::CountedInitializer initializer(setUp, tearDown);
    return initializer;
}

std::function<void(int, const std::string&)>& exiv2Handler()
{
    static std::function<void(int, const std::string&)> handler;
    return handler;
}

} // namespace

void initialize() { libraryInitializer().acquire(); }
void deinitialize() { libraryInitializer().release(); }

void setExiv2LogHandler(std::function<void(int, const std::string&)> handler)
{
    exiv2Handler() = std::move(handler);
    Exiv2::LogMsg::setHandler([](int level, const char* message) {
        if (exiv2Handler()) exiv2Handler()(level, message ? message : "");
    });
}

void registerXmpNamespaces()
{
    metadata::XmpRegistryLock lock;
    for (const auto& ns : metadata::xmpNamespaces()) Exiv2::XmpProperties::registerNs(ns.uri, ns.prefix);
}

namespace metadata {

std::recursive_mutex& xmpRegistryMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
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
    for (const auto& ns : xmpNamespaces()) {
        const std::string uri = registeredUri(ns.prefix);
        if (!uri.empty()) Exiv2::XmpProperties::unregisterNs(uri);
    }
}

void restoreOurNamespaces()
{
    for (const auto& ns : xmpNamespaces()) {
        const std::string uri = registeredUri(ns.prefix);
        if (uri == ns.uri) continue;
        if (!uri.empty()) Exiv2::XmpProperties::unregisterNs(uri);
        Exiv2::XmpProperties::registerNs(ns.uri, ns.prefix);
    }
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
