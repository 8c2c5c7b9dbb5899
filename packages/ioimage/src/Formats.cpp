/*
 * Recognises image formats by file extension, converts per-band information to and from XMP
 * packets, and makes cloud optimized copies through GDAL. Band information is held in XMP as
 * parallel lists, one per property, in which the position is the band index. Reading a dataset
 * prefers those lists and falls back to GDAL's imagery items; writing fills both places.
 */
#include "ioimage/Formats.h"

#include "ioimage/Errors.h"
#include "ioimage/metadata/ExifView.h"

#include "sys/file/Path.h"

#include <cpl_progress.h>

#include <algorithm>
#include <cctype>

namespace kwarel::ioimage {
namespace {

bool hasExtension(const std::string& path, std::initializer_list<const char*> extensions)
{
    // The list entries carry their dot and are lower case, so "photo.JPG" is compared as ".jpg".
    std::string extension = kwarel::sys::file::extension(kwarel::sys::file::toPath(path));
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the unsigned char parameter.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(extensions.begin(), extensions.end(), [&](const char* e) { return extension == e; });
}

constexpr const char* kBandNameKey = "Xmp.Camera.BandName";
constexpr const char* kCentralWavelengthKey = "Xmp.Camera.CentralWavelength";
constexpr const char* kWavelengthFwhmKey = "Xmp.Camera.WavelengthFWHM";

// Gives no list both when the key is absent and when reading it raises InvalidExifKey, so one
// unusable list does not stop the others from being read.
template <typename T>
std::optional<std::vector<T>> readList(const metadata::ExifView& view, const char* key)
{
    if (!view.hasKey(key)) return std::nullopt;
    try {
        return view.get<std::vector<T>>(key);
    } catch (const InvalidExifKey&) {
        return std::nullopt;
    }
}

// GDAL hands back the pointer given to GDALCreateCopy as argument. A null or empty callback lets
// the work go on; a callback that returns false makes GDAL stop it.
int progressAdapter(double complete, const char*, void* argument)
{
    const auto* callback = static_cast<const gdal::ProgressCallback*>(argument);
    if (!callback || !*callback) return TRUE;
    return (*callback)(static_cast<float>(complete)) ? TRUE : FALSE;
}

} // namespace

bool isPngPath(const std::string& path) { return hasExtension(path, {".png"}); }
bool isJpegPath(const std::string& path) { return hasExtension(path, {".jpg", ".jpeg"}); }
bool isJpeg2000Path(const std::string& path) { return hasExtension(path, {".jp2"}); }
bool isTiffPath(const std::string& path) { return hasExtension(path, {".tif", ".tiff"}); }

// JPEG 2000 paths give no format here, although isJpeg2000Path recognises them.
std::optional<ImageFormat> formatFromExtension(const std::string& path)
{
    if (isPngPath(path)) return ImageFormat::Png;
    if (isJpegPath(path)) return ImageFormat::Jpeg;
    if (isTiffPath(path)) return ImageFormat::Tiff;
    return std::nullopt;
}

std::vector<BandInfo> bandInfosFromXmp(const std::string& packet)
{
    std::vector<BandInfo> bands;
    if (packet.empty()) return bands;
    auto view = metadata::emptyMetadata();
    view.decodeXmpPacket(packet);
    // The lists may differ in length, so bands grows to the longest and never shrinks: three names
    // and two central wavelengths give three bands, the last without a central wavelength.
    auto grow = [&bands](size_t size) {
        if (bands.size() < size) bands.resize(size);
    };
    if (const auto names = readList<std::string>(view, kBandNameKey)) {
        grow(names->size());
        for (size_t i = 0; i < names->size(); ++i) bands[i].bandName = (*names)[i];
    }
    if (const auto central = readList<unsigned int>(view, kCentralWavelengthKey)) {
        grow(central->size());
        for (size_t i = 0; i < central->size(); ++i) bands[i].centralWavelength = (*central)[i];
    }
    if (const auto fwhm = readList<unsigned int>(view, kWavelengthFwhmKey)) {
        grow(fwhm->size());
        for (size_t i = 0; i < fwhm->size(); ++i) bands[i].wavelengthFwhm = (*fwhm)[i];
    }
    return bands;
}

std::string bandInfosToXmp(const std::string& packet, const std::vector<BandInfo>& bands)
{
    auto view = metadata::emptyMetadata();
    if (!packet.empty()) {
        view.decodeXmpPacket(packet);
        // The old lists must go first: a list that ends up empty is not set below, and its former
        // values would otherwise stay in the packet.
        for (const char* key : {kBandNameKey, kCentralWavelengthKey, kWavelengthFwhmKey}) view.erase(key);
    }
    std::vector<std::string> names, central, fwhm;
    // Walking from the last band drops trailing gaps but fills inner ones, which keeps each value
    // at its band's position. Names {"a", none, "c", none} become {"a", "", "c"}; a wavelength gap
    // is filled with 0. Each list is trimmed on its own.
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        if (band->bandName || !names.empty()) names.insert(names.begin(), band->bandName.value_or(""));
        if (band->centralWavelength || !central.empty())
            central.insert(central.begin(), std::to_string(band->centralWavelength.value_or(0)));
        if (band->wavelengthFwhm || !fwhm.empty())
            fwhm.insert(fwhm.begin(), std::to_string(band->wavelengthFwhm.value_or(0)));
    }
    if (!names.empty()) view.set(kBandNameKey, names);
    if (!central.empty()) view.set(kCentralWavelengthKey, central);
    if (!fwhm.empty()) view.set(kWavelengthFwhmKey, fwhm);
    return view.encodeXmpPacket();
}

namespace gdal {

void createCloudOptimizedCopy(const std::string& source, const std::string& destination,
                              const CreationOptions& options, const ProgressCallback& progress)
{
    auto input = openDataset(source, ReadOnly);
    if (!input) throw FileAccessError("Cannot access file \"" + source + "\"");
    GDALDriverH driver = driverByName("COG");
    CreationOptions withBigTiff = options;
    // try_emplace leaves a BIGTIFF value given by the caller as it is.
    withBigTiff.try_emplace("BIGTIFF", "IF_SAFER");
    const StringList list = toStringList(withBigTiff);
    // GDAL takes the callback as a plain void pointer, so constness is cast away here and restored
    // in progressAdapter. The copy runs within this call, during which progress and list stay
    // alive.
    DatasetHandle output(GDALCreateCopy(driver, destination.c_str(), input.get(), TRUE, list.get(), progressAdapter,
                                        const_cast<ProgressCallback*>(&progress)));
    if (output) return;
    throw FileAccessError("Unable to create image " + destination);
}

std::vector<BandInfo> bandInfos(GDALDatasetH dataset)
{
    auto fromXmp = bandInfosFromXmp(xmp(dataset));
    if (!fromXmp.empty()) return fromXmp;
    return imageryBandInfos(dataset);
}

void writeBandInfos(GDALDatasetH dataset, const std::vector<BandInfo>& infos)
{
    // The dataset's present packet is the starting point, so its other XMP properties are carried
    // over into the new one.
    const std::string packet = bandInfosToXmp(xmp(dataset), infos);
    if (!packet.empty()) setXmp(dataset, packet);
    writeImageryBandInfos(dataset, infos);
}

} // namespace gdal
} // namespace kwarel::ioimage
