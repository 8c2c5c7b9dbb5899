#pragma once

#include "agIndex/FalseColorComposite.h"
#include "common/Uuid.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"

#include <QGeoShape>
#include <QObject>
#include <QPointer>

#include <memory>

// The map-image requester of a layer: makes sure its GeoTIFF has overviews, then reads the window
// of the visible region at the map's zoom on the image's worker and hands the result on.
class DynamicMapImageRequester : public QObject {
    Q_OBJECT
public:
    DynamicMapImageRequester(std::shared_ptr<GeoTiffImage> image, QObject* parent = nullptr);

    void setFalseColorComposite(corv::falseColorComposite::FalseColorCompositeData composite);
    // Single-band rasters are coloured through this map (not owned); null shows them plainly.
    void setColorMap(ColorMapData* colorMap) { m_colorMap = colorMap; }
    // Skips the low-disk question before an overview build (for previews the user asked for).
    void setSkipDiskSpaceCheck(bool skip) { m_skipDiskSpaceCheck = skip; }

    void requestMapImage(const application::Uuid& imageId, const QGeoShape& visibleRegion, double zoomLevel,
                         bool keep = false);

signals:
    void mapImageReady(readImage::Result result);

private:
    void read(const application::Uuid& imageId, const QGeoShape& visibleRegion, double zoomLevel, bool keep);

    std::shared_ptr<GeoTiffImage> m_image;
    corv::falseColorComposite::FalseColorCompositeData m_composite;
    QPointer<ColorMapData> m_colorMap;
    bool m_skipDiskSpaceCheck = false;
};
