#pragma once

#include "ioimage/Image.h"
#include "ioimage/metadata/ExifView.h"

#include <cstdint>
#include <string>

namespace kwarel::ioimage::metadata {

// Metadata of one page of a multi-page file, reading like that of a single-band image.
ExifView pageMetadata(const ExifView& view, uint32_t page);
std::string pageGroupPrefix(uint32_t page);
void remapPageExif(const ExifView& source, uint32_t page, Exiv2::ExifData& target);
void splitPageXmp(const Exiv2::XmpData& source, uint32_t page, ExifView& target);
bool convertCameraXmpToExif(const Exiv2::Xmpdatum& entry, uint32_t page, Exiv2::ExifData& target);
// A decimal number as numerator/denominator text ("0.0025" -> "00025/10000"); "" when not a number.
std::string decimalToRational(const std::string& text);
// XXH3 64-bit hash of the image's sample bytes (canonical byte order read in memory order).
uint64_t contentHash(const Image& image);

} // namespace kwarel::ioimage::metadata
