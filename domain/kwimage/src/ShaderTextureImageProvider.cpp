/*
 * Hands images to QML under ids that change with each publication, so that a texture is reloaded
 * when its content changes. The provider is a mutex-guarded map from id to shared image. Each
 * source owns one entry in it: setImage marks the source dirty, a timer publishes the image under
 * a new id, and urlChanged makes QML fetch it.
 */
#include "kwimage/ShaderTextureImageProvider.h"

#include <QUuid>

namespace corv::image {

ShaderTextureImageProvider::ShaderTextureImageProvider(const QString& providerName)
    : QQuickImageProvider(QQuickImageProvider::Image), m_providerName(providerName)
{
}

void ShaderTextureImageProvider::insertImage(const QString& id, std::shared_ptr<QImage> image)
{
    const std::lock_guard lock(m_mutex);
    m_images.insert(id, std::move(image));
}

void ShaderTextureImageProvider::removeImage(const QString& id)
{
    const std::lock_guard lock(m_mutex);
    m_images.remove(id);
}

std::shared_ptr<QImage> ShaderTextureImageProvider::image(const QString& id) const
{
    const std::lock_guard lock(m_mutex);
    // An unknown id gives a null pointer, which requestImage turns into a null image.
    return m_images.value(id);
}

QImage ShaderTextureImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    const auto shared = image(id);
    if (!shared)
        return {};
    if (size)
        *size = shared->size();
    return *shared;
}

ShaderTextureImageSource::ShaderTextureImageSource(ShaderTextureImageProvider* provider,
                                                   std::shared_ptr<QImage> image, QObject* parent)
    : QObject(parent), m_provider(provider), m_image(std::move(image))
{
    // With a tick of 11 ms, several setImage calls in quick succession lead to one publication, at
    // most about 90 a second.
    m_timer.setInterval(11);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_dirty)
            return;
        m_dirty = false;
        publish(true);
    });
    // The first publication is silent: there is no earlier entry to remove and nothing can be
    // connected to urlChanged yet.
    publish(false);
    m_timer.start();
}

ShaderTextureImageSource::~ShaderTextureImageSource()
{
    // The provider outlives every source: without this each closed overlay would leave its last
    // image (a whole zone grid or cell map) in the provider until the program ends.
    m_provider->removeImage(m_currentId);
}

void ShaderTextureImageSource::setImage(std::shared_ptr<QImage> image)
{
    m_image = std::move(image);
    m_dirty = true;
}

// Publishes the current image at once, without waiting for the timer. It suits an image whose
// pixels were changed in place, as the shared pointer stays the same.
void ShaderTextureImageSource::refresh()
{
    publish(true);
}

QString ShaderTextureImageSource::url() const
{
    return QStringLiteral("image://%1/%2").arg(m_provider->providerName(), m_currentId);
}

void ShaderTextureImageSource::publish(bool announce)
{
    if (announce)
        m_provider->removeImage(m_currentId);
    // The id must be new, because QML caches by URL and would go on showing the old texture. The
    // signal comes last, so that a binding which reacts to it finds the image already inserted.
    m_currentId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_provider->insertImage(m_currentId, m_image);
    if (announce)
        emit urlChanged();
}

} // namespace corv::image
