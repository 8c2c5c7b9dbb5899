#pragma once

#include "sys/file/Path.h"

#include <boost/filesystem/path.hpp>

namespace kwarel::sys::file {

// A Boost.Filesystem path enters through its generic (forward-slash) UTF-8 form and is
// normalised like any other text.
Path toPath(const boost::filesystem::path& path);
boost::filesystem::path toBoostPath(const Path& path);

} // namespace kwarel::sys::file
