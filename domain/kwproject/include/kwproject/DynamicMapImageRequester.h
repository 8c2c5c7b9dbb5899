#pragma once

#include "agIndex/FalseColorComposite.h"
#include "common/Uuid.h"
#include "core/ProgressUpdater.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/models/ColorMapSettings.h"

#include <QGeoShape>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>

#include <memory>
#include <utility>

// The map-image requester of one map view: decides whether the visible region needs a new read,
// makes sure the raster has overviews, reads the window of the region (with a margin) at the map's
// zoom on the raster's reader and hands every answer on. Lives in the GUI thread.
class DynamicMapImageRequester : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString requestStatus READ requestStatus NOTIFY requestStatusChanged)
public:
    explicit DynamicMapImageRequester(QObject* parent = nullptr);

    // True when the map image of the id must be read again for this region and zoom level.
    bool checkUpdateMapImage(const std::shared_ptr<GeoTiffImage>& image, const application::Uuid& id,
                             const QGeoShape& mapVisibleRegion, double zoomLevel);
    // The map image update service's name for it.
    bool needsUpdate(const std::shared_ptr<GeoTiffImage>& image, const application::Uuid& id,
                     const QGeoShape& mapVisibleRegion, double zoomLevel)
    {
        return checkUpdateMapImage(image, id, mapVisibleRegion, zoomLevel);
    }
    // Always true; every outcome comes through updateMapImageDone.
    bool requestUpdateMapImage(const std::shared_ptr<GeoTiffImage>& image, const application::Uuid& id,
                               const QGeoShape& mapVisibleRegion, double zoomLevel, bool keepQueued,
                               const helpers::progress::Config& progress,
                               corv::falseColorComposite::FalseColorCompositeData falseColorComposite,
                               bool interactive, ColorMapSettings colorMapSettings);
    // The map image update service's name for it.
    bool requestRead(const std::shared_ptr<GeoTiffImage>& image, const application::Uuid& id,
                     const QGeoShape& mapVisibleRegion, double zoomLevel, bool keepQueued,
                     const helpers::progress::Config& progress,
                     corv::falseColorComposite::FalseColorCompositeData falseColorComposite, bool interactive,
                     ColorMapSettings colorMapSettings)
    {
        return requestUpdateMapImage(image, id, mapVisibleRegion, zoomLevel, keepQueued, progress,
                                     std::move(falseColorComposite), interactive, std::move(colorMapSettings));
    }
    void clearNotifiedImageIds() { notifiedImageIds.clear(); }
    // The map image update service's name for it.
    void clearNotifiedLayers() { clearNotifiedImageIds(); }

    QString requestStatus() const;

public slots:
    void processReadImage(readImage::Result readImageResult, QGeoShape mapVisibleRegion);

signals:
    void updateMapImageDone(readImage::Result readImageResult, QGeoShape mapVisibleRegion);
    void requestStatusChanged();

private:
    void updateMapImage(const std::shared_ptr<GeoTiffImage>& image, const application::Uuid& id,
                        const QGeoShape& mapVisibleRegion, double zoomLevel, bool keepQueued,
                        const corv::falseColorComposite::FalseColorCompositeData& composite,
                        const ColorMapSettings& colorMapSettings);
    void setStatus(readImage::RequestStatus value);
    void emitFailure(readImage::Error error, const application::Uuid& id, const QGeoShape& region);

    application::Uuid currentImageId;
    QMetaObject::Connection readConnection;
    QGeoShape visibleRegion;
    ReadInfo lastWindow;
    readImage::RequestStatus status = readImage::RequestStatus::START;
    QSet<application::Uuid> notifiedImageIds;
};
