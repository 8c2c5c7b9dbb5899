/*
 * Reads regions of one GeoTIFF and turns them into QImages, one request per signal. enqueueRequest
 * puts a request in a mutex-guarded queue and emits requestReadImage, whose slot runs in the
 * thread the worker lives in. The slot takes the oldest request, reads it through read() and
 * reports with readImageDone. The file is read under a shared-path lock that the overviews builder
 * also respects, while colour mapping and conversion run after its release.
 */
#include "kwimage/ReadImageWorker.h"

#include "agIndex/ColorMap.h"
#include "kwimage/FileAccessLocks.h"
#include "kwimage/ImageConverter.h"
#include "utils/Log.h"

#include <algorithm>

using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;

// The settings count as a colour map when all three enum numbers are in range: mode -1 passes,
// whereas mode 4 or an equalization value of 2 turns the mapping off.
bool MapImageReadRequest::hasColorMap() const
{
    const int mode = static_cast<int>(colorMapSettings.mode);
    const int eq = static_cast<int>(colorMapSettings.equalizationMode);
    const int oob = static_cast<int>(colorMapSettings.outOfBoundsMode);
    return mode >= -1 && mode <= 3 && (eq == 0 || eq == 1) && (oob == 0 || oob == 1);
}

namespace {

bool isPackedRgba(const corv::imageio::GeoTiffReader& reader)
{
    using corv::image::BandType;
    const auto infos = reader.bandInfos();
    // The band order matters, because the interleaved read hands the bytes on as they are. A
    // three-band image, 16-bit RGBA or bands in blue, green, red order take the band-wise read.
    return reader.pixelType() == corv::image::UInt8 && infos.size() == 4 && infos[0].type == BandType::Red &&
           infos[1].type == BandType::Green && infos[2].type == BandType::Blue && infos[3].type == BandType::Alpha;
}

} // namespace

// m_regionReader is built from the member m_sourcePath and not from the parameter, so the path
// must stay declared before the reader in the class.
ReadImageWorker::ReadImageWorker(const QString& sourcePath, QObject* parent)
    : QObject(parent), m_sourcePath(sourcePath.toStdString()),
      m_regionReader(std::make_unique<corv::imageio::GeoTiffReaderByLocation>(m_sourcePath))
{
    // The signal goes to the object's own slot. Emitted from another thread it is queued to the
    // worker's thread; emitted from that thread itself, the slot runs at once.
    connect(this, &ReadImageWorker::requestReadImage, this, &ReadImageWorker::processNextReadImageRequest);
}

ReadImageWorker::~ReadImageWorker() = default;

void ReadImageWorker::enqueueRequest(const MapImageReadRequest& request)
{
    {
        const std::lock_guard lock(m_mutex);
        // Waiting requests without keep are outdated by the new one and dropped. Their signals
        // remain: after three quick requests A, B and C without keep, the first slot call reads C
        // and the other two find the queue empty.
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), [](const auto& r) { return !r.keep; }),
                      m_queue.end());
        m_queue.push_back(request);
    }
    // Emitted after the lock is released, since a direct call of the slot takes m_mutex itself.
    emit requestReadImage();
}

void ReadImageWorker::processNextReadImageRequest()
{
    MapImageReadRequest request;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_queue.empty()) {
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }
    }
    readImage::Result result;
    result.imageId = request.imageId;
    // A region with another status is answered as DISCARDED without opening the file. This also
    // gives the caller a readImageDone for it.
    if (request.region.status != 1) {
        result.error = readImage::Error::DISCARDED;
    } else {
        result = read(request);
    }
    emit readImageDone(result);
}

readImage::Result ReadImageWorker::read(const MapImageReadRequest& request)
{
    readImage::Result result;
    result.imageId = request.imageId;
    // FAILED is the starting value, so the early returns below need to set nothing but their log
    // line.
    result.error = readImage::Error::FAILED;
    // Made outside the try block because the catch block logs it too.
    const QString id = request.imageId.toString(QUuid::WithoutBraces);
    try {
        std::unique_ptr<corv::geoimage::GeolocatedImage> geolocated;
        bool packed = false;
        {
            // The lock ends with this block, so a waiting overviews build is not held up by the
            // slower conversion that follows.
            const auto lock = fileaccess::lockForReading(QString::fromStdString(m_sourcePath));
            packed = isPackedRgba(m_regionReader->reader());
            geolocated = packed ? m_regionReader->readInterleavedRgba(request.region)
                                : m_regionReader->read(request.region);
        }
        if (!geolocated || !geolocated->image()) {
            CORV_LOG(corv::log::Error) << "Read Image: Could not load geolocated image " << id.toStdString();
            return result;
        }
        QImage image;
        // The colour map maps float values: an 8-bit raster read with colour-map settings (none is
        // made for one) goes through the converter as it is rather than through a null image.
        const auto* floatImage = dynamic_cast<const corv::image::Image<float>*>(geolocated->image());
        const auto& colorMap = request.colorMapSettings;
        if (request.hasColorMap() && floatImage) {
            const auto coloured = corv::agIndex::mapToUcharImage(
                *floatImage, static_cast<corv::agIndex::ColorMap>(colorMap.mode),
                {colorMap.min, colorMap.max, colorMap.outOfBoundsMode == ColorMapOutOfBoundsMode::SOLID ? 1 : 0},
                colorMap.equalizationMode == ColorMapEqualizationMode::ENABLED, 256);
            image = ImageConverter::toQImage(coloured, {}, request.displayMin, request.displayMax, packed);
        } else {
            image = ImageConverter::toQImage(*geolocated->image(), request.falseColorComposite,
                                             request.displayMin, request.displayMax, packed);
        }
        if (image.isNull()) {
            CORV_LOG(corv::log::Error) << "Read Image: Could not create a QImage " << id.toStdString();
            return result;
        }
        result.error = readImage::Error::NONE;
        result.transform = corv::geoimage::GeoImageTransform(geolocated->units());
        result.image = std::move(image);
    } catch (const std::exception&) {
        // A read the reader gives up on (a damaged or vanished file) must not leave the slot: an
        // exception out of a queued call ends the program. It fails like a read without an image.
        CORV_LOG(corv::log::Error) << "Read Image: Could not load geolocated image " << id.toStdString();
    }
    return result;
}
