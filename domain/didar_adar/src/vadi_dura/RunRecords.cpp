/*
 * Turns a run, its cells and their metadata into JSON and back, and governs the names of the label
 * files a run owns in the temporary storage folder. A file belongs to a run through the run id in
 * its name, and this one rule serves creating, checking and deleting. Reading is lenient: absent
 * members become empty, zero or null values, and validate() then checks the file paths. The
 * metadata comes from values copied out of the project beforehand, so filling it in does not need
 * the project itself.
 */
#include "didar_adar/vadi_dura/RunRecords.h"

#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "didar_adar/DidarAdarBackend.h"
#include "didar_adar/DidarAdarSettings.h"
#include "didar_adar/utils/ImageUtils.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "localization/Language.h"
#include "localization/LocalizationSettings.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

QString idText(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

QJsonValue number(double value) { return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null); }

// A missing or unreadable id gives the null id, not an error.
QUuid readId(const QVariantMap& map, const char* key) { return QUuid::fromString(map.value(key).toString()); }

} // namespace

namespace didar_adar::vadi_dura {

QJsonObject VadiDuraMetadata::toJson() const
{
    QJsonArray bands;
    for (const QString& band : bandNames)
        bands.append(band);
    return QJsonObject::fromVariantMap(QVariantMap{{"layerId", idText(layerId)},
                       {"layerName", layerName},
                       {"projectName", projectName},
                       {"appVersion", appVersion},
                       {"optInAppVersion", optInAppVersion},
                       {"optInAppLanguage", optInAppLanguage},
                       {"layerSize", number(layerSize)},
                       {"acquisitionTime", acquisitionTime ? QJsonValue(*acquisitionTime) : QJsonValue(QJsonValue::Null)},
                       {"gsd", number(gsd)},
                       {"bandNames", bands},
                       {"annotationName", annotationName},
                       {"searchTerm", searchTerm},
                       {"numberOfCells", numberOfCells},
                       {"positiveLabels", positiveLabels},
                       {"negativeLabels", negativeLabels},
                       {"positiveEditCount", positiveEditCount},
                       {"negativeEditCount", negativeEditCount},
                       {"areaOfAnnotation", number(areaOfAnnotation)},
                       {"exportType", exportType}});
}

void VadiDuraMetadata::fromJson(const QJsonObject& object)
{
    const QVariantMap map = object.toVariantMap();
    layerId = readId(map, "layerId");
    layerName = map.value("layerName").toString();
    projectName = map.value("projectName").toString();
    appVersion = map.value("appVersion").toString();
    optInAppVersion = map.value("optInAppVersion").toString();
    optInAppLanguage = map.value("optInAppLanguage").toString();
    layerSize = map.value("layerSize").toDouble();
    // The time is taken from the JSON object, where null and missing can be told from an empty
    // string. Null or missing means no time is known; an empty string stays a value.
    const QJsonValue time = object.value("acquisitionTime");
    acquisitionTime = time.isNull() || time.isUndefined() ? std::nullopt : std::optional<QString>(time.toVariant().toString());
    gsd = map.value("gsd").toDouble();
    // The loop appends, so names from an earlier content must go first, or a second read into the
    // same object would double them.
    bandNames.clear();
    for (const QJsonValue& band : object.value("bandNames").toArray())
        bandNames.append(band.toVariant().toString());
    annotationName = map.value("annotationName").toString();
    searchTerm = map.value("searchTerm").toString();
    numberOfCells = map.value("numberOfCells").toInt();
    positiveLabels = map.value("positiveLabels").toInt();
    negativeLabels = map.value("negativeLabels").toInt();
    positiveEditCount = map.value("positiveEditCount").toInt();
    negativeEditCount = map.value("negativeEditCount").toInt();
    areaOfAnnotation = map.value("areaOfAnnotation").toDouble();
    exportType = map.value("exportType").toInt();
}

QJsonObject VadiDuraUploadingInformation::toJson() const
{
    // The URLs are written percent-encoded, so a %2F inside a query stays %2F. Decoding it would
    // change the address that is later posted to.
    return QJsonObject::fromVariantMap(QVariantMap{{"tiffPath", QString::fromUtf8(tiffPath.toEncoded())},
                       {"rgbPath", QString::fromUtf8(rgbPath.toEncoded())},
                       {"tiffLoaded", tiffLoaded},
                       {"rgbLoaded", rgbLoaded},
                       {"tiffFields", tiffFields},
                       {"rgbFields", rgbFields}});
}

void VadiDuraUploadingInformation::fromJson(const QJsonObject& object)
{
    const QVariantMap map = object.toVariantMap();
    tiffPath = QUrl(map.value("tiffPath").toString(), QUrl::TolerantMode);
    rgbPath = QUrl(map.value("rgbPath").toString(), QUrl::TolerantMode);
    tiffLoaded = map.value("tiffLoaded").toBool();
    rgbLoaded = map.value("rgbLoaded").toBool();
    tiffFields = object.value("tiffFields").toObject();
    rgbFields = object.value("rgbFields").toObject();
}

QJsonObject DidarAdarSelectedCell::toJson() const
{
    QVariantMap out{{"objectId", idText(objectId)},
                    {"cellType", cellType},
                    {"tiffPath", tiffPath},
                    {"rgbPath", rgbPath},
                    {"uploadingInformation", uploadingInformation.toJson()}};
    // Only a geometry of exactly one part is recorded, and of that only the outer ring; holes are
    // not written. Any other number of parts leaves the member "geometry" out.
    if (geometry.parts.size() == 1) {
        QJsonArray ring;
        for (const auto& vertex : geometry.parts.front().outer)
            ring.append(QJsonObject{{"lat", vertex.latitude}, {"lng", vertex.longitude}});
        out.insert("geometry", ring);
    }
    return QJsonObject::fromVariantMap(out);
}

void DidarAdarSelectedCell::fromJson(const QJsonObject& object)
{
    const QVariantMap map = object.toVariantMap();
    objectId = readId(map, "objectId");
    cellType = map.value("cellType").toInt();
    tiffPath = map.value("tiffPath").toString();
    rgbPath = map.value("rgbPath").toString();
    uploadingInformation.fromJson(object.value("uploadingInformation").toObject());
    // The ring is read into one new part, which is appended to the geometry. A record without
    // "geometry" therefore still yields a part, with an empty ring.
    corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
    for (const QJsonValue& vertex : object.value("geometry").toArray())
        part.outer.push_back({vertex.toObject().value("lat").toDouble(), vertex.toObject().value("lng").toDouble()});
    geometry.parts.push_back(std::move(part));
    geometry.kind = geometry.parts.size() == 1 ? corv::geometry::POLYGON : corv::geometry::MULTIPOLYGON;
}

// A new run gets its own id and a provisional life of 30 days. The manager replaces the date once
// the service has accepted the labels information and told how long uploading may take; fromJson()
// replaces both values with the stored ones.
DidarAdarRunInput::DidarAdarRunInput()
    : expirationDate(QDateTime::currentDateTimeUtc().addDays(30)), m_objectId(QUuid::createUuid())
{
}

QJsonObject DidarAdarRunInput::toJson() const
{
    QJsonArray cells;
    for (const DidarAdarSelectedCell& cell : selectedCells)
        cells.append(cell.toJson());
    // The expiration date is written in UTC with milliseconds. An invalid date is written as null,
    // and null reads back as an invalid date.
    return QJsonObject::fromVariantMap(QVariantMap{{"objectId", idText(m_objectId)},
                       {"expirationDate", expirationDate.isValid()
                                              ? QJsonValue(expirationDate.toUTC().toString(Qt::ISODateWithMs))
                                              : QJsonValue(QJsonValue::Null)},
                       {"isCellGeometryUploaded", isCellGeometryUploaded},
                       {"creatorKwarelUserId", creatorKwarelUserId},
                       {"metadata", metadata.toJson()},
                       {"selectedCells", cells}});
}

void DidarAdarRunInput::fromJson(const QJsonObject& object)
{
    selectedCells.clear();
    const QVariantMap map = object.toVariantMap();
    m_objectId = readId(map, "objectId");
    expirationDate = QDateTime::fromString(map.value("expirationDate").toString(), Qt::ISODateWithMs);
    isCellGeometryUploaded = map.value("isCellGeometryUploaded").toBool();
    creatorKwarelUserId = map.value("creatorKwarelUserId").toString();
    metadata.fromJson(object.value("metadata").toObject());
    for (const QJsonValue& value : object.value("selectedCells").toArray()) {
        // Each entry needs a fresh cell, because the cell's fromJson() appends to its geometry and
        // would pile up the rings of earlier entries in a reused one.
        DidarAdarSelectedCell cell;
        cell.fromJson(value.toObject());
        selectedCells.append(cell);
    }
}

bool DidarAdarRunInput::validate() const
{
    // Each cell must name a .tif and a .png of this very run. One foreign or empty path fails the
    // whole run; a run without cells passes.
    for (const DidarAdarSelectedCell& cell : selectedCells)
        if (!isLabelFileOfRun(m_objectId, cell.tiffPath, QStringLiteral("tif"))
            || !isLabelFileOfRun(m_objectId, cell.rgbPath, QStringLiteral("png")))
            return false;
    return true;
}

// The id keeps its braces here, unlike in the JSON. The closing underscore separates it from the
// cell position, as in Label_{id}_12_-3.tif. Changing this text would cut the tie to files already
// on disk: they would neither pass the check nor be found for deletion.
QString labelFilePrefix(const QUuid& runId) { return QStringLiteral("Label_") + runId.toString() + QLatin1Char('_'); }

namespace {

// "x_y.tif" or "x_y.png", x and y whole numbers of at most 19 digits, each with an optional minus.
// The name comes from a stored record, so it is scanned by hand.
bool isCellFileName(QStringView name)
{
    // For "12_-3.tif" the first number moves the position to 2, the underscore to 3 and the second
    // number to 5, which leaves ".tif" to compare. Each index is checked against the size before
    // it is read.
    qsizetype at = 0;
    const auto number = [&]() {
        if (at < name.size() && name[at] == u'-')
            ++at;
        const qsizetype first = at;
        while (at < name.size() && name[at] >= u'0' && name[at] <= u'9')
            ++at;
        // At least one digit is required, so a lone minus fails, as does a second minus. The minus
        // does not count towards the 19 digits, the most a qint64 can have.
        return at > first && at - first <= 19;
    };
    if (!number() || at >= name.size() || name[at] != u'_')
        return false;
    ++at;
    if (!number())
        return false;
    // The rest must equal the suffix, so anything between the second number and the suffix, or
    // after the suffix, is refused.
    const QStringView rest = name.sliced(at);
    return rest == u".tif" || rest == u".png";
}

} // namespace

// The result has no suffix; the caller adds one for the TIFF and one for the PNG of the cell.
// Folder and name are joined without a separator, and isLabelFileOfRun() cuts the path at the same
// place, so the two must be changed together.
QString labelFileBasePath(const QUuid& runId, qint64 x, qint64 y)
{
    return ApplicationPaths::tempStoragePath() + labelFilePrefix(runId) + QString::number(x) + QLatin1Char('_')
           + QString::number(y);
}

bool isLabelFileOfRun(const QUuid& runId, const QString& path, const QString& suffix)
{
    const QString folder = ApplicationPaths::tempStoragePath();
    if (!path.startsWith(folder))
        return false;
    // What follows the folder must be one plain file name. This is checked before the name
    // pattern, so that a path leading into another folder is refused whatever its last part looks
    // like.
    const QString name = path.mid(folder.size());
    if (!fileService::isSingleSafeComponent(name) || !fileService::isSafeRelativePath(folder, name))
        return false;
    const QString prefix = labelFilePrefix(runId);
    // The order matters: sliced() may only run once startsWith() has shown that the name is at
    // least as long as the prefix. The suffix is tested separately because isCellFileName() takes
    // both kinds, and a PNG must not pass where a TIFF is expected.
    return name.startsWith(prefix) && name.endsWith(QLatin1Char('.') + suffix)
           && isCellFileName(QStringView(name).sliced(prefix.size()));
}

int deleteLabelFiles(const QUuid& runId)
{
    const QDir folder(ApplicationPaths::tempStoragePath());
    int deleted = 0;
    // Files are found by the run id alone, so this also works when the record cannot be read or
    // was never written, and it catches files of a cell that was only half finished. The count
    // covers just the files whose removal succeeded.
    for (const QString& name : folder.entryList({labelFilePrefix(runId) + QLatin1Char('*')}, QDir::Files, QDir::Unsorted))
        deleted += QFile::remove(folder.absoluteFilePath(name)) ? 1 : 0;
    return deleted;
}

LayerFacts LayerFacts::of(const Project& project)
{
    LayerFacts facts;
    facts.projectName = project.name();
    AbstractLayer* layer = project.selectedLayer();
    // Without a selected layer only the project name is filled in; the other facts keep their
    // defaults.
    if (!layer)
        return facts;
    facts.layerId = layer->id();
    facts.layerName = layer->displayName();
    const ImageInformation info = project.gatherImageInformationForLayer(layer->id());
    // An empty text means the time is unknown. It is left unset so that the record shows null and
    // not an empty string.
    if (!info.acquisitionString.isEmpty())
        facts.acquisitionTime = info.acquisitionString;
    facts.gsd = info.gsd;
    facts.layerSize = utils::layerArea(layer);
    return facts;
}

void fillRunMetadata(DidarAdarRunInput& run, const LayerFacts& layer, const QString& annotationName,
                     const QString& searchTerm, const VadiDuraRunStatistics& statistics,
                     const std::vector<corv::image::BandInfo>& bandSet)
{
    VadiDuraMetadata data;
    data.layerId = layer.layerId;
    data.layerName = layer.layerName;
    data.appVersion = QCoreApplication::applicationVersion();
    // A development version reports itself and the current language as the opt-in values. Other
    // versions report what the settings hold for the opt-in.
    if (data.appVersion.startsWith(kDevelopmentVersionPrefix)) {
        data.optInAppVersion = data.appVersion;
        data.optInAppLanguage =
            localization::languageCode(localization::common::LocalizationSettings::instance()->language());
    } else {
        data.optInAppVersion = DidarAdarSettings::instance()->optInAppVersion();
        data.optInAppLanguage = DidarAdarSettings::instance()->optInAppLanguage();
    }
    data.projectName = layer.projectName;
    data.annotationName = annotationName;
    data.searchTerm = searchTerm;
    data.acquisitionTime = layer.acquisitionTime;
    data.gsd = layer.gsd;
    data.bandNames = helpers::bandNames(bandSet);
    data.layerSize = layer.layerSize;
    data.numberOfCells = statistics.numberOfCells;
    data.positiveLabels = statistics.positiveLabels;
    data.negativeLabels = statistics.negativeLabels;
    data.positiveEditCount = statistics.positiveEditCount;
    data.negativeEditCount = statistics.negativeEditCount;
    data.areaOfAnnotation = statistics.areaOfAnnotation;
    data.exportType = statistics.exportType;
    // The metadata is replaced as a whole, so nothing from an earlier fill remains.
    run.metadata = data;
}

void fillRunMetadata(DidarAdarRunInput& run, const Project& project, const QString& annotationName,
                     const QString& searchTerm, const VadiDuraRunStatistics& statistics,
                     const std::vector<corv::image::BandInfo>& bandSet)
{
    // Reads the project here and now, then works on the copied facts. A caller that has already
    // taken LayerFacts uses the other form and needs no project.
    fillRunMetadata(run, LayerFacts::of(project), annotationName, searchTerm, statistics, bandSet);
}

} // namespace didar_adar::vadi_dura
