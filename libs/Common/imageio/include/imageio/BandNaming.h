#pragma once

// The band lists of the metadata record and the band records of an image, in both directions.

#include "image/BandType.h"
#include "imageio/Metadata.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corv::image {

// The band records described by the record's band names, central wavelengths and FWHM values.
std::vector<BandInfo> bandInfosFromMetadata(const Metadata& metadata);
// Replaces the record's three band lists with the bands taken in `order` (identity when the order
// is shorter than the list). With requireKnownTypes an Unknown or Garbage band empties the lists.
// Throws std::runtime_error "Out of range in band id" for an order entry past the list.
void writeBandInfosToMetadata(const std::vector<BandInfo>& infos, const std::vector<std::uint64_t>& order,
                              Metadata& metadata, bool requireKnownTypes);

} // namespace corv::image

namespace corv::imageio::naming {

// Type of a band named `name`: the name table first, then Custom for a positive wavelength,
// Unknown otherwise; a FWHM in (0, 40] nm narrows red, green and blue.
image::BandType bandTypeFromName(const std::string& name, double centralWavelength, std::int32_t fwhm);
std::vector<image::BandInfo> bandInfosFromLists(const std::vector<std::string>& names,
                                                const std::vector<std::int32_t>& wavelengths,
                                                const std::vector<std::int32_t>& fwhms);

} // namespace corv::imageio::naming
