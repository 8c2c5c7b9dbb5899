#include "sys/file/BoostPath.h"

namespace kwarel::sys::file {

// Boost's narrow encoding here is UTF-8, the same as the path text.
Path toPath(const boost::filesystem::path& path) { return toPath(path.generic_string()); }

boost::filesystem::path toBoostPath(const Path& path) { return boost::filesystem::path(toUtf8String(path)); }

} // namespace kwarel::sys::file
