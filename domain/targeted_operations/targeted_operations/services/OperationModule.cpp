/*
 * Hooks the targeted-operations domain into the application and serves its zone images.
 * Constructing the module registers the meta types and the layer factory. The image provider reads
 * a key, and optionally a cut-out and a size, from the requested id, fetches the stored image by
 * that key and scales the copy without mixing pixel values.
 */
#include "targeted_operations/services/OperationModule.h"

#include "targeted_operations/TOpsCommon.h"
#include "targeted_operations/entities/OperationLayer.h"

#include "kwproject/services/project/LayerService.h"

#include <QRect>

#include <QStringList>

namespace operation {

OperationModule::OperationModule()
{
    tops::common::registerMetaTypes();
    LayerService::instance().setupLayerFactory(std::make_shared<OperationLayerFactory>());
}

OperationModule::~OperationModule() = default;

} // namespace operation

namespace tops::services {

namespace {

// Nearest-pixel scaling: smaller in both directions squeezes, larger in both grows keeping the
// aspect ratio; an invalid size and anything else keeps the image.
QImage applySizeRule(const QImage& image, const QSize& target)
{
    if (!target.isValid())
        return image;
    const int w = image.width();
    const int h = image.height();
    // Both sides must be smaller: 100x80 asked for as 50x40 is squeezed to exactly that, but 50x80
    // leaves it unchanged.
    if (target.width() < w && target.height() < h)
        return image.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The result covers the target and may exceed it: 100x80 asked for as 300x160 becomes 300x240.
    if (target.width() > w && target.height() > h)
        return image.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
    return image;
}

} // namespace

ShaderTextureImageProvider::ShaderTextureImageProvider(const QString& name)
    : corv::image::ShaderTextureImageProvider(name)
{
}

// For "grid/0/0/9/9/20/20" the key is "grid", the inclusive corners cut out 10x10 pixels, and
// these grow to 20x20. With fewer than seven parts the whole id is the key, slashes included. An
// unknown key returns a null image and leaves the size unwritten.
QImage ShaderTextureImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    QString key = id;
    QRect rectangle;
    QSize target;
    if (parts.size() >= 7) {
        key = parts.at(0);
        const auto number = [&parts](int i) { return parts.at(i).toInt(nullptr, 10); };
        rectangle = QRect(QPoint(number(1), number(2)), QPoint(number(3), number(4)));
        target = QSize(number(5), number(6));
    }
    const std::shared_ptr<QImage> stored = image(key);
    if (!stored)
        return {};
    QImage result;
    // Reversed corners fall back to the whole image, scaled by requestedSize instead of the size
    // in the id.
    if (!rectangle.isNull() && rectangle.right() >= rectangle.left() && rectangle.bottom() >= rectangle.top())
        result = applySizeRule(stored->copy(rectangle), target);
    else
        result = applySizeRule(*stored, requestedSize);
    if (size)
        *size = result.size();
    return result;
}

} // namespace tops::services
