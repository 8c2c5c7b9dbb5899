#pragma once

#include "ioimage/metadata/ExifView.h"

namespace kwarel::ioimage::metadata {

// The raw Exiv2 containers and the TIFF flag of a view, for the library's own free functions
// (page splitting, packet setting) and its tests; callers outside go through keys.
struct ExifViewAccess {
    static Exiv2::ExifData& exifData(ExifView& view) { return view.exifData(); }
    static const Exiv2::ExifData& exifData(const ExifView& view) { return view.exifData(); }
    static Exiv2::XmpData& xmpData(ExifView& view) { return view.xmpData(); }
    static const Exiv2::XmpData& xmpData(const ExifView& view) { return view.xmpData(); }
    static bool isTiff(const ExifView& view) { return view.isTiff(); }
    static void setTiff(ExifView& view, bool tiff) { view.setTiff(tiff); }
};

} // namespace kwarel::ioimage::metadata
