#pragma once

#include <string>

namespace corv::imageio {

// Why readTiff gives nothing for the file, as GDAL and libtiff tell it ("its pixels could not be
// read: TIFFReadEncodedStrip:Read error at scanline ..."); empty when it reads. Their messages stay
// off stderr: they are in the answer.
std::string tiffReadFailure(const std::string& path);

} // namespace corv::imageio
