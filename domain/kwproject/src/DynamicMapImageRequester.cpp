#include "kwproject/DynamicMapImageRequester.h"

#include "common/helpers/CoordinatesHelpers.h"

using application::Result;

DynamicMapImageRequester::DynamicMapImageRequester(std::shared_ptr<GeoTiffImage> image, QObject* parent)
    : QObject(parent), m_image(std::move(image))
{
    connect(m_image.get(), &GeoTiffImage::readImageDone, this, &DynamicMapImageRequester::mapImageReady);
}

void DynamicMapImageRequester::setFalseColorComposite(corv::falseColorComposite::FalseColorCompositeData composite)
{
    m_composite = std::move(composite);
}

void DynamicMapImageRequester::requestMapImage(const application::Uuid& imageId, const QGeoShape& visibleRegion,
                                               double zoomLevel, bool keep)
{
    const Result last = m_image->overviewsResult();
    if (last == Result::FAILED || last == Result::CANCELLED) {
        readImage::Result result;
        result.imageId = imageId;
        result.error = last == Result::FAILED ? readImage::Error::FAILED : readImage::Error::CANCELLED;
        emit mapImageReady(result);
        return;
    }
    QPointer<DynamicMapImageRequester> self(this);
    m_image->generateOverviews(
        {},
        [self, imageId, visibleRegion, zoomLevel, keep](Result) {
            if (self)
                self->read(imageId, visibleRegion, zoomLevel, keep);
        },
        m_skipDiskSpaceCheck);
}

void DynamicMapImageRequester::read(const application::Uuid& imageId, const QGeoShape& visibleRegion,
                                    double zoomLevel, bool keep)
{
    const auto box = helpers::coordinates::boundingBox(visibleRegion);
    MapImageReadRequest request;
    request.region = m_image->requestForZoomLevel({box.top, box.left}, {box.bottom, box.right}, zoomLevel);
    request.imageId = imageId;
    request.falseColorComposite = m_composite;
    request.displayMin = m_image->displayMinValue();
    request.displayMax = m_image->displayMaxValue();
    request.keep = keep;
    if (m_colorMap && m_image->isSingleBandFloat()) {
        const auto range = m_colorMap->renderRange(true);
        request.colorMode = m_colorMap->mode();
        request.equalizationMode = m_colorMap->equalizationMode();
        request.outOfBoundsMode = m_colorMap->outOfBoundsMode();
        request.colorMapMin = range.min;
        request.colorMapMax = range.max;
    }
    m_image->requestReadImage(request);
}
