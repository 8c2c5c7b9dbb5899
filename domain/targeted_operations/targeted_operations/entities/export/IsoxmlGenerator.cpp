/*
 * Turns a prescription into an ISO-XML task data archive in three steps that generate chains: XML,
 * grid file, zip. The XML step works out the state the grid step reads (staging folder, extent,
 * cell sizes in degrees, rows, columns and treatable ground), so the order is fixed. Treatment
 * zone codes tie the two files together: zone index k is declared in the XML as code k + 1, and
 * the grid holds one such code byte per cell. A step that returns false ends the chain, and the
 * task is finished in one place, generate.
 */
#include "targeted_operations/entities/export/IsoxmlGenerator.h"

#include "common/Product.h"
#include "common/helpers/CoordinatesHelpers.h"
#include "geometryio/GeometryExtFunctions.h"
#include "image/HomographyFit.h"
#include "kwimage/GridDefinition.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "targeted_operations/helpers/utils.h"
#include "utils/Archive.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <Eigen/Dense>

#include <cmath>
#include <limits>

namespace tops::entities {
namespace {

const QString kXmlName = QStringLiteral("TASKDATA.XML");
const QString kGridName = QStringLiteral("GRD00001");
// The code of a cell that gets no zone. The task's J attribute, the zero-rate treatment zone and
// the grid bytes all use it, so the three change together.
constexpr std::uint8_t kOutsideCode = 254;

QString tr(const char* text) { return QCoreApplication::translate("tops::entities::IsoxmlGenerator", text); }
// Fixed notation keeps small values out of exponent form: 0.00005 becomes "0.000050000", where the
// 'g' format would give "5e-05".
QString fixed9(double v) { return QString::number(v, 'f', 9); }

bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The process value of a rate, or nothing when it lies outside the 32-bit range of PDV "B".
std::optional<std::int32_t> processValue(double factor, double rate)
{
    // Rounding comes before the range test, so the number tested is the number cast; casting a
    // double outside the int32 range is undefined. With factor 1e6, a rate of 0.02 gives 20000,
    // while 3000 gives 3e9, above 2147483647, and yields nothing.
    const double v = std::round(factor * rate);
    if (!std::isfinite(v) || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace

// Picks DDI and factor as a pair: the factor turns a rate into the integer that this DDI carries,
// so neither can change alone.
ProcessDataSpec IsoxmlGenerator::processDataSpec(tops::common::PrescriptionUnit unit)
{
    ProcessDataSpec spec;
    switch (unit) {
    case tops::common::PrescriptionUnit::VOLUME:
        spec.ddi = 1;
        spec.factor = 1e11;
        break;
    case tops::common::PrescriptionUnit::WEIGHT:
        spec.ddi = 6;
        spec.factor = 1e6;
        break;
    case tops::common::PrescriptionUnit::PIECES:
        spec.ddi = 11;
        spec.factor = 1000.0;
        break;
    }
    // The PDV value is rate x factor, so dividing the display rate of 1.0 by the factor makes
    // value x scale a display rate again. With factor 1e6, a rate of 0.02 is stored as 20000, and
    // 20000 x scale is 0.02 times the display rate of 1.0.
    spec.scale = tops::helpers::ratePerAreaInMeasurementSystem(unit, 1.0, 2) / spec.factor;
    spec.unitDesignator = tops::helpers::rateUnitText(unit);
    return spec;
}

// Puts the rates in zone index order, whatever order the entries come in. An index without an
// entry keeps rate 0, an index outside the list is skipped, and of two entries with one index the
// last wins. Indexes 2, 0 and 5 with rates 0.3, 0.1 and 0.9 give {0.1, 0, 0.3}.
QList<double> IsoxmlGenerator::ratesByZoneIndex(const QList<PrescriptionRateEntry>& entries)
{
    QList<double> rates(entries.size(), 0.0);
    for (const PrescriptionRateEntry& entry : entries)
        if (entry.index >= 0 && entry.index < entries.size())
            rates[entry.index] = entry.rate;
    return rates;
}

QString IsoxmlGenerator::ddiToHex(int ddi, int width)
{
    // The width is a minimum, filled with leading zeros: 11 at width 4 gives "000B". toUpper is
    // needed because arg writes hex digits in lower case.
    return QStringLiteral("%1").arg(ddi, width, 16, QLatin1Char('0')).toUpper();
}

QString IsoxmlGenerator::designator(const QString& text)
{
    QString out;
    for (const char32_t c : text.toUcs4()) {
        if (!allowedInXml(c))
            continue;
        const QString ch = QString::fromUcs4(&c, 1);
        // Sizes count UTF-16 units, and a character beyond U+FFFF takes two. After 31 units such a
        // character would make 33, so the text ends at 31 instead of keeping half a pair.
        if (out.size() + ch.size() > 32)
            break;
        out += ch;
    }
    return out;
}

// Returns false so that a check can log, tell the user and leave its step in one return statement.
// It does not finish the task; generate does that.
bool IsoxmlGenerator::fail(WorkflowTask& task, const QString& message)
{
    CORV_LOG(corv::log::Error) << ("IsoxmlGenerator: " + message).toStdString();
    task.messages().append(message);
    return false;
}

void IsoxmlGenerator::generate(WorkflowTask& task)
{
    // The && chain stops at the first false, which a cancelled step returns too. The weights add
    // up to 1.0, the full progress range.
    const bool ok = writeTaskDataXml(task, 0.1f) && writeGridFile(task, 0.8f) && zipTaskData(task, 0.1f);
    task.finish(ok);
}

// Does all the work that can reject the prescription (rates, boundary, grid size) before it
// creates the folder and opens the file, so a rejected export leaves no half-written XML from this
// run.
bool IsoxmlGenerator::writeTaskDataXml(WorkflowTask& task, float weight)
{
    const ProcessDataSpec spec = processDataSpec(data->layer.unit);
    const QList<double> zoneRates = ratesByZoneIndex(data->layer.rates);
    std::vector<std::int32_t> values;
    for (const double rate : zoneRates) {
        // A rate past the 32-bit range of PDV "B" would wrap into a wrong set-point on the machine:
        // the export fails with the rate named instead.
        const auto value = processValue(spec.factor, rate);
        if (!value)
            return fail(task, tr("The prescription rate %1 cannot be written to ISO-XML.")
                                  .arg(utils::ratePerAreaString(data->layer.unit, rate)));
        values.push_back(*value);
    }

    Geometry area;
    boundaryGeometry(area);
    // One share of the progress per boundary polygon and one for writing the XML: three polygons
    // at weight 0.1 give steps of 0.025.
    const float step = weight / static_cast<float>(area.parts.size() + 1);
    QList<Geometry> obstacles;
    for (const auto& polygon : area.parts) {
        if (task.isCanceled())
            return false;
        obstacles.append(obstaclesNear(polygon));
        progress += step;
        report(task, progress);
    }
    // The result is also empty when obstacles cover the whole boundary, so the check below catches
    // that case as well as a missing boundary.
    const Geometry field = obstacles.isEmpty() ? area : core::helpers::subtractGeometries(area, obstacles);
    if (field.parts.empty())
        return fail(task, tr("The operation has no field boundary to export."));
    const double fieldArea = corv::geometryio::totalUnionArea(corv::geometry::GeometryGroup<>{field});
    // The grid step tests cell centres against this same geometry, so the grid and the partfield
    // polygons written below agree on what is treated.
    ground.emplace(QList<Geometry>{field});

    // Reset first, because the loop only extends the rectangle and would otherwise keep the extent
    // of an earlier run. Outer rings are enough, since holes lie inside them.
    gridExtent = QGeoRectangle();
    for (const auto& polygon : field.parts)
        for (const auto& p : polygon.outer)
            ::helpers::coordinates::extendBoundingRectangle(gridExtent, QGeoCoordinate(p.latitude, p.longitude));
    const QSizeF sizeInMeters = ::helpers::coordinates::geoRectangleSizeInMeters(gridExtent);
    const double cellSize = data->cellSize;
    // Degrees per metre times the cell size. An extent 0.009 degrees high that measures 1000 m
    // gives 0.000045 degrees for a 5 m cell. North and east are scaled apart because a degree of
    // longitude is shorter than one of latitude away from the equator.
    cellNorthSize = gridExtent.height() / sizeInMeters.height() * cellSize;
    cellEastSize = gridExtent.width() / sizeInMeters.width() * cellSize;
    // A cell size that is not a positive number gives no grid (infinite or NaN rows), and a grid
    // past 2^32 cells a wrong file length "H": both fail instead of writing a broken grid.
    if (!(cellSize > 0.0) || !std::isfinite(cellSize) || !gridExtent.isValid() || !(cellNorthSize > 0.0) ||
        !(cellEastSize > 0.0) || !std::isfinite(cellNorthSize) || !std::isfinite(cellEastSize))
        return fail(task, tr("The grid cannot be made with a cell size of %1 m.").arg(cellSize));
    // Rounding up makes whole cells cover the extent: 1003 m at 5 m is 200.6, so 201 rows, the
    // last reaching 2 m past the northern edge. The counts stay doubles until the product is
    // tested, because a 32-bit product could wrap and pass.
    const double r = std::ceil(gridExtent.height() / cellNorthSize);
    const double c = std::ceil(gridExtent.width() / cellEastSize);
    if (!(r * c <= static_cast<double>(std::numeric_limits<std::uint32_t>::max())))
        return fail(task, tr("The grid of %1 m cells is too large for ISO-XML.").arg(cellSize));
    // Both counts are at least 1 here, so a product within 32 bits means that each count fits as
    // well.
    rows = static_cast<std::uint32_t>(r);
    columns = static_cast<std::uint32_t>(c);

    stagingFolder = common::rootChildPath(paths, QStringLiteral("to-be-zipped"));
    QDir().mkpath(stagingFolder);
    QFile file(stagingFolder + QLatin1Char('/') + kXmlName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        CORV_LOG(corv::log::Error) << ("IsoxmlGenerator: Failed to write XML file " + kXmlName).toStdString();
        addWriteFailure(task, kXmlName);
        return false;
    }

    const Product* product = Product::instance();
    const QString softwareName = product ? product->name() : QCoreApplication::applicationName();
    const QString softwareVersion = product ? product->fullVersion() : QCoreApplication::applicationVersion();

    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ISO11783_TaskData"));
    xml.writeAttribute(QStringLiteral("VersionMajor"), QStringLiteral("4"));
    xml.writeAttribute(QStringLiteral("VersionMinor"), QStringLiteral("3"));
    xml.writeAttribute(QStringLiteral("ManagementSoftwareManufacturer"), designator(softwareName));
    xml.writeAttribute(QStringLiteral("ManagementSoftwareVersion"), designator(softwareVersion));
    xml.writeAttribute(QStringLiteral("DataTransferOrigin"), QStringLiteral("1"));

    // Attributes written after writeEmptyElement still belong to that element until the next one
    // starts, so it has no writeEndElement. The PDV elements refer to this presentation by its id,
    // "VPN1".
    xml.writeEmptyElement(QStringLiteral("VPN"));
    xml.writeAttribute(QStringLiteral("A"), QStringLiteral("VPN1"));
    xml.writeAttribute(QStringLiteral("B"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("C"), fixed9(spec.scale));
    xml.writeAttribute(QStringLiteral("D"), QStringLiteral("2"));
    xml.writeAttribute(QStringLiteral("E"), designator(spec.unitDesignator));

    // Emptiness is tested on the cleaned text, so a name made up only of dropped characters counts
    // as missing. The same test guards the element and the PFD attribute that refers to it, which
    // keeps the partfield from naming an id that does not exist.
    const QString client = designator(data->clientName);
    const QString farm = designator(data->farmName);
    const QString cropType = designator(data->cropTypeName);
    // A variety is nested inside its crop type, so without a crop type it is dropped too.
    const QString cropVariety = cropType.isEmpty() ? QString() : designator(data->cropVarietyName);
    if (!client.isEmpty()) {
        xml.writeEmptyElement(QStringLiteral("CTR"));
        xml.writeAttribute(QStringLiteral("A"), QStringLiteral("CTR1"));
        xml.writeAttribute(QStringLiteral("B"), client);
    }
    if (!farm.isEmpty()) {
        xml.writeEmptyElement(QStringLiteral("FRM"));
        xml.writeAttribute(QStringLiteral("A"), QStringLiteral("FRM1"));
        xml.writeAttribute(QStringLiteral("B"), farm);
    }
    if (!cropType.isEmpty()) {
        // An element with a child has to be opened and closed, so writeEndElement is called only
        // in the branch that adds the variety.
        if (cropVariety.isEmpty())
            xml.writeEmptyElement(QStringLiteral("CTP"));
        else
            xml.writeStartElement(QStringLiteral("CTP"));
        xml.writeAttribute(QStringLiteral("A"), QStringLiteral("CTP1"));
        xml.writeAttribute(QStringLiteral("B"), cropType);
        if (!cropVariety.isEmpty()) {
            xml.writeEmptyElement(QStringLiteral("CVT"));
            xml.writeAttribute(QStringLiteral("A"), QStringLiteral("CVT1"));
            xml.writeAttribute(QStringLiteral("B"), cropVariety);
            xml.writeEndElement();
        }
    }

    xml.writeStartElement(QStringLiteral("PFD"));
    xml.writeAttribute(QStringLiteral("A"), QStringLiteral("PFD1"));
    xml.writeAttribute(QStringLiteral("C"), designator(data->layer.name));
    xml.writeAttribute(QStringLiteral("D"), QString::number(std::llround(fieldArea)));
    if (!client.isEmpty())
        xml.writeAttribute(QStringLiteral("E"), QStringLiteral("CTR1"));
    if (!farm.isEmpty())
        xml.writeAttribute(QStringLiteral("F"), QStringLiteral("FRM1"));
    if (!cropType.isEmpty())
        xml.writeAttribute(QStringLiteral("G"), QStringLiteral("CTP1"));
    if (!cropVariety.isEmpty())
        xml.writeAttribute(QStringLiteral("H"), QStringLiteral("CVT1"));
    for (const auto& polygon : field.parts) {
        xml.writeStartElement(QStringLiteral("PLN"));
        xml.writeAttribute(QStringLiteral("A"), QStringLiteral("1"));
        writeLineString(xml, polygon.outer, false);
        for (const auto& hole : polygon.holes)
            writeLineString(xml, hole, true);
        xml.writeEndElement();
    }
    xml.writeEndElement(); // PFD

    xml.writeStartElement(QStringLiteral("TSK"));
    xml.writeAttribute(QStringLiteral("A"), QStringLiteral("TSK1"));
    xml.writeAttribute(QStringLiteral("E"), QStringLiteral("PFD1"));
    xml.writeAttribute(QStringLiteral("G"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("J"), QString::number(kOutsideCode));
    xml.writeEmptyElement(QStringLiteral("DLT"));
    xml.writeAttribute(QStringLiteral("A"), QStringLiteral("DFFF"));
    xml.writeAttribute(QStringLiteral("B"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("D"), QStringLiteral("1000"));
    // Declares the outside code with rate 0, so grid cells holding it refer to a zone that exists.
    writeTreatmentZone(xml, kOutsideCode, spec.ddi, QStringLiteral("VPN1"), 0);
    // Code k + 1 is the value the zone image stores for zone index k, and the grid step copies it
    // unchanged. Three rates give codes 1, 2 and 3.
    for (std::size_t k = 0; k < values.size(); ++k)
        writeTreatmentZone(xml, static_cast<unsigned>(k + 1), spec.ddi, QStringLiteral("VPN1"), values[k]);
    // The origin is the south-west corner, so the grid file has to start with the southernmost row
    // and run west to east. H is the file length, one byte per cell: 201 rows of 150 columns give
    // 30150.
    xml.writeEmptyElement(QStringLiteral("GRD"));
    xml.writeAttribute(QStringLiteral("A"), fixed9(gridExtent.bottomLeft().latitude()));
    xml.writeAttribute(QStringLiteral("B"), fixed9(gridExtent.bottomLeft().longitude()));
    xml.writeAttribute(QStringLiteral("C"), fixed9(cellNorthSize));
    xml.writeAttribute(QStringLiteral("D"), fixed9(cellEastSize));
    xml.writeAttribute(QStringLiteral("E"), QString::number(columns));
    xml.writeAttribute(QStringLiteral("F"), QString::number(rows));
    xml.writeAttribute(QStringLiteral("G"), kGridName);
    xml.writeAttribute(QStringLiteral("H"), QString::number(static_cast<std::uint32_t>(rows * columns)));
    xml.writeAttribute(QStringLiteral("I"), QStringLiteral("1"));
    xml.writeEndElement(); // TSK
    xml.writeEndElement(); // root
    xml.writeEndDocument();
    file.close();
    // Checked after close, since buffered bytes may reach the disk only then.
    if (xml.hasError() || file.error() != QFileDevice::NoError) {
        CORV_LOG(corv::log::Error) << ("IsoxmlGenerator: Failed to write XML file " + kXmlName).toStdString();
        addWriteFailure(task, kXmlName);
        return false;
    }
    progress += step;
    report(task, progress);
    return true;
}

void IsoxmlGenerator::writeLineString(QXmlStreamWriter& xml, const std::vector<corv::coordinates::LatLng>& ring,
                                      bool interior)
{
    xml.writeStartElement(QStringLiteral("LSG"));
    xml.writeAttribute(QStringLiteral("A"), interior ? QStringLiteral("2") : QStringLiteral("1"));
    // Points are written against the ring's own order: A, B, C goes out as C, B, A. No closing
    // point is added.
    for (auto it = ring.rbegin(); it != ring.rend(); ++it) {
        xml.writeEmptyElement(QStringLiteral("PNT"));
        xml.writeAttribute(QStringLiteral("A"), QStringLiteral("2"));
        xml.writeAttribute(QStringLiteral("C"), fixed9(it->latitude));
        xml.writeAttribute(QStringLiteral("D"), fixed9(it->longitude));
    }
    xml.writeEndElement();
}

// The value is the integer already multiplied by the DDI's factor, and valuePresentation has to be
// the id of a written VPN element.
void IsoxmlGenerator::writeTreatmentZone(QXmlStreamWriter& xml, unsigned code, int ddi,
                                         const QString& valuePresentation, int value)
{
    xml.writeStartElement(QStringLiteral("TZN"));
    xml.writeAttribute(QStringLiteral("A"), QString::number(code));
    xml.writeEmptyElement(QStringLiteral("PDV"));
    xml.writeAttribute(QStringLiteral("A"), ddiToHex(ddi, 4));
    xml.writeAttribute(QStringLiteral("B"), QString::number(value));
    xml.writeAttribute(QStringLiteral("E"), valuePresentation);
    xml.writeEndElement();
}

// Writes one code byte per cell, row by row from the south. Each cell centre is mapped to a pixel
// of the zone image, whose value becomes the code. It needs the state left by writeTaskDataXml; an
// empty staging folder fails as a write error.
bool IsoxmlGenerator::writeGridFile(WorkflowTask& task, float weight)
{
    const QString name = QStringLiteral("%1.bin").arg(kGridName);
    QFile file(stagingFolder + QLatin1Char('/') + name);
    if (stagingFolder.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        CORV_LOG(corv::log::Error) << ("IsoxmlGenerator: Failed to write .bin file " + name).toStdString();
        addWriteFailure(task, name);
        return false;
    }
    const QImage* image = data->zonesGridImage.get();
    const int n = static_cast<int>(data->layer.rates.size());
    const double lat0 = gridExtent.bottomLeft().latitude();
    const double lon0 = gridExtent.bottomLeft().longitude();

    Eigen::Matrix3d h = Eigen::Matrix3d::Identity();
    if (data->gridDefinition) {
        std::vector<corv::HomographyPointPair> pairs;
        // The corners are those of the whole-cell grid, which may reach past gridExtent because
        // the row and column counts were rounded up.
        const double north = lat0 + rows * cellNorthSize;
        const double east = lon0 + columns * cellEastSize;
        // Four corner pairs determine the projective map, so each cell then costs one matrix
        // product. The input order is latitude, longitude, and the vector built per cell must keep
        // it.
        for (const auto& [lat, lon] : {std::pair{lat0, lon0}, {lat0, east}, {north, east}, {north, lon0}}) {
            const auto [x, y] = data->gridDefinition->geoCoordinateToPixel({lat, lon});
            pairs.push_back({{lat, lon}, {x, y}});
        }
        // A grid whose corners coincide or fall on one line gives a non-finite or singular fit:
        // the file would be written with every cell read through it and the export reported as
        // done. It fails as a write failure instead.
        if (!corv::estimateHomography(pairs, h) || !h.allFinite() || !(std::abs(h.determinant()) > 1e-12)) {
            CORV_LOG(corv::log::Error) << ("IsoxmlGenerator: Failed to write .bin file " + name).toStdString();
            addWriteFailure(task, name);
            return false;
        }
    }

    // Without an image the width and height are 0, the range test below fails for each cell, and
    // the file holds the outside code throughout.
    const bool haveImage = image && !image->isNull();
    const int width = haveImage ? image->width() : 0;
    const int height = haveImage ? image->height() : 0;
    const int bytesPerPixel = haveImage ? std::max(1, image->depth() / 8) : 1;
    QByteArray line(static_cast<qsizetype>(columns), static_cast<char>(kOutsideCode));
    for (std::uint32_t r = 0; r < rows; ++r) {
        if (task.isCanceled())
            return false;
        // Adding 0.5 gives the cell's centre; row 0 is the southernmost, as the grid origin
        // requires.
        const double lat = lat0 + (r + 0.5) * cellNorthSize;
        for (std::uint32_t c = 0; c < columns; ++c) {
            const double lon = lon0 + (c + 0.5) * cellEastSize;
            // The result is homogeneous, so x and y become pixel coordinates only after division
            // by z.
            const Eigen::Vector3d p = h * Eigen::Vector3d(lat, lon, 1.0);
            // Floor, not truncation: truncation would read a centre just left of or above the image
            // as its edge pixel, putting product on cells outside the zone grid.
            const double fx = std::floor(p.x() / p.z());
            const double fy = std::floor(p.y() / p.z());
            // The range tests run on doubles, ahead of the casts to int, so a NaN or huge
            // coordinate is refused rather than cast. The ground test comes last and runs only for
            // cells that hit the image.
            std::uint8_t code = kOutsideCode;
            // A cell centred outside the field or on an obstacle is not treated, whatever its zone:
            // the zone grid's pixels are coarser than the cells, so a border pixel's zone would
            // otherwise have the machine apply product past the boundary or onto an obstacle.
            if (fx >= 0 && fx < width && fy >= 0 && fy < height && ground && ground->contains({lat, lon})) {
                const std::uint8_t v =
                    image->constScanLine(static_cast<int>(fy))[static_cast<int>(fx) * bytesPerPixel];
                // With three zones, pixel 2 gives code 2, while 0 and 4 keep the outside code,
                // since the XML declares no zone for them.
                if (v >= 1 && v <= n)
                    code = v;
            }
            line[static_cast<qsizetype>(c)] = static_cast<char>(code);
        }
        if (file.write(line) != line.size()) {
            CORV_LOG(corv::log::Error) << ("IsoxmlGenerator: Failed to write .bin file " + name).toStdString();
            addWriteFailure(task, name);
            return false;
        }
        // Reports at rows 10, 20 and so on, each time adding the share of ten rows. With 201 rows
        // and weight 0.8 that is about 0.04 per report.
        if (r > 0 && r % 10 == 0) {
            progress += 10.0f * (weight / static_cast<float>(rows));
            report(task, progress);
        }
    }
    file.close();
    return true;
}

bool IsoxmlGenerator::zipTaskData(WorkflowTask& task, float weight)
{
    const QString zip = common::isoxmlZipPath(paths);
    // The staging folder is removed only once the archive is written; after a failure its files
    // stay on disk.
    if (!corv::utils::zipDirectory(stagingFolder.toStdString(), zip.toStdString()))
        return false;
    QDir(stagingFolder).removeRecursively();
    progress += weight;
    report(task, progress);
    return true;
}

} // namespace tops::entities
