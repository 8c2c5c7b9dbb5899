/*
 * Creates GeoTIFF rasters through GDAL, fills them tile by tile and builds virtual mosaics over
 * existing files. The TiffWriter constructor clears old side files, creates the dataset and stores
 * band descriptions, XMP and TIFF tags; write then places tiles, flush reports errors that surface
 * late, and the destructor flushes and closes. GeoTiffWriter adds projection and geotransform once
 * that base is built. Creation and write take their band order from the same function, so the
 * labels set at the start match the pixels written later. The failure helpers turn free disk space
 * into text for the user.
 */
#include "WriterImpl.h"
#include "WriteFailure.h"

#include "image/DisplayBandOrder.h"
#include "image/ValidityMasks.h"
#include "image/BandNaming.h"
#include "imageio/Metadata.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"
#include "utils/Numbers.h"
#include "utils/SoftwareInfo.h"
#include "utils/TimeText.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal_priv.h>
#include <gdal_utils.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corv::imageio {

namespace {

// Both the pixels that maskedFloatCopy replaces and the no-data tag set at creation use this
// value; if the two differed, readers would take masked pixels for real measurements.
constexpr double kNoData = kFloatNoData;

// Below this a disk counts as full: a write that fails there failed for want of room.
constexpr std::int64_t kFullBelowBytes = 1024 * 1024;

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the trailing slash, so prefix plus file name gives the path back. A bare name gives an
// empty prefix, which fullDiskReason replaces with ".".
std::string directoryPrefixOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The pointer goes into the image's own pixel storage, so it holds only while that image lives and
// its band is not resized.
const void* bandData(const image::ImageBase& image, std::size_t band)
{
    const void* data = nullptr;
    image::visitImage(image, [&](const auto& typed) { data = typed.band(band).pixels.data(); });
    return data;
}

// Every non-Alpha band takes -10000 where the Alpha band marks the pixel invalid, and every NaN
// becomes -10000: the on-disk no-data convention of float rasters.
image::Image<float> maskedFloatCopy(const image::Image<float>& source)
{
    image::Image<float> copy = source;
    const image::MaskMatrix mask = image::alphaMask(source, 127.5);
    const std::int64_t n = source.rows() * source.cols();
    // A mask of another size than rows x cols cannot be indexed by pixel; it is ignored, and then
    // only NaN values are replaced.
    const bool hasMask = mask.size() == n;
    for (auto& band : copy.bands()) {
        if (band.pixels.size() != n)
            continue;
        float* p = band.pixels.data();
        const bool isAlpha = band.type == image::BandType::Alpha;
        for (std::int64_t i = 0; i < n; ++i) {
            if (!isAlpha && hasMask && mask.data()[i] == 0)
                p[i] = static_cast<float>(kNoData);
            if (std::isnan(p[i]))
                p[i] = static_cast<float>(kNoData);
        }
    }
    return copy;
}

// Entry i is the index in infos of the band stored as file band i + 1. creationOptions, the
// constructor and write must all use this order, or band labels and pixels would part.
std::vector<std::uint64_t> fileOrder(const std::vector<image::BandInfo>& infos)
{
    return image::displayBandOrder(infos, true);
}

// Told after a failed write only: nothing is checked beforehand.
std::string freeSpaceMessage(const std::string& path)
{
    const std::int64_t free = utils::freeDiskSpace(path);
    return "Cannot write in " + path + ". Free disk space: " + (free < 0 ? std::string("unknown") : utils::formatByteSize(free));
}

} // namespace

// A negative bytesFree means the free space is unknown. "/out/a.tif.ovr" with 5 GB free is
// reported as the overviews of a.tif, followed by the free space and the cause.
std::string writeFailureReason(const std::string& path, const std::string& cause, std::int64_t bytesFree)
{
    std::string name = fileNameOf(path);
    std::string what = name + " could not be written";
    // The overview files of a raster are its overviews to the user.
    for (const std::string suffix : {".ovr1", ".ovr"})
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            what = "the overviews of " + name.substr(0, name.size() - suffix.size()) + " could not be written";
            break;
        }
    // A full disk replaces the cause altogether: with 500000 bytes free, under the 1048576 limit,
    // the message names only the disk.
    if (bytesFree >= 0 && bytesFree < kFullBelowBytes)
        return what + ": the disk that holds it is full";
    const std::string space = bytesFree < 0 ? std::string("free disk space unknown")
                                            : utils::formatByteSize(bytesFree) + " free on the disk that holds it";
    return what + " (" + space + ")" + (cause.empty() ? std::string() : ": " + cause);
}

// An empty result means the disk is not known to be full, which includes free space that could not
// be determined. Callers can therefore test for empty and report another cause.
std::string fullDiskReason(const std::string& path)
{
    const std::string folder = directoryPrefixOf(path);
    const std::int64_t free = utils::freeDiskSpace(folder.empty() ? "." : folder);
    return free >= 0 && free < kFullBelowBytes ? writeFailureReason(path, {}, free) : std::string();
}

// UInt8 has no case of its own and takes the default, as does a value that is not listed. The
// constructor uses this for the file's type and write for the tile's type.
GDALDataType gdalDataTypeOfPixelType(int pixelType)
{
    switch (pixelType) {
    case image::UInt16: return GDT_UInt16;
    case image::Float32: return GDT_Float32;
    case image::Int32: return GDT_Int32;
    default: return GDT_Byte;
    }
}

int colourInterpretationOfBandType(image::BandType type)
{
    // GDAL 3.6 ends its colour interpretations at GCI_Max (16): near infrared, red edge,
    // panchromatic and SWIR bands are written Undefined and identified by their descriptions and
    // the XMP band names instead.
    switch (type) {
    case image::BandType::Red:
    case image::BandType::RedNarrow: return GCI_RedBand;
    case image::BandType::Green:
    case image::BandType::GreenNarrow: return GCI_GreenBand;
    case image::BandType::Blue:
    case image::BandType::BlueNarrow: return GCI_BlueBand;
    case image::BandType::Gray:
    case image::BandType::Dsm:
    case image::BandType::Index: return GCI_GrayIndex;
    case image::BandType::Alpha: return GCI_AlphaBand;
    default: return GCI_Undefined;
    }
}

// Returns driver options as name and value pairs. With forCog set, the keys that belong to the
// GTiff driver are left out and the JPEG quality key changes its name.
std::map<std::string, std::string> creationOptions(int pixelType, const std::vector<image::BandInfo>& bandInfos,
                                                   const TiffWriterOptions& options, std::int64_t width, bool forCog)
{
    std::map<std::string, std::string> o;
    switch (options.compression) {
    case TiffCompression::Default:
    case TiffCompression::Lzw: o["COMPRESS"] = "LZW"; break;
    case TiffCompression::PackBits: o["COMPRESS"] = "PACKBITS"; break;
    case TiffCompression::Deflate: o["COMPRESS"] = "DEFLATE"; break;
    case TiffCompression::Jpeg:
        if (pixelType != image::UInt8) {
            // libtiff's JPEG codec takes 8-bit samples only: a 16-bit or float raster asked for
            // JPEG could not be created at all, so it is kept losslessly instead.
            o["COMPRESS"] = "LZW";
        } else if (options.tiled || width <= 65536) {
            o["COMPRESS"] = "JPEG";
            // The quality is clamped to 1..100, so 0 becomes 1 and 150 becomes 100.
            o[forCog ? "QUALITY" : "JPEG_QUALITY"] = std::to_string(std::clamp(options.jpegQuality, 1, 100));
        } else {
            o["COMPRESS"] = "LZW";
        }
        break;
    case TiffCompression::None: o["COMPRESS"] = "NONE"; break;
    default: break;
    }
    // Predictor 3 is TIFF's floating-point differencing and 2 its horizontal differencing of
    // integer samples, so the choice has to follow the pixel type.
    o["PREDICTOR"] = pixelType == image::Float32 ? "3" : "2";
    o["NUM_THREADS"] = "ALL_CPUS";
    // IF_SAFER lets GDAL choose BigTIFF when the file might pass the 4 GB limit of classic TIFF,
    // which matters for compressed files whose final size is not known at creation.
    o["BIGTIFF"] = options.forceBigTiff ? "YES" : "IF_SAFER";
    if (!forCog) {
        if (options.tiled)
            o["TILED"] = "YES";
        const bool rgb = image::isRgb(pixelType, bandInfos);
        o["PHOTOMETRIC"] = rgb ? "RGB" : "MINISBLACK";
        // GDAL's ALPHA option marks the first extra sample as alpha: right only when the alpha
        // band is that one (RGBA, grey and alpha). Elsewhere ({Red, Green, Nir, Alpha}, {Gray, Nir,
        // Alpha}) it would tag a spectral band as alpha, and GIS programs would draw the raster
        // transparent wherever that band is low; the alpha band's colour interpretation marks its
        // own sample instead.
        const std::size_t firstExtra = rgb ? 3 : 1;
        // The test looks at the band in file order, not in the caller's order. For an RGB raster
        // samples 0 to 2 are colour, so index 3 must be Alpha; otherwise sample 0 is the grey one
        // and index 1 must be.
        const auto order = fileOrder(bandInfos);
        if (order.size() > firstExtra && order[firstExtra] < bandInfos.size() &&
            bandInfos[order[firstExtra]].type == image::BandType::Alpha)
            o["ALPHA"] = "YES";
        if (options.bandInterleaved)
            o["INTERLEAVE"] = "BAND";
    }
    // Blocks that are never written then take no room in the file and read back as no-data or
    // zero.
    if (options.sparseOk)
        o["SPARSE_OK"] = "TRUE";
    return o;
}

// The acquisition fields and the model overwrite those in options even when they are empty here.
// Radiometric corrections already in options stay unless the caller asks for these, and the other
// options are not touched.
void TiffMetadata::copyTo(TiffWriterOptions& options, bool keepRadiometricCorrections) const
{
    options.acquisitionTimeUtc = acquisitionTimeUtc;
    options.acquisitionDuration = acquisitionDuration;
    options.acquisitionDateTimeUnknownZone = acquisitionDateTimeUnknownZone;
    options.manufacturerAndModel = manufacturerAndModel;
    if (keepRadiometricCorrections)
        options.radiometricCorrections = radiometricCorrections;
}

std::vector<std::string> sideFileSuffixes() { return {".ovr", ".ovr.lock", ".ovr1", ".aux.xml", ".aux.json"}; }


// The upscaled twin must stay the last entry: the TiffWriter constructor recognises it by position
// when it decides what to delete.
std::vector<std::string> sideFilePaths(const std::string& path)
{
    std::vector<std::string> paths;
    for (const auto& suffix : sideFileSuffixes())
        paths.push_back(path + suffix);
    // The upscaled twin: in the raster's directory, its file name cut before the first "." + "_upscale.tif".
    const std::string name = fileNameOf(path);
    // The dot is searched in the file name alone, so dots in folder names do not count:
    // "/x.y/a.tif" gives "/x.y/a_upscale.tif".
    const auto dot = name.find('.');
    paths.push_back(directoryPrefixOf(path) + (dot == std::string::npos ? name : name.substr(0, dot)) + "_upscale.tif");
    return paths;
}

std::vector<std::string> auxiliaryFilePaths(const std::string& path) { return sideFilePaths(path); }

TiffWriter::TiffWriter(const std::string& path, std::int64_t rows, std::int64_t cols,
                       const std::vector<image::BandInfo>& bandInfos, int pixelType, const TiffWriterOptions& options)
    : impl_(std::make_unique<Impl>())
{
    auto& d = *impl_;
    d.path = path;
    d.isFloat = pixelType == image::Float32;
    d.bandInfos = bandInfos;
    d.rows = rows;
    d.cols = cols;
    d.pixelType = pixelType;
    // This check comes before the clean-up below, so a call with an empty size or no bands does
    // not cost an existing raster its side files.
    if (rows <= 0 || cols <= 0 || bandInfos.empty())
        throw std::runtime_error("Cannot write image with no data at " + path);

    // GDAL picks up overviews and .aux.xml files lying beside a raster, so those of an earlier
    // file would be attached to the new pixels. A removal that throws ends the clean-up but not
    // the creation.
    try {
        const auto paths = sideFilePaths(path);
        // A name with several dots shares its upscaled twin's name with other rasters ("a.b.tif"
        // and "a.tif" both give "a_upscale.tif"): deleting it would destroy another raster's copy.
        const std::string name = fileNameOf(path);
        // "a.tif" has one dot and its twin is removed; "a.b.tif" has two and its twin is kept.
        const bool twinIsOurs = std::count(name.begin(), name.end(), '.') <= 1;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (i + 1 == paths.size() && !twinIsOurs)
                continue;
            utils::removeFile(paths[i]);
        }
    } catch (...) {
    }

    GDALDriverH driver = GDALGetDriverByName("GTiff");
    if (!driver)
        throw std::runtime_error("Cannot create image at " + path);
    char** list = nullptr;
    // CSLSetNameValue may reallocate the list, so its return value has to replace the old pointer
    // at each step.
    for (const auto& [name, value] : creationOptions(pixelType, bandInfos, options, cols, false))
        list = CSLSetNameValue(list, name.c_str(), value.c_str());
    CPLErrorReset();
    d.dataset = GDALCreate(driver, path.c_str(), static_cast<int>(cols), static_cast<int>(rows),
                           static_cast<int>(bandInfos.size()), gdalDataTypeOfPixelType(pixelType), list);
    // The list is freed before the result is checked, so the failing path releases it too.
    CSLDestroy(list);
    if (!d.dataset)
        throw std::runtime_error("Cannot create image at " + path);

    if (d.isFloat)
        for (int b = 1; b <= GDALGetRasterCount(d.dataset); ++b)
            GDALSetRasterNoDataValue(GDALGetRasterBand(d.dataset, b), kNoData);

    const auto order = fileOrder(bandInfos);
    image::Metadata names;
    // Naming the bands may throw. The names are then dropped as a whole, and the raster is still
    // written with its colour interpretations but without descriptions.
    try {
        image::writeBandInfosToMetadata(bandInfos, order, names, true);
    } catch (const std::exception&) {
        names.bandNames.clear();
    }
    const bool rgb = image::isRgb(pixelType, bandInfos);
    for (std::size_t i = 0; i < bandInfos.size(); ++i) {
        GDALRasterBandH band = GDALGetRasterBand(d.dataset, static_cast<int>(i + 1));
        // File band i + 1 describes the band that write will put there: with order {2, 1, 0}, file
        // band 1 takes bandInfos[2]. The names are already in file order and are indexed by i
        // directly.
        const auto& b = bandInfos[i < order.size() ? order[i] : i];
        GDALSetRasterColorInterpretation(band, static_cast<GDALColorInterp>(colourInterpretationOfBandType(b.type)));
        if (!rgb && i < names.bandNames.size() && !names.bandNames[i].empty())
            GDALSetDescription(band, names.bandNames[i].c_str());
    }

    // Starts from the band names so that the XMP packet carries them together with the acquisition
    // data. This is where bands without a GDAL colour interpretation keep their identity.
    image::Metadata record = names;
    record.tiffMetadata.radiometricCorrections = options.radiometricCorrections;
    record.tiffMetadata.acquisitionTimeUtc = options.acquisitionTimeUtc;
    record.tiffMetadata.acquisitionDuration = options.acquisitionDuration;
    record.tiffMetadata.acquisitionDateTimeUnknownZone = options.acquisitionDateTimeUnknownZone;
    record.tiffMetadata.manufacturerAndModel = options.manufacturerAndModel;
    std::string packet;
    if (writeXmpPacket(record, packet) && !packet.empty()) {
        // GDAL expects a null-terminated string list, and for an xml: domain the whole document is
        // a single entry. The packet must outlive the call because the entry points into it.
        char* entries[] = {packet.data(), nullptr};
        if (GDALSetMetadata(d.dataset, entries, "xml:XMP") != CE_None)
            CORV_LOG(corv::log::Warning) << "Couldn't write XMP in " << path
                                         << " , which can produce bad data when this file is imported";
    }

    const std::string software = utils::softwareName() + " " + utils::softwareVersion();
    GDALSetMetadataItem(d.dataset, "TIFFTAG_SOFTWARE", software.c_str(), nullptr);
    std::string dateTime;
    // A known UTC time wins over the text without a zone. If neither is given, no date tag is
    // written.
    if (options.acquisitionTimeUtc > 0)
        dateTime = utils::formatExifTime(options.acquisitionTimeUtc, true);
    else
        dateTime = options.acquisitionDateTimeUnknownZone;
    if (!dateTime.empty())
        GDALSetMetadataItem(d.dataset, "TIFFTAG_DATETIME", dateTime.c_str(), nullptr);
}

TiffWriter::~TiffWriter()
{
    if (!impl_)
        return;
    // Flushing before the close gives a late write error the chance to mark the file for removal,
    // so a failed raster does not stay behind looking complete. A destructor cannot return the
    // failure, so it is logged; callers who need the result must call flush themselves.
    flush(true, true);
    if (impl_->dataset)
        GDALClose(impl_->dataset);
    impl_->dataset = nullptr;
}

// Places the tile with its first pixel at row top and column left. A tile outside the raster or a
// failed write gives false, while a file that cannot be reopened throws.
bool TiffWriter::write(const image::ImageBase& image, std::int64_t top, std::int64_t left)
{
    auto& d = *impl_;
    if (!d.dataset) {
        d.dataset = GDALOpen(d.path.c_str(), GA_Update);
        if (!d.dataset)
            throw std::runtime_error("Cannot reopen image at " + d.path);
    }
    const std::int64_t fileCols = GDALGetRasterXSize(d.dataset);
    const std::int64_t fileRows = GDALGetRasterYSize(d.dataset);
    // Tiles are refused, not clipped: in a file 100 columns wide, a tile of 30 columns at left 80
    // would end at 110.
    if (top < 0 || left < 0 || fileCols < left + image.cols() || fileRows < top + image.rows()) {
        CORV_LOG(corv::log::Error) << "Wrong write parameters for " << d.path << " top " << top << ", left " << left
                                   << " image " << image.rows() << "x" << image.cols() << " rows " << fileRows
                                   << " cols " << fileCols;
        return false;
    }
    image::Image<float> masked;
    const image::ImageBase* source = &image;
    // Masking works on a float copy, so the caller's image stays as it was. The copy is declared
    // outside this block because source points to it through the band loop.
    if (d.isFloat) {
        masked = maskedFloatCopy(image::imageCast<float>(image));
        source = &masked;
    }

    CPLErrorReset();
    const auto order = fileOrder(d.bandInfos);
    // The tile is handed as its own pixel type so that GDAL converts it: handed as the file's
    // type, a tile of another type would be written as reinterpreted bytes (garbage pixels).
    const GDALDataType bufferType = gdalDataTypeOfPixelType(source->pixelType());
    for (std::size_t i = 0; i < source->bandCount(); ++i) {
        GDALRasterBandH band =
            i < static_cast<std::size_t>(GDALGetRasterCount(d.dataset)) ? GDALGetRasterBand(d.dataset, static_cast<int>(i + 1)) : nullptr;
        if (!band) {
            CORV_LOG(corv::log::Warning) << "Cannot get band: " << i;
            continue;
        }
        // The order was made for the file's bands, and a tile may have fewer. With order {2, 1, 0}
        // and a one-band tile, index 2 does not exist and band 0 is used.
        const std::size_t from = i < order.size() && order[i] < source->bandCount() ? order[i] : i;
        // Zero spacings tell GDAL that pixels and lines are packed, so a band must be one
        // contiguous row-by-row block. The const_cast is needed by the signature only: with
        // GF_Write GDAL reads the buffer.
        const CPLErr err = GDALRasterIO(band, GF_Write, static_cast<int>(left), static_cast<int>(top),
                                        static_cast<int>(source->cols()), static_cast<int>(source->rows()),
                                        const_cast<void*>(bandData(*source, from)), static_cast<int>(source->cols()),
                                        static_cast<int>(source->rows()), bufferType, 0, 0);
        if (err != CE_None) {
            CORV_LOG(corv::log::Error) << "Error while trying to write layer " << from << " - " << CPLGetLastErrorMsg();
            return false;
        }
        // A mere warning (an option the driver ignores) is no failed write: counting it would
        // abandon a complete raster as failed.
        if (CPLGetLastErrorType() != CE_None && CPLGetLastErrorType() != CE_Warning) {
            CORV_LOG(corv::log::Error) << CPLGetLastErrorMsg() << " -- " << freeSpaceMessage(d.path);
            return false;
        }
    }
    return true;
}

// GDAL keeps written blocks in its cache, so a full disk may show up only here and not in write.
// With no open dataset there is nothing to flush and the answer is true.
bool TiffWriter::flush(bool discardOnError, bool logError)
{
    auto& d = *impl_;
    if (!d.dataset)
        return true;
    // Success is judged by GDAL's last error, so one left over from an earlier call would make a
    // good flush look failed.
    CPLErrorReset();
    GDALFlushCache(d.dataset);
    // As in write: a warning leaves the file complete.
    if (CPLGetLastErrorType() == CE_None || CPLGetLastErrorType() == CE_Warning)
        return true;
    if (logError)
        CORV_LOG(corv::log::Error) << CPLGetLastErrorMsg() << " -- " << freeSpaceMessage(d.path);
    if (discardOnError)
        discardOnClose();
    return false;
}

// Only sets a mark: the dataset stays open, and the file is removed when it is closed.
void TiffWriter::discardOnClose()
{
    if (impl_->dataset)
        GDALDataset::FromHandle(impl_->dataset)->MarkSuppressOnClose();
}

// The pair is block width, then height, the reverse of the rows and cols order used elsewhere. It
// is {0, 0} when no dataset is open.
std::pair<std::int64_t, std::int64_t> TiffWriter::blockSize() const
{
    int x = 0;
    int y = 0;
    if (impl_->dataset)
        GDALGetBlockSize(GDALGetRasterBand(impl_->dataset, 1), &x, &y);
    return {x, y};
}

std::int64_t TiffWriter::rows() const { return impl_->rows; }
std::int64_t TiffWriter::cols() const { return impl_->cols; }
const std::string& TiffWriter::path() const { return impl_->path; }

GeoTiffWriter::GeoTiffWriter(const std::string& path, const std::string& crs, const Eigen::Matrix3d& m,
                             std::int64_t rows, std::int64_t cols, const std::vector<image::BandInfo>& bandInfos,
                             int pixelType, const TiffWriterOptions& options)
    : TiffWriter(path, rows, cols, bandInfos, pixelType, options)
{
    // The base class is complete at this point, so a throw from here still runs its destructor,
    // which flushes and closes the file.
    if (GDALSetProjection(impl_->dataset, crs.c_str()) != CE_None) {
        CORV_LOG(corv::log::Error) << "Cannot set projection WKT " << crs;
        throw std::runtime_error("Cannot set GeoTIFF data for " + path);
    }
    // The matrix takes (column, row, 1) to map x and y, and GDAL wants each origin first. Rows
    // {0.5, 0, 1000} and {0, -0.5, 2000} become {1000, 0.5, 0, 2000, 0, -0.5}, which puts column
    // 10, row 4 at x 1005, y 1998.
    double gt[6] = {m(0, 2), m(0, 0), m(0, 1), m(1, 2), m(1, 0), m(1, 1)};
    if (GDALSetGeoTransform(impl_->dataset, gt) != CE_None) {
        CORV_LOG(corv::log::Error) << "Cannot set transformation for " << path;
        throw std::runtime_error("Cannot set GeoTIFF data for " + path);
    }
}

// Size and matrix come from the same units object, so the raster's extent and its georeferencing
// agree.
GeoTiffWriter::GeoTiffWriter(const std::string& path, const geoimage::GeoImageTransformUnits& units,
                             const std::vector<image::BandInfo>& bandInfos, int pixelType,
                             const TiffWriterOptions& options)
    : GeoTiffWriter(path, units.crs(), units.matrix(), units.rows, units.cols, bandInfos, pixelType, options)
{
}

// The arguments are those of the gdalbuildvrt tool. Arguments that GDAL rejects throw, while a
// mosaic that cannot be built returns false.
bool buildVrt(const std::string& vrtPath, const std::vector<std::string>& sourcePaths,
              const std::vector<std::string>& arguments)
{
    GDALBuildVRTOptions* options = nullptr;
    if (!arguments.empty()) {
        char** argv = nullptr;
        for (const auto& a : arguments) {
            CORV_LOG(corv::log::Debug) << "adding arg " << a;
            argv = CSLAddString(argv, a.c_str());
        }
        options = GDALBuildVRTOptionsNew(argv, nullptr);
        CSLDestroy(argv);
        if (!options)
            throw std::runtime_error("failed to create GDALBuildVRTOptions");
    }
    // These pointers borrow from sourcePaths, which must stay unchanged until GDALBuildVRT
    // returns.
    std::vector<const char*> names;
    for (const auto& s : sourcePaths)
        names.push_back(s.c_str());
    int usageError = 0;
    GDALDatasetH vrt = GDALBuildVRT(vrtPath.c_str(), static_cast<int>(names.size()), nullptr,
                                    names.empty() ? nullptr : names.data(), options, &usageError);
    if (vrt && !sourcePaths.empty()) {
        GDALDatasetH first = GDALOpen(sourcePaths.front().c_str(), GA_ReadOnly);
        if (first) {
            // Descriptions are copied by band number, which makes sense only with equal band
            // counts. With -separate, for example, each source can become a band of its own, and
            // the first file's names would not fit.
            if (GDALGetRasterCount(first) == GDALGetRasterCount(vrt))
                for (int b = 1; b <= GDALGetRasterCount(vrt); ++b)
                    GDALSetDescription(GDALGetRasterBand(vrt, b),
                                       GDALGetDescription(GDALGetRasterBand(first, b)));
            GDALClose(first);
        } else {
            CORV_LOG(corv::log::Warning) << "could not read " << sourcePaths.front() << " for copying band names";
        }
    }
    // Recorded before the close, because closing the dataset is what writes the VRT file to disk
    // and the handle is invalid afterwards.
    const bool built = vrt != nullptr;
    if (vrt)
        GDALClose(vrt);
    if (options)
        GDALBuildVRTOptionsFree(options);
    return built;
}

} // namespace corv::imageio
