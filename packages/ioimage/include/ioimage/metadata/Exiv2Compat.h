#pragma once

// Everything that differs between Exiv2 versions stays here (this build targets Exiv2 0.27).
#include <exiv2/exiv2.hpp>

namespace kwarel::ioimage::metadata::compat {

using Exiv2Error = Exiv2::AnyError;
using ImagePtr = Exiv2::Image::AutoPtr;
using ValuePtr = Exiv2::Value::AutoPtr;

inline long toInteger(const Exiv2::Metadatum& datum, long i) { return datum.toLong(i); }

} // namespace kwarel::ioimage::metadata::compat
