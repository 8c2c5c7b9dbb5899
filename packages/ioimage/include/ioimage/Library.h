#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kwarel::ioimage {

// Counted start-up of the library: XMP namespaces, the XMP toolkit with its lock, GDAL and the
// TIFF tag extender. Called once at start-up and once at exit, from one thread.
void initialize();
void deinitialize();

namespace gdal {
void initializeGdal();
}
// The counted GDAL start (drivers registered once) for callers of the library's own start-up:
// the shell acquires it after it has pointed GDAL at its data and PROJ folders.
using gdal::initializeGdal;

void setExiv2LogHandler(std::function<void(int, const std::string&)> handler);
void registerXmpNamespaces();

namespace metadata {

struct XmpNamespace {
    const char* prefix;
    const char* uri;
};

// The six prefixes the library registers, in registration order.
const std::vector<XmpNamespace>& xmpNamespaces();

} // namespace metadata
} // namespace kwarel::ioimage
