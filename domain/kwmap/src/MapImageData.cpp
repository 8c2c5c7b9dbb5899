/*
 * Describes an image laid over a map: its source, visibility, anchor coordinate, zoom level and
 * the matrix that warps it into place. The populate methods get a homography and an anchor from
 * the pipeline and derive matrix and coordinate from them. The zoom level has to be set first,
 * because it scales the matrix and setZoomLevel() does not recompute it. The geo transform is kept
 * so that repopulate() can place the same image in another region.
 */
#include "kwmap/MapImageData.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwimage/ImageUrls.h"
#include "pipeline/MapPlacement.h"
#include "utils/Log.h"

#include <algorithm>
#include <cmath>

MapImageData::MapImageData() : QObject(nullptr) {}

// The caller owns the copy, which has no parent. Fields are assigned directly, so no change
// signals are sent.
MapImageData* MapImageData::copy() const
{
    auto* other = new MapImageData();
    other->m_visible = m_visible;
    other->m_imageSource = m_imageSource;
    other->m_coordinate = m_coordinate;
    other->m_zoomLevel = m_zoomLevel;
    other->m_transform = m_transform;
    other->m_geoTransform = m_geoTransform;
    other->m_regionTopLeft = m_regionTopLeft;
    other->m_regionBottomRight = m_regionBottomRight;
    return other;
}

void MapImageData::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void MapImageData::setImageSource(const QString& source)
{
    if (source == m_imageSource)
        return;
    m_imageSource = source;
    emit imageSourceChanged();
}

void MapImageData::setTransform(const QMatrix4x4& transform)
{
    if (transform == m_transform)
        return;
    m_transform = transform;
    emit transformChanged();
}

void MapImageData::setCoordinate(const QGeoCoordinate& coordinate)
{
    if (coordinate == m_coordinate)
        return;
    m_coordinate = coordinate;
    emit coordinateChanged();
}

void MapImageData::setZoomLevel(double zoomLevel)
{
    // Differences up to 1e-9 count as equal. NaN equals nothing here, so setting NaN twice signals
    // twice.
    if (!std::isnan(zoomLevel) && !std::isnan(m_zoomLevel) && std::abs(zoomLevel - m_zoomLevel) <= 1e-9)
        return;
    m_zoomLevel = zoomLevel;
    emit zoomLevelChanged();
}

void MapImageData::setImageId(const QUuid& id)
{
    setImageSource(imageurls::nextImageUrl(id, m_imageSource));
}

// Embeds the 3x3 homography in a 4x4 matrix: the z row and column are zero, and the third
// homography row becomes the w row, which keeps the perspective division. Only the x and y rows
// are scaled, so the result after the division is scaled too: with s = 2 and a plain shift of 5, x
// = 3 gives 6 + 10 = 16, or 2 * (3 + 5).
QMatrix4x4 MapImageData::transformFor(const Eigen::Matrix3d& h, double zoomLevel)
{
    const double s = helpers::coordinates::scaleForZoom(zoomLevel);
    const auto f = [](double v) { return static_cast<float>(v); };
    return QMatrix4x4(f(s * h(0, 0)), f(s * h(0, 1)), 0, f(s * h(0, 2)), //
                      f(s * h(1, 0)), f(s * h(1, 1)), 0, f(s * h(1, 2)), //
                      0, 0, 0, 0,                                         //
                      f(h(2, 0)), f(h(2, 1)), 0, f(h(2, 2)));
}

// The result goes to a local first, so on failure, whether false or an exception, the object keeps
// its previous placement and no signal is sent. The region corners are not touched.
bool MapImageData::populate(const corv::geoimage::GeoImageTransform& transform)
{
    corv::pipeline::MapPlacement placement;
    try {
        if (!corv::pipeline::mapPlacementHomography(transform, placement))
            return false;
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Failed to populate MapImageData: " << e.what();
        return false;
    }
    m_geoTransform = transform;
    emit geoTransformChanged();
    setTransform(transformFor(placement.homography, m_zoomLevel));
    setCoordinate(helpers::coordinates::toGeoCoordinate(placement.anchor));
    return true;
}

// Only the bounding box of the shape counts, whatever its outline.
bool MapImageData::populateForRegion(const corv::geoimage::GeoImageTransform& transform, const QGeoShape& visibleRegion)
{
    const auto box = helpers::coordinates::boundingBox(visibleRegion);
    return placeRegion(transform, {box.top, box.left}, {box.bottom, box.right});
}

bool MapImageData::repopulate(const corv::coordinates::LatLng& topLeft, const corv::coordinates::LatLng& bottomRight)
{
    // The copy keeps the argument from referring to m_geoTransform, which placeRegion() assigns.
    return placeRegion(corv::geoimage::GeoImageTransform(m_geoTransform), topLeft, bottomRight);
}

bool MapImageData::placeRegion(const corv::geoimage::GeoImageTransform& transform,
                               const corv::coordinates::LatLng& topLeft, const corv::coordinates::LatLng& bottomRight)
{
    corv::pipeline::MapPlacement placement;
    try {
        if (!corv::pipeline::regionPlacementHomography(transform, topLeft, bottomRight, placement))
            return false;
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Failed to populate MapImageData: " << e.what();
        return false;
    }
    m_geoTransform = transform;
    // A directly connected handler still sees the previous region, matrix and coordinate here;
    // they follow below, and the last two send their own signals if they change.
    emit geoTransformChanged();
    m_regionTopLeft = topLeft;
    m_regionBottomRight = bottomRight;
    setTransform(transformFor(placement.homography, m_zoomLevel));
    setCoordinate(helpers::coordinates::toGeoCoordinate(placement.anchor));
    return true;
}
