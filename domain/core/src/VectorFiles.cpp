#include "core/VectorFiles.h"

#include "core/FileService.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "geometryio/ShapeFileWrapper.h"
#include "utils/Log.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <exception>
#include <functional>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fileService {
namespace {

using corv::geometry::AttributeValue;
using corv::geometry::GeometryKind;
using GeometryGroup = corv::geometry::GeometryGroup<>;

std::string local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

bool isPolygonKind(GeometryKind kind) { return kind == GeometryKind::POLYGON || kind == GeometryKind::MULTIPOLYGON; }

template <typename Ring>
void reverse(Ring& ring)
{
    std::reverse(ring.begin(), ring.end());
}

bool lowerEquals(const std::string& name, const char* wanted)
{
    return QString::fromStdString(name).toLower() == QLatin1String(wanted);
}


constexpr std::size_t kShapefileFieldNameBytes = 10;

// The longest start of a UTF-8 text that fits in the given bytes without cutting a character.
std::string utf8Prefix(const std::string& text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// The field name every attribute of the group gets in a shapefile: names that fit stay, longer
// ones are cut at a character boundary and, where the cut name is already taken, numbered. A
// plain cut let the last of two long names sharing ten bytes win, and the other column was lost
// from the export. The driver tells field names apart without regard to letter case, so does this.
std::map<std::string, std::string> shapefileFieldNames(const GeometryGroup& group)
{
    std::set<std::string> names;
    for (const auto& geometry : group)
        for (const auto& attribute : geometry.attributes)
            names.insert(attribute.first);
    const auto key = [](std::string name) {
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    };
    std::set<std::string> taken;
    std::map<std::string, std::string> fields;
    for (const auto& name : names)
        if (name.size() <= kShapefileFieldNameBytes && taken.insert(key(name)).second)
            fields[name] = name;
    for (const auto& name : names) {
        if (fields.count(name) > 0)
            continue;
        std::string field = utf8Prefix(name, kShapefileFieldNameBytes);
        for (int n = 1; taken.count(key(field)) > 0; ++n) {
            std::string number(1, '_');
            number += std::to_string(n);
            field = utf8Prefix(name, kShapefileFieldNameBytes - number.size()) + number;
        }
        taken.insert(key(field));
        fields[name] = field;
    }
    return fields;
}

} // namespace

QJsonDocument readJsonFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CORV_LOG(corv::log::Warning) << "Could not read json file: " << local8(path);
        return {};
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        CORV_LOG(corv::log::Warning) << "Error during parsing json file: " << local8(path)
                                     << ", error:" << local8(error.errorString());
    return document;
}

ResultWrapper writeJsonFile(const QString& path, const QJsonDocument& document)
{
    CORV_LOG(corv::log::Debug) << "FileService: Writing JSON file " << local8(path);
    checkNotInDataFolder(path);
    // Written through a temporary file and renamed, so a crash or a full disk never leaves half a
    // JSON file in place of the previous one.
    if (!writeFileAtomically(path, document.toJson(QJsonDocument::Indented))) {
        CORV_LOG(corv::log::Warning) << "Could not write json file: " << local8(path);
        return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
    }
    return ResultWrapper::withResult(application::Result::SUCCESS);
}

void normalizeTitleAttribute(GeometryGroup& group)
{
    for (auto& geometry : group) {
        auto& attributes = geometry.attributes;
        const auto title = attributes.find("title");
        if (title != attributes.end() && title->second.type == corv::geometry::TEXT && !title->second.text.empty())
            continue;
        // Candidates are looked at in byte order of their names ("TITLE" before "Title" before
        // "title"), the order an ordered attribute map gave: the hash map has none that lasts.
        std::vector<const std::pair<const std::string, AttributeValue>*> byName;
        for (const auto& entry : attributes)
            byName.push_back(&entry);
        std::sort(byName.begin(), byName.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
        for (const char* wanted : {"title", "name"}) {
            const auto replacement = std::find_if(byName.begin(), byName.end(), [&](const auto* entry) {
                return lowerEquals(entry->first, wanted) && entry->second.type == corv::geometry::TEXT &&
                       !entry->second.text.empty();
            });
            if (replacement != byName.end()) {
                const AttributeValue value = (*replacement)->second;
                attributes["title"] = value;
                break;
            }
        }
    }
}

ResultWrapper readShapefile(const QString& path, GeometryGroup& output, bool keepHoles)
{
    GeometryGroup group;
    try {
        group = corv::geometryio::readShapeFile(path.toStdString(), true);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot parse shape file: " << local8(path) << " with reason: " << e.what();
        return ResultWrapper::failure(errorMessage(FileErrorKind::READ_FILE, path));
    }
    normalizeTitleAttribute(group);
    bool dropped = false;
    for (auto& geometry : group) {
        if (!isPolygonKind(geometry.kind))
            continue;
        for (auto& part : geometry.parts) {
            if (!helpers::coordinates::isClockwise(part.outer))
                reverse(part.outer);
            if (keepHoles) {
                for (auto& hole : part.holes)
                    if (helpers::coordinates::isClockwise(hole))
                        reverse(hole);
            } else if (!part.holes.empty()) {
                part.holes.clear();
                dropped = true;
            }
        }
    }
    output = std::move(group);
    return ResultWrapper::withResult(dropped ? application::Result::INCOMPLETE : application::Result::SUCCESS);
}

ResultWrapper readShapefileMetadata(const QString& path, GeometryGroup& output)
{
    try {
        output = corv::geometryio::readShapeFileAttributes(path.toStdString());
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot parse shape file meta data: " << local8(path)
                                   << " with reason: " << e.what();
        return ResultWrapper::failure(errorMessage(FileErrorKind::READ_FILE, path));
    }
    return ResultWrapper::withResult(application::Result::SUCCESS);
}

ResultWrapper writeGeoJson(const QString& path, GeometryGroup group, const QString& targetWkt)
{
    CORV_LOG(corv::log::Debug) << "FileService: Writing GeoJSON file " << local8(path);
    checkNotInDataFolder(path);
    for (auto& geometry : group) {
        if (!isPolygonKind(geometry.kind))
            continue;
        for (auto& part : geometry.parts) {
            reverse(part.outer);
            for (auto& hole : part.holes)
                reverse(hole);
        }
    }
    // The codec creates the fields in byte order of the attribute names (see VectorFiles.h).
    try {
        if (corv::geometryio::writeGeoJson(path.toStdString(), group, targetWkt.toStdString()))
            return ResultWrapper::withResult(application::Result::SUCCESS);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot write geojson file: " << local8(path) << " with reason: " << e.what();
    }
    return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
}

ResultWrapper writeKml(const QString& path, GeometryGroup group)
{
    CORV_LOG(corv::log::Debug) << "FileService: Writing KML file " << local8(path);
    checkNotInDataFolder(path);
    removeAttachmentAttributes(group);
    for (auto& geometry : group)
        if (isPolygonKind(geometry.kind))
            for (auto& part : geometry.parts)
                reverse(part.outer);
    // The codec creates the fields in byte order of the attribute names (see VectorFiles.h).
    try {
        if (!corv::geometryio::writeKml(path.toStdString(), group))
            return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot write kml file: " << local8(path) << " with reason: " << e.what();
        return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
    }
    removeKmlFolderTags(path);
    return ResultWrapper::withResult(application::Result::SUCCESS);
}

namespace {

// Rewrites a KML file in place through a DOM tree; a file that cannot be read, parsed or written
// back is left as the codec wrote it.
bool rewriteKml(const QString& path, const std::function<void(QDomDocument&)>& change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CORV_LOG(corv::log::Error) << "Cannot reopen kml file for removing tags: " << local8(path)
                                   << " with reason: " << local8(file.errorString());
        return false;
    }
    QDomDocument document;
    if (!document.setContent(&file)) {
        CORV_LOG(corv::log::Error) << "Failed to parse XML content of kml file for removing tags: " << local8(path);
        return false;
    }
    file.close();
    change(document);
    // The rewritten document goes through a save file: truncating the file in place would lose
    // the codec's KML when the write stops half way (full disk) while the export counts as done.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        CORV_LOG(corv::log::Error) << "Cannot reopen kml file for removing tags: " << local8(path)
                                   << " with reason: " << local8(out.errorString());
        return false;
    }
    {
        QTextStream stream(&out);
        document.save(stream, 1, QDomNode::EncodingFromDocument);
    }
    if (!out.commit()) {
        CORV_LOG(corv::log::Error) << "Cannot reopen kml file for removing tags: " << local8(path)
                                   << " with reason: " << local8(out.errorString());
        return false;
    }
    return true;
}

void liftPlacemarksOutOfFolders(QDomDocument& document)
{
    const QDomNodeList found = document.documentElement().elementsByTagName(QStringLiteral("Folder"));
    QList<QDomElement> folders;
    for (int i = 0; i < found.size(); ++i)
        folders << found.at(i).toElement();
    for (QDomElement& folder : folders) {
        const QDomElement first = folder.firstChild().toElement();
        if (!first.isNull() && first.tagName() == QLatin1String("name") && first.text() == QLatin1String("layer"))
            folder.removeChild(first);
        QDomNode parent = folder.parentNode();
        for (QDomNode child = folder.firstChild(); !child.isNull(); child = child.nextSibling())
            parent.insertBefore(child.cloneNode(true), folder);
        parent.removeChild(folder);
    }
}

} // namespace

bool removeKmlFolderTags(const QString& path) { return rewriteKml(path, liftPlacemarksOutOfFolders); }

bool removeAttachmentAttributes(GeometryGroup& group)
{
    bool removed = false;
    for (auto& geometry : group) {
        removed |= geometry.attributes.erase("attachmentName") > 0;
        removed |= geometry.attributes.erase("attachmentPath") > 0;
    }
    return removed;
}

ResultWrapper writeShapefile(const QString& path, GeometryGroup group, ShapefileLayerNaming naming,
                             const QString& layerName, const std::vector<std::string>& fieldOrder)
{
    CORV_LOG(corv::log::Debug) << "FileService: Writing shapefile " << local8(path);
    checkNotInDataFolder(path);
    removeAttachmentAttributes(group);
    const std::map<std::string, std::string> fields = shapefileFieldNames(group);
    std::vector<std::string> fieldNames;
    for (const std::string& name : fieldOrder)
        if (const auto field = fields.find(name); field != fields.end())
            fieldNames.push_back(field->second);
    for (auto& geometry : group) {
        corv::geometry::AttributeMap shortened;
        for (auto& [name, value] : geometry.attributes)
            shortened.emplace(fields.at(name), value);
        geometry.attributes = std::move(shortened);
    }
    const QString fileName = QFileInfo(path).fileName();
    const QString baseName = fileName.left(fileName.indexOf(QLatin1Char('.')) < 0 ? fileName.size()
                                                                                : fileName.indexOf(QLatin1Char('.')));
    std::string polygonName;
    std::string pointName;
    switch (naming) {
    case 1:
        polygonName = "zonation";
        break;
    case 2:
        polygonName = "areas";
        break;
    case 3:
    case 4:
        polygonName = baseName.toStdString();
        break;
    case 5:
        polygonName = layerName.toStdString();
        break;
    case 6:
        pointName = layerName.toStdString();
        break;
    default:
        break;
    }
    // The path is used as given: decoding "%XX" in it would write another file than the one asked
    // for (a folder or file whose name holds a real "%41") or reach outside the chosen folder. The
    // codec creates the fields of fieldNames first, then the others in byte order of their names.
    try {
        if (corv::geometryio::writeShapeFile(path.toStdString(), group, polygonName, pointName, fieldNames))
            return ResultWrapper::withResult(application::Result::SUCCESS);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot write shape file: " << local8(path) << " with reason: " << e.what();
    }
    return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
}

} // namespace fileService
