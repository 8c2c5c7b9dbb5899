#pragma once

#include "targeted_operations/entities/export/TOpsExportBase.h"

#include <QGeoRectangle>
#include <QList>

#include <cstdint>
#include <optional>

class QXmlStreamWriter;

namespace tops::entities {

// The process data of the set-point rate of a prescription unit.
struct ProcessDataSpec {
    int ddi = 1;
    double factor = 1.0;  // base rate unit per square metre -> integer unit of the DDI
    double scale = 1.0;   // display value = process data value x scale
    QString unitDesignator;
};

// An ISO 11783-10 TaskData set of the prescription: TASKDATA.XML with the customer, farm, crop,
// partfield boundary, one task with its treatment zones and a type-1 grid, and the grid file
// GRD00001.bin, both zipped into one archive named after the layer.
class IsoxmlGenerator : public TOpsExportBase {
public:
    using TOpsExportBase::TOpsExportBase;
    ~IsoxmlGenerator() override = default;

    void generate(WorkflowTask& task) override;

    bool writeTaskDataXml(WorkflowTask& task, float weight);
    bool writeGridFile(WorkflowTask& task, float weight);
    bool zipTaskData(WorkflowTask& task, float weight);

private:
    friend struct IsoxmlGeneratorProbe;
    static ProcessDataSpec processDataSpec(tops::common::PrescriptionUnit unit);
    static QList<double> ratesByZoneIndex(const QList<PrescriptionRateEntry>& entries);
    static QString ddiToHex(int ddi, int width);
    // The text cut to its first 32 UTF-16 units without splitting a surrogate pair, after the
    // characters that XML 1.0 does not allow are dropped (they would make the file unreadable).
    static QString designator(const QString& text);
    static void writeLineString(QXmlStreamWriter& xml, const std::vector<corv::coordinates::LatLng>& ring,
                                bool interior);
    static void writeTreatmentZone(QXmlStreamWriter& xml, unsigned code, int ddi, const QString& valuePresentation,
                                   int value);
    bool fail(WorkflowTask& task, const QString& message);

    float progress = 0.0f;
    QString stagingFolder;
    QGeoRectangle gridExtent;
    double cellNorthSize = 0.0;
    double cellEastSize = 0.0;
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
    // The boundary less the obstacles: only cells centred on it get a zone's rate.
    std::optional<sprayarea::SprayGround> ground;
};

} // namespace tops::entities
