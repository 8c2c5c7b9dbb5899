#pragma once

#include <string>
#include <vector>

// The band-description list of a raster (index rasters list the source bands they are made of)
// travels in the GeoTIFF's XMP packet beside the metadata record's keys, under a key of the
// system's own namespace that files already stored carry.
namespace corv::imageio {

// The packet's list; empty when the packet has none or does not decode.
std::vector<std::string> readBandDescriptionList(const std::string& packet);
// Sets the list in `packet` (in and out), every other property kept; an empty list changes
// nothing. False, the packet unchanged, when the packet does not decode or encode.
bool writeBandDescriptionList(const std::vector<std::string>& descriptions, std::string& packet);

} // namespace corv::imageio
