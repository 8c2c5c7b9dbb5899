#pragma once

#include "geometryio/Geometry.h"

#include <QImage>

#include <memory>
#include <vector>

namespace corv::image {
class GridDefinition;
}

// One zone of a zone grid as a geographic polygon or multipolygon.
struct ZoneGeometryRecord {
    // 1..N for zones, 0 for every empty cell (values above 250), 251 for the empty-cell record.
    int zoneValue = 0;
    corv::geometry::Geometry<> geometry;

    ZoneGeometryRecord() = default;
    explicit ZoneGeometryRecord(int value) : zoneValue(value) {}
};

namespace cv {
class Mat;
}

namespace tops::helpers {

// Traces the zones of a zone grid image (one 8-bit value per cell) into geographic polygons
// with holes: 4-connected areas of one value, ring points placed by the grid definition.
class ZoneGeometryExtractor {
public:
    ZoneGeometryExtractor(std::shared_ptr<QImage> zonesGridImage,
                          std::shared_ptr<const corv::image::GridDefinition> gridDefinition, int zoneCount,
                          bool addEmptyCellsRecord);

    // Records of the values 1..zoneCount, then 251 when asked for.
    void extractAll();
    const std::vector<ZoneGeometryRecord>& records() const { return m_records; }
    // The record of value 0: every cell above 250 (the obstacle value 250 is not one of them).
    ZoneGeometryRecord extractDefault();

private:
    cv::Mat calculateBinaryOpenCvMat(int zoneValue) const;
    void extractZone(ZoneGeometryRecord& record) const;

    std::shared_ptr<QImage> zonesGridImage;
    std::shared_ptr<const corv::image::GridDefinition> gridDefinition;
    std::vector<ZoneGeometryRecord> m_records;
    int zoneCount = 0;
    bool addEmptyCellsRecord = false;
    ZoneGeometryRecord defaultRecord{0};
};

} // namespace tops::helpers
