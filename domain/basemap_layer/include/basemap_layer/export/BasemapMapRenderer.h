#pragma once

#include "basemap_layer/models/BasemapLayer.h"
#include "export/MapRenderer.h"

#include <QPointer>


// The map renderer of a basemap layer's pages: outlines the layer's own border (the outline of
// its valid pixels) when the layer shows it; otherwise renders exactly as the renderer it was
// made from. Any thread may render.
class BasemapMapRenderer : public MapRenderer {
public:
    BasemapMapRenderer(const MapRenderer& source, BasemapLayer* layer, QObject* parent = nullptr);
    ~BasemapMapRenderer() override;

    QImage render(Settings settings, float progressScale, std::function<bool()> isCancelled) override;

private:
    // Guarded: a layer removed while its report renders from a pool thread would otherwise be
    // read after deletion (a crash instead of a map without its border).
    QPointer<BasemapLayer> layer;
};
