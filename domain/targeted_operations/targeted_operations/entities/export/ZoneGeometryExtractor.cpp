/*
 * Turns cells of equal value in a zone grid image into geographic polygons. For each record,
 * extractZone takes a 0/1 mask from calculateBinaryOpenCvMat, traces its connected areas and
 * places the ring points through the grid definition. A missing image or grid definition leaves
 * the records empty and raises no error.
 */
#include "targeted_operations/entities/export/ZoneGeometryExtractor.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwimage/GridDefinition.h"
#include "spatial/Vectorize.h"

#include <opencv2/core.hpp>

namespace tops::helpers {

ZoneGeometryExtractor::ZoneGeometryExtractor(std::shared_ptr<QImage> image,
                                             std::shared_ptr<const corv::image::GridDefinition> definition,
                                             int zones, bool withEmptyCellsRecord)
    : zonesGridImage(std::move(image)), gridDefinition(std::move(definition)), zoneCount(zones),
      addEmptyCellsRecord(withEmptyCellsRecord)
{
}

void ZoneGeometryExtractor::extractAll()
{
    m_records.clear();
    // A zone without cells still gets its record, so the record of zone v is at index v - 1.
    for (int value = 1; value <= zoneCount; ++value)
        m_records.emplace_back(value);
    if (addEmptyCellsRecord)
        m_records.emplace_back(251);
    for (auto& record : m_records)
        extractZone(record);
}

ZoneGeometryRecord ZoneGeometryExtractor::extractDefault()
{
    // Started afresh: a second call would otherwise append every polygon a second time.
    defaultRecord = ZoneGeometryRecord(0);
    extractZone(defaultRecord);
    return defaultRecord;
}

cv::Mat ZoneGeometryExtractor::calculateBinaryOpenCvMat(int zoneValue) const
{
    if (!zonesGridImage || zonesGridImage->isNull())
        return {};
    const QImage& image = *zonesGridImage;
    cv::Mat mask(image.height(), image.width(), CV_8UC1);
    // OpenCV may run this on several threads, so it just reads the shared image and writes its own
    // element. position holds row, then column.
    mask.forEach<std::uint8_t>([&](std::uint8_t& element, const int* position) {
        const std::uint8_t p = image.constScanLine(position[0])[position[1]];
        // Value 0 collects 251 to 255, while a record of value 251 matches 251 alone.
        element = (zoneValue > 0 && p == zoneValue) || (zoneValue == 0 && p > 250) ? 1 : 0;
    });
    return mask;
}

void ZoneGeometryExtractor::extractZone(ZoneGeometryRecord& record) const
{
    const cv::Mat mask = calculateBinaryOpenCvMat(record.zoneValue);
    // Without a grid definition no point can be placed (and the conversion would dereference a
    // null definition): the record stays empty as for an empty mask.
    if (mask.empty() || !gridDefinition)
        return;
    auto toGeo = [this](const std::vector<cv::Point>& ring) {
        std::vector<corv::coordinates::LatLng> out;
        out.reserve(ring.size());
        for (const cv::Point& p : ring)
            out.push_back(gridDefinition->pixelToGeoCoordinate(p.x, p.y));
        return out;
    };
    auto& geometry = record.geometry;
    for (const auto& component : ::helpers::maskToPolygons(mask, 2, 0)) {
        corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
        part.outer = toGeo(component.exterior);
        geometry.parts.push_back(std::move(part));
        // The first area makes the record a polygon, and a second one turns it into a
        // multipolygon.
        geometry.kind = geometry.parts.size() == 1 ? corv::geometry::POLYGON : corv::geometry::MULTIPOLYGON;
        for (const auto& hole : component.holes)
            geometry.parts.back().holes.push_back(toGeo(hole));
    }
    ::helpers::geometry::closeRings(geometry);
}

} // namespace tops::helpers
