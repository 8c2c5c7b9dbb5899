/*
 * Opens rasters through GDAL and turns pixel windows of them into typed images with named bands.
 * The TiffReader constructor settles what later calls lean on: the open dataset, the metadata, and
 * noDataAlpha, which says that an integer raster gets an extra Alpha band made from its no-data
 * values. Reads run through readImpl, which transfers the window, turns no-data into NaN or a
 * mask, and names the bands; GeoTiffReader adds the georeference and wraps the same images with a
 * transform. Constructors report failure by throwing, reads by a null pointer.
 */
#include "ReaderImpl.h"

#include "coordinates/Coordinates.h"
#include "image/ValidityMasks.h"
#include "image/BandNaming.h"
#include "imageio/Metadata.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"
#include "utils/Numbers.h"

#include <algorithm>
#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace corv::imageio {

namespace {

// Re-expresses a georeference whose system is not a supported projected one in the UTM zone of
// the raster's origin: an affine fit through the three corners (0, 0), (cols, 0) and (0, rows).
void unsupportedProjectionToUtm(std::string& wkt, std::int64_t cols, std::int64_t rows, Eigen::Matrix3d& m)
{
    // wkt and m are both input and output: source takes the old system here, and the two are
    // replaced together at the end, as the matrix has no meaning with another system's WKT.
    coordinates::Coordinates source(wkt);
    auto corner = [&](double c, double r) {
        Eigen::Vector3d p = m * Eigen::Vector3d(c, r, 1.0);
        Eigen::Vector2d q(p[0] / p[2], p[1] / p[2]);
        if (source.swapsAxes())
            std::swap(q[0], q[1]);
        return q;
    };
    const Eigen::Vector2d c0 = corner(0, 0);
    const Eigen::Vector2d c1 = corner(static_cast<double>(cols), 0);
    const Eigen::Vector2d c2 = corner(0, static_cast<double>(rows));
    const coordinates::LatLng origin = source.crsToLatLng(c0);
    coordinates::ProjectedCoordinates target(origin, false);
    const auto q0 = target.latLngToCrs(source.crsToLatLng(c0));
    const auto q1 = target.latLngToCrs(source.crsToLatLng(c1));
    const auto q2 = target.latLngToCrs(source.crsToLatLng(c2));
    // The first two columns hold the UTM step for one pixel: with 1000 columns and an x running
    // from 500000 to 500200 along the top edge, the first coefficient is 0.2. Pixels away from the
    // three corners follow linearly from them.
    Eigen::Matrix3d converted;
    converted << (q1.x() - q0.x()) / cols, (q2.x() - q0.x()) / rows, q0.x(), (q1.y() - q0.y()) / cols,
        (q2.y() - q0.y()) / rows, q0.y(), 0, 0, 1;
    m = converted;
    wkt = target.toWkt(false);
}

double roundHalfAway(double v) { return std::round(v); }

// Clears mask entries and never sets any, so calls for several bands add up: a pixel stays 1 only
// if no band held its no-data value. Both matrices are walked by one linear index and must have
// the same size and storage order.
template <class T>
void maskEqual(const image::Matrix<T>& pixels, T value, image::MaskMatrix& mask)
{
    const T* p = pixels.data();
    std::uint8_t* m = mask.data();
    const Eigen::Index n = pixels.size();
    for (Eigen::Index i = 0; i < n; ++i)
        if (p[i] == value)
            m[i] = 0;
}

} // namespace

int pixelTypeOfDataType(GDALDataType type, bool* ok)
{
    if (ok)
        *ok = true;
    switch (type) {
    case GDT_Byte: return image::UInt8;
    case GDT_UInt16: return image::UInt16;
    case GDT_Int32: return image::Int32;
    case GDT_Float32: return image::Float32;
    default:
        CORV_LOG(corv::log::Error) << "Image type not supported [" << GDALGetDataTypeName(type) << "]";
        if (ok)
            *ok = false;
        return 0;
    }
}

// Yields a no-data value only if it lies in the range of the pixel type, which later casts rely
// on: -9999 declared on a UInt8 band matches no pixel and is dropped. NaN is dropped too, since no
// equality test with it succeeds.
std::optional<double> usableNoData(GDALRasterBandH band, int pixelType)
{
    int has = 0;
    const double value = GDALGetRasterNoDataValue(band, &has);
    if (!has || std::isnan(value))
        return std::nullopt;
    double lo = 0.0;
    double hi = 0.0;
    switch (pixelType) {
    case image::UInt8: lo = 0; hi = 255; break;
    case image::UInt16: lo = 0; hi = 65535; break;
    case image::Int32: lo = -2147483648.0; hi = 2147483647.0; break;
    case image::Float32: lo = -3.4028234663852886e38; hi = 3.4028234663852886e38; break;
    default: return std::nullopt;
    }
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Codes without a case become Unknown, and one Unknown entry in a list is enough for
// orderBandsLike to leave an image as it is.
image::BandType bandTypeOfColourInterpretation(int ci)
{
    switch (ci) {
    case 1: return image::BandType::Gray;
    case 3: return image::BandType::Red;
    case 4: return image::BandType::Green;
    case 5: return image::BandType::Blue;
    case 6: return image::BandType::Alpha;
    case 17: return image::BandType::Panchromatic;
    case 19: return image::BandType::RedEdge;
    case 20: return image::BandType::Nir;
    case 21: return image::BandType::Swir;
    default: return image::BandType::Unknown;
    }
}

// Takes height before width but returns columns first: height 100, width 250 and scale 2 give
// {125, 50}. A small window can round to 0, as a width of 1 at scale 4 does.
std::pair<std::int64_t, std::int64_t> scaledWindowSize(std::int64_t height, std::int64_t width, double scale)
{
    return {static_cast<std::int64_t>(roundHalfAway(static_cast<double>(width) / scale)),
            static_cast<std::int64_t>(roundHalfAway(static_cast<double>(height) / scale))};
}

std::unique_ptr<image::ImageBase> makeImage(int pixelType)
{
    switch (pixelType) {
    case image::UInt8: return std::make_unique<image::Image<std::uint8_t>>();
    case image::UInt16: return std::make_unique<image::Image<std::uint16_t>>();
    case image::Float32: return std::make_unique<image::Image<float>>();
    case image::Int32: return std::make_unique<image::Image<std::int32_t>>();
    default: return nullptr;
    }
}

// Reorders the bands to follow infos, or changes nothing at all: each return comes before the
// first move, so a missing, Unknown or repeated type leaves the image intact. With bands Blue,
// Green, Red and a list Red, Green, Blue, source becomes {2, 1, 0}.
void orderBandsLike(image::ImageBase& image, const std::vector<image::BandInfo>& infos)
{
    if (infos.size() != image.bandCount())
        return;
    image::visitImage(image, [&](auto& typed) {
        auto& bands = typed.bands();
        std::vector<std::size_t> source(infos.size());
        std::vector<bool> taken(bands.size(), false);
        for (std::size_t i = 0; i < infos.size(); ++i) {
            const image::BandType type = infos[i].type;
            if (type == image::BandType::Unknown)
                return;
            std::size_t found = bands.size();
            for (std::size_t j = 0; j < bands.size(); ++j) {
                if (bands[j].type != type)
                    continue;
                if (found != bands.size() || taken[j])
                    return; // a type met twice: no single order to follow
                found = j;
            }
            if (found == bands.size())
                return;
            taken[found] = true;
            source[i] = found;
        }
        auto moved = std::move(bands);
        bands.clear();
        for (const std::size_t j : source)
            bands.push_back(std::move(moved[j]));
    });
}

// The list is set only when the counts agree. Garbage bands go after that, since the list may be
// what marks them, so an image can end with fewer bands than infos has; the result tells whether
// the two counts match at the end.
bool applyBandInfos(image::ImageBase& image, const std::vector<image::BandInfo>& infos)
{
    if (infos.size() == image.bandCount())
        image.setBandInfos(infos);
    image.removeBands(image::BandType::Garbage);
    return infos.size() == image.bandCount();
}

TiffReader::TiffReader(const std::string& path, bool verbose) : impl_(std::make_unique<Impl>())
{
    auto& d = *impl_;
    d.path = path;
    d.verbose = verbose;
    // The refusal names the file and GDAL's cause (missing, truncated, not a raster): the path
    // alone left the user unable to tell what was wrong with the file.
    CPLErrorReset();
    d.dataset = GDALOpen(path.c_str(), GA_ReadOnly);
    if (!d.dataset) {
        const std::string cause = CPLGetLastErrorMsg();
        throw std::runtime_error("Cannot open image at " + path + (cause.empty() ? "" : ": " + cause));
    }
    d.overviews.path = path;
    d.overviews.dataset = d.dataset;
    try {
        const int count = GDALGetRasterCount(d.dataset);
        if (count <= 0)
            throw std::runtime_error("Image at " + path + " has 0 layers");
        // Band 1 speaks for the whole raster: type, width and height are asked of it alone, and
        // readImpl has GDAL convert the other bands to its type.
        GDALRasterBandH first = GDALGetRasterBand(d.dataset, 1);
        bool ok = false;
        pixelTypeOfDataType(GDALGetRasterDataType(first), &ok);
        if (!ok)
            throw std::runtime_error("Invalid data type [" + std::string(GDALGetDataTypeName(GDALGetRasterDataType(first))) +
                                     "] at " + path);
        if (GDALGetRasterBandXSize(first) <= 0 || GDALGetRasterBandYSize(first) <= 0)
            throw std::runtime_error("Wrong number of cols or rows at " + path);

        std::vector<image::BandInfo> types;
        for (int b = 1; b <= count; ++b)
            types.emplace_back(bandTypeOfColourInterpretation(GDALGetRasterColorInterpretation(GDALGetRasterBand(d.dataset, b))));
        image::writeBandInfosToMetadata(types, {}, d.metadata, false);
        // The string list belongs to the dataset and must not be freed; it is null when the file
        // has no such domain.
        char** xmp = GDALGetMetadata(d.dataset, "xml:XMP");
        if (xmp && xmp[0] && xmp[0][0] != '\0')
            readXmpPacket(xmp[0], d.metadata);
        readImageMetadata(path, d.metadata, false);

        const int pixelType = this->pixelType();
        // Has to follow the metadata reads, because the band list decides whether the file already
        // has an Alpha. One band with a usable no-data value is enough; float rasters are left
        // out, as their no-data becomes NaN.
        if (pixelType != image::Float32 && !image::hasBandType(metadataBandInfos(), image::BandType::Alpha)) {
            for (int b = 1; b <= count && !d.noDataAlpha; ++b)
                if (usableNoData(GDALGetRasterBand(d.dataset, b), pixelType))
                    d.noDataAlpha = true;
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed here.
        GDALClose(d.dataset);
        d.dataset = nullptr;
        throw;
    }
}

TiffReader::~TiffReader()
{
    if (!impl_)
        return;
    impl_->histogramCache.reset();
    if (impl_->dataset)
        GDALClose(impl_->dataset);
}

const std::string& TiffReader::path() const { return impl_->path; }

std::vector<image::BandInfo> TiffReader::metadataBandInfos() const { return image::bandInfosFromMetadata(impl_->metadata); }

// The appended Alpha comes last, after the file's own bands; it is made in readImpl and does not
// exist in the file.
std::vector<image::BandInfo> TiffReader::bandInfos() const
{
    auto infos = metadataBandInfos();
    if (impl_->noDataAlpha)
        infos.emplace_back(image::BandType::Alpha, 0, 0, "");
    return infos;
}

// Asks GDAL and not the metadata, so it differs from bandInfos().size() when the metadata lists
// another number of bands.
std::size_t TiffReader::bandCount() const
{
    return static_cast<std::size_t>(GDALGetRasterCount(impl_->dataset)) + (impl_->noDataAlpha ? 1 : 0);
}

std::int64_t TiffReader::width() const { return GDALGetRasterBandXSize(GDALGetRasterBand(impl_->dataset, 1)); }
std::int64_t TiffReader::height() const { return GDALGetRasterBandYSize(GDALGetRasterBand(impl_->dataset, 1)); }

std::pair<std::int64_t, std::int64_t> TiffReader::blockSize() const
{
    int x = 0;
    int y = 0;
    GDALGetBlockSize(GDALGetRasterBand(impl_->dataset, 1), &x, &y);
    return {x, y};
}

bool TiffReader::isTiled() const { return blockSize().first != width(); }

int TiffReader::pixelType() const
{
    return pixelTypeOfDataType(GDALGetRasterDataType(GDALGetRasterBand(impl_->dataset, 1)));
}

TiffMetadata TiffReader::metadata() const { return impl_->metadata.tiffMetadata; }
const image::Metadata& TiffReader::fullMetadata() const { return impl_->metadata; }

// Size of a full read at scale 1, with the no-data Alpha counted and one more band for float
// rasters: 3 UInt8 bands of 4000 by 3000 take 36000000 / 1024 = 35156. The two extras never meet,
// because noDataAlpha is set for non-float rasters only.
std::int64_t TiffReader::memoryKiB() const
{
    const int type = pixelType();
    const std::int64_t bytes = type == image::UInt8 ? 1 : type == image::UInt16 ? 2 : (type == image::Float32 || type == image::Int32) ? 4 : 0;
    const std::int64_t bands = GDALGetRasterCount(impl_->dataset) + (impl_->noDataAlpha ? 1 : 0) + (type == image::Float32 ? 1 : 0);
    return bands * height() * width() * bytes / 1024;
}

// The qualified name reaches the free function; unqualified, it would find this member instead.
bool TiffReader::hasOverviews() { return imageio::hasOverviews(impl_->overviews); }

bool TiffReader::buildOverviews(const ProgressCallback& progress, bool force)
{
    return imageio::buildOverviews(impl_->overviews, progress, force, "");
}

std::unique_ptr<image::ImageBase> TiffReader::read() { return readImpl(0, 0, height(), width(), 1.0, false); }

std::unique_ptr<image::ImageBase> TiffReader::read(std::int64_t top, std::int64_t left, std::int64_t height,
                                                   std::int64_t width, double scale)
{
    return readImpl(top, left, height, width, scale, false);
}

// top, left, height and width are in full-resolution file pixels, and scale sets the size of the
// result: a 1000 by 1000 window at scale 4 comes back as 250 by 250. Bad arguments and GDAL read
// errors are logged and give null.
std::unique_ptr<image::ImageBase> TiffReader::readImpl(std::int64_t top, std::int64_t left, std::int64_t height,
                                                       std::int64_t width, double scale, bool packedRgba)
{
    auto& d = *impl_;
    // The negated test also rejects NaN, and it must come before scaledWindowSize divides by
    // scale.
    if (!(scale >= 0.01)) {
        char text[64];
        std::snprintf(text, sizeof text, "%f", scale);
        CORV_LOG(corv::log::Warning) << "ReadImage scale factor " << text << " must be greater than 0.01";
        return nullptr;
    }
    // Plain variables, not structured bindings: the lambdas below capture them (C++20 allows that,
    // clang 14, which builds the fuzz targets, does not).
    const auto window = scaledWindowSize(height, width, scale);
    const std::int64_t cols = window.first;
    const std::int64_t rows = window.second;
    const int fileBands = GDALGetRasterCount(d.dataset);
    GDALRasterBandH first = GDALGetRasterBand(d.dataset, 1);
    const GDALDataType fileType = GDALGetRasterDataType(first);
    std::unique_ptr<image::ImageBase> image;
    if (packedRgba) {
        if (fileType != GDT_Byte || fileBands != 4) {
            CORV_LOG(corv::log::Error) << "Reading as interleavedRgbaStoredInInt32 an invalid image.";
            return nullptr;
        }
        image = std::make_unique<image::Image<std::int32_t>>();
        image->resize(1, rows, cols, true);
    } else {
        image = makeImage(pixelType());
        if (!image)
            return nullptr;
        image->resize(static_cast<std::size_t>(fileBands), rows, cols, true);
    }

    // Window read.
    const std::int64_t fileCols = GDALGetRasterXSize(d.dataset);
    const std::int64_t fileRows = GDALGetRasterYSize(d.dataset);
    // The window is checked before scaling, because GDAL reads it from the full-resolution raster.
    // The parameters hide the width() and height() methods, hence the sizes taken from the
    // dataset.
    if (top < 0 || left < 0 || fileCols < left + width || fileRows < top + height) {
        CORV_LOG(corv::log::Error) << "Wrong read parameters for " << d.path << " top " << top << ", left " << left
                                   << ", height " << height << ", width " << width << " image " << rows << "x" << cols
                                   << " rows " << fileRows << " cols " << fileCols;
        return nullptr;
    }
    // Without overviews GDAL has to work from the full-resolution pixels: the read can still
    // succeed, hence a warning and no return.
    if ((width != cols || height != rows) && !hasOverviews())
        CORV_LOG(corv::log::Warning) << "No overviews on scaled read of " << d.path;
    // GDAL skips the transfer into an empty buffer; the bands are still typed and no-data applied.
    if (rows > 0 && cols > 0) {
        // A GDAL dataset handle must not be used by two threads at once, so pixel transfers
        // through this reader take turns.
        std::lock_guard lock(d.readMutex);
        if (packedRgba) {
            auto& typed = image::imageCast<std::int32_t>(*image);
            int bands[] = {1, 2, 3, 4};
            // Spacings of 4 bytes per pixel, 4 * cols per row and 1 per band interleave the
            // channels inside each Int32: with 100 columns, the second channel of pixel (2, 3)
            // goes to byte 4 * 203 + 1 = 813. Rows must lie one after another in the matrix.
            if (GDALDatasetRasterIO(d.dataset, GF_Read, static_cast<int>(left), static_cast<int>(top),
                                    static_cast<int>(width), static_cast<int>(height), typed.band(0).pixels.data(),
                                    static_cast<int>(cols), static_cast<int>(rows), GDT_Byte, 4, bands, 4, 4 * cols,
                                    1) != CE_None) {
                CORV_LOG(corv::log::Error) << "Error while trying to read on whole dataset " << d.path << ": "
                                           << CPLGetLastErrorMsg();
                return nullptr;
            }
        } else {
            for (int i = 0; i < fileBands; ++i) {
                void* data = nullptr;
                image::visitImage(*image, [&](auto& typed) { data = typed.band(static_cast<std::size_t>(i)).pixels.data(); });
                // GDAL resamples the window to cols by rows and converts to band 1's type, the one
                // makeImage chose the buffer for; spacings of 0 mean tightly packed pixels.
                if (GDALRasterIO(GDALGetRasterBand(d.dataset, i + 1), GF_Read, static_cast<int>(left),
                                 static_cast<int>(top), static_cast<int>(width), static_cast<int>(height), data,
                                 static_cast<int>(cols), static_cast<int>(rows), fileType, 0, 0) != CE_None) {
                    // Which file and why: a layer number alone names neither.
                    CORV_LOG(corv::log::Error) << "Error while trying to read layer " << i << " of " << d.path << ": "
                                               << CPLGetLastErrorMsg();
                    return nullptr;
                }
            }
        }
    }
    // Packed pixels leave before the no-data steps, since one value holds four channels and cannot
    // be compared with a single band's no-data value.
    if (packedRgba) {
        applyBandInfos(*image, bandInfos());
        return image;
    }

    // No-data first, so that the band list (file bands, then Alpha) meets as many bands.
    const int type = image->pixelType();
    if (type == image::Float32) {
        auto& typed = image::imageCast<float>(*image);
        for (int i = 0; i < fileBands; ++i) {
            auto nd = usableNoData(GDALGetRasterBand(d.dataset, i + 1), type);
            if (!nd)
                continue;
            // Compared in float, the type of the pixels: a no-data of 0.1 held as double differs
            // from the 0.1 a float pixel holds and would never match.
            const float value = static_cast<float>(*nd);
            float* p = typed.band(static_cast<std::size_t>(i)).pixels.data();
            const std::int64_t n = rows * cols;
            for (std::int64_t k = 0; k < n; ++k)
                if (p[k] == value)
                    p[k] = std::numeric_limits<float>::quiet_NaN();
        }
    } else {
        // One mask serves all bands, so a pixel is dropped as a whole when a single band holds its
        // no-data value: with no-data 0 on the first band, (0, 12, 40) is masked. Float bands, in
        // contrast, lose values band by band.
        image::MaskMatrix mask;
        bool any = false;
        image::visitImage(*image, [&](auto& typed) {
            using T = typename std::decay_t<decltype(typed)>::value_type;
            for (int i = 0; i < fileBands; ++i) {
                auto nd = usableNoData(GDALGetRasterBand(d.dataset, i + 1), type);
                if (!nd)
                    continue;
                if (!any) {
                    mask = image::MaskMatrix::Ones(rows, cols);
                    any = true;
                }
                maskEqual(typed.band(static_cast<std::size_t>(i)).pixels, static_cast<T>(*nd), mask);
            }
        });
        // With the Alpha of no-data the mask makes that band before the band list names it; a file
        // whose band list already has an Alpha band gets the mask after the list has typed that band,
        // so its no-data pixels are transparent too instead of left opaque.
        if (any && d.noDataAlpha)
            image->applyMask(mask, false);
        applyBandInfos(*image, bandInfos());
        if (any && !d.noDataAlpha)
            image->applyMask(mask, false);
        return image;
    }
    applyBandInfos(*image, bandInfos());
    return image;
}

GeoTiffReader::GeoTiffReader(const std::string& path, bool verbose, bool convertUnsupportedProjection)
    : TiffReader(path, verbose)
{
    auto& d = *impl_;
    double gt[6];
    // Throwing here still releases the file: the TiffReader part is complete by now, and its
    // destructor closes the dataset.
    if (GDALGetGeoTransform(d.dataset, gt) != CE_None)
        throw std::runtime_error("Couldn't read geographic transformation from " + path);
    Eigen::Matrix3d m = geoimage::matrixFromGeoTransform(gt);
    // GDAL may return null for a missing projection. An empty WKT is accepted with a log entry,
    // unless conversion is asked for, which needs a system to start from.
    std::string wkt = GDALGetProjectionRef(d.dataset) ? GDALGetProjectionRef(d.dataset) : "";
    if (wkt.empty())
        CORV_LOG(corv::log::Info) << "Reading GeoTIFF " << path << " without any WKT";
    const std::int64_t cols = width();
    const std::int64_t rows = height();
    if (d.verbose) {
        CORV_LOG(corv::log::Notice) << "Loading GeoTIFF: " << path << " (" << utils::formatByteSize(utils::fileSize(path))
                                    << ") " << cols << "x" << rows << " " << (blockSize().first == cols ? "stripy" : "blocky");
        CORV_LOG(corv::log::Notice) << "Input WKT: " << wkt;
        // Row by row, one blank between coefficients (Eigen's own printing pads them to a width).
        std::ostringstream text;
        for (int r = 0; r < 3; ++r)
            text << (r ? "\n" : "") << m(r, 0) << " " << m(r, 1) << " " << m(r, 2);
        CORV_LOG(corv::log::Notice) << "Input transformation Matrix: " << text.str();
    }
    if (convertUnsupportedProjection) {
        if (wkt.empty())
            throw std::runtime_error("Couldn't read geographic projection from " + path);
        if (!coordinates::isValidProjectedDefinition(wkt)) {
            const std::string original = wkt;
            unsupportedProjectionToUtm(wkt, cols, rows, m);
            if (d.verbose)
                CORV_LOG(corv::log::Notice) << "Projection in " << path << " is not supported. Converted from "
                                            << original;
        }
        d.verbose = false;
    }
    // Built last, because the conversion may have replaced both wkt and m.
    d.units = geoimage::GeoImageTransformUnits(wkt, m, rows, cols);
}

const geoimage::GeoImageTransformUnits& GeoTiffReader::geoImageTransformUnits() const { return impl_->units; }

geoimage::GeoImageTransform GeoTiffReader::geoImageTransform() const
{
    return geoimage::GeoImageTransform(impl_->units);
}

// Passes a null image through, so a failed read stays null for the caller. The size comes from the
// image, which differs from the requested window on scaled reads, and the transform takes top,
// left and scale so that the image keeps its place on the ground.
std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReader::wrap(std::unique_ptr<image::ImageBase> image,
                                                                std::int64_t top, std::int64_t left, double scale) const
{
    if (!image)
        return nullptr;
    const std::int64_t rows = image->rows();
    const std::int64_t cols = image->cols();
    geoimage::GeoImageTransformUnits units(impl_->units.crs(),
                                           geoimage::offsetAndScaleTransform(impl_->units.matrix(), top, left, scale),
                                           rows, cols);
    return std::make_unique<geoimage::GeolocatedImage>(std::move(image), units);
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReader::readGeolocated()
{
    return wrap(readImpl(0, 0, height(), width(), 1.0, false), 0, 0, 1.0);
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReader::readGeolocated(std::int64_t top, std::int64_t left,
                                                                         std::int64_t height, std::int64_t width,
                                                                         double scale)
{
    return wrap(readImpl(top, left, height, width, scale, false), top, left, scale);
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffReader::readGeolocatedRgba(std::int64_t top, std::int64_t left,
                                                                             std::int64_t height, std::int64_t width,
                                                                             double scale)
{
    return wrap(readImpl(top, left, height, width, scale, true), top, left, scale);
}

bool writeXmpPacket(const std::string& path, const std::string& xmp)
{
    // GDAL 3.6 knows no option to allow breaking a cloud-optimised layout: plain update, as a
    // raster. Passing such an option only made GDAL warn of an unknown open option on every
    // metadata update of a layer.
    GDALDatasetH dataset = GDALOpenEx(path.c_str(), GDAL_OF_RASTER | GDAL_OF_UPDATE, nullptr, nullptr, nullptr);
    if (!dataset) {
        CORV_LOG(corv::log::Warning) << "Couldn't open file " << path;
        return false;
    }
    std::string packet = xmp;
    char* entries[] = {packet.data(), nullptr};
    const bool ok = GDALSetMetadata(dataset, entries, "xml:XMP") == CE_None;
    if (!ok)
        CORV_LOG(corv::log::Warning) << "Couldn't write XMP in " << path
                                     << ", which can produce bad data when this file is imported";
    GDALClose(dataset);
    return ok;
}

bool modifyBandInfos(const std::string& path, const std::vector<image::BandInfo>& infos)
{
    image::Metadata metadata;
    std::size_t count = 0;
    {
        // The inner scope closes the reader before the same file is opened for update; metadata is
        // therefore a copy, not the reference fullMetadata returns.
        TiffReader reader(path, false);
        metadata = reader.fullMetadata();
        count = reader.bandInfos().size();
    }
    // The count includes the Alpha that bandInfos adds for no-data, so a file of 3 bands with that
    // extra band takes a list of 4.
    if (infos.size() != count) {
        CORV_LOG(corv::log::Warning) << "Wrong number of bands to modify";
        return false;
    }
    image::writeBandInfosToMetadata(infos, {}, metadata, true);
    std::string packet;
    // This overload puts the metadata into packet as text; the file is opened for update only in
    // the call after it, so a failure here leaves it unchanged.
    if (!writeXmpPacket(metadata, packet))
        return false;
    return writeXmpPacket(path, packet);
}

} // namespace corv::imageio
