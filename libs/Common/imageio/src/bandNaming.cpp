/*
 * Converts between the parallel band lists of a metadata record (names, central wavelengths,
 * widths) and BandInfo objects. Reading works out a type for each name, helped by wavelength and
 * width; writing turns types back into names in a chosen band order. On both sides position i of
 * the lists means the same band, except that writing may leave the two number lists empty.
 */
#include "imageio/BandNaming.h"

#include "utils/Strings.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace corv::imageio::naming {

namespace {

struct NameRow {
    const char* name;
    image::BandType type;
};

// Detection order matters: the first matching row wins.
const NameRow kNames[] = {
    {"Red", image::BandType::Red},
    {"Green", image::BandType::Green},
    {"Blue", image::BandType::Blue},
    {"NIR", image::BandType::Nir},
    {"Alpha", image::BandType::Alpha},
    {"Gray", image::BandType::Gray},
    {"Red edge", image::BandType::RedEdge},
    {"Rededge", image::BandType::RedEdge},
    {"Thermal IR", image::BandType::ThermalIr},
    {"LWIR", image::BandType::ThermalIr},
    {"Panchromatic", image::BandType::Panchromatic},
    {"Panchro", image::BandType::Panchromatic},
    {"Garbage", image::BandType::Garbage},
    {"DSM", image::BandType::Dsm},
    {"IR", image::BandType::Nir},
    {"Index", image::BandType::Index},
    {"SWIR", image::BandType::Swir},
};

} // namespace

// The name decides first; the wavelength only separates Custom from Unknown when no row matches.
// "Coastal" at 443 gives Custom, and at 0 Unknown. "Red" with a width of 16 becomes RedNarrow,
// with 41 it stays Red.
image::BandType bandTypeFromName(const std::string& name, double centralWavelength, std::int32_t fwhm)
{
    image::BandType type = centralWavelength > 0.0 ? image::BandType::Custom : image::BandType::Unknown;
    for (const auto& row : kNames) {
        if (utils::iequals(name, row.name)) {
            type = row.type;
            break;
        }
    }
    // A width of 0 means none was given, so it must not count as narrow.
    if (fwhm > 0 && fwhm <= 40) {
        if (type == image::BandType::Red) type = image::BandType::RedNarrow;
        else if (type == image::BandType::Green) type = image::BandType::GreenNarrow;
        else if (type == image::BandType::Blue) type = image::BandType::BlueNarrow;
    }
    return type;
}

std::vector<image::BandInfo> bandInfosFromLists(const std::vector<std::string>& names,
                                                const std::vector<std::int32_t>& wavelengths,
                                                const std::vector<std::int32_t>& fwhms)
{
    std::vector<image::BandInfo> infos;
    infos.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The names set the number of bands: shorter number lists are filled up with 0, and
        // surplus numbers are ignored.
        const std::int32_t wavelength = i < wavelengths.size() ? wavelengths[i] : 0;
        const std::int32_t fwhm = i < fwhms.size() ? fwhms[i] : 0;
        infos.emplace_back(bandTypeFromName(names[i], static_cast<double>(wavelength), fwhm), wavelength, fwhm,
                           names[i]);
    }
    return infos;
}

} // namespace corv::imageio::naming

namespace corv::image {

std::vector<BandInfo> bandInfosFromMetadata(const Metadata& metadata)
{
    return imageio::naming::bandInfosFromLists(metadata.bandNames, metadata.centralWavelengths,
                                               metadata.wavelengthFwhms);
}

void writeBandInfosToMetadata(const std::vector<BandInfo>& infos, const std::vector<std::uint64_t>& givenOrder,
                              Metadata& metadata, bool requireKnownTypes)
{
    const std::size_t n = infos.size();
    std::vector<std::uint64_t> order = givenOrder;
    // An order shorter than the band list is dropped whole, not completed: {2, 0} for three bands
    // becomes 0, 1, 2.
    if (order.size() < n) {
        order.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            order[i] = i;
    }
    metadata.bandNames.clear();
    metadata.centralWavelengths.clear();
    metadata.wavelengthFwhms.clear();
    for (std::size_t k = 0; k < n; ++k) {
        // The order maps output position to source band: {2, 0, 1} writes infos[2] first. Entries
        // past the number of bands are not looked at.
        const std::uint64_t j = order[k];
        if (j >= n)
            throw std::runtime_error("Out of range in band id");
        const BandInfo& r = infos[j];
        // With requireKnownTypes, a single Unknown or Garbage band empties all three lists, so
        // bands already added do not remain as a partial description.
        if (requireKnownTypes && (r.type == BandType::Unknown || r.type == BandType::Garbage)) {
            metadata.bandNames.clear();
            metadata.centralWavelengths.clear();
            metadata.wavelengthFwhms.clear();
            return;
        }
        // A Custom band keeps its own name, since the type name alone would lose it. The fallback
        // "Custom" has no row in kNames, so it reads back as Custom only with a positive
        // wavelength.
        if (r.type == BandType::Custom)
            metadata.bandNames.push_back(r.name.empty() ? std::string("Custom") : r.name);
        else
            metadata.bandNames.push_back(bandTypeName(r.type));
        metadata.centralWavelengths.push_back(r.centralWavelength);
        metadata.wavelengthFwhms.push_back(r.wavelengthFwhm);
    }
    // The numbers are kept for all bands or for none. Red with 660 and 30 beside Index with 0 and
    // 0 keeps both names but clears both number lists. One positive value is enough for a band to
    // pass, and Unknown, Garbage and Alpha bands are not tested.
    for (const auto& r : infos) {
        if (r.type == BandType::Unknown || r.type == BandType::Garbage || r.type == BandType::Alpha)
            continue;
        if (r.centralWavelength <= 0 && r.wavelengthFwhm <= 0) {
            metadata.centralWavelengths.clear();
            metadata.wavelengthFwhms.clear();
            break;
        }
    }
}

} // namespace corv::image
