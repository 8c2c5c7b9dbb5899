#include "kwimage/ImageProvider.h"

#include "kwimage/ImageUrls.h"

ImageProvider::ImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

void ImageProvider::setImageManager(const std::shared_ptr<ImageManager>& manager)
{
    const std::lock_guard lock(m_mutex);
    m_manager = manager;
}

QImage ImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    std::shared_ptr<ImageManager> manager;
    {
        const std::lock_guard lock(m_mutex);
        manager = m_manager.lock();
    }
    if (!manager)
        return QQuickImageProvider::requestImage(id, size, requestedSize);
    const QImage image = manager->qImage(imageurls::idFromRequest(id));
    if (image.isNull())
        return QQuickImageProvider::requestImage(id, size, requestedSize);
    if (size)
        *size = image.size();
    return image;
}
