#pragma once

#include "image/BandType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corv::image {


// The type named by the text (compared in full, ASCII case folded); otherwise Custom when the
// wavelength is positive, else Unknown.
BandType bandTypeFromName(const std::string& name, double centralWavelength);
// The same, then the narrow-band rule: a FWHM in (0, 40] nm turns Red, Green and Blue into their
// narrow variants.
BandType bandTypeFromName(const std::string& name, double centralWavelength, double fwhm);
// The name the camera set-up calls the three-argument form by.
inline BandType bandTypeFromNameAndWidth(const std::string& name, double centralWavelength, double fwhm)
{
    return bandTypeFromName(name, centralWavelength, fwhm);
}

// One record per name; missing wavelength entries are 0, surplus ones are ignored.
std::vector<BandInfo> bandInfosFromLists(const std::vector<std::string>& names,
                                         const std::vector<std::int32_t>& centralWavelengths,
                                         const std::vector<std::int32_t>& wavelengthFwhms);

namespace detail {
// The work of writeBandInfosToMetadata on the record's three lists.
void writeBandInfosToLists(const std::vector<BandInfo>& infos, std::vector<std::uint64_t> order,
                           std::vector<std::string>& bandNames, std::vector<std::int32_t>& centralWavelengths,
                           std::vector<std::int32_t>& wavelengthFwhms, bool requireKnownTypes);
} // namespace detail

// The metadata record belongs to the raster I/O library above this one: the two operations take
// any record with the members bandNames, centralWavelengths and wavelengthFwhms.
template <class MetadataT>
std::vector<BandInfo> bandInfosFromMetadata(const MetadataT& metadata)
{
    return bandInfosFromLists(metadata.bandNames, metadata.centralWavelengths, metadata.wavelengthFwhms);
}

// Replaces the three lists from the records in the given order (the identity order when it is
// shorter than the records). std::runtime_error "Out of range in band id" for an index outside
// the records. With requireKnownTypes an Unknown or Garbage band empties all three lists; a real
// band without wavelengths empties both wavelength lists.
template <class MetadataT>
void writeBandInfosToMetadata(const std::vector<BandInfo>& infos, const std::vector<std::uint64_t>& order,
                              MetadataT& metadata, bool requireKnownTypes)
{
    detail::writeBandInfosToLists(infos, order, metadata.bandNames, metadata.centralWavelengths, metadata.wavelengthFwhms,
                          requireKnownTypes);
}

// "nm_<wavelength>_<fwhm>" when the wavelength is known, else the Custom name, else the type name.
std::string bandKey(const BandInfo& info);
// The name the pipeline's rig grouping calls bandKey by.
inline std::string bandIdentity(const BandInfo& info) { return bandKey(info); }

// Lower case, "red edge" -> "rededge" and "thermal ir" -> "thermal" at the start, every other
// character than a-z, 0-9 and "_" -> "_", runs of "_" collapsed.
std::string normalizeBandName(const std::string& name);
// The normalised name up to its first "_"; empty when it starts with "_".
std::string bandNamePrefix(const std::string& name);

// Display names made distinct by wavelength, then FWHM, where their prefixes clash; normalised
// on request (the variable names of index formulas). Duplicates can remain.
std::vector<std::string> uniqueBandNames(const std::vector<BandInfo>& infos, bool normalize);
// The names the index formulas and the display texts call uniqueBandNames by.
inline std::vector<std::string> bandNames(const std::vector<BandInfo>& infos, bool normalize)
{
    return uniqueBandNames(infos, normalize);
}
inline std::vector<std::string> bandDisplayNames(const std::vector<BandInfo>& infos, bool normalize)
{
    return uniqueBandNames(infos, normalize);
}

} // namespace corv::image
