/*
 * Finds out what an image file holds (format, pages, sample type, georeference, XMP, band
 * wavelengths) and writes some of the same items back to a dataset. Callers either open a file
 * once and question the resulting object, whose methods pass its dataset to the gdal functions, or
 * use the path functions. Format detection by path reads the leading bytes first and opens a
 * dataset just for JPEGs that carry thermal markers. Both ways of detecting a format share one
 * scan of the JPEG's segments, so they judge DJI files by the same evidence.
 */
#include "ioimage/gdal/DatasetInspection.h"
#include "utils/Numbers.h"

#include "ioimage/Errors.h"
#include "ioimage/Formats.h"

#include <cpl_error.h>
#include <gdal_priv.h>
#include <cpl_string.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <stdexcept>

namespace kwarel::ioimage {
namespace {

bool endsWith(const std::string& text, const std::string& suffix)
{
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string defaultItem(GDALMajorObjectH object, const char* name)
{
    const char* value = CSLFetchNameValue(GDALGetMetadata(object, nullptr), name);
    return value ? value : "";
}

// What the markers before a JPEG's scan say about the file.
struct JpegMarkers {
    bool jpeg = false;
    bool app3 = false;      // DJI's thermal cameras keep the raw image in APP3 segments
    bool djiApp1 = false;   // an APP1 segment (Exif or XMP) that names DJI
    bool flirApp1 = false;  // an APP1 segment of FLIR's own record
};

// Walks the segments from the start of the file up to the scan (marker 0xDA), where compressed
// data begins. A path that is null or cannot be opened leaves every flag false; a truncated or
// malformed segment ends the walk and keeps what was found so far.
JpegMarkers scanJpegMarkers(const char* path)
{
    JpegMarkers found;
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return found;
    unsigned char header[2];
    if (std::fread(header, 1, 2, file) == 2 && header[0] == 0xFF && header[1] == 0xD8) {
        found.jpeg = true;
        unsigned char marker[4];
        while (std::fread(marker, 1, 4, file) == 4 && marker[0] == 0xFF && marker[1] != 0xDA) {
            // The big-endian length counts its own two bytes but not the marker: FF E1 00 10 means
            // 16, so 14 bytes of payload follow. A value below 2 would make the payload size
            // negative.
            const long length = (marker[2] << 8) | marker[3];
            if (length < 2) break;
            if (marker[1] == 0xE3) found.app3 = true;
            // APP1 payloads are loaded until both flags are set; after that they are skipped like
            // other segments. A file may have several APP1 segments, so each flag keeps an earlier
            // hit.
            if (marker[1] == 0xE1 && (!found.djiApp1 || !found.flirApp1)) {
                std::string segment(static_cast<size_t>(length - 2), '\0');
                if (std::fread(segment.data(), 1, segment.size(), file) != segment.size()) break;
                found.djiApp1 = found.djiApp1 || segment.find("DJI") != std::string::npos;
                // The explicit length of 5 keeps the terminating zero in the compared text, so a
                // segment must start with FLIR and a zero byte. A shorter segment compares
                // unequal.
                found.flirApp1 = found.flirApp1 || segment.compare(0, 5, std::string("FLIR\0", 5)) == 0;
                // The read has already moved past the payload, so the seek below must not run as
                // well.
                continue;
            }
            if (std::fseek(file, length - 2, SEEK_CUR) != 0) break;
        }
    }
    std::fclose(file);
    return found;
}

// GDAL 3.6 does not expose the raw thermal image of DJI's radiometric JPEGs as a subdataset. They
// carry it in APP3 segments of a file whose metadata names DJI: look at the markers before the scan.
// Without this check every DJI thermal photo was read as a visible JPEG, its temperatures lost.
bool looksLikeDjiRadiometricJpeg(const JpegMarkers& markers) { return markers.app3 && markers.djiApp1; }

// Gives nothing for a missing item but throws for text that is not a number. The fraction of a
// nanometre is cut off: "0.8405" becomes 840.
std::optional<uint32_t> micrometresToNanometres(const char* text)
{
    if (!text) return std::nullopt;
    double micrometres = 0.0;
    // The standard library's own texts differ between implementations; these are the library's.
    // Read as in the classic locale: under a decimal comma std::stod took "0.55" for 0 nm.
    try {
        micrometres = corv::utils::classicStod(text);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("invalid stod argument");
    } catch (const std::out_of_range&) {
        throw std::out_of_range("stod argument out of range");
    }
    return static_cast<uint32_t>(micrometres * 1000.0);
}

} // namespace

ImageFile openImageFile(const std::string& path)
{
    // Clears the earlier GDAL error, so that the message in the exception does not come from a
    // previous call.
    CPLErrorReset();
    auto dataset = gdal::openDataset(path, gdal::ReadOnly);
    if (!dataset)
        throw FileAccessError("Unable to open image '" + path + "' for reading: " + std::string(CPLGetLastErrorMsg()));
    return ImageFile(std::move(dataset));
}

std::optional<ImageFormat> ImageFile::format() const { return gdal::detectFormat(dataset()); }
std::vector<BasicImageProperties> ImageFile::pages() const { return gdal::pages(dataset()); }
std::unordered_map<std::string, std::string> ImageFile::metadata(const std::string& domain) const
{
    return gdal::metadataItems(dataset(), domain);
}
std::string ImageFile::xmp() const { return gdal::xmp(dataset()); }
std::vector<BandInfo> ImageFile::bandInfos() const { return gdal::bandInfos(dataset()); }

std::vector<BasicImageProperties> pages(const std::string& path) { return openImageFile(path).pages(); }

// Gives nothing, without throwing, for a file that cannot be opened, is shorter than 4 bytes or
// has an unknown signature.
std::optional<ImageFormat> identifyImageFormat(const std::string& path)
{
    unsigned char magic[8] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    const size_t got = std::fread(magic, 1, sizeof(magic), file);
    std::fclose(file);
    if (got < 4) return std::nullopt;
    // The first two bytes name the byte order and the next two hold 42 for TIFF or 43 for BigTIFF
    // in that order: 49 49 2A 00 is little-endian TIFF, 4D 4D 00 2A big-endian.
    const bool little = magic[0] == 'I' && magic[1] == 'I' && (magic[2] == 42 || magic[2] == 43) && magic[3] == 0;
    const bool big = magic[0] == 'M' && magic[1] == 'M' && magic[2] == 0 && (magic[3] == 42 || magic[3] == 43);
    if (little || big) return ImageFormat::Tiff;
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The PNG signature needs all 8 bytes, whereas 4 are enough for the other tests.
    if (got == 8 && std::equal(magic, magic + 8, png)) return ImageFormat::Png;
    if (magic[0] != 0xFF || magic[1] != 0xD8 || magic[2] != 0xFF) return std::nullopt;
    // A JPEG with a thermal record (FLIR's APP1, or DJI's APP3 segments beside an APP1 naming DJI)
    // is radiometric only when GDAL exposes its raw thermal image, and only GDAL can tell; every
    // other JPEG is told from its markers without opening a dataset.
    const JpegMarkers markers = scanJpegMarkers(path.c_str());
    if (!markers.flirApp1 && !(markers.app3 && markers.djiApp1)) return ImageFormat::Jpeg;
    // detectFormat can throw, for instance when the driver has no long name; here that too means
    // an unknown format.
    try {
        auto dataset = gdal::openDataset(path, gdal::ReadOnly);
        return dataset ? gdal::detectFormat(dataset.get()) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}
std::vector<BandInfo> bandInfos(const std::string& path) { return openImageFile(path).bandInfos(); }

namespace gdal {

// Decides by the long name of the driver that opened the dataset, and gives nothing for drivers
// other than these three. For a JPEG, thermal subdatasets are looked for first, FLIR before DJI,
// then the file's own markers.
std::optional<ImageFormat> detectFormat(GDALDatasetH dataset)
{
    const char* longName = GDALGetMetadataItem(GDALGetDatasetDriver(dataset), GDAL_DMD_LONGNAME, nullptr);
    if (!longName) throw std::runtime_error("Couldn't get GDAL driver long name!");
    const std::string name = longName;
    if (name == "GeoTIFF") return ImageFormat::Tiff;
    if (name == "Portable Network Graphics") return ImageFormat::Png;
    if (name == "JPEG JFIF") {
        const auto subdatasets = subdatasetNames(dataset);
        for (const auto& sub : subdatasets)
            if (endsWith(sub, "\":FLIR_RAW_THERMAL_IMAGE")) return ImageFormat::FlirRadiometricJpeg;
        for (const auto& sub : subdatasets)
            if (endsWith(sub, "\":DJI_RAW_THERMAL_IMAGE")) return ImageFormat::DjiRadiometricJpeg;
        // The description of a dataset is the name it was opened with. If that is not a readable
        // file, the scan finds nothing and the format stays plain JPEG.
        if (looksLikeDjiRadiometricJpeg(scanJpegMarkers(GDALGetDescription(dataset)))) return ImageFormat::DjiRadiometricJpeg;
        return ImageFormat::Jpeg;
    }
    return std::nullopt;
}

std::string driverShortName(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Tiff: return "GTiff";
    case ImageFormat::Png: return "PNG";
    case ImageFormat::Jpeg:
    // The radiometric kinds are ordinary JPEG files to GDAL, so they share its driver; a value
    // outside the enumeration ends at the in-memory driver.
    case ImageFormat::FlirRadiometricJpeg:
    case ImageFormat::DjiRadiometricJpeg: return "JPEG";
    }
    return "MEM";
}

GDALDriverH driverByName(const std::string& shortName)
{
    if (!GetGDALDriverManager()) throw std::runtime_error("Couldn't get access to GDAL drivers!");
    GDALDriverH driver = GDALGetDriverByName(shortName.c_str());
    if (!driver) throw std::runtime_error("GDAL driver '" + shortName + "' is not available!");
    return driver;
}

bool canCreate(GDALDriverH driver)
{
    // A driver that can only copy an existing dataset lacks this item, and a missing item counts
    // as no.
    const char* value = GDALGetMetadataItem(driver, GDAL_DCAP_CREATE, nullptr);
    return value && CPLTestBool(value);
}

int rasterCount(GDALDatasetH dataset) { return GDALGetRasterCount(dataset); }

std::array<int32_t, 2> rasterSize(GDALDatasetH dataset)
{
    return {GDALGetRasterXSize(dataset), GDALGetRasterYSize(dataset)};
}

int subdatasetCount(GDALDatasetH dataset)
{
    // GDAL lists two items per subdataset, a name and a description, so 6 items mean 3
    // subdatasets.
    const int n = CSLCount(GDALGetMetadata(dataset, "SUBDATASETS"));
    return n < 2 ? 0 : n / 2;
}

PixelType pixelTypeOfBand(GDALRasterBandH band)
{
    switch (GDALGetRasterDataType(band)) {
    case GDT_Byte: return PixelType::UInt8;
    case GDT_UInt16: {
        // GDAL has no 12-bit type: such samples are stored as UInt16 with NBITS set to 12. A
        // missing or different NBITS gives UInt16.
        const char* nbits = GDALGetMetadataItem(band, "NBITS", "IMAGE_STRUCTURE");
        return nbits && std::atoi(nbits) == 12 ? PixelType::UInt12 : PixelType::UInt16;
    }
    case GDT_Float32: return PixelType::Float32;
    default: throw FormatNotSupported("Unsupported GDAL dataset type");
    }
}

// Both UInt12 and UInt16 become GDT_UInt16, so the 12-bit depth is not part of the result and a
// round trip through pixelTypeOfBand depends on NBITS.
GDALDataType gdalDataType(PixelType type)
{
    switch (type) {
    case PixelType::UInt8: return GDT_Byte;
    case PixelType::UInt12:
    case PixelType::UInt16: return GDT_UInt16;
    case PixelType::Float32: return GDT_Float32;
    }
    throw std::invalid_argument("Invalid pixel type");
}

BasicImageProperties pageProperties(GDALDatasetH dataset)
{
    const int bands = GDALGetRasterCount(dataset);
    // Must precede the request for band 1, whose sample type stands for the whole page.
    if (bands <= 0) throw FormatError("Trying to read image with no channels");
    const auto size = rasterSize(dataset);
    return {pixelTypeOfBand(GDALGetRasterBand(dataset, 1)), size[0], size[1], bands};
}

// A dataset with subdatasets reports those, in their listed order, and not itself; one without
// them counts as a single page. One page that fails to open fails the whole call.
std::vector<BasicImageProperties> pages(GDALDatasetH dataset)
{
    const auto names = subdatasetNames(dataset);
    if (names.empty()) return {pageProperties(dataset)};
    std::vector<BasicImageProperties> result;
    for (size_t i = 0; i < names.size(); ++i) {
        auto page = openDataset(names[i], ReadOnly);
        if (!page)
            throw FileAccessError("Unable to open page " + std::to_string(i) + " of image '" +
                                  GDALGetDescription(dataset) + "'");
        result.push_back(pageProperties(page.get()));
    }
    return result;
}

std::string projection(GDALDatasetH dataset)
{
    const char* text = GDALGetProjectionRef(dataset);
    return text ? text : "";
}

void setProjection(GDALDatasetH dataset, const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    GDALSetProjection(dataset, text.c_str() + start);
}

AffineTransformation geoTransform(GDALDatasetH dataset)
{
    double gt[6];
    if (GDALGetGeoTransform(dataset, gt) != CE_None) return AffineTransformation::Identity();
    AffineTransformation m;
    // GDAL stores x = gt[0] + column * gt[1] + row * gt[2], and y likewise from gt[3]. The matrix
    // puts the offsets last, to be multiplied by (column, row, 1): with {500000, 0.5, 0, 4200000,
    // 0, -0.5}, column 10 and row 20 give x = 500005 and y = 4199990.
    m << gt[1], gt[2], gt[0], gt[4], gt[5], gt[3];
    return m;
}

CPLErr setGeoTransform(GDALDatasetH dataset, const AffineTransformation& m)
{
    // Reverses the reordering in geoTransform; the two index lists must change together.
    double gt[6] = {m(0, 2), m(0, 0), m(0, 1), m(1, 2), m(1, 0), m(1, 1)};
    return GDALSetGeoTransform(dataset, gt);
}

std::optional<Georeference> georeference(GDALDatasetH dataset)
{
    std::string system = projection(dataset);
    // A transform without a coordinate system is not reported. A coordinate system without a
    // transform comes with the identity.
    if (system.empty()) return std::nullopt;
    return Georeference{std::move(system), geoTransform(dataset)};
}

CPLErr setGeoreference(GDALDatasetH dataset, const Georeference& g)
{
    setProjection(dataset, g.coordinateSystem);
    return setGeoTransform(dataset, g.affineTransformation);
}

std::string xmp(GDALMajorObjectH object)
{
    // Domains whose name starts with "xml:" hold one whole document as their first entry, not
    // NAME=VALUE pairs.
    char** domain = GDALGetMetadata(object, "xml:XMP");
    return domain && domain[0] ? domain[0] : "";
}

void setXmp(GDALMajorObjectH object, const std::string& text)
{
    // Empty text leaves an existing packet in place instead of removing it; the TIFF tag setters
    // below follow the same rule.
    if (text.empty()) return;
    char* list[] = {const_cast<char*>(text.c_str()), nullptr};
    GDALSetMetadata(object, list, "xml:XMP");
}

std::string tiffSoftware(GDALMajorObjectH object) { return defaultItem(object, "TIFFTAG_SOFTWARE"); }
std::string tiffDateTime(GDALMajorObjectH object) { return defaultItem(object, "TIFFTAG_DATETIME"); }

void setTiffSoftware(GDALMajorObjectH object, const std::string& text)
{
    if (!text.empty()) GDALSetMetadataItem(object, "TIFFTAG_SOFTWARE", text.c_str(), nullptr);
}

void setTiffDateTime(GDALMajorObjectH object, const std::string& text)
{
    if (!text.empty()) GDALSetMetadataItem(object, "TIFFTAG_DATETIME", text.c_str(), nullptr);
}

std::vector<BandInfo> imageryBandInfos(GDALDatasetH dataset)
{
    std::vector<BandInfo> infos;
    const int bands = GDALGetRasterCount(dataset);
    // GDAL numbers bands from 1, so infos[0] describes band 1. An empty description still sets
    // bandName, whereas a missing wavelength leaves its field unset.
    for (int i = 1; i <= bands; ++i) {
        GDALRasterBandH band = GDALGetRasterBand(dataset, i);
        BandInfo info;
        if (const char* description = GDALGetDescription(band)) info.bandName = description;
        info.centralWavelength = micrometresToNanometres(GDALGetMetadataItem(band, "CENTRAL_WAVELENGTH_UM", "IMAGERY"));
        info.wavelengthFwhm = micrometresToNanometres(GDALGetMetadataItem(band, "FWHM_UM", "IMAGERY"));
        infos.push_back(std::move(info));
    }
    return infos;
}

void writeImageryBandInfos(GDALDatasetH dataset, const std::vector<BandInfo>& infos)
{
    const int bands = GDALGetRasterCount(dataset);
    // Pairs bands and entries by position and stops at the shorter of the two. Unset fields leave
    // the band's present values alone. A wavelength of 850 nm is stored as "0.850000" micrometres,
    // which imageryBandInfos reads back as 850.
    for (int i = 1; i <= bands && i <= static_cast<int>(infos.size()); ++i) {
        GDALRasterBandH band = GDALGetRasterBand(dataset, i);
        const BandInfo& info = infos[static_cast<size_t>(i - 1)];
        if (info.bandName) GDALSetDescription(band, info.bandName->c_str());
        // "%f" in the classic locale: under a decimal comma the file would hold "0,550000", which
        // every reader takes for 0 nm.
        if (info.centralWavelength)
            GDALSetMetadataItem(band, "CENTRAL_WAVELENGTH_UM",
                                corv::utils::classicFixed(*info.centralWavelength / 1000.0, 6).c_str(), "IMAGERY");
        if (info.wavelengthFwhm)
            GDALSetMetadataItem(band, "FWHM_UM", corv::utils::classicFixed(*info.wavelengthFwhm / 1000.0, 6).c_str(),
                                "IMAGERY");
    }
}

} // namespace gdal
} // namespace kwarel::ioimage
