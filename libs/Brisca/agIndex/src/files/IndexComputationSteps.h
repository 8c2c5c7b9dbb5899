#pragma once

#include "imageio/TiffReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Two steps of the built-in index computation, apart so that they can be checked on their own.
namespace corv::agIndex {

// The band-description list of an index output (kept in its XMP). With two or more source
// descriptions: those of the bands the index reads, each text once, in ascending text order; a
// band beyond the end of the source's list ends the collection there. With none or one: the
// source's list unchanged.
std::vector<std::string> indexBandDescriptions(const std::vector<std::string>& sourceDescriptions,
                                               const std::vector<std::size_t>& usedBands);

// The whole-file divisor of TGI and MCARI (kUnusedScale for the other kinds).
float indexScale(imageio::GeoTiffReader& reader, std::int32_t type);

} // namespace corv::agIndex
