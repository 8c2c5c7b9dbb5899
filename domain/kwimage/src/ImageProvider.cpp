/*
 * Serves images to QML by uuid from an image manager it holds weakly. Request ids pass through
 * imageurls::idFromRequest, so the question marks that make QML reload an image are gone before
 * the lookup. A mutex guards the manager pointer, as Qt may ask a provider for images from threads
 * other than the one that sets it.
 */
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
    // The lock covers just the promotion to a strong pointer. The local copy then keeps the
    // manager alive during the lookup, even if its owners release it meanwhile.
    std::shared_ptr<ImageManager> manager;
    {
        const std::lock_guard lock(m_mutex);
        manager = m_manager.lock();
    }
    if (!manager)
        return QQuickImageProvider::requestImage(id, size, requestedSize);
    QImage image = manager->qImage(imageurls::idFromRequest(id));
    if (image.isNull())
        return QQuickImageProvider::requestImage(id, size, requestedSize);
    // The scene graph blends premultiplied colours: a transparent pixel of a straight-alpha image
    // would otherwise be drawn in its (often white) colour.
    if (image.format() == QImage::Format_RGBA8888)
        image = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    else if (image.format() == QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (size)
        *size = image.size();
    return image;
}
