/*
 * Describes the bands of an image, with names, wavelengths, widths and luminance weights, and
 * derives from them a number for comparing sensors. Band settings are first merged from the camera
 * record, a legacy record and a user record; imageDescription then resolves them against the
 * image's metadata and fills the gaps with fall-backs. bandWeights and bandSignature take settings
 * directly and do no merging themselves. The spectral tables supply the weights and the wavelength
 * ranges.
 */
#include "cameracreation/ImageBands.h"

#include "ioimage/spectral/SpectralTables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace kwarel::cameracreation {
namespace {

using ioimage::metadata::ExifView;
namespace spectral = ioimage::spectral;

constexpr int kFlirRawThermalJpeg = 3;
constexpr int kDjiRawThermalJpeg = 4;

// Names, wavelengths and widths describe the same bands, so they count only as a full set;
// mergedBandsConfig relies on this to avoid mixing sources.
bool hasAllFixedValues(const BandsConfig& bands)
{
    return bands.names.value && bands.centralWaveLengths.value && bands.widths.value;
}

// Overwrites the fixed values and the weights, even with empty ones, but leaves the target's EXIF
// keys alone.
void copyBandValues(const BandsConfig& source, BandsConfig& target)
{
    target.names.value = source.names.value;
    target.centralWaveLengths.value = source.centralWaveLengths.value;
    target.widths.value = source.widths.value;
    target.weights = source.weights;
}

// Lower case in the classic locale, blanks removed.
std::string normalisedName(const std::string& name)
{
    std::string out;
    for (const char c : name)
        if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Sorting makes the key independent of band order: {"Red", "Green", "Blue"} and {"Blue", "Green",
// "Red"} both give "bluegreenred".
std::string tableKey(const std::vector<std::string>& names)
{
    std::vector<std::string> normalised;
    for (const auto& name : names) normalised.push_back(normalisedName(name));
    std::sort(normalised.begin(), normalised.end());
    std::string key;
    for (const auto& name : normalised) key += name;
    return key;
}

// Rounds to the nearest whole number, halves away from zero, so 559.5 gives 560. An index past the
// end gives no value, which lets a list be shorter than the band count.
std::optional<int> nearestInt(const std::vector<float>& values, size_t i)
{
    if (i >= values.size()) return std::nullopt;
    return static_cast<int>(std::lround(values[i]));
}

} // namespace

// Compares by pixel count first; the band signature only breaks ties.
bool operator>(const SensorSignature& a, const SensorSignature& b)
{
    return a.pixelCount > b.pixelCount || (a.pixelCount == b.pixelCount && a.bandSignature > b.bandSignature);
}

int pixelCount(const ioimage::ImageProperties& properties)
{
    return static_cast<int>(static_cast<uint32_t>(properties.width) * static_cast<uint32_t>(properties.height));
}

// A complete user set replaces the camera's own values. The legacy record is used only when the
// result is still incomplete, so it never overrides a complete set from the user or the camera.
BandsConfig mergedBandsConfig(const CameraConfig& camera, const std::optional<CameraInternalsConfig>& legacy,
                              const std::optional<CameraInternalsConfig>& user)
{
    BandsConfig bands = camera.bands;
    if (user && hasAllFixedValues(user->bands)) copyBandValues(user->bands, bands);
    if (legacy && !hasAllFixedValues(bands)) copyBandValues(legacy->bands, bands);
    return bands;
}

// Tries the sources in turn: weights from the record, then the table entry for the band names in
// the image, then the fixed RGB weights for three bands, then equal shares. Names that do not
// match the channel count or have no table entry fall through to the last two.
std::vector<double> bandWeights(const BandsConfig& bands, const ioimage::ImageProperties& properties,
                                const ExifView& view)
{
    if (!bands.weights.empty()) return bands.weights;
    const auto count = static_cast<size_t>(properties.channels);
    const auto& table = spectral::luminanceWeights();
    // Without name keys the names cannot come from the image: the band-count fall-backs apply.
    // Throwing here instead ends the file in capture assembly, so every photo of a camera whose
    // record gives its band names by value alone and no weights (the shipped database's DJI FC300S
    // record is one) would be refused and the run would have no photos to map.
    if (!bands.names.exifKey.keys.empty()) {
        const auto names = toOptionalValue<std::vector<std::string>>(bands.names.exifKey, view);
        if (names && names->size() == count) {
            const auto entry = table.find(tableKey(*names));
            if (entry != table.end()) {
                std::vector<double> weights;
                // Walks the names in image order, not in the sorted order of the key, so that
                // weight i belongs to band i.
                for (const auto& name : *names) {
                    const auto weight = entry->second.find(normalisedName(name));
                    if (weight == entry->second.end())
                        throw std::runtime_error("Weight for band name \"" + name + "\" not found.");
                    weights.push_back(weight->second);
                }
                return weights;
            }
        }
    }
    // Three bands without usable names are taken to be in the order red, green, blue.
    if (count == 3) {
        const auto& rgb = table.at("bluegreenred");
        return {rgb.at("red"), rgb.at("green"), rgb.at("blue")};
    }
    // Four bands get 0.25 each. The zero check avoids a division by zero for an image without
    // channels.
    return std::vector<double>(count, count ? 1.0 / static_cast<double>(count) : 0.0);
}

// Adds up one priority per band, so the order of the bands does not matter. A wavelength on a
// range boundary or outside all ranges adds nothing.
int bandSignature(const BandsConfig& cameraBands, const ExifView& view, uint64_t bandCount)
{
    const auto& table = spectral::bandTable();
    if (const auto resolved = resolveOptionalValue<std::vector<float>>(cameraBands.centralWaveLengths, view)) {
        const std::vector<float>& wavelengths = resolved->first;
        int sum = 0;
        // First band of the table, in the table's fixed order, whose open interval holds the wavelength.
        static const char* const order[] = {"thermal", "mir", "sir", "blue", "rededge", "red", "nir", "green"};
        for (const float x : wavelengths) {
            for (const char* name : order) {
                const auto& range = table.at(name);
                if (x > range.lowerWavelength && x < range.upperWavelength) {
                    sum += range.priority;
                    // Without this break a wavelength in two overlapping ranges would be counted
                    // twice.
                    break;
                }
            }
        }
        return sum;
    }
    // Reached only when no wavelengths could be resolved; three bands are then taken as red, green
    // and blue, and other counts give 0.
    if (bandCount == 3) return table.at("red").priority + table.at("green").priority + table.at("blue").priority;
    return 0;
}

ImageDescription imageDescription(const std::string& path, int page, const CameraConfig& camera,
                                  const std::optional<CameraInternalsConfig>& legacy,
                                  const std::optional<CameraInternalsConfig>& user, const PixelRanges& pixelRanges,
                                  const ioimage::ImageProperties& properties, const std::optional<int>& fileKind,
                                  const ExifView& view)
{
    ImageDescription out;
    out.path = path;
    out.page = page;
    out.pixelType = static_cast<int>(properties.pixelType);
    // Only the first page of such a file is treated as raw thermal; its other pages get the
    // ordinary defaults.
    const bool rawThermal = fileKind && (*fileKind == kFlirRawThermalJpeg || *fileKind == kDjiRawThermalJpeg) &&
                            page == 0;
    std::optional<RangeConfig> range;
    // The first entry that matches the pixel type wins. A configured range goes before the raw
    // thermal default, which goes before the range of the pixel type itself.
    for (const auto& [name, config] : pixelRanges)
        if (parsePixelType(name) == properties.pixelType && !range) range = config;
    if (range) {
        out.pixelRange = *range;
    } else if (rawThermal) {
        out.pixelRange = DynamicRangeConfig{0.5f};
    } else {
        const auto own = ioimage::pixelRange(properties.pixelType);
        out.pixelRange = PixelRangeConfig{own.min, own.max};
    }

    const BandsConfig bands = mergedBandsConfig(camera, legacy, user);
    // The values alone; where they came from does not matter to the description.
    const auto valueOf = [](auto resolved) {
        using Value = decltype(resolved->first);
        return resolved ? std::optional<Value>(std::move(resolved->first)) : std::nullopt;
    };
    auto names = valueOf(resolveOptionalValue<std::vector<std::string>>(bands.names, view));
    const auto count = static_cast<size_t>(properties.channels);
    // The default name applies to a single channel only, and a name that was resolved is never
    // replaced.
    if (!names && rawThermal && count == 1) names = std::vector<std::string>{"Thermal IR"};
    const auto wavelengths = valueOf(resolveOptionalValue<std::vector<float>>(bands.centralWaveLengths, view))
                                 .value_or(std::vector<float>{});
    const auto widths =
        valueOf(resolveOptionalValue<std::vector<float>>(bands.widths, view)).value_or(std::vector<float>{});
    const auto weights = bandWeights(bands, properties, view);
    // A record with fewer weights than the image has bands would be read past its end.
    if (weights.size() < count)
        throw std::runtime_error("Band weights list holds " + std::to_string(weights.size()) + " weights for " +
                                 std::to_string(count) + " bands.");
    // Names, wavelengths and widths may run out before the bands do and are then left unset,
    // whereas weights are indexed directly and need the length check above. Surplus entries in a
    // list are ignored.
    for (size_t i = 0; i < count; ++i) {
        BandDescription band;
        if (names && i < names->size()) band.name = (*names)[i];
        band.centralWaveLength = nearestInt(wavelengths, i);
        band.width = nearestInt(widths, i);
        band.weight = weights[i];
        out.bands.push_back(std::move(band));
    }
    return out;
}

} // namespace kwarel::cameracreation
