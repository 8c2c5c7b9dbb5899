#include "basemap_layer/export/BasemapMapRenderer.h"

#include "basemap_layer/models/BasemapLayer.h"

#include <QCoreApplication>
#include <QThread>

BasemapMapRenderer::BasemapMapRenderer(const MapRenderer& source, BasemapLayer* layer, QObject* parent)
    : MapRenderer(source, parent), layer(layer)
{
}

BasemapMapRenderer::~BasemapMapRenderer() = default;

QImage BasemapMapRenderer::render(Settings settings, float progressScale, std::function<bool()> isCancelled)
{
    // The border item is built from the layer's file on first use and belongs to the layer: it is
    // read on the layer's (GUI) thread.
    GeometryItem* border = nullptr;
    const auto read = [this, &border] {
        if (layer && layer->borderVisible())
            border = layer->boundaryGeometryItem();
    };
    QObject* owner = layer ? static_cast<QObject*>(layer.data()) : nullptr;
    if (!owner || QThread::currentThread() == owner->thread())
        read();
    else
        QMetaObject::invokeMethod(owner, read, Qt::BlockingQueuedConnection);
    if (border)
        settings.borders.append(border);
    return MapRenderer::render(std::move(settings), progressScale, std::move(isCancelled));
}
