/*
 * Registry of GeoTIFF images and QImages, looked up by id and shared between threads. One mutex
 * guards the three maps: GeoTIFF images, QImages, and the links from a source id to its colour
 * conversion image. The helpers ending in Locked expect the caller to hold that mutex, which lets
 * several removals form one step. Anything slow or able to call back is left until after
 * unlocking: opening files, letting go of images and emitting signals. Lookups hand out shared
 * pointers or QImage copies, so a result stays usable after its entry is gone.
 */
#include "kwimage/ImageManager.h"

#include "core/DateTimeHelpers.h"
#include "core/DisplayTexts.h"
#include "coordinates/Coordinates.h"
#include "imageio/FilledCells.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <utility>

namespace {

std::string idText(const application::Uuid& id)
{
    return id.toString(QUuid::WithoutBraces).toStdString();
}

// An image is an object of the application's thread, where its overview build reports: the last
// reference let go on a pool thread (a task replacing a layer's image) is handed back there, so
// the image is not destroyed while that thread delivers its events.
void letGoOnItsThread(std::shared_ptr<GeoTiffImage> image)
{
    // Nothing needs handing over when others still hold the image or when this already is its
    // thread; the reference then just ends with this function.
    if (!image || image.use_count() > 1 || image->thread() == QThread::currentThread())
        return;
    QObject* home = QCoreApplication::instance();
    // The application object serves as the receiver of the queued call, so it has to live in the
    // image's thread; otherwise the reference is dropped right here.
    if (!home || home->thread() != image->thread())
        return;
    // The lambda owns the last reference and releases it when the event loop of that thread runs
    // it.
    QMetaObject::invokeMethod(home, [kept = std::move(image)]() mutable { kept.reset(); }, Qt::QueuedConnection);
}

} // namespace

QString ImageInformation::captureStartText() const
{
    // A capture time of 0 or less means that none is known and gives an empty text.
    if (captureTime <= 0)
        return {};
    return helpers::datetime::acquisitionStartTime(captureTime, captureDuration, 0).toString(Qt::ISODate);
}

QMap<int, QDateTime> ImageInformation::captureDates() const
{
    QMap<int, QDateTime> dates;
    // The capture time is the middle of the acquisition, and half the duration is cut to whole
    // seconds. For time 1000000000 and a duration of 61 s the half is 30, giving 999999970 as
    // start and 1000000030 as end.
    const qint64 start = captureTime - static_cast<qint64>(captureDuration / 2.0f);
    // A start up to the end of 1990 is not taken as a real date, which also covers a missing time
    // of 0, and the map stays empty.
    if (start <= QDateTime(QDate(1990, 12, 31), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch())
        return dates;
    dates[0] = QDateTime::fromSecsSinceEpoch(start, Qt::UTC);
    dates[2] = QDateTime::fromSecsSinceEpoch(captureTime + static_cast<qint64>(captureDuration / 2.0f), Qt::UTC);
    return dates;
}

ImageManager::ImageManager(QObject* parent) : QObject(parent) {}

bool ImageManager::addGeoTiffImage(const application::Uuid& id, const QString& path)
{
    auto image = std::make_shared<GeoTiffImage>();
    // Moved before opening, while the calling thread still owns the object: Qt lets an object be
    // pushed to another thread only from the one it lives in.
    if (auto* app = QCoreApplication::instance(); app && image->thread() != app->thread())
        image->moveToThread(app->thread());
    // Opened before the mutex is taken, so other threads are not held up by file access, and a
    // failed open leaves an image already stored under this id untouched.
    if (!image->open(path)) {
        CORV_LOG(corv::log::Error) << "ImageManager: Trying to add GeoTiffImage with an invalid sourcePath "
                                   << path.toStdString();
        return false;
    }
    // Declared outside the locked block so that the previous image outlives the lock and is
    // released without it. For a new id it stays null.
    std::shared_ptr<GeoTiffImage> replaced;
    {
        const std::lock_guard lock(m_mutex);
        std::shared_ptr<GeoTiffImage>& slot = m_geoTiffImages[id];
        replaced = std::exchange(slot, std::move(image));
    }
    letGoOnItsThread(std::move(replaced));
    return true;
}

std::shared_ptr<GeoTiffImage> ImageManager::geoTiffImage(const application::Uuid& id) const
{
    const std::lock_guard lock(m_mutex);
    // An unknown id gives a null pointer. The returned copy counts as a user of the image, which
    // removal takes into account.
    return m_geoTiffImages.value(id);
}

bool ImageManager::hasGeoTiffImage(const application::Uuid& id) const
{
    const std::lock_guard lock(m_mutex);
    return m_geoTiffImages.contains(id);
}

QList<std::shared_ptr<GeoTiffImage>> ImageManager::geoTiffImages() const
{
    const std::lock_guard lock(m_mutex);
    return m_geoTiffImages.values();
}

// An image still in use elsewhere stays registered and the call returns true all the same; false
// means the id was not found.
bool ImageManager::removeGeoTiffImageLocked(const application::Uuid& id, std::shared_ptr<GeoTiffImage>& released)
{
    const auto it = m_geoTiffImages.find(id);
    if (it == m_geoTiffImages.end()) {
        CORV_LOG(corv::log::Error) << "ImageManager: Trying to remove non-existing GeoTiffImage " << idText(id);
        return false;
    }
    // A count of 1 means that the map holds the last reference. No new one can be taken from the
    // map meanwhile, because the lookups need the mutex held here.
    if (it.value() && it.value().use_count() == 1) {
        // Destroyed by the caller after unlocking: the image waits for its overview build.
        released = std::move(it.value());
        m_geoTiffImages.erase(it);
    }
    return true;
}

bool ImageManager::removeGeoTiffImage(const application::Uuid& id)
{
    std::shared_ptr<GeoTiffImage> released;
    bool removed = false;
    {
        const std::lock_guard lock(m_mutex);
        removed = removeGeoTiffImageLocked(id, released);
    }
    letGoOnItsThread(std::move(released));
    return removed;
}

void ImageManager::addQImage(const application::Uuid& id, const QImage& image)
{
    const std::lock_guard lock(m_mutex);
    // An image already stored under this id is replaced.
    m_qImages.insert(id, image);
}

QImage ImageManager::qImage(const application::Uuid& id) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_qImages.constFind(id);
    if (it == m_qImages.constEnd()) {
        CORV_LOG(corv::log::Error) << "ImageManager: Cannot find QImage: " << idText(id);
        return {};
    }
    // QImage shares its pixel data, so returning a copy under the lock is cheap.
    return it.value();
}

bool ImageManager::hasQImage(const application::Uuid& id) const
{
    const std::lock_guard lock(m_mutex);
    return m_qImages.contains(id);
}

void ImageManager::addColorConversionShaderImage(const application::Uuid& imageId, const QImage& image,
                                                 const application::Uuid& sourceId)
{
    // Image and link are added under one lock, so no reader finds the link before the image. The
    // image sits in the common map under its own id and can be fetched like any other.
    const std::lock_guard lock(m_mutex);
    m_qImages.insert(imageId, image);
    m_colorConversionImageIds.insert(sourceId, imageId);
}

application::Uuid ImageManager::colorConversionShaderImageId(const application::Uuid& sourceId) const
{
    const std::lock_guard lock(m_mutex);
    return m_colorConversionImageIds.value(sourceId);
}

// The linked colour conversion image goes first, even when the id itself has no QImage. The result
// speaks for the id's own image alone.
bool ImageManager::removeQImageLocked(const application::Uuid& id, bool keepColorConversionImage)
{
    if (!keepColorConversionImage) {
        const auto it = m_colorConversionImageIds.find(id);
        if (it != m_colorConversionImageIds.end()) {
            if (m_qImages.remove(it.value()) == 0)
                CORV_LOG(corv::log::Error)
                    << "ImageManager: Trying to remove non-existing color conversion shader QImage for source image "
                    << idText(id);
            m_colorConversionImageIds.erase(it);
        }
    }
    return m_qImages.remove(id) > 0;
}

bool ImageManager::removeQImage(const application::Uuid& id, bool keepColorConversionImage)
{
    bool removed;
    {
        const std::lock_guard lock(m_mutex);
        removed = removeQImageLocked(id, keepColorConversionImage);
    }
    // Emitted after unlocking, so a directly connected slot that calls back into the manager does
    // not meet a mutex held by its own thread.
    if (removed)
        emit qImageIdRemoved(id);
    return removed;
}

void ImageManager::removeQImages(const QList<application::Uuid>& ids, bool keepColorConversionImage)
{
    QList<application::Uuid> removed;
    {
        // One lock covers the whole list, so other threads see either all or none of the removals.
        // An id listed twice is found the first time only and is announced once.
        const std::lock_guard lock(m_mutex);
        for (const auto& id : ids)
            if (removeQImageLocked(id, keepColorConversionImage))
                removed.append(id);
    }
    for (const auto& id : removed)
        emit qImageIdRemoved(id);
}

application::Uuid ImageManager::removeImages(const application::Uuid& id)
{
    bool removed;
    std::shared_ptr<GeoTiffImage> released;
    {
        const std::lock_guard lock(m_mutex);
        // The result is ignored: an id without a GeoTIFF image is logged, and its QImage is still
        // removed. The returned id tells whether a QImage went away; otherwise it is a default id.
        removeGeoTiffImageLocked(id, released);
        removed = removeQImageLocked(id, false);
    }
    letGoOnItsThread(std::move(released));
    if (!removed)
        return {};
    emit qImageIdRemoved(id);
    return id;
}

ImageInformation ImageManager::imageInformation(const application::Uuid& id) const
{
    ImageInformation info;
    std::shared_ptr<GeoTiffImage> image;
    {
        const std::lock_guard lock(m_mutex);
        // The copied pointer keeps the image alive while its details are read without the lock,
        // some of them from disk.
        image = m_geoTiffImages.value(id);
    }
    if (!image)
        return info;
    const auto metadata = image->metadata();
    QStringList corrections;
    // Single-band float images get no correction texts, so their correction count is 0.
    if (!image->isSingleBandFloat()) {
        QList<QByteArray> keys;
        for (const auto& k : metadata.radiometricCorrections)
            keys.append(QByteArray::fromStdString(k));
        corrections = helpers::radiometricCorrectionTexts(keys, image->bandInfos());
    }
    info.dimensions = QSize(static_cast<int>(image->width()), static_cast<int>(image->height()));
    info.gsd = image->pixelSizeInMeters();
    info.fileSizeBytes = QFileInfo(image->sourcePath()).size();
    info.dataType = helpers::dataTypeName(image->pixelType());
    // A coordinate system that cannot be interpreted must not cost the remaining details, so an
    // exception and a code of 0 or less both end as -1.
    try {
        const auto code = corv::coordinates::Coordinates(image->crs()).epsgCode();
        info.epsg = code > 0 ? code : -1;
    } catch (const std::exception&) {
        info.epsg = -1;
    }
    info.radiometricCorrectionTypes = corrections.join(QStringLiteral("<br>"));
    info.numberOfRadiometricCorrectionTypes = static_cast<int>(corrections.size());
    info.captureTime = metadata.acquisitionTimeUtc;
    info.captureDuration = metadata.acquisitionDuration;
    info.acquisitionString = helpers::datetime::acquisitionTimeText(metadata.acquisitionTimeUtc,
                                                                    metadata.acquisitionDuration);
    info.acquisitionYear = metadata.acquisitionTimeUtc > 0
                               ? QDateTime::fromSecsSinceEpoch(metadata.acquisitionTimeUtc).date().year()
                               : 0;
    info.bandNameList = helpers::bandNames(image->bandInfos());
    info.bandNames = info.bandNameList.join(QStringLiteral("\n"));
    // The shares are read from the file itself, and just for single-band float images; for others
    // the field keeps its initial value.
    if (image->isSingleBandFloat())
        info.surfaceModelShares = QString::fromStdString(
            corv::imageio::describeShares(corv::imageio::readSurfaceModelShares(image->sourcePath().toStdString())));
    return info;
}
