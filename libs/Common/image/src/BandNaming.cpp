#include "image/BandNaming.h"

#include "utils/Strings.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <utility>

namespace corv::image {
namespace {

// Narrow-band limit: a FWHM in (0, 40] nm makes a red, green or blue band a narrow-band variant.
constexpr double narrowBandMaxFwhm = 40.0;

struct NameRow {
    const char* name;
    BandType type;
};

// Detection order matters only for readability: every name occurs once.
const std::array<NameRow, 17> nameTable = {{
    {"Red", BandType::Red},
    {"Green", BandType::Green},
    {"Blue", BandType::Blue},
    {"NIR", BandType::Nir},
    {"Alpha", BandType::Alpha},
    {"Gray", BandType::Gray},
    {"Red edge", BandType::RedEdge},
    {"Rededge", BandType::RedEdge},
    {"Thermal IR", BandType::ThermalIr},
    {"LWIR", BandType::ThermalIr},
    {"Panchromatic", BandType::Panchromatic},
    {"Panchro", BandType::Panchromatic},
    {"Garbage", BandType::Garbage},
    {"DSM", BandType::Dsm},
    {"IR", BandType::Nir},
    {"Index", BandType::Index},
    {"SWIR", BandType::Swir},
}};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when n occurs in the name with no digit directly before or after it: the full match of
// ".*(^|[^0-9])(" + n + ")([^0-9]|$).*", done by hand like the patterns below.
bool containsNumber(const std::string& name, std::int64_t n)
{
    const std::string text = std::to_string(n);
    for (std::size_t pos = name.find(text); pos != std::string::npos; pos = name.find(text, pos + 1)) {
        const bool before = pos > 0 && isDigit(name[pos - 1]);
        const std::size_t end = pos + text.size();
        const bool after = end < name.size() && isDigit(name[end]);
        if (!before && !after)
            return true;
    }
    return false;
}

} // namespace

BandType bandTypeFromName(const std::string& name, double centralWavelength)
{
    for (const auto& row : nameTable)
        if (utils::iequals(std::string_view(name), std::string_view(row.name)))
            return row.type;
    return centralWavelength > 0.0 ? BandType::Custom : BandType::Unknown;
}

BandType bandTypeFromName(const std::string& name, double centralWavelength, double fwhm)
{
    const BandType type = bandTypeFromName(name, centralWavelength);
    if (!(fwhm > 0.0 && fwhm <= narrowBandMaxFwhm))
        return type;
    switch (type) {
    case BandType::Red: return BandType::RedNarrow;
    case BandType::Green: return BandType::GreenNarrow;
    case BandType::Blue: return BandType::BlueNarrow;
    default: return type;
    }
}

std::vector<BandInfo> bandInfosFromLists(const std::vector<std::string>& names,
                                         const std::vector<std::int32_t>& centralWavelengths,
                                         const std::vector<std::int32_t>& wavelengthFwhms)
{
    std::vector<BandInfo> infos;
    infos.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::int32_t wavelength = i < centralWavelengths.size() ? centralWavelengths[i] : 0;
        const std::int32_t fwhm = i < wavelengthFwhms.size() ? wavelengthFwhms[i] : 0;
        infos.emplace_back(bandTypeFromName(names[i], wavelength, fwhm), wavelength, fwhm, names[i]);
    }
    return infos;
}

void detail::writeBandInfosToLists(const std::vector<BandInfo>& infos, std::vector<std::uint64_t> order,
                           std::vector<std::string>& bandNames, std::vector<std::int32_t>& centralWavelengths,
                           std::vector<std::int32_t>& wavelengthFwhms, bool requireKnownTypes)
{
    const std::size_t n = infos.size();
    if (order.size() < n) {
        order.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            order[i] = i;
    }
    bandNames.clear();
    centralWavelengths.clear();
    wavelengthFwhms.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint64_t j = order[k];
        if (j >= n)
            throw std::runtime_error("Out of range in band id");
        const BandInfo& r = infos[j];
        if (requireKnownTypes && (r.type == BandType::Unknown || r.type == BandType::Garbage)) {
            bandNames.clear();
            centralWavelengths.clear();
            wavelengthFwhms.clear();
            return;
        }
        if (r.type == BandType::Custom)
            bandNames.push_back(r.name.empty() ? std::string("Custom") : r.name);
        else
            bandNames.push_back(bandTypeName(r.type));
        centralWavelengths.push_back(r.centralWavelength);
        wavelengthFwhms.push_back(r.wavelengthFwhm);
    }
    // A file carries wavelengths for every real band or for none.
    for (const auto& r : infos) {
        if (r.type == BandType::Unknown || r.type == BandType::Garbage || r.type == BandType::Alpha)
            continue;
        if (r.centralWavelength <= 0 && r.wavelengthFwhm <= 0) {
            centralWavelengths.clear();
            wavelengthFwhms.clear();
            break;
        }
    }
}

std::string bandKey(const BandInfo& info)
{
    if (info.centralWavelength != 0)
        return "nm_" + std::to_string(info.centralWavelength) + "_" + std::to_string(info.wavelengthFwhm);
    if (info.type == BandType::Custom && !info.name.empty())
        return info.name;
    return bandTypeName(info.type);
}

// The replacements "^red edge", "^thermal ir", "[^a-z0-9_]" and "_+" done by hand: band names
// come from files, and no regular expression runs on outside bytes (a long crafted name could
// make a backtracking matcher run for ever or exhaust the stack).
std::string normalizeBandName(const std::string& name)
{
    std::string s = name;
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (s.rfind("red edge", 0) == 0)
        s.replace(0, 8, "rededge");
    if (s.rfind("thermal ir", 0) == 0)
        s.replace(0, 10, "thermal");
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        const bool keep = (c >= 'a' && c <= 'z') || isDigit(c) || c == '_';
        const char mapped = keep ? c : '_';
        if (mapped == '_' && !out.empty() && out.back() == '_')
            continue;
        out.push_back(mapped);
    }
    return out;
}

// The first group of "^([a-z0-9]*)(_|$).*" on the normalised name: it only holds a-z, 0-9 and "_".
std::string bandNamePrefix(const std::string& name)
{
    const std::string normalized = normalizeBandName(name);
    return normalized.substr(0, normalized.find('_'));
}

namespace {
// Nothing is known of the band (a file without band descriptions): it is named by its position,
// "Band 3", which is distinct already. Named by its type, every band of such a file would read
// "Unknown-0" alike: the band lists could not tell them apart and no formula could name one.
bool namedByNumber(const BandInfo& info) { return info.type == BandType::Unknown && info.centralWavelength <= 0; }
} // namespace

std::vector<std::string> uniqueBandNames(const std::vector<BandInfo>& infos, bool normalize)
{
    std::vector<std::string> names;
    names.reserve(infos.size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const BandInfo& info = infos[i];
        names.push_back(namedByNumber(info)            ? "Band " + std::to_string(i + 1)
                        : info.type == BandType::Custom ? info.name
                                                        : bandTypeName(info.type));
    }

    std::vector<std::string> prefixes;
    std::map<std::string, int> prefixCount;
    for (std::size_t i = 0; i < names.size(); ++i) {
        prefixes.push_back(namedByNumber(infos[i]) ? normalizeBandName(names[i]) : bandNamePrefix(names[i]));
        ++prefixCount[prefixes.back()];
    }
    auto clashes = [&](std::size_t i) { return prefixCount[prefixes[i]] > 1; };
    const bool anyClash = std::any_of(prefixCount.begin(), prefixCount.end(), [](const auto& p) { return p.second > 1; });
    if (anyClash) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (clashes(i) && !containsNumber(names[i], infos[i].centralWavelength))
                names[i].append(1, '-').append(std::to_string(infos[i].centralWavelength));
        std::map<std::string, int> normalizedCount;
        for (const auto& name : names)
            ++normalizedCount[normalizeBandName(name)];
        const bool stillEqual =
            std::any_of(normalizedCount.begin(), normalizedCount.end(), [](const auto& p) { return p.second > 1; });
        if (stillEqual)
            for (std::size_t i = 0; i < names.size(); ++i)
                if (clashes(i) && !containsNumber(names[i], infos[i].wavelengthFwhm))
                    names[i].append(1, '-').append(std::to_string(infos[i].wavelengthFwhm));
    }
    if (normalize)
        for (auto& name : names)
            name = normalizeBandName(name);
    return names;
}

} // namespace corv::image
