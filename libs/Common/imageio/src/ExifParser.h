#pragma once

#include "imageio/Metadata.h"
#include "ioimage/metadata/ExifView.h"

namespace corv::imageio::exif {

using View = kwarel::ioimage::metadata::ExifView;

// Fill the record from a view; keys missing in the view leave their members unchanged.
void parseExifData(const View& view, image::Metadata& record);
void parseXmpData(const View& view, image::Metadata& record);
// Writes the system's band and acquisition keys; every other key of the view stays.
void writeXmpData(const image::Metadata& record, View& view);

} // namespace corv::imageio::exif
