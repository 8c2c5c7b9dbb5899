#pragma once

#include "ioimage/Errors.h"

#include <string>

namespace kwarel::ioimage::metadata {

// Keys are Exif keys when they begin with "Exif.", else XMP keys when they begin with "Xmp.".
inline bool isExifKey(const std::string& key) { return key.rfind("Exif.", 0) == 0; }
inline bool isXmpKey(const std::string& key) { return key.rfind("Xmp.", 0) == 0; }

[[noreturn]] inline void throwNotAKey(const std::string& key)
{
    throw InvalidExifKey("Key " + key + " not starting with Exif/Xmp tag");
}

} // namespace kwarel::ioimage::metadata
